// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/Translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace UICommonMdl {

bool InstallTranslator(const QLocale &locale)
{
    static std::unique_ptr<QTranslator> pInstalled;
    auto pTranslator = std::make_unique<QTranslator>();
    if (!pTranslator->load(locale, QStringLiteral("uicommonmodule"), QStringLiteral("_"),
                           QStringLiteral(":/uicommonmodule/translations")))
        return false;
    if (pInstalled)
        QCoreApplication::removeTranslator(pInstalled.get());
    pInstalled = std::move(pTranslator);
    return QCoreApplication::installTranslator(pInstalled.get());
}

} // namespace UICommonMdl
