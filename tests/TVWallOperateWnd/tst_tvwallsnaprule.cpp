// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallSnapRule.h"
#include "UI/TVWallOperateWnd/TVWallWindowSection.h"

#include <QtTest>

using UICommonMdl::TVWallSnapRule;
using UICommonMdl::TVWallWindowSection;

// Lets the test tables carry lists of line positions in their columns.
Q_DECLARE_METATYPE(QVector<qreal>)

class TestTVWallSnapRule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void screenLinesHoldEdgesMonitorsAndNeighbours_data();
    void screenLinesHoldEdgesMonitorsAndNeighbours();
    void moveSnapsTheNearestEdgePerAxis_data();
    void moveSnapsTheNearestEdgePerAxis();
    void moveTakesTheNearestEdgeOfAnyWindowInTheGroup();
    void resizeSnapsOnlyTheEdgesTheZoneMoves_data();
    void resizeSnapsOnlyTheEdgesTheZoneMoves();
    void resizeNeverSnapsBelowTheMinimum();
};

// The expected lines are in ascending order, and a position shared by several edges appears once.
// A null QRectF in the "other" column stands for no neighbour window.
void TestTVWallSnapRule::screenLinesHoldEdgesMonitorsAndNeighbours_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QRectF>("other");
    QTest::addColumn<bool>("wholePixels");
    QTest::addColumn<QVector<qreal>>("expectedX");
    QTest::addColumn<QVector<qreal>>("expectedY");

    QTest::newRow("2x2 screen, no windows")
        << QSizeF(640, 360) << 2 << 2 << QRectF() << false << QVector<qreal> { 0, 320, 640 }
        << QVector<qreal> { 0, 180, 360 };
    QTest::newRow("odd width, exact thirds")
        << QSizeF(100, 50) << 1 << 3 << QRectF() << false
        << QVector<qreal> { 0, 100.0 / 3, 200.0 / 3, 100 } << QVector<qreal> { 0, 50 };
    // In whole pixels the thirds of 100 are 33 and 66. The second is 66.67 before the fraction is
    // dropped, so 67 would be wrong here.
    QTest::newRow("odd width, whole pixels as drawn")
        << QSizeF(100, 50) << 1 << 3 << QRectF() << true << QVector<qreal> { 0, 33, 66, 100 }
        << QVector<qreal> { 0, 50 };
    QTest::newRow("neighbour edges join, duplicates once")
        << QSizeF(640, 360) << 2 << 2 << QRectF(100, 180, 220, 90) << false
        << QVector<qreal> { 0, 100, 320, 640 } << QVector<qreal> { 0, 180, 270, 360 };
    // The neighbour spans x -50 to 50 and y 300 to 400. The edges at -50 and 400 lie outside the
    // 640 x 360 screen and give no line, while the other two still count.
    QTest::newRow("neighbour edges past the screen are left out")
        << QSizeF(640, 360) << 1 << 1 << QRectF(-50, 300, 100, 100) << false
        << QVector<qreal> { 0, 50, 640 } << QVector<qreal> { 0, 300, 360 };
    // Counts of 0 and -2 leave just the screen's own edges and must not lead to a division by
    // zero.
    QTest::newRow("no monitors below one")
        << QSizeF(640, 360) << 0 << -2 << QRectF() << false << QVector<qreal> { 0, 640 }
        << QVector<qreal> { 0, 360 };
}

void TestTVWallSnapRule::screenLinesHoldEdgesMonitorsAndNeighbours()
{
    QFETCH(QSizeF, size);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QRectF, other);
    QFETCH(bool, wholePixels);
    QFETCH(QVector<qreal>, expectedX);
    QFETCH(QVector<qreal>, expectedY);
    QVector<QRectF> others;
    if (!other.isNull())
        others << other;
    const TVWallSnapRule::Lines lines
        = TVWallSnapRule::ScreenLines(size, rows, cols, others, wholePixels);
    QCOMPARE(lines.vecX, expectedX);
    QCOMPARE(lines.vecY, expectedY);
}

void TestTVWallSnapRule::moveSnapsTheNearestEdgePerAxis_data()
{
    QTest::addColumn<QRectF>("moved");
    QTest::addColumn<qreal>("distance");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QVector<qreal>>("guidesX");
    QTest::addColumn<QVector<qreal>>("guidesY");

    // Screen 640 x 360 over 2 x 2 monitors: lines x 0, 320, 640 and y 0, 180, 360.
    QTest::newRow("left edge onto the monitor line")
        << QRectF(324, 50, 100, 60) << qreal(8) << QPointF(-4, 0) << QVector<qreal> { 320 }
        << QVector<qreal> {};
    // The right edge is at 315, so the window moves by +5 to reach 320. Its top at 50 and bottom
    // at 110 are more than 8 from any y line, so that axis stays put.
    QTest::newRow("right edge onto the monitor line")
        << QRectF(215, 50, 100, 60) << qreal(8) << QPointF(5, 0) << QVector<qreal> { 320 }
        << QVector<qreal> {};
    QTest::newRow("nearest of two edges wins")
        << QRectF(6, 50, 311, 60) << qreal(8) << QPointF(3, 0) << QVector<qreal> { 320 }
        << QVector<qreal> {};
    // Each axis is decided by itself: the left edge goes from 3 to 0 and the top from 176 to 180,
    // which gives the offset (-3, 4) and one guide per axis.
    QTest::newRow("both axes at once") << QRectF(3, 176, 100, 60) << qreal(8) << QPointF(-3, 4)
                                       << QVector<qreal> { 0 } << QVector<qreal> { 180 };
    // The left edge at 329 is 9 away from 320, one more than the distance of 8. In the next row it
    // is exactly 8 away and still snaps, so the limit is inclusive.
    QTest::newRow("just beyond the distance")
        << QRectF(329, 50, 100, 60) << qreal(8) << QPointF(0, 0) << QVector<qreal> {}
        << QVector<qreal> {};
    QTest::newRow("exactly at the distance")
        << QRectF(328, 50, 100, 60) << qreal(8) << QPointF(-8, 0) << QVector<qreal> { 320 }
        << QVector<qreal> {};
    // A distance of 0 turns snapping off; the same rectangle snaps by -4 in the first row.
    QTest::newRow("off") << QRectF(324, 50, 100, 60) << qreal(0) << QPointF(0, 0)
                         << QVector<qreal> {} << QVector<qreal> {};
}

