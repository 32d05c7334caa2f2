// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "DisplayTestUtil.h"
#include "TestSkin.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayTitleItem.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayVideo.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"

#include "FyGui/FyWindowTitleLabel.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QStyle>
#include <QToolButton>
#include <QtTest>

#include <limits>
#include <memory>

using namespace UICommonMdl;
using DisplayTest::Scale;

// Checks how a video wall window places, sizes, paints and styles itself, and how its title bar
// buttons, sources and video widget behave. Before a test function or data row runs, init builds
// and shows a fresh 2 x 2 screen; Open adds a window to it and returns a pointer; cleanup drops
// the screen again. The tests drive the window through its setters, or through clicks on buttons
// found by object name, and read the outcome from getters, signal counts or grabbed pixels. Some
// tests build windows without a screen, or use screens of their own under a test skin, which has
// to be written before the windows are made.
Q_DECLARE_METATYPE(FyGUI::StructScaleRect *)

// Windows live on a real screen of 2 x 2 monitors, 400 x 300 pixels.
class TestDisplayWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function, and around each row of a
    // data-driven one, so rows cannot influence one another through the screen.
    void init();
    void cleanup();

    void newWindowHasItsDefaults();
    void titleBarButtonsCarryNamesAndToolTips();
    void titleItemHoldsTheLabelAndPaintsItsFill();
    void fixedWindowOffersNoButtons();
    // Qt Test pairs a test with its table by the _data suffix. Renaming one without the other
    // leaves QFETCH without its columns.
    void placementRoundsHalfUp_data();
    void placementRoundsHalfUp();
    void changeWithinPrecisionChangesNothing();
    void nonFiniteRectangleIsIgnored();
    void maximiseThenRestoreReturnsToPreviousRectangle();
    void maxButtonTogglesAndSetsToolTips();
    void selfAdaptionSnapsOutwardToMonitors_data();
    void selfAdaptionSnapsOutwardToMonitors();
    void alignedWindowDoesNotSelfAdapt();
    void selfAdaptionButtonRestores();
    void selfAdaptionOnEmptyScreenDoesNothing();
    void doubleClickOnFixedWindowOnlySelects();
    void doubleClickOnFreeWindowSelfAdapts();
    void volumeStateRenamesButtonOnce();
    void replacingSourceKeepsOnlyThatRecord();
    void appendingSourcesKeepsTheFirstAsMain();
    void emptySourceListChangesNothing();
    void clearingSourceSetsClearedValues();
    void videoWidgetIsCreatedOnDemandWithUpdatesDisabled();
    void videoWidgetFollowsSelection();
    void paintsBorderAndSelectionFrame();
    void borderIsTheOnePixelRingOfThePartOnTheScreen_data();
    void borderIsTheOnePixelRingOfThePartOnTheScreen();
    void partialRepaintPaintsWhatAFullRepaintPaints_data();
    void partialRepaintPaintsWhatAFullRepaintPaints();
    void selectedFreeWindowShowsTitleOnlyWhenLargeEnough();
    void closeAndVolumeButtonsEmitSignals();
    void openedWindowIsStyledLikeAFinishedWindowAdded();
    void titleButtonsShowTheIconFileAsItIsWhenTheWindowIsMade();
    void titleBarTakesItsLookFromTheSkinsTitleSheet();
    void titleButtonsTakeTheSkinInForceWhenTheWindowIsMade_data();
    void systemMenuShowsQtsIconsSharedByTheWindows();
    void titleButtonsTakeTheSkinInForceWhenTheWindowIsMade();
    void maximisedWindowsButtonShowsARestoreIcon_data();
    void maximisedWindowsButtonShowsARestoreIcon();

private:
    // Scale rectangles are fractions of the screen, so on the 400 x 300 screen 0.5 means x = 200
    // or y = 150. bTitle is passed on to AddOpenWindow.
    FyTVWallDisplayWindow *Open(const FyGUI::StructScaleRect &struScale, bool bTitle = true);

    // Rebuilt for each test or row. Pointers returned by Open are valid only while this screen
    // exists.
    std::unique_ptr<FyTVWallDisplayScreen> m_pScreen;
};

void TestDisplayWindow::init()
{
    m_pScreen = std::make_unique<FyTVWallDisplayScreen>(nullptr, 2, 2);
    m_pScreen->resize(400, 300);
    m_pScreen->show();
    // Pixel and visibility checks need a screen that is really exposed. When this check fails
    // inside init, Qt Test skips the test function instead of running it against a hidden screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_pScreen.get()));
}

void TestDisplayWindow::cleanup()
{
    // Deletes the screen together with the windows opened on it, so no test may keep a pointer
    // from Open beyond its own run.
    m_pScreen.reset();
}

FyTVWallDisplayWindow *TestDisplayWindow::Open(const FyGUI::StructScaleRect &struScale, bool bTitle)
{
    // AddOpenWindow returns an index, which ItemAt turns into the window. The QVariant is empty
    // because these tests attach no user data to the window.
    const int iWindow = m_pScreen->AddOpenWindow(struScale, QVariant(), bTitle);
    return m_pScreen->ItemAt(iWindow);
}

void TestDisplayWindow::newWindowHasItsDefaults()
{
    // Built without a parent, so this shows the window's own defaults before a screen has set
    // anything. The precision is 0.0 here and becomes 0.001 once a screen opens the window, as
    // checked further down.
    FyTVWallDisplayWindow window(nullptr, false);
    QVERIFY(window.testAttribute(Qt::WA_MouseTracking));
    QVERIFY(window.acceptDrops());
    QVERIFY(!window.GetOpenWindowUserData().isValid());
    QCOMPARE(window.GetWindowZValue(), 0);
    QVERIFY(DisplayTest::SameScale(window.GetScaleRect(), FyGUI::StructScaleRect()));
    QCOMPARE(window.GetScalePrecision(), 0.0);
    QVERIFY(!window.GetWindowSelectedEnable());
    QVERIFY(!window.GetWindowVolumeBtnStatus());
    QVERIFY(!window.IsMaximized());
    QVERIFY(!window.IsSelfAdapted());
    QVERIFY(!window.HasWindowSource());
    // These zeros belong to a window that has had no source yet. ClearWindowSource leaves other
    // values behind, -1 and 10, so a new window and a cleared one do not hold the same record.
    QCOMPARE(window.GetWindowSource().nValue2, int64_t(0));
    QCOMPARE(window.GetWindowSource().iValue4, 0);
    QVERIFY(window.GetWindowSources().empty());
    QVERIFY(!window.findChild<FyTVWallDisplayVideo *>());
    QVERIFY(window.GetTitleItem()->isHidden());

    FyTVWallDisplayWindow *pOnScreen = Open(Scale(0, 0, 0.5, 0.5));
    QCOMPARE(pOnScreen->GetScalePrecision(), 0.001);
    QVERIFY(!pOnScreen->GetTitleItem()->isHidden());
    // The screen also supplies a caption: the first window opened on it reads "-0".
    QCOMPARE(pOnScreen->GetWindowTitle(), QStringLiteral("-0"));
}

