// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QString>
#include <QVariant>

namespace UICommonMdl {

// INI files in the client's base folder, opened for one read or write at a time.
class UICOMMONMODULE_EXPORT CLocalIniFile
{
public:
    // The value under section/key of base folder + "/" + strFileName, or an invalid QVariant.
    static QVariant ReadValue(const QString &strSection, const QString &strKey,
                              const QString &strFileName);
    static void WriteValue(const QString &strSection, const QString &strKey, QVariant value,
                           const QString &strFileName);
};

} // namespace UICommonMdl
