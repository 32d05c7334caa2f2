// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayEagleEye.h"

#include "TestSkin.h"

#include <QtTest>

#include <cmath>
#include <limits>

using UICommonMdl::FyTVWallDisplayEagleEye;

namespace {

// Drives the small overview of a TV wall with synthetic mouse events and checks its signals, its
// size and the pixels it paints. Most tests follow one path: write the skin images, create and
// show the widget, wait until it is exposed, expand it, then act on it and inspect the result. The
// images must exist before the widget is constructed, since its size is already checked right
// after that. The three image sizes fix the click positions used throughout, and each layer has
// its own colour so that one pixel tells which layer was painted there.
const QSize AreaSize(160, 90);
const QSize ShrinkSize(20, 20);
const QSize ExpandSize(24, 24);
const QColor AreaColor(10, 10, 10);
const QColor ShrinkColor(0, 200, 0);
const QColor ExpandColor(0, 0, 200);
// Must equal the colour the widget draws its grid lines with, because the counting helpers match
// colours exactly. The same holds for the red of the frame.
const QColor GridColor(77, 77, 80);
const QColor FrameColor(Qt::red);

void writeEagleEyeImages(TestSkin &skin)
{
    skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/EagleEyeArea.png"), AreaSize,
                    AreaColor);
    skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/ShrinkEagleEye.png"),
                    ShrinkSize, ShrinkColor);
    skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/ExpandEagleEye.png"),
                    ExpandSize, ExpandColor);
}

// Delivers the move synchronously, so a signal spy can be read right after the call. The event
// names no button as its cause but reports the left one as held, which is how Qt describes a drag;
// no press needs to come first.
void sendMove(QWidget *pWidget, const QPoint &pt)
{
    QMouseEvent event(QEvent::MouseMove, pt, pWidget->mapToGlobal(pt), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

// Works only on a collapsed, visible overview. The point (18, 18) lies inside the expand triangle,
// whose long side runs from (20, 0) to (0, 20).
void expand(FyTVWallDisplayEagleEye &eye)
{
    QTest::mouseClick(&eye, Qt::LeftButton, Qt::NoModifier, QPoint(18, 18));
}

// Counts exact matches only; a pixel blended by antialiasing or scaling would not be included.
int countInRow(const QImage &image, int iY, const QColor &color)
{
    int iCount = 0;
    for (int x = 0; x < image.width(); ++x)
        iCount += image.pixelColor(x, iY) == color ? 1 : 0;
    return iCount;
}

int countInColumn(const QImage &image, int iX, const QColor &color)
{
    int iCount = 0;
    for (int y = 0; y < image.height(); ++y)
        iCount += image.pixelColor(iX, y) == color ? 1 : 0;
    return iCount;
}

int countInImage(const QImage &image, const QColor &color)
{
    int iCount = 0;
    for (int y = 0; y < image.height(); ++y)
        iCount += countInRow(image, y, color);
    return iCount;
}

} // namespace

using IntList = QList<int>;

class TestFyTVWallDisplayEagleEye : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newOverviewIsCollapsedToTheExpandButton();
    void releaseOnExpandTriangleExpands();
    void releaseOnCollapseTriangleCollapses();
    void gridLinesFollowRowsAndColumns_data();
    void gridLinesFollowRowsAndColumns();
    void wholeWallFramesTheInnerArea();
    void partOfTheWallIsFramedWhereItLies();
    void clickCentresTheVisibleRectangleOnThePoint_data();
    void clickCentresTheVisibleRectangleOnThePoint();
    void dragReportsEveryMove();
    void dragOntoCollapseTriangleCollapsesMidDrag();
    void movesWhileCollapsedDoNothing();
    void missingImagesLeaveAnInertOverview();
    void nonFiniteDisplayRectDrawsNoFrame();
};

