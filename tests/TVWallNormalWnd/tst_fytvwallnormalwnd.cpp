// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "NormalWallDriver.h"
#include "TestSkin.h"

#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalEagleEye.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScene.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalTitleItem.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWindow.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"

#include "FyGui/FyHorScrollBar.h"
#include "FyGui/FyVerScrollBar.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <array>
#include <functional>
#include <limits>
#include <vector>

using namespace UICommonMdl;

namespace {

// Non-finite edges for the rejection tests. NaN makes ordinary comparisons false, so a range check
// written as "fail if too small or too large" lets it pass; that is why it is tried beside the
// infinities.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Finds the overview by scanning the scene's items and testing each one's dynamic type, so it
// needs no accessor on the view. The scene keeps ownership, so the pointer is good only while the
// view under test lives. The result is null when no overview is in the scene, and the deletion
// test uses that as its presence check.
FyTVWallNormalEagleEye *eagleEyeOf(FyTVWallNormalWnd &view)
{
    const QList<QGraphicsItem *> items = view.scene()->items();
    // The list is held as a const local, so the range loop iterates it without detaching a copy.
    for (QGraphicsItem *pItem : items)
        if (auto *pEye = dynamic_cast<FyTVWallNormalEagleEye *>(pItem))
            return pEye;
    return nullptr;
}

// Compares the four edges with a tolerance, because scales derived from pixel positions carry
// rounding errors. The flag bFreeMode is not part of the comparison, so a test that cares about it
// must check it separately. A NaN edge makes the result false, since NaN is not below the
// tolerance.
bool sameRect(const FyGUI::StructScaleRect &a, const FyGUI::StructScaleRect &b)
{
    return qAbs(a.dLeft - b.dLeft) < 1e-9 && qAbs(a.dTop - b.dTop) < 1e-9
        && qAbs(a.dRight - b.dRight) < 1e-9 && qAbs(a.dBottom - b.dBottom) < 1e-9;
}

} // namespace

// The editing view on an 800 x 600 viewport, with overview images of known sizes.
class TestNormalWnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QSignalSpy records arguments as QVariant and needs the pointer type known to the meta-type
    // system. SignalWindowEvent carries a QEvent pointer and is spied on below, so the type is
    // registered once before the first test.
    void initTestCase() { qRegisterMetaType<QEvent *>(); }
    void init();
    void cleanup();

    void newViewStartsWithItsDefaults();
    void invalidIndexesGiveNeutralValues();
    void addScreenCountsCoveredMonitors_data();
    void addScreenCountsCoveredMonitors();
    void addScreenWithoutRowsWarnsAndFails();
    void nonFiniteRectanglesAreRejected();
    void screenGeometryFollowsTheSceneRect();
    void windowTitlesCarryTheScreenNumber();
    void relayedSignalsCarryTheScreenIndex();
    void clientMayCloseTheWindowFromTheCloseSignal();
    void screenSelectionIsReportedOncePerChange();
    void screenEventsPassThroughTheFilter();
    void selectionQueriesAnswerForTheFirstSelectedScreen();
    void switchingToSingleSelectionClearsSelectedWindows();
    void exportDescribesScreensWindowsAndSources();
    void wheelZoomsBetweenOneAndTen();
    void wheelOverTheOverviewCornerDoesNothing();
    void overviewStaysInTheBottomRightCorner();
    void recoverEagleEyeResetsZoomAndCollapses();
    void backgroundShowsTheDashedMonitorGrid();
    void audioButtonFlagAppliesToLaterWindows();
    void titleFlagReachesEveryScreen();
    void deleteAllScreenKeepsOverviewAndSelectedIndex();
    void zeroSizeScreenReportsNoDrawnArea();
    void selectionStepsRepaintWhatAFullRepaintShows_data();
    void selectionStepsRepaintWhatAFullRepaintShows();
    void windowsPaintWhatThePenStrokesUnderAClip();
    void screensPaintWhatThePenStrokesUnderAClip();
    void selectedWindowsPaintWhatThePenStrokes();
    void gridRepaintsWhatAFullRepaintShows_data();
    void gridRepaintsWhatAFullRepaintShows();
    void titlesBelowLowWindowsRepaintWhatAFullRepaintShows();
    void backgroundShowsWhatAPlainViewShows_data();
    void backgroundShowsWhatAPlainViewShows();

private:
    // Reaches the view through the driver, so it must not be called once m_pWall has been reset,
    // as the last background test does.
    FyTVWallNormalWnd &View() { return m_pWall->View(); }
    // The viewport rendered onto black, under a clip of the whole image or without one.
    QImage RenderViewport(bool bClip);

    // Declared before the driver because members are destroyed in reverse order: the view then
    // goes before the skin whose images it was built with. cleanup() keeps the same order by hand.
    std::unique_ptr<TestSkin> m_pSkin;
    std::unique_ptr<NormalWallDriver> m_pWall;
};

// QtTest calls this before each test function and again for each data row, so every case starts
// from a fresh skin and a fresh view and may leave its own in any state. The image sizes given
// here are what the expected overview positions are computed from: 160 x 120 expanded and 20 x 20
// for the buttons.
void TestNormalWnd::init()
{
    m_pSkin.reset(new TestSkin());
    WriteTitleButtonImages(*m_pSkin);
    m_pSkin->WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/EagleEyeArea.png"),
                        QSize(160, 120), Qt::darkGray);
    m_pSkin->WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/ShrinkEagleEye.png"),
                        QSize(20, 20));
    m_pSkin->WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/ExpandEagleEye.png"),
                        QSize(20, 20));
    // Built last so that the images exist when the view is constructed. The size fixes the pixel
    // arithmetic of the tests: with a viewport of 800 x 600, a scale of 0.5 is 400 pixels across
    // and 300 down.
    m_pWall.reset(new NormalWallDriver(QSize(800, 600)));
}

// Renders the viewport into an image through a painter whose clipping is either on or off. Drawing
// code that takes a different path when a clip is set can then be compared pixel by pixel with its
// unclipped path.
QImage TestNormalWnd::RenderViewport(bool bClip)
{
    QWidget *pViewport = View().viewport();
    QImage image(pViewport->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels. Without the fill, two renderings could differ where
    // nothing opaque was painted.
    image.fill(Qt::black);
    QPainter painter(&image);
    // The clip equals the image, so it cuts nothing away; what changes is that the painter now
    // reports clipping as enabled.
    if (bClip)
        painter.setClipRect(image.rect());
    pViewport->render(&painter);
    return image;
}

void TestNormalWnd::cleanup()
{
    // The view has to go first, while the skin still exists.
    m_pWall.reset();
    m_pSkin.reset();
}

// Uses a view of its own instead of the driver's, so that nothing the driver sets up can stand in
// for a default of the constructor.
void TestNormalWnd::newViewStartsWithItsDefaults()
{
    FyTVWallNormalWnd view;
    QCOMPARE(view.GetRowCount(), 1);
    QCOMPARE(view.GetColumnCount(), 1);
    QCOMPARE(view.GetScreenCount(), 0);
    QCOMPARE(view.GetSelectedScreenIndex(), -1);
    QCOMPARE(view.GetWindowSelectionMode(), FyTVWallNormalWnd::SingleSelection);
    QCOMPARE(view.GetWindowDragDropModes(), QFlags<FyTVWallNormalWnd::DragDropMode>());
    QCOMPARE(FyTVWallNormalWnd::GetWindowScalePrecision(), 0.002);
    QVERIFY(qobject_cast<FyTVWallNormalScene *>(view.scene()));
    // The parent link ties the scene's lifetime to the view; QGraphicsView itself does not take
    // ownership of a scene it shows.
    QCOMPARE(view.scene()->parent(), &view);
    QVERIFY(qobject_cast<FyGUI::FyHorScrollBar *>(view.horizontalScrollBar()));
    QVERIFY(qobject_cast<FyGUI::FyVerScrollBar *>(view.verticalScrollBar()));
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view.transformationAnchor(), QGraphicsView::AnchorUnderMouse);
    QCOMPARE(view.dragMode(), QGraphicsView::NoDrag);
    QCOMPARE(view.viewportUpdateMode(), QGraphicsView::SmartViewportUpdate);
    QVERIFY(!(view.renderHints() & QPainter::Antialiasing));
    // With this flag the view no longer saves and restores the painter around each item. An item
    // that changes pen, brush or clip in its paint method must therefore restore it, or the change
    // leaks into the items painted after it.
    QVERIFY(view.optimizationFlags() & QGraphicsView::DontSavePainterState);
    FyTVWallNormalEagleEye *pEye = eagleEyeOf(view);
    QVERIFY(pEye);
    // The overview is a top-level item, so it does not hang on any screen and is not deleted as a
    // child of one.
    QVERIFY(!pEye->parentItem());
    QVERIFY(pEye->IsShrunk());
}

