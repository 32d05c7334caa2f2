// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "Util/QCommon.h"

#include <QColor>
#include <QRect>
#include <QSize>

// Arbitrary text as a rectangle, size or colour value: never a crash, and a valid colour is
// always opaque with components in range.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    const QString strText = FuzzSupport::Text(pData, nSize);
    const QRect rect = Tarn::QCommon::StringToRect(strText);
    Q_UNUSED(rect);
    const QSize size = Tarn::QCommon::StringToSize(strText);
    Q_UNUSED(size);
    const QColor color = Tarn::QCommon::StringToColor(strText);
    if (color.isValid())
        FUZZ_CHECK(color.alpha() == 255);
    return 0;
}
