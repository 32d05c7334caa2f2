#include "UI/Common/SkinFileStamp.h"

#include <QFile>
#include <QFileInfo>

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
    const QFileInfo info(strPath);
    if (!info.isFile())
        return false;
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(nativePath(strPath), error);
    if (error)
        return false;
    stamp.m_iSize = info.size();
    stamp.m_modified = modified;
    return true;
}

bool SkinFileStamp::operator==(const SkinFileStamp &other) const
{
    return m_iSize == other.m_iSize && m_modified == other.m_modified;
}

} // namespace UICommonMdl