void TestDisplayWindow::titleBarButtonsCarryNamesAndToolTips()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0, 0, 0.5, 0.5));
    // findChildren follows the order in which the children were added to their parent, so the two
    // lists below fix the order of the buttons as well as their names and tips. The names matter
    // beyond this test, since both the style sheet and the other tests find the buttons by them.
    const QList<QToolButton *> lstButtons = pWindow->GetTitleItem()->findChildren<QToolButton *>();
    QStringList lstNames;
    QStringList lstTips;
    for (const QToolButton *pButton : lstButtons) {
        lstNames << pButton->objectName();
        lstTips << pButton->toolTip();
    }
    QCOMPARE(lstNames,
             QStringList({ "pWindowVolumeOffBtn", "pWindowSelfAdaptionBtn", "pWindowMaxBtn",
                           "pWindowCloseBtn" }));
    QCOMPARE(lstTips, QStringList({ "Open Volume", "SelfAdaption", "Max", "Close" }));
}

void TestDisplayWindow::titleItemHoldsTheLabelAndPaintsItsFill()
{
    // The title item is used on its own, with no window around it, so label, alignment and fill
    // are shown to work without one.
    FyTVWallDisplayTitleItem item;
    item.resize(120, 24);
    auto *pLabel = item.findChild<FyGUI::FyWindowTitleLabel *>(QStringLiteral("pTitleLabel"));
    QVERIFY(pLabel);
    QCOMPARE(pLabel->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(pLabel->sizePolicy().horizontalStretch(), 1);
    item.SetTitle(QStringLiteral("Lobby-2"));
    // The text is read both through the item and from the label itself, which proves that SetTitle
    // reaches the label and is not just kept in the item.
    QCOMPARE(item.GetTitle(), QStringLiteral("Lobby-2"));
    QCOMPARE(pLabel->GetTitleText(), QStringLiteral("Lobby-2"));
    item.SetTitleAlignment(Qt::AlignRight);
    QCOMPARE(pLabel->alignment(), Qt::Alignment(Qt::AlignRight));

    // The label sits inside the left margin, so the fill shows at (1, 1) and the edge stays clear.
    item.SetLayoutContentsMargins(8, 0, 4, 0);
    const QImage image = DisplayTest::Grab(&item);
    QCOMPARE(image.pixelColor(1, 1), QColor(102, 106, 110));
    QCOMPARE(image.pixelColor(118, 22), QColor(102, 106, 110));
    QVERIFY(image.pixelColor(0, 0) != QColor(102, 106, 110));
    QVERIFY(image.pixelColor(119, 23) != QColor(102, 106, 110));
}

void TestDisplayWindow::fixedWindowOffersNoButtons()
{
    // The last argument of Scale is the free mode flag. Passing false gives a fixed window, which
    // keeps its title bar but hides the buttons in it.
    FyTVWallDisplayWindow *pFixed = Open(Scale(0, 0, 0.5, 0.5, false));
    FyTVWallDisplayWindow *pFree = Open(Scale(0.5, 0, 1, 0.5));
    QVERIFY(pFixed->GetTitleItem()->isVisible());
    for (const QToolButton *pButton : pFixed->GetTitleItem()->findChildren<QToolButton *>())
        QVERIFY(!pButton->isVisible());
    for (const QToolButton *pButton : pFree->GetTitleItem()->findChildren<QToolButton *>())
        QVERIFY(pButton->isVisible());
    // Setting a free rectangle turns the fixed window into a free one and brings the buttons back.
    // The rectangle has to move as well: a call whose edges all lie within the precision is
    // dropped together with its flag, as changeWithinPrecisionChangesNothing shows.
    pFixed->SetScaleRect(Scale(0, 0.5, 0.5, 1));
    for (const QToolButton *pButton : pFixed->GetTitleItem()->findChildren<QToolButton *>())
        QVERIFY(pButton->isVisible());
}

void TestDisplayWindow::placementRoundsHalfUp_data()
{
    QTest::addColumn<FyGUI::StructScaleRect>("scale");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("quarter") << Scale(0, 0, 0.5, 0.5) << QRect(0, 0, 200, 150);
    // The edges come out at 0.00125 * 400 = 0.5 and 0.005 * 300 = 1.5, which round up to 1 and 2,
    // and at 100.5 and 76.5, which round up to 101 and 77. That leaves a size of 101 - 1 = 100 by
    // 77 - 2 = 75.
    QTest::newRow("half pixel rounds up")
        << Scale(0.00125, 0.005, 0.25125, 0.255) << QRect(1, 2, 100, 75);
    // Here 0.001 gives 0.4 and 0.3 pixels, which round to 0, while 0.501 gives 200.4 and 150.3,
    // which round to 200 and 150.
    QTest::newRow("below half rounds down")
        << Scale(0.001, 0.001, 0.501, 0.501) << QRect(0, 0, 200, 150);
    QTest::newRow("whole screen") << Scale(0, 0, 1, 1) << QRect(0, 0, 400, 300);
}

void TestDisplayWindow::placementRoundsHalfUp()
{
    QFETCH(FyGUI::StructScaleRect, scale);
    QFETCH(QRect, geometry);
    FyTVWallDisplayWindow *pWindow = Open(scale);
    QCOMPARE(pWindow->geometry(), geometry);
}

void TestDisplayWindow::changeWithinPrecisionChangesNothing()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.1, 0.1, 0.5, 0.5));
    QSignalSpy spy(pWindow, &FyTVWallDisplayWindow::SignalGeoChanged);
    // Each edge moves by 0.0009, below the precision of 0.001. The whole call is then ignored,
    // including the fixed flag, so the window stays free and sends no signal.
    pWindow->SetScaleRect(Scale(0.1009, 0.0991, 0.5009, 0.4991, false));
    QCOMPARE(spy.count(), 0);
    QVERIFY(pWindow->GetScaleRect().bFreeMode);
    // One edge beyond the precision is enough: the left one moves by 0.0011 while the other three
    // stay. The signal carries the complete new rectangle, not only the edge that changed.
    pWindow->SetScaleRect(Scale(0.1011, 0.1, 0.5, 0.5));
    QCOMPARE(spy.count(), 1);
    QVERIFY(DisplayTest::SameScale(spy.at(0).at(0).value<FyGUI::StructScaleRect>(),
                                   Scale(0.1011, 0.1, 0.5, 0.5)));
}

void TestDisplayWindow::nonFiniteRectangleIsIgnored()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.1, 0.1, 0.5, 0.5));
    const QRect geometry = pWindow->geometry();
    QSignalSpy spy(pWindow, &FyTVWallDisplayWindow::SignalGeoChanged);
    // One NaN or infinite edge rejects the whole rectangle, even though the other three are
    // usable. Neither the geometry nor the signal count may change.
    pWindow->SetScaleRect(Scale(std::numeric_limits<double>::quiet_NaN(), 0, 1, 1));
    pWindow->SetScaleRect(Scale(0, 0, std::numeric_limits<double>::infinity(), 1));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(pWindow->geometry(), geometry);
    // Huge but finite values are accepted. Only the signal is checked, because the resulting edges
    // lie far beyond what a pixel coordinate can hold.
    pWindow->SetScaleRect(Scale(-1e300, 0, 1e300, 1));
    QCOMPARE(spy.count(), 1);
}

