// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "UI/LocalIniFile/IniFile.h"
#include "UI/LocalIniFile/QIniFile.h"

#include <QFile>
#include <QTemporaryDir>

// Arbitrary bytes as the file behind Tarn::QIniFile, then a written value (section, key and
// value from the input): the write succeeds, reads back the same in both wrappers, and the file
// on disk is whole (no zero byte, a final line feed).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    FuzzSupport::EnsureApplication();
    static QTemporaryDir dir;
    static int iRun = 0;
    // A new name each time: QSettings keeps what it read while size and time look the same.
    const QString strPath = dir.filePath(QStringLiteral("tarn%1.ini").arg(iRun++));
    FuzzSupport::Input input(pData, nSize);
    const QStringList names = QString::fromUtf8(input.Take(input.Byte())).split(QLatin1Char('\n'));
    const QString strSection = names.value(0).isEmpty() ? QStringLiteral("S") : names.value(0);
    const QString strKey = names.value(1).isEmpty() ? QStringLiteral("k") : names.value(1);
    const QString strValue = names.value(2);
    {
        QFile file(strPath);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        file.write(input.Take(nSize));
    }
    {
        Tarn::QIniFile iniFile(strPath);
        iniFile.ReadValue(strSection, strKey);
        iniFile.WriteValue(strSection, strKey, strValue);
        FUZZ_CHECK(iniFile.GetWriteStatus() == UICommonMdl::IniWriteStatus::Ok);
        const QString strRead = iniFile.ReadValue(strSection, strKey).toString();
        const UICommonMdl::CIniFile other(strPath);
        FUZZ_CHECK(other.ReadValue(strSection, strKey).toString() == strRead);
    }
    QFile file(strPath);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    FUZZ_CHECK(!written.contains('\0') && written.endsWith('\n'));
    file.remove();
    return 0;
}
