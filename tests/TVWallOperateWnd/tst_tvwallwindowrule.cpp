// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallWindowRule.h"
#include "UI/TVWallOperateWnd/TVWallWindowSection.h"

#include <QtTest>

using UICommonMdl::TVWallWindowRule;
using UICommonMdl::TVWallWindowSection;
using Edges = TVWallWindowRule::Edges;

// Checks the arithmetic that resizes and moves windows on a TV wall, using plain numbers and no
// widgets. Tests with a _data partner are table-driven: the partner adds rows of input and
// expected result, and Qt Test calls the test once per row. Edge drags go through ResizeEdges, the
// screen limit through KeepInside in its QRectF and QRect forms, and group moves through
// GroupMemberPos. Edges is registered as a metatype because the drag table has a column of that
// type; the macro must stand at global scope, ahead of that use.
Q_DECLARE_METATYPE(Edges)

namespace {

// Serves as failure text in the drag test and as the compared value in the zone test. QString::arg
// prints a double with six significant digits, so edges that differ only beyond that give the same
// text.
QString describe(const Edges &e)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(e.dLeft).arg(e.dTop).arg(e.dRight).arg(e.dBottom);
}

} // namespace

class TestTVWallWindowRule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void minimumSizeIsFiftyByTwentyFive();
    void dragMovesOnlyTheGrippedEdges_data();
    void dragMovesOnlyTheGrippedEdges();
    void zonesWithoutEdgeLeaveTheResultAlone_data();
    void zonesWithoutEdgeLeaveTheResultAlone();
    void resizeKeepsWithinScreenAndReachedArea_data();
    void resizeKeepsWithinScreenAndReachedArea();
    void wholePixelRectanglesFollowTheSameRule();
    void groupKeepsItsShapeInsideTheScreen_data();
    void groupKeepsItsShapeInsideTheScreen();
};

void TestTVWallWindowRule::minimumSizeIsFiftyByTwentyFive()
{
    // The limit rows further down are worked out from these two numbers: 248, 152 and 250 depend
    // on the width, 172 and 125 on the height. A change here means recalculating them.
    QCOMPARE(TVWallWindowRule::MinWindowWidth, 50);
    QCOMPARE(TVWallWindowRule::MinWindowHeight, 25);
}

