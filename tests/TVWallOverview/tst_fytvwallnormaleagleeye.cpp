// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalEagleEye.h"

#include "TestSkin.h"

#include <QtTest>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>

#include <limits>

using UICommonMdl::FyTVWallNormalEagleEye;

namespace {

// The three image sizes differ so that a measured size or position shows which image it came from.
// The collapsed item is expected to be 20 pixels wide, from the shrink image, although the expand
// image drawn on it is 24.
const QSize AreaSize(160, 90);
const QSize ShrinkSize(20, 20);
const QSize ExpandSize(24, 24);
// The tests compare pixels with exact equality, so these five colours must stay distinct.
// GridColor and FrameColor have to equal the pens the overview paints with, while the other three
// are painted into the skin images below.
const QColor AreaColor(10, 10, 10);
const QColor ShrinkColor(0, 200, 0);
const QColor ExpandColor(0, 0, 200);
const QColor GridColor(77, 77, 80);
const QColor FrameColor(Qt::red);

// Call this before constructing the overview, whose polygon is expected to have the image's size
// straight after construction. Passing false for a flag leaves that group of images out, which is
// how the missing-image tests are set up.
void writeEagleEyeImages(TestSkin &skin, bool bArea = true, bool bButtons = true)
{
    if (bArea)
        skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/EagleEyeArea.png"),
                        AreaSize, AreaColor);
    if (bButtons) {
        skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/ShrinkEagleEye.png"),
                        ShrinkSize, ShrinkColor);
        skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/ExpandEagleEye.png"),
                        ExpandSize, ExpandColor);
    }
}

// A plain 800 x 400 scene in a 400 x 200 view with the overview in its bottom-right corner,
// standing in for the editing view.
class Fixture
{
public:
    Fixture()
        : m_scene(0, 0, 800, 400)
        , m_view(&m_scene)
    {
        // Without a frame and with scroll bars hidden the viewport is exactly 400 x 200, which the
        // corner arithmetic in PlaceEye() relies on. Hidden scroll bars still hold a value, so the
        // tests can scroll through them.
        m_view.setFrameShape(QFrame::NoFrame);
        m_view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view.resize(400, 200);
        m_pEye = new FyTVWallNormalEagleEye;
        // The scene takes ownership here, so m_pEye needs no delete unless a test removes the item
        // from the scene again.
        m_scene.addItem(m_pEye);
    }

    bool Show()
    {
        m_view.show();
        if (!QTest::qWaitForWindowExposed(&m_view))
            return false;
        // Scrolling to the origin gives the tests a known start, the scene's top-left 400 x 200.
        // It must come before PlaceEye(), which maps a viewport point through the current scroll
        // position.
        m_view.horizontalScrollBar()->setValue(0);
        m_view.verticalScrollBar()->setValue(0);
        PlaceEye();
        return true;
    }

    // Subtracts the item's size from the viewport size and maps the result to the scene. The item
    // ignores view transformations, so its size is already in pixels: collapsed it goes to
    // viewport point (380, 180), expanded to (240, 110). Call it again after the item's size or
    // the zoom changes, or a click may land outside the viewport.
    void PlaceEye()
    {
        const QRectF rect = m_pEye->boundingRect();
        m_pEye->setPos(m_view.mapToScene(
            QPoint(400 - static_cast<int>(rect.width()), 200 - static_cast<int>(rect.height()))));
    }

    // A left click at a point of the overview's own coordinates, through the viewport.
    void ClickEye(const QPointF &ptItem)
    {
        // deviceTransform() takes ItemIgnoresTransformations into account. Mapping through the
        // scene would multiply the offset inside the item by the zoom and miss the intended point.
        const QPoint pt = m_pEye->deviceTransform(m_view.viewportTransform()).map(ptItem).toPoint();
        QTest::mouseClick(m_view.viewport(), Qt::LeftButton, Qt::NoModifier, pt);
    }

    // Clicks (18, 18), inside the collapsed triangle because 18 + 18 is more than 20. The item
    // then grows from its top-left corner out of the viewport, so it is moved back into the corner
    // before further clicks. A spy created earlier counts one signal for this.
    void Expand()
    {
        ClickEye(QPointF(ShrinkSize.width() - 2, ShrinkSize.height() - 2));
        PlaceEye();
    }

