// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "InputsTestSupport.h"

#include "UI/PageFlipCtrl/IpAddrEdit.h"
#include "UI/PageFlipCtrl/IpPartLineEdit.h"
#include "UI/PageFlipCtrl/TipLabel.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

#include <array>

using UICommonMdl::CTipLabel;
using UICommonMdl::QIpAddrEdit;
using UICommonMdl::QIpPartLineEdit;

namespace {

// An editor 198 px wide beside an ordinary line edit, in an active window.
struct Form
{
    // Finds the parts by object name, which counts from 1 while the array counts from 0. A name
    // that does not match leaves a null pointer in parts. The window is the parent of both editors
    // and deletes them.
    explicit Form(int iWidth = 198)
    {
        window.resize(320, 120);
        pEdit = new QIpAddrEdit(&window);
        pEdit->setGeometry(10, 10, iWidth, 26);
        pOther = new QLineEdit(&window);
        pOther->setGeometry(10, 60, 100, 24);
        for (int i = 0; i < 4; ++i)
            parts[i] = pEdit->findChild<QIpPartLineEdit *>(
                QStringLiteral("QIpAddrEdit--m_pIpPart%1").arg(i + 1));
    }
    // Kept apart from the constructor so that a test can fill in texts before the window appears.
    // Wrap the result in QVERIFY, as the focus checks mean nothing in an inactive window.
    bool Show() { return ShowActive(&window); }
    // Reads the parts one by one, which shows their contents even where the joined text hides
    // them: four empty parts give four empty strings here but one empty string from the editor's
    // text().
    QStringList Texts() const
    {
        QStringList texts;
        for (QIpPartLineEdit *pPart : parts)
            texts << pPart->text();
        return texts;
    }

    QWidget window;
    QIpAddrEdit *pEdit = nullptr;
    QLineEdit *pOther = nullptr;
    std::array<QIpPartLineEdit *, 4> parts {};
};

// Reads the bubble's text from its inner QTextEdit, as plain text. The child is not checked for
// null, so the object name must match.
QString tipText()
{
    return CTipLabel::Instance()
        ->findChild<QTextEdit *>(QStringLiteral("m_tipLabel"))
        ->toPlainText();
}

} // namespace

// Drives the address editor from three sides: through its own methods, through its parts, and with
// simulated keys and focus changes. Most tests build a fresh Form, call Show() if focus or
// geometry matters, act, and then compare parts, joined text, signals or the tip bubble. The
// bubble is shared by all tests, whereas a Form lives for one run of a test function.
class TestIpAddrEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void newEditorHasFourPartsThreeDotsAndAHiddenStar();
    void newEditorHidesTheTipBubble();
    void partsAreLaidOutWhenShown_data();
    void partsAreLaidOutWhenShown();
    void layoutFollowsShowAndSetRequiredNotResize();
    void typingAdvancesWhenANumberIsComplete_data();
    void typingAdvancesWhenANumberIsComplete();
    void typingRejectsLettersAndClampsValuesAbove255();
    void typingAWholeAddressFillsTheFourParts();
    void periodAdvancesOnlyAfterDigitsWithoutSelection();
    void backspaceInAnEmptyPartGoesBack();
    void tabVisitsThePartsInOrder();
    void settextSplitsAtDotsWithoutMovingFocus_data();
    void settextSplitsAtDotsWithoutMovingFocus();
    void settextEmitsTextchangedForEveryPartChange();
    void programSetValueAbove255IsClamped();
    void typingEmitsTexteditedAndTextchanged();
    void keypadEnterEmitsEnterPressReturnDoesNot();
    void noticeFollowsTheFocusOfTheParts();
    void errorHintShowsTheTipBelowAndTypingRemovesIt();
    void erasingTheLastDigitKeepsTheHint();
    void setRequiredShowsAndHidesTheStar();
};

// Qt Test calls this after each test function and each data row. The tip bubble outlives the Form,
// so one left open would spoil a later visibility check.
void TestIpAddrEdit::cleanup()
{
    CTipLabel::Instance()->hide();
}

