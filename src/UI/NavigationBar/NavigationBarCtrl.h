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
    explicit CNavigationBarCtrl(QWidget *parent = nullptr);
    ~CNavigationBarCtrl() override;

    /**
     * Creates the panel as a child of pParent, in whose coordinates the bar's geometry places
     * it over the bar, and opens it. Call once, before adding items.
     */
    void SetShadeWidgetParent(QWidget *pParent);
    int AddItem(int nIndex, const QIcon &icon, const QString &strText);
    int ModifyItem(int nIndex, const QIcon &icon, const QString &strText);
    void SetItemVisible(int nIndex, bool bVisible);
    void SetCurrentIndex(int nIndex);
    void SetMoviePath(int nIndex, QString strPath);
    void EnableMovie(int nIndex, bool bEnable);
    /** Tool tip of the item in the narrow list; an empty text shows the item text again. */
    void SetItemToolTip(int nIndex, const QString &strToolTip);
    void SetAutoType(bool bAutoType);
    void SetAutoResize(bool bAutoResize);
    void SizeChange();
    void flodItems();
    /** The panel, null before SetShadeWidgetParent or after its parent deleted it. */
    CNavBarShadeWidget *GetShadeWidget() const;

Q_SIGNALS:
    void SignalClickedItem(int iIndex);
    void Sigalflod(bool bfold);

public Q_SLOTS:
    void OnNavBarShadeLeaveEvent();
    void OnNavBarShadelClick(int nIndex);
    void OnSignalClickedItem(int nIndex);
    void OnShowBarShadeClick();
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
