// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/LocalIniFile/Private/ConfigFileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace UICommonMdl {

namespace ConfigFileSystem {

namespace {

// Provides the steps by which a file is replaced whole, each giving a status or a bool. A writer
// resolves the real target, takes a WriteLock, sweeps old staging files, makes a new one with
// LinkOrCopy or WriteStaging and hands it to Replace. WriteStaging syncs what it writes; SyncFile
// does so for a staging file that was changed by other means. The steps share nothing but the
// paths passed to them, and a step that fails leaves its staging file for the caller to remove.
const QLatin1String StagingInfix(".staging-");

IniWriteStatus statusForErrno(int iErrno)
{
    switch (iErrno) {
    case EACCES:
    case EPERM:
#if defined(EROFS)
    case EROFS:
#endif
        return IniWriteStatus::AccessError;
    default:
        return IniWriteStatus::DiskError;
    }
}

IniWriteStatus failWithErrno(const char *pszWhat, QString &strError)
{
    // Copied first, since building the text below may change errno.
    const int iErrno = errno;
    strError = QStringLiteral("%1: %2").arg(QLatin1String(pszWhat),
                                            QString::fromLocal8Bit(std::strerror(iErrno)));
    return statusForErrno(iErrno);
}

IniWriteStatus failWithFile(const char *pszWhat, const QFile &file, QString &strError)
{
    strError = QStringLiteral("%1: %2").arg(QLatin1String(pszWhat), file.errorString());
    return file.error() == QFileDevice::PermissionsError || file.error() == QFileDevice::OpenError
        ? IniWriteStatus::AccessError
        : IniWriteStatus::DiskError;
}

#if defined(Q_OS_UNIX)
bool syncFolder(const QString &strFolder)
{
    const int iFd = ::open(QFile::encodeName(strFolder).constData(), O_RDONLY | O_DIRECTORY);
    if (iFd < 0)
        return false;
    // Some file systems cannot sync a folder; the rename itself has happened then.
    const bool bSynced = ::fsync(iFd) == 0 || errno == EINVAL;
    // close() may overwrite errno, which Replace still turns into its message.
    const int iErrno = errno;
    ::close(iFd);
    errno = iErrno;
    return bSynced;
}
#endif

} // namespace

bool ResolveWriteTarget(const QString &strPath, QString &strTarget, QString &strError)
{
    const QFileInfo info(strPath);
    if (!info.isSymLink()) {
        strTarget = info.absoluteFilePath();
        return true;
    }
    // The write goes to the file behind the link, since a rename over strPath would replace the
    // link itself.
    QString strResolved = info.canonicalFilePath();
    if (strResolved.isEmpty())
        strResolved = info.symLinkTarget(); // a dangling link
    // Both folders are compared in canonical form, so different spellings of one folder match.
    // With /cfg/a.ini linked to /cfg/b.ini the target is /cfg/b.ini; linked to /etc/b.ini it is
    // refused. An empty result means a missing folder, and two of those must not pass as equal.
    const QString strOwnFolder = QFileInfo(info.absolutePath()).canonicalFilePath();
    const QString strTargetFolder
        = QFileInfo(QFileInfo(strResolved).absolutePath()).canonicalFilePath();
    if (strOwnFolder.isEmpty() || strOwnFolder != strTargetFolder) {
        strError
            = QStringLiteral("a symbolic link to \"%1\", outside its own folder").arg(strResolved);
        return false;
    }
    strTarget = strResolved;
    return true;
}

bool IsOversized(const QString &strPath)
{
    const QFileInfo info(strPath);
    // A missing file is not oversized, so a first write can create it.
    return info.isFile() && info.size() > MaxFileBytes;
}

QString StagingPath(const QString &strTarget)
{
    // Staying in the target's folder keeps both names on one file system, which a rename needs.
    // The random 64-bit number, in base 36, keeps the names of different writers apart.
    return strTarget + StagingInfix + QString::number(QRandomGenerator::global()->generate64(), 36);
}

void RemoveStaleStaging(const QString &strTarget)
{
    const QFileInfo info(strTarget);
    QDir folder = info.absoluteDir();
    // The pattern also matches the staging file of a writer still at work, hence the need for the
    // lock.
    const QStringList names
        = folder.entryList({ info.fileName() + StagingInfix + QLatin1Char('*') },
                           QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &strName : names)
        folder.remove(strName);
}

IniWriteStatus LinkOrCopy(const QString &strFrom, const QString &strStaging, QString &strError)
{
#if defined(Q_OS_UNIX)
    // The link gives the old content a second name without copying it; both names share one file
    // until one of them is replaced.
    if (::link(QFile::encodeName(strFrom).constData(), QFile::encodeName(strStaging).constData())
        == 0)
        return IniWriteStatus::Ok;
    // Only a file system without links is worked around; a full or failing disk fails here.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV && errno != EMLINK)
        return failWithErrno("cannot link the file for staging", strError);
#endif
    QByteArray bytes;
    if (!ReadBounded(strFrom, bytes)) {
        strError = QStringLiteral("cannot read the file");
        return IniWriteStatus::AccessError;
    }
    return WriteStaging(strStaging, bytes, QFile::permissions(strFrom), strError);
}

IniWriteStatus WriteStaging(const QString &strStaging, const QByteArray &bytes,
                            QFile::Permissions permissions, QString &strError)
{
    QFile file(strStaging);
    // NewOnly makes open() fail if the name exists, so no other file is overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return failWithFile("cannot create the staging file", file, strError);
    // A buffered write that fails for lack of space only shows in flush().
    if (file.write(bytes) != bytes.size() || !file.flush())
        return failWithFile("cannot write", file, strError);
#if defined(Q_OS_UNIX)
    if (::fsync(file.handle()) != 0)
        return failWithErrno("cannot sync", strError);
#endif
    file.close();
    if (file.error() != QFileDevice::NoError)
        return failWithFile("cannot close", file, strError);
    // Zero means that no permissions are known, as QFile::permissions gives for a missing file;
    // setting them would take all access away.
    if (permissions)
        QFile::setPermissions(strStaging, permissions);
    return IniWriteStatus::Ok;
}

IniWriteStatus SyncFile(const QString &strPath, QString &strError)
{
#if defined(Q_OS_UNIX)
    // The content was written through another handle, so the file is opened again; fsync() flushes
    // the file's data whichever descriptor it is given.
    const int iFd = ::open(QFile::encodeName(strPath).constData(), O_RDONLY);
    if (iFd < 0)
        return failWithErrno("cannot open the written file", strError);
    const bool bSynced = ::fsync(iFd) == 0;
    const int iErrno = errno;
    ::close(iFd);
    errno = iErrno;
    if (!bSynced)
        return failWithErrno("cannot sync", strError);
#else
    Q_UNUSED(strPath);
    Q_UNUSED(strError);
#endif
    return IniWriteStatus::Ok;
}

IniWriteStatus Replace(const QString &strStaging, const QString &strTarget, QString &strError)
{
#if defined(Q_OS_UNIX)
    if (::rename(QFile::encodeName(strStaging).constData(),
                 QFile::encodeName(strTarget).constData())
        != 0)
        return failWithErrno("cannot rename the staging file", strError);
    if (!syncFolder(QFileInfo(strTarget).absolutePath()))
        return failWithErrno("cannot sync the folder", strError);
#elif defined(Q_OS_WIN)
    if (!MoveFileExW(
            reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(strStaging).utf16()),
            reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(strTarget).utf16()),
            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        strError = QStringLiteral("cannot rename the staging file");
        return IniWriteStatus::DiskError;
    }
#endif
    return IniWriteStatus::Ok;
}

