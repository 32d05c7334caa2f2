// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "fyl/DMD5.h"

#include <QCryptographicHash>

#include <cstring>

namespace fyl {

struct DMD5::Impl
{
    QCryptographicHash hash { QCryptographicHash::Md5 };
};

DMD5::DMD5()
    : m_pImpl(new Impl)
{
}

DMD5::~DMD5() = default;

void DMD5::Init()
{
    m_pImpl->hash.reset();
}

void DMD5::Update(const void *pData, std::size_t nLen)
{
    const char *p = static_cast<const char *>(pData);
    if (!p)
        return;
    // QCryptographicHash takes int lengths; feed large buffers in slices.
    while (nLen > 0) {
        const int iChunk = nLen > 0x40000000u ? 0x40000000 : static_cast<int>(nLen);
        m_pImpl->hash.addData(p, iChunk);
        p += iChunk;
        nLen -= static_cast<std::size_t>(iChunk);
    }
}

void DMD5::Final(unsigned char digest[16])
{
    const QByteArray result = m_pImpl->hash.result();
    if (digest)
        std::memcpy(digest, result.constData(), 16);
    m_pImpl->hash.reset();
}

} // namespace fyl
