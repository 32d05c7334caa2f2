#include "Util/QCommon.h"

#include <QGuiApplication>
#include <QScreen>

namespace Tarn {

QString QCommon::HostToWebSkinName(const QString &strSkinName)
{
    return strSkinName.compare(QLatin1String("White"), Qt::CaseInsensitive) == 0
        ? QStringLiteral("light")
        : QStringLiteral("black");
}

double QCommon::DevicePixelRatio()
{
    static double ratio = 1.0;
    static bool bHasRatio = false;
    if (!bHasRatio) {
        if (const QScreen *pScreen = QGuiApplication::primaryScreen()) {
            ratio = pScreen->devicePixelRatio();
            bHasRatio = true;
        }
    }
    return ratio;
}

} // namespace Tarn
