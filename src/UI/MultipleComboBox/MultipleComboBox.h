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
    /** The kind of an entry: an ordinary one, or the all entry that chooses every one. */
    enum ItemType_e {
        ItemType_Normal = 0, ///< an ordinary entry
        ItemType_All = 1, ///< the entry that chooses every entry
    };

    /** Creates an empty combo box with its pop-up. */
    explicit CMultipleComboBox(QWidget *parent = nullptr);
    ~CMultipleComboBox() override;

    /**
     * Makes the pop-up (once), sizes it to the combo box's width and installs it; the constructor
     * calls it.
     */
    void InitView();
    /** Appends an unchecked entry with text, the id that identifies it and its kind. */
    void AppendItem(const QString &strText, const QVariant &id, ItemType_e type = ItemType_Normal);
    /**
     * Chooses the entries whose id is in ids (see CMultiplePopView::SetSelectIndex); the field
     * shows their texts.
     */
    void SetSelectIndex(const QVector<QVariant> &ids);
    /** Appends the ids of the checked entries in order. */
    void GetSelectIndex(QVector<QVariant> &ids) const;
    /** Unchecks every entry in the pop-up's model and clears the field's item. */
    void Clear();
    /** Removes every entry from the pop-up. */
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

    /** Opens the pop-up; with SetFitPopupToRows, shortens it to the height its rows need. */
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
