// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayFrame.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayLook.h"

#include <QPainter>
#include <QRegion>

namespace UICommonMdl {

class FyTVWallDisplayFramePrivate
{
public:
    explicit FyTVWallDisplayFramePrivate(int iType)
        : m_iType(iType)
    { }

    const int m_iType;
};

FyTVWallDisplayFrame::FyTVWallDisplayFrame(int iType, QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<FyTVWallDisplayFramePrivate>(iType))
{ }

FyTVWallDisplayFrame::~FyTVWallDisplayFrame() = default;

void FyTVWallDisplayFrame::paintEvent(QPaintEvent *)
{
    if (d->m_iType != 0 && d->m_iType != 1)
        return;
    QPainter painter(this);
    painter.setPen(QPen(DisplayLook::FrameLine, 1));
    painter.setBrush(d->m_iType == 1 ? QBrush(DisplayLook::AreaFill) : QBrush(Qt::NoBrush));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void FyTVWallDisplayFrame::resizeEvent(QResizeEvent *pEvent)
{
    QWidget::resizeEvent(pEvent);
    // An outline is transparent inside. With a native window (over video) the window system
    // would show Qt's painting beneath instead of the video: the outline keeps only its ring.
    if (d->m_iType != 0)
        return;
    const QRect rect(0, 0, width(), height());
    if (rect.width() > 2 && rect.height() > 2)
        setMask(QRegion(rect).subtracted(QRegion(rect.adjusted(1, 1, -1, -1))));
    else
        clearMask();
}

int FyTVWallDisplayFrame::GetType() const
{
    return d->m_iType;
}

} // namespace UICommonMdl
