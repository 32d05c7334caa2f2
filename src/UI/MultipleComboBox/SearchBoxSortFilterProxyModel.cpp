// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/MultipleComboBox/SearchBoxSortFilterProxyModel.h"

#include "UI/StandardItemModel/ItemDataRoles.h"

namespace UICommonMdl {

CSearchBoxSortFilterProxyModel::CSearchBoxSortFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setFilterCaseSensitivity(Qt::CaseSensitive);
}

CSearchBoxSortFilterProxyModel::~CSearchBoxSortFilterProxyModel() = default;

void CSearchBoxSortFilterProxyModel::SetFilterText(const QString &strText)
{
    // Stored first, because invalidateFilter() leads to filterAcceptsRow, which reads it.
    m_strFilterText = strText;
    invalidateFilter();
}

QString CSearchBoxSortFilterProxyModel::FilterText() const
{
    return m_strFilterText;
}

// With the filter "cam" and case told apart, "Door camera" is found at position 5 and stays, while
// "Camera" gives -1 and goes.
bool CSearchBoxSortFilterProxyModel::filterAcceptsRow(int iSourceRow,
                                                      const QModelIndex &sourceParent) const
{
    if (m_strFilterText.isEmpty())
        return true;
    const QAbstractItemModel *pSource = sourceModel();
    if (!pSource)
        return false;
    const QModelIndex index = pSource->index(iSourceRow, filterKeyColumn(), sourceParent);
    if (!index.isValid())
        return false;
    bool bIsInt = false;
    // Whatever converts to the integer 1 hides the entry, so the string "1" does too. Data that is
    // missing or no number leaves bIsInt false, and the text decides.
    if (index.data(SearchItemDataRole).toInt(&bIsInt) == 1 && bIsInt)
        return false;
    return index.data(Qt::DisplayRole)
               .toString()
               .indexOf(m_strFilterText, 0, filterCaseSensitivity())
        >= 0;
}

} // namespace UICommonMdl
