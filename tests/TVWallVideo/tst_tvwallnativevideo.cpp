// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "VideoWall.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayEagleEye.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayFrame.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayTitleItem.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include <QtTest>

#include <QPainter>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

using namespace UICommonMdl;
using namespace VideoTest;

namespace {

// Takes four edges as fractions of the screen, not a position and a size: scale(0.05, 0.1, 0.5,
// 0.6) is 0.45 wide and 0.5 high.
FyGUI::StructScaleRect scale(double dLeft, double dTop, double dRight, double dBottom)
{
    return FyGUI::StructScaleRect { dLeft, dTop, dRight, dBottom, true };
}

// The two windows most cases use: B, opened second, overlaps A's lower right.
const FyGUI::StructScaleRect RectA = scale(0.05, 0.1, 0.5, 0.6);
// The two share 0.3 to 0.5 across and 0.3 to 0.6 down. A's centre, at 0.275 across, is left of B,
// and B's centre, at 0.525, is right of A, so WaitForVideo can see either window's colour
// whichever is on top.
const FyGUI::StructScaleRect RectB = scale(0.3, 0.3, 0.75, 0.85);

// Which of the screen's windows the live view stacks highest at a global point.
FyTVWallDisplayWindow *qtTopWindowAt(FyTVWallDisplayScreen *pScreen, const QPoint &ptGlobal)
{
    FyTVWallDisplayWindow *pTop = nullptr;
    // Qt keeps child widgets in stacking order, the lowest first, and raising one moves it to the
    // end of the list. So the loop runs on after a match, and the last match is the highest
    // window.
    const QObjectList children = pScreen->viewport()->children();
    for (QObject *pChild : children) {
        auto *pWindow = qobject_cast<FyTVWallDisplayWindow *>(pChild);
        if (pWindow && pWindow->isVisible()
            && QRect(pWindow->mapToGlobal(QPoint(0, 0)), pWindow->size()).contains(ptGlobal))
            pTop = pWindow;
    }
    return pTop;
}

// Points every iStep pixels in rectArea that no rectangle of lstExcluded holds.
QVector<QPoint> pointsOutside(const QRect &rectArea, const QVector<QRect> &lstExcluded,
                              int iStep = 7)
{
    QVector<QPoint> points;
    // Both edges belong to the area, as QRect's bottom() and right() are its last row and column:
    // 0 to 20 with a step of 7 gives 0, 7 and 14. An empty area gives no points.
    for (int y = rectArea.top(); y <= rectArea.bottom(); y += iStep) {
        for (int x = rectArea.left(); x <= rectArea.right(); x += iStep) {
            const QPoint pt(x, y);
            if (std::none_of(lstExcluded.begin(), lstExcluded.end(),
                             [&](const QRect &rect) { return rect.contains(pt); }))
                points.append(pt);
        }
    }
    return points;
}

// Where the X server shows something else than Qt painted: the first such point, or none.
QString firstDifference(VideoWall &wall, const QVector<QPoint> &lstGlobal)
{
    // Both pictures are taken once per call and serve all points, so a caller that waits for the
    // wall to settle has to call again.
    const QImage imageShown = wall.Shown();
    const QImage imagePainted = wall.Painted();
    const QPoint ptOrigin = wall.HostOrigin();
    for (const QPoint &ptGlobal : lstGlobal) {
        const QPoint pt = ptGlobal - ptOrigin;
        // The pictures end at the host's edges, and a point beyond them cannot be compared. If
        // every point lies outside, the result is an empty string, the same as for no difference.
        if (!imageShown.rect().contains(pt))
            continue;
        const QColor colorShown = imageShown.pixelColor(pt);
        const QColor colorPainted = imagePainted.pixelColor(pt);
        // The tolerance is tighter than SameColor's default, since both pixels should come from
        // the same Qt painting.
        if (!SameColor(colorShown, colorPainted, 2))
            return QStringLiteral("at (%1, %2) of the host the screen shows %3, Qt painted %4")
                .arg(pt.x())
                .arg(pt.y())
                .arg(Describe(colorShown), Describe(colorPainted));
    }
    return QString();
}

// The window's own painting alone, without its children: border, grip and background.
QImage ownPainting(QWidget *pWidget)
{
    QImage image(pWidget->size(), QImage::Format_RGB32);
    // The image has no alpha and starts with undefined contents; what the widget leaves unpainted
    // reads as black.
    image.fill(Qt::black);
    // Leaving DrawChildren out of the flags is what keeps the children away. A widget position is
    // the same position in the image.
    pWidget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// Where the X server itself has a window: its rectangle in root coordinates, asked on a
// connection of the test's own, so nothing Qt caches or filters takes part.
QRect serverGeometry(xcb_connection_t *pConnection, WId uWindow)
{
    // WId is as wide as a pointer, while X window ids have 32 bits.
    const auto window = static_cast<xcb_window_t>(uWindow);
    // xcb hands out replies allocated with malloc, so free is the deleter. A failed request gives
    // a null reply, and the function then returns an empty rectangle, which matches no widget that
    // has a size.
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> pGeometry(
        xcb_get_geometry_reply(pConnection, xcb_get_geometry(pConnection, window), nullptr),
        &std::free);
    if (!pGeometry)
        return QRect();
    // The position in the geometry reply is relative to the parent window. Translating the
    // window's own (0, 0) to the root gives global coordinates, which can be compared with
    // mapToGlobal.
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> pOrigin(
        xcb_translate_coordinates_reply(
            pConnection, xcb_translate_coordinates(pConnection, window, pGeometry->root, 0, 0),
            nullptr),
        &std::free);
    if (!pOrigin)
        return QRect();
    return QRect(pOrigin->dst_x, pOrigin->dst_y, pGeometry->width, pGeometry->height);
}

// Every shown child widget of pRoot with a native window whose window the X server has
// elsewhere than Qt has the widget: the first one, or none.
QString firstMisplacedNativeWindow(QWidget *pRoot)
{
    // The deleter closes the connection on every return, which matters because the tests call this
    // repeatedly while they wait. A null name means the display of the environment.
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> pConnection(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    // xcb_connect gives a connection object even when it fails, so the error has to be asked for
    // and a null test would not do.
    if (xcb_connection_has_error(pConnection.get()))
        return QStringLiteral("no connection to the X server");
    // Counted so that a wall without a native child window is reported as a failure and does not
    // pass for want of anything to compare.
    int iChecked = 0;
    for (QWidget *pWidget : pRoot->findChildren<QWidget *>()) {
        // internalWinId() only reports an existing native window. winId() would create one and so
        // change the very thing that is being checked.
        if (pWidget->isWindow() || !pWidget->isVisible() || !pWidget->internalWinId())
            continue;
        const QRect rectQt(pWidget->mapToGlobal(QPoint(0, 0)), pWidget->size());
        const QRect rectServer = serverGeometry(pConnection.get(), pWidget->internalWinId());
        ++iChecked;
        if (rectServer != rectQt)
            return QStringLiteral("%1 (%2): Qt has it at %3, %4 %5 x %6, the X server at %7, %8 "
                                  "%9 x %10")
                .arg(QString::fromLatin1(pWidget->metaObject()->className()), pWidget->objectName())
                .arg(rectQt.x())
                .arg(rectQt.y())
                .arg(rectQt.width())
                .arg(rectQt.height())
                .arg(rectServer.x())
                .arg(rectServer.y())
                .arg(rectServer.width())
                .arg(rectServer.height());
    }
    return iChecked > 0 ? QString() : QStringLiteral("no native window to check");
}

} // namespace

// Each test builds its own VideoWall as a local, changes it through the facade or by mouse events,
// and then compares the screen's pixels or the X server's window geometry with what Qt has. The
// walls share nothing, and cleanup() checks after each data row that the last one is gone.
class TestTVWallNativeVideo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void videoShowsInEachWindowAndNowhereElse();
    void windowAboveHidesTheVideoBeneath_data();
    void windowAboveHidesTheVideoBeneath();
    void threeWindowsStackByTheirZValues_data();
    void threeWindowsStackByTheirZValues();
    void captionsStayAboveVideo_data();
    void captionsStayAboveVideo();
    void windowDecorationStaysAboveVideo_data();
    void windowDecorationStaysAboveVideo();
    void overviewStaysAboveVideo();
    void drawingFramesStayAboveVideo_data();
    void drawingFramesStayAboveVideo();
    void nothingStaleIsLeftBehind_data();
    void nothingStaleIsLeftBehind();
    void nativeWindowsSitWhereTheirWidgetsAre_data();
    void nativeWindowsSitWhereTheirWidgetsAre();
    void videoWidgetGoesStraightToItsPlace();
};

void TestTVWallNativeVideo::initTestCase()
{
    // A skip in initTestCase skips the whole class. It comes before the players are initialised,
    // so other platforms get a skip and not a failure.
    if (!OnRealWindowSystem())
        QSKIP("video renders through the X server; this platform has none");
    QString strError;
    QVERIFY2(Gallery::WindowVideoPlayer::Initialise(&strError), qPrintable(strError));
}

void TestTVWallNativeVideo::cleanup()
{
    // The test's local wall has been destroyed by now, and its players with it. A pipeline or
    // top-level widget still alive here outlived its wall.
    QCOMPARE(Gallery::WindowVideoPlayer::LivePipelines(), 0);
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a test left a window behind");
}

void TestTVWallNativeVideo::videoShowsInEachWindowAndNowhereElse()
{
    VideoWall wall;
    QVERIFY(wall.Show());
    // The windows do not touch: A ends at 0.45 in both directions, B starts at 0.55 across and 0.5
    // down. Neither can hide the other's colour, and wall background lies between them.
    const int iA = wall.OpenPlaying(scale(0.05, 0.1, 0.45, 0.45), Green);
    const int iB = wall.OpenPlaying(scale(0.55, 0.5, 0.95, 0.9), Blue);
    QVERIFY(wall.WaitForVideo(iA));
    QVERIFY(wall.WaitForVideo(iB));
    QVERIFY(wall.WaitForFrames());

    // One picture serves all the points of both windows, taken after each player has drawn further
    // frames.
    const QImage imageShown = wall.Shown();
    const QPoint ptOrigin = wall.HostOrigin();
    for (int iWindow : { iA, iB }) {
        // Inside its video widget, a window shows its own video, edge to edge.
        const QRect rectVideo = wall.VideoRect(iWindow).translated(-ptOrigin);
        const QColor colorVideo = iWindow == iA ? Green : Blue;
        // QRect's right and bottom are its last column and row, so the corners are the outermost
        // pixels of the widget and a border of one pixel without video would show up.
        for (const QPoint &pt : { rectVideo.topLeft(), rectVideo.bottomRight(), rectVideo.center(),
                                  rectVideo.topRight(), rectVideo.bottomLeft() }) {
            QVERIFY2(SameColor(imageShown.pixelColor(pt), colorVideo),
                     qPrintable(QStringLiteral("window %1 at (%2, %3) shows %4")
                                    .arg(iWindow)
                                    .arg(pt.x())
                                    .arg(pt.y())
                                    .arg(Describe(imageShown.pixelColor(pt)))));
        }
    }
    // Everywhere else the wall shows what Qt painted.
    const QRect rectFacade(wall.Facade()->mapToGlobal(QPoint(0, 0)), wall.Facade()->size());
    const QString strDifference = firstDifference(
        wall, pointsOutside(rectFacade, { wall.VideoRect(iA), wall.VideoRect(iB) }, 11));
    QVERIFY2(strDifference.isEmpty(), qPrintable(strDifference));
}

// What is done to the stacking after A and B are open. None keeps the order of opening; the others
// click, set a z value, drag or maximise, and afterwards the two windows must overlap.
enum class Restack { None, ClickLower, ClickUpper, ZValue, MoveLowerUnder, MaximiseLower };
// Lets QTest carry the enum in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(Restack)

void TestTVWallNativeVideo::windowAboveHidesTheVideoBeneath_data()
{
    QTest::addColumn<Restack>("action");
    // The window the stacking rule puts on top (0 for A, 1 for B); -1 where only Qt says.
    QTest::addColumn<int>("expectedTop");
    // Whether both windows play; otherwise only A does.
    QTest::addColumn<bool>("bothPlay");
    const struct
    {
        const char *pszName;
        Restack eAction;
        int iTop;
    } rows[] = {
        { "the window opened later", Restack::None, 1 },
        { "after a click on the lower window", Restack::ClickLower, -1 },
        { "after a click on the upper window", Restack::ClickUpper, -1 },
        { "after restacking by z values", Restack::ZValue, 0 },
        { "after moving the lower window under it", Restack::MoveLowerUnder, 1 },
        { "after maximising the lower window", Restack::MaximiseLower, 1 },
    };
    // Each case makes two rows, twelve in all. When only A plays, B has no video of its own to
    // cover A's, so the overlap shows whether A's video stays beneath a window that Qt alone
    // paints.
    for (const auto &row : rows) {
        QTest::newRow(row.pszName) << row.eAction << row.iTop << true;
        QTest::addRow("%s, only the lower one playing", row.pszName)
            << row.eAction << row.iTop << false;
    }
}

void TestTVWallNativeVideo::windowAboveHidesTheVideoBeneath()
{
    QFETCH(Restack, action);
    QFETCH(int, expectedTop);
    QFETCH(bool, bothPlay);
    VideoWall wall;
    QVERIFY(wall.Show());
    const bool bMove = action == Restack::MoveLowerUnder;
    // For the move A starts clear of B, ending at 0.25 across where B begins at 0.3, so that only
    // the drag brings it under. On an area of 800 x 500 the drag by (180, 110) takes A to about
    // 0.28 to 0.48 across and 0.27 to 0.52 down.
    const int iA = wall.OpenPlaying(bMove ? scale(0.05, 0.05, 0.25, 0.3) : RectA, Green);
    // Both branches open a window and give its index; the second leaves its video widget without a
    // player.
    const int iB = bothPlay ? wall.OpenPlaying(RectB, Blue)
                            : wall.Facade()->OpenWindow(0, RectB, QVariant());
    QVERIFY(wall.WaitForVideo(iA));
    if (bothPlay)
        QVERIFY(wall.WaitForVideo(iB));
    FyTVWallDisplayWindow *pA = wall.Window(iA);
    FyTVWallDisplayWindow *pB = wall.Window(iB);

    switch (action) {
    case Restack::None:
        break;
    case Restack::ClickLower:
        // The points, 20 pixels from A's upper left and from B's lower right corner, lie outside
        // the overlap, where each window is uncovered.
        Click(pA, QPoint(20, 20));
        break;
    case Restack::ClickUpper:
        Click(pB, QPoint(pB->width() - 20, pB->height() - 20));
        break;
    case Restack::ZValue:
        // B keeps the z value it has; the row expects 5 to lift A above it.
        QVERIFY(wall.Facade()->SetWindowZValue(0, iA, 5, true));
        break;
    case Restack::MoveLowerUnder:
        Drag(pA, QPoint(pA->width() / 2, pA->height() / 2),
             QPoint(pA->width() / 2, pA->height() / 2) + QPoint(180, 110));
        break;
    case Restack::MaximiseLower:
        pA->ShowMaximized();
        break;
    }
    // Without an overlap the rest would prove nothing. Both windows are children of the same
    // viewport, so their geometries can be compared directly.
    QVERIFY(pA->geometry().intersects(pB->geometry()));

    const QRect rectOverlap = QRect(pA->mapToGlobal(QPoint(0, 0)), pA->size())
                                  .intersected(QRect(pB->mapToGlobal(QPoint(0, 0)), pB->size()));
    const QPoint ptOverlap = rectOverlap.center();
    FyTVWallDisplayWindow *pTop = qtTopWindowAt(wall.Screen(), ptOverlap);
    // Where the row gives -1, Qt's own stacking is taken as right, and the test only asks whether
    // the X server agrees with it.
    if (expectedTop >= 0)
        QCOMPARE(pTop, expectedTop == 0 ? pA : pB);
    QVERIFY(pTop);
    // A window without video shows what Qt paints for it.
    const QColor colorTop = pTop == pA ? Green
        : bothPlay                     ? Blue
                                       : wall.Painted().pixelColor(ptOverlap - wall.HostOrigin());
    // If the upper window happened to be painted green, A's video showing through could not be
    // told from it.
    QVERIFY(pTop == pA || !SameColor(colorTop, Green));
    QVERIFY(wall.WaitForFrames());
    QTRY_VERIFY2(SameColor(wall.ShownAt(ptOverlap), colorTop),
                 qPrintable(QStringLiteral("the overlap shows %1 instead of the upper window's %2")
                                .arg(Describe(wall.ShownAt(ptOverlap)), Describe(colorTop))));
    // It stays so while both play on.
    QVERIFY(wall.WaitForFrames(4));
    // Read once and not polled: a video that draws over the upper window now and then would slip
    // through a check that tries again until it passes.
    QVERIFY2(SameColor(wall.ShownAt(ptOverlap), colorTop),
             qPrintable(Describe(wall.ShownAt(ptOverlap))));
}

void TestTVWallNativeVideo::threeWindowsStackByTheirZValues_data()
{
    QTest::addColumn<bool>("restackFirst");
    // The two rows differ in whether the native video windows are there already when the order
    // changes, or start playing in an order set before.
    QTest::newRow("restacked while playing") << false;
    QTest::newRow("restacked before the players start") << true;
}

void TestTVWallNativeVideo::threeWindowsStackByTheirZValues()
{
    QFETCH(bool, restackFirst);
    VideoWall wall;
    QVERIFY(wall.Show());
    // Each pair of the three overlaps; opened in this order, the last is on top.
    const QColor colors[] = { Green, Blue, Orange };
    const FyGUI::StructScaleRect rects[]
        = { scale(0.05, 0.05, 0.5, 0.6), scale(0.3, 0.3, 0.75, 0.85), scale(0.15, 0.4, 0.6, 0.95) };
    // The last opened goes to the bottom, the first between: 2 < 0 < 1.
    const auto restack = [&] {
        // From the bottom up this gives window 2 with 1, window 0 with 2 and window 1 with 3. The
        // chain stops at the first call that fails, and the caller's QVERIFY reports it.
        return wall.Facade()->SetWindowZValue(0, 0, 2, true)
            && wall.Facade()->SetWindowZValue(0, 1, 3, true)
            && wall.Facade()->SetWindowZValue(0, 2, 1, true);
    };
    // Restacking and the colour table use the indexes 0, 1 and 2 directly, so the windows must get
    // exactly these.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(wall.Facade()->OpenWindow(0, rects[i], QVariant()), i);
    if (restackFirst)
        QVERIFY(restack());
    for (int i = 0; i < 3; ++i)
        new Gallery::WindowVideoPlayer(wall.Facade()->GetWindowWidget(0, i), SolidColor(colors[i]));
    // WaitForVideo would not do here: the centre of window 1, at (0.525, 0.575), lies under window
    // 2 until the restacking. A first frame from each player is enough.
    for (int i = 0; i < 3; ++i)
        QTRY_VERIFY(wall.Player(i)->RenderedFrames() > 0);
    if (!restackFirst)
        QVERIFY(restack());
    QVERIFY(wall.WaitForFrames());
    // The first two numbers name the windows compared, the third the one that must be on top. By
    // the z values 2, 3 and 1, window 1 beats 0, window 0 beats 2 and window 1 beats 2.
    const int pairs[][3] = { { 0, 1, 1 }, { 0, 2, 0 }, { 1, 2, 1 } };
    for (const auto &pair : pairs) {
        FyTVWallDisplayWindow *pLower = wall.Window(pair[0]);
        FyTVWallDisplayWindow *pUpper = wall.Window(pair[1]);
        QRect rectOverlap
            = QRect(pLower->mapToGlobal(QPoint(0, 0)), pLower->size())
                  .intersected(QRect(pUpper->mapToGlobal(QPoint(0, 0)), pUpper->size()));
        // Where only these two overlap.
        for (int i = 0; i < 3; ++i) {
            if (i != pair[0] && i != pair[1]) {
                FyTVWallDisplayWindow *pOther = wall.Window(i);
                const QRect rectOther(pOther->mapToGlobal(QPoint(0, 0)), pOther->size());
                // Taking the third window away can leave several rectangles, and the centre of the
                // first is certain to lie in these two only. For windows 0 and 1 the overlap runs
                // from 0.3 to 0.6 down; window 2 covers it from 0.4 on, which leaves the strip
                // from 0.3 to 0.4.
                const QRegion region = QRegion(rectOverlap).subtracted(rectOther);
                QVERIFY(!region.isEmpty());
                rectOverlap = *region.begin();
            }
        }
        const QPoint pt = rectOverlap.center();
        FyTVWallDisplayWindow *pTop = qtTopWindowAt(wall.Screen(), pt);
        // Qt's stacking is checked before the pixels, so a failure tells a wrong order in the live
        // view from one in the X server alone.
        QCOMPARE(pTop, wall.Window(pair[2]));
        QTRY_VERIFY2(SameColor(wall.ShownAt(pt), colors[pair[2]]),
                     qPrintable(QStringLiteral("windows %1 and %2 overlap in %3, not in %4")
                                    .arg(pair[0])
                                    .arg(pair[1])
                                    .arg(Describe(wall.ShownAt(pt)), Describe(colors[pair[2]]))));
    }
}

void TestTVWallNativeVideo::captionsStayAboveVideo_data()
{
    QTest::addColumn<int>("speed");
    // A moving caption is drawn again and again while the video plays, a static one need not be;
    // both have to stay on top.
    QTest::newRow("static caption") << 0;
    QTest::newRow("scrolling caption") << 2;
}

void TestTVWallNativeVideo::captionsStayAboveVideo()
{
    QFETCH(int, speed);
    VideoWall wall;
    QVERIFY(wall.Show());
    const int iA = wall.OpenPlaying(RectA, Green);
    QVERIFY(wall.WaitForVideo(iA));

    // Text and background of one colour: the whole caption has that colour.
    const QColor colorCaption(200, 40, 160);
    FyGUI::StructOSDInfo info;
    info.iTextRed = info.iBackRed = colorCaption.red();
    info.iTextGreen = info.iBackGreen = colorCaption.green();
    info.iTextBlue = info.iBackBlue = colorCaption.blue();
    // The caption's edges count in 8192nds of the screen, as the conversion to ptCaption below
    // shows.
    info.nLeft = 1000;
    info.nTop = 2000;
    info.nRight = 3000;
    info.nBottom = 3000;
    info.cMoveMode = 1;
    info.cScrollSpeed = static_cast<qint8>(speed);
    info.cFontScale = 60;
    info.strText = "Gate 3 closed";
    info.strFontName = "simHei";
    std::vector<FyGUI::StructOSDInfo> infos { info };
    QVERIFY(wall.Facade()->SetScreenOSDInfo(0, infos));

    FyTVWallDisplayScreen *pScreen = wall.Screen();
    // The caption's middle is (2000, 2500) of 8192, about 0.24 across and 0.31 down, well inside
    // A. Multiplying by the screen's size before dividing keeps the integer arithmetic from giving
    // 0.
    const QPoint ptCaption = pScreen->mapToGlobal(QPoint(
        (1000 + 3000) / 2 * pScreen->width() / 8192, (2000 + 3000) / 2 * pScreen->height() / 8192));
    QVERIFY(wall.VideoRect(iA).contains(ptCaption));
    // Polled, since the caption may take a moment to appear. The check after four more frames is
    // made once, so a video drawing over the caption is not forgiven.
    QTRY_VERIFY2(
        SameColor(wall.ShownAt(ptCaption), colorCaption),
        qPrintable(QStringLiteral("the caption shows %1").arg(Describe(wall.ShownAt(ptCaption)))));
    QVERIFY(wall.WaitForFrames(4));
    QVERIFY2(SameColor(wall.ShownAt(ptCaption), colorCaption),
             qPrintable(QStringLiteral("the video drew over the caption: %1")
                            .arg(Describe(wall.ShownAt(ptCaption)))));
    // Beside the caption the video plays on.
    const QPoint ptVideo = wall.VideoRect(iA).topLeft() + QPoint(8, 8);
    QVERIFY2(SameColor(wall.ShownAt(ptVideo), Green), qPrintable(Describe(wall.ShownAt(ptVideo))));
}

// The part of the window whose pixel is looked at. The titles and the grip lie over the video
// widget, while the borders run along the window's outermost pixels.
enum class Decoration { SelectedTitle, PlainTitle, LeftBorder, TopBorder, RightBorder, Grip };
Q_DECLARE_METATYPE(Decoration)

void TestTVWallNativeVideo::windowDecorationStaysAboveVideo_data()
{
    QTest::addColumn<Decoration>("decoration");
    QTest::addColumn<bool>("selected");
    // Whether the windows and players are made before the host is first shown, so that their
    // native windows come into being in another order.
    QTest::addColumn<bool>("openedFirst");
    QTest::newRow("title bar of a selected window") << Decoration::SelectedTitle << true << false;
    QTest::newRow("title bar of a window shown with titles")
        << Decoration::PlainTitle << false << false;
    QTest::newRow("title bar of a window built before the wall shows")
        << Decoration::PlainTitle << false << true;
    QTest::newRow("selection border, left") << Decoration::LeftBorder << true << false;
    QTest::newRow("selection border, top") << Decoration::TopBorder << true << false;
    QTest::newRow("selection border, right") << Decoration::RightBorder << true << false;
    QTest::newRow("resize grip") << Decoration::Grip << true << false;
    QTest::newRow("resize grip of a window built before the wall shows")
        << Decoration::Grip << true << true;
}

void TestTVWallNativeVideo::windowDecorationStaysAboveVideo()
{
    QFETCH(Decoration, decoration);
    QFETCH(bool, selected);
    QFETCH(bool, openedFirst);
    // Titles are on for every row, so an unselected window has a title bar too.
    VideoWall wall(true);
    if (!openedFirst)
        QVERIFY(wall.Show());
    int iA = -1;
    if (openedFirst) {
        // As a client building its wall does: every window first, then their players, and
        // then the wall shows.
        const int iOther = wall.Facade()->OpenWindow(0, scale(0.6, 0.6, 0.95, 0.95), QVariant());
        iA = wall.Facade()->OpenWindow(0, RectA, QVariant());
        new Gallery::WindowVideoPlayer(wall.Facade()->GetWindowWidget(0, iOther), SolidColor(Blue));
        new Gallery::WindowVideoPlayer(wall.Facade()->GetWindowWidget(0, iA), SolidColor(Green));
        QVERIFY(wall.Show());
    } else {
        iA = wall.OpenPlaying(RectA, Green);
    }
    // A's centre is clear of the title, borders and grip, so its video can be seen whichever way
    // the wall was built.
    QVERIFY(wall.WaitForVideo(iA));
    FyTVWallDisplayWindow *pWindow = wall.Window(iA);
    if (selected) {
        wall.Facade()->SetSelectedScreenIndex(0);
        wall.Facade()->SetSelectedWindowIndexs(0, iA, true);
    }
    // The title may appear only after events have run. Waiting for it, in the border and grip rows
    // too, lets the window settle before anything is measured.
    QTRY_COMPARE(pWindow->GetTitleItem()->isVisible(), true);
    QVERIFY(wall.WaitForFrames());

    const int w = pWindow->width();
    const int h = pWindow->height();
    QPoint pt;
    QColor colorExpected;
    FyTVWallDisplayTitleItem *pTitle = pWindow->GetTitleItem();
    switch (decoration) {
    case Decoration::SelectedTitle:
    case Decoration::PlainTitle: {
        // Left of the title text, on the bar's own fill, where the video reaches under it.
        const QPoint ptInTitle(4,
                               decoration == Decoration::SelectedTitle ? pTitle->height() - 3
                                                                       : pTitle->height() / 2);
        // The sample point is kept in the window's coordinates like the other cases, so the checks
        // below need not know about the title item.
        pt = pTitle->mapTo(pWindow, ptInTitle);
        // The title is a child widget and ownPainting leaves children out, so its colour has to
        // come from its own painting.
        colorExpected = ownPainting(pTitle).pixelColor(ptInTitle);
        break;
    }
    case Decoration::LeftBorder:
        pt = QPoint(0, h / 2);
        break;
    case Decoration::TopBorder:
        pt = QPoint(w / 2, 0);
        break;
    case Decoration::RightBorder:
        // The last column is w - 1; w is already outside the window.
        pt = QPoint(w - 1, h / 2);
        break;
    case Decoration::Grip:
        // On the outer stroke from (w - 2, h - 7) to (w - 7, h - 2).
        pt = QPoint(w - 5, h - 4);
        break;
    }
    // A default QColor is invalid, so this fills in the colour for the borders and the grip and
    // leaves a title's colour alone.
    if (!colorExpected.isValid())
        colorExpected = ownPainting(pWindow).pixelColor(pt);
    QVERIFY2(!SameColor(colorExpected, Green), "the case must look at something else than video");
    // Only these can be drawn over by the video. In the placement that
    // videoWidgetGoesStraightToItsPlace checks, the video starts at (1, 2) and ends at w - 4, so
    // the borders' pixels at 0 and w - 1 are outside it.
    if (decoration == Decoration::Grip || decoration == Decoration::SelectedTitle
        || decoration == Decoration::PlainTitle) {
        const QRect rectVideo = wall.VideoRect(iA);
        QVERIFY2(rectVideo.contains(pWindow->mapToGlobal(pt)),
                 "the decoration lies over the video widget");
    }
    const QPoint ptGlobal = pWindow->mapToGlobal(pt);
    QVERIFY(wall.WaitForFrames(4));
    QVERIFY2(SameColor(wall.ShownAt(ptGlobal), colorExpected, 3),
             qPrintable(QStringLiteral("at (%1, %2) of the window the screen shows %3, not %4")
                            .arg(pt.x())
                            .arg(pt.y())
                            .arg(Describe(wall.ShownAt(ptGlobal)), Describe(colorExpected))));
}

void TestTVWallNativeVideo::overviewStaysAboveVideo()
{
    VideoWall wall;
    QVERIFY(wall.Show());
    // The window fills the screen, so its video reaches beneath the overview wherever that sits.
    const int iA = wall.OpenPlaying(scale(0.0, 0.0, 1.0, 1.0), Green);
    QVERIFY(wall.WaitForVideo(iA));
    FyTVWallDisplayEagleEye *pEagleEye = wall.EagleEye();
    QVERIFY(pEagleEye && pEagleEye->isVisible());
    const QRect rectOverview(pEagleEye->mapToGlobal(QPoint(0, 0)), pEagleEye->size());
    QVERIFY(wall.VideoRect(iA).intersects(rectOverview));
    QVERIFY(wall.WaitForFrames(4));
    // The outer two pixels of the overview are left out; inside them every fifth pixel each way
    // must be what Qt painted, with no area excluded.
    const QString strDifference
        = firstDifference(wall, pointsOutside(rectOverview.adjusted(2, 2, -2, -2), {}, 5));
    QVERIFY2(strDifference.isEmpty(), qPrintable(strDifference));
}

void TestTVWallNativeVideo::drawingFramesStayAboveVideo_data()
{
    QTest::addColumn<bool>("rubberBand");
    QTest::newRow("area of a new window") << false;
    QTest::newRow("rubber band") << true;
}

void TestTVWallNativeVideo::drawingFramesStayAboveVideo()
{
    QFETCH(bool, rubberBand);
    VideoWall wall;
    QVERIFY(wall.Show());
    const int iA = wall.OpenPlaying(RectA, Green);
    const int iB = wall.Facade()->OpenWindow(0, scale(0.8, 0.7, 0.95, 0.9), QVariant());
    QVERIFY(wall.WaitForVideo(iA));
    FyTVWallDisplayScreen *pScreen = wall.Screen();
    QWidget *pViewport = pScreen->viewport();
    // A rubber band starts on an unselected window in multiple selection, an area on the
    // empty screen; both are dragged over A's video and held there.
    QWidget *pPressed = pViewport;
    // On an area of 800 x 500 this is about 0.88 across and halfway down: right of A, which ends
    // at 0.5, and above B, which starts at 0.7.
    QPoint ptFrom(700, 250);
    if (rubberBand) {
        wall.Facade()->SetWindowSelectionMode(FyTVWallOperateWnd::MultiSelection);
        pPressed = wall.Window(iB);
        // All later positions count from the viewport, so the middle of B is converted to it.
        ptFrom = pPressed->mapTo(pViewport, QPoint(pPressed->width() / 2, pPressed->height() / 2));
    }
    // The drag goes up and to the left and ends inside A. The frame's left edge is then at 150
    // and, for an area, a quarter of its width from 700 is near 287, both over A's video on a view
    // 800 wide.
    const QPoint ptTo(150, 100);
    const QPoint ptOrigin = pViewport->mapToGlobal(QPoint(0, 0));
    // Drag() cannot be used, as it also releases the button; the frame has to be examined while
    // the button is held.
    SendMouse(pPressed, QEvent::MouseButtonPress, ptOrigin + ptFrom, Qt::LeftButton,
              Qt::LeftButton);
    for (int i = 1; i <= 4; ++i)
        SendMouse(pPressed, QEvent::MouseMove, ptOrigin + ptFrom + (ptTo - ptFrom) * i / 4,
                  Qt::NoButton, Qt::LeftButton);
    FyTVWallDisplayFrame *pFrame = nullptr;
    // The viewport may hold hidden frames as well, and only the visible one belongs to this drag.
    for (FyTVWallDisplayFrame *pCandidate : pViewport->findChildren<FyTVWallDisplayFrame *>()) {
        if (pCandidate->isVisible())
            pFrame = pCandidate;
    }
    QVERIFY(pFrame);
    QVERIFY(wall.WaitForFrames(4));
    // The frame's left edge, and for an area its filled inside, over the video.
    QVector<QPoint> lstPoints { QPoint(0, pFrame->height() / 2) };
    if (!rubberBand)
        lstPoints.append(QPoint(pFrame->width() / 4, pFrame->height() / 2));
    const QImage imageFrame = ownPainting(pFrame);
    for (const QPoint &pt : lstPoints) {
        const QPoint ptGlobal = pFrame->mapToGlobal(pt);
        // Each point has to lie over the video, or the colour found there would say nothing about
        // stacking.
        QVERIFY(wall.VideoRect(iA).contains(ptGlobal));
        QVERIFY2(SameColor(wall.ShownAt(ptGlobal), imageFrame.pixelColor(pt), 3),
                 qPrintable(QStringLiteral("at (%1, %2) of the frame the screen shows %3, not %4")
                                .arg(pt.x())
                                .arg(pt.y())
                                .arg(Describe(wall.ShownAt(ptGlobal)),
                                     Describe(imageFrame.pixelColor(pt)))));
    }
    // An outline leaves the video inside it alone.
    if (rubberBand) {
        // Four pixels in from the left edge is past the outline, so green there means that the
        // frame covers no more than its line.
        const QPoint ptInside = pFrame->mapToGlobal(QPoint(4, pFrame->height() / 2));
        QVERIFY(wall.VideoRect(iA).contains(ptInside));
        QVERIFY2(SameColor(wall.ShownAt(ptInside), Green),
                 qPrintable(Describe(wall.ShownAt(ptInside))));
    }
    SendMouse(pPressed, QEvent::MouseButtonRelease, ptOrigin + ptTo, Qt::LeftButton, Qt::NoButton);
    QTRY_VERIFY(!pFrame->isVisible());
    // The hidden frame still gives the place where its left edge was, and the video has to be back
    // there.
    QTRY_VERIFY(
        SameColor(wall.ShownAt(pFrame->mapToGlobal(QPoint(0, pFrame->height() / 2))), Green));
}

// What happens to the wall before the search for remains. Close and DeleteWidget take A's video
// away; the others keep both videos.
enum class Change { Move, MaximiseAndRestore, ZoomIn, ZoomInAndOut, Pan, Close, DeleteWidget };
Q_DECLARE_METATYPE(Change)

void TestTVWallNativeVideo::nothingStaleIsLeftBehind_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("window moved") << Change::Move;
    QTest::newRow("window maximised and restored") << Change::MaximiseAndRestore;
    QTest::newRow("wall zoomed in") << Change::ZoomIn;
    QTest::newRow("wall zoomed in and out") << Change::ZoomInAndOut;
    QTest::newRow("wall panned") << Change::Pan;
    QTest::newRow("window closed") << Change::Close;
    QTest::newRow("video widget deleted") << Change::DeleteWidget;
}

