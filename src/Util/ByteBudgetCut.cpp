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

// Walks the text once, adding the bytes each whole character takes. The encoded size of a
// prefix only grows with its length, so the longest prefix that fits ends before the first
// character that does not fit, or that reaches beyond the first iMaxBytes code units.
template<typename CostOf>
int longestFittingPrefix(const QString &strText, int iMaxBytes, CostOf costOf)
{
    const int iLimit = unitLimit(strText, iMaxBytes);
    qint64 iBytes = 0;
    int i = 0;
    while (i < iLimit) {
        const int iUnits = characterUnits(strText, i);
        if (i + iUnits > iLimit)
            break;
        const CharCost cost = costOf(strText.constData() + i, iUnits);
        if (iBytes + cost.iAtEnd > iMaxBytes)
            break;
        iBytes += cost.iInside;
        i += iUnits;
    }
    return i;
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

int utf8Prefix(const QString &strText, int iMaxBytes)
{
    // Three bytes per code unit at most: a text that short fits without measuring.
    if (static_cast<qint64>(strText.size()) * 3 <= iMaxBytes)
        return static_cast<int>(strText.size());
    return longestFittingPrefix(strText, iMaxBytes, utf8Cost);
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
