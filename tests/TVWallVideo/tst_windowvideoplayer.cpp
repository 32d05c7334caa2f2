// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "VideoWall.h"
#include "WallVideo.h"
#include "WindowVideoPlayer.h"

#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include <QtTest>

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QUrl>

#include <gst/gst.h>

#include <memory>

using UICommonMdl::FyTVWallOperateWnd;
using namespace VideoTest;

namespace {

// Reads the pixel back from the screen rather than from the widget, so it also sees video that a
// sink draws straight into the native window. The widget must therefore be visible, uncovered and
// on the primary screen, or the colour belongs to something else.
QColor shownAt(QWidget *pWidget, const QPoint &pt)
{
    const QPoint ptGlobal = pWidget->mapToGlobal(pt);
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, ptGlobal.x(), ptGlobal.y(), 1, 1)
        .toImage()
        .pixelColor(0, 0);
}

// Samples the centre and two opposite corners, so a picture that is the right colour but does not
// fill the widget still fails. QRect::bottomRight() is the last pixel inside: for a 200 x 120
// widget it is (199, 119).
bool showsColor(QWidget *pWidget, const QColor &color, int iTolerance = 8)
{
    const QRect rect = pWidget->rect();
    for (const QPoint &pt : { rect.center(), rect.topLeft(), rect.bottomRight() }) {
        if (!SameColor(shownAt(pWidget, pt), color, iTolerance))
            return false;
    }
    return true;
}

// A short clip of one colour, made with GStreamer itself.
bool writeClip(const QString &strFile, const QColor &color)
{
    // num-buffers makes the source finite: 20 frames at 25 per second give a 0.8 second clip and
    // then end-of-stream. rgba() is passed as one decimal number holding alpha, red, green and
    // blue, and the quotes keep a path with spaces in one piece.
    const QString strPipeline
        = QStringLiteral("videotestsrc num-buffers=20 pattern=solid-color foreground-color=%1 ! "
                         "video/x-raw,width=320,height=180,framerate=25/1 ! jpegenc ! avimux ! "
                         "filesink location=\"%2\"")
              .arg(color.rgba())
              .arg(strFile);
    GError *pError = nullptr;
    GstElement *pPipeline = gst_parse_launch(strPipeline.toUtf8().constData(), &pError);
    if (!pPipeline) {
        qWarning("cannot make the clip: %s", pError ? pError->message : "?");
        g_clear_error(&pError);
        return false;
    }
    // The state change only starts the work; the pipeline runs in its own threads, so the result
    // has to be awaited on the bus.
    gst_element_set_state(pPipeline, GST_STATE_PLAYING);
    GstBus *pBus = gst_element_get_bus(pPipeline);
    // Blocks for at most ten seconds. A timeout returns null and counts as failure, like an error
    // message. The wait for end-of-stream matters because the muxer completes the file only then.
    GstMessage *pMessage = gst_bus_timed_pop_filtered(
        pBus, 10 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    // The type is copied out here because the message is released next.
    const bool bDone = pMessage && GST_MESSAGE_TYPE(pMessage) == GST_MESSAGE_EOS;
    if (pMessage)
        gst_message_unref(pMessage);
    gst_object_unref(pBus);
    // An element has to be brought back to the NULL state before its last reference goes; this
    // also makes the file sink close the clip.
    gst_element_set_state(pPipeline, GST_STATE_NULL);
    gst_object_unref(pPipeline);
    return bDone;
}

// A wall of three windows playing the gallery's test pictures.
struct GalleryWall
{
    // Builds two screens side by side, with two stacked windows on screen 0 and one full window on
    // screen 1. The rectangles give left, top, right and bottom as fractions, so 0.5, 0, 1, 1 is
    // the right half.
    GalleryWall()
        : video(&wall)
    {
        host.resize(700, 450);
        wall.setParent(&host);
        wall.setGeometry(0, 0, 600, 400);
        wall.SetShowMode(1);
        wall.SetTVWallGridCount(2, 2);
        wall.AddScreen(FyGUI::StructScaleRect { 0.0, 0.0, 0.5, 1.0, true }, QVariant());
        wall.AddScreen(FyGUI::StructScaleRect { 0.5, 0.0, 1.0, 1.0, true }, QVariant());
        for (const auto &window :
             { std::make_pair(0, FyGUI::StructScaleRect { 0, 0, 1, 0.5, true }),
               std::make_pair(0, FyGUI::StructScaleRect { 0, 0.5, 1, 1, true }),
               std::make_pair(1, FyGUI::StructScaleRect { 0, 0, 1, 1, true }) }) {
            // The index counts per screen, so the caption adds ten times the screen number:
            // windows 0 and 1 of screen 0 become "Camera 0" and "Camera 1", window 0 of screen 1
            // becomes "Camera 10".
            const int iWindow = wall.OpenWindow(window.first, window.second, QVariant());
            MorrowLogic::tagVideoWallSource source;
            source.bValid = true;
            source.strText1
                = QStringLiteral("Camera %1").arg(iWindow + 10 * window.first).toStdString();
            wall.SetWindowSourceInfo(window.first, iWindow, source, true);
        }
    }

    bool Show()
    {
        host.show();
        return QTest::qWaitForWindowExposed(&host);
    }

    // Searches the whole widget tree below the wall. The list is a snapshot: its pointers dangle
    // once a window is closed or its player replaced.
    QList<Gallery::WindowVideoPlayer *> Players() const
    {
        return wall.findChildren<Gallery::WindowVideoPlayer *>();
    }

    // The order of these members matters. They are destroyed from last to first, so the video goes
    // before the wall it points to, and the wall leaves its parent before the host would try to
    // delete it as a child.
    QWidget host;
    FyTVWallOperateWnd wall;
    Gallery::WallVideo video;
};

} // namespace

