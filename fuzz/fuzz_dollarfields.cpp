// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "Util/DollarFields.h"
#include "Util/QCommon.h"

#include <cstring>
#include <string>
#include <vector>

// Channel ids of arbitrary bytes: the device id is what remains after the last three "$"
// fields, for any length, and nothing is written outside the buffers given.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    if (nSize < 2)
        return 0;
    const int iCount = pData[0] % 6;
    const int iOutLen = pData[1] % 64;
    std::string strText(reinterpret_cast<const char *>(pData + 2), nSize - 2);
    strText = strText.substr(0, strText.find('\0'));

    std::vector<char> out(size_t(iOutLen) + 8, '\x7f');
    int iLen = iOutLen;
    const bool bFound = GetStrByDollarStrFromEnd(strText.c_str(), iCount, out.data(), iLen);
    for (size_t i = size_t(iOutLen); i < out.size(); ++i)
        FUZZ_CHECK(out[i] == '\x7f');
    if (bFound)
        FUZZ_CHECK(iLen <= iOutLen);

    std::string strDevice;
    const int iResult = Tarn::QCommon::GetDevIdByChnlId(strText, strDevice);
    if (iResult == 0) {
        FUZZ_CHECK(strDevice.size() <= strText.size());
        FUZZ_CHECK(strText.compare(0, strDevice.size(), strDevice) == 0);
    }
    return 0;
}
