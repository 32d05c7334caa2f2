// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/MultipleComboBox/SearchBoxListView.h"

#include "UI/Common/CommonFun.h"
#include "UI/MultipleComboBox/ListView.h"
#include "UI/MultipleComboBox/Private/PopupListSetup.h"
#include "UI/StandardItemModel/ItemDataRoles.h"

#include "FyGui/FySearchEdit.h"
#include "FyGui/FyStandardItemModel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace UICommonMdl {

namespace {
const int SearchEditHeight = 24;
}

CSearchBoxListView::CSearchBoxListView(QWidget *parent)
    : FyGUI::FyComboBoxPopupContainer(parent)
    , m_pListView(nullptr)
    , m_pModel(new FyGUI::FyStandardItemModel)
    , m_pSearchEdit(nullptr)
    , m_pProxyModel(new CSearchBoxSortFilterProxyModel)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *pPanel = new QWidget(this);
    pPanel->setObjectName(QStringLiteral("wgtTop"));
    m_pListView = new FyGUI::FyListView(pPanel);
    m_pListView->setObjectName(QStringLiteral("m_pListView"));
    PopupListSetup::ConfigureList(m_pListView);
    m_pProxyModel->setSourceModel(m_pModel);
    m_pProxyModel->setFilterKeyColumn(0);
    m_pListView->setModel(m_pProxyModel);
    connect(m_pListView, &QAbstractItemView::pressed, this, &CSearchBoxListView::OnItemPress);

    m_pSearchEdit = new FyGUI::FySearchEdit(pPanel);
    m_pSearchEdit->setObjectName(QStringLiteral("m_pSearchEdit"));
    m_pSearchEdit->setMinimumHeight(SearchEditHeight);
    m_pSearchEdit->setMaximumHeight(SearchEditHeight);
    connect(m_pSearchEdit, &FyGUI::FySearchEdit::SignalSearchBtnClicked, this,
            &CSearchBoxListView::OnSearchBtnClicked);
    auto *pSearchLayout = new QHBoxLayout;
    pSearchLayout->setSpacing(0);
    pSearchLayout->setContentsMargins(5, 1, 5, 1);
    pSearchLayout->addWidget(m_pSearchEdit);

    auto *pPanelLayout = new QVBoxLayout(pPanel);
    pPanelLayout->setSpacing(0);
    pPanelLayout->setContentsMargins(1, 1, 1, 1);
    pPanelLayout->addLayout(pSearchLayout);
    pPanelLayout->addWidget(m_pListView);
    auto *pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(pPanel);

    setObjectName(QStringLiteral("CSearchBoxListView"));
    CommonFun::SetStyleSheet(this, QStringLiteral("UICommonModule/MultipleComboBox"), QString(),
                             QStringLiteral("UICommonModule/MultipleComboBox"));
}

CSearchBoxListView::~CSearchBoxListView()
{
    m_pListView->setModel(nullptr);
    delete m_pProxyModel;
    m_pProxyModel = nullptr;
    delete m_pModel;
    m_pModel = nullptr;
}

void CSearchBoxListView::AppendItem(const QString &strText, const QVariant &data)
{
    if (!m_pModel)
        return;
    auto *pItem = new QStandardItem(strText);
    pItem->setFlags(Qt::ItemIsEnabled);
    pItem->setData(data, SearchItemDataRole);
    m_pModel->appendRow(pItem);
}

void CSearchBoxListView::RemoveAllItem()
{
    if (m_pModel)
        m_pModel->clear();
}

void CSearchBoxListView::showEvent(QShowEvent *pEvent)
{
    FyGUI::FyComboBoxPopupContainer::showEvent(pEvent);
    // The operator types the search right after opening.
    m_pSearchEdit->setFocus(Qt::PopupFocusReason);
}

void CSearchBoxListView::OnSearchBtnClicked(QString &strText)
{
    if (m_pProxyModel)
        m_pProxyModel->SetFilterText(strText);
}

void CSearchBoxListView::OnItemPress(QModelIndex index)
{
    if (index.isValid())
        Q_EMIT SignalItemClicked(index.data(Qt::DisplayRole).toString());
}

} // namespace UICommonMdl
