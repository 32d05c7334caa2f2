// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "DisplayTestUtil.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/QOSDShowLabel.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayFrame.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"

#include <QMdiSubWindow>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <limits>
#include <memory>

using namespace UICommonMdl;
using DisplayTest::Scale;

// Screens of a real 4 x 4 wall view of 800 x 600 pixels.
class TestDisplayScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void newScreenHasItsDefaults();
    void screenPlacementKeepsGapToNeighbours_data();
    void screenPlacementKeepsGapToNeighbours();
    void windowsArePlacedAgainWhenTheScreenResizes();
    void openedWindowsGetTitlesAndIndexes();
    void fixedWindowSetsScreenFlag();
    void selectingByIndexDeselectsOthersAndEmitsOnce();
    void deselectingByIndexIsSilent();
    void clearSelectedWindowsEmitsOnlyWhenSomethingWasSelected();
    void deletingWindowShiftsLaterIndexes();
    void deletingSelectedWindowEmits();
    void deselectingScreenDeselectsWindowsSilently();
    void restackingClosesTheGapAndRaisesTheHighest();
    void zValueWithoutRestackKeepsOthers();
    void zValueBoundsStartAtZero();
    void invalidWindowIndexesGiveNeutralValues();
    void windowSignalsAreRelayedWithTheirIndex();
    void yuvBaseMapIsStoredAsJpg_data();
    void yuvBaseMapIsStoredAsJpg();
    void disablingBackgroundColourHidesCaptions();
    void paintsDashedGridAndSelectionFrame();
    void selectionFrameIsTheOuterRingOverTheGrid();
    void partialRepaintPaintsWhatAFullRepaintPaints_data();
    void partialRepaintPaintsWhatAFullRepaintPaints();
    void areaBackgroundNeverShows();
    void dragEnterAndDropAreReported();
    void ptzHelpersWorkOnTheScreenRectangle();
    void shownWindowsEndActivatedAsQtLeavesThem_data();
    void shownWindowsEndActivatedAsQtLeavesThem();
    void wallShownAtOncePaintsWhatOneShownAtATimePaints();
    void deletedWindowsLeaveWhatAFullRepaintShows_data();
    void deletedWindowsLeaveWhatAFullRepaintShows();

private:
    // Goes through the wall, so the screen is owned by it and placed in its pixels.
    FyTVWallDisplayScreen *AddScreen(const FyGUI::StructScaleRect &struScale);
    QList<FyTVWallDisplayWindow *> StackingOrder(FyTVWallDisplayScreen *pScreen) const;

    // Owns the screens and their windows; pointers from AddScreen or ItemAt are dead after
    // cleanup().
    std::unique_ptr<FyTVWallDisplayWnd> m_pWnd;
};

void TestDisplayScreen::initTestCase()
{
    // QSignalSpy stores signal arguments by meta type and needs this one registered to record the
    // QEvent pointer of SignalScreenDropEvent.
    qRegisterMetaType<QEvent *>();
}

// Each test starts with an empty wall of a round size, so a fraction of 0.5 is 400 pixels across
// and 300 down.
void TestDisplayScreen::init()
{
    m_pWnd = std::make_unique<FyTVWallDisplayWnd>();
    m_pWnd->SetTVWallGridCount(4, 4);
    m_pWnd->resize(800, 600);
    m_pWnd->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWnd.get()));
}

void TestDisplayScreen::cleanup()
{
    m_pWnd.reset();
}

// Adds a screen and places it at once, so tests can read its geometry without running events. The
// returned index is used unchecked, so the scale must be one the wall accepts.
FyTVWallDisplayScreen *TestDisplayScreen::AddScreen(const FyGUI::StructScaleRect &struScale)
{
    const int iScreen = m_pWnd->AddScreen(struScale, QVariant());
    FyTVWallDisplayScreen *pScreen = m_pWnd->GetScreen(iScreen);
    pScreen->SceneRectChanged();
    return pScreen;
}

// Reads the windows from lowest to highest. Qt keeps child widgets in stacking order, and raise()
// moves one to the end of its parent's list; an area's sub-windows are children of its viewport.
// Other children are skipped.
QList<FyTVWallDisplayWindow *>
TestDisplayScreen::StackingOrder(FyTVWallDisplayScreen *pScreen) const
{
    QList<FyTVWallDisplayWindow *> lstOrder;
    for (QObject *pChild : pScreen->viewport()->children()) {
        if (auto *pWindow = qobject_cast<FyTVWallDisplayWindow *>(pChild))
            lstOrder.append(pWindow);
    }
    return lstOrder;
}

void TestDisplayScreen::newScreenHasItsDefaults()
{
    // Rows and columns differ, so swapping them would show.
    FyTVWallDisplayScreen screen(nullptr, 2, 3);
    QCOMPARE(screen.viewMode(), QMdiArea::SubWindowView);
    QVERIFY(screen.acceptDrops());
    QCOMPARE(screen.GetScreenRows(), 2);
    QCOMPARE(screen.GetScreenCols(), 3);
    QVERIFY(!screen.GetScreenUserData().isValid());
    // Filled with values unlike the defaults, so the comparison proves that GetScaleRect overwrote
    // them.
    FyGUI::StructScaleRect struScale { 1, 1, 1, 1, false };
    QVERIFY(screen.GetScaleRect(struScale));
    QVERIFY(DisplayTest::SameScale(struScale, FyGUI::StructScaleRect()));
    QVERIFY(!screen.GetScreenSelectedEnable());
    QCOMPARE(screen.GetOpenWindowCount(), 0);
    QVERIFY(!screen.IsScreenBackgroudColorEnabled());
    QVERIFY(!screen.GetScreenBackgroudColor().isValid());
    QVERIFY(!screen.IsScreenBaseMapShown());
    QVERIFY(!screen.GetDeviceType());
    QVERIFY(!screen.GetPtzSelectedEnable());
    // The captions' label rule, then the skin's sheet for the title bars of all its windows.
    QVERIFY2(screen.styleSheet().startsWith(
                 QStringLiteral("QLabel{background-color: transparent;color:yellow}")),
             qPrintable(screen.styleSheet()));
    QVERIFY(screen.styleSheet().contains(QStringLiteral("QToolButton#pWindowCloseBtn")));

    // The two frames share a class and are told apart by object name and by type, 0 for the rubber
    // band and 1 for the area.
    auto *pRubber = screen.findChild<FyTVWallDisplayFrame *>(QStringLiteral("pRubberBandFrame"));
    auto *pArea = screen.findChild<FyTVWallDisplayFrame *>(QStringLiteral("pAreaFrame"));
    QVERIFY(pRubber && pArea);
    QCOMPARE(pRubber->GetType(), 0);
    QCOMPARE(pArea->GetType(), 1);
    QVERIFY(pRubber->isHidden() && pArea->isHidden());

    // No caption has been shown yet, so the children are still in creation order and position i
    // must carry label index i.
    const QList<QOSDShowLabel *> lstScrolling = screen.findChildren<QOSDShowLabel *>();
    QCOMPARE(lstScrolling.size(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(lstScrolling.at(i)->GetLabelIndex(), i);
        QVERIFY(lstScrolling.at(i)->isHidden());
    }
    int iStatic = 0;
    // The search for QLabel returns the moving labels too, as they derive from it; they are
    // skipped so that the count covers the eight static ones.
    for (QLabel *pLabel : screen.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<QOSDShowLabel *>(pLabel)) {
            ++iStatic;
            QVERIFY(pLabel->isHidden());
        }
    }
    QCOMPARE(iStatic, 8);
}

