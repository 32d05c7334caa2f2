// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QWidget>
#include <QWindow>

namespace UICommonMdl {

// Native windows of the live view: a player's video surface and what must stay above it.
namespace DisplayNative {

// Stacks the native windows among pParent's children in the window system as Qt stacks the
// children. QWidget::raise() leaves the window system alone when Qt already has the widget
// on top, and a native window made later lands on top of the others there.
inline void SyncStacking(const QWidget *pParent)
{
    for (QObject *pChild : pParent->children()) {
        auto *pWidget = qobject_cast<QWidget *>(pChild);
        if (pWidget && !pWidget->isWindow() && pWidget->internalWinId()) {
            if (QWindow *pNative = pWidget->windowHandle())
                pNative->raise();
        }
    }
}

} // namespace DisplayNative

} // namespace UICommonMdl
