// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDefine.h"
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"

#include <QtTest>

#include <cmath>
#include <limits>

using UICommonMdl::TVWallScaleRule;


// Checks how scale rectangles and wall records start out, how screen fractions become whole export
// steps, when two rectangles count as the same, and which ones are accepted for a window. A slot
// ending in _data fills a table, and Qt Test then runs the slot of the same name once per row. The
// edge loops change one edge at a time, so a rule that overlooks a single edge fails. No state is
// shared between slots; each builds its own records. The last test sends a rectangle through a
// queued connection between two small helper objects and needs the metatypes registered first.
class TestTVWallDefine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recordsStartWithTheirDefaults();
    void clearedSourceHasItsOwnValues();
    void exportGridRoundsHalfUp_data();
    void exportGridRoundsHalfUp();
    void exportRectFillsTheFourEdges();
    void sameScaleWithinPrecision_data();
    void sameScaleWithinPrecision();
    void nonFiniteEdgesAreInvalid_data();
    void nonFiniteEdgesAreInvalid();
    void windowScaleNeedsFiniteEdgesInOrder_data();
    void windowScaleNeedsFiniteEdgesInOrder();
    void scaleRectTravelsThroughQueuedSignals();
};

void TestTVWallDefine::recordsStartWithTheirDefaults()
{
    // A const object without an initialiser compiles only if its type has a default constructor of
    // its own or initialises its plain members, so dropping those initialisers can break this line
    // as well as the checks below.
    const FyGUI::StructScaleRect rect;
    QCOMPARE(rect.dLeft, 0.0);
    QCOMPARE(rect.dTop, 0.0);
    QCOMPARE(rect.dRight, 0.0);
    QCOMPARE(rect.dBottom, 0.0);
    QVERIFY(rect.bFreeMode);

    const MorrowLogic::tagVideoWallSource source;
    QVERIFY(!source.bValid);
    QVERIFY(!source.bExtra);
    QVERIFY(source.strText1.empty() && source.strText2.empty() && source.strText3.empty());
    QCOMPARE(source.iValue1, 0);
    QCOMPARE(source.nValue2, qint64(0));
    QCOMPARE(source.iValue3, 0);
    QCOMPARE(source.iValue4, 0);

    const MorrowLogic::tagVideoWallWindow window;
    QVERIFY(!window.bHasSource);
    QVERIFY(!window.bAudioOn);
    const MorrowLogic::tagVideoWallScene scene;
    QVERIFY(scene.vecWindows.empty());
    QVERIFY(scene.strScreenData.empty());
}

void TestTVWallDefine::clearedSourceHasItsOwnValues()
{
    // Not interchangeable with a default-built source: nValue2 is -1 instead of 0 and iValue4 is
    // 10 instead of 0, while bValid is false in both.
    const MorrowLogic::tagVideoWallSource source = MorrowLogic::tagVideoWallSource::Cleared();
    QVERIFY(!source.bValid);
    QCOMPARE(source.nValue2, qint64(-1));
    QCOMPARE(source.iValue3, 0);
    QCOMPARE(source.iValue4, 10);
}

void TestTVWallDefine::exportGridRoundsHalfUp_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<int>("grid");
    // A full screen side is 8192 steps, so 0.25 * 8192 = 2048.
    QTest::newRow("quarter") << 0.25 << 2048;
    QTest::newRow("whole") << 1.0 << 8192;
    QTest::newRow("zero") << 0.0 << 0;
    // 0.00006 * 8192 is about 0.49 and falls to 0, while 0.00007 * 8192 is about 0.57 and rises to
    // 1.
    QTest::newRow("0.00006 rounds down") << 0.00006 << 0;
    QTest::newRow("0.00007 rounds up") << 0.00007 << 1;
    QTest::newRow("a hair left of zero rounds to zero") << -0.00006 << 0;
    QTest::newRow("negative rounds to the nearest step") << -0.0001 << -1;
    // Left of or above the screen the steps are whole as well, so a rebuild exports the same.
    QTest::newRow("minus a quarter") << -0.25 << -2048;
    QTest::newRow("minus 100.3 steps") << -100.3 / 8192 << -100;
    // Half up means towards positive infinity: -100.5 gives -100, where std::round, which rounds
    // halves away from zero, would give -101.
    QTest::newRow("minus 100.5 steps rounds up") << -100.5 / 8192 << -100;
    QTest::newRow("one and a half") << 1.5 << 12288;
    // Converting NaN, an infinity or an oversized double to int is undefined in C++, so these
    // inputs need an answer before the cast: 0 for the non-finite ones, the largest int for 1e300.
    QTest::newRow("nan") << std::nan("") << 0;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0;
    QTest::newRow("huge stays in range") << 1e300 << std::numeric_limits<int>::max();
}

