// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/LocalIniFile/IniFile.h"

#include "UI/LocalIniFile/IniSettings.h"

#include <QSettings>

namespace UICommonMdl {

CIniFile::CIniFile(const QString &strFilePath)
    : m_pSettings(IniSettings::Open(strFilePath))
{ }

CIniFile::~CIniFile() = default;

bool CIniFile::loadIniFile(const QString &strFilePath)
{
    m_pSettings.reset();
    m_pSettings = IniSettings::Open(strFilePath);
    return true;
}

bool CIniFile::CheckIniFile(const QString &strFilePath) const
{
    return IniSettings::HasData(strFilePath);
}

QStringList CIniFile::ReadAllSecName() const
{
    return m_pSettings->childGroups();
}

QVariant CIniFile::ReadValue(const QString &strSection, const QString &strKey,
                             const QVariant &defaultValue) const
{
    return IniSettings::Read(*m_pSettings, strSection, strKey, defaultValue);
}

void CIniFile::WriteValue(const QString &strSection, const QString &strKey, const QVariant &value)
{
    IniSettings::Write(*m_pSettings, strSection, strKey, value, "CIniFile::WriteValue");
}

void CIniFile::RemoveValue(const QString &strSection, const QString &strKey)
{
    IniSettings::Remove(*m_pSettings, strSection, strKey, "CIniFile::RemoveValue");
}

} // namespace UICommonMdl