void TestIpAddrEdit::newEditorHasFourPartsThreeDotsAndAHiddenStar()
{
    Form form;
    QCOMPARE(form.pEdit->objectName(), QStringLiteral("QIpAddrEdit"));
    QVERIFY(form.pEdit->inherits("QFrame"));
    for (int i = 0; i < 4; ++i) {
        QIpPartLineEdit *pPart = form.parts[i];
        QVERIFY(pPart);
        QCOMPARE(pPart->parentWidget(), form.pEdit);
        QVERIFY(pPart->inherits("FyGUI::FyLineEdit"));
        const auto *pValidator = qobject_cast<const QIntValidator *>(pPart->validator());
        QVERIFY(pValidator);
        QCOMPARE(pValidator->parent(), pPart);
        QCOMPARE(pValidator->bottom(), 0);
        QCOMPARE(pValidator->top(), 255);
        QCOMPARE(pPart->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QVERIFY(pPart->GetAutoJump());
        // The parts form a chain that ends in null on both sides; the jumps forward and back stop
        // there.
        QCOMPARE(pPart->GetNextEdit(), i < 3 ? form.parts[i + 1] : nullptr);
        QCOMPARE(pPart->GetPrevEdit(), i > 0 ? form.parts[i - 1] : nullptr);
    }
    for (int i = 1; i <= 3; ++i) {
        auto *pDot
            = form.pEdit->findChild<QLabel *>(QStringLiteral("QIpAddrEdit--labeldot%1_").arg(i));
        QVERIFY(pDot);
        QCOMPARE(pDot->parentWidget(), form.pEdit);
        QVERIFY(pDot->text().isEmpty());
        QCOMPARE(pDot->alignment(), Qt::AlignCenter);
    }
    auto *pStar = form.pEdit->findChild<QLabel *>(QStringLiteral("QIpAddrEdit--m_pSymbolRequired"));
    QVERIFY(pStar);
    // The star sits inside the first part, not beside it, so it takes no width from the layout.
    QCOMPARE(pStar->parentWidget(), form.parts[0]);
    QCOMPARE(pStar->text(), QStringLiteral("*"));
    QCOMPARE(pStar->minimumWidth(), 6);
    QCOMPARE(pStar->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // isHidden() is used because the window has not been shown: isVisible() would be false here
    // even for a star that was switched on.
    QVERIFY(pStar->isHidden());

    QCOMPARE(form.pEdit->property("notice"), QVariant(false));
    // With all four parts empty the text is a null string, not "...".
    QVERIFY(form.pEdit->text().isNull());
    QCOMPARE(form.Texts(), QStringList({ QString(), QString(), QString(), QString() }));
}

// The bubble is opened for an unrelated widget first, so it is the construction of an editor alone
// that closes it.
void TestIpAddrEdit::newEditorHidesTheTipBubble()
{
    QWidget target;
    CTipLabel::Instance()->showTips(&target, QStringLiteral("Earlier hint"), CTipLabel::Left);
    QVERIFY(CTipLabel::Instance()->isVisible());
    QIpAddrEdit edit;
    QVERIFY(!CTipLabel::Instance()->isVisible());
}

// Three gaps of 10 pixels leave (width - 30) / 4 for a part, rounded down: 168 / 4 = 42 for 198,
// 170 / 4 = 42 with 2 left over for 200, 100 / 4 = 25 for 130, and 4 / 4 = 1 for 34.
void TestIpAddrEdit::partsAreLaidOutWhenShown_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("partWidth");

    QTest::newRow("198 wide: parts fill the width exactly") << 198 << 42;
    QTest::newRow("200 wide: two pixels left over") << 200 << 42;
    QTest::newRow("130 wide") << 130 << 25;
    QTest::newRow("34 wide: parts of one pixel") << 34 << 1;
}

void TestIpAddrEdit::partsAreLaidOutWhenShown()
{
    QFETCH(int, width);
    QFETCH(int, partWidth);
    Form form(width);
    QVERIFY(form.Show());
    // At 198 wide the parts start at 0, 52, 104 and 156, and the last one ends at pixel 197.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(form.parts[i]->geometry(), QRect(i * (partWidth + 10), 1, partWidth, 24));
    for (int i = 1; i <= 3; ++i) {
        auto *pDot
            = form.pEdit->findChild<QLabel *>(QStringLiteral("QIpAddrEdit--labeldot%1_").arg(i));
        // The dot is centred in its gap. With parts of 42 the first gap covers pixels 42 to 51 and
        // the dot 44 to 49, two pixels free on either side.
        QCOMPARE(pDot->geometry(), QRect(i * partWidth + (i - 1) * 10 + 2, 12, 6, 6));
    }
    // Holds when width - 30 divides by 4, that is for 198, 130 and 34. At 200 the two spare pixels
    // stay at the right edge, so the check is skipped.
    if ((width - 1 - 29) % 4 == 0)
        QCOMPARE(form.parts[3]->geometry().right(), width - 1);
}

// Resizing a visible editor leaves its parts where they were. setRequired() lays them out again
// even when the star's state does not change, as here: the star is already hidden, yet the last
// part moves from 156 to 3 * 35 = 105.
void TestIpAddrEdit::layoutFollowsShowAndSetRequiredNotResize()
{
    Form form(198);
    QVERIFY(form.Show());
    const QRect rcLast = form.parts[3]->geometry();
    form.pEdit->resize(130, 26);
    QCOMPARE(form.parts[3]->geometry(), rcLast);
    form.pEdit->setRequired(false);
    QCOMPARE(form.parts[3]->geometry(), QRect(105, 1, 25, 24));
}

// A number is complete when no further digit could keep it within 255. 25 can still become 250 to
// 255, so it waits, while 26 would become at least 260, so it jumps. Three digits are complete in
// any case.
void TestIpAddrEdit::typingAdvancesWhenANumberIsComplete_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("advances");

    QTest::newRow("192: three digits") << QStringLiteral("192") << true;
    QTest::newRow("30: two digits from 26 on") << QStringLiteral("30") << true;
    QTest::newRow("26: the smallest two-digit jump") << QStringLiteral("26") << true;
    QTest::newRow("25: may still grow") << QStringLiteral("25") << false;
    QTest::newRow("255: three digits") << QStringLiteral("255") << true;
    QTest::newRow("2: one digit") << QStringLiteral("2") << false;
    QTest::newRow("0: one digit") << QStringLiteral("0") << false;
}

