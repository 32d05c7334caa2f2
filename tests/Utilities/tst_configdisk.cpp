// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UtilityFiles.h"

#include "FyGui/FyDir.h"
#include "UI/Common/CommonFun.h"
#include "UI/LocalIniFile/IniFile.h"
#include "UI/LocalIniFile/LocalIniFile.h"
#include "UI/LocalIniFile/QIniFile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <sys/statvfs.h>

using UICommonMdl::CIniFile;
using UICommonMdl::CLocalIniFile;
using UICommonMdl::CommonFun;
using UICommonMdl::IniWriteStatus;

// Configuration files on a hostile disk: full, read-only, damaged, linked elsewhere, locked by
// a killed writer, huge.

namespace {

// Puts CIniFile, CLocalIniFile and the backup functions of CommonFun in front of real obstacles. A
// test prepares the bytes, sets up the obstacle, announces the expected warning, makes the call
// and then compares the reported result with the bytes on disk; a failed write must leave the old
// content whole. init() makes a new temporary folder for each row, and SmallDisk mounts a tiny
// file system inside it, without which its tests are skipped. main() has a second role: with an
// environment variable set, it is the endless writer that killedWriterLeavesAWholeFile starts and
// kills.
QByteArray keys300(const QByteArray &port)
{
    QByteArray bytes = "[Server]\nhost=10.0.0.8\nport=" + port + "\n\n[Cameras]\n";
    // The loop stops by size, not by count, so the text ends just above 13800 bytes whatever the
    // port is. With 4 KB pages that takes four pages on a tmpfs, which the rows with free space
    // rely on.
    for (int i = 0; bytes.size() < 13800; ++i)
        bytes += "cam" + QByteArray::number(i) + "=rtsp://10.0.0." + QByteArray::number(i % 250)
            + "/s\n";
    return bytes;
}

// 60 bytes in six lines, the blank one included: short enough for cutFilesNeverReplaceTheBackup to
// try every cut.
const QByteArray Small = "[Server]\nhost=10.0.0.8\nport=8080\n\n[Display]\nfullScreen=true\n";

// A small tmpfs mounted for the test (root only), filled up to leave a given room.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &strFolder)
        : m_strFolder(strFolder)
    {
        // The mount point has to exist before mount is called.
        QDir().mkpath(strFolder);
        // execute() waits for the command and gives its exit code, or a negative number if it
        // could not start. Comparing with 0 therefore covers a missing command and missing rights
        // alike.
        m_bMounted = QProcess::execute(QStringLiteral("mount"),
                                       { QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                         QStringLiteral("-o"), QStringLiteral("size=64k"),
                                         QStringLiteral("tmpfs"), strFolder })
            == 0;
    }
    ~SmallDisk()
    {
        // A mount point cannot be removed, so this must happen before the temporary folder is
        // deleted. It does, because the disk is a local of the test while m_dir outlives it.
        // Objects declared after the disk are destroyed before it, which closes their files in
        // time for umount.
        if (m_bMounted)
            QProcess::execute(QStringLiteral("umount"), { m_strFolder });
    }
    bool IsMounted() const { return m_bMounted; }
    qint64 FreeBytes() const
    {
        // The word struct is needed because statvfs is also the name of the function called below.
        struct statvfs info
        { };
        statvfs(QFile::encodeName(m_strFolder).constData(), &info);
        // The blocks are counted in units of f_frsize. Both factors are widened first, so the
        // product is computed in 64 bits.
        return qint64(info.f_bavail) * qint64(info.f_frsize);
    }
    // Fills the disk so that iFreeBytes stay free.
    bool LeaveFree(qint64 iFreeBytes)
    {
        // With 48 KB free and 8 KB asked for, the filler takes 40 KB. Files that the test needs
        // must be written before this, as they find only the remainder afterwards.
        const qint64 iFill = FreeBytes() - iFreeBytes;
        // Less is free than was asked for, and a filler cannot make room.
        if (iFill < 0)
            return false;
        return iFill == 0
            || WriteBytes(m_strFolder + QStringLiteral("/filler"), QByteArray(int(iFill), 'x'));
    }
    bool SetReadOnly(bool bReadOnly)
    {
        // The remount keeps the files in place. The kernel refuses the change to read-only while a
        // file on the disk is open for writing, so writers have to be closed first.
        return QProcess::execute(
                   QStringLiteral("mount"),
                   { QStringLiteral("-o"),
                     bReadOnly ? QStringLiteral("remount,ro") : QStringLiteral("remount,rw"),
                     m_strFolder })
            == 0;
    }

private:
    QString m_strFolder;
    bool m_bMounted = false;
};

} // namespace

