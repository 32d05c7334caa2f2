// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "TestSkin.h"

#include "FyGui/FyDir.h"
#include "FyGui/FySkinVersion.h"
#include "UI/Common/SkinSearchPath.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QWidget>
#include <QtTest>

using UICommonMdl::SkinSearchPath;

// Style sheets name their images below the active skin's UICommonModule folder through the
// "uicommon:" prefix, whatever the working directory.
class TestSkinSearchPath : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void prefixFollowsTheActiveSkin();
    void objectStyleSheetIsReadByObjectName();
    void everyImageTheDefaultSheetsNameExists_data();
    void everyImageTheDefaultSheetsNameExists();
};

// Both skins hold an image of the same name but of different size, so the size tells which skin's
// folder the prefix led to: 5 by 7 for the first, 3 by 2 for "Night".
void TestSkinSearchPath::prefixFollowsTheActiveSkin()
{
    {
        TestSkin skin;
        skin.WriteImage(QStringLiteral("UICommonModule/Family/a.png"), QSize(5, 7));
        SkinSearchPath::Update();
        QCOMPARE(QImage(QStringLiteral("uicommon:Family/a.png")).size(), QSize(5, 7));
    }
    TestSkin other(QStringLiteral("Night"));
    other.WriteImage(QStringLiteral("UICommonModule/Family/a.png"), QSize(3, 2));
    // QDir keeps search paths for the whole process. Update() has to follow the change of skin, or
    // the prefix would still name the first skin's folder.
    SkinSearchPath::Update();
    QCOMPARE(QImage(QStringLiteral("uicommon:Family/a.png")).size(), QSize(3, 2));
    QVERIFY(!QFile::exists(QStringLiteral("uicommon:Family/missing.png")));
}

// The sheet's file name is the object name plus ".qss". "Missing" has no such file and the blue
// sheet stays; "Probe" has one and its red sheet replaces the blue.
void TestSkinSearchPath::objectStyleSheetIsReadByObjectName()
{
    TestSkin skin;
    skin.WriteFile(QStringLiteral("UICommonModule/Family/Probe.qss"), "QWidget { color: red; }");
    QWidget widget;
    widget.setStyleSheet(QStringLiteral("QWidget { color: blue; }"));
    widget.setObjectName(QStringLiteral("Missing"));
    SkinSearchPath::SetObjectStyleSheet(&widget, QStringLiteral("UICommonModule/Family"));
    QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: blue; }"));
    widget.setObjectName(QStringLiteral("Probe"));
    SkinSearchPath::SetObjectStyleSheet(&widget, QStringLiteral("UICommonModule/Family"));
    QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: red; }"));
    // A null widget must be accepted; the test passes here simply by getting past the call.
    SkinSearchPath::SetObjectStyleSheet(nullptr, QStringLiteral("UICommonModule/Family"));
}

// Searches all sheets of the default skin and makes one row for each image reference, so every
// broken reference fails on its own.
void TestSkinSearchPath::everyImageTheDefaultSheetsNameExists_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("image");
    const QString strModule = DefaultSkinRoot() + QStringLiteral("/DustyBlue/UICommonModule");
    // The quotes are optional and stay outside the captured group: url("uicommon:Family/a.png")
    // and url(uicommon:Family/a.png) both give uicommon:Family/a.png. Addresses without the prefix
    // do not match and get no row.
    const QRegularExpression url(QStringLiteral("url\\(\\s*\"?(uicommon:[^)\"]+)\"?\\s*\\)"));
    QDirIterator it(strModule, { QStringLiteral("*.qss"), QStringLiteral("*.css") }, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strSheet = it.next();
        QFile file(strSheet);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString strText = QString::fromUtf8(file.readAll());
        QRegularExpressionMatchIterator matches = url.globalMatch(strText);
        while (matches.hasNext()) {
            const QString strImage = matches.next().captured(1);
            // The sheet's relative path is part of the row name, so the same image used by two
            // sheets gives two distinct rows, and a failure tells which sheet to look in.
            const QString strName
                = QDir(strModule).relativeFilePath(strSheet) + QLatin1Char(' ') + strImage;
            QTest::newRow(qPrintable(strName)) << strSheet << strImage;
        }
    }
}

void TestSkinSearchPath::everyImageTheDefaultSheetsNameExists()
{
    QFETCH(QString, image);
    // The base folder is the one that contains the skin root, hence absolutePath() of the root,
    // which drops its last part. Base folder and skin must both be set before Update() derives the
    // prefix from them.
    FyGUI::FyDir::SetCurrentPath(QFileInfo(DefaultSkinRoot()).absolutePath());
    FyGUI::SetSkinVersion(QStringLiteral("DustyBlue"));
    SkinSearchPath::Update();
    // QImage is null both when the file is missing and when it cannot be decoded, so this covers
    // either case.
    QVERIFY2(!QImage(image).isNull(), qPrintable(image + QStringLiteral(" cannot be read")));
}

QTEST_MAIN(TestSkinSearchPath)
#include "tst_skinsearchpath.moc"
