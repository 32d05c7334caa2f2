// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "FyGui/FyDir.h"
#include "FyGui/FySkinVersion.h"
#include "UI/Common/CommonFun.h"
#include "UI/Common/SkinDiagnostics.h"
#include "UI/Common/TarnStyle.h"

#include <QDir>
#include <QLabel>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace {

// Whether a composed path, with its ".." resolved, stays below the base folder's Skin folder.
bool staysInSkin(const QString &strPath, const QString &strSkinRoot)
{
    const QString strClean = QDir::cleanPath(strPath);
    return strClean == strSkinRoot || strClean.startsWith(strSkinRoot + QLatin1Char('/'));
}

} // namespace

// A skin name, folder, file name and module from the input (separated by line feeds), through
// every skin path helper: each path is refused (empty) or stays in the skin folder, and
// nothing outside it is read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    FuzzSupport::EnsureApplication();
    static QTemporaryDir dir;
    static const bool bReady = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("uicommon.skin.warning=false"));
        FyGUI::FyDir::SetCurrentPath(dir.path() + QStringLiteral("/base"));
        return QDir().mkpath(dir.path() + QStringLiteral("/base/Skin/Fuzz/UICommonModule"));
    }();
    FUZZ_CHECK(bReady);
    const QString strSkinRoot = dir.path() + QStringLiteral("/base/Skin");

    const QStringList parts = FuzzSupport::Text(pData, nSize).split(QLatin1Char('\n'));
    const auto part = [&](int i) { return i < parts.size() ? parts.at(i) : QString(); };
    const QString strSkin = part(0);
    const QString strFolder = part(1);
    const QString strFile = part(2);
    const QString strModule = part(3);
    FyGUI::SetSkinVersion(strSkin);

    for (const QString &strPath : { UICommonMdl::CommonFun::GetSkinPath(strFolder, strFile),
                                    Tarn::GetSkinPath(strFolder, strFile),
                                    UICommonMdl::CommonFun::GetSkinPathEx(strFolder) }) {
        // An empty skin name gives the skin root itself, still inside.
        FUZZ_CHECK(strPath.isEmpty() || staysInSkin(strPath, strSkinRoot));
    }
    if (!UICommonMdl::SkinDiagnostics::IsValidSkinName(strSkin)
        || !UICommonMdl::SkinDiagnostics::IsValidRelativePath(strFile))
        FUZZ_CHECK(UICommonMdl::CommonFun::GetSkinPath(strFolder, strFile).isEmpty());

    static QLabel label;
    label.setStyleSheet(QString());
    UICommonMdl::CommonFun::SetStyleSheet(&label, strFolder, strFile, strModule);
    UICommonMdl::CommonFun::SetStyleSheetEx(&label, strFile, strFolder);
    // No skin file exists, and nothing outside the skin may be read.
    FUZZ_CHECK(label.styleSheet().isEmpty());
    QString strText;
    FUZZ_CHECK(!UICommonMdl::CommonFun::loadStyleSheet(
        UICommonMdl::CommonFun::GetSkinPath(strFolder, strFile), strText));
    FyGUI::SetSkinVersion(QString());
    return 0;
}
