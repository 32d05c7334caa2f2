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
    // With the title icon already looked up, as a window being opened has it. The parent lays
    // the title out by calling UpdateLayout each time its geometry changes.
    FyTVWallNormalTitleItem(QGraphicsWidget *parent, const QPixmap &pixTitleIcon);
    ~FyTVWallNormalTitleItem() override;

    void SetWindowTitleShow(bool bShow);
    bool IsWindowTitleShow() const;
    void SetTitle(const QString &strTitle);
    QString GetTitle() const;
    void SetIcon(const QIcon &icon);
    void SetWindowFreeMode(bool bFreeMode);
    bool IsWindowFreeMode() const;
    // Adds a title button with its button code (stored under item data key 100), image and tool
    // tip, left of those added before. Its item is made only once it is shown or asked for: most
    // windows of a large wall are too narrow for some of their buttons.
    void AddIconButton(int iCode, const QPixmap &pixmap, const QString &strToolTip);
    bool HasButton(int iCode) const;
    // The button's item, made now if it was not yet; nullptr for a code never added.
    QGraphicsItem *GetButtonItem(int iCode) const;
    void SetButtonToolTip(int iCode, const QString &strToolTip);
    void SetButtonPixmap(int iCode, const QPixmap &pixmap);
    void HideButton(int iCode);
    // Shows the buttons not placed yet where a new button item stands, at the title's origin,
    // for a window whose geometry did not change since they were added.
    void ShowUnplacedButtons();
    // Every button's item in the order added, making those not made yet.
    void GetAllButtonItems(QList<QGraphicsItem *> &lstButtons) const;

    // Fits the title to its parent's width and places the buttons right to left in it.
    void UpdateLayout();

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // The fixed title icon below the Skin folder; its width sets where the title text starts.
    static QString TitleIconPath();

private:
    Q_DISABLE_COPY(FyTVWallNormalTitleItem)

    const std::unique_ptr<FyTVWallNormalTitleItemPrivate> d;
};

} // namespace UICommonMdl
