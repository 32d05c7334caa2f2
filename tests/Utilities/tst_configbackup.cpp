// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UtilityFiles.h"

#include "UI/Common/CommonFun.h"
#include "UI/LocalIniFile/IniFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>
#endif

using UICommonMdl::CIniFile;
using UICommonMdl::CommonFun;

namespace {

// Checks how CommonFun copies a configuration file to its .usertmp backup and back, on real files
// in a temporary folder that init() makes new for each row. A file without data must not be copied
// over its backup, while a missing or dataless file is replaced with the backup's content. The
// last test makes the copy itself fail, through FullDisk or a read-only folder, and expects both
// files to keep their bytes.
const QByteArray GoodConfig = "[Server]\nhost=10.0.0.8\n";
// Same length as GoodConfig and different in one digit of the host, so the tests can tell the two
// apart only by comparing the bytes, not the sizes.
const QByteArray OldBackup = "[Server]\nhost=10.0.0.1\n";
const QByteArray Zeros(4096, '\0');

// Makes every write beyond a few bytes fail, as a full disk does, for root as well.
class FullDisk
{
public:
    // The limit holds for the whole process, the test's own files included, so files longer than
    // 16 bytes must be written before the object is made.
    FullDisk()
    {
#if defined(Q_OS_UNIX)
        // Passing the limit raises SIGXFSZ, whose default action ends the process. With the signal
        // ignored, the write fails with an error instead, which the code under test can handle.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without special rights.
        limit.rlim_cur = 16;
        m_bActive = setrlimit(RLIMIT_FSIZE, &limit) == 0;
#endif
    }
    ~FullDisk()
    {
#if defined(Q_OS_UNIX)
        // The limit goes first and the signal handler second; the other way round, a write in
        // between could still pass the limit and end the process.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
#endif
    }
    bool IsActive() const
    {
        return m_bActive;
    }

private:
    // Stays false where the limit was not set, which includes systems other than Unix; the caller
    // then skips the row.
    bool m_bActive = false;
#if defined(Q_OS_UNIX)
    rlimit m_previous {};
    void (*m_previousHandler)(int) = nullptr;
#endif
};

QByteArray bigConfig()
{
    // The 2000 keys come to about 70 KB, so under FullDisk a copy fails after its first 16 bytes.
    // The text is the same on each call, which lets the tests call it again for the expected
    // bytes.
    QByteArray bytes = "[Cameras]\n";
    for (int i = 0; i < 2000; ++i)
        bytes += "camera" + QByteArray::number(i) + "=rtsp://10.0.0." + QByteArray::number(i % 250)
            + "/stream\n";
    return bytes;
}

} // namespace

class TestConfigBackup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void hasDataLooksAtTheFirstTenBytesOfTheFirstLine_data();
    void hasDataLooksAtTheFirstTenBytesOfTheFirstLine();
    void missingFileOrFolderHasNoData();
    void backupCopiesAFileWithData();
    void backupReplacesAnOlderBackup();
    void damagedFileNeverReplacesItsBackup_data();
    void damagedFileNeverReplacesItsBackup();
    void damagedFileIsRestoredFromItsBackup_data();
    void damagedFileIsRestoredFromItsBackup();
    void fileWithDataIsNeverRestored();
    void damagedBackupRestoresNothing();
    void failedCopyLeavesTheOldFile_data();
    void failedCopyLeavesTheOldFile();

private:
    QString path(const QString &strName) const { return m_dir->filePath(strName); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestConfigBackup::init()
{
    // Qt Test calls init() before each row. The assignment deletes the previous folder with its
    // files, so no row finds what another left.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestConfigBackup::hasDataLooksAtTheFirstTenBytesOfTheFirstLine_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("hasData");
    QTest::newRow("section header") << GoodConfig << true;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("4096 zero bytes") << Zeros << false;
    QTest::newRow("single line feed") << QByteArray("\n") << true;
    // The length is given because a QByteArray made from a plain C string ends at the first zero
    // byte, which would turn this row into a second empty file.
    QTest::newRow("zeros ended by a line feed") << QByteArray("\0\0\0\n", 4) << true;
    QTest::newRow("byte order mark then bracket") << QByteArray("\xEF\xBB\xBF[Server]\n") << true;
    QTest::newRow("byte order mark alone") << QByteArray("\xEF\xBB\xBF") << false;
    QTest::newRow("ones and high bytes")
        << QByteArray("\x01\x80\xFF\x01\xC3\xA9\x01\x01", 8) << false;
    // Nine zeros put the letter at index 9, the last byte looked at; the next row puts it at index
    // 10, where it no longer counts.
    QTest::newRow("letter as tenth byte") << QByteArray(9, '\0') + "A" << true;
    QTest::newRow("letter as eleventh byte") << QByteArray(10, '\0') + "A" << false;
    // The first line holds no letter, but it ends in a line feed within ten bytes, which already
    // counts as data in the row of zeros above.
    QTest::newRow("letter on the second line") << QByteArray("\x01\x01\r", 3) + QByteArray(1, '\0')
            + "\n[Server]\n" << true;
    QTest::newRow("binary without text bytes")
        << QByteArray("\x00\x01\x90\xFE\x00\x01\x90\xFE\x00\x01\x90\xFE", 12) << false;
}

void TestConfigBackup::hasDataLooksAtTheFirstTenBytesOfTheFirstLine()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, hasData);
    const QString strPath = path(QStringLiteral("probe.ini"));
    QVERIFY(WriteBytes(strPath, content));
    QCOMPARE(CommonFun::CheckFileHasData(strPath), hasData);
    // The object is bound to a file that does not exist, so the answer can only come from the path
    // passed to CheckIniFile.
    const CIniFile iniFile(path(QStringLiteral("other.ini")));
    QCOMPARE(iniFile.CheckIniFile(strPath), hasData);
}

