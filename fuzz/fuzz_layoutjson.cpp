// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "LayoutJson.h"

// Any bytes as the gallery's layout file: a layout that parses has whole windows (right beyond
// left, bottom below top), numbered in order, and survives being written and read again
// unchanged.
namespace {
// As many screens as the gallery's wall has.
constexpr int ScreenCount = 10;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    std::vector<MorrowLogic::tagVideoWallScene> scenes;
    QString strError;
    if (!Gallery::LayoutFromJson(FuzzSupport::Bytes(pData, nSize), ScreenCount, scenes, strError)) {
        FUZZ_CHECK(!strError.isEmpty());
        return 0;
    }
    for (const MorrowLogic::tagVideoWallScene &scene : scenes) {
        for (size_t i = 0; i < scene.vecWindows.size(); ++i) {
            const MorrowLogic::tagVideoWallWindow &window = scene.vecWindows[i];
            FUZZ_CHECK(window.iWindowIndex == int(i));
            FUZZ_CHECK(window.iLeft < window.iRight && window.iTop < window.iBottom);
        }
    }
    std::vector<MorrowLogic::tagVideoWallScene> again;
    FUZZ_CHECK(Gallery::LayoutFromJson(Gallery::LayoutToJson(4, 4, scenes), ScreenCount, again, strError));
    FUZZ_CHECK(again.size() == scenes.size());
    for (size_t s = 0; s < scenes.size(); ++s) {
        FUZZ_CHECK(again[s].vecWindows.size() == scenes[s].vecWindows.size());
        for (size_t w = 0; w < scenes[s].vecWindows.size(); ++w) {
            const MorrowLogic::tagVideoWallWindow &a = scenes[s].vecWindows[w];
            const MorrowLogic::tagVideoWallWindow &b = again[s].vecWindows[w];
            FUZZ_CHECK(a.iZOrder == b.iZOrder && a.iLeft == b.iLeft && a.iTop == b.iTop
                       && a.iRight == b.iRight && a.iBottom == b.iBottom && a.bAudioOn == b.bAudioOn
                       && a.bHasSource == b.bHasSource);
            FUZZ_CHECK(a.struSource.strText1 == b.struSource.strText1
                       && a.struSource.strText2 == b.struSource.strText2
                       && a.struSource.strText3 == b.struSource.strText3
                       && a.struSource.nValue2 == b.struSource.nValue2
                       && a.struSource.iValue1 == b.struSource.iValue1
                       && a.struSource.bValid == b.struSource.bValid);
        }
    }
    return 0;
}
