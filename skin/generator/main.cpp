// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include <QGuiApplication>

#include <cstdio>

namespace SkinGen {
int RunAll(const QString &strRoot);
}

// uicommon-skingen SKIN_ROOT: draws every image of the default skin below SKIN_ROOT.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: uicommon-skingen SKIN_ROOT\n");
        return 2;
    }
    return SkinGen::RunAll(args.at(1)) == 0 ? 0 : 1;
}
