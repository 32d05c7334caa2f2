#include "EventLog.h"
#include "GalleryRegistry.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"

#include <QString>

#include <vector>

using UICommonMdl::FyTVWallDisplayWnd;

namespace {

FyGUI::StructOSDInfo caption(int64_t nLeft, int64_t nTop, int64_t nRight, int64_t nBottom,
                             int iSpeed, const char *pszText)
{
    FyGUI::StructOSDInfo struInfo;
    struInfo.nLeft = nLeft;
    struInfo.nTop = nTop;
    struInfo.nRight = nRight;
    struInfo.nBottom = nBottom;
    struInfo.cScrollSpeed = static_cast<int8_t>(iSpeed);
    struInfo.cMoveMode = 1;
    struInfo.cFontScale = 70;
    struInfo.cAlign = 1;
    struInfo.iTextRed = 255;
    struInfo.iTextGreen = 214;
    struInfo.iTextBlue = 90;
    struInfo.iBackRed = 20;
    struInfo.iBackGreen = 24;
    struInfo.iBackBlue = 30;
    struInfo.strText = pszText;
    return struInfo;
}

} // namespace

GALLERY_SECTION(makeLiveWall, "tvwall", 10, "Live display wall")
{
    auto *pWall = new FyTVWallDisplayWnd;
    pWall->setMinimumSize(720, 420);
    pWall->SetTVWallGridCount(4, 4);
    pWall->SetWindowTitleShow(true);

    // A 2 x 2 screen in the top-left corner, every other monitor a screen of its own.
    const int iHall = pWall->AddScreen({ 0.0, 0.0, 0.5, 0.5, true }, QStringLiteral("Main hall"));
    pWall->SetScreenContentText(iHall, QStringLiteral("Hall"));
    int iMonitor = 1;
    for (int iRow = 0; iRow < 4; ++iRow) {
        for (int iCol = 0; iCol < 4; ++iCol) {
            if (iRow < 2 && iCol < 2)
                continue;
            const FyGUI::StructScaleRect struScale { iCol / 4.0, iRow / 4.0, (iCol + 1) / 4.0,
                                                     (iRow + 1) / 4.0, true };
            const int iScreen
                = pWall->AddScreen(struScale, QStringLiteral("Monitor %1").arg(iMonitor));
            pWall->SetScreenContentText(iScreen, QStringLiteral("M%1").arg(iMonitor));
            ++iMonitor;
        }
    }

    const struct
    {
        int iScreen;
        FyGUI::StructScaleRect struScale;
        const char *pszContent;
    } windows[] = {
        { iHall, { 0.0, 0.0, 0.5, 0.5, true }, "Entrance north" },
        { iHall, { 0.5, 0.0, 1.0, 0.5, true }, "Entrance south" },
        { iHall, { 0.0, 0.5, 1.0, 1.0, true }, "Car park overview" },
        { 1, { 0.0, 0.0, 1.0, 1.0, true }, "Loading bay" },
        { 4, { 0.1, 0.1, 0.7, 0.8, true }, "Server room" },
        { 7, { 0.0, 0.0, 1.0, 1.0, false }, "Reception (fixed)" },
    };
    for (const auto &window : windows) {
        const int iWindow = pWall->OpenWindow(window.iScreen, window.struScale, QVariant());
        pWall->SetWindowContentText(window.iScreen, iWindow,
                                    QString::fromLatin1(window.pszContent));
    }
    pWall->SetWindowZValue(iHall, 2, 1, true);
    pWall->SetSelectedScreenIndex(iHall);
    pWall->SetSelectedWindowIndexs(iHall, 1, true);
    pWall->SetWindowVolumeBtn(iHall, 1, true);

    std::vector<FyGUI::StructOSDInfo> vecHall {
        caption(0, 7400, 8192, 8192, 2, "Fire drill at 14:00 - please keep the exits clear"),
    };
    pWall->SetScreenOSDInfo(iHall, vecHall);
    FyGUI::StructOSDInfo struStatic = caption(0, 0, 8192, 1600, 0, "LIVE");
    struStatic.cAlign = 2;
    struStatic.iTextRed = 230;
    struStatic.iTextGreen = 80;
    struStatic.iTextBlue = 80;
    std::vector<FyGUI::StructOSDInfo> vecMonitor { struStatic };
    pWall->SetScreenOSDInfo(1, vecMonitor);

    // Answer the operator the way a client does: drawn areas become windows, the title-bar
    // buttons close windows and switch their sound.
    QObject::connect(pWall, &FyTVWallDisplayWnd::SignalDrawAreaOpenWindow, pWall,
                     [pWall](int iScreen, const FyGUI::StructScaleRect &struScale) {
                         const int iWindow = pWall->OpenWindow(iScreen, struScale, QVariant());
                         pWall->SetWindowContentText(iScreen, iWindow,
                                                     QStringLiteral("Camera %1").arg(iWindow + 1));
                     });
    QObject::connect(pWall, &FyTVWallDisplayWnd::SignalWindowCloseBtnClicked, pWall,
                     [pWall](int iScreen, int iWindow) { pWall->DeleteWindow(iScreen, iWindow); });
    QObject::connect(pWall, &FyTVWallDisplayWnd::SignalWindowVolumeBtnClicked, pWall,
                     [pWall](int iScreen, int iWindow) {
                         pWall->SetWindowVolumeBtn(
                             iScreen, iWindow, !pWall->GetWindowVolumeBtnStatus(iScreen, iWindow));
                     });
    context.pLog->Watch(pWall, QStringLiteral("liveWall"));
    return pWall;
}
