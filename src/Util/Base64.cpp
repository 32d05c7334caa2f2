// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "Util/Base64.h"

#include "fyl/DBase64.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace Common {

namespace {

// Whole groups of three bytes per call keep the encoder's int sizes in range and give the
// same text as one call over everything.
constexpr unsigned long EncodeChunkBytes = 3UL << 26;

// An upper bound with room for an incomplete last group: 10 characters give 3 * 2 + 4 = 10 bytes.
// Even INT_MAX characters give 1610612737, which fits an int.
int decodedSize(std::size_t nTextLength)
{
    return static_cast<int>(3 * (nTextLength / 4) + 4);
}

// The decoded bytes in buffer, or -1 when the text is not Base64 (or too long to decode).
int decode(const std::string &strText, std::vector<unsigned char> &buffer)
{
    // Has to come before the casts to int below, which would otherwise change the length.
    if (strText.size() > static_cast<std::size_t>(INT_MAX))
        return -1;
    buffer.assign(static_cast<std::size_t>(decodedSize(strText.size())), 0);
    return fyl::DBase64::Decode(strText.data(), static_cast<int>(strText.size()), buffer.data(),
                                static_cast<int>(buffer.size()));
}

} // namespace

std::string enBase64(const char *pData, unsigned long ulLen)
{
    std::string strText;
    if (!pData || ulLen == 0)
        return strText;
    const auto *pBytes = reinterpret_cast<const unsigned char *>(pData);
    std::vector<char> buffer;
    for (unsigned long ulDone = 0; ulDone < ulLen;) {
        const unsigned long ulChunk = std::min(ulLen - ulDone, EncodeChunkBytes);
        // Four characters for each started group of three, plus one spare: 5 bytes give 4 * 2 + 1
        // = 9.
        buffer.assign(4 * ((ulChunk + 2) / 3) + 1, '\0');
        const int iWritten = fyl::DBase64::Encode(pBytes + ulDone, static_cast<int>(ulChunk),
                                                  buffer.data(), static_cast<int>(buffer.size()));
        // One failed chunk discards the text gathered so far, so no partial result gets out.
        if (iWritten < 0)
            return std::string();
        strText.append(buffer.data(), static_cast<std::size_t>(iWritten));
        ulDone += ulChunk;
    }
    return strText;
}

std::string enBase64(const std::string &strData)
{
    return enBase64(strData.data(), static_cast<unsigned long>(strData.size()));
}

int deBase64(std::string strText, char *pOut)
{
    std::vector<unsigned char> buffer;
    const int iBytes = decode(strText, buffer);
    if (iBytes < 1 || !pOut)
        return 0;
    // pOut needs room for all decoded bytes, as no size is passed in; 3 * (length / 4) + 4 is
    // enough. No terminating zero is written, so use the returned count.
    std::memcpy(pOut, buffer.data(), static_cast<std::size_t>(iBytes));
    return iBytes;
}

std::string deBase64(std::string strText)
{
    std::vector<unsigned char> buffer;
    const int iBytes = decode(strText, buffer);
    if (iBytes < 1)
        return std::string();
    // Built with an explicit length, so zero bytes in the data are kept.
    return std::string(reinterpret_cast<const char *>(buffer.data()),
                       static_cast<std::size_t>(iBytes));
}

} // namespace Common
