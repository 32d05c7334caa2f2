// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/AddGroup/AddGroup.h"
#include "UI/Common/ReducedMotion.h"
#include "UI/LineEdit/LineEditEx.h"
#include "UI/MessageWidget/MessageWidget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QRegExp>
#include <QRegExpValidator>
#endif
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

using UICommonMdl::RvAddGroup;

namespace {

// The signal has two overloads of one name, so a plain member pointer would be ambiguous. These
// constants pick the form with the name alone and the form with the parent ID first.
const auto NameOnly = qOverload<const QString &>(&RvAddGroup::SignalNewName);
const auto NameWithParent = qOverload<long long, const QString &>(&RvAddGroup::SignalNewName);

// Finds the field by its object name and returns null if there is none. Renaming it in the form
// breaks nearly every test below.
QLineEdit *NameField(RvAddGroup &dialog)
{
    return dialog.findChild<QLineEdit *>(QStringLiteral("edtName"));
}

// Types as a keyboard does: one key press per character, multi-byte ones as key text.
void TypeText(QWidget *pWidget, const QString &strText)
{
    // Walks UTF-16 units, so a character outside the basic plane would arrive as two separate key
    // events. The test texts stay within it.
    for (const QChar ch : strText) {
        if (ch.unicode() < 128)
            QTest::keyClick(pWidget, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, pWidget, Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
    }
}

// Banners open at once while it lives; the switch goes back off however a case ends.
struct MotionReduced
{
    MotionReduced() { UICommonMdl::SetReducedMotion(true); }
    ~MotionReduced() { UICommonMdl::SetReducedMotion(false); }
    // A copy's destructor would switch reduced motion off while the first object still lives.
    MotionReduced(const MotionReduced &) = delete;
    MotionReduced &operator=(const MotionReduced &) = delete;
};

// Taking a QString lets the data rows pass plain literals, as in Repeat("x", 40).
QString Repeat(const QString &strPart, int iCount)
{
    return strPart.repeated(iCount);
}

} // namespace

// Drives the dialog as a user would, with key events into the name field and clicks on buttons,
// then compares field text, visibility and recorded signals. Buttons are addressed by flag: 0x400
// is Save, 0x2000 is Save and New, 0x400000 is Cancel. Each case starts from a fresh dialog.
class TestRvAddGroup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newDialogHasTheFormButtonsAndLimit();
    void typedForbiddenCharactersAreRefused_data();
    void typedForbiddenCharactersAreRefused();
    void blankOrRefusedNameShowsTheTipAndNothingElse_data();
    void blankOrRefusedNameShowsTheTipAndNothingElse();
    void saveEmitsTrimmedNameWithParentAfterClosing_data();
    void saveEmitsTrimmedNameWithParentAfterClosing();
    void returnInTheFieldSaves();
    void saveAndNewClearsAndStaysOpen();
    void cancelCloseButtonAndEscapeClearAndClose_data();
    void cancelCloseButtonAndEscapeClearAndClose();
    void nameIsCutToTheByteLimit_data();
    void nameIsCutToTheByteLimit();
    void pastedNameIsCutToTheByteLimit();
    void fieldLimitFollowsTypeAndMaximum();
    void invalidPatternInstallsTheDefault();
    void customPatternsFilter();
    void nameValidatorIsTheBuildsRegExpKind();
    void nameFieldHasTheFocusWhenOpened();
    void saveAndNewCanBeHidden();
    void canCloseDialogOnlyClearsAfterAClosingSave();
    void inlineMessagesShowTheTipInABannerUntilTheNameChanges();

private:
    // Shows the dialog, waits until it is on screen and focuses the name field. A failed check
    // here leaves just this helper: the test is marked as failed, but its remaining lines still
    // run.
    void Show(RvAddGroup &dialog)
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        NameField(dialog)->setFocus();
    }
};

