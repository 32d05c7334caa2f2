// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace UICommonMdl {

// The rules the INI wrappers share: INI format in UTF-8, "section/key" addressing, list
// values joined with ",", a write followed by sync(), and the has-data test of a file.
class IniSettings
{
public:
    static std::unique_ptr<QSettings> Open(const QString &strFilePath);
    static QVariant Read(const QSettings &settings, const QString &strSection,
                         const QString &strKey, const QVariant &defaultValue);
    // pszCaller names the operation in the warning given when the file cannot be written.
    static void Write(QSettings &settings, const QString &strSection, const QString &strKey,
                      const QVariant &value, const char *pszCaller);
    static void Remove(QSettings &settings, const QString &strSection, const QString &strKey,
                       const char *pszCaller);
    // True when one of the first ten bytes of the file's first line is 2 to 127.
    static bool HasData(const QString &strFilePath);
    // Replaces strTarget by a copy of strSource; a failed copy leaves strTarget as it was.
    static bool CopyOver(const QString &strSource, const QString &strTarget);
};

} // namespace UICommonMdl
