// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QObject>
#include <QString>

namespace UICommonMdl {
class FyTVWallOperateWnd;
}

namespace Gallery {

// The gallery's video for the live wall, as a client plays it: one player per window,
// rendering into the window's video widget. Built with GStreamer, each window plays a test
// picture of its own pattern with its source name drawn in, or a file or stream; built
// without it, each window shows a painted placeholder. A player lives as a child of its
// window's video widget, so closing the window, deleting the widget, rebuilding the wall or
// switching its mode stops and releases it.
class WallVideo : public QObject
{
    Q_OBJECT
public:
    explicit WallVideo(UICommonMdl::FyTVWallOperateWnd *pWall, QObject *parent = nullptr);

    // True when the gallery was built with GStreamer and GStreamer starts here.
    static bool IsAvailable();
    // One line for the page: what plays the video, or why only a placeholder shows.
    static QString Status();
    // Pipelines alive in the process (0 without GStreamer).
    static int LivePipelines();
    // The GStreamer sink players made afterwards render with ("ximagesink" by default).
    static void SetSinkName(const QString &strSink);

    // Plays the window's test picture; replaces what played there. No-op for a missing window.
    void PlayWindow(int iScreen, int iWindow);
    // Plays the test picture in every window of the live wall.
    void PlayAllWindows();
    // Plays the test picture in each window of the live wall that plays nothing yet.
    void PlayIdleWindows();
    // Plays strUri in the selected window of the selected screen; false (and nothing changes)
    // when no window is selected, the URI is empty or there is no GStreamer.
    bool PlayUriInSelectedWindow(const QString &strUri);
    // Plays strUri in the given window; false for a missing window or without GStreamer.
    bool PlayUri(int iScreen, int iWindow, const QString &strUri);

private:
    QString Caption(int iScreen, int iWindow) const;
    // Deletes the players of pTarget, which stops them.
    static void StopPlayers(QWidget *pTarget);
    static bool HasPlayer(const QWidget *pTarget);

    UICommonMdl::FyTVWallOperateWnd *const m_pWall;
    int m_iNextPattern = 0;
};

} // namespace Gallery
