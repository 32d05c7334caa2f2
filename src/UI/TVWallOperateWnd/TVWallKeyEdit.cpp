// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallKeyEdit.h"

#include "UI/TVWallOperateWnd/TVWallWindowRule.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>

namespace UICommonMdl {

const QColor TVWallKeyEdit::FocusColor { 0, 160, 255 };

TVWallKeyEdit::Action TVWallKeyEdit::ActionFor(const QKeyEvent *pEvent, QPointF *pStep)
{
    if (!pEvent)
        return NoAction;
    // Undo and redo are matched before the modifier filter because a platform may bind them with
    // Alt, which the filter rejects.
    if (pEvent->matches(QKeySequence::Undo))
        return Undo;
    if (pEvent->matches(QKeySequence::Redo))
        return Redo;
    // Keypad keys carry their own modifier bit; left in, it would make the check below refuse
    // keypad arrows and Enter.
    const Qt::KeyboardModifiers eMods = pEvent->modifiers() & ~Qt::KeypadModifier;
    const bool bCtrl = eMods & Qt::ControlModifier;
    const bool bShift = eMods & Qt::ShiftModifier;
    if (eMods & ~(Qt::ControlModifier | Qt::ShiftModifier))
        return NoAction;
    const double dStep = bShift ? LargeStep : SmallStep;
    QPointF ptStep;
    switch (pEvent->key()) {
    case Qt::Key_Left:
        ptStep = QPointF(-dStep, 0);
        break;
    case Qt::Key_Right:
        ptStep = QPointF(dStep, 0);
        break;
    case Qt::Key_Up:
        ptStep = QPointF(0, -dStep);
        break;
    case Qt::Key_Down:
        ptStep = QPointF(0, dStep);
        break;
    case Qt::Key_Tab:
        return bCtrl ? (bShift ? PreviousWindow : NextWindow) : NoAction;
    // Shift+Tab commonly arrives as Backtab, so both key codes lead to PreviousWindow.
    case Qt::Key_Backtab:
        return bCtrl ? PreviousWindow : NoAction;
    case Qt::Key_A:
        return bCtrl && !bShift ? SelectAll : NoAction;
    case Qt::Key_Delete:
        return eMods == Qt::NoModifier ? CloseWindows : NoAction;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return eMods == Qt::NoModifier ? ToggleMaximized : NoAction;
    case Qt::Key_Escape:
        return eMods == Qt::NoModifier ? CancelDrag : NoAction;
    default:
        return NoAction;
    }
    // Only arrow keys get this far; for other results the caller's *pStep stays untouched.
    if (pStep)
        *pStep = ptStep;
    return bCtrl ? Resize : Move;
}

// From 100 with extent 50 and limit 160, a change of 20 gives min(70, max(50, 60)) = 60. With
// extent 30 and minimum 25, a change of -10 gives max(20, 25) = 25.
double TVWallKeyEdit::ResizedExtent(double dStart, double dExtent, double dChange, double dMinimum,
                                    double dLimit)
{
    const double dTarget = dExtent + dChange;
    if (dChange < 0)
        return std::max(dTarget, std::min(dExtent, dMinimum));
    // A zero change also lands here and returns the extent unaltered, so a horizontal step leaves
    // the height alone even for a window overhanging the screen.
    return std::min(dTarget, std::max(dExtent, dLimit - dStart));
}

QRectF TVWallKeyEdit::EditedRect(Action eAction, const QRectF &rectWindow, const QRectF &rectGroup,
                                 const QRectF &rectScreen, const QPointF &ptStep)
{
    // The caller passes the same rectGroup for each selected window, so the limits apply to the
    // group and its members keep their spacing.
    if (eAction == Move) {
        const QPointF ptPos = rectWindow.topLeft();
        return QRectF(
            TVWallWindowRule::GroupMemberPos(rectScreen, rectGroup, ptPos, ptPos + ptStep),
            rectWindow.size());
    }
    if (eAction != Resize)
        return rectWindow;
    // Resizing limits each window by its own position and size; rectGroup plays no part, and the
    // top-left corner stays fixed.
    const double dWidth
        = ResizedExtent(rectWindow.x(), rectWindow.width(), ptStep.x(),
                        TVWallWindowRule::MinWindowWidth, rectScreen.x() + rectScreen.width());
    const double dHeight
        = ResizedExtent(rectWindow.y(), rectWindow.height(), ptStep.y(),
                        TVWallWindowRule::MinWindowHeight, rectScreen.y() + rectScreen.height());
    return QRectF(rectWindow.topLeft(), QSizeF(dWidth, dHeight));
}

} // namespace UICommonMdl
