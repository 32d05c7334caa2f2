// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "fyl/DBase64.h"

#include <QByteArray>

#include <cstring>

namespace fyl {

int DBase64::EncodeLength(int nLen)
{
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    return nLen < 0 ? 0 : (nLen + 2) / 3 * 4;
}

int DBase64::Encode(const unsigned char *pSrc, int nLen, char *pDst, int nDstSize)
{
    if (nLen < 0 || (nLen > 0 && !pSrc) || !pDst || nDstSize <= 0)
        return -1;
    const QByteArray text
        = QByteArray::fromRawData(reinterpret_cast<const char *>(pSrc), nLen).toBase64();
    // The terminating zero needs room too: 3 bytes become 4 characters and take an nDstSize of 5.
    if (text.size() + 1 > nDstSize)
        return -1;
    std::memcpy(pDst, text.constData(), static_cast<size_t>(text.size()));
    pDst[text.size()] = '\0';
    return text.size();
}

int DBase64::Decode(const char *pSrc, int nLen, unsigned char *pDst, int nDstSize)
{
    // Unlike Encode, accepts a size of 0, as no terminating zero is added; the returned count is
    // the only mark of the end.
    if (nLen < 0 || (nLen > 0 && !pSrc) || !pDst || nDstSize < 0)
        return -1;
    const QByteArray text = QByteArray::fromRawData(pSrc, nLen);
    const auto decoded = QByteArray::fromBase64Encoding(
        text, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // Padding is required: a length that is not a multiple of four is not Base64 here.
    if (!decoded || text.size() % 4 != 0)
        return -1;
    if (decoded.decoded.size() > nDstSize)
        return -1;
    std::memcpy(pDst, decoded.decoded.constData(), static_cast<size_t>(decoded.decoded.size()));
    return decoded.decoded.size();
}

} // namespace fyl
