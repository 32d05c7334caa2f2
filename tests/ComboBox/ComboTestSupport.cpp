// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "ComboTestSupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QStyleOptionButton>
#include <QTest>

namespace ComboTest {

QAbstractItemView *PopupList(const QWidget *pPopup)
{
    return pPopup->findChild<QAbstractItemView *>();
}

QCheckBox *RowBox(const QWidget *pPopup, int iRow)
{
    QAbstractItemView *pList = PopupList(pPopup);
    return qobject_cast<QCheckBox *>(pList->indexWidget(pList->model()->index(iRow, 0)));
}

void ClickBox(QCheckBox *pBox)
{
    QStyleOptionButton option;
    option.initFrom(pBox);
    option.text = pBox->text();
    const QRect indicator
        = pBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, pBox);
    QTest::mouseClick(pBox, Qt::LeftButton, {}, indicator.center());
}

void ClickOpen(QWidget *pComboBox)
{
    QWidget *pWindow = pComboBox->window();
    QTest::mouseClick(pWindow->windowHandle(), Qt::LeftButton, {},
                      pComboBox->mapTo(pWindow, pComboBox->rect().center()));
}

QPoint RowCenter(const QWidget *pPopup, int iRow)
{
    QAbstractItemView *pList = PopupList(pPopup);
    return pList->visualRect(pList->model()->index(iRow, 0)).center();
}

} // namespace ComboTest