void TestTVWallNativeVideo::nothingStaleIsLeftBehind()
{
    QFETCH(Change, change);
    VideoWall wall;
    QVERIFY(wall.Show());
    const int iA = wall.OpenPlaying(scale(0.1, 0.1, 0.4, 0.45), Green);
    const int iB = wall.OpenPlaying(scale(0.6, 0.55, 0.9, 0.9), Blue);
    QVERIFY(wall.WaitForVideo(iA));
    QVERIFY(wall.WaitForVideo(iB));
    // Kept from before the change, as these are the places where old video pixels could remain.
    const QRect rectOldA = wall.VideoRect(iA);
    const QRect rectOldB = wall.VideoRect(iB);
    FyTVWallDisplayWindow *pA = wall.Window(iA);
    switch (change) {
    case Change::Move:
        // On an area of 800 x 500 A ends up at about 0.29 to 0.59 across, just short of B at 0.6,
        // so both videos stay uncovered.
        Drag(pA, QPoint(pA->width() / 2, pA->height() / 2),
             QPoint(pA->width() / 2, pA->height() / 2) + QPoint(150, 120));
        break;
    case Change::MaximiseAndRestore:
        pA->ShowMaximized();
        // Frames are drawn at the maximised size before restoring, so there is a large picture
        // that could be left behind.
        QVERIFY(wall.WaitForFrames(2));
        pA->ShowNormal();
        break;
    case Change::ZoomIn:
        Wheel(wall.Display(), QPoint(300, 200), 120);
        break;
    case Change::ZoomInAndOut:
        Wheel(wall.Display(), QPoint(300, 200), 120);
        QVERIFY(wall.WaitForFrames(2));
        // The zoom can change the display's place and size, so the host point is mapped back
        // through its present position and the wheel turns at the same spot on the screen.
        Wheel(wall.Display(), wall.Display()->mapFromGlobal(wall.ToGlobal(QPoint(300, 200))), -120);
        break;
    case Change::Pan:
        Wheel(wall.Display(), QPoint(300, 200), 120);
        QVERIFY(wall.WaitForFrames(2));
        // Emitting the overview's signal stands for a user picking a place in it. The wall is
        // zoomed in first so that there is something to pan.
        Q_EMIT wall.EagleEye()->SignalLocated(0.2f, 0.25f);
        break;
    case Change::Close:
        QVERIFY(wall.Facade()->DeleteWindow(0, iA));
        break;
    case Change::DeleteWidget:
        wall.Facade()->DeleteWindowWidget(0, iA);
        break;
    }
    const bool bAGone = change == Change::Close || change == Change::DeleteWidget;
    // Closing A moves B down to index 0. Deleting only the video widget leaves A's window open,
    // and B keeps its index.
    const int iNowB = change == Change::Close ? 0 : iB;
    // B always comes first and A second, if it is still there; the colour check at the end relies
    // on this order. When A was closed, iA no longer names it and must not be used.
    const auto videoRects = [&] {
        QVector<QRect> lstVideo { wall.VideoRect(iNowB) };
        if (!bAGone)
            lstVideo.append(wall.VideoRect(iA));
        return lstVideo;
    };
    const QRect rectOverview(wall.EagleEye()->mapToGlobal(QPoint(0, 0)), wall.EagleEye()->size());
    const QRect rectFacade(wall.Facade()->mapToGlobal(QPoint(0, 0)), wall.Facade()->size());
    QVERIFY(wall.WaitForFrames(3));
    // Everywhere outside the videos as they are now, the wall shows what Qt painted.
    const auto uncovered = [&] {
        return pointsOutside(rectFacade, videoRects() + QVector<QRect> { rectOverview }, 9);
    };
    const QVector<QPoint> lstUncovered = uncovered();
    // Some of the points must lie where a video was before, or nothing stale could be found. The
    // two changes that end in the old layout are excepted, as the videos cover their old places
    // again.
    QVERIFY(std::any_of(
                lstUncovered.begin(), lstUncovered.end(),
                [&](const QPoint &pt) { return rectOldA.contains(pt) || rectOldB.contains(pt); })
            || change == Change::ZoomInAndOut || change == Change::MaximiseAndRestore);
    QTRY_VERIFY2(firstDifference(wall, uncovered()).isEmpty(),
                 qPrintable(firstDifference(wall, uncovered())));
    // The video itself went along, filling its widget.
    const QVector<QRect> lstVideo = videoRects();
    for (int i = 0; i < lstVideo.size(); ++i) {
        // A zoomed or panned wall can push a video partly or wholly out of the facade, and only
        // the part inside it can be looked at.
        const QRect rectVisible = lstVideo.at(i).intersected(rectFacade);
        if (rectVisible.isEmpty())
            continue;
        const QColor colorVideo = i == 0 ? Blue : Green;
        for (const QPoint &pt : { rectVisible.center(), rectVisible.topLeft(),
                                  // A selected window keeps its grip's corner out of the video.
                                  rectVisible.bottomRight() - QPoint(10, 10) }) {
            // The overview covers the wall's bottom-right corner.
            if (rectOverview.contains(pt))
                continue;
            QTRY_VERIFY2(SameColor(wall.ShownAt(pt), colorVideo),
                         qPrintable(Describe(wall.ShownAt(pt))));
        }
    }
}

