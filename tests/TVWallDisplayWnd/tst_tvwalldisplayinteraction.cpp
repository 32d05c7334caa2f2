// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "DisplayTestUtil.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/QOSDShowLabel.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayFrame.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayTitleItem.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"

#include <QContextMenuEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace UICommonMdl;
using DisplayTest::Scale;

// Mouse editing on one screen that covers a 4 x 4 wall of 800 x 600 pixels.
class TestDisplayInteraction : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls initTestCase once, and init and cleanup around each test and each data row, so
    // rows never share a wall or a selection.
    void initTestCase();
    void init();
    void cleanup();

    void drawingNeedsThreePixelsBothWays_data();
    void drawingNeedsThreePixelsBothWays();
    void drawingShowsTheFilledAreaFrame();
    void noSelectionModeStillDraws();
    void pressOnEmptyAreaSelectsScreenAndClearsWindows();
    void rubberBandSelectsIntersectingWindows();
    void draggingUnselectedWindowFollowsTheSignalOrder();
    void smallMovesStayBelowTheDragDistance();
    void clickOnSelectedWindowReportsAClick();
    void multiModeClickTogglesSelection();
    void multiModeDragFromUnselectedWindowDrawsRubberBand();
    void groupMoveStopsAtScreenEdgeKeepingItsShape();
    void draggedWindowsShowWhatAFullRepaintShows();
    void resizedWindowShowsWhatPlainButtonsShow_data();
    void resizedWindowShowsWhatPlainButtonsShow();
    void resizeFollowsTheHitZone_data();
    void resizeFollowsTheHitZone();
    void resizeNeverCarriesAWindowPastTheScreen_data();
    void resizeNeverCarriesAWindowPastTheScreen();
    void cursorFollowsTheHitZone_data();
    void cursorFollowsTheHitZone();
    void hitZonesTestEdgesBeforeTheInside_data();
    void hitZonesTestEdgesBeforeTheInside();
    void noSelectionModeNeitherSelectsNorMovesOnDrag();
    void fixedWindowIsSelectedButNotMoved();
    void backgroundColourModeLeavesWindowsAlone();
    void windowDropAndContextEventsAreReported();
    void captionDoubleClickAndRightPressAreReported();
    void rightClickOnScreenIsReported();
    void zeroSizeScreenReportsNoArea();
    void clientMayCloseTheDraggedWindow();

private:
    // Opens a window on screen 0 and hands back its widget. In a fresh wall the first window has
    // index 0 and the next one 1, which the tests rely on when they check signal arguments.
    FyTVWallDisplayWindow *Open(const FyGUI::StructScaleRect &struScale);
    // The viewport, not the screen widget itself, is where the tests send mouse events meant for
    // the empty part of the screen.
    QWidget *Area() const { return m_pScreen->viewport(); }

    std::unique_ptr<FyTVWallDisplayWnd> m_pWnd;
    // Obtained from m_pWnd, so it must not be used once the wall has been reset.
    FyTVWallDisplayScreen *m_pScreen = nullptr;
};

void TestDisplayInteraction::initTestCase()
{
    // QSignalSpy stores arguments as QVariant, so the pointer type has to be registered before a
    // spy can record the event carried by SignalWindowEvent or SignalLabelEvent.
    qRegisterMetaType<QEvent *>();
}

// Builds a new wall for each run. One screen fills it, so a scale converts straight to pixels:
// 0.25 is 200 px across and 150 px down.
void TestDisplayInteraction::init()
{
    m_pWnd = std::make_unique<FyTVWallDisplayWnd>();
    m_pWnd->SetTVWallGridCount(4, 4);
    m_pWnd->resize(800, 600);
    m_pWnd->AddScreen(Scale(0, 0, 1, 1), QVariant());
    m_pScreen = m_pWnd->GetScreen(0);
    m_pWnd->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWnd.get()));
    // The pixel positions in the tests are worked out from 800 x 600. Checking the size here makes
    // a layout change fail at once instead of as many confusing coordinate errors.
    QCOMPARE(m_pScreen->size(), QSize(800, 600));
}

void TestDisplayInteraction::cleanup()
{
    m_pWnd.reset();
    m_pScreen = nullptr;
}

FyTVWallDisplayWindow *TestDisplayInteraction::Open(const FyGUI::StructScaleRect &struScale)
{
    // OpenWindow's result is used directly as the index for ItemAt.
    return m_pScreen->ItemAt(m_pWnd->OpenWindow(0, struScale, QVariant()));
}

void TestDisplayInteraction::drawingNeedsThreePixelsBothWays_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("opens");
    // Three pixels both ways is the smallest drag that counts. The last two rows miss it by one
    // pixel in one direction while the other is far longer, so neither the area nor the longer
    // side may decide.
    QTest::newRow("three by three") << QPoint(100, 100) << QPoint(103, 103) << true;
    QTest::newRow("up and left") << QPoint(400, 300) << QPoint(200, 150) << true;
    QTest::newRow("two pixels wide") << QPoint(100, 100) << QPoint(102, 300) << false;
    QTest::newRow("two pixels high") << QPoint(100, 100) << QPoint(400, 98) << false;
}

void TestDisplayInteraction::drawingNeedsThreePixelsBothWays()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, opens);
    QSignalSpy spy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalDrawAreaOpenWindow);
    DisplayTest::Drag(Area(), from, to);
    QCOMPARE(spy.count(), opens ? 1 : 0);
    // The screen merely reports the drawn area. Opening a window there is left to whoever handles
    // the signal, so the count stays at 0 even after an accepted drag.
    QCOMPARE(m_pScreen->GetOpenWindowCount(), 0);
    if (!opens)
        return;
    // For the up and left row, (400, 300) to (200, 150), the reported scale has to be 0.25, 0.25,
    // 0.5, 0.5, with left and top the smaller values.
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    // The area runs between the two points whichever way the drag went.
    QVERIFY(DisplayTest::SameScale(
        spy.at(0).at(1).value<FyGUI::StructScaleRect>(),
        Scale(qMin(from.x(), to.x()) / 800.0, qMin(from.y(), to.y()) / 600.0,
              qMax(from.x(), to.x()) / 800.0, qMax(from.y(), to.y()) / 600.0)));
}

