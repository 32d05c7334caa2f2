// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UtilityFiles.h"

#include "FyGui/FyDir.h"
#include "UI/LocalIniFile/IniFile.h"
#include "UI/LocalIniFile/LocalIniFile.h"
#include "UI/LocalIniFile/QIniFile.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using UICommonMdl::CIniFile;
using UICommonMdl::CLocalIniFile;

namespace {

// Classic INI as a person writes it: a byte order mark, comments, a general key before the
// first section, quoted and unquoted commas, text outside ASCII.
const QByteArray ClassicIni = "\xEF\xBB\xBF"
                              "; written by hand\n"
                              "version=3\n"
                              "[Server]\n"
                              "; the first camera server\n"
                              "host=10.0.0.8\n"
                              "channels=1,2,3\n"
                              "spaced=a, b\n"
                              "quoted=\"north, south\"\n"
                              "name=\xE5\x8C\x97\xE9\x97\xA8\n"
                              "\n"
                              "[Display]\n"
                              "fullScreen=true\n";

// These names travel through the test table as strings and choose the content in damagedContent.
const QString DamagedZeros = QStringLiteral("zeros");
const QString DamagedBinary = QStringLiteral("binary");
const QString DamagedEmpty = QStringLiteral("empty");

// Any name other than the first two gives an empty array, which WriteBytes turns into the empty
// file of the third case.
QByteArray damagedContent(const QString &strKind)
{
    if (strKind == DamagedZeros)
        return QByteArray(4096, '\0');
    if (strKind == DamagedBinary) {
        QByteArray bytes;
        // The factor 37 is odd, so the low byte runs through all 256 values before it repeats: 11,
        // 48, 85 and so on. The 1024 bytes hold each value four times, among them zeros, line
        // breaks and brackets, and are the same on every run.
        for (int i = 0; i < 1024; ++i)
            bytes.append(char((i * 37 + 11) & 0xFF));
        return bytes;
    }
    return QByteArray();
}

} // namespace

// Each test works in a fresh folder made by init. Most lay out a file, act through one object and
// then check the bytes on disk or read through a second object, so that a value held only in the
// first object's memory does not pass for a written one.
class TestIniFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void newFileReadsDefaultsAndCreatesNothing();
    void readsClassicIniSyntax();
    void listValuesComeBackJoinedWithComma();
    void writeReachesTheDiskAtOnce();
    void removeReachesTheDiskAtOnce();
    void loadIniFileSwitchesToTheNewFile();
    void damagedFileReadsDefaultsAndIsRewrittenOnWrite_data();
    void damagedFileReadsDefaultsAndIsRewrittenOnWrite();
    void unwritableFileWarnsWithItsPath();
    void localIniFileLiesInTheBaseFolder();
    void qIniFileReadsAndWritesLikeCIniFile();
    void qIniFileWarnsWhenItCannotWrite();

private:
    // Only builds the name; it creates neither the file nor a folder in between.
    QString path(const QString &strName) const { return m_dir->filePath(strName); }
    // Held by pointer so that init can replace it. Destroying a QTemporaryDir deletes the folder
    // with its content.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// QtTest calls this before each test function and before each row of a table. The assignment
// removes the folder of the test before, so no file passes from one test to the next.
void TestIniFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestIniFile::newFileReadsDefaultsAndCreatesNothing()
{
    const QString strPath = path(QStringLiteral("new.ini"));
    CIniFile iniFile(strPath);
    QVERIFY(iniFile.ReadAllSecName().isEmpty());
    QCOMPARE(iniFile.ReadValue(QStringLiteral("Server"), QStringLiteral("host"),
                               QStringLiteral("127.0.0.1")),
             QVariant(QStringLiteral("127.0.0.1")));
    // Without a default, a missing key gives an invalid QVariant, which callers can tell apart
    // from an empty string.
    QVERIFY(!iniFile.ReadValue(QStringLiteral("Server"), QStringLiteral("host")).isValid());
    QVERIFY(!iniFile.CheckIniFile(strPath));
    // Checked last, so it covers all the calls above: neither the constructor nor reading nor
    // CheckIniFile may create the file.
    QVERIFY(!QFile::exists(strPath));
}

