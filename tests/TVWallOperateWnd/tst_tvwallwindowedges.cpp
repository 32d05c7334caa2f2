// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace UICommonMdl;

// Where a window's edges may lie, in both views through the facade: windows may overhang
// their screen, what is exported rebuilds the same windows, and a click's jitter draws none.
namespace {

// The values SetShowMode() takes for the two views. They also fill the "mode" column of the tables
// below.
constexpr int EditingMode = 0;
constexpr int LiveMode = 1;

FyGUI::StructScaleRect scale(double dLeft, double dTop, double dRight, double dBottom)
{
    return FyGUI::StructScaleRect { dLeft, dTop, dRight, dBottom, true };
}

// Turns an exported window back into fractions of its screen, the reverse of the export. The grid
// size is held as a double so that the division keeps its fraction: with 8192 steps to a screen,
// 12288 becomes 1.5 and -6144 becomes -0.75.
FyGUI::StructScaleRect fromGrid(const MorrowLogic::tagVideoWallWindow &window)
{
    const double dGrid = TVWallScaleRule::ExportGridSize;
    return scale(window.iLeft / dGrid, window.iTop / dGrid, window.iRight / dGrid,
                 window.iBottom / dGrid);
}

QString describe(const FyGUI::StructScaleRect &rect)
{
    return QStringLiteral("(%1, %2, %3, %4)")
        .arg(rect.dLeft)
        .arg(rect.dTop)
        .arg(rect.dRight)
        .arg(rect.dBottom);
}

// The four exported edges as text, so that one comparison covers them and a failure prints them
// side by side.
QString gridOf(const MorrowLogic::tagVideoWallWindow &window)
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(window.iLeft)
        .arg(window.iTop)
        .arg(window.iRight)
        .arg(window.iBottom);
}

