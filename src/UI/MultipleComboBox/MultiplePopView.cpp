// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/MultipleComboBox/MultiplePopView.h"

#include "UI/Common/CommonFun.h"
#include "UI/MultipleComboBox/ListView.h"
#include "UI/MultipleComboBox/Private/PopupListSetup.h"
#include "UI/StandardItemModel/ItemDataRoles.h"

#include "FyGui/FyCheckBox.h"
#include "FyGui/FyStandardItemModel.h"

#include <QVBoxLayout>

namespace UICommonMdl {

namespace {
const QLatin1String TextSeparator(",");
const int AllRowKind = 1;
} // namespace

CMultiplePopView::CMultiplePopView(QWidget *parent)
    : FyGUI::FyComboBoxPopupContainer(parent)
    , m_pListView(nullptr)
    , m_pModel(new FyGUI::FyStandardItemModel)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *pPanel = new QWidget(this);
    pPanel->setObjectName(QStringLiteral("wgtTop"));
    m_pListView = new FyGUI::FyListView(pPanel);
    m_pListView->setObjectName(QStringLiteral("m_pListView"));
    PopupListSetup::ConfigureList(m_pListView);
    m_pListView->setModel(m_pModel);
    connect(m_pListView, &QAbstractItemView::pressed, this,
            qOverload<QModelIndex>(&CMultiplePopView::OnItemPress));

    auto *pPanelLayout = new QVBoxLayout(pPanel);
    pPanelLayout->setSpacing(0);
    pPanelLayout->setContentsMargins(1, 0, 1, 1);
    pPanelLayout->addWidget(m_pListView);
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
    m_pListView->setModel(nullptr);
    delete m_pModel;
    m_pModel = nullptr;
}

void CMultiplePopView::AppendItem(const QString &strText, const QVariant &id, int iType,
                                  Qt::CheckState state)
{
    if (!m_pModel)
        return;
    auto *pItem = new QStandardItem;
    pItem->setData(strText, ItemTextRole);
    pItem->setData(id, ItemIdRole);
    pItem->setData(iType, ItemKindRole);
    m_pModel->appendRow(pItem);

    auto *pBox = new FyGUI::FyCheckBox(m_pListView);
    pBox->setText(strText);
    pBox->setToolTip(strText);
    pBox->setCheckable(true);
    pBox->setCheckState(state);
    connect(pBox, &FyGUI::FyCheckBox::clicked, this, qOverload<>(&CMultiplePopView::OnItemPress));
    m_pListView->setIndexWidget(pItem->index(), pBox);
    pBox->setFocusPolicy(Qt::NoFocus);
}

