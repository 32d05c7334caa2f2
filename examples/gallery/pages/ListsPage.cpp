// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "EventLog.h"
#include "GalleryRegistry.h"

#include "UI/Common/CommonFun.h"
#include "UI/EditCombox/EditComboxDelegate.h"
#include "UI/EditCombox/EditComboxView.h"
#include "UI/MultipleComboBox/CheckComboBox.h"
#include "UI/MultipleComboBox/ColorComboBox.h"
#include "UI/MultipleComboBox/MultipleComboBox.h"
#include "UI/MultipleComboBox/SearchComboBox.h"
#include "UI/StandardItemModel/ItemDataRoles.h"
#include "UI/StandardItemModel/StandardItemModelEx.h"
#include "ui/combobox/RvComboBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include <memory>
#include <utility>
#include <vector>

using namespace UICommonMdl;

namespace {

// Builds the gallery sections that demonstrate combo boxes, an editable list and a table. A
// section body creates its control, fills it with sample rows, connects it to buttons or check
// boxes where it has them, and returns the result of DemoRow, which owns the widgets placed in it.
// Sections share no state beyond the width constant and the two helpers. Signal handlers capture
// the log pointer by value, so the log has to outlive the widgets. Initial data is set before the
// section's own handlers are connected, which keeps the setup out of what those handlers report.
const int ComboWidth = 260;

// A row of the page: the demo widget with a short caption and optional buttons beside it.
QWidget *DemoRow(QWidget *pDemo, const QString &strCaption, const QList<QWidget *> &extras = {})
{
    // The row has no parent yet, so the caller takes ownership. Adding the demo, the extras and
    // the caption to its layout makes them children of the row, and they are deleted with it.
    auto *pRow = new QWidget;
    auto *pLayout = new QHBoxLayout(pRow);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(pDemo);
    for (QWidget *pExtra : extras)
        pLayout->addWidget(pExtra);
    auto *pCaption = new QLabel(strCaption);
    pCaption->setWordWrap(true);
    // Only the caption has a stretch factor, so it takes the spare width and wraps there while the
    // demo keeps its fixed size.
    pLayout->addWidget(pCaption, 1);
    return pRow;
}

// Order is kept and empty input gives an empty string: 20, 30 and 40 become "20,30,40". A value
// that has no string form still takes a place, as an empty text between commas.
QString JoinVariants(const QVector<QVariant> &values)
{
    QStringList texts;
    for (const QVariant &value : values)
        texts << value.toString();
    return texts.join(QLatin1Char(','));
}

} // namespace

