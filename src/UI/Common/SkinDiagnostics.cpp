// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/SkinDiagnostics.h"

#include <QDir>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>

// Warnings about skin files: what was looked for, and that the look stays as it was.
Q_LOGGING_CATEGORY(lcUiCommonSkin, "uicommon.skin", QtInfoMsg)

namespace UICommonMdl {

namespace {

// True the first time a text is given.
bool firstTime(const QString &strText)
{
    // Both statics live as long as the process and the set is never emptied, so it keeps one entry
    // for each different text. The lock covers the look-up and the insert together; otherwise two
    // threads giving the same text could both get true.
    static QMutex s_mutex;
    static QSet<QString> s_reported;
    const QMutexLocker locker(&s_mutex);
    if (s_reported.contains(strText))
        return false;
    s_reported.insert(strText);
    return true;
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

} // namespace

bool SkinDiagnostics::IsValidSkinName(const QString &strSkin)
{
    // An empty name passes, since none_of holds for no characters. Only the whole names "." and
    // ".." are refused, so "a..b" is valid.
    return strSkin != QLatin1String(".") && strSkin != QLatin1String("..")
        && std::none_of(strSkin.begin(), strSkin.end(), isSeparator);
}

bool SkinDiagnostics::IsValidRelativePath(const QString &strPath)
{
    if (strPath.isEmpty())
        return true;
    // The colon test stands beside isAbsolutePath because a drive counts as absolute only on
    // Windows; with it "C:x.png" is refused on every platform.
    if (isSeparator(strPath.at(0)) || QDir::isAbsolutePath(strPath)
        || (strPath.size() >= 2 && strPath.at(1) == QLatin1Char(':')))
        return false;
    // Scanned by hand: every skin image of every wall window passes here.
    int iStart = 0;
    // Runs one step past the last character so that the last component is compared too. In
    // "a/../b" the separator at 1 closes "a" and sets iStart to 2; the one at 4 closes "..", and
    // the path is refused. Whole components are compared, so "..a" passes.
    for (int i = 0; i <= strPath.size(); ++i) {
        if (i < strPath.size() && !isSeparator(strPath.at(i)))
            continue;
        if (QStringView(strPath).mid(iStart, i - iStart) == QLatin1String(".."))
            return false;
        iStart = i + 1;
    }
    return true;
}

bool SkinDiagnostics::AcceptSkinPath(const QStringList &skinNames, const QStringList &relativeParts)
{
    if (std::all_of(skinNames.begin(), skinNames.end(), IsValidSkinName)
        && std::all_of(relativeParts.begin(), relativeParts.end(), IsValidRelativePath))
        return true;
    // The quotes keep an empty part visible in the warning.
    QStringList quoted;
    for (const QString &strPart : skinNames + relativeParts)
        quoted << QLatin1Char('"') + strPart + QLatin1Char('"');
    ReportRefused(quoted.join(QStringLiteral(", ")));
    return false;
}

void SkinDiagnostics::ReportMissing(const QString &strPath)
{
    // The prefix keeps missing and refused texts apart in the one set, so a report of one kind
    // never silences the other.
    if (firstTime(QStringLiteral("missing:") + strPath))
        qCWarning(lcUiCommonSkin,
                  "---FyGUI--- skin file \"%s\" not found; the widget keeps its look",
                  qPrintable(strPath));
}

void SkinDiagnostics::ReportRefused(const QString &strWhat)
{
    if (firstTime(QStringLiteral("refused:") + strWhat))
        qCWarning(lcUiCommonSkin,
                  "---FyGUI--- skin path refused (%s leaves the skin folder); it is treated as a "
                  "missing file",
                  qPrintable(strWhat));
}

QStringList SkinDiagnostics::AvailableSkins(const QString &strBaseFolder)
{
    QStringList skins = QDir(strBaseFolder + QStringLiteral("/Skin"))
                            .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Sorted by character code whatever order the directory listing used, so upper case comes
    // before lower case. A folder that does not exist gives an empty list.
    skins.sort();
    return skins;
}

} // namespace UICommonMdl