void TestDisplayScreen::screenPlacementKeepsGapToNeighbours_data()
{
    QTest::addColumn<FyGUI::StructScaleRect>("scale");
    QTest::addColumn<bool>("deviceType");
    QTest::addColumn<QRect>("geometry");
    // Half the wall is 400 by 300 pixels. Taking off the gap of four gives a last pixel of 400 - 4
    // - 1 = 395 and 300 - 4 - 1 = 295.
    QTest::newRow("left half ends four pixels early")
        << Scale(0, 0, 0.5, 0.5) << false << QRect(QPoint(0, 0), QPoint(395, 295));
    // An edge that coincides with the wall's edge has no neighbour, so no gap is taken off and the
    // last pixel is 799, 599.
    QTest::newRow("right edge of the wall is reached")
        << Scale(0.5, 0.5, 1, 1) << false << QRect(QPoint(400, 300), QPoint(799, 599));
    QTest::newRow("device type has no gap")
        << Scale(0, 0, 0.5, 0.5) << true << QRect(QPoint(0, 0), QPoint(399, 299));
    // 0.0001 of 800 is under a tenth of a pixel. Taking the gap from it would give a negative
    // size; the expected result is an empty rectangle at its own corner.
    QTest::newRow("thinner than the gap is empty")
        << Scale(0.25, 0.25, 0.2501, 0.2501) << false << QRect(200, 150, 0, 0);
}

void TestDisplayScreen::screenPlacementKeepsGapToNeighbours()
{
    QFETCH(FyGUI::StructScaleRect, scale);
    QFETCH(bool, deviceType);
    QFETCH(QRect, geometry);
    FyTVWallDisplayScreen *pScreen = AddScreen(scale);
    // AddScreen has already placed the screen with the default device type, so it must be placed
    // again for the new value to show.
    pScreen->SetDeviceType(deviceType);
    pScreen->SceneRectChanged();
    QCOMPARE(pScreen->geometry(), geometry);
}

// The window covers 0.25 to 0.75 across and the lower half: 200, 300 with size 400 x 300. Halving
// the wall must halve all four numbers through the resize alone, with no call from the test to
// place anything.
void TestDisplayScreen::windowsArePlacedAgainWhenTheScreenResizes()
{
    FyTVWallDisplayScreen *pScreen = AddScreen(Scale(0, 0, 1, 1));
    pScreen->AddOpenWindow(Scale(0.25, 0.5, 0.75, 1), QVariant(), false);
    QCOMPARE(pScreen->ItemAt(0)->geometry(), QRect(200, 300, 400, 300));
    m_pWnd->resize(400, 300);
    QCOMPARE(pScreen->geometry(), QRect(0, 0, 400, 300));
    QCOMPARE(pScreen->ItemAt(0)->geometry(), QRect(100, 150, 200, 150));
}

// A window opened with a title gets the screen's content text, a dash and its index. The third is
// opened without one and its title stays empty, yet it still takes index 2.
void TestDisplayScreen::openedWindowsGetTitlesAndIndexes()
{
    FyTVWallDisplayScreen *pScreen = AddScreen(Scale(0, 0, 0.5, 0.5));
    pScreen->SetContentText(QStringLiteral("Lobby"));
    QCOMPARE(pScreen->AddOpenWindow(Scale(0, 0, 0.5, 0.5), QStringLiteral("cam-a"), true), 0);
    QCOMPARE(pScreen->AddOpenWindow(Scale(0.5, 0, 1, 0.5), QStringLiteral("cam-b"), true), 1);
    QCOMPARE(pScreen->AddOpenWindow(Scale(0, 0.5, 1, 1), QVariant(), false), 2);
    QCOMPARE(pScreen->GetOpenWindowCount(), 3);
    QCOMPARE(pScreen->ItemAt(0)->GetWindowTitle(), QStringLiteral("Lobby-0"));
    QCOMPARE(pScreen->ItemAt(1)->GetWindowTitle(), QStringLiteral("Lobby-1"));
    QVERIFY(pScreen->ItemAt(2)->GetWindowTitle().isEmpty());
    QCOMPARE(pScreen->GetOpenWindowUserData(1), QVariant(QStringLiteral("cam-b")));
    QCOMPARE(pScreen->GetAllWindowIndexs(), QList<int>({ 0, 1, 2 }));
    QCOMPARE(pScreen->GetOpenWindows().at(1), pScreen->ItemAt(1));
    QVERIFY(pScreen->ItemAt(0)->isVisible());
}

