/*
 * Feeds synthetic mouse input to a widget, compares scale rectangles with a tolerance, and
 * captures a widget or window as an image. Every mouse helper ends in SendMouseGlobal, which
 * derives the local and window positions from one global point and delivers the event
 * synchronously, so the handler has run when the helper returns. Composed and Repainted read the
 * same window from the primary screen and differ only in how they bring its pixels up to date
 * first.
 */
#include "DisplayTestUtil.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace DisplayTest {

void SendMouseGlobal(QWidget *pWidget, QEvent::Type eType, const QPoint &ptGlobal,
                     Qt::MouseButton button, Qt::MouseButtons buttons,
                     Qt::KeyboardModifiers modifiers)
{
    const QPoint ptLocal = pWidget->mapFromGlobal(ptGlobal);
    QMouseEvent event(eType, QPointF(ptLocal), QPointF(pWidget->window()->mapFromGlobal(ptGlobal)),
                      QPointF(ptGlobal), button, buttons, modifiers);
    QApplication::sendEvent(pWidget, &event);
}

void SendMouse(QWidget *pWidget, QEvent::Type eType, const QPoint &pt, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    SendMouseGlobal(pWidget, eType, pWidget->mapToGlobal(pt), button, buttons);
}

void Press(QWidget *pWidget, const QPoint &pt, Qt::MouseButton button)
{
    SendMouse(pWidget, QEvent::MouseButtonPress, pt, button, button);
}

void Release(QWidget *pWidget, const QPoint &pt, Qt::MouseButton button)
{
    SendMouse(pWidget, QEvent::MouseButtonRelease, pt, button, Qt::NoButton);
}

void Drag(QWidget *pWidget, const QPoint &ptFrom, const QPoint &ptTo, int iSteps,
          Qt::MouseButton button)
{
    // The pointer moves on the screen; the grabbing widget may move under it.
    const QPoint ptOrigin = pWidget->mapToGlobal(QPoint(0, 0));
    Press(pWidget, ptFrom, button);
    for (int i = 1; i <= iSteps; ++i) {
        // Multiplying before dividing keeps the path even, and QPoint rounds the quotient. From
        // (0,0) to (10,0) in 4 steps, the moves go to x = 3, 5, 8 and 10. With iSteps 0 no move is
        // sent, but the release still is.
        const QPoint pt = ptFrom + (ptTo - ptFrom) * i / iSteps;
        SendMouseGlobal(pWidget, QEvent::MouseMove, ptOrigin + pt, Qt::NoButton, button);
    }
    SendMouseGlobal(pWidget, QEvent::MouseButtonRelease, ptOrigin + ptTo, button, Qt::NoButton);
}

FyGUI::StructScaleRect Scale(double dLeft, double dTop, double dRight, double dBottom,
                             bool bFreeMode)
{
    return FyGUI::StructScaleRect { dLeft, dTop, dRight, dBottom, bFreeMode };
}

bool SameScale(const FyGUI::StructScaleRect &a, const FyGUI::StructScaleRect &b, double dPrecision)
{
    // The tolerance is inclusive and applies to each edge separately, while bFreeMode must match
    // exactly.
    return std::fabs(a.dLeft - b.dLeft) <= dPrecision && std::fabs(a.dTop - b.dTop) <= dPrecision
        && std::fabs(a.dRight - b.dRight) <= dPrecision
        && std::fabs(a.dBottom - b.dBottom) <= dPrecision && a.bFreeMode == b.bFreeMode;
}

QImage Grab(QWidget *pWidget)
{
    // RGB32 carries no alpha, so two grabs compare by colour alone.
    return pWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Composed(QWidget *pWindow)
{
    QCoreApplication::sendPostedEvents();
    return QGuiApplication::primaryScreen()->grabWindow(pWindow->winId()).toImage();
}

QImage Repainted(QWidget *pWindow)
{
    pWindow->repaint();
    return QGuiApplication::primaryScreen()->grabWindow(pWindow->winId()).toImage();
}

} // namespace DisplayTest