void CMultiplePopView::SetSelectIndex(const QVector<QVariant> &ids)
{
    if (!m_pModel)
        return;
    QString strText;
    const QModelIndex allIndex = AllRowIndex();
    if (allIndex.isValid()) {
        if (ids.contains(allIndex.data(ItemIdRole))) {
            for (int iRow = 0; iRow < m_pModel->rowCount(); ++iRow)
                m_pModel->setData(m_pModel->index(iRow, 0), Qt::Checked, Qt::CheckStateRole);
            strText = RowText(allIndex);
        }
    } else {
        for (int iRow = 0; iRow < m_pModel->rowCount(); ++iRow) {
            const QModelIndex index = m_pModel->index(iRow, 0);
            if (index.data(ItemKindRole).toInt() == AllRowKind)
                continue;
            FyGUI::FyCheckBox *pBox = RowCheckBox(iRow);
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
    if (!m_pModel)
        return;
    for (int iRow = 0; iRow < m_pModel->rowCount(); ++iRow) {
        const FyGUI::FyCheckBox *pBox = RowCheckBox(iRow);
        if (pBox && pBox->checkState() == Qt::Checked)
            ids.append(m_pModel->index(iRow, 0).data(ItemIdRole));
    }
}

void CMultiplePopView::GetCheckedStates(QString &strText, int &iCount) const
{
    if (!m_pModel)
        return;
    strText.clear();
    iCount = 0;
    for (int iRow = 0; iRow < m_pModel->rowCount(); ++iRow) {
        if (m_pModel->index(iRow, 0).data(ItemKindRole).toInt() == AllRowKind)
            continue;
        const FyGUI::FyCheckBox *pBox = RowCheckBox(iRow);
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
    if (!m_pModel)
        return;
    for (int iRow = 0; iRow < m_pModel->rowCount(); ++iRow)
        m_pModel->setData(m_pModel->index(iRow, 0), Qt::Unchecked, Qt::CheckStateRole);
}

void CMultiplePopView::ClearData()
{
    if (!m_pModel)
        return;
    for (int iRow = m_pModel->rowCount() - 1; iRow >= 0; --iRow) {
        if (FyGUI::FyCheckBox *pBox = RowCheckBox(iRow)) {
            m_pListView->setIndexWidget(m_pModel->index(iRow, 0), nullptr);
            delete pBox;
        }
    }
    m_pModel->removeRows(0, m_pModel->rowCount());
}

void CMultiplePopView::SetPopTreeHeight(int iHeight)
{
    setFixedHeight(iHeight);
}

void CMultiplePopView::OnItemPress(QModelIndex index)
{
    if (!m_pModel || !index.isValid() || index.model() != m_pModel)
        return;
    const Qt::CheckState newState
        = index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    m_pModel->setData(index, newState, Qt::CheckStateRole);

    QString strText;
    if (index.data(ItemKindRole).toInt() == AllRowKind) {
        for (int iRow = 0; iRow < m_pModel->rowCount(); ++iRow)
            m_pModel->setData(m_pModel->index(iRow, 0), newState, Qt::CheckStateRole);
        if (newState == Qt::Checked)
            strText = RowText(index);
    } else {
        bool bMixed = false;
        for (int iRow = 0; iRow < m_pModel->rowCount(); ++iRow) {
            const QModelIndex rowIndex = m_pModel->index(iRow, 0);
            if (rowIndex.data(ItemKindRole).toInt() == AllRowKind)
                continue;
            const int iState = rowIndex.data(Qt::CheckStateRole).toInt();
            if (iState != newState)
                bMixed = true;
            if (iState == Qt::Checked) {
                if (!strText.isEmpty())
                    strText += TextSeparator;
                strText += RowText(rowIndex);
            }
        }
        const QModelIndex allIndex = AllRowIndex();
        if (allIndex.isValid()) {
            if (bMixed) {
                m_pModel->setData(allIndex, Qt::PartiallyChecked, Qt::CheckStateRole);
            } else {
                m_pModel->setData(allIndex, newState, Qt::CheckStateRole);
                if (newState == Qt::Checked)
                    strText = RowText(allIndex);
            }
        }
    }
    Q_EMIT SignalTreeItemClicked(strText);
}

void CMultiplePopView::OnItemPress()
{
    if (!m_pModel)
        return;
    QString strText;
    int iCount = 0;
    GetCheckedStates(strText, iCount);
    Q_EMIT SignalTreeItemClicked(strText);
}

FyGUI::FyCheckBox *CMultiplePopView::RowCheckBox(int iRow) const
{
    const QModelIndex index = m_pModel->index(iRow, 0);
    if (!index.isValid())
        return nullptr;
    return qobject_cast<FyGUI::FyCheckBox *>(m_pListView->indexWidget(index));
}

QModelIndex CMultiplePopView::AllRowIndex() const
{
    if (m_pModel->rowCount() == 0)
        return QModelIndex();
    const QModelIndexList hits
        = m_pModel->match(m_pModel->index(0, 0), ItemKindRole, AllRowKind, 1, Qt::MatchFixedString);
    return hits.isEmpty() ? QModelIndex() : hits.first();
}

QString CMultiplePopView::RowText(const QModelIndex &index) const
{
    // Rows appended here carry their text in the text role only.
    const QString strDisplay = index.data(Qt::DisplayRole).toString();
    return strDisplay.isEmpty() ? index.data(ItemTextRole).toString() : strDisplay;
}

} // namespace UICommonMdl
