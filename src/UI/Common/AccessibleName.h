#pragma once

#include "uicommonmodule_export.h"

class QWidget;

namespace UICommonMdl {

// An icon-only button tells assistive tools what its tool tip tells the mouse user: the tool
// tip becomes its accessible name, now and whenever the tool tip changes. A description the
// caller sets stays; without one Qt reads the tool tip as the description.
UICOMMONMODULE_EXPORT void NameAfterToolTip(QWidget *pWidget);

} // namespace UICommonMdl
