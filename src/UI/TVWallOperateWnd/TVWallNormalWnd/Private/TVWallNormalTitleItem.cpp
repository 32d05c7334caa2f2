// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalTitleItem.h"

#include "UI/Common/CommonFun.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalStyle.h"

#include <QFontMetrics>
#include <QGraphicsPixmapItem>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <vector>

namespace UICommonMdl {

// A title button as its item would stand; the item itself is made when it is first shown or
// asked for, and from then on follows every change.
struct TitleButton
{
    int iCode = 0;
    QPixmap pixmap;
    QString strToolTip;
    // Stays at the origin until a layout finds room for the button; later layouts without room
    // leave it unchanged.
    QPointF ptPos;
    bool bVisible = true;
    // Null until Make; afterwards the title owns it as its parent item.
    QGraphicsPixmapItem *pItem = nullptr;
};

// The button records lead and the items follow: each change is written to the record first, so an
// item made later starts from the current values.
class FyTVWallNormalTitleItemPrivate
{
public:
    explicit FyTVWallNormalTitleItemPrivate(FyTVWallNormalTitleItem *pQ)
        : q(pQ)
    { }

    TitleButton *Find(int iCode);
    QGraphicsPixmapItem *Make(TitleButton &button);
    void Place(TitleButton &button, const QPointF &ptPos, bool bFits);

