// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/QOSDShowLabel.h"

#include <QColor>

// Arbitrary caption bytes (Latin-1, as the records carry them) through the scrolling label's
// line splitting, padding and substr: bounded output, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    if (nSize < 3)
        return 0;
    FuzzSupport::EnsureApplication();
    static UICommonMdl::QOSDShowLabel label(nullptr, 0);
    // Bytes from 0x80 up turn negative: 0xF6 gives -10.
    const int iSpeed = int(int8_t(pData[0]));
    int iAlign = int(int8_t(pData[1]));
    const int iDirection = pData[2] % 3;
    const QString strText
        = QString::fromLatin1(reinterpret_cast<const char *>(pData + 3), int(nSize - 3));
    // Gives widths from 50 to 305 and heights from 20 to 83, so the label is never empty.
    label.resize(50 + pData[0], 20 + pData[1] % 64);

    QString strOut;
    label.GetStringByRowAndInstall(strText, strOut);
    FUZZ_CHECK(strOut.count(QLatin1Char('\n')) < UICommonMdl::QOSDShowLabel::MaxLines);

    label.setOSDText(strText, QColor(Qt::yellow), QColor(Qt::black), iSpeed, iAlign, iDirection);
    // Renders the label into a pixmap, so the paint code runs without a visible window.
    label.grab();
    label.HideTime();

    // Starts run from -384 to 381 and lengths from -640 to 635, which covers negative values and
    // positions past the end of short texts.
    const int iStart = int(int8_t(pData[1])) * 3;
    const int iLength = int(int8_t(pData[2])) * 5;
    const QString strPart = label.substr(strText, iStart, iLength);
    FUZZ_CHECK(strPart.size() <= strText.size());
    return 0;
}
