// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QIcon>
#include <QWidget>

#include <memory>

namespace UICommonMdl {

class CNavBarButton;
class CNavBarShadeWidgetPrivate;

/**
 * The slide-out panel of the navigation bar: one large checkable button per item, stacked in
 * item index order, an optional hide button on top, following the height of its parent.
 */
class UICOMMONMODULE_EXPORT CNavBarShadeWidget : public QWidget
{
    Q_OBJECT
public:
    /** Creates an empty panel. */
    explicit CNavBarShadeWidget(QWidget *parent = nullptr);
    ~CNavBarShadeWidget() override;

    /**
     * Adds a checkable button with icon and text (also its tool tip) under nIndex, replacing one
     * there; item 0 starts checked. Returns 0.
     */
    int AddItem(int nIndex, const QIcon &icon, const QString &strText);
    /**
     * Sets the text and tool tip of item nIndex; an index without an item is ignored. Returns 0.
     */
    int SetItemText(int nIndex, const QString &strText);
    /** The button shows the new icon at the next relayout or hover change. */
    int SetItemIcon(int nIndex, const QIcon &icon);
    /** Shows or hides item nIndex's button. */
    void SetItemVisible(int nIndex, bool bVisible);
    /** Checks item nIndex's button, unchecks the others and lays them out again; emits nothing. */
    void SetCurrentIndex(int nIndex);
    /** Returns the index set last by SetCurrentIndex or a click. */
    int GetCurrentIndex() const;
    /** Shows the hide button on top (true) or not. */
    void SetAutoType(bool bAutoType);
    /** Whether the panel follows its parent's height (the default true). */
    void SetAutoResize(bool bAutoResize);
    /**
     * Sets the animated image file item nIndex shows instead of its icon; an empty path is
     * ignored.
     */
    void SetMoviePath(int nIndex, QString strPath);
    /** Starts (true) or stops item nIndex's animation; nothing without an animation. */
    void EnableMovie(int nIndex, bool bEnable);
    /** The item's button, null for an index without an item. */
    CNavBarButton *GetItemButton(int nIndex) const;

Q_SIGNALS:
    /** The user clicked item nIndex, which is now the current one. */
    void sgnMousePressOnItem(int nIndex);
    /** The pointer left the panel. */
    void sgnLeaveEvent();
    /** The user clicked the hide button. */
    void sgnHideShadeWgt();

public Q_SLOTS:
    /** Makes the clicked item current and emits sgnMousePressOnItem. */
    void OnBtnClicked();
    /** Shows the hovered item's active icon while the pointer is over it. */
    void OnBtnHover(bool bIsEnter);
    /** Emits sgnHideShadeWgt. */
    void OnHideClicked();

protected:
    void leaveEvent(QEvent *pEvent) override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    const std::unique_ptr<CNavBarShadeWidgetPrivate> d;
    friend class CNavBarShadeWidgetPrivate;

    Q_DISABLE_COPY(CNavBarShadeWidget)
};

} // namespace UICommonMdl
