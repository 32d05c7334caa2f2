// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "UI/Common/CommonFun.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace {

void writeFile(const QString &strPath, const QByteArray &bytes)
{
    QFile file(strPath);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

QByteArray readFile(const QString &strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

} // namespace

// A configuration file and its backup from the input (the first byte splits it): a backup is
// replaced only by a copy of the file, and only when the call says so; a restore touches only
// a file without data and then gives it the backup's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    FuzzSupport::EnsureApplication();
    static QTemporaryDir dir;
    static const bool bQuiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("uicommon.config.warning=false"));
        return true;
    }();
    FUZZ_CHECK(bQuiet);
    FuzzSupport::Input input(pData, nSize);
    const size_t nSplit = input.Byte() * (nSize / 256 + 1);
    const QByteArray config = input.Take(nSplit);
    const QByteArray backup = input.Take(nSize);
    const QString strPath = dir.filePath(QStringLiteral("client.ini"));
    const QString strBackup = strPath + QStringLiteral(".usertmp");
    writeFile(strPath, config);
    writeFile(strBackup, backup);

    bool bOk = false;
    UICommonMdl::CommonFun::BackupConfigFile(strPath, &bOk);
    FUZZ_CHECK(readFile(strPath) == config);
    FUZZ_CHECK(readFile(strBackup) == (bOk ? config : backup));
    if (bOk)
        FUZZ_CHECK(config.endsWith('\n') && !config.contains('\0'));

    writeFile(strBackup, backup);
    const bool bHadData = UICommonMdl::CommonFun::CheckFileHasData(strPath);
    FUZZ_CHECK(UICommonMdl::CommonFun::GetHasBackupConfigFileName(strPath, &bOk) == strPath);
    if (bOk)
        FUZZ_CHECK(readFile(strPath) == (bHadData ? config : backup));
    else
        FUZZ_CHECK(!bHadData && readFile(strPath) == config);
    FUZZ_CHECK(readFile(strBackup) == backup);
    return 0;
}
