// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/LocalIniFile/LocalIniFile.h"

#include "UI/LocalIniFile/IniFile.h"

#include "FyGui/FyDir.h"

namespace UICommonMdl {

namespace {

QString localFilePath(const QString &strFileName)
{
    return FyGUI::FyDir::GetCurrentPath() + QLatin1Char('/') + strFileName;
}

} // namespace

QVariant CLocalIniFile::ReadValue(const QString &strSection, const QString &strKey,
                                  const QString &strFileName)
{
    const CIniFile iniFile(localFilePath(strFileName));
    return iniFile.ReadValue(strSection, strKey, QVariant());
}

void CLocalIniFile::WriteValue(const QString &strSection, const QString &strKey, QVariant value,
                               const QString &strFileName)
{
    CIniFile iniFile(localFilePath(strFileName));
    iniFile.WriteValue(strSection, strKey, value);
}

} // namespace UICommonMdl