void TestDisplayInteraction::drawingShowsTheFilledAreaFrame()
{
    // The screen's frames are private, so the tests reach them by object name. Renaming the frame
    // in the screen would make this lookup return null.
    auto *pArea = m_pScreen->findChild<FyTVWallDisplayFrame *>(QStringLiteral("pAreaFrame"));
    DisplayTest::Press(Area(), QPoint(50, 60));
    DisplayTest::SendMouse(Area(), QEvent::MouseMove, QPoint(150, 120), Qt::NoButton,
                           Qt::LeftButton);
    QVERIFY(pArea->isVisible());
    // A QRect built from two points includes both of them, so this frame is 101 x 61 px, one more
    // each way than the distance moved.
    QCOMPARE(pArea->geometry(), QRect(QPoint(50, 60), QPoint(150, 120)));
    DisplayTest::Release(Area(), QPoint(150, 120));
    QVERIFY(!pArea->isVisible());
}

// Turning selection off must not turn off drawing on the empty area, which is a separate gesture.
void TestDisplayInteraction::noSelectionModeStillDraws()
{
    m_pWnd->SetWindowSelectionMode(FyTVWallDisplayWnd::NoSelection);
    QSignalSpy spy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalDrawAreaOpenWindow);
    DisplayTest::Drag(Area(), QPoint(10, 10), QPoint(200, 200));
    QCOMPARE(spy.count(), 1);
}

void TestDisplayInteraction::pressOnEmptyAreaSelectsScreenAndClearsWindows()
{
    Open(Scale(0.5, 0.5, 1, 1));
    m_pWnd->SetSelectedWindowIndexs(0, 0, true);
    QSignalSpy screenSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalScreenSelectedChanged);
    QSignalSpy windowSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowSelectedChanged);
    // The window fills the lower right quarter from (400, 300), so (20, 20) is on empty ground.
    // The press both selects the screen and drops the window selection.
    DisplayTest::Press(Area(), QPoint(20, 20));
    DisplayTest::Release(Area(), QPoint(20, 20));
    QCOMPARE(screenSpy.count(), 1);
    QCOMPARE(screenSpy.at(0).at(0).toInt(), 0);
    QCOMPARE(windowSpy.count(), 1);
    QCOMPARE(m_pWnd->GetSelectedScreenIndex(), 0);
    QVERIFY(m_pWnd->GetSelectedWindowIndexs().isEmpty());
    // A second press reports the screen again although it is already selected. The window signal
    // stays at 1 because there is no selection left to clear.
    DisplayTest::Press(Area(), QPoint(20, 20));
    QCOMPARE(screenSpy.count(), 2);
    QCOMPARE(windowSpy.count(), 1);
}

// In multi-selection mode a drag on the empty area selects windows instead of drawing an area. In
// pixels the three windows start at (0, 0), (400, 300) and (600, 0), each 200 x 150.
void TestDisplayInteraction::rubberBandSelectsIntersectingWindows()
{
    m_pWnd->SetWindowSelectionMode(FyTVWallDisplayWnd::MultiSelection);
    Open(Scale(0, 0, 0.25, 0.25));
    Open(Scale(0.5, 0.5, 0.75, 0.75));
    Open(Scale(0.75, 0, 1, 0.25));
    auto *pRubber
        = m_pScreen->findChild<FyTVWallDisplayFrame *>(QStringLiteral("pRubberBandFrame"));
    QSignalSpy draw(m_pWnd.get(), &FyTVWallDisplayWnd::SignalDrawAreaOpenWindow);
    QSignalSpy changed(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowSelectedChanged);
    DisplayTest::Press(Area(), QPoint(250, 250));
    // The band is first pulled up and left, then past the press point to the lower right. Its
    // first shape starts at y = 150, one row below the first window, whose last row is 149.
    DisplayTest::SendMouse(Area(), QEvent::MouseMove, QPoint(150, 150), Qt::NoButton,
                           Qt::LeftButton);
    QVERIFY(pRubber->isVisible());
    DisplayTest::SendMouse(Area(), QEvent::MouseMove, QPoint(450, 350), Qt::NoButton,
                           Qt::LeftButton);
    // The final band runs from (250, 250) to (450, 350) and overlaps just the window that starts
    // at (400, 300), hence the single index 1 below.
    DisplayTest::Release(Area(), QPoint(450, 350));
    QVERIFY(!pRubber->isVisible());
    // One gesture gives one result: the selection changes once and no area to open a window in is
    // reported.
    QCOMPARE(draw.count(), 0);
    QCOMPARE(changed.count(), 1);
    m_pScreen->SetScreenSelectedEnable(true);
    QCOMPARE(m_pScreen->GetSelectedWindowIndexs(), QList<int>({ 1 }));
}

