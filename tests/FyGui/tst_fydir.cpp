// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyDir.h"

#include <QtTest>

class TestFyDir : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void chosenAndEnvironmentFoldersComeFirst();
};

void TestFyDir::chosenAndEnvironmentFoldersComeFirst()
{
    QTemporaryDir chosen;
    qputenv("UICOMMON_BASE_DIR", "/env/base");
    QCOMPARE(FyGUI::FyDir::GetCurrentPath(), QStringLiteral("/env/base"));
    FyGUI::FyDir::SetCurrentPath(chosen.path());
    QCOMPARE(FyGUI::FyDir::GetCurrentPath(), chosen.path());
    FyGUI::FyDir::SetCurrentPath(QString());
    qunsetenv("UICOMMON_BASE_DIR");
    // With neither, this test's own folder holds the laid-out skin and is the base; the other
    // places (the user's data folder, the installed data) are checked by the install test.
    QCOMPARE(FyGUI::FyDir::GetCurrentPath(), QCoreApplication::applicationDirPath());
}

QTEST_MAIN(TestFyDir)
#include "tst_fydir.moc"