void TestTVWallSnapRule::moveSnapsTheNearestEdgePerAxis()
{
    QFETCH(QRectF, moved);
    QFETCH(qreal, distance);
    QFETCH(QPointF, offset);
    QFETCH(QVector<qreal>, guidesX);
    QFETCH(QVector<qreal>, guidesY);
    const QSizeF size(640, 360);
    const auto lines = TVWallSnapRule::ScreenLines(size, 2, 2, {}, false);
    TVWallSnapRule::Guides guides;
    QCOMPARE(TVWallSnapRule::SnapMove({ moved }, lines, distance, &guides), offset);
    QCOMPARE(guides.vecX, guidesX);
    QCOMPARE(guides.vecY, guidesY);
}

void TestTVWallSnapRule::moveTakesTheNearestEdgeOfAnyWindowInTheGroup()
{
    const QSizeF size(640, 360);
    const auto lines = TVWallSnapRule::ScreenLines(size, 1, 2, {}, false);
    // The outer edges are 5 px from the screen's edges; the inner window's right edge is
    // 2 px short of the monitor line.
    const QVector<QRectF> group { QRectF(5, 10, 313, 50), QRectF(400, 10, 235, 50) };
    TVWallSnapRule::Guides guides;
    QCOMPARE(TVWallSnapRule::SnapMove(group, lines, 8, &guides), QPointF(2, 0));
    QCOMPARE(guides.vecX, QVector<qreal> { 320 });
    QVERIFY(guides.vecY.isEmpty());
}

void TestTVWallSnapRule::resizeSnapsOnlyTheEdgesTheZoneMoves_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QRectF>("resized");
    QTest::addColumn<QRectF>("expected");

    // Lines x 0, 320, 640 and y 0, 180, 360; every edge of the window is near one.
    const QRectF near(4, 5, 313, 172);
    // The window spans x 4 to 317 and y 5 to 177. Snapping the left edge to 0 keeps the right one
    // at 317, so the width grows from 313 to 317; an edge the zone does not move stays where it
    // is, even with a line nearby.
    QTest::newRow("left") << int(TVWallWindowSection::Left) << near << QRectF(0, 5, 317, 172);
    QTest::newRow("right") << int(TVWallWindowSection::Right) << near << QRectF(4, 5, 316, 172);
    QTest::newRow("top") << int(TVWallWindowSection::Top) << near << QRectF(4, 0, 313, 177);
    QTest::newRow("bottom") << int(TVWallWindowSection::Bottom) << near << QRectF(4, 5, 313, 175);
    QTest::newRow("top-left") << int(TVWallWindowSection::TopLeft) << near
                              << QRectF(0, 0, 317, 177);
    QTest::newRow("bottom-right") << int(TVWallWindowSection::BottomRight) << near
                                  << QRectF(4, 5, 316, 175);
    QTest::newRow("top-right") << int(TVWallWindowSection::TopRight) << near
                               << QRectF(4, 0, 316, 177);
    QTest::newRow("bottom-left") << int(TVWallWindowSection::BottomLeft) << near
                                 << QRectF(0, 5, 317, 175);
    // With no edge being dragged, the rectangle comes back unchanged although each of its edges is
    // within 8 of a line.
    QTest::newRow("inside moves nothing") << int(TVWallWindowSection::Inside) << near << near;
}

void TestTVWallSnapRule::resizeSnapsOnlyTheEdgesTheZoneMoves()
{
    QFETCH(int, section);
    QFETCH(QRectF, resized);
    QFETCH(QRectF, expected);
    const QSizeF size(640, 360);
    const auto lines = TVWallSnapRule::ScreenLines(size, 2, 2, {}, false);
    // The minimum of 50 x 25 is far below the sizes in the table, so it plays no part in these
    // rows.
    QCOMPARE(TVWallSnapRule::SnapResize(resized, section, size, lines, 8, QSizeF(50, 25)),
             expected);
}

void TestTVWallSnapRule::resizeNeverSnapsBelowTheMinimum()
{
    const QSizeF size(640, 360);
    // A neighbour's edge at x = 296 is 4 px right of the resized left edge, but the window
    // would then be 46 px wide.
    const auto lines
        = TVWallSnapRule::ScreenLines(size, 1, 1, { QRectF(200, 200, 96, 100) }, false);
    const QRectF resized(292, 10, 50, 40);
    TVWallSnapRule::Guides guides;
    // The resized window spans x 292 to 342 and is already at the minimum width of 50. Moving the
    // left edge to 296 would leave 46, so the snap is dropped as a whole: the rectangle stays as
    // it was and no guide is reported.
    QCOMPARE(TVWallSnapRule::SnapResize(resized, TVWallWindowSection::Left, size, lines, 8,
                                        QSizeF(50, 25), &guides),
             resized);
    QVERIFY(guides.IsEmpty());
}

// The rule is plain geometry without widgets, so the test needs no application object.
QTEST_APPLESS_MAIN(TestTVWallSnapRule)
#include "tst_tvwallsnaprule.moc"
