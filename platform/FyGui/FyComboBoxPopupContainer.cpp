// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyComboBoxPopupContainer.h"

#include "FyGui/FyCustomComboBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace FyGUI {

FyComboBoxPopupContainer::FyComboBoxPopupContainer(QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    hide();
}

FyComboBoxPopupContainer::~FyComboBoxPopupContainer() = default;

FyCustomComboBox *FyComboBoxPopupContainer::ComboBox() const
{
    return m_pComboBox;
}

void FyComboBoxPopupContainer::keyPressEvent(QKeyEvent *pEvent)
{
    if (pEvent->key() == Qt::Key_Escape
        || (pEvent->key() == Qt::Key_Up && (pEvent->modifiers() & Qt::AltModifier))
        || pEvent->key() == Qt::Key_F4) {
        pEvent->accept();
        if (m_pComboBox)
            m_pComboBox->hidePopup();
        else
            hide();
        return;
    }
    QWidget::keyPressEvent(pEvent);
}

void FyComboBoxPopupContainer::mousePressEvent(QMouseEvent *pEvent)
{
    if (rect().contains(pEvent->pos())) {
        QWidget::mousePressEvent(pEvent);
        return;
    }
    // A press on the combo box only closes the pop-up; replaying it there would reopen it.
    if (m_pComboBox
        && m_pComboBox->rect().contains(m_pComboBox->mapFromGlobal(pEvent->globalPos())))
        setAttribute(Qt::WA_NoMouseReplay);
    pEvent->accept();
    if (m_pComboBox)
        m_pComboBox->hidePopup();
    else
        hide();
}

void FyComboBoxPopupContainer::hideEvent(QHideEvent *pEvent)
{
    QWidget::hideEvent(pEvent);
    Q_EMIT SignalPopupHidden();
}

} // namespace FyGUI