// Item data serves as the channel's id: the buttons read back these values, not row numbers or
// names.
GALLERY_SECTION(makeCheckCombo, "lists", 10, "Check-box combo box: channels")
{
    auto *pCombo = new CCheckComboBox;
    pCombo->setObjectName(QStringLiteral("galleryCheckCombo"));
    pCombo->setFixedWidth(ComboWidth);
    // The select-all row carries the text id "all", while the channels carry integers, so the two
    // cannot be mistaken for each other.
    pCombo->AppendItem(QObject::tr("All channels"), QStringLiteral("all"),
                       CCheckBoxListView::ItemType_SelectAll, Qt::Unchecked);
    const QStringList channels { QObject::tr("Lobby entrance"),  QObject::tr("Reception desk"),
                                 QObject::tr("Parking level 1"), QObject::tr("Parking level 2"),
                                 QObject::tr("Loading dock"),    QObject::tr("Server room"),
                                 QObject::tr("Roof east"),       QObject::tr("Staff corridor") };
    // Ids run from 1001 to 1008 in list order. Rows 0 to 2 start checked, which makes 1001, 1002
    // and 1003 the initial selection.
    for (int i = 0; i < channels.size(); ++i)
        pCombo->AppendItem(channels.at(i), 1001 + i, CCheckBoxListView::ItemType_Normal,
                           i < 3 ? Qt::Checked : Qt::Unchecked);
    pCombo->SetPopupViewMinimumHeight(220);
    pCombo->SetShowSummary(true);
    // The first three channels start checked; show them before the operator touches anything.
    QString strText;
    int iCount = 0;
    // The list view is found by type among the combo's descendants, so it must exist by now. The
    // query has to follow the appends, otherwise the text would not reflect the initial checks.
    pCombo->findChild<CCheckBoxListView *>()->GetCheckedStates(strText, iCount);
    pCombo->SetCurrentText(strText);
    context.pLog->Watch(pCombo, QStringLiteral("checkCombo"));

    auto *pRead = new QPushButton(QObject::tr("Read checked ids"));
    // The pointer is copied out because the click handler runs long after this function has
    // returned; capturing the context by reference would tie the handler to the caller's object.
    Gallery::EventLog *pLog = context.pLog;
    // Passing the combo as context object drops the connection when the combo is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(pRead, &QPushButton::clicked, pCombo, [pCombo, pLog] {
        // GetAllCheckedData fills a std::vector, whereas JoinVariants takes a QVector, hence the
        // separate joining loop here.
        std::vector<QVariant> data;
        pCombo->GetAllCheckedData(data);
        QStringList texts;
        for (const QVariant &value : data)
            texts << value.toString();
        pLog->Log(QStringLiteral("checkCombo"),
                  QStringLiteral("GetAllCheckedData: ") + texts.join(QLatin1Char(',')));
    });
    auto *pSummary = new QCheckBox(QObject::tr("Summary"));
    // The box has to start in the state given to SetShowSummary above. It is set before the
    // connection, so this call does not reach the combo.
    pSummary->setChecked(true);
    QObject::connect(pSummary, &QCheckBox::toggled, pCombo, &CCheckComboBox::SetShowSummary);
    return DemoRow(pCombo,
                   QObject::tr("Several channels at once; the first row checks or unchecks "
                               "them all. Keys: Up, Down, Home, End, first letters; Space or "
                               "Enter toggles, Escape closes. With the summary the field says "
                               "All or how many are checked where the names do not fit; the "
                               "tool tip lists them."),
                   { pRead, pSummary });
}

// Works by id in both directions: the preselection passes ids in and the button reads ids out, so
// the order of the groups can change without altering their meaning.
GALLERY_SECTION(makeMultipleCombo, "lists", 20, "Multiple-selection combo box: device groups")
{
    auto *pCombo = new CMultipleComboBox;
    pCombo->setObjectName(QStringLiteral("galleryMultipleCombo"));
    pCombo->setFixedWidth(ComboWidth);
    pCombo->InitView();
    const QStringList groups { QObject::tr("Headquarters"),    QObject::tr("North warehouse"),
                               QObject::tr("South warehouse"), QObject::tr("Retail outlets"),
                               QObject::tr("Car parks"),       QObject::tr("Perimeter fence") };
    // Ids are the row number plus one, times ten: row 0 gets 10 and row 5 gets 60.
    for (int i = 0; i < groups.size(); ++i)
        pCombo->AppendItem(groups.at(i), 10 * (i + 1));
    // These are ids despite the method's name. They pick rows 1 to 3, the two warehouses and the
    // retail outlets, and the items must already be appended for the ids to match something.
    pCombo->SetSelectIndex({ 20, 30, 40 });
    pCombo->SetShowSummary(true);
    pCombo->SetFitPopupToRows(true);
    context.pLog->Watch(pCombo, QStringLiteral("multipleCombo"));
    Gallery::EventLog *pLog = context.pLog;
    // Connected after the preselection, so only later text changes are written by this handler.
    QObject::connect(pCombo, &QComboBox::currentTextChanged, pCombo, [pLog](const QString &s) {
        pLog->Log(QStringLiteral("multipleCombo"), QStringLiteral("currentText: ") + s);
    });
    auto *pRead = new QPushButton(QObject::tr("Read chosen ids"));
    QObject::connect(pRead, &QPushButton::clicked, pCombo, [pCombo, pLog] {
        QVector<QVariant> ids;
        pCombo->GetSelectIndex(ids);
        pLog->Log(QStringLiteral("multipleCombo"),
                  QStringLiteral("GetSelectIndex: ") + JoinVariants(ids));
    });
    auto *pFit = new QCheckBox(QObject::tr("Fit pop-up to rows"));
    // Mirrors SetFitPopupToRows(true) above; change both together or the box will show the wrong
    // state until it is first toggled.
    pFit->setChecked(true);
    QObject::connect(pFit, &QCheckBox::toggled, pCombo, &CMultipleComboBox::SetFitPopupToRows);
    return DemoRow(pCombo,
                   QObject::tr("Groups preselected by id (20, 30, 40) and read back by id; the "
                               "summary is on and the pop-up is only as tall as its rows."),
                   { pRead, pFit });
}

