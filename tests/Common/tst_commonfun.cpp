// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "TestSkin.h"

#include "FyGui/FyDir.h"
#include "FyGui/FyFile.h"
#include "FyGui/FySkinVersion.h"
#include "UI/Common/CommonFun.h"
#include "UI/Common/TarnStyle.h"
#include "Util/QCommon.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <vector>

using UICommonMdl::CommonFun;

namespace Outer {
namespace Inner {
// Checks how base folder and skin name are chosen, how paths are built from them, and how style
// sheets are read from disk and put on widgets. Tests that read files create a TestSkin first,
// write files below its skin folder and then compare the widget's sheet or the returned text with
// what was written. ProbeButton loads its sheet while being constructed, so each new button shows
// what the loader finds on disk at that moment. The helpers rewriteFile and laterThan control size
// and date separately, to show that either change is noticed.
class ProbeButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ProbeButton(QWidget *parent = nullptr)
        : QPushButton(parent)
    {
        // Inside the constructor the meta object already names this class.
        CommonFun::SetStyleSheet(this, QStringLiteral("Button"));
    }
};
} // namespace Inner
} // namespace Outer

namespace {

// Rewrites a file in place and dates it explicitly, so a change shows in its status even where
// the clock's step is coarse.
void rewriteFile(const QString &strPath, const QByteArray &bytes, const QDateTime &modified)
{
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    // The bytes must reach the file before it is dated; a later write would move the modification
    // time again.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

QDateTime laterThan(const QString &strPath)
{
    // Counts from the file's own date, not from the clock, so successive rewrites get rising dates
    // however fast they follow: 12:00:00 becomes 12:00:02, then 12:00:04.
    return QFileInfo(strPath).lastModified().addSecs(2);
}

} // namespace

class TestCommonFun : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void baseFolderAndSkinFollowEveryChange();
    void skinPathsFollowTheirTemplates();
    void styleSheetFileNameComesFromTheClassName();
    void styleSheetWithFileNameAndModuleReadsThatFile();
    void styleSheetStopsAtZeroByteAndDecodesUtf8();
    void missingOrEmptyStyleSheetKeepsTheLook();
    void styleSheetExReadsBelowTheSkinRoot();
    void styleSheetFollowsTheFileOnDisk();
    void loadStyleSheetDecodesLatin1();
    void loadStyleSheetOnMissingFileLeavesText();
    void loadStyleSheetFollowsTheFileOnDisk();
    void loadStyleSheetServesManyThreadsAtOnce();
    void bundleRewriteReplacesEveryOccurrence();
    void hostToWebSkinName_data();
    void hostToWebSkinName();
    void readAllGivesEmptyForMissingFiles();
};

void TestCommonFun::baseFolderAndSkinFollowEveryChange()
{
    // An empty string withdraws an explicit choice. With both variables unset as well, only the
    // built-in defaults remain.
    FyGUI::FyDir::SetCurrentPath(QString());
    FyGUI::SetSkinVersion(QString());
    qunsetenv("UICOMMON_BASE_DIR");
    qunsetenv("UICOMMON_SKIN");
    QCOMPARE(FyGUI::FyDir::GetCurrentPath(), QCoreApplication::applicationDirPath());
    QCOMPARE(FyGUI::GetSkinVersion(), QStringLiteral("DustyBlue"));

    // The variables are set after values have already been read, so the getters must look at the
    // environment again instead of keeping their first answer.
    qputenv("UICOMMON_BASE_DIR", "/env/base");
    qputenv("UICOMMON_SKIN", "EnvSkin");
    QCOMPARE(FyGUI::FyDir::GetCurrentPath(), QStringLiteral("/env/base"));
    QCOMPARE(FyGUI::GetSkinVersion(), QStringLiteral("EnvSkin"));

    // An explicit choice wins over the environment, which is still set here.
    FyGUI::FyDir::SetCurrentPath(QStringLiteral("/chosen"));
    FyGUI::SetSkinVersion(QStringLiteral("White"));
    QCOMPARE(FyGUI::FyDir::GetCurrentPath(), QStringLiteral("/chosen"));
    QCOMPARE(FyGUI::GetSkinVersion(), QStringLiteral("White"));

    // Withdrawing the choice brings the environment's value back, not the default.
    FyGUI::FyDir::SetCurrentPath(QString());
    FyGUI::SetSkinVersion(QString());
    QCOMPARE(FyGUI::FyDir::GetCurrentPath(), QStringLiteral("/env/base"));
    qunsetenv("UICOMMON_BASE_DIR");
    qunsetenv("UICOMMON_SKIN");
}