// Opens one screen with one window, then calls the interface with indexes on both sides of the
// only valid one, 0. Calls that return something must give their neutral value, and calls that
// return nothing are judged by the counts and the selection checked after the loops.
void TestNormalWnd::invalidIndexesGiveNeutralValues()
{
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 1, 1), QVariant(0)), 0);
    QCOMPARE(View().OpenWindow(0, ScaleRect(0, 0, 0.5, 0.5), QVariant()), 0);
    // Filled with recognisable numbers. The getters receive it by reference, and the comparison
    // after both loops proves that a failing getter leaves the caller's rectangle untouched.
    FyGUI::StructScaleRect struScale = ScaleRect(0.3, 0.3, 0.4, 0.4);
    for (const int iScreen : { -1, 1 }) {
        QVERIFY(!View().GetScreenScale(iScreen, struScale));
        QVERIFY(!View().SetScreenTitle(iScreen, QStringLiteral("x")));
        QVERIFY(!View().SetScreenContentText(iScreen, QStringLiteral("x")));
        QVERIFY(!View().GetScreenUserData(iScreen).isValid());
        QVERIFY(!View().IsScreenFreeMode(iScreen));
        QCOMPARE(View().OpenWindow(iScreen, ScaleRect(0, 0, 1, 1), QVariant()), -1);
        QVERIFY(!View().DeleteWindow(iScreen, 0));
        QVERIFY(!View().SetWindowScale(iScreen, 0, ScaleRect(0, 0, 1, 1)));
        QVERIFY(!View().GetWindowScale(iScreen, 0, struScale));
        QVERIFY(View().GetAllWindowIndexs(iScreen).isEmpty());
        QCOMPARE(View().GetWindowCount(iScreen), 0);
        QVERIFY(!View().SetWindowZValue(iScreen, 0, 3.0));
        // The neutral z-values differ by query: -1 for a single window, but 1 as the maximum and 0
        // as the minimum of a screen that does not exist. Callers may rely on each of them, so
        // they are pinned one by one.
        QCOMPARE(View().GetWindowZValue(iScreen, 0), -1.0);
        QCOMPARE(View().GetMaxWindowZValue(iScreen), 1.0);
        QCOMPARE(View().GetMinWindowZValue(iScreen), 0.0);
        QVERIFY(!View().GetWindowVolumeBtnStatus(iScreen, 0));
        QVERIFY(!View().GetWindowUserData(iScreen, 0).isValid());
        QVERIFY(View().GetWindowSources(iScreen, 0).empty());
        const MorrowLogic::tagVideoWallSource source = View().GetWindowSource(iScreen, 0);
        QCOMPARE(source.nValue2, qint64(0));
        QCOMPARE(source.iValue4, 0);
        // From here to the end of the loop the calls return nothing. They must neither crash nor
        // touch screen 0, which the counts and the selected index of -1 confirm afterwards.
        View().SetScreenUserData(iScreen, QVariant(9));
        View().SetSelectedScreenIndex(iScreen);
        View().DeleteAllWindows(iScreen);
        View().SetWindowContentText(iScreen, 0, QStringLiteral("x"));
        View().SetWindowSource(iScreen, 0, MorrowLogic::tagVideoWallSource(), false);
        View().ClearWindowSource(iScreen, 0);
    }
    // Here the screen is valid and just the window index is wrong, which exercises the second of
    // the two index checks.
    for (const int iWindow : { -1, 1 }) {
        QVERIFY(!View().DeleteWindow(0, iWindow));
        QVERIFY(!View().SetWindowScale(0, iWindow, ScaleRect(0, 0, 1, 1)));
        QVERIFY(!View().GetWindowScale(0, iWindow, struScale));
        QCOMPARE(View().GetWindowZValue(0, iWindow), -1.0);
        QVERIFY(!View().SetWindowZValue(0, iWindow, 3.0));
        QVERIFY(!View().GetWindowUserData(0, iWindow).isValid());
        QVERIFY(View().GetWindowSources(0, iWindow).empty());
    }
    // Still the numbers written before the first loop, although the getters were handed this
    // struct with four different bad index pairs.
    QVERIFY(sameRect(struScale, ScaleRect(0.3, 0.3, 0.4, 0.4)));
    QCOMPARE(View().GetScreenCount(), 1);
    QCOMPARE(View().GetWindowCount(0), 1);
    QCOMPARE(View().GetSelectedScreenIndex(), -1);
    // A valid screen without windows: maximum and minimum z are 0, not the neutral 1.
    View().DeleteAllWindows(0);
    QCOMPARE(View().GetMaxWindowZValue(0), 0.0);
    QCOMPARE(View().GetMinWindowZValue(0), 0.0);
}

// Each row gives the wall's grid, the rectangle of the screen and the number of monitors the
// screen should count as its own. The count is the rectangle's width or height times the wall's
// columns or rows, rounded.
void TestNormalWnd::addScreenCountsCoveredMonitors_data()
{
    QTest::addColumn<int>("wallRows");
    QTest::addColumn<int>("wallCols");
    QTest::addColumn<FyGUI::StructScaleRect>("scale");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    // Zero rows here means that the test leaves the grid unset, so the view's default of 1 x 1
    // applies.
    QTest::newRow("default 1 x 1 wall") << 0 << 0 << ScaleRect(0, 0, 1, 1) << 1 << 1;
    // Half the width of four columns is 2, and the full height of two rows is 2.
    QTest::newRow("left half of a 2 x 4 wall") << 2 << 4 << ScaleRect(0, 0, 0.5, 1) << 2 << 2;
    // Across, 0.5 * 3 = 1.5 rounds up to 2 columns; down, 0.16 * 3 = 0.48 rounds to 0 rows. A
    // screen that covers no whole monitor row is still accepted, unlike any screen on a wall that
    // has no rows at all.
    QTest::newRow("rounds to the nearest monitor")
        << 3 << 3 << ScaleRect(0, 0, 0.5, 0.16) << 0 << 2;
}

void TestNormalWnd::addScreenCountsCoveredMonitors()
{
    QFETCH(int, wallRows);
    QFETCH(int, wallCols);
    QFETCH(FyGUI::StructScaleRect, scale);
    QFETCH(int, rows);
    QFETCH(int, cols);
    // The grid must be set before the screen is added, because AddScreen is what the monitor count
    // is read back from.
    if (wallRows > 0)
        View().SetTVWallGridCount(wallRows, wallCols);
    const int iScreen = View().AddScreen(scale, QVariant(0));
    QCOMPARE(iScreen, 0);
    FyTVWallNormalScreen *pScreen = m_pWall->Screen(0);
    QCOMPARE(pScreen->GetScreenRows(), rows);
    QCOMPARE(pScreen->GetScreenCols(), cols);
    FyGUI::StructScaleRect struScale;
    // Rounding affects the monitor count alone: the stored rectangle comes back as it was passed
    // in.
    QVERIFY(View().GetScreenScale(0, struScale));
    QVERIFY(sameRect(struScale, scale));
    QVERIFY(View().IsScreenFreeMode(0));
}

// A grid of zero rows is accepted by the setter and read back unchanged; the failure comes later,
// when a screen is to be placed on it.
void TestNormalWnd::addScreenWithoutRowsWarnsAndFails()
{
    View().SetTVWallGridCount(0, 4);
    QCOMPARE(View().GetRowCount(), 0);
    QCOMPARE(View().GetColumnCount(), 4);
    // Must stand before the call that warns. The text has to match exactly, and QtTest fails the
    // test if the message does not arrive, so this line also proves that the warning is issued.
    QTest::ignoreMessage(QtWarningMsg,
                         "---FyGUI--- FyTVWallNormalWnd::AddScreen: iRows = 0, iCols = 4");
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 1, 1), QVariant()), -1);
    QCOMPARE(View().GetScreenCount(), 0);
}

// Puts NaN and infinities into different edges, and through both overloads of AddScreen, to show
// that each entry point checks for itself. A rejected call must leave counts, geometry and z-value
// as they were and emit nothing.
void TestNormalWnd::nonFiniteRectanglesAreRejected()
{
    QCOMPARE(View().AddScreen(ScaleRect(0, NaN, 1, 1), QVariant()), -1);
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, Inf, 1), QIcon(), QString(), QVariant()), -1);
    QCOMPARE(View().GetScreenCount(), 0);
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 1, 1), QVariant(0)), 0);
    QCOMPARE(View().OpenWindow(0, ScaleRect(0, 0, -Inf, 1), QVariant()), -1);
    QCOMPARE(View().GetWindowCount(0), 0);
    QCOMPARE(View().OpenWindow(0, ScaleRect(0, 0, 0.5, 0.5), QVariant()), 0);
    // Created after the window is opened, so a count of zero speaks about the rejected
    // SetWindowScale alone.
    QSignalSpy spy(&View(), &FyTVWallNormalWnd::SignalWindowGeoChanged);
    QVERIFY(!View().SetWindowScale(0, 0, ScaleRect(NaN, 0, 1, 1)));
    QCOMPARE(spy.count(), 0);
    FyGUI::StructScaleRect struScale;
    QVERIFY(View().GetWindowScale(0, 0, struScale));
    QVERIFY(sameRect(struScale, ScaleRect(0, 0, 0.5, 0.5)));
    // The z-value gets the same protection: NaN is refused and the window keeps its 0, since a NaN
    // would break the ordering by z.
    QVERIFY(!View().SetWindowZValue(0, 0, NaN));
    QCOMPARE(View().GetWindowZValue(0, 0), 0.0);
}

void TestNormalWnd::screenGeometryFollowsTheSceneRect()
{
    View().resize(1000, 600);
    // The scene rectangle may follow the resize a little later, so the check polls instead of
    // comparing at once. The screen is added after that, so it is placed on the new size.
    QTRY_COMPARE(View().scene()->sceneRect(), QRectF(0, 0, 1000, 600));
    QCOMPARE(View().AddScreen(ScaleRect(0.25, 0, 0.5, 1), QVariant(0)), 0);
    FyTVWallNormalScreen *pScreen = m_pWall->Screen(0);
    // Left is 0.25 * 1000 = 250 and right 0.5 * 1000 = 500, which leaves a width of 250.
    QCOMPARE(pScreen->geometry(), QRectF(250, 0, 250, 600));
    QCOMPARE(View().OpenWindow(0, ScaleRect(0, 0, 0.5, 0.5), QVariant()), 0);

    // Left edge truncated, right edge rounded.
    View().resize(999, 601);
    QTRY_COMPARE(View().scene()->sceneRect(), QRectF(0, 0, 999, 601));
    // Left is 0.25 * 999 = 249.75, cut to 249; right is 0.5 * 999 = 499.5, rounded to 500; the
    // width is therefore 251. The same pointer is used as before the resize, so the screen is
    // moved and not rebuilt.
    QCOMPARE(pScreen->geometry(), QRectF(249, 0, 251, 601));
    // Windows are not snapped to whole pixels: half of 251 x 601 stays 125.5 x 300.5.
    QCOMPARE(m_pWall->Window(0, 0)->geometry(), QRectF(0, 0, 125.5, 300.5));
}

