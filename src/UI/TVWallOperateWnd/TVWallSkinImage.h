// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QString>

namespace UICommonMdl {

namespace TVWallSkinImage {

// The path of the skin image UICommonModule/TVWallOperateWnd/<pszName>. Every window of a wall
// asks for the same few images, so each path is found once per base folder and skin; the
// images themselves still come through the skin image cache, which sees a file rewritten
// since. pszName must be a string literal (it keys the cache).
QString Path(const char *pszName);

} // namespace TVWallSkinImage

} // namespace UICommonMdl