void TestTVWallDefine::exportGridRoundsHalfUp()
{
    QFETCH(double, fraction);
    QFETCH(int, grid);
    QCOMPARE(TVWallScaleRule::ToExportGrid(fraction), grid);
}

void TestTVWallDefine::exportRectFillsTheFourEdges()
{
    FyGUI::StructScaleRect rect;
    // Four different fractions, so two edges swapped in the export would show up.
    rect.dLeft = 0.25;
    rect.dTop = 0.5;
    rect.dRight = 0.75;
    rect.dBottom = 1.0;
    MorrowLogic::tagVideoWallWindow window;
    TVWallScaleRule::ToExportRect(rect, window);
    QCOMPARE(window.iLeft, 2048);
    QCOMPARE(window.iTop, 4096);
    QCOMPARE(window.iRight, 6144);
    QCOMPARE(window.iBottom, 8192);
}

void TestTVWallDefine::sameScaleWithinPrecision_data()
{
    QTest::addColumn<double>("delta");
    QTest::addColumn<double>("precision");
    QTest::addColumn<bool>("same");
    // The rows lie on either side of each limit, not on it: adding a delta to 0.1 and subtracting
    // again is inexact in double, so a row at the limit could go either way.
    QTest::newRow("display, inside") << 0.0009 << TVWallScaleRule::DisplayPrecision << true;
    QTest::newRow("display, outside") << 0.0011 << TVWallScaleRule::DisplayPrecision << false;
    QTest::newRow("editing, inside") << 0.0019 << TVWallScaleRule::EditingPrecision << true;
    QTest::newRow("editing, outside") << 0.0021 << TVWallScaleRule::EditingPrecision << false;
}

void TestTVWallDefine::sameScaleWithinPrecision()
{
    QFETCH(double, delta);
    QFETCH(double, precision);
    QFETCH(bool, same);
    FyGUI::StructScaleRect a;
    a.dLeft = 0.1;
    a.dTop = 0.2;
    a.dRight = 0.3;
    a.dBottom = 0.4;
    for (int iEdge = 0; iEdge < 4; ++iEdge) {
        // A fresh copy each time keeps the earlier shifts out, so exactly one edge differs from a.
        FyGUI::StructScaleRect b = a;
        b.bFreeMode = false; // takes no part in the comparison
        double *pEdges[] = { &b.dLeft, &b.dTop, &b.dRight, &b.dBottom };
        *pEdges[iEdge] += delta;
        QCOMPARE(TVWallScaleRule::IsSameScale(a, b, precision), same);
    }
}

void TestTVWallDefine::nonFiniteEdgesAreInvalid_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("finite");
    QTest::newRow("ordinary") << 0.5 << true;
    // Finiteness says nothing about range or order; those are left to other checks.
    QTest::newRow("out of range is still finite") << -3.0 << true;
    QTest::newRow("nan") << std::nan("") << false;
    QTest::newRow("+inf") << std::numeric_limits<double>::infinity() << false;
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << false;
}

void TestTVWallDefine::nonFiniteEdgesAreInvalid()
{
    QFETCH(double, value);
    QFETCH(bool, finite);
    for (int iEdge = 0; iEdge < 4; ++iEdge) {
        // The other three edges stay at their default 0.0, which is finite, so the edge under test
        // alone decides the result.
        FyGUI::StructScaleRect rect;
        double *pEdges[] = { &rect.dLeft, &rect.dTop, &rect.dRight, &rect.dBottom };
        *pEdges[iEdge] = value;
        QCOMPARE(TVWallScaleRule::IsFinite(rect), finite);
    }
}