void TestConfigBackup::missingFileOrFolderHasNoData()
{
    QVERIFY(!CommonFun::CheckFileHasData(path(QStringLiteral("missing.ini"))));
    // The folder does exist, so a check for existence alone would not be enough here.
    QVERIFY(!CommonFun::CheckFileHasData(m_dir->path()));
    QVERIFY(!CommonFun::CheckFileHasData(QString()));
}

void TestConfigBackup::backupCopiesAFileWithData()
{
    const QString strPath = path(QStringLiteral("client.ini"));
    QVERIFY(WriteBytes(strPath, bigConfig()));
    CommonFun::BackupConfigFile(strPath);
    QCOMPARE(ReadBytes(strPath + QStringLiteral(".usertmp")), bigConfig());
    QCOMPARE(ReadBytes(strPath), bigConfig());
    // The file and its backup make two entries. A temporary file left by the copy, even a hidden
    // one, would make three.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestConfigBackup::backupReplacesAnOlderBackup()
{
    const QString strPath = path(QStringLiteral("client.ini"));
    QVERIFY(WriteBytes(strPath, GoodConfig));
    // The old backup is far longer than the new content, so a copy that overwrote it without
    // cutting it would leave old keys at the end.
    QVERIFY(WriteBytes(strPath + QStringLiteral(".usertmp"), bigConfig()));
    CommonFun::BackupConfigFile(strPath);
    QCOMPARE(ReadBytes(strPath + QStringLiteral(".usertmp")), GoodConfig);
}

void TestConfigBackup::damagedFileNeverReplacesItsBackup_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("4096 zero bytes") << Zeros;
}

void TestConfigBackup::damagedFileNeverReplacesItsBackup()
{
    QFETCH(QByteArray, content);
    const QString strPath = path(QStringLiteral("client.ini"));
    QVERIFY(WriteBytes(strPath, content));
    QVERIFY(WriteBytes(strPath + QStringLiteral(".usertmp"), OldBackup));
    CommonFun::BackupConfigFile(strPath);
    QCOMPARE(ReadBytes(strPath + QStringLiteral(".usertmp")), OldBackup);

    // Without a backup the damaged file must not become the first one either.
    QFile::remove(strPath + QStringLiteral(".usertmp"));
    CommonFun::BackupConfigFile(strPath);
    QVERIFY(!QFile::exists(strPath + QStringLiteral(".usertmp")));
}

void TestConfigBackup::damagedFileIsRestoredFromItsBackup_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("4096 zero bytes") << true << Zeros;
    QTest::newRow("empty file") << true << QByteArray();
    QTest::newRow("missing file") << false << QByteArray();
}

void TestConfigBackup::damagedFileIsRestoredFromItsBackup()
{
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, content);
    const QString strPath = path(QStringLiteral("client.ini"));
    if (fileExists)
        QVERIFY(WriteBytes(strPath, content));
    QVERIFY(WriteBytes(strPath + QStringLiteral(".usertmp"), OldBackup));
    // The result is the name of the file itself, not of the backup, even after a restore: the
    // content changes and the path stays.
    QCOMPARE(CommonFun::GetHasBackupConfigFileName(strPath), strPath);
    QCOMPARE(ReadBytes(strPath), OldBackup);
    // A restore copies the backup and does not move it, so it is there for the next damage.
    QCOMPARE(ReadBytes(strPath + QStringLiteral(".usertmp")), OldBackup);
    const CIniFile iniFile(strPath);
    QCOMPARE(iniFile.ReadValue(QStringLiteral("Server"), QStringLiteral("host")).toString(),
             QStringLiteral("10.0.0.1"));
}

