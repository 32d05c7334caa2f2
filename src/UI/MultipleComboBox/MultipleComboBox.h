// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyCustomComboBox.h"

#include <QVariant>
#include <QVector>

#include <memory>

namespace UICommonMdl {

class CMultipleComboBoxPrivate;

/**
 * A combo box for choosing several entries by id; it shows the chosen entries' texts as its
 * only item.
 */
class UICOMMONMODULE_EXPORT CMultipleComboBox : public FyGUI::FyCustomComboBox
{
    Q_OBJECT
    /// \since 1.1
    Q_PROPERTY(bool showSummary READ GetShowSummary WRITE SetShowSummary)
    /// \since 1.1
    Q_PROPERTY(bool fitPopupToRows READ GetFitPopupToRows WRITE SetFitPopupToRows)
public:
    enum ItemType_e {
        ItemType_Normal = 0,
        ItemType_All = 1,
    };

    explicit CMultipleComboBox(QWidget *parent = nullptr);
    ~CMultipleComboBox() override;

    void InitView();
    void AppendItem(const QString &strText, const QVariant &id, ItemType_e type = ItemType_Normal);
    void SetSelectIndex(const QVector<QVariant> &ids);
    void GetSelectIndex(QVector<QVariant> &ids) const;
    void Clear();
    void ClearData();

    /// With summaries on, the field shows tr("All") while every ordinary entry's check box is
    /// checked and tr("%n selected") where the chosen entries' texts do not fit its width, and
    /// the tool tip lists them all; the item text stays the full list. Default off.
    /// \since 1.1
    void SetShowSummary(bool bOn);
    /// \since 1.1
    bool GetShowSummary() const;
    /// The text the field shows: currentText(), or its summary while summaries are on.
    /// \since 1.1
    QString GetDisplayText() const;
    /// When on, the open pop-up is only as tall as its rows need, up to the height it has
    /// without this option (from there on it scrolls). Default off: the pop-up keeps its
    /// height, at least the combo box's width, however few rows it has.
    /// \since 1.1
    void SetFitPopupToRows(bool bOn);
    /// \since 1.1
    bool GetFitPopupToRows() const;

    void showPopup() override;

protected:
    void resizeEvent(QResizeEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

private Q_SLOTS:
    void OnItemSelect(const QString &strName);

private:
    const std::unique_ptr<CMultipleComboBoxPrivate> d;

    Q_DISABLE_COPY(CMultipleComboBox)
};

} // namespace UICommonMdl
