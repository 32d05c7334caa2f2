// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/PageFlipCtrl/TipLabel.h"

#include "UI/Common/ReducedMotion.h"
#include "UI/PageFlipCtrl/Private/TipLabelGeometry.h"
#include "UI/PageFlipCtrl/Private/TipLabelPrivate.h"
#include "UI/PageFlipCtrl/Private/WindowCompositing.h"

#include <QAbstractTextDocumentLayout>
#include <QBitmap>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimerEvent>
#include <QtMath>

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

// The bubble has no parent, so no other widget deletes it. Its destructor resets the pointer, and
// a later call then makes a new one.
CTipLabel *CTipLabel::Instance()
{
    if (!instance)
        instance = new CTipLabel;
    return instance;
}

// Both animations drive the same windowOpacity, so they must not run against each other;
// displayFadeIn stops both before it starts. The text edit is a child of the bubble and is deleted
// with it.
CTipLabelPrivate::CTipLabelPrivate(CTipLabel *q)
    : q(q)
    , m_tipLabel(new QTextEdit(q))
    , m_iDisplayTime(TipLabelGeometry::DefaultDisplayTime)
    , m_pFadeInAnimation(std::make_unique<QPropertyAnimation>(q, "windowOpacity"))
    , m_pFadeOutAnimation(std::make_unique<QPropertyAnimation>(q, "windowOpacity"))
{ }

// Must run after the text and the sizes are set, because it measures the document in the width the
// label already has. It only ever adds height; a text that fits leaves both sizes alone.
void CTipLabelPrivate::FitWrappedText()
{
    QTextDocument *pDocument = m_tipLabel->document();
    const int iFrame = m_tipLabel->frameWidth();
    pDocument->setTextWidth(m_tipLabel->width() - 2 * iFrame);
    // The last line has to show; the document's bottom margin may be cut, as in the rule's
    // single-line height.
    const QRectF rcLast = pDocument->documentLayout()->blockBoundingRect(pDocument->lastBlock());
    // Rounded up so that a fraction of a pixel does not cut the last line; the frame counts at the
    // top and the bottom.
    const int iNeeded = qCeil(rcLast.bottom()) + 2 * iFrame;
    if (iNeeded <= m_tipLabel->height())
        return;
    m_tipLabel->resize(m_tipLabel->width(), iNeeded);
    // BubbleSize adds the extra width itself, so it is taken off first: a 316 px label is passed
    // on as 300, and the bubble keeps its width.
    q->setFixedSize(TipLabelGeometry::BubbleSize(
        m_ePosition, QSize(m_tipLabel->width() - TipLabelGeometry::TextAreaExtraWidth, iNeeded)));
}

// Draws the outline into an image of the window's size and turns its alpha into the mask. The
// result holds for that size only, so it has to be called again after a resize.
void CTipLabelPrivate::UpdateMask()
{
    // The window system is asked only in the automatic mode; the other two modes decide without a
    // display query.
    const bool bMask = m_eShapeMask == CTipLabel::ShapeMaskAlways
        || (m_eShapeMask == CTipLabel::ShapeMaskAuto && !WindowSystemComposesTranslucency());
    // Before the first showTips the position is 4, which has no outline. The mask is lifted then,
    // as an empty one would leave nothing of the window.
    if (!bMask || m_ePosition < CTipLabel::Left || m_ePosition > CTipLabel::Bottom) {
        q->clearMask();
        return;
    }
    // The outline as painted, antialiasing included: pixels at least half covered stay.
    QImage image(q->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content; without the fill, stray alpha could end up in the mask.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(TipLabelGeometry::OutlineColor());
    painter.setBrush(TipLabelGeometry::FillColor());
    painter.drawPath(TipLabelGeometry::BubblePath(m_ePosition, q->size()));
    painter.end();
    q->setMask(QBitmap::fromImage(image.createAlphaMask()));
}

CTipLabel::CTipLabel(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<CTipLabelPrivate>(this))
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::BypassGraphicsProxyWidget);
    // Mouse events go to whatever lies below the bubble, so it does not block the target it covers
    // or touches.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    d->m_tipLabel->setObjectName(QStringLiteral("m_tipLabel"));
    // The rule selects by object name, so it has to match the name set above.
    d->m_tipLabel->setStyleSheet(
        QStringLiteral("QTextEdit#m_tipLabel{border-radius:%1px;background-color:#662f2f;"
                       "color:#abb2bd;}")
            .arg(TipLabelGeometry::TextAreaRadius));
    d->m_tipLabel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->m_tipLabel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->m_tipLabel->setReadOnly(true);
    d->m_tipLabel->setContextMenuPolicy(Qt::NoContextMenu);
    // A single word wider than the label is broken inside, since the scroll bars are off and could
    // not reach its end.
    d->m_tipLabel->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    // Stopping the animation before its end does not emit finished, so a fade-out cut short by a
    // new tip does not hide the bubble.
    connect(d->m_pFadeOutAnimation.get(), &QPropertyAnimation::finished, this,
            &CTipLabel::OnFadeOutFinished);
}

CTipLabel::~CTipLabel()
{
    d->m_displayTimer.stop();
    d->m_pFadeInAnimation->stop();
    d->m_pFadeOutAnimation->stop();
    // Only the shared bubble clears the pointer; destroying another instance leaves it in place.
    if (instance == this)
        instance = nullptr;
}

