#include "Util/QCommon.h"

#include "Util/ByteBudgetCut.h"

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

QString QCommon::GetValidByteLenString(const QString &strText, int iMaxBytes)
{
    return ByteBudgetCut::Utf8(strText, iMaxBytes);
}

QString QCommon::GetValidByteLenStringEx(const QString &strText, int iMaxBytes)
{
    return ByteBudgetCut::Local8Bit(strText, iMaxBytes);
}

} // namespace Tarn
