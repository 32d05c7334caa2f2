// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/PasswordStrength/PasswordStrength.h"

#include "UI/Common/TarnStyle.h"

#include <QPainter>
#include <QStyle>

namespace UICommonMdl {

CPasswordStrength::CPasswordStrength(QWidget *parent)
    : QFrame(parent)
{
    const QString strFolder
        = Tarn::GetSkinPath(QStringLiteral("UICommonModule/PasswordStrength"), QString());
    m_pixBackground = QPixmap(strFolder + QStringLiteral("keystrength-bg.png"));
    m_pixLevel1 = QPixmap(strFolder + QStringLiteral("keystrength-1.png"));
    m_pixLevel2 = QPixmap(strFolder + QStringLiteral("keystrength-2.png"));
    m_pixLevel3 = QPixmap(strFolder + QStringLiteral("keystrength-3.png"));
}

void CPasswordStrength::SetStrength(int iStrength)
{
    if (m_iStrength == iStrength)
        return;
    m_iStrength = iStrength;
    style()->polish(this);
    // Without a style sheet polishing repaints nothing, and the old level would stay shown.
    update();
}

void CPasswordStrength::paintEvent(QPaintEvent *pEvent)
{
    Q_UNUSED(pEvent);
    if (m_iStrength < 1)
        return;
    QPainter painter(this);
    const int iHeight = height();
    painter.drawPixmap(0, (iHeight - m_pixBackground.height()) / 2, m_pixBackground);
    const QPixmap &pixLevel
        = m_iStrength >= 3 ? m_pixLevel3 : (m_iStrength == 2 ? m_pixLevel2 : m_pixLevel1);
    painter.drawPixmap(0, (iHeight - m_pixLevel1.height()) / 2, pixLevel);
}

} // namespace UICommonMdl
