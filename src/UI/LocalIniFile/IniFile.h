// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSettings;

namespace UICommonMdl {

// An INI file in UTF-8, addressed by section and key. Every change is written at once.
class UICOMMONMODULE_EXPORT CIniFile
{
public:
    explicit CIniFile(const QString &strFilePath);
    ~CIniFile();

    // Opens strFilePath in place of the current file; always true.
    bool loadIniFile(const QString &strFilePath);
    // Whether the file at strFilePath holds data (not empty, not zeros), whatever is open.
    bool CheckIniFile(const QString &strFilePath) const;
    QStringList ReadAllSecName() const;
    // A list value (unquoted commas in the file) comes back as one text joined with ",".
    QVariant ReadValue(const QString &strSection, const QString &strKey,
                       const QVariant &defaultValue = QVariant()) const;
    // Stores and writes the file; a file that cannot be written gives a warning.
    void WriteValue(const QString &strSection, const QString &strKey, const QVariant &value);
    void RemoveValue(const QString &strSection, const QString &strKey);

private:
    Q_DISABLE_COPY(CIniFile)
    std::unique_ptr<QSettings> m_pSettings;
};

} // namespace UICommonMdl
