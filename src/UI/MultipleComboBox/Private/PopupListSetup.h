// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QString>

class QAbstractItemModel;
class QAbstractItemView;
class QFontMetrics;
class QStyleOptionComboBox;
class QComboBox;
class QWidget;

namespace UICommonMdl {
namespace PopupListSetup {

// The list of every combo pop-up: no drag and drop, no editing, no auto scroll, no eliding.
void ConfigureList(QAbstractItemView *pView);
// The combo box's only item becomes strText.
void ShowSingleText(QComboBox *pComboBox, const QString &strText);
// The pop-up keeps exactly the combo box's width.
void FollowWidth(QWidget *pPopup, const QComboBox *pComboBox);
// What a combo box with summaries shows in its field: strAll when iChecked of iTotal entries
// are all of them, its current text where that fits the field, else strCount.
QString SummaryText(const QComboBox *pComboBox, const QStyleOptionComboBox &option, int iChecked,
                    int iTotal, const QString &strAll, const QString &strCount);
// The number of rows of the model whose iRole value is not iValue.
int CountRowsOtherThan(const QAbstractItemModel *pModel, int iRole, int iValue);
// Paints the combo box as its style does, with strText in the field.
void PaintField(QComboBox *pComboBox, QStyleOptionComboBox option, const QString &strText);

} // namespace PopupListSetup
} // namespace UICommonMdl
