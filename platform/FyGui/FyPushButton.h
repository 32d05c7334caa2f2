// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QPushButton>

namespace FyGUI {

/** The base push button of the library's buttons, drawn by the skin's style sheet. */
class FYGUI_EXPORT FyPushButton : public QPushButton
{
    Q_OBJECT
public:
    /** Creates a button without text. */
    explicit FyPushButton(QWidget *parent = nullptr);
    /** Creates a button showing strText. */
    explicit FyPushButton(const QString &strText, QWidget *parent = nullptr);
    /** Creates a button showing icon and strText. */
    FyPushButton(const QIcon &icon, const QString &strText, QWidget *parent = nullptr);

private:
    Q_DISABLE_COPY(FyPushButton)
};

} // namespace FyGUI
