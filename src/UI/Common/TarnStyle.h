// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QString>

namespace Tarn {

/// The same path as UICommonMdl::CommonFun::GetSkinPath, by plain concatenation; empty (a
/// missing file, with a warning under "uicommon.skin") for names that leave the skin folder.
UICOMMONMODULE_EXPORT QString GetSkinPath(const QString &strFolder, const QString &strFileName);
/// Identical to UICommonMdl::CommonFun::loadStyleSheet.
UICOMMONMODULE_EXPORT bool loadStyleSheet(const QString &strPath, QString &strText);
/// Points relative "skin" references of a loaded style sheet into the application bundle's
/// resource folder: every "skin", in any case, becomes "../Resources/skin".
UICOMMONMODULE_EXPORT QString BundleStyleSheet(const QString &strText);

} // namespace Tarn