// The point is in the widget's own coordinates and may lie outside it. The event is sent straight
// to the widget, just as a widget keeps receiving the mouse while a button is held in it.
void sendMouse(QWidget *pWidget, QEvent::Type eType, const QPoint &pt, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(eType, pt, pWidget->mapToGlobal(pt), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

void drag(QWidget *pWidget, const QPoint &ptFrom, const QPoint &ptTo)
{
    sendMouse(pWidget, QEvent::MouseButtonPress, ptFrom, Qt::LeftButton, Qt::LeftButton);
    // Four moves of equal length, the last one at ptTo itself, so the release comes where the
    // pointer already is.
    for (int i = 1; i <= 4; ++i)
        sendMouse(pWidget, QEvent::MouseMove, ptFrom + (ptTo - ptFrom) * i / 4, Qt::NoButton,
                  Qt::LeftButton);
    sendMouse(pWidget, QEvent::MouseButtonRelease, ptTo, Qt::LeftButton, Qt::NoButton);
}

// A shown facade in either mode with a wall of two screens side by side.
class Wall
{
public:
    // Each screen takes one half of the wall. The mode is chosen before the grid and the screens
    // are given, since these go to the view of that mode.
    explicit Wall(int iMode)
    {
        m_facade.resize(1000, 500);
        m_facade.SetShowMode(iMode);
        m_facade.SetTVWallGridCount(2, 2);
        m_facade.AddScreen(scale(0, 0, 0.5, 1), QVariant());
        m_facade.AddScreen(scale(0.5, 0, 1, 1), QVariant());
        m_facade.show();
        // The result is kept because a constructor cannot end a test; tests that need a shown
        // window check m_bShown first.
        m_bShown = QTest::qWaitForWindowExposed(&m_facade);
    }

    // Drags from one point to another given as fractions of screen iScreen (beyond 0..1 lies
    // outside it), as the user's mouse does.
    void Drag(int iScreen, const QPointF &ptFrom, const QPointF &ptTo)
    {
        // The editing view is one scene that holds both screens, so a point is first placed in the
        // scene. For screen 0 the fraction 1.3 lies at 0.65 of the scene's width, which is over
        // screen 1.
        if (FyTVWallNormalWnd *pView = m_facade.findChild<FyTVWallNormalWnd *>()) {
            const QRectF screen = pView->sceneRect();
            const double dLeft = iScreen * screen.width() / 2;
            const auto toView = [&](const QPointF &pt) {
                return pView->mapFromScene(
                    QPointF(dLeft + pt.x() * screen.width() / 2, pt.y() * screen.height()));
            };
            drag(pView->viewport(), toView(ptFrom), toView(ptTo));
            return;
        }
        FyTVWallDisplayScreen *pScreen = Screen(iScreen);
        QWidget *pArea = pScreen->viewport();
        // In the live view each screen has an area of its own. A fraction above 1 gives a point
        // beyond that area's edge, and the events still go to the area where the drag began.
        const auto toArea = [pArea](const QPointF &pt) {
            return QPoint(qRound(pt.x() * pArea->width()), qRound(pt.y() * pArea->height()));
        };
        drag(pArea, toArea(ptFrom), toArea(ptTo));
    }

    // Drags by a few pixels from the middle of screen 0.
    void DragPixels(const QPoint &ptBy)
    {
        QWidget *pTarget = nullptr;
        QPoint ptFrom;
        if (FyTVWallNormalWnd *pView = m_facade.findChild<FyTVWallNormalWnd *>()) {
            pTarget = pView->viewport();
            // A quarter of the scene's width and half its height is the middle of screen 0, which
            // fills the left half. The distance is added in view pixels, so it does not depend on
            // the scale of the scene.
            ptFrom = pView->mapFromScene(
                QPointF(pView->sceneRect().width() / 4, pView->sceneRect().height() / 2));
        } else {
            pTarget = Screen(0)->viewport();
            ptFrom = pTarget->rect().center();
        }
        drag(pTarget, ptFrom, ptFrom + ptBy);
    }

    // Takes the screen by its place in the list of child screens and returns null when there is no
    // such place, as in the editing view.
    FyTVWallDisplayScreen *Screen(int iScreen) const
    {
        const auto screens = m_facade.findChildren<FyTVWallDisplayScreen *>();
        for (FyTVWallDisplayScreen *pScreen : screens) {
            if (screens.indexOf(pScreen) == iScreen)
                return pScreen;
        }
        return nullptr;
    }

    std::vector<MorrowLogic::tagVideoWallScene> Export()
    {
        std::vector<MorrowLogic::tagVideoWallScene> scenes;
        m_facade.GetLocalSceneInfo(scenes);
        return scenes;
    }

    FyTVWallOperateWnd m_facade;
    bool m_bShown = false;
};

// The two views hold a window's edges with different precision, so a comparison with the rectangle
// asked for needs the tolerance of the view under test.
double precisionOf(int iMode)
{
    return iMode == EditingMode ? TVWallScaleRule::EditingPrecision
                                : TVWallScaleRule::DisplayPrecision;
}

} // namespace

class TestTVWallWindowEdges : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void overhangingWindowsOpenExportAndRebuild_data();
    void overhangingWindowsOpenExportAndRebuild();
    void rectanglesWithoutAreaOrFiniteEdgesAreRefused_data();
    void rectanglesWithoutAreaOrFiniteEdgesAreRefused();
    void areaDrawnPastTheScreensEdgeOpens_data();
    void areaDrawnPastTheScreensEdgeOpens();
    void jitterOfAClickDrawsNothing_data();
    void jitterOfAClickDrawsNothing();
    void overhangingLiveWindowKeepsItsBorderInside();
};

// Runs once before the tables are built and the signals are recorded, both of which carry
// StructScaleRect values inside a QVariant.
void TestTVWallWindowEdges::initTestCase()
{
    RegisterTVWallMetaTypes();
}

