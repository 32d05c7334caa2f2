// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "InputsTestSupport.h"
#include "LookComparison.h"
#include "TestSkin.h"

#include "UI/PasswordEdit/PasswordEdit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

using UICommonMdl::CPasswordEdit;

namespace {

// A context menu opens as a top-level window of its own and the edit hands out no pointer to it,
// so it has to be searched for among the application's top-level widgets. The visibility check
// skips menus that exist but are closed. The result is null when no menu is open, so callers
// verify it before use.
QMenu *visibleMenu()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *pWidget : widgets) {
        if (auto *pMenu = qobject_cast<QMenu *>(pWidget); pMenu && pMenu->isVisible())
            return pMenu;
    }
    return nullptr;
}

// The button QLineEdit shows for an action at its end.
QToolButton *actionButton(QLineEdit *pEdit, QAction *pAction)
{
    // The button is a child widget that QLineEdit makes itself, and its default action is the only
    // link back to the action it stands for. Null means the action has no button at present, which
    // callers must expect.
    const QList<QToolButton *> buttons = pEdit->findChildren<QToolButton *>();
    for (QToolButton *pButton : buttons) {
        if (pButton->defaultAction() == pAction)
            return pButton;
    }
    return nullptr;
}

// A password edit offering the reveal action, shown with a typed text revealed.
struct RevealedEdit
{
    // The window has to stay declared before the edit, because the edit's initialiser takes its
    // address. It also owns the edit, so the pointer is valid only as long as this struct lives.
    QWidget window;
    CPasswordEdit *pEdit = new CPasswordEdit(&window);
    QString strTyped;

    explicit RevealedEdit(const QString &strText)
        : strTyped(strText)
    {
        // The option is off in a new edit, so the action would reveal nothing without this call.
        pEdit->SetRevealAvailable(true);
    }
    // Returns false both when the window does not become active and when the text is not revealed
    // in the end, so a test can stop before it checks anything else. Call it once, since a second
    // call would type the text again and toggle the reveal back.
    bool Show()
    {
        if (!ShowActive(&window))
            return false;
        pEdit->setFocus();
        // Typing comes before the trigger because the reveal action is offered only while the edit
        // holds text.
        QTest::keyClicks(pEdit, strTyped);
        pEdit->GetRevealAction()->trigger();
        return pEdit->IsRevealed();
    }
};

// Finds the Paste entry by its label, since the standard menu offers no other handle used here.
// Only the start is compared because Qt may append the shortcut to the text, as in "&Paste", a tab
// and "Ctrl+V". The match needs the untranslated English label; otherwise the result is null.
QAction *pasteAction(QMenu *pMenu)
{
    const QList<QAction *> actions = pMenu->actions();
    for (QAction *pAction : actions) {
        if (pAction->text().startsWith(QLatin1String("&Paste")))
            return pAction;
    }
    return nullptr;
}

} // namespace

// Each test builds its own edit, so no reveal state or text passes from one to the next. The
// clipboard is shared by the whole application, so tests that depend on its content set it first.
class TestPasswordEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newEditMasksItsTextAndKeepsTheStar();
    void loadsItsOwnStyleSheetOverTheRequiredOne();
    void keepsTheRequiredStyleWithoutItsOwnFile();
    void ctrlVPastesNothing();
    void otherKeysStillReachTheEdit();
    void contextMenuOffersNoPasteAndKeepsTheClipboard();
    void contextMenuKeepsClipboardContentOtherThanText();
    void lookDoesNotDependOnWhenStyleSheetsAreApplied();
    void revealIsOffByDefault();
    void revealActionShowsAndMasksTheTypedText();
    void revealIsNeverActiveWhileReadOnly();
    void clearingTheTextMasksItAgain();
};

void TestPasswordEdit::newEditMasksItsTextAndKeepsTheStar()
{
    TestSkin skin;
    CPasswordEdit edit;
    // The base is checked by name through the meta-object, which covers the namespace as well as
    // the class.
    QVERIFY(edit.inherits("UICommonMdl::CRequiredEdit"));
    // The object name is part of the styling contract: the skin's rules select the edit as
    // QLineEdit#CPasswordEdit, so another name would leave them without effect.
    QCOMPARE(edit.objectName(), QStringLiteral("CPasswordEdit"));
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
    // QLineEdit updates this attribute itself when the echo mode or the read-only state changes,
    // so it is checked again after revealing and after setReadOnly(false).
    QVERIFY(!edit.testAttribute(Qt::WA_InputMethodEnabled));
    QCOMPARE(edit.textMargins(), QMargins(10, 0, 0, 0));
    // The star comes from the base class, so its object name carries the base class prefix even
    // here.
    auto *pStar = edit.findChild<QLabel *>(QStringLiteral("CRequiredEdit--m_pSymbolRequired"));
    QVERIFY(pStar);
    QCOMPARE(pStar->text(), QStringLiteral("*"));
    edit.setText(QStringLiteral("Adm1n#2024"));
    QVERIFY(!edit.displayText().contains(QLatin1String("Adm1n")));
    // The ten characters typed give ten mask characters, so masking changes the characters and not
    // the length.
    QCOMPARE(edit.displayText().size(), 10);
}