class TestConfigDisk : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void fullDiskKeepsTheWholeFile_data();
    void fullDiskKeepsTheWholeFile();
    void fullDiskKeepsTheBackup_data();
    void fullDiskKeepsTheBackup();
    void readOnlyMountReadsWhatTheDiskHolds();
    void cutFilesNeverReplaceTheBackup();
    void formatErrorsAreThoseQtReports_data();
    void formatErrorsAreThoseQtReports();
    void linkOutOfTheFolderIsNotFollowed_data();
    void linkOutOfTheFolderIsNotFollowed();
    void linkInTheFolderIsFollowed();
    void localNamesStayInTheBaseFolder_data();
    void localNamesStayInTheBaseFolder();
    void staleLockIsTakenOver_data();
    void staleLockIsTakenOver();
    void heldLockFailsTheWrite();
    void killedWriterLeavesAWholeFile();
    void hugeFileIsRefused();

private:
    QString path(const QString &strName) const { return m_dir->filePath(strName); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestConfigDisk::init()
{
    // This deletes the folder of the previous row, whose SmallDisk was unmounted when that row
    // ended.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestConfigDisk::fullDiskKeepsTheWholeFile_data()
{
    QTest::addColumn<int>("freeKB");
    QTest::addColumn<bool>("written");
    QTest::newRow("0 KB free") << 0 << false;
    QTest::newRow("4 KB free") << 4 << false;
    QTest::newRow("8 KB free") << 8 << false;
    // A complete second copy of the four-page file needs 16 KB. Here three pages fit and the
    // fourth does not, so the write breaks off late; the 24 KB of the next row are enough.
    QTest::newRow("12 KB free") << 12 << false;
    QTest::newRow("24 KB free") << 24 << true;
}

void TestConfigDisk::fullDiskKeepsTheWholeFile()
{
    QFETCH(int, freeKB);
    QFETCH(bool, written);
    SmallDisk disk(path(QStringLiteral("disk")));
    if (!disk.IsMounted())
        QSKIP("mounting a 64 KB tmpfs needs root; tst_configfaults fills the disk by injection");
    const QString strPath = path(QStringLiteral("disk/client.ini"));
    QVERIFY(WriteBytes(strPath, keys300("8080")));
    QVERIFY2(disk.LeaveFree(qint64(freeKB) * 1024), qPrintable(QString::number(disk.FreeBytes())));

    CIniFile iniFile(strPath);
    // The warning is announced only for the rows that fail, since an announced message that does
    // not come is itself a failure.
    if (!written)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("CIniFile::WriteValue: cannot write "
                                                               ".*the file keeps its previous")));
    iniFile.WriteValue(QStringLiteral("Server"), QStringLiteral("port"), 9090);
    // Both sides are booleans, so in the failing rows any status other than Ok will do.
    QCOMPARE(iniFile.GetWriteStatus() == IniWriteStatus::Ok, written);
    // What the same write gives on an ordinary disk.
    const QString strReference = path(QStringLiteral("reference.ini"));
    // The reference lies outside the small disk. In the failing rows it is left as written, so the
    // expected bytes are then the old content and one comparison serves both cases.
    QVERIFY(WriteBytes(strReference, keys300("8080")));
    if (written)
        CIniFile(strReference).WriteValue(QStringLiteral("Server"), QStringLiteral("port"), 9090);
    const QByteArray expected = ReadBytes(strReference);
    // The sizes are compared first because they give a short, readable message; the bytes are then
    // compared in QVERIFY2's plain sibling, which prints no long dump.
    QCOMPARE(ReadBytes(strPath).size(), expected.size());
    QVERIFY(ReadBytes(strPath) == expected);
    // The same object is asked again: after a failed write it must answer with the 8080 on disk
    // and not with the 9090 it was given.
    QCOMPARE(iniFile.ReadValue(QStringLiteral("Server"), QStringLiteral("port")).toString(),
             QString::fromLatin1(written ? "9090" : "8080"));
    // A staging file left behind would keep taking up space on a disk that is already full.
    QVERIFY(QDir(path(QStringLiteral("disk")))
                .entryList({ QStringLiteral("*.staging-*") }, QDir::Files | QDir::Hidden)
                .isEmpty());
}

