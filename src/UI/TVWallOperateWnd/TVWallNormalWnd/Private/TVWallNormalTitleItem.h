// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QGraphicsWidget>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

#include <memory>

namespace UICommonMdl {

class FyTVWallNormalTitleItemPrivate;

// Title bar of an editing-view window: title text and the right-aligned title buttons.
class UICOMMONMODULE_EXPORT FyTVWallNormalTitleItem : public QGraphicsWidget
{
    Q_OBJECT
public:
    explicit FyTVWallNormalTitleItem(QGraphicsWidget *parent);
    // With the title icon already looked up, as a window being opened has it.
    FyTVWallNormalTitleItem(QGraphicsWidget *parent, const QPixmap &pixTitleIcon);
    ~FyTVWallNormalTitleItem() override;

    void SetWindowTitleShow(bool bShow);
    bool IsWindowTitleShow() const;
    void SetTitle(const QString &strTitle);
    QString GetTitle() const;
    void SetIcon(const QIcon &icon);
    void SetWindowFreeMode(bool bFreeMode);
    bool IsWindowFreeMode() const;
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

    const std::unique_ptr<FyTVWallNormalTitleItemPrivate> d;
};

} // namespace UICommonMdl
