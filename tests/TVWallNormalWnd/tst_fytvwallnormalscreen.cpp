// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "NormalWallDriver.h"
#include "TestSkin.h"

#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalTitleItem.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWindow.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QSignalSpy>
#include <QtTest>

using namespace UICommonMdl;

namespace {

// Checks one screen of the wall in detail: how fractions become pixels, how windows are numbered,
// stacked and selected, and how mouse gestures move, resize, draw or select. init() shows a 500 x
// 250 screen in a 1000 x 500 view, Open() puts windows straight onto that screen, the driver sends
// events at scene points, and the tests then read geometry, selection and recorded signals. Nearly
// all expected numbers follow from that screen size, so changing it in init() invalidates them.
// sameRect() compares fractional rectangles, and helperItem() finds the rectangles a screen shows
// during a gesture.
bool sameRect(const FyGUI::StructScaleRect &a, const FyGUI::StructScaleRect &b)
{
    // The fractions come out of divisions, so they are compared with a tolerance. bFreeMode is
    // left out; tests that care about it check it separately.
    return qAbs(a.dLeft - b.dLeft) < 1e-9 && qAbs(a.dTop - b.dTop) < 1e-9
        && qAbs(a.dRight - b.dRight) < 1e-9 && qAbs(a.dBottom - b.dBottom) < 1e-9;
}

// Looks among the screen's direct children for a plain rectangle item with exactly this z value:
// 65535 is the area being drawn, 65534 the selection band. Windows are skipped because the cast
// accepts only QGraphicsRectItem. Returns null when there is none.
QGraphicsRectItem *helperItem(FyTVWallNormalScreen *pScreen, double dZValue)
{
    const QList<QGraphicsItem *> children = pScreen->childItems();
    for (QGraphicsItem *pChild : children)
        if (auto *pRect = qgraphicsitem_cast<QGraphicsRectItem *>(pChild))
            if (pRect->zValue() == dZValue)
                return pRect;
    return nullptr;
}

} // namespace

// A 500 x 250 screen in the top-left quarter of a 1000 x 500 view; its first window, when
// opened by a test, spans (100, 50, 200, 100).
class TestNormalScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QSignalSpy stores signal arguments as variants, so the event pointer type must be registered
    // before a test spies on SignalWindowEvent.
    void initTestCase() { qRegisterMetaType<QEvent *>(); }
    void init();
    void cleanup();

    void newScreenStartsWithItsDefaults();
    void geometryTruncatesLeftAndRoundsRight_data();
    void geometryTruncatesLeftAndRoundsRight();
    void hitZonesFollowTheBoundaryRule_data();
    void hitZonesFollowTheBoundaryRule();
    void windowsAreNumberedInOpeningOrder();
    void deletingASelectedWindowReportsTheSelection();
    void selectingByIndexAlwaysReports();
    void newWindowStacksAboveStoredMaximum();
    void zValueBoundsIgnoreItemStacking();
    void freeModeSwitchReconnectsWithoutDuplicates();
    void screenPaintsItsFrameAndSelection();

    void drawingReportsTheAreaAsFractions();
    void clickWithoutMovementDrawsNothing();
    void pressingAWindowReportsInTheDocumentedOrder();
    void dragStopsAtTheScreenEdge();
    void smallMovementsDoNotMoveTheWindow();
    void selectedWindowsMoveAsAGroup();
    void resizeFollowsTheZoneFormulas_data();
    void resizeFollowsTheZoneFormulas();
    void resizeNeverCarriesAWindowPastTheScreen_data();
    void resizeNeverCarriesAWindowPastTheScreen();
    void cursorShowsTheResizeZone();
    void contextMenuOnlyReachesTheTopStoredWindow();
    void dragEnterAndDropAreReported();
    void rubberBandAddsTouchedWindows();
    void multiSelectionClicksToggleOutsideTheTitle();
    void fixedWindowsSelectButNeverMove();
    void noSelectionModeNeitherSelectsNorMoves();
    void doubleClickSelectionIsRelayed();

private:
    FyTVWallNormalWnd &View() { return m_pWall->View(); }
    FyTVWallNormalScreen *Screen() { return m_pWall->Screen(0); }
    FyTVWallNormalWindow *Open(const FyGUI::StructScaleRect &struScale);

    // Declared before the wall, so that destroying the members, which runs in reverse order, also
    // takes the wall first.
    std::unique_ptr<TestSkin> m_pSkin;
    std::unique_ptr<NormalWallDriver> m_pWall;
};

void TestNormalScreen::init()
{
    m_pSkin.reset(new TestSkin());
    WriteTitleButtonImages(*m_pSkin);
    m_pWall.reset(new NormalWallDriver(QSize(1000, 500)));
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 0.5, 0.5), QVariant(0)), 0);
    // Half of 1000 by half of 500. Checking it here makes a wrong size fail at once, not as odd
    // numbers in every test.
    QCOMPARE(Screen()->geometry(), QRectF(0, 0, 500, 250));
}

void TestNormalScreen::cleanup()
{
    m_pWall.reset();
    m_pSkin.reset();
}

// Adds the window through the screen, not through the view's OpenWindow(), and turns the index
// returned into the item.
FyTVWallNormalWindow *TestNormalScreen::Open(const FyGUI::StructScaleRect &struScale)
{
    const int iWindow = Screen()->AddOpenWindow(struScale, QVariant(), true);
    return Screen()->ItemAt(iWindow);
}

