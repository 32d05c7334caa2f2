// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/MultipleComboBox/MultipleComboBox.h"

#include "UI/MultipleComboBox/MultiplePopView.h"
#include "UI/MultipleComboBox/Private/PopupListSetup.h"

#include <QResizeEvent>
#include <QStyleOptionComboBox>

namespace UICommonMdl {

// Ties a combo box field to a pop-up list whose entries are chosen by id. Entries and ids are
// passed to the pop-up, and its signal brings the chosen texts back to OnItemSelect, which makes
// them the field's only item. With summaries on, painting draws a text worked out from the
// pop-up's checked entries instead. With fitting on, showPopup shortens the opened pop-up by
// lowering its minimum height, and RestorePopupHeight puts that back when the pop-up is hidden;
// the saved height links the two.
class CMultipleComboBoxPrivate
{
public:
    explicit CMultipleComboBoxPrivate(CMultipleComboBox *q);

    // Gives the pop-up back the minimum height that fitting it to its rows lowered.
    void RestorePopupHeight();

    CMultipleComboBox *const q_ptr;
    CMultiplePopView *m_pTreeWidget;
    bool m_bShowSummary;
    bool m_bFitPopupToRows;
    // The pop-up's own minimum height while a fitted pop-up is open, -1 otherwise.
    int m_iSavedMinimumHeight;
};

CMultipleComboBoxPrivate::CMultipleComboBoxPrivate(CMultipleComboBox *q)
    : q_ptr(q)
    , m_pTreeWidget(nullptr)
    , m_bShowSummary(false)
    , m_bFitPopupToRows(false)
    , m_iSavedMinimumHeight(-1)
{ }

void CMultipleComboBoxPrivate::RestorePopupHeight()
{
    // Nothing saved means nothing to do, so this may be called at any time, also after a pop-up
    // that was not shortened. The test is for below 0 because 0 is a valid minimum height.
    if (m_iSavedMinimumHeight < 0 || !m_pTreeWidget)
        return;
    m_pTreeWidget->setMinimumHeight(m_iSavedMinimumHeight);
    m_iSavedMinimumHeight = -1;
}

CMultipleComboBox::CMultipleComboBox(QWidget *parent)
    : FyGUI::FyCustomComboBox(parent)
    , d(std::make_unique<CMultipleComboBoxPrivate>(this))
{
    InitView();
    connect(this, &FyGUI::FyCustomComboBox::SignalPopupHidden, this,
            [this] { d->RestorePopupHeight(); });
}

CMultipleComboBox::~CMultipleComboBox() = default;

void CMultipleComboBox::InitView()
{
    if (!d->m_pTreeWidget) {
        d->m_pTreeWidget = new CMultiplePopView(this);
        connect(d->m_pTreeWidget, &CMultiplePopView::SignalTreeItemClicked, this,
                &CMultipleComboBox::OnItemSelect);
    }
    // Comes before the new minimum is set: a height still saved from an open pop-up would
    // otherwise overwrite that minimum at the next hide.
    d->RestorePopupHeight();
    d->m_pTreeWidget->setObjectName(QStringLiteral("m_pTreeWidget"));
    const int iWidth = width();
    d->m_pTreeWidget->setFixedWidth(iWidth);
    // The pop-up starts as tall as the combo box is wide.
    d->m_pTreeWidget->setMinimumHeight(iWidth);
    SetPopupContainer(d->m_pTreeWidget);
    QComboBox::clear();
}

void CMultipleComboBox::AppendItem(const QString &strText, const QVariant &id, ItemType_e type)
{
    if (d->m_pTreeWidget)
        d->m_pTreeWidget->AppendItem(strText, id, type, Qt::Unchecked);
}

void CMultipleComboBox::SetSelectIndex(const QVector<QVariant> &ids)
{
    if (d->m_pTreeWidget)
        d->m_pTreeWidget->SetSelectIndex(ids);
}

void CMultipleComboBox::GetSelectIndex(QVector<QVariant> &ids) const
{
    if (d->m_pTreeWidget)
        d->m_pTreeWidget->GetSelectIndex(ids);
}

void CMultipleComboBox::Clear()
{
    if (d->m_pTreeWidget)
        d->m_pTreeWidget->Clear();
    QComboBox::clear();
}

void CMultipleComboBox::ClearData()
{
    if (d->m_pTreeWidget)
        d->m_pTreeWidget->ClearData();
}

void CMultipleComboBox::SetShowSummary(bool bOn)
{
    if (d->m_bShowSummary == bOn)
        return;
    d->m_bShowSummary = bOn;
    // Sets the full list at once instead of at the next choice. Switching off clears the tool tip,
    // whoever set it.
    setToolTip(bOn ? currentText() : QString());
    update();
}

bool CMultipleComboBox::GetShowSummary() const
{
    return d->m_bShowSummary;
}

QString CMultipleComboBox::GetDisplayText() const
{
    if (!d->m_bShowSummary || !d->m_pTreeWidget)
        return currentText();
    QString strChecked;
    int iChecked = 0;
    d->m_pTreeWidget->GetCheckedStates(strChecked, iChecked);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // With 3 of 8 ordinary entries checked, the short text is "3 selected"; 8 of 8 is the case for
    // "All".
    return PopupListSetup::SummaryText(this, option, iChecked,
                                       d->m_pTreeWidget->GetNormalItemCount(), tr("All"),
                                       tr("%n selected", nullptr, iChecked));
}

void CMultipleComboBox::SetFitPopupToRows(bool bOn)
{
    // Read in showPopup, so a pop-up that is already open keeps its height.
    d->m_bFitPopupToRows = bOn;
}

bool CMultipleComboBox::GetFitPopupToRows() const
{
    return d->m_bFitPopupToRows;
}

void CMultipleComboBox::showPopup()
{
    // The base class opens the pop-up first, as its height and place on the screen are needed
    // below.
    FyGUI::FyCustomComboBox::showPopup();
    CMultiplePopView *pPopup = d->m_pTreeWidget;
    // Also leaves when the base class did not show the pop-up or another container has been
    // installed in its place.
    if (!d->m_bFitPopupToRows || !pPopup || !pPopup->isVisible() || PopupContainer() != pPopup)
        return;
    // Fitting only shortens: with a pop-up 200 high, rows needing 90 give 90, while rows needing
    // 500 give 200 and the method returns with nothing changed.
    const int iFitted = qMin(pPopup->GetRowsHeight(), pPopup->height());
    if (iFitted >= pPopup->height())
        return;
    QRect geometry = pPopup->geometry();
    // A pop-up placed above the combo box keeps its lower edge at the combo box.
    const bool bAbove = geometry.top() < mapToGlobal(QPoint(0, 0)).y();
    // A second call while the pop-up is open must not save the already lowered minimum as the
    // pop-up's own.
    if (d->m_iSavedMinimumHeight < 0)
        d->m_iSavedMinimumHeight = pPopup->minimumHeight();
    // Must come before setGeometry, since Qt does not make a widget smaller than its minimum size.
    pPopup->setMinimumHeight(iFitted);
    // QRect's bottom is top + height - 1, hence the + 1: top 100 and height 200 give bottom 299,
    // and a fitted height of 90 moves the top to 210.
    if (bAbove)
        geometry.setTop(geometry.bottom() - iFitted + 1);
    else
        geometry.setHeight(iFitted);
    pPopup->setGeometry(geometry);
}

void CMultipleComboBox::resizeEvent(QResizeEvent *pEvent)
{
    QComboBox::resizeEvent(pEvent);
    PopupListSetup::FollowWidth(d->m_pTreeWidget, this);
}

void CMultipleComboBox::paintEvent(QPaintEvent *pEvent)
{
    if (!d->m_bShowSummary) {
        FyGUI::FyCustomComboBox::paintEvent(pEvent);
        return;
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    PopupListSetup::PaintField(this, option, GetDisplayText());
}

void CMultipleComboBox::OnItemSelect(const QString &strName)
{
    PopupListSetup::ShowSingleText(this, strName);
    // Without summaries the tool tip is left alone.
    if (d->m_bShowSummary)
        setToolTip(strName);
}

} // namespace UICommonMdl
