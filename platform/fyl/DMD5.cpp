#include "fyl/DMD5.h"

#include <QCryptographicHash>

#include <cstring>

namespace fyl {

class DMD5Private
{
public:
    QCryptographicHash hash { QCryptographicHash::Md5 };
};

DMD5::DMD5()
    : d(std::make_unique<DMD5Private>())
{ }

// Defined here because unique_ptr needs the complete Impl to delete it.
DMD5::~DMD5() = default;

void DMD5::Init()
{
    d->hash.reset();
}

void DMD5::Update(const void *pData, std::size_t nLen)
{
    const char *p = static_cast<const char *>(pData);
    if (!p)
        return;
    // QCryptographicHash takes int lengths; feed large buffers in slices.
    while (nLen > 0) {
        const int iChunk = nLen > 0x40000000u ? 0x40000000 : static_cast<int>(nLen);
        d->hash.addData(p, iChunk);
        p += iChunk;
        nLen -= static_cast<std::size_t>(iChunk);
    }
}

void DMD5::Final(unsigned char digest[16])
{
    const QByteArray result = d->hash.result();
    if (digest)
        std::memcpy(digest, result.constData(), 16);
    d->hash.reset();
}

} // namespace fyl
