/*
 * Paints a small map of a wall and turns mouse input on it into requests to move the visible part.
 * The private object holds the state and switches between a shrunk form, which is only an expand
 * button, and an expanded form with grid, windows and frame. Mouse handlers either switch form or
 * emit a position; they leave the stored rectangle alone, so the frame moves only after
 * SetDisplayRect is called. That setter and SetRowAndCol store values without scheduling a
 * repaint, so they show at the next paint.
 */
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayEagleEye.h"

#include "UI/TVWallOperateWnd/TVWallEagleEyeSkin.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace UICommonMdl {

namespace {

constexpr int Inset = TVWallEagleEyeSkin::Inset;
// Frame coordinates beyond this are no pixel of the overview; it keeps the conversion to int
// defined for any visible rectangle the facade computes.
constexpr float FrameCoordinateLimit = 1.0e6f;

// A pixmap larger than the widget gets negative coordinates, so its top and left are cut while the
// bottom-right corner stays anchored.
QPoint bottomRightPlacement(const QSize &size, const QPixmap &pixmap)
{
    return QPoint(size.width() - pixmap.width(), size.height() - pixmap.height());
}

bool toFrameCoordinate(float fValue, int &iOut)
{
    // NaN and infinity are rejected first, and iOut keeps its old value on failure.
    if (!std::isfinite(fValue) || std::fabs(fValue) > FrameCoordinateLimit)
        return false;
    // The cast truncates, so callers add 0.5 to round non-negative values: 12.6 becomes 13.1 and
    // then 13.
    iOut = static_cast<int>(fValue);
    return true;
}

} // namespace

class FyTVWallDisplayEagleEyePrivate
{
public:
    explicit FyTVWallDisplayEagleEyePrivate(FyTVWallDisplayEagleEye *q)
        : q_ptr(q)
    { }

    void SetShrunk(bool bShrunk)
    {
        m_bShrunk = bShrunk;
        // The resize comes before the signal, so directly connected slots already see the new
        // size. It keeps the top-left corner in place.
        q_ptr->resize(bShrunk ? m_skin.m_pixExpand.size() : m_skin.m_pixArea.size());
        emit q_ptr->SignalAreaChanged();
    }

    // Emits the top-left fraction that would centre the visible part on the point. With an inner
    // width of 200, m_fWidth 0.25 and a point 100 pixels past the inset, fX is (100 - 25) / 200 =
    // 0.375. Nothing is clamped: a point right at the inset gives -0.125.
    void Locate(const QPoint &pt)
    {
        const float fInnerWidth = static_cast<float>(q_ptr->width() - 2 * Inset);
        const float fInnerHeight = static_cast<float>(q_ptr->height() - 2 * Inset);
        // An overview without inner area has no wall point under the mouse.
        if (fInnerWidth <= 0 || fInnerHeight <= 0)
            return;
        const float fX
            = (static_cast<float>(pt.x() - Inset) - m_fWidth * fInnerWidth * 0.5f) / fInnerWidth;
        const float fY
            = (static_cast<float>(pt.y() - Inset) - m_fHeight * fInnerHeight * 0.5f) / fInnerHeight;
        emit q_ptr->SignalLocated(fX, fY);
    }

    void PaintVisibleArea(QPainter &painter) const
    {
        const float fInnerWidth = static_cast<float>(q_ptr->width() - 2 * Inset);
        const float fInnerHeight = static_cast<float>(q_ptr->height() - 2 * Inset);
        int iLeft = 0;
        int iTop = 0;
        int iWidth = 0;
        int iHeight = 0;
        // One unusable coordinate drops the whole frame, before the painter is touched.
        if (!toFrameCoordinate(Inset + m_fX * fInnerWidth + 0.5f, iLeft)
            || !toFrameCoordinate(Inset + m_fY * fInnerHeight + 0.5f, iTop)
            || !toFrameCoordinate(m_fWidth * fInnerWidth + 0.5f, iWidth)
            || !toFrameCoordinate(m_fHeight * fInnerHeight + 0.5f, iHeight))
            return;
        painter.save();
        painter.setPen(TVWallEagleEyeSkin::FramePen());
        painter.setBrush(Qt::NoBrush);
        // The second corner of a QRect is inclusive, hence the -1: left 10 and width 50 end at 59.
        painter.drawRect(
            QRect(QPoint(iLeft, iTop), QPoint(iLeft + iWidth - 1, iTop + iHeight - 1)));
        painter.restore();
    }

