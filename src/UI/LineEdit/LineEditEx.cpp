// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/LineEdit/LineEditEx.h"

#include <QLabel>

namespace UICommonMdl {

namespace {
constexpr int TextLeftMargin = 15;
constexpr QPoint StarPosition(5, 0);
} // namespace

FyLineEditEx::FyLineEditEx(QWidget *parent)
    : FyGUI::FyLineEdit(parent)
{
    setTextMargins(TextLeftMargin, 0, 0, 0);
    m_pSymbolRequired = new QLabel(QStringLiteral("*"), this);
    m_pSymbolRequired->setObjectName(QStringLiteral("FyLineEditEx--m_pSymbolRequired"));
    m_pSymbolRequired->setStyleSheet(QStringLiteral("color:red"));
    m_pSymbolRequired->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void FyLineEditEx::resizeEvent(QResizeEvent *pEvent)
{
    FyGUI::FyLineEdit::resizeEvent(pEvent);
    m_pSymbolRequired->setFixedHeight(height());
    m_pSymbolRequired->move(StarPosition);
}

} // namespace UICommonMdl
