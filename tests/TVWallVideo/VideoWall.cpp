// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "VideoWall.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayEagleEye.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include <cstdlib>

using namespace UICommonMdl;

namespace VideoTest {

bool OnRealWindowSystem()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Compares red, green and blue one by one and ignores alpha; the tolerance is inclusive. With the
// default of 8, (0, 192, 8) still counts as Green (0, 200, 0), while (0, 191, 0) does not.
bool SameColor(const QColor &a, const QColor &b, int iTolerance)
{
    return std::abs(a.red() - b.red()) <= iTolerance
        && std::abs(a.green() - b.green()) <= iTolerance
        && std::abs(a.blue() - b.blue()) <= iTolerance;
}

QString Describe(const QColor &color)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

Gallery::VideoSource SolidColor(const QColor &color)
{
    Gallery::VideoSource source;
    source.strPattern = QStringLiteral("solid-color");
    // WaitForVideo unpacks this number again to know which colour to look for on the screen.
    source.uSolidColor = color.rgba();
    source.sizeTest = QSize(320, 180);
    return source;
}

// m_skin is declared before m_host, so the images outlive the host and the facade inside it. The
// facade belongs to m_host through Qt's parent link, which is why the destructor has nothing to
// delete.
VideoWall::VideoWall(bool bTitles, const QSize &size)
{
    m_skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/EagleEyeArea.png"),
                      QSize(160, 100), QColor(70, 90, 120));
    m_skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/ShrinkEagleEye.png"),
                      QSize(12, 12), QColor(200, 200, 200));
    m_skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/ExpandEagleEye.png"),
                      QSize(12, 12), QColor(200, 200, 200));
    m_host.setObjectName(QStringLiteral("videoTestHost"));
    // The host is 100 pixels wider and higher than the wall: 900 x 600 for the default 800 x 500.
    m_host.resize(size + QSize(100, 100));
    m_pFacade = new FyTVWallOperateWnd(&m_host);
    m_pFacade->setGeometry(QRect(QPoint(0, 0), size));
    m_pFacade->SetShowMode(1);
    m_pFacade->SetTVWallGridCount(2, 2);
    m_pFacade->SetWindowTitleShow(bTitles);
    m_pFacade->AddScreen(FyGUI::StructScaleRect { 0.0, 0.0, 1.0, 1.0, true }, QVariant());
}

VideoWall::~VideoWall() = default;

// The tests read the screen's own pixels, so the host is raised above other windows first. The
// result is false if the host is not exposed before the wait times out.
bool VideoWall::Show()
{
    m_host.show();
    m_host.raise();
    m_host.activateWindow();
    return QTest::qWaitForWindowExposed(&m_host);
}

FyTVWallDisplayWnd *VideoWall::Display() const
{
    return m_pFacade->findChild<FyTVWallDisplayWnd *>();
}

// Looked up afresh on each call, down from the facade. A missing level gives null, which Window
// and Player pass on.
FyTVWallDisplayScreen *VideoWall::Screen() const
{
    FyTVWallDisplayWnd *pDisplay = Display();
    return pDisplay ? pDisplay->findChild<FyTVWallDisplayScreen *>() : nullptr;
}

FyTVWallDisplayWindow *VideoWall::Window(int iWindow) const
{
    FyTVWallDisplayScreen *pScreen = Screen();
    return pScreen ? pScreen->ItemAt(iWindow) : nullptr;
}

FyTVWallDisplayEagleEye *VideoWall::EagleEye() const
{
    return m_pFacade->findChild<FyTVWallDisplayEagleEye *>();
}

// Uses screen 0, the one the constructor added. A negative index from OpenWindow is handed back
// and no player is made. Without a video widget the index is still returned, but nothing plays.
int VideoWall::OpenPlaying(const FyGUI::StructScaleRect &struScale, const QColor &color)
{
    const int iWindow = m_pFacade->OpenWindow(0, struScale, QVariant());
    if (iWindow < 0)
        return iWindow;
    if (QWidget *pTarget = m_pFacade->GetWindowWidget(0, iWindow))
        new Gallery::WindowVideoPlayer(pTarget, SolidColor(color));
    return iWindow;
}

Gallery::WindowVideoPlayer *VideoWall::Player(int iWindow) const
{
    FyTVWallDisplayWindow *pWindow = Window(iWindow);
    return pWindow ? pWindow->findChild<Gallery::WindowVideoPlayer *>() : nullptr;
}

// Worked out from the video widget's present place, so it follows moves and zooms. Without a
// player or a target it is an empty rectangle.
QRect VideoWall::VideoRect(int iWindow) const
{
    Gallery::WindowVideoPlayer *pPlayer = Player(iWindow);
    QWidget *pVideo = pPlayer ? pPlayer->Target() : nullptr;
    if (!pVideo)
        return QRect();
    return QRect(pVideo->mapToGlobal(QPoint(0, 0)), pVideo->size());
}

