// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/QOSDShowLabel.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayFrame.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayGeometry.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayLook.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"
#include "UI/TVWallOperateWnd/TVWallWindowSection.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRectF>
#include <QRegion>
#include <QtMath>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <utility>

namespace UICommonMdl {

namespace {

constexpr int OsdLabelCount = 8;

QRect spannedRect(const QPoint &ptA, const QPoint &ptB)
{
    return QRect(QPoint(qMin(ptA.x(), ptB.x()), qMin(ptA.y(), ptB.y())),
                 QPoint(qMax(ptA.x(), ptB.x()), qMax(ptA.y(), ptB.y())));
}

QRect rectInScreen(const FyTVWallDisplayWindow *pWindow)
{
    return pWindow->geometry();
}

// Out-of-range colour values are the client's fault; they are clamped instead of giving an
// invalid colour or a style sheet Qt rejects.
int clampColor(int32_t iValue)
{
    return std::clamp<int32_t>(iValue, 0, 255);
}

QColor osdTextColor(const FyGUI::StructOSDInfo &struInfo)
{
    return QColor(clampColor(struInfo.iTextRed), clampColor(struInfo.iTextGreen),
                  clampColor(struInfo.iTextBlue));
}

QColor osdBackColor(const FyGUI::StructOSDInfo &struInfo)
{
    return QColor(clampColor(struInfo.iBackRed), clampColor(struInfo.iBackGreen),
                  clampColor(struInfo.iBackBlue));
}

QString latin1(const std::string &str)
{
    return QString::fromLatin1(str.data(), static_cast<int>(std::min<size_t>(str.size(), INT_MAX)));
}

// min(line height, width) x font scale / 100, at least one pixel so Qt accepts the size.
int osdFontSize(const FyGUI::StructOSDInfo &struInfo, const QRect &rectArea)
{
    const int64_t nLines = 1 + std::count(struInfo.strText.begin(), struInfo.strText.end(), '\n');
    const int64_t nPerLine = (rectArea.height() - DisplayLook::CaptionExtraHeight) / nLines;
    const int64_t nSize = std::min<int64_t>(nPerLine, rectArea.width()) * struInfo.cFontScale / 100;
    return static_cast<int>(std::max<int64_t>(nSize, 1));
}

void chooseOsdFont(QLabel *pLabel, const FyGUI::StructOSDInfo &struInfo)
{
    if (struInfo.strFontName == "simHei") {
        QFont font;
        font.setWeight(QFont::Bold);
        pLabel->setFont(font);
    } else if (struInfo.strFontName == "simKai") {
        pLabel->setObjectName(QStringLiteral("KaiStyle"));
    } else {
        pLabel->setObjectName(QStringLiteral("SongStyle"));
    }
}

// Reports the events of the screen's captions. The screen itself cannot filter them: a
// multiple-document area also filters every event of the application, so it would see each
// caption event twice.
class CaptionEventFilter : public QObject
{
public:
    using Handler = std::function<void(QObject *, QEvent *)>;
    CaptionEventFilter(QObject *parent, Handler handler)
        : QObject(parent)
        , m_handler(std::move(handler))
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        m_handler(watched, event);
        return false;
    }

private:
    Handler m_handler;
};

} // namespace

class FyTVWallDisplayScreenPrivate
{
public:
    explicit FyTVWallDisplayScreenPrivate(FyTVWallDisplayScreen *q)
        : q_ptr(q)
    { }

    FyTVWallDisplayWnd::SelectionMode Mode() const;
    double Precision() const;
    int IndexOf(const QObject *pObject) const;
    int LabelIndex(const QObject *pObject) const;
    QPoint ToScreen(const QMouseEvent *pEvent) const;
    bool DeselectAll();
    bool SelectIntersecting(const QRect &rect);
    void WindowPress(FyTVWallDisplayWindow *pWindow, QMouseEvent *pEvent);
    void WindowMove(FyTVWallDisplayWindow *pWindow, QMouseEvent *pEvent);
    void WindowRelease(FyTVWallDisplayWindow *pWindow, int iWindow, QMouseEvent *pEvent);
    void ResizeWindow(FyTVWallDisplayWindow *pWindow, const QPoint &ptMouse);
    void MoveGroup(const QPoint &ptMouse);
    void CommitGroup();
    // The pressed window went away before its release: forget the drag.
    void AbortWindowDrag();
    void ShowFrame(FyTVWallDisplayFrame *pFrame, const QRect &rect);
    static void HideFrame(FyTVWallDisplayFrame *pFrame);
    QRect OsdRect(const FyGUI::StructOSDInfo &struInfo) const;
    void LayoutScrollingLabel(size_t i);
    void LayoutStaticLabel(size_t i);
    // Captions are placed in fractions of the screen: a resize (the facade's zoom) places the
    // shown ones again.
    void RelayoutShownCaptions();

    FyTVWallDisplayScreen *const q_ptr;
    FyTVWallDisplayWnd *m_pWnd = nullptr;
    int m_iRows = 0;
    int m_iCols = 0;
    QVariant m_varUserData;
    FyGUI::StructScaleRect m_struScale;
    QString m_strContentText;
    bool m_bSelected = false;
    QList<FyTVWallDisplayWindow *> m_lstWindows;
    FyTVWallDisplayFrame *m_pRubberBandFrame = nullptr;
    FyTVWallDisplayFrame *m_pAreaFrame = nullptr;
    bool m_bBackColorEnable = false;
    QColor m_clrBack;
    bool m_bBaseMapShow = false;
    std::string m_strBaseMap;
    bool m_bDeviceType = false;
    bool m_bPtzSelectEnable = false;
    QPoint m_ptPtzStart;
    QPoint m_ptPtzEnd;

    QPoint m_ptPress;
    QPoint m_ptCurrent;
    bool m_bAreaPressed = false;
    bool m_bMoving = false;
    bool m_bResizing = false;
    bool m_bRubberBand = false;
    bool m_bPressOnUnselected = false;
    bool m_bDrawing = false;
    int m_iSection = 0;
    QPoint m_ptPressInWindow;
    bool m_bWindowPressed = false;
    // The window m_bWindowPressed refers to; compared only, never dereferenced.
    const FyTVWallDisplayWindow *m_pPressedWindow = nullptr;
    QPoint m_ptWndTopLeft;
    QPoint m_ptWndTopRight;
    QPoint m_ptWndBottomLeft;
    QPoint m_ptWndBottomRight;
    int m_iRightOffset = 0;
    int m_iBottomOffset = 0;
    QMap<FyTVWallDisplayWindow *, QPoint> m_mapMovePos;

    std::vector<FyGUI::StructOSDInfo> m_vecOSDInfo;
    std::vector<FyGUI::StructOSDInfo> m_vecStaticOSDInfo;
    std::array<QLabel *, OsdLabelCount> m_arrStaticLabels {};
    std::array<QOSDShowLabel *, OsdLabelCount> m_arrLabels {};
};

