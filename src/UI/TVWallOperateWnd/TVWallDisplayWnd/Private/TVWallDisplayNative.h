// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace UICommonMdl {

// Native windows of the live view: a player's video surface and what must stay above it.
namespace DisplayNative {

// Whether the platform has a window system: native windows there clip and stack video. On
// platforms without one (offscreen, minimal) native children would only warn at every raise,
// so the live view stays alien there.
inline bool HasWindowSystem()
{
    static const bool bWindowSystem = QGuiApplication::platformName() != QLatin1String("offscreen")
        && QGuiApplication::platformName() != QLatin1String("minimal");
    return bWindowSystem;
}

// Keeps the window system's echo of a geometry change away from the child windows of
// pWidget's native window and of its ancestors' (up to, not including, the top level), now
// and whenever one of them gets a new native window. The live view places its child windows
// itself, so the echo carries nothing new; under X11 Qt asks the server for the frame of the
// window on each echo, several round trips for every child window moved or resized.
void IgnoreChildGeometryEchoes(QWidget *pWidget);

// Gives pWidget a native window where the platform has a window system.
inline void MakeNative(QWidget *pWidget)
{
    if (!HasWindowSystem())
        return;
    IgnoreChildGeometryEchoes(pWidget);
    pWidget->setAttribute(Qt::WA_NativeWindow);
}

// Stacks the native windows among pParent's children in the window system as Qt stacks the
// children. QWidget::raise() leaves the window system alone when Qt already has the widget
// on top, and a native window made later lands on top of the others there.
inline void SyncStacking(const QWidget *pParent)
{
    if (!HasWindowSystem())
        return;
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