// Clients may depend on this order: the press event, the screen selection, the window selection,
// the new geometry and finally the release event. The handlers share one list, because separate
// spies would lose the order between signals.
void TestDisplayInteraction::draggingUnselectedWindowFollowsTheSignalOrder()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.25, 0.25, 0.5, 0.5));
    QStringList lstOrder;
    FyTVWallDisplayWnd *pWnd = m_pWnd.get();
    connect(
        pWnd, &FyTVWallDisplayWnd::SignalWindowEvent, this,
        [&lstOrder](int iScreen, int iWindow, QEvent *pEvent) {
            // The type is turned into text inside the handler because the event object is gone by
            // the time the list is compared.
            lstOrder
                << QStringLiteral("event %1 %2 %3").arg(iScreen).arg(iWindow).arg(pEvent->type());
        });
    connect(pWnd, &FyTVWallDisplayWnd::SignalScreenSelectedChanged, this,
            [&lstOrder](int iScreen) { lstOrder << QStringLiteral("screen %1").arg(iScreen); });
    connect(pWnd, &FyTVWallDisplayWnd::SignalWindowSelectedChanged, this,
            [&lstOrder](int iScreen) { lstOrder << QStringLiteral("selected %1").arg(iScreen); });
    connect(pWnd, &FyTVWallDisplayWnd::SignalWindowGeoChanged, this,
            [&lstOrder](int iScreen, int iWindow, const FyGUI::StructScaleRect &struScale) {
                lstOrder << QStringLiteral("geo %1 %2 %3 %4")
                                .arg(iScreen)
                                .arg(iWindow)
                                .arg(struScale.dLeft)
                                .arg(struScale.dTop);
            });
    // The window starts at (200, 150) and moves by (80, 60) to (280, 210). Both 280 / 800 and 210
    // / 600 are 0.35, the values expected in the geometry entry.
    DisplayTest::Drag(pWindow, QPoint(100, 75), QPoint(180, 135));
    QCOMPARE(lstOrder,
             QStringList({ QStringLiteral("event 0 0 %1").arg(QEvent::MouseButtonPress),
                           QStringLiteral("screen 0"), QStringLiteral("selected 0"),
                           QStringLiteral("geo 0 0 0.35 0.35"),
                           QStringLiteral("event 0 0 %1").arg(QEvent::MouseButtonRelease) }));
    QCOMPARE(pWindow->geometry(), QRect(280, 210, 200, 150));
    QVERIFY(pWindow->GetWindowSelectedEnable());
}

// Keeps a slightly shaky click from shifting a window.
void TestDisplayInteraction::smallMovesStayBelowTheDragDistance()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.25, 0.25, 0.5, 0.5));
    QSignalSpy geo(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    const int iStep = QApplication::startDragDistance();
    // The pointer moves by exactly the platform's drag distance and the window must still stay
    // put, so a drag needs more than that distance, not just as much.
    DisplayTest::Drag(pWindow, QPoint(100, 75), QPoint(100 + iStep, 75), 1);
    QCOMPARE(pWindow->geometry(), QRect(200, 150, 200, 150));
    QCOMPARE(geo.count(), 0);
}

// A first click selects the window and is reported as a selection change. A click on a window that
// is already selected changes nothing and is reported as a click instead, so one click never
// yields both signals here.
void TestDisplayInteraction::clickOnSelectedWindowReportsAClick()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.25, 0.25, 0.5, 0.5));
    QSignalSpy clicked(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowClicked);
    QSignalSpy changed(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowSelectedChanged);
    DisplayTest::Press(pWindow, QPoint(50, 50));
    DisplayTest::Release(pWindow, QPoint(50, 50));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(clicked.count(), 0);
    DisplayTest::Press(pWindow, QPoint(50, 50));
    DisplayTest::Release(pWindow, QPoint(50, 50));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(clicked.count(), 1);
}

void TestDisplayInteraction::multiModeClickTogglesSelection()
{
    m_pWnd->SetWindowSelectionMode(FyTVWallDisplayWnd::MultiSelection);
    FyTVWallDisplayWindow *pFirst = Open(Scale(0, 0, 0.25, 0.25));
    FyTVWallDisplayWindow *pSecond = Open(Scale(0.5, 0, 0.75, 0.25));
    // Each click adds its window without dropping the other, unlike a press on the empty area,
    // which clears the selection.
    for (FyTVWallDisplayWindow *pWindow : { pFirst, pSecond }) {
        DisplayTest::Press(pWindow, QPoint(50, 50));
        DisplayTest::Release(pWindow, QPoint(50, 50));
    }
    QVERIFY(pFirst->GetWindowSelectedEnable() && pSecond->GetWindowSelectedEnable());
    DisplayTest::Press(pFirst, QPoint(50, 50));
    DisplayTest::Release(pFirst, QPoint(50, 50));
    QVERIFY(!pFirst->GetWindowSelectedEnable());
    QVERIFY(pSecond->GetWindowSelectedEnable());
}

