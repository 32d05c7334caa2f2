#pragma once

#include "fyl/fyl_export.h"

#include <cstddef>
#include <memory>

namespace fyl {

class DMD5Private;

// Incremental MD5 digest (RFC 1321): Init, any number of Update calls, then Final.
class FYL_EXPORT DMD5
{
public:
    DMD5();
    ~DMD5();
    DMD5(const DMD5 &) = delete;
    DMD5 &operator=(const DMD5 &) = delete;

    void Init();
    void Update(const void *pData, std::size_t nLen);
    // Writes the 16-byte digest and starts a new computation.
    void Final(unsigned char digest[16]);

private:
    const std::unique_ptr<DMD5Private> d;
};

} // namespace fyl