void TestConfigDisk::fullDiskKeepsTheBackup_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<int>("freeKB");
    QTest::newRow("backup, 0 KB free") << false << 0;
    QTest::newRow("backup, 8 KB free") << false << 8;
    QTest::newRow("restore, 4 KB free") << true << 4;
}

void TestConfigDisk::fullDiskKeepsTheBackup()
{
    QFETCH(bool, restore);
    QFETCH(int, freeKB);
    SmallDisk disk(path(QStringLiteral("disk")));
    if (!disk.IsMounted())
        QSKIP("mounting a 64 KB tmpfs needs root; tst_configfaults fills the disk by injection");
    const QString strPath = path(QStringLiteral("disk/client.ini"));
    const QString strBackup = strPath + QStringLiteral(".usertmp");
    const QByteArray source = keys300("8080");
    // For a backup, the survivor is another good file that differs in its port. For a restore it
    // must be zeros, because a file with data is not restored.
    const QByteArray survivor = restore ? QByteArray(4096, '\0') : keys300("80");
    QVERIFY(WriteBytes(restore ? strBackup : strPath, source));
    QVERIFY(WriteBytes(restore ? strPath : strBackup, survivor));
    QVERIFY(disk.LeaveFree(qint64(freeKB) * 1024));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot copy")));
    // Starts as true, so a call that does not set it fails the test.
    bool bOk = true;
    if (restore)
        CommonFun::GetHasBackupConfigFileName(strPath, &bOk);
    else
        CommonFun::BackupConfigFile(strPath, &bOk);
    QVERIFY(!bOk);
    QVERIFY(ReadBytes(restore ? strPath : strBackup) == survivor);
    QVERIFY(ReadBytes(restore ? strBackup : strPath) == source);
}

void TestConfigDisk::readOnlyMountReadsWhatTheDiskHolds()
{
    SmallDisk disk(path(QStringLiteral("disk")));
    if (!disk.IsMounted())
        QSKIP("mounting a read-only tmpfs needs root");
    const QString strPath = path(QStringLiteral("disk/client.ini"));
    QVERIFY(WriteBytes(strPath, Small));
    // The file has to be written before this point, since the disk takes no change until it is
    // made writable again.
    QVERIFY(disk.SetReadOnly(true));
    {
        CIniFile iniFile(strPath);
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("CIniFile::WriteValue: cannot write")));
        iniFile.WriteValue(QStringLiteral("Server"), QStringLiteral("port"), 9090);
        // A disk that cannot be written is reported as AccessError, apart from Refused and
        // LockTimeout, which other tests expect.
        QCOMPARE(iniFile.GetWriteStatus(), IniWriteStatus::AccessError);
        QCOMPARE(iniFile.ReadValue(QStringLiteral("Server"), QStringLiteral("port")).toString(),
                 QStringLiteral("8080"));
        Tarn::QIniFile tarnFile(strPath);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("QIniFile::WriteValue")));
        tarnFile.WriteValue(QStringLiteral("Server"), QStringLiteral("port"), 9090);
        // No status is asked of this class here; that the old port is read back shows that the
        // failed write did not stay in memory.
        QCOMPARE(tarnFile.ReadValue(QStringLiteral("Server"), QStringLiteral("port")).toString(),
                 QStringLiteral("8080"));
    }
    QVERIFY(disk.SetReadOnly(false));
    QVERIFY(ReadBytes(strPath) == Small);
}

