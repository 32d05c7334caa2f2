// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QStyledItemDelegate>

#include <functional>
#include <memory>

class QAbstractItemView;

namespace UICommonMdl {

class PopupListNavigatorPrivate;

// Keyboard and pointer rules of a combo box's pop-up list: one current row, moved by the arrow
// keys, Home, End, the page keys, type-ahead on the rows' first letters and the pointer alike,
// and drawn as the only highlighted row. As the list's delegate it paints that highlight; as an
// event filter on the pop-up, the list and a field of the pop-up it takes the keys. Escape, F4,
// Alt+Up and Alt+Down close the pop-up and give the focus back to its combo box.
class PopupListNavigator : public QStyledItemDelegate
{
public:
    // What Enter (and Space, where it acts) does to the current row.
    using RowAction = std::function<void(const QModelIndex &)>;

    // bSpaceActs: Space acts on the current row like Enter (check lists); otherwise it is left
    // to the widget that has the focus. The navigator becomes the list's delegate.
    PopupListNavigator(QWidget *pPopup, QAbstractItemView *pList, RowAction action,
                       bool bSpaceActs);
    ~PopupListNavigator() override;

    // The action of check lists: a click on the check box placed over the row, as the pointer
    // gives it.
    static RowAction ClickRowButton(QAbstractItemView *pList);

    // A field of the pop-up that keeps the focus (the search field): it keeps its own keys
    // except Up, Down, the page keys, Escape and, while a row is current, Enter.
    void WatchField(QWidget *pField);
    // Stops taking events; the pop-up calls it first thing in its destructor, so nothing is
    // handled while its widgets are going.
    void Detach();
    // The list's current row, -1 for none.
    int CurrentRow() const;
    // Makes iRow (a row of the list's model) the current row; -1 clears it.
    void SetCurrentRow(int iRow);

    void paint(QPainter *pPainter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    friend class PopupListNavigatorPrivate;
    const std::unique_ptr<PopupListNavigatorPrivate> d;

    Q_DISABLE_COPY(PopupListNavigator)
};

} // namespace UICommonMdl