void TestPasswordEdit::loadsItsOwnStyleSheetOverTheRequiredOne()
{
    TestSkin skin;
    skin.WriteFile(QStringLiteral("UICommonModule/RequiredEdit/CRequiredEdit.qss"),
                   "QLineEdit { color: red; }");
    // Both files must exist before the edit is made, because the constructor is what loads them.
    skin.WriteFile(QStringLiteral("UICommonModule/PasswordEdit/CPasswordEdit.qss"),
                   "QLineEdit#CPasswordEdit { image: url(Skin/lock.png); }");
    CPasswordEdit edit;
    // The whole sheet is compared, so the base rule with the red colour must be gone: the edit's
    // own sheet replaces the base one and is not appended to it. The folder word in the URL is
    // rewritten too, from Skin/lock.png to ../Resources/skin/lock.png.
    QCOMPARE(edit.styleSheet(),
             QStringLiteral("QLineEdit#CPasswordEdit { image: url(../Resources/skin/lock.png); }"));
}

void TestPasswordEdit::keepsTheRequiredStyleWithoutItsOwnFile()
{
    TestSkin skin;
    skin.WriteFile(QStringLiteral("UICommonModule/RequiredEdit/CRequiredEdit.qss"),
                   "QLineEdit { color: red; }");
    CPasswordEdit edit;
    // With no sheet of its own in the skin, the edit keeps what the base class loaded.
    QCOMPARE(edit.styleSheet(), QStringLiteral("QLineEdit { color: red; }"));
}

void TestPasswordEdit::ctrlVPastesNothing()
{
    TestSkin skin;
    QApplication::clipboard()->setText(QStringLiteral("stolen-secret"));
    QWidget window;
    auto *pEdit = new CPasswordEdit(&window);
    QVERIFY(ShowActive(&window));
    pEdit->setFocus();

    // Ctrl+V is tried on an empty edit and again after "abc", so both an insertion and a
    // replacement of existing text would show.
    QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(pEdit->text().isEmpty());
    QTest::keyClicks(pEdit, QStringLiteral("abc"));
    QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pEdit->text(), QStringLiteral("abc"));
    // Blocking the paste must not be done by emptying the clipboard, which belongs to the user and
    // to other programs.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("stolen-secret"));

    // The same keys paste into an ordinary edit, so the clipboard is really offered.
    auto *pPlain = new QLineEdit(&window);
    pPlain->setFocus();
    QTest::keyClick(pPlain, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pPlain->text(), QStringLiteral("stolen-secret"));
}

