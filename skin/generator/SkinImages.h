// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

// Drawing the default skin's images. Each family adds one source file that registers a
// producer with UICOMMON_SKIN_IMAGES; the generator runs them all into the skin folder.
namespace SkinGen {

// The calm dark control-room palette every image draws from.
namespace Palette {
inline const QColor Background { 0x1e, 0x24, 0x2c };
inline const QColor Panel { 0x27, 0x2f, 0x3a };
inline const QColor Border { 0x3c, 0x48, 0x57 };
inline const QColor Glyph { 0xc9, 0xd4, 0xe0 };
inline const QColor GlyphHover { 0xff, 0xff, 0xff };
inline const QColor Accent { 0x3d, 0x8e, 0xd8 };
inline const QColor AccentHover { 0x5b, 0xa6, 0xee };
inline const QColor Warning { 0xe0, 0xa3, 0x3a };
inline const QColor Danger { 0xd9, 0x4c, 0x4c };
inline const QColor Good { 0x4c, 0xb8, 0x6a };
inline const QColor Disabled { 0x6a, 0x75, 0x82 };
} // namespace Palette

using PaintFunction = std::function<void(QPainter &, const QRectF &)>;

class ImageSet
{
public:
    explicit ImageSet(const QString &strRoot);

    // Draws a transparent PNG at strRelativePath (below the Skin folder, with "/").
    void Png(const QString &strRelativePath, const QSize &size, const PaintFunction &paint);
    // Writes an animated GIF of iFrames frames; paint receives the frame number as well.
    void Gif(const QString &strRelativePath, const QSize &size, int iFrames, int iDelayMs,
             const std::function<void(QPainter &, const QRectF &, int)> &paint);

    int FailureCount() const { return m_iFailures; }

private:
    QString PrepareFile(const QString &strRelativePath);

    QString m_strRoot;
    int m_iFailures = 0;
};

// Antialiased pen of the given colour and width with round caps.
QPen GlyphPen(const QColor &color, qreal dWidth);

using Producer = void (*)(ImageSet &);

struct Registration
{
    Registration(const char *pszName, Producer producer);
};

} // namespace SkinGen

#define UICOMMON_SKIN_IMAGES(name)                                                                 \
    static void name(SkinGen::ImageSet &);                                                         \
    static const SkinGen::Registration name##Registration(#name, name);                            \
    static void name(SkinGen::ImageSet &set)
