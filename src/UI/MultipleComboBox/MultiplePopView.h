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
    explicit CMultiplePopView(QWidget *parent = nullptr);
    ~CMultiplePopView() override;

    void AppendItem(const QString &strText, const QVariant &id, int iType,
                    Qt::CheckState state = Qt::Unchecked);
    void SetSelectIndex(const QVector<QVariant> &ids);
    /** Appends; the vector's earlier entries stay in front. */
    void GetSelectIndex(QVector<QVariant> &ids) const;
    void GetCheckedStates(QString &strText, int &iCount) const;
    void Clear();
    void ClearData();
    void SetPopTreeHeight(int iHeight);
    /// The number of ordinary rows (the all row not counted).
    /// \since 1.1
    int GetNormalItemCount() const;
    /// The height the rows need in the pop-up, its frame included, in pixels.
    /// \since 1.1
    int GetRowsHeight() const;

Q_SIGNALS:
    void SignalTreeItemClicked(QString strItemName);

protected Q_SLOTS:
    void OnItemPress(QModelIndex index);
    void OnItemPress();

private:
    const std::unique_ptr<CMultiplePopViewPrivate> d;

    Q_DISABLE_COPY(CMultiplePopView)
};

} // namespace UICommonMdl
