// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayTitleButton.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayLook.h"

#include <QEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>

namespace UICommonMdl {

namespace {

// Everything the button's pixels are painted from, beyond the style and its sheet (a change
// of those arrives as a change event).
struct PaintKey
{
    int iState = 0;
    QSize size;
    qint64 iIcon = 0;
    QSize sizeIcon;
    QString strText;
    int iToolButtonStyle = 0;
    int iFeatures = 0;
    int iSubControls = 0;
    int iActiveSubControls = 0;
    int iArrowType = 0;
    qint64 iPalette = 0;
    QFont font;
    QString strName;
    qreal dRatio = 0;
    int iFormat = 0;

    bool operator==(const PaintKey &o) const
    {
        return iState == o.iState && size == o.size && iIcon == o.iIcon && sizeIcon == o.sizeIcon
            && strText == o.strText && iToolButtonStyle == o.iToolButtonStyle
            && iFeatures == o.iFeatures && iSubControls == o.iSubControls
            && iActiveSubControls == o.iActiveSubControls && iArrowType == o.iArrowType
            && iPalette == o.iPalette && font == o.font && strName == o.strName
            && dRatio == o.dRatio && iFormat == o.iFormat;
    }
};

} // namespace

class FyTVWallDisplayTitleButtonPrivate
{
public:
    static bool LiesOnTheFill(const QWidget *pButton);

    PaintKey m_key;
    // The button painted over the bar's fill, as the key describes it.
    QImage m_image;
};

bool FyTVWallDisplayTitleButtonPrivate::LiesOnTheFill(const QWidget *pButton)
{
    // Only on the bar's opaque fill (all of the bar but its outer pixel), with no other child
    // of the bar (a squeezed neighbour, the title) under or over the button, are the pixels
    // under it known before it paints.
    const QWidget *pBar = pButton->parentWidget();
    const QRect rectButton = pButton->geometry();
    if (!pBar || !QRect(1, 1, pBar->width() - 2, pBar->height() - 2).contains(rectButton))
        return false;
    for (const QObject *pChild : pBar->children()) {
        const auto *pOther = qobject_cast<const QWidget *>(pChild);
        if (pOther && pOther != pButton && pOther->isVisible()
            && pOther->geometry().intersects(rectButton))
            return false;
    }
    return true;
}

FyTVWallDisplayTitleButton::FyTVWallDisplayTitleButton(QWidget *parent)
    : QToolButton(parent)
    , d(std::make_unique<FyTVWallDisplayTitleButtonPrivate>())
{ }

FyTVWallDisplayTitleButton::~FyTVWallDisplayTitleButton() = default;

void FyTVWallDisplayTitleButton::paintEvent(QPaintEvent *pEvent)
{
    if (!d->LiesOnTheFill(this)) {
        d->m_image = QImage();
        QToolButton::paintEvent(pEvent);
        return;
    }
    QPainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QPaintDevice *pDevice
        = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    // Painted in the format of the surface it lands on, so that it blends as it would there.
    const QImage::Format eFormat = pDevice && pDevice->devType() == QInternal::Image
        ? static_cast<const QImage *>(pDevice)->format()
        : QImage::Format_ARGB32_Premultiplied;
    PaintKey key;
    key.iState = int(option.state);
    key.size = size();
    key.iIcon = option.icon.cacheKey();
    key.sizeIcon = option.iconSize;
    key.strText = option.text;
    key.iToolButtonStyle = int(option.toolButtonStyle);
    key.iFeatures = int(option.features);
    key.iSubControls = int(option.subControls);
    key.iActiveSubControls = int(option.activeSubControls);
    key.iArrowType = int(option.arrowType);
    key.iPalette = option.palette.cacheKey();
    key.font = font();
    key.strName = objectName();
    key.dRatio = devicePixelRatioF();
    key.iFormat = int(eFormat);
    if (d->m_image.isNull() || !(key == d->m_key)) {
        QImage image((QSizeF(size()) * key.dRatio).toSize(), eFormat);
        image.setDevicePixelRatio(key.dRatio);
        image.fill(DisplayLook::TitleFill);
        QPainter painterImage(&image);
        // The state a painter opened on the widget starts from.
        painterImage.setPen(QPen(palette().brush(foregroundRole()), 1));
        painterImage.setBackground(palette().brush(backgroundRole()));
        painterImage.setFont(QFont(font(), this));
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painterImage, this);
        painterImage.end();
        d->m_image = image;
        d->m_key = key;
    }
    painter.drawImage(0, 0, d->m_image);
}

void FyTVWallDisplayTitleButton::changeEvent(QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
        d->m_image = QImage();
        break;
    default:
        break;
    }
    QToolButton::changeEvent(pEvent);
}

} // namespace UICommonMdl
