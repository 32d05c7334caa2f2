// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/LocalIniFile/QIniFile.h"

#include "UI/LocalIniFile/Private/IniSettings.h"

namespace Tarn {

class QIniFilePrivate
{
public:
    explicit QIniFilePrivate(const QString &strFilePath)
        : m_settings(strFilePath)
    { }

    UICommonMdl::IniSettings m_settings;
};

QIniFile::QIniFile(const QString &strFilePath)
    : d(std::make_unique<QIniFilePrivate>(strFilePath))
{ }

// Defined here, where QSettings is a complete type, as unique_ptr needs for deleting it.
QIniFile::~QIniFile() = default;

QVariant QIniFile::ReadValue(const QString &strSection, const QString &strKey) const
{
    return d->m_settings.Read(strSection, strKey, QVariant());
}

void QIniFile::WriteValue(const QString &strSection, const QString &strKey, const QVariant &value)
{
    d->m_settings.Write(strSection, strKey, value, "Tarn::QIniFile::WriteValue");
}

UICommonMdl::IniWriteStatus QIniFile::GetWriteStatus() const
{
    return d->m_settings.Status();
}

} // namespace Tarn