// The last argument of Scale is the free mode. The screen's own flag follows the window opened
// last: false after the fixed one, true again after the free one.
void TestDisplayScreen::fixedWindowSetsScreenFlag()
{
    FyTVWallDisplayScreen *pScreen = AddScreen(Scale(0, 0, 0.5, 0.5));
    pScreen->AddOpenWindow(Scale(0, 0, 0.5, 0.5, false), QVariant(), false);
    FyGUI::StructScaleRect struScale;
    pScreen->GetScaleRect(struScale);
    QVERIFY(!struScale.bFreeMode);
    // A fixed window reports double clicks instead of selection changes.
    QSignalSpy doubleClicked(pScreen, &FyTVWallDisplayScreen::SignalWindowDoubleClicked);
    QSignalSpy selected(pScreen, &FyTVWallDisplayScreen::SignalWindowSelectedChanged);
    QTest::mouseDClick(pScreen->ItemAt(0), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(doubleClicked.count(), 1);
    pScreen->AddOpenWindow(Scale(0.5, 0.5, 1, 1), QVariant(), false);
    pScreen->GetScaleRect(struScale);
    QVERIFY(struScale.bFreeMode);
}

void TestDisplayScreen::selectingByIndexDeselectsOthersAndEmitsOnce()
{
    FyTVWallDisplayScreen *pScreen = AddScreen(Scale(0, 0, 1, 1));
    for (int i = 0; i < 5; ++i)
        pScreen->AddOpenWindow(Scale(i * 0.2, 0, i * 0.2 + 0.2, 0.5), QVariant(), false);
    // Window 4 is selected before the spy exists, so the next selection has to deselect one window
    // and select another and still emit a single signal.
    pScreen->SetSelectedWindowIndexs(4, true);
    QSignalSpy spy(pScreen, &FyTVWallDisplayScreen::SignalWindowSelectedChanged);
    pScreen->SetSelectedWindowIndexs(2, true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(pScreen->GetSelectedWindowIndexs(), QList<int>({ 2 }));
    QCOMPARE(pScreen->GetUnSelectedWindowIndexs(), QList<int>({ 0, 1, 3, 4 }));
    // Selecting the window that is already selected is reported too, so callers must not read the
    // signal as proof of a change.
    pScreen->SetSelectedWindowIndexs(2, true);
    QCOMPARE(spy.count(), 2);
}

void TestDisplayScreen::deselectingByIndexIsSilent()
{
    FyTVWallDisplayScreen *pScreen = AddScreen(Scale(0, 0, 1, 1));
    pScreen->AddOpenWindow(Scale(0, 0, 0.5, 0.5), QVariant(), false);
    pScreen->AddOpenWindow(Scale(0.5, 0, 1, 0.5), QVariant(), false);
    pScreen->SetSelectedWindowIndexs(1, true);
    QSignalSpy spy(pScreen, &FyTVWallDisplayScreen::SignalWindowSelectedChanged);
    // The index names window 0, but window 1 is the selected one. Passing false still leaves
    // nothing selected, as the call drops the selection of the other windows as well.
    pScreen->SetSelectedWindowIndexs(0, false);
    QCOMPARE(spy.count(), 0);
    QVERIFY(pScreen->GetSelectedWindowIndexs().isEmpty());
}

void TestDisplayScreen::clearSelectedWindowsEmitsOnlyWhenSomethingWasSelected()
{
    FyTVWallDisplayScreen *pScreen = AddScreen(Scale(0, 0, 1, 1));
    pScreen->AddOpenWindow(Scale(0, 0, 0.5, 0.5), QVariant(), false);
    QSignalSpy spy(pScreen, &FyTVWallDisplayScreen::SignalWindowSelectedChanged);
    pScreen->ClearSelectedWindows();
    QCOMPARE(spy.count(), 0);
    // Selecting on the window itself bypasses the screen. The single signal counted below covers
    // this call and the clearing together.
    pScreen->ItemAt(0)->SetWindowSelectedEnable(true);
    pScreen->ClearSelectedWindows();
    QCOMPARE(spy.count(), 1);
    QVERIFY(!pScreen->ItemAt(0)->GetWindowSelectedEnable());
}

void TestDisplayScreen::deletingWindowShiftsLaterIndexes()
{
    FyTVWallDisplayScreen *pScreen = AddScreen(Scale(0, 0, 1, 1));
    // All windows get the same place and differ only by their user data, which shows which window
    // an index refers to after the deletion.
    for (int i = 0; i < 3; ++i)
        pScreen->AddOpenWindow(Scale(0, 0, 0.5, 0.5), i, false);
    QSignalSpy spy(pScreen, &FyTVWallDisplayScreen::SignalWindowSelectedChanged);
    QPointer<FyTVWallDisplayWindow> guard(pScreen->ItemAt(1));
    QVERIFY(pScreen->DeleteOpenWindow(1));
    // The window is gone when the call returns, not at a later turn of the event loop, so pointers
    // to it must be dropped beforehand.
    QVERIFY(guard.isNull());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(pScreen->GetOpenWindowCount(), 2);
    // The window with user data 2 has moved from index 2 to index 1. Callers that hold indexes
    // must adjust them after each deletion, and index 2 is now out of range.
    QCOMPARE(pScreen->GetOpenWindowUserData(1), QVariant(2));
    QVERIFY(!pScreen->DeleteOpenWindow(2));
    QVERIFY(!pScreen->DeleteOpenWindow(-1));
    pScreen->DeleteAllOpenWindow();
    QCOMPARE(pScreen->GetOpenWindowCount(), 0);
}

// The counterpart of the test above: removing a selected window changes the selection, so it is
// reported once.
void TestDisplayScreen::deletingSelectedWindowEmits()
{
    FyTVWallDisplayScreen *pScreen = AddScreen(Scale(0, 0, 1, 1));
    pScreen->AddOpenWindow(Scale(0, 0, 0.5, 0.5), QVariant(), false);
    pScreen->SetSelectedWindowIndexs(0, true);
    QSignalSpy spy(pScreen, &FyTVWallDisplayScreen::SignalWindowSelectedChanged);
    QVERIFY(pScreen->DeleteOpenWindow(0));
    QCOMPARE(spy.count(), 1);
}

void TestDisplayScreen::deselectingScreenDeselectsWindowsSilently()
{
    FyTVWallDisplayScreen *pScreen = AddScreen(Scale(0, 0, 1, 1));
    pScreen->AddOpenWindow(Scale(0, 0, 0.5, 0.5), QVariant(), false);
    pScreen->SetScreenSelectedEnable(true);
    pScreen->SetSelectedWindowIndexs(0, true);
    QSignalSpy spy(pScreen, &FyTVWallDisplayScreen::SignalWindowSelectedChanged);
    // Selecting the screen again must not touch its windows; only deselecting it passes down to
    // them.
    pScreen->SetScreenSelectedEnable(true);
    QVERIFY(pScreen->ItemAt(0)->GetWindowSelectedEnable());
    pScreen->SetScreenSelectedEnable(false);
    QVERIFY(!pScreen->GetScreenSelectedEnable());
    QVERIFY(!pScreen->ItemAt(0)->GetWindowSelectedEnable());
    // The window lost its selection through its screen, and no window signal tells of it. A
    // listener has to follow the screen's own state for that.
    QCOMPARE(spy.count(), 0);
}

void TestDisplayScreen::restackingClosesTheGapAndRaisesTheHighest()
{
    FyTVWallDisplayScreen *pScreen = AddScreen(Scale(0, 0, 1, 1));
    // Gives the windows the values 1, 2 and 3 in creation order, without restacking.
    for (int i = 0; i < 3; ++i) {
        pScreen->AddOpenWindow(Scale(0, 0, 0.5, 0.5), QVariant(), false);
        QVERIFY(pScreen->SetOpenWndZValue(i, i + 1, false));
    }
    // Stack the windows against their values first, so restacking must reorder all of them.
    pScreen->ItemAt(0)->raise();
    // Window 0 goes from 1 to 3. The values it passes over move down by one to close the gap, 2 to
    // 1 and 3 to 2, so the values stay 1 to 3 without duplicates. The stacking then follows them:
    // window 1 lowest, then 2, then 0.
    QVERIFY(pScreen->SetOpenWndZValue(0, 3, true));
    QCOMPARE(pScreen->GetOpenWndZValue(0), 3);
    QCOMPARE(pScreen->GetOpenWndZValue(1), 1);
    QCOMPARE(pScreen->GetOpenWndZValue(2), 2);
    QCOMPARE(StackingOrder(pScreen),
             QList<FyTVWallDisplayWindow *>(
                 { pScreen->ItemAt(1), pScreen->ItemAt(2), pScreen->ItemAt(0) }));
}

void TestDisplayScreen::zValueWithoutRestackKeepsOthers()
{
    FyTVWallDisplayScreen *pScreen = AddScreen(Scale(0, 0, 1, 1));
    pScreen->AddOpenWindow(Scale(0, 0, 0.5, 0.5), QVariant(), false);
    pScreen->AddOpenWindow(Scale(0, 0, 0.5, 0.5), QVariant(), false);
    pScreen->SetOpenWndZValue(1, 2, false);
    const QList<FyTVWallDisplayWindow *> lstBefore = StackingOrder(pScreen);
    // With the last argument false only this window's value changes. Gaps such as 2 to 5 stay, and
    // the window is not raised although its value is now the highest.
    QVERIFY(pScreen->SetOpenWndZValue(0, 5, false));
    QCOMPARE(pScreen->GetOpenWndZValue(0), 5);
    QCOMPARE(pScreen->GetOpenWndZValue(1), 2);
    QCOMPARE(StackingOrder(pScreen), lstBefore);
}

// Both bounds start their search at 0, which is also the answer for a screen without windows. With
// -3 and -1 the minimum is -3, but the maximum stays 0, a value no window has.
void TestDisplayScreen::zValueBoundsStartAtZero()
{
    FyTVWallDisplayScreen *pScreen = AddScreen(Scale(0, 0, 1, 1));
    QCOMPARE(pScreen->GetMaxOpenWndZValue(), 0);
    QCOMPARE(pScreen->GetMinOpenWndZValue(), 0);
    pScreen->AddOpenWindow(Scale(0, 0, 0.5, 0.5), QVariant(), false);
    pScreen->AddOpenWindow(Scale(0, 0, 0.5, 0.5), QVariant(), false);
    pScreen->SetOpenWndZValue(0, -3, false);
    pScreen->SetOpenWndZValue(1, -1, false);
    QCOMPARE(pScreen->GetMaxOpenWndZValue(), 0);
    QCOMPARE(pScreen->GetMinOpenWndZValue(), -3);
}

void TestDisplayScreen::invalidWindowIndexesGiveNeutralValues()
{
    FyTVWallDisplayScreen *pScreen = AddScreen(Scale(0, 0, 1, 1));
    pScreen->AddOpenWindow(Scale(0, 0, 0.5, 0.5), QVariant(), false);
    // Recognisable values: a getter that fails must leave its output argument as it was, which is
    // compared after the loop.
    FyGUI::StructScaleRect struScale { 0.1, 0.2, 0.3, 0.4, false };
    // The indexes just outside the range of a single window, one below the first and one equal to
    // the count.
    for (int iWindow : { -1, 1 }) {
        QVERIFY(!pScreen->ItemAt(iWindow));
        QVERIFY(!pScreen->SetOpenWindowScaleRect(iWindow, Scale(0, 0, 1, 1)));
        QVERIFY(!pScreen->GetOpenWindowScaleRect(iWindow, struScale));
        QVERIFY(!pScreen->SetOpenWndZValue(iWindow, 3, true));
        // -1 stands for "no such window" here but can also be a real value, as
        // zValueBoundsStartAtZero sets it.
        QCOMPARE(pScreen->GetOpenWndZValue(iWindow), -1);
        QVERIFY(!pScreen->GetOpenWindowWidget(iWindow));
        QVERIFY(!pScreen->GetWindowVolumeBtnStatus(iWindow));
        QVERIFY(!pScreen->GetOpenWindowUserData(iWindow).isValid());
        // These three return nothing, so all that is asked is that they ignore the index without
        // harm.
        pScreen->SetWindowVolumeBtn(iWindow, true);
        pScreen->SetOpenWindowUserData(iWindow, 5);
        pScreen->DeleteOpenWindowWidget(iWindow);
    }
    QVERIFY(DisplayTest::SameScale(struScale, Scale(0.1, 0.2, 0.3, 0.4, false)));
    QVERIFY(!pScreen->GetWindowVolumeBtnStatus(0));
    // Every ordered comparison with NaN is false, so a check written as "below 0 or above 1" would
    // let it through. Both opening and moving must refuse it and leave the window count at 1.
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    QCOMPARE(pScreen->AddOpenWindow(Scale(0, 0, dNaN, 1), QVariant(), false), -1);
    QVERIFY(!pScreen->SetOpenWindowScaleRect(0, Scale(dNaN, 0, 1, 1)));
    QCOMPARE(pScreen->GetOpenWindowCount(), 1);
}

// Works on the second window, so a relay that always passed index 0 would be noticed.
void TestDisplayScreen::windowSignalsAreRelayedWithTheirIndex()
{
    FyTVWallDisplayScreen *pScreen = AddScreen(Scale(0, 0, 1, 1));
    pScreen->AddOpenWindow(Scale(0, 0, 0.5, 0.5), QVariant(), true);
    pScreen->AddOpenWindow(Scale(0.5, 0, 1, 0.5), QVariant(), true);
    QSignalSpy closed(pScreen, &FyTVWallDisplayScreen::SignalWindowCloseBtnClicked);
    QSignalSpy volume(pScreen, &FyTVWallDisplayScreen::SignalWindowVolumeBtnClicked);
    QSignalSpy geo(pScreen, &FyTVWallDisplayScreen::SignalWindowGeoChanged);
    Q_EMIT pScreen->ItemAt(1)->SignalCloseBtnClicked();
    Q_EMIT pScreen->ItemAt(1)->SignalVolemeBtnClicked();
    // A move requested from code is reported like one made on the window, with its index and the
    // new scale. Code that answers this signal by setting the scale again would trigger it again.
    QVERIFY(pScreen->SetOpenWindowScaleRect(1, Scale(0.5, 0.5, 1, 1)));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toInt(), 1);
    QCOMPARE(volume.at(0).at(0).toInt(), 1);
    QCOMPARE(geo.count(), 1);
    QCOMPARE(geo.at(0).at(0).toInt(), 1);
    QVERIFY(DisplayTest::SameScale(geo.at(0).at(1).value<FyGUI::StructScaleRect>(),
                                   Scale(0.5, 0.5, 1, 1)));
}

// The part after the last dot is replaced, so the dot in the folder "a.b" does no harm. In
// "x.yuv.raw" the yuv stands in the middle of the name and still counts, but ".raw" is what
// becomes ".jpg".
void TestDisplayScreen::yuvBaseMapIsStoredAsJpg_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stored");
    QTest::newRow("yuv") << "/maps/a.b/c.yuv"
                         << "/maps/a.b/c.jpg";
    QTest::newRow("png unchanged") << "/maps/x.png"
                                   << "/maps/x.png";
    QTest::newRow("yuv inside the name") << "/maps/x.yuv.raw"
                                         << "/maps/x.yuv.jpg";
}

