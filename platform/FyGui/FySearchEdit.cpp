// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FySearchEdit.h"

#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>

namespace FyGUI {

FySearchEdit::FySearchEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_pSearchButton(new QToolButton(this))
{
    m_pSearchButton->setObjectName(QStringLiteral("btnSearch"));
    m_pSearchButton->setCursor(Qt::PointingHandCursor);
    m_pSearchButton->setFocusPolicy(Qt::NoFocus);
    m_pSearchButton->setAutoRaise(true);
    m_pSearchButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_pSearchButton->setToolTip(tr("Search"));
    setPlaceholderText(tr("Search"));
    connect(m_pSearchButton, &QToolButton::clicked, this, &FySearchEdit::EmitSearch);
    connect(this, &QLineEdit::textEdited, this, &FySearchEdit::EmitSearch);
    connect(this, &QLineEdit::returnPressed, this, &FySearchEdit::EmitSearch);
}

void FySearchEdit::resizeEvent(QResizeEvent *pEvent)
{
    QLineEdit::resizeEvent(pEvent);
    const int iSide = qMax(0, height() - 2);
    m_pSearchButton->setGeometry(width() - iSide - 1, 1, iSide, iSide);
    setTextMargins(0, 0, iSide, 0);
}

void FySearchEdit::EmitSearch()
{
    QString strText = text();
    Q_EMIT SignalSearchBtnClicked(strText);
}

} // namespace FyGUI
