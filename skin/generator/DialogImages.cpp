// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "SkinImages.h"

UICOMMON_SKIN_IMAGES(dialogImages)
{
    // The close cross of the dialogs' title bars.
    set.Png(QStringLiteral("DustyBlue/FyGui/DialogClose.png"), QSize(16, 16),
            [](QPainter &painter, const QRectF &rect) {
                painter.setPen(SkinGen::GlyphPen(SkinGen::Palette::Glyph, 1.6));
                const QRectF cross = rect.adjusted(4, 4, -4, -4);
                painter.drawLine(cross.topLeft(), cross.bottomRight());
                painter.drawLine(cross.topRight(), cross.bottomLeft());
            });
}