// Fills the list with enough similar names to make filtering worthwhile: four sites with four
// cameras each.
GALLERY_SECTION(makeSearchCombo, "lists", 30, "Search combo box: cameras")
{
    auto *pCombo = new CSearchComboBox;
    pCombo->setObjectName(QStringLiteral("gallerySearchCombo"));
    pCombo->setFixedWidth(ComboWidth);
    pCombo->InitView();
    const QStringList sites { QObject::tr("Gate"), QObject::tr("Lobby"), QObject::tr("Warehouse"),
                              QObject::tr("Car park") };
    // The counter runs on across sites instead of restarting, which keeps ids unique: Gate has
    // 2001 to 2004, Lobby starts at 2005 and the last Car park camera is 2016.
    int iId = 2001;
    for (const QString &strSite : sites) {
        for (int i = 1; i <= 4; ++i)
            pCombo->AppendItem(QObject::tr("%1 camera %2").arg(strSite).arg(i), iId++);
    }
    // Matches the unchecked start of the Match case box below, which sends nothing until it is
    // toggled.
    pCombo->SetFilterCaseSensitivity(Qt::CaseInsensitive);
    context.pLog->Watch(pCombo, QStringLiteral("searchCombo"));
    Gallery::EventLog *pLog = context.pLog;
    QObject::connect(pCombo, &QComboBox::currentTextChanged, pCombo, [pLog](const QString &s) {
        pLog->Log(QStringLiteral("searchCombo"), QStringLiteral("currentText: ") + s);
    });
    auto *pMatchCase = new QCheckBox(QObject::tr("Match case"));
    // A lambda is needed because the signal carries a bool and the setter expects a
    // Qt::CaseSensitivity value.
    QObject::connect(pMatchCase, &QCheckBox::toggled, pCombo, [pCombo](bool bOn) {
        pCombo->SetFilterCaseSensitivity(bOn ? Qt::CaseSensitive : Qt::CaseInsensitive);
    });
    return DemoRow(pCombo,
                   QObject::tr("Type in the pop-up's search field: the list keeps the cameras "
                               "whose name contains the text (\"lobby\" finds \"Lobby\" unless "
                               "Match case is on) and says so when none does; Down and Enter "
                               "pick a result."),
                   { pMatchCase });
}

