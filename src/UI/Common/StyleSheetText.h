// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QByteArray>
#include <QString>

namespace UICommonMdl {

/** Decoding rules shared by the style-sheet loaders of CommonFun and Tarn. */
class UICOMMONMODULE_EXPORT StyleSheetText
{
public:
    /** UTF-8 up to the first zero byte (".css" files). */
    static QString FromUtf8(const QByteArray &bytes);
    /** One character per byte up to the first zero byte (".qss" files). */
    static QString FromLatin1(const QByteArray &bytes);
    /** The part of a meta-object class name after its last "::". */
    static QString ClassFileName(const char *pszClassName);
};

} // namespace UICommonMdl
