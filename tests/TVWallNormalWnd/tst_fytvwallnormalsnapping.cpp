// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "NormalWallDriver.h"
#include "TestSkin.h"

#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWindow.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"
#include "UI/TVWallOperateWnd/TVWallSnapRule.h"

#include <QSignalSpy>
#include <QtTest>

using namespace UICommonMdl;


namespace {

// Near the guide colour: the line may be antialiased onto the neighbouring column or row.
bool isGuidePixel(const QColor &color)
{
    // Both tests are needed: the second rejects greys and white, whose blue is high but no higher
    // than their red.
    return color.blue() > 120 && color.blue() > color.red() + 60;
}

// Looks one pixel to each side of iX, so iX must lie at least one pixel inside the image.
bool guideShownInColumn(const QImage &image, int iX, int iY)
{
    for (int x = iX - 1; x <= iX + 1; ++x)
        if (isGuidePixel(image.pixelColor(x, iY)))
            return true;
    return false;
}

} // namespace

// Two 500 x 250 screens side by side, each over 2 x 2 monitors of a 4 x 4 wall: screen 0's
// monitor lines are x = 250 and y = 125. Its first window spans (100, 50, 100, 50).
class TestNormalSnapping : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs init and cleanup around each data row, so no row sees a window moved or a
    // setting changed by another.
    void init();
    void cleanup();

    void snappingIsOffByDefault();
    void moveSnapsToScreenMonitorAndWindowEdges_data();
    void moveSnapsToScreenMonitorAndWindowEdges();
    void altSuspendsSnapping();
    void resizeSnapsTheDraggedEdges_data();
    void resizeSnapsTheDraggedEdges();
    void windowSnappedToAMonitorExportsExactCellValues();
    void guidesShowWhileSnappedAndGoAtRelease();
    void dropOnAnotherScreenReportsAndReturnsTheWindow_data();
    void dropOnAnotherScreenReportsAndReturnsTheWindow();
    void dropIsOffByDefault();

private:
    // Both accessors dereference m_pWall, so they are valid only between init and cleanup. Window
    // looks on screen 0 only.
    FyTVWallNormalWnd &View() { return m_pWall->View(); }
    FyTVWallNormalWindow *Window(int iWindow) { return m_pWall->Window(0, iWindow); }

    // Declared before the wall so that implicit destruction also takes the wall down first, the
    // order cleanup uses.
    std::unique_ptr<TestSkin> m_pSkin;
    std::unique_ptr<NormalWallDriver> m_pWall;
};

void TestNormalSnapping::init()
{
    // QSignalSpy can only record arguments whose types are registered, so this comes before any
    // test creates a spy.
    qRegisterMetaType<FyGUI::StructScaleRect>();
    m_pSkin.reset(new TestSkin());
    WriteTitleButtonImages(*m_pSkin);
    m_pWall.reset(new NormalWallDriver(QSize(1000, 500)));
    View().SetTVWallGridCount(4, 4);
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 0.5, 0.5), QVariant(0)), 0);
    QCOMPARE(View().AddScreen(ScaleRect(0.5, 0, 1, 0.5), QVariant(1)), 1);
    QCOMPARE(View().OpenWindow(0, ScaleRect(0.2, 0.2, 0.4, 0.4), QVariant()), 0);
    // On the 500 x 250 screen 0.2 gives x = 100 and y = 50, and 0.4 gives 200 and 100. The pixel
    // values in the tests below start from here.
    QCOMPARE(Window(0)->geometry(), QRectF(100, 50, 100, 50));
}

void TestNormalSnapping::cleanup()
{
    m_pWall.reset();
    m_pSkin.reset();
}