void TestDisplayScreen::yuvBaseMapIsStoredAsJpg()
{
    QFETCH(QString, path);
    QFETCH(QString, stored);
    // Needs no wall, since only the stored path and flag are read.
    FyTVWallDisplayScreen screen(nullptr, 1, 1);
    screen.SetScreenBaseMap(path.toStdString(), true);
    QCOMPARE(QString::fromStdString(screen.GetScreenBaseMap()), stored);
    QVERIFY(screen.IsScreenBaseMapShown());
}

void TestDisplayScreen::disablingBackgroundColourHidesCaptions()
{
    FyTVWallDisplayScreen *pScreen = AddScreen(Scale(0, 0, 1, 1));
    FyGUI::StructOSDInfo struStatic;
    struStatic.nRight = 4096;
    struStatic.nBottom = 1024;
    struStatic.strText = "Gate 1";
    FyGUI::StructOSDInfo struMoving = struStatic;
    // The speed makes the copy a moving caption, so one label of each kind is in use and two must
    // be visible.
    struMoving.cScrollSpeed = 2;
    std::vector<FyGUI::StructOSDInfo> vecInfos { struStatic, struMoving };
    pScreen->SetOSDInfo(vecInfos);
    pScreen->SetScreenBackgroudColor(Qt::blue, true);
    QCOMPARE(pScreen->GetScreenBackgroudColor(), QColor(Qt::blue));
    int iVisible = 0;
    for (QLabel *pLabel : pScreen->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        iVisible += pLabel->isVisible() ? 1 : 0;
    QCOMPARE(iVisible, 2);
    // The colour is the same as before and only the flag changes, so it is the flag that hides
    // both captions.
    pScreen->SetScreenBackgroudColor(Qt::blue, false);
    for (QLabel *pLabel : pScreen->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY(!pLabel->isVisible());
}

// On 200 x 100 pixels, 2 x 2 monitors put the inner lines at x = 100 and y = 50. Sample points are
// chosen on a dash, in the gap after it and well inside a monitor.
void TestDisplayScreen::paintsDashedGridAndSelectionFrame()
{
    FyTVWallDisplayScreen screen(nullptr, 2, 2);
    screen.resize(200, 100);
    QImage image = DisplayTest::Grab(&screen);
    const QColor background(33, 34, 37);
    QCOMPARE(image.pixelColor(100, 25), background);
    // Dashes start with five pixels on: white at alpha 50 over the background.
    const QColor line = image.pixelColor(2, 50);
    // 33 + (255 - 33) * 50 / 255 is about 77 for the red channel. The tolerance of 2 allows for
    // different rounding when blending.
    QVERIFY(qAbs(line.red() - 77) <= 2);
    QCOMPARE(image.pixelColor(7, 50), background);
    // The grid also has a line along the top edge. It is checked before the selection, because the
    // frame covers it afterwards.
    QVERIFY(qAbs(image.pixelColor(2, 0).red() - 77) <= 2);
    QVERIFY(qAbs(image.pixelColor(100, 2).red() - 77) <= 2);
    QCOMPARE(image.pixelColor(100, 7), background);
    screen.SetScreenSelectedEnable(true);
    image = DisplayTest::Grab(&screen);
    // The frame is solid and opaque, so the exact colour is expected on all four sides; 199 and 99
    // are the last column and row.
    QCOMPARE(image.pixelColor(50, 0), QColor(219, 221, 225));
    QCOMPARE(image.pixelColor(0, 70), QColor(219, 221, 225));
    QCOMPARE(image.pixelColor(199, 70), QColor(219, 221, 225));
    QCOMPARE(image.pixelColor(150, 99), QColor(219, 221, 225));
}

void TestDisplayScreen::selectionFrameIsTheOuterRingOverTheGrid()
{
    // Selecting changes only the outermost ring of pixels, which takes the frame's colour.
    FyTVWallDisplayScreen screen(nullptr, 3, 5);
    // The sizes do not divide evenly by 5 and 3, as 803 / 5 = 160.6, so rounding of the lines
    // would show up as differences inside the ring.
    screen.resize(803, 451);
    const QImage plain = DisplayTest::Grab(&screen);
    screen.SetScreenSelectedEnable(true);
    const QImage selected = DisplayTest::Grab(&screen);
    QCOMPARE(selected.size(), QSize(803, 451));
    const QRgb frame = QColor(219, 221, 225).rgb();
    for (int y = 0; y < 451; ++y) {
        for (int x = 0; x < 803; ++x) {
            const bool bRing = x == 0 || y == 0 || x == 802 || y == 450;
            // Ring pixels must have the frame's colour and all others must equal the unselected
            // picture. The first pixel that differs ends the test and is named in the message.
            if (selected.pixel(x, y) != (bRing ? frame : plain.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        }
    }
}

void TestDisplayScreen::partialRepaintPaintsWhatAFullRepaintPaints_data()
{
    // A selected 803 x 451 screen; with 3 x 5 monitors its lines run at x = 160, 321, 481, 642
    // and y = 150, 300. The viewport covers the screen.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QRegion>("region");
    const QRect all(0, 0, 803, 451);
    // Taking the rectangle shrunk by one pixel from the full one leaves a ring one pixel wide, the
    // area that changes when the selection changes.
    const QRegion ring = QRegion(all).subtracted(all.adjusted(1, 1, -1, -1));
    // Twenty columns one pixel wide, at even x from 300 to 338. They cross the line at y = 150 in
    // the middle and miss the one at x = 321.
    QRegion columns;
    for (int x = 300; x < 340; x += 2)
        columns += QRect(x, 149, 1, 3);
    QTest::newRow("whole viewport") << 3 << 5 << QRegion(all);
    QTest::newRow("frame ring") << 3 << 5 << ring;
    // Covers x = 137 to 347 and y = 131 to 227, so it cuts the vertical lines at 160 and 321 and
    // the horizontal one at 150, each away from its start.
    QTest::newRow("window-sized strip across two lines") << 3 << 5 << QRegion(137, 131, 211, 97);
    QTest::newRow("strip at the lines' far ends") << 3 << 5 << QRegion(700, 280, 103, 171);
    QTest::newRow("strips at the lines' starts")
        << 3 << 5 << (QRegion(0, 140, 30, 20) + QRect(155, 0, 10, 12));
    // Both rectangles lie on the line at y = 150 with ten pixels between them; the next row puts
    // 320 pixels between two on the line at y = 300. A painter may join near pieces and split far
    // ones, and both must give the same dashes.
    QTest::newRow("two close rectangles on one line")
        << 3 << 5 << (QRegion(100, 145, 20, 10) + QRect(130, 145, 20, 10));
    QTest::newRow("two distant rectangles on one line")
        << 3 << 5 << (QRegion(50, 290, 30, 20) + QRect(400, 290, 30, 20));
    QTest::newRow("single columns a pixel apart") << 3 << 5 << columns;
    // The area a 220 x 150 window uncovers when dragged 24 pixels right and 10 down: an L of a
    // narrow strip on the left and a shallow one on top.
    QTest::newRow("drag trail")
        << 3 << 5 << QRegion(QRect(450, 260, 220, 150)).subtracted(QRect(474, 270, 220, 150));
    // With zero rows and columns there is no cell size to divide out, and the background and frame
    // must still be painted.
    QTest::newRow("no monitors, frame ring") << 0 << 0 << ring;
    QTest::newRow("no monitors, corner") << 0 << 0 << QRegion(0, 0, 40, 40);
    QTest::newRow("one monitor, strip") << 1 << 1 << QRegion(200, 0, 300, 451);
}

// Compares a repaint of just the region with the same pixels of a complete one. Dashes are the
// delicate part: a line cut off at the region's edge must keep the pattern counted from its true
// start, or the dashes shift and no longer match the pixels around the region.
void TestDisplayScreen::partialRepaintPaintsWhatAFullRepaintPaints()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QRegion, region);
    FyTVWallDisplayScreen screen(nullptr, rows, cols);
    screen.resize(803, 451);
    screen.SetScreenSelectedEnable(true);
    QImage full(screen.size(), QImage::Format_RGB32);
    full.fill(Qt::magenta);
    // DrawChildren without DrawWindowBackground keeps render() from filling the picture itself, so
    // a pixel the screen leaves unpainted stays magenta.
    screen.render(&full, QPoint(), QRegion(), QWidget::DrawChildren);
    // The viewport must start at 0, 0 and fill the screen, because the regions are used as
    // coordinates in both.
    QCOMPARE(screen.viewport()->geometry(), QRect(0, 0, 803, 451));
    // Only the region is painted, over a colour the screen never uses: every pixel of it must
    // come out as the full repaint has it.
    QImage partial(screen.size(), QImage::Format_RGB32);
    partial.fill(Qt::magenta);
    // render() puts the top left of the region's bounds at the given offset. Passing that same
    // point keeps the pixels where they are in the full picture.
    screen.render(&partial, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
    // Only the region's own rectangles are compared; the rest of its bounding box remains magenta
    // in the partial picture.
    for (const QRect &rect : region)
        QCOMPARE(partial.copy(rect), full.copy(rect));
}

void TestDisplayScreen::areaBackgroundNeverShows()
{
    // The screen's own fill covers every pixel the multiple-document area would paint.
    FyTVWallDisplayScreen plain(nullptr, 2, 3);
    FyTVWallDisplayScreen loud(nullptr, 2, 3);
    // A loud pattern on the second screen only, so any pixel the screen's own fill misses makes
    // the two pictures differ.
    loud.setBackground(QBrush(Qt::red, Qt::DiagCrossPattern));
    // Both states are compared because the selection frame is painted along the edge, where a
    // missed pixel is easiest to overlook.
    for (bool bSelected : { false, true }) {
        for (FyTVWallDisplayScreen *pScreen : { &plain, &loud }) {
            pScreen->resize(301, 151);
            pScreen->SetScreenSelectedEnable(bSelected);
        }
        QCOMPARE(DisplayTest::Grab(&loud), DisplayTest::Grab(&plain));
    }
}

void TestDisplayScreen::dragEnterAndDropAreReported()
{
    FyTVWallDisplayScreen *pScreen = AddScreen(Scale(0, 0, 1, 1));
    QSignalSpy spy(pScreen, &FyTVWallDisplayScreen::SignalScreenDropEvent);
    // The client decides: here it takes every drag, so the drop reaches the screen too.
    connect(pScreen, &FyTVWallDisplayScreen::SignalScreenDropEvent, this,
            [](QEvent *pEvent) { pEvent->accept(); });
    QMimeData mime;
    mime.setText(QStringLiteral("camera-7"));
    // sendEvent delivers at once, so the event may live on the stack. It goes to the viewport, as
    // real drags over a scroll area do, and the area passes it on to the screen.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pScreen->viewport(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pScreen->viewport(), &drop);
    QCOMPARE(spy.count(), 2);
    // The spy has kept bare pointers. They can be compared because both events are still alive in
    // this function, and the same object must arrive, or accepting it would have no effect on the
    // sender.
    QCOMPARE(spy.at(0).at(0).value<QEvent *>(), static_cast<QEvent *>(&enter));
    QCOMPARE(spy.at(1).at(0).value<QEvent *>(), static_cast<QEvent *>(&drop));
}

void TestDisplayScreen::ptzHelpersWorkOnTheScreenRectangle()
{
    FyTVWallDisplayScreen screen(nullptr, 1, 1);
    screen.resize(400, 300);
    // The first point is right of and below the second, so the helper has to sort the coordinates
    // itself. The larger ones are exclusive: 30 and 80 become a last pixel of 29 and 79.
    QPoint ptA(30, 80);
    QPoint ptB(10, 20);
    QRect rect;
    screen.GetRectByTwoPoint(ptA, ptB, rect);
    QCOMPARE(rect, QRect(QPoint(10, 20), QPoint(29, 79)));
    // Sticks out on all four sides and must be cut to the screen, whose last pixel is 399, 299.
    QRect outside(QPoint(-5, -8), QPoint(500, 350));
    screen.ChangeRect(outside);
    QCOMPARE(outside, QRect(QPoint(0, 0), QPoint(399, 299)));
    // Set to 1 so that each expected result proves the call wrote to the variable.
    int iX = 1;
    int iY = 1;
    int iZoom = 1;
    screen.GetMouseSelected(iX, iY, iZoom);
    // No rectangle has been dragged, so the position is at its lower limit in both directions and
    // the zoom is 0.
    QCOMPARE(iX, -8192);
    QCOMPARE(iY, -8192);
    QCOMPARE(iZoom, 0);
    FyTVWallDisplayScreen empty(nullptr, 1, 1);
    // A screen without width or height offers nothing to scale by; the position comes out as 0
    // instead of -8192.
    empty.resize(0, 0);
    empty.GetMouseSelected(iX, iY, iZoom);
    QCOMPARE(iX, 0);
    QCOMPARE(iY, 0);
}

namespace {

// What Qt's activation leaves behind in an area: the active window, the activation history,
// the stacking, the windows that count as active and the one with the focus, all as indexes
// in creation order.
struct Activation
{
    // -1 when no sub-window is active, which is what indexOf gives for a null pointer.
    int iActive = -1;
    QList<int> lstHistory;
    QList<int> lstStacking;
    QList<int> lstActiveState;
    // -1 also when the focus lies on a widget that is not itself a sub-window.
    int iFocus = -1;
};

// Turns pointers into positions in creation order, so two areas with different window objects can
// be compared. Creation order is the fixed reference, since activation and raising change the
// other two.
Activation ActivationOf(const QMdiArea *pArea)
{
    const QList<QMdiSubWindow *> lstCreated = pArea->subWindowList(QMdiArea::CreationOrder);
    Activation act;
    act.iActive = lstCreated.indexOf(pArea->activeSubWindow());
    for (QMdiSubWindow *pWindow : pArea->subWindowList(QMdiArea::ActivationHistoryOrder))
        act.lstHistory.append(lstCreated.indexOf(pWindow));
    for (QMdiSubWindow *pWindow : pArea->subWindowList(QMdiArea::StackingOrder))
        act.lstStacking.append(lstCreated.indexOf(pWindow));
    for (int i = 0; i < lstCreated.size(); ++i) {
        // Collected as a list because a missed deactivation would leave more than one window
        // marked active.
        if (lstCreated.at(i)->windowState() & Qt::WindowActive)
            act.lstActiveState.append(i);
    }
    // focusWidget() of the top-level window gives the child that holds its focus even when another
    // window of the desktop is active, so two walls open side by side can both be checked.
    act.iFocus = lstCreated.indexOf(qobject_cast<QMdiSubWindow *>(pArea->window()->focusWidget()));
    return act;
}

// A failing QCOMPARE returns from this helper alone. The test is marked as failed, but its caller
// carries on with the next statement.
void CompareActivation(const Activation &ours, const Activation &plain)
{
    QCOMPARE(ours.iActive, plain.iActive);
    QCOMPARE(ours.lstHistory, plain.lstHistory);
    QCOMPARE(ours.lstStacking, plain.lstStacking);
    QCOMPARE(ours.lstActiveState, plain.lstActiveState);
    QCOMPARE(ours.iFocus, plain.iFocus);
}

// Handling a posted event may post another, for example when a window is shown and then activated,
// so a single round may be too few; three are run.
void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

// Showing the windows together with their parent and showing them one by one take different paths
// through activation, and restacking can change which window ends on top. The rows combine the two
// choices.
void TestDisplayScreen::shownWindowsEndActivatedAsQtLeavesThem_data()
{
    QTest::addColumn<bool>("bAddWhileShown");
    QTest::addColumn<bool>("bRestackBeforeShow");
    QTest::newRow("built hidden, then shown") << false << false;
    QTest::newRow("built hidden, restacked, then shown") << false << true;
    QTest::newRow("added one at a time while shown") << true << false;
    QTest::newRow("added while shown, then restacked") << true << true;
}

// Windows shown with their screen are activated once all are shown instead of one by one as
// Qt does: the area ends in the state Qt's own sub-windows end in.
void TestDisplayScreen::shownWindowsEndActivatedAsQtLeavesThem()
{
    QFETCH(bool, bAddWhileShown);
    QFETCH(bool, bRestackBeforeShow);
    constexpr int Windows = 6;
    FyTVWallDisplayWnd wnd;
    wnd.SetTVWallGridCount(2, 2);
    wnd.resize(400, 300);
    // The reference: an ordinary QMdiArea with sub-windows of Qt's own class, put through the same
    // steps as the wall.
    QWidget plainTop;
    plainTop.resize(400, 300);
    auto *pPlain = new QMdiArea(&plainTop);
    pPlain->setGeometry(0, 0, 400, 300);
    if (bAddWhileShown) {
        wnd.show();
        plainTop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wnd));
        QVERIFY(QTest::qWaitForWindowExposed(&plainTop));
    }
    FyTVWallDisplayScreen *pScreen = wnd.GetScreen(wnd.AddScreen(Scale(0, 0, 1, 1), QVariant()));
    for (int i = 0; i < Windows; ++i) {
        // Windows overlap, each a tenth further right and down; the last ends at 0.8. The plain
        // windows have other sizes, which is harmless because only activation state is compared.
        wnd.OpenWindow(0, Scale(0.1 * i, 0.1 * i, 0.1 * i + 0.3, 0.1 * i + 0.3), QVariant(i));
        auto *pWindow = new QMdiSubWindow;
        pWindow->setWidget(new QWidget);
        pPlain->addSubWindow(pWindow, Qt::FramelessWindowHint);
        pWindow->setGeometry(20 * i, 20 * i, 100, 80);
        // While the area is hidden this only marks the window to be shown along with its parent.
        pWindow->show();
    }
    // Moves window 1 to the top and window 3 to the bottom, so the stacking no longer equals
    // creation order. subWindowList() defaults to creation order, so at(3) is still the same
    // window after at(1) has been raised.
    if (bRestackBeforeShow) {
        pScreen->ItemAt(1)->raise();
        pScreen->ItemAt(3)->lower();
        pPlain->subWindowList().at(1)->raise();
        pPlain->subWindowList().at(3)->lower();
    }
    if (!bAddWhileShown) {
        wnd.show();
        plainTop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wnd));
        QVERIFY(QTest::qWaitForWindowExposed(&plainTop));
    }
    Settle();
    CompareActivation(ActivationOf(pScreen), ActivationOf(pPlain));
    // Two areas without an active window would compare as equal, so this rules out agreeing on
    // nothing.
    QVERIFY(pScreen->activeSubWindow());
}

