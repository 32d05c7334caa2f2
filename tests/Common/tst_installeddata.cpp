// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "TestSkin.h"

#include "FyGui/FyDir.h"
#include "UI/Common/InstalledData.h"
#include "UI/Common/Translation.h"

#include <QtTest>

// Checks where the library looks for its data: the data folder must be the one holding the default
// skin, and the translation folders must come in a fixed order. The second test changes the
// process-wide base folder of FyDir and sets it again before it compares.
class TestInstalledData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void buildTreeDataIsTheLibrarysFolder();
    void translationsAreSearchedInTheInstalledDataAfterTheBaseFolder();
};

void TestInstalledData::buildTreeDataIsTheLibrarysFolder()
{
    // The build lays the skin out beside the libraries; installed, the data lies in
    // <prefix>/share/UICommonModule (checked by the install test).
    const QString strFound = QFileInfo(UICommonMdl::GetInstalledDataPath()).canonicalFilePath();
    // dir() gives the folder that contains the skin root. Both sides are canonical, so symbolic
    // links or ".." parts in either path do not matter.
    QCOMPARE(strFound, QFileInfo(DefaultSkinRoot()).dir().canonicalPath());
}

void TestInstalledData::translationsAreSearchedInTheInstalledDataAfterTheBaseFolder()
{
    // No translations folder is created in here, yet the list must name it: the search paths are
    // listed whether or not they exist.
    QTemporaryDir base;
    FyGUI::FyDir::SetCurrentPath(base.path());
    const QStringList searched = UICommonMdl::GetTranslationSearchPaths();
    // This comes before the comparison because a failing QCOMPARE returns at once, and later tests
    // would then inherit the path of a deleted temporary folder.
    FyGUI::FyDir::SetCurrentPath(QString());
    // The lists are compared element by element, so the order counts too: base folder first,
    // installed data next, built-in resources last.
    const QStringList expected { base.path() + QStringLiteral("/translations"),
                                 UICommonMdl::GetInstalledDataPath()
                                     + QStringLiteral("/translations"),
                                 QStringLiteral(":/uicommonmodule/translations") };
    QCOMPARE(searched, expected);
}

QTEST_MAIN(TestInstalledData)
#include "tst_installeddata.moc"