    // The integer centre of a 400 x 200 rectangle is (199, 99), so at zoom 1 the result can lie
    // one scene unit before the true centre. The zoom test's tolerance of 1.0 covers this.
    QPointF ViewCentre() const { return m_view.mapToScene(m_view.viewport()->rect().center()); }

    QImage Paint()
    {
        const QRectF rect = m_pEye->boundingRect();
        // An item with empty bounds would give a null image, on which no painter can start, so the
        // image is at least 1 x 1.
        QImage image(rect.size().toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        // paint() is called directly, which works without a scene and keeps other scene content
        // out of the image.
        m_pEye->paint(&painter, &option, nullptr);
        return image;
    }

    // The scene is declared before the view because the view is constructed with its address and
    // must be destroyed first.
    QGraphicsScene m_scene;
    QGraphicsView m_view;
    FyTVWallNormalEagleEye *m_pEye = nullptr;
};

// Counts exact matches only, so a blended or antialiased pixel does not count.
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

} // namespace

using IntList = QList<int>;

// A test first creates a TestSkin and writes the images, then builds the overview, so the skin
// also outlives the item. Slots ending in _data supply the rows for the slot of the same name,
// which reads them with QFETCH.
class TestFyTVWallNormalEagleEye : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newOverviewIsCollapsedToTheShrinkTriangle();
    void collapsedOverviewDrawsOnlyTheExpandButton();
    void releaseOnExpandTriangleExpands();
    void releaseOutsideExpandTriangleDoesNothing();
    void releaseOnCollapseTriangleCollapsesInsteadOfScrolling();
    void clickCentresTheViewAtAnyZoom_data();
    void clickCentresTheViewAtAnyZoom();
    void shrinkOnlyActsWhenExpanded();
    void gridLinesFollowRowsAndColumns_data();
    void gridLinesFollowRowsAndColumns();
    void frameShowsTheVisiblePart();
    void withoutViewOnlyImagesAreDrawn();
    void missingAreaImageDrawsNothing();
    void missingButtonImagesLockTheState();
    void absurdGridCountsPaintQuickly();
};

