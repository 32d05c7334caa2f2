#pragma once

#include <QColor>

// Colours, sizes and item data keys the editing view fixes, in one place.
namespace UICommonMdl {
namespace TVWallNormalStyle {

// Item data keys shared by screens, windows and title buttons.
constexpr int ButtonCodeKey = 100;
constexpr int UserDataKey = 101;
constexpr int FreeModeKey = 102;
// Button code of a screen close button under ButtonCodeKey.
constexpr int ScreenCloseCode = 200;

inline const QColor GridLineColor { 255, 255, 255, 50 };
constexpr double GridLineWidth = 1.0;

inline const QColor ScreenFrameColor { 132, 147, 165 };
constexpr double ScreenFrameWidth = 4.0;
inline const QColor SelectionFrameColor { 219, 221, 225 };
inline const QColor DrawAreaFill { 31, 38, 50 };
constexpr double DrawAreaZValue = 65535.0;
constexpr double RubberBandZValue = 65534.0;

inline const QColor WindowFill { 33, 34, 37 };
inline const QColor WindowBorderColor { 76, 81, 87 };
constexpr double WindowSelectionWidth = 2.0;
inline const QColor WindowTextColor { 221, 221, 221 };
// The content text's point size is the window height divided by this.
constexpr double WindowTextHeightRatio = 12.0;
// Height of the window area the title bar covers when a snapshot is scaled and centred.
constexpr double SnapshotTitleSpace = 25.0;
constexpr double SnapshotTopOffset = 12.0;

inline const QColor TitleFill { 102, 106, 110 };
constexpr double TitleHeight = 23.0;
constexpr double TitleMargin = 1.0;
constexpr double TitleButtonSpacing = 3.0;
constexpr double TitleIconX = 2.0;
constexpr double TitleTextSpacing = 5.0;

constexpr double MaxZoom = 10.0;
constexpr double MinZoom = 1.0;
constexpr double ZoomStep = 1.5;

} // namespace TVWallNormalStyle
} // namespace UICommonMdl
