// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/MultipleComboBox/CheckComboBox.h"

#include "UI/MultipleComboBox/Private/PopupListSetup.h"

#include <QResizeEvent>
#include <QStyleOptionComboBox>

namespace UICommonMdl {

// Keeps a combo box field in step with a pop-up list of check boxes. Entry calls go straight to
// the pop-up; when its checked rows change, its signal reaches OnItemSelect, which writes the
// joined texts into the field and then tells the combo box's own listeners. Painting is left to
// the base class until summaries are on; then the drawn text is worked out from the pop-up's
// checked rows at each paint, while the item text stays the full list. The pop-up must exist
// before entries are added, so the constructor runs InitView.
class CCheckComboBoxPrivate
{
public:
    explicit CCheckComboBoxPrivate(CCheckComboBox *q);

    CCheckComboBox *const q_ptr;
    // Null until InitView has run, which is why the forwarding methods test it first.
    CCheckBoxListView *m_pCheckBoxListView;
    bool m_bShowSummary;
};

CCheckComboBoxPrivate::CCheckComboBoxPrivate(CCheckComboBox *q)
    : q_ptr(q)
    , m_pCheckBoxListView(nullptr)
    , m_bShowSummary(false)
{ }

CCheckComboBox::CCheckComboBox(QWidget *parent)
    : FyGUI::FyCustomComboBox(parent)
    , d(std::make_unique<CCheckComboBoxPrivate>(this))
{
    InitView();
}

CCheckComboBox::~CCheckComboBox() = default;

void CCheckComboBox::InitView()
{
    // A repeated call must not make a second pop-up or connect the signals again, or each change
    // would reach OnItemSelect twice.
    if (!d->m_pCheckBoxListView) {
        d->m_pCheckBoxListView = new CCheckBoxListView(this);
        connect(d->m_pCheckBoxListView, &CCheckBoxListView::SignalItemClicked, this,
                &CCheckComboBox::OnItemSelect);
        // Signal to signal: re-emitted as it comes. UpdateShowText emits SignalItemClicked first,
        // so the field already has its new text by then.
        connect(d->m_pCheckBoxListView, &CCheckBoxListView::SignalHadSelectAll, this,
                &CCheckComboBox::SgnHadSelectAllItem);
    }
    d->m_pCheckBoxListView->setObjectName(QStringLiteral("m_pCheckBoxListView"));
    PopupListSetup::FollowWidth(d->m_pCheckBoxListView, this);
    SetPopupContainer(d->m_pCheckBoxListView);
}

// Writes to the pop-up only; the field's text is set in OnItemSelect, once the pop-up emits
// SignalItemClicked.
void CCheckComboBox::AppendItem(const QString &strText, const QVariant &data,
                                CCheckBoxListView::ItemType_e type, Qt::CheckState state)
{
    if (d->m_pCheckBoxListView)
        d->m_pCheckBoxListView->AppendItem(strText, data, type, state);
}

void CCheckComboBox::ModifyItem(const QString &strText, const QVariant &data)
{
    if (d->m_pCheckBoxListView)
        d->m_pCheckBoxListView->ModifyItem(strText, data);
}

void CCheckComboBox::DeleteItem(const QVariant &data)
{
    if (d->m_pCheckBoxListView)
        d->m_pCheckBoxListView->DeleteItem(data);
}

bool CCheckComboBox::JudgeItemExist(const QVariant &data) const
{
    return d->m_pCheckBoxListView && d->m_pCheckBoxListView->JudgeItemExist(data);
}

void CCheckComboBox::RemoveAllItem()
{
    if (d->m_pCheckBoxListView)
        d->m_pCheckBoxListView->RemoveAllItem();
}

void CCheckComboBox::GetAllData(std::vector<QVariant> &out) const
{
    if (d->m_pCheckBoxListView)
        d->m_pCheckBoxListView->GetAllData(out);
}

void CCheckComboBox::GetAllCheckedData(std::vector<QVariant> &out) const
{
    if (d->m_pCheckBoxListView)
        d->m_pCheckBoxListView->GetAllCheckedData(out);
}

void CCheckComboBox::SetAllCheckState(bool bCheck)
{
    if (d->m_pCheckBoxListView)
        d->m_pCheckBoxListView->SetAllCheckState(bCheck);
}

bool CCheckComboBox::IsCheckAllItem() const
{
    return d->m_pCheckBoxListView && d->m_pCheckBoxListView->IsCheckAllItem();
}

void CCheckComboBox::SetPopupViewMinimumHeight(int iHeight)
{
    if (d->m_pCheckBoxListView)
        d->m_pCheckBoxListView->setMinimumHeight(iHeight);
}

void CCheckComboBox::SetCurrentText(const QString &strText)
{
    PopupListSetup::ShowSingleText(this, strText);
    // The tool tip gets the full text, so the names can still be read where the field draws a
    // summary.
    SetAutoTooltip(strText);
}

void CCheckComboBox::SetShowSummary(bool bOn)
{
    if (d->m_bShowSummary == bOn)
        return;
    d->m_bShowSummary = bOn;
    // Only the drawn text depends on the flag, not the item, so the repaint has to be asked for
    // here.
    update();
}

bool CCheckComboBox::GetShowSummary() const
{
    return d->m_bShowSummary;
}

QString CCheckComboBox::GetDisplayText() const
{
    if (!d->m_bShowSummary || !d->m_pCheckBoxListView)
        return currentText();
    QString strChecked;
    int iChecked = 0;
    d->m_pCheckBoxListView->GetCheckedStates(strChecked, iChecked);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // With 2 of 5 ordinary entries checked, %n makes the short text "2 selected"; with 5 of 5 the
    // two counts are equal, the case for "All".
    return PopupListSetup::SummaryText(this, option, iChecked,
                                       d->m_pCheckBoxListView->GetNormalItemCount(), tr("All"),
                                       tr("%n selected", nullptr, iChecked));
}

void CCheckComboBox::resizeEvent(QResizeEvent *pEvent)
{
    QComboBox::resizeEvent(pEvent);
    PopupListSetup::FollowWidth(d->m_pCheckBoxListView, this);
}

void CCheckComboBox::paintEvent(QPaintEvent *pEvent)
{
    if (!d->m_bShowSummary) {
        FyGUI::FyCustomComboBox::paintEvent(pEvent);
        return;
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    PopupListSetup::PaintField(this, option, GetDisplayText());
}

void CCheckComboBox::OnItemSelect(const QString &strName)
{
    // The field changes before the signal goes out, so a listener that reads currentText() gets
    // the new text.
    SetCurrentText(strName);
    Q_EMIT SignalItemClicked(strName);
}

} // namespace UICommonMdl
