// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "InputsTestSupport.h"
#include "LookComparison.h"

#include "UI/LineEdit/LineEditEx.h"

#include <QLabel>
#include <QtTest>

using UICommonMdl::FyLineEditEx;

class TestLineEditEx : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newEditHasARedStarBeforeTheText();
    void starFollowsTheHeightOnEveryResize_data();
    void starFollowsTheHeightOnEveryResize();
    void typedTextStartsRightOfTheStar();

    void lookDoesNotDependOnWhenStyleSheetsAreApplied();

private:
    static QLabel *star(FyLineEditEx &edit)
    {
        // The object name is the tests' only way to the label. findChild returns null when the
        // name no longer matches, and only the first test checks for that before using the
        // pointer.
        return edit.findChild<QLabel *>(QStringLiteral("FyLineEditEx--m_pSymbolRequired"));
    }
};

void TestLineEditEx::newEditHasARedStarBeforeTheText()
{
    FyLineEditEx edit;
    QVERIFY(edit.inherits("FyGUI::FyLineEdit"));
    QCOMPARE(edit.textMargins(), QMargins(15, 0, 0, 0));
    QLabel *pStar = star(edit);
    QVERIFY(pStar);
    QCOMPARE(pStar->parentWidget(), &edit);
    QCOMPARE(pStar->text(), QStringLiteral("*"));
    QCOMPARE(pStar->styleSheet(), QStringLiteral("color:red"));
    QCOMPARE(pStar->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    QVERIFY(edit.text().isEmpty());
}

void TestLineEditEx::starFollowsTheHeightOnEveryResize_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::newRow("one size") << QList<QSize> { QSize(200, 30) };
    // Going from 48 down to 22 shows that the star's minimum height is lowered again, not just
    // raised.
    QTest::newRow("taller then shorter")
        << QList<QSize> { QSize(200, 30), QSize(200, 48), QSize(150, 22) };
}

void TestLineEditEx::starFollowsTheHeightOnEveryResize()
{
    QFETCH(QList<QSize>, sizes);
    QWidget window;
    auto *pEdit = new FyLineEditEx(&window);
    // A visible widget gets its resize event during resize(), so the star can be checked straight
    // after each call.
    QVERIFY(ShowActive(&window));
    for (const QSize &size : qAsConst(sizes)) {
        pEdit->resize(size);
        QCOMPARE(star(*pEdit)->height(), size.height());
        QCOMPARE(star(*pEdit)->minimumHeight(), size.height());
        QCOMPARE(star(*pEdit)->maximumHeight(), size.height());
        QCOMPARE(star(*pEdit)->pos(), QPoint(5, 0));
    }
}

void TestLineEditEx::typedTextStartsRightOfTheStar()
{
    QWidget window;
    auto *pEdit = new FyLineEditEx(&window);
    pEdit->setGeometry(10, 10, 200, 30);
    QVERIFY(ShowActive(&window));
    pEdit->setFocus();
    QTest::keyClicks(pEdit, QStringLiteral("Camera 01"));
    QCOMPARE(pEdit->text(), QStringLiteral("Camera 01"));
    pEdit->home(false);
    // With the cursor back at position 0, its rectangle marks where the text starts, which must
    // clear the 15 pixel left margin.
    const QRect rcCursor = pEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY(rcCursor.center().x() >= 15);
    QVERIFY(star(*pEdit)->geometry().right() < rcCursor.center().x());
}

void TestLineEditEx::lookDoesNotDependOnWhenStyleSheetsAreApplied()
{
    UICommonMdl::FyLineEditEx made;
    UICommonMdl::FyLineEditEx reference;
    ReapplyStyleSheets(reference);
    QCOMPARE(LookDifference(made, reference, QSize(200, 30)), QString());
}

QTEST_MAIN(TestLineEditEx)
#include "tst_lineeditex.moc"
