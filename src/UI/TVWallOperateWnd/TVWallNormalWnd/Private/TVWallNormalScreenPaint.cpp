// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"

#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreenFrame.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreenPrivate.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalStyle.h"

#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>

namespace UICommonMdl {

namespace {

// Paints the screen's own outline and, while the screen is selected, a one-pixel line over it, and
// has that line repainted when the selection changes. Each stroke is first offered to the row
// fillers, and only where they return false does the pen built here draw. Its caps and joins must
// therefore stay the ones the fillers reproduce.
QPen framePen(const QColor &color, double dWidth)
{
    return QPen(QBrush(color), dWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

void FyTVWallNormalScreen::UpdateSelectionFrame()
{
    // While the hold is on, m_bFramed keeps its old value, so a call after it still sees the
    // difference and repaints.
    if (d->m_bHoldFrame)
        return;
    const bool bFramed = IsSelected();
    if (bFramed == d->m_bFramed)
        return;
    d->m_bFramed = bFramed;
    d->m_pFrameItem->UpdateOutline(d->SelectionLineRect(), 1.0);
}

QRectF FyTVWallNormalScreenPrivate::SelectionLineRect() const
{
    const QRectF r = q_ptr->boundingRect();
    // A one-pixel pen also covers the pixel at the far edge, so a 100 by 50 screen gives 99 by 49
    // to stay inside.
    return QRectF(r.x(), r.y(), r.width() - 1, r.height() - 1);
}

void FyTVWallNormalScreen::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                                 QWidget *widget)
{
    using namespace TVWallNormalStyle;
    QGraphicsWidget::paint(painter, option, widget);
    const QRectF r = boundingRect();
    // Rounded outwards, so a partly exposed pixel row still counts as exposed.
    const QRect rectExposed
        = painter->deviceTransform().mapRect(option->exposedRect).toAlignedRect();
    if (!TVWallNormalFrameRows::FillPenFrame(painter, r, int(ScreenFrameWidth), ScreenFrameColor,
                                             rectExposed)) {
        painter->save();
        painter->setPen(framePen(ScreenFrameColor, ScreenFrameWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r);
        painter->restore();
    }
    if (IsSelected()
        && !TVWallNormalFrameRows::FillHairline(painter, d->SelectionLineRect(),
                                                SelectionFrameColor, rectExposed)) {
        painter->save();
        painter->setPen(framePen(SelectionFrameColor, 1.0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(d->SelectionLineRect());
        painter->restore();
    }
}

} // namespace UICommonMdl
