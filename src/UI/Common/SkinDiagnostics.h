// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QString>
#include <QStringList>

namespace UICommonMdl {

/**
 * The rules every skin path helper applies to the names it is given, and the warnings about
 * skin files that are not there. Each missing file and each refused name is reported once per
 * process under the logging category "uicommon.skin"; the widget then keeps its look, as for
 * any missing skin file. Safe to use from any thread.
 * \since 1.1
 */
class UICOMMONMODULE_EXPORT SkinDiagnostics
{
public:
    /// Whether strSkin can name a skin folder: no separator ("/" or "\"), not "." or "..".
    static bool IsValidSkinName(const QString &strSkin);
    /// Whether strPath stays below the folder it is joined to: not absolute (no leading
    /// separator, no drive), and no ".." component.
    static bool IsValidRelativePath(const QString &strPath);
    /// True when every name of skinNames is a valid skin name and every part of relativeParts a
    /// valid relative path; otherwise reports the parts once as refused and gives false.
    static bool AcceptSkinPath(const QStringList &skinNames, const QStringList &relativeParts);
    /// Reports once that the skin file strPath is not there.
    static void ReportMissing(const QString &strPath);
    /// Reports once that a skin path was refused; strWhat names the parts given.
    static void ReportRefused(const QString &strWhat);
    /// The skin folders found below strBaseFolder + "/Skin", sorted.
    static QStringList AvailableSkins(const QString &strBaseFolder);
};

} // namespace UICommonMdl
