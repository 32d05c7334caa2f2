// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/LocalIniFile/IniWriteStatus.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QSettings;

namespace UICommonMdl {

// The INI file behind CIniFile and Tarn::QIniFile: INI format in UTF-8, "section/key"
// addressing, list values joined with ",". Reads come from what the disk holds. A change is
// staged beside the file, checked, synced and renamed over it, so the file keeps its old or
// its new content, never less; a failed change is reported once under "uicommon.config" and
// leaves the status behind. Files above the size bound are neither read nor written.
class IniSettings
{
public:
    explicit IniSettings(const QString &strFilePath);
    ~IniSettings();

    void Open(const QString &strFilePath);
    QStringList ChildGroups() const;
    QVariant Read(const QString &strSection, const QString &strKey,
                  const QVariant &defaultValue) const;
    // pszCaller names the operation in the warning given when the change cannot be written.
    bool Write(const QString &strSection, const QString &strKey, const QVariant &value,
               const char *pszCaller);
    bool Remove(const QString &strSection, const QString &strKey, const char *pszCaller);
    IniWriteStatus Status() const { return m_eStatus; }

    // True when one of the first ten bytes of the file's first line is 2 to 127.
    static bool HasData(const QString &strFilePath);
    // HasData, and the rest looks as Qt writes it: no zero byte, a line feed at the end, no
    // line Qt would read with a format error, and within the size bound. A file cut exactly at
    // a line end still passes. strProblem says what is wrong otherwise.
    static bool IsSound(const QString &strFilePath, QString &strProblem);
    // Replaces strTarget by a copy of strSource, staged, checked and synced; a failed copy
    // leaves strTarget as it was. strError says why it failed.
    static IniWriteStatus CopyOver(const QString &strSource, const QString &strTarget,
                                   QString &strError);

private:
    Q_DISABLE_COPY(IniSettings)
    bool change(const std::function<void(QSettings &)> &apply, const char *pszCaller);
    void reload();

    std::unique_ptr<QSettings> m_pSettings;
    QString m_strFilePath;
    IniWriteStatus m_eStatus = IniWriteStatus::Ok;
};

} // namespace UICommonMdl