// The ways to make the native windows move or change size. Some send several changes in a row, so
// that reports of the first may arrive after the next has been made.
enum class Layout { ZoomIn, ZoomInAndOut, ZoomToTheLimit, Pan, Drag, Select, Maximise, Resize };
Q_DECLARE_METATYPE(Layout)

void TestTVWallNativeVideo::nativeWindowsSitWhereTheirWidgetsAre_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::newRow("wall zoomed in") << Layout::ZoomIn;
    QTest::newRow("wall zoomed in and straight out again") << Layout::ZoomInAndOut;
    QTest::newRow("wall zoomed in to its limit") << Layout::ZoomToTheLimit;
    QTest::newRow("zoomed wall panned") << Layout::Pan;
    QTest::newRow("window dragged") << Layout::Drag;
    QTest::newRow("window selected") << Layout::Select;
    QTest::newRow("window maximised") << Layout::Maximise;
    QTest::newRow("facade resized") << Layout::Resize;
}

// The window system's report of each change comes back after Qt placed the window; whatever
// the live view does with it, every native window ends where Qt has its widget.
void TestTVWallNativeVideo::nativeWindowsSitWhereTheirWidgetsAre()
{
    QFETCH(Layout, layout);
    VideoWall wall(true);
    QVERIFY(wall.Show());
    const int iA = wall.OpenPlaying(RectA, Green);
    const int iB = wall.OpenPlaying(RectB, Blue);
    QVERIFY(wall.WaitForVideo(iA));
    QVERIFY(wall.WaitForVideo(iB));
    FyTVWallDisplayWindow *pA = wall.Window(iA);
    const QPoint ptWheel(250, 180);
    switch (layout) {
    case Layout::ZoomIn:
        Wheel(wall.Display(), ptWheel, 120);
        break;
    case Layout::ZoomInAndOut:
        Wheel(wall.Display(), ptWheel, 120);
        // Sent at once, with no frames in between, unlike the zoom in nothingStaleIsLeftBehind:
        // reports of the larger layout can then arrive when the wall is already back to its old
        // size.
        Wheel(wall.Display(), wall.Display()->mapFromGlobal(wall.ToGlobal(ptWheel)), -120);
        break;
    case Layout::ZoomToTheLimit:
        // The position is mapped again for each notch, since every zoom can move the display under
        // the fixed point on the screen.
        for (int i = 0; i < 8; ++i)
            Wheel(wall.Display(), wall.Display()->mapFromGlobal(wall.ToGlobal(ptWheel)), 120);
        break;
    case Layout::Pan:
        Wheel(wall.Display(), ptWheel, 120);
        Q_EMIT wall.EagleEye()->SignalLocated(0.3f, 0.2f);
        break;
    case Layout::Drag:
        Drag(pA, QPoint(pA->width() / 2, pA->height() / 2),
             QPoint(pA->width() / 2, pA->height() / 2) + QPoint(90, 60));
        break;
    case Layout::Select:
        Click(pA, QPoint(pA->width() / 2, pA->height() / 2));
        // Makes sure that the click did select the window; otherwise the row would check an
        // unchanged layout.
        QVERIFY(pA->GetWindowSelectedEnable());
        break;
    case Layout::Maximise:
        pA->ShowMaximized();
        break;
    case Layout::Resize:
        // Shrinks the facade from 800 x 500 to 630 x 410 inside a host that keeps its size.
        wall.Facade()->resize(wall.Facade()->size() - QSize(170, 90));
        break;
    }
    QVERIFY(wall.WaitForFrames(3));
    // The comparison is polled because the X server handles the moves in its own time. The second
    // call only makes the text for a failure.
    QTRY_VERIFY2(firstMisplacedNativeWindow(wall.Facade()).isEmpty(),
                 qPrintable(firstMisplacedNativeWindow(wall.Facade())));
    // Qt's own idea of each native window agrees with its widget too.
    for (QWidget *pWidget : wall.Facade()->findChildren<QWidget *>()) {
        // Only widgets with a native window of their own are of interest; the others are drawn
        // into that of a parent.
        QWindow *pNative = pWidget->internalWinId() ? pWidget->windowHandle() : nullptr;
        if (!pNative || !pWidget->isVisible())
            continue;
        // A QWindow's geometry is relative to its parent window, so the widget's place is taken
        // within the nearest native parent and not in global coordinates.
        QCOMPARE(
            pNative->geometry(),
            QRect(pWidget->mapTo(pWidget->nativeParentWidget(), QPoint(0, 0)), pWidget->size()));
    }
}