void TestFyTVWallNormalEagleEye::newOverviewIsCollapsedToTheShrinkTriangle()
{
    TestSkin skin;
    writeEagleEyeImages(skin);
    FyTVWallNormalEagleEye eye;
    QVERIFY(eye.IsShrunk());
    // The triangle is the lower right half of the 20 x 20 square: a point belongs to it when x + y
    // is at least 20.
    QCOMPARE(eye.polygon(), QPolygonF({ QPointF(20, 0), QPointF(20, 20), QPointF(0, 20) }));
    QCOMPARE(eye.boundingRect(), QRectF(0, 0, 20, 20));
    QCOMPARE(eye.zValue(), 6500.0);
    QVERIFY(eye.flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(eye.flags() & QGraphicsItem::ItemIgnoresTransformations);
    QVERIFY(eye.acceptHoverEvents());
}

void TestFyTVWallNormalEagleEye::collapsedOverviewDrawsOnlyTheExpandButton()
{
    TestSkin skin;
    writeEagleEyeImages(skin);
    Fixture fixture;
    QVERIFY(fixture.Show());
    const QImage image = fixture.Paint();
    QCOMPARE(image.size(), QSize(20, 20));
    // The 24 x 24 expand image is drawn with its bottom-right corner on the item's.
    QCOMPARE(image.pixelColor(0, 0), ExpandColor);
    // The image starts at 20 - 24 = -4 in both directions, so it covers the whole item, including
    // the corner outside the clickable triangle.
    QCOMPARE(image.pixelColor(19, 19), ExpandColor);
}

void TestFyTVWallNormalEagleEye::releaseOnExpandTriangleExpands()
{
    TestSkin skin;
    writeEagleEyeImages(skin);
    Fixture fixture;
    QVERIFY(fixture.Show());
    QSignalSpy spy(fixture.m_pEye, &FyTVWallNormalEagleEye::SignalAreaChanged);
    fixture.ClickEye(QPointF(18, 18));
    QCOMPARE(spy.count(), 1);
    QVERIFY(!fixture.m_pEye->IsShrunk());
    QCOMPARE(fixture.m_pEye->boundingRect(), QRectF(QPointF(0, 0), AreaSize));
    QVERIFY(fixture.m_pEye->isSelected());
}

void TestFyTVWallNormalEagleEye::releaseOutsideExpandTriangleDoesNothing()
{
    TestSkin skin;
    writeEagleEyeImages(skin);
    Fixture fixture;
    QVERIFY(fixture.Show());
    QSignalSpy spy(fixture.m_pEye, &FyTVWallNormalEagleEye::SignalAreaChanged);
    // (2, 2) lies in the 20 x 20 bounding rectangle but outside the triangle, as 2 + 2 is less
    // than 20. This tells a hit test on the triangle from one on the bounds.
    fixture.ClickEye(QPointF(2, 2));
    QCOMPARE(spy.count(), 0);
    QVERIFY(fixture.m_pEye->IsShrunk());
}

void TestFyTVWallNormalEagleEye::releaseOnCollapseTriangleCollapsesInsteadOfScrolling()
{
    TestSkin skin;
    writeEagleEyeImages(skin);
    Fixture fixture;
    QVERIFY(fixture.Show());
    fixture.Expand();
    QVERIFY(!fixture.m_pEye->IsShrunk());
    // The centre is taken after expanding, because an expanded overview also reacts to clicks by
    // moving the view. The click at (157, 87) falls in the collapse triangle, so that reaction
    // must not happen.
    const QPointF centre = fixture.ViewCentre();
    QSignalSpy spy(fixture.m_pEye, &FyTVWallNormalEagleEye::SignalAreaChanged);
    fixture.ClickEye(QPointF(AreaSize.width() - 3, AreaSize.height() - 3));
    QCOMPARE(spy.count(), 1);
    QVERIFY(fixture.m_pEye->IsShrunk());
    QCOMPARE(fixture.m_pEye->boundingRect(), QRectF(0, 0, 20, 20));
    QCOMPARE(fixture.ViewCentre(), centre);
}

void TestFyTVWallNormalEagleEye::clickCentresTheViewAtAnyZoom_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QPointF>("click");
    QTest::addColumn<QPointF>("centre");
    // The expected centre is the click's share of the full 160 x 90 area applied to the 800 x 400
    // scene. In the last row 120 / 160 * 800 = 600 and 27 / 90 * 400 = 120. At zoom 4 the view
    // shows 100 x 50 scene units, so that centre is reachable without hitting a scroll limit.
    QTest::newRow("middle at zoom 1") << 1.0 << QPointF(80, 45) << QPointF(400, 200);
    QTest::newRow("middle at zoom 2") << 2.0 << QPointF(80, 45) << QPointF(400, 200);
    QTest::newRow("middle at zoom 3.5") << 3.5 << QPointF(80, 45) << QPointF(400, 200);
    QTest::newRow("three quarters at zoom 4") << 4.0 << QPointF(120, 27) << QPointF(600, 120);
}

void TestFyTVWallNormalEagleEye::clickCentresTheViewAtAnyZoom()
{
    QFETCH(qreal, zoom);
    QFETCH(QPointF, click);
    QFETCH(QPointF, centre);
    TestSkin skin;
    writeEagleEyeImages(skin);
    Fixture fixture;
    QVERIFY(fixture.Show());
    fixture.Expand();
    // The zoom changes which scene point lies under the viewport corner, so PlaceEye() has to
    // follow it. The spy comes later still, to leave the expanding click uncounted.
    fixture.m_view.setTransform(QTransform::fromScale(zoom, zoom));
    fixture.PlaceEye();
    QSignalSpy spy(fixture.m_pEye, &FyTVWallNormalEagleEye::SignalAreaChanged);
    fixture.ClickEye(click);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!fixture.m_pEye->IsShrunk());
    const QPointF shown = fixture.ViewCentre();
    QVERIFY2(qAbs(shown.x() - centre.x()) <= 1.0 && qAbs(shown.y() - centre.y()) <= 1.0,
             qPrintable(QStringLiteral("centre %1, %2").arg(shown.x()).arg(shown.y())));
}

