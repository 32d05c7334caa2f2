// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QString>

namespace FyGUI {

/**
 * The client's base folder, the root under which "Skin/\<skin\>/..." and the library's
 * translations are found.
 */
class FYGUI_EXPORT FyDir
{
public:
    /**
     * Returns the base folder. The first that applies: the folder given to SetCurrentPath and
     * the environment variable UICOMMON_BASE_DIR, both asked at every call; else the first
     * found of these, searched once per application: the application's directory when it
     * holds a "Skin" folder; the folder "UICommonModule" in the generic data locations
     * (QStandardPaths::GenericDataLocation, for example ~/.local/share/UICommonModule); the
     * data installed with this stand-in library, found from its own location
     * (\<prefix\>/share/UICommonModule, or the library's folder in a build tree); the
     * application's directory.
     */
    static QString GetCurrentPath();
    /** Chooses the base folder; an empty folder forgets the choice. */
    static void SetCurrentPath(const QString &strPath);
};

} // namespace FyGUI
