// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QByteArray>
#include <QString>

namespace UICommonMdl {

// Skin text files read once per process while they stay as they are on disk. Every call checks
// the file's status (its size and modification time), so a file rewritten, replaced or removed
// is read again; only regular files are kept, anything else is read as before. Safe to use from
// any thread.
class SkinFileCache
{
public:
    // What FyGUI::FyFile::ReadAll(strFileName, strFolder) gives.
    static QByteArray ReadAll(const QString &strFileName, const QString &strFolder);
    // The whole file at strPath as QFile reads it; false (bytes untouched) when it cannot be
    // opened.
    static bool ReadFile(const QString &strPath, QByteArray &bytes);
};

} // namespace UICommonMdl
