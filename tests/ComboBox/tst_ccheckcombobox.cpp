// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "ComboTestSupport.h"

#include "UI/MultipleComboBox/CheckBoxListView.h"
#include "UI/MultipleComboBox/CheckComboBox.h"
#include "UI/StandardItemModel/ItemDataRoles.h"

#include "FyGui/FyCheckBox.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace UICommonMdl;
using ComboTest::ClickBox;
using ComboTest::PopupList;
using ComboTest::PressKey;
using ComboTest::RowBox;

// Exercises the check combo box and its pop-up list from outside, through public calls, clicks and
// key presses, and compares texts, check states, the current row, drawn pixels and the order of
// signals. Many cases build a Fixture, act on it and read its recorder, clearing that between
// steps so a comparison covers one action alone. Cases that need no window build a bare list view
// or combo box. A function ending in _data supplies the rows for the test of the same name, which
// then runs once for each row.
class tst_CCheckComboBox : public QObject
{
    Q_OBJECT

private:
    // A window with a check combo box of a select-all row and three cameras.
    struct Fixture
    {
        // Owns the combo box, and the pop-up through it, by Qt parentage. The two pointers below
        // only refer to them and must not be deleted.
        QWidget window;
        CCheckComboBox *pCombo = nullptr;
        CCheckBoxListView *pPopup = nullptr;
        ComboTest::SignalRecorder recorder;

        // With bSelectAll the rows are All 0, A 1, B 2, C 3, and the tests that check row numbers
        // rely on this. Without it A moves up to row 0. The select-all row carries the text "all"
        // as its data and the others the numbers 1 to 3.
        explicit Fixture(bool bSelectAll = true)
        {
            auto *pLayout = new QVBoxLayout(&window);
            pCombo = new CCheckComboBox(&window);
            pLayout->addWidget(pCombo);
            pLayout->addStretch();
            window.resize(260, 300);
            if (bSelectAll)
                pCombo->AppendItem(QStringLiteral("All"), QStringLiteral("all"),
                                   CCheckBoxListView::ItemType_SelectAll, Qt::Unchecked);
            pCombo->AppendItem(QStringLiteral("A"), 1, CCheckBoxListView::ItemType_Normal,
                               Qt::Unchecked);
            pCombo->AppendItem(QStringLiteral("B"), 2, CCheckBoxListView::ItemType_Normal,
                               Qt::Unchecked);
            pCombo->AppendItem(QStringLiteral("C"), 3, CCheckBoxListView::ItemType_Normal,
                               Qt::Unchecked);
            pPopup = pCombo->findChild<CCheckBoxListView *>();
            // Connected after the rows are appended, so the recorder holds only what a test itself
            // causes. Both signals write to one list, which is what makes their relative order
            // testable.
            QObject::connect(pCombo, &CCheckComboBox::SignalItemClicked,
                             [this](const QString &strText) {
                                 recorder.Record(QStringLiteral("clicked:") + strText);
                             });
            QObject::connect(pCombo, &CCheckComboBox::SgnHadSelectAllItem,
                             [this] { recorder.Record(QStringLiteral("all")); });
            // Showing does not wait for the window system. Tests that click through the window
            // wait for its exposure themselves, and OpenByKeyboard waits for focus as well.
            window.show();
        }
        // Finds a box by its present label, so a renamed row must be looked up by its new text.
        // Null means that no row has this label, which the tests use to prove that a row is gone.
        QCheckBox *Box(const QString &strText) const
        {
            for (QCheckBox *pBox : pPopup->findChildren<QCheckBox *>()) {
                if (pBox->text() == strText)
                    return pBox;
            }
            return nullptr;
        }
        // Shows the window, gives the combo box the focus and opens the pop-up with F4.
        void OpenByKeyboard()
        {
            QVERIFY(ComboTest::FocusInActiveWindow(&window, pCombo));
            PressKey(Qt::Key_F4);
            QTRY_VERIFY(pPopup->isVisible());
        }
        int CurrentRow() const { return PopupList(pPopup)->currentIndex().row(); }
    };

private Q_SLOTS:
    // Qt Test calls this after each test function, and after each data row. It polls, so that
    // widgets released by a deferred delete have time to go, and fails if a top-level widget
    // outlives its test.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void newComboBoxHasAnEmptyPopup()
    {
        CCheckComboBox combo;
        auto *pPopup = combo.findChild<CCheckBoxListView *>();
        QVERIFY(pPopup);
        QCOMPARE(pPopup->objectName(), QStringLiteral("m_pCheckBoxListView"));
        QCOMPARE(pPopup->width(), combo.width());
        QCOMPARE(combo.PopupContainer(), pPopup);
        QCOMPARE(combo.count(), 0);
        QVERIFY(!combo.IsCheckAllItem());
        QVERIFY(!combo.JudgeItemExist(1));
        // Both getters share one vector, so it stays empty only if neither adds an entry.
        std::vector<QVariant> data;
        combo.GetAllData(data);
        combo.GetAllCheckedData(data);
        QVERIFY(data.empty());
    }

