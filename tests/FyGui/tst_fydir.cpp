// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "TestSkin.h"

#include "FyGui/FyDir.h"

#include <QtTest>

class TestFyDir : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void installedDataIsTheLibrarysFolderInABuildTree();
    void chosenAndEnvironmentFoldersComeFirst();
};

void TestFyDir::installedDataIsTheLibrarysFolderInABuildTree()
{
    // The build lays the skin out beside the libraries; installed, it lies in
    // <prefix>/share/UICommonModule (checked by the install test).
    const QString strFound = QFileInfo(FyGUI::FyDir::GetInstalledDataPath()).canonicalFilePath();
    QCOMPARE(strFound, QFileInfo(DefaultSkinRoot()).dir().canonicalPath());
}

void TestFyDir::chosenAndEnvironmentFoldersComeFirst()
{
    QTemporaryDir chosen;
    qputenv("UICOMMON_BASE_DIR", "/env/base");
    QCOMPARE(FyGUI::FyDir::GetCurrentPath(), QStringLiteral("/env/base"));
    FyGUI::FyDir::SetCurrentPath(chosen.path());
    QCOMPARE(FyGUI::FyDir::GetCurrentPath(), chosen.path());
    FyGUI::FyDir::SetCurrentPath(QString());
    qunsetenv("UICOMMON_BASE_DIR");
    // With neither, this test's own folder holds the laid-out skin and is the base.
    QCOMPARE(FyGUI::FyDir::GetCurrentPath(), QCoreApplication::applicationDirPath());
}

QTEST_MAIN(TestFyDir)
#include "tst_fydir.moc"
