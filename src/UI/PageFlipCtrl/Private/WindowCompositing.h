// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

namespace UICommonMdl {

// Whether translucent top-level windows show as see-through: false only on an X11 display
// (the "xcb" platform) where no compositing manager owns the _NET_WM_CM_Sn selection of the
// default screen. Asked anew on each call, since a compositor may start or stop.
UICOMMONMODULE_EXPORT bool WindowSystemComposesTranslucency();

} // namespace UICommonMdl
