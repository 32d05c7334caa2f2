// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/QOSDShowLabel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QTextLayout>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace UICommonMdl {

namespace {

// The text fits the label when it leaves more than this many pixels free; only then is it
// padded to enter from the far side.
constexpr int FitMargin = 7;
constexpr QChar LineFeed = QLatin1Char('\n');
constexpr QChar CarriageReturn = QLatin1Char('\r');
constexpr QChar Blank = QLatin1Char(' ');
constexpr QChar Tab = QLatin1Char('\t');
constexpr int ShowTextFlags = Qt::AlignLeft | Qt::AlignVCenter;
// Longer shown texts are laid out at every paint, so that hostile captions keep no large
// layout alive.
constexpr int MaxKeptLayoutLength = 16384;
// The line width drawText gives lines that do not wrap.
constexpr qreal UnwrappedLineWidth = 0x01000000;

bool isOpaqueColor(const QColor &color)
{
    return color.isValid() && color.alpha() == 255;
}

QString blanks(int iCount)
{
    return QString(std::clamp(iCount, 0, QOSDShowLabel::MaxPaddingBlanks), Blank);
}

// At most MaxLines lines; a carriage return before a line feed belongs to the line break.
QStringList splitCaptionLines(const QString &strText)
{
    QStringList lines;
    int iStart = 0;
    while (lines.size() < QOSDShowLabel::MaxLines) {
        const int iFeed = strText.indexOf(LineFeed, iStart);
        if (iFeed < 0) {
            lines << strText.mid(iStart, QOSDShowLabel::MaxLineLength);
            break;
        }
        int iLength = iFeed - iStart;
        if (iLength > 0 && strText.at(iFeed - 1) == CarriageReturn)
            --iLength;
        lines << strText.mid(iStart, std::min(iLength, QOSDShowLabel::MaxLineLength));
        iStart = iFeed + 1;
    }
    return lines;
}

// One timer per scroll interval, shared by every caption of that speed: captions step together,
// so that a wall of them is repainted once per step rather than once per caption.
class ScrollClock : public QObject
{
public:
    // The application's clock (captions live in its GUI thread), made on first use when
    // bCreate; null once the application has gone.
    static ScrollClock *Instance(bool bCreate = true);
    // The id of the timer whose events the label now receives.
    int Join(QOSDShowLabel *pLabel, int iInterval);
    void Leave(QOSDShowLabel *pLabel, int iTimerId);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    using QObject::QObject;
    struct Beat
    {
        int iTimerId = 0;
        // Labels that leave during a step leave a gap, closed once the step is over.
        std::vector<QOSDShowLabel *> vecLabels;
        int iStepping = 0;
    };
    using Beats = std::map<int, Beat>;
    void Tidy(Beats::iterator it);

