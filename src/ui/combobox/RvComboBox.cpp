// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "ui/combobox/RvComboBox.h"

#include "UI/Common/CommonFun.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace UICommonMdl {

// Keeps m_bPopupVisible in step with the pop-up, so that a click on the read-only field can toggle
// it. Both setters let QComboBox act first and then have WatchLineEdit install this object as the
// field's event filter. There a mouse move refreshes the flag, and a left-button release reports
// the press, then clears a set flag or calls showPopup.
RvComboBox::RvComboBox(QWidget *parent)
    : FyGUI::FyComboBox(parent)
    , m_bPopupVisible(false)
    , m_pShowWidget(nullptr)
{
    setAttribute(Qt::WA_MouseTracking);
    CommonFun::SetStyleSheet(this, QStringLiteral("ComboBox"), QString(), QString());
}

RvComboBox::~RvComboBox() = default;

void RvComboBox::setEditable(bool bEditable)
{
    QComboBox::setEditable(bEditable);
    WatchLineEdit();
}

void RvComboBox::setLineEdit(QLineEdit *pLineEdit)
{
    QComboBox::setLineEdit(pLineEdit);
    if (pLineEdit)
        WatchLineEdit();
}

void RvComboBox::SetShowWidget(QWidget *pWidget)
{
    m_pShowWidget = pWidget;
}

void RvComboBox::showPopup()
{
    if (testAttribute(Qt::WA_Disabled))
        return;
    QComboBox::showPopup();
    m_bPopupVisible = true;
}

void RvComboBox::hidePopup()
{
    QComboBox::hidePopup();
}

void RvComboBox::mousePressEvent(QMouseEvent *pEvent)
{
    QComboBox::mousePressEvent(pEvent);
    Q_EMIT SignalMousePress();
}

void RvComboBox::mouseMoveEvent(QMouseEvent *pEvent)
{
    // hidePopup leaves the flag as it is, so a move over the combo box is what brings it up to
    // date.
    UpdatePopupVisible();
    QWidget::mouseMoveEvent(pEvent);
}

bool RvComboBox::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    QLineEdit *pLineEdit = lineEdit();
    if (pLineEdit && pWatched == pLineEdit) {
        if (pEvent->type() == QEvent::MouseMove) {
            UpdatePopupVisible();
        } else if (pEvent->type() == QEvent::MouseButtonRelease
                   && static_cast<QMouseEvent *>(pEvent)->button() == Qt::LeftButton) {
            // A receiver of the signal may delete this combo box.
            const QPointer<RvComboBox> pGuard(this);
            Q_EMIT SignalMousePress();
            // The object may be gone here, so no member is touched and the base class is not
            // called either.
            if (!pGuard)
                return false;
            if (count() > 0 || m_pShowWidget) {
                if (m_bPopupVisible)
                    m_bPopupVisible = false;
                else
                    showPopup();
            }
        }
    }
    // QObject's version returns false, so the field still handles the event itself.
    return QObject::eventFilter(pWatched, pEvent);
}

void RvComboBox::WatchLineEdit()
{
    QLineEdit *pLineEdit = lineEdit();
    if (!pLineEdit)
        return;
    // The filter stands once however often this runs; a release must not be handled twice.
    pLineEdit->removeEventFilter(this);
    pLineEdit->installEventFilter(this);
    pLineEdit->setReadOnly(true);
    pLineEdit->setAccessibleName(tr("Selected item"));
}

void RvComboBox::UpdatePopupVisible()
{
    if (QAbstractItemView *pView = view())
        m_bPopupVisible = pView->isVisible();
    else if (m_pShowWidget)
        m_bPopupVisible = m_pShowWidget->isVisible();
}

} // namespace UICommonMdl
