// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "ComboTestSupport.h"

#include "UI/MultipleComboBox/SearchBoxListView.h"
#include "UI/MultipleComboBox/SearchBoxSortFilterProxyModel.h"
#include "UI/MultipleComboBox/SearchComboBox.h"
#include "UI/StandardItemModel/ItemDataRoles.h"

#include "FyGui/FySearchEdit.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

using namespace UICommonMdl;
using ComboTest::PopupList;
using ComboTest::PressKey;

class tst_CSearchComboBox : public QObject
{
    Q_OBJECT

private:
    struct Fixture
    {
        QWidget window;
        CSearchComboBox *pCombo = nullptr;
        CSearchBoxListView *pPopup = nullptr;

        // The window owns the combo box through the parent pointer, so both go with the fixture.
        // "Camera 1" and "camera 2" differ in the case of their first letter, which lets a search
        // tell case-sensitive matching apart. None of the three entries uses the data value 1,
        // since that value hides an entry during a search.
        Fixture()
        {
            auto *pLayout = new QVBoxLayout(&window);
            pCombo = new CSearchComboBox(&window);
            pLayout->addWidget(pCombo);
            pLayout->addStretch();
            window.resize(260, 400);
            pCombo->AppendItem(QStringLiteral("Camera 1"), 101);
            pCombo->AppendItem(QStringLiteral("camera 2"), 102);
            pCombo->AppendItem(QStringLiteral("Door"), 103);
            pPopup = pCombo->findChild<CSearchBoxListView *>();
            window.show();
        }
        FyGUI::FySearchEdit *SearchEdit() const
        {
            return pPopup->findChild<FyGUI::FySearchEdit *>();
        }
        // Reads the list's own model, which is the proxy, so the result holds the rows that pass
        // the filter in the order shown: three texts without a filter, one after searching
        // "Camera".
        QStringList ShownTexts() const
        {
            QStringList texts;
            const QAbstractItemModel *pModel = PopupList(pPopup)->model();
            for (int iRow = 0; iRow < pModel->rowCount(); ++iRow)
                texts << pModel->index(iRow, 0).data().toString();
            return texts;
        }
        // Replaces the previous search instead of adding to it. For an empty text keyClicks sends
        // no event at all, so a Return press follows the clear; callers then expect the full list
        // back.
        void Search(const QString &strText) const
        {
            SearchEdit()->clear();
            QTest::keyClicks(SearchEdit(), strText);
            if (strText.isEmpty())
                QTest::keyClick(SearchEdit(), Qt::Key_Return);
        }

        // Opens the pop-up with a click; the search field then has the focus.
        void Open()
        {
            QVERIFY(ComboTest::FocusInActiveWindow(&window, pCombo));
            ComboTest::ClickOpen(pCombo);
            QTRY_VERIFY(pPopup->isVisible());
            QTRY_COMPARE(QApplication::focusWidget(), SearchEdit());
        }
        QWidget *NoMatchLabel() const
        {
            return pPopup->findChild<QWidget *>(QStringLiteral("lblNoMatch"));
        }
    };

private Q_SLOTS:
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void newComboBoxHasAnEmptySearchPopup()
    {
        CSearchComboBox combo;
        auto *pPopup = combo.findChild<CSearchBoxListView *>();
        QVERIFY(pPopup);
        QCOMPARE(pPopup->objectName(), QStringLiteral("m_pSearchBoxListView"));
        QCOMPARE(combo.PopupContainer(), pPopup);
        // The width of the combo box serves twice, as the popup's width and as its minimum height,
        // so the popup starts no flatter than a square.
        QCOMPARE(pPopup->width(), combo.width());
        QCOMPARE(pPopup->minimumHeight(), combo.width());
        QCOMPARE(combo.count(), 0);
        QCOMPARE(PopupList(pPopup)->model()->rowCount(), 0);
    }

