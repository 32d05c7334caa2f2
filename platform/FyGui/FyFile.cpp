// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyFile.h"

#include <QFile>
#include <QFileInfo>

namespace FyGUI {

QByteArray FyFile::ReadAll(const QString &strFileName, const QString &strFolder)
{
    if (strFileName.isEmpty())
        return {};
    // An empty folder leaves strFileName as it is, absolute or relative to the working directory.
    const QString strPath = strFolder.isEmpty() ? strFileName : strFolder + '/' + strFileName;
    if (!QFileInfo(strPath).isFile())
        return {};
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace FyGUI
