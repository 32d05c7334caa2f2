// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "FyGui/FyDir.h"
#include "UI/LocalIniFile/LocalIniFile.h"

#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryDir>

// Any text as a CLocalIniFile name: a name the rule accepts stays in the base folder once its
// ".." are resolved; one it refuses reads nothing and writes nothing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    FuzzSupport::EnsureApplication();
    static QTemporaryDir dir;
    // Two levels below the temporary folder, so a name such as "../outside.ini" points at a real
    // file that is still inside it.
    static const QString strBase = dir.path() + QStringLiteral("/base/inner");
    static const bool bReady = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("uicommon.config.warning=false"));
        FyGUI::FyDir::SetCurrentPath(strBase);
        // The folders have to exist first, because opening a QFile creates the file but not its
        // parents.
        return QDir().mkpath(strBase)
            && QFile(dir.path() + QStringLiteral("/base/outside.ini")).open(QIODevice::WriteOnly);
    }();
    FUZZ_CHECK(bReady);
    {
        // The block closes the file, flushing the text to disk before the read below looks for it.
        QFile outside(dir.path() + QStringLiteral("/base/outside.ini"));
        FUZZ_CHECK(outside.open(QIODevice::WriteOnly | QIODevice::Truncate));
        outside.write("[S]\nk=outside\n");
    }

    const QString strName = FuzzSupport::Text(pData, nSize);
    const bool bValid = UICommonMdl::CLocalIniFile::IsValidFileName(strName);
    if (bValid) {
        // Works on the text alone: "a/../b.ini" ends as b.ini in the base folder, while
        // "../outside.ini" ends beside it and fails the check. The slash in the prefix keeps a
        // sibling such as "inner2" from matching; the equality covers names that resolve to the
        // base folder itself.
        const QString strClean = QDir::cleanPath(strBase + QLatin1Char('/') + strName);
        FUZZ_CHECK(strClean.startsWith(strBase + QLatin1Char('/')) || strClean == strBase);
    }
    const QVariant value
        = UICommonMdl::CLocalIniFile::ReadValue(QStringLiteral("S"), QStringLiteral("k"), strName);
    // Checked for accepted and refused names alike, since this value exists only in the file
    // outside the base folder.
    FUZZ_CHECK(value.toString() != QStringLiteral("outside"));
    if (!bValid) {
        // Starts true, so the check passes only if WriteValue itself reports the refusal.
        bool bOk = true;
        UICommonMdl::CLocalIniFile::WriteValue(QStringLiteral("S"), QStringLiteral("k"), 1, strName,
                                               &bOk);
        FUZZ_CHECK(!bOk);
    }
    return 0;
}
