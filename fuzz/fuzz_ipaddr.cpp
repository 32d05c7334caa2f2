// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "UI/PageFlipCtrl/IpAddrEdit.h"

#include <QLineEdit>

// Arbitrary program-set addresses: never a crash; the address reads back empty or as four
// dot-separated parts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    FuzzSupport::EnsureApplication();
    static UICommonMdl::QIpAddrEdit edit;
    edit.settext(FuzzSupport::Text(pData, nSize));
    const QString strText = edit.text();
    FUZZ_CHECK(strText.isEmpty() || strText.count(QLatin1Char('.')) == 3);
    FUZZ_CHECK(edit.findChildren<QLineEdit *>().size() >= 4);
    edit.clear();
    return 0;
}
