// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace UICommonMdl {

// Skin images decoded once per file and shared while the file keeps its stamp (size and
// modification time): every window of a wall shows the same few title images. A file
// rewritten, replaced or removed is read again, so what is made afterwards shows it; what was
// made keeps the look it was made with. Relative and resource paths are not kept. GUI thread
// only; the images go with the application.
class UICOMMONMODULE_EXPORT SkinImageCache
{
public:
    // What QPixmap(strPath) gives.
    static QPixmap Pixmap(const QString &strPath);
    // What QIcon(strPath) gives.
    static QIcon Icon(const QString &strPath);
};

} // namespace UICommonMdl
