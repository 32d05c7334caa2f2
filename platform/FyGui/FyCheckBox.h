// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QCheckBox>

namespace FyGUI {

class FYGUI_EXPORT FyCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit FyCheckBox(QWidget *parent = nullptr);
    explicit FyCheckBox(const QString &strText, QWidget *parent = nullptr);
private:
    Q_DISABLE_COPY(FyCheckBox)
};

} // namespace FyGUI
