// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/CommonFun.h"

#include "UI/Common/SkinDiagnostics.h"
#include "UI/Common/SkinFileCache.h"
#include "UI/Common/StyleSheetText.h"
#include "UI/LocalIniFile/Private/ConfigFileSystem.h"
#include "UI/LocalIniFile/Private/ConfigLog.h"
#include "UI/LocalIniFile/Private/IniSettings.h"
#include "Util/ByteBudgetCut.h"

#include "FyGui/FyDir.h"
#include "FyGui/FySkinVersion.h"

#include <QMetaObject>
#include <QWidget>

#include <algorithm>

namespace UICommonMdl {

namespace {

// Gathers static helpers for skin files, text limits and configuration backups. Skin paths are
// built only after SkinDiagnostics accepts their parts, and style sheets then go through
// applyStyleFile, which leaves a widget alone when there is no text. Backup and restore are mirror
// images: both test the source with IniSettings and copy through copyOrWarn, in opposite
// directions between a file and its suffixed copy.
const QLatin1String BackupSuffix(".usertmp");

// Tabs and other white space do not count as blank here.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0xFFFD) || c == QChar(0x3000);
}

// Copies a sound configuration file over another under the configuration file's lock.
bool copyOrWarn(const QString &strFilePath, const QString &strSource, const QString &strTarget,
                const char *pszCaller)
{
    QString strError;
    ConfigFileSystem::WriteLock lock;
    // Backup and restore both lock on the configuration file's own path, whichever way they copy,
    // so they use the same lock. If locking fails the copy is skipped, and the warning below
    // reports the lock's error.
    IniWriteStatus eStatus = lock.Lock(strFilePath, strError);
    if (eStatus == IniWriteStatus::Ok)
        eStatus = IniSettings::CopyOver(strSource, strTarget, strError);
    if (eStatus == IniWriteStatus::Ok)
        return true;
    qCWarning(lcUiCommonConfig,
              "---FyGUI--- %s: cannot copy \"%s\" to \"%s\" (%s); \"%s\" keeps its previous "
              "content",
              pszCaller, qPrintable(strSource), qPrintable(strTarget), qPrintable(strError),
              qPrintable(strTarget));
    return false;
}

void warnDamaged(const QString &strPath, const QString &strProblem, const char *pszCaller,
                 const char *pszInstead)
{
    qCWarning(lcUiCommonConfig, "---FyGUI--- %s: \"%s\" %s; %s", pszCaller, qPrintable(strPath),
              qPrintable(strProblem), pszInstead);
}

void applyStyleFile(QWidget *pWidget, const QString &strFileName, const QString &strFolder)
{
    const QString strText
        = StyleSheetText::FromUtf8(SkinFileCache::ReadAll(strFileName, strFolder));
    // Setting an empty sheet would wipe the look the widget already has.
    if (!strText.isEmpty())
        pWidget->setStyleSheet(strText);
}

} // namespace

QString CommonFun::GetSkinPath(const QString &strFolder, const QString &strFileName)
{
    const QString strSkin = FyGUI::GetSkinVersion();
    if (!SkinDiagnostics::AcceptSkinPath({ strSkin }, { strFolder, strFileName }))
        return QString();
    // The arguments are filled in by a single arg() call, so a "%1" inside a folder or file name
    // is not taken for a placeholder.
    return QStringLiteral("%1/Skin/%2/%3/%4")
        .arg(FyGUI::FyDir::GetCurrentPath(), strSkin, strFolder, strFileName);
}

// The active skin is not added: strSubPath has to name the skin folder itself.
QString CommonFun::GetSkinPathEx(const QString &strSubPath)
{
    if (!SkinDiagnostics::AcceptSkinPath({}, { strSubPath }))
        return QString();
    return QStringLiteral("%1/Skin/%2").arg(FyGUI::FyDir::GetCurrentPath(), strSubPath);
}

void CommonFun::SetStyleSheet(QWidget *pWidget, const QString &strFolder,
                              const QString &strFileName, const QString &strModule)
{
    if (!pWidget)
        return;
    const QString strBase = FyGUI::FyDir::GetCurrentPath();
    const QString strSkin = FyGUI::GetSkinVersion();
    if (!SkinDiagnostics::AcceptSkinPath({ strSkin }, { strModule, strFolder, strFileName }))
        return;
    // Without a module the sheet comes from the library's own folder. For RvAddGroup, which passes
    // only its folder, the file is <base>/Skin/<skin>/UICommonModule/RvAddGroup/RvAddGroup.css.
    const QString strFolderPath = strModule.isEmpty()
        ? QStringLiteral("%1/Skin/%2/UICommonModule/%3").arg(strBase, strSkin, strFolder)
        : QStringLiteral("%1/Skin/%2/%3/%4").arg(strBase, strSkin, strModule, strFolder);
    QString strName = strFileName;
    if (strName.isEmpty()) {
        // metaObject() gives the widget's most derived class, except during construction, when it
        // gives the class whose constructor is running.
        strName = StyleSheetText::ClassFileName(pWidget->metaObject()->className());
        if (!strName.isEmpty())
            strName += QStringLiteral(".css");
    }
    applyStyleFile(pWidget, strName, strFolderPath);
}

