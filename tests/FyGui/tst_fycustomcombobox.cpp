// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyComboBoxPopupContainer.h"
#include "FyGui/FyCustomComboBox.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using FyGUI::FyComboBoxPopupContainer;
using FyGUI::FyCustomComboBox;

// Exercises a combo box together with the pop-up container attached to it: how it opens, where it
// is placed, how wide it is and what closes it. Tests that need a pop-up build a Fixture, wait
// until its window is exposed where something is to be shown, and then check container and combo
// box, which must agree. Clicks go straight to a widget, or through the window handle where the
// open pop-up has to catch them first. The last tests replace or delete one of the two widgets
// while the other lives on.
class tst_FyCustomComboBox : public QObject
{
    Q_OBJECT

private:
    // The window is held by value and deletes its children, so the pointers own nothing. A test
    // may delete the combo box or the container itself, but must not use that pointer afterwards.
    struct Fixture
    {
        QWidget window;
        FyCustomComboBox *pCombo = nullptr;
        QPushButton *pOther = nullptr;
        FyComboBoxPopupContainer *pContainer = nullptr;

        Fixture()
        {
            auto *pLayout = new QVBoxLayout(&window);
            pCombo = new FyCustomComboBox(&window);
            pCombo->setFixedWidth(180);
            pOther = new QPushButton(QStringLiteral("Other"), &window);
            // The button goes above the combo box, so a pop-up opening below the box does not
            // cover it and a click on it counts as outside.
            pLayout->addWidget(pOther);
            pLayout->addWidget(pCombo);
            pLayout->addStretch();
            pContainer = new FyComboBoxPopupContainer(pCombo);
            // The opening test expects exactly this height.
            pContainer->setMinimumHeight(120);
            pCombo->SetPopupContainer(pContainer);
            window.resize(300, 400);
            window.move(50, 50);
            window.show();
        }
    };

private Q_SLOTS:
    void newComboBoxHasNoPopup()
    {
        FyCustomComboBox combo;
        QCOMPARE(combo.PopupContainer(), nullptr);
        QVERIFY(!combo.IsPopupVisible());
        QVERIFY(combo.toolTip().isEmpty());
        // Without a combo box the container is still a window of its own, and its link back stays
        // null until SetPopupContainer() is called.
        FyComboBoxPopupContainer container;
        QVERIFY(container.isWindow());
        QVERIFY(container.windowFlags() & Qt::Popup);
        QVERIFY(!container.isVisible());
        QCOMPARE(container.ComboBox(), nullptr);
    }

