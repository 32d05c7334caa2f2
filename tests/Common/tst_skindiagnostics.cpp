// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "TestSkin.h"

#include "FyGui/FySkinVersion.h"
#include "UI/Common/CommonFun.h"
#include "UI/Common/SkinDiagnostics.h"
#include "UI/Common/SkinImageCache.h"
#include "UI/Common/SkinSearchPath.h"
#include "UI/Common/TarnStyle.h"

#include <QDir>
#include <QPushButton>
#include <QtTest>

using UICommonMdl::CommonFun;
using UICommonMdl::SkinDiagnostics;

namespace {

// Filled by collect() and emptied by each new SkinWarnings. It lives at file level because a Qt
// message handler is a plain function and cannot carry an object.
QStringList g_messages;
// The handler that was active before SkinWarnings took over. It is set only by that constructor,
// and collect() relies on it for everything it does not keep.
QtMessageHandler g_previousHandler = nullptr;

// Keeps a message only if both type and category match. A debug message of "uicommon.skin" or a
// warning of another category goes on to the previous handler, so QtTest still logs it.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &strText)
{
    if (type == QtWarningMsg && qstrcmp(context.category, "uicommon.skin") == 0)
        g_messages << strText;
    else
        g_previousHandler(type, context, strText);
}

// Collects the warnings of "uicommon.skin" while it lives.
class SkinWarnings
{
public:
    // Only one object may live at a time. A second one would empty the shared list and store
    // collect() as its own previous handler, so any message passed on would call collect() without
    // end.
    SkinWarnings()
    {
        g_messages.clear();
        g_previousHandler = qInstallMessageHandler(collect);
    }
    // Runs on early returns too, so a failing check does not leave collect() installed for the
    // following tests.
    ~SkinWarnings() { qInstallMessageHandler(g_previousHandler); }
    QStringList Messages() const { return g_messages; }
};

// If a refused name were read after all, this text would turn up in the button's style sheet,
// which the test expects to stay empty.
const QByteArray OutsideStyle = "QPushButton { color: #123456; }";

} // namespace

// Tests that count warnings set up their skin first and create SkinWarnings afterwards, so
// messages from the setup are not counted. The expected texts and counts depend on that order.
class TestSkinDiagnostics : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void missingStyleSheetIsReportedOnceWithItsPath();
    void missingImageIsReportedOnceWithItsPath();
    void presentFilesAreNotReported();
    void namesLeavingTheSkinAreRefused_data();
    void namesLeavingTheSkinAreRefused();
    void relativePathsAreJudgedByWholeParts_data();
    void relativePathsAreJudgedByWholeParts();
    void skinNamesWithSeparatorsAreRefused_data();
    void skinNamesWithSeparatorsAreRefused();
    void availableSkinsListsTheSkinFolders();
};

// Four failing requests for two files must give two warnings, in order of first request.
// Missing.css is asked for twice through CommonFun, and bar.qss once through CommonFun and once
// through Tarn, so both loaders have to share the record of what was already reported.
void TestSkinDiagnostics::missingStyleSheetIsReportedOnceWithItsPath()
{
    TestSkin skin(QStringLiteral("Sparse"));
    QPushButton button;
    // Set beforehand so the last check can tell "left alone" from "cleared": a missing file must
    // not take away the look the widget already has.
    button.setStyleSheet(QStringLiteral("QPushButton { color: red; }"));
    const QString strPath = skin.SkinPath() + QStringLiteral("/UICommonModule/Button/Missing.css");
    SkinWarnings warnings;
    CommonFun::SetStyleSheet(&button, QStringLiteral("Button"), QStringLiteral("Missing.css"));
    CommonFun::SetStyleSheet(&button, QStringLiteral("Button"), QStringLiteral("Missing.css"));
    // A failed load must leave the output string as it was, so it starts with a recognisable text.
    QString strText = QStringLiteral("kept");
    const QString strQss = skin.SkinPath() + QStringLiteral("/UICommonModule/Nav/bar.qss");
    QVERIFY(!CommonFun::loadStyleSheet(strQss, strText));
    QVERIFY(!Tarn::loadStyleSheet(strQss, strText));
    QCOMPARE(strText, QStringLiteral("kept"));
    QCOMPARE(warnings.Messages(),
             QStringList({ QStringLiteral("---FyGUI--- skin file \"%1\" not found; the widget "
                                          "keeps its look")
                               .arg(strPath),
                           QStringLiteral("---FyGUI--- skin file \"%1\" not found; the widget "
                                          "keeps its look")
                               .arg(strQss) }));
    QCOMPARE(button.styleSheet(), QStringLiteral("QPushButton { color: red; }"));
}

