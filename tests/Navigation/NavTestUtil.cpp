// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "NavTestUtil.h"

#include "TestSkin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QPixmap>
#include <QWidget>

// Tells cases which image of an icon a button shows and feeds it hover events. The icon carries
// one flat colour per mode, ShownColor reads one pixel back, and the two senders return only after
// the widget has handled the event.
QIcon ModeColoredIcon()
{
    QIcon icon;
    const std::pair<QIcon::Mode, QColor> modes[] = { { QIcon::Normal, Qt::red },
                                                     { QIcon::Active, Qt::green },
                                                     { QIcon::Selected, Qt::blue } };
    for (const auto &mode : modes) {
        QPixmap pixmap(60, 60);
        pixmap.fill(mode.second);
        icon.addPixmap(pixmap, mode.first, QIcon::Off);
    }
    return icon;
}

QColor ShownColor(const QAbstractButton *pButton)
{
    // No mode is passed, so QIcon picks the Normal image: green or blue here means the button's
    // own icon was rebuilt around that image. A null image gives an invalid QColor.
    const QImage image = pButton->icon().pixmap(pButton->iconSize()).toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

QString NavMoviePath()
{
    return DefaultSkinRoot()
        + QStringLiteral("/DustyBlue/UICommonModule/NavigationBar/NavLive.gif");
}

void SendEnter(QWidget *pWidget)
{
    const QPoint local = pWidget->rect().center();
    // The same point is given in widget, window and screen coordinates.
    QEnterEvent event(local, pWidget->mapTo(pWidget->window(), local), pWidget->mapToGlobal(local));
    QApplication::sendEvent(pWidget, &event);
}

void SendLeave(QWidget *pWidget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(pWidget, &event);
}
