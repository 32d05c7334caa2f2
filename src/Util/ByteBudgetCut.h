// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QString>

namespace Tarn {

// The longest prefix of a text whose encoded form fits a byte budget. The prefix never ends on
// a high surrogate whose partner was cut away, and a negative budget gives an empty text.
class ByteBudgetCut
{
public:
    static QString Utf8(const QString &strText, int iMaxBytes);
    // Encoded with the locale's codec, as QString::toLocal8Bit does.
    static QString Local8Bit(const QString &strText, int iMaxBytes);
};

} // namespace Tarn
