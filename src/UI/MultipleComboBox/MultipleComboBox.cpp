// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/MultipleComboBox/MultipleComboBox.h"

#include "UI/MultipleComboBox/MultiplePopView.h"
#include "UI/MultipleComboBox/Private/PopupListSetup.h"

#include <QResizeEvent>

namespace UICommonMdl {

CMultipleComboBox::CMultipleComboBox(QWidget *parent)
    : FyGUI::FyCustomComboBox(parent)
    , m_pTreeWidget(nullptr)
{
    InitView();
}

CMultipleComboBox::~CMultipleComboBox() = default;

void CMultipleComboBox::InitView()
{
    if (!m_pTreeWidget) {
        m_pTreeWidget = new CMultiplePopView(this);
        connect(m_pTreeWidget, &CMultiplePopView::SignalTreeItemClicked, this,
                &CMultipleComboBox::OnItemSelect);
    }
    m_pTreeWidget->setObjectName(QStringLiteral("m_pTreeWidget"));
    const int iWidth = width();
    m_pTreeWidget->setFixedWidth(iWidth);
    // The pop-up starts as tall as the combo box is wide.
    m_pTreeWidget->setMinimumHeight(iWidth);
    SetPopupContainer(m_pTreeWidget);
    QComboBox::clear();
}

void CMultipleComboBox::AppendItem(const QString &strText, const QVariant &id, ItemType_e type)
{
    if (m_pTreeWidget)
        m_pTreeWidget->AppendItem(strText, id, type, Qt::Unchecked);
}

void CMultipleComboBox::SetSelectIndex(const QVector<QVariant> &ids)
{
    if (m_pTreeWidget)
        m_pTreeWidget->SetSelectIndex(ids);
}

void CMultipleComboBox::GetSelectIndex(QVector<QVariant> &ids) const
{
    if (m_pTreeWidget)
        m_pTreeWidget->GetSelectIndex(ids);
}

void CMultipleComboBox::Clear()
{
    if (m_pTreeWidget)
        m_pTreeWidget->Clear();
    QComboBox::clear();
}

void CMultipleComboBox::ClearData()
{
    if (m_pTreeWidget)
        m_pTreeWidget->ClearData();
}

void CMultipleComboBox::resizeEvent(QResizeEvent *pEvent)
{
    QComboBox::resizeEvent(pEvent);
    PopupListSetup::FollowWidth(m_pTreeWidget, this);
}

void CMultipleComboBox::OnItemSelect(const QString &strName)
{
    PopupListSetup::ShowSingleText(this, strName);
}

} // namespace UICommonMdl