void TestNormalSnapping::snappingIsOffByDefault()
{
    QCOMPARE(View().GetSnapDistance(), 0);
    // Moves by 46, leaving the right edge at 246. That is 4 px from the line at 250, near enough
    // to snap at the distance of 8 used elsewhere.
    m_pWall->Drag(QPointF(150, 75), QPointF(196, 75));
    QCOMPARE(Window(0)->pos(), QPointF(146, 50));
    // A negative distance is stored as 0, which means off.
    View().SetSnapDistance(-5);
    QCOMPARE(View().GetSnapDistance(), 0);
}

void TestNormalSnapping::moveSnapsToScreenMonitorAndWindowEdges_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("pos");
    // Dragged from (150, 75); a second window spans (300, 150, 100, 50).
    QTest::newRow("right edge onto the monitor line") << QPointF(196, 75) << QPointF(150, 50);
    // The raw position is (255, 55): the left edge is 5 px from 250, while the top and bottom, at
    // 55 and 105, are near no line.
    QTest::newRow("left edge onto the monitor line") << QPointF(305, 80) << QPointF(250, 55);
    // The raw position is (3, 3), so both axes snap in the same move.
    QTest::newRow("top-left onto the screen's corner") << QPointF(53, 28) << QPointF(0, 0);
    // The raw top is 247, which would put the bottom at 297, beyond the screen. The expected 200
    // keeps the 50 px high window inside, ending at 250.
    QTest::newRow("bottom edge onto the screen's edge") << QPointF(140, 272) << QPointF(90, 200);
    // The raw left is 197, so the right edge at 297 is 3 px short of the neighbour at 300.
    QTest::newRow("right edge onto the neighbour's left")
        << QPointF(247, 160) << QPointF(200, 135);
    // The raw top is 202, 2 px from the neighbour's bottom at 200. The window's bottom, at 252, is
    // equally far from the screen's edge, and both lead to 200.
    QTest::newRow("top edge onto the neighbour's bottom")
        << QPointF(400, 227) << QPointF(350, 200);
    // The right edge stops at 237, 13 px from the line and outside the distance of 8.
    QTest::newRow("beyond the distance nothing snaps") << QPointF(187, 75) << QPointF(137, 50);
}

void TestNormalSnapping::moveSnapsToScreenMonitorAndWindowEdges()
{
    QFETCH(QPointF, to);
    QFETCH(QPointF, pos);
    View().SetSnapDistance(8);
    QCOMPARE(View().OpenWindow(0, ScaleRect(0.6, 0.6, 0.8, 0.8), QVariant()), 1);
    // Created after both windows are open, so it counts only what the drag emits.
    QSignalSpy geoSpy(&View(), &FyTVWallNormalWnd::SignalWindowGeoChanged);
    m_pWall->Drag(QPointF(150, 75), to);
    QCOMPARE(Window(0)->pos(), pos);
    QCOMPARE(Window(0)->geometry().size(), QSizeF(100, 50));
    QCOMPARE(geoSpy.count(), 1);
}

void TestNormalSnapping::altSuspendsSnapping()
{
    View().SetSnapDistance(8);
    m_pWall->Press(QPointF(150, 75));
    m_pWall->Move(QPointF(170, 75));
    m_pWall->Move(QPointF(196, 75), Qt::LeftButton, Qt::AltModifier);
    QCOMPARE(Window(0)->pos(), QPointF(146, 50));
    // The same pointer position without Alt snaps again, so a change of modifier takes effect at
    // the next move.
    m_pWall->Move(QPointF(196, 75));
    QCOMPARE(Window(0)->pos(), QPointF(150, 50));
    // Returning to 146 shows that the position follows from the pointer's travel since the press;
    // the 4 px snap correction does not build up. The release must then leave the window there.
    m_pWall->Move(QPointF(196, 75), Qt::LeftButton, Qt::AltModifier);
    m_pWall->Release(QPointF(196, 75));
    QCOMPARE(Window(0)->pos(), QPointF(146, 50));
}