// A window (100, 100)-(300, 200) on a screen (0, 0)-(1000, 500). The grip is where the press hit
// the window; the right/bottom grips are the press's distance from the right and bottom edges.
void TestTVWallWindowRule::dragMovesOnlyTheGrippedEdges_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QPointF>("mouse");
    QTest::addColumn<QPointF>("grip");
    // Amount taken off the right edge. With 0.0 the edge is the coordinate where the window ends;
    // with 1.0 it is the last pixel that still belongs to the window.
    QTest::addColumn<double>("pixel");
    QTest::addColumn<Edges>("expected");

    // The window's left edge lands at the mouse minus the grip: 52 - 2 = 50. The other three edges
    // keep their values.
    QTest::newRow("left edge follows the grip")
        << int(TVWallWindowSection::Left) << QPointF(52, 150) << QPointF(2, 50) << 0.0
        << Edges { 50, 100, 300, 200 };
    QTest::newRow("left edge stops at the screen")
        << int(TVWallWindowSection::Left) << QPointF(-40, 150) << QPointF(2, 50) << 0.0
        << Edges { 0, 100, 300, 200 };
    // The minimum limits the mouse position before the grip is taken off: 300 - 50 = 250, then 250
    // - 2 = 248. The window ends up 52 wide, not 50.
    QTest::newRow("left edge keeps the minimum width")
        << int(TVWallWindowSection::Left) << QPointF(290, 150) << QPointF(2, 50) << 0.0
        << Edges { 248, 100, 300, 200 };
    QTest::newRow("top-left corner moves both")
        << int(TVWallWindowSection::TopLeft) << QPointF(62, 83) << QPointF(2, 3) << 0.0
        << Edges { 60, 80, 300, 200 };
    // Same order as for the left edge: 200 - 25 = 175, then 175 - 3 = 172.
    QTest::newRow("top edge keeps the minimum height")
        << int(TVWallWindowSection::Top) << QPointF(150, 199) << QPointF(50, 3) << 0.0
        << Edges { 100, 172, 300, 200 };
    // This corner takes the mouse position itself, without the grip. Applying the grip would give
    // 402 and 48 instead of 400 and 50.
    QTest::newRow("top-right corner follows the mouse")
        << int(TVWallWindowSection::TopRight) << QPointF(400, 50) << QPointF(198, 2) << 0.0
        << Edges { 100, 50, 400, 200 };
    QTest::newRow("top-right corner stops at the screen")
        << int(TVWallWindowSection::TopRight) << QPointF(1200, -20) << QPointF(198, 2) << 0.0
        << Edges { 100, 0, 1000, 200 };
    // The press was 200 - 198 = 2 short of the right edge, and that distance is added back: 398 +
    // 2 = 400.
    QTest::newRow("right edge keeps the grip's distance")
        << int(TVWallWindowSection::Right) << QPointF(398, 150) << QPointF(198, 50) << 0.0
        << Edges { 100, 100, 400, 200 };
    QTest::newRow("right edge stops at the screen")
        << int(TVWallWindowSection::Right) << QPointF(1100, 150) << QPointF(198, 50) << 0.0
        << Edges { 100, 100, 1000, 200 };
    // The mouse is held at 100 + 50 = 150 and the grip distance of 2 is added afterwards, giving
    // 152.
    QTest::newRow("right edge keeps the minimum width")
        << int(TVWallWindowSection::Right) << QPointF(0, 150) << QPointF(198, 50) << 0.0
        << Edges { 100, 100, 152, 200 };
    QTest::newRow("right edge in whole pixels is inclusive")
        << int(TVWallWindowSection::Right) << QPointF(398, 150) << QPointF(198, 50) << 1.0
        << Edges { 100, 100, 399, 200 };
    QTest::newRow("bottom-right corner moves both")
        << int(TVWallWindowSection::BottomRight) << QPointF(398, 297) << QPointF(198, 97) << 0.0
        << Edges { 100, 100, 400, 300 };
    QTest::newRow("bottom edge stops at the screen")
        << int(TVWallWindowSection::Bottom) << QPointF(150, 900) << QPointF(50, 97) << 0.0
        << Edges { 100, 100, 300, 500 };
    // Like the top-right corner, this one ignores the grip, which would have given 18 and 403.
    QTest::newRow("bottom-left corner follows the mouse")
        << int(TVWallWindowSection::BottomLeft) << QPointF(20, 400) << QPointF(2, 97) << 0.0
        << Edges { 20, 100, 300, 400 };
    // With no grip involved the minimum is met exactly: 300 - 50 = 250 and 100 + 25 = 125.
    QTest::newRow("bottom-left corner keeps the minimum size")
        << int(TVWallWindowSection::BottomLeft) << QPointF(299, 101) << QPointF(2, 97) << 0.0
        << Edges { 250, 100, 300, 125 };
}

void TestTVWallWindowRule::dragMovesOnlyTheGrippedEdges()
{
    QFETCH(int, section);
    QFETCH(QPointF, mouse);
    QFETCH(QPointF, grip);
    QFETCH(double, pixel);
    QFETCH(Edges, expected);

    const Edges window { 100, 100, 300, 200 };
    const Edges screen { 0, 0, 1000, 500 };
    // Turns the grip, measured from the top-left corner, into distances from the opposite edges. A
    // grip of (198, 97) gives 2 and 3.
    const double dRightGrip = window.dRight - window.dLeft - grip.x();
    const double dBottomGrip = window.dBottom - window.dTop - grip.y();
    Edges result;
    QVERIFY(TVWallWindowRule::ResizeEdges(section, mouse, window, screen, grip, dRightGrip,
                                          dBottomGrip, pixel, result));
    QVERIFY2(result.dLeft == expected.dLeft && result.dTop == expected.dTop
                 && result.dRight == expected.dRight && result.dBottom == expected.dBottom,
             qPrintable(describe(result) + QStringLiteral(" != ") + describe(expected)));
}

void TestTVWallWindowRule::zonesWithoutEdgeLeaveTheResultAlone_data()
{
    QTest::addColumn<int>("section");
    QTest::newRow("outside") << int(TVWallWindowSection::Outside);
    QTest::newRow("inside") << int(TVWallWindowSection::Inside);
    // The section travels as a plain int, so a number that matches no zone must be refused like
    // the zones without an edge.
    QTest::newRow("unknown") << 42;
}

void TestTVWallWindowRule::zonesWithoutEdgeLeaveTheResultAlone()
{
    QFETCH(int, section);
    // Four different values, none of them an edge of the rectangles passed in, so a write to any
    // field shows up even though the call returns false.
    Edges result { 1, 2, 3, 4 };
    QVERIFY(!TVWallWindowRule::ResizeEdges(section, QPointF(5, 5), Edges { 0, 0, 100, 100 },
                                           Edges { 0, 0, 200, 200 }, QPointF(1, 1), 1, 1, 0.0,
                                           result));
    QCOMPARE(describe(result), describe(Edges { 1, 2, 3, 4 }));
}

