// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/LocalIniFile/IniWriteStatus.h"
#include "uicommonmodule_export.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace UICommonMdl {

class CIniFilePrivate;

/**
 * An INI file in UTF-8 (QSettings' INI format), addressed by section and key. Every change is
 * written at once, and either reaches the disk whole or leaves the file as it was: a change is
 * written beside the file, checked, synced and renamed over it. A failed change gives one
 * warning under "uicommon.config" and shows in GetWriteStatus(); reads always give what the
 * disk holds. Files larger than 16 MB are neither read nor written.
 *
 * \code
 * CIniFile ini(strFolder + "/client.ini");
 * ini.WriteValue("Server", "port", 8080);
 * if (ini.GetWriteStatus() != IniWriteStatus::Ok)
 *     ...; // the file still holds its previous content
 * \endcode
 */
class UICOMMONMODULE_EXPORT CIniFile
{
public:
    /// Opens strFilePath; the file need not exist.
    explicit CIniFile(const QString &strFilePath);
    ~CIniFile();

    /// Opens strFilePath in place of the current file and resets the write status; always true.
    bool loadIniFile(const QString &strFilePath);
    /// Whether the file at strFilePath holds data (one of the first ten bytes of its first line
    /// is 2 to 127: not empty, not zeros), whatever is open.
    bool CheckIniFile(const QString &strFilePath) const;
    /// The section names of the open file; none for a missing or refused file.
    QStringList ReadAllSecName() const;
    /// The value under section/key, or defaultValue when there is none. A list value (unquoted
    /// commas in the file) comes back as one text joined with ",".
    QVariant ReadValue(const QString &strSection, const QString &strKey,
                       const QVariant &defaultValue = QVariant()) const;
    /// Stores the value and writes the file. On failure the file keeps its previous content,
    /// ReadValue gives that content, a warning names the file and the reason, and
    /// GetWriteStatus() tells what failed.
    void WriteValue(const QString &strSection, const QString &strKey, const QVariant &value);
    /// Removes section/key and writes the file, as WriteValue.
    void RemoveValue(const QString &strSection, const QString &strKey);
    /// What became of the last WriteValue or RemoveValue; IniWriteStatus::Ok before the first,
    /// IniWriteStatus::Refused for a file larger than 16 MB.
    /// \since 1.1
    IniWriteStatus GetWriteStatus() const;

private:
    Q_DISABLE_COPY(CIniFile)
    const std::unique_ptr<CIniFilePrivate> d;
};

} // namespace UICommonMdl