FyTVWallDisplayWnd::SelectionMode FyTVWallDisplayScreenPrivate::Mode() const
{
    return m_pWnd ? m_pWnd->GetWindowSelectionMode() : FyTVWallDisplayWnd::SingleSelection;
}

double FyTVWallDisplayScreenPrivate::Precision() const
{
    return m_pWnd ? m_pWnd->GetWindowScalePrecision() : TVWallScaleRule::DisplayPrecision;
}

int FyTVWallDisplayScreenPrivate::IndexOf(const QObject *pObject) const
{
    for (int i = 0; i < m_lstWindows.size(); ++i) {
        if (m_lstWindows.at(i) == pObject)
            return i;
    }
    return -1;
}

int FyTVWallDisplayScreenPrivate::LabelIndex(const QObject *pObject) const
{
    for (int i = 0; i < OsdLabelCount; ++i) {
        if (m_arrStaticLabels[i] == pObject)
            return i;
        // Scrolling label i was created with index i; asking it could reach a label that is
        // being destroyed.
        if (m_arrLabels[i] == pObject)
            return i;
    }
    return -1;
}

QPoint FyTVWallDisplayScreenPrivate::ToScreen(const QMouseEvent *pEvent) const
{
    return q_ptr->viewport()->mapFromGlobal(pEvent->globalPos());
}

bool FyTVWallDisplayScreenPrivate::DeselectAll()
{
    bool bChanged = false;
    for (FyTVWallDisplayWindow *pWindow : m_lstWindows) {
        if (pWindow->GetWindowSelectedEnable()) {
            pWindow->SetWindowSelectedEnable(false);
            bChanged = true;
        }
    }
    return bChanged;
}

bool FyTVWallDisplayScreenPrivate::SelectIntersecting(const QRect &rect)
{
    bool bChanged = false;
    QList<QPointer<FyTVWallDisplayWindow>> lstWindows;
    for (FyTVWallDisplayWindow *pWindow : qAsConst(m_lstWindows))
        lstWindows.append(pWindow);
    for (const QPointer<FyTVWallDisplayWindow> &pWindow : qAsConst(lstWindows)) {
        if (pWindow && rectInScreen(pWindow).intersects(rect)
            && q_ptr->WindowSelectedChanged(pWindow, false))
            bChanged = true;
    }
    return bChanged;
}

void FyTVWallDisplayScreenPrivate::ShowFrame(FyTVWallDisplayFrame *pFrame, const QRect &rect)
{
    pFrame->setGeometry(rect);
    pFrame->move(rect.topLeft());
    pFrame->show();
    pFrame->raise();
}

void FyTVWallDisplayScreenPrivate::HideFrame(FyTVWallDisplayFrame *pFrame)
{
    if (pFrame->isVisible())
        pFrame->hide();
}

void FyTVWallDisplayScreenPrivate::WindowPress(FyTVWallDisplayWindow *pWindow, QMouseEvent *pEvent)
{
    const int w = pWindow->width();
    const int h = pWindow->height();
    m_ptWndTopLeft = pWindow->pos();
    m_ptWndTopRight = pWindow->mapToParent(QPoint(w - 1, 0));
    m_ptWndBottomLeft = pWindow->mapToParent(QPoint(0, h - 1));
    m_ptWndBottomRight = pWindow->mapToParent(QPoint(w - 1, h - 1));
    m_ptPressInWindow = pEvent->localPos().toPoint();
    m_bWindowPressed = true;
    m_pPressedWindow = pWindow;
    m_ptPress = ToScreen(pEvent);
    m_iSection = FyTVWallDisplayScreen::WindowsSectionAt(
        QRectF(0, 0, w, h), m_ptPressInWindow, DisplayLook::HitMargin, DisplayLook::HitMargin,
        DisplayLook::HitMargin, DisplayLook::HitMargin);
    if (pEvent->button() == Qt::LeftButton && m_iSection != 0 && m_iSection != 9)
        m_bResizing = true;
    if (m_iSection >= 5 && m_iSection <= 7) {
        m_iRightOffset = w - m_ptPressInWindow.x();
        m_iBottomOffset = h - m_ptPressInWindow.y();
    }
}

void FyTVWallDisplayScreenPrivate::WindowMove(FyTVWallDisplayWindow *pWindow, QMouseEvent *pEvent)
{
    if (!pWindow->GetScaleRect().bFreeMode)
        return;
    const int iZone = FyTVWallDisplayScreen::WindowsSectionAt(
        QRectF(0, 0, pWindow->width(), pWindow->height()), pEvent->localPos(),
        DisplayLook::HitMargin, DisplayLook::HitMargin, DisplayLook::HitMargin,
        DisplayLook::HitMargin);
    if (!pWindow->GetWindowSelectedEnable()
        || (!m_bResizing && (iZone == 0 || iZone == 9 || !m_bSelected))) {
        pWindow->setCursor(Qt::ArrowCursor);
    } else {
        Qt::CursorShape eShape = Qt::ArrowCursor;
        if (TVWallWindowSection::ResizeCursor(iZone, eShape))
            pWindow->setCursor(eShape);
    }

    const FyTVWallDisplayWnd::SelectionMode eMode = Mode();
    if (!m_bWindowPressed || eMode == FyTVWallDisplayWnd::NoSelection)
        return;
    const QPointer<FyTVWallDisplayWindow> guard(pWindow);
    if (q_ptr->WindowSelectedChanged(pWindow, true))
        Q_EMIT q_ptr->SignalWindowSelectedChanged();
    // The client may have closed the window on one of those signals.
    if (!guard)
        return;
    const QPoint ptMouse = ToScreen(pEvent);
    if (!m_bPressOnUnselected) {
        if (!m_bMoving) {
            m_mapMovePos.clear();
            for (FyTVWallDisplayWindow *pSelected : qAsConst(m_lstWindows)) {
                // A window outside free mode stays where the client put it.
                if (pSelected->GetWindowSelectedEnable() && pSelected->GetScaleRect().bFreeMode)
                    m_mapMovePos.insert(pSelected, pSelected->pos());
            }
        }
        m_bMoving = true;
        if (m_bResizing)
            ResizeWindow(pWindow, ptMouse);
        else if ((pEvent->buttons() & Qt::LeftButton)
                 && (ptMouse - m_ptPress).manhattanLength() > QApplication::startDragDistance())
            MoveGroup(ptMouse);
    } else {
        m_bRubberBand = true;
        m_ptCurrent = ptMouse;
        ShowFrame(m_pRubberBandFrame, spannedRect(m_ptPress, m_ptCurrent));
    }
}

