// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QLineEdit>

namespace FyGUI {

/** The base line edit of the library's fields, drawn by the skin's style sheet. */
class FYGUI_EXPORT FyLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    /** Creates an empty line edit. */
    explicit FyLineEdit(QWidget *parent = nullptr);

private:
    Q_DISABLE_COPY(FyLineEdit)
};

} // namespace FyGUI
