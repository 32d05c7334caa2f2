// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "UI/TVWallOperateWnd/TVWallDefine.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include <cmath>

namespace {

FyGUI::StructScaleRect scaleRect(FuzzSupport::Input &input)
{
    FyGUI::StructScaleRect rect;
    // Half the values are plain fractions, the rest any double (NaN, infinities, huge).
    const bool bRaw = input.Byte() & 1;
    const auto value = [&] { return bRaw ? input.Double() : input.Byte() / 200.0 - 0.1; };
    rect.dLeft = value();
    rect.dTop = value();
    rect.dRight = value();
    rect.dBottom = value();
    rect.bFreeMode = input.Byte() & 1;
    return rect;
}

} // namespace

// Screen and window layouts from the input in either view: whatever the rectangles, the
// exported scene has windows on the 0..8192 grid of their screen.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    UICommonMdl::FyTVWallOperateWnd *pWall = &FuzzSupport::TVWall();
    FuzzSupport::Input input(pData, nSize);
    pWall->SetShowMode(input.Byte() & 1);
    pWall->DeleteAllScreen();
    pWall->SetTVWallGridCount(1 + input.Byte() % 4, 1 + input.Byte() % 4);
    const int iScreens = input.Byte() % 3;
    for (int i = 0; i < iScreens; ++i)
        pWall->AddScreen(scaleRect(input), QVariant());
    while (!input.AtEnd()) {
        const int iScreen = int(input.Byte() % 4) - 1;
        if (input.Byte() & 1)
            pWall->OpenWindow(iScreen, scaleRect(input), QVariant());
        else
            pWall->SetWindowScale(iScreen, int(input.Byte() % 8) - 1, scaleRect(input));
    }
    std::vector<MorrowLogic::tagVideoWallScene> scenes;
    pWall->GetLocalSceneInfo(scenes);
    for (const MorrowLogic::tagVideoWallScene &scene : scenes) {
        for (const MorrowLogic::tagVideoWallWindow &window : scene.vecWindows) {
            for (const int32_t iEdge : { window.iLeft, window.iTop, window.iRight, window.iBottom })
                FUZZ_CHECK(iEdge >= 0 && iEdge <= 8192);
        }
    }
    return 0;
}
