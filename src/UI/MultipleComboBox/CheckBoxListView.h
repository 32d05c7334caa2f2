// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyComboBoxPopupContainer.h"

#include <QModelIndex>
#include <QVariant>

#include <memory>
#include <vector>

namespace FyGUI {
class FyCheckBox;
class FyListView;
class FyStandardItemModel;
} // namespace FyGUI

namespace UICommonMdl {

class CCheckBoxListViewPrivate;

/**
 * The pop-up of CCheckComboBox: every row is a check box, optionally headed by a select-all
 * row. The shown text is the checked ordinary rows' texts joined by ",".
 *
 * Keyboard: Up and Down move the highlighted row one row, Home and End to the first and last,
 * Page Up and Page Down by a page, letters to the next row starting with them; Space and Enter
 * toggle the highlighted row as a click on its check box does; Escape closes the pop-up and
 * gives the focus back to the combo box. The pointer highlights the row under it, so keys and
 * pointer always show the same single row.
 */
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
    /** Both append to the vector; its earlier entries stay in front. */
    void GetAllData(std::vector<QVariant> &out) const;
    void GetAllCheckedData(std::vector<QVariant> &out) const;
    void GetCheckedStates(QString &strText, int &iCount) const;
    void SetAllCheckState(bool bCheck);
    void SetAllCheckState(QString &strText, Qt::CheckState state);
    void UpdateShowText();
    bool IsCheckAllItem() const;
    QModelIndex CetModelIndexByCheckBox(FyGUI::FyCheckBox *pBox) const;
    /// The number of ordinary rows (the select-all row not counted).
    /// \since 1.1
    int GetNormalItemCount() const;

Q_SIGNALS:
    void SignalItemClicked(QString strItemName);
    void SignalHadSelectAll();

protected Q_SLOTS:
    void OnItemPress();

private:
    const std::unique_ptr<CCheckBoxListViewPrivate> d;

    Q_DISABLE_COPY(CCheckBoxListView)
};

} // namespace UICommonMdl