// In this mode the window under the press decides the gesture: an unselected one starts a rubber
// band, while a selected one moves the group, as groupMoveStopsAtScreenEdgeKeepingItsShape shows.
void TestDisplayInteraction::multiModeDragFromUnselectedWindowDrawsRubberBand()
{
    m_pWnd->SetWindowSelectionMode(FyTVWallDisplayWnd::MultiSelection);
    FyTVWallDisplayWindow *pFirst = Open(Scale(0, 0, 0.25, 0.25));
    FyTVWallDisplayWindow *pSecond = Open(Scale(0.5, 0, 0.75, 0.25));
    auto *pRubber
        = m_pScreen->findChild<FyTVWallDisplayFrame *>(QStringLiteral("pRubberBandFrame"));
    QSignalSpy geo(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    // The first window sits at the screen's origin, so its coordinates equal the screen's. The
    // moves go on to x = 450, beyond its 200 px width, yet are still sent to it, as a pressed
    // widget keeps the mouse.
    DisplayTest::Press(pFirst, QPoint(100, 75));
    DisplayTest::SendMouse(pFirst, QEvent::MouseMove, QPoint(300, 80), Qt::NoButton,
                           Qt::LeftButton);
    QVERIFY(pRubber->isVisible());
    DisplayTest::SendMouse(pFirst, QEvent::MouseMove, QPoint(450, 90), Qt::NoButton,
                           Qt::LeftButton);
    // The band from (100, 75) to (450, 90) crosses the first window, which ends at x = 199, and
    // the second, which starts at x = 400. Both become selected and neither moves.
    DisplayTest::Release(pFirst, QPoint(450, 90));
    QVERIFY(!pRubber->isVisible());
    QCOMPARE(pFirst->geometry(), QRect(0, 0, 200, 150));
    QCOMPARE(geo.count(), 0);
    QVERIFY(pFirst->GetWindowSelectedEnable());
    QVERIFY(pSecond->GetWindowSelectedEnable());
}

// The move of a group is limited as a whole. If each window were stopped on its own, those further
// from the edge would catch up and the layout would be lost.
void TestDisplayInteraction::groupMoveStopsAtScreenEdgeKeepingItsShape()
{
    m_pWnd->SetWindowSelectionMode(FyTVWallDisplayWnd::MultiSelection);
    FyTVWallDisplayWindow *pLeft = Open(Scale(0, 0.25, 0.25, 0.5));
    FyTVWallDisplayWindow *pRight = Open(Scale(0.375, 0.5, 0.625, 0.75));
    // Stays unselected, to show that the group move leaves other windows where they are.
    FyTVWallDisplayWindow *pOther = Open(Scale(0, 0.75, 0.125, 1));
    for (FyTVWallDisplayWindow *pWindow : { pLeft, pRight }) {
        DisplayTest::Press(pWindow, QPoint(50, 50));
        DisplayTest::Release(pWindow, QPoint(50, 50));
    }
    QSignalSpy geo(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    // The pointer asks for 800 px to the right and 5 down. The right window starts at x = 300 and
    // is 200 wide, so it has room for 300 px, and the left one therefore also moves by 300. The
    // vertical 5 px applies in full.
    DisplayTest::Drag(pLeft, QPoint(100, 75), QPoint(900, 80), 8);
    QCOMPARE(pRight->geometry(), QRect(600, 305, 200, 150));
    QCOMPARE(pLeft->geometry(), QRect(300, 155, 200, 150));
    QCOMPARE(pOther->geometry(), QRect(0, 450, 100, 150));
    // One geometry signal for each moved window, none for the third.
    QCOMPARE(geo.count(), 2);
    FyGUI::StructScaleRect struScale;
    QVERIFY(m_pWnd->GetWindowScale(0, 1, struScale));
    QVERIFY(DisplayTest::SameScale(struScale, Scale(0.75, 305 / 600.0, 1, 455 / 600.0)));
}

void TestDisplayInteraction::draggedWindowsShowWhatAFullRepaintShows()
{
    // What the backing store holds after each step, against the whole wall painted afresh: one
    // window reaches a pixel over the edge, one holds a video widget, both with title bars.
    m_pWnd->resize(801, 601);
    QCOMPARE(m_pScreen->size(), QSize(801, 601));
    m_pWnd->SetWindowTitleShow(true);
    m_pWnd->SetWindowSelectionMode(FyTVWallDisplayWnd::MultiSelection);
    FyTVWallDisplayWindow *pEdge = Open(Scale(0.5, 0.5, 1, 1));
    FyTVWallDisplayWindow *pVideo = Open(Scale(0.125, 0.5, 0.375, 0.75));
    // The screen's last column is 800, so right() at 801 confirms that rounding at this odd size
    // really gives a window that overhangs by one pixel.
    QCOMPARE(pEdge->geometry().right(), 801);
    m_pWnd->SetWindowContentText(0, 0, QStringLiteral("Gate North"));
    pVideo->GetWindowWidget();
    pVideo->SetWindowUpdateEnable(true);
    pVideo->SetWindowVideoWidgetText(QStringLiteral("Camera 7"));
    for (FyTVWallDisplayWindow *pWindow : { pEdge, pVideo }) {
        DisplayTest::Press(pWindow, QPoint(60, 60));
        DisplayTest::Release(pWindow, QPoint(60, 60));
    }
    const auto composed = [this] { return DisplayTest::Composed(m_pWnd.get()); };
    const auto repainted = [this] { return DisplayTest::Repainted(m_pWnd.get()); };
    QCOMPARE(composed(), repainted());
    // Taken before the drag because the window moves under the pointer. Positions in its own
    // coordinates would shift with each step, while global ones stay fixed.
    const QPoint ptOrigin = pEdge->mapToGlobal(QPoint(0, 0));
    DisplayTest::Press(pEdge, QPoint(100, 80));
    // Each offset counts from the press point, not from the step before. The last one, (40, 30),
    // pushes the window towards the lower right corner, and the release repeats that position.
    for (const QPoint &ptStep : { QPoint(-30, -10), QPoint(-50, -40), QPoint(-20, -20),
                                  QPoint(-120, 10), QPoint(40, 30) }) {
        DisplayTest::SendMouseGlobal(pEdge, QEvent::MouseMove, ptOrigin + QPoint(100, 80) + ptStep,
                                     Qt::NoButton, Qt::LeftButton);
        // Kept in a variable so that the backing store is read before the wall is repainted. Two
        // calls as arguments of one comparison would have no fixed order.
        const QImage image = composed();
        QCOMPARE(image, repainted());
    }
    DisplayTest::SendMouseGlobal(pEdge, QEvent::MouseButtonRelease, ptOrigin + QPoint(140, 110),
                                 Qt::LeftButton, Qt::NoButton);
    // Once dragged, the window is held within the screen, so its right edge ends on the last
    // column, 800, and the overhang of one pixel is gone.
    QCOMPARE(pEdge->geometry().right(), 800);
    QCOMPARE(composed(), repainted());
}

void TestDisplayInteraction::resizedWindowShowsWhatPlainButtonsShow_data()
{
    // Widths the grip is dragged to, from a 200 px wide window (the minimum is 52 px).
    QTest::addColumn<bool>("bSoundOn");
    QTest::addColumn<bool>("bHovered");
    QTest::addColumn<QList<int>>("lstWidths");
    // From 200 px the width changes by 4 and 8 px in both directions, then drops by 22 and grows
    // by 70, so small shifts of the buttons are checked as well as large ones.
    const QList<int> lstGrowShrink { 204, 212, 204, 212, 190, 260 };
    QTest::newRow("sound off") << false << false << lstGrowShrink;
    QTest::newRow("sound on") << true << false << lstGrowShrink;
    QTest::newRow("close button hovered before") << false << true << lstGrowShrink;
    QTest::newRow("narrower than the buttons and back")
        << true << false << QList<int> { 120, 70, 52, 90, 210 };
}

// A resize moves the title bar's buttons with the window's right edge at every step. After each
// step the backing store holds what a full repaint shows, and what the same bar shows with
// plain tool buttons in place of the window's own.
void TestDisplayInteraction::resizedWindowShowsWhatPlainButtonsShow()
{
    QFETCH(bool, bSoundOn);
    QFETCH(bool, bHovered);
    QFETCH(QList<int>, lstWidths);
    m_pWnd->SetWindowTitleShow(true);
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.125, 1 / 6.0, 0.375, 0.5));
    QCOMPARE(pWindow->geometry(), QRect(100, 100, 200, 200));
    pWindow->SetWindowTitle(QStringLiteral("Gate North"));
    pWindow->SetWindowVolumeBtn(bSoundOn);
    DisplayTest::Press(pWindow, QPoint(60, 60));
    DisplayTest::Release(pWindow, QPoint(60, 60));
    QWidget *pBar = pWindow->GetTitleItem();
    const QList<QToolButton *> lstButtons = pBar->findChildren<QToolButton *>();
    // The buttons are collected once, here. The plain copies made later are also children of the
    // bar, so a later search could mix the two sets.
    QCOMPARE(lstButtons.size(), 4);
    const auto composed = [this] { return DisplayTest::Composed(m_pWnd.get()); };
    const auto repainted = [this] { return DisplayTest::Repainted(m_pWnd.get()); };
    for (QToolButton *pButton : lstButtons) {
        QSizePolicy policy = pButton->sizePolicy();
        // Lets the layout keep the place of a hidden button. Otherwise hiding the window's own
        // buttons in plainShown would rearrange the bar and the two images would differ for that
        // reason alone.
        policy.setRetainSizeWhenHidden(true);
        pButton->setSizePolicy(policy);
    }
    // The wall painted afresh with plain buttons, made like the window's, at the same places
    // over the same bar.
    const auto plainShown = [&] {
        QList<QToolButton *> lstPlain;
        for (QToolButton *pButton : lstButtons) {
            auto *pPlain = new QToolButton(pBar);
            pPlain->setObjectName(pButton->objectName());
            pPlain->setIcon(pButton->icon());
            pPlain->setAutoRaise(true);
            pPlain->setFocusPolicy(Qt::NoFocus);
            // The copies do not belong to the bar's layout, so they need their position set by
            // hand. It is read while the real buttons are still shown.
            pPlain->setGeometry(pButton->geometry());
            lstPlain.append(pPlain);
        }
        for (int i = 0; i < lstButtons.size(); ++i) {
            lstButtons.at(i)->hide();
            // A child created under a visible parent stays hidden until it is shown explicitly.
            lstPlain.at(i)->show();
        }
        const QImage image = repainted();
        // The copies must be gone and the real buttons back before the function returns, because
        // the next resize step reads the same bar again.
        qDeleteAll(lstPlain);
        for (QToolButton *pButton : lstButtons)
            pButton->show();
        return image;
    };
    // The pointer enters and leaves the close button before the resize, so that its highlighted
    // look has been painted once and must leave no trace. QTRY_VERIFY keeps the event loop running
    // until the enter or leave has arrived.
    if (bHovered) {
        QToolButton *pClose = pBar->findChild<QToolButton *>(QStringLiteral("pWindowCloseBtn"));
        QTest::mouseMove(pClose, QPoint(9, 9));
        QTRY_VERIFY(pClose->underMouse());
        QCOMPARE(composed(), repainted());
        QTest::mouseMove(pWindow, QPoint(60, 60));
        QTRY_VERIFY(!pClose->underMouse());
    }
    QCOMPARE(composed(), repainted());
    QSignalSpy geo(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    const QPoint ptOrigin = pWindow->mapToGlobal(QPoint(0, 0));
    // Two pixels from the lower right corner of the 200 x 200 window, inside the grip. The moves
    // change x alone, so the height stays the same: for a width of 120 the pointer goes 80 px to
    // the left.
    const QPoint ptPress(198, 198);
    DisplayTest::Press(pWindow, ptPress);
    for (int iWidth : qAsConst(lstWidths)) {
        DisplayTest::SendMouseGlobal(pWindow, QEvent::MouseMove,
                                     ptOrigin + ptPress + QPoint(iWidth - 200, 0), Qt::NoButton,
                                     Qt::LeftButton);
        QCOMPARE(pWindow->width(), iWidth);
        const QImage image = composed();
        QCOMPARE(image, repainted());
        QCOMPARE(plainShown(), image);
    }
    DisplayTest::SendMouseGlobal(pWindow, QEvent::MouseButtonRelease,
                                 ptOrigin + ptPress + QPoint(lstWidths.last() - 200, 0),
                                 Qt::LeftButton, Qt::NoButton);
    // The geometry is reported once for the whole resize, not once for each of its steps.
    QCOMPARE(geo.count(), 1);
    const QImage imageShown = composed();
    QCOMPARE(imageShown, repainted());
    QCOMPARE(plainShown(), imageShown);
}

void TestDisplayInteraction::resizeFollowsTheHitZone_data()
{
    // The window covers (100, 100)-(299, 199); presses are in its own coordinates.
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("geometry");
    // The press is at x = 102 on the screen, so going to 50 is a move of 52 to the left, and the
    // left edge goes from 100 to 48. The edge keeps its distance from the pointer.
    QTest::newRow("1 left") << QPoint(2, 50) << QPoint(50, 150)
                            << QRect(QPoint(48, 100), QPoint(299, 199));
    // The left edge moves freely to 8, but the top stops at 172, because following the pointer to
    // 188 would leave the window too low.
    QTest::newRow("2 top-left") << QPoint(2, 2) << QPoint(10, 190)
                                << QRect(QPoint(8, 172), QPoint(299, 199));
    QTest::newRow("3 top") << QPoint(100, 2) << QPoint(200, 20)
                           << QRect(QPoint(100, 18), QPoint(299, 199));
    // In this zone the expected edges land on the pointer itself, at x = 500 and y = 50, without
    // the press offset that the left row keeps.
    QTest::newRow("4 top-right") << QPoint(198, 2) << QPoint(500, 50)
                                 << QRect(QPoint(100, 50), QPoint(500, 199));
    // Columns 100 to 151 inclusive make 52 px, the smallest width this zone leaves.
    QTest::newRow("5 right stops at 50 wide")
        << QPoint(198, 50) << QPoint(120, 50) << QRect(QPoint(100, 100), QPoint(151, 199));
    QTest::newRow("6 bottom-right")
        << QPoint(198, 98) << QPoint(400, 300) << QRect(QPoint(100, 100), QPoint(401, 301));
    QTest::newRow("7 bottom stops at 25 high")
        << QPoint(100, 98) << QPoint(100, 110) << QRect(QPoint(100, 100), QPoint(299, 126));
    // Both limits apply at once: columns 249 to 299 make 51 px and rows 100 to 125 make 26. The
    // exact minimum thus depends on the zone that is dragged.
    QTest::newRow("8 bottom-left stops at 25 high")
        << QPoint(2, 98) << QPoint(250, 120) << QRect(QPoint(249, 100), QPoint(299, 125));
    // A pointer far outside must not pull the corner off the screen. It ends at (798, 598), just
    // inside the last pixel, (799, 599).
    QTest::newRow("6 bottom-right stays on the screen")
        << QPoint(198, 98) << QPoint(2000, 2000) << QRect(QPoint(100, 100), QPoint(798, 598));
}

void TestDisplayInteraction::resizeFollowsTheHitZone()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, to);
    QFETCH(QRect, geometry);
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.125, 1 / 6.0, 0.375, 2 / 6.0));
    QCOMPARE(pWindow->geometry(), QRect(100, 100, 200, 100));
    QSignalSpy geo(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    // The target is given in screen coordinates and the drag in the window's own, so the window's
    // starting position is subtracted: (50, 150) becomes (-50, 50).
    DisplayTest::Drag(pWindow, press, to - pWindow->pos());
    QCOMPARE(pWindow->geometry(), geometry);
    QCOMPARE(geo.count(), 1);
    // QRect's right() and bottom() name the last pixel, while a scale gives the outer edge, hence
    // the added 1: a right() of 299 gives 300 / 800 = 0.375.
    QVERIFY(DisplayTest::SameScale(geo.at(0).at(2).value<FyGUI::StructScaleRect>(),
                                   Scale(geometry.left() / 800.0, geometry.top() / 600.0,
                                         (geometry.right() + 1) / 800.0,
                                         (geometry.bottom() + 1) / 600.0)));
}

