// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyStandardItemModel.h"

namespace FyGUI {

FyStandardItemModel::FyStandardItemModel(QObject *parent)
    : QStandardItemModel(parent)
{
}

FyStandardItemModel::FyStandardItemModel(int iRows, int iColumns, QObject *parent)
    : QStandardItemModel(iRows, iColumns, parent)
{
}

} // namespace FyGUI
