// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/LocalIniFile/Private/IniSettings.h"

#include "UI/LocalIniFile/Private/ConfigFileSystem.h"
#include "UI/LocalIniFile/Private/ConfigLog.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace UICommonMdl {

namespace {

namespace Fs = ConfigFileSystem;

// Reads and changes one INI file through QSettings while keeping a change off the file itself
// until it is whole. Open and reload hold a QSettings for reading, or none when the file is
// oversized. Write and Remove wrap their change in a function that change() passes to writeChange,
// which applies it to a staging file, checks and syncs the result and renames it into place.
// change() then reloads, so reads follow the disk, and keeps the outcome in m_eStatus. HasData,
// IsSound and CopyOver work on paths alone and touch no open settings.
constexpr int HasDataProbeBytes = 10;
const QByteArray ByteOrderMark("\xEF\xBB\xBF");

QString settingsKey(const QString &strSection, const QString &strKey)
{
    return QStringLiteral("%1/%2").arg(strSection, strKey);
}

std::unique_ptr<QSettings> openSettings(const QString &strFilePath)
{
    auto pSettings = std::make_unique<QSettings>(strFilePath, QSettings::IniFormat);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    pSettings->setIniCodec("UTF-8"); // Qt 6 reads and writes INI files in UTF-8 only
#endif
    return pSettings;
}

// Splits the text at CR or LF, after a byte order mark if there is one, and gives the lines
// trimmed and with continuations joined: "a=1\" followed by "2" becomes "a=12".
QList<QByteArray> logicalLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    QByteArray current;
    int iStart = bytes.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
    while (iStart < bytes.size()) {
        int iEnd = iStart;
        while (iEnd < bytes.size() && bytes.at(iEnd) != '\n' && bytes.at(iEnd) != '\r')
            ++iEnd;
        current += bytes.mid(iStart, iEnd - iStart);
        iStart = iEnd + 1;
        // A backslash at the end joins the next line, as Qt reads it.
        if (current.endsWith('\\') && iStart < bytes.size()) {
            // A backslash on the last line has nothing to join and does not get here; its text is
            // appended below instead of being lost when the loop ends.
            current.chop(1);
            continue;
        }
        lines.append(current.trimmed());
        current.clear();
    }
    return lines;
}

// What Qt reads with a format error: a section without its closing bracket, or a line that
// is neither a comment nor key=value.
bool hasFormatError(const QByteArray &bytes)
{
    for (const QByteArray &line : logicalLines(bytes)) {
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[') ? !line.contains(']') : !line.contains('='))
            return true;
    }
    return false;
}

// Qt writes one line per key and closes every line, so a cut shows as a missing line feed or
// a key line too few.
bool checkWritten(const QString &strPath, int iExpectedKeys, QString &strError)
{
    QByteArray bytes;
    if (!Fs::ReadBounded(strPath, bytes)) {
        strError = QStringLiteral("what was written cannot be read back");
        return false;
    }
    int iKeys = 0;
    // split() gives an empty last part after the final line feed, which the test skips. For
    // "[Server]\nport=8080\n" the count is 1.
    for (const QByteArray &line : bytes.split('\n')) {
        if (!line.isEmpty() && !line.startsWith('['))
            ++iKeys;
    }
    // An empty file passes when no key is expected, as after the last key was removed.
    if (bytes.contains('\0') || (!bytes.isEmpty() && !bytes.endsWith('\n'))
        || iKeys != iExpectedKeys) {
        strError = QStringLiteral("written only in part (%1 of %2 keys)")
                       .arg(qMin(iKeys, iExpectedKeys))
                       .arg(iExpectedKeys);
        return false;
    }
    return true;
}

