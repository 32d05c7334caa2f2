// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace FuzzSupport {

// A QApplication on the offscreen platform, made once for the whole run.
void EnsureApplication();
// The input as bytes, and as text decoded from UTF-8.
QByteArray Bytes(const uint8_t *pData, size_t nSize);
QString Text(const uint8_t *pData, size_t nSize);

} // namespace FuzzSupport

// Stops the run at once, with the message, when an invariant of the target breaks.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            FuzzSupport::Fail(#condition, __FILE__, __LINE__);                                     \
    } while (false)

namespace FuzzSupport {
[[noreturn]] void Fail(const char *pszCondition, const char *pszFile, int iLine);
}
