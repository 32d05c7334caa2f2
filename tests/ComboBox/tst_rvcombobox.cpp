// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "ui/combobox/RvComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using UICommonMdl::RvComboBox;

// Drives a combo box with simulated mouse events and checks when its list opens, when it stays
// shut and how often SignalMousePress is emitted. Most tests build a Fixture, which shows an
// editable combo box in a real window, and wait until that window is exposed before clicking. A
// QSignalSpy then counts the reported presses while ListVisible tells whether the list is up. The
// first two tests need no window, as they look only at properties.
class tst_RvComboBox : public QObject
{
    Q_OBJECT

private:
    struct Fixture
    {
        QWidget window;
        RvComboBox *pCombo = nullptr;

        // With bItems false the list stays empty, the case in which a click has nothing to show.
        // The window is the parent of the combo box and deletes it, so pCombo must not be deleted
        // separately.
        explicit Fixture(bool bItems = true)
        {
            auto *pLayout = new QVBoxLayout(&window);
            pCombo = new RvComboBox(&window);
            pCombo->setEditable(true);
            if (bItems)
                pCombo->addItems({ QStringLiteral("Main stream"), QStringLiteral("Sub stream") });
            pLayout->addWidget(pCombo);
            // The stretch takes the spare height, which keeps the combo box at the top of the
            // window.
            pLayout->addStretch();
            window.resize(240, 300);
            window.show();
        }
        QPoint FieldPos() const
        {
            // Valid only while the combo box is editable, since lineEdit() is null otherwise. The
            // point lies 5 pixels in from the left edge at half height, in window coordinates.
            QLineEdit *pEdit = pCombo->lineEdit();
            return pEdit->mapTo(&window, QPoint(5, pEdit->height() / 2));
        }
        // Clicks the field through the window system, so an open list takes the press first.
        void ClickField(Qt::MouseButton button = Qt::LeftButton) const
        {
            QTest::mouseClick(window.windowHandle(), button, {}, FieldPos());
        }
        // A click that lands while the list is open: the list takes the press and closes, the
        // window system replays the press to the field (the offscreen platform does not, so
        // the test does), and the release follows there.
        void ClickFieldWhileOpen() const
        {
            QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, FieldPos());
            QLineEdit *pEdit = pCombo->lineEdit();
            // These two events go straight to the line edit, so the window position is mapped back
            // to its own coordinates.
            const QPoint pos = pEdit->mapFrom(&window, FieldPos());
            QTest::mousePress(pEdit, Qt::LeftButton, {}, pos);
            QTest::mouseRelease(pEdit, Qt::LeftButton, {}, pos);
        }
        bool ListVisible() const { return pCombo->view()->isVisible(); }
    };

private Q_SLOTS:
    void newComboBoxTracksTheMouseAndTakesItsSkin()
    {
        RvComboBox combo;
        QVERIFY(combo.testAttribute(Qt::WA_MouseTracking));
        QVERIFY(!combo.isEditable());
        QVERIFY(combo.styleSheet().contains(QStringLiteral("QComboBox")));
    }

    void editableFieldIsReadOnly()
    {
        RvComboBox combo;
        combo.setEditable(true);
        QVERIFY(combo.lineEdit());
        QVERIFY(combo.lineEdit()->isReadOnly());
        // A line edit supplied by the caller must become read-only too, not just the one
        // setEditable creates. The combo box takes ownership of it.
        auto *pOwnEdit = new QLineEdit;
        combo.setLineEdit(pOwnEdit);
        QVERIFY(pOwnEdit->isReadOnly());
    }

    void clickOnFieldOpensAndSecondClickOnlyCloses()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QSignalSpy pressed(f.pCombo, &RvComboBox::SignalMousePress);
        f.ClickField();
        QCOMPARE(pressed.count(), 1);
        QTRY_VERIFY(f.ListVisible());

        f.ClickFieldWhileOpen();
        QTRY_VERIFY(!f.ListVisible());
        // Runs whatever the click has left queued, so a list that reopens late is caught by the
        // next check.
        QCoreApplication::processEvents();
        QVERIFY(!f.ListVisible());
        // The press that closed the list is reported as well, making two, though it opens nothing.
        QCOMPARE(pressed.count(), 2);

        // Only the closing click is kept from opening the list; the next one must work again.
        f.ClickField();
        QTRY_VERIFY(f.ListVisible());
        f.pCombo->hidePopup();
    }

    void rightClickOnFieldDoesNothing()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QSignalSpy pressed(f.pCombo, &RvComboBox::SignalMousePress);
        f.ClickField(Qt::RightButton);
        QCOMPARE(pressed.count(), 0);
        QVERIFY(!f.ListVisible());
    }

    void disabledComboBoxNeverOpens()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.pCombo->setEnabled(false);
        f.ClickField();
        // Calling showPopup directly goes round the mouse handling, so being disabled has to stop
        // this path too.
        f.pCombo->showPopup();
        QVERIFY(!f.ListVisible());
    }

    void clickWithoutItemsOnlyReports()
    {
        Fixture f(false);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QSignalSpy pressed(f.pCombo, &RvComboBox::SignalMousePress);
        f.ClickField();
        QCOMPARE(pressed.count(), 1);
        QVERIFY(!f.ListVisible());
    }

    void pressOnTheArrowReportsAndOpens()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QSignalSpy pressed(f.pCombo, &RvComboBox::SignalMousePress);
        // Sent to the combo box itself, 6 pixels from its right edge, where the arrow lies and the
        // line edit does not reach.
        QTest::mousePress(f.pCombo, Qt::LeftButton, {},
                          QPoint(f.pCombo->width() - 6, f.pCombo->height() / 2));
        QCOMPARE(pressed.count(), 1);
        QTRY_VERIFY(f.ListVisible());
        f.pCombo->hidePopup();
    }
};

QTEST_MAIN(tst_RvComboBox)
#include "tst_rvcombobox.moc"
