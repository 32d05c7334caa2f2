// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "GifWriter.h"

#include <QFile>

namespace {

// The first index after the 216 colours of the cube, 0 to 215. The header also names it as the
// background colour.
constexpr int TransparentIndex = 216;

// GIF stores 16-bit numbers with the low byte first.
void putWord(QByteArray &out, int iValue)
{
    out.append(char(iValue & 0xff));
    out.append(char((iValue >> 8) & 0xff));
}

int paletteIndex(QRgb rgb)
{
    // A GIF pixel is either opaque or transparent, so alpha is cut at the halfway point.
    if (qAlpha(rgb) < 128)
        return TransparentIndex;
    // Rounds a channel to the nearest of six levels: 25 gives 0, 26 gives 1 and 128 gives 3. The
    // colour (255, 128, 0) becomes 5 * 36 + 3 * 6 + 0 = 198.
    auto level = [](int c) { return (c * 5 + 127) / 255; };
    return level(qRed(rgb)) * 36 + level(qGreen(rgb)) * 6 + level(qBlue(rgb));
}

// LZW data with a clear code before every 254 literal codes, so the code width stays at
// 9 bits: larger than compressed data, but simple and valid for every decoder.
QByteArray lzwLiteral(const QImage &image)
{
    QByteArray codes;
    quint32 uBuffer = 0;
    int iBits = 0;
    auto putCode = [&](int iCode) {
        // Codes are packed from the lowest bit upwards. At most 7 bits are left over between
        // calls, so 32 bits hold them and a new 9-bit code easily.
        uBuffer |= quint32(iCode) << iBits;
        iBits += 9;
        while (iBits >= 8) {
            codes.append(char(uBuffer & 0xff));
            uBuffer >>= 8;
            iBits -= 8;
        }
    };
    int iRun = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *pLine = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // After a clear code a decoder adds one table entry per code except the first, here
            // 258 to 510, and stays below the 512 that would widen the codes. The run continues
            // across rows because the pixels form one stream.
            if (iRun == 0)
                putCode(256);
            putCode(paletteIndex(pLine[x]));
            iRun = (iRun + 1) % 254;
        }
    }
    putCode(257);
    // The last code seldom ends on a byte boundary; the rest goes out padded with zero bits.
    if (iBits > 0)
        codes.append(char(uBuffer & 0xff));
    return codes;
}

} // namespace

// Builds the whole file in memory before opening it. The first frame sets the size written for
// every frame, so all frames must match it.
bool GifWriter::Write(const QString &strPath, const std::vector<QImage> &frames, int iDelayMs)
{
    if (frames.empty())
        return false;
    const int iWidth = frames.front().width();
    const int iHeight = frames.front().height();
    QByteArray out("GIF89a");
    putWord(out, iWidth);
    putWord(out, iHeight);
    out.append(char(0xf7)); // global colour table of 256 entries
    out.append(char(TransparentIndex));
    out.append(char(0));
    for (int i = 0; i < 256; ++i) {
        // The reverse of paletteIndex: each level times 51 is the channel value, so index 198
        // becomes (255, 153, 0). The entries from 216 on pad the table to 256.
        if (i < 216) {
            out.append(char((i / 36) * 51));
            out.append(char(((i / 6) % 6) * 51));
            out.append(char((i % 6) * 51));
        } else {
            out.append(3, char(0));
        }
    }
    // The length is given because the block contains zero bytes. Its loop count of 0 means repeat
    // forever.
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QImage &frame : frames) {
        // lzwLiteral reads each row as QRgb values with plain, not premultiplied, colour, which
        // this format guarantees.
        const QImage image = frame.convertToFormat(QImage::Format_ARGB32);
        out.append("\x21\xf9\x04", 3);
        out.append(char(0x09)); // restore to background, transparent index in use
        // GIF counts delays in hundredths of a second: 90 ms becomes 9, and a remainder below 10
        // ms is dropped.
        putWord(out, iDelayMs / 10);
        out.append(char(TransparentIndex));
        out.append(char(0));
        out.append(char(0x2c));
        putWord(out, 0);
        putWord(out, 0);
        putWord(out, iWidth);
        putWord(out, iHeight);
        out.append(char(0));
        // The minimum code size of 8 bits fixes 256 as the clear code, 257 as the end code and 9
        // bits as the first code width.
        out.append(char(8));
        const QByteArray data = lzwLiteral(image);
        // Image data travels in blocks of up to 255 bytes, each led by its length; the zero byte
        // after the loop ends the list.
        for (int i = 0; i < data.size(); i += 255) {
            const int iLen = qMin(255, data.size() - i);
            out.append(char(iLen));
            out.append(data.constData() + i, iLen);
        }
        out.append(char(0));
    }
    out.append(char(0x3b));
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}
