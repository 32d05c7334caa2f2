// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "Util/QCommon.h"

#include <QCryptographicHash>

#include <cstring>

// User, realm and password (separated by zero bytes) and a buffer length from the input:
// GenerateHA1 writes exactly the 32 hexadecimal digits of MD5(user:realm:password) when the
// buffer holds them, and nothing at all otherwise, never past the length it was given.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    FuzzSupport::Input input(pData, nSize);
    const int iOutLen = int(int8_t(input.Byte()));
    const QList<QByteArray> parts = input.Take(nSize).split('\0');
    const QByteArray user = parts.value(0);
    const QByteArray realm = parts.value(1);
    const QByteArray password = parts.value(2);

    char buffer[64];
    std::memset(buffer, '#', sizeof buffer);
    const int iGiven = iOutLen < 0 ? iOutLen : iOutLen % 48;
    Tarn::QCommon::GenerateHA1(buffer, iGiven, user.constData(), realm.constData(),
                               password.constData());
    if (iGiven >= 32) {
        const QByteArray expected
            = QCryptographicHash::hash(user + ':' + realm + ':' + password, QCryptographicHash::Md5)
                  .toHex();
        FUZZ_CHECK(QByteArray(buffer, 32) == expected);
        FUZZ_CHECK(buffer[32] == '#');
    } else {
        FUZZ_CHECK(QByteArray(buffer, sizeof buffer) == QByteArray(sizeof buffer, '#'));
    }
    Tarn::QCommon::GenerateHA1(nullptr, 32, user.constData(), nullptr, password.constData());
    return 0;
}
