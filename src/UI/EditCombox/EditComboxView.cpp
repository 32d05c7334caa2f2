// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/EditCombox/EditComboxView.h"

#include "UI/EditCombox/EditComboxDelegate.h"

#include <QHoverEvent>

namespace UICommonMdl {

CEditComboxView::CEditComboxView(QWidget *parent)
    : FyGUI::FyListView(parent)
{
    // Without hover events on the viewport the delegate could not turn the cursor into a hand.
    viewport()->setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
}

bool CEditComboxView::viewportEvent(QEvent *event)
{
    const bool bResult = QAbstractItemView::viewportEvent(event);
    if (event->type() != QEvent::HoverEnter && event->type() != QEvent::HoverLeave
        && event->type() != QEvent::HoverMove)
        return bResult;
    auto *pHoverEvent = static_cast<QHoverEvent *>(event);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QStyleOptionViewItem option;
    initViewItemOption(&option);
#else
    QStyleOptionViewItem option = viewOptions();
#endif
    const QModelIndex index = indexAt(pHoverEvent->posF().toPoint());
    option.rect = visualRect(index);
    auto *pDelegate = qobject_cast<CEditComboxDelegate *>(itemDelegate(index));
    if (!pDelegate)
        return bResult;
    // Off every row the delegate has nothing to say; the hand must not linger there.
    if (!index.isValid())
        setCursor(Qt::ArrowCursor);
    QMetaObject::invokeMethod(pDelegate, "hoverEvent", Qt::AutoConnection,
                              Q_ARG(QHoverEvent *, pHoverEvent), Q_ARG(QAbstractItemView *, this),
                              Q_ARG(QStyleOptionViewItem, option), Q_ARG(QModelIndex, index));
    return bResult;
}

} // namespace UICommonMdl