void TestRvAddGroup::newDialogHasTheFormButtonsAndLimit()
{
    RvAddGroup dialog;
    QVERIFY(!dialog.isVisible());
    // The three button flags combined: 0x400 | 0x2000 | 0x400000.
    QCOMPARE(dialog.GetButtonFlags(), 0x402400);
    QCOMPARE(dialog.GetDialogFlags(), 1);
    auto *pForm = dialog.findChild<QWidget *>(QStringLiteral("AddGroup"));
    QVERIFY(pForm);
    QCOMPARE(pForm->parentWidget(), dialog.GetCentralWidget());
    QCOMPARE(pForm->layout()->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(pForm->layout()->spacing(), 36);
    QCOMPARE(pForm->layout()->contentsMargins(), QMargins(18, 18, 18, 18));
    auto *pLabel = dialog.findChild<QLabel *>(QStringLiteral("lblName"));
    QVERIFY(pLabel);
    QCOMPARE(pLabel->text(), QStringLiteral("Name:"));
    // The cast fails for a plain QLineEdit, so this also pins the field's class.
    auto *pField = qobject_cast<UICommonMdl::FyLineEditEx *>(NameField(dialog));
    QVERIFY(pField);
    QCOMPARE(pField->minimumSize(), QSize(100, 24));
    // 16777215 is Qt's largest widget size, so the width is free to grow while the height is fixed
    // at 24.
    QCOMPARE(pField->maximumSize(), QSize(16777215, 24));
    QCOMPARE(pField->maxLength(), 32);
    QVERIFY(pField->validator());

    const QStringList texts { "Save", "Save and New", "Cancel" };
    const int flags[] = { 0x400, 0x2000, 0x400000 };
    // Starts below zero so that a first button at x = 0 passes. Each later button must lie further
    // right, which fixes the order Save, Save and New, Cancel.
    int iLastX = -1;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(dialog.GetButtonText(flags[i]), texts.at(i));
        QVERIFY(dialog.IsButtonVisible(flags[i]));
        QVERIFY(dialog.GetButton(flags[i])->x() > iLastX);
        iLastX = dialog.GetButton(flags[i])->x();
    }
}

// Each row pairs what is typed with what the field should hold. A refused character is dropped on
// its own and typing continues after it.
void TestRvAddGroup::typedForbiddenCharactersAreRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("slash and quote") << "Lobby/Cam\"01"
                                     << "LobbyCam01";
    QTest::newRow("path characters") << "a\\b:c*d?e<f>g|h"
                                     << "abcdefgh";
    QTest::newRow("multi-byte with colon") << "前门:摄像机"
                                           << "前门摄像机";
    QTest::newRow("allowed punctuation") << "Group (A) [1] {x}; it's=+&^%~`-_.!@,"
                                         << "Group (A) [1] {x}; it's=+&^%~`-_.!@,";
    QTest::newRow("greek and kana") << "Αθήνα カメラ"
                                    << "Αθήνα カメラ";
    QTest::newRow("hash and dollar") << "a#b$c"
                                     << "abc";
}

void TestRvAddGroup::typedForbiddenCharactersAreRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    RvAddGroup dialog;
    // Raised so that the length limit does not interfere: the punctuation row has 36 characters,
    // more than the default 32.
    dialog.SetMaxLen(200);
    Show(dialog);
    TypeText(NameField(dialog), typed);
    QCOMPARE(NameField(dialog)->text(), kept);
}

// Covers two kinds of empty result. Spaces, ideographic ones included, are accepted by the field
// but count as no name; forbidden characters never get into it.
void TestRvAddGroup::blankOrRefusedNameShowsTheTipAndNothingElse_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("spaces") << "    "
                            << "    ";
    QTest::newRow("ideographic spaces") << "\u3000 \u3000"
                                        << "\u3000 \u3000";
    QTest::newRow("only forbidden characters") << "\"/\\:*?<>|"
                                               << "";
    QTest::newRow("nothing") << ""
                             << "";
}

