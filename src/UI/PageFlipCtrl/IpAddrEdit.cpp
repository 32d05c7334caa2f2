// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/PageFlipCtrl/IpAddrEdit.h"

#include "UI/PageFlipCtrl/IpPartLineEdit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStyle>

#include <array>

namespace UICommonMdl {

namespace {
constexpr int PartGap = 10;
constexpr int PartTop = 1;
constexpr int PartHeight = 24;
// Three gaps of 10 px less the one pixel of the right edge.
constexpr int PartWidthReserve = 29;
constexpr int DotOffset = 2;
constexpr int DotTop = 12;
constexpr int DotSize = 6;
constexpr int StarMinWidth = 6;
constexpr QPoint StarOffset(3, -1);
} // namespace

QIpAddrEdit::QIpAddrEdit(QWidget *parent)
    : QFrame(parent)
    , m_pIpPart1(new QIpPartLineEdit(this))
    , m_pIpPart2(new QIpPartLineEdit(this))
    , m_pIpPart3(new QIpPartLineEdit(this))
    , m_pIpPart4(new QIpPartLineEdit(this))
    , m_pLabelDot1(new QLabel(this))
    , m_pLabelDot2(new QLabel(this))
    , m_pLabelDot3(new QLabel(this))
{
    const std::array<QIpPartLineEdit *, 4> parts { m_pIpPart1, m_pIpPart2, m_pIpPart3, m_pIpPart4 };
    for (int i = 0; i < 4; ++i) {
        parts[i]->installEventFilter(this);
        parts[i]->setObjectName(QStringLiteral("QIpAddrEdit--m_pIpPart%1").arg(i + 1));
    }

    const std::array<QLabel *, 3> dots { m_pLabelDot1, m_pLabelDot2, m_pLabelDot3 };
    for (int i = 0; i < 3; ++i) {
        dots[i]->setObjectName(QStringLiteral("QIpAddrEdit--labeldot%1_").arg(i + 1));
        dots[i]->setAlignment(Qt::AlignCenter);
    }

    setTabOrder(m_pIpPart1, m_pIpPart2);
    setTabOrder(m_pIpPart2, m_pIpPart3);
    setTabOrder(m_pIpPart3, m_pIpPart4);

    for (int i = 0; i < 4; ++i) {
        parts[i]->SetNextEdit(i < 3 ? parts[i + 1] : nullptr);
        parts[i]->SetPrevEdit(i > 0 ? parts[i - 1] : nullptr);
        connect(parts[i], &QLineEdit::textChanged, this, &QIpAddrEdit::textchangedslot);
        connect(parts[i], &QLineEdit::textEdited, this, &QIpAddrEdit::texteditedslot);
    }

    m_pSymbolRequired = new QLabel(QStringLiteral("*"), m_pIpPart1);
    m_pSymbolRequired->setMinimumWidth(StarMinWidth);
    m_pSymbolRequired->setMinimumHeight(height());
    m_pSymbolRequired->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pSymbolRequired->move(pos() + StarOffset);
    m_pSymbolRequired->setObjectName(QStringLiteral("QIpAddrEdit--m_pSymbolRequired"));
    m_pSymbolRequired->hide();

    CTipLabel::Instance()->hide();
    setObjectName(QStringLiteral("QIpAddrEdit"));
}

void QIpAddrEdit::settext(const QString &text)
{
    const QStringList pieces = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const std::array<QIpPartLineEdit *, 4> parts { m_pIpPart1, m_pIpPart2, m_pIpPart3, m_pIpPart4 };
    for (QIpPartLineEdit *pPart : parts)
        pPart->SetAutoJump(false);
    for (int i = 0; i < 4; ++i)
        parts[i]->setText(pieces.value(i));
    for (QIpPartLineEdit *pPart : parts)
        pPart->SetAutoJump(true);
}

QString QIpAddrEdit::text() const
{
    if (m_pIpPart1->text().isEmpty() && m_pIpPart2->text().isEmpty() && m_pIpPart3->text().isEmpty()
        && m_pIpPart4->text().isEmpty())
        return QString();
    return QStringLiteral("%1.%2.%3.%4")
        .arg(m_pIpPart1->text(), m_pIpPart2->text(), m_pIpPart3->text(), m_pIpPart4->text());
}

void QIpAddrEdit::clear()
{
    m_pIpPart1->clear();
    m_pIpPart2->clear();
    m_pIpPart3->clear();
    m_pIpPart4->clear();
}

void QIpAddrEdit::setRequired(bool required)
{
    m_bRequired = required;
    m_pSymbolRequired->setVisible(required);
    AdjustPartLenth();
}

void QIpAddrEdit::showErrorHint(bool show, QString text, CTipLabel::DisplayPosition pos)
{
    if (show) {
        m_bShowError = true;
        repolish();
        CTipLabel::Instance()->showTips(this, text, pos);
    } else {
        CTipLabel::Instance()->hide();
        m_bShowError = false;
        repolish();
    }
}

void QIpAddrEdit::AdjustPartLenth()
{
    if (m_bRequired)
        m_pSymbolRequired->show();
    const int iWidth = width() - 1;
    const int iPartWidth = (iWidth - PartWidthReserve) / 4;
    const int iStep = iPartWidth + PartGap;
    m_pIpPart1->setGeometry(0, PartTop, iPartWidth, PartHeight);
    m_pIpPart2->setGeometry(iStep, PartTop, iPartWidth, PartHeight);
    m_pIpPart3->setGeometry(2 * iStep, PartTop, iPartWidth, PartHeight);
    m_pIpPart4->setGeometry(3 * iStep, PartTop, iPartWidth, PartHeight);
    m_pLabelDot1->setGeometry(iPartWidth + DotOffset, DotTop, DotSize, DotSize);
    m_pLabelDot2->setGeometry(iStep + iPartWidth + DotOffset, DotTop, DotSize, DotSize);
    m_pLabelDot3->setGeometry(2 * iStep + iPartWidth + DotOffset, DotTop, DotSize, DotSize);
}

void QIpAddrEdit::SetNotice(bool bNotice)
{
    if (m_bNotice == bNotice)
        return;
    m_bNotice = bNotice;
    repolish();
}

void QIpAddrEdit::textchangedslot(const QString &text)
{
    Q_UNUSED(text);
    Q_EMIT textchanged(this->text());
}

void QIpAddrEdit::texteditedslot(const QString &text)
{
    Q_UNUSED(text);
    const QString strAddress = this->text();
    Q_EMIT textedited(strAddress);
    if (!strAddress.isEmpty() && m_bShowError) {
        CTipLabel::Instance()->hide();
        m_bShowError = false;
        repolish();
    }
}

bool QIpAddrEdit::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (isPart(pWatched)) {
        if (pEvent->type() == QEvent::FocusIn) {
            m_bNotice = true;
            repolish();
        } else if (pEvent->type() == QEvent::FocusOut) {
            m_bNotice = false;
            repolish();
        }
    }
    return QFrame::eventFilter(pWatched, pEvent);
}

void QIpAddrEdit::keyPressEvent(QKeyEvent *pEvent)
{
    if (pEvent->key() == Qt::Key_Enter)
        Q_EMIT sgnEnterPress();
    QFrame::keyPressEvent(pEvent);
}

void QIpAddrEdit::showEvent(QShowEvent *pEvent)
{
    QFrame::showEvent(pEvent);
    AdjustPartLenth();
}

void QIpAddrEdit::repolish()
{
    style()->unpolish(this);
    style()->polish(this);
}

bool QIpAddrEdit::isPart(QObject *pObject) const
{
    return pObject == m_pIpPart1 || pObject == m_pIpPart2 || pObject == m_pIpPart3
        || pObject == m_pIpPart4;
}

} // namespace UICommonMdl