void TestCommonFun::skinPathsFollowTheirTemplates()
{
    // The folder need not exist, as these functions only put strings together.
    FyGUI::FyDir::SetCurrentPath(QStringLiteral("/base"));
    FyGUI::SetSkinVersion(QStringLiteral("Night"));
    QCOMPARE(CommonFun::GetSkinPath(QStringLiteral("UICommonModule"),
                                    QStringLiteral("TVWallOperateWnd/Close.png")),
             QStringLiteral("/base/Skin/Night/UICommonModule/TVWallOperateWnd/Close.png"));
    // This variant leaves out the current skin name: the argument follows Skin/ directly, so Night
    // appears here only because the caller wrote it.
    QCOMPARE(CommonFun::GetSkinPathEx(QStringLiteral("FyGui/Night")),
             QStringLiteral("/base/Skin/FyGui/Night"));
    // Placeholders inside the arguments are not expanded a second time.
    QCOMPARE(CommonFun::GetSkinPath(QStringLiteral("%1"), QStringLiteral("a%2.png")),
             QStringLiteral("/base/Skin/Night/%1/a%2.png"));
    QCOMPARE(Tarn::GetSkinPath(QStringLiteral("UICommonModule/PasswordStrength"),
                               QStringLiteral("keystrength-bg.png")),
             CommonFun::GetSkinPath(QStringLiteral("UICommonModule/PasswordStrength"),
                                    QStringLiteral("keystrength-bg.png")));
    // Both settings outlive the test, so they are reset for the tests that follow.
    FyGUI::FyDir::SetCurrentPath(QString());
    FyGUI::SetSkinVersion(QString());
}

void TestCommonFun::styleSheetFileNameComesFromTheClassName()
{
    TestSkin skin;
    // The button passes only the folder Button. The file name comes from its class name,
    // Outer::Inner::ProbeButton, with the namespaces dropped and .css added. The file has to be
    // there before the button is constructed.
    skin.WriteFile(QStringLiteral("UICommonModule/Button/ProbeButton.css"),
                   "QPushButton { color: red; }");
    Outer::Inner::ProbeButton button;
    QCOMPARE(button.styleSheet(), QStringLiteral("QPushButton { color: red; }"));
}

void TestCommonFun::styleSheetWithFileNameAndModuleReadsThatFile()
{
    TestSkin skin;
    // The folder pair appears twice in the path because the module argument and the folder
    // argument both carry it.
    skin.WriteFile(QStringLiteral("UICommonModule/MultipleComboBox/UICommonModule/MultipleComboBox/List"),
                   "QListView {}");
    // A decoy: a file name given by the caller is used as it stands, so adding .css to List would
    // load this text instead.
    skin.WriteFile(QStringLiteral("UICommonModule/MultipleComboBox/UICommonModule/MultipleComboBox/List.css"),
                   "wrong");
    QWidget widget;
    CommonFun::SetStyleSheet(&widget, QStringLiteral("UICommonModule/MultipleComboBox"),
                             QStringLiteral("List"), QStringLiteral("UICommonModule/MultipleComboBox"));
    QCOMPARE(widget.styleSheet(), QStringLiteral("QListView {}"));

    // A null widget must be tolerated; the test passes this step by not crashing.
    CommonFun::SetStyleSheet(nullptr, QStringLiteral("Button"));
}

void TestCommonFun::styleSheetStopsAtZeroByteAndDecodesUtf8()
{
    TestSkin skin;
    // The six escaped bytes are two characters of three UTF-8 bytes each. The zero byte is
    // appended separately because a QByteArray built from a literal ends at the first zero.
    QByteArray bytes("QLabel { font-family: \"\xe5\xae\x8b\xe4\xbd\x93\"; }");
    bytes.append('\0');
    bytes.append("QLabel { color: red; }");
    skin.WriteFile(QStringLiteral("UICommonModule/Probe/a.css"), bytes);
    QWidget widget;
    CommonFun::SetStyleSheet(&widget, QStringLiteral("Probe"), QStringLiteral("a.css"));
    // The rule for red text stood behind the zero byte and must be gone.
    QCOMPARE(widget.styleSheet(), QStringLiteral("QLabel { font-family: \"\u5b8b\u4f53\"; }"));
}