void TestDisplayWindow::maximiseThenRestoreReturnsToPreviousRectangle()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.1, 0.2, 0.4, 0.6));
    QSignalSpy spy(pWindow, &FyTVWallDisplayWindow::SignalGeoChanged);
    pWindow->ShowMaximized();
    QVERIFY(pWindow->IsMaximized());
    QCOMPARE(pWindow->geometry(), QRect(0, 0, 400, 300));
    // The rectangle from before ShowMaximized is brought back, and that counts as a second
    // geometry change. In pixels it is 0.1 * 400 = 40, 0.2 * 300 = 60, and the far edges at 160
    // and 180, so the size is 120 x 120.
    pWindow->ShowNormal();
    QVERIFY(!pWindow->IsMaximized());
    QCOMPARE(spy.count(), 2);
    QVERIFY(DisplayTest::SameScale(pWindow->GetScaleRect(), Scale(0.1, 0.2, 0.4, 0.6)));
    QCOMPARE(pWindow->geometry(), QRect(40, 60, 120, 120));
    // A second restore has nothing to return to.
    pWindow->ShowNormal();
    QCOMPARE(spy.count(), 2);
}

void TestDisplayWindow::maxButtonTogglesAndSetsToolTips()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.1, 0.2, 0.4, 0.6));
    auto *pMax = pWindow->findChild<QToolButton *>(QStringLiteral("pWindowMaxBtn"));
    auto *pFit = pWindow->findChild<QToolButton *>(QStringLiteral("pWindowSelfAdaptionBtn"));
    // The first click maximises and the second restores, with the tool tip naming what the next
    // click will do. The self-adaption button keeps its own tip, since the window is maximised and
    // not self-adapted.
    pMax->click();
    QVERIFY(pWindow->IsMaximized());
    QCOMPARE(pMax->toolTip(), QStringLiteral("Restore"));
    QCOMPARE(pFit->toolTip(), QStringLiteral("SelfAdaption"));
    pMax->click();
    QVERIFY(!pWindow->IsMaximized());
    QCOMPARE(pMax->toolTip(), QStringLiteral("Max"));
    QVERIFY(DisplayTest::SameScale(pWindow->GetScaleRect(), Scale(0.1, 0.2, 0.4, 0.6)));
}

void TestDisplayWindow::selfAdaptionSnapsOutwardToMonitors_data()
{
    QTest::addColumn<FyGUI::StructScaleRect>("scale");
    QTest::addColumn<FyGUI::StructScaleRect>("fitted");
    // Monitor edges lie at 0, 0.5 and 1 in both directions. The span 0.1 to 0.6 touches both
    // columns and grows to 0 to 1; 0.1 to 0.4 lies in the upper row and grows to 0 to 0.5.
    QTest::newRow("inside two monitors") << Scale(0.1, 0.1, 0.6, 0.4) << Scale(0, 0, 1, 0.5);
    // Left and top lie just past the line at 0.5 and go back to it, not on to 0. Right and bottom
    // move out from 0.7 and 0.9 to 1.
    QTest::newRow("edge within tolerance stays")
        << Scale(0.5005, 0.5015, 0.7, 0.9) << Scale(0.5, 0.5, 1, 1);
    // Called directly, self-adaption also works on a fixed window and leaves it fixed. A double
    // click on such a window does not trigger it, as doubleClickOnFixedWindowOnlySelects checks.
    QTest::newRow("fixed flag kept")
        << Scale(0.55, 0.1, 0.9, 0.2, false) << Scale(0.5, 0, 1, 0.5, false);
}

void TestDisplayWindow::selfAdaptionSnapsOutwardToMonitors()
{
    QFETCH(FyGUI::StructScaleRect, scale);
    QFETCH(FyGUI::StructScaleRect, fitted);
    FyTVWallDisplayWindow *pWindow = Open(scale);
    pWindow->ShowSelfAdated();
    QVERIFY(pWindow->IsSelfAdapted());
    QVERIFY(!pWindow->IsMaximized());
    // A failed comparison would only report "false", so the four edges the window really has are
    // put into the message.
    QVERIFY2(DisplayTest::SameScale(pWindow->GetScaleRect(), fitted),
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(pWindow->GetScaleRect().dLeft)
                            .arg(pWindow->GetScaleRect().dTop)
                            .arg(pWindow->GetScaleRect().dRight)
                            .arg(pWindow->GetScaleRect().dBottom)));
    QCOMPARE(pWindow->findChild<QToolButton *>(QStringLiteral("pWindowSelfAdaptionBtn"))->toolTip(),
             QStringLiteral("Restore"));
}

void TestDisplayWindow::alignedWindowDoesNotSelfAdapt()
{
    // The edges already lie on monitor lines, so fitting would return the same rectangle. The
    // window must then not count as self-adapted, otherwise its button would offer a restore with
    // nothing to go back to.
    FyTVWallDisplayWindow *pWindow = Open(Scale(0, 0.5, 0.5, 1));
    QSignalSpy spy(pWindow, &FyTVWallDisplayWindow::SignalGeoChanged);
    pWindow->ShowSelfAdated();
    QCOMPARE(spy.count(), 0);
    QVERIFY(!pWindow->IsSelfAdapted());
}

void TestDisplayWindow::selfAdaptionButtonRestores()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.1, 0.1, 0.6, 0.4));
    auto *pFit = pWindow->findChild<QToolButton *>(QStringLiteral("pWindowSelfAdaptionBtn"));
    // The same button fits and restores. The second click must return the rectangle from before
    // the fit, not the fitted one.
    pFit->click();
    QVERIFY(pWindow->IsSelfAdapted());
    pFit->click();
    QVERIFY(!pWindow->IsSelfAdapted());
    QCOMPARE(pFit->toolTip(), QStringLiteral("SelfAdaption"));
    QVERIFY(DisplayTest::SameScale(pWindow->GetScaleRect(), Scale(0.1, 0.1, 0.6, 0.4)));
}

void TestDisplayWindow::selfAdaptionOnEmptyScreenDoesNothing()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.1, 0.1, 0.6, 0.4));
    QSignalSpy spy(pWindow, &FyTVWallDisplayWindow::SignalGeoChanged);
    // First way of having no monitor area to snap to: a 2 x 2 grid on a screen without any size.
    // The spy is already listening, so the resize itself must not report a geometry change either.
    m_pScreen->resize(0, 0);
    pWindow->ShowSelfAdated();
    // Second way: the screen has a size but its grid has no rows or columns. It is a local screen
    // and is not shown, since only state and signals are read from it.
    FyTVWallDisplayScreen noMonitors(nullptr, 0, 0);
    noMonitors.resize(400, 300);
    FyTVWallDisplayWindow *pOther
        = noMonitors.ItemAt(noMonitors.AddOpenWindow(Scale(0.1, 0.1, 0.6, 0.4), QVariant(), false));
    QSignalSpy otherSpy(pOther, &FyTVWallDisplayWindow::SignalGeoChanged);
    pOther->ShowSelfAdated();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(otherSpy.count(), 0);
    QVERIFY(!pWindow->IsSelfAdapted());
    QVERIFY(!pOther->IsSelfAdapted());
}