// Colours are identified by their own ids, starting at 1, so an id is not a row index: the first
// row is 0 but its id is 1.
GALLERY_SECTION(makeColorCombo, "lists", 40, "Colour combo box: alarm colours")
{
    auto *pCombo = new CColorComboBox;
    pCombo->setObjectName(QStringLiteral("galleryColorCombo"));
    pCombo->setFixedWidth(ComboWidth);
    // One image serves all the swatches. A PNG is passed here even though the setter's name speaks
    // of SVG.
    pCombo->SetColorSvg(CommonFun::GetSkinPath(QStringLiteral("UICommonModule/MultipleComboBox"),
                                               QStringLiteral("ColorSwatch.png")));
    // An entry holds an id, a shown name and a colour string. The string may be a hex value or a
    // colour name, as the last entry shows.
    pCombo->SetColor({ { 1, QObject::tr("Alarm red"), QStringLiteral("#d94c4c") },
                       { 2, QObject::tr("Warning amber"), QStringLiteral("#e0a33a") },
                       { 3, QObject::tr("Normal green"), QStringLiteral("#4cb86a") },
                       { 4, QObject::tr("Info blue"), QStringLiteral("#3d8ed8") },
                       { 5, QObject::tr("Muted grey"), QStringLiteral("slategray") } });
    pCombo->SetCustomColorEnabled(true);
    Gallery::EventLog *pLog = context.pLog;
    // QColor::name() gives the #rrggbb form, so the logged text carries no alpha value.
    QObject::connect(
        pCombo, &CColorComboBox::SignalCustomColorAdded, pCombo,
        [pLog](int nID, const QColor &color) {
            pLog->Log(QStringLiteral("colorCombo"),
                      QStringLiteral("SignalCustomColorAdded: %1 %2").arg(nID).arg(color.name()));
        });
    // qOverload selects the int version, since the signal is overloaded in Qt 5. The handler
    // ignores the index and asks the combo for the colour id instead.
    QObject::connect(
        pCombo, qOverload<int>(&QComboBox::currentIndexChanged), pCombo, [pCombo, pLog] {
            pLog->Log(
                QStringLiteral("colorCombo"),
                QStringLiteral("GetCurrentCheckColorID: %1").arg(pCombo->GetCurrentCheckColorID()));
        });
    // The box has the opposite sense to the setter: checked means locked, so the value is negated.
    // It starts unchecked, and the combo is left in its initial state.
    auto *pLock = new QCheckBox(QObject::tr("Locked"));
    QObject::connect(pLock, &QCheckBox::toggled, pCombo,
                     [pCombo](bool bLocked) { pCombo->setComboboxEnable(!bLocked); });
    return DemoRow(pCombo,
                   QObject::tr("Each swatch is the one shape recoloured; while locked, "
                               "clicks leave the list closed. Custom… adds a colour of your "
                               "choice."),
                   { pLock });
}

GALLERY_SECTION(makeRvCombo, "lists", 50, "Read-only field combo box: stream type")
{
    auto *pCombo = new RvComboBox;
    pCombo->setObjectName(QStringLiteral("galleryRvCombo"));
    pCombo->setFixedWidth(ComboWidth);
    // An editable combo has a line edit, and that is the field the caption describes; a plain
    // QComboBox has none.
    pCombo->setEditable(true);
    pCombo->addItems(
        { QObject::tr("Main stream"), QObject::tr("Sub stream"), QObject::tr("Third stream") });
    context.pLog->Watch(pCombo, QStringLiteral("rvCombo"));
    return DemoRow(pCombo,
                   QObject::tr("A click on the field opens the list; a click while it is "
                               "open only closes it."));
}

