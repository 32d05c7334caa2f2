// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UtilityFiles.h"

#include "FyGui/FyDir.h"
#include "UI/Common/CommonFun.h"
#include "UI/LocalIniFile/IniFile.h"
#include "UI/LocalIniFile/LocalIniFile.h"
#include "UI/LocalIniFile/QIniFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <functional>
#include <unistd.h>

using UICommonMdl::CIniFile;
using UICommonMdl::CLocalIniFile;
using UICommonMdl::CommonFun;
using UICommonMdl::IniWriteStatus;

// Every write path of the configuration files, run through every failure point a disk can
// give it: the fault-injection shim (preloaded; see main) fails the Nth file system call under
// the test's folder, for every N the path makes, once with EIO and once as a disk that fills
// up (ENOSPC from then on, the write that meets it cut in half). Afterwards each file holds
// its old or its new content, never less; a reported success means the new content; a
// reported failure comes with one warning; no staging file is left; and a read gives what the
// disk holds.

namespace {

using ArmFunction = void (*)(const char *, long, int, int);
using DisarmFunction = long (*)();
using TriggeredFunction = int (*)();

// Looks the shim's entry point up by name at run time, so the program links without it. The result
// is null when the shim is not loaded, and main uses that to decide whether to start again.
ArmFunction armFault()
{
    return reinterpret_cast<ArmFunction>(dlsym(RTLD_DEFAULT, "uicommon_fault_arm"));
}

// Set before main restarts the process. If the shim is still absent after that, main finds the
// variable and runs the tests instead of restarting forever.
const char *const ReexecVariable = "UICOMMON_FAULT_REEXEC";

// Puts the [Server] section last, behind all the camera lines, so a file cut short anywhere before
// its end loses the port. With 300 cameras the result is a little over 10 KB.
QByteArray manyKeys(int iCount, const QByteArray &port)
{
    QByteArray bytes = "[Cameras]\n";
    for (int i = 0; i < iCount; ++i)
        bytes += "camera" + QByteArray::number(i) + "=rtsp://10.0.0." + QByteArray::number(i % 250)
            + "/stream\n";
    bytes += "\n[Server]\nhost=10.0.0.8\nport=" + port + "\n";
    return bytes;
}

const QByteArray OldConfig = manyKeys(300, "8080");
// Differs from OldConfig in content and size, so a snapshot shows whether the backup was replaced.
const QByteArray OldBackup = "[Server]\nhost=10.0.0.1\nport=80\n";
// Stands in a snapshot for a file that does not exist, which keeps that state distinct from an
// existing file of zero bytes.
const QString Absent = QStringLiteral("<absent>");

// One write path: the files it may change, how to lay out the folder before, and the
// operation, which tells whether it reported success.
struct WritePath
{
    // Names relative to the run's folder. Only these files are compared, so a path that touches a
    // second file must list it here.
    QStringList files;
    // Called before the shim is armed, so the calls it makes are neither counted nor failed.
    std::function<void(const QString &)> prepare;
    // The only step that runs between arm and disarm.
    std::function<bool(const QString &)> run;
    // The value a fresh read gives for the old and for the new content (empty: not checked).
    QString strOldValue;
    // The port is checked as soon as one of the two values is set. A null value on the other side
    // then means that the file must hold no port, as after RemoveValue.
    QString strNewValue;
};

// Maps each name to the bytes on disk, so two states of a folder compare with a single ==. A link
// is followed: its entry holds the content of its target.
QMap<QString, QByteArray> snapshot(const QString &strFolder, const QStringList &files)
{
    QMap<QString, QByteArray> state;
    for (const QString &strFile : files) {
        const QString strPath = strFolder + QLatin1Char('/') + strFile;
        state.insert(strFile, QFileInfo::exists(strPath) ? ReadBytes(strPath) : Absent.toUtf8());
    }
    return state;
}

// Read from the bytes on disk, not through QSettings: its process-wide cache may serve a file
// replaced with one of the same size within its time resolution.
QString portOnDisk(const QString &strPath)
{
    QFile file(strPath);
    // A file that cannot be opened gives the same null string as a file without the key, which is
    // what the paths with a null old value expect.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    bool bServer = false;
    const QList<QByteArray> lstLines = file.readAll().split('\n');
    for (const QByteArray &line : lstLines) {
        // Each header line switches the flag on or off, so a port key in another section is not
        // taken. The whole line must match: "[Server]" followed by a blank would not count.
        if (line.startsWith('['))
            bServer = line == "[Server]";
        else if (bServer && line.startsWith("port="))
            return QString::fromUtf8(line.mid(5));
    }
    return QString();
}

// Maps a row's name to its operation. The names must match those in the _data function letter for
// letter, because a name that matches no case falls through to the last one, the restore from a
// backup. The lambdas capture by value since they outlive this call inside the returned WritePath.
WritePath writePath(const QString &strName)
{
    const QString strIni = QStringLiteral("client.ini");
    const QString strBackup = QStringLiteral("client.ini.usertmp");
    const auto writeOld = [=](const QString &strFolder) {
        WriteBytes(strFolder + QLatin1Char('/') + strIni, OldConfig);
    };
    const auto iniPath
        = [=](const QString &strFolder) { return strFolder + QLatin1Char('/') + strIni; };
    // Writes the port and checks that the same object then reads what the disk holds.
    const auto writePort = [=](const QString &strFolder) {
        CIniFile iniFile(iniPath(strFolder));
        iniFile.WriteValue(QStringLiteral("Server"), QStringLiteral("port"), 9090);
        const QString strRead
            = iniFile.ReadValue(QStringLiteral("Server"), QStringLiteral("port")).toString();
        // A failed write must not leave the new port in the object's memory while the disk still
        // holds the old one. QVERIFY cannot be used in a lambda that returns bool, so a mismatch
        // ends the whole process through qFatal.
        if (strRead != portOnDisk(iniPath(strFolder)))
            qFatal("the object reads port %s, the disk holds %s", qPrintable(strRead),
                   qPrintable(portOnDisk(iniPath(strFolder))));
        return iniFile.GetWriteStatus() == IniWriteStatus::Ok;
    };

    if (strName == QLatin1String("CIniFile::WriteValue"))
        return { { strIni }, writeOld, writePort, QStringLiteral("8080"), QStringLiteral("9090") };
    // Nothing is laid out beforehand, so the old state is the absent file and the old port is
    // null.
    if (strName == QLatin1String("CIniFile::WriteValue of a new file"))
        return { { strIni }, [](const QString &) {}, writePort, QString(), QStringLiteral("9090") };
    // Both names are watched, the link and the file behind it, so new content that reached only
    // one of them would show against the reference run.
    if (strName == QLatin1String("CIniFile::WriteValue through a link in the folder"))
        return { { strIni, QStringLiteral("real.ini") },
                 [=](const QString &strFolder) {
                     WriteBytes(strFolder + QStringLiteral("/real.ini"), OldConfig);
                     // The target is relative, so each run's link points to the real.ini of its
                     // own folder.
                     QFile::link(QStringLiteral("real.ini"), iniPath(strFolder));
                 },
                 writePort,
                 QStringLiteral("8080"),
                 QStringLiteral("9090") };
    if (strName == QLatin1String("CIniFile::RemoveValue"))
        return { { strIni },
                 writeOld,
                 [=](const QString &strFolder) {
                     CIniFile iniFile(iniPath(strFolder));
                     iniFile.RemoveValue(QStringLiteral("Server"), QStringLiteral("port"));
                     return iniFile.GetWriteStatus() == IniWriteStatus::Ok;
                 },
                 QStringLiteral("8080"),
                 QString() };
    if (strName == QLatin1String("Tarn::QIniFile::WriteValue"))
        return { { strIni },
                 writeOld,
                 [=](const QString &strFolder) {
                     Tarn::QIniFile iniFile(iniPath(strFolder));
                     iniFile.WriteValue(QStringLiteral("Server"), QStringLiteral("port"), 9090);
                     return iniFile.GetWriteStatus() == IniWriteStatus::Ok;
                 },
                 QStringLiteral("8080"),
                 QStringLiteral("9090") };
    if (strName == QLatin1String("CLocalIniFile::WriteValue"))
        return { { strIni },
                 writeOld,
                 [=](const QString &strFolder) {
                     // CLocalIniFile takes a bare file name and finds it in this base folder. The
                     // setting belongs to no object, so it is cleared again before returning and
                     // does not carry over to the next run.
                     FyGUI::FyDir::SetCurrentPath(strFolder);
                     bool bOk = false;
                     CLocalIniFile::WriteValue(QStringLiteral("Server"), QStringLiteral("port"),
                                               9090, strIni, &bOk);
                     FyGUI::FyDir::SetCurrentPath(QString());
                     return bOk;
                 },
                 QStringLiteral("8080"),
                 QStringLiteral("9090") };
    // Shared by the two backup cases. The configuration file is in their file lists too, so a
    // backup that damaged its source would be noticed.
    const auto backup = [=](const QString &strFolder) {
        bool bOk = false;
        CommonFun::BackupConfigFile(iniPath(strFolder), &bOk);
        return bOk;
    };
    if (strName == QLatin1String("BackupConfigFile over an old backup"))
        return { { strIni, strBackup },
                 [=](const QString &strFolder) {
                     writeOld(strFolder);
                     WriteBytes(strFolder + QLatin1Char('/') + strBackup, OldBackup);
                 },
                 backup,
                 QString(),
                 QString() };
    // The backup's old state is absence here: after a failure there may be no backup or a complete
    // one, but not a partial one.
    if (strName == QLatin1String("BackupConfigFile without a backup"))
        return { { strIni, strBackup }, writeOld, backup, QString(), QString() };
    // GetHasBackupConfigFileName restores a file of zero bytes from its backup.
    return { { strIni, strBackup },
             [=](const QString &strFolder) {
                 // The zeros contain no port line, so portOnDisk gives null for the old state.
                 // After the restore it must find the 8080 of OldConfig.
                 WriteBytes(iniPath(strFolder), QByteArray(4096, '\0'));
                 WriteBytes(strFolder + QLatin1Char('/') + strBackup, OldConfig);
             },
             [=](const QString &strFolder) {
                 bool bOk = false;
                 CommonFun::GetHasBackupConfigFileName(iniPath(strFolder), &bOk);
                 return bOk;
             },
             QString(),
             QStringLiteral("8080") };
}

// Global because a Qt message handler is a plain function and cannot carry state of its own. The
// test empties the list before each failure point.
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

// Keeps warnings for counting instead of printing them. Everything else goes on to the handler
// that was active before, including the qFatal message of writePort.
void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &strText)
{
    if (type == QtWarningMsg)
        g_warnings << strText;
    else
        g_previousHandler(type, context, strText);
}

} // namespace

