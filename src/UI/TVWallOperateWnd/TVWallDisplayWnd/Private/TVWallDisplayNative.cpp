// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayNative.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace UICommonMdl {

namespace DisplayNative {

namespace {

// Watches widgets for new native windows and filters the geometry echoes of child windows.
class ChildGeometryEchoFilter : public QObject
{
public:
    using QObject::QObject;

    static ChildGeometryEchoFilter *Instance()
    {
        // The filter is a child of the application object and goes with it; the QPointer then
        // reads null instead of dangling.
        static QPointer<ChildGeometryEchoFilter> s_pFilter;
        if (!s_pFilter)
            s_pFilter = new ChildGeometryEchoFilter(QCoreApplication::instance());
        return s_pFilter;
    }

    void Watch(QWidget *pWidget)
    {
        pWidget->installEventFilter(this);
        // Ancestors without a native window are passed over. Installing the same filter twice on
        // an object keeps one entry, so overlapping walks do no harm.
        for (QWidget *p = pWidget; p && !p->isWindow(); p = p->parentWidget()) {
            if (QWindow *pWindow = p->windowHandle())
                pWindow->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        switch (pEvent->type()) {
        // A new window id can mean a new QWindow that lacks the filter, so the walk is repeated.
        case QEvent::WinIdChange:
            if (pWatched->isWidgetType())
                Watch(static_cast<QWidget *>(pWatched));
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // Swallows only events that came from the window system for a QWindow with a parent;
            // Qt's own events and top-level windows pass.
            if (pEvent->spontaneous() && pWatched->isWindowType()
                && static_cast<QWindow *>(pWatched)->parent())
                return true;
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void IgnoreChildGeometryEchoes(QWidget *pWidget)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        ChildGeometryEchoFilter::Instance()->Watch(pWidget);
}

} // namespace DisplayNative

} // namespace UICommonMdl
