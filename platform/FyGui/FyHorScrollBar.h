// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QScrollBar>

namespace FyGUI {

/** A horizontal scroll bar drawn by the skin's style sheet. */
class FYGUI_EXPORT FyHorScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    /** Creates a horizontal scroll bar. */
    explicit FyHorScrollBar(QWidget *parent = nullptr);

private:
    Q_DISABLE_COPY(FyHorScrollBar)
};

} // namespace FyGUI