void TestNormalScreen::newScreenStartsWithItsDefaults()
{
    // Created without a wall or a scene, so everything read below is the constructor's own doing.
    FyTVWallNormalScreen screen(nullptr, 2, 3);
    QCOMPARE(screen.GetScreenRows(), 2);
    QCOMPARE(screen.GetScreenCols(), 3);
    FyGUI::StructScaleRect struScale;
    // Set to a non-default value first, so the check passes only if GetScaleRect() really
    // overwrites it.
    struScale.dLeft = 0.5;
    screen.GetScaleRect(struScale);
    QVERIFY(sameRect(struScale, FyGUI::StructScaleRect()));
    QVERIFY(struScale.bFreeMode);
    QCOMPARE(screen.GetOpenWindowCount(), 0);
    QVERIFY(!screen.IsSelected());
    // Not the same value as the bFreeMode of the scale rectangle above, which starts as true.
    QVERIFY(!screen.IsScreenFreeMode());
    QVERIFY(!screen.GetScreenUserData().isValid());
    QVERIFY(screen.flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(screen.acceptDrops());
    QCOMPARE(screen.type(), int(QGraphicsWidget::Type));
    QCOMPARE(screen.GetMaxOpenWndZValue(), 0.0);
    QCOMPARE(screen.GetMinOpenWndZValue(), 0.0);
    // An index without a window answers -1, while the maximum and minimum of an empty screen are
    // both 0.
    QCOMPARE(screen.GetOpenWndZValue(0), -1.0);
    QVERIFY(!screen.ItemAt(0));

    // Both helper rectangles exist from construction and stay hidden until a gesture needs them.
    QGraphicsRectItem *pDraw = helperItem(&screen, 65535);
    QGraphicsRectItem *pBand = helperItem(&screen, 65534);
    QVERIFY(pDraw && pBand);
    QVERIFY(!pDraw->isVisible() && !pBand->isVisible());
    QCOMPARE(pDraw->brush().color(), QColor(31, 38, 50));
    QCOMPARE(pDraw->pen().color(), QColor(Qt::white));
    // Alpha 0: the band has no visible fill, so windows under it can be seen.
    QCOMPARE(pBand->brush().color(), QColor(255, 255, 255, 0));
}

void TestNormalScreen::geometryTruncatesLeftAndRoundsRight_data()
{
    QTest::addColumn<QRectF>("sceneRect");
    QTest::addColumn<FyGUI::StructScaleRect>("scale");
    QTest::addColumn<QRectF>("geometry");
    QTest::newRow("quarter strip")
        << QRectF(0, 0, 1000, 600) << ScaleRect(0.25, 0, 0.5, 1) << QRectF(250, 0, 250, 600);
    // Left is 999 * 0.25 = 249.75, cut to 249; right is 499.5, rounded to 500, hence a width of
    // 251. Top is 300.5, cut to 300, and the bottom is 601.
    QTest::newRow("fractions") << QRectF(0, 0, 999, 601) << ScaleRect(0.25, 0.5, 0.5, 1)
                               << QRectF(249, 300, 251, 301);
    // The scene's origin is added afterwards: 33.3 is cut to 33, plus 10 gives 43; the right edge
    // is 50 plus 10, so the width is 17.
    QTest::newRow("offset scene") << QRectF(10, 20, 100, 100) << ScaleRect(0.333, 0, 0.5, 0.5)
                                  << QRectF(43, 20, 17, 50);
}

void TestNormalScreen::geometryTruncatesLeftAndRoundsRight()
{
    QFETCH(QRectF, sceneRect);
    QFETCH(FyGUI::StructScaleRect, scale);
    QFETCH(QRectF, geometry);
    QGraphicsScene scene(sceneRect);
    auto *pScreen = new FyTVWallNormalScreen(nullptr, 1, 1);
    // No scene yet, so the pixel geometry can only be worked out once the item is added. From then
    // on the scene owns the screen.
    pScreen->SetScaleRect(scale);
    scene.addItem(pScreen);
    QCOMPARE(pScreen->geometry(), geometry);
    // The scene doubles in size, and the next SetScaleRect() must use the new size and not the one
    // it had when the screen was added.
    scene.setSceneRect(QRectF(sceneRect.topLeft(), sceneRect.size() * 2));
    pScreen->SetScaleRect(ScaleRect(0, 0, 1, 1));
    QCOMPARE(pScreen->geometry().size(), sceneRect.size() * 2);
}

// Zones run clockwise from the left edge: 1 left, 2 top-left, 3 top, 4 top-right, 5 right, 6
// bottom-right, 7 bottom, 8 bottom-left; 9 is the inside and 0 is outside. With 6-pixel bands, x =
// 6 still belongs to the left edge, but y = 6 no longer belongs to the corner, so (3, 6) is zone
// 1. The point (100, 50) on the far corner still counts as part of the window.
void TestNormalScreen::hitZonesFollowTheBoundaryRule_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<int>("zone");
    QTest::newRow("outside") << QPointF(-1, 10) << 0;
    QTest::newRow("left edge") << QPointF(3, 25) << 1;
    QTest::newRow("left band's inner boundary") << QPointF(6, 25) << 1;
    QTest::newRow("left edge meets top-left corner") << QPointF(3, 6) << 1;
    QTest::newRow("top-left corner") << QPointF(3, 3) << 2;
    QTest::newRow("top edge") << QPointF(50, 3) << 3;
    QTest::newRow("top-right corner") << QPointF(97, 3) << 4;
    QTest::newRow("right edge") << QPointF(97, 25) << 5;
    QTest::newRow("bottom-right corner") << QPointF(100, 50) << 6;
    QTest::newRow("bottom edge") << QPointF(50, 47) << 7;
    QTest::newRow("bottom-left corner") << QPointF(3, 47) << 8;
    QTest::newRow("inside") << QPointF(50, 25) << 9;
}

