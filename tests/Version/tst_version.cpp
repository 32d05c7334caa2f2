// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "uicommonmodule_version.h"

#include <QtTest>

#if UICOMMONMODULE_VERSION < UICOMMONMODULE_VERSION_CHECK(1, 1, 0)
#error "the version header must serve preprocessor comparisons"
#endif

// Ties the generated version header to the project's version and checks that its numbers compare
// in release order. The string is the reference: its parts must match the separate macros and the
// combined number.
class TestVersion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stringIsTheProjectVersion();
    void numberHoldsTheStringsParts();
    void checkOrdersVersions_data();
    void checkOrdersVersions();
};

void TestVersion::stringIsTheProjectVersion()
{
    QCOMPARE(QStringLiteral(UICOMMONMODULE_VERSION_STRING),
             QStringLiteral(UICOMMON_PROJECT_VERSION));
}

void TestVersion::numberHoldsTheStringsParts()
{
    // A version such as 1.1.0 splits into 1, 1 and 0; the size check comes first because at(2) on
    // a shorter list would assert.
    const QStringList parts = QStringLiteral(UICOMMONMODULE_VERSION_STRING).split(QLatin1Char('.'));
    QCOMPARE(parts.size(), 3);
    QCOMPARE(UICOMMONMODULE_VERSION_MAJOR, parts.at(0).toInt());
    QCOMPARE(UICOMMONMODULE_VERSION_MINOR, parts.at(1).toInt());
    QCOMPARE(UICOMMONMODULE_VERSION_PATCH, parts.at(2).toInt());
    QCOMPARE(UICOMMONMODULE_VERSION,
             UICOMMONMODULE_VERSION_CHECK(parts.at(0).toInt(), parts.at(1).toInt(),
                                          parts.at(2).toInt()));
}

void TestVersion::checkOrdersVersions_data()
{
    QTest::addColumn<int>("iOlder");
    QTest::addColumn<int>("iNewer");
    QTest::newRow("patch") << UICOMMONMODULE_VERSION_CHECK(1, 1, 0)
                           << UICOMMONMODULE_VERSION_CHECK(1, 1, 1);
    // Patch 255 is set against patch 0 of the next minor, so the case fails if a large lower part
    // could outweigh a higher one.
    QTest::newRow("minor over patch")
        << UICOMMONMODULE_VERSION_CHECK(1, 1, 255) << UICOMMONMODULE_VERSION_CHECK(1, 2, 0);
    QTest::newRow("major over minor")
        << UICOMMONMODULE_VERSION_CHECK(1, 255, 255) << UICOMMONMODULE_VERSION_CHECK(2, 0, 0);
    // The #if at the top requires at least 1.1.0, so 1.0.0 is older than whatever version is
    // built.
    QTest::newRow("first release before this one")
        << UICOMMONMODULE_VERSION_CHECK(1, 0, 0) << UICOMMONMODULE_VERSION;
}

void TestVersion::checkOrdersVersions()
{
    QFETCH(int, iOlder);
    QFETCH(int, iNewer);
    // A failing row prints both numbers in hexadecimal, padded to six digits.
    QVERIFY2(iOlder < iNewer,
             qPrintable(QStringLiteral("0x%1 < 0x%2")
                            .arg(iOlder, 6, 16, QLatin1Char('0'))
                            .arg(iNewer, 6, 16, QLatin1Char('0'))));
}

QTEST_MAIN(TestVersion)
#include "tst_version.moc"