void TestDisplayWindow::doubleClickOnFixedWindowOnlySelects()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.1, 0.1, 0.6, 0.4, false));
    QSignalSpy selected(pWindow, &FyTVWallDisplayWindow::SignalDoubleClickedSelectedChanged);
    QSignalSpy geo(pWindow, &FyTVWallDisplayWindow::SignalGeoChanged);
    // The window covers 200 x 90 pixels, so (50, 60) is inside it and well below a title bar. On a
    // fixed window the double click selects and reports once, but leaves the rectangle alone.
    QTest::mouseDClick(pWindow, Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(geo.count(), 0);
    QVERIFY(pWindow->GetWindowSelectedEnable());
    QVERIFY(!pWindow->IsSelfAdapted());
}

void TestDisplayWindow::doubleClickOnFreeWindowSelfAdapts()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.1, 0.1, 0.6, 0.4));
    QSignalSpy selected(pWindow, &FyTVWallDisplayWindow::SignalDoubleClickedSelectedChanged);
    QTest::mouseDClick(pWindow, Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    QVERIFY(pWindow->IsSelfAdapted());
    QCOMPARE(selected.count(), 1);
    // The second double click undoes the fit, so the gesture toggles in the same way as the
    // button. The fitted window is 400 x 150, so the same point still lies inside it. The
    // selection signal comes once per double click, in both directions.
    QTest::mouseDClick(pWindow, Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    QVERIFY(!pWindow->IsSelfAdapted());
    QVERIFY(DisplayTest::SameScale(pWindow->GetScaleRect(), Scale(0.1, 0.1, 0.6, 0.4)));
    QCOMPARE(selected.count(), 2);
}

void TestDisplayWindow::volumeStateRenamesButtonOnce()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0, 0, 0.5, 0.5));
    // The pointer is fetched once and kept, because the button's object name changes with the
    // volume state and a later search for the old name would find nothing.
    QToolButton *pVolume = pWindow->findChild<QToolButton *>(QStringLiteral("pWindowVolumeOffBtn"));
    QVERIFY(pVolume);
    QSignalSpy renamed(pVolume, &QObject::objectNameChanged);
    // Setting the same state twice may rename the button only once. The name is what the title
    // style sheet selects on, so it has to follow the state exactly.
    pWindow->SetWindowVolumeBtn(true);
    pWindow->SetWindowVolumeBtn(true);
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(pVolume->objectName(), QStringLiteral("pWindowVolumeOnBtn"));
    QCOMPARE(pVolume->toolTip(), QStringLiteral("Close Volume"));
    QVERIFY(pWindow->GetWindowVolumeBtnStatus());
    pWindow->SetWindowVolumeBtn(false);
    QCOMPARE(pVolume->objectName(), QStringLiteral("pWindowVolumeOffBtn"));
    QCOMPARE(pVolume->toolTip(), QStringLiteral("Open Volume"));
    QCOMPARE(renamed.count(), 2);
}

void TestDisplayWindow::replacingSourceKeepsOnlyThatRecord()
{
    FyTVWallDisplayWindow window(nullptr, false);
    MorrowLogic::tagVideoWallSource first;
    first.strText1 = "camera-1";
    MorrowLogic::tagVideoWallSource second;
    second.strText1 = "camera-2";
    // The last argument chooses between appending (false) and replacing (true). Two records are
    // appended first, so that the replacing call after it has more than one to drop.
    window.SetWindowSources({ first, first }, false);
    window.SetWindowSource(second, true);
    QVERIFY(window.HasWindowSource());
    QCOMPARE(window.GetWindowSource().strText1, std::string("camera-2"));
    QCOMPARE(window.GetWindowSources().size(), size_t(1));
    // When a list replaces the sources, its first entry becomes the main source that
    // GetWindowSource returns, here camera-1.
    window.SetWindowSources({ first, second }, true);
    QCOMPARE(window.GetWindowSource().strText1, std::string("camera-1"));
    QCOMPARE(window.GetWindowSources().size(), size_t(2));
}

void TestDisplayWindow::appendingSourcesKeepsTheFirstAsMain()
{
    FyTVWallDisplayWindow window(nullptr, false);
    MorrowLogic::tagVideoWallSource first;
    first.strText1 = "camera-1";
    MorrowLogic::tagVideoWallSource second;
    second.strText1 = "camera-2";
    // Appending to a window without a source makes that record the main one. Later records go
    // behind it, whether they come singly or in a list.
    window.SetWindowSource(first, false);
    window.SetWindowSource(second, false);
    window.SetWindowSources({ second }, false);
    QCOMPARE(window.GetWindowSource().strText1, std::string("camera-1"));
    const std::vector<MorrowLogic::tagVideoWallSource> vecSources = window.GetWindowSources();
    // The count is three because duplicates are kept: camera-1 followed by camera-2 twice.
    QCOMPARE(vecSources.size(), size_t(3));
    QCOMPARE(vecSources.at(1).strText1, std::string("camera-2"));
}

void TestDisplayWindow::emptySourceListChangesNothing()
{
    FyTVWallDisplayWindow window(nullptr, false);
    // The main source is taken from the front of a list, and an empty list has none. Even with
    // replace requested, the window must go on reporting that it has no source.
    window.SetWindowSources({}, true);
    QVERIFY(!window.HasWindowSource());
    QVERIFY(window.GetWindowSources().empty());
}

void TestDisplayWindow::clearingSourceSetsClearedValues()
{
    FyTVWallDisplayWindow window(nullptr, false);
    MorrowLogic::tagVideoWallSource source;
    source.bValid = true;
    source.strText1 = "camera-1";
    source.iValue1 = 7;
    window.SetWindowSource(source, true);
    window.SetContentText(QStringLiteral("Gate"));
    // Clearing drops the record list and the content text along with the main source, so no
    // caption of the old source stays on the window.
    window.ClearWindowSource();
    const MorrowLogic::tagVideoWallSource cleared = window.GetWindowSource();
    QVERIFY(!window.HasWindowSource());
    QVERIFY(!cleared.bValid);
    QVERIFY(cleared.strText1.empty());
    QCOMPARE(cleared.iValue1, 0);
    // The cleared record is not a default one: nValue2 becomes -1 and iValue4 becomes 10, where a
    // new window has 0 for both. Code that looks for an empty window should ask HasWindowSource
    // instead of comparing records.
    QCOMPARE(cleared.nValue2, int64_t(-1));
    QCOMPARE(cleared.iValue3, 0);
    QCOMPARE(cleared.iValue4, 10);
    QVERIFY(window.GetWindowSources().empty());
    QVERIFY(window.GetContentText().isEmpty());
}

