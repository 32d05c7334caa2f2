// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <dlfcn.h>

#include <mutex>

namespace FyGUI {

namespace {

const QString BaseFolderName = QStringLiteral("UICommonModule");
const QString SkinFolderName = QStringLiteral("Skin");

QString &chosenPath()
{
    static QString strPath;
    return strPath;
}

bool holdsSkin(const QString &strFolder)
{
    return !strFolder.isEmpty() && QFileInfo(strFolder + QLatin1Char('/') + SkinFolderName).isDir();
}

// The data installed with this library, relative to the library file. UICommonModule has the
// same lookup (UICommonMdl::GetInstalledDataPath): a deployment replaces this stand-in.
QString installedDataFolder()
{
    Dl_info info {};
    if (dladdr(reinterpret_cast<void *>(&FyDir::GetCurrentPath), &info) == 0 || !info.dli_fname)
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

// The base folder when none is chosen: one that holds a skin, else the application's folder.
QString searchDefaultFolder()
{
    const QString strAppDir = QCoreApplication::applicationDirPath();
    if (holdsSkin(strAppDir))
        return strAppDir;
    const QString strData = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                   BaseFolderName, QStandardPaths::LocateDirectory);
    if (holdsSkin(strData))
        return strData;
    const QString strInstalled = installedDataFolder();
    if (!strInstalled.isEmpty())
        return strInstalled;
    return strAppDir;
}

} // namespace

QString FyDir::GetCurrentPath()
{
    if (!chosenPath().isEmpty())
        return chosenPath();
    const QString strEnv = qEnvironmentVariable("UICOMMON_BASE_DIR");
    if (!strEnv.isEmpty())
        return strEnv;
    // Every skin path asks for the base folder: the folders are searched once per process.
    static std::mutex mutex;
    static QString strFound;
    const std::lock_guard<std::mutex> lock(mutex);
    if (strFound.isEmpty()) {
        const QString strSearched = searchDefaultFolder();
        // Without an application object the application's directory is not known yet.
        if (!QCoreApplication::instance())
            return strSearched;
        strFound = strSearched;
    }
    return strFound;
}

void FyDir::SetCurrentPath(const QString &strPath)
{
    chosenPath() = strPath;
}

} // namespace FyGUI
