// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

class QWidget;

namespace UICommonMdl {

/**
 * An icon-only button tells assistive tools what its tool tip tells the mouse user: the tool
 * tip becomes its accessible name and description, now and whenever the tool tip changes.
 */
UICOMMONMODULE_EXPORT void NameAfterToolTip(QWidget *pWidget);

} // namespace UICommonMdl
