// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "TestSkin.h"

#include "FyGui/FyCustomDialog.h"
#include "FyGui/FyDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using FyGUI::FyCustomDialog;
using FyGUI::FyDialog;

// Checks a frameless dialog with its own title bar, and the dialog with a row of buttons that
// carries the same frame. Inner widgets are found by object name, so renaming one of them breaks
// these tests. Each test builds its own dialogs on the stack, and those that depend on layout,
// clicks or keys show the dialog and wait for its exposure first. Functions ending in _data supply
// the rows for the test of the same name, which runs once per row.
class TestFyDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newDialogHasTitleBarAndCentralWidget();
    void closeButtonAndEscapeReject_data();
    void closeButtonAndEscapeReject();
    void withoutCloseFlagEscapeKeepsTheDialog();
    void draggingTheTitleBarMovesTheDialog();
    void lookComesFromTheSkin();
    void buttonsFollowTheFlagsInValueOrder();
    void eachButtonReportsItselfAndKeepsTheDialogOpen_data();
    void eachButtonReportsItselfAndKeepsTheDialogOpen();
    void buttonTextAndVisibility();
    void addCentralWidgetStacksWidgets();
};

void TestFyDialogs::newDialogHasTitleBarAndCentralWidget()
{
    FyDialog dialog;
    // Built without arguments, the dialog has the close button as its only flag.
    QCOMPARE(dialog.GetDialogFlags(), int(FyDialog::DialogCloseButton));
    QVERIFY(dialog.GetTitle().isEmpty());
    QVERIFY(dialog.GetCentralWidget());
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    dialog.SetTitle(QStringLiteral("Display QRcode"));
    QCOMPARE(dialog.GetTitle(), QStringLiteral("Display QRcode"));
    // A frameless window gets no title from the window system's frame, but its window title still
    // has to follow for places such as a task list.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Display QRcode"));
    dialog.resize(300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *pTitleBar = dialog.findChild<QWidget *>(QStringLiteral("FyDialogTitleBar"));
    QVERIFY(pTitleBar);
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("FyDialogCloseBtn"))->isVisible());
    // QRect::bottom() is top + height - 1: a title bar 30 high at 0 has its bottom at 29, and a
    // widget right below it starts at 30.
    QVERIFY(dialog.GetCentralWidget()->y() >= pTitleBar->geometry().bottom());
    QVERIFY(dialog.GetCentralWidget()->height() > 100);

    FyDialog plain(nullptr, FyDialog::DialogNoFlags);
    // This dialog is never shown, so isVisible() would be false for every child. isHidden() is
    // true only because the button itself was hidden.
    QVERIFY(plain.findChild<QPushButton *>(QStringLiteral("FyDialogCloseBtn"))->isHidden());
}

void TestFyDialogs::closeButtonAndEscapeReject_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("close button") << false;
    QTest::newRow("escape") << true;
}

