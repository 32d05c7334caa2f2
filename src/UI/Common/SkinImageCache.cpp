// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/SkinImageCache.h"

#include "UI/Common/SkinDiagnostics.h"
#include "UI/Common/SkinFileStamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

namespace UICommonMdl {

namespace {

// Hands out decoded skin images from one hash per image type, keyed by the path as given. Both
// public calls run through cachedImage, which takes the file's current stamp and decodes again
// only when it differs from the stored one.
template<typename Image> struct CachedImage
{
    SkinFileStamp stamp;
    Image image;
};

template<typename Image> QHash<QString, CachedImage<Image>> &cachedImages()
{
    static QHash<QString, CachedImage<Image>> s_mapImages;
    return s_mapImages;
}

// Pixmaps must not outlive the application.
void clearCachedImages()
{
    cachedImages<QPixmap>().clear();
    cachedImages<QIcon>().clear();
}

template<typename Image> Image cachedImage(const QString &strPath)
{
    SkinFileStamp stamp;
    // A resource path counts as absolute for QDir, hence the second test. A relative path could
    // mean another file once the working directory changes.
    if (!QDir::isAbsolutePath(strPath) || strPath.startsWith(QLatin1Char(':')))
        return Image(strPath);
    if (!SkinFileStamp::Of(strPath, stamp)) {
        SkinDiagnostics::ReportMissing(strPath);
        return Image(strPath);
    }
    // Must come before operator[] inserts below: only while both hashes are empty is the clean-up
    // still to be registered.
    if (cachedImages<QPixmap>().isEmpty() && cachedImages<QIcon>().isEmpty())
        qAddPostRoutine(clearCachedImages);
    CachedImage<Image> &cached = cachedImages<Image>()[strPath];
    // A new entry's stamp has size -1, which no file has, so it is decoded here.
    if (cached.stamp != stamp)
        cached = CachedImage<Image> { stamp, Image(strPath) };
    return cached.image;
}

} // namespace

QPixmap SkinImageCache::Pixmap(const QString &strPath)
{
    return cachedImage<QPixmap>(strPath);
}

QIcon SkinImageCache::Icon(const QString &strPath)
{
    return cachedImage<QIcon>(strPath);
}

} // namespace UICommonMdl
