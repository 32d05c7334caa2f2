// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "UI/Common/CommonFun.h"
#include "Util/QCommon.h"

#include <QVector>

namespace {

// The literal rule: keep at most one code unit per byte of the budget, drop code units from
// the end until the encoded form fits, and never end a cut text on a high surrogate.
QString referenceCut(const QString &strText, int iBudget, bool bUtf8)
{
    if (iBudget <= 0)
        return QString();
    QString strCut = strText.left(iBudget);
    auto bytes = [bUtf8](const QString &strPart) {
        return bUtf8 ? strPart.toUtf8().size() : strPart.toLocal8Bit().size();
    };
    while (!strCut.isEmpty() && bytes(strCut) > iBudget)
        strCut.chop(1);
    if (strCut.size() < strText.size()) {
        while (!strCut.isEmpty() && strCut.at(strCut.size() - 1).isHighSurrogate())
            strCut.chop(1);
    }
    return strCut;
}

} // namespace

// Arbitrary UTF-16 text (from the input's bytes) cut to a budget taken from its first bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    if (nSize < 2 || nSize > 4096)
        return 0;
    const int iBudget = int(int8_t(pData[0])) * 4 + int(pData[1] % 4);
    QVector<ushort> units;
    for (size_t i = 2; i + 1 < nSize; i += 2)
        units.append(ushort(pData[i] | (pData[i + 1] << 8)));
    const QString strText = QString::fromUtf16(units.constData(), units.size());

    const QString strUtf8 = UICommonMdl::CommonFun::GetUtf8ValidByteLenString(strText, iBudget);
    FUZZ_CHECK(strUtf8 == referenceCut(strText, iBudget, true));
    FUZZ_CHECK(strUtf8 == Tarn::QCommon::GetValidByteLenString(strText, iBudget));
    FUZZ_CHECK(strUtf8 == strText || strUtf8.isEmpty()
               || !strUtf8.at(strUtf8.size() - 1).isHighSurrogate());

    const QString strLocal
        = UICommonMdl::CommonFun::GetLocal8BitValidByteLenString(strText, iBudget);
    FUZZ_CHECK(strLocal == referenceCut(strText, iBudget, false));
    FUZZ_CHECK(strLocal == Tarn::QCommon::GetValidByteLenStringEx(strText, iBudget));
    return 0;
}
