// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/InstalledData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace UICommonMdl {

namespace {

bool holdsSkin(const QString &strFolder)
{
    return QFileInfo(strFolder + QStringLiteral("/Skin")).isDir();
}

} // namespace

QString GetInstalledDataPath()
{
    // The folder of the file this code was loaded from: libUICommonModule itself.
    Dl_info info {};
    if (dladdr(reinterpret_cast<void *>(&GetInstalledDataPath), &info) == 0 || !info.dli_fname)
        return QString();
    const QString strLibDir = QFileInfo(QFile::decodeName(info.dli_fname)).canonicalPath();
    if (strLibDir.isEmpty())
        return QString();
    if (holdsSkin(strLibDir))
        return strLibDir;
    const QString strData
        = QDir::cleanPath(strLibDir + QLatin1Char('/') + QStringLiteral(UICOMMON_LIB_TO_DATA_DIR));
    return holdsSkin(strData) ? strData : QString();
}

} // namespace UICommonMdl
