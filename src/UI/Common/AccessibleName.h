// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

class QWidget;

namespace UICommonMdl {

/**
 * An icon-only button tells assistive tools what its tool tip tells the mouse user: the tool
 * tip becomes its accessible name, now and whenever the tool tip changes. A button has no
 * description then (the tool tip is not read twice) unless the caller sets one, which stays.
 * Call it before anything asks for the widget's accessible interface.
 */
UICOMMONMODULE_EXPORT void NameAfterToolTip(QWidget *pWidget);

} // namespace UICommonMdl
