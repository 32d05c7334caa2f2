// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "UI/TVWallOperateWnd/TVWallDefine.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

namespace {

int64_t wide(FuzzSupport::Input &input)
{
    // Two statements fix the order, high half first. The uint32_t casts stop a negative low half
    // from spreading its sign over the high one: 00000001 then FFFFFFFF gives 8589934591.
    const uint64_t uHigh = uint32_t(input.Int());
    return int64_t((uHigh << 32) | uint32_t(input.Int()));
}

} // namespace

// Whole OSD records, every field from the input, handed to a live screen and painted: never a
// crash, and the wall keeps its screen.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    // Set up once. The single screen added here serves all later inputs, which is what the screen
    // count at the end relies on.
    static UICommonMdl::FyTVWallOperateWnd *pWall = [] {
        UICommonMdl::FyTVWallOperateWnd *pLive = &FuzzSupport::TVWall();
        pLive->SetShowMode(1);
        pLive->SetTVWallGridCount(2, 2);
        pLive->AddScreen(FyGUI::StructScaleRect { 0.0, 0.0, 1.0, 1.0, true }, QVariant());
        return pLive;
    }();
    FuzzSupport::Input input(pData, nSize);
    // From none to four records; the empty list is handed over as well.
    std::vector<FyGUI::StructOSDInfo> records(input.Byte() % 5);
    for (FyGUI::StructOSDInfo &record : records) {
        // The order of these reads is the input format, so moving or adding one changes what
        // existing corpus files mean. Once the input runs out, the remaining numbers are 0 and the
        // texts empty.
        record.iOSDIndex = input.Int();
        record.iTextRed = input.Int();
        record.iTextGreen = input.Int();
        record.iTextBlue = input.Int();
        record.iTextAlpha = input.Int();
        record.iBackRed = input.Int();
        record.iBackGreen = input.Int();
        record.iBackBlue = input.Int();
        record.iBackAlpha = input.Int();
        record.nLeft = wide(input);
        record.nTop = input.Int();
        record.nRight = input.Int();
        record.nBottom = wide(input);
        record.cEnable = int8_t(input.Byte());
        record.cMoveMode = int8_t(input.Byte());
        record.cScrollSpeed = int8_t(input.Byte());
        record.cFontScale = int8_t(input.Byte());
        record.cAlign = int8_t(input.Byte());
        // One length byte, then up to 255 bytes of text, cut to what is left; zero bytes inside it
        // are kept.
        record.strText = input.Take(input.Byte()).toStdString();
        record.iReserved = input.Int();
        record.strFontName = input.Take(input.Byte() % 16).toStdString();
    }
    pWall->SetScreenOSDInfo(0, records);
    // Renders the widget at once without showing it, so these records are painted before the next
    // input replaces them.
    pWall->grab();
    FUZZ_CHECK(pWall->GetScreenCount() == 1);
    return 0;
}
