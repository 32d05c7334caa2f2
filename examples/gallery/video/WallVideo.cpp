// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "WallVideo.h"

#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#ifdef UICOMMON_GALLERY_GSTREAMER
#include "WindowVideoPlayer.h"
#endif

#include <QEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace Gallery {

namespace {

#ifdef UICOMMON_GALLERY_GSTREAMER
// Test pictures that tell windows apart at a glance.
const char *const TestPatterns[]
    = { "smpte",      "ball",       "pinwheel", "spokes", "colors",  "circular",
        "zone-plate", "checkers-8", "bar",      "gamut",  "smpte75", "gradient" };
#endif

// Stands in for a video player where there is none: paints a moving test picture into the
// window's render target.
class PlaceholderPlayer : public QWidget
{
public:
    // The player is a child that covers the whole target and dies with it. The object name set
    // here is what isPlayer looks for, so the two must change together.
    PlaceholderPlayer(QWidget *pTarget, const QString &strCamera)
        : QWidget(pTarget)
        , m_strCamera(strCamera)
    {
        setObjectName(QStringLiteral("galleryPlaceholderPlayer"));
        // Clicks and drags pass through to the video widget below, so the wall can still be
        // operated.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // A child widget does not follow its parent's size without a layout; eventFilter does
        // that.
        pTarget->installEventFilter(this);
        setGeometry(pTarget->rect());
        auto *pTimer = new QTimer(this);
        // At 40 ms a step, the 240 frames repeat after 9.6 seconds.
        connect(pTimer, &QTimer::timeout, this, [this] {
            m_iFrame = (m_iFrame + 1) % 240;
            update();
        });
        pTimer->start(40);
        // A child added to a parent that is already visible stays hidden until it is shown.
        show();
    }

protected:
    // Tracks the target's size and returns false, so the target still receives its own events.
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        if (pWatched == parentWidget() && pEvent->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    // Draws the picture for m_iFrame from scratch. The car is 80 pixels wide and starts just
    // outside the left edge: in a window 320 wide, iX is -80 at frame 0, 120 at frame 120 and 318
    // at frame 239, nearly out on the right.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, QColor(38, 54, 72));
        sky.setColorAt(1, QColor(16, 20, 26));
        painter.fillRect(rect(), sky);
        // A car crossing the frame and a blinking recording mark.
        const int iX = (width() + 80) * m_iFrame / 240 - 80;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(61, 142, 216));
        painter.drawRoundedRect(QRectF(iX, height() * 0.62, 80, 26), 6, 6);
        painter.setBrush(QColor(90, 96, 104));
        // The road starts where the car, 26 pixels high, ends.
        painter.drawRect(QRectF(0, height() * 0.62 + 26, width(), 4));
        // In the bottom-left corner: the window's title bar may cover the top.
        if ((m_iFrame / 12) % 2 == 0) {
            // The mark is on for 12 frames and off for 12, about half a second each. 240 is a
            // multiple of 24, so the blinking does not jump when the frame counter wraps.
            painter.setBrush(QColor(217, 76, 76));
            painter.drawEllipse(QPointF(14, height() - 14), 5, 5);
        }
        painter.setPen(QColor(230, 236, 242));
        // The left margin of 26 clears the mark, which ends at x = 19. Both values go into one arg
        // call, so a camera name that contains a place marker is not expanded by the time.
        painter.drawText(
            rect().adjusted(26, 6, -6, -6), Qt::AlignLeft | Qt::AlignBottom,
            QStringLiteral("%1   %2").arg(
                m_strCamera, QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
    }

private:
    QString m_strCamera;
    int m_iFrame = 0;
};

} // namespace

// The wall is borrowed: it is not deleted here, and the methods use the pointer unchecked, so it
// must be valid whenever they are called.
WallVideo::WallVideo(UICommonMdl::FyTVWallOperateWnd *pWall, QObject *parent)
    : QObject(parent)
    , m_pWall(pWall)
{ }

bool WallVideo::IsAvailable()
{
#ifdef UICOMMON_GALLERY_GSTREAMER
    // The sinks render into X11 windows.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    // GStreamer is started by the first call; later ones return the remembered result, which makes
    // this cheap enough to ask for each window.
    return WindowVideoPlayer::Initialise();
#else
    return false;
#endif
}

QString WallVideo::Status()
{
#ifdef UICOMMON_GALLERY_GSTREAMER
    // The same test, in the same order, as in IsAvailable, so GStreamer is not started on other
    // platforms.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return tr("Video: only on an X11 display; the windows show a painted placeholder.");
    QString strError;
    if (!WindowVideoPlayer::Initialise(&strError))
        return tr("Video: GStreamer does not start (%1); the windows show no video.").arg(strError);
    return tr("Video: %1 renders into each window's native handle (%2).")
        .arg(WindowVideoPlayer::Version(), WindowVideoPlayer::SinkName());
#else
    return tr("Video: the gallery was built without GStreamer; the windows show a painted "
              "placeholder.");
#endif
}

int WallVideo::LivePipelines()
{
#ifdef UICOMMON_GALLERY_GSTREAMER
    return WindowVideoPlayer::LivePipelines();
#else
    return 0;
#endif
}

// The name is read when a pipeline is built, so players that already exist keep their sink.
void WallVideo::SetSinkName(const QString &strSink)
{
#ifdef UICOMMON_GALLERY_GSTREAMER
    WindowVideoPlayer::SetSinkName(strSink);
#else
    Q_UNUSED(strSink)
#endif
}

// Falls back to numbers counted from one when the source has no name: screen 0, window 2 gives
// "Screen 1, window 3".
QString WallVideo::Caption(int iScreen, int iWindow) const
{
    const QString strName
        = QString::fromStdString(m_pWall->GetWindowSourceInfo(iScreen, iWindow).strText1);
    return strName.isEmpty() ? tr("Screen %1, window %2").arg(iScreen + 1).arg(iWindow + 1)
                             : strName;
}

namespace {

// Recognises players by the object names their constructors set, which works without the GStreamer
// class being compiled in. Other children of the video widget are left alone.
bool isPlayer(const QObject *pObject)
{
    return pObject->objectName() == QLatin1String("galleryWindowVideoPlayer")
        || pObject->objectName() == QLatin1String("galleryPlaceholderPlayer");
}

} // namespace

void WallVideo::StopPlayers(QWidget *pTarget)
{
    // Works on a copy, because deleting a child removes it from the target's own list during the
    // loop.
    const QList<QObject *> children = pTarget->children();
    for (QObject *pChild : children) {
        if (isPlayer(pChild))
            delete pChild;
    }
}

// Looks at direct children, which is where both kinds of player place themselves.
bool WallVideo::HasPlayer(const QWidget *pTarget)
{
    const QList<QObject *> children = pTarget->children();
    return std::any_of(children.cbegin(), children.cend(), isPlayer);
}

// Picks the GStreamer player if it is available and the painted one otherwise. The old player is
// removed only after the window has been found.
void WallVideo::PlayWindow(int iScreen, int iWindow)
{
    if (iWindow < 0 || iWindow >= m_pWall->GetWindowCount(iScreen))
        return;
    QWidget *pTarget = m_pWall->GetWindowWidget(iScreen, iWindow);
    if (!pTarget)
        return;
#ifdef UICOMMON_GALLERY_GSTREAMER
    if (IsAvailable()) {
        VideoSource source;
        // Patterns are handed out in turn across windows: the thirteenth call takes the first of
        // the 12 again. Playing a window a second time therefore usually changes its picture.
        source.strPattern = QLatin1String(
            TestPatterns[m_iNextPattern++ % int(sizeof(TestPatterns) / sizeof(*TestPatterns))]);
        source.strCaption = Caption(iScreen, iWindow);
        // The old player goes first, so that two sinks never draw into one native window.
        StopPlayers(pTarget);
        // No pointer is kept: the target owns the player as its child, and StopPlayers finds it
        // there.
        new WindowVideoPlayer(pTarget, source);
        return;
    }
#endif
    // Painted by Qt: the widget's updates must run.
    m_pWall->SetWindowUpdateEnable(iScreen, iWindow, true);
    StopPlayers(pTarget);
    new PlaceholderPlayer(pTarget, Caption(iScreen, iWindow));
}

void WallVideo::PlayAllWindows()
{
    for (int iScreen = 0; iScreen < m_pWall->GetScreenCount(); ++iScreen) {
        for (int iWindow = 0; iWindow < m_pWall->GetWindowCount(iScreen); ++iWindow)
            PlayWindow(iScreen, iWindow);
    }
}

// Windows that already have a player keep it undisturbed, including one playing a file or stream.
// A player that has failed still counts as present.
void WallVideo::PlayIdleWindows()
{
    for (int iScreen = 0; iScreen < m_pWall->GetScreenCount(); ++iScreen) {
        for (int iWindow = 0; iWindow < m_pWall->GetWindowCount(iScreen); ++iWindow) {
            const QWidget *pTarget = m_pWall->GetWindowWidget(iScreen, iWindow);
            if (pTarget && !HasPlayer(pTarget))
                PlayWindow(iScreen, iWindow);
        }
    }
}

bool WallVideo::PlayUri(int iScreen, int iWindow, const QString &strUri)
{
#ifdef UICOMMON_GALLERY_GSTREAMER
    // The checks come before StopPlayers, so a refused call leaves the current player running.
    if (strUri.isEmpty() || !IsAvailable() || iWindow < 0
        || iWindow >= m_pWall->GetWindowCount(iScreen))
        return false;
    QWidget *pTarget = m_pWall->GetWindowWidget(iScreen, iWindow);
    if (!pTarget)
        return false;
    VideoSource source;
    source.strUri = strUri;
    source.strCaption = Caption(iScreen, iWindow);
    StopPlayers(pTarget);
    new WindowVideoPlayer(pTarget, source);
    // True means that a player was created; errors in opening or decoding the URI are reported by
    // the player itself.
    return true;
#else
    Q_UNUSED(iScreen)
    Q_UNUSED(iWindow)
    Q_UNUSED(strUri)
    return false;
#endif
}

// With several windows selected, the first in the wall's list is used.
bool WallVideo::PlayUriInSelectedWindow(const QString &strUri)
{
    const int iScreen = m_pWall->GetSelectedScreenIndex();
    const QList<int> lstSelected = m_pWall->GetSelectedWindowIndexs();
    if (iScreen < 0 || lstSelected.isEmpty())
        return false;
    return PlayUri(iScreen, lstSelected.first(), strUri);
}

} // namespace Gallery