QPoint VideoWall::HostOrigin() const
{
    return m_host.mapToGlobal(QPoint(0, 0));
}

QPoint VideoWall::ToGlobal(const QPoint &ptHost) const
{
    return HostOrigin() + ptHost;
}

// Window 0 is the root window, so the grab also takes in native video windows and whatever covers
// the host. Shown and Painted both put the host's top-left corner at (0, 0), so one host point can
// be looked up in both.
QImage VideoWall::Shown() const
{
    const QPoint ptOrigin = HostOrigin();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, ptOrigin.x(), ptOrigin.y(), m_host.width(), m_host.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage VideoWall::Painted()
{
    return m_host.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor VideoWall::ShownAt(const QPoint &ptGlobal) const
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, ptGlobal.x(), ptGlobal.y(), 1, 1)
        .toImage()
        .pixelColor(0, 0);
}

// Each player has its own goal, its count at the call plus iFrames: from 10 with iFrames 3 it
// waits for 13. A player deleted meanwhile leaves a null QPointer and no longer holds up the wait.
// With no players the result is true at once.
bool VideoWall::WaitForFrames(int iFrames)
{
    std::vector<std::pair<QPointer<Gallery::WindowVideoPlayer>, quint64>> players;
    for (Gallery::WindowVideoPlayer *pPlayer :
         m_pFacade->findChildren<Gallery::WindowVideoPlayer *>())
        players.emplace_back(pPlayer, pPlayer->RenderedFrames());
    return QTest::qWaitFor([&] {
        for (const auto &player : players) {
            if (player.first && player.first->RenderedFrames() < player.second + iFrames)
                return false;
        }
        return true;
    });
}

bool VideoWall::WaitForVideo(int iWindow)
{
    Gallery::WindowVideoPlayer *pPlayer = Player(iWindow);
    if (!pPlayer)
        return false;
    const QColor color = QColor::fromRgba(pPlayer->Source().uSolidColor);
    // Rectangle and pixel are read again at each poll, as the window may still be settling.
    // Another window over the centre would make this time out.
    return QTest::qWaitFor([&] { return SameColor(ShownAt(VideoRect(iWindow).center()), color); });
}

// The local and window positions are derived from the global one, so all three agree. sendEvent
// delivers straight to pWidget before it returns, even if another widget lies above it at that
// point.
void SendMouse(QWidget *pWidget, QEvent::Type eType, const QPoint &ptGlobal, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    const QPoint ptLocal = pWidget->mapFromGlobal(ptGlobal);
    QMouseEvent event(eType, QPointF(ptLocal), QPointF(pWidget->window()->mapFromGlobal(ptGlobal)),
                      QPointF(ptGlobal), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

void Drag(QWidget *pWidget, const QPoint &ptFrom, const QPoint &ptTo, int iSteps)
{
    // Taken once, before the press: the widget may move with the drag, and later positions must
    // not be counted from its new place.
    const QPoint ptOrigin = pWidget->mapToGlobal(QPoint(0, 0));
    SendMouse(pWidget, QEvent::MouseButtonPress, ptOrigin + ptFrom, Qt::LeftButton, Qt::LeftButton);
    // Multiplying before dividing puts the last move exactly on ptTo. A drag by (180, 110) in 5
    // steps advances by (36, 22) each time.
    for (int i = 1; i <= iSteps; ++i)
        SendMouse(pWidget, QEvent::MouseMove, ptOrigin + ptFrom + (ptTo - ptFrom) * i / iSteps,
                  Qt::NoButton, Qt::LeftButton);
    SendMouse(pWidget, QEvent::MouseButtonRelease, ptOrigin + ptTo, Qt::LeftButton, Qt::NoButton);
}

void Click(QWidget *pWidget, const QPoint &pt)
{
    const QPoint ptGlobal = pWidget->mapToGlobal(pt);
    SendMouse(pWidget, QEvent::MouseButtonPress, ptGlobal, Qt::LeftButton, Qt::LeftButton);
    SendMouse(pWidget, QEvent::MouseButtonRelease, ptGlobal, Qt::LeftButton, Qt::NoButton);
}

void Wheel(QWidget *pWidget, const QPoint &pt, int iDelta)
{
    // iDelta is the vertical turn in eighths of a degree, 120 for one notch of a common wheel.
    QWheelEvent event(QPointF(pt), QPointF(pWidget->mapToGlobal(pt)), QPoint(), QPoint(0, iDelta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pWidget, &event);
}

} // namespace VideoTest
