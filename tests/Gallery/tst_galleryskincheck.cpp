// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "../../examples/gallery/SkinCheck.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Checks the messages Gallery::SkinProblems returns when it looks up a skin below a base folder. A
// data row supplies a path suffix, a skin name, two flags and the expected message. The test then
// builds a temporary tree holding the skins Black and White, makes one call and compares the whole
// returned list.
class TestGallerySkinCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void problemsNameWhatWasLookedFor_data();
    void problemsNameWhatWasLookedFor();
};

void TestGallerySkinCheck::problemsNameWhatWasLookedFor_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<bool>("baseGiven");
    QTest::addColumn<bool>("skinGiven");
    // An empty problem means an empty list. Otherwise "<base>" is a placeholder, since the
    // temporary path is known only at run time.
    QTest::addColumn<QString>("problem");
    QTest::newRow("skin found") << ""
                                << "Black" << true << true << QString();
    QTest::newRow("skin mistyped")
        << ""
        << "DoesNotExist" << false << true
        << "--skin \"DoesNotExist\" not found in \"<base>/Skin\"; skins found: Black, White";
    // With skinGiven false the message opens with "skin" instead of "--skin".
    QTest::newRow("default skin missing")
        << ""
        << "Blue" << false << false
        << "skin \"Blue\" not found in \"<base>/Skin\"; skins found: Black, White";
    QTest::newRow("skin name with a separator")
        << ""
        << "../Black" << false << true
        << "--skin \"../Black\" not found in \"<base>/Skin\"; skins found: Black, White";
    QTest::newRow("base missing") << "/none"
                                  << "Black" << true << false
                                  << "--base \"<base>/none\" does not exist";
    // The suffix points at a real folder, so the complaint is about its contents, not its
    // existence.
    QTest::newRow("base without skins")
        << "/Skin/Black"
        << "Black" << true << true << "--base \"<base>/Skin/Black\" holds no Skin folder";
}

void TestGallerySkinCheck::problemsNameWhatWasLookedFor()
{
    QFETCH(QString, base);
    QFETCH(QString, skin);
    QFETCH(bool, baseGiven);
    QFETCH(bool, skinGiven);
    QFETCH(QString, problem);
    const QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/Skin/Black")));
    QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/Skin/White")));
    const QStringList problems
        = Gallery::SkinProblems(dir.path() + base, skin, baseGiven, skinGiven);
    // Comparing the list, not one string, makes a second, unexpected message fail too.
    QCOMPARE(problems,
             problem.isEmpty()
                 ? QStringList()
                 : QStringList(QString(problem).replace(QStringLiteral("<base>"), dir.path())));
}

QTEST_GUILESS_MAIN(TestGallerySkinCheck)
#include "tst_galleryskincheck.moc"
