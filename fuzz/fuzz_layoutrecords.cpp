// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "UI/TVWallOperateWnd/TVWallDefine.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"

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
// exported scene has whole windows (left <= right, top <= bottom on the screen's 0..8192 grid,
// beyond it where a window overhangs), each exactly the grid values of its rectangle.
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
    for (size_t iScreen = 0; iScreen < scenes.size(); ++iScreen) {
        const MorrowLogic::tagVideoWallScene &scene = scenes[iScreen];
        for (size_t iWindow = 0; iWindow < scene.vecWindows.size(); ++iWindow) {
            const MorrowLogic::tagVideoWallWindow &window = scene.vecWindows[iWindow];
            FUZZ_CHECK(window.iLeft <= window.iRight && window.iTop <= window.iBottom);
            FyGUI::StructScaleRect struScale;
            FUZZ_CHECK(pWall->GetWindowScale(int(iScreen), int(iWindow), struScale));
            MorrowLogic::tagVideoWallWindow expected;
            UICommonMdl::TVWallScaleRule::ToExportRect(struScale, expected);
            FUZZ_CHECK(window.iLeft == expected.iLeft && window.iTop == expected.iTop
                       && window.iRight == expected.iRight && window.iBottom == expected.iBottom);
        }
    }
    return 0;
}
