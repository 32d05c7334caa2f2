// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QString>

class QAbstractItemView;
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

} // namespace PopupListSetup
} // namespace UICommonMdl