void TestFyTVWallDisplayEagleEye::newOverviewIsCollapsedToTheExpandButton()
{
    TestSkin skin;
    writeEagleEyeImages(skin);
    FyTVWallDisplayEagleEye eye;
    QVERIFY(eye.IsShrunk());
    QCOMPARE(eye.size(), ExpandSize);
    eye.show();
    QVERIFY(QTest::qWaitForWindowExposed(&eye));
    // The positions below are widget coordinates, which match image pixels at a device pixel ratio
    // of 1.
    const QImage image = eye.grab().toImage();
    QCOMPARE(image.pixelColor(0, 0), ExpandColor);
    QCOMPARE(image.pixelColor(23, 23), ExpandColor);

    QSignalSpy spy(&eye, &FyTVWallDisplayEagleEye::SignalAreaChanged);
    // The expand triangle is the shrink image's size: (20, 0), (20, 20), (0, 20).
    QTest::mouseClick(&eye, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // Still on the 24 x 24 widget but beyond the triangle, which ends at 20. The earlier click at
    // (3, 3) misses on the other side, above the diagonal.
    QTest::mouseClick(&eye, Qt::LeftButton, Qt::NoModifier, QPoint(22, 22));
    QCOMPARE(spy.count(), 0);
    QVERIFY(eye.IsShrunk());
    QCOMPARE(eye.size(), ExpandSize);
}

void TestFyTVWallDisplayEagleEye::releaseOnExpandTriangleExpands()
{
    TestSkin skin;
    writeEagleEyeImages(skin);
    FyTVWallDisplayEagleEye eye;
    eye.show();
    QVERIFY(QTest::qWaitForWindowExposed(&eye));
    QSignalSpy areaSpy(&eye, &FyTVWallDisplayEagleEye::SignalAreaChanged);
    QSignalSpy locateSpy(&eye, &FyTVWallDisplayEagleEye::SignalLocated);
    expand(eye);
    // Expanding reports a changed area but no location, so the click that opens the overview does
    // not also move the view.
    QCOMPARE(areaSpy.count(), 1);
    QCOMPARE(locateSpy.count(), 0);
    QVERIFY(!eye.IsShrunk());
    QCOMPARE(eye.size(), AreaSize);
}

void TestFyTVWallDisplayEagleEye::releaseOnCollapseTriangleCollapses()
{
    TestSkin skin;
    writeEagleEyeImages(skin);
    FyTVWallDisplayEagleEye eye;
    eye.show();
    QVERIFY(QTest::qWaitForWindowExposed(&eye));
    expand(eye);
    QSignalSpy areaSpy(&eye, &FyTVWallDisplayEagleEye::SignalAreaChanged);
    QSignalSpy locateSpy(&eye, &FyTVWallDisplayEagleEye::SignalLocated);
    // The shrink image fills the bottom-right 20 x 20 of the overview, from (140, 70). This point
    // is (17, 17) within it, well inside the triangle.
    QTest::mouseClick(&eye, Qt::LeftButton, Qt::NoModifier, QPoint(157, 87));
    QCOMPARE(areaSpy.count(), 1);
    QCOMPARE(locateSpy.count(), 0);
    QVERIFY(eye.IsShrunk());
    QCOMPARE(eye.size(), ExpandSize);
}

void TestFyTVWallDisplayEagleEye::gridLinesFollowRowsAndColumns_data()
{
    // The 160 x 90 overview has a 152 x 82 inner area starting at (4, 4).
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<IntList>("ys");
    QTest::addColumn<IntList>("xs");
    QTest::newRow("one monitor draws no line") << 1 << 1 << IntList() << IntList();
    // The inner area is divided evenly and rounded: 4 + 82 / 2 = 45 for the row, 4 + 152 / 3 =
    // 54.67 and 4 + 304 / 3 = 105.33 for the columns, hence 55 and 105.
    QTest::newRow("2 rows and 3 columns") << 2 << 3 << IntList { 45 } << IntList { 55, 105 };
    QTest::newRow("4 columns, one row") << 1 << 4 << IntList() << IntList { 42, 80, 118 };
}

void TestFyTVWallDisplayEagleEye::gridLinesFollowRowsAndColumns()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(IntList, ys);
    QFETCH(IntList, xs);
    TestSkin skin;
    writeEagleEyeImages(skin);
    FyTVWallDisplayEagleEye eye;
    eye.show();
    QVERIFY(QTest::qWaitForWindowExposed(&eye));
    expand(eye);
    eye.SetRowAndCol(rows, cols);
    const QImage image = eye.grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        // A row holding a horizontal line must have many grid pixels without spanning the full
        // width. Any other row may only be crossed by the vertical lines, one pixel each, so its
        // count cannot exceed their number. With a single monitor both lists are empty and no grid
        // pixel is allowed at all.
        const int iCount = countInRow(image, y, GridColor);
        if (ys.contains(y))
            QVERIFY2(iCount > 40 && iCount < image.width() - 2, qPrintable(QString::number(y)));
        else
            QVERIFY2(iCount <= xs.size(), qPrintable(QString::number(y)));
    }
    for (int x = 0; x < image.width(); ++x) {
        const int iCount = countInColumn(image, x, GridColor);
        if (xs.contains(x))
            QVERIFY2(iCount > 20 && iCount < image.height() - 2, qPrintable(QString::number(x)));
        else
            QVERIFY2(iCount <= ys.size(), qPrintable(QString::number(x)));
    }
}

