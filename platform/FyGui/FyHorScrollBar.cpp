// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyHorScrollBar.h"

namespace FyGUI {

FyHorScrollBar::FyHorScrollBar(QWidget *parent)
    : QScrollBar(parent)
{
    setOrientation(Qt::Horizontal);
}

} // namespace FyGUI
