#pragma once

#include "uicommonmodule_export.h"

#include <QMap>
#include <QMetaType>
#include <QVector>

#include <cstdint>
#include <string>
#include <vector>

namespace FyGUI {

// A rectangle as fractions of its container: the wall for a screen, the screen for a window.
struct StructScaleRect
{
    double dLeft = 0.0;
    double dTop = 0.0;
    double dRight = 0.0; // right edge, not the width
    double dBottom = 0.0;
    bool bFreeMode = true; // may be moved, resized and maximised; shows its title buttons
};

// One OSD caption of a live screen. Members the library does not read are only copied.
struct StructOSDInfo
{
    int32_t iOSDIndex = 0;
    int32_t iTextRed = 0;
    int32_t iTextGreen = 0;
    int32_t iTextBlue = 0;
    int32_t iTextAlpha = 0;
    int32_t iBackRed = 0;
    int32_t iBackGreen = 0;
    int32_t iBackBlue = 0;
    int32_t iBackAlpha = 0;
    int64_t nLeft = 0; // 1/8192 of the screen width
    int64_t nTop = 0; // 1/8192 of the screen height
    int64_t nRight = 0;
    int64_t nBottom = 0;
    int8_t cEnable = 0;
    int8_t cMoveMode = 0; // 1: right to left, 0: left to right
    int8_t cScrollSpeed = 0; // 0: static; 1..4: scrolling, faster with higher values
    int8_t cFontScale = 0; // per cent of the line height
    int8_t cAlign = 0; // 0 left, 1 centred, 2 right
    std::string strText; // Latin-1 bytes, lines separated by line feeds
    int32_t iReserved = 0;
    std::string strFontName; // "simHei", "simKai" or any other
};

} // namespace FyGUI

namespace MorrowLogic {

// A video source bound to a window; opaque to the library apart from its cleared values.
struct tagVideoWallSource
{
    bool bValid = false;
    bool bExtra = false;
    std::string strText1;
    int32_t iValue1 = 0;
    std::string strText2;
    std::string strText3;
    int64_t nValue2 = 0;
    int32_t iValue3 = 0;
    int32_t iValue4 = 0;

    // The values ClearWindowSource resets a main source to.
    static tagVideoWallSource Cleared()
    {
        tagVideoWallSource source;
        source.nValue2 = -1;
        source.iValue4 = 10;
        return source;
    }
};

struct tagVideoWallWindow
{
    int32_t iWindowIndex = 0;
    int32_t iZOrder = 0;
    int32_t iLeft = 0; // 0..8192 spans the screen; beyond where the window overhangs it
    int32_t iTop = 0;
    int32_t iRight = 0;
    int32_t iBottom = 0;
    tagVideoWallSource struSource;
    bool bHasSource = false;
    bool bAudioOn = false;
};

struct tagVideoWallScene
{
    std::string strScreenData; // UTF-8
    bool bValid = false;
    std::vector<tagVideoWallWindow> vecWindows;
};

// screen index -> window index -> sources in binding order
using VideoWallSourceMap = QMap<int, QMap<int, QVector<tagVideoWallSource>>>;

} // namespace MorrowLogic

Q_DECLARE_METATYPE(FyGUI::StructScaleRect)

namespace UICommonMdl {

// Registers the TV-wall records with Qt's meta-type system; safe to call repeatedly.
UICOMMONMODULE_EXPORT void RegisterTVWallMetaTypes();

} // namespace UICommonMdl