void TestCommonFun::missingOrEmptyStyleSheetKeepsTheLook()
{
    TestSkin skin;
    skin.WriteFile(QStringLiteral("UICommonModule/Probe/empty.css"), QByteArray());
    // Cut at its first zero byte, this content is as empty as the file above.
    skin.WriteFile(QStringLiteral("UICommonModule/Probe/zero.css"), QByteArray(4, '\0'));
    QWidget widget;
    // A sheet set beforehand tells a widget left alone from one whose sheet was cleared.
    widget.setStyleSheet(QStringLiteral("QWidget { color: blue; }"));
    for (const char *pszName : { "missing.css", "empty.css", "zero.css" }) {
        CommonFun::SetStyleSheet(&widget, QStringLiteral("Probe"), QString::fromLatin1(pszName));
        QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: blue; }"));
    }
    // A folder where a file is expected is no style sheet either.
    QDir().mkpath(skin.SkinPath() + QStringLiteral("/UICommonModule/Probe/dir.css"));
    CommonFun::SetStyleSheet(&widget, QStringLiteral("Probe"), QStringLiteral("dir.css"));
    QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: blue; }"));
}

void TestCommonFun::styleSheetExReadsBelowTheSkinRoot()
{
    TestSkin skin;
    // Written by hand because WriteFile puts its files below the skin folder, while this one
    // belongs beside it, directly under Skin.
    const QString strPath = skin.BasePath() + QStringLiteral("/Skin/Shared/common.css");
    // Opening a file for writing does not create missing folders.
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("QWidget { margin: 1px; }");
    file.close();
    QWidget widget;
    CommonFun::SetStyleSheetEx(&widget, QStringLiteral("common.css"), QStringLiteral("Shared"));
    QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { margin: 1px; }"));
    CommonFun::SetStyleSheetEx(nullptr, QStringLiteral("common.css"), QStringLiteral("Shared"));
}

void TestCommonFun::styleSheetFollowsTheFileOnDisk()
{
    TestSkin skin;
    const QString strPath = skin.WriteFile(QStringLiteral("UICommonModule/Button/ProbeButton.css"),
                                           "QPushButton { color: red; }");
    QCOMPARE(Outer::Inner::ProbeButton().styleSheet(),
             QStringLiteral("QPushButton { color: red; }"));
    // A second read of the unchanged file must give the same text as the first.
    QCOMPARE(Outer::Inner::ProbeButton().styleSheet(),
             QStringLiteral("QPushButton { color: red; }"));

    rewriteFile(strPath, "QPushButton { color: green; margin: 2px; }", laterThan(strPath));
    QCOMPARE(Outer::Inner::ProbeButton().styleSheet(),
             QStringLiteral("QPushButton { color: green; margin: 2px; }"));
    // The same size, written later.
    rewriteFile(strPath, "QPushButton { color: olive; margin: 2px; }", laterThan(strPath));
    // Olive and green have five letters each, so the size is unchanged and only the date gives the
    // rewrite away.
    QCOMPARE(Outer::Inner::ProbeButton().styleSheet(),
             QStringLiteral("QPushButton { color: olive; margin: 2px; }"));
    // Another size, dated as before.
    rewriteFile(strPath, "QPushButton { color: navy; }", QFileInfo(strPath).lastModified());
    // Here the date stays and only the size shrinks. Together with the case before, this means
    // neither value alone is enough to recognise an unchanged file.
    QCOMPARE(Outer::Inner::ProbeButton().styleSheet(),
             QStringLiteral("QPushButton { color: navy; }"));

    QVERIFY(QFile::remove(strPath));
    // Once the file is gone, its earlier text must not be served from memory: a new button stays
    // without a sheet.
    QCOMPARE(Outer::Inner::ProbeButton().styleSheet(), QString());
    QWidget widget;
    widget.setStyleSheet(QStringLiteral("QWidget { color: blue; }"));
    CommonFun::SetStyleSheet(&widget, QStringLiteral("Button"), QStringLiteral("ProbeButton.css"));
    QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: blue; }"));

    // A file that comes back is found again, so its absence must not be remembered either.
    skin.WriteFile(QStringLiteral("UICommonModule/Button/ProbeButton.css"), "QPushButton {}");
    QCOMPARE(Outer::Inner::ProbeButton().styleSheet(), QStringLiteral("QPushButton {}"));
}

