// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QLocale>

namespace UICommonMdl {

// Installs the library's translator for locale on the application, replacing the one this
// call installed before. False (and nothing installed) when the library has no translation
// for that locale; English texts are the source texts and need none.
UICOMMONMODULE_EXPORT bool InstallTranslator(const QLocale &locale = QLocale());

} // namespace UICommonMdl
