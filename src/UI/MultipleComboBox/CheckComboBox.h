// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "UI/MultipleComboBox/CheckBoxListView.h"

#include "FyGui/FyCustomComboBox.h"

namespace UICommonMdl {

// A combo box for choosing several entries at once; it shows the checked entries' texts
// joined by "," as its only item.
class UICOMMONMODULE_EXPORT CCheckComboBox : public FyGUI::FyCustomComboBox
{
    Q_OBJECT
public:
    explicit CCheckComboBox(QWidget *parent = nullptr);
    ~CCheckComboBox() override;

    void InitView();
    void AppendItem(const QString &strText, const QVariant &data,
                    CCheckBoxListView::ItemType_e type = CCheckBoxListView::ItemType_Normal,
                    Qt::CheckState state = Qt::Unchecked);
    void ModifyItem(const QString &strText, const QVariant &data);
    void DeleteItem(const QVariant &data);
    bool JudgeItemExist(const QVariant &data) const;
    void RemoveAllItem();
    void GetAllData(std::vector<QVariant> &out) const;
    void GetAllCheckedData(std::vector<QVariant> &out) const;
    void SetAllCheckState(bool bCheck);
    bool IsCheckAllItem() const;
    void SetPopupViewMinimumHeight(int iHeight);
    void SetCurrentText(const QString &strText);

Q_SIGNALS:
    void SgnHadSelectAllItem();
    void SignalItemClicked(const QString &strItemName);

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private Q_SLOTS:
    void OnItemSelect(const QString &strName);

private:
    CCheckBoxListView *m_pCheckBoxListView;

    Q_DISABLE_COPY(CCheckComboBox)
};

} // namespace UICommonMdl