IniWriteStatus writeChange(const QString &strFilePath,
                           const std::function<void(QSettings &)> &apply, QString &strError)
{
    QString strTarget;
    if (!Fs::ResolveWriteTarget(strFilePath, strTarget, strError))
        return IniWriteStatus::Refused;
    if (Fs::IsOversized(strTarget)) {
        strError = QStringLiteral("larger than %1 MB").arg(Fs::MaxFileBytes / (1024 * 1024));
        return IniWriteStatus::Refused;
    }
    Fs::WriteLock lock;
    IniWriteStatus eStatus = lock.Lock(strFilePath, strError);
    if (eStatus != IniWriteStatus::Ok)
        return eStatus;
    Fs::RemoveStaleStaging(strTarget);

    const QFileInfo oldInfo(strTarget);
    const QString strStaging = Fs::StagingPath(strTarget);
    // For a new file nothing is staged here; QSettings creates the staging file itself.
    if (oldInfo.exists())
        eStatus = Fs::LinkOrCopy(strTarget, strStaging, strError);
    if (eStatus == IniWriteStatus::Ok) {
        // The staging file holds the old content, so QSettings merges the change into it and
        // writes the result there; the file itself is not touched yet.
        auto pStaged = openSettings(strStaging);
        // The staging file may be a hard link to the target. The target stays as it is because
        // QSettings by default saves by putting a new file in place of the staging name; with
        // atomic sync not required it could write through the link.
        apply(*pStaged);
        // Counted before sync(), from the merged keys in memory: 3 old keys and a new one make 4,
        // and checkWritten must then find 4 key lines.
        const int iExpectedKeys = pStaged->allKeys().size();
        pStaged->sync();
        // A damaged file read before leaves FormatError behind although the write succeeds.
        if (pStaged->status() == QSettings::AccessError) {
            strError = QStringLiteral("QSettings::AccessError");
            eStatus = IniWriteStatus::AccessError;
        } else if (!checkWritten(strStaging, iExpectedKeys, strError)) {
            eStatus = IniWriteStatus::DiskError;
        }
    }
    // Each step needs the one before: without the sync, a power loss after the rename could leave
    // the target's name on content not yet on the disk.
    if (eStatus == IniWriteStatus::Ok)
        eStatus = Fs::SyncFile(strStaging, strError);
    if (eStatus == IniWriteStatus::Ok)
        eStatus = Fs::Replace(strStaging, strTarget, strError);
    // After a rename the name is usually gone and this does nothing. It clears up after a failure,
    // and after removing a key that was not there: renaming one hard link over another of the same
    // file leaves both.
    QFile::remove(strStaging);
    if (eStatus == IniWriteStatus::Ok && oldInfo.exists()) {
        // QSettings reads a file again only when its size or time changed.
        QFile written(strTarget);
        // A change from port=8080 to port=9090 keeps the size; if the time is also the same, the
        // next reload() would miss the change, so the time is moved on by 1 ms.
        const QFileInfo newInfo(strTarget);
        if (newInfo.size() == oldInfo.size() && newInfo.lastModified() == oldInfo.lastModified()
            && written.open(QIODevice::ReadOnly))
            written.setFileTime(oldInfo.lastModified().addMSecs(1),
                                QFileDevice::FileModificationTime);
    }
    return eStatus;
}

QString oversizedWarning(const QString &strFilePath)
{
    return QStringLiteral("\"%1\" is larger than %2 MB: it is not read, and every value reads "
                          "as its default")
        .arg(strFilePath)
        .arg(Fs::MaxFileBytes / (1024 * 1024));
}

} // namespace

IniSettings::IniSettings(const QString &strFilePath)
{
    Open(strFilePath);
}

IniSettings::~IniSettings() = default;

void IniSettings::Open(const QString &strFilePath)
{
    // Without the old QSettings, reload() opens the new path instead of syncing the old file. The
    // status goes back to Ok so that an oversized file warns anew.
    m_pSettings.reset();
    m_strFilePath = strFilePath;
    m_eStatus = IniWriteStatus::Ok;
    reload();
}

void IniSettings::reload()
{
    if (Fs::IsOversized(m_strFilePath)) {
        // Warns when the file is first found oversized, not again on each later change: by then
        // there are no settings and the status is Refused.
        if (m_pSettings || m_eStatus != IniWriteStatus::Refused)
            qCWarning(lcUiCommonConfig, "---FyGUI--- %s",
                      qPrintable(oversizedWarning(m_strFilePath)));
        m_pSettings.reset();
        m_eStatus = IniWriteStatus::Refused;
        return;
    }
    if (m_pSettings)
        m_pSettings->sync(); // nothing is pending here, so this only reads
    else
        m_pSettings = openSettings(m_strFilePath);
}

QStringList IniSettings::ChildGroups() const
{
    return m_pSettings ? m_pSettings->childGroups() : QStringList();
}

QVariant IniSettings::Read(const QString &strSection, const QString &strKey,
                           const QVariant &defaultValue) const
{
    // A refused file has no settings and gives the default. A default that is itself a list is
    // joined like a stored one.
    const QVariant value = m_pSettings
        ? m_pSettings->value(settingsKey(strSection, strKey), defaultValue)
        : defaultValue;
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value;
}

