/*
 * Implements a frameless pop-up window that closes on behalf of a combo box. Escape, F4, Alt+Up
 * and a press outside its rectangle call hidePopup() on the combo box given to SetComboBox(), or
 * plain hide() when there is none. Its hide event then emits SignalPopupHidden().
 */
#include "FyGui/FyComboBoxPopupContainer.h"

#include "FyGui/FyCustomComboBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace FyGUI {

class FyComboBoxPopupContainerPrivate
{
public:
    // Not owned; the QPointer turns null when the combo box is destroyed, which the handlers below
    // check for.
    QPointer<FyCustomComboBox> m_pComboBox;
};

FyComboBoxPopupContainer::FyComboBoxPopupContainer(QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , d(std::make_unique<FyComboBoxPopupContainerPrivate>())
{
    hide();
}

FyComboBoxPopupContainer::~FyComboBoxPopupContainer() = default;

FyCustomComboBox *FyComboBoxPopupContainer::ComboBox() const
{
    return d->m_pComboBox;
}

void FyComboBoxPopupContainer::SetComboBox(FyCustomComboBox *pComboBox)
{
    d->m_pComboBox = pComboBox;
}

void FyComboBoxPopupContainer::keyPressEvent(QKeyEvent *pEvent)
{
    if (pEvent->key() == Qt::Key_Escape
        || (pEvent->key() == Qt::Key_Up && (pEvent->modifiers() & Qt::AltModifier))
        || pEvent->key() == Qt::Key_F4) {
        pEvent->accept();
        if (d->m_pComboBox)
            d->m_pComboBox->hidePopup();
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
    if (d->m_pComboBox
        && d->m_pComboBox->rect().contains(d->m_pComboBox->mapFromGlobal(pEvent->globalPos())))
        setAttribute(Qt::WA_NoMouseReplay);
    pEvent->accept();
    if (d->m_pComboBox)
        d->m_pComboBox->hidePopup();
    else
        hide();
}

void FyComboBoxPopupContainer::hideEvent(QHideEvent *pEvent)
{
    // The base class goes first, so receivers of the signal run after its hide handling.
    QWidget::hideEvent(pEvent);
    Q_EMIT SignalPopupHidden();
}

} // namespace FyGUI