void TestTVWallDefine::windowScaleNeedsFiniteEdgesInOrder_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<bool>("valid");
    QTest::newRow("whole screen") << 0.0 << 0.0 << 1.0 << 1.0 << true;
    // Order is strict on both axes: equal left and right, or equal top and bottom, is refused
    // because the window would have no area.
    QTest::newRow("zero area") << 0.5 << 0.5 << 0.5 << 0.5 << false;
    QTest::newRow("zero width") << 0.5 << 0.1 << 0.5 << 0.4 << false;
    QTest::newRow("zero height") << 0.1 << 0.4 << 0.5 << 0.4 << false;
    QTest::newRow("a hair beyond the edge") << -0.00006 << 0.0 << 1.00006 << 1.0 << true;
    QTest::newRow("overhanging the left edge") << -0.1 << 0.0 << 0.5 << 0.5 << true;
    QTest::newRow("overhanging the bottom edge") << 0.0 << 0.5 << 0.5 << 1.2 << true;
    // Position is not limited to 0..1. This window lies wholly outside the screen but passes,
    // since 1.5 < 3.0 and -2.0 < -1.0.
    QTest::newRow("beside the screen") << 1.5 << -2.0 << 3.0 << -1.0 << true;
    QTest::newRow("left above right") << 0.6 << 0.0 << 0.2 << 0.5 << false;
    QTest::newRow("top below bottom") << 0.0 << 0.7 << 0.5 << 0.3 << false;
    // Comparisons with NaN are false, so a rule that only rejected left >= right would let this
    // row through.
    QTest::newRow("nan") << std::nan("") << 0.0 << 0.5 << 0.5 << false;
    // 0.0 is less than infinity, so the order is fine here and only the finiteness check can
    // refuse it.
    QTest::newRow("infinite") << 0.0 << 0.0 << std::numeric_limits<double>::infinity() << 1.0
                              << false;
    QTest::newRow("huge is still finite") << 0.0 << 0.0 << 1e300 << 1.0 << true;
}

void TestTVWallDefine::windowScaleNeedsFiniteEdgesInOrder()
{
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, right);
    QFETCH(double, bottom);
    QFETCH(bool, valid);
    FyGUI::StructScaleRect rect;
    rect.dLeft = left;
    rect.dTop = top;
    rect.dRight = right;
    rect.dBottom = bottom;
    QCOMPARE(TVWallScaleRule::IsValidWindowScale(rect), valid);
}

class ScaleRectEmitter : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void SignalRect(const FyGUI::StructScaleRect &struScale);
};

class ScaleRectReceiver : public QObject
{
    Q_OBJECT
public:
    // Holds a copy, because the queued argument is gone once the slot returns.
    FyGUI::StructScaleRect received;
    int iCount = 0;
public Q_SLOTS:
    void OnRect(const FyGUI::StructScaleRect &struScale)
    {
        received = struScale;
        ++iCount;
    }
};

void TestTVWallDefine::scaleRectTravelsThroughQueuedSignals()
{
    // Must run before the emit: a queued connection copies its arguments through the metatype
    // system, and Qt drops the call with a warning if the type is unknown.
    UICommonMdl::RegisterTVWallMetaTypes();
    QCOMPARE(QMetaType::type("FyGUI::StructScaleRect"), qMetaTypeId<FyGUI::StructScaleRect>());
    ScaleRectEmitter emitter;
    ScaleRectReceiver receiver;
    // By string, as clients connect.
    QVERIFY(connect(&emitter, SIGNAL(SignalRect(FyGUI::StructScaleRect)), &receiver,
                    SLOT(OnRect(FyGUI::StructScaleRect)), Qt::QueuedConnection));
    FyGUI::StructScaleRect rect;
    // The values checked at the end differ from the defaults, so a default-built rectangle
    // arriving instead of the copy would fail.
    rect.dLeft = 0.125;
    rect.dBottom = 0.5;
    rect.bFreeMode = false;
    Q_EMIT emitter.SignalRect(rect);
    // A queued slot runs only from the event loop, so nothing has arrived yet; a direct connection
    // would already give 1 here. The next line spins the loop until the count is 1 or the wait
    // times out.
    QCOMPARE(receiver.iCount, 0);
    QTRY_COMPARE(receiver.iCount, 1);
    QCOMPARE(receiver.received.dLeft, 0.125);
    QCOMPARE(receiver.received.dBottom, 0.5);
    QVERIFY(!receiver.received.bFreeMode);
}

// Creates a QCoreApplication, which is enough for the queued delivery above and needs no display.
QTEST_GUILESS_MAIN(TestTVWallDefine)
#include "tst_tvwalldefine.moc"
