// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UtilityFiles.h"

#include <QFile>

// Small helpers that write, read and probe files by path and report failure through their return
// value.
bool WriteBytes(const QString &strPath, const QByteArray &bytes)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString &strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool CanWriteDespitePermissions(const QString &strFolder)
{
    const QString strProbe = strFolder + QStringLiteral("/.probe");
    const bool bWritten = WriteBytes(strProbe, "x");
    // Removal is tried even after a failed write, because the open may already have created the
    // file.
    QFile::remove(strProbe);
    return bWritten;
}
