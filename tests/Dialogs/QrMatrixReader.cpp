// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "QrMatrixReader.h"

#include <cmath>

namespace {

// One run of equal blocks: iCount blocks holding iData data codewords each. Error-correction
// codewords are left out because the reader does not use them.
struct Block
{
    int iCount;
    int iData;
};

// Level-H block layout per version (ISO/IEC 18004, table 9).
QVector<Block> LevelHBlocks(int iVersion)
{
    switch (iVersion) {
    case 1:
        return { { 1, 9 } };
    case 2:
        return { { 1, 16 } };
    case 3:
        return { { 2, 13 } };
    case 4:
        return { { 4, 9 } };
    case 5:
        return { { 2, 11 }, { 2, 12 } };
    case 6:
        return { { 4, 15 } };
    // The empty list is how ReadQrSymbol learns that a version is outside the table.
    default:
        return {};
    }
}

// Appends the 10-bit remainder of a division by 0x537, then applies the format mask. For iData 1,
// 0x400 leaves remainder 0x137, and 0x537 ^ 0x5412 gives 0x5125.
int FormatWord(int iData)
{
    int iRemainder = iData << 10;
    for (int i = 14; i >= 10; --i) {
        if (iRemainder & (1 << i))
            iRemainder ^= 0x537 << (i - 10);
    }
    return ((iData << 10) | iRemainder) ^ 0x5412;
}

// Here i is the row and j the column. The default case is mask 7, since the caller passes a 3-bit
// number.
bool MaskBit(int iMask, int i, int j)
{
    switch (iMask) {
    case 0:
        return (i + j) % 2 == 0;
    case 1:
        return i % 2 == 0;
    case 2:
        return j % 3 == 0;
    case 3:
        return (i + j) % 3 == 0;
    case 4:
        return (i / 2 + j / 3) % 2 == 0;
    case 5:
        return (i * j) % 2 + (i * j) % 3 == 0;
    case 6:
        return ((i * j) % 2 + (i * j) % 3) % 2 == 0;
    default:
        return ((i + j) % 2 + (i * j) % 3) % 2 == 0;
    }
}

class BitReader
{
public:
    explicit BitReader(const QByteArray &bytes)
        : m_bytes(bytes)
    { }
    int Left() const { return m_bytes.size() * 8 - m_iPos; }
    int Read(int iBits)
    {
        int iValue = 0;
        for (int i = 0; i < iBits; ++i, ++m_iPos) {
            // Past the end the read yields zero bits but still advances, so Left() can turn
            // negative, which also ends the caller's loop.
            if (m_iPos >= m_bytes.size() * 8) {
                iValue <<= 1;
                continue;
            }
            const int iByte = static_cast<unsigned char>(m_bytes.at(m_iPos / 8));
            iValue = (iValue << 1) | ((iByte >> (7 - m_iPos % 8)) & 1);
        }
        return iValue;
    }

private:
    QByteArray m_bytes;
    int m_iPos = 0;
};

} // namespace

