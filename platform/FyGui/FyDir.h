#pragma once

#include "FyGui/FyGui_export.h"

#include <QString>

namespace FyGUI {

// The client's base folder, the root under which "Skin/<skin>/..." is found.
class FYGUI_EXPORT FyDir
{
public:
    // First found: the folder given to SetCurrentPath, the environment variable
    // UICOMMON_BASE_DIR, the application's directory. Asked afresh at every call.
    static QString GetCurrentPath();
    // An empty folder forgets the choice.
    static void SetCurrentPath(const QString &strPath);
};

} // namespace FyGUI
