// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayFrame.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayLook.h"

#include <QPainter>

namespace UICommonMdl {

FyTVWallDisplayFrame::FyTVWallDisplayFrame(int iType, QWidget *parent)
    : QWidget(parent)
    , m_iType(iType)
{ }

void FyTVWallDisplayFrame::paintEvent(QPaintEvent *)
{
    if (m_iType != 0 && m_iType != 1)
        return;
    QPainter painter(this);
    painter.setPen(QPen(DisplayLook::FrameLine, 1));
    painter.setBrush(m_iType == 1 ? QBrush(DisplayLook::AreaFill) : QBrush(Qt::NoBrush));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

} // namespace UICommonMdl