void TestSkinDiagnostics::missingImageIsReportedOnceWithItsPath()
{
    TestSkin skin(QStringLiteral("NoImages"));
    const QString strPath = CommonFun::GetSkinPath(QStringLiteral("UICommonModule"),
                                                   QStringLiteral("TVWallOperateWnd/Close.png"));
    SkinWarnings warnings;
    QVERIFY(UICommonMdl::SkinImageCache::Pixmap(strPath).isNull());
    // An icon without any image yields a null pixmap at every size. This is the second request for
    // the same path, and it must not add a second warning.
    QVERIFY(UICommonMdl::SkinImageCache::Icon(strPath).pixmap(QSize(16, 16)).isNull());
    QCOMPARE(warnings.Messages().size(), 1);
    // The quotes are part of the match, so the message has to name exactly this path and not
    // merely a longer one that contains it.
    QVERIFY2(
        warnings.Messages().constFirst().contains(QLatin1Char('"') + strPath + QLatin1Char('"')),
        qPrintable(warnings.Messages().constFirst()));
}

void TestSkinDiagnostics::presentFilesAreNotReported()
{
    TestSkin skin(QStringLiteral("Complete"));
    skin.WriteFile(QStringLiteral("UICommonModule/Button/Here.css"), "QPushButton {}");
    // A file of zero bytes exists and can be read, so it must count as found and not as missing.
    skin.WriteFile(QStringLiteral("UICommonModule/Button/Empty.css"), QByteArray());
    const QString strImage = skin.WriteImage(QStringLiteral("UICommonModule/x.png"), QSize(4, 4));
    QPushButton button;
    SkinWarnings warnings;
    CommonFun::SetStyleSheet(&button, QStringLiteral("Button"), QStringLiteral("Here.css"));
    CommonFun::SetStyleSheet(&button, QStringLiteral("Button"), QStringLiteral("Empty.css"));
    QVERIFY(!UICommonMdl::SkinImageCache::Pixmap(strImage).isNull());
    QCOMPARE(warnings.Messages(), QStringList());
}

// Each row has exactly one bad part, either the folder or the file. From the skin's folder below
// Skin, "../../.." climbs over the skin, Skin and the base folder, and ends in the folder where
// the test puts outside.css.
void TestSkinDiagnostics::namesLeavingTheSkinAreRefused_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::newRow("parent in the file")
        << QStringLiteral("UICommonModule") << QStringLiteral("../../../outside.css");
    QTest::newRow("parent in the folder")
        << QStringLiteral("../../..") << QStringLiteral("outside.css");
    QTest::newRow("parent inside the folder")
        << QStringLiteral("UICommonModule/../../../..") << QStringLiteral("outside.css");
    QTest::newRow("backslash parent")
        << QStringLiteral("UICommonModule") << QStringLiteral("..\\..\\..\\outside.css");
    QTest::newRow("absolute file")
        << QStringLiteral("UICommonModule") << QStringLiteral("/etc/hostname");
    QTest::newRow("absolute folder") << QStringLiteral("/etc") << QStringLiteral("hostname");
}

void TestSkinDiagnostics::namesLeavingTheSkinAreRefused()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    TestSkin skin(QStringLiteral("Closed"));
    // The folder must exist for "UICommonModule/../.." to resolve on disk on Unix. Without it, a
    // read could fail just because the path leads nowhere, and the refusal would not be tested.
    QVERIFY(QDir().mkpath(skin.SkinPath() + QStringLiteral("/UICommonModule")));
    // A style sheet right beside the base folder, where the "../" names lead.
    const QString strOutside = QDir(skin.BasePath()).filePath(QStringLiteral("../outside.css"));
    QFile outside(strOutside);
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.write(OutsideStyle);
    outside.close();

    SkinWarnings warnings;
    QCOMPARE(CommonFun::GetSkinPath(folder, file), QString());
    QCOMPARE(Tarn::GetSkinPath(folder, file), QString());
    // Picks the part at fault: for "../../.." with "outside.css" the folder is invalid and is
    // taken; for "UICommonModule" with "/etc/hostname" the folder is valid, so the file is. The
    // next check confirms the choice.
    const QString strBadPart = SkinDiagnostics::IsValidRelativePath(folder) ? file : folder;
    QVERIFY(!SkinDiagnostics::IsValidRelativePath(strBadPart));
    QCOMPARE(CommonFun::GetSkinPathEx(strBadPart), QString());
    QPushButton button;
    // The three calls cover the overload with a module, the one without it and the Ex variant with
    // its swapped arguments; none may reach the outside sheet.
    CommonFun::SetStyleSheet(&button, folder, file, QStringLiteral("UICommonModule"));
    CommonFun::SetStyleSheet(&button, folder, file);
    CommonFun::SetStyleSheetEx(&button, file, folder);
    QCOMPARE(button.styleSheet(), QString());
    QString strText;
    QVERIFY(!CommonFun::loadStyleSheet(CommonFun::GetSkinPath(folder, file), strText));
    // Checked before the loop, because a loop over an empty list would pass without proving that
    // anything was reported.
    QVERIFY(!warnings.Messages().isEmpty());
    for (const QString &strMessage : warnings.Messages())
        QVERIFY2(strMessage.contains(QStringLiteral("refused")), qPrintable(strMessage));
    // The sheet lies outside the base folder, so it is removed by hand.
    QFile::remove(strOutside);
}

