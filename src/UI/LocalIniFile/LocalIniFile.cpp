// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/LocalIniFile/LocalIniFile.h"

#include "UI/LocalIniFile/IniFile.h"
#include "UI/LocalIniFile/Private/ConfigLog.h"

#include "FyGui/FyDir.h"

#include <QDir>
#include <QRegularExpression>

namespace UICommonMdl {

namespace {

// Opens a CIniFile in the base folder for a single read or write and drops it afterwards. Both
// directions first pass the name through acceptName, which warns on a refusal, and only then does
// localFilePath join it to the folder. No state lives on between calls.
QString localFilePath(const QString &strFileName)
{
    return FyGUI::FyDir::GetCurrentPath() + QLatin1Char('/') + strFileName;
}

bool acceptName(const QString &strFileName, const char *pszCaller)
{
    if (CLocalIniFile::IsValidFileName(strFileName))
        return true;
    qCWarning(lcUiCommonConfig,
              "---FyGUI--- %s: \"%s\" leaves the base folder; nothing is read or written",
              pszCaller, qPrintable(strFileName));
    return false;
}

} // namespace

QVariant CLocalIniFile::ReadValue(const QString &strSection, const QString &strKey,
                                  const QString &strFileName)
{
    if (!acceptName(strFileName, "CLocalIniFile::ReadValue"))
        return QVariant();
    const CIniFile iniFile(localFilePath(strFileName));
    return iniFile.ReadValue(strSection, strKey, QVariant());
}

void CLocalIniFile::WriteValue(const QString &strSection, const QString &strKey, QVariant value,
                               const QString &strFileName)
{
    WriteValue(strSection, strKey, std::move(value), strFileName, nullptr);
}

void CLocalIniFile::WriteValue(const QString &strSection, const QString &strKey, QVariant value,
                               const QString &strFileName, bool *pOk)
{
    bool bOk = false;
    if (acceptName(strFileName, "CLocalIniFile::WriteValue")) {
        CIniFile iniFile(localFilePath(strFileName));
        iniFile.WriteValue(strSection, strKey, value);
        // The object was made for this call, so its status tells of this write alone.
        bOk = iniFile.GetWriteStatus() == IniWriteStatus::Ok;
    }
    if (pOk)
        *pOk = bOk;
}

bool CLocalIniFile::IsValidFileName(const QString &strFileName)
{
    // The colon test catches drive names such as "C:x.ini", which isAbsolutePath() does not count
    // as absolute.
    if (strFileName.isEmpty() || QDir::isAbsolutePath(strFileName)
        || strFileName.startsWith(QLatin1Char('/')) || strFileName.startsWith(QLatin1Char('\\'))
        || (strFileName.size() >= 2 && strFileName.at(1) == QLatin1Char(':')))
        return false;
    // Both separators split the name on every platform: "sub\..\a.ini" gives sub, .. and a.ini and
    // is refused, while "a..b.ini" is one part and passes.
    const QStringList parts = strFileName.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return !parts.contains(QStringLiteral(".."));
}

} // namespace UICommonMdl