void TestIniFile::readsClassicIniSyntax()
{
    const QString strPath = path(QStringLiteral("classic.ini"));
    QVERIFY(WriteBytes(strPath, ClassicIni));
    const CIniFile iniFile(strPath);
    // The names come sorted, not in file order: Display stands after Server in the file. The
    // version key before the first section adds no name to the list.
    QCOMPARE(iniFile.ReadAllSecName(),
             QStringList({ QStringLiteral("Display"), QStringLiteral("Server") }));
    // An empty section name reaches the keys that stand before the first section.
    QCOMPARE(iniFile.ReadValue(QString(), QStringLiteral("version")).toInt(), 3);
    QCOMPARE(iniFile.ReadValue(QStringLiteral("Server"), QStringLiteral("host")),
             QVariant(QStringLiteral("10.0.0.8")));
    // The quotes make the comma part of one string, so the blank after it survives, unlike in the
    // unquoted "spaced" value.
    QCOMPARE(iniFile.ReadValue(QStringLiteral("Server"), QStringLiteral("quoted")),
             QVariant(QStringLiteral("north, south")));
    // The file holds the name as six UTF-8 bytes, which must come back as two characters.
    QCOMPARE(iniFile.ReadValue(QStringLiteral("Server"), QStringLiteral("name")),
             QVariant(QStringLiteral("\u5317\u95E8")));
    QCOMPARE(iniFile.ReadValue(QStringLiteral("Display"), QStringLiteral("fullScreen")).toBool(),
             true);
    QVERIFY(iniFile.CheckIniFile(strPath));
}

// QSettings by itself splits an unquoted value at its commas and returns a list. This test fixes
// that callers get one string instead, whether the list comes from the file, from a write or from
// the default.
void TestIniFile::listValuesComeBackJoinedWithComma()
{
    const QString strPath = path(QStringLiteral("lists.ini"));
    QVERIFY(WriteBytes(strPath, ClassicIni));
    CIniFile iniFile(strPath);
    const QVariant channels
        = iniFile.ReadValue(QStringLiteral("Server"), QStringLiteral("channels"));
    // The type is checked as well as the text, because callers that expect a string would get
    // nothing useful from toString on a list of several items.
    QCOMPARE(channels.userType(), int(QMetaType::QString));
    QCOMPARE(channels.toString(), QStringLiteral("1,2,3"));
    // The blank after the comma is lost: "a, b" is split into a and b and joined again as "a,b".
    QCOMPARE(iniFile.ReadValue(QStringLiteral("Server"), QStringLiteral("spaced")).toString(),
             QStringLiteral("a,b"));

    iniFile.WriteValue(QStringLiteral("Wall"), QStringLiteral("screens"),
                       QStringList({ QStringLiteral("left"), QStringLiteral("right") }));
    QCOMPARE(iniFile.ReadValue(QStringLiteral("Wall"), QStringLiteral("screens")),
             QVariant(QStringLiteral("left,right")));
    // The default goes through the same joining, so a caller gets the same type whether or not the
    // key exists.
    QCOMPARE(iniFile.ReadValue(QStringLiteral("Wall"), QStringLiteral("missing"),
                               QStringList({ QStringLiteral("x"), QStringLiteral("y") })),
             QVariant(QStringLiteral("x,y")));
}

void TestIniFile::writeReachesTheDiskAtOnce()
{
    const QString strPath = path(QStringLiteral("write.ini"));
    CIniFile iniFile(strPath);
    iniFile.WriteValue(QStringLiteral("Server"), QStringLiteral("port"), 8000);
    iniFile.WriteValue(QStringLiteral("Server"), QStringLiteral("name"),
                       QStringLiteral("\u5317\u95E8"));
    iniFile.WriteValue(QString(), QStringLiteral("version"), 4);

    // iniFile is still alive here, so the bytes must have been written by WriteValue itself and
    // not by the destructor.
    const QByteArray written = ReadBytes(strPath);
    QVERIFY(written.contains("[Server]\n"));
    QVERIFY(written.contains("port=8000\n"));
    // Text outside ASCII must stand in the file as plain UTF-8, not as escape sequences, so that a
    // person can read and edit it.
    QVERIFY(written.contains("name=\xE5\x8C\x97\xE9\x97\xA8\n"));
    // A key written with an empty section name lands under [General]. The second object below
    // reads it back with the empty name again.
    QVERIFY(written.contains("[General]\nversion=4\n"));

    const CIniFile other(strPath);
    QCOMPARE(other.ReadValue(QStringLiteral("Server"), QStringLiteral("port")).toInt(), 8000);
    QCOMPARE(other.ReadValue(QString(), QStringLiteral("version")).toInt(), 4);
}

