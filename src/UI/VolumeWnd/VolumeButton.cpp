// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/VolumeWnd/VolumeButton.h"

#include "UI/Common/CommonFun.h"
#include "UI/Common/SkinSearchPath.h"
#include "UI/VolumeWnd/Private/VolumeWidget.h"
#include "UI/VolumeWnd/VolumeStyle.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWheelEvent>

#include <limits>

namespace UICommonMdl {

namespace {

// Squared distance from pt to the nearest point of rect.
qint64 DistanceSquared(const QRect &rect, const QPoint &pt)
{
    // A coordinate within the rectangle's span adds nothing. For a 1920 x 1080 screen at the
    // origin, the point (1930, 1100) gives 11 and 21, as right() is 1919 and bottom() 1079, so the
    // result is 121 + 441 = 562.
    const qint64 dx = pt.x() < rect.left() ? rect.left() - pt.x()
        : pt.x() > rect.right()            ? pt.x() - rect.right()
                                           : 0;
    const qint64 dy = pt.y() < rect.top() ? rect.top() - pt.y()
        : pt.y() > rect.bottom()          ? pt.y() - rect.bottom()
                                          : 0;
    return dx * dx + dy * dy;
}

// The screen holding pt, else the one nearest to it.
QScreen *ScreenForPoint(const QPoint &pt)
{
    // screenAt() gives null for a point in no screen, such as a gap between monitors of different
    // heights.
    if (QScreen *pScreen = QGuiApplication::screenAt(pt))
        return pScreen;
    QScreen *pNearest = QGuiApplication::primaryScreen();
    qint64 iBest = std::numeric_limits<qint64>::max();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *pScreen : screens) {
        const qint64 iDistance = DistanceSquared(pScreen->geometry(), pt);
        // The strict comparison lets the screen listed first win a tie.
        if (iDistance < iBest) {
            iBest = iDistance;
            pNearest = pScreen;
        }
    }
    return pNearest;
}

// The primary screen stands in for a missing widget; without a screen the result is an empty
// rectangle.
QRect ScreenGeometryOf(const QWidget *pWidget)
{
    QScreen *pScreen = pWidget ? pWidget->screen() : QGuiApplication::primaryScreen();
    return pScreen ? pScreen->geometry() : QRect();
}

// Moves a rectangle of the given size starting at q left or up so that it ends on the
// screen's right and bottom edges.
QPoint KeepOnScreen(const QPoint &q, const QSize &size, const QRect &screen)
{
    // With right() at 1919, a width of 40 at x = 1900 reaches 1940 and is moved to 1879. The left
    // and top edges are not tested, so a size larger than the screen starts before it.
    const int iX = size.width() + q.x() > screen.right() ? screen.right() - size.width() : q.x();
    const int iY
        = size.height() + q.y() > screen.bottom() ? screen.bottom() - size.height() : q.y();
    return QPoint(iX, iY);
}

} // namespace

class FyVolumeButtonPrivate
{
public:
    // A QObject child of the button, which deletes it; this class must not.
    FyVolumeWidget *m_pVolumeWidget = nullptr;
};

FyVolumeButton::FyVolumeButton(QWidget *parent)
    : QToolButton(parent)
    , d(std::make_unique<FyVolumeButtonPrivate>())
{
    d->m_pVolumeWidget = new FyVolumeWidget(this);
    setAccessibleName(tr("Volume"));
    // Needs the pop-up to exist already, since its sound state decides the button's first look.
    OnSoundOpenedChanged(d->m_pVolumeWidget->IsSoundOpened());
    connect(d->m_pVolumeWidget, &FyVolumeWidget::SignalVolumeValueChanged, this,
            &FyVolumeButton::SignalVolumeValueChanged);
    // Connected ahead of the relay below: slots run in connection order, so the button has its new
    // look before outside listeners hear of the change.
    connect(d->m_pVolumeWidget, &FyVolumeWidget::SignalSoundOpened, this,
            &FyVolumeButton::OnSoundOpenedChanged);
    connect(d->m_pVolumeWidget, &FyVolumeWidget::SignalSoundOpened, this,
            &FyVolumeButton::SignalSoundOpened);
    connect(d->m_pVolumeWidget, &FyVolumeWidget::resetButton, this, &FyVolumeButton::OnResetButton);
    SkinSearchPath::Update();
    CommonFun::SetStyleSheet(this, Volume::SkinFolder, QString(), QString());
}