void TestNormalSnapping::resizeSnapsTheDraggedEdges_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRectF>("geometry");
    QTest::newRow("right edge onto the monitor line")
        << QPointF(198, 75) << QPointF(243, 75) << QRectF(100, 50, 150, 50);
    // The corner travels (47, 21) to (247, 121), and each axis snaps by itself, to 250 and 125.
    QTest::newRow("bottom-right corner onto the monitor corner")
        << QPointF(198, 98) << QPointF(245, 119) << QRectF(100, 50, 150, 75);
    QTest::newRow("left edge onto the screen's edge")
        << QPointF(102, 75) << QPointF(7, 75) << QRectF(0, 50, 200, 50);
    QTest::newRow("top edge onto the screen's edge")
        << QPointF(150, 52) << QPointF(150, 6) << QRectF(100, 0, 100, 100);
    // The left edge lands on 146, 7 px from the neighbour's edge at 153. Snapping would shrink the
    // width from 54 to 47, so the edge stays where it was dragged.
    QTest::newRow("the minimum size wins over a line")
        << QPointF(102, 75) << QPointF(148, 75) << QRectF(146, 50, 54, 50);
}

void TestNormalSnapping::resizeSnapsTheDraggedEdges()
{
    QFETCH(QPointF, press);
    QFETCH(QPointF, to);
    QFETCH(QRectF, geometry);
    View().SetSnapDistance(8);
    // A neighbour's edge at x = 153: the left edge dragged to 146 would keep 47 px there.
    QCOMPARE(View().OpenWindow(0, ScaleRect(0.306, 0.6, 0.4, 0.8), QVariant()), 1);
    m_pWall->Drag(press, to);
    QCOMPARE(Window(0)->geometry(), geometry);
}

void TestNormalSnapping::windowSnappedToAMonitorExportsExactCellValues()
{
    View().SetSnapDistance(8);
    QCOMPARE(View().OpenWindow(1, ScaleRect(0.03, 0.05, 0.45, 0.44), QVariant()), 0);
    // Screen 1 starts at x = 500: its window spans (515, 12.5) to (725, 110).
    m_pWall->Drag(QPointF(517, 14), QPointF(509, 8));
    // The drag before pulled the top-left corner to (507, 6.5), which snaps to (500, 0). This one
    // pulls the bottom-right corner to (747, 122), which snaps to (750, 125), so the window fills
    // one monitor.
    m_pWall->Drag(QPointF(723, 108), QPointF(745, 120));
    std::vector<MorrowLogic::tagVideoWallScene> vecScenes;
    View().GetLocalScene(vecScenes);
    QCOMPARE(vecScenes.size(), size_t(2));
    // A failed QCOMPARE returns from the test, so front() below is never reached on an empty list.
    QCOMPARE(vecScenes.at(1).vecWindows.size(), size_t(1));
    const MorrowLogic::tagVideoWallWindow &window = vecScenes.at(1).vecWindows.front();
    // The left value is 0 although the window starts at x = 500 on the wall, so the export does
    // not count from the wall's origin.
    QCOMPARE((QVector<int> { window.iLeft, window.iTop, window.iRight, window.iBottom }),
             (QVector<int> { 0, 0, 4096, 4096 }));
}

void TestNormalSnapping::guidesShowWhileSnappedAndGoAtRelease()
{
    View().SetSnapDistance(8);
    m_pWall->Press(QPointF(150, 75));
    m_pWall->Move(QPointF(170, 75));
    m_pWall->Move(QPointF(196, 75));
    QCOMPARE(Window(0)->pos(), QPointF(150, 50));
    // The vertical guide runs along x = 250 across the screen, above and below the window.
    const QImage shown = m_pWall->Shown();
    // The window covers y = 50 to 100. Sampling at 20 and 200 keeps its own border from passing
    // for the guide.
    QVERIFY(guideShownInColumn(shown, 250, 20));
    QVERIFY(guideShownInColumn(shown, 250, 200));
    // A control column away from any snapped edge: it fails if the plain background passes for
    // guide colour.
    QVERIFY(!guideShownInColumn(shown, 400, 200));
    m_pWall->Release(QPointF(196, 75));
    const QImage released = m_pWall->Shown();
    QVERIFY(!guideShownInColumn(released, 250, 20));
    QVERIFY(!guideShownInColumn(released, 250, 200));
}

