// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "Util/ByteBudgetCut.h"

#include <QHash>

#include <algorithm>

namespace Tarn {

namespace {

// The cut first keeps at most one code unit per byte of the budget.
int unitLimit(const QString &strText, int iMaxBytes)
{
    return static_cast<int>(std::min<qsizetype>(strText.size(), iMaxBytes));
}

// A cut text never ends on a high surrogate: half a pair (or a stray half) is corrupted text.
QString keepWholeCharacters(const QString &strText, int iLength)
{
    if (iLength < strText.size()) {
        while (iLength > 0 && strText.at(iLength - 1).isHighSurrogate())
            --iLength;
    }
    return strText.left(iLength);
}

int characterUnits(const QString &strText, int i)
{
    return strText.at(i).isHighSurrogate() && i + 1 < strText.size()
            && strText.at(i + 1).isLowSurrogate()
        ? 2
        : 1;
}

// What one character adds to the encoded size: inside a text, and as the text's last
// character (encoders may hold back a stray surrogate half at the very end).
struct CharCost
{
    int iInside = 0;
    int iAtEnd = 0;
};

// Where a walk over whole characters stands: the units kept and the bytes they take.
struct Walk
{
    int i = 0;
    qint64 iBytes = 0;
};

// Adds one whole character at a time up to unit iEnd; false at the first character that does
// not fit. The encoded size of a prefix only grows with its length, so the longest prefix that
// fits ends before the first character that does not fit, or that reaches beyond the first
// iLimit code units.
template<typename CostOf>
bool walkCharacters(const QString &strText, int iLimit, int iMaxBytes, int iEnd, CostOf costOf,
                    Walk &walk)
{
    while (walk.i < iEnd) {
        const int iUnits = characterUnits(strText, walk.i);
        if (walk.i + iUnits > iLimit)
            return false;
        const CharCost cost = costOf(strText.constData() + walk.i, iUnits);
        if (walk.iBytes + cost.iAtEnd > iMaxBytes)
            return false;
        walk.iBytes += cost.iInside;
        walk.i += iUnits;
    }
    return true;
}

template<typename CostOf>
int longestFittingPrefix(const QString &strText, int iMaxBytes, CostOf costOf)
{
    const int iLimit = unitLimit(strText, iMaxBytes);
    Walk walk;
    walkCharacters(strText, iLimit, iMaxBytes, iLimit, costOf, walk);
    return walk.i;
}

CharCost utf8Cost(const QChar *pChar, int iUnits)
{
    int iBytes = 4;
    if (iUnits == 1) {
        const ushort uc = pChar->unicode();
        // a stray surrogate half is written as "?"
        iBytes = uc < 0x80 || QChar::isSurrogate(uc) ? 1 : uc < 0x800 ? 2 : 3;
    }
    return { iBytes, iBytes };
}

// Code units measured together while no surrogate half asks for a closer look.
constexpr int BlockUnits = 64;

struct BlockCost
{
    int iBytes = 0;
    bool bSurrogates = false;
};

// The UTF-8 size of BlockUnits code units that hold no surrogate half. The loops have no
// branch and sum in 16 bits (three bytes per unit at most), so compilers measure eight or more
// units per instruction; a block of ASCII, the common case, is recognised by its units alone.
BlockCost utf8BlockCost(const QChar *pChars)
{
    ushort uAll = 0;
    for (int k = 0; k < BlockUnits; ++k)
        uAll |= pChars[k].unicode();
    if (uAll < 0x80)
        return { BlockUnits, false };
    ushort uBytes = 0;
    ushort uSurrogates = 0;
    for (int k = 0; k < BlockUnits; ++k) {
        const ushort uc = pChars[k].unicode();
        uBytes += ushort(1 + (uc >= 0x80) + (uc >= 0x800));
        uSurrogates |= ushort((uc & 0xF800) == 0xD800);
    }
    return { uBytes, uSurrogates != 0 };
}

int utf8Prefix(const QString &strText, int iMaxBytes)
{
    // Three bytes per code unit at most: a text that short fits without measuring.
    if (static_cast<qint64>(strText.size()) * 3 <= iMaxBytes)
        return static_cast<int>(strText.size());
    // Whole blocks that fit are taken at once; a block that does not fit, holds a surrogate
    // half or reaches beyond the limit is walked character by character.
    const int iLimit = unitLimit(strText, iMaxBytes);
    Walk walk;
    while (walk.i < iLimit) {
        if (walk.i + BlockUnits <= iLimit) {
            const BlockCost block = utf8BlockCost(strText.constData() + walk.i);
            if (!block.bSurrogates && walk.iBytes + block.iBytes <= iMaxBytes) {
                walk.iBytes += block.iBytes;
                walk.i += BlockUnits;
                continue;
            }
        }
        if (!walkCharacters(strText, iLimit, iMaxBytes, std::min(iLimit, walk.i + BlockUnits),
                            utf8Cost, walk))
            break;
    }
    return walk.i;
}

qint64 local8BitSize(QStringView text)
{
    return text.toLocal8Bit().size();
}

qint64 local8BitSize(const QString &strText, int iLength)
{
    return local8BitSize(QStringView(strText).left(iLength));
}

int local8BitPrefix(const QString &strText, int iMaxBytes)
{
    const int iLimit = unitLimit(strText, iMaxBytes);
    if (local8BitSize(strText, iLimit) <= iMaxBytes)
        return iLimit;

    // Locale encodings are stateless in practice: a character costs the same bytes wherever
    // it stands inside a text, so one measurement per distinct character suffices.
    const qint64 iFollower = local8BitSize(QStringView(u"a"));
    QHash<uint, CharCost> costs;
    const auto costOf = [&](const QChar *pChar, int iUnits) {
        const uint ucs4
            = iUnits == 2 ? QChar::surrogateToUcs4(pChar[0], pChar[1]) : pChar->unicode();
        auto it = costs.constFind(ucs4);
        if (it == costs.constEnd()) {
            const QString strChar(pChar, iUnits);
            const int iAtEnd = static_cast<int>(local8BitSize(strChar));
            const int iInside
                = static_cast<int>(local8BitSize(strChar + QLatin1Char('a')) - iFollower);
            it = costs.insert(ucs4, { iInside, iAtEnd });
        }
        return it.value();
    };
    const int iLength = longestFittingPrefix(strText, iMaxBytes, costOf);

    // One real encoding confirms the result; a codec that keeps state between characters
    // falls back to a search over the prefix sizes, which only grow with the length.
    const int iNext = iLength < iLimit ? iLength + characterUnits(strText, iLength) : iLimit + 1;
    if (local8BitSize(strText, iLength) <= iMaxBytes
        && (iNext > iLimit || local8BitSize(strText, iNext) > iMaxBytes))
        return iLength;
    int iLow = 0;
    int iHigh = iLimit;
    while (iLow < iHigh) {
        const int iMid = iLow + (iHigh - iLow + 1) / 2;
        if (local8BitSize(strText, iMid) <= iMaxBytes)
            iLow = iMid;
        else
            iHigh = iMid - 1;
    }
    return iLow;
}

} // namespace

QString ByteBudgetCut::Utf8(const QString &strText, int iMaxBytes)
{
    if (iMaxBytes <= 0)
        return QString();
    return keepWholeCharacters(strText, utf8Prefix(strText, iMaxBytes));
}

QString ByteBudgetCut::Local8Bit(const QString &strText, int iMaxBytes)
{
    if (iMaxBytes <= 0)
        return QString();
    return keepWholeCharacters(strText, local8BitPrefix(strText, iMaxBytes));
}

} // namespace Tarn