// A window title is the screen's label, a dash and the window's number within its screen, both
// counted from 1. Screen index 1 with window index 0 thus reads 2-1.
void TestNormalWnd::windowTitlesCarryTheScreenNumber()
{
    View().SetTVWallGridCount(1, 2);
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 0.5, 1), QVariant(0)), 0);
    QCOMPARE(View().AddScreen(ScaleRect(0.5, 0, 1, 1), QVariant(1)), 1);
    QCOMPARE(View().OpenWindow(0, ScaleRect(0, 0, 0.5, 0.5), QVariant()), 0);
    QCOMPARE(View().OpenWindow(0, ScaleRect(0.5, 0, 1, 0.5), QVariant()), 1);
    QCOMPARE(View().OpenWindow(1, ScaleRect(0, 0, 1, 1), QVariant()), 0);
    QCOMPARE(m_pWall->Window(0, 0)->GetWindowTitle(), QStringLiteral("1-1"));
    QCOMPARE(m_pWall->Window(0, 1)->GetWindowTitle(), QStringLiteral("1-2"));
    QCOMPARE(m_pWall->Window(1, 0)->GetWindowTitle(), QStringLiteral("2-1"));

    // The label is read when a window is opened. The next window on this screen gets the prefix B,
    // while the one already open keeps its 2-1.
    QVERIFY(View().SetScreenContentText(1, QStringLiteral("B")));
    QCOMPARE(View().OpenWindow(1, ScaleRect(0, 0, 1, 1), QVariant()), 1);
    QCOMPARE(m_pWall->Window(1, 1)->GetWindowTitle(), QStringLiteral("B-2"));
    QCOMPARE(m_pWall->Window(1, 0)->GetWindowTitle(), QStringLiteral("2-1"));

    // The content text is separate from the numbered title; it also becomes the tooltip.
    View().SetWindowContentText(0, 1, QStringLiteral("Lobby camera"));
    QCOMPARE(m_pWall->Window(0, 1)->toolTip(), QStringLiteral("Lobby camera"));
    QCOMPARE(m_pWall->Window(0, 1)->GetContentText(), QStringLiteral("Lobby camera"));
}

// Windows and screens report their own events and the view passes them on with the screen's index
// in front. The window sits on screen 1 with index 0, so swapped or missing indexes would show up
// in the arguments.
void TestNormalWnd::relayedSignalsCarryTheScreenIndex()
{
    View().SetTVWallGridCount(1, 2);
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 0.5, 1), QVariant(0)), 0);
    QCOMPARE(View().AddScreen(ScaleRect(0.5, 0, 1, 1), QVariant(1)), 1);
    QCOMPARE(View().OpenWindow(1, ScaleRect(0, 0, 0.5, 0.5), QVariant()), 0);
    QSignalSpy closeSpy(&View(), &FyTVWallNormalWnd::SignalWindowCloseBtnClicked);
    QSignalSpy volumeSpy(&View(), &FyTVWallNormalWnd::SignalWindowVolumeBtnClicked);
    QSignalSpy geoSpy(&View(), &FyTVWallNormalWnd::SignalWindowGeoChanged);
    QSignalSpy drawSpy(&View(), &FyTVWallNormalWnd::SignalDrawAreaOpenWindow);
    QSignalSpy eventSpy(&View(), &FyTVWallNormalWnd::SignalWindowEvent);
    QSignalSpy doubleSpy(&View(), &FyTVWallNormalWnd::SignalWindowDoubleClicked);

    FyTVWallNormalWindow *pWindow = m_pWall->Window(1, 0);
    // Evaluated at each call, so the point fits the window's current place. Scene coordinates are
    // what the driver's Click takes.
    const auto centre = [pWindow](FyTVWallNormalWindow::ButtonType eType) {
        return pWindow->GetTitleButton(eType)->sceneBoundingRect().center();
    };
    m_pWall->Click(centre(FyTVWallNormalWindow::ButtonType_Close));
    QCOMPARE(closeSpy.count(), 1);
    QCOMPARE(closeSpy.at(0), (QList<QVariant> { 1, 0 }));
    m_pWall->Click(centre(FyTVWallNormalWindow::ButtonType_Volume));
    QCOMPARE(volumeSpy.count(), 1);
    QCOMPARE(volumeSpy.at(0), (QList<QVariant> { 1, 0 }));
    // The two clicks above also produced raw window events, which carry the same pair of indexes
    // before the event pointer.
    QVERIFY(!eventSpy.isEmpty());
    QCOMPARE(eventSpy.at(0).at(0).toInt(), 1);
    QCOMPARE(eventSpy.at(0).at(1).toInt(), 0);

    // A change made by code is reported just like one made with the mouse, and exactly once, with
    // the new rectangle as third argument.
    QVERIFY(View().SetWindowScale(1, 0, ScaleRect(0.5, 0.5, 1, 1)));
    QCOMPARE(geoSpy.count(), 1);
    QCOMPARE(geoSpy.at(0).at(0).toInt(), 1);
    QCOMPARE(geoSpy.at(0).at(1).toInt(), 0);
    QVERIFY(
        sameRect(geoSpy.at(0).at(2).value<FyGUI::StructScaleRect>(), ScaleRect(0.5, 0.5, 1, 1)));

    // Screen 0 spans 400 x 600: a drag from (40, 60) to (200, 300) is a tenth to a half.
    m_pWall->Drag(QPointF(40, 60), QPointF(200, 300));
    QCOMPARE(drawSpy.count(), 1);
    QCOMPARE(drawSpy.at(0).at(0).toInt(), 0);
    const auto drawn = drawSpy.at(0).at(1).value<FyGUI::StructScaleRect>();
    QVERIFY(sameRect(drawn, ScaleRect(0.1, 0.1, 0.5, 0.5)));
    QVERIFY(drawn.bFreeMode);
    // Drawing an area merely reports it. Opening a window there is left to whoever receives the
    // signal.
    QCOMPARE(View().GetWindowCount(0), 0);
    // Two clicks on different buttons in quick succession must not be taken for a double click.
    QCOMPARE(doubleSpy.count(), 0);
}

// The receiver deletes the window while that window is still handling the mouse event that led to
// the signal. The test passes only if nothing uses the window after the signal returns and the
// next click still works.
void TestNormalWnd::clientMayCloseTheWindowFromTheCloseSignal()
{
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 1, 1), QVariant(0)), 0);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(View().OpenWindow(0, ScaleRect(0.3 * i, 0, 0.3 * i + 0.3, 0.5), QVariant()), i);
    connect(&View(), &FyTVWallNormalWnd::SignalWindowCloseBtnClicked, this,
            [this](int iScreen, int iWindow) { QVERIFY(View().DeleteWindow(iScreen, iWindow)); });
    // Computed before the click, because the window and its button are gone once the click has
    // been handled.
    const QPointF ptClose = m_pWall->Window(0, 1)
                                ->GetTitleButton(FyTVWallNormalWindow::ButtonType_Close)
                                ->sceneBoundingRect()
                                .center();
    m_pWall->Click(ptClose);
    QCOMPARE(View().GetWindowCount(0), 2);
    // The third window moves up to index 1 and its title is renumbered from 1-3 to 1-2, so titles
    // stay in step with indexes.
    QCOMPARE(m_pWall->Window(0, 1)->GetWindowTitle(), QStringLiteral("1-2"));
    // Lands on the body of window 0, away from its close button. Nothing may be deleted, and no
    // reference to the deleted window may be left behind from the last click.
    m_pWall->Click(QPointF(100, 100));
    QCOMPARE(View().GetWindowCount(0), 2);

    // Closing on the release report itself is safe as well.
    connect(&View(), &FyTVWallNormalWnd::SignalWindowEvent, this,
            [this](int iScreen, int iWindow, QEvent *pEvent) {
                if (pEvent->type() == QEvent::GraphicsSceneMouseRelease)
                    View().DeleteWindow(iScreen, iWindow);
            });
    // The release now deletes window 0. The survivor is the window opened third, which by now has
    // index 0 and the title 1-1.
    m_pWall->Click(QPointF(100, 100));
    QCOMPARE(View().GetWindowCount(0), 1);
    QCOMPARE(m_pWall->Window(0, 0)->GetWindowTitle(), QStringLiteral("1-1"));
}

// Screen 0 takes the left 400 pixels and screen 1 the rest, so clicks at x = 600 and x = 650 hit
// the same screen and the second must stay silent. Selecting by code goes through the same
// reporting as the mouse.
void TestNormalWnd::screenSelectionIsReportedOncePerChange()
{
    View().SetTVWallGridCount(1, 2);
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 0.5, 1), QVariant(0)), 0);
    QCOMPARE(View().AddScreen(ScaleRect(0.5, 0, 1, 1), QVariant(1)), 1);
    QSignalSpy spy(&View(), &FyTVWallNormalWnd::SignalScreenSelectedChanged);
    m_pWall->Click(QPointF(600, 300));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(View().GetSelectedScreenIndex(), 1);
    m_pWall->Click(QPointF(650, 300));
    QCOMPARE(spy.count(), 1);
    View().SetSelectedScreenIndex(0);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 0);
    QCOMPARE(View().GetSelectedScreenIndex(), 0);
}

