// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to a file, creating or truncating it; false when that fails.
bool WriteBytes(const QString &strPath, const QByteArray &bytes);
// The whole content of a file, or an empty array when it cannot be read.
QByteArray ReadBytes(const QString &strPath);
// True when this process can create files in strFolder despite its permission bits (root).
bool CanWriteDespitePermissions(const QString &strFolder);