// The same wall built before it is shown and built while it is shown, window by window.
void TestDisplayScreen::wallShownAtOncePaintsWhatOneShownAtATimePaints()
{
    // Fills a wall with four screens, one per quarter, with 3 x 3 windows each. For s = 3 the
    // corner is 0.5, 0.5. A window takes 0.29 of a 0.333 cell after a margin of 0.02, so windows
    // do not overlap and the last one ends at 0.977.
    const auto build = [](FyTVWallDisplayWnd &wnd) {
        for (int s = 0; s < 4; ++s) {
            const double dX = (s % 2) * 0.5;
            const double dY = (s / 2) * 0.5;
            wnd.AddScreen(Scale(dX, dY, dX + 0.5, dY + 0.5), QVariant(s));
            for (int i = 0; i < 9; ++i) {
                const double dL = (i % 3) / 3.0 + 0.02;
                const double dT = (i / 3) / 3.0 + 0.02;
                wnd.OpenWindow(s, Scale(dL, dT, dL + 0.29, dT + 0.29), QVariant(s * 10 + i));
            }
        }
    };
    FyTVWallDisplayWnd atOnce;
    FyTVWallDisplayWnd oneByOne;
    for (FyTVWallDisplayWnd *pWnd : { &atOnce, &oneByOne }) {
        // Set before any window is opened, so both walls build their windows under the same
        // settings.
        pWnd->SetWindowTitleShow(true);
        pWnd->SetTVWallGridCount(4, 4);
        pWnd->resize(640, 480);
    }
    // The order is the point of the test: this wall is built first and then shown, the other is
    // shown empty and filled while on screen.
    build(atOnce);
    atOnce.show();
    oneByOne.show();
    QVERIFY(QTest::qWaitForWindowExposed(&atOnce));
    QVERIFY(QTest::qWaitForWindowExposed(&oneByOne));
    build(oneByOne);
    Settle();
    // Equal pictures could hide a different active window, so the activation of each screen is
    // compared as well.
    QCOMPARE(DisplayTest::Grab(&atOnce), DisplayTest::Grab(&oneByOne));
    for (int s = 0; s < 4; ++s)
        CompareActivation(ActivationOf(atOnce.GetScreen(s)), ActivationOf(oneByOne.GetScreen(s)));
}

