// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "ComboTestSupport.h"

#include "UI/MultipleComboBox/MultipleComboBox.h"
#include "UI/MultipleComboBox/MultiplePopView.h"
#include "UI/StandardItemModel/ItemDataRoles.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QLayout>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace UICommonMdl;
using ComboTest::ClickBox;
using ComboTest::PopupList;
using ComboTest::PressKey;
using ComboTest::RowBox;

class tst_CMultipleComboBox : public QObject
{
    Q_OBJECT

private:
    // Device groups A (id 10), B (id 20) and C (id 30), optionally below an all row (id 0).
    struct Fixture
    {
        QWidget window;
        CMultipleComboBox *pCombo = nullptr;
        CMultiplePopView *pPopup = nullptr;

        explicit Fixture(bool bAllRow)
        {
            auto *pLayout = new QVBoxLayout(&window);
            pCombo = new CMultipleComboBox(&window);
            pLayout->addWidget(pCombo);
            pLayout->addStretch();
            window.resize(260, 400);
            // The all row goes in first, which moves A, B and C from rows 0 to 2 down to rows 1 to
            // 3.
            if (bAllRow)
                pCombo->AppendItem(QStringLiteral("All"), 0, CMultipleComboBox::ItemType_All);
            pCombo->AppendItem(QStringLiteral("A"), 10);
            pCombo->AppendItem(QStringLiteral("B"), 20);
            pCombo->AppendItem(QStringLiteral("C"), 30);
            // The combo box creates its popup itself, so the fixture only looks it up. Both go
            // away with the window.
            pPopup = pCombo->findChild<CMultiplePopView *>();
            window.show();
        }
        QAbstractItemModel *Model() const { return PopupList(pPopup)->model(); }
        Qt::CheckState ModelState(int iRow) const
        {
            // A row with no stored state also comes out as Unchecked, because an invalid QVariant
            // converts to 0. A test that needs to tell the two apart must ask isValid().
            return static_cast<Qt::CheckState>(
                Model()->index(iRow, 0).data(Qt::CheckStateRole).toInt());
        }
        // The click goes to the viewport itself and not to the row's check box, so it changes the
        // model state. ClickBox() is the way to change a box.
        void PressRow(int iRow) const
        {
            QTest::mouseClick(PopupList(pPopup)->viewport(), Qt::LeftButton, {},
                              ComboTest::RowCenter(pPopup, iRow));
        }
    };

private Q_SLOTS:
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void newComboBoxHasAnEmptyPopupAsTallAsItIsWide()
    {
        CMultipleComboBox combo;
        auto *pPopup = combo.findChild<CMultiplePopView *>();
        QVERIFY(pPopup);
        QCOMPARE(pPopup->objectName(), QStringLiteral("m_pTreeWidget"));
        QCOMPARE(combo.PopupContainer(), pPopup);
        QCOMPARE(combo.count(), 0);
        combo.resize(200, 30);
        combo.InitView();
        // Popup width and minimum height both come from the combo box's width of 200, not from its
        // height of 30.
        QCOMPARE(pPopup->width(), 200);
        QCOMPARE(pPopup->minimumHeight(), 200);
        // The explicit InitView() call must not leave a second popup behind.
        QCOMPARE(combo.findChildren<CMultiplePopView *>().size(), 1);
        QVector<QVariant> ids { 5 };
        // GetSelectIndex() appends to the caller's vector, so the 5 already there must survive.
        combo.GetSelectIndex(ids);
        QCOMPARE(ids, QVector<QVariant>({ 5 }));
    }

