// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/PageFlipCtrl/TipLabel.h"

#include "UI/PageFlipCtrl/Private/TipLabelGeometry.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimerEvent>

namespace UICommonMdl {

CTipLabel *CTipLabel::instance = nullptr;
CTipLabel::Garbo CTipLabel::garbo;

CTipLabel::Garbo::~Garbo()
{
    if (CTipLabel::instance) {
        CTipLabel::instance->deleteLater();
        CTipLabel::instance = nullptr;
    }
}

CTipLabel *CTipLabel::Instance()
{
    if (!instance)
        instance = new CTipLabel;
    return instance;
}

CTipLabel::CTipLabel(QWidget *parent)
    : QWidget(parent)
    , m_tipLabel(new QTextEdit(this))
    , m_iDisplayTime(TipLabelGeometry::DefaultDisplayTime)
    , m_pFadeInAnimation(std::make_unique<QPropertyAnimation>(this, "windowOpacity"))
    , m_pFadeOutAnimation(std::make_unique<QPropertyAnimation>(this, "windowOpacity"))
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::BypassGraphicsProxyWidget);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    m_tipLabel->setObjectName(QStringLiteral("m_tipLabel"));
    m_tipLabel->setStyleSheet(
        QStringLiteral("QTextEdit#m_tipLabel{border-radius:%1px;background-color:#662f2f;"
                       "color:#abb2bd;}")
            .arg(TipLabelGeometry::TextAreaRadius));
    m_tipLabel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tipLabel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tipLabel->setReadOnly(true);
    m_tipLabel->setContextMenuPolicy(Qt::NoContextMenu);
    m_tipLabel->setWordWrapMode(QTextOption::WrapAnywhere);

    connect(m_pFadeOutAnimation.get(), &QPropertyAnimation::finished, this,
            &CTipLabel::OnFadeOutFinished);
}

CTipLabel::~CTipLabel()
{
    m_displayTimer.stop();
    m_pFadeInAnimation->stop();
    m_pFadeOutAnimation->stop();
    if (instance == this)
        instance = nullptr;
}

void CTipLabel::showTips(QWidget *target, const QString &text, DisplayPosition pos)
{
    m_ePosition = pos;
    const QFontMetrics metrics(m_tipLabel->font());
    const QSize textSize = TipLabelGeometry::TextSize(metrics.boundingRect(text).width(),
                                                      metrics.lineSpacing(), metrics.leading());
    if (m_ePosition < Left || m_ePosition > Bottom)
        m_ePosition = Left;
    m_tipLabel->setGeometry(TipLabelGeometry::TextAreaRect(m_ePosition, textSize));
    setFixedSize(TipLabelGeometry::BubbleSize(m_ePosition, textSize));

    if (target) {
        const QPoint ptDisplay = calcDisplayPos(target);
        if (QWidget *pParent = target->parentWidget())
            move(pParent->mapToGlobal(ptDisplay));
    }

    m_tipLabel->setText(text);
    show();
    m_displayTimer.start(m_iDisplayTime, this);
    displayFadeIn();
}

QPoint CTipLabel::calcDisplayPos(QWidget *target)
{
    if (!target)
        return QPoint(0, 0);
    return TipLabelGeometry::DisplayPoint(m_ePosition, target->geometry(), size());
}

void CTipLabel::setDisplayTime(int ms)
{
    if (ms >= TipLabelGeometry::MinDisplayTime)
        m_iDisplayTime = ms;
}

void CTipLabel::OnTextAreaChanged()
{
    auto *pDocument = qobject_cast<QTextDocument *>(sender());
    if (!pDocument)
        return;
    pDocument->adjustSize();
    const int iDocumentHeight = static_cast<int>(pDocument->size().height());
    move(x(), y() - iDocumentHeight + m_tipLabel->height());
    if (m_tipLabel->height() < iDocumentHeight) {
        setFixedHeight(iDocumentHeight + 2 + TipLabelGeometry::ArrowDepth);
        m_tipLabel->setFixedHeight(iDocumentHeight);
        repaint();
    }
}

void CTipLabel::OnFadeOutFinished()
{
    hide();
}

void CTipLabel::paintEvent(QPaintEvent *pEvent)
{
    Q_UNUSED(pEvent);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(TipLabelGeometry::OutlineColor());
    QLinearGradient gradient(0, 0, 0, height() - 1);
    gradient.setColorAt(0.0, TipLabelGeometry::FillColor());
    gradient.setColorAt(0.5, TipLabelGeometry::FillColor());
    gradient.setColorAt(1.0, TipLabelGeometry::FillColor());
    painter.setBrush(gradient);
    switch (m_ePosition) {
    case Left:
        displayLeft(painter);
        break;
    case Right:
        displayRight(painter);
        break;
    case Top:
        displayTop(painter);
        break;
    case Bottom:
        displayBottom(painter);
        break;
    }
}