void TestCommonFun::loadStyleSheetDecodesLatin1()
{
    TestSkin skin;
    // The bytes C3 A9 would be one character in UTF-8. Read as Latin-1 they are two, which with
    // the leading letter makes the size of 3 checked below; the tail behind the zero byte is
    // dropped.
    QByteArray bytes("a\xc3\xa9");
    bytes.append('\0');
    bytes.append("tail");
    const QString strPath = skin.WriteFile(QStringLiteral("x.qss"), bytes);
    QString strText = QStringLiteral("old");
    QVERIFY(CommonFun::loadStyleSheet(strPath, strText));
    QCOMPARE(strText, QString::fromLatin1("a\xc3\xa9"));
    QCOMPARE(strText.size(), 3);

    const QString strEmpty = skin.WriteFile(QStringLiteral("empty.qss"), QByteArray());
    // An empty file counts as read: the result is true and the old text is replaced by nothing.
    // SetStyleSheet, by contrast, leaves a widget as it was in that case.
    QVERIFY(Tarn::loadStyleSheet(strEmpty, strText));
    QVERIFY(strText.isEmpty());
}

void TestCommonFun::loadStyleSheetOnMissingFileLeavesText()
{
    TestSkin skin;
    QString strText = QStringLiteral("kept");
    // On failure the caller's string is left untouched, so the return value is the only sign that
    // nothing was read. An empty path fails in the same way.
    QVERIFY(!CommonFun::loadStyleSheet(skin.SkinPath() + QStringLiteral("/none.qss"), strText));
    QVERIFY(!Tarn::loadStyleSheet(QString(), strText));
    QCOMPARE(strText, QStringLiteral("kept"));
}

void TestCommonFun::loadStyleSheetFollowsTheFileOnDisk()
{
    TestSkin skin;
    const QString strPath = skin.WriteFile(QStringLiteral("x.qss"), "QLabel { color: red; }");
    QString strText;
    QVERIFY(CommonFun::loadStyleSheet(strPath, strText));
    QCOMPARE(strText, QStringLiteral("QLabel { color: red; }"));
    // The Tarn and CommonFun functions take turns on one file throughout this test, so a change
    // has to be seen whichever of them read it last.
    QVERIFY(Tarn::loadStyleSheet(strPath, strText));
    QCOMPARE(strText, QStringLiteral("QLabel { color: red; }"));

    // A lone E9 byte is not valid UTF-8, so the expected text comes out only if the file is
    // decoded as Latin-1.
    rewriteFile(strPath, "QLabel { color: \xe9; }", laterThan(strPath));
    QVERIFY(CommonFun::loadStyleSheet(strPath, strText));
    QCOMPARE(strText, QString::fromLatin1("QLabel { color: \xe9; }"));
    // E8 replaces E9 at the same length, which leaves only the later date to show the change.
    rewriteFile(strPath, "QLabel { color: \xe8; }", laterThan(strPath));
    QVERIFY(Tarn::loadStyleSheet(strPath, strText));
    QCOMPARE(strText, QString::fromLatin1("QLabel { color: \xe8; }"));
    // A file emptied after earlier reads must yield empty text with success, not the last content.
    rewriteFile(strPath, QByteArray(), laterThan(strPath));
    QVERIFY(CommonFun::loadStyleSheet(strPath, strText));
    QVERIFY(strText.isEmpty());

    QVERIFY(QFile::remove(strPath));
    strText = QStringLiteral("kept");
    QVERIFY(!CommonFun::loadStyleSheet(strPath, strText));
    QCOMPARE(strText, QStringLiteral("kept"));

    // A name that is no valid UTF-16 (an object name may hold anything) is read as QFile reads it.
    const QString strOddPath
        = skin.SkinPath() + QStringLiteral("/odd") + QChar(0xD800) + QStringLiteral(".qss");
    // The path holds a lone high surrogate. Writing through QFile and reading through
    // loadStyleSheet must arrive at the same file name.
    QFile oddFile(strOddPath);
    QVERIFY(oddFile.open(QIODevice::WriteOnly));
    oddFile.write("QFrame {}");
    oddFile.close();
    // The second pass covers a repeated read, which must find the same file under the odd name.
    for (int iRead = 0; iRead < 2; ++iRead) {
        QVERIFY(CommonFun::loadStyleSheet(strOddPath, strText));
        QCOMPARE(strText, QStringLiteral("QFrame {}"));
    }
}