void TestDisplayInteraction::resizeNeverCarriesAWindowPastTheScreen_data()
{
    // Windows narrower than the minimum width, with too little room to grow to it.
    QTest::addColumn<FyGUI::StructScaleRect>("scale");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("iLeft");
    QTest::addColumn<int>("iRight");
    // The window covers columns 760 to 791, 32 px. The minimum of 52 would need column 811, so the
    // right edge stops at 799 and the window stays narrower than the minimum.
    QTest::newRow("right edge at the screen's right")
        << Scale(0.95, 0.2, 0.99, 0.4) << QPoint(29, 50) << QPoint(24, 50) << 760 << 799;
    // The mirrored case: columns 4 to 35, where 52 px would put the left edge at -16, so it stops
    // at 0.
    QTest::newRow("left edge at the screen's left")
        << Scale(0.005, 0.2, 0.045, 0.4) << QPoint(2, 50) << QPoint(10, 50) << 0 << 35;
}

void TestDisplayInteraction::resizeNeverCarriesAWindowPastTheScreen()
{
    QFETCH(FyGUI::StructScaleRect, scale);
    QFETCH(QPoint, press);
    QFETCH(QPoint, to);
    QFETCH(int, iLeft);
    QFETCH(int, iRight);
    FyTVWallDisplayWindow *pWindow = Open(scale);
    QSignalSpy geo(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    DisplayTest::Drag(pWindow, press, to);
    QCOMPARE(pWindow->geometry().left(), iLeft);
    QCOMPARE(pWindow->geometry().right(), iRight);
    QCOMPARE(geo.count(), 1);
    // The reported scale must pass the wall's own rule as well, since a client may hand it
    // straight back.
    QVERIFY(TVWallScaleRule::IsValidWindowScale(geo.at(0).at(2).value<FyGUI::StructScaleRect>()));
}

void TestDisplayInteraction::cursorFollowsTheHitZone_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("shape");
    QTest::newRow("left") << QPoint(2, 50) << int(Qt::SizeHorCursor);
    QTest::newRow("top-left") << QPoint(2, 2) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top") << QPoint(100, 3) << int(Qt::SizeVerCursor);
    QTest::newRow("top-right") << QPoint(197, 1) << int(Qt::SizeBDiagCursor);
    QTest::newRow("right") << QPoint(197, 50) << int(Qt::SizeHorCursor);
    QTest::newRow("bottom-right") << QPoint(199, 99) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom") << QPoint(100, 96) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom-left") << QPoint(5, 97) << int(Qt::SizeBDiagCursor);
    QTest::newRow("inside") << QPoint(100, 50) << int(Qt::ArrowCursor);
}

