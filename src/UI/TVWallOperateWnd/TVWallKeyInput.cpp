// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallKeyInput.h"

#include <QEvent>
#include <QKeyEvent>

namespace UICommonMdl {

TVWallKeyInput::TVWallKeyInput(Handler fnHandler, QObject *parent,
                               std::function<void()> fnKeyPressed)
    : QObject(parent)
    , m_fnHandler(std::move(fnHandler))
    , m_fnKeyPressed(std::move(fnKeyPressed))
{ }

// An object that is null is skipped, so callers may pass one that does not exist.
void TVWallKeyInput::Watch(QObject *pObject)
{
    if (pObject)
        pObject->installEventFilter(this);
}

bool TVWallKeyInput::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type eType = event->type();
    // The Tab press that moved the focus here went to the object that had it before, so the
    // arrival is reported instead.
    if (eType == QEvent::FocusIn && m_fnKeyPressed) {
        const Qt::FocusReason eReason = static_cast<QFocusEvent *>(event)->reason();
        if (eReason == Qt::TabFocusReason || eReason == Qt::BacktabFocusReason)
            m_fnKeyPressed();
    }
    if ((eType != QEvent::ShortcutOverride && eType != QEvent::KeyPress) || !m_fnHandler)
        return QObject::eventFilter(watched, event);
    auto *pKey = static_cast<QKeyEvent *>(event);
    if (eType == QEvent::KeyPress && m_fnKeyPressed)
        m_fnKeyPressed();
    QPointF ptStep;
    const TVWallKeyEdit::Action eAction = TVWallKeyEdit::ActionFor(pKey, &ptStep);
    // The handler is first asked with bPerform false; a key it refuses goes on unhandled.
    if (eAction == TVWallKeyEdit::NoAction || !m_fnHandler(eAction, ptStep, false))
        return QObject::eventFilter(watched, event);
    pKey->accept();
    // Qt sends ShortcutOverride before KeyPress, and accepting it makes Qt deliver the key as a
    // press instead of a shortcut. Editing on both events would do one edit twice.
    if (eType == QEvent::KeyPress)
        m_fnHandler(eAction, ptStep, true);
    return true;
}

} // namespace UICommonMdl
