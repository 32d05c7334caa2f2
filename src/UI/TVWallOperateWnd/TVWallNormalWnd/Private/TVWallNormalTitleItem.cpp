// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalTitleItem.h"

#include "UI/Common/CommonFun.h"
#include "UI/Common/SkinImageCache.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace UICommonMdl {

class FyTVWallNormalTitleItemPrivate
{
public:
    QString m_strTitle;
    QIcon m_icon;
    // The fixed title picture, read once: painting must not touch the file system.
    QPixmap m_pixTitleIcon;
    QList<QGraphicsItem *> m_lstButtons;
    bool m_bTitleShow = false;
    bool m_bFreeMode = true;
};

FyTVWallNormalTitleItem::FyTVWallNormalTitleItem(QGraphicsWidget *parent)
    : FyTVWallNormalTitleItem(parent, SkinImageCache::Pixmap(TitleIconPath()))
{ }

FyTVWallNormalTitleItem::FyTVWallNormalTitleItem(QGraphicsWidget *parent,
                                                 const QPixmap &pixTitleIcon)
    : QGraphicsWidget(parent)
    , d(std::make_unique<FyTVWallNormalTitleItemPrivate>())
{
    d->m_pixTitleIcon = pixTitleIcon;
    if (parent)
        connect(parent, &QGraphicsWidget::geometryChanged, this,
                &FyTVWallNormalTitleItem::OnGeometryChanged);
    OnGeometryChanged();
}

FyTVWallNormalTitleItem::~FyTVWallNormalTitleItem() = default;

QString FyTVWallNormalTitleItem::TitleIconPath()
{
    return CommonFun::GetSkinPathEx(
        QStringLiteral("FyGui/DustyBlue/TVWallOperateWnd/ScreenTitleIcon.png"));
}

void FyTVWallNormalTitleItem::SetWindowTitleShow(bool bShow)
{
    if (d->m_bTitleShow == bShow)
        return;
    d->m_bTitleShow = bShow;
    update();
}

void FyTVWallNormalTitleItem::SetTitle(const QString &strTitle)
{
    d->m_strTitle = strTitle;
    update();
}

void FyTVWallNormalTitleItem::SetIcon(const QIcon &icon)
{
    d->m_icon = icon;
    update();
}

void FyTVWallNormalTitleItem::SetWindowFreeMode(bool bFreeMode)
{
    d->m_bFreeMode = bFreeMode;
}

void FyTVWallNormalTitleItem::AddIconButtonItem(QGraphicsItem *pItem)
{
    if (pItem)
        d->m_lstButtons.append(pItem);
}

void FyTVWallNormalTitleItem::GetAllButtonItems(QList<QGraphicsItem *> &lstButtons) const
{
    lstButtons = d->m_lstButtons;
}

void FyTVWallNormalTitleItem::OnGeometryChanged()
{
    auto *pParent = dynamic_cast<QGraphicsWidget *>(parentItem());
    if (!pParent)
        return;
    using namespace TVWallNormalStyle;
    const QRectF parentRect = pParent->boundingRect();
    const double dWidth = parentRect.x() + parentRect.width() - 3 * TitleMargin;
    setGeometry(QRectF(TitleMargin, TitleMargin, dWidth, TitleHeight));

    // Buttons go right to left from the title's right end; one that does not fit is hidden.
    const QRectF titleRect(TitleMargin, TitleMargin, dWidth, TitleHeight);
    double x = TitleMargin + dWidth;
    for (QGraphicsItem *pButton : qAsConst(d->m_lstButtons)) {
        const QSizeF size = pButton->boundingRect().size();
        x -= size.width() + TitleButtonSpacing;
        const double y = (TitleHeight - size.height()) * 0.5;
        if (titleRect.contains(QRectF(QPointF(x, y), size))) {
            pButton->setPos(x, y);
            pButton->setVisible(d->m_bFreeMode);
        } else {
            pButton->setVisible(false);
        }
    }
}

void FyTVWallNormalTitleItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                                    QWidget *widget)
{
    using namespace TVWallNormalStyle;
    QGraphicsWidget::paint(painter, option, widget);
    const QRectF r = boundingRect();
    painter->fillRect(r, TitleFill);

    const QPixmap &icon = d->m_pixTitleIcon;
    double dStart = r.x() + icon.width() + TitleTextSpacing;
    if (!d->m_icon.isNull()) {
        painter->drawPixmap(QPointF(TitleIconX, (r.height() - icon.height()) * 0.5), icon);
        dStart = TitleIconX + icon.width() + TitleTextSpacing;
    }
    const double dLimit
        = d->m_lstButtons.isEmpty() ? r.x() + r.width() : d->m_lstButtons.last()->x();

    if (!d->m_bTitleShow || dLimit <= dStart)
        return;
    painter->setPen(Qt::white);
    painter->setFont(font());
    const QFontMetrics metrics(font());
    const QString strText = metrics.elidedText(d->m_strTitle, Qt::ElideRight,
                                               static_cast<int>(std::trunc(dLimit - dStart)),
                                               Qt::TextSingleLine | Qt::TextShowMnemonic);
    painter->drawText(QRectF(dStart, r.y(), dLimit - dStart, r.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, strText);
}

bool FyTVWallNormalTitleItem::IsWindowTitleShow() const
{
    return d->m_bTitleShow;
}

QString FyTVWallNormalTitleItem::GetTitle() const
{
    return d->m_strTitle;
}

bool FyTVWallNormalTitleItem::IsWindowFreeMode() const
{
    return d->m_bFreeMode;
}

} // namespace UICommonMdl
