// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyLineEdit.h"

namespace FyGUI {

FyLineEdit::FyLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

} // namespace FyGUI