void TestFyTVWallNormalEagleEye::shrinkOnlyActsWhenExpanded()
{
    TestSkin skin;
    writeEagleEyeImages(skin);
    Fixture fixture;
    QVERIFY(fixture.Show());
    QSignalSpy spy(fixture.m_pEye, &FyTVWallNormalEagleEye::SignalAreaChanged);
    // Shrinking a collapsed overview must be silent, otherwise listeners would be told of a change
    // that did not happen.
    fixture.m_pEye->ShrinkEagleEye();
    QCOMPARE(spy.count(), 0);
    fixture.Expand();
    QCOMPARE(spy.count(), 1);
    fixture.m_pEye->ShrinkEagleEye();
    QCOMPARE(spy.count(), 2);
    QVERIFY(fixture.m_pEye->IsShrunk());
    QCOMPARE(fixture.m_pEye->polygon().size(), 3);
}

void TestFyTVWallNormalEagleEye::gridLinesFollowRowsAndColumns_data()
{
    // The 160 x 90 area has a 152 x 82 inner area starting at (4, 4).
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<IntList>("ys");
    QTest::addColumn<IntList>("xs");
    // Lines sit at the rounded inner divisions. Two rows give 4 + 82 / 2 = 45; three columns give
    // 4 + 152 / 3 = 54.7 and 4 + 304 / 3 = 105.3, so 55 and 105. N rows need N - 1 lines, hence
    // none for one monitor.
    QTest::newRow("one monitor draws no line") << 1 << 1 << IntList() << IntList();
    QTest::newRow("2 rows and 3 columns") << 2 << 3 << IntList { 45 } << IntList { 55, 105 };
    QTest::newRow("3 rows, one column") << 3 << 1 << IntList { 31, 59 } << IntList();
    QTest::newRow("zero and negative counts draw nothing") << 0 << -4 << IntList() << IntList();
}

void TestFyTVWallNormalEagleEye::gridLinesFollowRowsAndColumns()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(IntList, ys);
    QFETCH(IntList, xs);
    TestSkin skin;
    writeEagleEyeImages(skin);
    Fixture fixture;
    QVERIFY(fixture.Show());
    fixture.Expand();
    fixture.m_pEye->SetRowAndCol(rows, cols);
    const QImage image = fixture.Paint();
    QCOMPARE(image.size(), AreaSize);
    // A row without a line of its own may still hold one grid pixel for each column line crossing
    // it, so that many are allowed. The column loop below applies the same rule with the row
    // lines.
    const int iColumnLines = xs.size();
    for (int y = 0; y < image.height(); ++y) {
        const int iCount = countInRow(image, y, GridColor);
        if (ys.contains(y)) {
            // Dashed: many pixels of the line, but not all of them.
            QVERIFY2(iCount > 40 && iCount < image.width() - 2, qPrintable(QString::number(y)));
        } else {
            QVERIFY2(iCount <= iColumnLines, qPrintable(QString::number(y)));
        }
    }
    for (int x = 0; x < image.width(); ++x) {
        const int iCount = countInColumn(image, x, GridColor);
        if (xs.contains(x))
            QVERIFY2(iCount > 20 && iCount < image.height() - 2, qPrintable(QString::number(x)));
        else
            QVERIFY2(iCount <= ys.size(), qPrintable(QString::number(x)));
    }
}

void TestFyTVWallNormalEagleEye::frameShowsTheVisiblePart()
{
    TestSkin skin;
    writeEagleEyeImages(skin);
    Fixture fixture;
    QVERIFY(fixture.Show());
    fixture.Expand();

    // The view shows the scene's top-left quarter: frame (3, 3) to (78.5, 43.5).
    QImage image = fixture.Paint();
    QCOMPARE(image.pixelColor(3, 20), FrameColor);
    QCOMPARE(image.pixelColor(78, 20), FrameColor);
    QCOMPARE(image.pixelColor(40, 3), FrameColor);
    QCOMPARE(image.pixelColor(40, 43), FrameColor);
    QCOMPARE(image.pixelColor(40, 20), AreaColor);
    QCOMPARE(image.pixelColor(100, 20), AreaColor);
    QCOMPARE(image.pixelColor(40, 60), AreaColor);
    // The corner shows the collapse button, painted in ShrinkColor, on the expanded area.
    QCOMPARE(image.pixelColor(AreaSize.width() - 1, AreaSize.height() - 1), ShrinkColor);

    // Scrolled to the right half the frame runs from 81.5 to 157.
    fixture.m_view.horizontalScrollBar()->setValue(400);
    // Nothing is called on the item between scrolling and painting, so the frame has to be worked
    // out from the view at paint time. Its width stays 75.5, as 78.5 - 3 equals 157 - 81.5.
    image = fixture.Paint();
    QCOMPARE(image.pixelColor(81, 20), FrameColor);
    QCOMPARE(image.pixelColor(156, 20), FrameColor);
    QCOMPARE(image.pixelColor(40, 20), AreaColor);
    QCOMPARE(image.pixelColor(3, 20), AreaColor);
}

