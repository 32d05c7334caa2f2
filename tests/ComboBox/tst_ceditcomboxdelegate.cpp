// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "ComboTestSupport.h"
#include "TestSkin.h"

#include "UI/EditCombox/EditComboxDelegate.h"
#include "UI/EditCombox/EditComboxView.h"
#include "UI/StandardItemModel/ItemDataRoles.h"

#include <QAbstractItemModelTester>
#include <QHelpEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>
#include <QToolTip>

using namespace UICommonMdl;

namespace {

// Prefix of the image paths that WriteEditImages creates in the test skin.
const QString Folder = QStringLiteral("UICommonModule/EditCombox/");
// The model rows get this height through their size hint, and the wide row test builds its
// rectangle from the same value. Both have to agree for the vertical hit position to be right.
const int RowHeight = 28;
// Solid skin images of distinct sizes and colours, so each button can be told apart.
const QColor AddColor(200, 200, 0);
const QColor EditColor(255, 0, 0);
const QColor DeleteColor(0, 255, 0);
const QColor SwitchOnColor(0, 0, 255);
const QColor SwitchOffColor(0, 0, 120);
const QColor ConfigColor(255, 0, 255);
// Width and height differ from button to button, so a position computed with the wrong size or
// order lands on another colour. Together the three are 16 + 14 + 24 = 54 pixels wide.
const QSize EditSize(16, 16);
const QSize DeleteSize(14, 18);
const QSize SwitchSize(24, 12);

// Fixture calls this ahead of creating its delegate, so the files exist by the time the delegate
// looks for them.
void WriteEditImages(TestSkin &skin)
{
    skin.WriteImage(Folder + QStringLiteral("add.png"), QSize(16, 16), AddColor);
    skin.WriteImage(Folder + QStringLiteral("edit.png"), EditSize, EditColor);
    skin.WriteImage(Folder + QStringLiteral("delete.png"), DeleteSize, DeleteColor);
    skin.WriteImage(Folder + QStringLiteral("switchon.png"), SwitchSize, SwitchOnColor);
    skin.WriteImage(Folder + QStringLiteral("switchoff.png"), SwitchSize, SwitchOffColor);
    skin.WriteImage(Folder + QStringLiteral("config.png"), QSize(16, 16), ConfigColor);
}

// The id is a QVariant because the tests use numbers as well as text. The caller gets a raw
// pointer and hands ownership to the model with appendRow.
QStandardItem *OrdinaryRow(const QString &strText, const QVariant &id, bool bShowBtn,
                           bool bSwitchOn = false)
{
    auto *pItem = new QStandardItem(strText);
    pItem->setData(id, ItemIdRole);
    pItem->setData(CEditComboxDelegate::RowKind_Item, ItemKindRole);
    pItem->setData(bShowBtn, ItemShowBtnRole);
    pItem->setData(bSwitchOn, ItemSwitchRole);
    pItem->setData(QSize(200, RowHeight), Qt::SizeHintRole);
    return pItem;
}

// Action rows store their text under a role that depends on their kind, not as display text. They
// carry neither an id nor the flag that shows buttons.
QStandardItem *ActionRow(int iKind, int iTextRole, const QString &strText)
{
    auto *pItem = new QStandardItem;
    pItem->setData(iKind, ItemKindRole);
    pItem->setData(strText, iTextRole);
    pItem->setData(QSize(200, RowHeight), Qt::SizeHintRole);
    return pItem;
}

// A new QPixmap has undefined contents, so it is filled before anyone compares its pixels.
QPixmap SolidPixmap(const QSize &size, const QColor &color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

} // namespace

// Drives the delegate through a real, shown view and checks what is painted, which signals a press
// emits, and which tool tip or cursor the mouse gets. Fixture sets up skin, delegate, model and
// view in that order and offers helpers that work in viewport coordinates. Button turns a row and
// a list of sizes into the centre of a button, which the tests pass on to Press, HoverAt,
// ToolTipAt or PixelAt. Tests that use the screen wait until the view is exposed. The last group
// answers the modal delete question from a handler armed beforehand.
class tst_CEditComboxDelegate : public QObject
{
    Q_OBJECT

private:
    // A shown list of recording plans: two ordinary rows with buttons, one without, and the
    // add, management and config rows.
    struct Fixture
    {
        // Members are destroyed in reverse order, so the view goes before the model it shows and
        // before the skin.
        TestSkin skin;
        QStandardItemModel model;
        CEditComboxView view;
        // Created in the constructor with the view as its first argument; the fixture itself does
        // not delete it.
        CEditComboxDelegate *pDelegate = nullptr;

