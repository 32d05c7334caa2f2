// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/TarnStyle.h"

#include "UI/Common/CommonFun.h"
#include "UI/Common/SkinDiagnostics.h"

#include "FyGui/FyDir.h"
#include "FyGui/FySkinVersion.h"

namespace Tarn {

// Builds skin file paths for the current skin version and adapts style-sheet text. The names are
// checked before they are joined, so a refused one gives an empty path.
QString GetSkinPath(const QString &strFolder, const QString &strFileName)
{
    const QString strSkin = FyGUI::GetSkinVersion();
    if (!UICommonMdl::SkinDiagnostics::AcceptSkinPath({ strSkin }, { strFolder, strFileName }))
        return QString();
    return FyGUI::FyDir::GetCurrentPath() + QStringLiteral("/Skin/") + strSkin + QLatin1Char('/')
        + strFolder + QLatin1Char('/') + strFileName;
}

bool loadStyleSheet(const QString &strPath, QString &strText)
{
    return UICommonMdl::CommonFun::loadStyleSheet(strPath, strText);
}

QString BundleStyleSheet(const QString &strText)
{
    QString strResult = strText;
    // The inserted text is not scanned again, so one call adds one prefix: "Skin/a.png" becomes
    // "../Resources/skin/a.png". A second call on the result would add another.
    strResult.replace(QLatin1String("skin"), QLatin1String("../Resources/skin"),
                      Qt::CaseInsensitive);
    return strResult;
}

} // namespace Tarn
