/*
 * Keeps the chosen base folder in one function-local static that setter and getter share. Nothing
 * read from the environment is cached.
 */
#include "FyGui/FyDir.h"

#include <QCoreApplication>

namespace FyGUI {

namespace {
QString &chosenPath()
{
    static QString strPath;
    return strPath;
}
} // namespace

QString FyDir::GetCurrentPath()
{
    if (!chosenPath().isEmpty())
        return chosenPath();
    const QString strEnv = qEnvironmentVariable("UICOMMON_BASE_DIR");
    if (!strEnv.isEmpty())
        return strEnv;
    return QCoreApplication::applicationDirPath();
}

void FyDir::SetCurrentPath(const QString &strPath)
{
    chosenPath() = strPath;
}

} // namespace FyGUI