// One test function, run once per row of the table. Each row first makes a clean reference run to
// learn the old state, the new state and the number of calls, then repeats the operation once for
// each of those calls with that call failing.
class TestConfigFaults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyFailurePointKeepsOldOrNewContent_data();
    void everyFailurePointKeepsOldOrNewContent();
};

// Gives two rows for each of the nine paths, 18 in all. The column names must equal the variable
// names in the QFETCH lines of the test.
void TestConfigFaults::everyFailurePointKeepsOldOrNewContent_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("sticky");
    const QStringList paths = { QStringLiteral("CIniFile::WriteValue"),
                                QStringLiteral("CIniFile::WriteValue of a new file"),
                                QStringLiteral("CIniFile::WriteValue through a link in the folder"),
                                QStringLiteral("CIniFile::RemoveValue"),
                                QStringLiteral("Tarn::QIniFile::WriteValue"),
                                QStringLiteral("CLocalIniFile::WriteValue"),
                                QStringLiteral("BackupConfigFile over an old backup"),
                                QStringLiteral("BackupConfigFile without a backup"),
                                QStringLiteral("GetHasBackupConfigFileName") };
    for (const QString &strPath : paths) {
        QTest::newRow(qPrintable(strPath + QStringLiteral(", disk fills up")))
            << strPath << int(ENOSPC) << true;
        QTest::newRow(qPrintable(strPath + QStringLiteral(", one I/O error")))
            << strPath << int(EIO) << false;
    }
}

