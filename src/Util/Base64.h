// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <string>

namespace Common {

/** Base64 text (RFC 4648 alphabet, "=" padding) of ulLen bytes; empty for null data. */
UICOMMONMODULE_EXPORT std::string enBase64(const char *pData, unsigned long ulLen);
UICOMMONMODULE_EXPORT std::string enBase64(const std::string &strData);
/**
 * Decodes strText into pOut, which must hold 3 * (length / 4) bytes; returns the number of
 * bytes written, 0 for text that is not Base64 or a null pOut.
 */
UICOMMONMODULE_EXPORT int deBase64(std::string strText, char *pOut);
/** The decoded bytes, or an empty string for text that is not Base64. */
UICOMMONMODULE_EXPORT std::string deBase64(std::string strText);

} // namespace Common