bool ReadBounded(const QString &strPath, QByteArray &bytes)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes)
        return false;
    // One byte more than allowed is asked for, so a file that grew after the size check shows as
    // too large.
    bytes = file.read(MaxFileBytes + 1);
    return bytes.size() <= MaxFileBytes && file.error() == QFileDevice::NoError;
}

WriteLock::WriteLock() = default;

// Deleting the QLockFile releases the lock, so the lock lasts no longer than this object.
WriteLock::~WriteLock() = default;

IniWriteStatus WriteLock::Lock(const QString &strPath, QString &strError)
{
    const QFileInfo info(strPath);
    // Without this test a missing folder would show as a failure to create the lock file.
    if (!QFileInfo(info.absolutePath()).isDir()) {
        strError = QStringLiteral("its folder does not exist");
        return IniWriteStatus::AccessError;
    }
    m_pLock = std::make_unique<QLockFile>(info.absoluteFilePath() + QStringLiteral(".lock"));
    m_pLock->setStaleLockTime(StaleLockMs);
    // A lock left behind turns stale after 1500 ms, within the 3000 ms wait, so a writer can still
    // get it in one call.
    if (m_pLock->tryLock(LockWaitMs))
        return IniWriteStatus::Ok;
    if (m_pLock->error() == QLockFile::LockFailedError) {
        strError = QStringLiteral("its lock is held by another writer");
        return IniWriteStatus::LockTimeout;
    }
    strError = QStringLiteral("cannot create its lock file");
    return m_pLock->error() == QLockFile::PermissionError ? IniWriteStatus::AccessError
                                                          : IniWriteStatus::DiskError;
}

} // namespace ConfigFileSystem

} // namespace UICommonMdl
