#pragma once

#include "FyGui/FyGui_export.h"

#include <QIcon>
#include <QListView>

#include <memory>

class QMovie;
class QStandardItemModel;

namespace FyGUI {

class FyToolListViewPrivate;

// A narrow column of item icons. Items are numbered in the order of AddItem; a click on an
// item reports its number, programmatic changes report nothing. Each item can play an
// animated image in place of its icon.
class FYGUI_EXPORT FyToolListView : public QListView
{
    Q_OBJECT
public:
    explicit FyToolListView(QWidget *parent = nullptr);
    ~FyToolListView() override;

    // Returns the new item's number.
    int AddItem(const QIcon &icon, const QString &strText);
    void SetItemIcon(int iIndex, const QIcon &icon);
    void SetItemText(int iIndex, const QString &strText);
    // An empty tool tip falls back to the item text.
    void SetItemToolTip(int iIndex, const QString &strToolTip);
    void SetItemVisible(int iIndex, bool bVisible);
    void SetCurrentIndex(int iIndex);
    // Loads the animated image shown while the item's movie is enabled; an empty path
    // removes the movie.
    void SetMoviePath(int iIndex, QString strPath);
    void EnableMovie(int iIndex, bool bEnable);

    int GetItemCount() const;
    int GetCurrentIndex() const;
    QString GetItemText(int iIndex) const;
    QIcon GetItemIcon(int iIndex) const;
    bool IsItemVisible(int iIndex) const;
    bool IsMovieRunning(int iIndex) const;
    // The icon painted right now: the movie frame while the movie runs, else the item icon.
    QIcon GetShownIcon(int iIndex) const;
    // Rectangle of the item in viewport coordinates; empty for a hidden or unknown item.
    QRect GetItemRect(int iIndex) const;

    void SetItemHeight(int iHeight);
    int GetItemHeight() const;

Q_SIGNALS:
    void SignalClickedItem(int iIndex);

private:
    bool IsValidIndex(int iIndex) const;
    void UpdateToolTip(int iIndex);
    void ShowMovieFrame(int iIndex);

    Q_DISABLE_COPY(FyToolListView)

    const std::unique_ptr<FyToolListViewPrivate> d;
};

} // namespace FyGUI