    FyTVWallNormalTitleItem *const q;
    QString m_strTitle;
    QIcon m_icon;
    // The fixed title picture, read once: painting must not touch the file system.
    QPixmap m_pixTitleIcon;
    // In the order added, so the last one ends up leftmost. A pointer from Find holds only until
    // the next push_back.
    std::vector<TitleButton> m_vecButtons;
    // Buttons added since the last layout stand, as new items do, shown at the origin.
    bool m_bUnplaced = false;
    bool m_bTitleShow = false;
    bool m_bFreeMode = true;
};

// The first match wins: with a code added twice, the later button is reached only by the loops
// over the whole list.
TitleButton *FyTVWallNormalTitleItemPrivate::Find(int iCode)
{
    for (TitleButton &button : m_vecButtons)
        if (button.iCode == iCode)
            return &button;
    return nullptr;
}

QGraphicsPixmapItem *FyTVWallNormalTitleItemPrivate::Make(TitleButton &button)
{
    if (button.pItem)
        return button.pItem;
    // Set up before it joins the title, so the scene indexes it once, where it stands.
    auto *pItem = new QGraphicsPixmapItem(button.pixmap);
    // The whole image is the button, also where a line icon is transparent.
    pItem->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    // The window's mouse release reads this key from the item under the cursor, which is how a
    // click finds its button.
    pItem->setData(TVWallNormalStyle::ButtonCodeKey, button.iCode);
    pItem->setToolTip(button.strToolTip);
    pItem->setPos(button.ptPos);
    pItem->setVisible(button.bVisible);
    pItem->setParentItem(q);
    button.pItem = pItem;
    return pItem;
}

// Records what a layout decided. A button without room keeps its former position and is hidden;
// outside free mode one with room is hidden too, though its position is still stored for later.
void FyTVWallNormalTitleItemPrivate::Place(TitleButton &button, const QPointF &ptPos, bool bFits)
{
    if (bFits)
        button.ptPos = ptPos;
    button.bVisible = bFits && m_bFreeMode;
    if (!button.pItem) {
        if (button.bVisible)
            Make(button);
        return;
    }
    if (bFits)
        button.pItem->setPos(ptPos);
    button.pItem->setVisible(button.bVisible);
}

FyTVWallNormalTitleItem::FyTVWallNormalTitleItem(QGraphicsWidget *parent,
                                                 const QPixmap &pixTitleIcon)
    : QGraphicsWidget(parent)
    , d(std::make_unique<FyTVWallNormalTitleItemPrivate>(this))
{
    d->m_pixTitleIcon = pixTitleIcon;
    // Without a parent widget this returns at once and the title keeps its default geometry.
    UpdateLayout();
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
    // Only stored: the buttons follow at the next UpdateLayout, which passes the mode to each of
    // them through Place.
    d->m_bFreeMode = bFreeMode;
}

void FyTVWallNormalTitleItem::AddIconButton(int iCode, const QPixmap &pixmap,
                                            const QString &strToolTip)
{
    TitleButton button;
    button.iCode = iCode;
    button.pixmap = pixmap;
    button.strToolTip = strToolTip;
    d->m_vecButtons.push_back(std::move(button));
    // The next UpdateLayout places the button and clears this; ShowUnplacedButtons is for the case
    // where no layout comes.
    d->m_bUnplaced = true;
}

bool FyTVWallNormalTitleItem::HasButton(int iCode) const
{
    return d->Find(iCode) != nullptr;
}

QGraphicsItem *FyTVWallNormalTitleItem::GetButtonItem(int iCode) const
{
    TitleButton *pButton = d->Find(iCode);
    // Asking for a button without room makes its item as well, but hidden, because Make copies
    // bVisible.
    return pButton ? d->Make(*pButton) : nullptr;
}

void FyTVWallNormalTitleItem::SetButtonToolTip(int iCode, const QString &strToolTip)
{
    TitleButton *pButton = d->Find(iCode);
    if (!pButton)
        return;
    pButton->strToolTip = strToolTip;
    if (pButton->pItem)
        pButton->pItem->setToolTip(strToolTip);
}

void FyTVWallNormalTitleItem::SetButtonPixmap(int iCode, const QPixmap &pixmap)
{
    TitleButton *pButton = d->Find(iCode);
    if (!pButton)
        return;
    pButton->pixmap = pixmap;
    if (pButton->pItem)
        pButton->pItem->setPixmap(pixmap);
}

void FyTVWallNormalTitleItem::HideButton(int iCode)
{
    TitleButton *pButton = d->Find(iCode);
    if (!pButton)
        return;
    // Holds until the next layout, where Place decides the visibility anew from room and free
    // mode.
    pButton->bVisible = false;
    if (pButton->pItem)
        pButton->pItem->setVisible(false);
}

void FyTVWallNormalTitleItem::ShowUnplacedButtons()
{
    // After a layout there is nothing left to show, and buttons found too wide for the title stay
    // without an item.
    if (!d->m_bUnplaced)
        return;
    d->m_bUnplaced = false;
    for (TitleButton &button : d->m_vecButtons)
        if (button.bVisible)
            d->Make(button);
}

void FyTVWallNormalTitleItem::GetAllButtonItems(QList<QGraphicsItem *> &lstButtons) const
{
    lstButtons.clear();
    for (TitleButton &button : d->m_vecButtons)
        lstButtons.append(d->Make(button));
}

void FyTVWallNormalTitleItem::UpdateLayout()
{
    auto *pParent = dynamic_cast<QGraphicsWidget *>(parentItem());
    if (!pParent)
        return;
    using namespace TVWallNormalStyle;
    const QRectF parentRect = pParent->boundingRect();
    // A parent 200 wide at x 0 gives a title 197 wide, from 1 to 198.
    const double dWidth = parentRect.x() + parentRect.width() - 3 * TitleMargin;
    setGeometry(QRectF(TitleMargin, TitleMargin, dWidth, TitleHeight));

    // Buttons go right to left from the title's right end; one that does not fit is hidden.
    const QRectF titleRect(TitleMargin, TitleMargin, dWidth, TitleHeight);
    double x = TitleMargin + dWidth;
    d->m_bUnplaced = false;
    for (TitleButton &button : d->m_vecButtons) {
        // The size the button's item has: the image in device-independent pixels.
        const QSizeF size = button.pixmap.isNull()
            ? QSizeF()
            : QSizeF(button.pixmap.size()) / button.pixmap.devicePixelRatio();
        // From 198, a 16-pixel image goes to 198 - 19 = 179 and the next to 160, each at y (23 -
        // 16) / 2 = 3.5. A button without room still uses up its width, so the ones after it move
        // no closer.
        x -= size.width() + TitleButtonSpacing;
        const double y = (TitleHeight - size.height()) * 0.5;
        d->Place(button, QPointF(x, y), titleRect.contains(QRectF(QPointF(x, y), size)));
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
    // m_icon only decides whether the fixed picture is drawn; its own image is not painted. With a
    // 16-pixel picture the text starts at 2 + 16 + 5 = 23, and without an icon at 16 + 5 = 21,
    // since the width is left free either way.
    if (!d->m_icon.isNull()) {
        painter->drawPixmap(QPointF(TitleIconX, (r.height() - icon.height()) * 0.5), icon);
        dStart = TitleIconX + icon.width() + TitleTextSpacing;
    }
    double dLimit = r.x() + r.width();
    // The last button is the leftmost, so the text has to end at its x, even when that button is
    // hidden. One still at the origin gives 0, which leaves no room and no text.
    if (!d->m_vecButtons.empty()) {
        const TitleButton &last = d->m_vecButtons.back();
        dLimit = last.pItem ? last.pItem->x() : last.ptPos.x();
    }

    if (!d->m_bTitleShow || dLimit <= dStart)
        return;
    painter->setPen(Qt::white);
    painter->setFont(font());
    const QFontMetrics metrics(font());
    // The room is rounded down to whole pixels, so the elided text does not outgrow it: from 21 to
    // 179.5 leaves 158.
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
