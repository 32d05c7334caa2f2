// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "LookComparison.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QtTest>

namespace {

// Lists the widget and all widgets below it, level by level. The list grows while the loop runs,
// hence the index instead of iterators. Parents come before their children, and two trees built in
// the same order give lists that match entry by entry.
QList<QWidget *> TreeOf(QWidget &widget)
{
    QList<QWidget *> tree { &widget };
    for (int i = 0; i < tree.size(); ++i) {
        for (QObject *pChild : tree.at(i)->children()) {
            if (pChild->isWidgetType())
                tree << static_cast<QWidget *>(pChild);
        }
    }
    return tree;
}

// The class name must stay first, as LookDifference uses entry 0 to name the widget in its
// message.
QStringList Describe(const QWidget &widget)
{
    // A window manager places windows where it likes: windows compare by size alone.
    const QRect geometry = widget.isWindow() ? QRect(QPoint(), widget.size()) : widget.geometry();
    return { QLatin1String(widget.metaObject()->className()),
             QStringLiteral("geometry %1,%2 %3x%4")
                 .arg(geometry.x())
                 .arg(geometry.y())
                 .arg(geometry.width())
                 .arg(geometry.height()),
             widget.isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
             QStringLiteral("font ") + widget.font().toString() };
}

struct Look
{
    QList<QStringList> lstWidgets;
    // Kept apart from the descriptions because names are not compared; they just help to find the
    // widget in a message.
    QList<QString> lstNames;
    QImage image;
};

// Shown alone and hidden again, so that each widget gets the focus and activation a window
// gets when it is shown, whatever the other did.
bool TakeLook(QWidget &widget, const QSize &size, Look &look)
{
    widget.resize(size);
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return false;
    for (const QWidget *pWidget : TreeOf(widget)) {
        look.lstWidgets << Describe(*pWidget);
        look.lstNames << pWidget->objectName();
    }
    look.image = widget.grab().toImage();
    widget.hide();
    return true;
}

} // namespace

// Sets each widget's own sheet afresh, parents first. The sheet is copied before it is cleared,
// and widgets without one are skipped.
void ReapplyStyleSheets(QWidget &widget)
{
    for (QWidget *pWidget : TreeOf(widget)) {
        const QString strSheet = pWidget->styleSheet();
        if (strSheet.isEmpty())
            continue;
        pWidget->setStyleSheet(QString());
        pWidget->setStyleSheet(strSheet);
    }
}

// Returns the first difference found, or a null string when both look alike. Structure comes
// first, then each widget's description, then pixels, so that the message names a widget where it
// can.
QString LookDifference(QWidget &made, QWidget &reference, const QSize &size)
{
    // The pointer stays clear of both, so that no widget shows its hover look.
    if (QScreen *pScreen = QGuiApplication::primaryScreen())
        QCursor::setPos(pScreen, pScreen->geometry().bottomRight());
    Look lookMade;
    Look lookReference;
    if (!TakeLook(made, size, lookMade) || !TakeLook(reference, size, lookReference))
        return QStringLiteral("not exposed");
    // Must come before the loop, which uses one index for both lists.
    if (lookMade.lstWidgets.size() != lookReference.lstWidgets.size())
        return QStringLiteral("%1 widgets, expected %2")
            .arg(lookMade.lstWidgets.size())
            .arg(lookReference.lstWidgets.size());
    for (int i = 0; i < lookMade.lstWidgets.size(); ++i) {
        const QStringList &lstMade = lookMade.lstWidgets.at(i);
        const QStringList &lstExpected = lookReference.lstWidgets.at(i);
        for (int j = 0; j < lstMade.size(); ++j) {
            if (lstMade.at(j) != lstExpected.at(j)) {
                return QStringLiteral("%1 \"%2\": %3, expected %4")
                    .arg(lstMade.at(0), lookMade.lstNames.at(i), lstMade.at(j), lstExpected.at(j));
            }
        }
    }
    // Reached when all descriptions agree, so what differs is the painting, such as a colour or an
    // icon.
    if (lookMade.image != lookReference.image)
        return QStringLiteral("pixels differ");
    return QString();
}