// A resize places the video widget by the placement rule at once, without waiting for the
// window's next paint, which a window outside the visible part of a zoomed wall never gets:
// the player sees one new size per change.
void TestTVWallNativeVideo::videoWidgetGoesStraightToItsPlace()
{
    VideoWall wall;
    QVERIFY(wall.Show());
    const int iA = wall.OpenPlaying(RectA, Green);
    QVERIFY(wall.WaitForVideo(iA));
    FyTVWallDisplayWindow *pA = wall.Window(iA);
    QWidget *pVideo = wall.Facade()->GetWindowWidget(0, iA);
    QVector<QSize> lstSizes;
    struct SizeSpy : QObject
    {
        QVector<QSize> *pSizes;
        // Notes the new size of each resize and returns false, so the video widget still gets its
        // events as usual.
        bool eventFilter(QObject *, QEvent *pEvent) override
        {
            if (pEvent->type() == QEvent::Resize)
                pSizes->append(static_cast<QResizeEvent *>(pEvent)->size());
            return false;
        }
    } spy;
    spy.pSizes = &lstSizes;
    // Installed after the first frames, so the sizes the widget went through while the window
    // opened are not counted.
    pVideo->installEventFilter(&spy);
    QVERIFY(wall.Facade()->SetWindowScale(0, iA, scale(0.1, 0.05, 0.7, 0.8)));
    // Made from two inclusive corners, so the video is w - 4 wide and h - 4 high. One column stays
    // free on the left, three on the right, and two rows each at the top and bottom; a window of
    // 480 x 375 gets a video of 476 x 371.
    const QRect rectRule(QPoint(1, 2), QPoint(pA->width() - 4, pA->height() - 3));
    // Checked before the event loop runs again, so a placement left to a later paint would fail
    // here.
    QCOMPARE(pVideo->geometry(), rectRule);
    // Comparing the whole list also rules out a detour: a second entry would mean that the player
    // was given a size in between.
    QCOMPARE(lstSizes, QVector<QSize> { rectRule.size() });
    QVERIFY(wall.WaitForFrames(3));
    // By now paint and window system events have been handled, and none of them may have moved or
    // resized the widget again.
    QCOMPARE(pVideo->geometry(), rectRule);
    QCOMPARE(lstSizes, QVector<QSize> { rectRule.size() });
    QTRY_VERIFY2(firstMisplacedNativeWindow(wall.Facade()).isEmpty(),
                 qPrintable(firstMisplacedNativeWindow(wall.Facade())));
    // After an early return from a failed check the spy's own destructor unhooks it; it is
    // declared after the wall and so goes first.
    pVideo->removeEventFilter(&spy);
}

QTEST_MAIN(TestTVWallNativeVideo)
#include "tst_tvwallnativevideo.moc"