void TestNormalScreen::hitZonesFollowTheBoundaryRule()
{
    QFETCH(QPointF, pos);
    QFETCH(int, zone);
    // Works on any rectangle passed in, so no window needs to be open. The last four arguments are
    // the band widths.
    QCOMPARE(Screen()->WindowsSectionAt(QRectF(0, 0, 100, 50), pos, 6, 6, 6, 6), zone);
}

void TestNormalScreen::windowsAreNumberedInOpeningOrder()
{
    for (int i = 0; i < 3; ++i)
        QCOMPARE(
            Screen()->AddOpenWindow(ScaleRect(0.3 * i, 0, 0.3 * i + 0.3, 1), QVariant(i), true), i);
    // A title is the screen's number and the window's number, both counted from 1, so index 2 on
    // screen 0 reads 1-3.
    QCOMPARE(Screen()->ItemAt(2)->GetWindowTitle(), QStringLiteral("1-3"));
    QVERIFY(Screen()->DeleteOpenWindow(1));
    QCOMPARE(Screen()->GetOpenWindowCount(), 2);
    // The third window moves down to index 1 and takes the title 1-2, but keeps its own user data,
    // 2.
    QCOMPARE(Screen()->ItemAt(1)->GetWindowTitle(), QStringLiteral("1-2"));
    QCOMPARE(Screen()->GetOpenWindowUserData(1), QVariant(2));
    // Two windows are left, so index 2 is now out of range; it is refused like a negative one and
    // changes nothing.
    QVERIFY(!Screen()->DeleteOpenWindow(2));
    QVERIFY(!Screen()->DeleteOpenWindow(-1));
    QCOMPARE(Screen()->GetOpenWindows().size(), 2);
    Screen()->DeleteAllOpenWindow();
    QCOMPARE(Screen()->GetOpenWindowCount(), 0);
}

void TestNormalScreen::deletingASelectedWindowReportsTheSelection()
{
    Open(ScaleRect(0, 0, 0.5, 0.5));
    Open(ScaleRect(0.5, 0.5, 1, 1));
    Screen()->SetSelectedWindowIndexs(1);
    QSignalSpy spy(Screen(), &FyTVWallNormalScreen::SignalWindowSelectedChanged);
    // The window at index 0 is not selected, so nothing is reported. The selected one then moves
    // from index 1 to 0, and deleting it gives the single report.
    QVERIFY(Screen()->DeleteOpenWindow(0));
    QCOMPARE(spy.count(), 0);
    QVERIFY(Screen()->DeleteOpenWindow(0));
    QCOMPARE(spy.count(), 1);
}

void TestNormalScreen::selectingByIndexAlwaysReports()
{
    Open(ScaleRect(0, 0, 0.5, 0.5));
    Open(ScaleRect(0.5, 0.5, 1, 1));
    QSignalSpy spy(Screen(), &FyTVWallNormalScreen::SignalWindowSelectedChanged);
    Screen()->SetSelectedWindowIndexs(1);
    // Choosing the window that is already selected reports again; a caller cannot take the signal
    // as proof of a change.
    Screen()->SetSelectedWindowIndexs(1);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(Screen()->GetSelectedWindowIndexs(), (QList<int> { 1 }));
    QCOMPARE(Screen()->GetUnSelectedWindowIndexs(), (QList<int> { 0 }));
    // A selected window counts as the screen being selected, and clearing the windows below undoes
    // that.
    QVERIFY(Screen()->IsSelected());
    // An index without a window is ignored: no report, and the selection stays.
    Screen()->SetSelectedWindowIndexs(5);
    QCOMPARE(spy.count(), 2);
    Screen()->ClearSelectedWindows();
    QCOMPARE(spy.count(), 3);
    // Nothing is selected any more, so this second clearing stays silent, unlike a repeated
    // selection.
    Screen()->ClearSelectedWindows();
    QCOMPARE(spy.count(), 3);
    QVERIFY(!Screen()->IsSelected());
}

void TestNormalScreen::newWindowStacksAboveStoredMaximum()
{
    FyTVWallNormalWindow *pFirst = Open(ScaleRect(0, 0, 0.5, 0.5));
    QCOMPARE(pFirst->zValue(), 1.0);
    // The next window is stacked at the highest stored value plus 1, here 5 + 1 = 6.
    QVERIFY(Screen()->SetOpenWndZValue(0, 5.0));
    FyTVWallNormalWindow *pSecond = Open(ScaleRect(0.25, 0.25, 0.75, 0.75));
    QCOMPARE(pSecond->zValue(), 6.0);
    // Its stored value stays 0 although the item is stacked at 6. The two values are separate, and
    // only the stored ones count towards the next maximum.
    QCOMPARE(Screen()->GetOpenWndZValue(1), 0.0);
    QCOMPARE(pSecond->GetScalePrecision(), 0.002);
    // The newer window is on top where they overlap.
    QCOMPARE(View().scene()->itemAt(QPointF(200, 100), QTransform())->topLevelItem(), Screen());
    // The first window covers (0, 0) to (250, 125) and the second starts at (125, 62.5), so both
    // contain this point. itemAt() may return a part inside a window, so the loop climbs the
    // parents until it meets one of the two.
    QGraphicsItem *pTop = View().scene()->itemAt(QPointF(200, 100), QTransform());
    while (pTop && pTop != pSecond && pTop != pFirst)
        pTop = pTop->parentItem();
    QCOMPARE(pTop, pSecond);
}