    void newListViewIsBuiltAsAPopupList()
    {
        CCheckBoxListView view;
        QCOMPARE(view.objectName(), QStringLiteral("CCheckBoxListView"));
        QVERIFY(view.testAttribute(Qt::WA_TranslucentBackground));
        QWidget *pPanel = view.findChild<QWidget *>(QStringLiteral("wgtTop"));
        QVERIFY(pPanel);
        auto *pList = view.findChild<QListView *>();
        QVERIFY(pList);
        QCOMPARE(pList->parentWidget(), pPanel);
        QCOMPARE(pList->dragDropMode(), QAbstractItemView::NoDragDrop);
        QCOMPARE(pList->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!pList->hasAutoScroll());
        QCOMPARE(pList->textElideMode(), Qt::ElideNone);
        QVERIFY(!view.styleSheet().isEmpty());
        // The stale text and the 7 prove that GetCheckedStates overwrites both outputs even when
        // the list has no rows; with empty start values an untouched output would pass unnoticed.
        QString strText = QStringLiteral("stale");
        int iCount = 7;
        view.GetCheckedStates(strText, iCount);
        QVERIFY(strText.isEmpty());
        QCOMPARE(iCount, 0);
        QVERIFY(!view.IsCheckAllItem());
        QVERIFY(!view.CetModelIndexByCheckBox(nullptr).isValid());
    }