void TestIpAddrEdit::typingAdvancesWhenANumberIsComplete()
{
    QFETCH(QString, typed);
    QFETCH(bool, advances);
    Form form;
    // Fills the second part beforehand, so that the test can see the jump select what it finds
    // there. The next digit typed then replaces 168 instead of adding to it.
    form.pEdit->settext(QStringLiteral(".168.."));
    QVERIFY(form.Show());
    form.parts[0]->setFocus();
    QTest::keyClicks(form.parts[0], typed);
    QCOMPARE(form.parts[0]->text(), typed);
    QCOMPARE(form.parts[1]->hasFocus(), advances);
    QCOMPARE(form.parts[0]->hasFocus(), !advances);
    if (advances)
        QCOMPARE(form.parts[1]->selectedText(), QStringLiteral("168"));
}

void TestIpAddrEdit::typingRejectsLettersAndClampsValuesAbove255()
{
    Form form;
    QVERIFY(form.Show());
    form.parts[0]->setFocus();
    // The letter, the minus sign and the space are dropped, and 25 does not jump, so the next key
    // still lands in the first part.
    QTest::keyClicks(form.parts[0], QStringLiteral("a- 25"));
    QCOMPARE(form.parts[0]->text(), QStringLiteral("25"));
    QVERIFY(form.parts[0]->hasFocus());
    // 25 followed by 6 would be 256. It is cut to 255, which has three digits, so the focus moves
    // on as well.
    QTest::keyClicks(form.parts[0], QStringLiteral("6"));
    QCOMPARE(form.parts[0]->text(), QStringLiteral("255"));
    QVERIFY(form.parts[1]->hasFocus());
}