    void newPopViewIsBuiltAsAPopupList()
    {
        CMultiplePopView view;
        QCOMPARE(view.objectName(), QStringLiteral("CMultiplePopView"));
        QVERIFY(view.testAttribute(Qt::WA_TranslucentBackground));
        QWidget *pPanel = view.findChild<QWidget *>(QStringLiteral("wgtTop"));
        QVERIFY(pPanel);
        QCOMPARE(pPanel->layout()->contentsMargins(), QMargins(1, 0, 1, 1));
        auto *pList = view.findChild<QListView *>();
        QCOMPARE(pList->dragDropMode(), QAbstractItemView::NoDragDrop);
        QCOMPARE(pList->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(view.styleSheet().contains(QStringLiteral("wgtTop")));
        QString strText;
        // Starting at -1 proves that GetCheckedStates() writes the count even when there are no
        // rows.
        int iCount = -1;
        view.GetCheckedStates(strText, iCount);
        QCOMPARE(iCount, 0);
        view.SetPopTreeHeight(180);
        QCOMPARE(view.height(), 180);
        QCOMPARE(view.minimumHeight(), 180);
    }

    void appendedRowCarriesIdKindAndText()
    {
        CMultiplePopView view;
        view.AppendItem(QStringLiteral("Parking"), QStringLiteral("grp-7"), 0, Qt::Checked);
        const QModelIndex index = PopupList(&view)->model()->index(0, 0);
        QCOMPARE(index.data(ItemIdRole), QVariant(QStringLiteral("grp-7")));
        QCOMPARE(index.data(ItemKindRole), QVariant(0));
        QCOMPARE(index.data(ItemTextRole), QVariant(QStringLiteral("Parking")));
        QCheckBox *pBox = RowBox(&view, 0);
        QCOMPARE(pBox->text(), QStringLiteral("Parking"));
        QCOMPARE(pBox->toolTip(), QStringLiteral("Parking"));
        QCOMPARE(pBox->checkState(), Qt::Checked);
        QCOMPARE(pBox->focusPolicy(), Qt::NoFocus);
    }

    void selectingIdsChecksTheirRowsAndShowsTheirTexts()
    {
        Fixture f(false);
        QSignalSpy clicked(f.pPopup, &CMultiplePopView::SignalTreeItemClicked);
        // Ticking the box from code emits no SignalTreeItemClicked, so the count of 1 below
        // belongs to SetSelectIndex() alone.
        RowBox(f.pPopup, 0)->setChecked(true);
        // The list replaces the earlier choice, so row 0 loses its tick. The id 99 matches no row
        // and leaves no trace in the text or in the ids read back.
        f.pCombo->SetSelectIndex({ 20, 30, 99 });
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("B,C"));
        QCOMPARE(RowBox(f.pPopup, 0)->checkState(), Qt::Unchecked);
        QCOMPARE(RowBox(f.pPopup, 1)->checkState(), Qt::Checked);
        QCOMPARE(RowBox(f.pPopup, 2)->checkState(), Qt::Checked);
        QCOMPARE(f.pCombo->count(), 1);
        QCOMPARE(f.pCombo->currentText(), QStringLiteral("B,C"));
        QVector<QVariant> ids { 1 };
        f.pCombo->GetSelectIndex(ids);
        QCOMPARE(ids, QVector<QVariant>({ 1, 20, 30 }));

        // An empty list clears the boxes and still emits once, with an empty text.
        f.pCombo->SetSelectIndex({});
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(1).at(0).toString(), QString());
        for (int iRow = 0; iRow < 3; ++iRow)
            QCOMPARE(RowBox(f.pPopup, iRow)->checkState(), Qt::Unchecked);
    }

    void selectingWithAnAllRowWorksOnTheModelOnly()
    {
        Fixture f(true);
        QSignalSpy clicked(f.pPopup, &CMultiplePopView::SignalTreeItemClicked);
        // With an all row present, the ordinary id 20 ticks no box and stores no model state. The
        // signal still comes, with an empty text.
        f.pCombo->SetSelectIndex({ 20 });
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), QString());
        for (int iRow = 0; iRow < 4; ++iRow) {
            QCOMPARE(RowBox(f.pPopup, iRow)->checkState(), Qt::Unchecked);
            QVERIFY(!f.Model()->index(iRow, 0).data(Qt::CheckStateRole).isValid());
        }

        // The id of the all row sets all four model states, and the text is "All" rather than
        // "A,B,C". The boxes stay as they were.
        f.pCombo->SetSelectIndex({ 0 });
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(1).at(0).toString(), QStringLiteral("All"));
        QCOMPARE(f.pCombo->currentText(), QStringLiteral("All"));
        for (int iRow = 0; iRow < 4; ++iRow) {
            QCOMPARE(f.ModelState(iRow), Qt::Checked);
            QCOMPARE(RowBox(f.pPopup, iRow)->checkState(), Qt::Unchecked);
        }
    }

    void clickingCheckBoxesShowsTheCheckedOrdinaryRows()
    {
        Fixture f(true);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        ComboTest::ClickOpen(f.pCombo);
        // The popup may open a little after the click, so the test polls instead of checking once.
        QTRY_VERIFY(f.pPopup->isVisible());
        QCOMPARE(f.pPopup->width(), f.pCombo->width());
        QSignalSpy clicked(f.pPopup, &CMultiplePopView::SignalTreeItemClicked);

        // Rows 2 and 3 are B and C. Ticking the all row's box afterwards emits again, but its text
        // is not added and A stays unticked.
        ClickBox(RowBox(f.pPopup, 2));
        ClickBox(RowBox(f.pPopup, 3));
        ClickBox(RowBox(f.pPopup, 0));
        QCOMPARE(clicked.count(), 3);
        QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("B"));
        QCOMPARE(clicked.at(1).at(0).toString(), QStringLiteral("B,C"));
        QCOMPARE(clicked.at(2).at(0).toString(), QStringLiteral("B,C"));
        QCOMPARE(f.pCombo->currentText(), QStringLiteral("B,C"));
        QVERIFY(f.pPopup->isVisible());

        // The ids follow the existing entry in row order. The 0 of the all row is included,
        // although its text is left out of the display.
        QVector<QVariant> ids { QStringLiteral("before") };
        f.pCombo->GetSelectIndex(ids);
        QCOMPARE(ids, QVector<QVariant>({ QStringLiteral("before"), 0, 20, 30 }));
    }

    void pressingRowsTogglesTheModelStates()
    {
        Fixture f(true);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.pCombo->showPopup();
        QSignalSpy clicked(f.pPopup, &CMultiplePopView::SignalTreeItemClicked);

        f.PressRow(0);
        QCOMPARE(clicked.last().at(0).toString(), QStringLiteral("All"));
        for (int iRow = 0; iRow < 4; ++iRow)
            QCOMPARE(f.ModelState(iRow), Qt::Checked);

        // Row 2 is B. Unchecking it leaves A and C, so the all row becomes partially checked and
        // the text lists the remaining names.
        f.PressRow(2);
        QCOMPARE(clicked.last().at(0).toString(), QStringLiteral("A,C"));
        QCOMPARE(f.ModelState(2), Qt::Unchecked);
        QCOMPARE(f.ModelState(0), Qt::PartiallyChecked);

        // With B back, every ordinary row is checked, so the all row returns to Checked without
        // being pressed itself.
        f.PressRow(2);
        QCOMPARE(clicked.last().at(0).toString(), QStringLiteral("All"));
        QCOMPARE(f.ModelState(0), Qt::Checked);

        // Pressing the all row while it is checked unchecks all four rows.
        f.PressRow(0);
        QCOMPARE(clicked.last().at(0).toString(), QString());
        for (int iRow = 0; iRow < 4; ++iRow)
            QCOMPARE(f.ModelState(iRow), Qt::Unchecked);
        // There is one signal per press, even when a press changes several rows.
        QCOMPARE(clicked.count(), 4);
        for (int iRow = 0; iRow < 4; ++iRow)
            QCOMPARE(RowBox(f.pPopup, iRow)->checkState(), Qt::Unchecked);
    }

    void clearResetsTheModelButKeepsTheCheckBoxes()
    {
        Fixture f(false);
        // Without an all row this ticks the box in row 0, and the press after it sets the model
        // state in row 1. Clear() therefore meets both kinds of choice and must reset only the
        // second.
        f.pCombo->SetSelectIndex({ 10 });
        f.PressRow(1);
        QCOMPARE(f.ModelState(1), Qt::Checked);
        f.pCombo->Clear();
        QCOMPARE(f.pCombo->count(), 0);
        QCOMPARE(f.ModelState(1), Qt::Unchecked);
        QCOMPARE(RowBox(f.pPopup, 0)->checkState(), Qt::Checked);

        // ClearData() removes the rows and their boxes. The boxes must be gone as soon as it
        // returns, since no events are processed before the check.
        f.pCombo->ClearData();
        QCOMPARE(f.Model()->rowCount(), 0);
        QVERIFY(f.pPopup->findChildren<QCheckBox *>().isEmpty());
        QVector<QVariant> ids;
        f.pCombo->GetSelectIndex(ids);
        QVERIFY(ids.isEmpty());
    }

    void keysMoveTheHighlightAndSpaceTogglesTheCheckBox()
    {
        Fixture f(true);
        QVERIFY(ComboTest::FocusInActiveWindow(&f.window, f.pCombo));
        PressKey(Qt::Key_Space);
        QTRY_VERIFY(f.pPopup->isVisible());
        QAbstractItemView *pList = PopupList(f.pPopup);
        QCOMPARE(pList->currentIndex().row(), 0);
        PressKey(Qt::Key_End);
        PressKey(Qt::Key_Up);
        QCOMPARE(pList->currentIndex().row(), 2);
        PressKey(Qt::Key_Space);
        QCOMPARE(RowBox(f.pPopup, 2)->checkState(), Qt::Checked);
        QCOMPARE(f.pCombo->currentText(), QStringLiteral("B"));
        PressKey(Qt::Key_Down);
        PressKey(Qt::Key_Return);
        QCOMPARE(f.pCombo->currentText(), QStringLiteral("B,C"));
        QVector<QVariant> ids;
        f.pCombo->GetSelectIndex(ids);
        QCOMPARE(ids, QVector<QVariant>({ 20, 30 }));
        ComboTest::TypeKeys(QStringLiteral("a"));
        QCOMPARE(pList->currentIndex().row(), 0);
        PressKey(Qt::Key_Escape);
        QTRY_VERIFY(!f.pPopup->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), f.pCombo);
    }

    void downAfterAClickGoesOnBelowTheClickedRow()
    {
        Fixture f(false);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        ComboTest::ClickOpen(f.pCombo);
        QTRY_VERIFY(f.pPopup->isVisible());
        ClickBox(RowBox(f.pPopup, 1));
        PressKey(Qt::Key_Down);
        QCOMPARE(PopupList(f.pPopup)->currentIndex().row(), 2);
        PressKey(Qt::Key_Space);
        QCOMPARE(f.pCombo->currentText(), QStringLiteral("B,C"));
    }

    void pointerAndKeysHighlightOneRow()
    {
        Fixture f(false);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        ComboTest::ClickOpen(f.pCombo);
        QTRY_VERIFY(f.pPopup->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(f.pPopup));
        ComboTest::HoverRow(f.pPopup, 1);
        QTRY_COMPARE(PopupList(f.pPopup)->currentIndex().row(), 1);
        QCOMPARE(ComboTest::HighlightedRows(PopupList(f.pPopup)), QList<int>({ 1 }));
        PressKey(Qt::Key_Up);
        QCOMPARE(ComboTest::HighlightedRows(PopupList(f.pPopup)), QList<int>({ 0 }));
    }

    void summaryShowsAllOrACountAndTheFullListAsToolTip()
    {
        QWidget window;
        auto *pCombo = new CMultipleComboBox(&window);
        pCombo->setFixedWidth(150);
        pCombo->AppendItem(QStringLiteral("Headquarters"), 10);
        pCombo->AppendItem(QStringLiteral("North warehouse"), 20);
        pCombo->AppendItem(QStringLiteral("South warehouse"), 30);
        pCombo->SetSelectIndex({ 20, 30 });
        QCOMPARE(pCombo->GetDisplayText(), QStringLiteral("North warehouse,South warehouse"));
        QVERIFY(pCombo->toolTip().isEmpty());
        pCombo->SetShowSummary(true);
        QCOMPARE(pCombo->property("showSummary"), QVariant(true));
        QCOMPARE(pCombo->GetDisplayText(), QStringLiteral("2 selected"));
        QCOMPARE(pCombo->toolTip(), QStringLiteral("North warehouse,South warehouse"));
        pCombo->SetSelectIndex({ 10, 20, 30 });
        QCOMPARE(pCombo->GetDisplayText(), QStringLiteral("All"));
        QCOMPARE(pCombo->toolTip(), QStringLiteral("Headquarters,North warehouse,South warehouse"));
        pCombo->SetSelectIndex({ 10 });
        QCOMPARE(pCombo->GetDisplayText(), QStringLiteral("Headquarters"));
        QCOMPARE(pCombo->currentText(), QStringLiteral("Headquarters"));
    }

    void fittedPopupEndsBelowItsLastRow()
    {
        Fixture f(false);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QVERIFY(!f.pCombo->GetFitPopupToRows());
        const int iMinimum = f.pPopup->minimumHeight();
        ComboTest::ClickOpen(f.pCombo);
        QTRY_VERIFY(f.pPopup->isVisible());
        const int iUnfitted = f.pPopup->height();
        QAbstractItemView *pList = PopupList(f.pPopup);
        const int iLastBottom = pList->visualRect(pList->model()->index(2, 0)).bottom();
        // The height the pop-up has by default leaves an empty area below three rows.
        QVERIFY2(
            pList->viewport()->height() - iLastBottom > 20,
            qPrintable(QStringLiteral("%1 %2").arg(pList->viewport()->height()).arg(iLastBottom)));
        f.pCombo->hidePopup();

        f.pCombo->setProperty("fitPopupToRows", true);
        ComboTest::ClickOpen(f.pCombo);
        QTRY_VERIFY(f.pPopup->isVisible());
        QCOMPARE(f.pPopup->height(), f.pPopup->GetRowsHeight());
        QVERIFY(f.pPopup->height() < iUnfitted);
        QTRY_COMPARE(pList->viewport()->height(),
                     pList->visualRect(pList->model()->index(2, 0)).bottom() + 1);
        QCOMPARE(f.pPopup->geometry().top(),
                 f.pCombo->mapToGlobal(QPoint(0, f.pCombo->height())).y());
        f.pCombo->hidePopup();
        QCOMPARE(f.pPopup->minimumHeight(), iMinimum);
    }

    void fittedPopupWithManyRowsKeepsItsHeightAndScrolls()
    {
        Fixture f(false);
        for (int i = 0; i < 20; ++i)
            f.pCombo->AppendItem(QStringLiteral("Group %1").arg(i), 100 + i);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        ComboTest::ClickOpen(f.pCombo);
        QTRY_VERIFY(f.pPopup->isVisible());
        const int iUnfitted = f.pPopup->height();
        f.pCombo->hidePopup();
        f.pCombo->SetFitPopupToRows(true);
        ComboTest::ClickOpen(f.pCombo);
        QTRY_VERIFY(f.pPopup->isVisible());
        QCOMPARE(f.pPopup->height(), iUnfitted);
        QTRY_VERIFY(PopupList(f.pPopup)->verticalScrollBar()->isVisible());
    }

    void popupKeepsTheComboBoxWidth()
    {
        Fixture f(false);
        // The popup has not been opened here, so its width has to follow the combo box's resize
        // and not wait for showPopup().
        f.pCombo->setFixedWidth(310);
        QCOMPARE(f.pPopup->width(), 310);
    }

    void modelStaysConsistentThroughEdits()
    {
        CMultiplePopView view;
        // Attached before the first row goes in, so that the inserts, state changes and removals
        // below are all watched.
        QAbstractItemModelTester tester(PopupList(&view)->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The third argument is the row kind: 1 marks the all row and 0 an ordinary one. Selecting
        // id 0 then takes the path that writes to the model.
        view.AppendItem(QStringLiteral("All"), 0, 1, Qt::Unchecked);
        view.AppendItem(QStringLiteral("A"), 10, 0, Qt::Unchecked);
        view.SetSelectIndex({ 0 });
        view.Clear();
        view.ClearData();
        // Appending after ClearData() shows that an emptied view can be filled again, with the
        // count starting from zero.
        view.AppendItem(QStringLiteral("B"), 20, 0, Qt::Checked);
        QCOMPARE(PopupList(&view)->model()->rowCount(), 1);
    }
};

QTEST_MAIN(tst_CMultipleComboBox)
#include "tst_cmultiplecombobox.moc"
