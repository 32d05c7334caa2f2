// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QString>
#include <QtGlobal>

#include <filesystem>

namespace UICommonMdl {

// A skin file's size and modification time, as the file system keeps them: equal stamps mean
// the file is unchanged, so what was read or decoded from it can be used again. (Qt 5 hands out
// file times in local time, and asking the system for its time zone costs more than reading a
// small file.)
class SkinFileStamp
{
public:
    // The stamp of a regular file; false, and the stamp untouched, for anything else.
    static bool Of(const QString &strPath, SkinFileStamp &stamp);

    qint64 Size() const { return m_iSize; }
    bool operator==(const SkinFileStamp &other) const;
    bool operator!=(const SkinFileStamp &other) const { return !(*this == other); }

private:
    qint64 m_iSize = -1;
    std::filesystem::file_time_type m_modified;
};

} // namespace UICommonMdl
