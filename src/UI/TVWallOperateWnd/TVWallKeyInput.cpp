// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallKeyInput.h"

#include <QEvent>
#include <QKeyEvent>

namespace UICommonMdl {

TVWallKeyInput::TVWallKeyInput(Handler fnHandler, QObject *parent)
    : QObject(parent)
    , m_fnHandler(std::move(fnHandler))
{ }

void TVWallKeyInput::Watch(QObject *pObject)
{
    if (pObject)
        pObject->installEventFilter(this);
}

bool TVWallKeyInput::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type eType = event->type();
    if ((eType != QEvent::ShortcutOverride && eType != QEvent::KeyPress) || !m_fnHandler)
        return QObject::eventFilter(watched, event);
    auto *pKey = static_cast<QKeyEvent *>(event);
    QPointF ptStep;
    const TVWallKeyEdit::Action eAction = TVWallKeyEdit::ActionFor(pKey, &ptStep);
    if (eAction == TVWallKeyEdit::NoAction || !m_fnHandler(eAction, ptStep, false))
        return QObject::eventFilter(watched, event);
    pKey->accept();
    if (eType == QEvent::KeyPress)
        m_fnHandler(eAction, ptStep, true);
    return true;
}

} // namespace UICommonMdl
