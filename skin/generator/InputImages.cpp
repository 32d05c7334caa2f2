// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "SkinImages.h"

namespace {

// The strength meter: three segments side by side, all images of the same size so that the
// level image lies exactly over the background.
const QSize StrengthSize(150, 8);
// The level images pass the counts 1, 2 and 3 themselves, so a different number of segments also
// needs other level images.
constexpr int StrengthSegments = 3;
constexpr qreal StrengthGap = 3;

void paintSegments(QPainter &painter, const QRectF &rect, int iCount, const QColor &color)
{
    // The width depends on the full number of segments and not on iCount, which keeps a level's
    // segments exactly over those of the background. At 150 pixels it is (150 - 2 * 3) / 3 = 48,
    // with segments starting at 0, 51 and 102.
    const qreal dWidth = (rect.width() - (StrengthSegments - 1) * StrengthGap) / StrengthSegments;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (int i = 0; i < iCount; ++i) {
        // One pixel stays free above and below, so the bars are 6 pixels high in an 8-pixel image.
        const QRectF segment(rect.left() + i * (dWidth + StrengthGap), rect.top() + 1, dWidth,
                             rect.height() - 2);
        painter.drawRoundedRect(segment, 2, 2);
    }
}

} // namespace

UICOMMON_SKIN_IMAGES(inputImages)
{
    const QString strFolder = QStringLiteral("DustyBlue/UICommonModule/PasswordStrength/");
    set.Png(strFolder + QStringLiteral("keystrength-bg.png"), StrengthSize,
            [](QPainter &painter, const QRectF &rect) {
                paintSegments(painter, rect, StrengthSegments, SkinGen::Palette::Border);
            });
    // Segments above the level are not drawn and stay transparent, which lets the background's
    // segments show through.
    set.Png(strFolder + QStringLiteral("keystrength-1.png"), StrengthSize,
            [](QPainter &painter, const QRectF &rect) {
                paintSegments(painter, rect, 1, SkinGen::Palette::Danger);
            });
    set.Png(strFolder + QStringLiteral("keystrength-2.png"), StrengthSize,
            [](QPainter &painter, const QRectF &rect) {
                paintSegments(painter, rect, 2, SkinGen::Palette::Warning);
            });
    set.Png(strFolder + QStringLiteral("keystrength-3.png"), StrengthSize,
            [](QPainter &painter, const QRectF &rect) {
                paintSegments(painter, rect, 3, SkinGen::Palette::Good);
            });
}
