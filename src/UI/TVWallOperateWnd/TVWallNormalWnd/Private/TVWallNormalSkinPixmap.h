#pragma once

#include <QPixmap>
#include <QString>

namespace UICommonMdl {

// The editing view's skin images, decoded once per file and shared while the file keeps its
// size and modification time: every window shows the same few title images. A file rewritten,
// replaced or removed is read again, so windows made afterwards show it, as QPixmap(path) does.
class FyTVWallNormalSkinPixmap
{
public:
    // What QPixmap(strPath) gives.
    static QPixmap Load(const QString &strPath);
};

} // namespace UICommonMdl