void TestIniFile::removeReachesTheDiskAtOnce()
{
    const QString strPath = path(QStringLiteral("remove.ini"));
    QVERIFY(WriteBytes(strPath, ClassicIni));
    CIniFile iniFile(strPath);
    iniFile.RemoveValue(QStringLiteral("Server"), QStringLiteral("host"));
    QVERIFY(!iniFile.ReadValue(QStringLiteral("Server"), QStringLiteral("host")).isValid());
    // The sample has "host=" only once, so searching the whole file is enough to show that the
    // line is gone.
    QVERIFY(!ReadBytes(strPath).contains("host="));
    const CIniFile other(strPath);
    QVERIFY(!other.ReadValue(QStringLiteral("Server"), QStringLiteral("host")).isValid());
    // Removing one key rewrites the file, so a neighbour in the same section is checked too; its
    // list must come through unchanged.
    QCOMPARE(other.ReadValue(QStringLiteral("Server"), QStringLiteral("channels")).toString(),
             QStringLiteral("1,2,3"));
}

void TestIniFile::loadIniFileSwitchesToTheNewFile()
{
    const QString strFirst = path(QStringLiteral("first.ini"));
    const QString strSecond = path(QStringLiteral("second.ini"));
    QVERIFY(WriteBytes(strFirst, "[A]\nk=first\n"));
    QVERIFY(WriteBytes(strSecond, "[B]\nk=second\n"));
    CIniFile iniFile(strFirst);
    QCOMPARE(iniFile.ReadAllSecName(), QStringList(QStringLiteral("A")));
    QVERIFY(iniFile.loadIniFile(strSecond));
    QCOMPARE(iniFile.ReadAllSecName(), QStringList(QStringLiteral("B")));
    // Written after the switch, so it must go to the second file. The first is then compared byte
    // for byte.
    iniFile.WriteValue(QStringLiteral("B"), QStringLiteral("k"), QStringLiteral("changed"));
    QCOMPARE(ReadBytes(strFirst), QByteArray("[A]\nk=first\n"));
    // Loading succeeds even for a file whose folder does not exist. It then reads as empty, and no
    // section of the second file may linger.
    QVERIFY(iniFile.loadIniFile(path(QStringLiteral("missing/none.ini"))));
    QVERIFY(iniFile.ReadAllSecName().isEmpty());
}

void TestIniFile::damagedFileReadsDefaultsAndIsRewrittenOnWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("4096 zero bytes") << DamagedZeros;
    QTest::newRow("binary") << DamagedBinary;
    QTest::newRow("empty") << DamagedEmpty;
}

// Damaged content must behave like a missing file: reads give the default, and the next write
// makes a valid file again.
void TestIniFile::damagedFileReadsDefaultsAndIsRewrittenOnWrite()
{
    QFETCH(QString, kind);
    const QString strPath = path(QStringLiteral("damaged.ini"));
    QVERIFY(WriteBytes(strPath, damagedContent(kind)));
    CIniFile iniFile(strPath);
    QCOMPARE(iniFile.ReadValue(QStringLiteral("Server"), QStringLiteral("port"), 8000).toInt(),
             8000);
    // Uses a value other than the default of 8000, and the read below gives no default, so 9000
    // can only come from the file.
    iniFile.WriteValue(QStringLiteral("Server"), QStringLiteral("port"), 9000);
    const CIniFile other(strPath);
    QCOMPARE(other.ReadValue(QStringLiteral("Server"), QStringLiteral("port")).toInt(), 9000);
    QVERIFY(iniFile.CheckIniFile(strPath));
}

void TestIniFile::unwritableFileWarnsWithItsPath()
{
    // A folder that is a plain file stops every writer, root included.
    QVERIFY(WriteBytes(path(QStringLiteral("plain")), "not a folder"));
    const QString strPath = path(QStringLiteral("plain/settings.ini"));
    CIniFile iniFile(strPath);
    const QByteArray warning = "---FyGUI--- CIniFile::WriteValue: cannot write \""
        + strPath.toUtf8() + "\" (its folder does not exist); the file keeps its previous content";
    // Must stand before the call that warns. The text has to match in full, and QtTest fails the
    // test if the message never comes.
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    iniFile.WriteValue(QStringLiteral("Server"), QStringLiteral("port"), 8000);
    QVERIFY(!QFile::exists(strPath));

    // The message names the method that was called, so removal needs an expected text of its own.
    // The warning comes even though there was no such key to remove.
    const QByteArray removeWarning = "---FyGUI--- CIniFile::RemoveValue: cannot write \""
        + strPath.toUtf8() + "\" (its folder does not exist); the file keeps its previous content";
    QTest::ignoreMessage(QtWarningMsg, removeWarning.constData());
    iniFile.RemoveValue(QStringLiteral("Server"), QStringLiteral("port"));
}

