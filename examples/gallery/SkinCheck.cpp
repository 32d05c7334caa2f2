// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "SkinCheck.h"

#include "UI/Common/SkinDiagnostics.h"

#include <QDir>
#include <QFileInfo>

namespace Gallery {

// Checks the base folder, then its Skin folder, then the skin itself, and returns at the first
// failure, since each step needs the one before. The list thus holds at most one line, and the two
// flags only choose how the message names the value.
QStringList SkinProblems(const QString &strBase, const QString &strSkin, bool bBaseGiven,
                         bool bSkinGiven)
{
    const QString strRoot = strBase + QStringLiteral("/Skin");
    const QString strBaseOrigin = QLatin1String(bBaseGiven ? "--base" : "the base folder");
    if (!QFileInfo(strBase).isDir())
        return { QStringLiteral("%1 \"%2\" does not exist").arg(strBaseOrigin, strBase) };
    if (!QFileInfo(strRoot).isDir())
        return { QStringLiteral("%1 \"%2\" holds no Skin folder").arg(strBaseOrigin, strBase) };
    const QStringList skins = UICommonMdl::SkinDiagnostics::AvailableSkins(strBase);
    if (UICommonMdl::SkinDiagnostics::IsValidSkinName(strSkin)
        && QFileInfo(strRoot + QLatin1Char('/') + strSkin).isDir())
        return {};
    const QString strFound
        = skins.isEmpty() ? QStringLiteral("none") : skins.join(QStringLiteral(", "));
    // All four texts go into one arg() call, so a percent marker inside a path or skin name is not
    // replaced.
    return { QStringLiteral("%1 \"%2\" not found in \"%3\"; skins found: %4")
                 .arg(QLatin1String(bSkinGiven ? "--skin" : "skin"), strSkin, strRoot, strFound) };
}

} // namespace Gallery