// Listens to the raw screen events while a drag draws an area, and then checks that the drag still
// had its effect: watching events must not consume them.
void TestNormalWnd::screenEventsPassThroughTheFilter()
{
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 1, 1), QVariant(0)), 0);
    QList<int> lstTypes;
    QList<int> lstScreens;
    // Copies the event's type instead of keeping the pointer, since the event lives only as long
    // as it is being delivered.
    connect(&View(), &FyTVWallNormalWnd::SignalScreenEvent, this, [&](int iScreen, QEvent *pEvent) {
        lstScreens.append(iScreen);
        lstTypes.append(pEvent->type());
    });
    QSignalSpy drawSpy(&View(), &FyTVWallNormalWnd::SignalDrawAreaOpenWindow);
    m_pWall->Drag(QPointF(100, 100), QPointF(300, 200));
    QVERIFY(lstTypes.contains(QEvent::GraphicsSceneMousePress));
    QVERIFY(lstTypes.contains(QEvent::GraphicsSceneMouseRelease));
    // all_of is true for an empty list too; the two contains checks above make sure that something
    // was recorded.
    QVERIFY(std::all_of(lstScreens.cbegin(), lstScreens.cend(), [](int i) { return i == 0; }));
    // The filter lets every event through.
    QCOMPARE(drawSpy.count(), 1);
}

// The selection queries take no screen index; they answer for one screen, the selected one. Both
// screens get three windows so that an answer from the wrong screen would be noticed.
void TestNormalWnd::selectionQueriesAnswerForTheFirstSelectedScreen()
{
    View().SetTVWallGridCount(1, 2);
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 0.5, 1), QVariant(0)), 0);
    QCOMPARE(View().AddScreen(ScaleRect(0.5, 0, 1, 1), QVariant(1)), 1);
    for (int iScreen : { 0, 1 })
        for (int i = 0; i < 3; ++i)
            QCOMPARE(
                View().OpenWindow(iScreen, ScaleRect(0.3 * i, 0, 0.3 * i + 0.3, 0.5), QVariant()),
                i);
    // Without a selected screen both lists are empty, even the unselected one, although six
    // windows are open.
    QVERIFY(View().GetSelectedWindowIndexs().isEmpty());
    QVERIFY(View().GetUnSelectedWindowIndexs().isEmpty());

    QSignalSpy spy(&View(), &FyTVWallNormalWnd::SignalWindowSelectedChanged);
    // Selects on screen 1 first and on screen 0 after it. Each call reports once, and selecting a
    // window makes its screen the selected one, so the queries below speak for screen 0.
    View().SetSelectedWindowIndexs(1, 2);
    View().SetSelectedWindowIndexs(0, 1);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(View().GetSelectedScreenIndex(), 0);
    QCOMPARE(View().GetSelectedWindowIndexs(), (QList<int> { 1 }));
    QCOMPARE(View().GetUnSelectedWindowIndexs(), (QList<int> { 0, 2 }));
    // This query names its screen, so the selection has no influence on it.
    QCOMPARE(View().GetAllWindowIndexs(1), (QList<int> { 0, 1, 2 }));
}

void TestNormalWnd::switchingToSingleSelectionClearsSelectedWindows()
{
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 1, 1), QVariant(0)), 0);
    QCOMPARE(View().OpenWindow(0, ScaleRect(0, 0, 0.5, 0.5), QVariant()), 0);
    QCOMPARE(View().OpenWindow(0, ScaleRect(0.5, 0.5, 1, 1), QVariant()), 1);
    // In multiple selection each click adds to the set. In single selection the second click would
    // have dropped window 0.
    View().SetWindowSelectionMode(FyTVWallNormalWnd::MultiSelection);
    m_pWall->Click(QPointF(200, 200));
    m_pWall->Click(QPointF(600, 500));
    QCOMPARE(View().GetSelectedWindowIndexs(), (QList<int> { 0, 1 }));

    QSignalSpy spy(&View(), &FyTVWallNormalWnd::SignalWindowSelectedChanged);
    // Leaving multiple selection drops both windows but reports a single change, so receivers do
    // not see a half-cleared selection.
    View().SetWindowSelectionMode(FyTVWallNormalWnd::SingleSelection);
    QCOMPARE(View().GetWindowSelectionMode(), FyTVWallNormalWnd::SingleSelection);
    QCOMPARE(spy.count(), 1);
    QVERIFY(View().GetSelectedWindowIndexs().isEmpty());
    // Setting the mode that is already active changes nothing and must not report anything.
    View().SetWindowSelectionMode(FyTVWallNormalWnd::SingleSelection);
    QCOMPARE(spy.count(), 1);

    View().SetWindowDragDropModes(FyTVWallNormalWnd::DragEnabled | FyTVWallNormalWnd::DropEnabled);
    QCOMPARE(View().GetWindowDragDropModes(), QFlags<FyTVWallNormalWnd::DragDropMode>());
}

// Edges are exported as integers on a scale of 8192 for the full screen. The rectangles are chosen
// so that each kind of rounding appears: a value just above a half, one just below it and exact
// ones.
void TestNormalWnd::exportDescribesScreensWindowsAndSources()
{
    View().SetTVWallGridCount(1, 2);
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 0.5, 1), QVariant(QStringLiteral("Écran A"))), 0);
    QCOMPARE(View().AddScreen(ScaleRect(0.5, 0, 1, 1), QVariant(7)), 1);
    QCOMPARE(View().OpenWindow(0, ScaleRect(0.25, 0, 1.0, 0.00007), QVariant()), 0);
    QCOMPARE(View().OpenWindow(0, ScaleRect(0.00006, 0.5, 0.5, 1), QVariant()), 1);
    // A negative fraction tells truncation from rounding: -2.7 is exported as -2, where rounding
    // would give -3.
    QVERIFY(View().SetWindowZValue(0, 1, -2.7));
    View().SetWindowVolumeBtn(0, 1, true);
    MorrowLogic::tagVideoWallSource first;
    first.strText1 = "camera 1";
    MorrowLogic::tagVideoWallSource second;
    second.strText1 = "camera 2";
    View().SetWindowSources(0, 1, { first, second }, false);

    // Starts with one element too many, which shows that the export replaces the vector's contents
    // and sizes it to the two screens.
    std::vector<MorrowLogic::tagVideoWallScene> vecScenes(3);
    View().GetLocalScene(vecScenes);
    QCOMPARE(vecScenes.size(), size_t(2));
    // The accented letter checks the encoding: QString::fromStdString reads UTF-8, so user data
    // must have been written as UTF-8.
    QCOMPARE(QString::fromStdString(vecScenes[0].strScreenData), QStringLiteral("Écran A"));
    QCOMPARE(vecScenes[1].strScreenData, std::string("7"));
    QVERIFY(vecScenes[0].bValid && vecScenes[1].bValid);
    QVERIFY(vecScenes[1].vecWindows.empty());
    QCOMPARE(vecScenes[0].vecWindows.size(), size_t(2));
    const MorrowLogic::tagVideoWallWindow &w0 = vecScenes[0].vecWindows[0];
    QCOMPARE(w0.iWindowIndex, 0);
    // 0.25 * 8192 = 2048.
    QCOMPARE(w0.iLeft, 2048);
    QCOMPARE(w0.iTop, 0);
    QCOMPARE(w0.iRight, 8192);
    // 0.00007 * 8192 is about 0.57 and rounds up to 1, so this very flat window does not collapse
    // to height 0.
    QCOMPARE(w0.iBottom, 1);
    QCOMPARE(w0.iZOrder, 0);
    // A window without a source is exported with a default source, so readers must look at this
    // flag and not at the fields.
    QVERIFY(!w0.bHasSource);
    QVERIFY(!w0.struSource.bValid);
    QCOMPARE(w0.struSource.nValue2, qint64(0));
    QVERIFY(!w0.bAudioOn);
    const MorrowLogic::tagVideoWallWindow &w1 = vecScenes[0].vecWindows[1];
    QCOMPARE(w1.iWindowIndex, 1);
    // 0.00006 * 8192 is about 0.49 and rounds down to 0.
    QCOMPARE(w1.iLeft, 0);
    QCOMPARE(w1.iTop, 4096);
    QCOMPARE(w1.iZOrder, -2);
    QVERIFY(w1.bHasSource);
    QVERIFY(w1.struSource.bValid);
    // A scene window has room for one source, and of the two that were set the first is taken. The
    // full list is available through GetLocalAllSources.
    QCOMPARE(w1.struSource.strText1, std::string("camera 1"));
    QVERIFY(w1.bAudioOn);

    MorrowLogic::VideoWallSourceMap mapSources;
    // A stale entry under indexes that do not exist; it has to be gone after the call.
    mapSources[5][5].append(first);
    View().GetLocalAllSources(mapSources);
    // The map is keyed by screen and then by window. Screen 1 and window 0 have no sources and
    // therefore no key at all.
    QCOMPARE(mapSources.keys(), (QList<int> { 0 }));
    QCOMPARE(mapSources[0].keys(), (QList<int> { 1 }));
    QCOMPARE(mapSources[0][1].size(), 2);
    QCOMPARE(mapSources[0][1][1].strText1, std::string("camera 2"));
    // The map hands out the sources as they were set. Marking a source valid is done in the scene
    // export alone.
    QVERIFY(!mapSources[0][1][0].bValid);

    // Clearing removes both sources, and refilling the same map leaves it empty, with no key for a
    // window that has lost its sources.
    View().ClearWindowSource(0, 1);
    View().GetLocalAllSources(mapSources);
    QVERIFY(mapSources.isEmpty());
}

