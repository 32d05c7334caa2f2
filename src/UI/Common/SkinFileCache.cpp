// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/SkinFileCache.h"

#include "UI/Common/SkinDiagnostics.h"
#include "UI/Common/SkinFileStamp.h"

#include "FyGui/FyFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace UICommonMdl {

namespace {

struct CachedFile
{
    SkinFileStamp stamp;
    QByteArray bytes;
};

class FileCache
{
public:
    bool Find(const QString &strPath, const SkinFileStamp &stamp, QByteArray &bytes) const
    {
        const QMutexLocker locker(&m_mutex);
        const auto it = m_files.constFind(strPath);
        if (it == m_files.constEnd() || it->stamp != stamp)
            return false;
        bytes = it->bytes;
        return true;
    }
    // Keeps what was read only when it is as long as the stamp said: a file that changed
    // while it was read, or could not be read, is read again next time.
    void Store(const QString &strPath, const SkinFileStamp &stamp, const QByteArray &bytes)
    {
        const QMutexLocker locker(&m_mutex);
        if (bytes.size() == stamp.Size())
            m_files.insert(strPath, { stamp, bytes });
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
    // The key is made absolute at call time, so a relative path used after a change of working
    // directory gets an entry of its own.
    const QString strKey = QFileInfo(strPath).absoluteFilePath();
    SkinFileStamp stamp;
    // The stamp is taken before the read. If the file changes in between, the table holds the
    // older stamp and the next call reads again.
    if (!SkinFileStamp::Of(strPath, stamp)) {
        fileCache().Forget(strKey);
        return read(bytes);
    }
    if (fileCache().Find(strKey, stamp, bytes))
        return true;
    // A separate array keeps the caller's bytes unchanged when the reader fails.
    QByteArray fresh;
    if (!read(fresh))
        return false;
    fileCache().Store(strKey, stamp, fresh);
    bytes = fresh;
    return true;
}

} // namespace

QByteArray SkinFileCache::ReadAll(const QString &strFileName, const QString &strFolder)
{
    if (strFileName.isEmpty())
        return FyGUI::FyFile::ReadAll(strFileName, strFolder);
    QByteArray bytes;
    const QString strPath
        = strFolder.isEmpty() ? strFileName : strFolder + QLatin1Char('/') + strFileName;
    readCached(strPath, bytes, [&](QByteArray &readBytes) {
        readBytes = FyGUI::FyFile::ReadAll(strFileName, strFolder);
        return true;
    });
    if (bytes.isEmpty() && !QFileInfo::exists(strPath))
        SkinDiagnostics::ReportMissing(strPath);
    return bytes;
}

bool SkinFileCache::ReadFile(const QString &strPath, QByteArray &bytes)
{
    if (strPath.isEmpty())
        return false; // a refused skin path, reported where it was refused
    const bool bRead = readCached(
        strPath, bytes, [&](QByteArray &readBytes) { return readWithQFile(strPath, readBytes); });
    if (!bRead)
        SkinDiagnostics::ReportMissing(strPath);
    return bRead;
}

} // namespace UICommonMdl