void TestConfigBackup::fileWithDataIsNeverRestored()
{
    const QString strPath = path(QStringLiteral("client.ini"));
    QVERIFY(WriteBytes(strPath, GoodConfig));
    QVERIFY(WriteBytes(strPath + QStringLiteral(".usertmp"), OldBackup));
    QCOMPARE(CommonFun::GetHasBackupConfigFileName(strPath), strPath);
    QCOMPARE(ReadBytes(strPath), GoodConfig);
}

void TestConfigBackup::damagedBackupRestoresNothing()
{
    const QString strPath = path(QStringLiteral("client.ini"));
    QVERIFY(WriteBytes(strPath, Zeros));
    // Backup and file both lack data but differ in size, 0 against 4096 bytes, so a restore would
    // show as an emptied file.
    QVERIFY(WriteBytes(strPath + QStringLiteral(".usertmp"), QByteArray()));
    QCOMPARE(CommonFun::GetHasBackupConfigFileName(strPath), strPath);
    QCOMPARE(ReadBytes(strPath), Zeros);

    const QString strMissing = path(QStringLiteral("none.ini"));
    QCOMPARE(CommonFun::GetHasBackupConfigFileName(strMissing), strMissing);
    QVERIFY(!QFile::exists(strMissing));
    QCOMPARE(CommonFun::GetHasBackupConfigFileName(QString()), QString());
}

void TestConfigBackup::failedCopyLeavesTheOldFile_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("backup on a full disk") << false << false;
    QTest::newRow("restore on a full disk") << true << false;
    QTest::newRow("backup in a read-only folder") << false << true;
    QTest::newRow("restore in a read-only folder") << true << true;
}

void TestConfigBackup::failedCopyLeavesTheOldFile()
{
    QFETCH(bool, restore);
    QFETCH(bool, readOnlyFolder);
    // The permission rows lock this sub-folder, while the temporary folder around it stays
    // writable.
    const QString strFolder = path(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(strFolder));
    const QString strPath = strFolder + QStringLiteral("/client.ini");
    const QString strBackup = strPath + QStringLiteral(".usertmp");
    // The copy source is large and holds data; the copy target holds what must survive.
    const QString strSource = restore ? strBackup : strPath;
    const QString strTarget = restore ? strPath : strBackup;
    // For a restore the target must itself be without data, or no copy would be tried at all. The
    // zeros thus start the restore and are also the bytes that must survive it.
    const QByteArray survivor = restore ? Zeros : OldBackup;
    QVERIFY(WriteBytes(strSource, bigConfig()));
    QVERIFY(WriteBytes(strTarget, survivor));

    // The arg() call with several arguments fills all places in one pass, so a percent sign in a
    // path is not taken for a place. The paths are escaped because a dot would match any
    // character.
    const QRegularExpression warning(
        QStringLiteral("^---FyGUI--- CommonFun::%1: cannot copy \"%2\" to \"%3\" \\(.+\\); \"%3\" "
                       "keeps its previous content$")
            .arg(QLatin1String(restore ? "GetHasBackupConfigFileName" : "BackupConfigFile"),
                 QRegularExpression::escape(strSource), QRegularExpression::escape(strTarget)));
    {
        std::unique_ptr<FullDisk> fullDisk;
        if (readOnlyFolder) {
            QVERIFY(QFile::setPermissions(strFolder, QFile::ReadOwner | QFile::ExeOwner));
            if (CanWriteDespitePermissions(strFolder)) {
                // QSKIP leaves the function at once and the reset at the end is not reached, so
                // the permissions are given back here.
                QFile::setPermissions(strFolder,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QSKIP("permission bits do not stop this user (root); the full-disk rows cover "
                      "the failed copy");
            }
        } else {
            fullDisk = std::make_unique<FullDisk>();
            if (!fullDisk->IsActive())
                QSKIP("this system cannot limit the file size");
        }
        // This has to come before the call. Qt Test also fails the row if the announced warning
        // does not appear.
        QTest::ignoreMessage(QtWarningMsg, warning);
        if (restore)
            QCOMPARE(CommonFun::GetHasBackupConfigFileName(strPath), strPath);
        else
            CommonFun::BackupConfigFile(strPath);
    }
    // Deleting files needs write permission on their folder, so without this the temporary folder
    // could not be removed.
    QFile::setPermissions(strFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(ReadBytes(strTarget), survivor);
    QCOMPARE(ReadBytes(strSource), bigConfig());
    QCOMPARE(QDir(strFolder).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

QTEST_APPLESS_MAIN(TestConfigBackup)
#include "tst_configbackup.moc"