void TestConfigDisk::cutFilesNeverReplaceTheBackup()
{
    // Every cut of a good file, and every cut with its tail filled with zero bytes (as a disk
    // leaves a file whose size was written before its data).
    const QString strPath = path(QStringLiteral("client.ini"));
    const QString strBackup = strPath + QStringLiteral(".usertmp");
    int iBlindSpots = 0;
    // The loop stops one short of the full size, so the undamaged file is not among the 60 cuts.
    // Each is tried twice, with and without the zero tail.
    for (int iCut = 0; iCut < Small.size(); ++iCut) {
        for (const bool bZeroTail : { false, true }) {
            QByteArray damaged = Small.left(iCut);
            // The zeros bring the file back to 60 bytes, so its size gives no hint of the damage.
            if (bZeroTail)
                damaged += QByteArray(Small.size() - iCut, '\0');
            QVERIFY(WriteBytes(strPath, damaged));
            QVERIFY(WriteBytes(strBackup, Small));
            // Looks at the last byte that was kept: a cut at 9 leaves exactly "[Server]\n" and
            // counts as a line end. The test for iCut > 0 comes first so that index -1 is not
            // read.
            const bool bAtLineEnd = !bZeroTail && iCut > 0 && Small.at(iCut - 1) == '\n';
            QRegularExpression warning(QStringLiteral("BackupConfigFile: .* the backup keeps"));
            // A file without data, such as the empty one at cut 0, is turned down without this
            // warning, so announcing it there would fail the test.
            if (!bAtLineEnd && CommonFun::CheckFileHasData(strPath))
                QTest::ignoreMessage(QtWarningMsg, warning);
            bool bOk = false;
            CommonFun::BackupConfigFile(strPath, &bOk);
            if (bAtLineEnd) {
                // The one cut that looks whole: the backup then holds the same lines.
                ++iBlindSpots;
                QVERIFY(bOk);
                QVERIFY(ReadBytes(strBackup) == damaged);
            } else {
                QVERIFY2(!bOk && ReadBytes(strBackup) == Small,
                         qPrintable(QStringLiteral("cut at %1%2")
                                        .arg(iCut)
                                        .arg(QLatin1String(bZeroTail ? " with zeros" : ""))));
            }
        }
    }
    // Of the six line feeds the last is kept only by the whole file, which the loop leaves out.
    // That leaves five cuts, at 9, 23, 33, 34 and 44 bytes.
    QCOMPARE(iBlindSpots, Small.count('\n') - 1);
}

void TestConfigDisk::formatErrorsAreThoseQtReports_data()
{
    QTest::addColumn<QByteArray>("content");
    // This is not the expected result, which is taken from QSettings at run time. It only marks
    // rows where the backup must succeed although Qt reports an error.
    QTest::addColumn<bool>("soundDespiteQt");
    QTest::newRow("section and key") << QByteArray("[A]\nk=1\n") << false;
    QTest::newRow("open section") << QByteArray("[A\nk=1\n") << false;
    QTest::newRow("line without equals") << QByteArray("[A]\nnoequals\n") << false;
    QTest::newRow("comment") << QByteArray("[A]\n;c\nk=1\n") << false;
    QTest::newRow("hash line") << QByteArray("[A]\n#c\n") << false;
    QTest::newRow("continued line") << QByteArray("[A]\nk=\\\n1\n") << false;
    QTest::newRow("carriage returns") << QByteArray("[A]\r\nk=1\r\nbad\r\n") << false;
    QTest::newRow("indented") << QByteArray("  [A]\n  k=1\n") << false;
    // Qt flags a byte order mark as a format error but reads every key after it; files
    // written by hand often start with one.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[A]\nk=1\n") << true;
}

void TestConfigDisk::formatErrorsAreThoseQtReports()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, soundDespiteQt);
    const QString strPath = path(QStringLiteral("probe.ini"));
    QVERIFY(WriteBytes(strPath, content));
    const QSettings settings(strPath, QSettings::IniFormat);
    settings.allKeys(); // the status is known once the file was read
    // For the byte order mark Qt reports FormatError and soundDespiteQt is true, which gives
    // false: the backup is expected to succeed without a warning.
    const bool bQtError = settings.status() == QSettings::FormatError && !soundDespiteQt;
    const QString strBackup = strPath + QStringLiteral(".usertmp");
    QFile::remove(strBackup);
    if (bQtError)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("format error")));
    bool bOk = false;
    CommonFun::BackupConfigFile(strPath, &bOk);
    QCOMPARE(bOk, !bQtError);
}

void TestConfigDisk::linkOutOfTheFolderIsNotFollowed_data()
{
    QTest::addColumn<bool>("backup");
    QTest::newRow("configuration file") << false;
    QTest::newRow("backup file") << true;
}