// The order matters: the size comes first because calcDisplayPos reads it, then the move, then the
// text, which FitWrappedText measures, and the mask last, once the size is final.
void CTipLabel::showTips(QWidget *target, const QString &text, DisplayPosition pos)
{
    d->m_ePosition = pos;
    const QFontMetrics metrics(d->m_tipLabel->font());
    const QSize textSize = TipLabelGeometry::TextSize(metrics.boundingRect(text).width(),
                                                      metrics.lineSpacing(), metrics.leading());
    if (d->m_ePosition < Left || d->m_ePosition > Bottom)
        d->m_ePosition = Left;
    // A height fixed by OnTextAreaChanged for an earlier text would hold against the new one.
    d->m_tipLabel->setMinimumHeight(0);
    d->m_tipLabel->setMaximumHeight(QWIDGETSIZE_MAX);
    d->m_tipLabel->setGeometry(TipLabelGeometry::TextAreaRect(d->m_ePosition, textSize));
    setFixedSize(TipLabelGeometry::BubbleSize(d->m_ePosition, textSize));

    if (target) {
        const QPoint ptDisplay = calcDisplayPos(target);
        // The point is in the coordinates of the target's parent, while the bubble is a window
        // placed in global ones. A target without a parent leaves the bubble where it was.
        if (QWidget *pParent = target->parentWidget())
            move(pParent->mapToGlobal(ptDisplay));
    }

    d->m_tipLabel->setText(text);
    d->FitWrappedText();
    d->UpdateMask();
    show();
    // Starting a running timer restarts it, so a new tip gets the full time. The fade-in counts
    // towards it: with 3000 ms and a 1000 ms fade, about 2000 ms remain at full opacity before the
    // fade-out.
    d->m_displayTimer.start(d->m_iDisplayTime, this);
    displayFadeIn();
}

QPoint CTipLabel::calcDisplayPos(QWidget *target)
{
    if (!target)
        return QPoint(0, 0);
    return TipLabelGeometry::DisplayPoint(d->m_ePosition, target->geometry(), size());
}

// Takes effect at the next showTips; a timer already running keeps its interval.
void CTipLabel::setDisplayTime(int ms)
{
    if (ms >= TipLabelGeometry::MinDisplayTime)
        d->m_iDisplayTime = ms;
}

void CTipLabel::OnTextAreaChanged()
{
    // sender() is null on a direct call, so this works only through a signal of the document
    // itself.
    auto *pDocument = qobject_cast<QTextDocument *>(sender());
    if (!pDocument)
        return;
    pDocument->adjustSize();
    const int iDocumentHeight = static_cast<int>(pDocument->size().height());
    // Uses the label's old height and so has to come before the resize: a 60 px document in a 26
    // px label moves the window up by 34.
    move(x(), y() - iDocumentHeight + d->m_tipLabel->height());
    if (d->m_tipLabel->height() < iDocumentHeight) {
        // Two outline rows and the arrow strip are added to the text: 60 px of text makes a 67 px
        // window.
        setFixedHeight(iDocumentHeight + 2 + TipLabelGeometry::ArrowDepth);
        d->m_tipLabel->setFixedHeight(iDocumentHeight);
        d->UpdateMask();
        repaint();
    }
}

void CTipLabel::SetShapeMask(ShapeMask eMask)
{
    if (eMask == d->m_eShapeMask || eMask < ShapeMaskAuto || eMask > ShapeMaskNever)
        return;
    d->m_eShapeMask = eMask;
    // A hidden bubble needs nothing here, since showTips updates the mask before showing it.
    if (isVisible())
        d->UpdateMask();
}

CTipLabel::ShapeMask CTipLabel::GetShapeMask() const
{
    return d->m_eShapeMask;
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
    // There is no case for the initial position 4, so nothing is drawn before showTips has set a
    // side.
    switch (d->m_ePosition) {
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
    if (pEvent->timerId() != d->m_displayTimer.timerId())
        return;
    // A QBasicTimer repeats until stopped; left running, it would start the fade-out again at each
    // interval.
    d->m_displayTimer.stop();
    displayFadeOut();
}

void CTipLabel::displayFadeIn()
{
    // A fade-out still running would hide the bubble just shown; a running fade-in restarts.
    d->m_pFadeOutAnimation->stop();
    d->m_pFadeInAnimation->stop();
    d->m_pFadeInAnimation->setDuration(TipLabelGeometry::FadeDuration);
    // Starts from transparent even when the bubble is already visible, so a replaced tip fades in
    // anew.
    d->m_pFadeInAnimation->setStartValue(0.0);
    d->m_pFadeInAnimation->setEndValue(1.0);
    d->m_pFadeInAnimation->setEasingCurve(QEasingCurve::Linear);
    StartAnimation(d->m_pFadeInAnimation.get());
}

// Its natural end leads to OnFadeOutFinished, which hides the window.
void CTipLabel::displayFadeOut()
{
    d->m_pFadeOutAnimation->setDuration(TipLabelGeometry::FadeDuration);
    d->m_pFadeOutAnimation->setStartValue(1.0);
    d->m_pFadeOutAnimation->setEndValue(0.0);
    d->m_pFadeOutAnimation->setEasingCurve(QEasingCurve::Linear);
    StartAnimation(d->m_pFadeOutAnimation.get());
}

void CTipLabel::displayLeft(QPainter &painter)
{
    // The same path and size as in UpdateMask, so that the painted edge and the cut edge match.
    painter.drawPath(TipLabelGeometry::BubblePath(Left, size()));
}

void CTipLabel::displayRight(QPainter &painter)
{
    painter.drawPath(TipLabelGeometry::BubblePath(Right, size()));
}

void CTipLabel::displayTop(QPainter &painter)
{
    painter.drawPath(TipLabelGeometry::BubblePath(Top, size()));
}

void CTipLabel::displayBottom(QPainter &painter)
{
    painter.drawPath(TipLabelGeometry::BubblePath(Bottom, size()));
}

} // namespace UICommonMdl
