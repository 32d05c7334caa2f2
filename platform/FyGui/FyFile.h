// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QByteArray>
#include <QString>

namespace FyGUI {

/** Reading skin files. */
class FYGUI_EXPORT FyFile
{
public:
    /**
     * The whole content of strFolder/strFileName, or an empty array when the file is
     * missing, unreadable or a folder.
     */
    static QByteArray ReadAll(const QString &strFileName, const QString &strFolder);
};

} // namespace FyGUI