    void clickOpensContainerUnderComboBoxAsWideAsIt()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QSignalSpy shown(f.pCombo, &FyCustomComboBox::SignalPopupShown);
        QTest::mouseClick(f.pCombo, Qt::LeftButton);
        QVERIFY(f.pContainer->isVisible());
        QVERIFY(f.pCombo->IsPopupVisible());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(f.pContainer->width(), f.pCombo->width());
        // The point (0, height) is the first row below the box, so the pop-up has to touch its
        // lower left corner.
        QCOMPARE(f.pContainer->geometry().topLeft(),
                 f.pCombo->mapToGlobal(QPoint(0, f.pCombo->height())));
        QCOMPARE(f.pContainer->height(), 120);
        QCOMPARE(f.pContainer->ComboBox(), f.pCombo);
    }

    void containerFollowsAWiderComboBoxWhenOpenedAgain()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // The container was attached while the box was 180 wide. Reading 240 below shows that the
        // width is taken on opening, not on attaching.
        f.pCombo->setFixedWidth(240);
        f.pCombo->showPopup();
        QCOMPARE(f.pContainer->width(), 240);
    }

    void escapeClosesContainer()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.pCombo->showPopup();
        QSignalSpy hidden(f.pCombo, &FyCustomComboBox::SignalPopupHidden);
        QTest::keyClick(f.pContainer, Qt::Key_Escape);
        QVERIFY(!f.pContainer->isVisible());
        QCOMPARE(hidden.count(), 1);
    }

    void clickOutsideClosesContainer()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.pCombo->showPopup();
        QSignalSpy clicked(f.pOther, &QPushButton::clicked);
        // Through the window system, as a real click: the open pop-up takes it first.
        const QPoint pos = f.pOther->mapTo(&f.window, f.pOther->rect().center());
        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, pos);
        // The click passes through the window system, so the check lets the event loop run until
        // the container is gone.
        QTRY_VERIFY(!f.pContainer->isVisible());
        QVERIFY(!f.pCombo->IsPopupVisible());
    }

    void clickOnComboBoxWhileOpenOnlyCloses()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // The window handle takes positions in window coordinates, so the centre of the box is
        // mapped first.
        const QPoint pos = f.pCombo->mapTo(&f.window, f.pCombo->rect().center());
        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, pos);
        QTRY_VERIFY(f.pContainer->isVisible());
        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, pos);
        QTRY_VERIFY(!f.pContainer->isVisible());
        // The press that closes the pop-up must not also reach the box and open it again. Pending
        // events are run first, so a late reopening would be caught by the next check.
        QCoreApplication::processEvents();
        QVERIFY(!f.pContainer->isVisible());
    }

    void clickInsideKeepsContainerOpen()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.pCombo->showPopup();
        QTest::mouseClick(f.pContainer, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(f.pContainer->isVisible());
    }

    void hidingComboBoxClosesContainer()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.pCombo->showPopup();
        // This hides the combo box only through its parent. The container is a separate window and
        // has to go as well.
        f.window.hide();
        QVERIFY(!f.pContainer->isVisible());
    }

    void disabledComboBoxOpensNothing()
    {
        Fixture f;
        f.pCombo->setEnabled(false);
        // Calling showPopup() directly shows that opening itself is refused, not just the mouse
        // click.
        f.pCombo->showPopup();
        QVERIFY(!f.pContainer->isVisible());
    }

    void autoTooltipFollowsText()
    {
        FyCustomComboBox combo;
        combo.SetAutoTooltip(QStringLiteral("Lobby,Gate"));
        QCOMPARE(combo.toolTip(), QStringLiteral("Lobby,Gate"));
        combo.SetAutoTooltip(QString());
        QVERIFY(combo.toolTip().isEmpty());
    }

    void replacingContainerHidesTheOldOne()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.pCombo->showPopup();
        // Both containers have the combo box as parent, and the first is still open when the
        // second takes its place. The old one is hidden and unlinked but not deleted, as the
        // checks below still use it.
        auto *pSecond = new FyComboBoxPopupContainer(f.pCombo);
        f.pCombo->SetPopupContainer(pSecond);
        QVERIFY(!f.pContainer->isVisible());
        QCOMPARE(f.pContainer->ComboBox(), nullptr);
        f.pCombo->showPopup();
        QVERIFY(pSecond->isVisible());
        QCOMPARE(pSecond->width(), f.pCombo->width());
    }

    void deletingComboBoxWhileOpenTakesThePopupAlong()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.pCombo->showPopup();
        // A QPointer turns null when its object is destroyed, so the check after the delete
        // touches no freed memory.
        const QPointer<FyComboBoxPopupContainer> pContainer(f.pContainer);
        delete f.pCombo;
        QVERIFY(!pContainer);
    }

    void deletedContainerLeavesComboBoxWithoutPopup()
    {
        Fixture f;
        // The combo box has to notice that its container is gone; otherwise the getter would
        // return a dangling pointer.
        delete f.pContainer;
        QCOMPARE(f.pCombo->PopupContainer(), nullptr);
        QVERIFY(!f.pCombo->IsPopupVisible());
    }
};

QTEST_MAIN(tst_FyCustomComboBox)
#include "tst_fycustomcombobox.moc"
