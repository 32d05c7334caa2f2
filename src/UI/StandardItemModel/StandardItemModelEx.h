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
    explicit FyStandardItemModelEx(bool bAllCenter = false, QObject *parent = nullptr);
    FyStandardItemModelEx(int iRows, int iColumns, bool bAllCenter = false,
                          QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    bool m_bAllCenter;

    Q_DISABLE_COPY(FyStandardItemModelEx)
};

} // namespace UICommonMdl
