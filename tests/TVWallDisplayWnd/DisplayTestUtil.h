#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QPoint>
#include <QVector>
#include <QWidget>

// Mouse input as the user gives it: events carry the held buttons and a real global position.
namespace DisplayTest {

void SendMouseGlobal(QWidget *pWidget, QEvent::Type eType, const QPoint &ptGlobal,
                     Qt::MouseButton button, Qt::MouseButtons buttons,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void SendMouse(QWidget *pWidget, QEvent::Type eType, const QPoint &pt, Qt::MouseButton button,
               Qt::MouseButtons buttons);
void Press(QWidget *pWidget, const QPoint &pt, Qt::MouseButton button = Qt::LeftButton);
void Release(QWidget *pWidget, const QPoint &pt, Qt::MouseButton button = Qt::LeftButton);
// Press at ptFrom, iSteps moves with the button held, release at ptTo; both points in the
// widget's coordinates at the press.
void Drag(QWidget *pWidget, const QPoint &ptFrom, const QPoint &ptTo, int iSteps = 4,
          Qt::MouseButton button = Qt::LeftButton);
FyGUI::StructScaleRect Scale(double dLeft, double dTop, double dRight, double dBottom,
                             bool bFreeMode = true);
bool SameScale(const FyGUI::StructScaleRect &a, const FyGUI::StructScaleRect &b,
               double dPrecision = 1e-9);
QImage Grab(QWidget *pWidget);
// What the window shows now, after the pending repaints (read back from the backing store).
QImage Composed(QWidget *pWindow);
// The same window painted afresh, whole.
QImage Repainted(QWidget *pWindow);

} // namespace DisplayTest

Q_DECLARE_METATYPE(QEvent *)
