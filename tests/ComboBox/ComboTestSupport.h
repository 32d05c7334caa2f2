// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QList>
#include <QPoint>
#include <QStringList>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractItemView;
class QCheckBox;
class QObject;
class QWidget;

namespace ComboTest {

// The list inside a pop-up.
QAbstractItemView *PopupList(const QWidget *pPopup);
// The check box placed over a row of a pop-up's list.
QCheckBox *RowBox(const QWidget *pPopup, int iRow);
// Clicks a check box on its indicator, as a user does.
void ClickBox(QCheckBox *pBox);
// Opens a combo box's pop-up with a click through the window system.
void ClickOpen(QWidget *pComboBox);
// The centre of a row of a pop-up's list, in viewport coordinates.
QPoint RowCenter(const QWidget *pPopup, int iRow);

// Shows the window, makes it the active one and gives pWidget the focus; false when the window
// system does not follow.
bool FocusInActiveWindow(QWidget *pWindow, QWidget *pWidget);
// Presses and releases a key as the window system delivers it: to the open pop-up, else to the
// window that has the focus.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types text key by key, as PressKey does.
void TypeKeys(const QString &strText);
// Moves the pointer, without a button, over a row of a pop-up's list through the window system.
void HoverRow(const QWidget *pPopup, int iRow);
// The rows of a list drawn in another colour than its plain background (below the rows, else
// the colour of most rows), sampled at their right end.
QList<int> HighlightedRows(QAbstractItemView *pList);

// Hands the application's modal dialog to act as soon as one of type Dialog is open (for
// dialogs that run their own event loop). A dialog still open after ten seconds is rejected,
// so a test whose dialog never comes fails instead of hanging. The watch ends with pOwner (an
// object of the test), so it never reaches into the next test.
template<typename Dialog> void WhenModalOpens(QObject *pOwner, std::function<void(Dialog *)> act)
{
    auto *pTimer = new QTimer(pOwner);
    pTimer->setInterval(10);
    auto pDeadline = std::make_shared<QElapsedTimer>();
    pDeadline->start();
    QObject::connect(pTimer, &QTimer::timeout, [pTimer, pDeadline, act] {
        QWidget *pModal = QApplication::activeModalWidget();
        auto *pDialog = qobject_cast<Dialog *>(pModal);
        if (pDeadline->elapsed() > 10000) {
            pTimer->stop();
            pTimer->deleteLater();
            if (auto *pStuck = qobject_cast<QDialog *>(pModal))
                pStuck->reject();
            return;
        }
        if (!pDialog || !pDialog->isVisible())
            return;
        pTimer->stop();
        pTimer->deleteLater();
        act(pDialog);
    });
    pTimer->start();
}

// Records emissions of several signals in one list, for checking their order.
class SignalRecorder
{
public:
    QStringList events;
    void Record(const QString &strEvent) { events << strEvent; }
};

} // namespace ComboTest