void TestFyTVWallDisplayEagleEye::wholeWallFramesTheInnerArea()
{
    TestSkin skin;
    writeEagleEyeImages(skin);
    FyTVWallDisplayEagleEye eye;
    eye.show();
    QVERIFY(QTest::qWaitForWindowExposed(&eye));
    expand(eye);
    eye.SetDisplayRect(0, 0, 1, 1);
    const QImage image = eye.grab().toImage();
    // The frame lies on the outermost pixels of the inner area: 4 + 152 - 1 = 155 on the right and
    // 4 + 82 - 1 = 85 at the bottom.
    QCOMPARE(image.pixelColor(4, 45), FrameColor);
    QCOMPARE(image.pixelColor(155, 45), FrameColor);
    QCOMPARE(image.pixelColor(80, 4), FrameColor);
    QCOMPARE(image.pixelColor(80, 85), FrameColor);
    // The margin outside the frame and the middle inside it keep the background, so the frame is
    // an outline and not a filled rectangle.
    QCOMPARE(image.pixelColor(1, 45), AreaColor);
    QCOMPARE(image.pixelColor(80, 45), AreaColor);
    QCOMPARE(image.pixelColor(80, 88), AreaColor);
    QCOMPARE(image.pixelColor(159, 89), ShrinkColor);
}

void TestFyTVWallDisplayEagleEye::partOfTheWallIsFramedWhereItLies()
{
    TestSkin skin;
    writeEagleEyeImages(skin);
    FyTVWallDisplayEagleEye eye;
    eye.show();
    QVERIFY(QTest::qWaitForWindowExposed(&eye));
    expand(eye);
    // left 4 + 38 = 42, right 42 + 76 - 1 = 117; top 4 + 20.5 -> 25, bottom 25 + 41 - 1 = 65.
    eye.SetDisplayRect(0.25f, 0.25f, 0.5f, 0.5f);
    const QImage image = eye.grab().toImage();
    QCOMPARE(image.pixelColor(42, 45), FrameColor);
    QCOMPARE(image.pixelColor(117, 45), FrameColor);
    QCOMPARE(image.pixelColor(80, 25), FrameColor);
    QCOMPARE(image.pixelColor(80, 65), FrameColor);
    // The first two points lie left and right of the span 42 to 117, the third inside it.
    QCOMPARE(image.pixelColor(30, 45), AreaColor);
    QCOMPARE(image.pixelColor(130, 45), AreaColor);
    QCOMPARE(image.pixelColor(80, 45), AreaColor);
}