// A wheel notch multiplies or divides the zoom by 1.5 and the result is held between 1 and 10.
// Upwards, five notches give about 7.6 and the sixth would give 11.4, so it stops at 10;
// downwards, the sixth notch from 10 would give about 0.88 and stops at 1.
void TestNormalWnd::wheelZoomsBetweenOneAndTen()
{
    for (int i = 0; i < 10; ++i)
        m_pWall->Wheel(QPointF(100, 100), 120);
    QCOMPARE(View().transform().m11(), 10.0);
    QCOMPARE(View().transform().m22(), 10.0);
    // Wheel takes scene coordinates. The viewport point 100, 100 lies over a different scene point
    // at each zoom, so it is mapped anew before every notch.
    for (int i = 0; i < 10; ++i)
        m_pWall->Wheel(View().mapToScene(QPoint(100, 100)), -120);
    QCOMPARE(View().transform().m11(), 1.0);
    m_pWall->Wheel(QPointF(100, 100), -120);
    QCOMPARE(View().transform().m11(), 1.0);
    // A step up after resting on the lower limit gives the plain factor, so the notch that was
    // ignored at the limit has not been stored up.
    m_pWall->Wheel(QPointF(100, 100), 120);
    QCOMPARE(View().transform().m11(), 1.5);
}

// The collapsed overview covers 20 x 20 pixels from 780, 580. The first notch at 790, 590 is
// inside and ignored; the second at 790, 570 is ten pixels above it and zooms as usual.
void TestNormalWnd::wheelOverTheOverviewCornerDoesNothing()
{
    FyTVWallNormalEagleEye *pEye = eagleEyeOf(View());
    QCOMPARE(pEye->pos(), QPointF(780, 580));
    m_pWall->Wheel(QPointF(790, 590), 120);
    QCOMPARE(View().transform().m11(), 1.0);
    m_pWall->Wheel(QPointF(790, 570), 120);
    QCOMPARE(View().transform().m11(), 1.5);
}

// The position is the viewport's size minus the overview's current size. It has to be recomputed
// when the viewport is resized, when the overview expands and when the view zooms or scrolls.
void TestNormalWnd::overviewStaysInTheBottomRightCorner()
{
    FyTVWallNormalEagleEye *pEye = eagleEyeOf(View());
    QCOMPARE(pEye->zValue(), 6500.0);
    View().resize(640, 480);
    // 640 - 20 = 620 and 480 - 20 = 460. It polls, since the resize may be handled later.
    QTRY_COMPARE(pEye->pos(), QPointF(620, 460));
    // Expanding it re-places it by its new size.
    m_pWall->Click(QPointF(637, 477));
    QVERIFY(!pEye->IsShrunk());
    // With the 160 x 120 image the corner moves to 640 - 160 = 480 and 480 - 120 = 360.
    QCOMPARE(pEye->pos(), QPointF(480, 360));

    // Zoomed in and scrolled, it keeps the viewport corner.
    m_pWall->Wheel(QPointF(100, 100), 120);
    // The scroll bars are hidden by policy but still hold the scroll position, so setting one
    // scrolls the view. In the scene the overview now sits elsewhere, hence the check in viewport
    // coordinates.
    View().horizontalScrollBar()->setValue(View().horizontalScrollBar()->maximum());
    QCOMPARE(View().mapFromScene(pEye->pos()), QPoint(480, 360));
}

// Expands the overview and zooms in twice to 1.5 * 1.5 = 2.25, then checks that one call undoes
// both and puts the collapsed overview back in its corner.
void TestNormalWnd::recoverEagleEyeResetsZoomAndCollapses()
{
    FyTVWallNormalEagleEye *pEye = eagleEyeOf(View());
    m_pWall->Click(QPointF(797, 597));
    QVERIFY(!pEye->IsShrunk());
    m_pWall->Wheel(QPointF(100, 100), 120);
    m_pWall->Wheel(QPointF(100, 100), 120);
    QCOMPARE(View().transform().m11(), 2.25);
    View().RecoverEagleEye();
    QVERIFY(View().transform().isIdentity());
    QVERIFY(pEye->IsShrunk());
    QCOMPARE(pEye->pos(), QPointF(780, 580));
}

// Checks single pixels of the rendered grid: inside a dash, in the gap, in the next dash and one
// pixel beside the line. With 2 rows the line is at 600 / 2 = 300; with 3 columns the lines are at
// 266.67 and 533.33, cut to whole pixels.
void TestNormalWnd::backgroundShowsTheDashedMonitorGrid()
{
    View().SetTVWallGridCount(2, 3);
    const QImage image = m_pWall->RenderScene();
    // The grid's grey has a red value of 50, so a threshold of 30 separates it from the dark
    // background without tying every check to the exact colour.
    const auto isLine = [&image](int x, int y) { return image.pixelColor(x, y).red() > 30; };
    // Rows at y = 300, columns at x = 266 and 533; dashes of 5 pixels, gaps of 10.
    QVERIFY(isLine(2, 300));
    QVERIFY(!isLine(8, 300));
    // The pattern repeats every 5 + 10 = 15 pixels, so 17 falls at the same place in a dash as 2.
    QVERIFY(isLine(17, 300));
    // Together with the check at x = 267 this shows that a line is one pixel wide.
    QVERIFY(!isLine(2, 299));
    QVERIFY(isLine(266, 2));
    QVERIFY(!isLine(266, 8));
    QVERIFY(isLine(533, 2));
    QVERIFY(!isLine(267, 2));
    QCOMPARE(image.pixelColor(2, 300), QColor(50, 50, 50));
    // No border line at the top or left.
    QVERIFY(!isLine(2, 0));
    QVERIFY(!isLine(0, 2));
}

// The flag is read when a window is opened. Windows opened earlier keep their volume button, and
// later ones are built without it.
void TestNormalWnd::audioButtonFlagAppliesToLaterWindows()
{
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 1, 1), QVariant(0)), 0);
    QCOMPARE(View().OpenWindow(0, ScaleRect(0, 0, 0.5, 0.5), QVariant()), 0);
    View().SetAudioBtnVisible(false);
    QCOMPARE(View().OpenWindow(0, ScaleRect(0.5, 0.5, 1, 1), QVariant()), 1);
    QVERIFY(m_pWall->Window(0, 0)->GetTitleButton(FyTVWallNormalWindow::ButtonType_Volume));
    QVERIFY(!m_pWall->Window(0, 1)->GetTitleButton(FyTVWallNormalWindow::ButtonType_Volume));
    // The audio state belongs to the window and not to its button, so it can be set and read back
    // on a window that has none.
    View().SetWindowVolumeBtn(0, 1, true);
    QVERIFY(View().GetWindowVolumeBtnStatus(0, 1));
}

void TestNormalWnd::titleFlagReachesEveryScreen()
{
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 1, 1), QVariant(0)), 0);
    // With false as its last argument the rectangle opens a window whose title starts hidden, so a
    // title that becomes visible must be the work of the flag.
    QCOMPARE(View().OpenWindow(0, ScaleRect(0, 0, 0.5, 0.5, false), QVariant()), 0);
    QVERIFY(!m_pWall->Window(0, 0)->GetTitleItem()->isVisible());
    View().SetWindowTitleShow(true);
    QVERIFY(m_pWall->Window(0, 0)->GetTitleItem()->isVisible());
    // This screen is added after the flag was set, so the view must remember the flag and pass it
    // on to new screens as well.
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 1, 1), QVariant(1)), 1);
    QCOMPARE(View().OpenWindow(1, ScaleRect(0, 0, 0.5, 0.5, false), QVariant()), 0);
    QVERIFY(m_pWall->Window(1, 0)->GetTitleItem()->isVisible());
}

void TestNormalWnd::deleteAllScreenKeepsOverviewAndSelectedIndex()
{
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 1, 1), QVariant(0)), 0);
    QCOMPARE(View().OpenWindow(0, ScaleRect(0, 0, 0.5, 0.5), QVariant()), 0);
    QSignalSpy spy(&View(), &FyTVWallNormalWnd::SignalScreenSelectedChanged);
    View().SetSelectedScreenIndex(0);
    QCOMPARE(spy.count(), 1);
    QVERIFY(View().DeleteAllScreen());
    QCOMPARE(View().GetScreenCount(), 0);
    QVERIFY(eagleEyeOf(View()));
    // Windows go with their screens; the overview is the single item left in the scene.
    QCOMPARE(View().scene()->items().size(), 1);
    // The remembered index survives, so selecting the rebuilt first screen reports nothing.
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 1, 1), QVariant(0)), 0);
    View().SetSelectedScreenIndex(0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(View().GetSelectedScreenIndex(), 0);
}