void TestNormalScreen::zValueBoundsIgnoreItemStacking()
{
    Open(ScaleRect(0, 0, 0.5, 0.5));
    Open(ScaleRect(0.5, 0.5, 1, 1));
    QVERIFY(Screen()->SetOpenWndZValue(0, -3.0));
    QVERIFY(Screen()->SetOpenWndZValue(1, -1.0));
    // The maximum never falls below 0, so -3 and -1 still give 0, while the minimum does follow
    // the negative values.
    QCOMPARE(Screen()->GetMaxOpenWndZValue(), 0.0);
    QCOMPARE(Screen()->GetMinOpenWndZValue(), -3.0);
    QVERIFY(Screen()->SetOpenWndZValue(1, 4.0));
    QCOMPARE(Screen()->GetMaxOpenWndZValue(), 4.0);
    QVERIFY(!Screen()->SetOpenWndZValue(2, 1.0));
}

void TestNormalScreen::freeModeSwitchReconnectsWithoutDuplicates()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.2, 0.2, 0.6, 0.6));
    QSignalSpy spy(Screen(), &FyTVWallNormalScreen::SignalWindowCloseBtnClicked);
    // Emitted on the window directly, so the count depends only on the connection between window
    // and screen.
    Q_EMIT pWindow->SignalCloseBtnClicked();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);

    // Leaving free mode changes the mode of the windows already open and cuts their signals off
    // from the screen.
    Screen()->SetScreenFreeMode(false);
    QVERIFY(!Screen()->IsScreenFreeMode());
    QVERIFY(!pWindow->GetScaleRect().bFreeMode);
    Q_EMIT pWindow->SignalCloseBtnClicked();
    QCOMPARE(spy.count(), 1);

    Screen()->SetScreenFreeMode(true);
    // Switching on twice must leave one connection: a second would raise the count to 3 on the
    // next emission.
    Screen()->SetScreenFreeMode(true);
    Q_EMIT pWindow->SignalCloseBtnClicked();
    QCOMPARE(spy.count(), 2);

    // A window opened outside free mode is not connected at all.
    FyTVWallNormalWindow *pFixed = Open(ScaleRect(0, 0, 0.1, 0.1, false));
    QSignalSpy geoSpy(Screen(), &FyTVWallNormalScreen::SignalWindowGeoChanged);
    // A change of geometry that a connected window would report.
    pFixed->SetScaleRect(ScaleRect(0, 0, 0.2, 0.2, false));
    QCOMPARE(geoSpy.count(), 0);
    FyGUI::StructScaleRect struScale;
    Screen()->GetScaleRect(struScale);
    // The screen's own rectangle reads as fixed here, even though SetScreenFreeMode(true) was the
    // last switch.
    QVERIFY(!struScale.bFreeMode);
}

void TestNormalScreen::screenPaintsItsFrameAndSelection()
{
    QImage image = m_pWall->RenderScene();
    // The frame is two pixels wide. The scene is rendered onto black, so black from x = 2 on means
    // that the screen paints nothing inside the frame.
    QCOMPARE(image.pixelColor(0, 100), QColor(132, 147, 165));
    QCOMPARE(image.pixelColor(1, 100), QColor(132, 147, 165));
    QCOMPARE(image.pixelColor(2, 100), QColor(Qt::black));
    QCOMPARE(image.pixelColor(250, 100), QColor(Qt::black));
    View().SetSelectedScreenIndex(0);
    image = m_pWall->RenderScene();
    // Selection recolours only the outer pixel of the frame; the inner one keeps the normal
    // colour. Column 499 is the last one of the screen.
    QCOMPARE(image.pixelColor(0, 100), QColor(219, 221, 225));
    QCOMPARE(image.pixelColor(1, 100), QColor(132, 147, 165));
    QCOMPARE(image.pixelColor(499, 100), QColor(219, 221, 225));
}

void TestNormalScreen::drawingReportsTheAreaAsFractions()
{
    QSignalSpy spy(Screen(), &FyTVWallNormalScreen::SignalDrawAreaOpenWindow);
    QSignalSpy selectedSpy(Screen(), &FyTVWallNormalScreen::SignalSelected);
    // Drawn from the bottom-right corner towards the top-left, so the rectangle has to be
    // normalised to a positive width and height.
    m_pWall->Press(QPointF(150, 75));
    m_pWall->Move(QPointF(100, 50));
    m_pWall->Move(QPointF(50, 25));
    QGraphicsRectItem *pDraw = helperItem(Screen(), 65535);
    QVERIFY(pDraw->isVisible());
    QCOMPARE(pDraw->rect(), QRectF(50, 25, 100, 50));
    m_pWall->Release(QPointF(50, 25));
    QVERIFY(!pDraw->isVisible());
    QCOMPARE(spy.count(), 1);
    const auto drawn = spy.at(0).at(0).value<FyGUI::StructScaleRect>();
    // 50 / 500 and 25 / 250 give 0.1; 150 / 500 and 75 / 250 give 0.3.
    QVERIFY(sameRect(drawn, ScaleRect(0.1, 0.1, 0.3, 0.3)));
    QVERIFY(drawn.bFreeMode);
    QVERIFY(Screen()->isSelected());
    QVERIFY(selectedSpy.count() >= 1);
    // The screen only reports the area. Opening a window there is left to whoever receives the
    // signal.
    QCOMPARE(Screen()->GetOpenWindowCount(), 0);
}