    Beats m_mapBeats;
};

ScrollClock *ScrollClock::Instance(bool bCreate)
{
    static QPointer<ScrollClock> s_pClock;
    if (!s_pClock && bCreate) {
        s_pClock = new ScrollClock(QCoreApplication::instance());
        s_pClock->setObjectName(QStringLiteral("CaptionScrollClock"));
    }
    return s_pClock;
}

int ScrollClock::Join(QOSDShowLabel *pLabel, int iInterval)
{
    Beat &beat = m_mapBeats[iInterval];
    if (beat.iTimerId == 0)
        beat.iTimerId = startTimer(iInterval, Qt::CoarseTimer);
    beat.vecLabels.push_back(pLabel);
    return beat.iTimerId;
}

void ScrollClock::Leave(QOSDShowLabel *pLabel, int iTimerId)
{
    const auto it
        = std::find_if(m_mapBeats.begin(), m_mapBeats.end(),
                       [iTimerId](const auto &entry) { return entry.second.iTimerId == iTimerId; });
    if (it == m_mapBeats.end())
        return;
    std::vector<QOSDShowLabel *> &vecLabels = it->second.vecLabels;
    const auto itLabel = std::find(vecLabels.begin(), vecLabels.end(), pLabel);
    if (itLabel != vecLabels.end())
        *itLabel = nullptr;
    if (it->second.iStepping == 0)
        Tidy(it);
}

void ScrollClock::Tidy(Beats::iterator it)
{
    std::vector<QOSDShowLabel *> &vecLabels = it->second.vecLabels;
    vecLabels.erase(std::remove(vecLabels.begin(), vecLabels.end(), nullptr), vecLabels.end());
    if (vecLabels.empty()) {
        killTimer(it->second.iTimerId);
        m_mapBeats.erase(it);
    }
}

void ScrollClock::timerEvent(QTimerEvent *event)
{
    const int iTimerId = event->timerId();
    const auto it
        = std::find_if(m_mapBeats.begin(), m_mapBeats.end(),
                       [iTimerId](const auto &entry) { return entry.second.iTimerId == iTimerId; });
    if (it == m_mapBeats.end()) {
        QObject::timerEvent(event);
        return;
    }
    // Each label gets the timer's event as its own, through the application's filters; labels
    // that join during the step wait for the next one.
    Beat &beat = it->second;
    ++beat.iStepping;
    const size_t nLabels = beat.vecLabels.size();
    for (size_t i = 0; i < nLabels; ++i) {
        if (QOSDShowLabel *pLabel = beat.vecLabels[i]) {
            QTimerEvent tick(iTimerId);
            QCoreApplication::sendEvent(pLabel, &tick);
        }
    }
    if (--beat.iStepping == 0)
        Tidy(it);
}

} // namespace

// The shown text laid out once as QPainter::drawText lays out a left-aligned, vertically centred
// text (lines on whole pixels, clipped to its rectangle only where it overflows it), for one
// font, resolution and label height.
struct QOSDShowLabel::ShowTextLayout
{
    ShowTextLayout(const QString &strShow, const QFont &fontPainter, int iDpi, int iLabelHeight);
    bool Fits(const QFont &fontPainter, int iDpi, int iLabelHeight) const;
    void Draw(QPainter &painter, const QRect &rectText) const;

    QTextLayout layout;
    QFont font;
    int iDpi = 0;
    int iHeight = 0;
    qreal dTextWidth = 0;
    qreal dTextHeight = 0;
};

QOSDShowLabel::ShowTextLayout::ShowTextLayout(const QString &strShow, const QFont &fontPainter,
                                              int iPainterDpi, int iLabelHeight)
    : font(fontPainter)
    , iDpi(iPainterDpi)
    , iHeight(iLabelHeight)
{
    QString strText = strShow;
    for (QChar &ch : strText) {
        if (ch == CarriageReturn || ch == Tab)
            ch = Blank;
        else if (ch == LineFeed)
            ch = QChar::LineSeparator;
    }
    layout.setText(strText);
    layout.setFont(font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    // Lines start on whole pixels; those below the label's height are not laid out.
    const qreal dLeading = QFontMetricsF(font).leading();
    dTextHeight = -dLeading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(UnwrappedLineWidth);
        dTextHeight = std::ceil(dTextHeight + dLeading);
        line.setPosition(QPointF(0, dTextHeight));
        dTextHeight += line.ascent() + line.descent();
        dTextWidth = std::max(dTextWidth, line.naturalTextWidth());
        if (dTextHeight >= iHeight)
            break;
    }
    layout.endLayout();
}

bool QOSDShowLabel::ShowTextLayout::Fits(const QFont &fontPainter, int iPainterDpi,
                                         int iLabelHeight) const
{
    return iLabelHeight == iHeight && iPainterDpi == iDpi && fontPainter == font;
}

