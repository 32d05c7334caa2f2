// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "TestSkin.h"
#include "UI/TVWallOperateWnd/TVWallDefine.h"
#include "WindowVideoPlayer.h"

#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

namespace UICommonMdl {
class FyTVWallOperateWnd;
class FyTVWallDisplayWnd;
class FyTVWallDisplayScreen;
class FyTVWallDisplayWindow;
class FyTVWallDisplayEagleEye;
} // namespace UICommonMdl

namespace VideoTest {

// Tests that look at video read the X server's pixels: they need a real X server.
bool OnRealWindowSystem();

// Solid test pictures the tests tell apart.
const QColor Green(0, 200, 0);
const QColor Blue(0, 0, 220);
const QColor Orange(240, 140, 0);
// What the live view paints where no window is.
const QColor ScreenBackground(33, 34, 37);

bool SameColor(const QColor &a, const QColor &b, int iTolerance = 8);
QString Describe(const QColor &color);

// The source a player plays as a plain colour.
Gallery::VideoSource SolidColor(const QColor &color);

// A live wall of 2 x 2 monitors with one screen filling it, inside a shown host window of a
// real X server, with its overview images.
class VideoWall
{
public:
    explicit VideoWall(bool bTitles = false, const QSize &size = QSize(800, 500));
    ~VideoWall();
    VideoWall(const VideoWall &) = delete;
    VideoWall &operator=(const VideoWall &) = delete;

    bool Show();
    UICommonMdl::FyTVWallOperateWnd *Facade() const { return m_pFacade; }
    UICommonMdl::FyTVWallDisplayWnd *Display() const;
    UICommonMdl::FyTVWallDisplayScreen *Screen() const;
    UICommonMdl::FyTVWallDisplayWindow *Window(int iWindow) const;
    UICommonMdl::FyTVWallDisplayEagleEye *EagleEye() const;
    QWidget *Host() { return &m_host; }

    // Opens a window on the screen and plays the colour into its video widget.
    int OpenPlaying(const FyGUI::StructScaleRect &struScale, const QColor &color);
    Gallery::WindowVideoPlayer *Player(int iWindow) const;
    // The window's video widget on the screen, in global coordinates.
    QRect VideoRect(int iWindow) const;

    // What the X server shows of the host now, and Qt's own painting of it (no video).
    QImage Shown() const;
    QImage Painted();
    QColor ShownAt(const QPoint &ptGlobal) const;
    // Waits until every player has drawn iFrames more frames; false on a stalled player.
    bool WaitForFrames(int iFrames = 3);
    // Waits until the window's video shows its colour at the centre.
    bool WaitForVideo(int iWindow);

    QPoint ToGlobal(const QPoint &ptHost) const;
    QPoint HostOrigin() const;

private:
    TestSkin m_skin;
    QWidget m_host;
    UICommonMdl::FyTVWallOperateWnd *m_pFacade = nullptr;
    std::vector<QColor> m_colors;
};

// Mouse input with held buttons, delivered as the window system would.
void SendMouse(QWidget *pWidget, QEvent::Type eType, const QPoint &ptGlobal, Qt::MouseButton button,
               Qt::MouseButtons buttons);
void Drag(QWidget *pWidget, const QPoint &ptFrom, const QPoint &ptTo, int iSteps = 5);
void Click(QWidget *pWidget, const QPoint &pt);
void Wheel(QWidget *pWidget, const QPoint &pt, int iDelta);

} // namespace VideoTest
