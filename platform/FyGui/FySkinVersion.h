// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QString>

namespace FyGUI {

/** Name of the default skin shipped with the library. */
FYGUI_EXPORT QString DefaultSkinVersion();
/**
 * First found: the name given to SetSkinVersion, the environment variable UICOMMON_SKIN,
 * DefaultSkinVersion(). Asked afresh at every call.
 */
FYGUI_EXPORT QString GetSkinVersion();
/** An empty name forgets the choice. */
FYGUI_EXPORT void SetSkinVersion(const QString &strSkin);

} // namespace FyGUI