    void newListViewHoldsSearchFieldAboveTheList()
    {
        CSearchBoxListView view;
        QCOMPARE(view.objectName(), QStringLiteral("CSearchBoxListView"));
        QVERIFY(view.testAttribute(Qt::WA_TranslucentBackground));
        auto *pList = view.findChild<QListView *>(QStringLiteral("m_pListView"));
        QVERIFY(pList);
        QVERIFY(qobject_cast<CSearchBoxSortFilterProxyModel *>(pList->model()));
        auto *pEdit = view.findChild<FyGUI::FySearchEdit *>();
        QVERIFY(pEdit);
        // Equal minimum and maximum heights pin the field to 24 pixels whatever the layout offers.
        QCOMPARE(pEdit->minimumHeight(), 24);
        QCOMPARE(pEdit->maximumHeight(), 24);
        QWidget *pPanel = view.findChild<QWidget *>(QStringLiteral("wgtTop"));
        QCOMPARE(pEdit->parentWidget(), pPanel);
        QCOMPARE(pList->parentWidget(), pPanel);
        // The view is never shown, so no layout pass has run yet. The outer layout goes first
        // because it sizes the panel, and the panel's layout then places the field and the list.
        // Their geometries can be compared as both share the panel as parent.
        view.resize(200, 200);
        view.layout()->activate();
        pPanel->layout()->activate();
        QVERIFY(pEdit->geometry().bottom() < pList->geometry().top());
        QVERIFY(!view.styleSheet().isEmpty());
    }

    void appendedEntryIsEnabledOnlyAndCarriesItsData()
    {
        CSearchBoxListView view;
        view.AppendItem(QStringLiteral("Lobby"), QStringLiteral("ch-9"));
        const QModelIndex index = PopupList(&view)->model()->index(0, 0);
        QCOMPARE(index.data().toString(), QStringLiteral("Lobby"));
        QCOMPARE(index.data(SearchItemDataRole), QVariant(QStringLiteral("ch-9")));
        // The comparison is exact: the entry is enabled but not selectable, so a choice has to be
        // read from the click and not from a selection.
        QCOMPARE(index.flags(), Qt::ItemIsEnabled);
    }

    void searchKeepsEntriesContainingTheTextCaseSensitively()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // Watches the proxy through every filter change below and fails the test if its signals
        // and its rows disagree.
        QAbstractItemModelTester tester(PopupList(f.pPopup)->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        ComboTest::ClickOpen(f.pCombo);
        QTRY_VERIFY(f.pPopup->isVisible());
        f.Search(QStringLiteral("Camera"));
        QCOMPARE(f.ShownTexts(), QStringList({ QStringLiteral("Camera 1") }));
        // "era" occurs in both camera names, whereas "Camera" above misses "camera 2" because of
        // its lower-case c.
        f.Search(QStringLiteral("era"));
        QCOMPARE(f.ShownTexts(),
                 QStringList({ QStringLiteral("Camera 1"), QStringLiteral("camera 2") }));
        // As a regular expression "a.1" would match the "a 1" in "Camera 1". The empty result
        // shows that the dot is taken literally.
        f.Search(QStringLiteral("a.1"));
        QVERIFY(f.ShownTexts().isEmpty());
        f.Search(QString());
        QCOMPARE(f.ShownTexts().size(), 3);
    }

    // The data value 1 marks an entry that is listed only while no search is active, and the
    // number 1 and the string "1" count alike. "Door 2" and "Door 3" both contain the searched
    // text, yet only "Door" stays.
    void entryWithDataOneHidesWhileSearching()
    {
        Fixture f;
        f.pCombo->AppendItem(QStringLiteral("Door 2"), 1);
        f.pCombo->AppendItem(QStringLiteral("Door 3"), QStringLiteral("1"));
        QCOMPARE(f.ShownTexts().size(), 5);
        f.Search(QStringLiteral("Door"));
        QCOMPARE(f.ShownTexts(), QStringList({ QStringLiteral("Door") }));
        f.Search(QString());
        QCOMPARE(f.ShownTexts().size(), 5);
    }

    // The filter outlives changes to the entries: a matching entry added later appears at once,
    // without typing again.
    void filterStaysForNewEntries()
    {
        Fixture f;
        f.Search(QStringLiteral("Gate"));
        QVERIFY(f.ShownTexts().isEmpty());
        f.pCombo->AppendItem(QStringLiteral("Gate east"), 200);
        QCOMPARE(f.ShownTexts(), QStringList({ QStringLiteral("Gate east") }));
        f.pCombo->RemoveAllItem();
        QVERIFY(f.ShownTexts().isEmpty());
    }

