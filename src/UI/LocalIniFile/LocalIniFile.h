// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QString>
#include <QVariant>

namespace UICommonMdl {

/**
 * INI files in the client's base folder (FyGUI::FyDir::GetCurrentPath()), opened for one read
 * or write at a time through CIniFile. A file name must stay in the base folder: an absolute
 * name or one with a ".." component is refused with a warning under "uicommon.config" (reads
 * give an invalid QVariant, writes change nothing).
 */
class UICOMMONMODULE_EXPORT CLocalIniFile
{
public:
    /// The value under section/key of base folder + "/" + strFileName, or an invalid QVariant.
    static QVariant ReadValue(const QString &strSection, const QString &strKey,
                              const QString &strFileName);
    /// Stores the value in base folder + "/" + strFileName and writes the file at once; a
    /// failed write leaves the file as it was and gives a warning.
    static void WriteValue(const QString &strSection, const QString &strKey, QVariant value,
                           const QString &strFileName);
    /// As WriteValue; *pOk (when not null) is true when the change reached the disk whole,
    /// false when it was refused or failed.
    /// \since 1.1
    static void WriteValue(const QString &strSection, const QString &strKey, QVariant value,
                           const QString &strFileName, bool *pOk);
    /// Whether strFileName names a file inside the base folder: not empty, not absolute and
    /// without a ".." component.
    /// \since 1.1
    static bool IsValidFileName(const QString &strFileName);
};

} // namespace UICommonMdl
