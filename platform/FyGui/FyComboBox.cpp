// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyComboBox.h"

namespace FyGUI {

FyComboBox::FyComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

} // namespace FyGUI
