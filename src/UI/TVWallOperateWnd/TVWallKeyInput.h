// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallKeyEdit.h"

#include "uicommonmodule_export.h"

#include <QObject>

#include <functional>

namespace UICommonMdl {

/**
 * Routes the editing keys of a TV-wall view to the view: it watches the view and, in the live
 * view, each window (whose area would otherwise take the arrows and Ctrl+Tab), claims a key's
 * shortcut override when the view can do the edit now, so that no shortcut of the application
 * takes it, and hands the key press to the view. Keys the view cannot use now pass on as before
 * (plain Tab moves the focus, arrows scroll a zoomed editing view).
 * \since 1.1
 */
class UICOMMONMODULE_EXPORT TVWallKeyInput : public QObject
{
    Q_OBJECT
public:
    /// Asked with bPerform false whether the view can do the edit now, then with true to do it;
    /// returns whether it can (did).
    using Handler
        = std::function<bool(TVWallKeyEdit::Action eAction, const QPointF &ptStep, bool bPerform)>;

    /// fnKeyPressed, when given, hears of every key press in a watched object, also of keys
    /// that are no edit, and of the focus coming to one by Tab or Backtab.
    TVWallKeyInput(Handler fnHandler, QObject *parent, std::function<void()> fnKeyPressed = {});

    /// Takes the editing keys of pObject and of the widgets inside it.
    void Watch(QObject *pObject);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DISABLE_COPY(TVWallKeyInput)

    const Handler m_fnHandler;
    const std::function<void()> m_fnKeyPressed;
};

} // namespace UICommonMdl
