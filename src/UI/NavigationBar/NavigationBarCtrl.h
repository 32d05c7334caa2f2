// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/Common/QtCompat.h"
#include "uicommonmodule_export.h"

#include <QIcon>
#include <QWidget>

#include <memory>

class QPropertyAnimation;

namespace UICommonMdl {

class CNavBarShadeWidget;
class CNavigationBarCtrlPrivate;

/**
 * Collapsible navigation bar: a narrow icon list that slides a wider panel with the same
 * items over itself, on mouse entry (automatic mode) or by its show and hide buttons
 * (button mode). A click in the list or the panel selects the item in both and is reported
 * once.
 */
class UICOMMONMODULE_EXPORT CNavigationBarCtrl : public QWidget
{
    Q_OBJECT
public:
    /**
     * Creates the bar with an empty list, in automatic mode, without a panel until
     * SetShadeWidgetParent.
     */
    explicit CNavigationBarCtrl(QWidget *parent = nullptr);
    ~CNavigationBarCtrl() override;

    /**
     * Creates the panel as a child of pParent, in whose coordinates the bar's geometry places
     * it over the bar, and opens it. Call once, before adding items.
     */
    void SetShadeWidgetParent(QWidget *pParent);
    /** Appends an item with icon and text to the list, and under nIndex to the panel; returns 0. */
    int AddItem(int nIndex, const QIcon &icon, const QString &strText);
    /** Replaces the icon and text of item nIndex in the list and the panel; returns 0. */
    int ModifyItem(int nIndex, const QIcon &icon, const QString &strText);
    /** Shows or hides item nIndex in the list and the panel. */
    void SetItemVisible(int nIndex, bool bVisible);
    /** Selects item nIndex in the list and the panel without emitting SignalClickedItem. */
    void SetCurrentIndex(int nIndex);
    /**
     * Sets the animated image file (QMovie) item nIndex shows instead of its icon; an empty path
     * is ignored.
     */
    void SetMoviePath(int nIndex, QString strPath);
    /** Starts (true) or stops item nIndex's animation; nothing without an animation. */
    void EnableMovie(int nIndex, bool bEnable);
    /** Tool tip of the item in the narrow list; an empty text shows the item text again. */
    void SetItemToolTip(int nIndex, const QString &strToolTip);
    /**
     * False (the default): the panel opens when the pointer enters the bar and closes when it
     * leaves the panel. True: the show and hide buttons open and close it.
     */
    void SetAutoType(bool bAutoType);
    /** Whether the panel follows its parent's height (the default true). */
    void SetAutoResize(bool bAutoResize);
    /**
     * Moves an open panel to the bar's new geometry with a short animation; nothing while it is
     * closed.
     */
    void SizeChange();
    /**
     * Opens the panel when it is closed and closes it when it is open; emits Sigalflod with the
     * new state.
     */
    void flodItems();
    /** The panel, null before SetShadeWidgetParent or after its parent deleted it. */
    CNavBarShadeWidget *GetShadeWidget() const;

Q_SIGNALS:
    /** The user clicked item iIndex in the list or the panel. */
    void SignalClickedItem(int iIndex);
    /** flodItems opened (bfold true) or closed the panel. */
    void Sigalflod(bool bfold);

public Q_SLOTS:
    /** Closes the panel when the pointer leaves it in automatic mode. */
    void OnNavBarShadeLeaveEvent();
    /** Relays a click on the panel's item nIndex and selects it in the list. */
    void OnNavBarShadelClick(int nIndex);
    /** Relays a click on the list's item nIndex and selects it in the panel. */
    void OnSignalClickedItem(int nIndex);
    /** The show button: as flodItems(). */
    void OnShowBarShadeClick();
    /** The hide button: as flodItems(). */
    void OnHideBarShadeClick();

protected:
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    void enterEvent(QEnterEvent *pEvent) override;
#else
    void enterEvent(EnterEvent *pEvent) override;
#endif

private:
    void OpenShade();
    void CloseShade();

    const std::unique_ptr<CNavigationBarCtrlPrivate> d;

    Q_DISABLE_COPY(CNavigationBarCtrl)
};

} // namespace UICommonMdl