void TestRvAddGroup::blankOrRefusedNameShowsTheTipAndNothingElse()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    RvAddGroup dialog;
    dialog.SetToolTip(QStringLiteral("Please enter a group name."));
    Show(dialog);
    QSignalSpy nameSpy(&dialog, NameOnly);
    QSignalSpy parentSpy(&dialog, NameWithParent);
    QSignalSpy newSpy(&dialog, &RvAddGroup::SignalSaveAndNew);
    TypeText(NameField(dialog), typed);
    QCOMPARE(NameField(dialog)->text(), kept);

    QTest::mouseClick(dialog.GetButton(0x400), Qt::LeftButton);
    // The tip may appear a little after the click, so the check polls instead of looking once.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Please enter a group name."));
    QToolTip::hideText();
    QTest::mouseClick(dialog.GetButton(0x2000), Qt::LeftButton);
    QTRY_VERIFY(QToolTip::isVisible());
    QToolTip::hideText();
    // Counted after both buttons were pressed, so neither Save nor Save and New may emit anything
    // for a blank name. The dialog stays open with its text untouched for the user to correct.
    QCOMPARE(nameSpy.count(), 0);
    QCOMPARE(parentSpy.count(), 0);
    QCOMPARE(newSpy.count(), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(NameField(dialog)->text(), kept);
}

void TestRvAddGroup::saveEmitsTrimmedNameWithParentAfterClosing_data()
{
    QTest::addColumn<bool>("setParent");
    QTest::addColumn<long long>("parent");
    QTest::newRow("no parent set") << false << -1LL;
    // This is 2^53 + 1, which a double cannot hold. An ID passed through a double on its way would
    // come back as 9007199254740992 and fail the comparison.
    QTest::newRow("parent group of the tree") << true << 9007199254740993LL;
}

void TestRvAddGroup::saveEmitsTrimmedNameWithParentAfterClosing()
{
    QFETCH(bool, setParent);
    QFETCH(long long, parent);
    RvAddGroup dialog;
    if (setParent)
        dialog.SetParentGroupID(parent);
    Show(dialog);
    // One list for both signals records their order as well as their arguments.
    QStringList events;
    connect(&dialog, NameOnly, this, [&](const QString &strName) {
        // Visibility and field text are sampled while the signal is being delivered. A slot must
        // already find the dialog closed and the field cleared, which checks made after the click
        // could not prove.
        events << QStringLiteral("name:%1 visible:%2 field:%3")
                      .arg(strName)
                      .arg(dialog.isVisible())
                      .arg(NameField(dialog)->text());
    });
    connect(&dialog, NameWithParent, this, [&](long long llParent, const QString &strName) {
        events << QStringLiteral("parent:%1 name:%2").arg(llParent).arg(strName);
    });
    // The outer spaces must go and the one inside the name must stay.
    TypeText(NameField(dialog), QStringLiteral("  North gate 前门  "));
    QTest::mouseClick(dialog.GetButton(0x400), Qt::LeftButton);
    QCOMPARE(events,
             (QStringList { QStringLiteral("name:North gate 前门 visible:0 field:"),
                            QStringLiteral("parent:%1 name:North gate 前门").arg(parent) }));
    QVERIFY(!dialog.isVisible());
}

void TestRvAddGroup::returnInTheFieldSaves()
{
    RvAddGroup dialog;
    Show(dialog);
    QSignalSpy spy(&dialog, NameWithParent);
    TypeText(NameField(dialog), QStringLiteral("Parking"));
    QTest::keyClick(NameField(dialog), Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    // Argument 0 is the parent ID, argument 1 the name.
    QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("Parking"));
    QVERIFY(!dialog.isVisible());
}