void TestFyTVWallNormalEagleEye::withoutViewOnlyImagesAreDrawn()
{
    TestSkin skin;
    writeEagleEyeImages(skin);
    Fixture fixture;
    QVERIFY(fixture.Show());
    fixture.Expand();
    // Two rows and three columns would give visible lines with a view, which makes the zero counts
    // below meaningful.
    fixture.m_pEye->SetRowAndCol(2, 3);
    fixture.m_scene.removeItem(fixture.m_pEye);
    // removeItem() hands ownership to the caller. The pointer is declared after the fixture, so
    // the item is deleted first, and the scene no longer holds it.
    std::unique_ptr<FyTVWallNormalEagleEye> pEye(fixture.m_pEye);
    const QImage image = fixture.Paint();
    for (int y = 0; y < image.height(); ++y) {
        QCOMPARE(countInRow(image, y, GridColor), 0);
        QCOMPARE(countInRow(image, y, FrameColor), 0);
    }
    QCOMPARE(image.pixelColor(40, 20), AreaColor);
    QCOMPARE(image.pixelColor(AreaSize.width() - 1, AreaSize.height() - 1), ShrinkColor);
}

void TestFyTVWallNormalEagleEye::missingAreaImageDrawsNothing()
{
    TestSkin skin;
    writeEagleEyeImages(skin, false, true);
    Fixture fixture;
    QVERIFY(fixture.Show());
    QImage image = fixture.Paint();
    QCOMPARE(countInRow(image, 10, ExpandColor), 0);
    QSignalSpy spy(fixture.m_pEye, &FyTVWallNormalEagleEye::SignalAreaChanged);
    fixture.ClickEye(QPointF(18, 18));
    // The triangle depends on the shrink image alone, so the state still toggles without an area
    // image. The expanded item then has empty bounds, and the last Paint() checks that drawing
    // copes with that.
    QCOMPARE(spy.count(), 1);
    QVERIFY(fixture.m_pEye->boundingRect().isEmpty());
    fixture.Paint();
}

void TestFyTVWallNormalEagleEye::missingButtonImagesLockTheState()
{
    TestSkin skin;
    writeEagleEyeImages(skin, true, false);
    Fixture fixture;
    QVERIFY(fixture.Show());
    // The clickable triangle gets its size from the button image. Without one the bounds are empty
    // and the overview stays collapsed.
    QVERIFY(fixture.m_pEye->boundingRect().isEmpty());
    QSignalSpy spy(fixture.m_pEye, &FyTVWallNormalEagleEye::SignalAreaChanged);
    fixture.ClickEye(QPointF(0, 0));
    QCOMPARE(spy.count(), 0);
    QVERIFY(fixture.m_pEye->IsShrunk());
}

void TestFyTVWallNormalEagleEye::absurdGridCountsPaintQuickly()
{
    TestSkin skin;
    writeEagleEyeImages(skin);
    Fixture fixture;
    QVERIFY(fixture.Show());
    fixture.Expand();
    // No time is measured here. A paint that looped once per row would need over two billion
    // steps, so it would show as a test that hardly ends.
    fixture.m_pEye->SetRowAndCol(std::numeric_limits<int>::max(), 100000000);
    const QImage image = fixture.Paint();
    // Lines closer than a pixel fill every inner row and column.
    QVERIFY(countInRow(image, 30, GridColor) > 0);
    QVERIFY(countInColumn(image, 30, GridColor) > 0);
}

QTEST_MAIN(TestFyTVWallNormalEagleEye)
#include "tst_fytvwallnormaleagleeye.moc"
