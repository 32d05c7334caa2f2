// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/MultipleComboBox/CheckBoxListView.h"

#include "UI/Common/CommonFun.h"
#include "UI/MultipleComboBox/ListView.h"
#include "UI/MultipleComboBox/Private/PopupListNavigator.h"
#include "UI/MultipleComboBox/Private/PopupListSetup.h"
#include "UI/StandardItemModel/ItemDataRoles.h"

#include "FyGui/FyCheckBox.h"
#include "FyGui/FyStandardItemModel.h"

#include <QVBoxLayout>

namespace UICommonMdl {

namespace {
const QLatin1String TextSeparator(",");
}

class CCheckBoxListViewPrivate
{
public:
    explicit CCheckBoxListViewPrivate(CCheckBoxListView *q);

    FyGUI::FyCheckBox *RowCheckBox(int iRow) const;
    void DeleteRowCheckBox(int iRow);
    bool RowMatches(int iRow, const QString &strData) const;

    CCheckBoxListView *const q_ptr;
    FyGUI::FyListView *m_pListView;
    FyGUI::FyStandardItemModel *m_pModel;
    FyGUI::FyCheckBox *m_pSelectAllCheckBox;
    PopupListNavigator *m_pNavigator;
};

CCheckBoxListViewPrivate::CCheckBoxListViewPrivate(CCheckBoxListView *q)
    : q_ptr(q)
    , m_pListView(nullptr)
    , m_pModel(new FyGUI::FyStandardItemModel)
    , m_pSelectAllCheckBox(nullptr)
    , m_pNavigator(nullptr)
{ }

CCheckBoxListView::CCheckBoxListView(QWidget *parent)
    : FyGUI::FyComboBoxPopupContainer(parent)
    , d(std::make_unique<CCheckBoxListViewPrivate>(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *pPanel = new QWidget(this);
    pPanel->setObjectName(QStringLiteral("wgtTop"));
    d->m_pListView = new FyGUI::FyListView(pPanel);
    d->m_pListView->setObjectName(QStringLiteral("m_pListView"));
    PopupListSetup::ConfigureList(d->m_pListView);
    d->m_pListView->setModel(d->m_pModel);
    d->m_pNavigator = new PopupListNavigator(
        this, d->m_pListView, PopupListNavigator::ClickRowButton(d->m_pListView), true);

    auto *pPanelLayout = new QVBoxLayout(pPanel);
    pPanelLayout->setSpacing(0);
    pPanelLayout->setContentsMargins(1, 1, 1, 1);
    pPanelLayout->addWidget(d->m_pListView);
    auto *pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(pPanel);

    setObjectName(QStringLiteral("CCheckBoxListView"));
    CommonFun::SetStyleSheet(this, QStringLiteral("UICommonModule/MultipleComboBox"), QString(),
                             QStringLiteral("UICommonModule/MultipleComboBox"));
}

CCheckBoxListView::~CCheckBoxListView()
{
    d->m_pNavigator->Detach();
    d->m_pListView->setModel(nullptr);
    delete d->m_pModel;
    d->m_pModel = nullptr;
}

void CCheckBoxListView::AppendItem(const QString &strText, const QVariant &data, ItemType_e type,
                                   Qt::CheckState state)
{
    if (!d->m_pModel || !d->m_pListView)
        return;
    auto *pItem = new QStandardItem;
    pItem->setData(static_cast<int>(type), CheckItemTypeRole);
    pItem->setData(data, CheckItemDataRole);
    d->m_pModel->appendRow(pItem);

    auto *pBox = new FyGUI::FyCheckBox(d->m_pListView);
    pBox->setText(strText);
    pBox->setToolTip(strText);
    pBox->setCheckable(true);
    pBox->setCheckState(state);
    connect(pBox, &FyGUI::FyCheckBox::clicked, this, &CCheckBoxListView::OnItemPress);
    d->m_pListView->setIndexWidget(pItem->index(), pBox);
    pBox->setFocusPolicy(Qt::NoFocus);
    if (type == ItemType_SelectAll)
        d->m_pSelectAllCheckBox = pBox;
}

void CCheckBoxListView::ModifyItem(const QString &strText, const QVariant &data)
{
    if (!d->m_pModel)
        return;
    const QString strData = data.toString();
    for (int iRow = 0; iRow < d->m_pModel->rowCount(); ++iRow) {
        if (!d->RowMatches(iRow, strData))
            continue;
        if (FyGUI::FyCheckBox *pBox = d->RowCheckBox(iRow)) {
            pBox->setText(strText);
            pBox->setToolTip(strText);
        }
    }
    UpdateShowText();
}

void CCheckBoxListView::DeleteItem(const QVariant &data)
{
    if (!d->m_pModel)
        return;
    const QString strData = data.toString();
    // From the last row down, so removing a row never moves one that is still to be checked.
    for (int iRow = d->m_pModel->rowCount() - 1; iRow >= 0; --iRow) {
        if (!d->RowMatches(iRow, strData))
            continue;
        FyGUI::FyCheckBox *pBox = d->RowCheckBox(iRow);
        if (!pBox)
            continue;
        if (pBox == d->m_pSelectAllCheckBox)
            d->m_pSelectAllCheckBox = nullptr;
        d->DeleteRowCheckBox(iRow);
        d->m_pModel->removeRows(iRow, 1);
    }
}

bool CCheckBoxListView::JudgeItemExist(const QVariant &data) const
{
    if (!d->m_pModel)
        return false;
    const QString strData = data.toString();
    for (int iRow = 0; iRow < d->m_pModel->rowCount(); ++iRow) {
        if (d->RowMatches(iRow, strData))
            return true;
    }
    return false;
}

void CCheckBoxListView::RemoveAllItem()
{
    if (!d->m_pModel)
        return;
    for (int iRow = d->m_pModel->rowCount() - 1; iRow >= 0; --iRow)
        d->DeleteRowCheckBox(iRow);
    d->m_pModel->clear();
    d->m_pSelectAllCheckBox = nullptr;
}

void CCheckBoxListView::GetAllData(std::vector<QVariant> &out) const
{
    if (!d->m_pModel)
        return;
    for (int iRow = 0; iRow < d->m_pModel->rowCount(); ++iRow) {
        if (d->RowCheckBox(iRow))
            out.push_back(d->m_pModel->index(iRow, 0).data(CheckItemDataRole));
    }
}

void CCheckBoxListView::GetAllCheckedData(std::vector<QVariant> &out) const
{
    if (!d->m_pModel)
        return;
    for (int iRow = 0; iRow < d->m_pModel->rowCount(); ++iRow) {
        const FyGUI::FyCheckBox *pBox = d->RowCheckBox(iRow);
        if (pBox && pBox->checkState() == Qt::Checked)
            out.push_back(d->m_pModel->index(iRow, 0).data(CheckItemDataRole));
    }
}

void CCheckBoxListView::GetCheckedStates(QString &strText, int &iCount) const
{
    if (!d->m_pModel)
        return;
    strText.clear();
    iCount = 0;
    for (int iRow = 0; iRow < d->m_pModel->rowCount(); ++iRow) {
        const QModelIndex index = d->m_pModel->index(iRow, 0);
        if (!index.isValid() || index.data(CheckItemTypeRole).toInt() == ItemType_SelectAll)
            continue;
        const FyGUI::FyCheckBox *pBox = d->RowCheckBox(iRow);
        if (!pBox || pBox->checkState() != Qt::Checked)
            continue;
        if (!strText.isEmpty())
            strText += TextSeparator;
        strText += pBox->text();
        ++iCount;
    }
}

void CCheckBoxListView::SetAllCheckState(bool bCheck)
{
    if (!d->m_pModel)
        return;
    for (int iRow = 0; iRow < d->m_pModel->rowCount(); ++iRow) {
        if (FyGUI::FyCheckBox *pBox = d->RowCheckBox(iRow))
            pBox->setCheckState(bCheck ? Qt::Checked : Qt::Unchecked);
    }
    UpdateShowText();
}

void CCheckBoxListView::SetAllCheckState(QString &strText, Qt::CheckState state)
{
    strText.clear();
    if (!d->m_pModel)
        return;
    for (int iRow = 0; iRow < d->m_pModel->rowCount(); ++iRow) {
        const QModelIndex index = d->m_pModel->index(iRow, 0);
        if (!index.isValid() || index.data(CheckItemTypeRole).toInt() == ItemType_SelectAll)
            continue;
        FyGUI::FyCheckBox *pBox = d->RowCheckBox(iRow);
        if (!pBox)
            continue;
        if (state == Qt::Checked) {
            if (!strText.isEmpty())
                strText += TextSeparator;
            strText += pBox->text();
        }
        pBox->setCheckState(state);
    }
}

void CCheckBoxListView::UpdateShowText()
{
    if (!d->m_pModel)
        return;
    QString strText;
    int iCount = 0;
    GetCheckedStates(strText, iCount);
    const bool bAllChecked = iCount == d->m_pModel->rowCount() - 1;
    if (d->m_pSelectAllCheckBox)
        d->m_pSelectAllCheckBox->setCheckState(bAllChecked ? Qt::Checked : Qt::Unchecked);
    Q_EMIT SignalItemClicked(strText);
    if (bAllChecked && d->m_pSelectAllCheckBox)
        Q_EMIT SignalHadSelectAll();
}

bool CCheckBoxListView::IsCheckAllItem() const
{
    return d->m_pSelectAllCheckBox && d->m_pSelectAllCheckBox->checkState() == Qt::Checked;
}

QModelIndex CCheckBoxListView::CetModelIndexByCheckBox(FyGUI::FyCheckBox *pBox) const
{
    if (!pBox || !d->m_pModel)
        return QModelIndex();
    for (int iRow = 0; iRow < d->m_pModel->rowCount(); ++iRow) {
        if (d->RowCheckBox(iRow) == pBox)
            return d->m_pModel->index(iRow, 0);
    }
    return QModelIndex();
}

void CCheckBoxListView::OnItemPress()
{
    if (!d->m_pModel || !qobject_cast<FyGUI::FyCheckBox *>(sender()))
        return;
    if (sender() != d->m_pSelectAllCheckBox) {
        UpdateShowText();
        return;
    }
    QString strText;
    SetAllCheckState(strText, d->m_pSelectAllCheckBox->checkState());
    Q_EMIT SignalItemClicked(strText);
    if (d->m_pSelectAllCheckBox && d->m_pSelectAllCheckBox->checkState() == Qt::Checked)
        Q_EMIT SignalHadSelectAll();
}

int CCheckBoxListView::GetNormalItemCount() const
{
    return PopupListSetup::CountRowsOtherThan(d->m_pModel, CheckItemTypeRole, ItemType_SelectAll);
}

FyGUI::FyCheckBox *CCheckBoxListViewPrivate::RowCheckBox(int iRow) const
{
    const QModelIndex index = m_pModel->index(iRow, 0);
    if (!index.isValid())
        return nullptr;
    return qobject_cast<FyGUI::FyCheckBox *>(m_pListView->indexWidget(index));
}

void CCheckBoxListViewPrivate::DeleteRowCheckBox(int iRow)
{
    FyGUI::FyCheckBox *pBox = RowCheckBox(iRow);
    if (!pBox)
        return;
    // Detached first, so the view never keeps a pointer to the deleted box.
    m_pListView->setIndexWidget(m_pModel->index(iRow, 0), nullptr);
    delete pBox;
}

bool CCheckBoxListViewPrivate::RowMatches(int iRow, const QString &strData) const
{
    const QStandardItem *pItem = m_pModel->item(iRow, 0);
    return pItem && pItem->data(CheckItemDataRole).toString() == strData;
}

} // namespace UICommonMdl