void TestConfigDisk::linkOutOfTheFolderIsNotFollowed()
{
    QFETCH(bool, backup);
    QVERIFY(QDir().mkpath(path(QStringLiteral("config"))));
    // A sibling of the config folder, so the link made below really leaves the folder of the file.
    QVERIFY(QDir().mkpath(path(QStringLiteral("elsewhere"))));
    const QString strOutside = path(QStringLiteral("elsewhere/passwd"));
    const QByteArray outside = "root:x:0:0::/root:/bin/sh\n";
    QVERIFY(WriteBytes(strOutside, outside));
    const QString strPath = path(QStringLiteral("config/client.ini"));
    if (backup) {
        QVERIFY(WriteBytes(strPath, Small));
        QVERIFY(QFile::link(strOutside, strPath + QStringLiteral(".usertmp")));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("outside its own folder")));
        bool bOk = true;
        CommonFun::BackupConfigFile(strPath, &bOk);
        QVERIFY(!bOk);
    } else {
        QVERIFY(QFile::link(strOutside, strPath));
        CIniFile iniFile(strPath);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("outside its own folder")));
        iniFile.WriteValue(QStringLiteral("Server"), QStringLiteral("port"), 9090);
        // Refused rather than AccessError: the target could be written, but the link leads out of
        // the folder.
        QCOMPARE(iniFile.GetWriteStatus(), IniWriteStatus::Refused);
    }
    QVERIFY(ReadBytes(strOutside) == outside);
    // The link itself must remain too. Replacing it with a plain file would leave the outside file
    // untouched and pass the check above.
    QVERIFY(QFileInfo(backup ? strPath + QStringLiteral(".usertmp") : strPath).isSymLink());
}

void TestConfigDisk::linkInTheFolderIsFollowed()
{
    const QString strReal = path(QStringLiteral("real.ini"));
    QVERIFY(WriteBytes(strReal, Small));
    const QString strPath = path(QStringLiteral("client.ini"));
    // The relative target is resolved from the folder of the link, not from the current folder of
    // the process.
    QVERIFY(QFile::link(QStringLiteral("real.ini"), strPath));
    CIniFile iniFile(strPath);
    iniFile.WriteValue(QStringLiteral("Server"), QStringLiteral("port"), 9090);
    QCOMPARE(iniFile.GetWriteStatus(), IniWriteStatus::Ok);
    // Renaming a new file onto client.ini would replace the link and leave real.ini old, so the
    // write has to go to the file behind the link.
    QVERIFY(QFileInfo(strPath).isSymLink());
    QVERIFY(ReadBytes(strReal).contains("port=9090\n"));
}

void TestConfigDisk::localNamesStayInTheBaseFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << QStringLiteral("Local.ini") << true;
    QTest::newRow("sub-folder") << QStringLiteral("sub/Local.ini") << true;
    // Only a whole path part of two dots leads upwards, so a plain search for two dots in the name
    // would wrongly fail this row.
    QTest::newRow("dots in a name") << QStringLiteral("a..b.ini") << true;
    QTest::newRow("parent") << QStringLiteral("../Local.ini") << false;
    // Enters sub, returns to base and then climbs above it, so looking at the start of the name is
    // not enough.
    QTest::newRow("parent inside") << QStringLiteral("sub/../../Local.ini") << false;
    // A backslash is an ordinary character in Unix file names, but the name must be refused there
    // as well.
    QTest::newRow("backslash parent") << QStringLiteral("..\\Local.ini") << false;
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false;
    QTest::newRow("drive") << QStringLiteral("C:/Local.ini") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestConfigDisk::localNamesStayInTheBaseFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QVERIFY(QDir().mkpath(path(QStringLiteral("base/sub"))));
    FyGUI::FyDir::SetCurrentPath(path(QStringLiteral("base")));
    // This file lies one level above the base folder, just where ../Local.ini would lead.
    QVERIFY(WriteBytes(path(QStringLiteral("Local.ini")), Small));
    QCOMPARE(CLocalIniFile::IsValidFileName(name), valid);
    const QRegularExpression warning(QStringLiteral("leaves the base folder"));
    if (!valid)
        QTest::ignoreMessage(QtWarningMsg, warning);
    const QVariant value
        = CLocalIniFile::ReadValue(QStringLiteral("Server"), QStringLiteral("port"), name);
    // No row yields a value: valid names have no file in base yet, and the others are refused.
    // Following ../Local.ini would give 8080.
    QVERIFY(!value.isValid());
    // One announcement covers one message, so the write needs its own.
    if (!valid)
        QTest::ignoreMessage(QtWarningMsg, warning);
    // Starts as the opposite of the expected answer, so the call has to set it in every row.
    bool bOk = !valid;
    CLocalIniFile::WriteValue(QStringLiteral("Server"), QStringLiteral("port"), 9090, name, &bOk);
    QCOMPARE(bOk, valid);
    QVERIFY(ReadBytes(path(QStringLiteral("Local.ini"))) == Small);
    // The base folder was set through a static call and would otherwise outlast this test and its
    // temporary folder.
    FyGUI::FyDir::SetCurrentPath(QString());
}