void TestNormalScreen::clickWithoutMovementDrawsNothing()
{
    QSignalSpy spy(Screen(), &FyTVWallNormalScreen::SignalDrawAreaOpenWindow);
    m_pWall->Click(QPointF(150, 75));
    QCOMPARE(spy.count(), 0);
}

void TestNormalScreen::pressingAWindowReportsInTheDocumentedOrder()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.2, 0.2, 0.6, 0.6));
    QStringList log;
    connect(Screen(), &FyTVWallNormalScreen::SignalSelected, this,
            [&] { log << QStringLiteral("selected"); });
    connect(Screen(), &FyTVWallNormalScreen::SignalWindowSelectedChanged, this,
            [&] { log << QStringLiteral("windowSelected"); });
    connect(Screen(), &FyTVWallNormalScreen::SignalWindowEvent, this, [&](int k, QEvent *pEvent) {
        // Hover moves are left out because their number depends on how the pointer is brought to
        // the window, not on the order being checked.
        if (pEvent->type() != QEvent::GraphicsSceneHoverMove)
            log << QStringLiteral("event %1 %2").arg(k).arg(pEvent->type());
    });
    connect(Screen(), &FyTVWallNormalScreen::SignalWindowGeoChanged, this,
            [&](int k, const FyGUI::StructScaleRect &) { log << QStringLiteral("geo %1").arg(k); });
    QSignalSpy viewSpy(&View(), &FyTVWallNormalWnd::SignalScreenSelectedChanged);

    // Two steps of (20, 10), hence two move events in the log.
    m_pWall->Drag(QPointF(200, 100), QPointF(240, 120), 2);
    const QString strPress = QStringLiteral("event 0 %1").arg(int(QEvent::GraphicsSceneMousePress));
    const QString strMove = QStringLiteral("event 0 %1").arg(int(QEvent::GraphicsSceneMouseMove));
    const QString strRelease
        = QStringLiteral("event 0 %1").arg(int(QEvent::GraphicsSceneMouseRelease));
    // The screen is selected before the window, and both before the press is passed on. The
    // geometry is reported once, at the end of the drag, just before the release event, so a
    // receiver of the release already knows the new place.
    QCOMPARE(log,
             (QStringList { "selected", "windowSelected", strPress, strMove, strMove, "geo 0",
                            strRelease }));
    QCOMPARE(viewSpy.count(), 1);
    QCOMPARE(pWindow->pos(), QPointF(140, 70));
    // The window moved from (100, 50) to (140, 70): 140 / 500 and 70 / 250 are both 0.28, and the
    // size of 0.4 is unchanged.
    QVERIFY(sameRect(pWindow->GetScaleRect(), ScaleRect(0.28, 0.28, 0.68, 0.68)));
}

void TestNormalScreen::dragStopsAtTheScreenEdge()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.2, 0.2, 0.6, 0.6));
    m_pWall->Drag(QPointF(200, 100), QPointF(900, 450));
    // A 200 x 100 window fits a 500 x 250 screen up to (300, 150), however far the pointer goes.
    QCOMPARE(pWindow->pos(), QPointF(300, 150));
    // Pressed at the window's centre in its new place, then dragged far past the opposite corner.
    m_pWall->Drag(QPointF(400, 200), QPointF(-500, -500));
    QCOMPARE(pWindow->pos(), QPointF(0, 0));
    QVERIFY(sameRect(pWindow->GetScaleRect(), ScaleRect(0, 0, 0.4, 0.4)));
}

void TestNormalScreen::smallMovementsDoNotMoveTheWindow()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.2, 0.2, 0.6, 0.6));
    QSignalSpy geoSpy(Screen(), &FyTVWallNormalScreen::SignalWindowGeoChanged);
    const int iDistance = QApplication::startDragDistance();
    m_pWall->Press(QPointF(200, 100));
    // One pixel short of the drag distance across and one pixel down: the gesture must still count
    // as a click.
    m_pWall->Move(QPointF(200 + iDistance - 1, 101));
    m_pWall->Release(QPointF(200 + iDistance - 1, 101));
    QCOMPARE(pWindow->pos(), QPointF(100, 50));
    QCOMPARE(geoSpy.count(), 0);
    m_pWall->Drag(QPointF(200, 100), QPointF(200 + iDistance, 101), 1);
    // Once the distance is reached the window moves by the whole offset, including the part spent
    // reaching it.
    QCOMPARE(pWindow->pos(), QPointF(100 + iDistance, 51));
    QCOMPARE(geoSpy.count(), 1);
}

void TestNormalScreen::selectedWindowsMoveAsAGroup()
{
    View().SetWindowSelectionMode(FyTVWallNormalWnd::MultiSelection);
    FyTVWallNormalWindow *pLeft = Open(ScaleRect(0.1, 0.2, 0.3, 0.4));
    FyTVWallNormalWindow *pRight = Open(ScaleRect(0.4, 0.2, 0.6, 0.4));
    // Both clicks land below the title strip, where a click in multi-selection adds an unselected
    // window.
    m_pWall->Click(QPointF(100, 80));
    m_pWall->Click(QPointF(250, 80));
    QCOMPARE(Screen()->GetSelectedWindowIndexs(), (QList<int> { 0, 1 }));
    QSignalSpy geoSpy(Screen(), &FyTVWallNormalScreen::SignalWindowGeoChanged);
    // The group spans 50 to 300, so of the 500 pixels asked for only 200 are possible. Both
    // windows move by that same 200 and by the full 10 downwards; limiting each one separately
    // would close the gap.
    m_pWall->Drag(QPointF(100, 80), QPointF(600, 90));
    // The group's right edge stops at the screen's; the gap of 50 pixels stays.
    QCOMPARE(pRight->geometry().right(), 500.0);
    QCOMPARE(pRight->pos().x() - pLeft->geometry().right(), 50.0);
    QCOMPARE(pLeft->pos().y(), 60.0);
    // One report per moved window, not one for the group.
    QCOMPARE(geoSpy.count(), 2);
    QCOMPARE(Screen()->GetSelectedWindowIndexs(), (QList<int> { 0, 1 }));
}