// Saves two names in a row without reopening the dialog. Each save emits SignalSaveAndNew with the
// parent ID and the trimmed name, then clears the field so the next name can be typed at once.
void TestRvAddGroup::saveAndNewClearsAndStaysOpen()
{
    RvAddGroup dialog;
    dialog.SetParentGroupID(12);
    Show(dialog);
    QSignalSpy newSpy(&dialog, &RvAddGroup::SignalSaveAndNew);
    QSignalSpy nameSpy(&dialog, NameOnly);
    TypeText(NameField(dialog), QStringLiteral(" Floor 1 "));
    QTest::mouseClick(dialog.GetButton(0x2000), Qt::LeftButton);
    QCOMPARE(newSpy.count(), 1);
    QCOMPARE(newSpy.at(0).at(0).toLongLong(), 12LL);
    QCOMPARE(newSpy.at(0).at(1).toString(), QStringLiteral("Floor 1"));
    // Save and New has its own signal; listeners of the plain save must not hear of it.
    QCOMPARE(nameSpy.count(), 0);
    QVERIFY(NameField(dialog)->text().isEmpty());
    QVERIFY(dialog.isVisible());
    TypeText(NameField(dialog), QStringLiteral("Floor 2"));
    QTest::mouseClick(dialog.GetButton(0x2000), Qt::LeftButton);
    QCOMPARE(newSpy.count(), 2);
    QCOMPARE(newSpy.at(1).at(1).toString(), QStringLiteral("Floor 2"));
}

void TestRvAddGroup::cancelCloseButtonAndEscapeClearAndClose_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("title bar close button") << "close";
    QTest::newRow("escape") << "escape";
}

// All three ways out discard the text and emit no name, so the dialog is empty when it is next
// opened.
void TestRvAddGroup::cancelCloseButtonAndEscapeClearAndClose()
{
    QFETCH(QString, way);
    RvAddGroup dialog;
    Show(dialog);
    QSignalSpy nameSpy(&dialog, NameOnly);
    TypeText(NameField(dialog), QStringLiteral("Half typed"));
    // Any value other than "cancel" and "close" ends in the Escape branch, so a new row needs a
    // branch of its own here.
    if (way == QLatin1String("cancel"))
        QTest::mouseClick(dialog.GetButton(0x400000), Qt::LeftButton);
    else if (way == QLatin1String("close"))
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("FyDialogCloseBtn")),
                          Qt::LeftButton);
    else
        QTest::keyClick(NameField(dialog), Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QVERIFY(NameField(dialog)->text().isEmpty());
    QCOMPARE(nameSpy.count(), 0);
}

void TestRvAddGroup::nameIsCutToTheByteLimit_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Three bytes in UTF-8, against two for the Greek letter, so rows can land exactly on the
    // limit or just past it.
    const QString strHan = QStringLiteral("门");
    const QString strGreek = QStringLiteral("λ");
    // Maximum 32: UTF-8 names keep at most 31 bytes, local 8-bit (UTF-8 here) names 32.
    QTest::newRow("utf8: eleven 3-byte characters keep ten")
        << 1 << Repeat(strHan, 11) << Repeat(strHan, 10);
    QTest::newRow("utf8: 31 bytes stay")
        << 1 << "a" + Repeat(strHan, 10) << "a" + Repeat(strHan, 10);
    // 2 + 30 = 32 bytes is one too many, yet a full 3-byte character has to go, leaving 29.
    QTest::newRow("utf8: 32 bytes lose the last character")
        << 1 << "ab" + Repeat(strHan, 10) << "ab" + Repeat(strHan, 9);
    QTest::newRow("utf8: sixteen 2-byte characters keep fifteen")
        << 1 << Repeat(strGreek, 16) << Repeat(strGreek, 15);
    QTest::newRow("utf8: ascii stops at 31 characters") << 1 << Repeat("x", 40) << Repeat("x", 31);
    QTest::newRow("local: eleven 3-byte characters keep ten")
        << 0 << Repeat(strHan, 11) << Repeat(strHan, 10);
    QTest::newRow("local: ascii keeps 32 characters") << 0 << Repeat("x", 40) << Repeat("x", 32);
    // The same 32 bytes that are cut in UTF-8 mode fit here, because this mode uses the full
    // maximum.
    QTest::newRow("local: 32 bytes stay")
        << 0 << "ab" + Repeat(strHan, 10) << "ab" + Repeat(strHan, 10);
}

