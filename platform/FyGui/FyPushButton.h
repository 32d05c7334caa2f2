// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QPushButton>

namespace FyGUI {

class FYGUI_EXPORT FyPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit FyPushButton(QWidget *parent = nullptr);
    explicit FyPushButton(const QString &strText, QWidget *parent = nullptr);
    FyPushButton(const QIcon &icon, const QString &strText, QWidget *parent = nullptr);
private:
    Q_DISABLE_COPY(FyPushButton)
};

} // namespace FyGUI