void TestIpAddrEdit::typingAWholeAddressFillsTheFourParts()
{
    Form form;
    QVERIFY(form.Show());
    form.parts[0]->setFocus();
    // Each key goes to whichever part has the focus at that moment, as from a keyboard.
    for (const QChar &ch : QStringLiteral("192.168.1.20"))
        QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    // The periods act in two ways here. After 192 and 168 the focus has already jumped, so the
    // period meets an empty part and does nothing. After 1 it is the period that moves the focus,
    // and without it 20 would land in the third part.
    QCOMPARE(form.Texts(), QStringList({ "192", "168", "1", "20" }));
    QCOMPARE(form.pEdit->text(), QStringLiteral("192.168.1.20"));
    QVERIFY(form.parts[3]->hasFocus());
}

void TestIpAddrEdit::periodAdvancesOnlyAfterDigitsWithoutSelection()
{
    Form form;
    form.pEdit->settext(QStringLiteral("..7."));
    QVERIFY(form.Show());

    form.parts[0]->setFocus();
    QTest::keyClick(form.parts[0], Qt::Key_Period);
    QVERIFY(form.parts[0]->hasFocus());
    QVERIFY(form.parts[0]->text().isEmpty());

    // 10 is below 26 and does not jump by itself, so it is the period that moves the focus. The
    // period itself is not entered.
    QTest::keyClicks(form.parts[0], QStringLiteral("10."));
    QVERIFY(form.parts[1]->hasFocus());
    QCOMPARE(form.parts[0]->text(), QStringLiteral("10"));

    // Focus selects the whole number: "." then replaces nothing and moves nowhere.
    form.parts[2]->setFocus(Qt::TabFocusReason);
    QCOMPARE(form.parts[2]->selectedText(), QStringLiteral("7"));
    QTest::keyClick(form.parts[2], Qt::Key_Period);
    QVERIFY(form.parts[2]->hasFocus());
    QCOMPARE(form.parts[2]->text(), QStringLiteral("7"));

    // The last part has no next one, so a period after its digit is swallowed and the focus stays.
    form.parts[3]->setFocus();
    QTest::keyClicks(form.parts[3], QStringLiteral("4."));
    QVERIFY(form.parts[3]->hasFocus());
    QCOMPARE(form.parts[3]->text(), QStringLiteral("4"));
}

void TestIpAddrEdit::backspaceInAnEmptyPartGoesBack()
{
    Form form;
    form.pEdit->settext(QStringLiteral("10.20..4"));
    QVERIFY(form.Show());

    // The key that goes back does not also delete: 20 is selected but still whole, and a further
    // Backspace would be needed to erase it.
    form.parts[2]->setFocus();
    QTest::keyClick(form.parts[2], Qt::Key_Backspace);
    QVERIFY(form.parts[1]->hasFocus());
    QCOMPARE(form.parts[1]->selectedText(), QStringLiteral("20"));
    QCOMPARE(form.parts[1]->text(), QStringLiteral("20"));

    form.parts[3]->setFocus();
    // Drops any selection and puts the cursor behind the 4, so Backspace erases one digit. The
    // press that empties a part stays in it; going back takes a part that was empty before the
    // press.
    form.parts[3]->end(false);
    QTest::keyClick(form.parts[3], Qt::Key_Backspace);
    QVERIFY(form.parts[3]->hasFocus());
    QVERIFY(form.parts[3]->text().isEmpty());

    // The first part has no previous one, so Backspace in it keeps the focus even when it is
    // empty.
    form.pEdit->clear();
    form.parts[0]->setFocus();
    QTest::keyClick(form.parts[0], Qt::Key_Backspace);
    QVERIFY(form.parts[0]->hasFocus());
}

void TestIpAddrEdit::tabVisitsThePartsInOrder()
{
    Form form;
    QVERIFY(form.Show());
    form.parts[0]->setFocus();
    // The key goes to the widget that has the focus, so a wrong step shows up at once instead of
    // being hidden by the next one.
    for (int i = 1; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.parts[i]);
    }
}

