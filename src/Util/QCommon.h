#pragma once

#include "uicommonmodule_export.h"

#include <QString>

namespace Tarn {

class UICOMMONMODULE_EXPORT QCommon
{
public:
    // "light" for the skin "White" in any case, otherwise "black".
    static QString HostToWebSkinName(const QString &strSkinName);
    // The primary screen's device pixel ratio, asked once a screen exists; 1.0 before.
    static double DevicePixelRatio();

    // The longest prefix of strText whose UTF-8 form has at most iMaxBytes bytes; a character
    // outside the Basic Multilingual Plane is kept whole or dropped whole.
    static QString GetValidByteLenString(const QString &strText, int iMaxBytes);
    // As GetValidByteLenString, measured in the locale's 8-bit encoding (toLocal8Bit).
    static QString GetValidByteLenStringEx(const QString &strText, int iMaxBytes);
};

} // namespace Tarn
