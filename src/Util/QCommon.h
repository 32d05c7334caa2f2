// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <string>

class QFontMetrics;
class QPoint;

namespace Tarn {

/**
 * Helpers without state for texts, byte limits, geometry strings, addresses and daylight saving;
 * every function is static.
 */
class UICOMMONMODULE_EXPORT QCommon
{
public:
    /** "light" for the skin "White" in any case, otherwise "black". */
    static QString HostToWebSkinName(const QString &strSkinName);
    /** The primary screen's device pixel ratio, asked once a screen exists; 1.0 before. */
    static double DevicePixelRatio();

    /**
     * The longest prefix of strText whose UTF-8 form has at most iMaxBytes bytes; a character
     * outside the Basic Multilingual Plane is kept whole or dropped whole.
     */
    static QString GetValidByteLenString(const QString &strText, int iMaxBytes);
    /** As GetValidByteLenString, measured in the locale's 8-bit encoding (toLocal8Bit). */
    static QString GetValidByteLenStringEx(const QString &strText, int iMaxBytes);

    /// strOut := strText when it fits iMaxWidth pixels, otherwise strText with its middle
    /// replaced by "...". Whole characters are kept or dropped (a surrogate pair is never
    /// split), and the result never exceeds iMaxWidth, except that "..." alone is the shortest
    /// result for a budget below its width. Any int is a valid width (INT_MIN included).
    static void GetSuitableText(const QFontMetrics &fm, int iMaxWidth, const QString &strText,
                                QString &strOut);
    /// strOut := strText when it fits iMaxWidth pixels, otherwise its beginning followed by
    /// "...", within iMaxWidth under the same rules as GetSuitableText.
    static void GetSuitableTextEx(const QFontMetrics &fm, int iMaxWidth, const QString &strText,
                                  QString &strOut);
    /** The number of bytes below 128 before the first zero byte. */
    static int GetAsciiCharNum(const std::string &strText);
    /** 0 when every character is a digit "0" to "9" (an empty text too), -1 otherwise. */
    static int isDigitStr(QString strText);
    /** Writes the dotted text of an IPv4 address whose lowest byte is the first number. */
    static void ConvertToIPStr(const unsigned int &uiIp, char *pszBuf, int iBufLen);
    /**
     * "left,top,width-end,height-end": right and bottom are the coordinates just beyond the
     * rectangle; anything but four numbers gives the null rectangle.
     */
    static QRect StringToRect(QString strText);
    /** "width,height"; anything but two numbers gives 0 x 0. */
    static QSize StringToSize(QString strText);
    /** "red,green,blue" gives an opaque colour; anything else an invalid one. */
    static QColor StringToColor(QString strText);
    /** strFolder and strName joined with exactly one "/" (none after an empty folder). */
    static QString PatchPath(QString strFolder, QString strName);
    /**
     * 0 and strDeviceId := strChannelId without its last three "$" fields; -1 and
     * strDeviceId := strChannelId when it has fewer than two "$".
     */
    static int GetDevIdByChnlId(const std::string &strChannelId, std::string &strDeviceId);
    /** "a_b_n" with n counting the calls from 1; GUI thread only. */
    static QString CreateRecordMapKey(long long llA, long long llB);
    /**
     * How often iValue divides by iBase while at least iBase (the integer logarithm); 0 for a
     * base below 2 or a value below the base.
     */
    static int GetExtract(int iBase, int iValue);
    /**
     * The daylight-saving switch "enable" in section "DST" of "Localcfg.ini" in the base
     * folder, read on the first call only.
     */
    static bool IsEnableDst();
    /** False while the switch is on; otherwise whether daylight saving is in force at lTime. */
    static bool IsNeedAdjustDst(long lTime);
    /** Shows strText as a tool tip at pos, in color at 11 points. */
    static void ShowToolTip(const QPoint &pos, QString &strText, QColor &color);
    /**
     * Writes the 32 lower-case hexadecimal digits of MD5(user ":" realm ":" password) to
     * pszOut (digest authentication, RFC 2617) when iOutLen is at least 32; no zero is added.
     */
    static void GenerateHA1(char *pszOut, int iOutLen, const char *pszUser, const char *pszRealm,
                            const char *pszPassword);
};

} // namespace Tarn
