// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "Util/Base64.h"

#include <string>
#include <vector>

// Any bytes survive a round trip; any text decodes to at most 3/4 of its length, never
// writing past the buffer the decoder documents.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    const std::string strBytes(reinterpret_cast<const char *>(pData), nSize);
    const std::string strText = Common::enBase64(strBytes);
    FUZZ_CHECK(strText.size() == (nSize + 2) / 3 * 4);
    FUZZ_CHECK(Common::deBase64(strText) == strBytes);

    const size_t nCapacity = 3 * (nSize / 4) + 3;
    std::vector<char> out(nCapacity + 16, '\x55');
    const int iBytes = Common::deBase64(strBytes, out.data());
    FUZZ_CHECK(iBytes >= 0 && size_t(iBytes) <= 3 * (nSize / 4) + 3);
    for (size_t i = nCapacity; i < out.size(); ++i)
        FUZZ_CHECK(out[i] == '\x55');
    if (iBytes > 0)
        FUZZ_CHECK(Common::enBase64(out.data(), static_cast<unsigned long>(iBytes)).size()
                   == size_t((iBytes + 2) / 3 * 4));
    return 0;
}
