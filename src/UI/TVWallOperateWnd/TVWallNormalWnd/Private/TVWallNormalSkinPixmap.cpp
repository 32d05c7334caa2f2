#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalSkinPixmap.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace UICommonMdl {

namespace {

struct CachedPixmap
{
    std::uintmax_t nSize = 0;
    std::filesystem::file_time_type modified;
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

// Without the UTF-16 conversion, which costs more than the status query.
std::filesystem::path nativePath(const QString &strPath)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(strPath.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(strPath).toStdString());
#endif
}

} // namespace

QPixmap FyTVWallNormalSkinPixmap::Load(const QString &strPath)
{
    if (strPath.isEmpty() || !QDir::isAbsolutePath(strPath) || strPath.startsWith(QLatin1Char(':')))
        return QPixmap(strPath);
    // The status comes from std::filesystem: Qt 5 turns QFileInfo's times into local time,
    // which costs more than finding the decoded image.
    const std::filesystem::path path = nativePath(strPath);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return QPixmap(strPath);
    const std::uintmax_t nSize = std::filesystem::file_size(path, error);
    if (error)
        return QPixmap(strPath);
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(path, error);
    if (error)
        return QPixmap(strPath);
    QHash<QString, CachedPixmap> &mapPixmaps = cachedPixmaps();
    if (mapPixmaps.isEmpty())
        qAddPostRoutine(clearCachedPixmaps);
    const auto it = mapPixmaps.constFind(strPath);
    if (it != mapPixmaps.constEnd() && it->nSize == nSize && it->modified == modified)
        return it->pixmap;
    const QPixmap pixmap(strPath);
    mapPixmaps.insert(strPath, CachedPixmap { nSize, modified, pixmap });
    return pixmap;
}

} // namespace UICommonMdl
