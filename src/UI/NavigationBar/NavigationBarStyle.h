// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QSize>
#include <QString>

// Sizes and skin folder shared by the navigation bar and its panel.
namespace UICommonMdl {
namespace NavBar {

inline const QString SkinFolder = QStringLiteral("UICommonModule/NavigationBar");
inline constexpr QSize PanelIconSize { 60, 60 };
inline constexpr QSize StripButtonSize { 16, 16 };
inline constexpr int ButtonStripHeight = 16;
// The panel opens this much wider than the bar.
inline constexpr int OpenExtraWidth = 120;
inline constexpr int ClosedBarWidth = 60;
inline constexpr int ResizedPanelWidth = 180;
inline constexpr int SlideDurationMs = 150;
inline constexpr int SizeChangeDurationMs = 1;
inline constexpr int ListWidth = 59;

} // namespace NavBar
} // namespace UICommonMdl