// Both horizontal edges are 0.5, so the screen is 0 pixels wide. Turning a drag into a scale
// divides by the screen's size, which would yield NaN or infinity here. Such a drag must report
// nothing and must not disturb any stored rectangle.
void TestNormalWnd::zeroSizeScreenReportsNoDrawnArea()
{
    QCOMPARE(View().AddScreen(ScaleRect(0.5, 0, 0.5, 1), QVariant(0)), 0);
    FyTVWallNormalScreen *pScreen = m_pWall->Screen(0);
    QCOMPARE(pScreen->geometry().width(), 0.0);
    QSignalSpy drawSpy(&View(), &FyTVWallNormalWnd::SignalDrawAreaOpenWindow);
    QSignalSpy geoSpy(&View(), &FyTVWallNormalWnd::SignalWindowGeoChanged);
    // The screen has no area to press on, so its handlers get the events directly.
    const auto send = [pScreen](QEvent::Type type, const QPointF &pos) {
        QGraphicsSceneMouseEvent event(type);
        event.setPos(pos);
        event.setScenePos(pScreen->mapToScene(pos));
        // Follows Qt's rule for mouse events: button() is the one that caused the event, so a move
        // has none, while buttons() are those held down, so a release has none left.
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        event.setButtonDownPos(Qt::LeftButton, QPointF(0, 10));
        event.setButtonDownScenePos(Qt::LeftButton, pScreen->mapToScene(QPointF(0, 10)));
        // Sent straight to the item, which skips the scene's search for the item under the cursor;
        // an item without area would not be found by it.
        pScreen->scene()->sendEvent(pScreen, &event);
    };
    send(QEvent::GraphicsSceneMousePress, QPointF(0, 10));
    send(QEvent::GraphicsSceneMouseMove, QPointF(0, 200));
    send(QEvent::GraphicsSceneMouseRelease, QPointF(0, 200));
    // The drag is 190 pixels tall but has no width to relate it to, so no area is reported.
    QCOMPARE(drawSpy.count(), 0);

    QCOMPARE(View().OpenWindow(0, ScaleRect(0, 0, 1, 1), QVariant()), 0);
    FyTVWallNormalWindow *pWindow = m_pWall->Window(0, 0);
    QCOMPARE(pWindow->geometry().width(), 0.0);
    // Drops whatever opening the window may have reported, so the count below covers the window
    // drag alone.
    geoSpy.clear();
    send(QEvent::GraphicsSceneMousePress, QPointF(0, 10));
    // The same kind of delivery as above, aimed at the window, which has no area to press on
    // either.
    const auto sendToWindow = [pWindow](QEvent::Type type, const QPointF &pos) {
        QGraphicsSceneMouseEvent event(type);
        event.setPos(pos);
        event.setScenePos(pWindow->mapToScene(pos));
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        event.setButtonDownPos(Qt::LeftButton, QPointF(0, 10));
        event.setButtonDownScenePos(Qt::LeftButton, pWindow->mapToScene(QPointF(0, 10)));
        pWindow->scene()->sendEvent(pWindow, &event);
    };
    sendToWindow(QEvent::GraphicsSceneMousePress, QPointF(0, 300));
    sendToWindow(QEvent::GraphicsSceneMouseMove, QPointF(100, 400));
    sendToWindow(QEvent::GraphicsSceneMouseRelease, QPointF(100, 400));
    // The mouse moved by 100 pixels both ways, yet no new rectangle can be derived from a screen
    // of zero width. The window therefore keeps its scale of 0, 0, 1, 1.
    QCOMPARE(geoSpy.count(), 0);
    FyGUI::StructScaleRect struScale;
    QVERIFY(View().GetWindowScale(0, 0, struScale));
    QVERIFY(sameRect(struScale, ScaleRect(0, 0, 1, 1)));
    QCOMPARE(pWindow->geometry().width(), 0.0);
}

void TestNormalWnd::selectionStepsRepaintWhatAFullRepaintShows_data()
{
    QTest::addColumn<bool>("bViewBackground");
    QTest::newRow("on the scene's black") << false;
    // The view then fills that colour itself, and the thin rectangles a selection line exposes
    // are filled piece by piece where the fills run tall.
    QTest::newRow("on the view's one colour") << true;
}

// Runs a sequence of user actions and compares, after each, what the partial repaints left on the
// viewport with a complete repaint. A difference means that some step changed more than it marked
// for updating.
void TestNormalWnd::selectionStepsRepaintWhatAFullRepaintShows()
{
    // Four 400 x 300 screens of 2 x 2 monitors each, so the monitor grid crosses them; windows
    // in the middle, on the screens' edges and covering one. On either background the grid
    // shows.
    QFETCH(bool, bViewBackground);
    if (bViewBackground)
        View().setStyleSheet(
            QStringLiteral("QGraphicsView { border: none; background-color: #1e242c; }"));
    else
        View().scene()->setBackgroundBrush(Qt::black);
    // Set before the windows are opened; a later step hides the titles again to cover both states.
    View().SetWindowTitleShow(true);
    View().SetTVWallGridCount(4, 4);
    // Screen s takes column s % 2 and row s / 2: screen 3, for instance, starts at 0.5, 0.5 and
    // fills the lower right quarter.
    for (int s = 0; s < 4; ++s)
        QCOMPARE(View().AddScreen(ScaleRect((s % 2) * 0.5, (s / 2) * 0.5, (s % 2) * 0.5 + 0.5,
                                            (s / 2) * 0.5 + 0.5),
                                  QVariant(s)),
                 s);
    View().OpenWindow(0, ScaleRect(0.1, 0.1, 0.4, 0.4), QVariant());
    View().OpenWindow(0, ScaleRect(0.5, 0.1, 0.9, 0.4), QVariant());
    View().OpenWindow(0, ScaleRect(0.6, 0.6, 1.0, 1.0), QVariant());
    View().OpenWindow(1, ScaleRect(0.0, 0.0, 0.3, 0.3), QVariant());
    View().OpenWindow(1, ScaleRect(0.4, 0.4, 0.8, 0.8), QVariant());
    View().OpenWindow(2, ScaleRect(0.0, 0.0, 1.0, 1.0), QVariant());
    for (int w = 0; w < 3; ++w)
        View().SetWindowContentText(0, w, QStringLiteral("Camera %1").arg(w + 1));
    // Centres of the windows' lower halves, below their title bars.
    const QPointF ptS0W0(100, 100), ptS0W1(280, 100), ptS0W2(320, 270), ptS1W0(460, 70),
        ptS1W1(640, 200), ptS2W0(200, 500), ptS3Empty(600, 450);
    // A named action. The steps build on each other, each one starting from the state the previous
    // one left, so their order is part of the test and the name tells which one failed.
    struct Step
    {
        const char *pszName;
        std::function<void()> act;
    };
    const std::vector<Step> vecSteps {
        { "click a window", [&] { m_pWall->Click(ptS0W0); } },
        { "click its neighbour", [&] { m_pWall->Click(ptS0W1); } },
        { "click a window on the screen's edge", [&] { m_pWall->Click(ptS0W2); } },
        { "click a window of the next screen", [&] { m_pWall->Click(ptS1W0); } },
        { "click an empty screen", [&] { m_pWall->Click(ptS3Empty); } },
        { "click a window covering its screen", [&] { m_pWall->Click(ptS2W0); } },
        { "select a window of another screen by index",
          [&] { View().SetSelectedWindowIndexs(0, 1); } },
        { "delete that selected window", [&] { View().DeleteWindow(0, 1); } },
        { "select a screen by index", [&] { View().SetSelectedScreenIndex(1); } },
        { "toggle windows in multiple selection",
          [&] {
              // In this mode a click toggles a window, so the two clicks select both windows and
              // the same two clicks in the next step deselect them.
              View().SetWindowSelectionMode(FyTVWallNormalWnd::MultiSelection);
              m_pWall->Click(ptS1W0);
              m_pWall->Click(ptS1W1);
          } },
        { "deselect them again",
          [&] {
              m_pWall->Click(ptS1W0);
              m_pWall->Click(ptS1W1);
          } },
        { "rubber band on another screen",
          [&] { m_pWall->Drag(QPointF(20, 20), QPointF(390, 290)); } },
        { "back to single selection",
          [&] { View().SetWindowSelectionMode(FyTVWallNormalWnd::SingleSelection); } },
        { "hide the window titles", [&] { View().SetWindowTitleShow(false); } },
        { "drag a window across the monitor grid",
          [&] { m_pWall->Drag(ptS1W1, QPointF(480, 330), 6); } },
        { "zoom in and click across screens",
          [&] {
              // Aimed at 400, 300, where the four screens meet. The two clicks that follow go to
              // viewport points 20 pixels to either side of it, mapped to the scene because Click
              // expects scene coordinates.
              m_pWall->Wheel(QPointF(400, 300), 120);
              m_pWall->Click(View().mapToScene(QPoint(380, 280)));
              m_pWall->Click(View().mapToScene(QPoint(420, 320)));
          } },
    };
    for (const Step &step : vecSteps) {
        step.act();
        // Has to be taken before Repainted(): a full repaint would overwrite exactly the stale
        // pixels this comparison is looking for.
        const QImage shown = m_pWall->Shown();
        QVERIFY2(shown == m_pWall->Repainted(), step.pszName);
    }
}