        // Tests pick the set of buttons with the first argument. Passing false for the second
        // leaves the skin without the edit images.
        explicit Fixture(int iBtnTypes = CEditComboxDelegate::BtnType_Edit
                             | CEditComboxDelegate::BtnType_Delete
                             | CEditComboxDelegate::BtnType_Switch,
                         bool bImages = true)
        {
            if (bImages)
                WriteEditImages(skin);
            pDelegate = new CEditComboxDelegate(&view, iBtnTypes);
            // Rows 0 to 2 are ordinary and rows 3 to 5 are add, management and config. The tests
            // address them by these numbers, so a new row belongs at the end. Row 0 has its switch
            // on and a numeric id, row 1 has it off and a text id.
            model.appendRow(OrdinaryRow(QStringLiteral("Weekday plan"), 41, true, true));
            model.appendRow(
                OrdinaryRow(QStringLiteral("Weekend plan"), QStringLiteral("p-42"), true, false));
            model.appendRow(OrdinaryRow(QStringLiteral("Built-in plan"), 43, false));
            model.appendRow(ActionRow(CEditComboxDelegate::RowKind_Add, ItemTextRole,
                                      QStringLiteral("Add plan")));
            model.appendRow(ActionRow(CEditComboxDelegate::RowKind_Management, ItemManageTextRole,
                                      QStringLiteral("Manage plans")));
            model.appendRow(ActionRow(CEditComboxDelegate::RowKind_Config, ItemConfigTextRole,
                                      QStringLiteral("Plan settings")));
            view.setModel(&model);
            view.setItemDelegate(pDelegate);
            // Six rows of 28 pixels take 168, which leaves an empty strip below the last row that
            // the cursor test relies on.
            view.resize(300, 240);
            view.show();
        }
        // visualRect gives viewport coordinates, the same system the event helpers and PixelAt
        // use.
        QRect Row(int iRow) const { return view.visualRect(model.index(iRow, 0)); }
        // Centre of the button iFromRight places from the right end (0 = rightmost), by the
        // layout rule: the rightmost ends 10 pixels left of the row's right edge, no gaps.
        QPoint Button(int iRow, const QVector<QSize> &sizes, int iFromRight) const
        {
            // The sizes are listed from left to right but counted from the right. With
            // StandardButtons and a row whose last pixel is R, the switch ends at R - 10 and is
            // centred at R - 22. Delete ends 24 further left, at R - 34, with its centre at R -
            // 41. Edit ends at R - 48, with its centre at R - 56.
            const QRect row = Row(iRow);
            int iRight = row.right() - 10;
            for (int i = 0; i < iFromRight; ++i)
                iRight -= sizes.at(sizes.size() - 1 - i).width();
            const QSize size = sizes.at(sizes.size() - 1 - iFromRight);
            // The button is centred vertically: for the switch in a 28 pixel row this gives (28 -
            // 12) / 2 + 12 / 2 = 14.
            return QPoint(iRight - size.width() / 2,
                          row.top() + (row.height() - size.height()) / 2 + size.height() / 2);
        }
        // Item views handle the mouse on their viewport, so the click goes there and not to the
        // view itself.
        void Press(const QPoint &pos)
        {
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pos);
        }
        QString ToolTipAt(const QPoint &pos)
        {
            QToolTip::hideText();
            // Sending the help event directly avoids waiting for the usual tool tip delay. It is
            // delivered before sendEvent returns, so the result can be read at once; no visible
            // tip gives an empty string.
            QHelpEvent event(QEvent::ToolTip, pos, view.viewport()->mapToGlobal(pos));
            QCoreApplication::sendEvent(view.viewport(), &event);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        }
        void HoverAt(const QPoint &pos)
        {
            // Simulates the hover without moving the real mouse pointer. The old and new positions
            // are the same, as only the current one matters here.
            QHoverEvent event(QEvent::HoverMove, pos, pos);
            QCoreApplication::sendEvent(view.viewport(), &event);
        }
        QColor PixelAt(const QPoint &pos) const
        {
            // grab renders the viewport anew, so changes to the model or the current row show up
            // without waiting for a paint event.
            return view.viewport()->grab().toImage().pixelColor(pos);
        }
    };
    // Left to right order as painted. For Button this means 0 is the switch, 1 is delete and 2 is
    // edit.
    const QVector<QSize> StandardButtons { EditSize, DeleteSize, SwitchSize };

private Q_SLOTS:
    // No TestSkin is created here, so the switch images have to come from the skin that is in
    // place by default.
    void newDelegateLoadsTheDefaultSkin()
    {
        CEditComboxDelegate delegate(nullptr, CEditComboxDelegate::BtnType_Switch);
        QStandardItemModel model;
        model.appendRow(OrdinaryRow(QStringLiteral("Plan"), 1, true, true));
        model.appendRow(OrdinaryRow(QStringLiteral("Plan"), 2, true, false));
        QVERIFY(!delegate.GetSwitchPixmap(model.index(0, 0)).isNull());
        QVERIFY(!delegate.GetSwitchPixmap(model.index(1, 0)).isNull());
        // An invalid index has no switch state, so no image may be returned for it.
        QVERIFY(delegate.GetSwitchPixmap(QModelIndex()).isNull());

        CEditComboxView view;
        // Qt sends hover events only to widgets with this attribute, and the hand cursor over
        // buttons depends on them.
        QVERIFY(view.viewport()->testAttribute(Qt::WA_Hover));
    }

