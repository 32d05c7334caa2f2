// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/CommonFun.h"

#include "UI/Common/SkinFileCache.h"
#include "UI/Common/StyleSheetText.h"
#include "UI/LocalIniFile/IniSettings.h"
#include "Util/ByteBudgetCut.h"

#include "FyGui/FyDir.h"
#include "FyGui/FySkinVersion.h"

#include <QMetaObject>
#include <QWidget>

#include <algorithm>

namespace UICommonMdl {

namespace {

const QLatin1String BackupSuffix(".usertmp");

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0xFFFD) || c == QChar(0x3000);
}

void copyOrWarn(const QString &strSource, const QString &strTarget, const char *pszCaller)
{
    if (!IniSettings::CopyOver(strSource, strTarget))
        qWarning("---FyGUI--- %s: cannot copy \"%s\" to \"%s\"", pszCaller, qPrintable(strSource),
                 qPrintable(strTarget));
}

void applyStyleFile(QWidget *pWidget, const QString &strFileName, const QString &strFolder)
{
    const QString strText
        = StyleSheetText::FromUtf8(SkinFileCache::ReadAll(strFileName, strFolder));
    if (!strText.isEmpty())
        pWidget->setStyleSheet(strText);
}

} // namespace

QString CommonFun::GetSkinPath(const QString &strFolder, const QString &strFileName)
{
    return QStringLiteral("%1/Skin/%2/%3/%4")
        .arg(FyGUI::FyDir::GetCurrentPath(), FyGUI::GetSkinVersion(), strFolder, strFileName);
}

QString CommonFun::GetSkinPathEx(const QString &strSubPath)
{
    return QStringLiteral("%1/Skin/%2").arg(FyGUI::FyDir::GetCurrentPath(), strSubPath);
}

void CommonFun::SetStyleSheet(QWidget *pWidget, const QString &strFolder,
                              const QString &strFileName, const QString &strModule)
{
    if (!pWidget)
        return;
    const QString strBase = FyGUI::FyDir::GetCurrentPath();
    const QString strSkin = FyGUI::GetSkinVersion();
    const QString strFolderPath = strModule.isEmpty()
        ? QStringLiteral("%1/Skin/%2/UICommonModule/%3").arg(strBase, strSkin, strFolder)
        : QStringLiteral("%1/Skin/%2/%3/%4").arg(strBase, strSkin, strModule, strFolder);
    QString strName = strFileName;
    if (strName.isEmpty()) {
        strName = StyleSheetText::ClassFileName(pWidget->metaObject()->className());
        if (!strName.isEmpty())
            strName += QStringLiteral(".css");
    }
    applyStyleFile(pWidget, strName, strFolderPath);
}

void CommonFun::SetStyleSheetEx(QWidget *pWidget, const QString &strFileName,
                                const QString &strSubPath)
{
    if (!pWidget)
        return;
    applyStyleFile(pWidget, strFileName, GetSkinPathEx(strSubPath));
}

bool CommonFun::loadStyleSheet(const QString &strPath, QString &strText)
{
    QByteArray bytes;
    if (!SkinFileCache::ReadFile(strPath, bytes))
        return false;
    strText = StyleSheetText::FromLatin1(bytes);
    return true;
}

QString CommonFun::GetUtf8ValidByteLenString(const QString &strText, int iMaxBytes)
{
    return Tarn::ByteBudgetCut::Utf8(strText, iMaxBytes);
}

QString CommonFun::GetLocal8BitValidByteLenString(const QString &strText, int iMaxBytes)
{
    return Tarn::ByteBudgetCut::Local8Bit(strText, iMaxBytes);
}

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
    if (IniSettings::HasData(strFilePath))
        copyOrWarn(strFilePath, strFilePath + BackupSuffix, "CommonFun::BackupConfigFile");
}

QString CommonFun::GetHasBackupConfigFileName(const QString &strFilePath)
{
    const QString strBackup = strFilePath + BackupSuffix;
    if (!strFilePath.isEmpty() && !IniSettings::HasData(strFilePath)
        && IniSettings::HasData(strBackup))
        copyOrWarn(strBackup, strFilePath, "CommonFun::GetHasBackupConfigFileName");
    return strFilePath;
}

} // namespace UICommonMdl
