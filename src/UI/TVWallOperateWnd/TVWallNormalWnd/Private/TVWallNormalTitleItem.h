// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QGraphicsWidget>
#include <QIcon>
#include <QPixmap>
#include <QList>
#include <QString>

namespace UICommonMdl {

// Title bar of an editing-view window: title text and the right-aligned title buttons.
class UICOMMONMODULE_EXPORT FyTVWallNormalTitleItem : public QGraphicsWidget
{
    Q_OBJECT
public:
    explicit FyTVWallNormalTitleItem(QGraphicsWidget *parent);
    ~FyTVWallNormalTitleItem() override;

    void SetWindowTitleShow(bool bShow);
    bool IsWindowTitleShow() const { return m_bTitleShow; }
    void SetTitle(const QString &strTitle);
    QString GetTitle() const { return m_strTitle; }
    void SetIcon(const QIcon &icon);
    void SetWindowFreeMode(bool bFreeMode);
    bool IsWindowFreeMode() const { return m_bFreeMode; }
    void AddIconButtonItem(QGraphicsItem *pItem);
    void GetAllButtonItems(QList<QGraphicsItem *> &lstButtons) const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // The fixed title icon below the Skin folder; its width sets where the title text starts.
    static QString TitleIconPath();

private Q_SLOTS:
    void OnGeometryChanged();

private:
    Q_DISABLE_COPY(FyTVWallNormalTitleItem)

    QString m_strTitle;
    QIcon m_icon;
    // The fixed title picture, read once: painting must not touch the file system.
    QPixmap m_pixTitleIcon;
    QList<QGraphicsItem *> m_lstButtons;
    bool m_bTitleShow = false;
    bool m_bFreeMode = true;
};

} // namespace UICommonMdl
