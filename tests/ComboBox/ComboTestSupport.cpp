// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "ComboTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

namespace ComboTest {

// Drives a combo box's pop-up as a user would and reads back what its list shows. PopupList finds
// the list that the row helpers work on, with rows addressed by model row in column 0. Clicks to
// open, key presses and hovering go to a QWindow, so the window must be on screen first, while
// ClickBox sends its click straight to the widget.
QAbstractItemView *PopupList(const QWidget *pPopup)
{
    return pPopup->findChild<QAbstractItemView *>();
}

QCheckBox *RowBox(const QWidget *pPopup, int iRow)
{
    QAbstractItemView *pList = PopupList(pPopup);
    return qobject_cast<QCheckBox *>(pList->indexWidget(pList->model()->index(iRow, 0)));
}

void ClickBox(QCheckBox *pBox)
{
    // The style decides where the indicator sits, so its rectangle is asked for with an option
    // filled from this very box and label.
    QStyleOptionButton option;
    option.initFrom(pBox);
    option.text = pBox->text();
    const QRect indicator
        = pBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, pBox);
    QTest::mouseClick(pBox, Qt::LeftButton, {}, indicator.center());
}

void ClickOpen(QWidget *pComboBox)
{
    QWidget *pWindow = pComboBox->window();
    QTest::mouseClick(pWindow->windowHandle(), Qt::LeftButton, {},
                      pComboBox->mapTo(pWindow, pComboBox->rect().center()));
}

QPoint RowCenter(const QWidget *pPopup, int iRow)
{
    QAbstractItemView *pList = PopupList(pPopup);
    return pList->visualRect(pList->model()->index(iRow, 0)).center();
}

// The order matters: an open pop-up takes the keys before the widget that holds the focus. The
// last fallback may be null.
static QWindow *KeyWindow()
{
    if (QWidget *pPopup = QApplication::activePopupWidget())
        return pPopup->windowHandle();
    if (QWidget *pFocus = QApplication::focusWidget())
        return pFocus->window()->windowHandle();
    return QGuiApplication::focusWindow();
}

bool FocusInActiveWindow(QWidget *pWindow, QWidget *pWidget)
{
    // Each step needs the one before it: activation needs an exposed window, and a widget gets the
    // keyboard focus only in the active window.
    pWindow->show();
    if (!QTest::qWaitForWindowExposed(pWindow))
        return false;
    pWindow->activateWindow();
    if (!QTest::qWaitForWindowActive(pWindow))
        return false;
    pWidget->setFocus();
    return QTest::qWaitFor([pWidget] { return QApplication::focusWidget() == pWidget; });
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(KeyWindow(), key, modifiers);
}

void TypeKeys(const QString &strText)
{
    // The target window is looked up again for each character, since a key may open or close a
    // pop-up. Characters outside Latin-1 become 0.
    for (const QChar character : strText)
        QTest::keyClick(KeyWindow(), character.toLatin1());
}

void HoverRow(const QWidget *pPopup, int iRow)
{
    QAbstractItemView *pList = PopupList(pPopup);
    const QPoint inViewport = RowCenter(pPopup, iRow) + QPoint(pList->viewport()->width() / 4, 0);
    QTest::mouseMove(pPopup->window()->windowHandle(),
                     pList->viewport()->mapTo(pPopup->window(), inViewport));
}

QList<int> HighlightedRows(QAbstractItemView *pList)
{
    const QImage image = pList->viewport()->grab().toImage();
    // Rows are measured in logical pixels but the image in device pixels. At ratio 2, a viewport
    // 200 wide is sampled at x = (200 - 3) * 2 = 394.
    const qreal dRatio = image.devicePixelRatio();
    QList<QRgb> colours;
    QHash<QRgb, int> counts;
    const int iRows = pList->model()->rowCount();
    for (int iRow = 0; iRow < iRows; ++iRow) {
        const QRect rect = pList->visualRect(pList->model()->index(iRow, 0));
        const QRgb colour = image.pixel(qRound((pList->viewport()->width() - 3) * dRatio),
                                        qRound(rect.center().y() * dRatio));
        colours << colour;
        ++counts[colour];
    }
    QRgb plain = 0;
    const int iBottom
        = iRows > 0 ? pList->visualRect(pList->model()->index(iRows - 1, 0)).bottom() : -1;
    if (iBottom < pList->viewport()->height() - 3) {
        // Below the rows the list shows its plain background.
        plain = image.pixel(qRound((pList->viewport()->width() - 3) * dRatio),
                            qRound((pList->viewport()->height() - 2) * dRatio));
    } else {
        // With no free space below, the commonest row colour counts as plain: of colours X, X, Y
        // only the third row is reported. A single row filling the list is therefore not reported.
        int iMost = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > iMost) {
                iMost = it.value();
                plain = it.key();
            }
        }
    }
    QList<int> rows;
    for (int iRow = 0; iRow < iRows; ++iRow) {
        if (colours.at(iRow) != plain)
            rows << iRow;
    }
    return rows;
}

} // namespace ComboTest
