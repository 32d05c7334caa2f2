// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FySkinStyle.h"

#include "FyGui/FyDir.h"
#include "FyGui/FyFile.h"
#include "FyGui/FySkinVersion.h"

#include <QWidget>

namespace FyGUI {

namespace {
QString SkinFolder()
{
    return FyDir::GetCurrentPath() + QStringLiteral("/Skin/") + GetSkinVersion()
        + QStringLiteral("/FyGui");
}
} // namespace

void LoadSkinStyle(QWidget *pWidget, const QString &strFileName)
{
    if (!pWidget)
        return;
    QByteArray bytes = FyFile::ReadAll(strFileName, SkinFolder());
    // Only the text before the first zero byte counts; a file that starts with one is treated as
    // empty.
    const int iZero = bytes.indexOf('\0');
    if (iZero >= 0)
        bytes.truncate(iZero);
    const QString strText = QString::fromUtf8(bytes);
    if (!strText.isEmpty())
        pWidget->setStyleSheet(strText);
}

QString SkinFilePath(const QString &strFileName)
{
    return SkinFolder() + QLatin1Char('/') + strFileName;
}

} // namespace FyGUI