void FyTVWallDisplayScreenPrivate::ResizeWindow(FyTVWallDisplayWindow *pWindow,
                                                const QPoint &ptMouse)
{
    const int iWs = q_ptr->viewport()->width();
    const int iHs = q_ptr->viewport()->height();
    const int iMinW = DisplayLook::MinWindowWidth;
    const int iMinH = DisplayLook::MinWindowHeight;
    const QPoint &D = m_ptPressInWindow;
    const int x0 = m_ptWndTopLeft.x();
    const int y0 = m_ptWndTopLeft.y();
    const int R = m_ptWndBottomRight.x();
    const int B = m_ptWndBottomRight.y();
    const int mx = ptMouse.x();
    const int my = ptMouse.y();
    const int iLeftX = qMin(qMax(mx, D.x()), R - iMinW) - D.x();
    const int iTopY = qMin(qMax(my, D.y()), B - iMinH) - D.y();
    const int iRightX
        = x0 + qMax(qMin(mx, iWs - 1 - m_iRightOffset) - x0, iMinW) + m_iRightOffset - 1;
    const int iBottomY
        = y0 + qMax(qMin(my, iHs - 1 - m_iBottomOffset) - y0, iMinH) + m_iBottomOffset - 1;
    int x1 = x0;
    int y1 = y0;
    int x2 = R;
    int y2 = B;
    switch (m_iSection) {
    case 1:
        x1 = iLeftX;
        break;
    case 2:
        x1 = iLeftX;
        y1 = iTopY;
        break;
    case 3:
        y1 = iTopY;
        break;
    case 4:
        y1 = qMin(qMax(my, 0), B - iMinH);
        x2 = qMax(qMin(mx, iWs - 1), x0 + iMinW);
        break;
    case 5:
        x2 = iRightX;
        break;
    case 6:
        x2 = iRightX;
        y2 = iBottomY;
        break;
    case 7:
        y2 = iBottomY;
        break;
    case 8:
        x1 = qMin(qMax(mx, 0), R - iMinW);
        y2 = qMax(qMin(my, iHs - 1), y0 + iMinH);
        break;
    default:
        return;
    }
    // On a screen with less room than a window's minimum size, the minimum would carry the
    // window past the screen's edge, where the export and a rebuild from it cannot follow. The
    // resize keeps within the screen and wherever the window already reached.
    const QRect rect(QPoint(x1, y1), QPoint(x2, y2));
    const QRect inside
        = rect.intersected(q_ptr->viewport()->rect().united(QRect(QPoint(x0, y0), QPoint(R, B))));
    pWindow->setGeometry(inside.isEmpty() ? rect : inside);
}

void FyTVWallDisplayScreenPrivate::MoveGroup(const QPoint &ptMouse)
{
    if (m_mapMovePos.isEmpty())
        return;
    const QPoint ptDelta = ptMouse - m_ptPress;
    QRect rectUnion;
    for (auto it = m_mapMovePos.cbegin(); it != m_mapMovePos.cend(); ++it)
        rectUnion |= rectInScreen(it.key());
    const int iWs = q_ptr->viewport()->width();
    const int iHs = q_ptr->viewport()->height();
    QVector<QPair<FyTVWallDisplayWindow *, QPoint>> vecMoves;
    vecMoves.reserve(m_mapMovePos.size());
    for (auto it = m_mapMovePos.cbegin(); it != m_mapMovePos.cend(); ++it) {
        FyTVWallDisplayWindow *pWindow = it.key();
        const QPoint ptCurrent = pWindow->pos();
        QPoint ptTarget = it.value() + ptDelta;
        ptTarget.setX(qMin(ptTarget.x(), ptCurrent.x() + (iWs - 1) - rectUnion.right()));
        ptTarget.setY(qMin(ptTarget.y(), ptCurrent.y() + (iHs - 1) - rectUnion.bottom()));
        ptTarget.setX(qMax(ptTarget.x(), ptCurrent.x() - rectUnion.left()));
        ptTarget.setY(qMax(ptTarget.y(), ptCurrent.y() - rectUnion.top()));
        vecMoves.append({ pWindow, ptTarget });
    }
    // The group moves by one step; the windows in front move first, so none lands on a window
    // still to move and Qt can move each one's pixels instead of repainting it.
    if (!vecMoves.isEmpty()) {
        const QPoint ptStep = vecMoves.first().second - vecMoves.first().first->pos();
        std::stable_sort(vecMoves.begin(), vecMoves.end(), [&ptStep](const auto &a, const auto &b) {
            return QPoint::dotProduct(a.first->pos(), ptStep)
                > QPoint::dotProduct(b.first->pos(), ptStep);
        });
    }
    for (const auto &move : qAsConst(vecMoves))
        move.first->move(move.second);
}

void FyTVWallDisplayScreenPrivate::CommitGroup()
{
    const double dWs = q_ptr->viewport()->width();
    const double dHs = q_ptr->viewport()->height();
    // A screen without pixels has no fractions to report.
    if (dWs < 1 || dHs < 1)
        return;
    const QList<FyTVWallDisplayWindow *> lstWindows = m_mapMovePos.keys();
    for (FyTVWallDisplayWindow *pWindow : lstWindows) {
        if (!m_lstWindows.contains(pWindow))
            continue;
        const QRect rect = rectInScreen(pWindow);
        pWindow->SetScaleRect(FyGUI::StructScaleRect { rect.left() / dWs, rect.top() / dHs,
                                                       (rect.right() + 1) / dWs,
                                                       (rect.bottom() + 1) / dHs, true });
    }
}

void FyTVWallDisplayScreenPrivate::AbortWindowDrag()
{
    m_bWindowPressed = false;
    m_pPressedWindow = nullptr;
    m_bMoving = false;
    m_bResizing = false;
    m_bRubberBand = false;
    m_bPressOnUnselected = false;
    m_iSection = 0;
    m_mapMovePos.clear();
    m_iRightOffset = 0;
    m_iBottomOffset = 0;
    HideFrame(m_pRubberBandFrame);
}

void FyTVWallDisplayScreenPrivate::WindowRelease(FyTVWallDisplayWindow *pWindow, int iWindow,
                                                 QMouseEvent *pEvent)
{
    const QPoint ptRelease = ToScreen(pEvent);
    if (ptRelease == m_ptPress) {
        const bool bRightOnUnselected
            = pEvent->button() == Qt::RightButton && !pWindow->GetWindowSelectedEnable();
        if (bRightOnUnselected || pEvent->button() == Qt::LeftButton) {
            if (q_ptr->WindowSelectedChanged(pWindow, false))
                Q_EMIT q_ptr->SignalWindowSelectedChanged();
            else
                Q_EMIT q_ptr->SignalWindowClicked();
        }
    }
    m_bWindowPressed = false;
    m_pPressedWindow = nullptr;
    if (m_bPressOnUnselected && m_bRubberBand) {
        if (SelectIntersecting(spannedRect(m_ptPress, ptRelease)))
            Q_EMIT q_ptr->SignalWindowSelectedChanged();
    }
    m_bRubberBand = false;
    m_bPressOnUnselected = false;
    HideFrame(m_pRubberBandFrame);
    if (m_bMoving || m_bResizing)
        CommitGroup();
    m_bMoving = false;
    m_bResizing = false;
    m_iSection = 0;
    m_mapMovePos.clear();
    m_iRightOffset = 0;
    m_iBottomOffset = 0;
    Q_EMIT q_ptr->SignalWindowEvent(iWindow, pEvent);
}