void TestNormalSnapping::dropOnAnotherScreenReportsAndReturnsTheWindow_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<FyGUI::StructScaleRect>("expected");
    // Pressed 50, 25 px inside the window's top-left corner; the target screen starts at 500.
    QTest::newRow("placed under the pointer")
        << QPointF(700, 100) << ScaleRect(0.3, 0.3, 0.5, 0.5);
    // The raw top-left is (940, 215), or 0.88 and 0.86 of the target. With a size of 0.2 the
    // window can start no further than 0.8.
    QTest::newRow("clamped into the target") << QPointF(990, 240) << ScaleRect(0.8, 0.8, 1, 1);
}

void TestNormalSnapping::dropOnAnotherScreenReportsAndReturnsTheWindow()
{
    QFETCH(QPointF, to);
    QFETCH(FyGUI::StructScaleRect, expected);
    View().SetWindowDropToScreenEnabled(true);
    QVERIFY(View().IsWindowDropToScreenEnabled());
    QSignalSpy dropSpy(&View(), &FyTVWallNormalWnd::SignalWindowDropToScreen);
    QSignalSpy geoSpy(&View(), &FyTVWallNormalWnd::SignalWindowGeoChanged);
    m_pWall->Drag(QPointF(150, 75), to, 6);
    QCOMPARE(dropSpy.count(), 1);
    const QList<QVariant> args = dropSpy.takeFirst();
    // The arguments are the source screen, the window, the target screen and the scale within the
    // target.
    QCOMPARE(args.at(0).toInt(), 0);
    QCOMPARE(args.at(1).toInt(), 0);
    QCOMPARE(args.at(2).toInt(), 1);
    const auto struScale = args.at(3).value<FyGUI::StructScaleRect>();
    // The fractions are computed from pixel positions, so they are compared with a tolerance.
    QVERIFY2(qAbs(struScale.dLeft - expected.dLeft) < 1e-9
                 && qAbs(struScale.dTop - expected.dTop) < 1e-9
                 && qAbs(struScale.dRight - expected.dRight) < 1e-9
                 && qAbs(struScale.dBottom - expected.dBottom) < 1e-9,
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(struScale.dLeft)
                            .arg(struScale.dTop)
                            .arg(struScale.dRight)
                            .arg(struScale.dBottom)));
    QVERIFY(struScale.bFreeMode);
    // The drop is only reported: the window goes back to its old place without a geometry signal,
    // and its stored scale is unchanged too.
    QCOMPARE(geoSpy.count(), 0);
    QCOMPARE(Window(0)->pos(), QPointF(100, 50));
    FyGUI::StructScaleRect struWindow;
    QVERIFY(View().GetWindowScale(0, 0, struWindow));
    QCOMPARE(struWindow.dLeft, 0.2);
}

void TestNormalSnapping::dropIsOffByDefault()
{
    QVERIFY(!View().IsWindowDropToScreenEnabled());
    QSignalSpy dropSpy(&View(), &FyTVWallNormalWnd::SignalWindowDropToScreen);
    QSignalSpy geoSpy(&View(), &FyTVWallNormalWnd::SignalWindowGeoChanged);
    m_pWall->Drag(QPointF(150, 75), QPointF(700, 100), 6);
    QCOMPARE(dropSpy.count(), 0);
    QCOMPARE(geoSpy.count(), 1);
    // The raw position is (650, 75). With dropping off the window stays on its own screen, so x
    // stops at 500 - 100 = 400, and this counts as an ordinary move.
    QCOMPARE(Window(0)->pos(), QPointF(400, 75));
}

// The test class is declared in a source file, so its moc output has to be included below.
QTEST_MAIN(TestNormalSnapping)
#include "tst_fytvwallnormalsnapping.moc"