void TestDisplayInteraction::cursorFollowsTheHitZone()
{
    QFETCH(QPoint, pos);
    QFETCH(int, shape);
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.125, 1 / 6.0, 0.375, 2 / 6.0));
    // The wait cursor is a marker. It shows that the move handler really sets the arrow over an
    // unselected window, rather than leaving the cursor as it was.
    pWindow->setCursor(Qt::WaitCursor);
    DisplayTest::SendMouse(pWindow, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
    QCOMPARE(pWindow->cursor().shape(), Qt::ArrowCursor);
    m_pWnd->SetSelectedScreenIndex(0);
    // The resize cursors appear once the window is selected, so the same position is tried again
    // after selecting it.
    m_pWnd->SetSelectedWindowIndexs(0, 0, true);
    DisplayTest::SendMouse(pWindow, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
    QCOMPARE(int(pWindow->cursor().shape()), shape);
}

// Zones 1 to 8 run clockwise from the left edge, 0 is outside and 9 inside. The resize tests use
// the same numbers in their row names.
void TestDisplayInteraction::hitZonesTestEdgesBeforeTheInside_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<int>("zone");
    QTest::newRow("outside") << QPointF(-1, 10) << 0;
    QTest::newRow("left edge") << QPointF(0, 50) << 1;
    // The point lies exactly on the limit of both the left and the top strip and has to count as
    // left, while (3, 3), within both, is the corner.
    QTest::newRow("corner wins over nothing") << QPointF(6, 6) << 1;
    QTest::newRow("top-left") << QPointF(3, 3) << 2;
    QTest::newRow("top") << QPointF(50, 0) << 3;
    // The far edge itself still belongs to the rectangle: x = 100 counts as right, not as outside.
    QTest::newRow("top-right") << QPointF(100, 0) << 4;
    QTest::newRow("right") << QPointF(97, 50) << 5;
    QTest::newRow("bottom-right") << QPointF(100, 100) << 6;
    QTest::newRow("bottom") << QPointF(50, 97) << 7;
    QTest::newRow("bottom-left") << QPointF(0, 100) << 8;
    QTest::newRow("inside") << QPointF(50, 50) << 9;
}

