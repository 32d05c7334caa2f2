// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "SkinImages.h"

#include <QPainterPath>

UICOMMON_SKIN_IMAGES(commonImages)
{
    set.Png(QStringLiteral("DustyBlue/UICommonModule/Common/Logo.png"), QSize(64, 64),
            [](QPainter &painter, const QRectF &rect) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(SkinGen::Palette::Panel);
                painter.drawRoundedRect(rect.adjusted(2, 2, -2, -2), 10, 10);
                // A 2 x 2 wall of monitors, one of them lit.
                const qreal dCell = (rect.width() - 20) / 2;
                for (int i = 0; i < 4; ++i) {
                    // Column is i % 2 and row is i / 2. dCell is (64 - 20) / 2 = 22, so 19 pixel
                    // cells start at 10 and 32, and i = 1 is the top right one.
                    const QRectF cell(10 + (i % 2) * dCell, 10 + (i / 2) * dCell, dCell - 3,
                                      dCell - 3);
                    painter.setBrush(i == 1 ? SkinGen::Palette::Accent : SkinGen::Palette::Border);
                    painter.drawRoundedRect(cell, 3, 3);
                }
            });
}
