// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/LocalIniFile/IniSettings.h"

#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>

namespace UICommonMdl {

namespace {

// Offers INI access without any state of its own: the caller keeps the QSettings object that Open
// makes and passes it to Read, Write and Remove. These three build the same section/key path, so a
// value is found under the name it was stored with. Write and Remove sync at once and tell of an
// access failure by a warning, not by a result. HasData and CopyOver bypass QSettings and work on
// the raw bytes of files.
constexpr int HasDataProbeBytes = 10;
constexpr qint64 CopyChunkBytes = 64 * 1024;

QString settingsKey(const QString &strSection, const QString &strKey)
{
    return QStringLiteral("%1/%2").arg(strSection, strKey);
}

void syncAndReport(QSettings &settings, const char *pszCaller)
{
    // setValue() and remove() may change memory only; sync() writes now, so that status() speaks
    // of this change.
    settings.sync();
    // A damaged file read earlier leaves FormatError behind although the write succeeds;
    // only AccessError means the change did not reach the disk.
    if (settings.status() == QSettings::AccessError)
        qWarning("---FyGUI--- %s: cannot write \"%s\" (QSettings::AccessError)", pszCaller,
                 qPrintable(settings.fileName()));
}

} // namespace

std::unique_ptr<QSettings> IniSettings::Open(const QString &strFilePath)
{
    auto pSettings = std::make_unique<QSettings>(strFilePath, QSettings::IniFormat);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    pSettings->setIniCodec("UTF-8"); // Qt 6 reads and writes INI files in UTF-8 only
#endif
    return pSettings;
}

QVariant IniSettings::Read(const QSettings &settings, const QString &strSection,
                           const QString &strKey, const QVariant &defaultValue)
{
    const QVariant value = settings.value(settingsKey(strSection, strKey), defaultValue);
    // An INI line such as hosts=a,b is read as the list {a, b}; joining it gives back the text
    // "a,b".
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value;
}

void IniSettings::Write(QSettings &settings, const QString &strSection, const QString &strKey,
                        const QVariant &value, const char *pszCaller)
{
    settings.setValue(settingsKey(strSection, strKey), value);
    syncAndReport(settings, pszCaller);
}

void IniSettings::Remove(QSettings &settings, const QString &strSection, const QString &strKey,
                         const char *pszCaller)
{
    settings.remove(settingsKey(strSection, strKey));
    syncAndReport(settings, pszCaller);
}

bool IniSettings::HasData(const QString &strFilePath)
{
    QFile file(strFilePath);
    if (strFilePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(HasDataProbeBytes);
    const int iLineFeed = head.indexOf('\n');
    // The line feed itself is counted, and its value 10 passes the test below, so a file that
    // starts with an empty line has data.
    const int iLength = iLineFeed < 0 ? head.size() : iLineFeed + 1;
    for (int i = 0; i < iLength; ++i) {
        if (static_cast<signed char>(head.at(i)) > 1)
            return true;
    }
    return false;
}

bool IniSettings::CopyOver(const QString &strSource, const QString &strTarget)
{
    QFile source(strSource);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    // The copy goes to a temporary file beside the target and is renamed over it at the end.
    QSaveFile target(strTarget);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(CopyChunkBytes);
        // An empty chunk before the end means a failed read; without this test the loop could go
        // on forever.
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            return false;
        }
    }
    if (!target.commit())
        return false;
    // Set after commit(), when the name strTarget stands for the new file; a failure here does not
    // change the result.
    QFile::setPermissions(strTarget, source.permissions());
    return true;
}

} // namespace UICommonMdl
