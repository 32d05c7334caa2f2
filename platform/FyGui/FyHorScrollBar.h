// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QScrollBar>

namespace FyGUI {

class FYGUI_EXPORT FyHorScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit FyHorScrollBar(QWidget *parent = nullptr);

private:
    Q_DISABLE_COPY(FyHorScrollBar)
};

} // namespace FyGUI
