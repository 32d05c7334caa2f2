// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QString>

class QWidget;

namespace UICommonMdl {

/**
 * Style sheets of the skin name their images as "uicommon:<Folder>/<file>", so that they are
 * found below the active skin's UICommonModule folder whatever the working directory is.
 */
class UICOMMONMODULE_EXPORT SkinSearchPath
{
public:
    /** Returns the search-path prefix the style sheets name their images with: "uicommon". */
    static QString Prefix();
    /** Points the prefix at the active skin; widgets call it before setting a style sheet. */
    static void Update();
    /**
     * Update, then reads "<strFolder>/<object name>.qss" of the active skin and sets it on
     * the widget when the file can be read.
     */
    static void SetObjectStyleSheet(QWidget *pWidget, const QString &strFolder);
};

} // namespace UICommonMdl
