// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/PasswordStrength/PasswordStrength.h"

#include "UI/Common/TarnStyle.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace UICommonMdl {

namespace {
// Room between the images and the hint text.
constexpr int HintGap = 8;
const QString HintSeparator = QStringLiteral(" \u00b7 ");
} // namespace

class CPasswordStrengthPrivate
{
public:
    void UpdateHintText(CPasswordStrength *q) const;

    int m_iStrength = 0;
    QPixmap m_pixBackground;
    QPixmap m_pixLevel1;
    QPixmap m_pixLevel2;
    QPixmap m_pixLevel3;
    bool m_bHintsVisible = false;
    QStringList m_lstHints;
};

void CPasswordStrengthPrivate::UpdateHintText(CPasswordStrength *q) const
{
    const QString strHints = m_bHintsVisible ? m_lstHints.join(QLatin1Char('\n')) : QString();
    q->setToolTip(strHints);
    q->setAccessibleDescription(strHints);
    q->update();
}

CPasswordStrength::CPasswordStrength(QWidget *parent)
    : QFrame(parent)
    , d(std::make_unique<CPasswordStrengthPrivate>())
{
    const QString strFolder
        = Tarn::GetSkinPath(QStringLiteral("UICommonModule/PasswordStrength"), QString());
    d->m_pixBackground = QPixmap(strFolder + QStringLiteral("keystrength-bg.png"));
    d->m_pixLevel1 = QPixmap(strFolder + QStringLiteral("keystrength-1.png"));
    d->m_pixLevel2 = QPixmap(strFolder + QStringLiteral("keystrength-2.png"));
    d->m_pixLevel3 = QPixmap(strFolder + QStringLiteral("keystrength-3.png"));
}

CPasswordStrength::~CPasswordStrength() = default;

void CPasswordStrength::SetStrength(int iStrength)
{
    if (d->m_iStrength == iStrength)
        return;
    d->m_iStrength = iStrength;
    style()->polish(this);
    // Without a style sheet polishing repaints nothing, and the old level would stay shown.
    update();
}

int CPasswordStrength::GetStrength() const
{
    return d->m_iStrength;
}

void CPasswordStrength::SetHintsVisible(bool bOn)
{
    if (bOn == d->m_bHintsVisible)
        return;
    d->m_bHintsVisible = bOn;
    d->UpdateHintText(this);
}

bool CPasswordStrength::IsHintsVisible() const
{
    return d->m_bHintsVisible;
}

void CPasswordStrength::SetPassword(const QString &strPassword)
{
    QStringList lstHints = PasswordHints(strPassword);
    if (lstHints == d->m_lstHints)
        return;
    d->m_lstHints = std::move(lstHints);
    d->UpdateHintText(this);
}

QStringList CPasswordStrength::GetHints() const
{
    return d->m_lstHints;
}

QStringList CPasswordStrength::PasswordHints(const QString &strPassword)
{
    QStringList lstHints;
    if (strPassword.isEmpty())
        return lstHints;
    if (strPassword.size() < HintMinimumLength)
        lstHints << tr("Use at least %1 characters").arg(HintMinimumLength);

    bool bLower = false;
    bool bUpper = false;
    bool bDigit = false;
    bool bOther = false;
    for (const QChar ch : strPassword) {
        if (ch.isLower())
            bLower = true;
        else if (ch.isUpper())
            bUpper = true;
        else if (ch.isDigit())
            bDigit = true;
        else
            bOther = true;
    }
    if (int(bLower) + int(bUpper) + int(bDigit) + int(bOther) < 3)
        lstHints << tr("Mix upper and lower case letters, digits and symbols");

    bool bRepeated = false;
    for (int i = 2; i < strPassword.size() && !bRepeated; ++i)
        bRepeated = strPassword.at(i) == strPassword.at(i - 1)
            && strPassword.at(i) == strPassword.at(i - 2);
    const int iSize = strPassword.size();
    for (int iPiece = 1; iPiece <= iSize / 2 && !bRepeated; ++iPiece) {
        if (iSize % iPiece == 0 && strPassword == strPassword.left(iPiece).repeated(iSize / iPiece))
            bRepeated = true;
    }
    if (bRepeated)
        lstHints << tr("Avoid repeated characters");
    return lstHints;
}

void CPasswordStrength::paintEvent(QPaintEvent *pEvent)
{
    Q_UNUSED(pEvent);
    QPainter painter(this);
    const int iHeight = height();
    if (d->m_iStrength >= 1) {
        painter.drawPixmap(0, (iHeight - d->m_pixBackground.height()) / 2, d->m_pixBackground);
        const QPixmap &pixLevel = d->m_iStrength >= 3
            ? d->m_pixLevel3
            : (d->m_iStrength == 2 ? d->m_pixLevel2 : d->m_pixLevel1);
        painter.drawPixmap(0, (iHeight - d->m_pixLevel1.height()) / 2, pixLevel);
    }
    if (!d->m_bHintsVisible || d->m_lstHints.isEmpty())
        return;
    const int iLeft = qMax(d->m_pixBackground.width(), d->m_pixLevel1.width()) + HintGap;
    const QRect rcText(iLeft, 0, width() - iLeft, iHeight);
    if (rcText.width() <= 0)
        return;
    const QString strText = fontMetrics().elidedText(d->m_lstHints.join(HintSeparator),
                                                     Qt::ElideRight, rcText.width());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rcText, Qt::AlignLeft | Qt::AlignVCenter, strText);
}

} // namespace UICommonMdl