QRect FyTVWallDisplayScreenPrivate::OsdRect(const FyGUI::StructOSDInfo &struInfo) const
{
    // Captions live on the screen: edges beyond it are cut to it, so hostile records cannot
    // overflow the arithmetic or ask for huge labels.
    const auto clampUnit = [](int64_t nValue) {
        return std::clamp<int64_t>(nValue, 0, TVWallScaleRule::ExportGridSize);
    };
    const int64_t nW = q_ptr->width();
    const int64_t nH = q_ptr->height();
    const int64_t nLeft = clampUnit(struInfo.nLeft);
    const int64_t nTop = clampUnit(struInfo.nTop);
    const int64_t nRight = clampUnit(struInfo.nRight);
    const int64_t nBottom = clampUnit(struInfo.nBottom);
    const int x = static_cast<int>(nLeft * nW / TVWallScaleRule::ExportGridSize);
    const int y = static_cast<int>(nTop * nH / TVWallScaleRule::ExportGridSize);
    const int w = static_cast<int>((nRight - nLeft) * nW / TVWallScaleRule::ExportGridSize);
    const int h = static_cast<int>((nBottom - nTop) * nH / TVWallScaleRule::ExportGridSize);
    return QRect(QPoint(x, y), QPoint(x + w - 1, y + h + DisplayLook::CaptionExtraHeight - 1));
}

void FyTVWallDisplayScreenPrivate::LayoutScrollingLabel(size_t i)
{
    const FyGUI::StructOSDInfo &struInfo = m_vecOSDInfo.at(i);
    QOSDShowLabel *pLabel = m_arrLabels[i];
    const QRect rectArea = OsdRect(struInfo);
    pLabel->setGeometry(rectArea);
    pLabel->setStyleSheet(QStringLiteral("font-size: %1px").arg(osdFontSize(struInfo, rectArea)));
    chooseOsdFont(pLabel, struInfo);
    const int iSpeed = struInfo.cScrollSpeed;
    int iAlign = struInfo.cAlign;
    const int iDirection = struInfo.cMoveMode;
    pLabel->setOSDText(latin1(struInfo.strText), osdTextColor(struInfo), osdBackColor(struInfo),
                       iSpeed, iAlign, iDirection);
}

void FyTVWallDisplayScreenPrivate::LayoutStaticLabel(size_t i)
{
    const FyGUI::StructOSDInfo &struInfo = m_vecStaticOSDInfo.at(i);
    QLabel *pLabel = m_arrStaticLabels[i];
    const QRect rectArea = OsdRect(struInfo);
    pLabel->setGeometry(rectArea);
    chooseOsdFont(pLabel, struInfo);
    const QColor colorText = osdTextColor(struInfo);
    const QColor colorBack = osdBackColor(struInfo);
    const QString strStyle = QStringLiteral("font-size: %1px").arg(osdFontSize(struInfo, rectArea))
        + QLatin1Char(';')
        + QStringLiteral("color: rgb(%1, %2, %3)")
              .arg(colorText.red())
              .arg(colorText.green())
              .arg(colorText.blue())
        + QLatin1Char(';')
        + QStringLiteral("background-color: rgb(%1, %2, %3)")
              .arg(colorBack.red())
              .arg(colorBack.green())
              .arg(colorBack.blue());
    switch (struInfo.cAlign) {
    case 0:
        pLabel->setAlignment(Qt::AlignLeft);
        break;
    case 1:
        pLabel->setAlignment(Qt::AlignCenter);
        break;
    case 2:
        pLabel->setAlignment(Qt::AlignRight);
        break;
    default:
        break;
    }
    pLabel->setText(latin1(struInfo.strText));
    pLabel->setStyleSheet(strStyle);
}

void FyTVWallDisplayScreenPrivate::RelayoutShownCaptions()
{
    for (size_t i = 0; i < std::min<size_t>(m_vecOSDInfo.size(), OsdLabelCount); ++i) {
        if (!m_arrLabels[i]->isHidden())
            LayoutScrollingLabel(i);
    }
    for (size_t i = 0; i < std::min<size_t>(m_vecStaticOSDInfo.size(), OsdLabelCount); ++i) {
        if (!m_arrStaticLabels[i]->isHidden())
            LayoutStaticLabel(i);
    }
}

FyTVWallDisplayScreen::FyTVWallDisplayScreen(FyTVWallDisplayWnd *pWnd, int iRows, int iCols,
                                             QWidget *parent)
    : QMdiArea(parent)
    , d(std::make_unique<FyTVWallDisplayScreenPrivate>(this))
{
    RegisterTVWallMetaTypes();
    d->m_pWnd = pWnd;
    d->m_iRows = iRows;
    d->m_iCols = iCols;
    setViewMode(QMdiArea::SubWindowView);
    // Windows are placed in the screen's size: the viewport must cover it exactly.
    setFrameShape(QFrame::NoFrame);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    d->m_pRubberBandFrame = new FyTVWallDisplayFrame(0, viewport());
    d->m_pRubberBandFrame->setObjectName(QStringLiteral("pRubberBandFrame"));
    d->m_pRubberBandFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->m_pRubberBandFrame->hide();
    d->m_pAreaFrame = new FyTVWallDisplayFrame(1, viewport());
    d->m_pAreaFrame->setObjectName(QStringLiteral("pAreaFrame"));
    d->m_pAreaFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->m_pAreaFrame->hide();

    auto *pCaptionFilter = new CaptionEventFilter(this, [this](QObject *watched, QEvent *event) {
        const int iLabel = d->LabelIndex(watched);
        const bool bRightPress = event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton;
        if (iLabel >= 0 && (event->type() == QEvent::MouseButtonDblClick || bRightPress))
            Q_EMIT SignalLabelEvent(iLabel, event);
    });
    const QString strLabelStyle
        = QStringLiteral("QLabel{background-color: transparent;color:yellow}");
    for (int i = 0; i < OsdLabelCount; ++i) {
        auto *pLabel = new QOSDShowLabel(this, i);
        pLabel->setObjectName(QStringLiteral("pOSDLabel%1").arg(i));
        pLabel->hide();
        pLabel->installEventFilter(pCaptionFilter);
        connect(pLabel, &QOSDShowLabel::SignalOtherLabelUnSelect, this,
                &FyTVWallDisplayScreen::OnOtherLabelUnSelect);
        d->m_arrLabels[i] = pLabel;
        setStyleSheet(strLabelStyle);
    }
    for (int i = 0; i < OsdLabelCount; ++i) {
        auto *pLabel = new QLabel(this);
        pLabel->setObjectName(QStringLiteral("pStaticOSDLabel%1").arg(i));
        pLabel->hide();
        pLabel->installEventFilter(pCaptionFilter);
        d->m_arrStaticLabels[i] = pLabel;
        setStyleSheet(strLabelStyle);
    }
}

FyTVWallDisplayScreen::~FyTVWallDisplayScreen()
{
    for (FyTVWallDisplayWindow *pWindow : qAsConst(d->m_lstWindows))
        pWindow->removeEventFilter(this);
    // Each entry is cleared before its label goes, so the filters never see a dying label.
    for (QOSDShowLabel *&pLabel : d->m_arrLabels)
        delete std::exchange(pLabel, nullptr);
    for (QLabel *&pLabel : d->m_arrStaticLabels)
        delete std::exchange(pLabel, nullptr);
}

