// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QSortFilterProxyModel>

namespace UICommonMdl {

/**
 * Keeps the entries whose text contains the filter text, taken literally; upper and lower case
 * differ unless filterCaseSensitivity() is set to Qt::CaseInsensitive (the default tells them
 * apart).
 * While a filter text is set, entries whose data is 1 are hidden.
 */
class UICOMMONMODULE_EXPORT CSearchBoxSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    /** Creates the model with no filter text: every entry passes. */
    explicit CSearchBoxSortFilterProxyModel(QObject *parent = nullptr);
    ~CSearchBoxSortFilterProxyModel() override;

    /** Sets the text entries must contain and filters again; empty lets every entry pass. */
    void SetFilterText(const QString &strText);
    /** The filter text; empty by default. */
    QString FilterText() const;

protected:
    /** Whether the source row passes the filter (see the class). */
    bool filterAcceptsRow(int iSourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_strFilterText;

    Q_DISABLE_COPY(CSearchBoxSortFilterProxyModel)
};

} // namespace UICommonMdl
