// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyBaseViewItemDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace FyGUI {

FyBaseViewItemDelegate::FyBaseViewItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

bool FyBaseViewItemDelegate::helpEvent(QHelpEvent *pEvent, QAbstractItemView *pView,
                                       const QStyleOptionViewItem &option,
                                       const QModelIndex &index)
{
    if (!pEvent || !pView || !index.isValid())
        return false;
    // An item with its own tool tip is left to the base class. Otherwise the text is measured in
    // the row's font: 120 pixels of text in a row 100 pixels wide is shown, 80 pixels is not.
    if (pEvent->type() == QEvent::ToolTip && !index.data(Qt::ToolTipRole).isValid()) {
        const QString strText = index.data(Qt::DisplayRole).toString();
        if (!strText.isEmpty()
            && option.fontMetrics.horizontalAdvance(strText) > option.rect.width()) {
            // The rectangle is in viewport coordinates, and the tip disappears once the cursor
            // leaves it.
            QToolTip::showText(pEvent->globalPos(), strText, pView->viewport(), option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(pEvent, pView, option, index);
}

} // namespace FyGUI