void TestDisplayWindow::videoWidgetIsCreatedOnDemandWithUpdatesDisabled()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0, 0, 0.5, 0.5));
    // Neither call creates the video widget, and neither is remembered for later: the widget made
    // below still starts with its updates disabled.
    pWindow->SetWindowVideoWidgetText(QStringLiteral("ignored"));
    pWindow->SetWindowUpdateEnable(true);
    QVERIFY(!pWindow->findChild<FyTVWallDisplayVideo *>());
    // The first GetWindowWidget call creates the widget and later calls return the same one. Its
    // updates stay off until SetWindowUpdateEnable(true) is called after it exists.
    QWidget *pVideo = pWindow->GetWindowWidget();
    QVERIFY(qobject_cast<FyTVWallDisplayVideo *>(pVideo));
    QCOMPARE(pWindow->GetWindowWidget(), pVideo);
    QVERIFY(!pVideo->updatesEnabled());
    QVERIFY(pVideo->isVisible());
    // A QRect built from two points includes both corners, so this is 196 x 146 pixels. In the 200
    // x 150 window that leaves 1 pixel free on the left, 2 at the top, 3 on the right and 2 at the
    // bottom.
    QCOMPARE(pVideo->geometry(), QRect(QPoint(1, 2), QPoint(196, 147)));
    pWindow->SetWindowUpdateEnable(true);
    QVERIFY(pVideo->updatesEnabled());
    pWindow->SetWindowVideoWidgetText(QStringLiteral("No signal"));
    QCOMPARE(static_cast<FyTVWallDisplayVideo *>(pVideo)->GetContent(),
             QStringLiteral("No signal"));
    // A QPointer becomes null when its object is destroyed. It is null straight after the call,
    // with no event loop in between, so the deletion is immediate and callers must not use the old
    // pointer afterwards.
    QPointer<QWidget> guard(pVideo);
    pWindow->DeleteWindowWidget();
    QVERIFY(guard.isNull());
    QVERIFY(!pWindow->findChild<FyTVWallDisplayVideo *>());
}

void TestDisplayWindow::videoWidgetFollowsSelection()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0, 0, 0.5, 0.5));
    QWidget *pVideo = pWindow->GetWindowWidget();
    pWindow->SetWindowSelectedEnable(true);
    // grab paints the window at once, so the geometry is read after a paint without waiting for
    // the event loop.
    pWindow->grab();
    // Selection moves only the top edge, from 2 to 22; the other three edges stay. Deselecting
    // brings it back to 2.
    QCOMPARE(pVideo->geometry(), QRect(QPoint(1, 22), QPoint(196, 147)));
    pWindow->SetWindowSelectedEnable(false);
    pWindow->grab();
    QCOMPARE(pVideo->geometry(), QRect(QPoint(1, 2), QPoint(196, 147)));
}

void TestDisplayWindow::paintsBorderAndSelectionFrame()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0, 0, 0.5, 0.5), false);
    // The window is 200 x 150, so column 199 and row 149 are its last ones. The samples take the
    // corner, the right and bottom borders, and the fill in the middle.
    QImage image = DisplayTest::Grab(pWindow);
    QCOMPARE(image.pixelColor(0, 0), QColor(76, 81, 87));
    QCOMPARE(image.pixelColor(199, 100), QColor(76, 81, 87));
    QCOMPARE(image.pixelColor(100, 149), QColor(76, 81, 87));
    QCOMPARE(image.pixelColor(100, 75), QColor(33, 34, 37));
    // A selected window of this size also shows its title bar in the upper rows, so the samples
    // from here on are taken well below it.
    pWindow->SetWindowSelectedEnable(true);
    image = DisplayTest::Grab(pWindow);
    QCOMPARE(image.pixelColor(0, 100), QColor(219, 221, 225));
    QCOMPARE(image.pixelColor(100, 149), QColor(219, 221, 225));
    // The antialiased grip strokes run from (w - 2, h - 5) to (w - 5, h - 2) and alongside.
    QVERIFY(image.pixelColor(197, 146).red() > 120);
    QVERIFY(image.pixelColor(194, 146).red() > 120);
    QCOMPARE(image.pixelColor(150, 100), QColor(33, 34, 37));
}

void TestDisplayWindow::borderIsTheOnePixelRingOfThePartOnTheScreen_data()
{
    // Geometries on the 400 x 300 screen; a window over its edge has its border drawn where the
    // screen ends.
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("selected");
    const QList<QPair<const char *, QRect>> lstRows {
        { "inside", QRect(100, 75, 200, 150) },
        { "one pixel over both edges", QRect(250, 200, 151, 101) },
        { "far over the right edge", QRect(350, 20, 90, 60) },
        { "far over the bottom edge", QRect(20, 260, 90, 60) },
        { "smallest", QRect(10, 10, 50, 25) },
    };
    for (bool bSelected : { false, true }) {
        for (const auto &row : lstRows)
            QTest::addRow("%s, %s", bSelected ? "selected" : "plain", row.first)
                << row.second << bSelected;
    }
}

void TestDisplayWindow::borderIsTheOnePixelRingOfThePartOnTheScreen()
{
    QFETCH(QRect, geometry);
    QFETCH(bool, selected);
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.25, 0.25, 0.75, 0.75), false);
    // The geometry is set directly in pixels, because going through scale fractions would bring in
    // rounding and the rows need exact overhangs.
    pWindow->setGeometry(geometry);
    pWindow->SetWindowSelectedEnable(selected);
    const QImage image = DisplayTest::Grab(pWindow);
    const int w = geometry.width();
    const int h = geometry.height();
    // The last column and row that are on the screen, in window coordinates. For the row at x =
    // 350 with width 90, only 400 - 350 = 50 columns fit, so r is 49: the right border is expected
    // in column 49, and columns 50 to 89 must show plain fill.
    const int r = qMin(w, 400 - geometry.x()) - 1;
    const int b = qMin(h, 300 - geometry.y()) - 1;
    const QColor border = selected ? QColor(219, 221, 225) : QColor(76, 81, 87);
    // The grip's antialiased strokes sit in the bottom-right corner of a selected window, a
    // large selected window shows its title bar.
    const QRect grip(w - 9, h - 9, 9, 9);
    const QWidget *pTitle = pWindow->findChild<FyTVWallDisplayTitleItem *>();
    QVERIFY(pTitle);
    // A hidden title bar still has a geometry, so it is taken into account only when visible. An
    // empty rectangle contains no point, and then no pixel is skipped for it.
    const QRect title = pTitle->isVisible() ? pTitle->geometry() : QRect();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if ((selected && grip.contains(x, y)) || title.contains(x, y))
                continue;
            const bool bRing = x <= r && y <= b && (x == 0 || y == 0 || x == r || y == b);
            if (image.pixelColor(x, y) != (bRing ? border : QColor(33, 34, 37)))
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        }
    }
}

