// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyComboBoxPopupContainer.h"

#include <QModelIndex>
#include <QVariant>

#include <vector>

namespace FyGUI {
class FyCheckBox;
class FyListView;
class FyStandardItemModel;
} // namespace FyGUI

namespace UICommonMdl {

// The pop-up of CCheckComboBox: every row is a check box, optionally headed by a select-all
// row. The shown text is the checked ordinary rows' texts joined by ",".
class UICOMMONMODULE_EXPORT CCheckBoxListView : public FyGUI::FyComboBoxPopupContainer
{
    Q_OBJECT
public:
    enum ItemType_e {
        ItemType_Normal = 0,
        ItemType_SelectAll = 1,
    };

    explicit CCheckBoxListView(QWidget *parent = nullptr);
    ~CCheckBoxListView() override;

    void AppendItem(const QString &strText, const QVariant &data, ItemType_e type = ItemType_Normal,
                    Qt::CheckState state = Qt::Unchecked);
    void ModifyItem(const QString &strText, const QVariant &data);
    void DeleteItem(const QVariant &data);
    bool JudgeItemExist(const QVariant &data) const;
    void RemoveAllItem();
    // Both append to the vector; its earlier entries stay in front.
    void GetAllData(std::vector<QVariant> &out) const;
    void GetAllCheckedData(std::vector<QVariant> &out) const;
    void GetCheckedStates(QString &strText, int &iCount) const;
    void SetAllCheckState(bool bCheck);
    void SetAllCheckState(QString &strText, Qt::CheckState state);
    void UpdateShowText();
    bool IsCheckAllItem() const;
    QModelIndex CetModelIndexByCheckBox(FyGUI::FyCheckBox *pBox) const;

Q_SIGNALS:
    void SignalItemClicked(QString strItemName);
    void SignalHadSelectAll();

protected Q_SLOTS:
    void OnItemPress();

private:
    FyGUI::FyCheckBox *RowCheckBox(int iRow) const;
    void DeleteRowCheckBox(int iRow);
    bool RowMatches(int iRow, const QString &strData) const;

    FyGUI::FyListView *m_pListView;
    FyGUI::FyStandardItemModel *m_pModel;
    FyGUI::FyCheckBox *m_pSelectAllCheckBox;

    Q_DISABLE_COPY(CCheckBoxListView)
};

} // namespace UICommonMdl
