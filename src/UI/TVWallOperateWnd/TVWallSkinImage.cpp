// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallSkinImage.h"

#include "FyGui/FyDir.h"
#include "FyGui/FySkinVersion.h"
#include "UI/Common/CommonFun.h"

#include <QHash>

namespace UICommonMdl {

// Builds skin image paths and keeps them in function statics that every call shares. A change of
// base folder or skin version empties the map before the lookup, so no path from the previous skin
// is returned. The map compares pointers, not text, so equal names at different addresses get
// separate entries.
QString TVWallSkinImage::Path(const char *pszName)
{
    static QString s_strBase;
    static QString s_strSkin;
    static QHash<const char *, QString> s_mapPaths;
    const QString strBase = FyGUI::FyDir::GetCurrentPath();
    const QString strSkin = FyGUI::GetSkinVersion();
    if (strBase != s_strBase || strSkin != s_strSkin || s_strBase.isNull()) {
        s_strBase = strBase;
        s_strSkin = strSkin;
        s_mapPaths.clear();
    }
    auto it = s_mapPaths.constFind(pszName);
    if (it == s_mapPaths.constEnd())
        it = s_mapPaths.insert(
            pszName,
            CommonFun::GetSkinPath(QStringLiteral("UICommonModule"),
                                   QStringLiteral("TVWallOperateWnd/") + QLatin1String(pszName)));
    return *it;
}

} // namespace UICommonMdl
