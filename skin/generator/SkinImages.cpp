// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "SkinImages.h"

#include "GifWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <cstdio>
#include <vector>

namespace SkinGen {

namespace {
// The list is created on first use. Registrations in other source files run during static
// initialisation, in an order the language leaves open between files, and a plain global list
// might not exist yet.
std::vector<std::pair<const char *, Producer>> &producers()
{
    static std::vector<std::pair<const char *, Producer>> list;
    return list;
}
} // namespace

// Stores the function without calling it, so drawing waits for RunAll. Producers must not depend
// on each other's order.
Registration::Registration(const char *pszName, Producer producer)
{
    producers().emplace_back(pszName, producer);
}

ImageSet::ImageSet(const QString &strRoot)
    : m_strRoot(strRoot)
{
}

QString ImageSet::PrepareFile(const QString &strRelativePath)
{
    const QString strPath = m_strRoot + QLatin1Char('/') + strRelativePath;
    // Saving does not create missing folders, so the file's parent folders are made first.
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    return strPath;
}

void ImageSet::Png(const QString &strRelativePath, const QSize &size, const PaintFunction &paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    const QString strPath = PrepareFile(strRelativePath);
    if (!image.save(strPath, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(strPath));
        ++m_iFailures;
    }
}

void ImageSet::Gif(const QString &strRelativePath, const QSize &size, int iFrames, int iDelayMs,
                   const std::function<void(QPainter &, const QRectF &, int)> &paint)
{
    // All frames are drawn before the file is written, since GifWriter takes the complete list.
    std::vector<QImage> frames;
    for (int i = 0; i < iFrames; ++i) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), i);
        }
        frames.push_back(image);
    }
    const QString strPath = PrepareFile(strRelativePath);
    if (!GifWriter::Write(strPath, frames, iDelayMs)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(strPath));
        ++m_iFailures;
    }
}

QPen GlyphPen(const QColor &color, qreal dWidth)
{
    QPen pen(color, dWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

int RunAll(const QString &strRoot)
{
    // One set serves all producers, so its counter adds up their failures. A failed image does not
    // stop the rest; a result of 0 means that all were written.
    ImageSet set(strRoot);
    for (const auto &entry : producers())
        entry.second(set);
    return set.FailureCount();
}

} // namespace SkinGen
