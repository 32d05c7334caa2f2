// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "UI/MultipleComboBox/SearchBoxSortFilterProxyModel.h"

#include "FyGui/FyComboBoxPopupContainer.h"

#include <QModelIndex>
#include <QVariant>

namespace FyGUI {
class FyListView;
class FySearchEdit;
class FyStandardItemModel;
} // namespace FyGUI

namespace UICommonMdl {

// The pop-up of CSearchComboBox: a search field above the entries it narrows down.
class UICOMMONMODULE_EXPORT CSearchBoxListView : public FyGUI::FyComboBoxPopupContainer
{
    Q_OBJECT
public:
    explicit CSearchBoxListView(QWidget *parent = nullptr);
    ~CSearchBoxListView() override;

    void AppendItem(const QString &strText, const QVariant &data);
    void RemoveAllItem();

Q_SIGNALS:
    void SignalItemClicked(QString strItemName);

protected:
    void showEvent(QShowEvent *pEvent) override;

private Q_SLOTS:
    void OnSearchBtnClicked(QString &strText);
    void OnItemPress(QModelIndex index);

private:
    FyGUI::FyListView *m_pListView;
    FyGUI::FyStandardItemModel *m_pModel;
    FyGUI::FySearchEdit *m_pSearchEdit;
    CSearchBoxSortFilterProxyModel *m_pProxyModel;

    Q_DISABLE_COPY(CSearchBoxListView)
};

} // namespace UICommonMdl