void TestSkinDiagnostics::relativePathsAreJudgedByWholeParts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("file") << QStringLiteral("Close.png") << true;
    QTest::newRow("folders") << QStringLiteral("TVWallOperateWnd/Close.png") << true;
    // Only a part that is exactly ".." is a parent step. Names such as "a..b", "..c", "d.." and
    // "..." merely contain dots and stay valid, so a plain search for ".." in the path would be
    // wrong.
    QTest::newRow("dots inside names") << QStringLiteral("a..b/..c/d../.../x.png") << true;
    QTest::newRow("current folder") << QStringLiteral("./a/./b.png") << true;
    QTest::newRow("doubled separators") << QStringLiteral("a//b\\\\c.png") << true;
    QTest::newRow("parent alone") << QStringLiteral("..") << false;
    QTest::newRow("parent first") << QStringLiteral("../a.png") << false;
    QTest::newRow("parent inside") << QStringLiteral("a/../../b.png") << false;
    QTest::newRow("parent last") << QStringLiteral("a/b/..") << false;
    // A backslash separates parts on every platform, even where the file system would take it as
    // an ordinary character of a name.
    QTest::newRow("parent after backslash") << QStringLiteral("a\\..\\b.png") << false;
    QTest::newRow("parent between mixed separators") << QStringLiteral("a/..\\b.png") << false;
    QTest::newRow("parent after doubled separators") << QStringLiteral("a//..//b.png") << false;
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false;
    // Refused everywhere, although QDir regards a drive letter as absolute only on Windows.
    QTest::newRow("drive") << QStringLiteral("C:/x.png") << false;
}

void TestSkinDiagnostics::relativePathsAreJudgedByWholeParts()
{
    QFETCH(QString, path);
    QFETCH(bool, valid);
    QCOMPARE(SkinDiagnostics::IsValidRelativePath(path), valid);
}

// A skin name must be a single folder name. "Black/UICommonModule" would stay below the Skin
// folder and is refused all the same, because it contains a separator.
void TestSkinDiagnostics::skinNamesWithSeparatorsAreRefused_data()
{
    QTest::addColumn<QString>("skin");
    QTest::newRow("parent") << QStringLiteral("..");
    QTest::newRow("parent and folder") << QStringLiteral("../../etc");
    QTest::newRow("slash") << QStringLiteral("Black/UICommonModule");
    QTest::newRow("backslash") << QStringLiteral("..\\x");
}

void TestSkinDiagnostics::skinNamesWithSeparatorsAreRefused()
{
    QFETCH(QString, skin);
    // Makes the refused name the active skin, so that the path functions and the search path below
    // have to deal with it.
    TestSkin fixture(skin);
    SkinWarnings warnings;
    QVERIFY(!SkinDiagnostics::IsValidSkinName(skin));
    // The second round repeats the same requests to show that they stay refused without being
    // reported again: six requests in all, two warnings.
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(CommonFun::GetSkinPath(QStringLiteral("UICommonModule"), QStringLiteral("a.png")),
                 QString());
        QCOMPARE(Tarn::GetSkinPath(QStringLiteral("UICommonModule"), QStringLiteral("a.png")),
                 QString());
        UICommonMdl::SkinSearchPath::Update();
        // With a refused skin the prefix must have no folder at all, so no image can be found
        // through it, not even one of an earlier skin.
        QCOMPARE(QDir::searchPaths(UICommonMdl::SkinSearchPath::Prefix()), QStringList());
    }
    // One warning per refused request (the image, the search path), however often it comes.
    QCOMPARE(warnings.Messages().size(), 2);
}

void TestSkinDiagnostics::availableSkinsListsTheSkinFolders()
{
    TestSkin skin(QStringLiteral("Blue"));
    QVERIFY(QDir().mkpath(skin.BasePath() + QStringLiteral("/Skin/Amber")));
    QVERIFY(QDir().mkpath(skin.SkinPath()));
    // The result holds bare folder names, not paths, with "Amber" before "Blue". A base folder
    // that does not exist gives an empty list.
    QCOMPARE(SkinDiagnostics::AvailableSkins(skin.BasePath()),
             QStringList({ QStringLiteral("Amber"), QStringLiteral("Blue") }));
    QCOMPARE(SkinDiagnostics::AvailableSkins(skin.BasePath() + QStringLiteral("/none")),
             QStringList());
}

QTEST_MAIN(TestSkinDiagnostics)
#include "tst_skindiagnostics.moc"
