// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/StyleSheetText.h"

namespace UICommonMdl {

namespace {
// Gives both decoders their length: the index of the first zero byte, or the full size without
// one. The bytes "ab", zero, "cd" give 2, so only "ab" is decoded.
int lengthBeforeZero(const QByteArray &bytes)
{
    const int iZero = bytes.indexOf('\0');
    return iZero < 0 ? bytes.size() : iZero;
}
} // namespace

QString StyleSheetText::FromUtf8(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes.constData(), lengthBeforeZero(bytes));
}

QString StyleSheetText::FromLatin1(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.constData(), lengthBeforeZero(bytes));
}

QString StyleSheetText::ClassFileName(const char *pszClassName)
{
    const QString strClass = QString::fromLatin1(pszClassName);
    // For "A::B::Label" the last "::" is at 4, and the text from 6 on is "Label".
    const int iSep = strClass.lastIndexOf(QLatin1String("::"));
    return iSep < 0 ? strClass : strClass.mid(iSep + 2);
}

} // namespace UICommonMdl