void TestTVWallWindowEdges::overhangingWindowsOpenExportAndRebuild_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<FyGUI::StructScaleRect>("rect");
    QTest::addColumn<FyGUI::StructScaleRect>("moved");
    QTest::addColumn<QString>("grid");
    const struct
    {
        const char *pszName;
        FyGUI::StructScaleRect rect;
        FyGUI::StructScaleRect moved;
        // What "moved" becomes on the export grid of 8192 steps, without clamping to 0 or 8192:
        // 1.5 gives 12288, and -0.001 gives -8.192, exported as -8. "rect" has no expected text,
        // as it is checked only by its fractions.
        const char *pszGrid;
    } cases[] = {
        { "past the right edge", scale(0.5, 0.25, 1.25, 0.75), scale(0.25, 0.25, 1.5, 0.5),
          "2048,2048,12288,4096" },
        { "past the left and top edges", scale(-0.25, -0.5, 0.5, 0.5), scale(-0.75, -0.1, 0.1, 0.2),
          "-6144,-819,819,1638" },
        { "larger than the screen", scale(-1, -1, 2, 2), scale(-0.001, 0, 1.001, 1),
          "-8,0,8200,8192" },
        { "beside the screen", scale(1.5, 0.2, 1.8, 0.4), scale(-3, 2, -2, 3),
          "-24576,16384,-16384,24576" },
    };
    // Each case makes two rows, one for each view, because both must accept the same rectangles
    // and export the same numbers.
    for (const auto &c : cases) {
        QTest::addRow("editing, %s", c.pszName)
            << EditingMode << c.rect << c.moved << QString::fromLatin1(c.pszGrid);
        QTest::addRow("live, %s", c.pszName)
            << LiveMode << c.rect << c.moved << QString::fromLatin1(c.pszGrid);
    }
}

void TestTVWallWindowEdges::overhangingWindowsOpenExportAndRebuild()
{
    QFETCH(int, mode);
    QFETCH(FyGUI::StructScaleRect, rect);
    QFETCH(FyGUI::StructScaleRect, moved);
    QFETCH(QString, grid);
    Wall wall(mode);
    QVERIFY(wall.m_bShown);
    // Window 0 opens well inside the screen and is moved over the edge later, while window 1 opens
    // over the edge at once. That covers both ways for a window to get there.
    QCOMPARE(wall.m_facade.OpenWindow(0, scale(0.1, 0.1, 0.2, 0.2), QVariant()), 0);
    QCOMPARE(wall.m_facade.OpenWindow(0, rect, QVariant(7)), 1);
    FyGUI::StructScaleRect held;
    QVERIFY(wall.m_facade.GetWindowScale(0, 1, held));
    QVERIFY2(TVWallScaleRule::IsSameScale(held, rect, precisionOf(mode)),
             qPrintable(describe(held)));

    QVERIFY(wall.m_facade.SetWindowScale(0, 0, moved));
    QVERIFY(wall.m_facade.GetWindowScale(0, 0, held));
    QVERIFY2(TVWallScaleRule::IsSameScale(held, moved, precisionOf(mode)),
             qPrintable(describe(held)));

    const auto scenes = wall.Export();
    QCOMPARE(scenes.at(0).vecWindows.size(), size_t(2));
    // Entry 0 is the window that was moved, so its edges are compared with the grid text of
    // "moved".
    const auto &exported = scenes.at(0).vecWindows.at(0);
    QCOMPARE(gridOf(exported), grid);

    // A rebuild from the export, in either view, holds and exports the same windows.
    for (const int iRebuildMode : { EditingMode, LiveMode }) {
        Wall rebuilt(iRebuildMode);
        // The windows are opened in the order of the export, and each must get the index it was
        // exported with. This holds only if the export lists them by ascending index without gaps.
        for (const auto &window : scenes.at(0).vecWindows)
            QCOMPARE(rebuilt.m_facade.OpenWindow(0, fromGrid(window), QVariant()),
                     window.iWindowIndex);
        const auto again = rebuilt.Export();
        QCOMPARE(again.at(0).vecWindows.size(), size_t(2));
        // The second export must equal the first exactly, not just within a tolerance; otherwise a
        // layout saved and loaded over and over would creep away from its place.
        for (size_t i = 0; i < 2; ++i)
            QCOMPARE(gridOf(again.at(0).vecWindows.at(i)), gridOf(scenes.at(0).vecWindows.at(i)));
    }
}