// The model is the single source of the list's state. The delegate reports a button with the
// plan's id, the handler finds the row by that id and changes the model, and the view follows.
// Deleted rows wait in a shared list until Undo puts them back or the view is destroyed.
GALLERY_SECTION(makeEditList, "lists", 60, "Edit-combo list: recording plans")
{
    auto *pModel = new QStandardItemModel;
    // Stores everything about a plan as item roles. The id is what the click handler later
    // searches for, so it has to be unique among the plans.
    auto addPlan = [pModel](const QString &strName, int iId, bool bOn, bool bEditable) {
        auto *pItem = new QStandardItem(strName);
        pItem->setData(iId, ItemIdRole);
        pItem->setData(CEditComboxDelegate::RowKind_Item, ItemKindRole);
        pItem->setData(bOn, ItemSwitchRole);
        pItem->setData(bEditable, ItemShowBtnRole);
        pItem->setData(QSize(ComboWidth, 28), Qt::SizeHintRole);
        pModel->appendRow(pItem);
    };
    addPlan(QObject::tr("Around the clock (built in)"), 1, true, false);
    addPlan(QObject::tr("Office hours"), 2, true, true);
    addPlan(QObject::tr("Nights and weekends"), 3, false, true);
    addPlan(QObject::tr("Holiday closure"), 4, false, true);
    // Action rows keep their text under a role that depends on the kind, so the caller passes the
    // role along with the kind. They get no id, unlike the plans.
    auto addAction = [pModel](int iKind, int iTextRole, const QString &strText) {
        auto *pItem = new QStandardItem;
        pItem->setData(iKind, ItemKindRole);
        pItem->setData(strText, iTextRole);
        // Replaces the default flags: the row reacts to the mouse but cannot be selected, edited
        // or dragged.
        pItem->setFlags(Qt::ItemIsEnabled);
        pItem->setData(QSize(ComboWidth, 28), Qt::SizeHintRole);
        pModel->appendRow(pItem);
    };
    addAction(CEditComboxDelegate::RowKind_Add, ItemTextRole, QObject::tr("Add plan"));
    addAction(CEditComboxDelegate::RowKind_Management, ItemManageTextRole,
              QObject::tr("Manage plans"));
    addAction(CEditComboxDelegate::RowKind_Config, ItemConfigTextRole,
              QObject::tr("Recording settings"));

    auto *pView = new CEditComboxView;
    pView->setObjectName(QStringLiteral("galleryEditList"));
    // setModel does not take ownership, so the view is made the parent to have the model deleted
    // with it. The model was created first and had no parent until here.
    pModel->setParent(pView);
    // The mask lists the buttons the delegate may offer; the plan's ItemShowBtnRole value is set
    // separately for each row, and is false for the built-in plan.
    auto *pDelegate = new CEditComboxDelegate(
        pView,
        CEditComboxDelegate::BtnType_UserDefineA | CEditComboxDelegate::BtnType_UserDefineB
            | CEditComboxDelegate::BtnType_Edit | CEditComboxDelegate::BtnType_Delete
            | CEditComboxDelegate::BtnType_Switch);
    pDelegate->setObjectName(QStringLiteral("galleryEditDelegate"));
    pDelegate->SetDeleteConfirmation(true);
    const QString strFolder = QStringLiteral("UICommonModule/EditCombox");
    pDelegate->SetUserDefinePixmap(
        QPixmap(CommonFun::GetSkinPath(strFolder, QStringLiteral("play.png"))),
        QObject::tr("Play back"), CEditComboxDelegate::BtnType_UserDefineA);
    pDelegate->SetUserDefinePixmap(
        QPixmap(CommonFun::GetSkinPath(strFolder, QStringLiteral("copy.png"))),
        QObject::tr("Duplicate"), CEditComboxDelegate::BtnType_UserDefineB);
    pView->setModel(pModel);
    // The view does not take ownership of a delegate set this way.
    pView->setItemDelegate(pDelegate);
    // Seven rows, four plans and three actions, at the 28-pixel hint set on the items, plus 4
    // pixels to spare: 200 in height. Adding a row means raising the 7.
    pView->setFixedSize(ComboWidth + 60, 7 * 28 + 4);
    // Must follow setModel, which replaces the selection model and would discard the current
    // index. Row 1 is "Office hours", the first plan with its buttons enabled.
    pView->setCurrentIndex(pModel->index(1, 0));
    context.pLog->Watch(pDelegate, QStringLiteral("editDelegate"));

    // The client's side: the switch flips the plan, delete (once confirmed) removes it and keeps
    // it for Undo.
    auto *pUndo = new QPushButton(QObject::tr("Undo delete"));
    pUndo->setObjectName(QStringLiteral("galleryEditUndo"));
    pUndo->setEnabled(false);
    // A stack of removed rows, each with the row number it had when removed. It is shared because
    // the handlers outlive this function and must work on the same list. While a row is in here,
    // its items belong to this list and not to the model.
    auto deleted = std::make_shared<std::vector<std::pair<int, QList<QStandardItem *>>>>();
    QObject::connect(
        pDelegate, &CEditComboxDelegate::SignalBtnClicked, pModel,
        [pModel, pUndo, deleted](const QVariant &id, int iBtnType) {
            // Looks the plan up by id because row numbers shift after a delete. The search starts
            // at row 0 and stops at the first hit; an id that is no longer in the model gives no
            // hit and the click is ignored.
            const QModelIndexList hits
                = pModel->match(pModel->index(0, 0), ItemIdRole, id.toInt(), 1, Qt::MatchExactly);
            if (hits.isEmpty())
                return;
            if (iBtnType == CEditComboxDelegate::BtnType_Switch) {
                pModel->setData(hits.first(), !hits.first().data(ItemSwitchRole).toBool(),
                                ItemSwitchRole);
            } else if (iBtnType == CEditComboxDelegate::BtnType_Delete) {
                // The row number is read first, as takeRow invalidates the index. takeRow hands
                // over the items without deleting them, which is what makes Undo possible. Button
                // types other than switch and delete change nothing here.
                const int iRow = hits.first().row();
                deleted->emplace_back(iRow, pModel->takeRow(iRow));
                pUndo->setEnabled(true);
            }
        });
    QObject::connect(pUndo, &QPushButton::clicked, pModel, [pModel, pUndo, deleted] {
        if (deleted->empty())
            return;
        // The entry is copied before pop_back destroys it; the copy holds the same item pointers.
        // Last out is first back, so the stored rows fit again: deleting row 1 twice stores Office
        // hours, then Nights and weekends, and two undos restore the original order.
        auto last = deleted->back();
        deleted->pop_back();
        // The row is capped at the current count, so it is never inserted past the end. From here
        // the model owns the items again.
        pModel->insertRow(qMin(last.first, pModel->rowCount()), last.second);
        pUndo->setEnabled(!deleted->empty());
    });
    // Items still waiting for Undo belong to no model, so they are deleted here when the view
    // goes. Clearing the list afterwards leaves no dangling pointers for the other handlers that
    // share it.
    QObject::connect(pView, &QObject::destroyed, [deleted] {
        for (auto &entry : *deleted)
            qDeleteAll(entry.second);
        deleted->clear();
    });
    return DemoRow(pView,
                   QObject::tr("Hover or select a plan for its buttons: play back, "
                               "duplicate, modify, delete (asks first; Undo delete brings the "
                               "plan back) and the on/off switch."),
                   { pUndo });
}

