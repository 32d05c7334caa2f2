// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QString>

class QWidget;

namespace UICommonMdl {

// Skin paths, style sheets and small text helpers shared by every widget of the library.
class UICOMMONMODULE_EXPORT CommonFun
{
public:
    // base folder + "/Skin/" + skin + "/" + strFolder + "/" + strFileName
    static QString GetSkinPath(const QString &strFolder, const QString &strFileName);
    // base folder + "/Skin/" + strSubPath
    static QString GetSkinPathEx(const QString &strSubPath);
    // Reads the widget's UTF-8 style sheet from the active skin and applies it; an empty
    // file name takes the widget's class name (after the last "::") plus ".css". A missing
    // or empty file leaves the widget's look as it was.
    static void SetStyleSheet(QWidget *pWidget, const QString &strFolder,
                              const QString &strFileName = QString(),
                              const QString &strModule = QString());
    // As SetStyleSheet, reading strFileName from base folder + "/Skin/" + strSubPath.
    static void SetStyleSheetEx(QWidget *pWidget, const QString &strFileName,
                                const QString &strSubPath);
    // Reads a whole file as Latin-1 up to its first zero byte; false (text untouched) when
    // the file cannot be opened.
    static bool loadStyleSheet(const QString &strPath, QString &strText);

    // The longest prefix of strText whose UTF-8 form has at most iMaxBytes bytes; a character
    // outside the Basic Multilingual Plane is kept whole or dropped whole.
    static QString GetUtf8ValidByteLenString(const QString &strText, int iMaxBytes);
    // As GetUtf8ValidByteLenString, measured in the locale's 8-bit encoding (toLocal8Bit).
    static QString GetLocal8BitValidByteLenString(const QString &strText, int iMaxBytes);
    // True when strText holds nothing but spaces, ideographic spaces and U+FFFD.
    static bool IsQStrEmpty(const QString &strText);

    // Whether a configuration file holds data: one of the first ten bytes of its first line
    // is 2 to 127 (an empty file or one of zero bytes does not).
    static bool CheckFileHasData(const QString &strFilePath);
    // Copies a file that holds data to strFilePath + ".usertmp"; a damaged file never
    // replaces its backup, and a failed copy leaves the old backup as it was.
    static void BackupConfigFile(const QString &strFilePath);
    // Restores strFilePath from its ".usertmp" backup when the file holds no data and the
    // backup does; returns strFilePath.
    static QString GetHasBackupConfigFileName(const QString &strFilePath);
};

} // namespace UICommonMdl
