// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/MultipleComboBox/MultiplePopView.h"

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
// Has to equal CMultipleComboBox::ItemType_All, since AppendItem receives the kind as a plain int.
const int AllRowKind = 1;
} // namespace

class CMultiplePopViewPrivate
{
public:
    explicit CMultiplePopViewPrivate(CMultiplePopView *q);

    FyGUI::FyCheckBox *RowCheckBox(int iRow) const;
    QModelIndex AllRowIndex() const;
    QString RowText(const QModelIndex &index) const;

    CMultiplePopView *const q_ptr;
    FyGUI::FyListView *m_pListView;
    FyGUI::FyStandardItemModel *m_pModel;
    PopupListNavigator *m_pNavigator;
};

CMultiplePopViewPrivate::CMultiplePopViewPrivate(CMultiplePopView *q)
    : q_ptr(q)
    , m_pListView(nullptr)
    , m_pModel(new FyGUI::FyStandardItemModel)
    , m_pNavigator(nullptr)
{ }

CMultiplePopView::CMultiplePopView(QWidget *parent)
    : FyGUI::FyComboBoxPopupContainer(parent)
    , d(std::make_unique<CMultiplePopViewPrivate>(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *pPanel = new QWidget(this);
    pPanel->setObjectName(QStringLiteral("wgtTop"));
    d->m_pListView = new FyGUI::FyListView(pPanel);
    d->m_pListView->setObjectName(QStringLiteral("m_pListView"));
    PopupListSetup::ConfigureList(d->m_pListView);
    d->m_pListView->setModel(d->m_pModel);
    connect(d->m_pListView, &QAbstractItemView::pressed, this,
            qOverload<QModelIndex>(&CMultiplePopView::OnItemPress));
    d->m_pNavigator = new PopupListNavigator(
        this, d->m_pListView, PopupListNavigator::ClickRowButton(d->m_pListView), true);

    auto *pPanelLayout = new QVBoxLayout(pPanel);
    pPanelLayout->setSpacing(0);
    pPanelLayout->setContentsMargins(1, 0, 1, 1);
    pPanelLayout->addWidget(d->m_pListView);
    auto *pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(pPanel);

    setObjectName(QStringLiteral("CMultiplePopView"));
    QString strStyle;
    if (CommonFun::loadStyleSheet(
            CommonFun::GetSkinPath(QStringLiteral("UICommonModule/MultipleComboBox"),
                                   objectName() + QStringLiteral(".qss")),
            strStyle))
        setStyleSheet(strStyle);
}

CMultiplePopView::~CMultiplePopView()
{
    d->m_pNavigator->Detach();
    d->m_pListView->setModel(nullptr);
    delete d->m_pModel;
    d->m_pModel = nullptr;
}

void CMultiplePopView::AppendItem(const QString &strText, const QVariant &id, int iType,
                                  Qt::CheckState state)
{
    if (!d->m_pModel)
        return;
    auto *pItem = new QStandardItem;
    pItem->setData(strText, ItemTextRole);
    pItem->setData(id, ItemIdRole);
    pItem->setData(iType, ItemKindRole);
    d->m_pModel->appendRow(pItem);

    auto *pBox = new FyGUI::FyCheckBox(d->m_pListView);
    pBox->setText(strText);
    pBox->setToolTip(strText);
    pBox->setCheckable(true);
    pBox->setCheckState(state);
    connect(pBox, &FyGUI::FyCheckBox::clicked, this, qOverload<>(&CMultiplePopView::OnItemPress));
    d->m_pListView->setIndexWidget(pItem->index(), pBox);
    pBox->setFocusPolicy(Qt::NoFocus);
}

void CMultiplePopView::SetSelectIndex(const QVector<QVariant> &ids)
{
    if (!d->m_pModel)
        return;
    QString strText;
    const QModelIndex allIndex = d->AllRowIndex();
    if (allIndex.isValid()) {
        if (ids.contains(allIndex.data(ItemIdRole))) {
            for (int iRow = 0; iRow < d->m_pModel->rowCount(); ++iRow)
                d->m_pModel->setData(d->m_pModel->index(iRow, 0), Qt::Checked, Qt::CheckStateRole);
            strText = d->RowText(allIndex);
        }
    } else {
        for (int iRow = 0; iRow < d->m_pModel->rowCount(); ++iRow) {
            const QModelIndex index = d->m_pModel->index(iRow, 0);
            if (index.data(ItemKindRole).toInt() == AllRowKind)
                continue;
            FyGUI::FyCheckBox *pBox = d->RowCheckBox(iRow);
            if (!pBox)
                continue;
            if (ids.contains(index.data(ItemIdRole))) {
                pBox->setCheckState(Qt::Checked);
                if (!strText.isEmpty())
                    strText += TextSeparator;
                strText += index.data(ItemTextRole).toString();
            } else {
                pBox->setCheckState(Qt::Unchecked);
            }
        }
    }
    Q_EMIT SignalTreeItemClicked(strText);
}

void CMultiplePopView::GetSelectIndex(QVector<QVariant> &ids) const
{
    if (!d->m_pModel)
        return;
    for (int iRow = 0; iRow < d->m_pModel->rowCount(); ++iRow) {
        const FyGUI::FyCheckBox *pBox = d->RowCheckBox(iRow);
        if (pBox && pBox->checkState() == Qt::Checked)
            ids.append(d->m_pModel->index(iRow, 0).data(ItemIdRole));
    }
}

void CMultiplePopView::GetCheckedStates(QString &strText, int &iCount) const
{
    if (!d->m_pModel)
        return;
    strText.clear();
    iCount = 0;
    for (int iRow = 0; iRow < d->m_pModel->rowCount(); ++iRow) {
        if (d->m_pModel->index(iRow, 0).data(ItemKindRole).toInt() == AllRowKind)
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

void CMultiplePopView::Clear()
{
    if (!d->m_pModel)
        return;
    for (int iRow = 0; iRow < d->m_pModel->rowCount(); ++iRow)
        d->m_pModel->setData(d->m_pModel->index(iRow, 0), Qt::Unchecked, Qt::CheckStateRole);
}

void CMultiplePopView::ClearData()
{
    if (!d->m_pModel)
        return;
    for (int iRow = d->m_pModel->rowCount() - 1; iRow >= 0; --iRow) {
        if (FyGUI::FyCheckBox *pBox = d->RowCheckBox(iRow)) {
            d->m_pListView->setIndexWidget(d->m_pModel->index(iRow, 0), nullptr);
            delete pBox;
        }
    }
    d->m_pModel->removeRows(0, d->m_pModel->rowCount());
}

void CMultiplePopView::SetPopTreeHeight(int iHeight)
{
    setFixedHeight(iHeight);
}

void CMultiplePopView::OnItemPress(QModelIndex index)
{
    if (!d->m_pModel || !index.isValid() || index.model() != d->m_pModel)
        return;
    const Qt::CheckState newState
        = index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    d->m_pModel->setData(index, newState, Qt::CheckStateRole);

    QString strText;
    if (index.data(ItemKindRole).toInt() == AllRowKind) {
        for (int iRow = 0; iRow < d->m_pModel->rowCount(); ++iRow)
            d->m_pModel->setData(d->m_pModel->index(iRow, 0), newState, Qt::CheckStateRole);
        if (newState == Qt::Checked)
            strText = d->RowText(index);
    } else {
        bool bMixed = false;
        for (int iRow = 0; iRow < d->m_pModel->rowCount(); ++iRow) {
            const QModelIndex rowIndex = d->m_pModel->index(iRow, 0);
            if (rowIndex.data(ItemKindRole).toInt() == AllRowKind)
                continue;
            const int iState = rowIndex.data(Qt::CheckStateRole).toInt();
            if (iState != newState)
                bMixed = true;
            if (iState == Qt::Checked) {
                if (!strText.isEmpty())
                    strText += TextSeparator;
                strText += d->RowText(rowIndex);
            }
        }
        const QModelIndex allIndex = d->AllRowIndex();
        if (allIndex.isValid()) {
            if (bMixed) {
                d->m_pModel->setData(allIndex, Qt::PartiallyChecked, Qt::CheckStateRole);
            } else {
                d->m_pModel->setData(allIndex, newState, Qt::CheckStateRole);
                if (newState == Qt::Checked)
                    strText = d->RowText(allIndex);
            }
        }
    }
    Q_EMIT SignalTreeItemClicked(strText);
}

void CMultiplePopView::OnItemPress()
{
    if (!d->m_pModel)
        return;
    QString strText;
    int iCount = 0;
    GetCheckedStates(strText, iCount);
    Q_EMIT SignalTreeItemClicked(strText);
}

int CMultiplePopView::GetNormalItemCount() const
{
    return PopupListSetup::CountRowsOtherThan(d->m_pModel, ItemKindRole, AllRowKind);
}

int CMultiplePopView::GetRowsHeight() const
{
    int iRows = 0;
    for (int iRow = 0; d->m_pModel && iRow < d->m_pModel->rowCount(); ++iRow)
        iRows += qMax(0, d->m_pListView->sizeHintForRow(iRow));
    // Everything around the list's viewport: the panel's margins and the list's frame.
    const QMargins panel = d->m_pListView->parentWidget()->layout()->contentsMargins();
    return iRows + 2 * d->m_pListView->frameWidth() + panel.top() + panel.bottom();
}

FyGUI::FyCheckBox *CMultiplePopViewPrivate::RowCheckBox(int iRow) const
{
    const QModelIndex index = m_pModel->index(iRow, 0);
    if (!index.isValid())
        return nullptr;
    return qobject_cast<FyGUI::FyCheckBox *>(m_pListView->indexWidget(index));
}

QModelIndex CMultiplePopViewPrivate::AllRowIndex() const
{
    if (m_pModel->rowCount() == 0)
        return QModelIndex();
    const QModelIndexList hits
        = m_pModel->match(m_pModel->index(0, 0), ItemKindRole, AllRowKind, 1, Qt::MatchFixedString);
    return hits.isEmpty() ? QModelIndex() : hits.first();
}

QString CMultiplePopViewPrivate::RowText(const QModelIndex &index) const
{
    // Rows appended here carry their text in the text role only.
    const QString strDisplay = index.data(Qt::DisplayRole).toString();
    return strDisplay.isEmpty() ? index.data(ItemTextRole).toString() : strDisplay;
}

} // namespace UICommonMdl