    FyTVWallDisplayEagleEye *const q_ptr;
    const TVWallEagleEyeSkin m_skin = TVWallEagleEyeSkin::Load();
    // Must agree with the size the widget's constructor sets, which is that of the expand pixmap.
    bool m_bShrunk = true;
    int m_iRows = 1;
    int m_iCols = 1;
    float m_fX = 0;
    float m_fY = 0;
    float m_fWidth = 0;
    float m_fHeight = 0;
    QVector<TVWallEagleEyeSkin::Window> m_vecWindows;
};

FyTVWallDisplayEagleEye::FyTVWallDisplayEagleEye(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<FyTVWallDisplayEagleEyePrivate>(this))
{
    setObjectName(QStringLiteral("TVWallDisplayEagleEye"));
    resize(d->m_skin.m_pixExpand.size());
}

FyTVWallDisplayEagleEye::~FyTVWallDisplayEagleEye() = default;

void FyTVWallDisplayEagleEye::SetRowAndCol(int iRows, int iCols)
{
    d->m_iRows = iRows;
    d->m_iCols = iCols;
}

void FyTVWallDisplayEagleEye::SetWindows(const QVector<TVWallEagleEyeSkin::Window> &vecWindows)
{
    if (vecWindows == d->m_vecWindows)
        return;
    d->m_vecWindows = vecWindows;
    // The shrunk form paints no windows, so the stored list can wait for the next expanded paint.
    if (!d->m_bShrunk)
        update();
}

void FyTVWallDisplayEagleEye::SetDisplayRect(float fX, float fY, float fWidth, float fHeight)
{
    d->m_fX = fX;
    d->m_fY = fY;
    d->m_fWidth = fWidth;
    d->m_fHeight = fHeight;
}

QRectF FyTVWallDisplayEagleEye::GetDisplayRect() const
{
    return QRectF(d->m_fX, d->m_fY, d->m_fWidth, d->m_fHeight);
}

bool FyTVWallDisplayEagleEye::IsShrunk() const
{
    return d->m_bShrunk;
}

void FyTVWallDisplayEagleEye::paintEvent(QPaintEvent *)
{
    const TVWallEagleEyeSkin &skin = d->m_skin;
    QPainter painter(this);
    if (d->m_bShrunk) {
        painter.drawPixmap(bottomRightPlacement(size(), skin.m_pixExpand), skin.m_pixExpand);
        return;
    }
    painter.drawPixmap(bottomRightPlacement(size(), skin.m_pixArea), skin.m_pixArea);
    TVWallEagleEyeSkin::DrawGrid(painter, QRectF(rect()), d->m_iRows, d->m_iCols);
    TVWallEagleEyeSkin::DrawWindows(painter, QRectF(rect()), d->m_vecWindows);
    d->PaintVisibleArea(painter);
    // Drawn last so that grid, windows and frame cannot cover the button.
    painter.drawPixmap(bottomRightPlacement(size(), skin.m_pixShrink), skin.m_pixShrink);
}

void FyTVWallDisplayEagleEye::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pt = event->pos();
    if (d->m_bShrunk) {
        if (TVWallEagleEyeSkin::InHotZone(d->m_skin.m_polyExpandHot, pt))
            d->SetShrunk(false);
        return;
    }
    // Tested before Locate, so a click on the button does not also request a move.
    if (TVWallEagleEyeSkin::InHotZone(d->m_skin.m_polyShrinkHot, pt)) {
        d->SetShrunk(true);
        return;
    }
    d->Locate(pt);
}

void FyTVWallDisplayEagleEye::mouseMoveEvent(QMouseEvent *event)
{
    if (d->m_bShrunk)
        return;
    const QPoint pt = event->pos();
    // Dragging onto the button collapses the overview at once, without waiting for the release.
    if (TVWallEagleEyeSkin::InHotZone(d->m_skin.m_polyShrinkHot, pt)) {
        d->SetShrunk(true);
        return;
    }
    d->Locate(pt);
}

} // namespace UICommonMdl
