// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/CommonFun.h"

#include <QtTest>

using UICommonMdl::CommonFun;

// Runs CommonFun::IsQStrEmpty on a table of texts, each row giving the text and the expected
// answer. Blank means no character at all, or just spaces, ideographic spaces and replacement
// characters; one other character makes the text non-empty.
class TestCommonFunText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void blankTextIsEmpty_data();
    void blankTextIsEmpty();
};

void TestCommonFunText::blankTextIsEmpty_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("empty");
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("spaces") << QStringLiteral("   ") << true;
    QTest::newRow("ideographic space") << QStringLiteral("\u3000\u3000") << true;
    QTest::newRow("replacement character") << QStringLiteral("\uFFFD") << true;
    QTest::newRow("all three blanks") << QStringLiteral(" \u3000\uFFFD ") << true;
    QTest::newRow("letter among spaces") << QStringLiteral("  a ") << false;
    QTest::newRow("ideograph") << QStringLiteral("\u3000\u4E2D") << false;
    // Tab, no-break space and line feed are white space to QString::trimmed(), so this row and the
    // next two fail if the check is ever replaced with trimmed().isEmpty().
    QTest::newRow("tab is not blank") << QStringLiteral("\t") << false;
    QTest::newRow("no-break space is not blank") << QStringLiteral("\u00A0") << false;
    QTest::newRow("line feed is not blank") << QStringLiteral(" \n") << false;
}

void TestCommonFunText::blankTextIsEmpty()
{
    QFETCH(QString, text);
    QFETCH(bool, empty);
    QCOMPARE(CommonFun::IsQStrEmpty(text), empty);
}

QTEST_APPLESS_MAIN(TestCommonFunText)
#include "tst_commonfuntext.moc"