// Shows a model, not a custom view: a plain QTableView displays what the model supplies.
GALLERY_SECTION(makeCentredTable, "lists", 70, "Centring item model: device table")
{
    Q_UNUSED(context);
    auto *pTable = new QTableView;
    pTable->setObjectName(QStringLiteral("galleryCentredTable"));
    // The table is passed to the model's constructor because setModel below does not take
    // ownership.
    auto *pModel = new FyStandardItemModelEx(false, pTable);
    pModel->setHorizontalHeaderLabels(
        { QObject::tr("Device"), QObject::tr("Channels"), QObject::tr("Status") });
    const struct
    {
        const char *pszName;
        int iChannels;
        const char *pszStatus;
    } devices[] = { { "NVR headquarters", 32, "Online" },
                    { "NVR north warehouse", 16, "Online" },
                    { "Encoder gate", 4, "Offline" } };
    // Names are shown as they stand, while the status goes through tr() at run time. The model
    // takes ownership of the new items.
    for (const auto &device : devices) {
        pModel->appendRow({ new QStandardItem(QString::fromLatin1(device.pszName)),
                            new QStandardItem(QString::number(device.iChannels)),
                            new QStandardItem(QObject::tr(device.pszStatus)) });
    }
    pTable->setModel(pModel);
    pTable->horizontalHeader()->setStretchLastSection(true);
    pTable->verticalHeader()->hide();
    // Height allows for four lines of about 30 pixels, the header and three devices, plus 4 pixels
    // to spare.
    pTable->setFixedSize(ComboWidth + 160, 4 * 30 + 4);
    return DemoRow(pTable, QObject::tr("Every column but the first is centred."));
}
