// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/LocalIniFile/QIniFile.h"

#include "UI/LocalIniFile/IniSettings.h"

#include <QSettings>

namespace Tarn {

QIniFile::QIniFile(const QString &strFilePath)
    : m_pSettings(UICommonMdl::IniSettings::Open(strFilePath))
{ }

QIniFile::~QIniFile() = default;

QVariant QIniFile::ReadValue(const QString &strSection, const QString &strKey) const
{
    return UICommonMdl::IniSettings::Read(*m_pSettings, strSection, strKey, QVariant());
}

void QIniFile::WriteValue(const QString &strSection, const QString &strKey, const QVariant &value)
{
    UICommonMdl::IniSettings::Write(*m_pSettings, strSection, strKey, value,
                                    "Tarn::QIniFile::WriteValue");
}

} // namespace Tarn