class TestWindowVideoPlayer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void playerFillsItsWidgetAndFollowsItsSize();
    void playerGoesOnInANewWindowHandle();
    void unknownSinkFailsWithAWarning();
    void eachWindowPlaysItsOwnPictureAndName();
    void pipelinesAreReleased_data();
    void pipelinesAreReleased();
    void closingAWindowKeepsTheOthersPlaying();
    void uriPlaysInTheSelectedWindow();
};

void TestWindowVideoPlayer::initTestCase()
{
    // A skip in initTestCase() skips every test of the class, so none of them tries to read pixels
    // without a real window system.
    if (!OnRealWindowSystem())
        QSKIP("video renders through the X server; this platform has none");
    QString strError;
    QVERIFY2(Gallery::WindowVideoPlayer::Initialise(&strError), qPrintable(strError));
    QVERIFY(Gallery::WallVideo::IsAvailable());
}

void TestWindowVideoPlayer::cleanup()
{
    // Runs after each test, when its local widgets are already gone. The count is polled, since a
    // pipeline may take a moment to go away; one left over would also upset the exact counts in
    // the next test.
    QTRY_COMPARE(Gallery::WindowVideoPlayer::LivePipelines(), 0);
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a test left a window behind");
}

void TestWindowVideoPlayer::playerFillsItsWidgetAndFollowsItsSize()
{
    QWidget host;
    host.resize(500, 300);
    auto *pTarget = new QWidget(&host);
    pTarget->setGeometry(10, 10, 200, 120);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *pPlayer = new Gallery::WindowVideoPlayer(pTarget, SolidColor(Orange));
    QVERIFY2(pPlayer->IsPlaying(), qPrintable(pPlayer->ErrorString()));
    QCOMPARE(pPlayer->WindowHandle(), quintptr(pTarget->winId()));
    QTRY_VERIFY2(showsColor(pTarget, Orange),
                 qPrintable(Describe(shownAt(pTarget, QPoint(199, 119)))));
    // The second check looks at (419, 259), which lies outside the old 200 x 120 area, so it
    // passes only if the video grew with the widget.
    pTarget->resize(420, 260);
    QTRY_VERIFY2(showsColor(pTarget, Orange),
                 qPrintable(Describe(shownAt(pTarget, QPoint(419, 259)))));
}

