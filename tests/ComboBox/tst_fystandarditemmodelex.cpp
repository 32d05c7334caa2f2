// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/MultipleComboBox/ListView.h"
#include "UI/StandardItemModel/StandardItemModelEx.h"

#include "FyGui/FyHorScrollBar.h"
#include "FyGui/FyVerScrollBar.h"

#include <QAbstractItemModelTester>
#include <QTest>

using UICommonMdl::FyStandardItemModelEx;

// Checks that a model built with dimensions reports them and one built without has no rows, that
// an edited model keeps to Qt's item model contract, that a constructor flag decides how the first
// column is aligned, and that a new list view brings its styled scroll bars. The alignment test
// runs once for each of its data rows.
class tst_FyStandardItemModelEx : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newModelsHaveTheirSize()
    {
        FyStandardItemModelEx empty(false, nullptr);
        QCOMPARE(empty.rowCount(), 0);
        FyStandardItemModelEx sized(3, 2, true, nullptr);
        QCOMPARE(sized.rowCount(), 3);
        QCOMPARE(sized.columnCount(), 2);
        // The tester follows the model's signals and fails this test when one breaks the contract,
        // so the three edits below need no checks of their own. It has to be attached before them.
        QAbstractItemModelTester tester(&sized,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        sized.insertRow(1);
        sized.setItem(0, 1, new QStandardItem(QStringLiteral("Online")));
        sized.removeColumn(0);
    }

    void alignment_data()
    {
        QTest::addColumn<bool>("allCenter");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("expected");
        // Differs from Qt::AlignCenter in its horizontal part, so a kept alignment can't pass for
        // a centred one.
        const int iRight = Qt::AlignRight | Qt::AlignVCenter;
        QTest::newRow("first column keeps its own") << false << 0 << iRight;
        QTest::newRow("other columns are centred") << false << 1 << int(Qt::AlignCenter);
        QTest::newRow("first column centred on request") << true << 0 << int(Qt::AlignCenter);
        QTest::newRow("other columns centred on request") << true << 1 << int(Qt::AlignCenter);
    }
    void alignment()
    {
        QFETCH(bool, allCenter);
        QFETCH(int, column);
        QFETCH(int, expected);
        FyStandardItemModelEx model(1, 2, allCenter, nullptr);
        // Both items are right-aligned, so a centred result can only come from the model.
        for (int iColumn = 0; iColumn < 2; ++iColumn) {
            auto *pItem = new QStandardItem(QStringLiteral("Cam %1").arg(iColumn));
            pItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            model.setItem(0, iColumn, pItem);
        }
        // Asks through the index, as a view does; the item itself would report the alignment
        // stored above.
        QCOMPARE(model.index(0, column).data(Qt::TextAlignmentRole).toInt(), expected);
        QCOMPARE(model.index(0, column).data().toString(), QStringLiteral("Cam %1").arg(column));
    }

    void listViewCarriesTheStyledScrollBars()
    {
        FyGUI::FyListView view;
        QVERIFY(qobject_cast<FyGUI::FyHorScrollBar *>(view.horizontalScrollBar()));
        QVERIFY(qobject_cast<FyGUI::FyVerScrollBar *>(view.verticalScrollBar()));
    }
};

QTEST_MAIN(tst_FyStandardItemModelEx)
#include "tst_fystandarditemmodelex.moc"
