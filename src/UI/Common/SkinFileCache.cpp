#include "UI/Common/SkinFileCache.h"

#include "FyGui/FyFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <filesystem>
#include <system_error>

namespace UICommonMdl {

namespace {

struct FileStatus
{
    qint64 iSize = -1;
    std::filesystem::file_time_type modified;
};

bool operator==(const FileStatus &a, const FileStatus &b)
{
    return a.iSize == b.iSize && a.modified == b.modified;
}

// The name Qt hands to the system, so that no conversion can fail (or throw) on the way.
std::filesystem::path nativePath(const QString &strPath)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(strPath.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(strPath).toStdString());
#endif
}

// Qt 5 hands out file times in local time, and asking the system for its time zone costs more
// than reading a small file; the standard library reads the time as the file system keeps it.
bool statusOf(const QFileInfo &info, FileStatus &status)
{
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(nativePath(info.filePath()), error);
    if (error)
        return false;
    status = { info.size(), modified };
    return true;
}

struct CachedFile
{
    FileStatus status;
    QByteArray bytes;
};

class FileCache
{
public:
    bool Find(const QString &strPath, const FileStatus &status, QByteArray &bytes) const
    {
        const QMutexLocker locker(&m_mutex);
        const auto it = m_files.constFind(strPath);
        if (it == m_files.constEnd() || !(it->status == status))
            return false;
        bytes = it->bytes;
        return true;
    }
    // Keeps what was read only when it is as long as the status said: a file that changed
    // while it was read, or could not be read, is read again next time.
    void Store(const QString &strPath, const FileStatus &status, const QByteArray &bytes)
    {
        const QMutexLocker locker(&m_mutex);
        if (bytes.size() == status.iSize)
            m_files.insert(strPath, { status, bytes });
        else
            m_files.remove(strPath);
    }
    void Forget(const QString &strPath)
    {
        const QMutexLocker locker(&m_mutex);
        m_files.remove(strPath);
    }

private:
    mutable QMutex m_mutex;
    QHash<QString, CachedFile> m_files;
};

FileCache &fileCache()
{
    static FileCache s_cache;
    return s_cache;
}

bool readWithQFile(const QString &strPath, QByteArray &bytes)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

// Answers from the cache while the file's status is unchanged, otherwise reads it with read().
template<typename Read> bool readCached(const QString &strPath, QByteArray &bytes, Read read)
{
    const QFileInfo info(strPath);
    const QString strKey = info.absoluteFilePath();
    FileStatus status;
    if (!info.isFile() || !statusOf(info, status)) {
        fileCache().Forget(strKey);
        return read(bytes);
    }
    if (fileCache().Find(strKey, status, bytes))
        return true;
    QByteArray fresh;
    if (!read(fresh))
        return false;
    fileCache().Store(strKey, status, fresh);
    bytes = fresh;
    return true;
}

} // namespace

QByteArray SkinFileCache::ReadAll(const QString &strFileName, const QString &strFolder)
{
    if (strFileName.isEmpty())
        return FyGUI::FyFile::ReadAll(strFileName, strFolder);
    QByteArray bytes;
    readCached(strFolder.isEmpty() ? strFileName : strFolder + QLatin1Char('/') + strFileName,
               bytes, [&](QByteArray &readBytes) {
                   readBytes = FyGUI::FyFile::ReadAll(strFileName, strFolder);
                   return true;
               });
    return bytes;
}

bool SkinFileCache::ReadFile(const QString &strPath, QByteArray &bytes)
{
    return readCached(strPath, bytes,
                      [&](QByteArray &readBytes) { return readWithQFile(strPath, readBytes); });
}

} // namespace UICommonMdl
