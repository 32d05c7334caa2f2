// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "UI/Common/CommonFun.h"
#include "UI/LocalIniFile/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

// Arbitrary bytes as an INI file: the has-data rule agrees with the bytes, reading never
// crashes, and a value written afterwards reads back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    static QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("fuzz.ini"));
    QFile::remove(strPath);
    {
        QFile file(strPath);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(pData), qint64(nSize));
    }
    const QByteArray bytes = FuzzSupport::Bytes(pData, nSize);
    const bool bHasData = UICommonMdl::CommonFun::CheckFileHasData(strPath);
    if (bytes.count('\0') == bytes.size())
        FUZZ_CHECK(!bHasData);

    UICommonMdl::CIniFile ini(strPath);
    for (const QString &strSection : ini.ReadAllSecName())
        ini.ReadValue(strSection, QStringLiteral("key"));
    ini.WriteValue(QStringLiteral("Fuzz"), QStringLiteral("probe"), QStringLiteral("value"));
    FUZZ_CHECK(ini.ReadValue(QStringLiteral("Fuzz"), QStringLiteral("probe")).toString()
               == QStringLiteral("value"));
    return 0;
}
