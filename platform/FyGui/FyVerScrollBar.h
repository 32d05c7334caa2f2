// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QScrollBar>

namespace FyGUI {

/** A vertical scroll bar drawn by the skin's style sheet. */
class FYGUI_EXPORT FyVerScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    /** Creates a vertical scroll bar. */
    explicit FyVerScrollBar(QWidget *parent = nullptr);

private:
    Q_DISABLE_COPY(FyVerScrollBar)
};

} // namespace FyGUI
