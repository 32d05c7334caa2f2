#include "UI/Common/CommonFun.h"

#include "UI/Common/StyleSheetText.h"
#include "Util/ByteBudgetCut.h"

#include "FyGui/FyDir.h"
#include "FyGui/FyFile.h"
#include "FyGui/FySkinVersion.h"

#include <QFile>
#include <QMetaObject>
#include <QWidget>

namespace UICommonMdl {

namespace {

void applyStyleFile(QWidget *pWidget, const QString &strFileName, const QString &strFolder)
{
    const QString strText
        = StyleSheetText::FromUtf8(FyGUI::FyFile::ReadAll(strFileName, strFolder));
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
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    strText = StyleSheetText::FromLatin1(file.readAll());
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

} // namespace UICommonMdl