void TestConfigFaults::everyFailurePointKeepsOldOrNewContent()
{
    QFETCH(QString, path);
    QFETCH(int, error);
    QFETCH(bool, sticky);
    const auto arm = armFault();
    const auto disarm
        = reinterpret_cast<DisarmFunction>(dlsym(RTLD_DEFAULT, "uicommon_fault_disarm"));
    const auto triggered
        = reinterpret_cast<TriggeredFunction>(dlsym(RTLD_DEFAULT, "uicommon_fault_triggered"));
    // All three entry points are checked before the first is called, since calling through a null
    // pointer would crash the test.
    QVERIFY2(arm && disarm && triggered, "the fault-injection shim is not loaded");

    const QTemporaryDir tempDir;
    QVERIFY(tempDir.isValid());
    // The leading :: is needed: the new variable has the same name as the function and already
    // hides it within its own initializer.
    const WritePath writePath = ::writePath(path);
    // Each run gets a folder of its own: QSettings keeps what it read of a path for as long as
    // the file's size and time look the same.
    const auto runFolder = [&](long nRun) {
        // The canonical path has the links in the temporary folder's own path resolved, so the
        // folder given to the shim is the real one.
        const QString strFolder
            = QDir(tempDir.path()).canonicalPath() + QStringLiteral("/run-%1").arg(nRun);
        QDir().mkpath(strFolder);
        writePath.prepare(strFolder);
        return strFolder;
    };

    // The reference run arms with call number 0. Calls are numbered from 1 in the loop below, so
    // nothing fails here and the shim only counts.
    const QString strReference = runFolder(0);
    const QMap<QString, QByteArray> oldState = snapshot(strReference, writePath.files);
    arm(QFile::encodeName(strReference).constData(), 0, 0, 0);
    QVERIFY2(writePath.run(strReference), "the write fails without a fault");
    // Disarmed before the snapshot, so that reading the files back does not add to the count.
    const long nCalls = disarm();
    const QMap<QString, QByteArray> newState = snapshot(strReference, writePath.files);
    // If old and new were equal, the checks below could not tell a kept file from a written one
    // and would pass without proving anything.
    QVERIFY2(newState != oldState, "the write changes nothing");
    // A very small count would mean that the shim does not see the operation's calls, and the loop
    // below would test next to nothing.
    QVERIFY2(nCalls > 3, qPrintable(QStringLiteral("only %1 calls counted").arg(nCalls)));

    int iFailures = 0;
    for (long nFailAt = 1; nFailAt <= nCalls; ++nFailAt) {
        const QString strFolder = runFolder(nFailAt);
        g_warnings.clear();
        // Installed only after the folder is prepared and removed before the first check, so the
        // list holds the operation's own warnings, and a check that returns early does not leave
        // the handler behind.
        g_previousHandler = qInstallMessageHandler(collectWarnings);
        arm(QFile::encodeName(strFolder).constData(), nFailAt, error, sticky ? 1 : 0);
        const bool bOk = writePath.run(strFolder);
        const bool bTriggered = triggered() != 0;
        disarm();
        qInstallMessageHandler(g_previousHandler);
        iFailures += bOk ? 0 : 1;

        const QString strPoint
            = QStringLiteral("failure at call %1 of %2 (%3)")
                  .arg(nFailAt)
                  .arg(nCalls)
                  .arg(QLatin1String(bOk ? "reported success" : "reported failure"));
        // Without the fault this run would be an ordinary write and say nothing about call
        // nFailAt.
        QVERIFY2(bTriggered, qPrintable(strPoint + QStringLiteral(": the fault never came")));
        const QMap<QString, QByteArray> state = snapshot(strFolder, writePath.files);
        // Each file is judged by itself, so one may be old while another is new. A reported
        // failure may also leave the new content, for example when the failing call comes after
        // the file was replaced.
        for (const QString &strFile : writePath.files) {
            QVERIFY2(state[strFile] == oldState[strFile] || state[strFile] == newState[strFile],
                     qPrintable(QStringLiteral("%1: %2 holds %3 bytes, neither old (%4) nor new "
                                               "(%5)")
                                    .arg(strPoint, strFile)
                                    .arg(state[strFile].size())
                                    .arg(oldState[strFile].size())
                                    .arg(newState[strFile].size())));
        }
        // Success is held to more than failure: every watched file must match the reference run,
        // not just one of the two states.
        if (bOk)
            QVERIFY2(state == newState,
                     qPrintable(strPoint + QStringLiteral(": not the new content")));
        QVERIFY2(bOk ? g_warnings.isEmpty() : g_warnings.size() == 1,
                 qPrintable(strPoint + QStringLiteral(": warnings: ")
                            + g_warnings.join(QStringLiteral(" | "))));
        // Hidden is included because a staging name may begin with a dot, and entryList would
        // leave such a file out.
        const QStringList leftovers = QDir(strFolder).entryList(
            { QStringLiteral("*.staging-*") }, QDir::Files | QDir::Hidden | QDir::System);
        QVERIFY2(leftovers.isEmpty(),
                 qPrintable(strPoint + QStringLiteral(": left ") + leftovers.join(' ')));
        if (!writePath.strNewValue.isNull() || !writePath.strOldValue.isNull()) {
            const QString strIni = QStringLiteral("client.ini");
            // Picks the expected port by what the file really holds, not by what was reported,
            // since a reported failure may go with either content.
            const bool bNew = state[strIni] == newState[strIni];
            QCOMPARE(portOnDisk(strFolder + QLatin1Char('/') + strIni),
                     bNew ? writePath.strNewValue : writePath.strOldValue);
        }
    }
    // The second number can be lower than the first: a path may survive a failed call and still
    // report success.
    qInfo("%s: %ld failure points, %d reported as failures", qPrintable(path), nCalls, iFailures);
}

