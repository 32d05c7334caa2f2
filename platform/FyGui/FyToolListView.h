// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QIcon>
#include <QListView>

#include <memory>

class QMovie;
class QStandardItemModel;

namespace FyGUI {

class FyToolListViewPrivate;

/**
 * A narrow column of item icons. Items are numbered in the order of AddItem; a click on an
 * item reports its number, programmatic changes report nothing. Each item can play an
 * animated image in place of its icon.
 */
class FYGUI_EXPORT FyToolListView : public QListView
{
    Q_OBJECT
public:
    /** Creates the column without items and with the default item height. */
    explicit FyToolListView(QWidget *parent = nullptr);
    ~FyToolListView() override;

    /** Returns the new item's number. */
    int AddItem(const QIcon &icon, const QString &strText);
    /** Sets an item's icon; nothing for an unknown item. */
    void SetItemIcon(int iIndex, const QIcon &icon);
    /** Sets an item's text (its tool tip unless one is set); nothing for an unknown item. */
    void SetItemText(int iIndex, const QString &strText);
    /** An empty tool tip falls back to the item text. */
    void SetItemToolTip(int iIndex, const QString &strToolTip);
    /** Shows or hides an item; nothing for an unknown item. */
    void SetItemVisible(int iIndex, bool bVisible);
    /** Makes an item the current one without emitting SignalClickedItem. */
    void SetCurrentIndex(int iIndex);
    /**
     * Loads the animated image shown while the item's movie is enabled; an empty path
     * removes the movie.
     */
    void SetMoviePath(int iIndex, QString strPath);
    /** Starts or stops an item's animated image (see SetMoviePath). */
    void EnableMovie(int iIndex, bool bEnable);

    /** Returns the number of items. */
    int GetItemCount() const;
    /** Returns the current item's number, -1 when there is none. */
    int GetCurrentIndex() const;
    /** Returns an item's text, empty for an unknown item. */
    QString GetItemText(int iIndex) const;
    /** Returns an item's icon, a null icon for an unknown item. */
    QIcon GetItemIcon(int iIndex) const;
    /** Returns whether an item is shown; false for an unknown item. */
    bool IsItemVisible(int iIndex) const;
    /** Returns whether an item's animated image is playing. */
    bool IsMovieRunning(int iIndex) const;
    /** The icon painted right now: the movie frame while the movie runs, else the item icon. */
    QIcon GetShownIcon(int iIndex) const;
    /** Rectangle of the item in viewport coordinates; empty for a hidden or unknown item. */
    QRect GetItemRect(int iIndex) const;

    /** Sets the height of every item, in pixels. */
    void SetItemHeight(int iHeight);
    /** Returns the height of every item, in pixels. */
    int GetItemHeight() const;

Q_SIGNALS:
    /** The user clicked item iIndex. */
    void SignalClickedItem(int iIndex);

private:
    bool IsValidIndex(int iIndex) const;
    void UpdateToolTip(int iIndex);
    void ShowMovieFrame(int iIndex);

    Q_DISABLE_COPY(FyToolListView)

    const std::unique_ptr<FyToolListViewPrivate> d;
};

} // namespace FyGUI