void TestTVWallWindowEdges::rectanglesWithoutAreaOrFiniteEdgesAreRefused_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<FyGUI::StructScaleRect>("rect");
    // A comparison with NaN is false, so a check that only looks for left beyond right would let
    // it through. The infinite rows have their edges in the right order, so they need a check of
    // their own as well.
    const double dNan = std::numeric_limits<double>::quiet_NaN();
    const double dInf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char *pszName;
        FyGUI::StructScaleRect rect;
    } cases[] = {
        { "no width", scale(0.5, 0.1, 0.5, 0.4) },
        { "no height", scale(0.1, 1.5, 0.4, 1.5) },
        { "left beyond right", scale(0.6, 0.1, 0.2, 0.4) },
        { "top below bottom", scale(0.1, 0.7, 0.4, 0.3) },
        { "not a number", scale(dNan, 0.1, 0.4, 0.4) },
        { "infinite", scale(0.1, 0.1, dInf, 0.4) },
        { "minus infinity", scale(-dInf, 0.1, 0.4, 0.4) },
    };
    for (const auto &c : cases) {
        QTest::addRow("editing, %s", c.pszName) << EditingMode << c.rect;
        QTest::addRow("live, %s", c.pszName) << LiveMode << c.rect;
    }
}

void TestTVWallWindowEdges::rectanglesWithoutAreaOrFiniteEdgesAreRefused()
{
    QFETCH(int, mode);
    QFETCH(FyGUI::StructScaleRect, rect);
    Wall wall(mode);
    // A refused window must leave no trace: the count stays 0 and the next valid window still gets
    // index 0.
    QCOMPARE(wall.m_facade.OpenWindow(0, rect, QVariant()), -1);
    QCOMPARE(wall.m_facade.GetWindowCount(0), 0);
    const FyGUI::StructScaleRect kept = scale(0.1, 0.1, 0.3, 0.3);
    QCOMPARE(wall.m_facade.OpenWindow(0, kept, QVariant()), 0);
    // The same rectangle is refused for an existing window too, which must keep the edges it had.
    QVERIFY(!wall.m_facade.SetWindowScale(0, 0, rect));
    FyGUI::StructScaleRect held;
    QVERIFY(wall.m_facade.GetWindowScale(0, 0, held));
    QVERIFY(TVWallScaleRule::IsSameScale(held, kept, precisionOf(mode)));
}

void TestTVWallWindowEdges::areaDrawnPastTheScreensEdgeOpens_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("editing") << EditingMode;
    QTest::newRow("live") << LiveMode;
}

// What the client does with a drawn area in the typical use: open a window in it.
void TestTVWallWindowEdges::areaDrawnPastTheScreensEdgeOpens()
{
    QFETCH(int, mode);
    Wall wall(mode);
    QVERIFY(wall.m_bShown);
    // The spy is in place before the drag, so the signal sent at its end is not missed.
    QSignalSpy drawn(&wall.m_facade, &FyTVWallOperateWnd::SignalDrawAreaOpenWindow);
    wall.Drag(0, QPointF(0.6, 0.3), QPointF(1.3, 0.7));
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(drawn.at(0).at(0).toInt(), 0);
    const auto area = drawn.at(0).at(1).value<FyGUI::StructScaleRect>();
    // Pointer positions are whole pixels, so the edges are only near 0.6 and 1.3. The margin of
    // 0.05 to each side still tells 1.3 from an area cut off at the screen's edge.
    QVERIFY2(area.dLeft > 0.55 && area.dLeft < 0.65 && area.dRight > 1.25 && area.dRight < 1.35,
             qPrintable(describe(area)));
    QCOMPARE(wall.m_facade.OpenWindow(0, area, QVariant()), 0);
    const auto scenes = wall.Export();
    // A right edge near 1.3 exports as roughly 10650. Anything up to 8192 would mean that the
    // overhang was lost between drawing, opening and exporting.
    QVERIFY2(scenes.at(0).vecWindows.at(0).iRight > TVWallScaleRule::ExportGridSize,
             qPrintable(gridOf(scenes.at(0).vecWindows.at(0))));
}