// The window covers (100, 50) to (300, 150) and most presses land 2 pixels inside an edge. In most
// zones that distance is kept, so the edge ends up 2 pixels beyond the pointer.
void TestNormalScreen::resizeFollowsTheZoneFormulas_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<QRectF>("geometry");
    // The minimum width of 50 limits the pointer to x = 250, and the 2 pixels of grip put the edge
    // at 248, so the width is 52.
    QTest::newRow("left edge keeps 50 px")
        << QPointF(102, 100) << QPointF(390, 100) << QRectF(248, 50, 52, 100);
    QTest::newRow("left edge stops at the screen")
        << QPointF(102, 100) << QPointF(-100, 100) << QRectF(0, 50, 300, 100);
    // 50 - 2 = 48 and 20 - 2 = 18; the opposite corner stays at (300, 150).
    QTest::newRow("top-left corner")
        << QPointF(102, 52) << QPointF(50, 20) << QRectF(48, 18, 252, 132);
    QTest::newRow("top edge") << QPointF(200, 52) << QPointF(200, 30) << QRectF(100, 28, 200, 122);
    // This corner and the bottom-left one put their edges exactly at the pointer, without the 2
    // pixels: right 320, top 10.
    QTest::newRow("top-right corner")
        << QPointF(298, 52) << QPointF(320, 10) << QRectF(100, 10, 220, 140);
    QTest::newRow("right edge keeps 50 px")
        << QPointF(298, 100) << QPointF(150, 100) << QRectF(100, 50, 52, 100);
    // Far outside on both axes, so the edges stop at 500 and 250.
    QTest::newRow("bottom-right stops at the screen")
        << QPointF(298, 148) << QPointF(600, 400) << QRectF(100, 50, 400, 200);
    QTest::newRow("bottom edge") << QPointF(200, 148) << QPointF(200, 200)
                                 << QRectF(100, 50, 200, 152);
    // The left edge follows the pointer to 102. The pointer's y of 0 would turn the window over,
    // so the bottom stops 25 pixels below the top, at 75.
    QTest::newRow("bottom-left keeps 25 px")
        << QPointF(102, 148) << QPointF(102, 0) << QRectF(102, 50, 198, 25);
}

void TestNormalScreen::resizeFollowsTheZoneFormulas()
{
    QFETCH(QPointF, press);
    QFETCH(QPointF, target);
    QFETCH(QRectF, geometry);
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.2, 0.2, 0.6, 0.6));
    QCOMPARE(pWindow->geometry(), QRectF(100, 50, 200, 100));
    QSignalSpy geoSpy(Screen(), &FyTVWallNormalScreen::SignalWindowGeoChanged);
    m_pWall->Drag(press, target);
    QCOMPARE(pWindow->geometry(), geometry);
    // A whole resize gives a single geometry report, however many moves it took.
    QCOMPARE(geoSpy.count(), 1);
    // QRectF::right() is left plus width, so dividing by the screen's size gives the exact
    // fractions.
    const FyGUI::StructScaleRect expected
        = ScaleRect(geometry.left() / 500, geometry.top() / 250, geometry.right() / 500,
                    geometry.bottom() / 250);
    QVERIFY(sameRect(pWindow->GetScaleRect(), expected));
    QVERIFY(!pWindow->IsMaximized());
}

// The first window spans x = 10 to 50, narrower than the minimum of 50. Widening it leftwards with
// the 2 pixels of grip would put its edge at -2, so it must stop at 0. The second is 20 pixels
// high from y = 225; its minimum of 25 just reaches the bottom at 250, and the grip must not carry
// it further.
void TestNormalScreen::resizeNeverCarriesAWindowPastTheScreen_data()
{
    QTest::addColumn<FyGUI::StructScaleRect>("scale");
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<QRectF>("geometry");
    // Windows narrower or lower than the minimum, with too little room to grow to it.
    QTest::newRow("left edge of a narrow window at the screen's left")
        << ScaleRect(0.02, 0.2, 0.1, 0.6) << QPointF(12, 100) << QPointF(30, 100)
        << QRectF(0, 50, 50, 100);
    QTest::newRow("bottom edge of a low window at the screen's bottom")
        << ScaleRect(0.2, 0.9, 0.6, 0.98) << QPointF(200, 243) << QPointF(200, 230)
        << QRectF(100, 225, 200, 25);
}

void TestNormalScreen::resizeNeverCarriesAWindowPastTheScreen()
{
    QFETCH(FyGUI::StructScaleRect, scale);
    QFETCH(QPointF, press);
    QFETCH(QPointF, target);
    QFETCH(QRectF, geometry);
    FyTVWallNormalWindow *pWindow = Open(scale);
    m_pWall->Drag(press, target);
    QCOMPARE(pWindow->geometry(), geometry);
    const FyGUI::StructScaleRect result = pWindow->GetScaleRect();
    // The pixel limits must also hold after conversion back to fractions, as judged by the shared
    // scale rule.
    QVERIFY(TVWallScaleRule::IsValidWindowScale(result));
}