void TestTVWallWindowRule::resizeKeepsWithinScreenAndReachedArea_data()
{
    QTest::addColumn<QRectF>("wanted");
    QTest::addColumn<QRectF>("reached");
    QTest::addColumn<QRectF>("expected");

    const QRectF window(10, 10, 20, 10);
    QTest::newRow("inside the screen stays")
        << QRectF(5, 5, 30, 15) << window << QRectF(5, 5, 30, 15);
    // The right edge is cut from 60 to 40 and the bottom from 35 to 20, so the screen limit wins
    // over the 50 x 25 minimum.
    QTest::newRow("minimum past the screen is cut to it")
        << QRectF(10, 10, 50, 25) << window << QRectF(10, 10, 30, 10);
    // The reached area extends the limit past the screen: the right edge may go to 55 and the
    // bottom to 32, though the screen ends at 40 and 20.
    QTest::newRow("where the window already reached is kept")
        << QRectF(10, 10, 50, 25) << QRectF(10, 10, 45, 22) << QRectF(10, 10, 45, 22);
    // Wanted shares no area with the screen or the reached rectangle, so it comes back unchanged
    // instead of empty.
    QTest::newRow("nothing left gives the wanted rectangle")
        << QRectF(100, 100, 50, 25) << window << QRectF(100, 100, 50, 25);
}

void TestTVWallWindowRule::resizeKeepsWithinScreenAndReachedArea()
{
    QFETCH(QRectF, wanted);
    QFETCH(QRectF, reached);
    QFETCH(QRectF, expected);
    const QRectF screen(0, 0, 40, 20);
    QCOMPARE(TVWallWindowRule::KeepInside(wanted, screen, reached), expected);
}

void TestTVWallWindowRule::wholePixelRectanglesFollowTheSameRule()
{
    const QRect screen(0, 0, 40, 20);
    // QRect corners are inclusive, so this is 50 x 25, and a screen 40 x 20 ends at pixel (39,
    // 19).
    const QRect wanted(QPoint(10, 10), QPoint(59, 34));
    QCOMPARE(TVWallWindowRule::KeepInside(wanted, screen, QRect(10, 10, 20, 10)),
             QRect(QPoint(10, 10), QPoint(39, 19)));
    const QRect away(QPoint(100, 100), QPoint(149, 124));
    QCOMPARE(TVWallWindowRule::KeepInside(away, screen, QRect(10, 10, 20, 10)), away);
}

void TestTVWallWindowRule::groupKeepsItsShapeInsideTheScreen_data()
{
    QTest::addColumn<QRectF>("screen");
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<QPointF>("expected");

    // The group is (100, 100)-(300, 200); the member's top-left corner is (150, 120).
    const QRectF screen(0, 0, 1000, 500);
    QTest::newRow("free move") << screen << QPointF(250, 220) << QPointF(250, 220);
    // The whole group has to fit, not just the member. Its left edge can reach 1000 - 200 = 800
    // and its top 500 - 100 = 400; the member sits (50, 20) inside it, hence (850, 420).
    QTest::newRow("stops at the right and bottom edges")
        << screen << QPointF(1000, 600) << QPointF(850, 420);
    QTest::newRow("stops at the left and top edges")
        << screen << QPointF(-100, -100) << QPointF(50, 20);
    QTest::newRow("screen with an offset")
        << QRectF(20, 30, 1000, 500) << QPointF(-100, -100) << QPointF(70, 50);
    // A 200 x 100 group cannot fit into 150 x 80, so the left and top limits take precedence over
    // the right and bottom ones.
    QTest::newRow("group larger than the screen sticks to the left and top")
        << QRectF(0, 0, 150, 80) << QPointF(400, 400) << QPointF(50, 20);
}

void TestTVWallWindowRule::groupKeepsItsShapeInsideTheScreen()
{
    QFETCH(QRectF, screen);
    QFETCH(QPointF, target);
    QFETCH(QPointF, expected);
    const QRectF group(100, 100, 200, 100);
    QCOMPARE(TVWallWindowRule::GroupMemberPos(screen, group, QPointF(150, 120), target), expected);
}

QTEST_GUILESS_MAIN(TestTVWallWindowRule)
#include "tst_tvwallwindowrule.moc"
