// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyWindowTitleLabel.h"

#include <QResizeEvent>

namespace FyGUI {

FyWindowTitleLabel::FyWindowTitleLabel(QWidget *parent)
    : QLabel(parent)
{
    setMinimumWidth(0);
}

void FyWindowTitleLabel::SetTitleText(const QString &strText)
{
    if (m_strTitle == strText)
        return;
    m_strTitle = strText;
    setToolTip(strText);
    UpdateElidedText();
}

QString FyWindowTitleLabel::GetTitleText() const
{
    return m_strTitle;
}

void FyWindowTitleLabel::resizeEvent(QResizeEvent *pEvent)
{
    QLabel::resizeEvent(pEvent);
    UpdateElidedText();
}

void FyWindowTitleLabel::UpdateElidedText()
{
    setText(fontMetrics().elidedText(m_strTitle, Qt::ElideRight, qMax(0, contentsRect().width())));
}

} // namespace FyGUI