void TestWindowVideoPlayer::playerGoesOnInANewWindowHandle()
{
    QWidget first;
    QWidget second;
    first.resize(300, 200);
    second.resize(300, 200);
    // Asks for a place clear of the first window, which is 300 wide; an overlap would make the
    // screen grabs read the wrong window.
    second.move(400, 0);
    auto *pTarget = new QWidget(&first);
    pTarget->setGeometry(20, 20, 200, 120);
    first.show();
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    auto *pPlayer = new Gallery::WindowVideoPlayer(pTarget, SolidColor(Blue));
    QTRY_VERIFY(showsColor(pTarget, Blue));
    const quintptr uOld = pPlayer->WindowHandle();

    // Must be connected before the move below, or an error raised during the change of window
    // would be missed.
    QSignalSpy spyError(pPlayer, &Gallery::WindowVideoPlayer::SignalError);
    // setParent() hides the widget and puts it at the new parent's origin, hence the move() and
    // show() that follow.
    pTarget->setParent(&second);
    pTarget->move(40, 40);
    pTarget->show();
    // The handle may be 0 for a while during the change, so it is polled first and compared with
    // winId() only once the picture is back.
    QTRY_VERIFY(pPlayer->WindowHandle() != 0);
    QTRY_VERIFY(showsColor(pTarget, Blue));
    QCOMPARE(pPlayer->WindowHandle(), quintptr(pTarget->winId()));
    QVERIFY(pPlayer->IsPlaying());
    QCOMPARE(spyError.count(), 0);
    Q_UNUSED(uOld)
}

void TestWindowVideoPlayer::unknownSinkFailsWithAWarning()
{
    QWidget target;
    target.resize(100, 100);
    Gallery::WindowVideoPlayer::SetSinkName(QStringLiteral("nosuchsink"));
    // Has to be registered before the constructor runs. The test also fails if the expected
    // warning never comes.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("no video sink \"nosuchsink\"")));
    Gallery::WindowVideoPlayer player(&target, SolidColor(Green));
    // The sink name is shared by all players. It is restored before the first check, because a
    // failing check returns at once and would leave the bad name to later tests.
    Gallery::WindowVideoPlayer::SetSinkName(QStringLiteral("ximagesink"));
    QVERIFY(!player.IsPlaying());
    QVERIFY(player.ErrorString().contains(QLatin1String("nosuchsink")));
    QCOMPARE(Gallery::WindowVideoPlayer::LivePipelines(), 0);
}

void TestWindowVideoPlayer::eachWindowPlaysItsOwnPictureAndName()
{
    GalleryWall gallery;
    QVERIFY(gallery.Show());
    gallery.video.PlayAllWindows();
    const QList<Gallery::WindowVideoPlayer *> players = gallery.Players();
    QCOMPARE(players.size(), 3);
    QCOMPARE(Gallery::WindowVideoPlayer::LivePipelines(), 3);
    QSet<QString> patterns;
    QSet<QString> captions;
    for (Gallery::WindowVideoPlayer *pPlayer : players) {
        QVERIFY2(pPlayer->IsPlaying(), qPrintable(pPlayer->ErrorString()));
        patterns.insert(pPlayer->Source().strPattern);
        captions.insert(pPlayer->Source().strCaption);
    }
    QCOMPARE(patterns.size(), 3);
    QCOMPARE(captions,
             (QSet<QString> { QStringLiteral("Camera 0"), QStringLiteral("Camera 1"),
                              QStringLiteral("Camera 10") }));
    // Playing a window again replaces its player.
    gallery.video.PlayWindow(0, 1);
    // The number of players must be right at once, while the pipeline count is given time to
    // settle.
    QCOMPARE(gallery.Players().size(), 3);
    QTRY_COMPARE(Gallery::WindowVideoPlayer::LivePipelines(), 3);
}

// The ways a player can lose its window. Each is one row of the data table, paired with the number
// of pipelines that must remain out of three.
enum class Release { CloseWindow, DeleteWidget, Rebuild, SwitchMode, DeleteFacade };
// Lets the enum travel through QVariant, which addColumn() and QFETCH need.
Q_DECLARE_METATYPE(Release)

void TestWindowVideoPlayer::pipelinesAreReleased_data()
{
    QTest::addColumn<Release>("release");
    QTest::addColumn<int>("left");
    QTest::newRow("window closed") << Release::CloseWindow << 2;
    QTest::newRow("video widget deleted") << Release::DeleteWidget << 2;
    QTest::newRow("wall rebuilt") << Release::Rebuild << 0;
    QTest::newRow("mode switched") << Release::SwitchMode << 0;
    QTest::newRow("facade deleted") << Release::DeleteFacade << 0;
}