void TestRvAddGroup::nameIsCutToTheByteLimit()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    RvAddGroup dialog;
    // The rows carry the mode as a number: 1 for the UTF-8 check, 0 for the local 8-bit one.
    dialog.SetLenCheckType(static_cast<RvAddGroup::NameLenCheckType_e>(type));
    Show(dialog);
    TypeText(NameField(dialog), typed);
    QCOMPARE(NameField(dialog)->text(), kept);
    // Guards the table itself: an expected text above its byte limit would be a wrong row.
    QVERIFY(kept.toUtf8().size() <= (type == 1 ? 31 : 32));
}

// Insertion happens in the middle of the name to show where the cut falls. Ten 3-byte characters
// and "x" make 31 bytes, which still fit; the pasted "y" makes 32, so the last character of the
// name is dropped, not the new one.
void TestRvAddGroup::pastedNameIsCutToTheByteLimit()
{
    RvAddGroup dialog;
    dialog.SetLenCheckType(RvAddGroup::NameLenCheckUtf8);
    Show(dialog);
    QLineEdit *pField = NameField(dialog);
    TypeText(pField, QStringLiteral("门门门门门门门门门门"));
    pField->setCursorPosition(2);
    TypeText(pField, QStringLiteral("x"));
    QCOMPARE(pField->text(), QStringLiteral("门门x门门门门门门门门"));
    QGuiApplication::clipboard()->setText(QStringLiteral("y"));
    QTest::keySequence(pField, QKeySequence::Paste);
    // 32 bytes: the last character goes and the cursor stays behind what was pasted.
    QCOMPARE(pField->text(), QStringLiteral("门门xy门门门门门门门"));
    QCOMPARE(pField->cursorPosition(), 4);

    pField->clear();
    // Into an empty field the cut takes the end of the pasted text itself.
    QGuiApplication::clipboard()->setText(QStringLiteral("门门门门门门门门门门门"));
    QTest::keySequence(pField, QKeySequence::Paste);
    QCOMPARE(pField->text(), QStringLiteral("门门门门门门门门门门"));
}

void TestRvAddGroup::fieldLimitFollowsTypeAndMaximum()
{
    RvAddGroup dialog;
    QLineEdit *pField = NameField(dialog);
    // An odd value serves as a marker: while it survives, the setters have not rewritten the
    // field's limit. Passing the maximum and type already in force must leave it alone.
    pField->setMaxLength(5);
    dialog.SetMaxLen(32);
    QCOMPARE(pField->maxLength(), 5);
    dialog.SetLenCheckType(RvAddGroup::NameLenCheckLocal8Bit);
    QCOMPARE(pField->maxLength(), 5);
    dialog.SetLenCheckType(RvAddGroup::NameLenCheckUtf8);
    // The UTF-8 mode allows one less than the maximum: 32 gives 31, and 10 gives 9 below.
    QCOMPARE(pField->maxLength(), 31);
    dialog.SetMaxLen(10);
    QCOMPARE(pField->maxLength(), 9);
    dialog.SetLenCheckType(RvAddGroup::NameLenCheckLocal8Bit);
    QCOMPARE(pField->maxLength(), 10);
    // Zero and negative maximums are ignored, so the limit of 10 stays.
    dialog.SetMaxLen(0);
    dialog.SetMaxLen(-4);
    QCOMPARE(pField->maxLength(), 10);
}

void TestRvAddGroup::invalidPatternInstallsTheDefault()
{
    RvAddGroup dialog;
    // A digits pattern comes first so that the fallback is visible. Had the broken pattern simply
    // been ignored, the letters of "Cam" would still be refused.
    dialog.SetNameRegExp(QRegularExpression(QStringLiteral("^[0-9]*$")));
    dialog.SetNameRegExp(QRegularExpression(QStringLiteral("[a-")));
    Show(dialog);
    TypeText(NameField(dialog), QStringLiteral("Cam\"/1"));
    QCOMPARE(NameField(dialog)->text(), QStringLiteral("Cam1"));

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    dialog.SetNameRegExp(QRegExp(QStringLiteral("[a-")));
    NameField(dialog)->clear();
    TypeText(NameField(dialog), QStringLiteral("Cam\"/2"));
    QCOMPARE(NameField(dialog)->text(), QStringLiteral("Cam2"));
#endif
}

