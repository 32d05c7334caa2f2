// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyVerScrollBar.h"

namespace FyGUI {

FyVerScrollBar::FyVerScrollBar(QWidget *parent)
    : QScrollBar(parent)
{
    setOrientation(Qt::Vertical);
}

} // namespace FyGUI