void FyTVWallDisplayScreen::SetScreenUserData(const QVariant &varData)
{
    d->m_varUserData = varData;
}

QVariant FyTVWallDisplayScreen::GetScreenUserData() const
{
    return d->m_varUserData;
}

int FyTVWallDisplayScreen::GetScreenRows() const
{
    return d->m_iRows;
}

int FyTVWallDisplayScreen::GetScreenCols() const
{
    return d->m_iCols;
}

void FyTVWallDisplayScreen::SetIcon(const QIcon &)
{
    // The live wall shows no screen icon; the call exists so both views share one interface.
}

void FyTVWallDisplayScreen::SetTitle(const QString &)
{
    // Window titles carry the content text instead; the live wall shows no screen title.
}

void FyTVWallDisplayScreen::SetContentText(const QString &strText)
{
    d->m_strContentText = strText;
    viewport()->update();
}

QString FyTVWallDisplayScreen::GetContentText() const
{
    return d->m_strContentText;
}

void FyTVWallDisplayScreen::SetScaleRect(const FyGUI::StructScaleRect &struScale)
{
    d->m_struScale = struScale;
}

bool FyTVWallDisplayScreen::GetScaleRect(FyGUI::StructScaleRect &struScale) const
{
    struScale = d->m_struScale;
    return true;
}

void FyTVWallDisplayScreen::SetScreenSelectedEnable(bool bSelected)
{
    // Every screen hears each selection; only the ones whose frame changes repaint.
    if (d->m_bSelected != bSelected) {
        d->m_bSelected = bSelected;
        // The selection frame is the viewport's outermost ring of pixels; nothing else changes.
        const QRect rect = viewport()->rect();
        viewport()->update(QRegion(rect).subtracted(QRegion(rect.adjusted(1, 1, -1, -1))));
    }
    if (!bSelected) {
        for (FyTVWallDisplayWindow *pWindow : qAsConst(d->m_lstWindows))
            pWindow->SetWindowSelectedEnable(false);
    }
}

bool FyTVWallDisplayScreen::GetScreenSelectedEnable() const
{
    return d->m_bSelected;
}

int FyTVWallDisplayScreen::GetOpenWindowCount() const
{
    return d->m_lstWindows.size();
}

QList<FyTVWallDisplayWindow *> FyTVWallDisplayScreen::GetOpenWindows() const
{
    return d->m_lstWindows;
}

int FyTVWallDisplayScreen::AddOpenWindow(const FyGUI::StructScaleRect &struScale,
                                         const QVariant &varData, bool bTitle)
{
    if (!TVWallScaleRule::IsValidWindowScale(struScale))
        return -1;
    const FyGUI::StructScaleRect struRect = struScale;
    // The window adds itself as this area's sub-window, before it builds its title bar.
    auto *pWindow = new FyTVWallDisplayWindow(this, bTitle);
    pWindow->SetScalePrecision(d->Precision());
    d->m_lstWindows.append(pWindow);
    const int iWindow = d->m_lstWindows.size() - 1;
    if (bTitle)
        pWindow->SetWindowTitle(QStringLiteral("%1-%2").arg(d->m_strContentText).arg(iWindow));
    pWindow->show();
    pWindow->SetScaleRect(struRect);
    pWindow->SetOpenWindowUserData(varData);
    pWindow->installEventFilter(this);
    d->m_struScale.bFreeMode = struRect.bFreeMode;
    if (struRect.bFreeMode) {
        connect(pWindow, &FyTVWallDisplayWindow::SignalCloseBtnClicked, this,
                &FyTVWallDisplayScreen::OnWindowCloseBtnClicked);
        connect(pWindow, &FyTVWallDisplayWindow::SignalVolemeBtnClicked, this,
                &FyTVWallDisplayScreen::OnWindowVolumeBtnClicked);
        connect(pWindow, &FyTVWallDisplayWindow::SignalGeoChanged, this,
                &FyTVWallDisplayScreen::OnGeoChanged);
        connect(pWindow, &FyTVWallDisplayWindow::SignalDoubleClickedSelectedChanged, this,
                &FyTVWallDisplayScreen::SignalWindowSelectedChanged);
    } else {
        connect(pWindow, &FyTVWallDisplayWindow::SignalDoubleClickedSelectedChanged, this,
                &FyTVWallDisplayScreen::SignalWindowDoubleClicked);
    }
    return iWindow;
}

bool FyTVWallDisplayScreen::DeleteOpenWindow(int iWindow)
{
    FyTVWallDisplayWindow *pWindow = ItemAt(iWindow);
    if (!pWindow)
        return false;
    const bool bSelected = pWindow->GetWindowSelectedEnable();
    d->m_lstWindows.removeAt(iWindow);
    d->m_mapMovePos.remove(pWindow);
    if (pWindow == d->m_pPressedWindow)
        d->AbortWindowDrag();
    delete pWindow;
    if (bSelected)
        Q_EMIT SignalWindowSelectedChanged();
    return true;
}

void FyTVWallDisplayScreen::DeleteAllOpenWindow()
{
    for (int i = d->m_lstWindows.size() - 1; i >= 0; --i)
        DeleteOpenWindow(i);
    d->m_lstWindows.clear();
}

FyTVWallDisplayWindow *FyTVWallDisplayScreen::ItemAt(int iWindow) const
{
    if (iWindow < 0 || iWindow >= d->m_lstWindows.size())
        return nullptr;
    return d->m_lstWindows.at(iWindow);
}

void FyTVWallDisplayScreen::ClearSelectedWindows()
{
    if (d->DeselectAll())
        Q_EMIT SignalWindowSelectedChanged();
}

QList<int> FyTVWallDisplayScreen::GetSelectedWindowIndexs() const
{
    QList<int> lstIndexes;
    for (int i = 0; i < d->m_lstWindows.size(); ++i) {
        if (d->m_lstWindows.at(i)->GetWindowSelectedEnable())
            lstIndexes.append(i);
    }
    return lstIndexes;
}

QList<int> FyTVWallDisplayScreen::GetUnSelectedWindowIndexs() const
{
    QList<int> lstIndexes;
    for (int i = 0; i < d->m_lstWindows.size(); ++i) {
        if (!d->m_lstWindows.at(i)->GetWindowSelectedEnable())
            lstIndexes.append(i);
    }
    return lstIndexes;
}

QList<int> FyTVWallDisplayScreen::GetAllWindowIndexs() const
{
    QList<int> lstIndexes;
    for (int i = 0; i < d->m_lstWindows.size(); ++i)
        lstIndexes.append(i);
    return lstIndexes;
}

void FyTVWallDisplayScreen::SetSelectedWindowIndexs(int iWindow, bool bSelected)
{
    for (int i = 0; i < d->m_lstWindows.size(); ++i)
        d->m_lstWindows.at(i)->SetWindowSelectedEnable(bSelected && i == iWindow);
    if (bSelected)
        Q_EMIT SignalWindowSelectedChanged();
}