void CommonFun::SetStyleSheetEx(QWidget *pWidget, const QString &strFileName,
                                const QString &strSubPath)
{
    // Checked before GetSkinPathEx is called, because its empty result for a refused path would
    // otherwise be passed on as the folder.
    if (!pWidget || !SkinDiagnostics::AcceptSkinPath({}, { strSubPath, strFileName }))
        return;
    applyStyleFile(pWidget, strFileName, GetSkinPathEx(strSubPath));
}

bool CommonFun::loadStyleSheet(const QString &strPath, QString &strText)
{
    QByteArray bytes;
    if (!SkinFileCache::ReadFile(strPath, bytes))
        return false;
    // Decodes Latin-1, unlike the two functions above, which take the file as UTF-8. strText is
    // assigned only after a successful read.
    strText = StyleSheetText::FromLatin1(bytes);
    return true;
}

QString CommonFun::GetUtf8ValidByteLenString(const QString &strText, int iMaxBytes)
{
    return Tarn::ByteBudgetCut::Utf8(strText, iMaxBytes);
}

// The result depends on the locale: 32 bytes hold 16 Chinese characters at two bytes each in GBK,
// but 10 at three bytes each where the locale uses UTF-8.
QString CommonFun::GetLocal8BitValidByteLenString(const QString &strText, int iMaxBytes)
{
    return Tarn::ByteBudgetCut::Local8Bit(strText, iMaxBytes);
}

// True for an empty text too, as all_of holds over no characters.
bool CommonFun::IsQStrEmpty(const QString &strText)
{
    return std::all_of(strText.begin(), strText.end(), isBlank);
}

bool CommonFun::CheckFileHasData(const QString &strFilePath)
{
    return IniSettings::HasData(strFilePath);
}

void CommonFun::BackupConfigFile(const QString &strFilePath)
{
    BackupConfigFile(strFilePath, nullptr);
}

void CommonFun::BackupConfigFile(const QString &strFilePath, bool *pOk)
{
    bool bOk = false;
    QString strProblem;
    // There are three outcomes: a sound file is copied, a file with data that is not sound gives a
    // warning, and a file without data is passed over silently. *pOk is true only if the copy
    // succeeded.
    if (IniSettings::IsSound(strFilePath, strProblem))
        bOk = copyOrWarn(strFilePath, strFilePath, strFilePath + BackupSuffix,
                         "CommonFun::BackupConfigFile");
    else if (IniSettings::HasData(strFilePath))
        warnDamaged(strFilePath, strProblem, "CommonFun::BackupConfigFile",
                    "the backup keeps its previous content");
    if (pOk)
        *pOk = bOk;
}

QString CommonFun::GetHasBackupConfigFileName(const QString &strFilePath)
{
    return GetHasBackupConfigFileName(strFilePath, nullptr);
}

QString CommonFun::GetHasBackupConfigFileName(const QString &strFilePath, bool *pOk)
{
    bool bOk = IniSettings::HasData(strFilePath);
    const QString strBackup = strFilePath + BackupSuffix;
    QString strProblem;
    // A file that holds any data is left alone, even if damaged. The empty path is ruled out
    // because its backup name would be the bare suffix, a file in the working directory.
    if (!strFilePath.isEmpty() && !bOk && IniSettings::HasData(strBackup)) {
        // The backup is tested before it is copied, so a damaged one does not overwrite the file.
        if (IniSettings::IsSound(strBackup, strProblem))
            bOk = copyOrWarn(strFilePath, strBackup, strFilePath,
                             "CommonFun::GetHasBackupConfigFileName");
        else
            warnDamaged(strBackup, strProblem, "CommonFun::GetHasBackupConfigFileName",
                        "nothing is restored from it");
    }
    if (pOk)
        *pOk = bOk;
    // Returned whatever happened, so a caller learns only from pOk whether the file holds data.
    return strFilePath;
}

} // namespace UICommonMdl