void TestRvAddGroup::customPatternsFilter()
{
    RvAddGroup dialog;
    Show(dialog);
    dialog.SetNameRegExp(QRegularExpression(QStringLiteral("^[0-9]*$")));
    // Each key press is checked on its own: "a" and "b" are refused, and the digits around them
    // remain.
    TypeText(NameField(dialog), QStringLiteral("a1b2"));
    QCOMPARE(NameField(dialog)->text(), QStringLiteral("12"));

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    NameField(dialog)->clear();
    // The case option has to survive as well: "A" and "C" pass a lower-case class, while "d" and
    // "x" are refused.
    dialog.SetNameRegExp(QRegExp(QStringLiteral("[a-c]*"), Qt::CaseInsensitive));
    TypeText(NameField(dialog), QStringLiteral("AbCdx"));
    QCOMPARE(NameField(dialog)->text(), QStringLiteral("AbC"));
#endif
}

// The validator's class follows the type of the expression. Before Qt 6 the default is a
// QRegExpValidator, and passing a QRegularExpression switches the field to the other kind; from Qt
// 6 on there is just the one.
void TestRvAddGroup::nameValidatorIsTheBuildsRegExpKind()
{
    RvAddGroup dialog;
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Looked up again at each use, since setting a new expression may replace the validator and
    // leave an old pointer dangling.
    const auto validator = [&dialog] {
        return qobject_cast<const QRegExpValidator *>(NameField(dialog)->validator());
    };
    QVERIFY(validator());
    QCOMPARE(validator()->regExp().pattern(), RvAddGroup::DefaultNamePattern());
    QCOMPARE(validator()->regExp().caseSensitivity(), Qt::CaseSensitive);
    QCOMPARE(validator()->regExp().patternSyntax(), QRegExp::RegExp);

    const QRegExp wildcard(QStringLiteral("Cam*"), Qt::CaseInsensitive, QRegExp::Wildcard);
    dialog.SetNameRegExp(wildcard);
    QVERIFY(validator());
    // Comparing whole expressions also covers the wildcard syntax and the case option, not just
    // the pattern text.
    QCOMPARE(validator()->regExp(), wildcard);

    dialog.SetNameRegExp(QRegExp(QStringLiteral("[a-")));
    QVERIFY(validator());
    QCOMPARE(validator()->regExp().pattern(), RvAddGroup::DefaultNamePattern());
#else
    const auto *pValidator
        = qobject_cast<const QRegularExpressionValidator *>(NameField(dialog)->validator());
    QVERIFY(pValidator);
    QCOMPARE(pValidator->regularExpression().pattern(), RvAddGroup::DefaultNamePattern());
#endif
    dialog.SetNameRegExp(QRegularExpression(QStringLiteral("^[0-9]*$")));
    const auto *pRegular
        = qobject_cast<const QRegularExpressionValidator *>(NameField(dialog)->validator());
    QVERIFY(pRegular);
    QCOMPARE(pRegular->regularExpression().pattern(), QStringLiteral("^[0-9]*$"));
}

