// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QString>

namespace UICommonMdl {

/**
 * Returns the data folder installed with this library (the default skin in "Skin", the
 * translations in "translations"), found relative to the library file itself, so it holds
 * wherever the prefix lies: \<prefix\>/share/UICommonModule, or the library's own folder in a
 * build tree. Empty when neither holds a "Skin" folder.
 * \since 1.1
 */
UICOMMONMODULE_EXPORT QString GetInstalledDataPath();

} // namespace UICommonMdl
