// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "fyl/fyl_export.h"

namespace fyl {

/** Base64 with the standard alphabet and "=" padding (RFC 4648). */
class FYL_EXPORT DBase64
{
public:
    /** Length of the text Encode writes for nLen bytes, without the terminating zero. */
    static int EncodeLength(int nLen);
    /**
     * Encodes nLen bytes of pSrc into pDst (at most nDstSize bytes including a terminating
     * zero). Returns the text length, or -1 when pDst is too small or an argument is invalid.
     */
    static int Encode(const unsigned char *pSrc, int nLen, char *pDst, int nDstSize);
    /**
     * Decodes nLen characters of pSrc into pDst (at most nDstSize bytes). Returns the byte
     * count; 0 or less when the text is not Base64 or pDst is too small.
     */
    static int Decode(const char *pSrc, int nLen, unsigned char *pDst, int nDstSize);
};

} // namespace fyl
