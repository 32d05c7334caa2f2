// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "UI/TVWallOperateWnd/TVWallDefine.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace FuzzSupport {

void EnsureApplication()
{
    // The pointer stays set and the object is never deleted, so the application outlives every
    // widget made later; repeated calls return at once.
    static QApplication *pApp = nullptr;
    if (pApp)
        return;
    // Must come before the constructor below, which picks the platform plugin; set later, it would
    // have no effect and a machine without a display could not run the target.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to argc and uses argv for its whole life, so all three need
    // static storage.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = { name, nullptr };
    pApp = new QApplication(argc, argv);
}

UICommonMdl::FyTVWallOperateWnd &TVWall()
{
    EnsureApplication();
    // Built on the first call only. Later calls return the same wall with whatever the previous
    // input left in it, so a target resets the state it depends on.
    static UICommonMdl::FyTVWallOperateWnd *pWall = [] {
        UICommonMdl::RegisterTVWallMetaTypes();
        auto *pNew = new UICommonMdl::FyTVWallOperateWnd;
        pNew->resize(400, 300);
        return pNew;
    }();
    return *pWall;
}

QByteArray Bytes(const uint8_t *pData, size_t nSize)
{
    return QByteArray(reinterpret_cast<const char *>(pData), static_cast<int>(nSize));
}

QString Text(const uint8_t *pData, size_t nSize)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(pData), static_cast<int>(nSize));
}

uint8_t Input::Byte()
{
    if (m_nSize == 0)
        return 0;
    --m_nSize;
    return *m_pData++;
}

int32_t Input::Int()
{
    uint32_t uValue = 0;
    // First byte is the highest: 00 00 01 02 gives 258. Short input fills the low bytes with zero,
    // so a lone 01 gives 16777216.
    for (int i = 0; i < 4; ++i)
        uValue = (uValue << 8) | Byte();
    return static_cast<int32_t>(uValue);
}

double Input::Double()
{
    uint64_t uBits = 0;
    for (int i = 0; i < 8; ++i)
        uBits = (uBits << 8) | Byte();
    double dValue = 0.0;
    // Copies the bit pattern unchanged, so NaN and infinities can come out; 3F F0 followed by
    // zeros gives 1.0.
    std::memcpy(&dValue, &uBits, sizeof dValue);
    return dValue;
}

QByteArray Input::Take(size_t nMax)
{
    const size_t nTaken = nMax < m_nSize ? nMax : m_nSize;
    const QByteArray bytes(reinterpret_cast<const char *>(m_pData), static_cast<int>(nTaken));
    m_pData += nTaken;
    m_nSize -= nTaken;
    return bytes;
}

QString Input::RestUtf16()
{
    QString strText;
    while (m_nSize >= 2)
        strText.append(QChar(static_cast<ushort>((Byte() << 8) | Byte())));
    // An odd last byte makes no code unit; dropping it leaves AtEnd() true.
    Take(m_nSize);
    return strText;
}

QString Input::RestText()
{
    return QString::fromUtf8(Take(m_nSize));
}

void Fail(const char *pszCondition, const char *pszFile, int iLine)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", pszFile, iLine, pszCondition);
    // Abort raises SIGABRT, which libFuzzer reports as a crash, keeping the input.
    std::abort();
}

} // namespace FuzzSupport