void TestConfigDisk::staleLockIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("lockContent");
    QTest::addColumn<int>("ageSeconds");
    QTest::newRow("empty, left a minute ago") << QByteArray() << 60;
    // With an age of zero the lock cannot be taken over for being old; it has to be for being
    // empty.
    QTest::newRow("empty, just left") << QByteArray() << 0;
    // The first line is the process id. Linux hands out no id this high, so no running process can
    // own the lock.
    QTest::newRow("of a process that is gone") << QByteArray("2147483646\nwriter\n\n") << 0;
}

void TestConfigDisk::staleLockIsTakenOver()
{
    QFETCH(QByteArray, lockContent);
    QFETCH(int, ageSeconds);
    const QString strPath = path(QStringLiteral("client.ini"));
    QVERIFY(WriteBytes(strPath, Small));
    const QString strLock = strPath + QStringLiteral(".lock");
    QVERIFY(WriteBytes(strLock, lockContent));
    {
        QFile lock(strLock);
        QVERIFY(lock.open(QIODevice::ReadWrite));
        // The time is set after the content, because writing would move it back to the present.
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
    }
    CIniFile iniFile(strPath);
    iniFile.WriteValue(QStringLiteral("Server"), QStringLiteral("port"), 9090);
    QCOMPARE(iniFile.GetWriteStatus(), IniWriteStatus::Ok);
    QVERIFY(ReadBytes(strPath).contains("port=9090\n"));
    // The lock that was taken over has to be released and removed after the write.
    QVERIFY(!QFile::exists(strLock));
}

void TestConfigDisk::heldLockFailsTheWrite()
{
    const QString strPath = path(QStringLiteral("client.ini"));
    QVERIFY(WriteBytes(strPath, Small));
    // The owner is this very process, which is running, so the lock is not stale and must be
    // respected.
    QLockFile held(strPath + QStringLiteral(".lock"));
    QVERIFY(held.lock());
    CIniFile iniFile(strPath);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("held by another writer")));
    iniFile.WriteValue(QStringLiteral("Server"), QStringLiteral("port"), 9090);
    QCOMPARE(iniFile.GetWriteStatus(), IniWriteStatus::LockTimeout);
    // Reading still works while another holds the lock; only the write fails.
    QCOMPARE(iniFile.ReadValue(QStringLiteral("Server"), QStringLiteral("port")).toString(),
             QStringLiteral("8080"));
    held.unlock();
    // The same object can write once the lock is free, and its status follows the latest write
    // rather than keeping the earlier failure.
    iniFile.WriteValue(QStringLiteral("Server"), QStringLiteral("port"), 9090);
    QCOMPARE(iniFile.GetWriteStatus(), IniWriteStatus::Ok);
}

