#include "FyGui/FySkinStyle.h"

#include "FyGui/FyDir.h"
#include "FyGui/FyFile.h"
#include "FyGui/FySkinVersion.h"

#include <QWidget>

namespace FyGUI {

void LoadSkinStyle(QWidget *pWidget, const QString &strFileName)
{
    if (!pWidget)
        return;
    const QString strFolder = FyDir::GetCurrentPath() + QStringLiteral("/Skin/") + GetSkinVersion()
        + QStringLiteral("/FyGui");
    QByteArray bytes = FyFile::ReadAll(strFileName, strFolder);
    const int iZero = bytes.indexOf('\0');
    if (iZero >= 0)
        bytes.truncate(iZero);
    const QString strText = QString::fromUtf8(bytes);
    if (!strText.isEmpty())
        pWidget->setStyleSheet(strText);
}

} // namespace FyGUI
