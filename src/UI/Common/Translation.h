// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QLocale>
#include <QStringList>

namespace UICommonMdl {

/**
 * Installs the library's translator for \a locale on the application, replacing the one this
 * call installed before. The translation is the first "uicommonmodule_<language>.qm" found
 * (QTranslator's locale rules) in: the folder "translations" of the base folder
 * (FyGUI::FyDir::GetCurrentPath()), the folder "translations" of the data installed with the
 * library (GetInstalledDataPath()), and the translations compiled into the
 * library. So a language can be added or mended by dropping a .qm file there, without a
 * rebuild.
 *
 * Returns false, and keeps the translator installed before, when no translation for the
 * locale exists. The English translation ("en") gives readable texts for the library's few
 * key-like source texts; without any translator the source texts show as they stand.
 * \code
 * QApplication app(argc, argv);
 * UICommonMdl::InstallTranslator(QLocale::system());
 * \endcode
 */
UICOMMONMODULE_EXPORT bool InstallTranslator(const QLocale &locale = QLocale());

/**
 * Returns the folders InstallTranslator searches, in its order; the last is the resource
 * folder of the compiled-in translations.
 * \since 1.1
 */
UICOMMONMODULE_EXPORT QStringList GetTranslationSearchPaths();

} // namespace UICommonMdl
