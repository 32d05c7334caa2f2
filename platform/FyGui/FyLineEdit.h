// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QLineEdit>

namespace FyGUI {

class FYGUI_EXPORT FyLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit FyLineEdit(QWidget *parent = nullptr);

private:
    Q_DISABLE_COPY(FyLineEdit)
};

} // namespace FyGUI
