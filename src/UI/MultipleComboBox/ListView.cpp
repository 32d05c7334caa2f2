// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/MultipleComboBox/ListView.h"

#include "FyGui/FyHorScrollBar.h"
#include "FyGui/FyVerScrollBar.h"

namespace FyGUI {

// Gives the list its styled scroll bars, which it then owns, and has its style applied before it
// is shown.
FyListView::FyListView(QWidget *parent)
    : QListView(parent)
{
    setHorizontalScrollBar(new FyHorScrollBar);
    setVerticalScrollBar(new FyVerScrollBar);
    ensurePolished();
}

} // namespace FyGUI