void TestNormalScreen::cursorShowsTheResizeZone()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.2, 0.2, 0.6, 0.6));
    // The pointer is on the left edge, but nothing has been clicked yet, so no resize cursor is
    // offered.
    m_pWall->Hover(QPointF(102, 100));
    QCOMPARE(pWindow->cursor().shape(), Qt::ArrowCursor);
    m_pWall->Click(QPointF(200, 100));
    QVERIFY(Screen()->isSelected());
    // Opposite edges and opposite corners share a shape: the falling diagonal for top-left and
    // bottom-right, the rising one for the other two. The last point is inside and must restore
    // the arrow.
    const QList<QPair<QPointF, Qt::CursorShape>> cases {
        { QPointF(102, 100), Qt::SizeHorCursor },  { QPointF(298, 100), Qt::SizeHorCursor },
        { QPointF(102, 52), Qt::SizeFDiagCursor }, { QPointF(298, 148), Qt::SizeFDiagCursor },
        { QPointF(200, 52), Qt::SizeVerCursor },   { QPointF(200, 148), Qt::SizeVerCursor },
        { QPointF(298, 52), Qt::SizeBDiagCursor }, { QPointF(102, 148), Qt::SizeBDiagCursor },
        { QPointF(200, 100), Qt::ArrowCursor },
    };
    for (const auto &entry : cases) {
        m_pWall->Hover(entry.first);
        QCOMPARE(pWindow->cursor().shape(), entry.second);
    }
    // A window outside free mode cannot be resized, so its edge must show the arrow again.
    Screen()->SetScreenFreeMode(false);
    m_pWall->Hover(QPointF(102, 100));
    QCOMPARE(pWindow->cursor().shape(), Qt::ArrowCursor);
}

void TestNormalScreen::contextMenuOnlyReachesTheTopStoredWindow()
{
    Open(ScaleRect(0.2, 0.2, 0.6, 0.6));
    QSignalSpy spy(Screen(), &FyTVWallNormalScreen::SignalWindowEvent);
    // The driver has no context menu call, so the event goes to the viewport directly, with the
    // scene point mapped to view coordinates.
    const auto contextMenu = [this](const QPointF &ptScene) {
        QWidget *pViewport = View().viewport();
        const QPoint pt = View().mapFromScene(ptScene);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pt, pViewport->mapToGlobal(pt));
        QApplication::sendEvent(pViewport, &event);
    };
    // The item is stacked at 1 while the stored maximum is 0.
    contextMenu(QPointF(200, 100));
    QCOMPARE(spy.count(), 0);
    // With 2.0 stored for the window, the same request at the same point is now reported.
    QVERIFY(Screen()->SetOpenWndZValue(0, 2.0));
    contextMenu(QPointF(200, 100));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
}

void TestNormalScreen::dragEnterAndDropAreReported()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.2, 0.2, 0.6, 0.6));
    QList<int> lstTypes;
    connect(Screen(), &FyTVWallNormalScreen::SignalWindowEvent, this, [&](int k, QEvent *pEvent) {
        QCOMPARE(k, 0);
        lstTypes << pEvent->type();
    });
    for (const QEvent::Type type : { QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove,
                                     QEvent::GraphicsSceneDrop }) {
        QGraphicsSceneDragDropEvent event(type);
        event.setScenePos(QPointF(200, 100));
        event.setPos(pWindow->mapFromScene(QPointF(200, 100)));
        // Sent through the scene and not to the item directly, so that event filters installed on
        // the window take part.
        View().scene()->sendEvent(pWindow, &event);
    }
    // Three events went in and two come out: the drag move is not passed on.
    QCOMPARE(lstTypes, (QList<int> { QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDrop }));
}

void TestNormalScreen::rubberBandAddsTouchedWindows()
{
    View().SetWindowSelectionMode(FyTVWallNormalWnd::MultiSelection);
    Open(ScaleRect(0.0, 0.0, 0.2, 0.2));
    Open(ScaleRect(0.5, 0.5, 0.7, 0.7));
    Open(ScaleRect(0.8, 0.8, 1.0, 1.0));
    // Selected beforehand to show what a new band does with an existing selection.
    Screen()->SetSelectedWindowIndexs(0);
    QSignalSpy spy(Screen(), &FyTVWallNormalScreen::SignalWindowSelectedChanged);
    QSignalSpy drawSpy(Screen(), &FyTVWallNormalScreen::SignalDrawAreaOpenWindow);
    // From empty area at (200, 100) to (260, 130): touches only the middle window.
    m_pWall->Press(QPointF(200, 100));
    m_pWall->Move(QPointF(230, 115));
    QVERIFY(helperItem(Screen(), 65534)->isVisible());
    m_pWall->Move(QPointF(260, 130));
    m_pWall->Release(QPointF(260, 130));
    QVERIFY(!helperItem(Screen(), 65534)->isVisible());
    // The band's corner (260, 130) reaches into the second window, which starts at (250, 125);
    // touching is enough. Starting on empty area dropped the first window from the selection.
    QCOMPARE(Screen()->GetSelectedWindowIndexs(), (QList<int> { 1 }));
    // In multi-selection, dragging over empty area selects and never asks for a new window.
    QCOMPARE(drawSpy.count(), 0);

    // Starting on an unselected window also draws a band and keeps what was selected.
    m_pWall->Press(QPointF(450, 225));
    m_pWall->Move(QPointF(300, 140));
    m_pWall->Move(QPointF(20, 20));
    m_pWall->Release(QPointF(20, 20));
    QCOMPARE(Screen()->GetSelectedWindowIndexs(), (QList<int> { 0, 1, 2 }));
    QVERIFY(spy.count() >= 2);
}

