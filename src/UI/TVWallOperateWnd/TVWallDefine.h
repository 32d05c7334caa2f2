// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QMap>
#include <QMetaType>
#include <QVector>

#include <cstdint>
#include <string>
#include <vector>

namespace FyGUI {

/**
 * A rectangle as fractions 0..1 of its container: the wall for a screen, the screen for a
 * window. Two rectangles count as equal when each edge differs by at most the view's
 * GetWindowScalePrecision(); bFreeMode does not count. A default rectangle is (0, 0, 0, 0),
 * free.
 */
struct StructScaleRect
{
    double dLeft = 0.0; /**< left edge, fraction of the container's width */
    double dTop = 0.0; /**< top edge, fraction of the container's height */
    double dRight = 0.0; /**< right edge, not the width: width = dRight - dLeft */
    double dBottom = 0.0; /**< bottom edge: height = dBottom - dTop */
    bool bFreeMode = true; /**< may be moved, resized and maximised; shows its title buttons */
};

/** One OSD caption of a live screen. Members the library does not read are only copied. */
struct StructOSDInfo
{
    int32_t iOSDIndex = 0; /**< not read */
    int32_t iTextRed = 0; /**< text colour, red 0..255 */
    int32_t iTextGreen = 0; /**< text colour, green 0..255 */
    int32_t iTextBlue = 0; /**< text colour, blue 0..255 */
    int32_t iTextAlpha = 0; /**< not read */
    int32_t iBackRed = 0; /**< background colour, red 0..255 */
    int32_t iBackGreen = 0; /**< background colour, green 0..255 */
    int32_t iBackBlue = 0; /**< background colour, blue 0..255 */
    int32_t iBackAlpha = 0; /**< not read */
    int64_t nLeft = 0; /**< left edge in 1/8192 of the screen width */
    int64_t nTop = 0; /**< top edge in 1/8192 of the screen height */
    int64_t nRight = 0; /**< right edge in 1/8192 of the screen width */
    int64_t nBottom = 0; /**< bottom edge in 1/8192 of the screen height */
    int8_t cEnable = 0; /**< not read */
    int8_t cMoveMode = 0; /**< scroll direction: 1 right to left, 0 left to right */
    int8_t cScrollSpeed = 0; /**< 0 static; 1..4 scrolling, faster with higher values */
    int8_t cFontScale = 0; /**< font size in per cent of the line height */
    int8_t cAlign = 0; /**< 0 left, 1 centred, 2 right; other values keep the alignment */
    std::string strText; /**< Latin-1 bytes, lines separated by line feeds */
    int32_t iReserved = 0; /**< not read */
    std::string strFontName; /**< "simHei" (bold), "simKai" (Kai style), any other (Song style) */
};

} // namespace FyGUI

namespace MorrowLogic {

/** A video source bound to a window; opaque to the library apart from its cleared values. */
struct tagVideoWallSource
{
    bool bValid = false; /**< describes a source; set true by the scene export */
    bool bExtra = false; /**< the client's */
    std::string strText1; /**< the client's */
    int32_t iValue1 = 0; /**< the client's */
    std::string strText2; /**< the client's */
    std::string strText3; /**< the client's */
    int64_t nValue2 = 0; /**< the client's; -1 when cleared */
    int32_t iValue3 = 0; /**< the client's */
    int32_t iValue4 = 0; /**< the client's; 10 when cleared */

    /** Returns the values ClearWindowSource resets a main source to. */
    static tagVideoWallSource Cleared()
    {
        tagVideoWallSource source;
        source.nValue2 = -1;
        source.iValue4 = 10;
        return source;
    }
};

/** One window of the scene export. */
struct tagVideoWallWindow
{
    int32_t iWindowIndex = 0; /**< the window's index within its screen */
    int32_t iZOrder = 0; /**< stacking value (editing view: z value truncated toward zero) */
    /** left edge on a 0..8192 grid of the screen, trunc(0.5 + 8192 x dLeft); beyond 0..8192
        where the window overhangs its screen */
    int32_t iLeft = 0;
    int32_t iTop = 0; /**< top edge on the 0..8192 grid */
    int32_t iRight = 0; /**< right edge on the 0..8192 grid */
    int32_t iBottom = 0; /**< bottom edge on the 0..8192 grid */
    tagVideoWallSource struSource; /**< the main source, bValid true; all zero without one */
    bool bHasSource = false; /**< the window has a main source */
    bool bAudioOn = false; /**< the window's volume button is on */
};

/** One screen of the scene export. */
struct tagVideoWallScene
{
    std::string strScreenData; /**< the screen's user data as QVariant::toString(), UTF-8 */
    bool bValid = false; /**< true in the export */
    std::vector<tagVideoWallWindow> vecWindows; /**< the screen's windows in index order */
};

/** Screen index -> window index -> sources in binding order. */
using VideoWallSourceMap = QMap<int, QMap<int, QVector<tagVideoWallSource>>>;

} // namespace MorrowLogic

Q_DECLARE_METATYPE(FyGUI::StructScaleRect)

namespace UICommonMdl {

/** Registers the TV-wall records with Qt's meta-type system; safe to call repeatedly. */
UICOMMONMODULE_EXPORT void RegisterTVWallMetaTypes();

} // namespace UICommonMdl