void TestFyTVWallDisplayEagleEye::clickCentresTheVisibleRectangleOnThePoint_data()
{
    QTest::addColumn<QPointF>("size");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QPointF>("located");
    // The reported position is the click as a fraction of the inner area minus half the visible
    // size: (80 - 4) / 152 = 0.5 and (45 - 4) / 82 = 0.5, each less 0.25.
    QTest::newRow("centre, half the wall")
        << QPointF(0.5, 0.5) << QPoint(80, 45) << QPointF(0.25, 0.25);
    QTest::newRow("centre, whole wall") << QPointF(1, 1) << QPoint(80, 45) << QPointF(0, 0);
    // The click is at fraction 0, so half of a third is subtracted from nothing. The negative
    // result is reported as it is, not limited to the wall.
    QTest::newRow("top-left corner, a third")
        << QPointF(1.0 / 3, 1.0 / 3) << QPoint(4, 4) << QPointF(-1.0 / 6, -1.0 / 6);
}

void TestFyTVWallDisplayEagleEye::clickCentresTheVisibleRectangleOnThePoint()
{
    QFETCH(QPointF, size);
    QFETCH(QPoint, click);
    QFETCH(QPointF, located);
    TestSkin skin;
    writeEagleEyeImages(skin);
    FyTVWallDisplayEagleEye eye;
    eye.show();
    QVERIFY(QTest::qWaitForWindowExposed(&eye));
    expand(eye);
    eye.SetDisplayRect(0, 0, float(size.x()), float(size.y()));
    QSignalSpy spy(&eye, &FyTVWallDisplayEagleEye::SignalLocated);
    QTest::mouseClick(&eye, Qt::LeftButton, Qt::NoModifier, click);
    QCOMPARE(spy.count(), 1);
    // The signal's values are read as float while the table holds double, so thirds and sixths
    // agree only within a tolerance.
    QVERIFY(qAbs(spy.at(0).at(0).toFloat() - located.x()) < 1e-5);
    QVERIFY(qAbs(spy.at(0).at(1).toFloat() - located.y()) < 1e-5);
    QVERIFY(!eye.IsShrunk());
}