    void pixmapRect_data()
    {
        QTest::addColumn<QRect>("row");
        QTest::addColumn<QSize>("pixmap");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QRect>("expected");
        // The offset runs from the row's right edge to the left side of the image: x = 300 - 34 =
        // 266, so a width of 24 ends at 290. Vertically (28 - 12) / 2 = 8.
        QTest::newRow("rightmost ends ten pixels in")
            << QRect(0, 0, 300, 28) << QSize(24, 12) << 34 << QRect(266, 8, 24, 12);
        // The top of the row is added to the centring: 56 + (28 - 16) / 2 = 62.
        QTest::newRow("row further down")
            << QRect(0, 56, 300, 28) << QSize(16, 16) << 26 << QRect(274, 62, 16, 16);
        // The row ends at 5 + 100 = 105, so x = 105 - 20 = 85. Of the 17 spare pixels 8 go above
        // the image and 9 below.
        QTest::newRow("odd spare height rounds up")
            << QRect(5, 0, 100, 27) << QSize(10, 10) << 20 << QRect(85, 8, 10, 10);
        // The spare height is 10 - 15 = -5, and half of it truncates to -2, so the image starts at
        // 10 - 2 = 8. It sticks out 2 pixels above the row and 3 below.
        QTest::newRow("taller than the row")
            << QRect(0, 10, 100, 10) << QSize(8, 15) << 18 << QRect(82, 8, 8, 15);
    }
    void pixmapRect()
    {
        QFETCH(QRect, row);
        QFETCH(QSize, pixmap);
        QFETCH(int, offset);
        QFETCH(QRect, expected);
        // The rectangle follows from the arguments alone, so the delegate needs neither a view nor
        // any button types.
        CEditComboxDelegate delegate(nullptr, 0);
        QCOMPARE(delegate.CalculatePixmapRect(row, SolidPixmap(pixmap, Qt::red), offset), expected);
        // A null pixmap must give an invalid rectangle, which cannot contain any mouse position.
        QVERIFY(!delegate.CalculatePixmapRect(row, QPixmap(), offset).isValid());
    }

