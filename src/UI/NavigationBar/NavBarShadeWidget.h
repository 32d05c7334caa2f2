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
    explicit CNavBarShadeWidget(QWidget *parent = nullptr);
    ~CNavBarShadeWidget() override;

    int AddItem(int nIndex, const QIcon &icon, const QString &strText);
    int SetItemText(int nIndex, const QString &strText);
    /** The button shows the new icon at the next relayout or hover change. */
    int SetItemIcon(int nIndex, const QIcon &icon);
    void SetItemVisible(int nIndex, bool bVisible);
    void SetCurrentIndex(int nIndex);
    int GetCurrentIndex() const;
    void SetAutoType(bool bAutoType);
    void SetAutoResize(bool bAutoResize);
    void SetMoviePath(int nIndex, QString strPath);
    void EnableMovie(int nIndex, bool bEnable);
    /** The item's button, null for an index without an item. */
    CNavBarButton *GetItemButton(int nIndex) const;

Q_SIGNALS:
    void sgnMousePressOnItem(int nIndex);
    void sgnLeaveEvent();
    void sgnHideShadeWgt();

public Q_SLOTS:
    void OnBtnClicked();
    void OnBtnHover(bool bIsEnter);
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
