// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include "FyGui/FyDir.h"
#include "FyGui/FySkinVersion.h"
#include "UI/Common/CommonFun.h"
#include "UI/Common/StyleSheetText.h"
#include "UI/Common/TarnStyle.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

// Arbitrary bytes as a skin's ".css" (UTF-8) and ".qss" (Latin-1) file, applied to a widget.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    FuzzSupport::EnsureApplication();
    static QTemporaryDir dir;
    // The static initialiser runs once per process, so each later input reuses the same folder and
    // overwrites the same QLabel.css.
    static const bool bReady = [] {
        FyGUI::FyDir::SetCurrentPath(dir.path());
        FyGUI::SetSkinVersion(QStringLiteral("Fuzz"));
        return QDir().mkpath(dir.path() + QStringLiteral("/Skin/Fuzz/UICommonModule/Probe"));
    }();
    FUZZ_CHECK(bReady);

    const QByteArray bytes = FuzzSupport::Bytes(pData, nSize);
    const QString strFolder = dir.path() + QStringLiteral("/Skin/Fuzz/UICommonModule/Probe");
    QFile file(strFolder + QStringLiteral("/QLabel.css"));
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    QLabel label;
    // A known sheet goes in first so that the check below can tell a replaced sheet from an
    // untouched one: when the bytes decode to empty text, the red rule must still be there.
    label.setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    UICommonMdl::CommonFun::SetStyleSheet(&label, QStringLiteral("Probe"));
    const QString strUtf8 = UICommonMdl::StyleSheetText::FromUtf8(bytes);
    FUZZ_CHECK(!strUtf8.contains(QChar(0)));
    FUZZ_CHECK(label.styleSheet()
               == (strUtf8.isEmpty() ? QStringLiteral("QLabel { color: red; }") : strUtf8));
    // The label is never shown, so polishing is forced here to have the style sheet applied within
    // the run.
    label.ensurePolished();

    QString strLatin1;
    FUZZ_CHECK(UICommonMdl::CommonFun::loadStyleSheet(file.fileName(), strLatin1));
    const int iZero = bytes.indexOf('\0');
    // Latin-1 gives one character per byte and the text ends at the first zero byte, so the four
    // bytes 'a', 'b', 0, 'c' must load as 2 characters.
    FUZZ_CHECK(strLatin1.size() == (iZero < 0 ? bytes.size() : iZero));
    const QString strBundled = Tarn::BundleStyleSheet(strLatin1);
    FUZZ_CHECK(strBundled.size() >= strLatin1.size());
    return 0;
}