void TestDisplayWindow::partialRepaintPaintsWhatAFullRepaintPaints_data()
{
    // A 200 x 150 window with a caption; regions as a group drag or a click exposes them.
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QRegion>("region");
    const QRect all(0, 0, 200, 150);
    // The whole window minus its area inset by 2 leaves a frame two pixels wide on all four sides.
    const QRegion ring = QRegion(all).subtracted(all.adjusted(2, 2, -2, -2));
    const QList<QPair<const char *, QRegion>> lstRegions {
        { "whole window", QRegion(all) },
        { "frame strips", ring },
        { "left strip", QRegion(0, 0, 12, 150) },
        { "right strip", QRegion(188, 0, 12, 150) },
        { "grip corner", QRegion(190, 140, 10, 10) },
        { "next to the grip", QRegion(186, 136, 4, 4) },
        { "middle", QRegion(50, 40, 100, 60) },
        { "two corners", QRegion(0, 0, 3, 3) + QRect(197, 147, 3, 3) },
    };
    for (bool bSelected : { false, true }) {
        for (const auto &row : lstRegions)
            QTest::addRow("%s, %s", bSelected ? "selected" : "plain", row.first)
                << bSelected << row.second;
    }
}

void TestDisplayWindow::partialRepaintPaintsWhatAFullRepaintPaints()
{
    QFETCH(bool, selected);
    QFETCH(QRegion, region);
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.25, 0.25, 0.75, 0.75), false);
    // The regions are written for 200 x 150, which is what 0.25 to 0.75 gives on this screen. A
    // different size would make them miss the frame and the grip.
    QCOMPARE(pWindow->size(), QSize(200, 150));
    pWindow->SetContentText(QStringLiteral("Gate North"));
    pWindow->SetWindowSelectedEnable(selected);
    QImage full(pWindow->size(), QImage::Format_RGB32);
    full.fill(Qt::magenta);
    // With DrawChildren alone the widget's own background is not filled in by render, so a pixel
    // the window leaves out stays magenta and shows up in the comparison.
    pWindow->render(&full, QPoint(), QRegion(), QWidget::DrawChildren);
    // Only the region is painted, over a colour the window never uses.
    QImage partial(pWindow->size(), QImage::Format_RGB32);
    partial.fill(Qt::magenta);
    // render puts the top-left of the region's bounding box at the given offset. Passing that same
    // corner keeps the pixels at their own coordinates: the grip corner at (190, 140) lands at
    // (190, 140), where the full image has it too.
    pWindow->render(&partial, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
    // Outside the region the partial image is still magenta, so the images are compared rectangle
    // by rectangle and not as a whole.
    for (const QRect &rect : region)
        QCOMPARE(partial.copy(rect), full.copy(rect));
}

void TestDisplayWindow::selectedFreeWindowShowsTitleOnlyWhenLargeEnough()
{
    FyTVWallDisplayWindow *pLarge = Open(Scale(0, 0, 0.5, 0.5), false);
    // This window is only 40 x 15 pixels, too small for a title bar. The large one is opened
    // without a title and gets its bar from being selected; the fixed one is opened with a title
    // and loses it when selected.
    FyTVWallDisplayWindow *pSmall = Open(Scale(0.5, 0.5, 0.6, 0.55), false);
    FyTVWallDisplayWindow *pFixed = Open(Scale(0.5, 0, 1, 0.5, false), true);
    for (FyTVWallDisplayWindow *pWindow : { pLarge, pSmall, pFixed }) {
        pWindow->SetWindowSelectedEnable(true);
        pWindow->grab();
    }
    QVERIFY(pLarge->GetTitleItem()->isVisible());
    // Both corners are included, so the bar is 196 x 24 pixels and starts two pixels inside the
    // window.
    QCOMPARE(pLarge->GetTitleItem()->geometry(), QRect(QPoint(2, 2), QPoint(197, 25)));
    QVERIFY(!pSmall->GetTitleItem()->isVisible());
    QVERIFY(!pFixed->GetTitleItem()->isVisible());
}

void TestDisplayWindow::closeAndVolumeButtonsEmitSignals()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0, 0, 0.5, 0.5));
    QSignalSpy closed(pWindow, &FyTVWallDisplayWindow::SignalCloseBtnClicked);
    QSignalSpy volume(pWindow, &FyTVWallDisplayWindow::SignalVolemeBtnClicked);
    // The click on the close button only has to send its signal here. The window is used again in
    // the next statement, so it must still exist after that click.
    QTest::mouseClick(pWindow->findChild<QToolButton *>(QStringLiteral("pWindowCloseBtn")),
                      Qt::LeftButton);
    QTest::mouseClick(pWindow->findChild<QToolButton *>(QStringLiteral("pWindowVolumeOffBtn")),
                      Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(volume.count(), 1);
}

void TestDisplayWindow::openedWindowIsStyledLikeAFinishedWindowAdded()
{
    // The reference is built without a screen, so that its title bar styles itself, and added
    // to the area once finished; the window the screen opens, styled by the screen's sheet,
    // must carry the same fonts and palettes and paint the same pixels.
    FyTVWallDisplayWnd wall;
    wall.SetTVWallGridCount(2, 2);
    wall.AddScreen(Scale(0, 0, 1, 1), QVariant());
    wall.resize(400, 300);
    wall.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wall));
    auto *pScreen = wall.findChild<FyTVWallDisplayScreen *>();
    FyTVWallDisplayWindow *pOpened
        = pScreen->ItemAt(pScreen->AddOpenWindow(Scale(0, 0, 0.5, 0.5), QVariant(), true));
    auto *pFinished = new FyTVWallDisplayWindow(nullptr, true);
    // addSubWindow makes the window a child of the screen, which deletes it in the end, so the
    // test does not.
    pScreen->addSubWindow(pFinished, Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    pFinished->show();
    pFinished->setGeometry(pOpened->geometry());
    // The screen gives its own windows a caption. The added window has to get the same one, or the
    // title text would make the images differ.
    pFinished->SetWindowTitle(pOpened->GetWindowTitle());

    // A failed check inside the lambda only leaves the lambda, so the second comparison still
    // runs, while Qt Test already counts the test as failed. The sizes are compared before the
    // loop because both lists are read by the same index.
    const auto compare = [&] {
        QCOMPARE(DisplayTest::Grab(pOpened), DisplayTest::Grab(pFinished));
        const QList<QWidget *> lstOpened = pOpened->findChildren<QWidget *>();
        const QList<QWidget *> lstFinished = pFinished->findChildren<QWidget *>();
        QCOMPARE(lstOpened.size(), lstFinished.size());
        for (int i = 0; i < lstOpened.size(); ++i) {
            const QWidget *a = lstOpened.at(i);
            const QWidget *b = lstFinished.at(i);
            QCOMPARE(a->objectName(), b->objectName());
            QCOMPARE(a->font(), b->font());
            QVERIFY2(a->palette() == b->palette(), qPrintable(a->objectName()));
            QCOMPARE(a->geometry(), b->geometry());
            QCOMPARE(a->isVisible(), b->isVisible());
        }
    };
    compare();
    // One sheet on the screen, none of the bar's own.
    QVERIFY(pOpened->GetTitleItem()->styleSheet().isEmpty());
    QVERIFY(!pFinished->GetTitleItem()->styleSheet().isEmpty());
    QVERIFY(pScreen->styleSheet().contains(QStringLiteral("QLabel#pTitleLabel")));
    // Switching the volume on renames the button, and a different rule of the sheet may then
    // apply. Both ways of styling, by the screen's sheet and by the bar's own, have to follow the
    // rename.
    pOpened->SetWindowVolumeBtn(true);
    pFinished->SetWindowVolumeBtn(true);
    compare();
}