    void appendedRowCarriesItsRolesAndCheckBox()
    {
        CCheckBoxListView view;
        QSignalSpy clicked(&view, &CCheckBoxListView::SignalItemClicked);
        view.AppendItem(QStringLiteral("Lobby"), 101, CCheckBoxListView::ItemType_Normal,
                        Qt::Checked);
        const QModelIndex index = ComboTest::PopupList(&view)->model()->index(0, 0);
        QCOMPARE(index.data(CheckItemDataRole), QVariant(101));
        QCOMPARE(index.data(CheckItemTypeRole), QVariant(0));
        // The label belongs to the check box alone. The model holds only the data and the type, so
        // the list has no text of its own to draw beneath the box.
        QVERIFY(!index.data(Qt::DisplayRole).isValid());
        QCheckBox *pBox = RowBox(&view, 0);
        QVERIFY(qobject_cast<FyGUI::FyCheckBox *>(pBox));
        QCOMPARE(pBox->text(), QStringLiteral("Lobby"));
        QCOMPARE(pBox->toolTip(), QStringLiteral("Lobby"));
        QVERIFY(pBox->isCheckable());
        QVERIFY(!pBox->isTristate());
        QCOMPARE(pBox->checkState(), Qt::Checked);
        // A box that takes no focus leaves it where it was when clicked, so arrow keys can still
        // move through the rows afterwards.
        QCOMPARE(pBox->focusPolicy(), Qt::NoFocus);
        QCOMPARE(view.CetModelIndexByCheckBox(static_cast<FyGUI::FyCheckBox *>(pBox)), index);
        // Appending sends no click signal, even for a row that starts checked. Although this only
        // row is checked, the view does not count as all checked, because it has no select-all
        // row.
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!view.IsCheckAllItem());
    }

    void clickingRowsReportsJoinedTextAndSelectAll()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        ComboTest::ClickOpen(f.pCombo);
        QTRY_VERIFY(f.pPopup->isVisible());
        QCOMPARE(f.pPopup->width(), f.pCombo->width());

        // Each click reports the whole joined text, not just the clicked row: first "A", then
        // "A,C".
        ClickBox(f.Box(QStringLiteral("A")));
        ClickBox(f.Box(QStringLiteral("C")));
        QCOMPARE(f.recorder.events,
                 QStringList({ QStringLiteral("clicked:A"), QStringLiteral("clicked:A,C") }));
        // The combo box's own model holds one item, the joined text, while the rows live in the
        // pop-up's model. Its count therefore stays at 1 however many rows are checked.
        QCOMPARE(f.pCombo->count(), 1);
        QCOMPARE(f.pCombo->currentText(), QStringLiteral("A,C"));
        QCOMPARE(f.pCombo->toolTip(), QStringLiteral("A,C"));
        QVERIFY(!f.pCombo->IsCheckAllItem());

        f.recorder.events.clear();
        // B is the last unchecked row, so this click completes the set: the joined text is
        // reported first, then select-all, and the All box becomes checked without being clicked.
        // The texts follow row order, not click order, so B lands between A and C.
        ClickBox(f.Box(QStringLiteral("B")));
        QCOMPARE(f.recorder.events,
                 QStringList({ QStringLiteral("clicked:A,B,C"), QStringLiteral("all") }));
        QVERIFY(f.pCombo->IsCheckAllItem());
        QCOMPARE(f.Box(QStringLiteral("All"))->checkState(), Qt::Checked);
        QVERIFY(f.pPopup->isVisible());

        f.recorder.events.clear();
        // Leaving the complete state sends only the new text; select-all has no signal for being
        // lost.
        ClickBox(f.Box(QStringLiteral("B")));
        QCOMPARE(f.recorder.events, QStringList({ QStringLiteral("clicked:A,C") }));
        QVERIFY(!f.pCombo->IsCheckAllItem());
        QCOMPARE(f.pCombo->currentText(), QStringLiteral("A,C"));
    }

    void clickingSelectAllChecksAndUnchecksEveryRow()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        ComboTest::ClickOpen(f.pCombo);
        QTRY_VERIFY(f.pPopup->isVisible());
        // Starts from a partly checked list, so the click on All has to check A and C while
        // leaving B checked.
        ClickBox(f.Box(QStringLiteral("B")));
        f.recorder.events.clear();

        // One click changes several boxes but yields a single text report, followed by one
        // select-all report.
        ClickBox(f.Box(QStringLiteral("All")));
        QCOMPARE(f.recorder.events,
                 QStringList({ QStringLiteral("clicked:A,B,C"), QStringLiteral("all") }));
        for (const char *pszText : { "A", "B", "C" })
            QCOMPARE(f.Box(QLatin1String(pszText))->checkState(), Qt::Checked);

        f.recorder.events.clear();
        ClickBox(f.Box(QStringLiteral("All")));
        // The recorder's prefix with nothing after it: the joined text is empty once no row is
        // checked.
        QCOMPARE(f.recorder.events, QStringList({ QStringLiteral("clicked:") }));
        for (const char *pszText : { "A", "B", "C" })
            QCOMPARE(f.Box(QLatin1String(pszText))->checkState(), Qt::Unchecked);
        QCOMPARE(f.pCombo->currentText(), QString());
    }

    void withoutSelectAllRowCheckingAllNeverReportsSelectAll()
    {
        // Without a select-all row the view has nothing to mark as complete. Neither checking each
        // row by hand nor SetAllCheckState may then send the select-all signal or make
        // IsCheckAllItem true.
        Fixture f(false);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        ComboTest::ClickOpen(f.pCombo);
        QTRY_VERIFY(f.pPopup->isVisible());
        for (const char *pszText : { "A", "B", "C" })
            ClickBox(f.Box(QLatin1String(pszText)));
        QCOMPARE(f.recorder.events.last(), QStringLiteral("clicked:A,B,C"));
        QVERIFY(!f.recorder.events.contains(QStringLiteral("all")));
        f.pCombo->SetAllCheckState(true);
        QVERIFY(!f.recorder.events.contains(QStringLiteral("all")));
        QVERIFY(!f.pCombo->IsCheckAllItem());
    }

    void selectAllRowAloneCountsAsAllChecked()
    {
        CCheckBoxListView view;
        view.AppendItem(QStringLiteral("All"), 0, CCheckBoxListView::ItemType_SelectAll,
                        Qt::Unchecked);
        QSignalSpy clicked(&view, &CCheckBoxListView::SignalItemClicked);
        QSignalSpy all(&view, &CCheckBoxListView::SignalHadSelectAll);
        // No ordinary row is unchecked, so the list counts as complete although its one box was
        // appended unchecked. The text reported is empty because the label of a select-all row
        // never joins the summary.
        view.UpdateShowText();
        QVERIFY(view.IsCheckAllItem());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), QString());
        QCOMPARE(all.count(), 1);
    }

    void programmaticChangesReportInTheSameOrder()
    {
        Fixture f;
        // A change made from code reports just as a click does: text first, then select-all.
        f.pCombo->SetAllCheckState(true);
        QCOMPARE(f.recorder.events,
                 QStringList({ QStringLiteral("clicked:A,B,C"), QStringLiteral("all") }));
        QVERIFY(f.pCombo->IsCheckAllItem());

        f.recorder.events.clear();
        // The row is found by its data, 2, and only its label changes. It stays checked and in
        // place, giving "A,Gate,C", and as the set is still complete, select-all is reported
        // again.
        f.pCombo->ModifyItem(QStringLiteral("Gate"), 2);
        QCOMPARE(f.recorder.events,
                 QStringList({ QStringLiteral("clicked:A,Gate,C"), QStringLiteral("all") }));
        QCOMPARE(f.Box(QStringLiteral("Gate"))->toolTip(), QStringLiteral("Gate"));

        f.recorder.events.clear();
        f.pCombo->SetAllCheckState(false);
        QCOMPARE(f.recorder.events, QStringList({ QStringLiteral("clicked:") }));
        QVERIFY(!f.pCombo->IsCheckAllItem());
    }

    void rowsAreIdentifiedByDataAsText()
    {
        Fixture f(false);
        // Data is compared as text: the row stored with the number 1 answers to both 1 and "1". It
        // does not answer to "01", which would match if the comparison were numeric.
        QVERIFY(f.pCombo->JudgeItemExist(QStringLiteral("1")));
        QVERIFY(f.pCombo->JudgeItemExist(1));
        QVERIFY(!f.pCombo->JudgeItemExist(QStringLiteral("01")));

        f.pCombo->ModifyItem(QStringLiteral("Lift"), QStringLiteral("1"));
        QVERIFY(f.Box(QStringLiteral("Lift")));
        // Renaming reports the joined text even when no row is checked, hence the empty tail.
        QCOMPARE(f.recorder.events, QStringList({ QStringLiteral("clicked:") }));

        // Unknown data adds no row and renames none, yet the text is still reported, which brings
        // the recorder to two events.
        f.pCombo->ModifyItem(QStringLiteral("Nowhere"), 99);
        QVERIFY(!f.Box(QStringLiteral("Nowhere")));
        QCOMPARE(f.recorder.events.size(), 2);

        // Deleting unknown data leaves all three rows in place.
        f.pCombo->DeleteItem(99);
        std::vector<QVariant> data;
        f.pCombo->GetAllData(data);
        QCOMPARE(data.size(), std::size_t(3));

        // The text "2" removes the row stored with the number 2. Deleting reports nothing, so the
        // event count checked at the end is still two.
        f.pCombo->DeleteItem(QStringLiteral("2"));
        data.clear();
        f.pCombo->GetAllData(data);
        QCOMPARE(data, std::vector<QVariant>({ 1, 3 }));
        QVERIFY(!f.Box(QStringLiteral("B")));
        QVERIFY(!f.pCombo->JudgeItemExist(2));
        QCOMPARE(f.recorder.events.size(), 2);
    }

    void checkedDataIsAppendedAfterExistingEntries()
    {
        Fixture f;
        f.pCombo->SetAllCheckState(true);
        // The getter adds to what the vector already holds, so a caller that wants only the
        // checked rows must clear it first. A checked select-all row is listed too, here as "all"
        // ahead of 1, 2 and 3.
        std::vector<QVariant> data { QStringLiteral("kept") };
        f.pCombo->GetAllCheckedData(data);
        QCOMPARE(data,
                 std::vector<QVariant>({ QStringLiteral("kept"), QStringLiteral("all"), 1, 2, 3 }));
        // Setting the box from code is not a click: the All box is not brought into line, so "all"
        // is still listed although A is unchecked.
        f.Box(QStringLiteral("A"))->setChecked(false);
        data.clear();
        f.pCombo->GetAllCheckedData(data);
        QCOMPARE(data, std::vector<QVariant>({ QStringLiteral("all"), 2, 3 }));
    }

    void removingEverythingForgetsTheSelectAllRow()
    {
        Fixture f;
        f.pCombo->SetAllCheckState(true);
        QVERIFY(f.pCombo->IsCheckAllItem());
        f.recorder.events.clear();
        // Removal reports nothing, but the view must also drop its record of the select-all row;
        // otherwise IsCheckAllItem would go on answering for a row that no longer exists.
        f.pCombo->RemoveAllItem();
        QVERIFY(!f.pCombo->IsCheckAllItem());
        QVERIFY(f.pPopup->findChildren<QCheckBox *>().isEmpty());
        QCOMPARE(ComboTest::PopupList(f.pPopup)->model()->rowCount(), 0);
        QVERIFY(f.recorder.events.isEmpty());

        // A new select-all row is accepted after the removal. Appended as checked, it makes the
        // state complete at once, with no ordinary rows present.
        f.pCombo->AppendItem(QStringLiteral("Every group"), 0,
                             CCheckBoxListView::ItemType_SelectAll, Qt::Checked);
        QVERIFY(f.pCombo->IsCheckAllItem());
    }

    void deletingTheSelectAllRowForgetsIt()
    {
        Fixture f;
        f.pCombo->SetAllCheckState(true);
        f.recorder.events.clear();
        // The ordinary rows stay checked, but without the select-all row the list no longer counts
        // as complete.
        f.pCombo->DeleteItem(QStringLiteral("all"));
        QVERIFY(!f.pCombo->IsCheckAllItem());
        QVERIFY(!f.Box(QStringLiteral("All")));
        QVERIFY(f.recorder.events.isEmpty());
        // With the select-all row gone, checking everything reports the text alone.
        f.pCombo->SetAllCheckState(true);
        QCOMPARE(f.recorder.events, QStringList({ QStringLiteral("clicked:A,B,C") }));
    }

    void popupKeepsTheComboBoxWidth()
    {
        Fixture f;
        // The pop-up is never opened here, so its width has to follow each resize of the combo box
        // rather than being set on opening.
        f.pCombo->setFixedWidth(333);
        QCOMPARE(f.pPopup->width(), 333);
        f.pCombo->setFixedWidth(150);
        QCOMPARE(f.pPopup->width(), 150);
    }

    void currentTextAndMinimumHeightAreSetWithoutSignals()
    {
        Fixture f;
        // The given text replaces the field's single item and tool tip without touching the rows,
        // so neither signal is sent.
        f.pCombo->SetCurrentText(QStringLiteral("Front door"));
        QCOMPARE(f.pCombo->count(), 1);
        QCOMPARE(f.pCombo->currentText(), QStringLiteral("Front door"));
        QCOMPARE(f.pCombo->toolTip(), QStringLiteral("Front door"));
        QVERIFY(f.recorder.events.isEmpty());
        f.pCombo->SetPopupViewMinimumHeight(210);
        QCOMPARE(f.pPopup->minimumHeight(), 210);
    }

    void keysMoveOneRowAndStopAtTheEnds()
    {
        Fixture f;
        f.OpenByKeyboard();
        // Opening with the keyboard makes the first row current, so the first Down below leads to
        // row 1.
        QCOMPARE(f.CurrentRow(), 0);
        const struct
        {
            // Each step starts from the row the previous one reached: 0, then 1, 2, 1, 3, 3, 0, 0,
            // 3. The repeated 3 and 0 show that Down and Up stop at the ends instead of wrapping
            // round, and PageDown reaches the last row of a list this short.
            Qt::Key key;
            int iRow;
        } steps[] = { { Qt::Key_Down, 1 }, { Qt::Key_Down, 2 },    { Qt::Key_Up, 1 },
                      { Qt::Key_End, 3 },  { Qt::Key_Down, 3 },    { Qt::Key_Home, 0 },
                      { Qt::Key_Up, 0 },   { Qt::Key_PageDown, 3 } };
        for (const auto &step : steps) {
            PressKey(step.key);
            QCOMPARE(f.CurrentRow(), step.iRow);
        }
        // Moving the current row must neither check a box nor close the pop-up.
        QVERIFY(f.recorder.events.isEmpty());
        QVERIFY(f.pPopup->isVisible());
    }

    void downAfterAClickGoesOnBelowTheClickedRow()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        ComboTest::ClickOpen(f.pCombo);
        QTRY_VERIFY(f.pPopup->isVisible());
        // The click makes row 2 current as well as checking it, so Down goes on to row 3 rather
        // than starting from the top. Space then checks C, giving "B,C".
        ClickBox(f.Box(QStringLiteral("B")));
        PressKey(Qt::Key_Down);
        QCOMPARE(f.CurrentRow(), 3);
        PressKey(Qt::Key_Space);
        QCOMPARE(f.pCombo->currentText(), QStringLiteral("B,C"));
    }

    void spaceAndEnterToggleTheHighlightedRow_data()
    {
        // The three keys must behave alike, so they share one test body.
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("space") << Qt::Key_Space;
        QTest::newRow("return") << Qt::Key_Return;
        QTest::newRow("keypad enter") << Qt::Key_Enter;
    }

    void spaceAndEnterToggleTheHighlightedRow()
    {
        QFETCH(Qt::Key, key);
        Fixture f;
        f.OpenByKeyboard();
        // Moves from the select-all row to A, so that the key acts on an ordinary row first.
        PressKey(Qt::Key_Down);
        PressKey(key);
        QCOMPARE(f.recorder.events, QStringList({ QStringLiteral("clicked:A") }));
        QCOMPARE(f.Box(QStringLiteral("A"))->checkState(), Qt::Checked);
        QVERIFY(f.pPopup->isVisible());
        // The same key on the same row undoes the check, which also shows that toggling leaves the
        // current row where it is.
        PressKey(key);
        QCOMPARE(f.recorder.events.last(), QStringLiteral("clicked:"));
        QCOMPARE(f.Box(QStringLiteral("A"))->checkState(), Qt::Unchecked);

        f.recorder.events.clear();
        // Home returns to the select-all row, where the key acts as a click on All: every row is
        // checked and both signals follow in their usual order.
        PressKey(Qt::Key_Home);
        PressKey(key);
        QCOMPARE(f.recorder.events,
                 QStringList({ QStringLiteral("clicked:A,B,C"), QStringLiteral("all") }));
        QVERIFY(f.pCombo->IsCheckAllItem());
    }

    void closingKeysGiveTheFocusBack_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // An empty modifier value means a plain key press. The arrows close the pop-up only
        // together with Alt; alone they move the current row.
        QTest::newRow("escape") << Qt::Key_Escape << Qt::KeyboardModifiers();
        QTest::newRow("f4") << Qt::Key_F4 << Qt::KeyboardModifiers();
        QTest::newRow("alt+up") << Qt::Key_Up << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("alt+down") << Qt::Key_Down << Qt::KeyboardModifiers(Qt::AltModifier);
    }

    void closingKeysGiveTheFocusBack()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        Fixture f;
        f.OpenByKeyboard();
        // Leaves row 0 first, so that the check after reopening can tell a kept row from one reset
        // to the top.
        PressKey(Qt::Key_Down);
        PressKey(key, modifiers);
        // Hiding the pop-up and returning the focus may take some turns of the event loop, so both
        // are polled. Closing changes no check, so the recorder stays empty.
        QTRY_VERIFY(!f.pPopup->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), f.pCombo);
        QVERIFY(f.recorder.events.isEmpty());
        // The combo box opens again from the keyboard, with the row it was left at.
        PressKey(Qt::Key_F4);
        QTRY_VERIFY(f.pPopup->isVisible());
        QCOMPARE(f.CurrentRow(), 1);
    }

    void typingFirstLettersMovesToTheRow()
    {
        Fixture f;
        // These become rows 4 and 5. Both match "g" and "ga", and only the "r" decides for Garage,
        // so the letters must be joined into one search rather than each starting a new one.
        f.pCombo->AppendItem(QStringLiteral("Gate"), 4);
        f.pCombo->AppendItem(QStringLiteral("Garage"), 5);
        f.OpenByKeyboard();
        ComboTest::TypeKeys(QStringLiteral("gar"));
        QCOMPARE(f.CurrentRow(), 5);
        QVERIFY(f.recorder.events.isEmpty());
    }

    void pointerAndKeysHighlightOneRow()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        ComboTest::ClickOpen(f.pCombo);
        QTRY_VERIFY(f.pPopup->isVisible());
        // The hover goes through the pop-up's own window, which has to be exposed as well as the
        // main one.
        QVERIFY(QTest::qWaitForWindowExposed(f.pPopup));
        // Hovering alone makes row 2 current. The pixel check then confirms that the drawn
        // highlight agrees with the current row and that no second row is marked.
        ComboTest::HoverRow(f.pPopup, 2);
        QTRY_COMPARE(f.CurrentRow(), 2);
        QCOMPARE(ComboTest::HighlightedRows(PopupList(f.pPopup)), QList<int>({ 2 }));
        // The pointer stays on row 2 while the keys move on: still a single highlight.
        PressKey(Qt::Key_Down);
        QCOMPARE(f.CurrentRow(), 3);
        QCOMPARE(ComboTest::HighlightedRows(PopupList(f.pPopup)), QList<int>({ 3 }));
    }

    void summaryShowsAllOrACountWhereTheTextsDoNotFit_data()
    {
        QTest::addColumn<int>("iWidth");
        QTest::addColumn<QVariantList>("checked");
        QTest::addColumn<QString>("shown");
        // No select-all row is added for this test, so "All" comes from the summary itself and
        // depends only on each row being checked.
        const QVariantList all { 1, 2, 3 };
        QTest::newRow("one entry that fits") << 400 << QVariantList { 1 } << "Lobby entrance";
        QTest::newRow("two entries that fit")
            << 400 << QVariantList { 1, 3 } << "Lobby entrance,Parking level 1";
        // The joined text "Lobby entrance,Reception desk" is too long for a field 150 wide, so the
        // number of checked rows takes its place.
        QTest::newRow("two entries too long") << 150 << QVariantList { 1, 2 } << "2 selected";
        QTest::newRow("every entry") << 400 << all << "All";
        QTest::newRow("every entry, narrow") << 150 << all << "All";
        QTest::newRow("nothing") << 150 << QVariantList() << "";
    }

    void summaryShowsAllOrACountWhereTheTextsDoNotFit()
    {
        QFETCH(int, iWidth);
        QFETCH(QVariantList, checked);
        QFETCH(QString, shown);
        // Not shown: neither the pointer nor the focus changes how it is drawn between grabs.
        CCheckComboBox combo;
        combo.setFixedWidth(iWidth);
        combo.AppendItem(QStringLiteral("Lobby entrance"), 1);
        combo.AppendItem(QStringLiteral("Reception desk"), 2);
        combo.AppendItem(QStringLiteral("Parking level 1"), 3);
        auto *pPopup = combo.findChild<CCheckBoxListView *>();
        // Row iRow holds the data iRow + 1, so checking 1 and 3 sets rows 0 and 2. The boxes are
        // set from code, and UpdateShowText then builds the joined text from them.
        for (int iRow = 0; iRow < 3; ++iRow)
            RowBox(pPopup, iRow)->setChecked(checked.contains(iRow + 1));
        pPopup->UpdateShowText();
        const QString strFull = combo.currentText();
        QCOMPARE(combo.GetDisplayText(), strFull);
        QVERIFY(!combo.GetShowSummary());

        // Set by name to cover the Qt property too. A name the class did not declare would only
        // create a dynamic property, and GetShowSummary would stay false.
        combo.setProperty("showSummary", true);
        QVERIFY(combo.GetShowSummary());
        QCOMPARE(combo.GetDisplayText(), shown);
        // The summary changes only what is displayed; the current text and the tool tip keep the
        // full list.
        QCOMPARE(combo.currentText(), strFull);
        QCOMPARE(combo.toolTip(), strFull);
        // The field draws the summary as the combo box draws that text as its item.
        const QImage summary = combo.grab().toImage();
        // With the summary off, the picture must differ wherever the texts do. Making the summary
        // text the real item must then give the very same pixels. For "Lobby entrance" at width
        // 400 both texts are equal, so the first comparison is skipped.
        combo.SetShowSummary(false);
        if (shown != strFull)
            QVERIFY(combo.grab().toImage() != summary);
        combo.SetCurrentText(shown);
        QCOMPARE(combo.grab().toImage(), summary);
    }

    void summaryFollowsTheChecksAsTheyChange()
    {
        Fixture f;
        f.pCombo->SetShowSummary(true);
        // Narrow enough that "A,C" fits but "Lobby entrance,C" does not, so one width shows all
        // three forms: "All", the joined text and the count.
        f.pCombo->setFixedWidth(60);
        f.pCombo->SetAllCheckState(true);
        QCOMPARE(f.pCombo->GetDisplayText(), QStringLiteral("All"));
        ClickBox(f.Box(QStringLiteral("B")));
        QCOMPARE(f.pCombo->GetDisplayText(), QStringLiteral("A,C"));
        // Renaming a checked row must refresh the summary as a click does, here moving it from the
        // joined text to "2 selected".
        f.pCombo->ModifyItem(QStringLiteral("Lobby entrance"), 1);
        QCOMPARE(f.pCombo->currentText(), QStringLiteral("Lobby entrance,C"));
        QCOMPARE(f.pCombo->GetDisplayText(), QStringLiteral("2 selected"));
        f.pCombo->SetShowSummary(false);
        QCOMPARE(f.pCombo->GetDisplayText(), QStringLiteral("Lobby entrance,C"));
    }

    void modelStaysConsistentThroughEdits()
    {
        CCheckBoxListView view;
        // Attached while the model is empty, so it watches each later insertion, change and
        // removal. It checks the model whenever that signals a change and reports a broken rule as
        // a failure of this test.
        QAbstractItemModelTester tester(ComboTest::PopupList(&view)->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        view.AppendItem(QStringLiteral("All"), 0, CCheckBoxListView::ItemType_SelectAll,
                        Qt::Unchecked);
        view.AppendItem(QStringLiteral("A"), 1, CCheckBoxListView::ItemType_Normal, Qt::Checked);
        view.AppendItem(QStringLiteral("B"), 2, CCheckBoxListView::ItemType_Normal, Qt::Checked);
        view.ModifyItem(QStringLiteral("B2"), 2);
        // The argument is the row's data, not its position, so this removes A.
        view.DeleteItem(1);
        view.RemoveAllItem();
        // Appending after a full removal shows that the model can be filled again and counts from
        // zero.
        view.AppendItem(QStringLiteral("C"), 3, CCheckBoxListView::ItemType_Normal, Qt::Unchecked);
        QCOMPARE(ComboTest::PopupList(&view)->model()->rowCount(), 1);
    }
};

// Creates the QApplication that the widgets need and runs the private slots as tests. The class is
// declared in a source file, so its generated moc code has to be included after it.
QTEST_MAIN(tst_CCheckComboBox)
#include "tst_ccheckcombobox.moc"
