// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace Tarn {

// An INI file in UTF-8, addressed by section and key. Every change is written at once.
class UICOMMONMODULE_EXPORT QIniFile
{
public:
    explicit QIniFile(const QString &strFilePath);
    ~QIniFile();

    // The value under section/key, or an invalid QVariant; a list value comes back joined
    // with ",".
    QVariant ReadValue(const QString &strSection, const QString &strKey) const;
    // Stores and writes the file; a file that cannot be written gives a warning.
    void WriteValue(const QString &strSection, const QString &strKey, const QVariant &value);

private:
    Q_DISABLE_COPY(QIniFile)
    std::unique_ptr<QSettings> m_pSettings;
};

} // namespace Tarn
