// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize);

// Replays every file below the given folders (or the given files) through the target, as
// libFuzzer would, so the corpus runs under any compiler.
int main(int argc, char **argv)
{
    int iInputs = 0;
    for (int i = 1; i < argc; ++i) {
        QStringList files;
        const QString strArg = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(strArg).isDir()) {
            QDirIterator it(strArg, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
            // QDirIterator promises no order; sorting makes runs repeatable.
            files.sort();
        } else {
            // A path that does not exist also lands here and then fails at open.
            files << strArg;
        }
        for (const QString &strFile : qAsConst(files)) {
            QFile file(strFile);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(strFile));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()),
                                   static_cast<size_t>(bytes.size()));
            ++iInputs;
        }
    }
    std::printf("%d passed, 0 failed\n", iInputs);
    // No arguments or an empty folder counts as a failure, so a run that tested nothing cannot
    // pass.
    return iInputs > 0 ? 0 : 1;
}