void TestDisplayInteraction::hitZonesTestEdgesBeforeTheInside()
{
    QFETCH(QPointF, pos);
    QFETCH(int, zone);
    QCOMPARE(FyTVWallDisplayScreen::WindowsSectionAt(QRectF(0, 0, 100, 100), pos, 6, 6, 6, 6),
             zone);
}

void TestDisplayInteraction::noSelectionModeNeitherSelectsNorMovesOnDrag()
{
    m_pWnd->SetWindowSelectionMode(FyTVWallDisplayWnd::NoSelection);
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.25, 0.25, 0.5, 0.5));
    QSignalSpy changed(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowSelectedChanged);
    QSignalSpy geo(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    DisplayTest::Drag(pWindow, QPoint(100, 75), QPoint(180, 135));
    // The first drag starts in the middle and would move the window. This one starts in the lower
    // right grip and would resize it.
    DisplayTest::Drag(pWindow, QPoint(198, 148), QPoint(250, 200));
    QCOMPARE(pWindow->geometry(), QRect(200, 150, 200, 150));
    QVERIFY(!pWindow->GetWindowSelectedEnable());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(geo.count(), 0);
}

void TestDisplayInteraction::fixedWindowIsSelectedButNotMoved()
{
    // The last argument, false, makes the window fixed. Its press can select it but is not passed
    // on through SignalWindowEvent.
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.25, 0.25, 0.5, 0.5, false));
    QSignalSpy events(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowEvent);
    QSignalSpy geo(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    DisplayTest::Press(pWindow, QPoint(50, 50));
    QCOMPARE(events.count(), 0);
    DisplayTest::Release(pWindow, QPoint(50, 50));
    QVERIFY(pWindow->GetWindowSelectedEnable());
    // The window is selected by now, so the drag is refused because the window is fixed and not
    // for want of a selection.
    DisplayTest::Drag(pWindow, QPoint(100, 75), QPoint(180, 135));
    QCOMPARE(pWindow->geometry(), QRect(200, 150, 200, 150));
    QCOMPARE(geo.count(), 0);
}

// While the screen shows its windows in a plain background colour, presses and drags on them
// neither select, move nor report.
void TestDisplayInteraction::backgroundColourModeLeavesWindowsAlone()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.25, 0.25, 0.5, 0.5));
    QVERIFY(m_pWnd->SetScreenWindowBackgroudColor(0, QColor(10, 20, 30), true));
    QSignalSpy events(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowEvent);
    QSignalSpy changed(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowSelectedChanged);
    DisplayTest::Drag(pWindow, QPoint(100, 75), QPoint(180, 135));
    DisplayTest::Press(pWindow, QPoint(50, 50));
    DisplayTest::Release(pWindow, QPoint(50, 50));
    QCOMPARE(pWindow->geometry(), QRect(200, 150, 200, 150));
    QVERIFY(!pWindow->GetWindowSelectedEnable());
    QCOMPARE(events.count(), 0);
    QCOMPARE(changed.count(), 0);
}

