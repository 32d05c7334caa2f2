// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QImage>
#include <QString>

#include <vector>

// Writes looping animated GIFs with a fixed 6x6x6 colour cube and one transparent index.
class GifWriter
{
public:
    static bool Write(const QString &strPath, const std::vector<QImage> &frames, int iDelayMs);
};
