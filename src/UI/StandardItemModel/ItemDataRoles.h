// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <Qt>

namespace UICommonMdl {

/** Item data roles of the list widgets; stored files and clients rely on the values. */
enum ItemDataRole {
    ItemIdRole = Qt::UserRole + 500,
    ItemKindRole = Qt::UserRole + 501,
    ItemTextRole = Qt::UserRole + 502,
    ItemSwitchRole = Qt::UserRole + 503,
    ItemShowBtnRole = Qt::UserRole + 504,
    ItemManageTextRole = Qt::UserRole + 506,
    ItemConfigTextRole = Qt::UserRole + 507,
    ColorIdRole = Qt::UserRole + 508,
    SearchItemDataRole = Qt::UserRole + 600,
    CheckItemDataRole = Qt::UserRole + 601,
    CheckItemTypeRole = Qt::UserRole + 602,
};

} // namespace UICommonMdl
