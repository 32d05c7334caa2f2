// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/SkinFileStamp.h"

#include <QFile>

#include <cstdint>
#include <system_error>

namespace UICommonMdl {

namespace {

// The name Qt hands to the system, so that no conversion can fail (or throw) on the way.
std::filesystem::path nativePath(const QString &strPath)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(strPath.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(strPath).toStdString());
#endif
}

} // namespace

bool SkinFileStamp::Of(const QString &strPath, SkinFileStamp &stamp)
{
    if (strPath.isEmpty())
        return false;
    const std::filesystem::path path = nativePath(strPath);
    std::error_code error;
    // The error_code overload turns a failed lookup into false instead of an exception.
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    const std::uintmax_t nSize = std::filesystem::file_size(path, error);
    if (error)
        return false;
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error)
        return false;
    stamp.m_iSize = static_cast<qint64>(nSize);
    stamp.m_modified = modified;
    return true;
}

bool SkinFileStamp::operator==(const SkinFileStamp &other) const
{
    // Times are compared for equality, not order, so a file replaced by an older copy counts as
    // changed too.
    return m_iSize == other.m_iSize && m_modified == other.m_modified;
}

} // namespace UICommonMdl