bool FyTVWallDisplayScreen::SetOpenWindowScaleRect(int iWindow,
                                                   const FyGUI::StructScaleRect &struScale)
{
    FyTVWallDisplayWindow *pWindow = ItemAt(iWindow);
    if (!pWindow || !TVWallScaleRule::IsValidWindowScale(struScale))
        return false;
    pWindow->SetScaleRect(struScale);
    return true;
}

bool FyTVWallDisplayScreen::GetOpenWindowScaleRect(int iWindow,
                                                   FyGUI::StructScaleRect &struScale) const
{
    const FyTVWallDisplayWindow *pWindow = ItemAt(iWindow);
    if (!pWindow)
        return false;
    struScale = pWindow->GetScaleRect();
    return true;
}

bool FyTVWallDisplayScreen::SetOpenWndZValue(int iWindow, int iZ, bool bRestack)
{
    FyTVWallDisplayWindow *pTarget = ItemAt(iWindow);
    if (!pTarget)
        return false;
    const int iOld = pTarget->GetWindowZValue();
    pTarget->SetWindowZValue(iZ);
    if (d->m_lstWindows.size() == 1) {
        pTarget->raise();
        return true;
    }
    if (!bRestack)
        return true;
    for (FyTVWallDisplayWindow *pWindow : qAsConst(d->m_lstWindows)) {
        if (pWindow->GetWindowZValue() < 0)
            break;
        if (pWindow != pTarget && iOld > 0 && pWindow->GetWindowZValue() > iOld)
            pWindow->SetWindowZValue(pWindow->GetWindowZValue() - 1);
    }
    QMap<int, FyTVWallDisplayWindow *> mapByZ;
    for (FyTVWallDisplayWindow *pWindow : qAsConst(d->m_lstWindows))
        mapByZ.insert(pWindow->GetWindowZValue(), pWindow);
    const QList<FyTVWallDisplayWindow *> lstOrdered = mapByZ.values();
    lstOrdered.last()->raise();
    // Down to the lowest, so the visual order matches the values whatever it was before.
    for (int i = lstOrdered.size() - 2; i >= 0; --i)
        lstOrdered.at(i)->stackUnder(lstOrdered.at(i + 1));
    return true;
}

int FyTVWallDisplayScreen::GetOpenWndZValue(int iWindow) const
{
    const FyTVWallDisplayWindow *pWindow = ItemAt(iWindow);
    return pWindow ? pWindow->GetWindowZValue() : -1;
}

int FyTVWallDisplayScreen::GetMaxOpenWndZValue() const
{
    int iMax = 0;
    for (const FyTVWallDisplayWindow *pWindow : qAsConst(d->m_lstWindows))
        iMax = qMax(iMax, pWindow->GetWindowZValue());
    return iMax;
}

int FyTVWallDisplayScreen::GetMinOpenWndZValue() const
{
    if (d->m_lstWindows.isEmpty())
        return 0;
    int iMin = d->m_lstWindows.first()->GetWindowZValue();
    for (const FyTVWallDisplayWindow *pWindow : qAsConst(d->m_lstWindows))
        iMin = qMin(iMin, pWindow->GetWindowZValue());
    return iMin;
}

QWidget *FyTVWallDisplayScreen::GetOpenWindowWidget(int iWindow) const
{
    FyTVWallDisplayWindow *pWindow = ItemAt(iWindow);
    return pWindow ? pWindow->GetWindowWidget() : nullptr;
}

void FyTVWallDisplayScreen::DeleteOpenWindowWidget(int iWindow)
{
    if (FyTVWallDisplayWindow *pWindow = ItemAt(iWindow))
        pWindow->DeleteWindowWidget();
}

void FyTVWallDisplayScreen::SetWindowVolumeBtn(int iWindow, bool bOn)
{
    if (FyTVWallDisplayWindow *pWindow = ItemAt(iWindow))
        pWindow->SetWindowVolumeBtn(bOn);
}

bool FyTVWallDisplayScreen::GetWindowVolumeBtnStatus(int iWindow) const
{
    const FyTVWallDisplayWindow *pWindow = ItemAt(iWindow);
    return pWindow && pWindow->GetWindowVolumeBtnStatus();
}

void FyTVWallDisplayScreen::SetOpenWindowUserData(int iWindow, const QVariant &varData)
{
    if (FyTVWallDisplayWindow *pWindow = ItemAt(iWindow))
        pWindow->SetOpenWindowUserData(varData);
}

QVariant FyTVWallDisplayScreen::GetOpenWindowUserData(int iWindow) const
{
    const FyTVWallDisplayWindow *pWindow = ItemAt(iWindow);
    return pWindow ? pWindow->GetOpenWindowUserData() : QVariant();
}

void FyTVWallDisplayScreen::SceneRectChanged()
{
    const QWidget *pView = d->m_pWnd ? static_cast<const QWidget *>(d->m_pWnd) : parentWidget();
    if (!pView)
        return;
    const double dW = pView->width();
    const double dH = pView->height();
    const FyGUI::StructScaleRect &s = d->m_struScale;
    const int iGapX = d->m_bDeviceType || s.dRight == 1.0 ? 0 : DisplayLook::ScreenGap;
    const int iGapY = d->m_bDeviceType || s.dBottom == 1.0 ? 0 : DisplayLook::ScreenGap;
    const int x1 = DisplayGeometry::ToPixel(dW * s.dLeft);
    const int y1 = DisplayGeometry::ToPixel(dH * s.dTop);
    const int x2 = DisplayGeometry::ToPixel(dW * s.dRight - 1) - iGapX;
    const int y2 = DisplayGeometry::ToPixel(dH * s.dBottom - 1) - iGapY;
    // A rectangle thinner than the gap gives an empty screen, never a negative size.
    setGeometry(QRect(x1, y1, qMax(0, x2 - x1 + 1), qMax(0, y2 - y1 + 1)));
}

void FyTVWallDisplayScreen::SetScreenBackgroudColor(const QColor &color, bool bEnable)
{
    d->m_bBackColorEnable = bEnable;
    d->m_clrBack = color;
    if (!bEnable) {
        for (QLabel *pLabel : d->m_arrLabels)
            pLabel->hide();
        for (QLabel *pLabel : d->m_arrStaticLabels)
            pLabel->hide();
    }
    viewport()->update();
}

QColor FyTVWallDisplayScreen::GetScreenBackgroudColor() const
{
    return d->m_clrBack;
}

bool FyTVWallDisplayScreen::IsScreenBackgroudColorEnabled() const
{
    return d->m_bBackColorEnable;
}

void FyTVWallDisplayScreen::SetScreenBaseMap(std::string strPath, bool bShow)
{
    d->m_bBaseMapShow = bShow;
    if (strPath.find(".yuv") != std::string::npos)
        strPath = strPath.substr(0, strPath.rfind('.')) + ".jpg";
    d->m_strBaseMap = strPath;
}

