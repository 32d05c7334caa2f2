// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FuzzSupport.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

void EnsureApplication()
{
    static QApplication *pApp = nullptr;
    if (pApp)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = { name, nullptr };
    pApp = new QApplication(argc, argv);
}

QByteArray Bytes(const uint8_t *pData, size_t nSize)
{
    return QByteArray(reinterpret_cast<const char *>(pData), static_cast<int>(nSize));
}

QString Text(const uint8_t *pData, size_t nSize)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(pData), static_cast<int>(nSize));
}

void Fail(const char *pszCondition, const char *pszFile, int iLine)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", pszFile, iLine, pszCondition);
    std::abort();
}

} // namespace FuzzSupport