void TestCommonFun::loadStyleSheetServesManyThreadsAtOnce()
{
    TestSkin skin;
    const QStringList paths
        = { skin.WriteFile(QStringLiteral("a.qss"), "QWidget { color: red; }"),
            skin.WriteFile(QStringLiteral("b.qss"), "QLabel { margin: 3px; }") };
    const QStringList texts
        = { QStringLiteral("QWidget { color: red; }"), QStringLiteral("QLabel { margin: 3px; }") };
    // The workers only count mismatches; the verdict is given on the test's own thread after they
    // have finished.
    std::atomic<int> iWrong { 0 };
    std::vector<std::unique_ptr<QThread>> threads;
    for (int iThread = 0; iThread < 4; ++iThread) {
        // The locals are captured by reference and must outlive the threads, which is why each one
        // is waited for below. iThread is copied because the loop goes on changing it.
        threads.emplace_back(QThread::create([&, iThread] {
            for (int i = 0; i < 200; ++i) {
                // Neighbouring threads start on different files and each alternates between the
                // two: thread 0 reads a, b, a and thread 1 reads b, a, b. With 200 rounds in 4
                // threads, each file is read 400 times.
                const int iFile = (i + iThread) % 2;
                QString strText;
                // A failed read and a text belonging to the other file both count as wrong.
                if (!CommonFun::loadStyleSheet(paths.at(iFile), strText)
                    || strText != texts.at(iFile))
                    ++iWrong;
            }
        }));
        threads.back()->start();
    }
    // Each wait gives up after ten seconds and returns false, so a deadlock fails the test instead
    // of hanging it.
    for (const auto &pThread : threads)
        QVERIFY(pThread->wait(10000));
    QCOMPARE(iWrong.load(), 0);
}

void TestCommonFun::bundleRewriteReplacesEveryOccurrence()
{
    // The match ignores case and word boundaries: SKINNY loses its first four letters to the
    // replacement and keeps NY. The replacement itself contains skin, yet it is not rewritten
    // again.
    QCOMPARE(Tarn::BundleStyleSheet(QStringLiteral("url(Skin/a.png) url(skin/b.png) SKINNY")),
             QStringLiteral("url(../Resources/skin/a.png) url(../Resources/skin/b.png) "
                            "../Resources/skinNY"));
    QCOMPARE(Tarn::BundleStyleSheet(QString()), QString());
}

void TestCommonFun::hostToWebSkinName_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("web");
    QTest::newRow("White") << "White" << "light";
    // Upper and lower case make no difference to the match.
    QTest::newRow("wHITE") << "wHITE" << "light";
    QTest::newRow("empty") << "" << "black";
    // The whole name has to match, so one that merely begins with White gets black, as do the
    // empty name and other skins.
    QTest::newRow("Whitely") << "Whitely" << "black";
    QTest::newRow("DustyBlue") << "DustyBlue" << "black";
}

void TestCommonFun::hostToWebSkinName()
{
    QFETCH(QString, skin);
    QFETCH(QString, web);
    QCOMPARE(Tarn::QCommon::HostToWebSkinName(skin), web);
}

void TestCommonFun::readAllGivesEmptyForMissingFiles()
{
    TestSkin skin;
    skin.WriteFile(QStringLiteral("f.txt"), "content");
    QCOMPARE(FyGUI::FyFile::ReadAll(QStringLiteral("f.txt"), skin.SkinPath()), QByteArray("content"));
    QVERIFY(FyGUI::FyFile::ReadAll(QStringLiteral("none.txt"), skin.SkinPath()).isEmpty());
    QVERIFY(FyGUI::FyFile::ReadAll(QString(), skin.SkinPath()).isEmpty());
    // Skin is a folder below the base path, and reading a folder as a file gives empty bytes just
    // as a missing file does.
    QVERIFY(FyGUI::FyFile::ReadAll(QStringLiteral("Skin"), skin.BasePath()).isEmpty());
}

QTEST_MAIN(TestCommonFun)
#include "tst_commonfun.moc"