std::string FyTVWallDisplayScreen::GetScreenBaseMap() const
{
    return d->m_strBaseMap;
}

bool FyTVWallDisplayScreen::IsScreenBaseMapShown() const
{
    return d->m_bBaseMapShow;
}

void FyTVWallDisplayScreen::SetDeviceType(bool bDeviceType)
{
    d->m_bDeviceType = bDeviceType;
}

bool FyTVWallDisplayScreen::GetDeviceType() const
{
    return d->m_bDeviceType;
}

void FyTVWallDisplayScreen::SetPtzSelectedEnable(bool bEnable)
{
    d->m_bPtzSelectEnable = bEnable;
}

bool FyTVWallDisplayScreen::GetPtzSelectedEnable() const
{
    return d->m_bPtzSelectEnable;
}

void FyTVWallDisplayScreen::SetOSDInfo(std::vector<FyGUI::StructOSDInfo> &vecInfos)
{
    d->m_vecOSDInfo.clear();
    d->m_vecStaticOSDInfo.clear();
    for (const FyGUI::StructOSDInfo &struInfo : vecInfos) {
        if (struInfo.cScrollSpeed != 0)
            d->m_vecOSDInfo.push_back(struInfo);
        else
            d->m_vecStaticOSDInfo.push_back(struInfo);
    }
    if (!d->m_vecStaticOSDInfo.empty())
        ShowStaticOSDInfo();
    if (!d->m_vecOSDInfo.empty())
        ShowOSDInfo();
    update();
}

void FyTVWallDisplayScreen::ShowOSDInfo()
{
    const size_t nCount = std::min<size_t>(d->m_vecOSDInfo.size(), OsdLabelCount);
    for (size_t i = 0; i < nCount; ++i) {
        d->LayoutScrollingLabel(i);
        d->m_arrLabels[i]->show();
        d->m_arrLabels[i]->raise();
    }
}

void FyTVWallDisplayScreen::ShowStaticOSDInfo()
{
    const size_t nCount = std::min<size_t>(d->m_vecStaticOSDInfo.size(), OsdLabelCount);
    for (size_t i = 0; i < nCount; ++i) {
        d->LayoutStaticLabel(i);
        d->m_arrStaticLabels[i]->show();
        d->m_arrStaticLabels[i]->raise();
    }
}

bool FyTVWallDisplayScreen::WindowSelectedChanged(FyTVWallDisplayWindow *pWindow, bool bPress)
{
    const FyTVWallDisplayWnd::SelectionMode eMode = d->Mode();
    const bool bSingle = eMode == FyTVWallDisplayWnd::SingleSelection;
    bool bChanged = false;
    bool bReportScreen = false;
    for (FyTVWallDisplayWindow *pOther : qAsConst(d->m_lstWindows)) {
        if (pOther == pWindow) {
            if (!bSingle && bPress) {
                d->m_bPressOnUnselected = !pWindow->GetWindowSelectedEnable();
            } else if (!bSingle && (!d->m_bPressOnUnselected || !d->m_bRubberBand)) {
                pWindow->SetWindowSelectedEnable(!pWindow->GetWindowSelectedEnable());
                bChanged = true;
            } else if (!pWindow->GetWindowSelectedEnable()) {
                pWindow->SetWindowSelectedEnable(true);
                bChanged = true;
            }
            bReportScreen = !d->m_bSelected;
        } else if (bSingle && pOther->GetWindowSelectedEnable()) {
            pOther->SetWindowSelectedEnable(false);
            bChanged = true;
        }
    }
    // Reported after the walk: a client answering it may open or close windows.
    if (bReportScreen)
        Q_EMIT SignalSelected();
    return bChanged;
}

int FyTVWallDisplayScreen::WindowsSectionAt(const QRectF &rect, const QPointF &pos, double dLeft,
                                            double dTop, double dRight, double dBottom)
{
    return TVWallWindowSection::SectionAt(rect, pos, dLeft, dTop, dRight, dBottom);
}

void FyTVWallDisplayScreen::GetRectByTwoPoint(QPoint &ptA, QPoint &ptB, QRect &rectOut)
{
    rectOut = QRect(QPoint(qMin(ptA.x(), ptB.x()), qMin(ptA.y(), ptB.y())),
                    QPoint(qMax(ptA.x(), ptB.x()) - 1, qMax(ptA.y(), ptB.y()) - 1));
}

void FyTVWallDisplayScreen::ChangeRect(QRect &rect)
{
    if (rect.left() < 0)
        rect.setLeft(0);
    if (rect.top() < 0)
        rect.setTop(0);
    if (rect.right() > width() - 1)
        rect.setRight(width() - 1);
    if (rect.bottom() > height() - 1)
        rect.setBottom(height() - 1);
}

void FyTVWallDisplayScreen::GetMouseSelected(int &iX, int &iY, int &iZoom)
{
    const qint64 nWs = width();
    const qint64 nHs = height();
    const qint64 x1 = d->m_ptPtzStart.x();
    const qint64 y1 = d->m_ptPtzStart.y();
    const qint64 x2 = d->m_ptPtzEnd.x();
    const qint64 y2 = d->m_ptPtzEnd.y();
    iX = nWs > 0 ? static_cast<int>((((x1 + x2) / 2 - nWs / 2) * DisplayLook::PtzSteps) / nWs) : 0;
    iY = nHs > 0 ? static_cast<int>((((y1 + y2) / 2 - nHs / 2) * DisplayLook::PtzSteps) / nHs) : 0;
    const qint64 nArea = std::llabs(x1 - x2) * std::llabs(y2 - y1);
    iZoom = nArea != 0 ? static_cast<int>(nWs * nHs / nArea) : 0;
    if (x2 < x1)
        iZoom = -iZoom;
}

