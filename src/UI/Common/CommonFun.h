// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QString>

class QWidget;

namespace UICommonMdl {

/// Skin paths, style sheets, configuration backups and small text helpers shared by every
/// widget of the library.
class UICOMMONMODULE_EXPORT CommonFun
{
public:
    /// base folder + "/Skin/" + skin + "/" + strFolder + "/" + strFileName. The skin name must
    /// hold no separator and the two parts must stay below the skin (not absolute, no ".."
    /// component); otherwise the path is refused with a warning under "uicommon.skin" and the
    /// result is empty, which loads as a missing file.
    static QString GetSkinPath(const QString &strFolder, const QString &strFileName);
    /// base folder + "/Skin/" + strSubPath; empty (a missing file, with a warning) for a sub-path
    /// that is absolute or has a ".." component.
    static QString GetSkinPathEx(const QString &strSubPath);
    /// Reads the widget's UTF-8 style sheet from the active skin and applies it; an empty
    /// file name takes the widget's class name (after the last "::") plus ".css". A missing
    /// or empty file, or a name refused as by GetSkinPath, leaves the widget's look as it was;
    /// a missing file is reported once under "uicommon.skin".
    static void SetStyleSheet(QWidget *pWidget, const QString &strFolder,
                              const QString &strFileName = QString(),
                              const QString &strModule = QString());
    /// As SetStyleSheet, reading strFileName from base folder + "/Skin/" + strSubPath.
    static void SetStyleSheetEx(QWidget *pWidget, const QString &strFileName,
                                const QString &strSubPath);
    /// Reads a whole file as Latin-1 up to its first zero byte; false (text untouched) when
    /// the file cannot be opened, which is reported once under "uicommon.skin".
    static bool loadStyleSheet(const QString &strPath, QString &strText);

    /**
     * The longest prefix of strText whose UTF-8 form has at most iMaxBytes bytes; a character
     * outside the Basic Multilingual Plane is kept whole or dropped whole.
     */
    static QString GetUtf8ValidByteLenString(const QString &strText, int iMaxBytes);
    /** As GetUtf8ValidByteLenString, measured in the locale's 8-bit encoding (toLocal8Bit). */
    static QString GetLocal8BitValidByteLenString(const QString &strText, int iMaxBytes);
    /** True when strText holds nothing but spaces, ideographic spaces and U+FFFD. */
    static bool IsQStrEmpty(const QString &strText);

    /// Whether a configuration file holds data: one of the first ten bytes of its first line
    /// is 2 to 127 (an empty file or one of zero bytes does not).
    static bool CheckFileHasData(const QString &strFilePath);
    /// Copies a configuration file to strFilePath + ".usertmp" when it holds data and looks as
    /// Qt writes it (no zero byte, a line feed at the end, no line Qt reads with a format
    /// error, at most 16 MB). The copy is written beside the backup, checked, synced and
    /// renamed over it, so the backup only ever gets better: a damaged file never replaces it
    /// (a file that holds data but looks damaged gives a warning), and a failed copy leaves it
    /// as it was (with a warning under "uicommon.config"). A file cut exactly at a line end
    /// still looks whole.
    static void BackupConfigFile(const QString &strFilePath);
    /// As BackupConfigFile; *pOk (when not null) is true when the backup now holds the file's
    /// content, false when the file was damaged or the copy failed.
    /// \since 1.1
    static void BackupConfigFile(const QString &strFilePath, bool *pOk);
    /// Restores strFilePath from its ".usertmp" backup when the file holds no data and the
    /// backup holds data and looks whole (as for BackupConfigFile); the copy is made as there,
    /// so a failed restore leaves the file as it was. Returns strFilePath.
    static QString GetHasBackupConfigFileName(const QString &strFilePath);
    /// As GetHasBackupConfigFileName; *pOk (when not null) is true when strFilePath holds data
    /// afterwards (it had data, or it was restored).
    /// \since 1.1
    static QString GetHasBackupConfigFileName(const QString &strFilePath, bool *pOk);
};

} // namespace UICommonMdl