void TestFyDialogs::closeButtonAndEscapeReject()
{
    QFETCH(bool, escape);
    FyDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // One way of closing must end the dialog once. Handling it both as a rejection and as a close
    // would count two.
    QSignalSpy spy(&dialog, &QDialog::finished);
    if (escape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("FyDialogCloseBtn")),
                          Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

void TestFyDialogs::withoutCloseFlagEscapeKeepsTheDialog()
{
    FyDialog dialog(nullptr, FyDialog::DialogNoFlags);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A plain QDialog rejects itself on Escape, so without the close flag the key has to be
    // stopped.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    dialog.close();
}

void TestFyDialogs::draggingTheTitleBarMovesTheDialog()
{
    FyDialog dialog;
    dialog.setGeometry(100, 100, 300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *pTitleBar = dialog.findChild<QWidget *>(QStringLiteral("FyDialogTitleBar"));
    const QPoint ptStart = dialog.pos();
    const QPoint ptGrab = pTitleBar->mapToGlobal(QPoint(40, 10));
    // The cursor moves on the screen; the title bar moves under it.
    auto send = [&](QEvent::Type type, const QPoint &ptDelta, Qt::MouseButtons buttons) {
        // Global positions are counted from the grab point, not from the moving title bar, as with
        // a real cursor.
        const QPoint ptGlobal = ptGrab + ptDelta;
        // The local position is worked out anew for each event because the title bar has moved
        // since the last one. If step 1 moved the dialog by (10, 6), step 2 lies at (20, 12) from
        // the grab point and so at (50, 16) in the title bar. A move event names no button of its
        // own; the one held down is passed in the button state.
        QMouseEvent event(type, pTitleBar->mapFromGlobal(ptGlobal), ptGlobal,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(pTitleBar, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(), Qt::LeftButton);
    // The last step ends at (50, 30), where the button is then released, so the release adds no
    // distance. The dialog must have moved by exactly that much, with no error piling up over the
    // steps.
    for (int i = 1; i <= 5; ++i)
        send(QEvent::MouseMove, QPoint(10 * i, 6 * i), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(50, 30), Qt::NoButton);
    QCOMPARE(dialog.pos(), ptStart + QPoint(50, 30));
}

void TestFyDialogs::lookComesFromTheSkin()
{
    // The skin is declared before the dialog so that its files exist when the dialog is built, and
    // it outlives the dialog.
    TestSkin skin;
    skin.WriteFile(QStringLiteral("FyGui/FyDialog.css"), "#FyDialogFrame { border: 2px solid; }");
    skin.WriteFile(QStringLiteral("FyGui/FyCustomDialog.css"), "QPushButton { color: red; }");
    FyCustomDialog dialog(QDialogButtonBox::Ok);
    // Both sheets are compared without showing the dialog, so they have to be in place once it is
    // constructed.
    QCOMPARE(dialog.findChild<QFrame *>(QStringLiteral("FyDialogFrame"))->styleSheet(),
             QStringLiteral("#FyDialogFrame { border: 2px solid; }"));
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("FyCustomDialogButtonBar"))->styleSheet(),
             QStringLiteral("QPushButton { color: red; }"));
    // The dialog's own style sheet stays free for the widgets built on it.
    QVERIFY(dialog.styleSheet().isEmpty());
}

void TestFyDialogs::buttonsFollowTheFlagsInValueOrder()
{
    FyCustomDialog dialog(QDialogButtonBox::Cancel | QDialogButtonBox::Open | QDialogButtonBox::Ok);
    // The flags are Ok 0x400, Open 0x2000 and Cancel 0x400000, together 0x402400. Combining them
    // loses the order in which they were written, so the buttons stand by rising value: Ok, Open,
    // Cancel.
    QCOMPARE(dialog.GetButtonFlags(), 0x402400);
    dialog.resize(400, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.GetButtonText(QDialogButtonBox::Ok), QStringLiteral("OK"));
    QCOMPARE(dialog.GetButtonText(QDialogButtonBox::Open), QStringLiteral("Open"));
    QCOMPARE(dialog.GetButtonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
    QVERIFY(dialog.GetButton(QDialogButtonBox::Ok)->x()
            < dialog.GetButton(QDialogButtonBox::Open)->x());
    QVERIFY(dialog.GetButton(QDialogButtonBox::Open)->x()
            < dialog.GetButton(QDialogButtonBox::Cancel)->x());
    QVERIFY(dialog.GetButton(QDialogButtonBox::Ok)->isDefault());
    // A button that was not among the flags is reported as null, so callers have to check.
    QVERIFY(!dialog.GetButton(QDialogButtonBox::Save));
    // The two widgets may have different parents, so both positions are mapped to the dialog
    // before they are compared.
    QVERIFY(dialog.GetButton(QDialogButtonBox::Cancel)->mapTo(&dialog, QPoint(0, 0)).y()
            >= dialog.GetCentralWidget()->mapTo(&dialog, QPoint(0, 0)).y()
                + dialog.GetCentralWidget()->height());
    dialog.close();
}

void TestFyDialogs::eachButtonReportsItselfAndKeepsTheDialogOpen_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("signal");
    QTest::newRow("ok") << int(QDialogButtonBox::Ok) << "ok";
    QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << "cancel";
    // Open and Apply have no signal of their own and share the general one for other buttons.
    QTest::newRow("open is other") << int(QDialogButtonBox::Open) << "other";
    QTest::newRow("apply is other") << int(QDialogButtonBox::Apply) << "other";
}

void TestFyDialogs::eachButtonReportsItselfAndKeepsTheDialogOpen()
{
    QFETCH(int, button);
    QFETCH(QString, signal);
    FyCustomDialog dialog(QDialogButtonBox::Ok | QDialogButtonBox::Open | QDialogButtonBox::Apply
                          | QDialogButtonBox::Cancel);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A click gives two signals, one by kind and one carrying the button's value. For Open the
    // counts are ok 0, cancel 0, other 1 and any 1.
    QSignalSpy ok(&dialog, &FyCustomDialog::SignalOkButtonClicked);
    QSignalSpy cancel(&dialog, &FyCustomDialog::SignalCancelButtonClicked);
    QSignalSpy other(&dialog, &FyCustomDialog::SignalOtherButtonClicked);
    QSignalSpy any(&dialog, &FyCustomDialog::SignalButtonClicked);
    QTest::mouseClick(dialog.GetButton(button), Qt::LeftButton);
    QCOMPARE(ok.count(), signal == QLatin1String("ok") ? 1 : 0);
    QCOMPARE(cancel.count(), signal == QLatin1String("cancel") ? 1 : 0);
    QCOMPARE(other.count(), signal == QLatin1String("other") ? 1 : 0);
    QCOMPARE(any.count(), 1);
    QCOMPARE(any.at(0).at(0).toInt(), button);
    // The buttons only report, even Ok and Cancel. Whoever uses the dialog has to close it.
    QVERIFY(dialog.isVisible());
    dialog.close();
}

void TestFyDialogs::buttonTextAndVisibility()
{
    FyCustomDialog dialog(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    dialog.SetButtonText(QDialogButtonBox::Ok, QStringLiteral("Save"));
    QCOMPARE(dialog.GetButtonText(QDialogButtonBox::Ok), QStringLiteral("Save"));
    // Help was not among the flags. Setting its text creates no button and leaves nothing to read
    // back.
    dialog.SetButtonText(QDialogButtonBox::Help, QStringLiteral("Help me"));
    QVERIFY(dialog.GetButtonText(QDialogButtonBox::Help).isEmpty());
    // True although the dialog was never shown, so this is the button's own setting and not
    // whether it is on the screen.
    QVERIFY(dialog.IsButtonVisible(QDialogButtonBox::Cancel));
    dialog.SetButtonVisible(QDialogButtonBox::Cancel, false);
    QVERIFY(!dialog.IsButtonVisible(QDialogButtonBox::Cancel));
    dialog.SetButtonVisible(QDialogButtonBox::Help, true);
    QVERIFY(!dialog.IsButtonVisible(QDialogButtonBox::Help));
    dialog.SetButtonVisible(QDialogButtonBox::Cancel, true);
    QVERIFY(dialog.IsButtonVisible(QDialogButtonBox::Cancel));

    // With no buttons at all the whole bar is hidden, so it takes no room.
    FyCustomDialog bare(0);
    QVERIFY(bare.findChild<QWidget *>(QStringLiteral("FyCustomDialogButtonBar"))->isHidden());
}

void TestFyDialogs::addCentralWidgetStacksWidgets()
{
    FyCustomDialog dialog(QDialogButtonBox::Ok);
    // The labels start without a parent. Adding them hands them to the central widget, which then
    // deletes them.
    auto *pFirst = new QLabel(QStringLiteral("first"));
    auto *pSecond = new QLabel(QStringLiteral("second"));
    dialog.AddCentralWidget(pFirst);
    // A null widget is skipped and leaves no gap, so the layout holds two items and not three.
    dialog.AddCentralWidget(nullptr);
    dialog.AddCentralWidget(pSecond);
    QLayout *pLayout = dialog.GetCentralWidget()->layout();
    QVERIFY(pLayout);
    QCOMPARE(pLayout->count(), 2);
    QCOMPARE(pLayout->itemAt(0)->widget(), pFirst);
    QCOMPARE(pLayout->itemAt(1)->widget(), pSecond);
    QCOMPARE(pFirst->parentWidget(), dialog.GetCentralWidget());
}

QTEST_MAIN(TestFyDialogs)
#include "tst_fydialogs.moc"
