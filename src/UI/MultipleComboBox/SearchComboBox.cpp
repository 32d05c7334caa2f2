// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/MultipleComboBox/SearchComboBox.h"

#include "UI/MultipleComboBox/Private/PopupListSetup.h"
#include "UI/MultipleComboBox/SearchBoxListView.h"

#include <QResizeEvent>

namespace UICommonMdl {

// Holds the pop-up, which is a child of the combo box and is destroyed with it, so nothing is
// deleted here.
class CSearchComboBoxPrivate
{
public:
    explicit CSearchComboBoxPrivate(CSearchComboBox *q)
        : q_ptr(q)
    { }

    CSearchComboBox *const q_ptr;
    CSearchBoxListView *m_pSearchBoxListView = nullptr;
};

CSearchComboBox::CSearchComboBox(QWidget *parent)
    : FyGUI::FyCustomComboBox(parent)
    , d(std::make_unique<CSearchComboBoxPrivate>(this))
{
    setAccessibleName(tr("Search"));
    InitView();
}

CSearchComboBox::~CSearchComboBox() = default;

// A second call keeps the existing pop-up with its entries and its single connection, and only
// sizes and installs it again. For a combo box 200 pixels wide the pop-up gets a fixed width of
// 200 and a minimum height of 200.
void CSearchComboBox::InitView()
{
    if (!d->m_pSearchBoxListView) {
        d->m_pSearchBoxListView = new CSearchBoxListView(this);
        connect(d->m_pSearchBoxListView, &CSearchBoxListView::SignalItemClicked, this,
                &CSearchComboBox::OnItemSelect);
    }
    d->m_pSearchBoxListView->setObjectName(QStringLiteral("m_pSearchBoxListView"));
    const int iWidth = width();
    d->m_pSearchBoxListView->setFixedWidth(iWidth);
    // The pop-up starts as tall as the combo box is wide.
    d->m_pSearchBoxListView->setMinimumHeight(iWidth);
    SetPopupContainer(d->m_pSearchBoxListView);
}

// Entries live in the pop-up's model, not among the combo box's own items, which only hold the
// text of the chosen entry.
void CSearchComboBox::AppendItem(const QString &strText, const QVariant &data)
{
    if (d->m_pSearchBoxListView)
        d->m_pSearchBoxListView->AppendItem(strText, data);
}

void CSearchComboBox::RemoveAllItem()
{
    if (d->m_pSearchBoxListView)
        d->m_pSearchBoxListView->RemoveAllItem();
}

void CSearchComboBox::SetFilterCaseSensitivity(Qt::CaseSensitivity eSensitivity)
{
    if (d->m_pSearchBoxListView)
        d->m_pSearchBoxListView->SetFilterCaseSensitivity(eSensitivity);
}

Qt::CaseSensitivity CSearchComboBox::GetFilterCaseSensitivity() const
{
    return d->m_pSearchBoxListView ? d->m_pSearchBoxListView->GetFilterCaseSensitivity()
                                   : Qt::CaseSensitive;
}

void CSearchComboBox::SetNoMatchText(const QString &strText)
{
    if (d->m_pSearchBoxListView)
        d->m_pSearchBoxListView->SetNoMatchText(strText);
}

QString CSearchComboBox::GetNoMatchText() const
{
    return d->m_pSearchBoxListView ? d->m_pSearchBoxListView->GetNoMatchText() : QString();
}

// The width read in InitView dates from construction, before a layout has sized the combo box, so
// it has to be passed on again at each resize.
void CSearchComboBox::resizeEvent(QResizeEvent *pEvent)
{
    QComboBox::resizeEvent(pEvent);
    PopupListSetup::FollowWidth(d->m_pSearchBoxListView, this);
}

// Reached by a mouse press as well as by Enter, both through SignalItemClicked. Replacing the
// combo box's own item leaves the entries in the pop-up untouched, so they can be searched again.
void CSearchComboBox::OnItemSelect(const QString &strName)
{
    PopupListSetup::ShowSingleText(this, strName);
    hidePopup();
}

} // namespace UICommonMdl
