// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QStandardItemModel>

namespace UICommonMdl {

/**
 * A standard item model that centres the text of every column but the first, and of the
 * first as well when asked to.
 */
class UICOMMONMODULE_EXPORT FyStandardItemModelEx : public QStandardItemModel
{
    Q_OBJECT
public:
    /** Creates an empty model; bAllCenter also centres the first column. */
    explicit FyStandardItemModelEx(bool bAllCenter = false, QObject *parent = nullptr);
    /**
     * Creates a model of iRows by iColumns empty items; bAllCenter also centres the first column.
     */
    FyStandardItemModelEx(int iRows, int iColumns, bool bAllCenter = false,
                          QObject *parent = nullptr);

    /**
     * As QStandardItemModel::data, but Qt::AlignCenter for the text alignment of the centred
     * columns.
     */
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    bool m_bAllCenter;

    Q_DISABLE_COPY(FyStandardItemModelEx)
};

} // namespace UICommonMdl
