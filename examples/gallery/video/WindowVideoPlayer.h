// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

class QWidget;

namespace Gallery {

// What a player shows: a file or stream, or else a generated test picture.
struct VideoSource
{
    // Any URI the decoder opens (file:///..., rtsp://...); empty plays the test picture.
    QString strUri;
    // Test picture: the generator's pattern by name ("smpte", "ball", "solid-color", ...).
    QString strPattern = QStringLiteral("smpte");
    // ARGB colour of the "solid-color" pattern.
    quint32 uSolidColor = 0xffffffff;
    // Drawn into the bottom-left corner of the picture (the title bar covers the top); empty
    // draws nothing.
    QString strCaption;
    // Size and rate of the test picture; the picture is scaled to the window.
    QSize sizeTest = QSize(640, 360);
    int iFramesPerSecond = 25;
};

class WindowVideoPlayerPrivate;

// Plays one source into a widget's native window through a GStreamer pipeline of its own,
// rendered by the video overlay of an X11 image sink.
//
// The player is a child of its target: deleting the target deletes the player first, whose
// pipeline stops while the window still exists. A target whose native window is destroyed
// while the widget lives on (re-created after a change of parent) stops; it plays on in the
// new window once Qt reports the new handle (QEvent::WinIdChange).
class WindowVideoPlayer : public QObject
{
    Q_OBJECT
public:
    // Starts playing at once when the target has its window; asks for the target's native
    // window (winId()) as every player must.
    WindowVideoPlayer(QWidget *pTarget, const VideoSource &source);
    ~WindowVideoPlayer() override;

    // Initialises GStreamer once; false (with the reason) when it cannot run here.
    static bool Initialise(QString *pStrError = nullptr);
    // Description of the library in use, for example "GStreamer 1.22.0".
    static QString Version();
    // Pipelines made by players and not yet finalised by GStreamer, across all players.
    static int LivePipelines();
    // The sink every new player renders with; "ximagesink" by default.
    static void SetSinkName(const QString &strSink);
    static QString SinkName();

    QWidget *Target() const;
    VideoSource Source() const;
    // The pipeline is running (or starting): not stopped, not failed, has a window.
    bool IsPlaying() const;
    // Why the pipeline could not be built or stopped with an error; empty otherwise.
    QString ErrorString() const;
    // The native handle the sink renders into; 0 while there is none.
    quintptr WindowHandle() const;
    // Frames that reached the sink so far (read on any thread).
    quint64 RenderedFrames() const;

Q_SIGNALS:
    void SignalError(const QString &strMessage);

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    const std::unique_ptr<WindowVideoPlayerPrivate> d;
    friend class WindowVideoPlayerPrivate;
    Q_DISABLE_COPY(WindowVideoPlayer)
};

} // namespace Gallery
