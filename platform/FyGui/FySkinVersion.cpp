// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FySkinVersion.h"

namespace FyGUI {

namespace {
QString &chosenSkin()
{
    static QString strSkin;
    return strSkin;
}
} // namespace

QString DefaultSkinVersion()
{
    return QStringLiteral("DustyBlue");
}

QString GetSkinVersion()
{
    if (!chosenSkin().isEmpty())
        return chosenSkin();
    const QString strEnv = qEnvironmentVariable("UICOMMON_SKIN");
    if (!strEnv.isEmpty())
        return strEnv;
    return DefaultSkinVersion();
}

void SetSkinVersion(const QString &strSkin)
{
    chosenSkin() = strSkin;
}

} // namespace FyGUI
