// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "UI/MultipleComboBox/CheckBoxListView.h"

#include "FyGui/FyCustomComboBox.h"

#include <memory>

namespace UICommonMdl {

class CCheckComboBoxPrivate;

/**
 * A combo box for choosing several entries at once; it shows the checked entries' texts
 * joined by "," as its only item.
 *
 * \code
 * auto *pCombo = new CCheckComboBox(pParent);
 * pCombo->AppendItem(tr("All channels"), 0, CCheckBoxListView::ItemType_SelectAll);
 * pCombo->AppendItem(tr("Lobby"), 1);
 * pCombo->SetShowSummary(true); // "All" or "2 selected" where the names do not fit
 * \endcode
 */
class UICOMMONMODULE_EXPORT CCheckComboBox : public FyGUI::FyCustomComboBox
{
    Q_OBJECT
    /// \since 1.1
    Q_PROPERTY(bool showSummary READ GetShowSummary WRITE SetShowSummary)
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

    /// With summaries on, the field shows tr("All") while every ordinary entry is checked and
    /// tr("%n selected") where the checked entries' texts do not fit its width; the item text,
    /// the signals and the tool tip (the full list) stay as they are. Default off.
    /// \since 1.1
    void SetShowSummary(bool bOn);
    /// \since 1.1
    bool GetShowSummary() const;
    /// The text the field shows: currentText(), or its summary while summaries are on.
    /// \since 1.1
    QString GetDisplayText() const;

Q_SIGNALS:
    void SgnHadSelectAllItem();
    void SignalItemClicked(const QString &strItemName);

protected:
    void resizeEvent(QResizeEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

private Q_SLOTS:
    void OnItemSelect(const QString &strName);

private:
    const std::unique_ptr<CCheckComboBoxPrivate> d;

    Q_DISABLE_COPY(CCheckComboBox)
};

} // namespace UICommonMdl