// The joined text keeps its three dots as soon as one part holds something, so "10.0.1" comes back
// as "10.0.1.". If all parts are empty it is an empty string, so "..." does not come back as it
// was given.
void TestIpAddrEdit::settextSplitsAtDotsWithoutMovingFocus_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("text");

    QTest::newRow("four numbers") << QStringLiteral("192.168.1.20")
                                  << QStringList({ "192", "168", "1", "20" })
                                  << QStringLiteral("192.168.1.20");
    QTest::newRow("three numbers leave the fourth empty")
        << QStringLiteral("10.0.1") << QStringList({ "10", "0", "1", "" })
        << QStringLiteral("10.0.1.");
    QTest::newRow("pieces after the fourth are ignored")
        << QStringLiteral("1.2.3.4.5.6") << QStringList({ "1", "2", "3", "4" })
        << QStringLiteral("1.2.3.4");
    // settext() stores 999 as it is, unlike setText() on a single part, which cuts 300 down to
    // 255.
    QTest::newRow("999 is neither validated nor clamped")
        << QStringLiteral("10.20.30.999") << QStringList({ "10", "20", "30", "999" })
        << QStringLiteral("10.20.30.999");
    // The "%1" guards the joining of the parts: chained QString::arg() calls would take it for a
    // marker and put the fourth part in its place.
    QTest::newRow("letters are kept as they are")
        << QStringLiteral("a.bc.%1.d") << QStringList({ "a", "bc", "%1", "d" })
        << QStringLiteral("a.bc.%1.d");
    QTest::newRow("two dots in a row")
        << QStringLiteral("1..3.4") << QStringList({ "1", "", "3", "4" })
        << QStringLiteral("1..3.4");
    QTest::newRow("empty text") << QString() << QStringList({ "", "", "", "" }) << QString();
    QTest::newRow("dots only") << QStringLiteral("...") << QStringList({ "", "", "", "" })
                               << QString();
    QTest::newRow("no dot") << QStringLiteral("1921681") << QStringList({ "1921681", "", "", "" })
                            << QStringLiteral("1921681...");
}

void TestIpAddrEdit::settextSplitsAtDotsWithoutMovingFocus()
{
    QFETCH(QString, input);
    QFETCH(QStringList, parts);
    QFETCH(QString, text);
    Form form;
    // Starts with four filled parts, so the rows with fewer numbers also prove that old contents
    // are cleared.
    form.pEdit->settext(QStringLiteral("9.9.9.9"));
    QVERIFY(form.Show());
    form.parts[0]->setFocus();

    form.pEdit->settext(input);
    QCOMPARE(form.Texts(), parts);
    QCOMPARE(form.pEdit->text(), text);
    // 192 would jump if it were typed. Set by the program it must leave the focus alone, and
    // automatic jumping must be on again afterwards for the next key.
    QVERIFY(form.parts[0]->hasFocus());
    for (QIpPartLineEdit *pPart : form.parts)
        QVERIFY(pPart->GetAutoJump());

    form.pOther->setFocus();
    form.pEdit->settext(input);
    QVERIFY(form.pOther->hasFocus());
}