void CTipLabel::timerEvent(QTimerEvent *pEvent)
{
    if (pEvent->timerId() != m_displayTimer.timerId())
        return;
    m_displayTimer.stop();
    displayFadeOut();
}

void CTipLabel::displayFadeIn()
{
    // A fade-out still running would hide the bubble just shown; a running fade-in restarts.
    m_pFadeOutAnimation->stop();
    m_pFadeInAnimation->stop();
    m_pFadeInAnimation->setDuration(TipLabelGeometry::FadeDuration);
    m_pFadeInAnimation->setStartValue(0.0);
    m_pFadeInAnimation->setEndValue(1.0);
    m_pFadeInAnimation->setEasingCurve(QEasingCurve::Linear);
    m_pFadeInAnimation->start();
}

void CTipLabel::displayFadeOut()
{
    m_pFadeOutAnimation->setDuration(TipLabelGeometry::FadeDuration);
    m_pFadeOutAnimation->setStartValue(1.0);
    m_pFadeOutAnimation->setEndValue(0.0);
    m_pFadeOutAnimation->setEasingCurve(QEasingCurve::Linear);
    m_pFadeOutAnimation->start();
}

// Corners of radius 4; side arrows 5 px deep and 10 px tall with their tip at y = 14, top and
// bottom arrows 10 px wide around the middle.
void CTipLabel::displayLeft(QPainter &painter)
{
    const int R = width() - 1;
    const int B = height() - 1;
    QPainterPath path;
    path.moveTo(R - 4, 0);
    path.lineTo(9, 0);
    path.quadTo(5, 0, 5, 4);
    path.lineTo(5, 9);
    path.lineTo(0, 14);
    path.lineTo(5, 19);
    path.lineTo(5, B - 4);
    path.quadTo(5, B, 9, B);
    path.lineTo(R - 4, B);
    path.quadTo(R, B, R, B - 4);
    path.lineTo(R, 4);
    path.quadTo(R, 0, R - 4, 0);
    painter.drawPath(path);
}

void CTipLabel::displayRight(QPainter &painter)
{
    const int R = width() - 1;
    const int B = height() - 1;
    QPainterPath path;
    path.moveTo(R - 9, 0);
    path.lineTo(4, 0);
    path.quadTo(0, 0, 0, 4);
    path.lineTo(0, B - 4);
    path.quadTo(0, B, 4, B);
    path.lineTo(R - 9, B);
    path.quadTo(R - 5, B, R - 5, B - 4);
    path.lineTo(R - 4, 19);
    path.lineTo(R + 1, 14);
    path.lineTo(R - 4, 9);
    path.lineTo(R - 5, 4);
    path.quadTo(R - 5, 0, R - 9, 0);
    painter.drawPath(path);
}

void CTipLabel::displayTop(QPainter &painter)
{
    const int R = width() - 1;
    const int B = height() - 1;
    const int cx = (R - 9) / 2;
    QPainterPath path;
    path.moveTo(R - 4, 0);
    path.lineTo(4, 0);
    path.quadTo(0, 0, 0, 4);
    path.lineTo(0, B - 9);
    path.quadTo(0, B - 5, 4, B - 5);
    path.lineTo(cx, B - 4);
    path.lineTo(cx + 5, B);
    path.lineTo(cx + 10, B - 4);
    path.lineTo(R - 4, B - 5);
    path.quadTo(R, B - 5, R, B - 9);
    path.lineTo(R, 4);
    path.quadTo(R, 0, R - 4, 0);
    painter.drawPath(path);
}

void CTipLabel::displayBottom(QPainter &painter)
{
    const int R = width() - 1;
    const int B = height() - 1;
    const int cx = (R - 9) / 2;
    QPainterPath path;
    path.moveTo(R - 4, 5);
    path.lineTo(cx + 10, 5);
    path.lineTo(cx + 5, 1);
    path.lineTo(cx, 5);
    path.lineTo(4, 5);
    path.quadTo(0, 5, 0, 9);
    path.lineTo(0, B - 4);
    path.quadTo(0, B, 4, B);
    path.lineTo(R - 4, B);
    path.quadTo(R, B, R, B - 4);
    path.lineTo(R, 9);
    path.quadTo(R, 5, R - 4, 5);
    painter.drawPath(path);
}

} // namespace UICommonMdl