void TestNormalWnd::windowsPaintWhatThePenStrokesUnderAClip()
{
    // The clip spans the whole image, so it changes no pixel, but the window borders are then
    // stroked by the pen rather than filled.
    const auto render = [this](bool bClip) { return RenderViewport(bClip); };
    View().scene()->setBackgroundBrush(Qt::black);
    View().SetWindowTitleShow(true);
    View().SetTVWallGridCount(3, 3);
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 2.0 / 3, 2.0 / 3), QVariant(0)), 0);
    QCOMPARE(View().AddScreen(ScaleRect(2.0 / 3, 0, 1, 1), QVariant(1)), 1);
    // Windows at fractional pixels of every kind, down to a few pixels; some touch the edges.
    for (int k = 0; k < 24; ++k) {
        // The small multiples of k shift each window a little further, so its edges fall on
        // different fractions of a pixel. For k = 7: left 0.161 + 0.0959 = 0.257, top 0.243 +
        // 0.0497 = 0.293 and size 0.131. Right and bottom are capped at 1.
        const double dLeft = (k % 6) * 0.161 + 0.0137 * k;
        const double dTop = (k / 6) * 0.243 + 0.0071 * k;
        const double dSize = 0.01 + 0.0173 * k;
        View().OpenWindow(
            k % 2,
            ScaleRect(dLeft, dTop, std::min(1.0, dLeft + dSize), std::min(1.0, dTop + dSize * 1.3)),
            QVariant());
    }
    // Covers screen 0 entirely, so its border runs along the screen's own edges.
    View().OpenWindow(0, ScaleRect(0, 0, 1, 1), QVariant());
    View().SetWindowSelectionMode(FyTVWallNormalWnd::MultiSelection);
    // Even k went to screen 0 and odd k to screen 1. Index 3 on screen 0 is therefore the window
    // of k = 6, and index 6 on screen 1, selected next, that of k = 13.
    View().SetSelectedWindowIndexs(0, 3);
    View().SetSelectedWindowIndexs(1, 6);
    // The steps accumulate: the zoom runs through 1.5, 2.25, 1.5 and back to 1 with the titles
    // still hidden, before they are shown again. Fractional zooms move the borders to new pixel
    // fractions.
    const std::vector<std::pair<const char *, std::function<void()>>> vecSteps {
        { "titles shown", [] {} },
        { "titles hidden", [&] { View().SetWindowTitleShow(false); } },
        { "zoomed in", [&] { m_pWall->Wheel(QPointF(333, 217), 120); } },
        { "zoomed in again", [&] { m_pWall->Wheel(QPointF(401, 289), 120); } },
        { "zoomed out", [&] { m_pWall->Wheel(QPointF(250, 150), -120); } },
        { "back at zoom 1", [&] { m_pWall->Wheel(QPointF(250, 150), -120); } },
        { "titles shown again", [&] { View().SetWindowTitleShow(true); } },
    };
    for (const auto &step : vecSteps) {
        step.second();
        // Rendering changes no state, so it does not matter which of the two images is produced
        // first.
        QVERIFY2(render(false) == render(true), step.first);
    }
}

void TestNormalWnd::screensPaintWhatThePenStrokesUnderAClip()
{
    // As for the windows: under a clip spanning the whole image the screens' frames and
    // selection lines are stroked by the pen, without it filled row by row.
    const auto render = [this](bool bClip) { return RenderViewport(bClip); };
    View().scene()->setBackgroundBrush(Qt::black);
    View().SetTVWallGridCount(4, 4);
    // Screens on the wall's edges, overlapping, and down to a few pixels or none at all.
    const std::vector<std::array<double, 4>> vecScreens {
        { 0, 0, 0.5, 0.5 },           { 0.5, 0, 1, 0.5 },           { 0, 0.5, 0.25, 1 },
        { 0.26, 0.51, 0.27, 0.52 },   { 0.3, 0.55, 0.3025, 0.556 }, { 0.31, 0.6, 0.31, 0.7 },
        { 0.333, 0.777, 0.9, 0.999 }, { 0.6, 0.6, 0.601, 0.99 },    { 0.995, 0.5, 1, 1 },
        { 0.4, 0.2, 0.8, 0.7 },
    };
    // Indexes follow the order of the list, so the last rectangle, which overlaps several others,
    // is screen 9.
    for (const auto &rect : vecScreens)
        View().AddScreen(ScaleRect(rect[0], rect[1], rect[2], rect[3]), QVariant());
    View().OpenWindow(9, ScaleRect(0.2, 0.2, 0.5, 0.5), QVariant());
    // Compared once with nothing selected, so that a difference in the plain frames is not
    // mistaken for one in the selection lines.
    QCOMPARE(render(false), render(true));
    // Selects each screen in turn, including the one without width and those a few pixels in size,
    // where opposite selection lines come close to each other or coincide.
    for (int s = 0; s < View().GetScreenCount(); ++s) {
        View().SetSelectedScreenIndex(s);
        QVERIFY2(render(false) == render(true), qPrintable(QStringLiteral("screen %1").arg(s)));
    }
    // Selecting a window instead of a screen is drawn differently, so it gets its own comparison.
    View().SetSelectedWindowIndexs(9, 0);
    QVERIFY2(render(false) == render(true), "a window of the screen selected");
    m_pWall->Wheel(QPointF(333, 217), 120);
    QVERIFY2(render(false) == render(true), "zoomed in");
    m_pWall->Wheel(QPointF(333, 217), -120);
    QVERIFY2(render(false) == render(true), "back at zoom 1");
}

void TestNormalWnd::selectedWindowsPaintWhatThePenStrokes()
{
    // Selected windows at whole pixels and on halves and eighths of one, from a pixel up, in
    // the middle and on the viewport's edges: without a clip their selection frames are filled
    // row by row and their resize grips blended from an image, under one spanning the whole
    // image the pen draws both.
    const auto render = [this](bool bClip) { return RenderViewport(bClip); };
    View().scene()->setBackgroundBrush(Qt::black);
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 1, 1), QVariant(0)), 0);
    std::vector<QRectF> vecRects { QRectF(0, 0, 37, 29),
                                   QRectF(763, 571, 37, 29),
                                   QRectF(0, 300, 5, 40),
                                   QRectF(200, 0, 61, 3),
                                   QRectF(300, 200, 180, 120),
                                   QRectF(520.5, 80, 60, 40.5),
                                   QRectF(600, 140.5, 61.5, 33),
                                   QRectF(680.5, 200.5, 41, 27.5),
                                   QRectF(100.125, 120.375, 40.625, 30.875),
                                   QRectF(0.5, 500.5, 6.5, 5.5) };
    // Adds sixteen small windows in two rows. For k = 5: left 20 + 225 + 0.25 = 245.25, top 400 +
    // 0.625, width 1 + 5 + 1 = 7 and height 1 + 25 % 16 = 10. No side exceeds 16 pixels and the
    // step is 45, so these windows do not overlap one another.
    for (int k = 0; k < 16; ++k)
        vecRects.emplace_back(20 + (k % 8) * 45 + (k % 4) * 0.25, 400 + (k / 8) * 45 + k * 0.125,
                              1 + k + (k % 3) * 0.5, 1 + (k * 5) % 16);
    // The screen fills the 800 x 600 viewport, so dividing by these sizes turns the wanted pixels
    // into scales.
    for (const QRectF &rect : vecRects)
        View().OpenWindow(0,
                          ScaleRect(rect.left() / 800.0, rect.top() / 600.0, rect.right() / 800.0,
                                    rect.bottom() / 600.0),
                          QVariant());
    // Needed so that the windows selected one after another in the loop below all stay selected.
    View().SetWindowSelectionMode(FyTVWallNormalWnd::MultiSelection);
    View().SetSelectedScreenIndex(0);
    for (int w = 0; w < int(vecRects.size()); ++w) {
        m_pWall->Window(0, w)->setSelected(true);
        // Checks that the conversion to scales and back has kept the intended fractions of a
        // pixel. If windows were snapped to whole pixels, the comparisons below would pass without
        // covering the cases they are meant for.
        const QRectF placed = m_pWall->Window(0, w)->sceneBoundingRect();
        QVERIFY2(std::abs(placed.left() - vecRects[w].left()) < 1e-6
                     && std::abs(placed.top() - vecRects[w].top()) < 1e-6
                     && std::abs(placed.width() - vecRects[w].width()) < 1e-6
                     && std::abs(placed.height() - vecRects[w].height()) < 1e-6,
                 qPrintable(QStringLiteral("window %1 placed as asked").arg(w)));
    }
    // Guards the set-up in the same way: all 26 windows must be selected, or fewer frames and
    // grips would be compared than intended.
    QCOMPARE(View().GetSelectedWindowIndexs().size(), int(vecRects.size()));
    const std::vector<std::pair<const char *, std::function<void()>>> vecSteps {
        { "titles hidden", [] {} },
        { "titles shown", [&] { View().SetWindowTitleShow(true); } },
        { "zoomed in", [&] { m_pWall->Wheel(QPointF(333, 217), 120); } },
        { "back at zoom 1", [&] { m_pWall->Wheel(QPointF(333, 217), -120); } },
    };
    for (const auto &step : vecSteps) {
        step.second();
        QVERIFY2(render(false) == render(true), step.first);
    }
    // Repaints of parts of the frames fill only the rows they reach.
    (void)m_pWall->Shown();
    // The areas lie around the window at 300, 200 of size 180 x 120: its top left corner, one row
    // just inside the top edge, the right edge down past the lower corner at y = 320, and a
    // stretch of the bottom edge.
    for (const QRect &rectExposed : { QRect(299, 199, 3, 3), QRect(310, 201, 50, 1),
                                      QRect(478, 250, 2, 80), QRect(350, 318, 30, 5) }) {
        // Marks just this area as dirty. The rest of the viewport was up to date before, so the
        // picture afterwards mixes old pixels with newly painted ones, and any mismatch at the
        // seam shows.
        View().viewport()->update(rectExposed);
        QVERIFY2(m_pWall->Shown() == m_pWall->Repainted(),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(rectExposed.x())
                                .arg(rectExposed.y())
                                .arg(rectExposed.width())
                                .arg(rectExposed.height())));
    }
}