void TestIpAddrEdit::settextEmitsTextchangedForEveryPartChange()
{
    Form form;
    QSignalSpy changed(form.pEdit, &QIpAddrEdit::textchanged);
    QSignalSpy edited(form.pEdit, &QIpAddrEdit::textedited);

    form.pEdit->settext(QStringLiteral("1.2.3.4"));
    // One signal per changed part, sent as soon as that part is set. A receiver therefore sees
    // half-filled addresses such as "1.2.." before the final one.
    QCOMPARE(changed.count(), 4);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("1..."));
    QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("1.2.."));
    QCOMPARE(changed.at(2).at(0).toString(), QStringLiteral("1.2.3."));
    QCOMPARE(changed.at(3).at(0).toString(), QStringLiteral("1.2.3.4"));

    // A part whose text stays the same sends nothing: repeating the address adds no signal, and
    // changing one part out of four adds one.
    form.pEdit->settext(QStringLiteral("1.2.3.4"));
    QCOMPARE(changed.count(), 4);
    form.pEdit->settext(QStringLiteral("1.9.3.4"));
    QCOMPARE(changed.count(), 5);
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("1.9.3.4"));

    // Clearing adds four signals, at positions 5 to 8. Position 7 follows the third part, when
    // just the 4 is left, and position 8 carries the empty text.
    form.pEdit->clear();
    QCOMPARE(changed.count(), 9);
    QCOMPARE(changed.at(7).at(0).toString(), QStringLiteral("...4"));
    QVERIFY(changed.last().at(0).toString().isEmpty());
    // textedited is reserved for the user's typing, so settext() and clear() leave it at zero.
    QCOMPARE(edited.count(), 0);
}

void TestIpAddrEdit::programSetValueAbove255IsClamped()
{
    Form form;
    QSignalSpy changed(form.pEdit, &QIpAddrEdit::textchanged);
    form.parts[3]->setText(QStringLiteral("300"));
    QCOMPARE(form.parts[3]->text(), QStringLiteral("255"));
    // This number does not fit a 32-bit integer. It must still end as 255, so a failed conversion
    // may not pass for a small or zero value.
    form.parts[1]->setText(QStringLiteral("99999999999"));
    QCOMPARE(form.parts[1]->text(), QStringLiteral("255"));
    form.parts[2]->setText(QStringLiteral("255"));
    QCOMPARE(form.parts[2]->text(), QStringLiteral("255"));
    QCOMPARE(form.pEdit->text(), QStringLiteral(".255.255.255"));
    // The last signal carries the corrected text, so a receiver that keeps the latest value does
    // not end up with 300.
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral(".255.255.255"));
}

