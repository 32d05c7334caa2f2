// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QStyledItemDelegate>

namespace FyGUI {

/**
 * A styled delegate that shows the item's tool tip, or its display text when the text does
 * not fit the row.
 */
class FYGUI_EXPORT FyBaseViewItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    /** Creates the delegate. */
    explicit FyBaseViewItemDelegate(QObject *parent = nullptr);

    /**
     * Shows the item's tool tip, or its display text when that does not fit; otherwise as
     * QStyledItemDelegate.
     */
    bool helpEvent(QHelpEvent *pEvent, QAbstractItemView *pView, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    Q_DISABLE_COPY(FyBaseViewItemDelegate)
};

} // namespace FyGUI
