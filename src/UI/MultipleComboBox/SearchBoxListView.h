// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "UI/MultipleComboBox/SearchBoxSortFilterProxyModel.h"

#include "FyGui/FyComboBoxPopupContainer.h"

#include <QModelIndex>
#include <QVariant>

#include <memory>

namespace FyGUI {
class FyListView;
class FySearchEdit;
class FyStandardItemModel;
} // namespace FyGUI

namespace UICommonMdl {

class CSearchBoxListViewPrivate;

/**
 * The pop-up of CSearchComboBox: a search field above the entries it narrows down.
 *
 * Keyboard: the search field keeps the focus; Up, Down and the page keys move the highlighted
 * result (a search highlights its first result), Enter picks it, Escape closes the pop-up
 * and gives the focus back to the combo box. The pointer highlights the result under it. While
 * a search finds nothing the list shows GetNoMatchText().
 */
class UICOMMONMODULE_EXPORT CSearchBoxListView : public FyGUI::FyComboBoxPopupContainer
{
    Q_OBJECT
    /// \since 1.1
    Q_PROPERTY(Qt::CaseSensitivity filterCaseSensitivity READ GetFilterCaseSensitivity WRITE
                   SetFilterCaseSensitivity)
    /// \since 1.1
    Q_PROPERTY(QString noMatchText READ GetNoMatchText WRITE SetNoMatchText)
public:
    explicit CSearchBoxListView(QWidget *parent = nullptr);
    ~CSearchBoxListView() override;

    /// Appends an entry with text and data (1 hides it during a search).
    void AppendItem(const QString &strText, const QVariant &data);
    /// Removes every entry.
    void RemoveAllItem();

    /// Whether the search tells upper from lower case. Default Qt::CaseSensitive; a change
    /// filters the entries again at once with the search text in force.
    /// \since 1.1
    void SetFilterCaseSensitivity(Qt::CaseSensitivity eSensitivity);
    /// \since 1.1
    Qt::CaseSensitivity GetFilterCaseSensitivity() const;
    /// The text the list shows while a search finds no entry. Default tr("No matching
    /// entries"); an empty text shows nothing.
    /// \since 1.1
    void SetNoMatchText(const QString &strText);
    /// \since 1.1
    QString GetNoMatchText() const;

Q_SIGNALS:
    /// The user picked the entry with the text strItemName, by click or Enter.
    void SignalItemClicked(QString strItemName);

protected:
    void showEvent(QShowEvent *pEvent) override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private Q_SLOTS:
    void OnSearchBtnClicked(QString &strText);
    void OnItemPress(QModelIndex index);

private:
    const std::unique_ptr<CSearchBoxListViewPrivate> d;

    Q_DISABLE_COPY(CSearchBoxListView)
};

} // namespace UICommonMdl
