// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/Translation.h"

#include "FyGui/FyDir.h"
#include "UI/Common/InstalledData.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace UICommonMdl {

namespace {
// Finds and installs the library's translation. The search list runs from the base folder over the
// installed data to the compiled-in resources, and the first folder that yields a translation
// wins.
const QString TranslationsFolder = QStringLiteral("/translations");
} // namespace

QStringList GetTranslationSearchPaths()
{
    QStringList folders;
    const QString strBase = FyGUI::FyDir::GetCurrentPath();
    if (!strBase.isEmpty())
        folders << strBase + TranslationsFolder;
    const QString strInstalled = GetInstalledDataPath();
    // The base folder and the installed data can be the same place, which is then listed once.
    if (!strInstalled.isEmpty() && !folders.contains(strInstalled + TranslationsFolder))
        folders << strInstalled + TranslationsFolder;
    folders << QStringLiteral(":/uicommonmodule/translations");
    return folders;
}

bool InstallTranslator(const QLocale &locale)
{
    // The application does not take ownership of a translator, so the installed one is kept here
    // between calls.
    static std::unique_ptr<QTranslator> pInstalled;
    auto pTranslator = std::make_unique<QTranslator>();
    bool bLoaded = false;
    const QStringList folders = GetTranslationSearchPaths();
    for (const QString &strFolder : folders) {
        bLoaded = pTranslator->load(locale, QStringLiteral("uicommonmodule"), QStringLiteral("_"),
                                    strFolder);
        if (bLoaded)
            break;
    }
    // Left before the installed translator is touched, so a failed search changes nothing.
    if (!bLoaded)
        return false;
    // The old translator is taken off the application before the assignment below destroys it.
    if (pInstalled)
        QCoreApplication::removeTranslator(pInstalled.get());
    pInstalled = std::move(pTranslator);
    return QCoreApplication::installTranslator(pInstalled.get());
}

} // namespace UICommonMdl