bool IniSettings::Write(const QString &strSection, const QString &strKey, const QVariant &value,
                        const char *pszCaller)
{
    const QString strSettingsKey = settingsKey(strSection, strKey);
    return change([&](QSettings &settings) { settings.setValue(strSettingsKey, value); },
                  pszCaller);
}

bool IniSettings::Remove(const QString &strSection, const QString &strKey, const char *pszCaller)
{
    const QString strSettingsKey = settingsKey(strSection, strKey);
    return change([&](QSettings &settings) { settings.remove(strSettingsKey); }, pszCaller);
}

bool IniSettings::change(const std::function<void(QSettings &)> &apply, const char *pszCaller)
{
    QString strError;
    m_eStatus = writeChange(m_strFilePath, apply, strError);
    if (m_eStatus != IniWriteStatus::Ok)
        qCWarning(lcUiCommonConfig,
                  "---FyGUI--- %s: cannot write \"%s\" (%s); the file keeps its previous content",
                  pszCaller, qPrintable(m_strFilePath), qPrintable(strError));
    // reload() can set Refused by itself, so the outcome of the write is kept aside. If the lock
    // timed out and the file has meanwhile grown too large, the caller still sees LockTimeout.
    const IniWriteStatus eStatus = m_eStatus;
    reload();
    if (eStatus != IniWriteStatus::Ok)
        m_eStatus = eStatus;
    return m_eStatus == IniWriteStatus::Ok;
}

bool IniSettings::HasData(const QString &strFilePath)
{
    QFile file(strFilePath);
    if (strFilePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(HasDataProbeBytes);
    const int iLineFeed = head.indexOf('\n');
    const int iLength = iLineFeed < 0 ? head.size() : iLineFeed + 1;
    for (int i = 0; i < iLength; ++i) {
        // Read as signed, bytes from 128 up are negative and do not count: a lone byte order mark
        // is no data, while "[" (91) is.
        if (static_cast<signed char>(head.at(i)) > 1)
            return true;
    }
    return false;
}

bool IniSettings::IsSound(const QString &strFilePath, QString &strProblem)
{
    if (!HasData(strFilePath)) {
        strProblem = QStringLiteral("holds no data");
        return false;
    }
    QByteArray bytes;
    if (!Fs::ReadBounded(strFilePath, bytes)) {
        strProblem = QStringLiteral("cannot be read or is larger than %1 MB")
                         .arg(Fs::MaxFileBytes / (1024 * 1024));
        return false;
    }
    // The first problem found is the one named. QSettings ends each line it writes, so a missing
    // last line feed is taken as a cut.
    if (bytes.contains('\0'))
        strProblem = QStringLiteral("holds zero bytes");
    else if (!bytes.endsWith('\n'))
        strProblem = QStringLiteral("ends in the middle of a line");
    else if (hasFormatError(bytes))
        strProblem = QStringLiteral("has a line Qt reads with a format error");
    else
        return true;
    return false;
}

IniWriteStatus IniSettings::CopyOver(const QString &strSource, const QString &strTarget,
                                     QString &strError)
{
    QString strResolved;
    if (!Fs::ResolveWriteTarget(strTarget, strResolved, strError))
        return IniWriteStatus::Refused;
    QByteArray bytes;
    if (!Fs::ReadBounded(strSource, bytes)) {
        strError = QStringLiteral("cannot read \"%1\"").arg(strSource);
        return IniWriteStatus::AccessError;
    }
    Fs::RemoveStaleStaging(strResolved);
    const QString strStaging = Fs::StagingPath(strResolved);
    IniWriteStatus eStatus
        = Fs::WriteStaging(strStaging, bytes, QFile::permissions(strSource), strError);
    if (eStatus == IniWriteStatus::Ok) {
        // Reading the staging file back before the rename keeps a bad copy from reaching the
        // target.
        QByteArray written;
        if (!Fs::ReadBounded(strStaging, written) || written != bytes) {
            strError = QStringLiteral("the copy differs from its source");
            eStatus = IniWriteStatus::DiskError;
        }
    }
    if (eStatus == IniWriteStatus::Ok)
        eStatus = Fs::Replace(strStaging, strResolved, strError);
    QFile::remove(strStaging);
    return eStatus;
}

} // namespace UICommonMdl
