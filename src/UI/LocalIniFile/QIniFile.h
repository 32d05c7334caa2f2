// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/LocalIniFile/IniWriteStatus.h"
#include "uicommonmodule_export.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace Tarn {

class QIniFilePrivate;

/**
 * An INI file in UTF-8, addressed by section and key, as UICommonMdl::CIniFile: every change
 * is written at once and reaches the disk whole or leaves the file as it was.
 */
class UICOMMONMODULE_EXPORT QIniFile
{
public:
    /// Opens strFilePath; the file need not exist.
    explicit QIniFile(const QString &strFilePath);
    ~QIniFile();

    /// The value under section/key, or an invalid QVariant; a list value comes back joined
    /// with ",".
    QVariant ReadValue(const QString &strSection, const QString &strKey) const;
    /// Stores the value and writes the file. On failure the file keeps its previous content,
    /// ReadValue gives that content, a warning names the file and the reason, and
    /// GetWriteStatus() tells what failed.
    void WriteValue(const QString &strSection, const QString &strKey, const QVariant &value);
    /// What became of the last WriteValue; UICommonMdl::IniWriteStatus::Ok before the first.
    /// \since 1.1
    UICommonMdl::IniWriteStatus GetWriteStatus() const;

private:
    Q_DISABLE_COPY(QIniFile)
    const std::unique_ptr<QIniFilePrivate> d;
};

} // namespace Tarn