// Guards against a key filter that blocks too much: plain v and V, Ctrl with another letter,
// Backspace and Return must all get through.
void TestPasswordEdit::otherKeysStillReachTheEdit()
{
    TestSkin skin;
    QWidget window;
    auto *pEdit = new CPasswordEdit(&window);
    QVERIFY(ShowActive(&window));
    pEdit->setFocus();
    QTest::keyClicks(pEdit, QStringLiteral("vVv9"));
    QCOMPARE(pEdit->text(), QStringLiteral("vVv9"));
    QTest::keyClick(pEdit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(pEdit->selectedText(), QStringLiteral("vVv9"));
    // One Backspace empties four characters because Ctrl+A has selected them all.
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    QVERIFY(pEdit->text().isEmpty());
    QSignalSpy returned(pEdit, &QLineEdit::returnPressed);
    QTest::keyClick(pEdit, Qt::Key_Return);
    // A count of 0 would mean the edit swallowed Return, and 2 that it handled the key twice.
    QCOMPARE(returned.count(), 1);
}

void TestPasswordEdit::contextMenuOffersNoPasteAndKeepsTheClipboard()
{
    TestSkin skin;
    QApplication::clipboard()->setText(QStringLiteral("stolen-secret"));
    QWidget window;
    auto *pEdit = new CPasswordEdit(&window);
    pEdit->setGeometry(10, 10, 200, 26);
    QVERIFY(ShowActive(&window));

    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 10),
                            pEdit->mapToGlobal(QPoint(20, 10)));
    // sendEvent returns only after the handler has run. The menu therefore has to be opened
    // without blocking; a handler that waited for a choice would hang the test here.
    QApplication::sendEvent(pEdit, &event);
    // QPointer turns null when the menu is destroyed, which is how the test sees the deletion
    // further down.
    QPointer<QMenu> pMenu = visibleMenu();
    QVERIFY(pMenu);
    // The menu is made for a single use, so closing it has to delete it or one menu would be left
    // behind per right click.
    QVERIFY(pMenu->testAttribute(Qt::WA_DeleteOnClose));
    QAction *pPaste = pasteAction(pMenu);
    QVERIFY(pPaste);
    // Paste stays in the menu but is disabled, so the entry must be found first and then checked.
    QVERIFY(!pPaste->isEnabled());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("stolen-secret"));
    pMenu->close();
    // Deletion on close is deferred to the event loop, so the test has to wait for it.
    QTRY_VERIFY(pMenu.isNull());
    QVERIFY(pEdit->text().isEmpty());

    // An ordinary edit offers Paste for the same clipboard.
    QLineEdit plain;
    // The caller owns this menu, but it is also a child of the plain edit. Declared after the
    // edit, it is destroyed first; the other order would delete it twice.
    std::unique_ptr<QMenu> pPlainMenu(plain.createStandardContextMenu());
    QVERIFY(pasteAction(pPlainMenu.get())->isEnabled());
}

void TestPasswordEdit::contextMenuKeepsClipboardContentOtherThanText()
{
    TestSkin skin;
    auto *pData = new QMimeData;
    // The length is given explicitly: one byte 0x89 and nine characters make 10. That first byte
    // is not valid UTF-8 on its own, so a copy that went through text would change the data.
    pData->setData(QStringLiteral("image/png"), QByteArray("\x89PNG-bytes", 10));
    pData->setData(QStringLiteral("application/x-camera-list"), QByteArray("cam1;cam2"));
    // The clipboard takes ownership of the data object, so the test must not delete it.
    QApplication::clipboard()->setMimeData(pData);

    QWidget window;
    auto *pEdit = new CPasswordEdit(&window);
    QVERIFY(ShowActive(&window));
    // This time the menu is requested by keyboard, while the text test uses the mouse.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            pEdit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(pEdit, &event);
    QPointer<QMenu> pMenu = visibleMenu();
    QVERIFY(pMenu);
    pMenu->close();

    // The data is read from the clipboard again after the menu has opened and closed, so a
    // temporary swap that loses formats other than text would show.
    const QMimeData *pAfter = QApplication::clipboard()->mimeData();
    QVERIFY(pAfter);
    QCOMPARE(pAfter->data(QStringLiteral("image/png")), QByteArray("\x89PNG-bytes", 10));
    QCOMPARE(pAfter->data(QStringLiteral("application/x-camera-list")), QByteArray("cam1;cam2"));
}

void TestPasswordEdit::lookDoesNotDependOnWhenStyleSheetsAreApplied()
{
    UICommonMdl::CPasswordEdit made;
    UICommonMdl::CPasswordEdit reference;
    // Only the reference has its style sheets applied again; the other edit stays as constructed.
    // An empty difference means both look the same at 200 x 30.
    ReapplyStyleSheets(reference);
    QCOMPARE(LookDifference(made, reference, QSize(200, 30)), QString());
}

void TestPasswordEdit::revealIsOffByDefault()
{
    TestSkin skin;
    QWidget window;
    auto *pEdit = new CPasswordEdit(&window);
    QVERIFY(ShowActive(&window));
    QVERIFY(!pEdit->IsRevealAvailable());
    QVERIFY(!pEdit->property("revealAvailable").toBool());
    pEdit->setFocus();
    QTest::keyClicks(pEdit, QStringLiteral("s3cret"));
    // Text has been typed, so the action is hidden because of the option and not because the edit
    // is empty.
    QVERIFY(!pEdit->GetRevealAction()->isVisible());
    QToolButton *pButton = actionButton(pEdit, pEdit->GetRevealAction());
    // Either no button at all or a hidden one is acceptable.
    QVERIFY(!pButton || !pButton->isVisible());
    QCOMPARE(pEdit->echoMode(), QLineEdit::Password);
}

