// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "fyl/fyl_export.h"

#include <cstddef>

namespace fyl {

/**
 * Bounded string helpers: neither writes more than nSize bytes, and both always
 * zero-terminate a buffer of at least one byte.
 */
class FYL_EXPORT DStr
{
public:
    /**
     * printf-style formatting into pBuf; returns the number of characters written (without
     * the zero), or -1 on a null or empty buffer or a format error. Output is cut to fit.
     */
    static int sprintf_x(char *pBuf, std::size_t nSize, const char *pFormat, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 3, 4)))
#endif
        ;
    /**
     * Copies at most nSize - 1 bytes of pSrc and terminates; returns pDst (null when pDst is
     * null or nSize is 0).
     */
    static char *strncpy(char *pDst, const char *pSrc, std::size_t nSize);
};

} // namespace fyl