// Works in stages: measure the grid, read the format, collect unmasked codewords, undo the block
// interleaving, decode the segments. No error correction is applied, so a misread data module
// changes the result. On failure bOk stays false and strError says why.
QrReading ReadQrSymbol(const QImage &source)
{
    QrReading reading;
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int iSide = image.width();
    if (iSide < 21 || image.height() != iSide) {
        reading.strError = QStringLiteral("not a square symbol image");
        return reading;
    }
    auto dark = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    int iRun = 0;
    while (iRun < iSide && dark(iRun, 0))
        ++iRun;
    // The finder pattern's top edge is seven dark modules. At 200 pixels with a run of 56 this
    // gives 7 * 200 / 56 = 25 modules.
    const int n = qRound(7.0 * iSide / iRun);
    reading.iModules = n;
    reading.iVersion = (n - 17) / 4;
    // The division above drops remainders, so 26 modules also give version 2; comparing with 17 +
    // 4 * 2 = 25 rejects it.
    if (n != 17 + 4 * reading.iVersion || LevelHBlocks(reading.iVersion).isEmpty()) {
        reading.strError = QStringLiteral("unsupported size of %1 modules").arg(n);
        return reading;
    }
    // Samples the module's centre, which tolerates scales that are not whole numbers.
    auto module = [&](int iRow, int iCol) {
        const int x = static_cast<int>((iCol + 0.5) * iSide / n);
        const int y = static_cast<int>((iRow + 0.5) * iSide / n);
        return dark(x, y);
    };

    int iFormat = 0;
    for (int k = 0; k < 15; ++k) {
        // Bits 0 to 7 run down column 8 and bits 8 to 14 run left along row 8; both skip index 6,
        // the timing line.
        const bool bBit
            = k < 8 ? module(k < 6 ? k : k + 1, 8) : module(8, k == 8 ? 7 : 6 - (k - 8));
        iFormat |= (bBit ? 1 : 0) << k;
    }
    for (int iData = 0; iData < 32; ++iData) {
        // Only an exact match counts; otherwise iMask keeps its -1.
        if (FormatWord(iData) == iFormat) {
            reading.iLevelBits = iData >> 3;
            reading.iMask = iData & 7;
        }
    }
    if (reading.iMask < 0) {
        reading.strError = QStringLiteral("unreadable format information");
        return reading;
    }

    // Versions 2 to 6 have a single alignment pattern, centred here; for 25 modules that is row
    // and column 18.
    const int iAlign = n - 7;
    auto isFunction = [&](int r, int c) {
        if ((r <= 8 && c <= 8) || (r <= 8 && c >= n - 8) || (r >= n - 8 && c <= 8))
            return true;
        if (r == 6 || c == 6)
            return true;
        return reading.iVersion >= 2 && qAbs(r - iAlign) <= 2 && qAbs(c - iAlign) <= 2;
    };
    QByteArray codewords;
    int iBits = 0;
    int iCurrent = 0;
    bool bUp = true;
    for (int c = n - 1; c > 0; c -= 2) {
        // Column 6 is all timing pattern, so the remaining pairs shift left by one: 5 and 4, then
        // 3 and 2.
        if (c == 6)
            c = 5;
        for (int i = 0; i < n; ++i) {
            const int r = bUp ? n - 1 - i : i;
            for (int cc = c; cc >= c - 1; --cc) {
                if (isFunction(r, cc))
                    continue;
                const bool bBit = module(r, cc) != MaskBit(reading.iMask, r, cc);
                iCurrent = (iCurrent << 1) | (bBit ? 1 : 0);
                // Leftover bits that do not fill a byte are dropped.
                if (++iBits == 8) {
                    codewords.append(static_cast<char>(iCurrent));
                    iBits = 0;
                    iCurrent = 0;
                }
            }
        }
        bUp = !bUp;
    }

    QVector<QByteArray> blocks;
    for (const Block &block : LevelHBlocks(reading.iVersion)) {
        for (int i = 0; i < block.iCount; ++i)
            blocks.append(QByteArray());
    }
    QVector<int> sizes;
    for (const Block &block : LevelHBlocks(reading.iVersion)) {
        for (int i = 0; i < block.iCount; ++i)
            sizes.append(block.iData);
    }
    int iNext = 0;
    // Codewords were dealt out one per block in turn. In version 5 the sizes are 11, 11, 12, 12,
    // so the last round serves just two blocks. The longest block must come last in the table.
    for (int i = 0; i < sizes.last(); ++i) {
        for (int b = 0; b < blocks.size(); ++b) {
            if (i < sizes.at(b))
                blocks[b].append(codewords.at(iNext++));
        }
    }
    QByteArray data;
    for (const QByteArray &block : qAsConst(blocks))
        data += block;

    static const char Alphanumeric[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
    BitReader bits(data);
    while (bits.Left() >= 4) {
        const int iMode = bits.Read(4);
        if (iMode == 0)
            break;
        if (iMode == 1) {
            int iCount = bits.Read(10);
            // Three digits share 10 bits; padding restores leading zeros, so 7 becomes "007".
            for (; iCount >= 3; iCount -= 3)
                reading.data += QByteArray::number(bits.Read(10)).rightJustified(3, '0');
            if (iCount == 2)
                reading.data += QByteArray::number(bits.Read(7)).rightJustified(2, '0');
            else if (iCount == 1)
                reading.data += QByteArray::number(bits.Read(4));
        } else if (iMode == 2) {
            int iCount = bits.Read(9);
            for (; iCount >= 2; iCount -= 2) {
                // A pair is first * 45 + second: "A7" is 10 * 45 + 7 = 457.
                const int iPair = bits.Read(11);
                reading.data += Alphanumeric[iPair / 45];
                reading.data += Alphanumeric[iPair % 45];
            }
            if (iCount == 1)
                reading.data += Alphanumeric[bits.Read(6)];
        } else if (iMode == 4) {
            const int iCount = bits.Read(8);
            for (int i = 0; i < iCount; ++i)
                reading.data += static_cast<char>(bits.Read(8));
        } else {
            reading.strError = QStringLiteral("unexpected mode %1").arg(iMode);
            return reading;
        }
    }
    reading.bOk = true;
    return reading;
}
