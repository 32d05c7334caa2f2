// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QListView>

namespace FyGUI {

/** The list inside every pop-up of the combo boxes, with the styled scroll bars. */
class UICOMMONMODULE_EXPORT FyListView : public QListView
{
    Q_OBJECT
public:
    /** Creates an empty list with the styled scroll bars. */
    explicit FyListView(QWidget *parent = nullptr);

private:
    Q_DISABLE_COPY(FyListView)
};

} // namespace FyGUI