    void choosingAnEntryShowsItsTextAndClosesThePopup()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        ComboTest::ClickOpen(f.pCombo);
        QTRY_VERIFY(f.pPopup->isVisible());
        // Only "Door" passes, so row 0 of the list is the third entry of the source. The click
        // must be mapped through the proxy to give the right text.
        f.Search(QStringLiteral("Do"));
        QSignalSpy clicked(f.pPopup, &CSearchBoxListView::SignalItemClicked);
        QSignalSpy textChanged(f.pCombo, &QComboBox::currentTextChanged);
        QTest::mouseClick(PopupList(f.pPopup)->viewport(), Qt::LeftButton, {},
                          ComboTest::RowCenter(f.pPopup, 0));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("Door"));
        QVERIFY(!f.pPopup->isVisible());
        // The combo box itself holds only the chosen entry, not the whole list; it was empty until
        // now.
        QCOMPARE(f.pCombo->count(), 1);
        QCOMPARE(f.pCombo->currentText(), QStringLiteral("Door"));
        QCOMPARE(textChanged.count(), 1);

        f.pCombo->showPopup();
        f.Search(QString());
        // Row 2 of the full list is "Door" again. The text stays equal, so no second change signal
        // is expected.
        QTest::mouseClick(PopupList(f.pPopup)->viewport(), Qt::LeftButton, {},
                          ComboTest::RowCenter(f.pPopup, 2));
        QCOMPARE(textChanged.count(), 1);
        QTest::mouseClick(PopupList(f.pPopup)->viewport(), Qt::LeftButton, {},
                          ComboTest::RowCenter(f.pPopup, 0));
        // A new choice replaces the old one, which keeps the count at one.
        QCOMPARE(f.pCombo->count(), 1);
        QCOMPARE(f.pCombo->currentText(), QStringLiteral("Camera 1"));
        QCOMPARE(textChanged.count(), 2);

        // Emptying the list leaves the text already chosen in place.
        f.pCombo->RemoveAllItem();
        QCOMPARE(f.pCombo->currentText(), QStringLiteral("Camera 1"));
    }

    void pressOutsideEveryEntryChoosesNothing()
    {
        Fixture f;
        f.pCombo->showPopup();
        QSignalSpy clicked(f.pPopup, &CSearchBoxListView::SignalItemClicked);
        QAbstractItemView *pList = PopupList(f.pPopup);
        // The point lies two pixels above the bottom of the viewport, below the three rows, so it
        // hits no index.
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, {},
                          QPoint(5, pList->viewport()->height() - 2));
        QCOMPARE(clicked.count(), 0);
        QVERIFY(f.pPopup->isVisible());
    }

    void searchFieldTakesTheKeysAndEscapeCloses()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        ComboTest::ClickOpen(f.pCombo);
        QTRY_VERIFY(f.pPopup->isVisible());
        // Focus arrives through the event loop, hence the retrying comparison. The field must hold
        // it for typing to work without another click.
        QTRY_COMPARE(QApplication::focusWidget(), f.SearchEdit());
        QTest::keyClick(f.SearchEdit(), Qt::Key_Escape);
        QVERIFY(!f.pPopup->isVisible());
        QCOMPARE(f.pCombo->count(), 0);
    }

    void caseSensitivityDecidesWhatASearchFinds_data()
    {
        QTest::addColumn<Qt::CaseSensitivity>("sensitivity");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("default tells case apart")
            << Qt::CaseSensitive << QStringLiteral("camera") << QStringList { "camera 2" };
        QTest::newRow("ignoring case finds both") << Qt::CaseInsensitive << QStringLiteral("camera")
                                                  << QStringList { "Camera 1", "camera 2" };
        QTest::newRow("ignoring case, upper-case search")
            << Qt::CaseInsensitive << QStringLiteral("DOOR") << QStringList { "Door" };
        QTest::newRow("ignoring case stays literal")
            << Qt::CaseInsensitive << QStringLiteral("c.mera") << QStringList();
    }

    void caseSensitivityDecidesWhatASearchFinds()
    {
        QFETCH(Qt::CaseSensitivity, sensitivity);
        QFETCH(QString, search);
        QFETCH(QStringList, found);
        Fixture f;
        QCOMPARE(f.pCombo->GetFilterCaseSensitivity(), Qt::CaseSensitive);
        QCOMPARE(f.pCombo->property("filterCaseSensitivity").value<Qt::CaseSensitivity>(),
                 Qt::CaseSensitive);
        f.pCombo->SetFilterCaseSensitivity(sensitivity);
        QCOMPARE(f.pCombo->GetFilterCaseSensitivity(), sensitivity);
        f.Search(search);
        QCOMPARE(f.ShownTexts(), found);
    }

    void changingCaseSensitivityFiltersAgainAtOnce()
    {
        Fixture f;
        f.Search(QStringLiteral("door"));
        QVERIFY(f.ShownTexts().isEmpty());
        f.pCombo->SetFilterCaseSensitivity(Qt::CaseInsensitive);
        QCOMPARE(f.ShownTexts(), QStringList({ QStringLiteral("Door") }));
    }

    void searchFindingNothingShowsTheNoMatchText()
    {
        Fixture f;
        f.Open();
        QWidget *pLabel = f.NoMatchLabel();
        QVERIFY(pLabel);
        QVERIFY(!pLabel->isVisible());
        QCOMPARE(f.pCombo->GetNoMatchText(), QStringLiteral("No matching entries"));
        f.Search(QStringLiteral("Gate"));
        QVERIFY(pLabel->isVisible());
        QCOMPARE(qobject_cast<QLabel *>(pLabel)->text(), QStringLiteral("No matching entries"));
        QCOMPARE(pLabel->geometry(), PopupList(f.pPopup)->viewport()->rect());
        f.pCombo->setFixedWidth(320);
        QTRY_COMPARE(pLabel->geometry(), PopupList(f.pPopup)->viewport()->rect());
        f.pCombo->SetNoMatchText(QStringLiteral("No camera of that name"));
        QCOMPARE(qobject_cast<QLabel *>(pLabel)->text(), QStringLiteral("No camera of that name"));
        f.Search(QStringLiteral("Do"));
        QVERIFY(!pLabel->isVisible());
        f.pCombo->SetNoMatchText(QString());
        f.Search(QStringLiteral("Gate"));
        QVERIFY(!pLabel->isVisible());
    }

    void arrowKeysAndEnterPickAResult()
    {
        Fixture f;
        f.Open();
        QSignalSpy textChanged(f.pCombo, &QComboBox::currentTextChanged);
        QTest::keyClicks(f.SearchEdit(), QStringLiteral("era"));
        QAbstractItemView *pList = PopupList(f.pPopup);
        // A search highlights its first result; Down moves on, and no further than the last.
        QCOMPARE(pList->currentIndex().row(), 0);
        PressKey(Qt::Key_Down);
        PressKey(Qt::Key_Down);
        QCOMPARE(pList->currentIndex().data().toString(), QStringLiteral("camera 2"));
        QCOMPARE(ComboTest::HighlightedRows(pList), QList<int>({ 1 }));
        PressKey(Qt::Key_Return);
        QVERIFY(!f.pPopup->isVisible());
        QCOMPARE(f.pCombo->currentText(), QStringLiteral("camera 2"));
        QCOMPARE(textChanged.count(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), f.pCombo);
    }

    void homeAndEndStayWithTheSearchField()
    {
        Fixture f;
        f.Open();
        QTest::keyClicks(f.SearchEdit(), QStringLiteral("Door"));
        PressKey(Qt::Key_Home);
        QCOMPARE(f.SearchEdit()->cursorPosition(), 0);
        PressKey(Qt::Key_Space);
        QCOMPARE(f.SearchEdit()->text(), QStringLiteral(" Door"));
        QVERIFY(f.pPopup->isVisible());
    }

    void escapeFromTheSearchFieldGivesTheFocusBack()
    {
        Fixture f;
        f.Open();
        PressKey(Qt::Key_Escape);
        QTRY_VERIFY(!f.pPopup->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), f.pCombo);
        QCOMPARE(f.pCombo->count(), 0);
    }

    void popupKeepsTheComboBoxWidth()
    {
        Fixture f;
        // The popup follows the new width even while it is hidden.
        f.pCombo->setFixedWidth(290);
        QCOMPARE(f.pPopup->width(), 290);
    }

    void proxyFiltersAnyModelAndStaysConsistent()
    {
        QStandardItemModel source;
        CSearchBoxSortFilterProxyModel proxy;
        proxy.setSourceModel(&source);
        QAbstractItemModelTester tester(&proxy,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(proxy.filterCaseSensitivity(), Qt::CaseSensitive);
        for (const char *pszText : { "Hall [1]", "Hall 2", "Yard" })
            source.appendRow(new QStandardItem(QLatin1String(pszText)));
        proxy.SetFilterText(QStringLiteral("[1]"));
        QCOMPARE(proxy.rowCount(), 1);
        // The text comes back exactly as set, with its brackets unescaped.
        QCOMPARE(proxy.FilterText(), QStringLiteral("[1]"));
        proxy.SetFilterText(QStringLiteral("Hall"));
        QCOMPARE(proxy.rowCount(), 2);
        // Removes "Hall [1]" from the source while the filter is active, which leaves "Hall 2" as
        // the only match. Clearing the filter then shows "Hall 2" and "Yard".
        source.removeRow(0);
        QCOMPARE(proxy.rowCount(), 1);
        proxy.SetFilterText(QString());
        QCOMPARE(proxy.rowCount(), 2);
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included after it for the
// meta object to be defined.
QTEST_MAIN(tst_CSearchComboBox)
#include "tst_csearchcombobox.moc"
