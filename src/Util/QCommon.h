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
};

} // namespace Tarn
