// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/LocalIniFile/IniFile.h"

#include "UI/LocalIniFile/Private/IniSettings.h"

namespace UICommonMdl {

// Keeps IniSettings out of the public header: CIniFile owns one CIniFilePrivate, which holds the
// settings object that does the work. Calls are forwarded to it, and the two changing methods add
// their own name for the warning text. CheckIniFile goes to a static test instead and leaves the
// open file alone.
class CIniFilePrivate
{
public:
    explicit CIniFilePrivate(const QString &strFilePath)
        : m_settings(strFilePath)
    { }

    IniSettings m_settings;
};

CIniFile::CIniFile(const QString &strFilePath)
    : d(std::make_unique<CIniFilePrivate>(strFilePath))
{ }

CIniFile::~CIniFile() = default;

bool CIniFile::loadIniFile(const QString &strFilePath)
{
    d->m_settings.Open(strFilePath);
    // An oversized file shows only in GetWriteStatus(), which is then Refused; the result here
    // stays true.
    return true;
}

bool CIniFile::CheckIniFile(const QString &strFilePath) const
{
    return IniSettings::HasData(strFilePath);
}

QStringList CIniFile::ReadAllSecName() const
{
    return d->m_settings.ChildGroups();
}

QVariant CIniFile::ReadValue(const QString &strSection, const QString &strKey,
                             const QVariant &defaultValue) const
{
    return d->m_settings.Read(strSection, strKey, defaultValue);
}

void CIniFile::WriteValue(const QString &strSection, const QString &strKey, const QVariant &value)
{
    d->m_settings.Write(strSection, strKey, value, "CIniFile::WriteValue");
}

void CIniFile::RemoveValue(const QString &strSection, const QString &strKey)
{
    d->m_settings.Remove(strSection, strKey, "CIniFile::RemoveValue");
}

IniWriteStatus CIniFile::GetWriteStatus() const
{
    return d->m_settings.Status();
}

} // namespace UICommonMdl