void TestRvAddGroup::nameFieldHasTheFocusWhenOpened()
{
    RvAddGroup dialog;
    // Where the focus was when the dialog was last used does not matter.
    dialog.GetButton(0x400000)->setFocus();
    dialog.show();
    // Waits for activation, not mere exposure, because an application without an active window has
    // no focus widget.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTRY_COMPARE(QApplication::focusWidget(), NameField(dialog));
    // What the user types lands in the field, and Return saves it.
    QSignalSpy names(&dialog, NameOnly);
    // Typed into whatever has the focus, not into the field by name, so the test follows the
    // keyboard's real path.
    TypeText(QApplication::focusWidget(), QStringLiteral("Gate 1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(names.count(), 1);
    QCOMPARE(names.first().first().toString(), QStringLiteral("Gate 1"));
}

void TestRvAddGroup::saveAndNewCanBeHidden()
{
    RvAddGroup dialog;
    // The dialog has to be on screen first: a button inside a hidden window reports itself as not
    // visible whatever its own setting.
    Show(dialog);
    dialog.SetSaveAndNewVisible(false);
    QVERIFY(!dialog.GetButton(0x2000)->isVisible());
    QVERIFY(dialog.GetButton(0x400)->isVisible());
    dialog.SetSaveAndNewVisible(true);
    QVERIFY(dialog.GetButton(0x2000)->isVisible());
}

// Calling CanCloseDialog directly clears the field but does not close the dialog. EmptyEditLine
// must clear it in the same way.
void TestRvAddGroup::canCloseDialogOnlyClearsAfterAClosingSave()
{
    RvAddGroup dialog;
    Show(dialog);
    TypeText(NameField(dialog), QStringLiteral("Entrance"));
    dialog.CanCloseDialog();
    QVERIFY(NameField(dialog)->text().isEmpty());
    QVERIFY(dialog.isVisible());
    TypeText(NameField(dialog), QStringLiteral("Entrance"));
    dialog.EmptyEditLine();
    QVERIFY(NameField(dialog)->text().isEmpty());
    dialog.close();
}

void TestRvAddGroup::inlineMessagesShowTheTipInABannerUntilTheNameChanges()
{
    // Declared before the dialog so that it is destroyed after it. The banner's visibility and
    // position are checked straight after the click, with no waiting, which needs it to open at
    // once.
    const MotionReduced reduced;
    RvAddGroup dialog;
    QVERIFY(!dialog.IsInlineMessages());
    // Set by property name and read through the getter, so the two must be connected. For an
    // undeclared property setProperty would return false.
    QVERIFY(dialog.setProperty("inlineMessages", true));
    QVERIFY(dialog.IsInlineMessages());
    Show(dialog);
    QSignalSpy nameSpy(&dialog, NameOnly);
    // The banner is created on the first refused save, not together with the dialog.
    QVERIFY(!dialog.findChild<UICommonMdl::CMessageWidget *>(QStringLiteral("messageName")));

    QTest::mouseClick(dialog.GetButton(0x400), Qt::LeftButton);
    auto *pMessage = dialog.findChild<UICommonMdl::CMessageWidget *>(QStringLiteral("messageName"));
    QVERIFY(pMessage);
    QVERIFY(pMessage->isVisible());
    QCOMPARE(pMessage->GetMessageType(), UICommonMdl::CMessageWidget::Error);
    // The text used when no tip was set.
    QCOMPARE(pMessage->GetText(), QStringLiteral("Enter a name."));
    QVERIFY(!QToolTip::isVisible());
    // Below the name field, inside the dialog.
    QVERIFY2(pMessage->mapTo(&dialog, QPoint(0, 0)).y()
                 > NameField(dialog)->mapTo(&dialog, QPoint(0, 0)).y(),
             "the banner sits under the field");
    QVERIFY(
        dialog.rect().contains(QRect(pMessage->mapTo(&dialog, QPoint(0, 0)), pMessage->size())));

    dialog.SetToolTip(QStringLiteral("Please enter a group name."));
    QTest::mouseClick(dialog.GetButton(0x2000), Qt::LeftButton);
    // The pointer from the first click is still used here: a second refusal must update the same
    // banner instead of adding another.
    QCOMPARE(pMessage->GetText(), QStringLiteral("Please enter a group name."));
    QCOMPARE(nameSpy.count(), 0);

    // A single character is enough to hide the banner. It also makes the name valid, so the Return
    // below saves it and emits the first signal.
    QTest::keyClick(NameField(dialog), 'L');
    QVERIFY(pMessage->isHidden());
    QTest::keyClick(NameField(dialog), Qt::Key_Return);
    QCOMPARE(nameSpy.count(), 1);
}

QTEST_MAIN(TestRvAddGroup)
#include "tst_rvaddgroup.moc"
