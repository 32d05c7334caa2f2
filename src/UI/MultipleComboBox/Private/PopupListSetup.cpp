// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/MultipleComboBox/Private/PopupListSetup.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>
#include <QStyleOptionComboBox>
#include <QStylePainter>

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
    // With no item or several, clear() leaves the current index at -1, and inserting into the
    // empty combo box makes the new item current, so strText shows without a setCurrentIndex call.
    pComboBox->clear();
    pComboBox->insertItem(pComboBox->count(), QIcon(), strText, QVariant());
}

void FollowWidth(QWidget *pPopup, const QComboBox *pComboBox)
{
    if (pPopup)
        pPopup->setFixedWidth(pComboBox->width());
}

QString SummaryText(const QComboBox *pComboBox, const QStyleOptionComboBox &option, int iChecked,
                    int iTotal, const QString &strAll, const QString &strCount)
{
    if (iTotal > 0 && iChecked == iTotal)
        return strAll;
    const QString strFull = pComboBox->currentText();
    const int iFieldWidth = pComboBox->style()
                                ->subControlRect(QStyle::CC_ComboBox, &option,
                                                 QStyle::SC_ComboBoxEditField, pComboBox)
                                .width();
#if QT_VERSION >= QT_VERSION_CHECK(5, 11, 0)
    const int iTextWidth = pComboBox->fontMetrics().horizontalAdvance(strFull);
#else
    const int iTextWidth = pComboBox->fontMetrics().width(strFull);
#endif
    return iTextWidth <= iFieldWidth ? strFull : strCount;
}

int CountRowsOtherThan(const QAbstractItemModel *pModel, int iRole, int iValue)
{
    int iCount = 0;
    for (int iRow = 0; pModel && iRow < pModel->rowCount(); ++iRow) {
        if (pModel->index(iRow, 0).data(iRole).toInt() != iValue)
            ++iCount;
    }
    return iCount;
}

void PaintField(QComboBox *pComboBox, QStyleOptionComboBox option, const QString &strText)
{
    QStylePainter painter(pComboBox);
    painter.setPen(pComboBox->palette().color(QPalette::Text));
    option.currentText = strText;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace PopupListSetup
} // namespace UICommonMdl