void TestWindowVideoPlayer::pipelinesAreReleased()
{
    QFETCH(Release, release);
    QFETCH(int, left);
    // Held by pointer so that one case can destroy the whole gallery in the middle of the test.
    auto pGallery = std::make_unique<GalleryWall>();
    QVERIFY(pGallery->Show());
    pGallery->video.PlayAllWindows();
    QCOMPARE(Gallery::WindowVideoPlayer::LivePipelines(), 3);
    // Waits until each player has rendered a frame, so that the release hits pipelines at work and
    // not ones still starting.
    for (Gallery::WindowVideoPlayer *pPlayer : pGallery->Players())
        QTRY_VERIFY(pPlayer->RenderedFrames() > 0);
    switch (release) {
    case Release::CloseWindow:
        QVERIFY(pGallery->wall.DeleteWindow(0, 0));
        break;
    case Release::DeleteWidget:
        pGallery->wall.DeleteWindowWidget(1, 0);
        break;
    case Release::Rebuild:
        QVERIFY(pGallery->wall.DeleteAllScreen());
        break;
    case Release::SwitchMode:
        pGallery->wall.SetShowMode(0);
        break;
    case Release::DeleteFacade:
        pGallery.reset();
        break;
    }
    QTRY_COMPARE(Gallery::WindowVideoPlayer::LivePipelines(), left);
    // The gallery is null after the DeleteFacade case, and then there is no wall to search.
    if (pGallery)
        QCOMPARE(pGallery->Players().size(), left);
}

void TestWindowVideoPlayer::closingAWindowKeepsTheOthersPlaying()
{
    GalleryWall gallery;
    QVERIFY(gallery.Show());
    gallery.video.PlayAllWindows();
    QVERIFY(gallery.wall.DeleteWindow(0, 0));
    const QList<Gallery::WindowVideoPlayer *> players = gallery.Players();
    QCOMPARE(players.size(), 2);
    for (Gallery::WindowVideoPlayer *pPlayer : players) {
        // The starting count is taken after the close, so earlier frames prove nothing: from 40,
        // the player has to reach at least 43.
        const quint64 uFrames = pPlayer->RenderedFrames();
        QTRY_VERIFY(pPlayer->RenderedFrames() > uFrames + 2);
    }
}

void TestWindowVideoPlayer::uriPlaysInTheSelectedWindow()
{
    // Declared before the gallery and so destroyed after it: the clip stays on disk until the
    // player reading it is gone.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString strClip = dir.filePath(QStringLiteral("green.avi"));
    QVERIFY(writeClip(strClip, Green));
    const QString strUri = QUrl::fromLocalFile(strClip).toString();

    GalleryWall gallery;
    QVERIFY(gallery.Show());
    gallery.video.PlayAllWindows();
    // Nothing is selected yet, so the call must refuse. With a window selected below, an empty URI
    // is refused as well.
    QVERIFY(!gallery.video.PlayUriInSelectedWindow(strUri));
    gallery.wall.SetSelectedScreenIndex(0);
    gallery.wall.SetSelectedWindowIndexs(0, 1, true);
    QVERIFY(!gallery.video.PlayUriInSelectedWindow(QString()));
    QVERIFY(gallery.video.PlayUriInSelectedWindow(strUri));
    // Still three: the clip takes the place of the test picture in window 1 and does not add a
    // pipeline.
    QCOMPARE(Gallery::WindowVideoPlayer::LivePipelines(), 3);
    QWidget *pTarget = gallery.wall.GetWindowWidget(0, 1);
    auto *pPlayer = pTarget->findChild<Gallery::WindowVideoPlayer *>();
    QVERIFY(pPlayer);
    QCOMPARE(pPlayer->Source().strUri, strUri);
    // Away from the caption in the bottom-left corner; the clip is compressed, so near enough.
    const QPoint ptClip = pTarget->rect().topRight() + QPoint(-10, 10);
    QTRY_VERIFY2(SameColor(shownAt(pTarget, ptClip), Green, 24),
                 qPrintable(Describe(shownAt(pTarget, ptClip))));
    // The clip starts over at its end: it still plays after more frames than it has.
    QTRY_VERIFY_WITH_TIMEOUT(pPlayer->RenderedFrames() > 30, 10000);
    QVERIFY(pPlayer->IsPlaying());
}

// Supplies main() with an application object and runs the slots. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestWindowVideoPlayer)
#include "tst_windowvideoplayer.moc"