void QOSDShowLabel::ShowTextLayout::Draw(QPainter &painter, const QRect &rectText) const
{
    const QRectF rect(rectText);
    const QPointF ptOrigin(rect.x(), rect.y() + (rect.height() - dTextHeight) / 2);
    const bool bClip = !rect.contains(QRectF(ptOrigin, QSizeF(dTextWidth, dTextHeight)));
    if (bClip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    for (int i = 0; i < layout.lineCount(); ++i)
        layout.lineAt(i).draw(&painter, ptOrigin);
    if (bClip)
        painter.restore();
}

class QOSDShowLabelPrivate
{
public:
    bool m_bShowText = false;
    QString m_strShow;
    int m_iOffset = 0;
    int m_iTimerId = 0;
    QColor m_colorText;
    QColor m_colorBack;
    int m_iSpeed = 0;
    int m_iDirection = -1;
    int m_iAlign = 0;
    QString m_strText;
    int m_iLabelIndex = 0;
    // Cached widths of m_strShow and m_strText, refreshed when the text or the font changes.
    int m_iShowWidth = 0;
    int m_iTextWidth = 0;
    std::unique_ptr<QOSDShowLabel::ShowTextLayout> m_pShowLayout;
};

QOSDShowLabel::QOSDShowLabel(QWidget *parent, int index)
    : QLabel(parent)
    , d(std::make_unique<QOSDShowLabelPrivate>())
{
    d->m_iLabelIndex = index;
    setWindowOpacity(1.0);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

QOSDShowLabel::~QOSDShowLabel()
{
    StopScrollTimer();
}

void QOSDShowLabel::setOSDText(const QString &text, const QColor &textColor,
                               const QColor &backColor, const int &speed, int &align,
                               const int &direction)
{
    d->m_iDirection = direction;
    d->m_iAlign = align;
    d->m_bShowText = true;
    d->m_strShow.clear();
    d->m_pShowLayout.reset();
    d->m_strText = text;
    GetStringByRowAndInstall(text, d->m_strShow);

    const int iTextWidth = TextWidth(d->m_strShow);
    const int iLabelWidth = width();
    if (iLabelWidth > iTextWidth + FitMargin) {
        const QFontMetrics metrics = fontMetrics();
        const QString strLastLine = d->m_strShow.mid(d->m_strShow.lastIndexOf(LineFeed) + 1);
        const int iBlankWidth = metrics.horizontalAdvance(strLastLine + Blank)
            - metrics.horizontalAdvance(strLastLine);
        d->m_strShow += Blank;
        if (iBlankWidth > 0)
            d->m_strShow.prepend(blanks((iLabelWidth - iTextWidth) / iBlankWidth));
    }

    d->m_colorText = textColor;
    d->m_colorBack = backColor;
    d->m_iSpeed = speed;
    UpdateTextWidths();
    UpdateOpaquePaint();
    RestartScrollTimer();
    update();
    updateGeometry();
}

void QOSDShowLabel::GetStringByRowAndInstall(const QString &text, QString &out)
{
    QStringList lines = splitCaptionLines(text);
    const auto longest
        = std::max_element(lines.cbegin(), lines.cend(),
                           [](const QString &a, const QString &b) { return a.size() < b.size(); });
    const QString strLongest = *longest;
    const QFontMetrics metrics = fontMetrics();
    const int iLongestWidth = metrics.horizontalAdvance(strLongest);

    for (QString &strLine : lines) {
        if (strLine.isEmpty() || strLine.size() >= strLongest.size())
            continue;
        const int iLineWidth = metrics.horizontalAdvance(strLine);
        const int iBlankWidth = metrics.horizontalAdvance(strLine + Blank) - iLineWidth;
        const int iCount = iBlankWidth > 0 ? (iLongestWidth - iLineWidth) / iBlankWidth : 0;
        if (d->m_iAlign == 1) {
            const int iEven = iCount + (iCount % 2 != 0 ? 1 : 0);
            strLine = blanks(iEven / 2) + strLine + blanks(iEven / 2);
        } else if (d->m_iAlign == 2) {
            strLine.prepend(blanks(iCount + 1));
        }
    }
    out += lines.join(LineFeed);
}

void QOSDShowLabel::HideTime()
{
    d->m_bShowText = false;
    UpdateOpaquePaint();
    update();
}

int QOSDShowLabel::GetLabelIndex() const
{
    return d->m_iLabelIndex;
}

QSize QOSDShowLabel::sizeHint() const
{
    return fontMetrics().size(0, d->m_strShow);
}

QString QOSDShowLabel::substr(QString s, int start, int len)
{
    if (s.isEmpty())
        return QString();
    int iCells = 0;
    for (const QChar ch : qAsConst(s))
        iCells += (ch.unicode() >= 128 && ch.unicode() <= 255) ? 2 : 1;
    const int iEnd = std::min(iCells, len);
    if (start < 0 || start > iEnd)
        return QString();

    QString strResult;
    int iCell = 0;
    for (const QChar ch : qAsConst(s)) {
        if (iCell >= iEnd)
            break;
        if (iCell >= start)
            strResult += ch;
        iCell += (ch.unicode() >= 128 && ch.unicode() <= 255) ? 2 : 1;
    }
    return strResult;
}

bool QOSDShowLabel::is_chinese(char c)
{
    return (static_cast<unsigned char>(c) & 0x80) != 0;
}

void QOSDShowLabel::SetLabelSelect(bool) { }

void QOSDShowLabel::SetOtherLabelUnSelect(bool) { }

int QOSDShowLabel::ScrollIntervalMs(int iSpeed)
{
    switch (iSpeed) {
    case 1:
        return 42;
    case 2:
        return 20;
    case 3:
        return 15;
    case 4:
        return 13;
    default:
        return 0;
    }
}

void QOSDShowLabel::showEvent(QShowEvent *event)
{
    // Polishing the label for its style sheet clears the attribute.
    UpdateOpaquePaint();
    RestartScrollTimer();
    QLabel::showEvent(event);
}

void QOSDShowLabel::hideEvent(QHideEvent *event)
{
    StopScrollTimer();
    QLabel::hideEvent(event);
}

void QOSDShowLabel::timerEvent(QTimerEvent *event)
{
    if (d->m_iTimerId == 0 || event->timerId() != d->m_iTimerId) {
        QLabel::timerEvent(event);
        return;
    }
    ++d->m_iOffset;
    if (d->m_iOffset >= d->m_iShowWidth)
        d->m_iOffset = 0;
    // Qt would shift an opaque label's pixels and repaint only the column left free, but the
    // ticker's copies, its wrap and its left-to-right run do not follow that shift: such a label
    // is repainted whole, without first moving pixels that its repaint covers anyway.
    if (testAttribute(Qt::WA_OpaquePaintEvent))
        update();
    else
        scroll(-1, 0);
}

void QOSDShowLabel::paintEvent(QPaintEvent *event)
{
    if (!d->m_bShowText)
        return;
    const int iShowWidth = d->m_iShowWidth;
    if (iShowWidth <= 0)
        return;
    const int iWidth = width();
    const int iHeight = height();

    QPainter painter(this);
    if (isOpaqueColor(d->m_colorBack)) {
        // The outlined rectangle covers the label exactly; one fill is far cheaper than its pen.
        painter.fillRect(rect(), d->m_colorBack);
    } else {
        painter.setPen(d->m_colorBack);
        painter.setBrush(d->m_colorBack);
        painter.drawRect(0, 0, iWidth - 1, iHeight - 1);
    }

    int iX = 0;
    if (d->m_iDirection == 1)
        iX = -d->m_iOffset;
    else if (d->m_iDirection == 0)
        iX = d->m_iOffset - d->m_iTextWidth;
    else
        return;

    // Copies that end left of the exposed area need no drawing.
    const QRect exposed = event->rect();
    if (iX + iShowWidth <= exposed.left())
        iX += (exposed.left() - iX) / iShowWidth * iShowWidth;
    const int iRight = std::min(iWidth, exposed.right() + 1);
    painter.setPen(d->m_colorText);
    const ShowTextLayout *pLayout = KeptShowLayout(painter);
    for (; iX < iRight; iX += iShowWidth) {
        const QRect rectText(iX, 0, iShowWidth, iHeight);
        if (pLayout)
            pLayout->Draw(painter, rectText);
        else
            painter.drawText(rectText, ShowTextFlags, d->m_strShow);
    }
}

const QOSDShowLabel::ShowTextLayout *QOSDShowLabel::KeptShowLayout(const QPainter &painter)
{
    // drawText aligns for the painter's direction, draws decorations after all lines and
    // treats U+009C as a separator of alternative texts: those texts are left to it.
    const QFont &font = painter.font();
    if (painter.layoutDirection() == Qt::RightToLeft || font.underline() || font.overline()
        || font.strikeOut() || d->m_strShow.size() > MaxKeptLayoutLength
        || d->m_strShow.contains(QChar(0x9c)))
        return nullptr;
    const int iDpi = painter.device()->logicalDpiY();
    if (!d->m_pShowLayout || !d->m_pShowLayout->Fits(font, iDpi, height()))
        d->m_pShowLayout = std::make_unique<ShowTextLayout>(d->m_strShow, font, iDpi, height());
    return d->m_pShowLayout.get();
}

void QOSDShowLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        UpdateTextWidths();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        UpdateOpaquePaint();
    QLabel::changeEvent(event);
}

void QOSDShowLabel::enterEvent(EnterEvent *) { }

void QOSDShowLabel::leaveEvent(QEvent *) { }

void QOSDShowLabel::mousePressEvent(QMouseEvent *) { }

void QOSDShowLabel::mouseReleaseEvent(QMouseEvent *) { }

void QOSDShowLabel::mouseDoubleClickEvent(QMouseEvent *) { }

void QOSDShowLabel::RestartScrollTimer()
{
    StopScrollTimer();
    if (d->m_iSpeed == 0)
        d->m_iOffset = 0;
    const int iInterval = ScrollIntervalMs(d->m_iSpeed);
    if (iInterval > 0)
        d->m_iTimerId = ScrollClock::Instance()->Join(this, iInterval);
}

void QOSDShowLabel::StopScrollTimer()
{
    ScrollClock *pClock = ScrollClock::Instance(false);
    if (d->m_iTimerId != 0 && pClock)
        pClock->Leave(this, d->m_iTimerId);
    d->m_iTimerId = 0;
}

int QOSDShowLabel::TextWidth(const QString &strText) const
{
    const QFontMetrics metrics = fontMetrics();
    int iWidest = 0;
    int iStart = 0;
    for (int iLine = 0; iLine < MaxLines; ++iLine) {
        const int iFeed = strText.indexOf(LineFeed, iStart);
        const int iLength = iFeed < 0 ? strText.size() - iStart : iFeed - iStart;
        iWidest = std::max(iWidest, metrics.horizontalAdvance(strText.mid(iStart, iLength)));
        if (iFeed < 0)
            break;
        iStart = iFeed + 1;
    }
    return iWidest;
}

void QOSDShowLabel::UpdateOpaquePaint()
{
    // A label that covers itself with an opaque background spares what lies beneath a repaint.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 d->m_bShowText && d->m_iShowWidth > 0 && isOpaqueColor(d->m_colorBack));
}

void QOSDShowLabel::UpdateTextWidths()
{
    d->m_iShowWidth = TextWidth(d->m_strShow);
    // The raw text is only measured over what could be shown of it.
    d->m_iTextWidth = TextWidth(splitCaptionLines(d->m_strText).join(LineFeed));
}

QString QOSDShowLabel::GetShowText() const
{
    return d->m_strShow;
}

int QOSDShowLabel::GetScrollOffset() const
{
    return d->m_iOffset;
}

int QOSDShowLabel::ScrollTimerId() const
{
    return d->m_iTimerId;
}

} // namespace UICommonMdl