void FyTVWallDisplayScreen::paintEvent(QPaintEvent *pEvent)
{
    // The area's own background fill is left out: the opaque fill below covers every pixel it
    // would paint.
    QPainter painter(viewport());
    const int w = viewport()->width();
    const int h = viewport()->height();
    const QRegion &region = pEvent->region();
    // One fill clipped to the region costs less than a fill per rectangle, each clipped again.
    painter.fillRect(region.boundingRect(), DisplayLook::Background);

    // A dashed stroke costs its whole length even where clipped: each grid line is stroked only
    // over the spans of the exposed region it crosses, and not beneath the opaque selection frame.
    const QRegion gridRegion
        = d->m_bSelected ? region.intersected(QRect(1, 1, w - 2, h - 2)) : region;
    QPen gridPen(QBrush(DisplayLook::ScreenGrid), 1, Qt::CustomDashLine, Qt::SquareCap,
                 Qt::BevelJoin);
    const QVector<qreal> vecDashes = DisplayLook::GridDashes();
    gridPen.setDashPattern(vecDashes);
    painter.setPen(gridPen);
    painter.setBrush(Qt::transparent);
    const int iPeriod = qCeil(std::accumulate(vecDashes.begin(), vecDashes.end(), 0.0));
    // A row at y (bRow) or a column at x, stroked over the spans of the region it crosses.
    const auto drawGridLine = [&](bool bRow, int iAt) {
        QVector<QPair<int, int>> vecSpans;
        for (const QRect &rect : gridRegion) {
            if (bRow ? (rect.top() <= iAt && iAt <= rect.bottom())
                     : (rect.left() <= iAt && iAt <= rect.right()))
                vecSpans.append(bRow ? qMakePair(rect.left(), rect.right())
                                     : qMakePair(rect.top(), rect.bottom()));
        }
        for (const auto &part : DisplayGeometry::LineParts(
                 0, (bRow ? w : h) - 1, iPeriod, DisplayLook::GridLineReach, std::move(vecSpans))) {
            if (bRow)
                painter.drawLine(part.first, iAt, part.second, iAt);
            else
                painter.drawLine(iAt, part.first, iAt, part.second);
        }
    };
    const QRect bounds = gridRegion.boundingRect();
    if (d->m_iRows == 0) {
        drawGridLine(true, 0);
    } else {
        for (int y : DisplayGeometry::GridLines(d->m_iRows, h, 0, bounds.top(), bounds.bottom()))
            drawGridLine(true, y);
    }
    if (d->m_iCols == 0) {
        drawGridLine(false, 0);
    } else {
        for (int x : DisplayGeometry::GridLines(d->m_iCols, w, 0, bounds.left(), bounds.right()))
            drawGridLine(false, x);
    }

    if (d->m_bSelected)
        DisplayGeometry::FillRing(painter, w - 1, h - 1, DisplayLook::Selection);
}

void FyTVWallDisplayScreen::resizeEvent(QResizeEvent *pEvent)
{
    QMdiArea::resizeEvent(pEvent);
    SceneRectChanged();
    const QSize size = viewport()->size();
    for (FyTVWallDisplayWindow *pWindow : qAsConst(d->m_lstWindows))
        pWindow->setGeometry(DisplayGeometry::PlaceWindow(pWindow->GetScaleRect(), size));
    d->RelayoutShownCaptions();
}

void FyTVWallDisplayScreen::dragEnterEvent(QDragEnterEvent *pEvent)
{
    Q_EMIT SignalScreenDropEvent(pEvent);
}

void FyTVWallDisplayScreen::dropEvent(QDropEvent *pEvent)
{
    Q_EMIT SignalScreenDropEvent(pEvent);
}

bool FyTVWallDisplayScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the application passes here: only the screen's own captions and windows,
    // children of the screen and of its viewport, are looked up.
    const QObject *pParent = watched->parent();
    if (pParent == this && d->LabelIndex(watched) >= 0)
        return QMdiArea::eventFilter(watched, event);
    if (d->m_bBackColorEnable || pParent != viewport())
        return false;
    const int iWindow = d->IndexOf(watched);
    if (iWindow < 0)
        return false;
    FyTVWallDisplayWindow *pWindow = d->m_lstWindows.at(iWindow);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        d->WindowPress(pWindow, static_cast<QMouseEvent *>(event));
        if (pWindow->GetScaleRect().bFreeMode)
            Q_EMIT SignalWindowEvent(iWindow, event);
        return true;
    case QEvent::MouseMove:
        d->WindowMove(pWindow, static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseButtonRelease:
        d->WindowRelease(pWindow, iWindow, static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        Q_EMIT SignalWindowEvent(iWindow, event);
        return true;
    default:
        return QMdiArea::eventFilter(watched, event);
    }
}

void FyTVWallDisplayScreen::mousePressEvent(QMouseEvent *pEvent)
{
    QMdiArea::mousePressEvent(pEvent);
    d->m_bAreaPressed = true;
    d->m_ptPress = pEvent->localPos().toPoint();
    Q_EMIT SignalSelected();
    if (d->DeselectAll())
        Q_EMIT SignalWindowSelectedChanged();
}

void FyTVWallDisplayScreen::mouseMoveEvent(QMouseEvent *pEvent)
{
    QMdiArea::mouseMoveEvent(pEvent);
    if (!d->m_bAreaPressed)
        return;
    d->m_ptCurrent = pEvent->localPos().toPoint();
    const QRect rect = spannedRect(d->m_ptPress, d->m_ptCurrent);
    if (d->Mode() == FyTVWallDisplayWnd::MultiSelection) {
        d->m_bRubberBand = true;
        d->ShowFrame(d->m_pRubberBandFrame, rect);
    } else {
        d->m_bDrawing = true;
        d->ShowFrame(d->m_pAreaFrame, rect);
    }
}

void FyTVWallDisplayScreen::mouseReleaseEvent(QMouseEvent *pEvent)
{
    QMdiArea::mouseReleaseEvent(pEvent);
    if (!d->m_bAreaPressed)
        return;
    d->m_bAreaPressed = false;
    d->m_ptCurrent = pEvent->localPos().toPoint();
    const QRect rect = spannedRect(d->m_ptPress, d->m_ptCurrent);
    if (d->Mode() != FyTVWallDisplayWnd::MultiSelection) {
        const double dWs = viewport()->width();
        const double dHs = viewport()->height();
        const bool bWide
            = std::abs(d->m_ptPress.x() - d->m_ptCurrent.x()) >= DisplayLook::DrawThreshold;
        const bool bHigh
            = std::abs(d->m_ptPress.y() - d->m_ptCurrent.y()) >= DisplayLook::DrawThreshold;
        if (bWide && bHigh && dWs >= 1 && dHs >= 1) {
            Q_EMIT SignalDrawAreaOpenWindow(
                FyGUI::StructScaleRect { rect.left() / dWs, rect.top() / dHs, rect.right() / dWs,
                                         rect.bottom() / dHs, true });
        }
        d->m_bDrawing = false;
        d->HideFrame(d->m_pAreaFrame);
    } else if (d->m_bRubberBand) {
        if (d->SelectIntersecting(rect))
            Q_EMIT SignalWindowSelectedChanged();
        d->m_bRubberBand = false;
        d->HideFrame(d->m_pRubberBandFrame);
    }
}

void FyTVWallDisplayScreen::OnWindowCloseBtnClicked()
{
    if (auto *pWindow = qobject_cast<FyTVWallDisplayWindow *>(sender()))
        Q_EMIT SignalWindowCloseBtnClicked(d->IndexOf(pWindow));
}

void FyTVWallDisplayScreen::OnGeoChanged(const FyGUI::StructScaleRect &struScale)
{
    if (auto *pWindow = qobject_cast<FyTVWallDisplayWindow *>(sender()))
        Q_EMIT SignalWindowGeoChanged(d->IndexOf(pWindow), struScale);
}

void FyTVWallDisplayScreen::OnWindowVolumeBtnClicked()
{
    if (auto *pWindow = qobject_cast<FyTVWallDisplayWindow *>(sender()))
        Q_EMIT SignalWindowVolumeBtnClicked(d->IndexOf(pWindow));
}

void FyTVWallDisplayScreen::OnOtherLabelUnSelect(bool, int)
{
    // Captions keep no selection of their own; the slot stays for clients connecting by name.
}

} // namespace UICommonMdl