void TestDisplayScreen::deletedWindowsLeaveWhatAFullRepaintShows_data()
{
    QTest::addColumn<int>("iHow");
    QTest::newRow("all windows of the wall") << 0;
    QTest::newRow("all windows of one screen") << 1;
    QTest::newRow("each window, the last first") << 2;
    QTest::newRow("every screen") << 3;
}

// Deleting windows from a shown wall repaints it whole or in part; either way the window shows
// what painting it afresh shows.
void TestDisplayScreen::deletedWindowsLeaveWhatAFullRepaintShows()
{
    QFETCH(int, iHow);
    // Two screens side by side, each with six windows in three columns and two rows. The second
    // screen shows whether deletions on the first leave it alone.
    for (int s = 0; s < 2; ++s) {
        AddScreen(Scale(0.5 * s, 0, 0.5 * s + 0.5, 1));
        for (int i = 0; i < 6; ++i) {
            const double dL = (i % 3) / 3.0 + 0.03;
            const double dT = (i / 3) / 2.0 + 0.03;
            m_pWnd->OpenWindow(s, Scale(dL, dT, dL + 0.25, dT + 0.4), QVariant(i));
        }
        // One selected window per screen, so that deleting has a selection to report.
        m_pWnd->GetScreen(s)->SetSelectedWindowIndexs(2, true);
    }
    Settle();
    // Kept to prove that deleting changed the picture at all; otherwise the last comparison could
    // pass on a wall that was not touched.
    const QImage imageBefore = DisplayTest::Composed(m_pWnd.get());
    QSignalSpy spySelected(m_pWnd->GetScreen(0),
                           &FyTVWallDisplayScreen::SignalWindowSelectedChanged);
    switch (iHow) {
    case 0:
        m_pWnd->DeleteAllWindows();
        break;
    case 1:
        m_pWnd->DeleteAllWindows(0);
        break;
    case 2:
        // From the last to the first, because each deletion shifts the indexes after it. Counting
        // upwards would skip windows and then run out of range.
        for (int i = m_pWnd->GetScreen(0)->GetOpenWindowCount() - 1; i >= 0; --i)
            QVERIFY(m_pWnd->DeleteWindow(0, i));
        break;
    default:
        QVERIFY(m_pWnd->DeleteAllScreen());
        break;
    }
    // After the last case the screens no longer exist, so they must not be asked for anything.
    if (iHow < 3) {
        // Six windows are removed but only one was selected, so one signal is due whether they go
        // together or singly.
        QCOMPARE(spySelected.count(), 1);
        QCOMPARE(m_pWnd->GetScreen(0)->GetOpenWindowCount(), 0);
        QCOMPARE(m_pWnd->GetScreen(1)->GetOpenWindowCount(), iHow == 0 ? 0 : 6);
    }
    const QImage imageAfter = DisplayTest::Composed(m_pWnd.get());
    QVERIFY(imageAfter != imageBefore);
    // Compares what the window shows after its own repaint with a complete fresh one; remains of a
    // deleted window would differ here.
    QCOMPARE(imageAfter, DisplayTest::Repainted(m_pWnd.get()));
}

// Widgets need the QApplication this main() creates; init() and cleanup() run around each test and
// each data row.
QTEST_MAIN(TestDisplayScreen)
#include "tst_tvwalldisplayscreen.moc"
