// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/SkinSearchPath.h"

#include "UI/Common/CommonFun.h"

#include <QDir>
#include <QWidget>

namespace UICommonMdl {

// Ties Qt's search-path prefix for style-sheet images to the active skin's folder.
// SetObjectStyleSheet refreshes that tie first, then loads the sheet named after the widget's
// object name.
QString SkinSearchPath::Prefix()
{
    return QStringLiteral("uicommon");
}

void SkinSearchPath::Update()
{
    const QString strFolder = CommonFun::GetSkinPath(QStringLiteral("UICommonModule"), QString());
    // A refused skin gives no folder, and "uicommon:" names then find nothing.
    const QStringList folders = strFolder.isEmpty() ? QStringList() : QStringList { strFolder };
    // Set only on a change, so repeated calls for the same skin leave Qt's search paths alone.
    if (QDir::searchPaths(Prefix()) != folders)
        QDir::setSearchPaths(Prefix(), folders);
}

void SkinSearchPath::SetObjectStyleSheet(QWidget *pWidget, const QString &strFolder)
{
    if (!pWidget)
        return;
    Update();
    QString strStyle;
    // When loading fails, the widget keeps the style sheet it has.
    if (CommonFun::loadStyleSheet(
            CommonFun::GetSkinPath(strFolder, pWidget->objectName() + QStringLiteral(".qss")),
            strStyle))
        pWidget->setStyleSheet(strStyle);
}

} // namespace UICommonMdl
