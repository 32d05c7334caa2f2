// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyComboBoxPopupContainer.h"

#include <QModelIndex>
#include <QVariant>
#include <QVector>

#include <memory>

namespace FyGUI {
class FyCheckBox;
class FyListView;
class FyStandardItemModel;
} // namespace FyGUI

namespace UICommonMdl {

class CMultiplePopViewPrivate;

/**
 * The pop-up of CMultipleComboBox: rows with check boxes identified by id values and an
 * optional all row. The check boxes carry the choice for appending, reading back and the
 * shown text; a press on a row and Clear work on the model's check-state role.
 *
 * Keyboard: Up, Down, Home, End, the page keys and first letters move the highlighted row;
 * Space and Enter toggle its check box as a click does; Escape closes the pop-up and gives the
 * focus back to the combo box. The pointer highlights the row under it.
 */
class UICOMMONMODULE_EXPORT CMultiplePopView : public FyGUI::FyComboBoxPopupContainer
{
    Q_OBJECT
public:
    /** Creates an empty pop-up. */
    explicit CMultiplePopView(QWidget *parent = nullptr);
    ~CMultiplePopView() override;

    /**
     * Appends a row with a check box: text (also its tool tip), the id that identifies it, its
     * kind (ItemType_Normal or ItemType_All of CMultipleComboBox) and its check state.
     */
    void AppendItem(const QString &strText, const QVariant &id, int iType,
                    Qt::CheckState state = Qt::Unchecked);
    /**
     * Without an all row, checks exactly the rows whose id is in ids; with one, marks every row
     * checked when ids holds the all row's id. Emits SignalTreeItemClicked with the chosen rows'
     * texts joined by "," (the all row's text for all).
     */
    void SetSelectIndex(const QVector<QVariant> &ids);
    /** Appends; the vector's earlier entries stay in front. */
    void GetSelectIndex(QVector<QVariant> &ids) const;
    /**
     * Sets strText to the checked ordinary rows' texts joined by "," and iCount to their number;
     * both untouched without a model.
     */
    void GetCheckedStates(QString &strText, int &iCount) const;
    /** Marks every row unchecked in the model's check-state role; emits nothing. */
    void Clear();
    /** Removes every row with its check box; emits nothing. */
    void ClearData();
    /** Fixes the pop-up's height, in pixels. */
    void SetPopTreeHeight(int iHeight);
    /// The number of ordinary rows (the all row not counted).
    /// \since 1.1
    int GetNormalItemCount() const;
    /// The height the rows need in the pop-up, its frame included, in pixels.
    /// \since 1.1
    int GetRowsHeight() const;

Q_SIGNALS:
    /**
     * The choice changed; strItemName is the chosen rows' texts joined by "," (the all row's text
     * when all are chosen), empty for none.
     */
    void SignalTreeItemClicked(QString strItemName);

protected Q_SLOTS:
    /**
     * Toggles the row at index in the model's check-state role (for the all row, every row), sets
     * the all row to checked, unchecked or partly checked, and emits SignalTreeItemClicked.
     */
    void OnItemPress(QModelIndex index);
    /** A row's check box was clicked: emits SignalTreeItemClicked with the checked rows' texts. */
    void OnItemPress();

private:
    const std::unique_ptr<CMultiplePopViewPrivate> d;

    Q_DISABLE_COPY(CMultiplePopView)
};

} // namespace UICommonMdl
