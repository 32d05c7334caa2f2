// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "fyl/DStr.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace fyl {

int DStr::sprintf_x(char *pBuf, std::size_t nSize, const char *pFormat, ...)
{
    if (!pBuf || nSize == 0)
        return -1;
    pBuf[0] = '\0';
    if (!pFormat)
        return -1;
    va_list args;
    va_start(args, pFormat);
    const int iNeeded = std::vsnprintf(pBuf, nSize, pFormat, args);
    va_end(args);
    if (iNeeded < 0) {
        pBuf[0] = '\0';
        return -1;
    }
    // vsnprintf returns the length it needed: 12 characters for an nSize of 8 store 7, and 7 is
    // returned.
    const std::size_t nWritten = static_cast<std::size_t>(iNeeded) < nSize
        ? static_cast<std::size_t>(iNeeded)
        : nSize - 1;
    return static_cast<int>(nWritten);
}

char *DStr::strncpy(char *pDst, const char *pSrc, std::size_t nSize)
{
    if (!pDst || nSize == 0)
        return nullptr;
    std::size_t n = 0;
    if (pSrc) {
        // Leaves a byte for the zero: "abcdef" with an nSize of 4 becomes "abc". Unlike
        // std::strncpy, the rest of the buffer is not padded.
        while (n + 1 < nSize && pSrc[n] != '\0')
            ++n;
        std::memcpy(pDst, pSrc, n);
    }
    pDst[n] = '\0';
    return pDst;
}

} // namespace fyl