void TestIniFile::localIniFileLiesInTheBaseFolder()
{
    // The static functions take a bare file name and look for it in this folder, so the test
    // points it at its own temporary one.
    FyGUI::FyDir::SetCurrentPath(m_dir->path());
    QVERIFY(WriteBytes(path(QStringLiteral("Local.ini")), ClassicIni));
    QCOMPARE(CLocalIniFile::ReadValue(QStringLiteral("Server"), QStringLiteral("channels"),
                                      QStringLiteral("Local.ini")),
             QVariant(QStringLiteral("1,2,3")));
    QVERIFY(!CLocalIniFile::ReadValue(QStringLiteral("Server"), QStringLiteral("missing"),
                                      QStringLiteral("Local.ini"))
                 .isValid());

    CLocalIniFile::WriteValue(QStringLiteral("Wall"), QStringLiteral("rows"), 3,
                              QStringLiteral("Wall.ini"));
    // The key must follow its header directly, and the number is written without quotes.
    QVERIFY(ReadBytes(path(QStringLiteral("Wall.ini"))).contains("[Wall]\nrows=3\n"));
    QCOMPARE(CLocalIniFile::ReadValue(QStringLiteral("Wall"), QStringLiteral("rows"),
                                      QStringLiteral("Wall.ini"))
                 .toInt(),
             3);
    // Undoes the setting made at the start. The folder it named is deleted when the next init
    // replaces m_dir.
    FyGUI::FyDir::SetCurrentPath(QString());
}

void TestIniFile::qIniFileReadsAndWritesLikeCIniFile()
{
    const QString strPath = path(QStringLiteral("tarn.ini"));
    QVERIFY(WriteBytes(strPath, ClassicIni));
    {
        // The inner block destroys the object before the file is examined. Unlike
        // writeReachesTheDiskAtOnce, this test therefore covers the state after destruction, not
        // the moment after the write.
        Tarn::QIniFile iniFile(strPath);
        QCOMPARE(iniFile.ReadValue(QStringLiteral("Server"), QStringLiteral("channels")),
                 QVariant(QStringLiteral("1,2,3")));
        QCOMPARE(iniFile.ReadValue(QStringLiteral("Server"), QStringLiteral("quoted")),
                 QVariant(QStringLiteral("north, south")));
        QVERIFY(!iniFile.ReadValue(QStringLiteral("Server"), QStringLiteral("missing")).isValid());
        iniFile.WriteValue(QStringLiteral("DST"), QStringLiteral("enable"), true);
    }
    QVERIFY(ReadBytes(strPath).contains("[DST]\nenable=true\n"));
    // Read through the other class, which shows that both understand the same file and that adding
    // [DST] kept the existing [Server] keys.
    const CIniFile other(strPath);
    QCOMPARE(other.ReadValue(QStringLiteral("Server"), QStringLiteral("host")).toString(),
             QStringLiteral("10.0.0.8"));
}

void TestIniFile::qIniFileWarnsWhenItCannotWrite()
{
    QVERIFY(WriteBytes(path(QStringLiteral("plain")), "not a folder"));
    // As the parent "plain" is a regular file, the path can never be created, whatever rights the
    // test runs with.
    const QString strPath = path(QStringLiteral("plain/tarn.ini"));
    Tarn::QIniFile iniFile(strPath);
    // The text differs from that of CIniFile only in the class name, here with its namespace, so a
    // log shows which class failed.
    const QByteArray warning = "---FyGUI--- Tarn::QIniFile::WriteValue: cannot write \""
        + strPath.toUtf8() + "\" (its folder does not exist); the file keeps its previous content";
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    iniFile.WriteValue(QStringLiteral("DST"), QStringLiteral("enable"), true);
}

// This variant of the main function creates no QCoreApplication, so a test added here cannot rely
// on an application object or its event loop.
QTEST_APPLESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
