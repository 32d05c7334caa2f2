// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "Util/QCommon.h"

#include "UI/LocalIniFile/QIniFile.h"
#include "Util/ByteBudgetCut.h"
#include "Util/DollarFields.h"

#include "FyGui/FyDir.h"
#include "fyl/DMD5.h"
#include "fyl/DStr.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <QToolTip>

#include <algorithm>
#include <climits>
#include <cstring>
#include <ctime>
#include <vector>

namespace Tarn {

namespace {

constexpr int ToolTipPointSize = 11;
constexpr int DeviceIdFields = 3;
constexpr int HA1Digits = 32;
const QLatin1String Ellipsis("...");
const QLatin1String LocalConfigFile("Localcfg.ini");

// The parts of a trimmed text split at "," (empty parts kept), none for an empty text.
QStringList numberParts(const QString &strText)
{
    // Splitting an empty text would give one empty part. A text of blanks passes this test and
    // does give one, which the callers reject because they need two, three or four.
    if (strText.isEmpty())
        return QStringList();
    return strText.trimmed().split(QLatin1Char(','), Qt::KeepEmptyParts);
}

// Elision measures and cuts whole characters: a surrogate pair is one unit, a lone surrogate
// one of its own.
bool isPairAt(const QString &strText, int i)
{
    return i >= 0 && i + 1 < strText.size() && strText.at(i).isHighSurrogate()
        && strText.at(i + 1).isLowSurrogate();
}

int nextUnit(const QString &strText, int i)
{
    return isPairAt(strText, i) ? i + 2 : i + 1;
}

// The start of the unit that ends just before i.
int unitBefore(const QString &strText, int i)
{
    return isPairAt(strText, i - 2) ? i - 2 : i - 1;
}

int unitWidth(const QFontMetrics &fm, const QString &strText, int i)
{
    return fm.horizontalAdvance(strText.mid(i, nextUnit(strText, i) - i));
}

} // namespace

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
    // The flag is set only once a screen was found, so calls made too early try again; a ratio
    // that changes later is not noticed.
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

void QCommon::GetSuitableText(const QFontMetrics &fm, int iMaxWidth, const QString &strText,
                              QString &strOut)
{
    if (fm.horizontalAdvance(strText) <= iMaxWidth) {
        strOut = strText;
        return;
    }
    const int iSize = strText.size();
    // In 64 bits: a width near INT_MIN less the dots must not overflow.
    const qint64 iAvail = qint64(iMaxWidth) - fm.horizontalAdvance(Ellipsis);
    const qint64 iHalf = iAvail / 2;
    int iHead = 0;
    qint64 iUsed = 0;
    if (iAvail >= 4) {
        int iMeasured = 0;
        int iLastStart = 0;
        int iUnits = 0;
        while (iMeasured < iSize) {
            iLastStart = iMeasured;
            iUsed += unitWidth(fm, strText, iMeasured);
            iMeasured = nextUnit(strText, iMeasured);
            ++iUnits;
            if (iUsed >= iHalf - 1)
                break;
        }
        if (iUnits >= 2) {
            iUsed -= unitWidth(fm, strText, iLastStart);
            iHead = iLastStart;
        }
    }
    const qint64 iRest = iAvail - iUsed - 1;
    int iStart = iSize;
    if (iRest > 0 && iSize >= 2) {
        qint64 iSum = 0;
        int i = unitBefore(strText, iSize);
        for (;;) {
            iSum += unitWidth(fm, strText, i);
            if (iSum >= iRest || i <= 1)
                break;
            i = unitBefore(strText, i);
        }
        iStart = nextUnit(strText, i);
    }
    // Characters measured one by one can add up to less than the text they make (kerning,
    // shaping, surrogates), so the result is narrowed until it fits; the dots alone stay.
    QString strResult = strText.left(iHead) + Ellipsis + strText.mid(iStart);
    while (fm.horizontalAdvance(strResult) > iMaxWidth && (iHead > 0 || iStart < iSize)) {
        if (iHead > 0 && (iSize - iStart <= iHead || iStart >= iSize))
            iHead = unitBefore(strText, iHead);
        else
            iStart = nextUnit(strText, iStart);
        strResult = strText.left(iHead) + Ellipsis + strText.mid(iStart);
    }
    strOut = strResult;
}

void QCommon::GetSuitableTextEx(const QFontMetrics &fm, int iMaxWidth, const QString &strText,
                                QString &strOut)
{
    if (fm.horizontalAdvance(strText) <= iMaxWidth) {
        strOut = strText;
        return;
    }
    const qint64 iAvail = qint64(iMaxWidth) - fm.horizontalAdvance(Ellipsis) - 1;
    int iHead = 0;
    if (iAvail > 0) {
        qint64 iSum = 0;
        int iMeasured = 0;
        int iLastStart = 0;
        int iUnits = 0;
        while (iMeasured < strText.size()) {
            iLastStart = iMeasured;
            iSum += unitWidth(fm, strText, iMeasured);
            iMeasured = nextUnit(strText, iMeasured);
            ++iUnits;
            if (iSum >= iAvail)
                break;
        }
        if (iUnits >= 2)
            iHead = iLastStart;
    }
    QString strResult = strText.left(iHead) + Ellipsis;
    while (iHead > 0 && fm.horizontalAdvance(strResult) > iMaxWidth) {
        iHead = unitBefore(strText, iHead);
        strResult = strText.left(iHead) + Ellipsis;
    }
    strOut = strResult;
}

int QCommon::GetAsciiCharNum(const std::string &strText)
{
    int iCount = 0;
    for (const char c : strText) {
        if (c == '\0')
            break;
        // Where char is signed, bytes from 0x80 up are negative and would pass the comparison
        // without the cast.
        if (static_cast<unsigned char>(c) < 0x80)
            ++iCount;
    }
    return iCount;
}

int QCommon::isDigitStr(QString strText)
{
    // Characters outside Latin-1 become "?" here, so digits of other scripts fail the test as
    // well.
    const QByteArray latin1 = strText.toLatin1();
    const bool bDigits
        = std::all_of(latin1.begin(), latin1.end(), [](char c) { return c >= '0' && c <= '9'; });
    return bDigits ? 0 : -1;
}

void QCommon::ConvertToIPStr(const unsigned int &uiIp, char *pszBuf, int iBufLen)
{
    if (!pszBuf || iBufLen <= 0)
        return;
    fyl::DStr::sprintf_x(pszBuf, static_cast<std::size_t>(iBufLen), "%d.%d.%d.%d",
                         static_cast<int>(uiIp & 0xFF), static_cast<int>((uiIp >> 8) & 0xFF),
                         static_cast<int>((uiIp >> 16) & 0xFF),
                         static_cast<int>((uiIp >> 24) & 0xFF));
}

QRect QCommon::StringToRect(QString strText)
{
    const QStringList parts = numberParts(strText);
    if (parts.size() != 4)
        return QRect();
    // The end coordinates are one beyond the edges; the smallest int has no edge before it.
    const auto edge = [](const QString &strEnd) {
        const int iEnd = strEnd.toInt();
        return iEnd == INT_MIN ? INT_MIN : iEnd - 1;
    };
    QRect rect;
    // QRect counts its right and bottom edges as inside: "10,20,110,70" sets the corners 10,20 and
    // 109,69, a rectangle of 100 x 50.
    rect.setCoords(parts.at(0).toInt(), parts.at(1).toInt(), edge(parts.at(2)), edge(parts.at(3)));
    return rect;
}

QSize QCommon::StringToSize(QString strText)
{
    const QStringList parts = numberParts(strText);
    if (parts.size() != 2)
        return QSize(0, 0);
    return QSize(parts.at(0).toInt(), parts.at(1).toInt());
}

QColor QCommon::StringToColor(QString strText)
{
    QColor color;
    const QStringList parts = numberParts(strText);
    if (parts.size() != 3)
        return color;
    const int iRed = parts.at(0).toInt();
    const int iGreen = parts.at(1).toInt();
    const int iBlue = parts.at(2).toInt();
    const auto inRange = [](int i) { return i >= 0 && i <= 255; };
    // Out-of-range parts leave the colour invalid, as QColor would, without its warning.
    if (inRange(iRed) && inRange(iGreen) && inRange(iBlue))
        color.setRgb(iRed, iGreen, iBlue);
    return color;
}

QString QCommon::PatchPath(QString strFolder, QString strName)
{
    if (!strFolder.isEmpty() && !strFolder.endsWith(QLatin1Char('/')))
        return strFolder + QLatin1Char('/') + strName;
    // Both arguments are filled in by one call, so a "%1" or "%2" inside the folder name is not
    // taken for a placeholder.
    return QStringLiteral("%1%2").arg(strFolder, strName);
}

int QCommon::GetDevIdByChnlId(const std::string &strChannelId, std::string &strDeviceId)
{
    // Room for the whole channel id and its zero: a device id of any length fits.
    std::vector<char> buffer(strChannelId.size() + 1, '\0');
    int iOutLen = static_cast<int>(std::min<std::size_t>(buffer.size(), INT_MAX));
    // The buffer is always longer than the result, so the zero is written too. "a$b$c$d" and
    // "a$b$c" both give "a", because the last removal may find no "$"; "a$b" fails and is returned
    // whole.
    if (GetStrByDollarStrFromEnd(strChannelId.c_str(), DeviceIdFields, buffer.data(), iOutLen)) {
        strDeviceId = buffer.data();
        return 0;
    }
    strDeviceId = strChannelId;
    return -1;
}

QString QCommon::CreateRecordMapKey(long long llA, long long llB)
{
    static int iIndex = 1;
    // The counter keeps keys of equal numbers apart: 5 and 7 give "5_7_1" on the first call and
    // "5_7_2" on the second.
    return QStringLiteral("%1_%2_%3").arg(llA).arg(llB).arg(iIndex++);
}

int QCommon::GetExtract(int iBase, int iValue)
{
    // Base 0 would divide by zero and base 1 would never make iValue smaller, so the loop would
    // not end.
    if (iBase < 2 || iValue < iBase)
        return 0;
    int iCount = 0;
    // For base 2 and value 10 the values run 10, 5, 2, 1, which makes three divisions.
    while (iValue >= iBase) {
        iValue /= iBase;
        ++iCount;
    }
    return iCount;
}

bool QCommon::IsEnableDst()
{
    static bool bLoadConfig = false;
    static bool bEnable = false;
    if (!bLoadConfig) {
        bEnable = false;
        const QIniFile iniFile(PatchPath(FyGUI::FyDir::GetCurrentPath(), LocalConfigFile));
        const QVariant value = iniFile.ReadValue(QStringLiteral("DST"), QStringLiteral("enable"));
        if (value.isValid())
            bEnable = value.toBool();
        // Set even when the entry is absent, so a missing setting is remembered as false and a
        // later edit of the file has no effect on the running process.
        bLoadConfig = true;
    }
    return bEnable;
}

bool QCommon::IsNeedAdjustDst(long lTime)
{
    if (IsEnableDst())
        return false;
    const std::time_t time = static_cast<std::time_t>(lTime);
    std::tm local {};
#if defined(Q_OS_WIN)
    if (localtime_s(&local, &time) != 0)
        return false;
#else
    if (!localtime_r(&time, &local))
        return false;
#endif
    // tm_isdst is negative when the system cannot tell, so it is compared with 1 and not merely
    // tested for being non-zero.
    return local.tm_isdst == 1;
}

void QCommon::ShowToolTip(const QPoint &pos, QString &strText, QColor &color)
{
    // QToolTip belongs to the widgets module and needs a QApplication; with a plainer application
    // object, or none, nothing is shown.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QPalette palette = QToolTip::palette();
    palette.setBrush(QPalette::ToolTipText, QBrush(color, Qt::SolidPattern));
    // Palette and font are set for the application's tool tips as a whole, so later ones keep this
    // colour and size until they are set again.
    QToolTip::setPalette(palette);
    QFont font = QToolTip::font();
    font.setPointSize(ToolTipPointSize);
    QToolTip::setFont(font);
    QToolTip::showText(pos, strText);
}

void QCommon::GenerateHA1(char *pszOut, int iOutLen, const char *pszUser, const char *pszRealm,
                          const char *pszPassword)
{
    static const char HexDigits[] = "0123456789abcdef";
    const char *pszParts[]
        = { pszUser ? pszUser : "", pszRealm ? pszRealm : "", pszPassword ? pszPassword : "" };
    // The 3 covers two colons and the closing zero: parts of 4, 5 and 4 characters need 16 bytes,
    // and the formatter must then report 15.
    const std::size_t nSize
        = std::strlen(pszParts[0]) + std::strlen(pszParts[1]) + std::strlen(pszParts[2]) + 3;
    std::vector<char> joined(nSize, '\0');
    const int iJoined = fyl::DStr::sprintf_x(joined.data(), joined.size(), "%s:%s:%s", pszParts[0],
                                             pszParts[1], pszParts[2]);
    // A join the formatter cannot make (beyond its int range) would hash the wrong text.
    if (iJoined < 0 || static_cast<std::size_t>(iJoined) != nSize - 1)
        return;

    fyl::DMD5 md5;
    md5.Init();
    md5.Update(joined.data(), std::strlen(joined.data()));
    unsigned char digest[16] = {};
    md5.Final(digest);

    if (!pszOut || iOutLen < HA1Digits)
        return;
    for (int i = 0; i < 16; ++i) {
        // The high half of each byte comes first, so 0x3f becomes "3f"; the last index written is
        // 31.
        pszOut[2 * i] = HexDigits[digest[i] >> 4];
        pszOut[2 * i + 1] = HexDigits[digest[i] & 0x0F];
    }
}

} // namespace Tarn
