// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "Util/QCommon.h"

#include <QFont>
#include <QFontMetrics>

// Any width (INT_MIN included) and any UTF-16 text, lone surrogates too, through both elisions:
// the text itself when it fits, otherwise a result within the budget (or "..." alone below its
// width) that never splits a surrogate pair.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    FuzzSupport::EnsureApplication();
    FuzzSupport::Input input(pData, nSize);
    const bool bSmallWidth = input.Byte() & 1;
    const int32_t iRaw = input.Int();
    const int iWidth = bSmallWidth ? iRaw % 400 : iRaw;
    const int iFont = input.Byte() % 3;
    const QString strText = input.RestUtf16();
    static const QFont fonts[]
        = { QFont(QStringLiteral("DejaVu Sans")), QFont(QStringLiteral("DejaVu Sans Mono")),
            QFont(QStringLiteral("Noto Sans CJK SC")) };
    const QFontMetrics fm(fonts[iFont]);
    const int iDots = fm.horizontalAdvance(QStringLiteral("..."));
    const bool bFits = fm.horizontalAdvance(strText) <= iWidth;

    QString strMiddle;
    QString strEnd;
    Tarn::QCommon::GetSuitableText(fm, iWidth, strText, strMiddle);
    Tarn::QCommon::GetSuitableTextEx(fm, iWidth, strText, strEnd);
    for (const QString &strOut : { strMiddle, strEnd }) {
        if (bFits) {
            FUZZ_CHECK(strOut == strText);
            continue;
        }
        FUZZ_CHECK(strOut.contains(QStringLiteral("...")));
        FUZZ_CHECK(fm.horizontalAdvance(strOut) <= iWidth || strOut == QStringLiteral("..."));
        FUZZ_CHECK(iWidth >= iDots || strOut == QStringLiteral("..."));
    }
    if (!bFits) {
        FUZZ_CHECK(strEnd.endsWith(QStringLiteral("...")));
        const QString strHead = strEnd.left(strEnd.size() - 3);
        FUZZ_CHECK(strText.left(strHead.size()) == strHead);
        // The head ends before a whole character, never between the halves of a pair.
        FUZZ_CHECK(strHead.isEmpty() || !strHead.back().isHighSurrogate()
                   || !strText.at(strHead.size()).isLowSurrogate());
    }
    return 0;
}
