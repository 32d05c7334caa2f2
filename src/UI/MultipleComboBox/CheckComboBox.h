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

    /// Makes the check-box pop-up (once) and installs it; the constructor calls it.
    void InitView();
    /// Appends an entry to the pop-up (see CCheckBoxListView::AppendItem).
    void AppendItem(const QString &strText, const QVariant &data,
                    CCheckBoxListView::ItemType_e type = CCheckBoxListView::ItemType_Normal,
                    Qt::CheckState state = Qt::Unchecked);
    /// Renames the entries whose data equals data; emits SignalItemClicked with the new text.
    void ModifyItem(const QString &strText, const QVariant &data);
    /// Removes the entries whose data equals data.
    void DeleteItem(const QVariant &data);
    /// Whether an entry's data equals data; false without a pop-up.
    bool JudgeItemExist(const QVariant &data) const;
    /// Removes every entry.
    void RemoveAllItem();
    /// Appends every entry's data in order.
    void GetAllData(std::vector<QVariant> &out) const;
    /// Appends the checked entries' data in order.
    void GetAllCheckedData(std::vector<QVariant> &out) const;
    /// Checks or unchecks every entry; emits SignalItemClicked (and SgnHadSelectAllItem when all
    /// are checked with a select-all entry).
    void SetAllCheckState(bool bCheck);
    /// Whether the select-all entry exists and is checked.
    bool IsCheckAllItem() const;
    /// The pop-up's minimum height, in pixels.
    void SetPopupViewMinimumHeight(int iHeight);
    /// Shows strText as the field's only item and its tool tip; emits nothing.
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
    /// Every ordinary entry became checked while a select-all entry exists.
    void SgnHadSelectAllItem();
    /// The checked entries changed; strItemName is the new text (their texts joined by ",").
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
