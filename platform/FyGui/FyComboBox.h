// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QComboBox>

namespace FyGUI {

class FYGUI_EXPORT FyComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit FyComboBox(QWidget *parent = nullptr);

private:
    Q_DISABLE_COPY(FyComboBox)
};

} // namespace FyGUI