void TestFyTVWallDisplayEagleEye::dragReportsEveryMove()
{
    TestSkin skin;
    writeEagleEyeImages(skin);
    FyTVWallDisplayEagleEye eye;
    eye.show();
    QVERIFY(QTest::qWaitForWindowExposed(&eye));
    expand(eye);
    eye.SetDisplayRect(0, 0, 0.5f, 0.5f);
    QSignalSpy spy(&eye, &FyTVWallDisplayEagleEye::SignalLocated);
    QTest::mousePress(&eye, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    sendMove(&eye, QPoint(60, 30));
    sendMove(&eye, QPoint(80, 45));
    sendMove(&eye, QPoint(100, 50));
    QTest::mouseRelease(&eye, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    // Three moves and the release report a location; the press reports none.
    QCOMPARE(spy.count(), 4);
    // Index 1 is the move to (80, 45), the centre of the inner area: 0.5 - 0.25 = 0.25.
    QVERIFY(qAbs(spy.at(1).at(0).toFloat() - 0.25f) < 1e-5);
    QVERIFY(spy.at(2).at(0).toFloat() > spy.at(0).at(0).toFloat());
    // The release is at the same point as the last move, so it must repeat exactly the same
    // location.
    QCOMPARE(spy.at(3), spy.at(2));
}

void TestFyTVWallDisplayEagleEye::dragOntoCollapseTriangleCollapsesMidDrag()
{
    TestSkin skin;
    writeEagleEyeImages(skin);
    FyTVWallDisplayEagleEye eye;
    eye.show();
    QVERIFY(QTest::qWaitForWindowExposed(&eye));
    expand(eye);
    QSignalSpy areaSpy(&eye, &FyTVWallDisplayEagleEye::SignalAreaChanged);
    QSignalSpy locateSpy(&eye, &FyTVWallDisplayEagleEye::SignalLocated);
    QTest::mousePress(&eye, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    sendMove(&eye, QPoint(120, 60));
    // Relative to the shrink image this is (16, 16), inside the collapse triangle. The overview
    // collapses on this move, before the button is released.
    sendMove(&eye, QPoint(156, 86));
    QCOMPARE(areaSpy.count(), 1);
    QVERIFY(eye.IsShrunk());
    QCOMPARE(eye.size(), ExpandSize);
    // The drag is over once the overview has collapsed. Neither this move nor the release that
    // follows may expand it again or report a location.
    sendMove(&eye, QPoint(10, 10));
    QTest::mouseRelease(&eye, Qt::LeftButton, Qt::NoModifier, QPoint(156, 86));
    QCOMPARE(areaSpy.count(), 1);
    // The one location comes from the move to (120, 60); the move that collapsed the overview
    // added none.
    QCOMPARE(locateSpy.count(), 1);
}

void TestFyTVWallDisplayEagleEye::movesWhileCollapsedDoNothing()
{
    TestSkin skin;
    writeEagleEyeImages(skin);
    FyTVWallDisplayEagleEye eye;
    eye.show();
    QVERIFY(QTest::qWaitForWindowExposed(&eye));
    QSignalSpy areaSpy(&eye, &FyTVWallDisplayEagleEye::SignalAreaChanged);
    QSignalSpy locateSpy(&eye, &FyTVWallDisplayEagleEye::SignalLocated);
    // This point would expand the overview on a click, but a move alone must not, even with the
    // button reported as held.
    sendMove(&eye, QPoint(18, 18));
    sendMove(&eye, QPoint(5, 5));
    QCOMPARE(areaSpy.count(), 0);
    QCOMPARE(locateSpy.count(), 0);
}

void TestFyTVWallDisplayEagleEye::missingImagesLeaveAnInertOverview()
{
    TestSkin skin;
    // No images are written here, which leaves the widget with an empty size.
    FyTVWallDisplayEagleEye eye;
    QVERIFY(eye.size().isEmpty());
    QSignalSpy areaSpy(&eye, &FyTVWallDisplayEagleEye::SignalAreaChanged);
    QSignalSpy locateSpy(&eye, &FyTVWallDisplayEagleEye::SignalLocated);
    // The widget has no area for a click to land in, so the release is built by hand and sent to
    // it directly.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&eye, &release);
    sendMove(&eye, QPoint(0, 0));
    QCOMPARE(areaSpy.count(), 0);
    QCOMPARE(locateSpy.count(), 0);
    // Nothing is compared after this; the test passes if setting a grid and painting without
    // images simply return.
    eye.SetRowAndCol(3, 3);
    eye.grab();
}

void TestFyTVWallDisplayEagleEye::nonFiniteDisplayRectDrawsNoFrame()
{
    TestSkin skin;
    writeEagleEyeImages(skin);
    FyTVWallDisplayEagleEye eye;
    eye.show();
    QVERIFY(QTest::qWaitForWindowExposed(&eye));
    expand(eye);
    // Every ordered comparison with NaN is false, so a check that only rejects values below or
    // above a limit would let it through.
    const float fNan = std::numeric_limits<float>::quiet_NaN();
    const float fInf = std::numeric_limits<float>::infinity();
    eye.SetDisplayRect(fNan, 0, 0.5f, fInf);
    QCOMPARE(countInImage(eye.grab().toImage(), FrameColor), 0);
    // This value is finite, so a test for NaN and infinity does not catch it, yet multiplied by
    // the inner width of 152 it is far beyond the range of int.
    eye.SetDisplayRect(3e30f, 0, 0.5f, 0.5f);
    QCOMPARE(countInImage(eye.grab().toImage(), FrameColor), 0);
    // Extreme counts must neither stop the painting nor suppress the grid entirely. Only the
    // presence of grid pixels is checked, not where they are.
    eye.SetRowAndCol(std::numeric_limits<int>::max(), std::numeric_limits<int>::min());
    QVERIFY(countInImage(eye.grab().toImage(), GridColor) > 0);
}

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestFyTVWallDisplayEagleEye)
#include "tst_fytvwalldisplayeagleeye.moc"