void TestNormalWnd::gridRepaintsWhatAFullRepaintShows_data()
{
    QTest::addColumn<QRect>("rectExposed");
    QTest::addColumn<bool>("bZoomed");
    // The monitor grid of 3 x 3 on 800 x 600 has lines at x 266 and 533, y 200 and 400; each
    // area crosses one or two of them at a place of its own in the dash pattern.
    const QVector<QRect> vecRects { QRect(0, 195, 40, 10),   QRect(3, 198, 2, 5),
                                    QRect(101, 190, 77, 30), QRect(260, 0, 12, 3),
                                    QRect(262, 37, 9, 61),   QRect(250, 180, 300, 240),
                                    QRect(529, 396, 9, 9),   QRect(700, 399, 100, 2),
                                    QRect(0, 0, 800, 600),   QRect(444, 401, 45, 1) };
    // Runs every area at zoom 1 and zoomed in. The name is built from the rectangle and the zoom,
    // which keeps the rows distinct in the test's output.
    for (const bool bZoomed : { false, true })
        for (const QRect &rect : vecRects)
            QTest::addRow("%d,%d %dx%d%s", rect.x(), rect.y(), rect.width(), rect.height(),
                          bZoomed ? " zoomed" : "")
                << rect << bZoomed;
}

// A dashed line that is painted for a part of the viewport must continue the pattern as if it had
// been drawn from its start. If the dashes began anew at the exposed edge, the repainted part
// would not join the rest.
void TestNormalWnd::gridRepaintsWhatAFullRepaintShows()
{
    QFETCH(QRect, rectExposed);
    QFETCH(bool, bZoomed);
    View().scene()->setBackgroundBrush(Qt::black);
    View().SetTVWallGridCount(3, 3);
    // The zoom comes before the first picture is taken, so the repaint it causes is finished and
    // does not hide the small one under test.
    if (bZoomed)
        m_pWall->Wheel(QPointF(390, 290), 120);
    (void)m_pWall->Shown();
    // The rectangle is in viewport pixels, so with the zoom it exposes other parts of the grid
    // than without.
    View().viewport()->update(rectExposed);
    const QImage shown = m_pWall->Shown();
    QCOMPARE(shown, m_pWall->Repainted());
}

void TestNormalWnd::titlesBelowLowWindowsRepaintWhatAFullRepaintShows()
{
    // A window lower than its title bar: the bar and its buttons reach below the window, where
    // repaints of the area must still draw them.
    View().scene()->setBackgroundBrush(Qt::black);
    View().SetWindowTitleShow(true);
    View().SetTVWallGridCount(2, 2);
    QCOMPARE(View().AddScreen(ScaleRect(0, 0, 1, 1), QVariant(0)), 0);
    // 12 / 600 of the height makes the window 12 pixels tall, from y = 60 to y = 72, which is less
    // than its title bar needs.
    QCOMPARE(View().OpenWindow(0, ScaleRect(0.1, 0.1, 0.4, 0.1 + 12 / 600.0), QVariant()), 0);
    QCOMPARE(View().OpenWindow(0, ScaleRect(0.6, 0.6, 0.9, 0.9), QVariant()), 1);
    const QRectF low = m_pWall->Window(0, 0)->sceneBoundingRect();
    const QRectF title = m_pWall->Window(0, 0)->GetTitleItem()->sceneBoundingRect();
    // A precondition of the whole test: if the title bar fitted into the window, none of the steps
    // would reach the area they are about.
    QVERIFY2(title.bottom() > low.bottom() + 5, "the title bar reaches below the window");
    // Areas that touch only the part of the title bar below the window.
    const QPointF ptBelow(low.left() + 40, title.bottom() + 30);
    // Three pixels below the window's bottom edge and still inside the title bar. The drags start
    // on the empty screen further down and end here, so the rectangle they draw touches the
    // overhanging part from below.
    const QPointF ptIntoTitle(low.left() + 90, low.bottom() + 3);
    const std::vector<std::pair<const char *, std::function<void()>>> vecSteps {
        { "drawn area over the title's lower part", [&] { m_pWall->Drag(ptBelow, ptIntoTitle); } },
        { "rubber band over it",
          [&] {
              // The same drag in multiple selection pulls up a rubber band where single selection
              // draws an area for a new window.
              View().SetWindowSelectionMode(FyTVWallNormalWnd::MultiSelection);
              m_pWall->Drag(ptBelow, ptIntoTitle);
          } },
        { "another window moved under it and away",
          [&] {
              // Moves the other window so that it starts 2 pixels below the low window, across the
              // overhanging title bar, and ends 40 pixels below that bar.
              View().SetWindowScale(
                  0, 1,
                  ScaleRect(0.12, (low.bottom() + 2) / 600.0, 0.3, (title.bottom() + 40) / 600.0));
              (void)m_pWall->Shown();
              // The view has been brought up to date in between, so moving the window away exposes
              // the title bar's lower part, which must be painted again.
              View().SetWindowScale(0, 1, ScaleRect(0.6, 0.6, 0.9, 0.9));
          } },
        { "the low window selected and deselected",
          [&] {
              View().SetWindowSelectionMode(FyTVWallNormalWnd::SingleSelection);
              // Two pixels below the top edge, so the click is still within the 12 pixels of the
              // window.
              m_pWall->Click(QPointF(low.left() + 30, low.top() + 2));
              // No window lies at this point, so the click takes the selection away from the low
              // window.
              m_pWall->Click(QPointF(700, 100));
          } },
    };
    for (const auto &step : vecSteps) {
        (void)m_pWall->Shown();
        step.second();
        const QImage shown = m_pWall->Shown();
        QVERIFY2(shown == m_pWall->Repainted(), step.first);
    }
}

// Style sheets that lead to different ways of painting the background: none, one opaque colour on
// the view, one on the viewport as well, one that lets the parent show through, and one that is no
// single colour.
void TestNormalWnd::backgroundShowsWhatAPlainViewShows_data()
{
    QTest::addColumn<QString>("strStyleSheet");
    QTest::newRow("no style sheet") << QString();
    QTest::newRow("one colour, as the skin has")
        << QStringLiteral("QGraphicsView { border: none; background-color: #1e242c; }");
    QTest::newRow("one colour on the viewport too")
        << QStringLiteral("QGraphicsView, QWidget { border: none; background-color: #2a3440; }");
    QTest::newRow("translucent") << QStringLiteral(
        "QGraphicsView { border: none; background-color: rgba(30, 36, 44, 90); }");
    QTest::newRow("gradient") << QStringLiteral(
        "QGraphicsView { border: none; background: qlineargradient(x1:0, y1:0, "
        "x2:1, y2:1, stop:0 #203040, stop:1 #806040); }");
}

void TestNormalWnd::backgroundShowsWhatAPlainViewShows()
{
    // The view paints a background of one opaque colour itself rather than letting the
    // widgets behind its viewport paint theirs first; beside a plain view with the same style
    // sheet, over a parent of another colour, every background shows the same pixels.
    QFETCH(QString, strStyleSheet);
    // This test needs its own top-level widget, so the driver's view is dropped. View() must not
    // be used from here on; the skin stays for the view created below.
    m_pWall.reset();
    // Lives on the stack and owns both views and the plain view's scene, which are therefore
    // deleted with it at the end of the test.
    QWidget top;
    top.setObjectName(QStringLiteral("top"));
    // The selector names this one widget, so the colour is not inherited by the views. It differs
    // from the colours under test, so background wrongly left to the parent, or wrongly covering
    // it, becomes visible.
    top.setStyleSheet(QStringLiteral("QWidget#top { background-color: #c08040; }"));
    top.resize(620, 300);
    auto *pOurs = new FyTVWallNormalWnd(&top);
    auto *pPlain = new QGraphicsView(new QGraphicsScene(&top), &top);
    // Both views get the same policies and the same sheet. A plain view would otherwise show
    // scroll bars on demand, and its viewport would differ in size.
    for (QGraphicsView *pView : { static_cast<QGraphicsView *>(pOurs), pPlain }) {
        pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pView->setStyleSheet(strStyleSheet);
    }
    // Equal sizes matter for the gradient, which is stretched over the widget. The gap of 20
    // pixels between the views belongs to the parent.
    pOurs->setGeometry(0, 0, 300, 300);
    pPlain->setGeometry(320, 0, 300, 300);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    const auto shown = [&top](QGraphicsView *pView) {
        // Sending the update request directly makes the top-level widget carry out its pending
        // repaints now, so that the grab below shows the result without waiting for the event
        // loop.
        QEvent request(QEvent::UpdateRequest);
        QApplication::sendEvent(&top, &request);
        // Grabs what is on the screen, not a fresh rendering of the widget: a rendering would
        // paint everything anew and hide errors of a partial repaint.
        const QImage image = top.screen()->grabWindow(top.winId()).toImage();
        // Clear of the overview in the bottom-right corner.
        return image.copy(QRect(pView->viewport()->mapTo(&top, QPoint(0, 0)), QSize(200, 200)));
    };
    QCOMPARE(shown(pOurs), shown(pPlain));
    // Repainting a part of it, and the whole after a new style.
    pOurs->viewport()->update(QRect(30, 40, 50, 60));
    // Both views repaint the same part, so a background blended twice or left out within it would
    // differ from the plain view.
    pPlain->viewport()->update(QRect(30, 40, 50, 60));
    QCOMPARE(shown(pOurs), shown(pPlain));
    // Replaces the sheet on views that are already shown. A background colour worked out from the
    // earlier sheet must not survive this change.
    for (QGraphicsView *pView : { static_cast<QGraphicsView *>(pOurs), pPlain })
        pView->setStyleSheet(QStringLiteral("QGraphicsView { background-color: #123456; }"));
    QCOMPARE(shown(pOurs), shown(pPlain));
}

// Supplies main() with an application object and runs the private slots in their order of
// declaration. The moc output is included after it because the class with Q_OBJECT is defined in a
// source file and not in a header.
QTEST_MAIN(TestNormalWnd)
#include "tst_fytvwallnormalwnd.moc"
