/*
 * Paints a one-pixel outline over the whole widget, filled or hollow according to a type fixed at
 * construction. The type sits in the private class, which is complete here, so the defaulted
 * destructor can delete it.
 */
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayFrame.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayLook.h"

#include <QPainter>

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
    // The pen adds a pixel to the given size: a widget 100 wide draws columns 0 to 99.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

int FyTVWallDisplayFrame::GetType() const
{
    return d->m_iType;
}

} // namespace UICommonMdl
