// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "NormalWallDriver.h"

#include "TestSkin.h"

#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWindow.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>

// The edges are passed on unchecked and in any order, so tests can also build rectangles that the
// wall should refuse.
FyGUI::StructScaleRect ScaleRect(double dLeft, double dTop, double dRight, double dBottom,
                                 bool bFreeMode)
{
    FyGUI::StructScaleRect struScale;
    struScale.dLeft = dLeft;
    struScale.dTop = dTop;
    struScale.dRight = dRight;
    struScale.dBottom = dBottom;
    struScale.bFreeMode = bFreeMode;
    return struScale;
}

// The pictures have to exist before a window loads its title buttons, so tests call this before
// they open one.
void WriteTitleButtonImages(TestSkin &skin)
{
    for (const char *pszName :
         { "Close.png", "Max.png", "SelfAdaption.png", "VolumeOn.png", "VolumeOff.png" })
        skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/") + pszName,
                        QSize(16, 16));
}

NormalWallDriver::NormalWallDriver(const QSize &viewportSize)
    : m_pView(new UICommonMdl::FyTVWallNormalWnd())
{
    // Without a frame the viewport fills the whole view, so the requested size is also the
    // viewport's size.
    m_pView->setFrameShape(QFrame::NoFrame);
    m_pView->resize(viewportSize);
    m_pView->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pView.get()));
}

// Defaulted here, where the view's full type is included, because destroying the owned view needs
// it.
NormalWallDriver::~NormalWallDriver() = default;

UICommonMdl::FyTVWallNormalScreen *NormalWallDriver::Screen(int iScreen) const
{
    // Screens are the scene's top-level widgets; the view numbers them in the order added,
    // which the tests mirror in each screen's user data.
    const QList<QGraphicsItem *> items = m_pView->scene()->items();
    // The list holds items of every level, windows among them; the cast leaves only the screens.
    for (QGraphicsItem *pItem : items) {
        auto *pScreen = dynamic_cast<UICommonMdl::FyTVWallNormalScreen *>(pItem);
        // A screen is found only if it was added with its number as user data; otherwise the
        // result is null.
        if (pScreen && pScreen->GetScreenUserData() == QVariant(iScreen))
            return pScreen;
    }
    return nullptr;
}

UICommonMdl::FyTVWallNormalWindow *NormalWallDriver::Window(int iScreen, int iWindow) const
{
    UICommonMdl::FyTVWallNormalScreen *pScreen = Screen(iScreen);
    return pScreen ? pScreen->ItemAt(iWindow) : nullptr;
}

QPoint NormalWallDriver::ToViewport(const QPointF &ptScene) const
{
    return m_pView->mapFromScene(ptScene);
}

// Events go to the viewport, where a graphics view receives its mouse input. They are delivered
// directly, so the handlers have finished when this returns.
void NormalWallDriver::Send(QEvent::Type type, const QPointF &ptScene, Qt::MouseButton button,
                            Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    QWidget *pViewport = m_pView->viewport();
    const QPoint pt = ToViewport(ptScene);
    QMouseEvent event(type, pt, pViewport->mapToGlobal(pt), button, buttons, modifiers);
    QApplication::sendEvent(pViewport, &event);
}

void NormalWallDriver::Press(const QPointF &ptScene, Qt::MouseButton button,
                             Qt::KeyboardModifiers modifiers)
{
    // The pressed button counts as held already, whereas Release passes no held buttons, as Qt
    // reports real input.
    Send(QEvent::MouseButtonPress, ptScene, button, button, modifiers);
}

void NormalWallDriver::Move(const QPointF &ptScene, Qt::MouseButtons buttons,
                            Qt::KeyboardModifiers modifiers)
{
    Send(QEvent::MouseMove, ptScene, Qt::NoButton, buttons, modifiers);
}

void NormalWallDriver::Release(const QPointF &ptScene, Qt::MouseButton button)
{
    Send(QEvent::MouseButtonRelease, ptScene, button, Qt::NoButton);
}

void NormalWallDriver::Click(const QPointF &ptScene, Qt::MouseButton button)
{
    Press(ptScene, button);
    Release(ptScene, button);
}

void NormalWallDriver::DoubleClick(const QPointF &ptScene)
{
    // Qt delivers a double click as press, release, double click and release, so handlers for
    // single clicks run as well.
    Press(ptScene);
    Release(ptScene);
    Send(QEvent::MouseButtonDblClick, ptScene, Qt::LeftButton, Qt::LeftButton);
    Release(ptScene);
}

void NormalWallDriver::Drag(const QPointF &ptFrom, const QPointF &ptTo, int iSteps)
{
    Press(ptFrom);
    // With 4 steps over 100 pixels the moves land at 25, 50, 75 and 100, so the last one reaches
    // the target before the release. With 0 steps there is no move at all.
    for (int i = 1; i <= iSteps; ++i)
        Move(ptFrom + (ptTo - ptFrom) * i / iSteps);
    Release(ptTo);
}

void NormalWallDriver::Hover(const QPointF &ptScene)
{
    Send(QEvent::MouseMove, ptScene, Qt::NoButton, Qt::NoButton);
}

void NormalWallDriver::Wheel(const QPointF &ptScene, int iDelta)
{
    QWidget *pViewport = m_pView->viewport();
    const QPoint pt = ToViewport(ptScene);
    // Only the vertical angle is filled in; one notch of a common wheel is 120.
    QWheelEvent event(QPointF(pt), QPointF(pViewport->mapToGlobal(pt)), QPoint(), QPoint(0, iDelta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pViewport, &event);
}

QImage NormalWallDriver::RenderScene() const
{
    const QRectF sceneRect = m_pView->scene()->sceneRect();
    QImage image(sceneRect.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // Draws the scene without the view, moving its top left corner to 0, 0. Scene positions match
    // image pixels only if the scene rectangle starts there; black marks what no item painted.
    m_pView->scene()->render(&painter, QRectF(QPointF(0, 0), sceneRect.size()), sceneRect);
    return image;
}

QImage NormalWallDriver::Shown() const
{
    // Dirty items are collected in one round, painted in the next.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // The window system may hold the paint back for its next frame; the request it would send
    // then paints what is dirty now.
    QEvent request(QEvent::UpdateRequest);
    QApplication::sendEvent(m_pView->window(), &request);
    return m_pView->screen()->grabWindow(m_pView->winId()).toImage();
}

QImage NormalWallDriver::Repainted() const
{
    // Paints the whole viewport at once. To find stale areas, take Shown first, since this repaint
    // removes them.
    m_pView->viewport()->repaint();
    return m_pView->screen()->grabWindow(m_pView->winId()).toImage();
}
