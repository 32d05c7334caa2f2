// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QStandardItemModel>

namespace FyGUI {

class FYGUI_EXPORT FyStandardItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit FyStandardItemModel(QObject *parent = nullptr);
    FyStandardItemModel(int iRows, int iColumns, QObject *parent = nullptr);

private:
    Q_DISABLE_COPY(FyStandardItemModel)
};

} // namespace FyGUI
