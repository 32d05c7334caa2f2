// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace UICommonMdl {
class FyTVWallOperateWnd;
}

namespace FuzzSupport {

// A QApplication on the offscreen platform, made once for the whole run.
void EnsureApplication();
// A TV wall of 400 x 300 pixels (with the application), made once for the whole run.
UICommonMdl::FyTVWallOperateWnd &TVWall();
// The input as bytes, and as text decoded from UTF-8.
QByteArray Bytes(const uint8_t *pData, size_t nSize);
QString Text(const uint8_t *pData, size_t nSize);

// Reads typed values off the front of a fuzz input; past its end every value is 0 or empty.
class Input
{
public:
    Input(const uint8_t *pData, size_t nSize)
        : m_pData(pData)
        , m_nSize(nSize)
    { }
    uint8_t Byte();
    int32_t Int();
    double Double();
    // Up to nMax bytes, as many as are left.
    QByteArray Take(size_t nMax);
    // The rest of the input as raw UTF-16 code units (lone surrogates included).
    QString RestUtf16();
    // The rest as text decoded from UTF-8.
    QString RestText();
    bool AtEnd() const { return m_nSize == 0; }

private:
    const uint8_t *m_pData;
    size_t m_nSize;
};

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
