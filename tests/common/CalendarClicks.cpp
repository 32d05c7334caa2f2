// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "CalendarClicks.h"

#include <QCalendarWidget>
#include <QTableView>
#include <QtTest>

// Walks the calendar's table model row by row to find the day's cell, then clicks the centre of
// that cell in the view's viewport. A null calendar, or one without a table view, gives false.
bool ClickCalendarDay(QCalendarWidget *pMonth, int iDay)
{
    auto *pView = pMonth ? pMonth->findChild<QTableView *>() : nullptr;
    if (!pView)
        return false;
    const QAbstractItemModel *pModel = pView->model();
    // Days of the neighbouring months fill the grid before the first and after the last.
    bool bInMonth = false;
    for (int iRow = 0; iRow < pModel->rowCount(); ++iRow) {
        for (int iCol = 0; iCol < pModel->columnCount(); ++iCol) {
            const QModelIndex index = pModel->index(iRow, iCol);
            bool bNumber = false;
            const int iValue = index.data().toInt(&bNumber);
            if (!bNumber)
                continue;
            // In a grid like 30, 1, 2 ... 31, 1, 2 the first 1 starts the month and the second
            // ends it.
            if (iValue == 1)
                bInMonth = !bInMonth;
            if (bInMonth && iValue == iDay) {
                QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  pView->visualRect(index).center());
                return true;
            }
        }
    }
    return false;
}