void TestIpAddrEdit::typingEmitsTexteditedAndTextchanged()
{
    Form form;
    form.pEdit->settext(QStringLiteral(".0.0.1"));
    QVERIFY(form.Show());
    // The spies are created after settext(), so its signals are not in the counts. 17 is below 26,
    // which keeps both keys in the first part.
    QSignalSpy changed(form.pEdit, &QIpAddrEdit::textchanged);
    QSignalSpy edited(form.pEdit, &QIpAddrEdit::textedited);
    form.parts[0]->setFocus();
    QTest::keyClicks(form.parts[0], QStringLiteral("17"));
    QCOMPARE(edited.count(), 2);
    QCOMPARE(edited.at(0).at(0).toString(), QStringLiteral("1.0.0.1"));
    QCOMPARE(edited.at(1).at(0).toString(), QStringLiteral("17.0.0.1"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("17.0.0.1"));
}

// Qt has two key codes here: Key_Return for the main keyboard and Key_Enter for the keypad. Just
// the second raises sgnEnterPress, tried from a middle part and from the last one.
void TestIpAddrEdit::keypadEnterEmitsEnterPressReturnDoesNot()
{
    Form form;
    QVERIFY(form.Show());
    QSignalSpy enter(form.pEdit, &QIpAddrEdit::sgnEnterPress);
    form.parts[1]->setFocus();
    QTest::keyClick(form.parts[1], Qt::Key_Return);
    QCOMPARE(enter.count(), 0);
    QTest::keyClick(form.parts[1], Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(enter.count(), 1);
    QTest::keyClick(form.parts[3], Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(enter.count(), 2);
}

void TestIpAddrEdit::noticeFollowsTheFocusOfTheParts()
{
    Form form;
    form.window.setStyleSheet(QStringLiteral("#QIpAddrEdit { background-color: #0000ff; }"
                                             "#QIpAddrEdit[notice=\"true\"] { background-color: "
                                             "#00ff00; }"));
    QVERIFY(form.Show());
    form.pOther->setFocus();
    QCOMPARE(form.pEdit->property("notice"), QVariant(false));
    // Pixel 47, 3 lies in the gap between the first two parts, 42 to 51, and above the dot, which
    // starts at row 12, so it shows the editor's own background. Qt does not reapply a style sheet
    // selector when a property changes, so the colour proves that the style was refreshed, which
    // the property alone would not.
    QCOMPARE(form.pEdit->grab().toImage().pixelColor(47, 3), QColor(0, 0, 255));

    form.parts[2]->setFocus();
    QCOMPARE(form.pEdit->property("notice"), QVariant(true));
    QCOMPARE(form.pEdit->grab().toImage().pixelColor(47, 3), QColor(0, 255, 0));

    // Moving from one part to another counts as staying inside the editor, so the notice must
    // still be on afterwards.
    QTest::keyClick(form.parts[2], Qt::Key_Tab);
    QVERIFY(form.parts[3]->hasFocus());
    QCOMPARE(form.pEdit->property("notice"), QVariant(true));

    form.pOther->setFocus();
    QCOMPARE(form.pEdit->property("notice"), QVariant(false));
    QCOMPARE(form.pEdit->grab().toImage().pixelColor(47, 3), QColor(0, 0, 255));
}

void TestIpAddrEdit::errorHintShowsTheTipBelowAndTypingRemovesIt()
{
    Form form;
    QVERIFY(form.Show());
    form.parts[0]->setFocus();
    form.pEdit->showErrorHint(true, QStringLiteral("Enter a valid IPv4 address"),
                              CTipLabel::Bottom);
    CTipLabel *pTip = CTipLabel::Instance();
    QVERIFY(pTip->isVisible());
    QCOMPARE(tipText(), QStringLiteral("Enter a valid IPv4 address"));
    // The editor starts at 10, 10 and is 26 high, so its bottom pixel row is 10 + 26 - 1 = 35. The
    // bubble lines up with the left edge and starts on that row.
    QCOMPARE(pTip->pos(), form.window.mapToGlobal(QPoint(10, 35)));
    // Showing the bubble must not take the focus, or the user's next key would miss the part.
    QVERIFY(form.parts[0]->hasFocus());

    QTest::keyClicks(form.parts[0], QStringLiteral("1"));
    QVERIFY(!pTip->isVisible());

    form.pEdit->showErrorHint(true, QStringLiteral("Address in use"), CTipLabel::Left);
    QVERIFY(pTip->isVisible());
    form.pEdit->showErrorHint(false, QString(), CTipLabel::Left);
    QVERIFY(!pTip->isVisible());
}

// The counterpart to typing a digit, which removes the hint. Here the edit leaves the whole
// address empty: textedited is still sent, with an empty text, but the hint stays.
void TestIpAddrEdit::erasingTheLastDigitKeepsTheHint()
{
    Form form;
    form.pEdit->settext(QStringLiteral("1..."));
    QVERIFY(form.Show());
    form.parts[0]->setFocus();
    form.pEdit->showErrorHint(true, QStringLiteral("Incomplete address"), CTipLabel::Top);
    QSignalSpy edited(form.pEdit, &QIpAddrEdit::textedited);
    QTest::keyClick(form.parts[0], Qt::Key_Backspace);
    QCOMPARE(edited.count(), 1);
    QVERIFY(edited.at(0).at(0).toString().isEmpty());
    QVERIFY(CTipLabel::Instance()->isVisible());
}

void TestIpAddrEdit::setRequiredShowsAndHidesTheStar()
{
    Form form;
    QVERIFY(form.Show());
    auto *pStar = form.pEdit->findChild<QLabel *>(QStringLiteral("QIpAddrEdit--m_pSymbolRequired"));
    QVERIFY(!pStar->isVisible());
    form.pEdit->setRequired(true);
    QVERIFY(pStar->isVisible());
    // The setting has to survive hiding and showing the editor, which lays out the parts again.
    form.pEdit->hide();
    form.pEdit->show();
    QVERIFY(pStar->isVisible());
    form.pEdit->setRequired(false);
    QVERIFY(!pStar->isVisible());
}

QTEST_MAIN(TestIpAddrEdit)
#include "tst_ipaddredit.moc"
