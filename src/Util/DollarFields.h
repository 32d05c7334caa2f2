// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

/**
 * Removes the last iCount "$"-separated fields of pszText and copies what remains to pszOut,
 * which holds iOutLen bytes (zero-terminated when there is room for the zero). False when
 * pszText has fewer than iCount - 1 "$"; false with iOutLen set to the length needed (without
 * the zero) when pszOut is too small.
 */
UICOMMONMODULE_EXPORT bool GetStrByDollarStrFromEnd(const char *pszText, int iCount, char *pszOut,
                                                    int &iOutLen);
