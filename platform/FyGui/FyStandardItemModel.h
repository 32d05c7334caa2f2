// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QStandardItemModel>

namespace FyGUI {

/** The base item model of the library's lists: a QStandardItemModel. */
class FYGUI_EXPORT FyStandardItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    /** Creates an empty model. */
    explicit FyStandardItemModel(QObject *parent = nullptr);
    /** Creates a model of iRows x iColumns empty items. */
    FyStandardItemModel(int iRows, int iColumns, QObject *parent = nullptr);

private:
    Q_DISABLE_COPY(FyStandardItemModel)
};

} // namespace FyGUI