void TestConfigDisk::killedWriterLeavesAWholeFile()
{
    const QString strPath = path(QStringLiteral("client.ini"));
    QByteArray initial = "[Cameras]\n";
    for (int i = 0; i < 200; ++i)
        initial += "cam" + QByteArray::number(i) + "=rtsp://10.0.0." + QByteArray::number(i) + "\n";
    initial += "\n[Server]\ncounter=0\n";
    QVERIFY(WriteBytes(strPath, initial));
    // The 200 cameras and the counter. The writer replaces the counter's value and adds no key, so
    // the number holds however far it got.
    const int iKeyLines = 201;
    for (int iKill = 0; iKill < 12; ++iKill) {
        // The writer is this test program, started again to write the counter in a loop.
        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("UICOMMON_CONFIG_WRITER"), strPath);
        writer.setProcessEnvironment(environment);
        writer.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(writer.waitForStarted());
        // The writer prints its line after its first write has returned, so the kill cannot fall
        // into its start-up.
        QVERIFY(writer.waitForReadyRead(10000)); // it says when it writes
        // A random wait of 5 to 59 ms lets the twelve kills hit different moments of a write.
        QThread::msleep(QRandomGenerator::global()->bounded(5, 60));
        // On Unix this sends SIGKILL, which cannot be caught, so the writer gets no chance to
        // clean up.
        writer.kill();
        QVERIFY(writer.waitForFinished());

        const QByteArray bytes = ReadBytes(strPath);
        int iLines = 0;
        // The blank line between the sections and the empty piece after the last line feed are not
        // counted, nor are the section headers.
        for (const QByteArray &line : bytes.split('\n'))
            iLines += !line.isEmpty() && !line.startsWith('[') ? 1 : 0;
        QVERIFY2(bytes.endsWith('\n') && iLines == iKeyLines,
                 qPrintable(QStringLiteral("kill %1: %2 bytes, %3 key lines")
                                .arg(iKill)
                                .arg(bytes.size())
                                .arg(iLines)));
        // The next write gets the lock, a stale one included.
        CIniFile iniFile(strPath);
        iniFile.WriteValue(QStringLiteral("Server"), QStringLiteral("after"), iKill);
        QCOMPARE(iniFile.GetWriteStatus(), IniWriteStatus::Ok);
        // Takes the extra key out again, so that the next round counts 201 key lines too.
        iniFile.RemoveValue(QStringLiteral("Server"), QStringLiteral("after"));
        QCOMPARE(iniFile.GetWriteStatus(), IniWriteStatus::Ok);
    }
    // What a killed writer left beside the file went with the next write.
    QCOMPARE(QDir(m_dir->path())
                 .entryList({ QStringLiteral("*.staging-*") }, QDir::Files | QDir::Hidden),
             QStringList());
}

void TestConfigDisk::hugeFileIsRefused()
{
    const QString strPath = path(QStringLiteral("huge.ini"));
    {
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Four bytes of key, 1019 of value and the line feed make 1024 bytes, so 17 * 1024 such
        // lines are exactly 17 MB.
        const QByteArray line = "key=" + QByteArray(1019, 'v') + "\n";
        file.write("[Big]\n");
        for (int i = 0; i < 17 * 1024; ++i)
            file.write(line);
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("larger than 16 MB")));
    CIniFile iniFile(strPath);
    // The refusal is known before any write, as the constructor already looks at the file.
    QCOMPARE(iniFile.GetWriteStatus(), IniWriteStatus::Refused);
    QVERIFY(iniFile.ReadAllSecName().isEmpty());
    // With nothing read from the file, the caller's default of 7 comes back although the key
    // exists on disk.
    QCOMPARE(iniFile.ReadValue(QStringLiteral("Big"), QStringLiteral("key"), 7).toInt(), 7);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write .*larger")));
    iniFile.WriteValue(QStringLiteral("Big"), QStringLiteral("other"), 1);
    QCOMPARE(iniFile.GetWriteStatus(), IniWriteStatus::Refused);
    // The 6 bytes of the section header plus 17 MB give 17825798 bytes: the refused write changed
    // nothing.
    QCOMPARE(QFileInfo(strPath).size(), qint64(6 + 17 * 1024 * 1024));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("larger than 16 MB")));
    bool bOk = true;
    CommonFun::BackupConfigFile(strPath, &bOk);
    QVERIFY(!bOk);
    QVERIFY(!QFile::exists(strPath + QStringLiteral(".usertmp")));
}

// With UICOMMON_CONFIG_WRITER set, the program is the writer killedWriterLeavesAWholeFile
// kills: it rewrites the counter of that file until it is stopped.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString strWriterFile = qEnvironmentVariable("UICOMMON_CONFIG_WRITER");
    if (!strWriterFile.isEmpty()) {
        CIniFile iniFile(strWriterFile);
        // There is no end condition; the loop stops when the parent kills the process.
        for (int i = 1;; ++i) {
            iniFile.WriteValue(QStringLiteral("Server"), QStringLiteral("counter"), i);
            if (i == 1) {
                // Reported only after the first write has returned. The flush is needed because
                // output to a pipe is buffered and the parent would wait in vain.
                std::fputs("writing\n", stdout);
                std::fflush(stdout);
            }
        }
    }
    TestConfigDisk test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_configdisk.moc"
