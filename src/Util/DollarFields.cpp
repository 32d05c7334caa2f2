// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "Util/DollarFields.h"

#include "fyl/DStr.h"

#include <climits>
#include <cstring>

bool GetStrByDollarStrFromEnd(const char *pszText, int iCount, char *pszOut, int &iOutLen)
{
    // A count below one never runs out of fields to remove: the text always runs out of "$".
    if (!pszText || iCount < 1)
        return false;
    std::size_t nLength = std::strlen(pszText);
    for (;;) {
        std::size_t nDollar = nLength;
        while (nDollar > 0 && pszText[nDollar - 1] != '$')
            --nDollar;
        const bool bFound = nDollar > 0;
        if (bFound)
            nLength = nDollar - 1;
        if (--iCount == 0)
            break;
        if (!bFound)
            return false;
    }
    if (nLength > static_cast<std::size_t>(INT_MAX))
        return false;
    const int iLength = static_cast<int>(nLength);
    if (iOutLen < iLength) {
        iOutLen = iLength;
        return false;
    }
    if (!pszOut)
        return false;
    if (iOutLen > iLength)
        fyl::DStr::strncpy(pszOut, pszText, nLength + 1);
    else
        std::memcpy(pszOut, pszText, nLength); // exactly fits: no room for the zero
    return true;
}
