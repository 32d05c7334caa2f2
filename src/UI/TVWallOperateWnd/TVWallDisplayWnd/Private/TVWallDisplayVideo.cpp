/*
 * Draws a stored text on one centred line, cut to the widget's width, in a font that follows its
 * height. The display window turns updates off when it hands the widget out, so nothing is painted
 * until they are enabled again. An empty text leaves just the base widget's painting.
 */
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayVideo.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayLook.h"

#include <QPainter>

namespace UICommonMdl {

class FyTVWallDisplayVideoPrivate
{
public:
    QString m_strVideoText;
};

FyTVWallDisplayVideo::FyTVWallDisplayVideo(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<FyTVWallDisplayVideoPrivate>())
{ }

FyTVWallDisplayVideo::~FyTVWallDisplayVideo() = default;

void FyTVWallDisplayVideo::SetContent(const QString &strText)
{
    d->m_strVideoText = strText;
}

void FyTVWallDisplayVideo::paintEvent(QPaintEvent *pEvent)
{
    QWidget::paintEvent(pEvent);
    if (d->m_strVideoText.isEmpty())
        return;
    QPainter painter(this);
    QFont font = painter.font();
    // A height of 240 gives 20 points. Below 12 pixels the division yields 0, which QFont rejects,
    // so the painter's font size stays.
    const int iPointSize = height() / 12;
    if (iPointSize > 0)
        font.setPointSize(iPointSize);
    painter.setFont(font);
    painter.setPen(DisplayLook::VideoText);
    // Measured with the same mnemonic flag as the drawing below, so that an ampersand counts for
    // the same width in both.
    const QString strText = painter.fontMetrics().elidedText(d->m_strVideoText, Qt::ElideRight,
                                                             width(), Qt::TextShowMnemonic);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, strText);
}

void FyTVWallDisplayVideo::enterEvent(EnterEvent *pEvent)
{
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(pEvent);
}

QString FyTVWallDisplayVideo::GetContent() const
{
    return d->m_strVideoText;
}

} // namespace UICommonMdl
