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
    /**
     * The kind of a row: an ordinary row, or the select-all row that checks or unchecks all
     * others.
     */
    enum ItemType_e {
        ItemType_Normal = 0, ///< an ordinary row
        ItemType_SelectAll = 1, ///< the row that checks or unchecks all others
    };

    /** Creates an empty pop-up. */
    explicit CCheckBoxListView(QWidget *parent = nullptr);
    ~CCheckBoxListView() override;

    /**
     * Appends a check-box row with text (also its tool tip), the data that identifies it, its kind
     * and check state.
     */
    void AppendItem(const QString &strText, const QVariant &data, ItemType_e type = ItemType_Normal,
                    Qt::CheckState state = Qt::Unchecked);
    /**
     * Sets the text of every row whose data (compared as strings) equals data, then emits
     * SignalItemClicked with the new shown text.
     */
    void ModifyItem(const QString &strText, const QVariant &data);
    /** Removes every row whose data (compared as strings) equals data. */
    void DeleteItem(const QVariant &data);
    /** Whether a row's data (compared as strings) equals data. */
    bool JudgeItemExist(const QVariant &data) const;
    /** Removes every row, the select-all row too; emits nothing. */
    void RemoveAllItem();
    /** Appends every row's data in row order; the vector's earlier entries stay in front. */
    void GetAllData(std::vector<QVariant> &out) const;
    /** Appends the data of every checked row, in row order. */
    void GetAllCheckedData(std::vector<QVariant> &out) const;
    /**
     * Sets strText to the checked ordinary rows' texts joined by "," and iCount to their number;
     * both untouched without a model.
     */
    void GetCheckedStates(QString &strText, int &iCount) const;
    /**
     * Checks or unchecks every row, then emits SignalItemClicked (and SignalHadSelectAll when all
     * are checked with a select-all row).
     */
    void SetAllCheckState(bool bCheck);
    /**
     * Gives every ordinary row the state; strText becomes the joined texts when state is
     * Qt::Checked, empty otherwise. Emits nothing.
     */
    void SetAllCheckState(QString &strText, Qt::CheckState state);
    /**
     * Checks the select-all row exactly when all ordinary rows are checked and emits
     * SignalItemClicked with the shown text, then SignalHadSelectAll when all are checked with a
     * select-all row.
     */
    void UpdateShowText();
    /** Whether the select-all row exists and is checked. */
    bool IsCheckAllItem() const;
    /** The model index of pBox's row; an invalid index for null or a check box of no row. */
    QModelIndex CetModelIndexByCheckBox(FyGUI::FyCheckBox *pBox) const;
    /// The number of ordinary rows (the select-all row not counted).
    /// \since 1.1
    int GetNormalItemCount() const;

Q_SIGNALS:
    /**
     * The checked rows changed; strItemName is the new shown text (the checked ordinary rows'
     * texts joined by ",").
     */
    void SignalItemClicked(QString strItemName);
    /** Every ordinary row became checked while a select-all row exists. */
    void SignalHadSelectAll();

protected Q_SLOTS:
    /**
     * A row's check box was toggled: updates the select-all row or, for it, all others, and emits
     * the signals.
     */
    void OnItemPress();

private:
    const std::unique_ptr<CCheckBoxListViewPrivate> d;

    Q_DISABLE_COPY(CCheckBoxListView)
};

} // namespace UICommonMdl