// An area counts as drawn only when it is at least three pixels in both directions. A long but
// thin one of 2 by 80 or 90 by 2 opens nothing, and the signs show that the direction of the drag
// makes no difference.
void TestTVWallWindowEdges::jitterOfAClickDrawsNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<bool>("opens");
    for (const int iMode : { EditingMode, LiveMode }) {
        const char *pszView = iMode == EditingMode ? "editing" : "live";
        QTest::addRow("%s, two by one", pszView) << iMode << QPoint(2, 1) << false;
        QTest::addRow("%s, two wide", pszView) << iMode << QPoint(2, 80) << false;
        QTest::addRow("%s, two high", pszView) << iMode << QPoint(-90, -2) << false;
        QTest::addRow("%s, three by three", pszView) << iMode << QPoint(3, 3) << true;
        QTest::addRow("%s, up and left", pszView) << iMode << QPoint(-40, -30) << true;
    }
}

void TestTVWallWindowEdges::jitterOfAClickDrawsNothing()
{
    QFETCH(int, mode);
    QFETCH(QPoint, by);
    QFETCH(bool, opens);
    Wall wall(mode);
    QVERIFY(wall.m_bShown);
    QSignalSpy drawn(&wall.m_facade, &FyTVWallOperateWnd::SignalDrawAreaOpenWindow);
    wall.DragPixels(by);
    // A drag too small to count must send no signal at all, rather than one with a tiny area.
    QCOMPARE(drawn.count(), opens ? 1 : 0);
}

// The border of a window past the screen's right and bottom edges is drawn where the screen
// ends, so that the user still sees where the window is.
void TestTVWallWindowEdges::overhangingLiveWindowKeepsItsBorderInside()
{
    Wall wall(LiveMode);
    QVERIFY(wall.m_bShown);
    QCOMPARE(wall.m_facade.OpenWindow(0, scale(0.5, 0.5, 1.25, 1.5), QVariant()), 0);
    // The title is hidden so that it does not cover the pixels that are read below.
    wall.m_facade.SetWindowTitleShow(false);
    auto *pWindow = wall.Screen(0)->findChild<FyTVWallDisplayWindow *>();
    QVERIFY(pWindow);
    QWidget *pArea = wall.Screen(0)->viewport();
    // Makes sure that the window really runs past both edges. If it were cut to the area, its
    // border would lie inside anyway and the colour checks would prove nothing.
    QVERIFY2(pWindow->geometry().right() > pArea->width() - 1
                 && pWindow->geometry().bottom() > pArea->height() - 1,
             qPrintable(QStringLiteral("%1 in %2x%3")
                            .arg(pWindow->geometry().right())
                            .arg(pArea->width())
                            .arg(pArea->height())));
    // The grab covers the whole window, including the part that the screen's area cuts off, so
    // points in the image are points of the window.
    const QImage image = pWindow->grab().toImage();
    // The last visible pixel of the area in the window's own coordinates, where the right and
    // bottom borders should meet.
    const QPoint ptLastInside
        = pWindow->mapFrom(pArea, QPoint(pArea->width() - 1, pArea->height() - 1));
    // Three samples: the right border at half the visible height, the bottom border at half the
    // visible width, and a point 5 pixels in from the right border. A border drawn at the window's
    // own far edge would leave the first sample the same as the third.
    const QColor border = image.pixelColor(ptLastInside.x(), ptLastInside.y() / 2);
    const QColor bottomBorder = image.pixelColor(ptLastInside.x() / 2, ptLastInside.y());
    const QColor inside = image.pixelColor(ptLastInside.x() - 5, ptLastInside.y() / 2);
    QVERIFY2(border != inside, qPrintable(border.name() + QLatin1Char(' ') + inside.name()));
    QCOMPARE(bottomBorder, border);
    // The left edge lies within the screen, so its border is at the window's first column, in the
    // same colour as the two that were moved inwards.
    QCOMPARE(image.pixelColor(0, ptLastInside.y() / 2), border);
}

QTEST_MAIN(TestTVWallWindowEdges)
#include "tst_tvwallwindowedges.moc"
