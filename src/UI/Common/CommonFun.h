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
};

} // namespace UICommonMdl
