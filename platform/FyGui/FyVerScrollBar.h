// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QScrollBar>

namespace FyGUI {

class FYGUI_EXPORT FyVerScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit FyVerScrollBar(QWidget *parent = nullptr);

private:
    Q_DISABLE_COPY(FyVerScrollBar)
};

} // namespace FyGUI