// Runs the tests with the shim preloaded: the process starts itself again with LD_PRELOAD.
int main(int argc, char **argv)
{
    // A null result means that this process was started without the shim. The dynamic linker reads
    // LD_PRELOAD only at program start, so setting it has no effect until the process is executed
    // again.
    if (!armFault() && !qEnvironmentVariableIsSet(ReexecVariable)) {
        QByteArray preload = UICOMMON_FAULT_SHIM;
        // Libraries that were already to be preloaded are kept, behind the shim and separated by a
        // colon.
        if (qEnvironmentVariableIsSet("LD_PRELOAD"))
            preload += ':' + qgetenv("LD_PRELOAD");
        qputenv("LD_PRELOAD", preload);
        // The sanitizers' runtime would otherwise insist on coming first.
        QByteArray asanOptions = qgetenv("ASAN_OPTIONS");
        asanOptions
            += asanOptions.isEmpty() ? "verify_asan_link_order=0" : ":verify_asan_link_order=0";
        qputenv("ASAN_OPTIONS", asanOptions);
        qputenv(ReexecVariable, "1");
        // Replaces this process and passes the same arguments, so a choice of tests on the command
        // line survives. It returns only when it fails, so the lines after it are the error path.
        execv("/proc/self/exe", argv);
        std::perror("cannot start the test again with the fault-injection shim");
        return 1;
    }
    QCoreApplication app(argc, argv);
    TestConfigFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_configfaults.moc"
