// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyDir.h"
#include "UI/Common/CommonFun.h"
#include "UI/Common/Translation.h"
#include "UI/MultipleComboBox/CheckComboBox.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"
#include "uicommonmodule_version.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

#if UICOMMONMODULE_VERSION < UICOMMONMODULE_VERSION_CHECK(1, 1, 0)
#error "the installed version header names an older version"
#endif

// A client of the installed library: creates the TV-wall facade and a combo box and checks
// that they work and that the library finds its installed skin by itself. With a folder as
// argument, the base folder must be that one.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    UICommonMdl::FyTVWallOperateWnd wall;
    wall.SetShowMode(1);
    wall.SetTVWallGridCount(2, 2);
    FyGUI::StructScaleRect screen;
    screen.dRight = 1.0;
    screen.dBottom = 1.0;
    const int iScreen = wall.AddScreen(screen, QVariant(QStringLiteral("screen")));
    FyGUI::StructScaleRect window;
    window.dRight = 0.5;
    window.dBottom = 0.5;
    const int iWindow = wall.OpenWindow(iScreen, window, QVariant());

    UICommonMdl::CCheckComboBox combo;
    combo.RemoveAllItem();

    const QString strBase = QFileInfo(FyGUI::FyDir::GetCurrentPath()).canonicalFilePath();
    const QString strImage = UICommonMdl::CommonFun::GetSkinPath(
        QStringLiteral("UICommonModule"), QStringLiteral("TVWallOperateWnd/Close.png"));
    const bool bBaseOk
        = argc < 2 || strBase == QFileInfo(QString::fromLocal8Bit(argv[1])).canonicalFilePath();
    // The translations installed beside the skin are searched and found as well.
    const QString strTranslations = strBase + QStringLiteral("/translations");
    bool bTranslated
        = QFileInfo::exists(strTranslations + QStringLiteral("/uicommonmodule_zh_CN.qm"))
        && UICommonMdl::InstallTranslator(QLocale(QStringLiteral("zh_CN")));
    const QStringList searched = UICommonMdl::GetTranslationSearchPaths();
    bTranslated
        = bTranslated && std::any_of(searched.begin(), searched.end(), [&](const QString &strPath) {
              return QFileInfo(strPath).canonicalFilePath() == strTranslations;
          });
    const bool bOk = bTranslated && iScreen == 0 && iWindow == 0 && wall.GetWindowCount(0) == 1
        && !combo.JudgeItemExist(QVariant(1)) && QFileInfo(strImage).isFile() && bBaseOk;
    std::printf("consumer " UICOMMONMODULE_VERSION_STRING
                ": screen %d, window %d, base %s, skin image %s: %s\n",
                iScreen, iWindow, qPrintable(strBase), qPrintable(strImage), bOk ? "ok" : "FAILED");
    return bOk ? 0 : 1;
}
