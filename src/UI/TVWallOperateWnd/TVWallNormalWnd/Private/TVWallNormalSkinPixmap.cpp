/*
 * Keeps decoded pixmaps by absolute path and returns the shared copy while the file's stamp
 * matches; empty, relative and resource paths, and files that give no stamp, go straight to
 * QPixmap. The map has no lock, so callers stay on one thread.
 */
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalSkinPixmap.h"

#include "UI/Common/SkinFileStamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

namespace UICommonMdl {

namespace {

struct CachedPixmap
{
    SkinFileStamp stamp;
    QPixmap pixmap;
};

QHash<QString, CachedPixmap> &cachedPixmaps()
{
    static QHash<QString, CachedPixmap> s_mapPixmaps;
    return s_mapPixmaps;
}

// Pixmaps must not outlive the application.
void clearCachedPixmaps()
{
    cachedPixmaps().clear();
}

} // namespace

QPixmap FyTVWallNormalSkinPixmap::Load(const QString &strPath)
{
    if (strPath.isEmpty() || !QDir::isAbsolutePath(strPath) || strPath.startsWith(QLatin1Char(':')))
        return QPixmap(strPath);
    SkinFileStamp stamp;
    if (!SkinFileStamp::Of(strPath, stamp))
        return QPixmap(strPath);
    QHash<QString, CachedPixmap> &mapPixmaps = cachedPixmaps();
    if (mapPixmaps.isEmpty())
        qAddPostRoutine(clearCachedPixmaps);
    const auto it = mapPixmaps.constFind(strPath);
    if (it != mapPixmaps.constEnd() && it->stamp == stamp)
        return it->pixmap;
    // The stamp was taken before decoding, so a file rewritten in between differs at the next call
    // and is read again.
    const QPixmap pixmap(strPath);
    mapPixmaps.insert(strPath, CachedPixmap { stamp, pixmap });
    return pixmap;
}

} // namespace UICommonMdl
