// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QString>

class QWidget;

namespace FyGUI {

/**
 * The looks of this library's own widgets live in \<base\>/Skin/\<skin\>/FyGui/\<file\>, UTF-8.
 * Sets the file's text on pWidget; a missing or empty file leaves its look as it was.
 */
FYGUI_EXPORT void LoadSkinStyle(QWidget *pWidget, const QString &strFileName);
/** \<base\>/Skin/\<skin\>/FyGui/\<file\>, for the images of those widgets. */
FYGUI_EXPORT QString SkinFilePath(const QString &strFileName);

} // namespace FyGUI
