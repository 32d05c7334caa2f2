// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <Qt>

namespace UICommonMdl {

/** Item data roles of the list widgets; stored files and clients rely on the values. */
enum ItemDataRole {
    /** The id a row reports (edit-combo and multiple-combo rows). */
    ItemIdRole = Qt::UserRole + 500,
    /** The kind of a row (CEditComboxDelegate::RowKind_e, CMultipleComboBox::ItemType_e). */
    ItemKindRole = Qt::UserRole + 501,
    /** The text of a row (the add row's text in the edit combo). */
    ItemTextRole = Qt::UserRole + 502,
    /** Whether a row's on/off switch is on. */
    ItemSwitchRole = Qt::UserRole + 503,
    /** Whether an ordinary row offers its in-row buttons (unset: none). */
    ItemShowBtnRole = Qt::UserRole + 504,
    /** The text of the management row. */
    ItemManageTextRole = Qt::UserRole + 506,
    /** The text of the config row. */
    ItemConfigTextRole = Qt::UserRole + 507,
    /** The colour id of a CColorComboBox entry. */
    ColorIdRole = Qt::UserRole + 508,
    /** The data of a CSearchComboBox entry (1 hides it during a search). */
    SearchItemDataRole = Qt::UserRole + 600,
    /** The data that identifies a CCheckComboBox row. */
    CheckItemDataRole = Qt::UserRole + 601,
    /** The kind of a CCheckComboBox row (CCheckBoxListView::ItemType_e). */
    CheckItemTypeRole = Qt::UserRole + 602,
};

} // namespace UICommonMdl
