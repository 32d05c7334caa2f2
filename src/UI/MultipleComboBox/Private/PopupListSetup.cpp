// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/MultipleComboBox/Private/PopupListSetup.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>

namespace UICommonMdl {
namespace PopupListSetup {

void ConfigureList(QAbstractItemView *pView)
{
    pView->setAcceptDrops(false);
    pView->setDragEnabled(false);
    pView->setDragDropMode(QAbstractItemView::NoDragDrop);
    pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pView->setDropIndicatorShown(true);
    pView->setAutoScroll(false);
    pView->setTextElideMode(Qt::ElideNone);
}

void ShowSingleText(QComboBox *pComboBox, const QString &strText)
{
    // Rewriting the one item in place keeps QComboBox's change signals to real changes.
    if (pComboBox->count() == 1) {
        if (!pComboBox->itemIcon(0).isNull())
            pComboBox->setItemIcon(0, QIcon());
        if (pComboBox->itemData(0).isValid())
            pComboBox->setItemData(0, QVariant());
        if (pComboBox->itemText(0) != strText)
            pComboBox->setItemText(0, strText);
        return;
    }
    pComboBox->clear();
    pComboBox->insertItem(pComboBox->count(), QIcon(), strText, QVariant());
}

void FollowWidth(QWidget *pPopup, const QComboBox *pComboBox)
{
    if (pPopup)
        pPopup->setFixedWidth(pComboBox->width());
}

} // namespace PopupListSetup
} // namespace UICommonMdl
