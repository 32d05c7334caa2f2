// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/LocalIniFile/IniWriteStatus.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <memory>

class QLockFile;

namespace UICommonMdl {

// The file operations the configuration files are written with: every new content goes to a
// staging file beside the target, is checked and synced there, and is renamed over the target
// only when whole, so the target holds its old or its new content, never less.
namespace ConfigFileSystem {

// Files above this size are neither read nor written.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

// The file a write to strPath changes: strPath itself, or the target of a symbolic link that
// stays in the link's own folder. False (with the reason) for a link that leads elsewhere.
bool ResolveWriteTarget(const QString &strPath, QString &strTarget, QString &strError);
// Whether strPath is a file larger than MaxFileBytes.
bool IsOversized(const QString &strPath);
// A new name beside strTarget for its staging file.
QString StagingPath(const QString &strTarget);
// Removes staging files of strTarget that a killed writer left behind; call under its lock.
void RemoveStaleStaging(const QString &strTarget);
// strStaging as a second name of strFrom, or a copy of it where links are not supported.
IniWriteStatus LinkOrCopy(const QString &strFrom, const QString &strStaging, QString &strError);
// Writes bytes to the new file strStaging, flushed and synced, with the given permissions.
IniWriteStatus WriteStaging(const QString &strStaging, const QByteArray &bytes,
                            QFile::Permissions permissions, QString &strError);
// Syncs a written file to the disk.
IniWriteStatus SyncFile(const QString &strPath, QString &strError);
// Renames strStaging over strTarget in one step, then syncs their folder.
IniWriteStatus Replace(const QString &strStaging, const QString &strTarget, QString &strError);
// The whole file, up to MaxFileBytes; false when it cannot be read or is larger.
bool ReadBounded(const QString &strPath, QByteArray &bytes);

// The lock a writer of strPath holds, shared with QSettings ("<path>.lock"). A lock left by a
// killed process is taken over after StaleLockMs; one held by a live writer is waited for up to
// LockWaitMs.
class WriteLock
{
public:
    static constexpr int StaleLockMs = 1500;
    static constexpr int LockWaitMs = 3000;

    WriteLock();
    ~WriteLock();
    IniWriteStatus Lock(const QString &strPath, QString &strError);

private:
    Q_DISABLE_COPY(WriteLock)
    std::unique_ptr<QLockFile> m_pLock;
};

} // namespace ConfigFileSystem

} // namespace UICommonMdl