void TestDisplayWindow::titleButtonsShowTheIconFileAsItIsWhenTheWindowIsMade()
{
    TestSkin skin;
    const QString strClose = QStringLiteral("UICommonModule/TVWallOperateWnd/Close.png");
    // Images are brought to one format because QImage comparison and colour reads should not
    // depend on how the icon was stored.
    const auto closeIcon = [](const FyTVWallDisplayWindow &window) {
        return window.findChild<QToolButton *>(QStringLiteral("pWindowCloseBtn"))
            ->icon()
            .pixmap(QSize(16, 16))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const QString strPath = skin.WriteImage(strClose, QSize(16, 16), Qt::red);
    FyTVWallDisplayWindow first(nullptr, true);
    // The second window made from the unchanged file must show the same picture as the first.
    FyTVWallDisplayWindow second(nullptr, true);
    QCOMPARE(closeIcon(first).pixelColor(8, 8), QColor(Qt::red));
    QCOMPARE(closeIcon(second), closeIcon(first));

    // Replaced in place: a window made afterwards shows the new picture, the older ones keep
    // theirs.
    skin.WriteImage(strClose, QSize(16, 16), Qt::green);
    QFile file(strPath);
    // QFile can set a file time only while the file is open. Moving it five seconds ahead gives
    // the new picture a different modification time even when both writes fall within one tick of
    // the file system's clock.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                             QFileDevice::FileModificationTime));
    file.close();
    FyTVWallDisplayWindow third(nullptr, true);
    QCOMPARE(closeIcon(third).pixelColor(8, 8), QColor(Qt::green));
    QCOMPARE(closeIcon(first).pixelColor(8, 8), QColor(Qt::red));

    // With the file gone, the next window gets an icon without any picture, not the one loaded
    // earlier.
    QVERIFY(QFile::remove(strPath));
    FyTVWallDisplayWindow fourth(nullptr, true);
    QVERIFY(fourth.findChild<QToolButton *>(QStringLiteral("pWindowCloseBtn"))
                ->icon()
                .availableSizes()
                .isEmpty());
}

void TestDisplayWindow::titleButtonsTakeTheSkinInForceWhenTheWindowIsMade_data()
{
    QTest::addColumn<QString>("strSecondSkin");
    // With the same skin name in another folder, the name alone cannot tell the two skins apart,
    // so a lookup remembered by name only would give back the first folder's icon.
    QTest::newRow("another base folder, same skin name") << QStringLiteral("TestSkin");
    QTest::newRow("another base folder and skin") << QStringLiteral("OtherSkin");
}

// The buttons' files are looked up once per skin: a window finds the icons of the base folder
// and skin in force when it is made, as the first window made under them does.
void TestDisplayWindow::titleButtonsTakeTheSkinInForceWhenTheWindowIsMade()
{
    QFETCH(QString, strSecondSkin);
    const QString strMax = QStringLiteral("UICommonModule/TVWallOperateWnd/Max.png");
    const auto maxColour = [](const FyTVWallDisplayWindow &window) {
        return window.findChild<QToolButton *>(QStringLiteral("pWindowMaxBtn"))
            ->icon()
            .pixmap(QSize(16, 16))
            .toImage()
            .pixelColor(8, 8);
    };
    TestSkin first;
    first.WriteImage(strMax, QSize(16, 16), Qt::red);
    // This window is made under the first skin and read only at the end, when two more skins have
    // come into force. It must still be red.
    FyTVWallDisplayWindow before(nullptr, true);
    {
        TestSkin second(strSecondSkin);
        second.WriteImage(strMax, QSize(16, 16), Qt::green);
        FyTVWallDisplayWindow during(nullptr, true);
        // The second window made under the same skin can rely on a lookup already done for the
        // first, and both must come out green.
        FyTVWallDisplayWindow again(nullptr, true);
        QCOMPARE(maxColour(during), QColor(Qt::green));
        QCOMPARE(maxColour(again), QColor(Qt::green));
    }
    TestSkin third;
    third.WriteImage(strMax, QSize(16, 16), Qt::blue);
    FyTVWallDisplayWindow after(nullptr, true);
    QCOMPARE(maxColour(before), QColor(Qt::red));
    QCOMPARE(maxColour(after), QColor(Qt::blue));
}

// Windows share the menu icons Qt would decode for each of them: the same pictures as a plain
// sub-window's, held once.
void TestDisplayWindow::systemMenuShowsQtsIconsSharedByTheWindows()
{
    FyTVWallDisplayWindow first(nullptr, true);
    FyTVWallDisplayWindow second(nullptr, true);
    // A plain Qt sub-window serves as the reference, so the expected texts and icons come from the
    // Qt and style in use and not from fixed values.
    QMdiSubWindow plain;
    const QList<QAction *> lstPlain = plain.systemMenu()->actions();
    const QList<QAction *> lstFirst = first.systemMenu()->actions();
    const QList<QAction *> lstSecond = second.systemMenu()->actions();
    QCOMPARE(lstFirst.size(), lstPlain.size());
    QCOMPARE(lstSecond.size(), lstPlain.size());
    const auto pixels = [](const QIcon &icon) {
        return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    int iIcons = 0;
    for (int i = 0; i < lstPlain.size(); ++i) {
        QCOMPARE(lstFirst.at(i)->text(), lstPlain.at(i)->text());
        QCOMPARE(lstFirst.at(i)->icon().isNull(), lstPlain.at(i)->icon().isNull());
        if (lstPlain.at(i)->icon().isNull())
            continue;
        ++iIcons;
        QCOMPARE(pixels(lstFirst.at(i)->icon()), pixels(lstPlain.at(i)->icon()));
        // Equal pixels could still be two separate copies. Equal cache keys mean that both icons
        // share the same data, which is the point of the check.
        QCOMPARE(lstSecond.at(i)->icon().cacheKey(), lstFirst.at(i)->icon().cacheKey());
    }
    // Guards against passing without having compared anything, in case the style gives the menu no
    // icons at all.
    QVERIFY(iIcons > 0);
    const QIcon menuIcon
        = plain.style()->standardIcon(QStyle::SP_TitleBarMenuButton, nullptr, &plain);
    QCOMPARE(pixels(first.windowIcon()), pixels(menuIcon));
    QCOMPARE(second.windowIcon().cacheKey(), first.windowIcon().cacheKey());
}

// The title sheet selects the label and the buttons by object name; its colours and sizes
// show in the pixels of every window's bar, on a screen or alone.
void TestDisplayWindow::titleBarTakesItsLookFromTheSkinsTitleSheet()
{
    TestSkin skin;
    skin.WriteFile(QStringLiteral("UICommonModule/TVWallOperateWnd/FyTVWallDisplayTitleItem.css"),
                   "QLabel#pTitleLabel { color: #00ff00; font-size: 15px; }\n"
                   "QToolButton#pWindowVolumeOffBtn, QToolButton#pWindowVolumeOnBtn,"
                   " QToolButton#pWindowSelfAdaptionBtn, QToolButton#pWindowMaxBtn,"
                   " QToolButton#pWindowCloseBtn { min-width: 18px; max-width: 18px;"
                   " min-height: 18px; max-height: 18px; border: none;"
                   " background-color: #0000ff; }\n"
                   "QToolButton#pWindowVolumeOnBtn { background-color: #ffff00; }\n"
                   "QToolButton#pWindowCloseBtn:hover { background-color: #ff0000; }\n");
    FyTVWallDisplayScreen screen(nullptr, 2, 2);
    screen.resize(400, 300);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QList<FyTVWallDisplayWindow *> windows;
    // The three windows are full-width strips, each 100 pixels tall. The second is switched to
    // volume on, the third is given a hovered close button further down, and the first stays
    // plain.
    for (int i = 0; i < 3; ++i)
        windows << screen.ItemAt(
            screen.AddOpenWindow(Scale(0, i / 3.0, 1, (i + 1) / 3.0), QVariant(), true));
    windows.at(1)->SetWindowVolumeBtn(true);
    // This window has no screen to lay out its title bar, so the test shows and places the bar
    // itself. It is not hovered and has its volume off.
    FyTVWallDisplayWindow alone(nullptr, true);
    alone.resize(400, 100);
    alone.GetTitleItem()->show();
    alone.GetTitleItem()->setGeometry(0, 0, 400, 24);
    windows << &alone;

    for (FyTVWallDisplayWindow *pWindow : qAsConst(windows)) {
        FyTVWallDisplayTitleItem *pTitle = pWindow->GetTitleItem();
        pTitle->SetTitle(QStringLiteral("Gate"));
        auto *pClose = pTitle->findChild<QToolButton *>(QStringLiteral("pWindowCloseBtn"));
        // Hover is simulated by setting the attribute, so the result does not depend on where the
        // mouse pointer is. It is cleared for the other windows, and polishing again makes the
        // style look at the rules afresh.
        pClose->setAttribute(Qt::WA_UnderMouse, pWindow == windows.at(2));
        pClose->style()->unpolish(pClose);
        pClose->style()->polish(pClose);
        const QImage image = DisplayTest::Grab(pTitle);
        for (QToolButton *pButton : pTitle->findChildren<QToolButton *>()) {
            const QString strName = pButton->objectName();
            QCOMPARE(pButton->size(), QSize(18, 18));
            // The volume-on rule comes later in the sheet and overrides the common blue. The hover
            // rule counts only for the third window's close button, and what is left stays blue.
            const QColor expected = strName == QStringLiteral("pWindowVolumeOnBtn") ? Qt::yellow
                : pButton == pClose && pWindow == windows.at(2)                     ? Qt::red
                                                                                    : Qt::blue;
            const QPoint ptCorner = pButton->mapTo(pTitle, QPoint(1, 1));
            QCOMPARE(image.pixelColor(ptCorner), expected);
        }
        auto *pLabel = pTitle->findChild<QLabel *>(QStringLiteral("pTitleLabel"));
        QCOMPARE(pLabel->palette().color(QPalette::WindowText), QColor(Qt::green));
        QCOMPARE(pLabel->font().pixelSize(), 15);
        bool bGreen = false;
        const QRect label(pLabel->mapTo(pTitle, QPoint(0, 0)), pLabel->size());
        for (int y = label.top(); y <= label.bottom() && !bGreen; ++y) {
            for (int x = label.left(); x <= label.right() && !bGreen; ++x) {
                const QColor color = image.pixelColor(x, y);
                // Text edges are blended, so one pixel close to pure green is enough. The limits
                // keep out the grey fill, and both loops stop at the first match.
                bGreen = color.green() > 200 && color.red() < 60 && color.blue() < 60;
            }
        }
        QVERIFY2(bGreen, "the title text is not drawn in the sheet's colour");
    }
}

void TestDisplayWindow::maximisedWindowsButtonShowsARestoreIcon_data()
{
    QTest::addColumn<bool>("skinHasRestore");
    QTest::newRow("skin's restore icon") << true;
    QTest::newRow("drawn restore icon") << false;
}

// What the button shows, read from the screen's pixels where the button is.
void TestDisplayWindow::maximisedWindowsButtonShowsARestoreIcon()
{
    QFETCH(bool, skinHasRestore);
    TestSkin skin;
    skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/Max.png"), QSize(16, 16),
                    Qt::red);
    if (skinHasRestore)
        skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/Restore.png"),
                        QSize(16, 16), Qt::green);
    FyTVWallDisplayScreen screen(nullptr, 2, 2);
    screen.resize(400, 300);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    FyTVWallDisplayWindow *pWindow
        = screen.ItemAt(screen.AddOpenWindow(Scale(0, 0, 0.5, 0.5), QVariant(), true));
    pWindow->SetWindowSelectedEnable(true);
    auto *pMax = pWindow->findChild<QToolButton *>(QStringLiteral("pWindowMaxBtn"));
    QTRY_VERIFY(pMax->isVisible());
    // Cuts the 16 x 16 icon area out of the middle of the button, so the button's own background
    // around it does not enter the counts.
    const auto shown = [pMax] {
        QImage image = pMax->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect icon(QPoint((pMax->width() - 16) / 2, (pMax->height() - 16) / 2),
                         QSize(16, 16));
        return image.copy(icon);
    };
    const auto count = [](const QImage &image, const QColor &color) {
        int iCount = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                iCount += image.pixelColor(x, y) == color ? 1 : 0;
        }
        return iCount;
    };
    // The icon area has 16 * 16 = 256 pixels. Asking for more than 200 allows a few at the rim to
    // differ while still proving that the red picture is shown.
    QVERIFY(count(shown(), Qt::red) > 200);

    QTest::mouseClick(pMax, Qt::LeftButton);
    QVERIFY(pWindow->IsMaximized());
    QCOMPARE(pMax->toolTip(), QStringLiteral("Restore"));
    const QImage restore = shown();
    // No trace of the Max icon may remain, whether the restore icon comes from the skin or is
    // drawn.
    QCOMPARE(count(restore, Qt::red), 0);
    if (skinHasRestore) {
        QVERIFY(count(restore, Qt::green) > 200);
    } else {
        // Two frames: the back one's right edge and the front one's left edge in the glyphs'
        // colour, the front one's inside clear of the back one's lines.
        const QColor glyph(0xc9, 0xd4, 0xe0);
        QCOMPARE(restore.pixelColor(13, 4), glyph);
        QCOMPARE(restore.pixelColor(2, 9), glyph);
        QCOMPARE(restore.pixelColor(10, 13), glyph);
        QVERIFY(restore.pixelColor(7, 9) != glyph);
        QVERIFY(count(restore, glyph) >= 40);
    }

    // Restoring has to bring back the skin's Max icon along with the tool tip, in both rows.
    QTest::mouseClick(pMax, Qt::LeftButton);
    QVERIFY(!pWindow->IsMaximized());
    QCOMPARE(pMax->toolTip(), QStringLiteral("Max"));
    QVERIFY(count(shown(), Qt::red) > 200);
}

// Supplies a main with the application object that widgets need. The moc file has to be included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestDisplayWindow)
#include "tst_tvwalldisplaywindow.moc"
