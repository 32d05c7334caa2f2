// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/StandardItemModel/StandardItemModelEx.h"

namespace UICommonMdl {

FyStandardItemModelEx::FyStandardItemModelEx(bool bAllCenter, QObject *parent)
    : QStandardItemModel(parent)
    , m_bAllCenter(bAllCenter)
{ }

FyStandardItemModelEx::FyStandardItemModelEx(int iRows, int iColumns, bool bAllCenter,
                                             QObject *parent)
    : QStandardItemModel(iRows, iColumns, parent)
    , m_bAllCenter(bAllCenter)
{ }

QVariant FyStandardItemModelEx::data(const QModelIndex &index, int role) const
{
    // With m_bAllCenter false, column 0 keeps the alignment stored in its item while column 1 is
    // centred. Invalid indexes and other roles also go to the base class.
    if (role != Qt::TextAlignmentRole || !index.isValid() || (!m_bAllCenter && index.column() == 0))
        return QStandardItemModel::data(index, role);
    // The int cast gives the QVariant a plain number instead of an enum type.
    return static_cast<int>(Qt::AlignCenter);
}

} // namespace UICommonMdl
