#include "UI/Common/SkinSearchPath.h"

#include "UI/Common/CommonFun.h"

#include <QDir>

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

} // namespace UICommonMdl