void TestDisplayInteraction::windowDropAndContextEventsAreReported()
{
    // Shifts the tested window to index 1, so that a mix-up of screen and window index would show.
    Open(Scale(0, 0, 0.5, 0.5));
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.5, 0.5, 1, 1));
    QSignalSpy events(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowEvent);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5));
    QApplication::sendEvent(pWindow, &menu);
    QCOMPARE(events.count(), 1);
    QCOMPARE(events.at(0).at(0).toInt(), 0);
    QCOMPARE(events.at(0).at(1).toInt(), 1);
    // The signal passes on the very event object that was sent, not a copy. The event lives on
    // this test's stack, so the recorded pointer is still valid here.
    QCOMPARE(events.at(0).at(2).value<QEvent *>(), static_cast<QEvent *>(&menu));
}

void TestDisplayInteraction::captionDoubleClickAndRightPressAreReported()
{
    FyGUI::StructOSDInfo struStatic;
    struStatic.nRight = 4096;
    struStatic.nBottom = 1024;
    struStatic.strText = "Gate 1";
    FyGUI::StructOSDInfo struMoving = struStatic;
    struMoving.nTop = 4096;
    struMoving.nBottom = 5000;
    // The scroll speed makes this caption a moving one, which the screen shows in a QOSDShowLabel.
    struMoving.cScrollSpeed = 1;
    FyGUI::StructOSDInfo struSecond = struStatic;
    struSecond.strText = "Gate 2";
    std::vector<FyGUI::StructOSDInfo> vecInfos { struStatic, struSecond, struMoving };
    QVERIFY(m_pWnd->SetScreenOSDInfo(0, vecInfos));
    QSignalSpy spy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalLabelEvent);
    // Filled while the signal is being handled, because the events sent below no longer exist when
    // the types are compared.
    QList<QEvent::Type> lstTypes;
    connect(m_pWnd.get(), &FyTVWallDisplayWnd::SignalLabelEvent, this,
            [&lstTypes](int, int, QEvent *pEvent) { lstTypes << pEvent->type(); });
    // Captions are renamed after their typeface, so they are found by what they show.
    QLabel *pStatic = nullptr;
    for (QLabel *pLabel :
         m_pScreen->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (pLabel->text() == QLatin1String("Gate 2"))
            pStatic = pLabel;
    }
    QOSDShowLabel *pMoving = nullptr;
    for (QOSDShowLabel *pLabel : m_pScreen->findChildren<QOSDShowLabel *>()) {
        // Static and moving captions are numbered separately: the moving one is third in the
        // vector but has index 0, while Gate 2 has index 1 among the static ones.
        if (pLabel->GetLabelIndex() == 0)
            pMoving = pLabel;
    }
    QVERIFY(pStatic && pMoving);
    QVERIFY(pMoving->isVisible());
    QTest::mouseDClick(pStatic, Qt::LeftButton);
    DisplayTest::Press(pMoving, QPoint(5, 5), Qt::RightButton);
    // A left press on a caption must not be reported, which is why the count below stays at 2.
    DisplayTest::Press(pMoving, QPoint(5, 5), Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(0).at(1).toInt(), 1);
    QCOMPARE(lstTypes,
             QList<QEvent::Type>({ QEvent::MouseButtonDblClick, QEvent::MouseButtonPress }));
    QCOMPARE(spy.at(1).at(1).toInt(), 0);
}

void TestDisplayInteraction::rightClickOnScreenIsReported()
{
    QSignalSpy spy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalScreenRightClick);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(30, 40));
    QApplication::sendEvent(Area(), &menu);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
}

void TestDisplayInteraction::zeroSizeScreenReportsNoArea()
{
    m_pWnd->resize(0, 0);
    QCOMPARE(m_pScreen->size(), QSize(0, 0));
    QSignalSpy spy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalDrawAreaOpenWindow);
    // The drag is longer than the three pixel minimum, so the missing signal is due to the size. A
    // scale is a fraction of the screen and cannot be worked out from a width of 0.
    DisplayTest::Drag(Area(), QPoint(0, 0), QPoint(10, 10));
    QCOMPARE(spy.count(), 0);
}

// A client may delete a window from within a signal that the window's own drag sets off. The
// screen then has to forget the drag and not touch the window again.
void TestDisplayInteraction::clientMayCloseTheDraggedWindow()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.25, 0.25, 0.5, 0.5));
    Open(Scale(0, 0, 0.25, 0.25));
    connect(m_pWnd.get(), &FyTVWallDisplayWnd::SignalScreenSelectedChanged, this,
            [this](int iScreen) { m_pWnd->DeleteWindow(iScreen, 0); });
    // Read while the window still exists. After the move below pWindow is dangling and must not be
    // used.
    const QPoint ptOrigin = pWindow->mapToGlobal(QPoint(0, 0));
    DisplayTest::Press(pWindow, QPoint(100, 75));
    DisplayTest::SendMouseGlobal(pWindow, QEvent::MouseMove, ptOrigin + QPoint(150, 100),
                                 Qt::NoButton, Qt::LeftButton);
    QCOMPARE(m_pWnd->GetWindowCount(0), 1);
    // The drag died with its window: hovering the other window selects nothing.
    FyTVWallDisplayWindow *pOther = m_pScreen->ItemAt(0);
    DisplayTest::SendMouse(pOther, QEvent::MouseMove, QPoint(20, 20), Qt::NoButton, Qt::NoButton);
    QVERIFY(!pOther->GetWindowSelectedEnable());
    QSignalSpy draw(m_pWnd.get(), &FyTVWallDisplayWnd::SignalDrawAreaOpenWindow);
    // This press selects the screen again and so runs the handler once more, which closes the
    // window at index 0. Drawing has to survive that, and pOther must not be used afterwards.
    DisplayTest::Drag(Area(), QPoint(500, 400), QPoint(600, 500));
    QCOMPARE(draw.count(), 1);
}

QTEST_MAIN(TestDisplayInteraction)
#include "tst_tvwalldisplayinteraction.moc"
