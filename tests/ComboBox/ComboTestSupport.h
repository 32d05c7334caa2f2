// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QPoint>
#include <QStringList>

class QAbstractItemView;
class QCheckBox;
class QObject;
class QWidget;

namespace ComboTest {

// The list inside a pop-up.
QAbstractItemView *PopupList(const QWidget *pPopup);
// The check box placed over a row of a pop-up's list.
QCheckBox *RowBox(const QWidget *pPopup, int iRow);
// Clicks a check box on its indicator, as a user does.
void ClickBox(QCheckBox *pBox);
// Opens a combo box's pop-up with a click through the window system.
void ClickOpen(QWidget *pComboBox);
// The centre of a row of a pop-up's list, in viewport coordinates.
QPoint RowCenter(const QWidget *pPopup, int iRow);

// Records emissions of several signals in one list, for checking their order.
class SignalRecorder
{
public:
    QStringList events;
    void Record(const QString &strEvent) { events << strEvent; }
};

} // namespace ComboTest
