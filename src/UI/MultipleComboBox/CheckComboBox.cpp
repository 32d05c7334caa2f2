// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/MultipleComboBox/CheckComboBox.h"

#include "UI/MultipleComboBox/Private/PopupListSetup.h"

#include <QResizeEvent>

namespace UICommonMdl {

CCheckComboBox::CCheckComboBox(QWidget *parent)
    : FyGUI::FyCustomComboBox(parent)
    , m_pCheckBoxListView(nullptr)
{
    InitView();
}

CCheckComboBox::~CCheckComboBox() = default;

void CCheckComboBox::InitView()
{
    if (!m_pCheckBoxListView) {
        m_pCheckBoxListView = new CCheckBoxListView(this);
        connect(m_pCheckBoxListView, &CCheckBoxListView::SignalItemClicked, this,
                &CCheckComboBox::OnItemSelect);
        connect(m_pCheckBoxListView, &CCheckBoxListView::SignalHadSelectAll, this,
                &CCheckComboBox::SgnHadSelectAllItem);
    }
    m_pCheckBoxListView->setObjectName(QStringLiteral("m_pCheckBoxListView"));
    PopupListSetup::FollowWidth(m_pCheckBoxListView, this);
    SetPopupContainer(m_pCheckBoxListView);
}

void CCheckComboBox::AppendItem(const QString &strText, const QVariant &data,
                                CCheckBoxListView::ItemType_e type, Qt::CheckState state)
{
    if (m_pCheckBoxListView)
        m_pCheckBoxListView->AppendItem(strText, data, type, state);
}

void CCheckComboBox::ModifyItem(const QString &strText, const QVariant &data)
{
    if (m_pCheckBoxListView)
        m_pCheckBoxListView->ModifyItem(strText, data);
}

void CCheckComboBox::DeleteItem(const QVariant &data)
{
    if (m_pCheckBoxListView)
        m_pCheckBoxListView->DeleteItem(data);
}

bool CCheckComboBox::JudgeItemExist(const QVariant &data) const
{
    return m_pCheckBoxListView && m_pCheckBoxListView->JudgeItemExist(data);
}

void CCheckComboBox::RemoveAllItem()
{
    if (m_pCheckBoxListView)
        m_pCheckBoxListView->RemoveAllItem();
}

void CCheckComboBox::GetAllData(std::vector<QVariant> &out) const
{
    if (m_pCheckBoxListView)
        m_pCheckBoxListView->GetAllData(out);
}

void CCheckComboBox::GetAllCheckedData(std::vector<QVariant> &out) const
{
    if (m_pCheckBoxListView)
        m_pCheckBoxListView->GetAllCheckedData(out);
}

void CCheckComboBox::SetAllCheckState(bool bCheck)
{
    if (m_pCheckBoxListView)
        m_pCheckBoxListView->SetAllCheckState(bCheck);
}

bool CCheckComboBox::IsCheckAllItem() const
{
    return m_pCheckBoxListView && m_pCheckBoxListView->IsCheckAllItem();
}

void CCheckComboBox::SetPopupViewMinimumHeight(int iHeight)
{
    if (m_pCheckBoxListView)
        m_pCheckBoxListView->setMinimumHeight(iHeight);
}

void CCheckComboBox::SetCurrentText(const QString &strText)
{
    PopupListSetup::ShowSingleText(this, strText);
    SetAutoTooltip(strText);
}

void CCheckComboBox::resizeEvent(QResizeEvent *pEvent)
{
    QComboBox::resizeEvent(pEvent);
    PopupListSetup::FollowWidth(m_pCheckBoxListView, this);
}

void CCheckComboBox::OnItemSelect(const QString &strName)
{
    SetCurrentText(strName);
    Q_EMIT SignalItemClicked(strName);
}

} // namespace UICommonMdl
