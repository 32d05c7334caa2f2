// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/SkinSearchPath.h"

#include "UI/Common/CommonFun.h"

#include <QDir>
#include <QWidget>

namespace UICommonMdl {

QString SkinSearchPath::Prefix()
{
    return QStringLiteral("uicommon");
}

void SkinSearchPath::Update()
{
    const QString strFolder = CommonFun::GetSkinPath(QStringLiteral("UICommonModule"), QString());
    if (QDir::searchPaths(Prefix()) != QStringList { strFolder })
        QDir::setSearchPaths(Prefix(), { strFolder });
}

void SkinSearchPath::SetObjectStyleSheet(QWidget *pWidget, const QString &strFolder)
{
    if (!pWidget)
        return;
    Update();
    QString strStyle;
    if (CommonFun::loadStyleSheet(
            CommonFun::GetSkinPath(strFolder, pWidget->objectName() + QStringLiteral(".qss")),
            strStyle))
        pWidget->setStyleSheet(strStyle);
}

} // namespace UICommonMdl