void TestNormalScreen::multiSelectionClicksToggleOutsideTheTitle()
{
    View().SetWindowSelectionMode(FyTVWallNormalWnd::MultiSelection);
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.2, 0.2, 0.6, 0.6));
    QSignalSpy spy(Screen(), &FyTVWallNormalScreen::SignalWindowSelectedChanged);
    m_pWall->Click(QPointF(200, 100));
    QVERIFY(pWindow->isSelected());
    // The right button never removes a selection, so a menu opened on a selected group would not
    // break it up.
    m_pWall->Click(QPointF(200, 100), Qt::RightButton);
    QVERIFY(pWindow->isSelected());
    // Ten pixels below the window's top, in the title strip, where a left click leaves the
    // selection as it is. The same click is repeated below on an unselected window and does not
    // select it either.
    m_pWall->Click(QPointF(150, 60));
    QVERIFY(pWindow->isSelected());
    m_pWall->Click(QPointF(200, 100));
    QVERIFY(!pWindow->isSelected());
    m_pWall->Click(QPointF(150, 60));
    QVERIFY(!pWindow->isSelected());
    // On an unselected window the right button does select.
    m_pWall->Click(QPointF(200, 100), Qt::RightButton);
    QVERIFY(pWindow->isSelected());
    QVERIFY(spy.count() >= 3);
}

void TestNormalScreen::fixedWindowsSelectButNeverMove()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.2, 0.2, 0.6, 0.6, false));
    int iPresses = 0;
    connect(Screen(), &FyTVWallNormalScreen::SignalWindowEvent, this, [&](int, QEvent *pEvent) {
        // The comparison adds 1 for a press and 0 for anything else.
        iPresses += pEvent->type() == QEvent::GraphicsSceneMousePress;
    });
    m_pWall->Press(QPointF(200, 100));
    QVERIFY(pWindow->isSelected());
    // The press selected the window but was not passed on as a window event, which is how fixed
    // windows differ from those in free mode.
    QCOMPARE(iPresses, 0);
    m_pWall->Move(QPointF(260, 160));
    m_pWall->Release(QPointF(260, 160));
    QCOMPARE(pWindow->pos(), QPointF(100, 50));
    // Starts on the left edge, where a window in free mode would be resized.
    m_pWall->Drag(QPointF(102, 100), QPointF(50, 100));
    QCOMPARE(pWindow->geometry(), QRectF(100, 50, 200, 100));
}

void TestNormalScreen::noSelectionModeNeitherSelectsNorMoves()
{
    View().SetWindowSelectionMode(FyTVWallNormalWnd::NoSelection);
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.2, 0.2, 0.6, 0.6));
    QList<int> lstTypes;
    connect(Screen(), &FyTVWallNormalScreen::SignalWindowEvent, this, [&](int, QEvent *pEvent) {
        if (pEvent->type() != QEvent::GraphicsSceneHoverMove)
            lstTypes << pEvent->type();
    });
    QSignalSpy drawSpy(Screen(), &FyTVWallNormalScreen::SignalDrawAreaOpenWindow);
    // The distance is well beyond the drag threshold, so only the selection mode keeps the window
    // in place. Its events are still reported.
    m_pWall->Drag(QPointF(200, 100), QPointF(260, 160));
    QVERIFY(!pWindow->isSelected());
    QCOMPARE(pWindow->pos(), QPointF(100, 50));
    // Press, four moves and the release are all reported.
    QCOMPARE(lstTypes.size(), 6);
    QCOMPARE(lstTypes.first(), int(QEvent::GraphicsSceneMousePress));
    QCOMPARE(lstTypes.last(), int(QEvent::GraphicsSceneMouseRelease));
    // Starts on empty area, where drawing still works in this mode.
    m_pWall->Drag(QPointF(400, 200), QPointF(450, 240));
    QCOMPARE(drawSpy.count(), 1);
}

void TestNormalScreen::doubleClickSelectionIsRelayed()
{
    View().SetWindowSelectionMode(FyTVWallNormalWnd::NoSelection);
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.2, 0.2, 0.6, 0.6));
    QSignalSpy spy(Screen(), &FyTVWallNormalScreen::SignalWindowSelectedChanged);
    QSignalSpy viewSpy(&View(), &FyTVWallNormalWnd::SignalWindowSelectedChanged);
    QSignalSpy doubleSpy(&View(), &FyTVWallNormalWnd::SignalWindowDoubleClicked);
    // In this mode a press leaves the window unselected, yet a double-click selects it and makes
    // it self-adapted.
    m_pWall->DoubleClick(QPointF(200, 100));
    QVERIFY(pWindow->isSelected());
    QVERIFY(pWindow->IsSelfAdapted());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(viewSpy.count(), 1);
    // The view passes the screen's report on, with the screen's index as first argument.
    QCOMPARE(viewSpy.at(0).at(0).toInt(), 0);
    // The view's own double-click signal stays silent here, so a receiver learns of this gesture
    // through the selection signal.
    QCOMPARE(doubleSpy.count(), 0);
}

QTEST_MAIN(TestNormalScreen)
#include "tst_fytvwallnormalscreen.moc"
