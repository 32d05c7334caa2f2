// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyComboBoxPopupContainer.h"

#include <QModelIndex>
#include <QVariant>
#include <QVector>

namespace FyGUI {
class FyCheckBox;
class FyListView;
class FyStandardItemModel;
} // namespace FyGUI

namespace UICommonMdl {

// The pop-up of CMultipleComboBox: rows with check boxes identified by id values and an
// optional all row. The check boxes carry the choice for appending, reading back and the
// shown text; a press on a row and Clear work on the model's check-state role.
class UICOMMONMODULE_EXPORT CMultiplePopView : public FyGUI::FyComboBoxPopupContainer
{
    Q_OBJECT
public:
    explicit CMultiplePopView(QWidget *parent = nullptr);
    ~CMultiplePopView() override;

    void AppendItem(const QString &strText, const QVariant &id, int iType,
                    Qt::CheckState state = Qt::Unchecked);
    void SetSelectIndex(const QVector<QVariant> &ids);
    // Appends; the vector's earlier entries stay in front.
    void GetSelectIndex(QVector<QVariant> &ids) const;
    void GetCheckedStates(QString &strText, int &iCount) const;
    void Clear();
    void ClearData();
    void SetPopTreeHeight(int iHeight);

Q_SIGNALS:
    void SignalTreeItemClicked(QString strItemName);

protected Q_SLOTS:
    void OnItemPress(QModelIndex index);
    void OnItemPress();

private:
    FyGUI::FyCheckBox *RowCheckBox(int iRow) const;
    QModelIndex AllRowIndex() const;
    QString RowText(const QModelIndex &index) const;

    FyGUI::FyListView *m_pListView;
    FyGUI::FyStandardItemModel *m_pModel;

    Q_DISABLE_COPY(CMultiplePopView)
};

} // namespace UICommonMdl