FyVolumeButton::~FyVolumeButton() = default;

// The pop-up's setter emits no SignalSoundOpened, so the button is restyled here directly and
// listeners are not told.
void FyVolumeButton::SetVolumeState(bool bOpened)
{
    OnSoundOpenedChanged(bOpened);
    d->m_pVolumeWidget->SetVolumeState(bOpened);
}

void FyVolumeButton::SetVolumeValue(int iValue)
{
    d->m_pVolumeWidget->SetVolumeValue(iValue);
}

int FyVolumeButton::GetVolumeValue() const
{
    return d->m_pVolumeWidget->GetVolumeValue();
}

void FyVolumeButton::PopupVolumeWidget()
{
    const QSize popupSize = d->m_pVolumeWidget->size();
    // Centred over the button with its bottom at the button's top: a pop-up 40 wide over a button
    // 30 wide starts 5 pixels to its left.
    const QPoint p = mapToGlobal(QPoint((width() - popupSize.width()) / 2, -popupSize.height()));
    const QPoint q = GetAvailablePoint(p);
    // GetAvailablePoint only places the top-left corner; this second step brings in the far edges,
    // measured on the button's own screen.
    d->m_pVolumeWidget->move(KeepOnScreen(q, popupSize, ScreenGeometryOf(this)));
    d->m_pVolumeWidget->show();
}

// A point in any screen's available area comes back unchanged. Otherwise each coordinate is
// clamped to the nearest screen: with an available area from y = 40 down, (500, -20) becomes (500,
// 40).
QPoint FyVolumeButton::GetAvailablePoint(QPoint pt)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return pt;
    for (const QScreen *pScreen : screens) {
        if (pScreen->availableGeometry().contains(pt))
            return pt;
    }
    // The screen cannot be null here, because the list was found not to be empty.
    const QRect available = ScreenForPoint(pt)->availableGeometry();
    return QPoint(qMin(qMax(pt.x(), available.left()), available.right()),
                  qMin(qMax(pt.y(), available.top()), available.bottom()));
}

// Places any rectangle by the steps used for the pop-up, keeping its size; pWidget only selects
// the screen for the right and bottom limits.
QRect FyVolumeButton::GetAvailableGeometry(const QRect &rect, const QWidget *pWidget)
{
    const QPoint q = GetAvailablePoint(rect.topLeft());
    return QRect(KeepOnScreen(q, rect.size(), ScreenGeometryOf(pWidget)), rect.size());
}

FyVolumeWidget *FyVolumeButton::GetVolumeWidget() const
{
    return d->m_pVolumeWidget;
}

void FyVolumeButton::OnSoundOpenedChanged(bool bOpened)
{
    if (d->m_pVolumeWidget)
        Volume::Restyle(this, bOpened, style());
}

void FyVolumeButton::OnResetButton()
{
    // While open, the pop-up receives the mouse release that would normally raise the button, so
    // its resetButton signal does that instead.
    setDown(false);
}

void FyVolumeButton::mousePressEvent(QMouseEvent *pEvent)
{
    // The base class runs first to press the button down; the pop-up then opens for any mouse
    // button.
    QToolButton::mousePressEvent(pEvent);
    PopupVolumeWidget();
}

void FyVolumeButton::wheelEvent(QWheelEvent *pEvent)
{
    // The pop-up hands the wheel on to its slider, so the volume can be changed without opening
    // it.
    QCoreApplication::sendEvent(d->m_pVolumeWidget, pEvent);
}

void FyVolumeButton::hideEvent(QHideEvent *pEvent)
{
    // The pop-up is a window of its own and would not be hidden along with the button's ordinary
    // children.
    d->m_pVolumeWidget->hide();
    QToolButton::hideEvent(pEvent);
}

} // namespace UICommonMdl