    void selectedRowShowsEditDeleteAndSwitchFromTheRight()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        f.view.setCurrentIndex(f.model.index(0, 0));
        QCOMPARE(f.PixelAt(f.Button(0, StandardButtons, 0)), SwitchOnColor);
        QCOMPARE(f.PixelAt(f.Button(0, StandardButtons, 1)), DeleteColor);
        QCOMPARE(f.PixelAt(f.Button(0, StandardButtons, 2)), EditColor);
        const QRect row = f.Row(0);
        // QRect::right is the last pixel inside the row. The switch therefore still covers right -
        // 10, and the pixel after it must show something else.
        const int iSwitchRight = row.right() - 10;
        QCOMPARE(f.PixelAt(QPoint(iSwitchRight, row.center().y())), SwitchOnColor);
        QVERIFY(f.PixelAt(QPoint(iSwitchRight + 1, row.center().y())) != SwitchOnColor);
        // Row 1 is neither current nor under the mouse, so its switch must not be painted.
        QVERIFY(f.PixelAt(f.Button(1, StandardButtons, 0)) != SwitchOffColor);
    }

    void pressOnAButtonReportsItsTypeAndId()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QSignalSpy clicked(f.pDelegate, &CEditComboxDelegate::SignalBtnClicked);
        // No row is made current first: pressing a button works on any row that offers it. The
        // order of these four presses gives the indexes used below.
        f.Press(f.Button(0, StandardButtons, 1));
        f.Press(f.Button(0, StandardButtons, 2));
        f.Press(f.Button(1, StandardButtons, 1));
        f.Press(f.Button(1, StandardButtons, 0));
        QCOMPARE(clicked.count(), 4);
        QCOMPARE(clicked.at(0).at(0), QVariant(41));
        QCOMPARE(clicked.at(0).at(1).toInt(), int(CEditComboxDelegate::BtnType_Delete));
        // The model holds this id as an int, yet the signal carries an unsigned int. Receivers
        // that check the type depend on that, while text ids such as p-42 arrive unchanged.
        QCOMPARE(clicked.at(1).at(0).userType(), int(QMetaType::UInt));
        QCOMPARE(clicked.at(1).at(0).toUInt(), 41u);
        QCOMPARE(clicked.at(1).at(1).toInt(), int(CEditComboxDelegate::BtnType_Edit));
        QCOMPARE(clicked.at(2).at(0), QVariant(QStringLiteral("p-42")));
        QCOMPARE(clicked.at(3).at(1).toInt(), int(CEditComboxDelegate::BtnType_Switch));

        // A press near the left end of the row misses the buttons, so the count has to stay at 4.
        f.Press(QPoint(20, f.Row(0).center().y()));
        QCOMPARE(clicked.count(), 4);
    }

    // Row 2 has its button flag off. Even as the current row it must neither paint the buttons nor
    // react where they would be.
    void rowWithoutButtonsNeverShowsOrReportsThem()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QSignalSpy clicked(f.pDelegate, &CEditComboxDelegate::SignalBtnClicked);
        f.view.setCurrentIndex(f.model.index(2, 0));
        const QPoint pos = f.Button(2, StandardButtons, 0);
        QVERIFY(f.PixelAt(pos) != SwitchOffColor);
        f.Press(pos);
        f.Press(f.Button(2, StandardButtons, 1));
        QCOMPARE(clicked.count(), 0);
        QVERIFY(f.ToolTipAt(pos) != QStringLiteral("Close"));
    }

    void actionRowsReportWhereverPressed()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QSignalSpy add(f.pDelegate, &CEditComboxDelegate::SignalAddClicked);
        QSignalSpy manage(f.pDelegate, &CEditComboxDelegate::SignalManagementClicked);
        QSignalSpy config(f.pDelegate, &CEditComboxDelegate::SignalConfigClicked);
        QSignalSpy buttons(f.pDelegate, &CEditComboxDelegate::SignalBtnClicked);
        // The points are spread on purpose: the left end, the place where an ordinary row has its
        // switch, the centre, and the bottom right corner, which QRect still counts as inside.
        f.Press(QPoint(5, f.Row(3).center().y()));
        f.Press(f.Button(3, StandardButtons, 0));
        f.Press(f.Row(4).center());
        f.Press(f.Row(5).bottomRight());
        QCOMPARE(add.count(), 2);
        QCOMPARE(manage.count(), 1);
        QCOMPARE(config.count(), 1);
        QCOMPARE(buttons.count(), 0);
    }

    // Events the delegate has no use for must reach QStyledItemDelegate, which toggles a checkable
    // item on the space key.
    void standardHandlingStillRuns()
    {
        Fixture f;
        QStandardItem *pItem = f.model.item(0);
        pItem->setCheckable(true);
        pItem->setCheckState(Qt::Unchecked);
        QStyleOptionViewItem option;
        option.rect = f.Row(0);
        option.widget = &f.view;
        // The base class ignores check changes on items that are not enabled, so the state has to
        // be set by hand in this option.
        option.state = QStyle::State_Enabled;
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QVERIFY(f.pDelegate->editorEvent(&space, &f.model, option, pItem->index()));
        QCOMPARE(pItem->checkState(), Qt::Checked);
        // A null event, a null model and an invalid index must each be refused with false.
        QVERIFY(!f.pDelegate->editorEvent(nullptr, &f.model, option, pItem->index()));
        QVERIFY(!f.pDelegate->editorEvent(&space, nullptr, option, pItem->index()));
        QVERIFY(!f.pDelegate->editorEvent(&space, &f.model, option, QModelIndex()));
    }

    void rowRemovedByTheReceiverIsLeftAlone()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        // Reports a test failure if the model becomes inconsistent while a row disappears during
        // the press.
        QAbstractItemModelTester tester(&f.model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The slot runs directly inside the emit, so the row is already gone when control returns
        // to the delegate. The index it was working with must not be used after that.
        connect(f.pDelegate, &CEditComboxDelegate::SignalBtnClicked, &f.model,
                [&f](const QVariant &id, int iBtnType) {
                    if (iBtnType == CEditComboxDelegate::BtnType_Delete && id == QVariant(41))
                        f.model.removeRow(0);
                });
        f.Press(f.Button(0, StandardButtons, 1));
        // One of six rows is gone and the former second row is now first, so the press did not
        // carry on with the row that moved up.
        QCOMPARE(f.model.rowCount(), 5);
        QCOMPARE(f.model.index(0, 0).data(ItemIdRole), QVariant(QStringLiteral("p-42")));
    }

    void withoutHoverButtonsOnlyTheCurrentRowOffersThem()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        f.pDelegate->ShowBtnByHover(false);
        // Row 0 becomes current so that row 1, which the mouse visits next, is not.
        f.view.setCurrentIndex(f.model.index(0, 0));
        const QPoint pos = f.Button(1, StandardButtons, 0);
        f.HoverAt(pos);
        QVERIFY(f.PixelAt(pos) != SwitchOffColor);
        QCOMPARE(f.ToolTipAt(pos), QString());
        // An unusual cursor serves as a marker: had the delegate set or reset the cursor on hover,
        // the shape would no longer be the I-beam.
        f.view.setCursor(Qt::IBeamCursor);
        f.HoverAt(pos);
        QCOMPARE(f.view.cursor().shape(), Qt::IBeamCursor);

        QStyleOptionViewItem option;
        option.rect = f.Row(1);
        option.widget = &f.view;
        QHelpEvent event(QEvent::ToolTip, pos, f.view.viewport()->mapToGlobal(pos));
        // Called directly to see the return value: a row that offers no buttons has to leave the
        // help event unhandled.
        QVERIFY(!f.pDelegate->helpEvent(&event, &f.view, option, f.model.index(1, 0)));
    }

    void toolTipsNameTheButtonUnderTheMouse()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        // Row 0 is switched on and row 1 off, yet both give the same text, so the tip does not
        // depend on the switch state. None of these rows is current.
        QCOMPARE(f.ToolTipAt(f.Button(0, StandardButtons, 0)), QStringLiteral("Close"));
        QCOMPARE(f.ToolTipAt(f.Button(1, StandardButtons, 0)), QStringLiteral("Close"));
        QCOMPARE(f.ToolTipAt(f.Button(0, StandardButtons, 1)), QStringLiteral("Delete"));
        QCOMPARE(f.ToolTipAt(f.Button(0, StandardButtons, 2)), QStringLiteral("Modify"));
    }

    void switchIconFollowsTheSwitchRole()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        f.view.setCurrentIndex(f.model.index(0, 0));
        const QPoint pos = f.Button(0, StandardButtons, 0);
        QCOMPARE(f.PixelAt(pos), SwitchOnColor);
        // Only the model changes here. The next grab must show the other image, so the state has
        // to be read from the role on each paint and not remembered.
        f.model.item(0)->setData(false, ItemSwitchRole);
        QCOMPARE(f.PixelAt(pos), SwitchOffColor);
        QCOMPARE(f.pDelegate->GetSwitchPixmap(f.model.index(0, 0)).toImage().pixelColor(1, 1),
                 SwitchOffColor);
    }

    void cursorIsAHandOverButtonsOnly()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        // Row 1 is not current; with hover buttons left at their default the mouse alone is enough
        // to offer them.
        f.HoverAt(f.Button(1, StandardButtons, 1));
        QCOMPARE(f.view.cursor().shape(), Qt::PointingHandCursor);
        f.HoverAt(QPoint(20, f.Row(1).center().y()));
        QCOMPARE(f.view.cursor().shape(), Qt::ArrowCursor);
        f.HoverAt(f.Button(1, StandardButtons, 0));
        QCOMPARE(f.view.cursor().shape(), Qt::PointingHandCursor);
        f.HoverAt(f.Row(3).center());
        QCOMPARE(f.view.cursor().shape(), Qt::ArrowCursor);
        // Sets the hand first, so that the following move has something to reset. The point 2
        // pixels above the bottom lies below the last row, where no index is found.
        f.HoverAt(f.Button(0, StandardButtons, 0));
        f.HoverAt(QPoint(20, f.view.viewport()->height() - 2));
        QCOMPARE(f.view.cursor().shape(), Qt::ArrowCursor);
    }

    void userDefinedButtonsSitLeftOfTheOthers()
    {
        Fixture f(CEditComboxDelegate::BtnType_UserDefineA
                  | CEditComboxDelegate::BtnType_UserDefineB | CEditComboxDelegate::BtnType_Delete);
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        const QColor colorA(10, 20, 30);
        const QColor colorB(40, 50, 60);
        // Image and tool tip are set after the view has been shown, so they must take effect
        // without the delegate being created again.
        f.pDelegate->SetUserDefinePixmap(SolidPixmap(QSize(12, 12), colorA),
                                         QStringLiteral("Live view"),
                                         CEditComboxDelegate::BtnType_UserDefineA);
        f.pDelegate->SetUserDefinePixmap(SolidPixmap(QSize(10, 10), colorB),
                                         QStringLiteral("Copy plan"),
                                         CEditComboxDelegate::BtnType_UserDefineB);
        // The edit type is not one of the user defined ones, so this call must change nothing.
        f.pDelegate->SetUserDefinePixmap(SolidPixmap(QSize(30, 30), Qt::white),
                                         QStringLiteral("Ignored"),
                                         CEditComboxDelegate::BtnType_Edit);
        // Left to right: A, B, delete. With the row's last pixel at R, delete is centred at R -
        // 17, B at R - 29 and A at R - 40.
        const QVector<QSize> sizes { QSize(12, 12), QSize(10, 10), DeleteSize };
        f.view.setCurrentIndex(f.model.index(1, 0));
        QCOMPARE(f.PixelAt(f.Button(1, sizes, 0)), DeleteColor);
        QCOMPARE(f.PixelAt(f.Button(1, sizes, 1)), colorB);
        QCOMPARE(f.PixelAt(f.Button(1, sizes, 2)), colorA);
        QCOMPARE(f.ToolTipAt(f.Button(1, sizes, 2)), QStringLiteral("Live view"));
        QCOMPARE(f.ToolTipAt(f.Button(1, sizes, 1)), QStringLiteral("Copy plan"));
        QSignalSpy clicked(f.pDelegate, &CEditComboxDelegate::SignalBtnClicked);
        f.Press(f.Button(1, sizes, 2));
        f.Press(f.Button(1, sizes, 1));
        QCOMPARE(clicked.at(0).at(1).toInt(), int(CEditComboxDelegate::BtnType_UserDefineA));
        QCOMPARE(clicked.at(1).at(1).toInt(), int(CEditComboxDelegate::BtnType_UserDefineB));
    }

    void hitTestingUsesTheVisibleWidthOfAWideRow()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QSignalSpy clicked(f.pDelegate, &CEditComboxDelegate::SignalBtnClicked);
        QStyleOptionViewItem option;
        option.widget = &f.view;
        // A row twice as wide as the view, as when long text makes the list scroll sideways.
        // Measured from the full 600 pixels the switch would be near x = 578, out of sight.
        option.rect = QRect(0, 0, 2 * f.view.width(), RowHeight);
        const int iVisibleRight = f.view.width() - 3;
        // The visible width is what counts: 297 - 10 - 12 = 275 horizontally and 14 vertically.
        const QPoint onSwitch(iVisibleRight - 10 - SwitchSize.width() / 2, RowHeight / 2);
        QMouseEvent press(QEvent::MouseButtonPress, onSwitch, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // The event goes straight to the delegate, because the view would pass its own row
        // rectangle.
        f.pDelegate->editorEvent(&press, &f.model, option, f.model.index(0, 0));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(1).toInt(), int(CEditComboxDelegate::BtnType_Switch));
    }

    void missingImagesGiveNoButtonsAndNoIcons()
    {
        Fixture f(CEditComboxDelegate::BtnType_Edit | CEditComboxDelegate::BtnType_Delete
                      | CEditComboxDelegate::BtnType_Switch,
                  false);
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QSignalSpy clicked(f.pDelegate, &CEditComboxDelegate::SignalBtnClicked);
        QSignalSpy add(f.pDelegate, &CEditComboxDelegate::SignalAddClicked);
        const QRect row = f.Row(0);
        // The steps of 4 pixels are smaller than the narrowest button, 14 pixels, and the range of
        // 80 covers the 64 that margin and buttons would need. No button could be missed.
        for (int x = row.right() - 80; x <= row.right(); x += 4)
            f.Press(QPoint(x, row.center().y()));
        QCOMPARE(clicked.count(), 0);
        f.Press(f.Row(3).center());
        // The add row still reacts as a whole, since its press does not depend on an icon.
        QCOMPARE(add.count(), 1);
        f.HoverAt(QPoint(row.right() - 15, row.center().y()));
        QCOMPARE(f.view.cursor().shape(), Qt::ArrowCursor);
    }

    void addRowDrawsItsIconAtTheLeftMargin()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        // The margin differs between styles, so it is asked from the view's style. The icon is 16
        // pixels wide, which puts its middle at margin + 8.
        const int iMargin
            = f.view.style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &f.view);
        const QRect row = f.Row(3);
        QCOMPARE(f.PixelAt(QPoint(iMargin + 8, row.center().y())), AddColor);
        QCOMPARE(f.PixelAt(QPoint(iMargin + 8, f.Row(5).center().y())), ConfigColor);
    }

    void confirmedDeleteReportsOnlyAfterYes_data()
    {
        QTest::addColumn<int>("iAnswer");
        QTest::addColumn<bool>("bReported");
        QTest::newRow("yes deletes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no keeps the row") << int(QMessageBox::No) << false;
    }

    void confirmedDeleteReportsOnlyAfterYes()
    {
        QFETCH(int, iAnswer);
        QFETCH(bool, bReported);
        Fixture f;
        QVERIFY(!f.pDelegate->GetDeleteConfirmation());
        // The string name checks the declared property together with its setter. The option is off
        // by default, as the line above verifies.
        f.pDelegate->setProperty("deleteConfirmation", true);
        QVERIFY(f.pDelegate->GetDeleteConfirmation());
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QSignalSpy clicked(f.pDelegate, &CEditComboxDelegate::SignalBtnClicked);
        QString strQuestion;
        // Starts with a value that differs from the expected one, so the check fails if no
        // question was shown.
        QMessageBox::StandardButton eDefault = QMessageBox::NoButton;
        // Armed before the press, because the question waits for an answer. Text and default
        // button are copied out here, as the box may no longer exist when they are compared.
        ComboTest::WhenModalOpens<QMessageBox>(&f.view, [&](QMessageBox *pBox) {
            QCOMPARE(pBox->objectName(), QStringLiteral("msgDeleteConfirmation"));
            strQuestion = pBox->text();
            eDefault = pBox->standardButton(pBox->defaultButton());
            pBox->button(QMessageBox::StandardButton(iAnswer))->click();
        });
        f.Press(f.Button(0, StandardButtons, 1));
        QCOMPARE(strQuestion, QStringLiteral("Delete \"Weekday plan\"?"));
        // With No as the default button, pressing Enter by reflex keeps the row.
        QCOMPARE(eDefault, QMessageBox::No);
        QCOMPARE(clicked.count(), bReported ? 1 : 0);
        if (bReported)
            QCOMPARE(clicked.at(0).at(1).toInt(), int(CEditComboxDelegate::BtnType_Delete));
    }

    void otherButtonsAskNothing()
    {
        Fixture f;
        f.pDelegate->SetDeleteConfirmation(true);
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QSignalSpy clicked(f.pDelegate, &CEditComboxDelegate::SignalBtnClicked);
        bool bAsked = false;
        // QMessageBox derives from QDialog, so this catches a question of either kind. Rejecting
        // it keeps the test from hanging if one does appear.
        ComboTest::WhenModalOpens<QDialog>(&f.view, [&](QDialog *pDialog) {
            bAsked = true;
            pDialog->reject();
        });
        f.Press(f.Button(0, StandardButtons, 2));
        f.Press(f.Button(0, StandardButtons, 0));
        QCOMPARE(clicked.count(), 2);
        QVERIFY(!bAsked);
    }

    void rowRemovedWhileTheQuestionIsOpenIsNotReported()
    {
        Fixture f;
        f.pDelegate->SetDeleteConfirmation(true);
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QSignalSpy clicked(f.pDelegate, &CEditComboxDelegate::SignalBtnClicked);
        ComboTest::WhenModalOpens<QMessageBox>(&f.view, [&](QMessageBox *pBox) {
            // The row vanishes while the question is open and Yes is clicked afterwards. The
            // delegate has to notice that its row no longer exists, or it would report a row that
            // is gone or one that moved up.
            f.model.removeRow(0);
            pBox->button(QMessageBox::Yes)->click();
        });
        f.Press(f.Button(0, StandardButtons, 1));
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(f.model.rowCount(), 5);
    }

    void viewIgnoresOtherDelegates()
    {
        TestSkin skin;
        QStandardItemModel model;
        model.appendRow(OrdinaryRow(QStringLiteral("Plan"), 1, true));
        CEditComboxView view;
        view.setModel(&model);
        // The view is given a plain Qt delegate without any buttons, so its hover handling must
        // check the delegate's type before using it.
        view.setItemDelegate(new QStyledItemDelegate(&view));
        view.resize(200, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The marker cursor must survive a hover near the right end, where buttons would normally
        // be.
        view.setCursor(Qt::IBeamCursor);
        QHoverEvent event(QEvent::HoverMove, QPoint(190, 10), QPoint(190, 10));
        QCoreApplication::sendEvent(view.viewport(), &event);
        QCOMPARE(view.cursor().shape(), Qt::IBeamCursor);
    }
};

QTEST_MAIN(tst_CEditComboxDelegate)
#include "tst_ceditcomboxdelegate.moc"