void TestPasswordEdit::revealActionShowsAndMasksTheTypedText()
{
    TestSkin skin;
    QWidget window;
    window.resize(240, 40);
    auto *pEdit = new CPasswordEdit(&window);
    pEdit->setGeometry(10, 5, 200, 28);
    // setProperty returns true only for a declared property, so this also proves that the option
    // can be set by name.
    QVERIFY(pEdit->setProperty("revealAvailable", true));
    QVERIFY(pEdit->IsRevealAvailable());
    QVERIFY(ShowActive(&window));
    QAction *pReveal = pEdit->GetRevealAction();
    QCOMPARE(pReveal->objectName(), QStringLiteral("actionReveal"));
    // Nothing typed yet: nothing to reveal.
    QVERIFY(!pReveal->isVisible());

    pEdit->setFocus();
    QTest::keyClicks(pEdit, QStringLiteral("s3cret"));
    QVERIFY(pReveal->isVisible());
    QToolButton *pButton = actionButton(pEdit, pReveal);
    QVERIFY(pButton);
    // The button may appear only once events have been processed, so its visibility is waited for.
    QTRY_VERIFY(pButton->isVisible());
    QCOMPARE(pReveal->toolTip(), QStringLiteral("Show password"));

    // Clicking the real button tests the whole path from button to action to echo mode, which
    // triggering the action directly would not.
    QTest::mouseClick(pButton, Qt::LeftButton);
    QVERIFY(pEdit->IsRevealed());
    QCOMPARE(pEdit->echoMode(), QLineEdit::Normal);
    QCOMPARE(pEdit->displayText(), QStringLiteral("s3cret"));
    QCOMPARE(pReveal->toolTip(), QStringLiteral("Hide password"));
    // Still a password edit: no input method, no paste.
    QVERIFY(!pEdit->testAttribute(Qt::WA_InputMethodEnabled));
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pEdit->text(), QStringLiteral("s3cret"));

    QTest::mouseClick(pButton, Qt::LeftButton);
    QVERIFY(!pEdit->IsRevealed());
    QCOMPARE(pEdit->echoMode(), QLineEdit::Password);
    // The text itself is unchanged by masking; only its display differs from it again.
    QVERIFY(pEdit->displayText() != pEdit->text());

    // Turning the option off masks a revealed text and takes the action away.
    QTest::mouseClick(pButton, Qt::LeftButton);
    QVERIFY(pEdit->IsRevealed());
    pEdit->SetRevealAvailable(false);
    QCOMPARE(pEdit->echoMode(), QLineEdit::Password);
    QVERIFY(!pReveal->isVisible());
}

void TestPasswordEdit::revealIsNeverActiveWhileReadOnly()
{
    TestSkin skin;
    RevealedEdit shown(QStringLiteral("hunter22"));
    QVERIFY(shown.Show());
    CPasswordEdit *pEdit = shown.pEdit;
    QAction *pReveal = pEdit->GetRevealAction();

    // Read-only ends the reveal at once and hides and disables the action. Being disabled is what
    // makes the trigger() below do nothing.
    pEdit->setReadOnly(true);
    QVERIFY(!pEdit->IsRevealed());
    QCOMPARE(pEdit->echoMode(), QLineEdit::Password);
    QVERIFY(!pReveal->isVisible());
    QVERIFY(!pReveal->isEnabled());
    pReveal->trigger();
    QVERIFY(!pEdit->IsRevealed());

    // The action comes back because the option and the text are still there, but the text stays
    // masked until the action is triggered again.
    pEdit->setReadOnly(false);
    QVERIFY(pReveal->isVisible());
    QVERIFY(!pEdit->IsRevealed());
    // Editable again, it is still an edit without input method.
    QVERIFY(!pEdit->testAttribute(Qt::WA_InputMethodEnabled));
}

void TestPasswordEdit::clearingTheTextMasksItAgain()
{
    TestSkin skin;
    RevealedEdit shown(QStringLiteral("ab"));
    QVERIFY(shown.Show());
    CPasswordEdit *pEdit = shown.pEdit;
    // Two characters were typed, so the second Backspace leaves the edit empty, and that ends the
    // reveal.
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    QVERIFY(!pEdit->IsRevealed());
    QVERIFY(!pEdit->GetRevealAction()->isVisible());
    // What is typed next starts masked.
    QTest::keyClicks(pEdit, QStringLiteral("new"));
    QCOMPARE(pEdit->echoMode(), QLineEdit::Password);
}

// The macro creates the QApplication that widgets need and runs the private slots. The moc output
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPasswordEdit)
#include "tst_passwordedit.moc"
