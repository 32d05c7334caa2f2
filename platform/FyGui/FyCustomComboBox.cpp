// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyCustomComboBox.h"

#include "FyGui/FyComboBoxPopupContainer.h"

#include <QGuiApplication>
#include <QScreen>

namespace FyGUI {

FyCustomComboBox::FyCustomComboBox(QWidget *parent)
    : FyComboBox(parent)
{ }

FyCustomComboBox::~FyCustomComboBox()
{
    if (!m_pContainer)
        return;
    disconnect(m_pContainer, nullptr, this, nullptr);
    if (m_pContainer->m_pComboBox == this)
        m_pContainer->m_pComboBox = nullptr;
}

void FyCustomComboBox::SetPopupContainer(FyComboBoxPopupContainer *pContainer)
{
    if (m_pContainer == pContainer)
        return;
    if (m_pContainer) {
        m_pContainer->hide();
        disconnect(m_pContainer, nullptr, this, nullptr);
        if (m_pContainer->m_pComboBox == this)
            m_pContainer->m_pComboBox = nullptr;
    }
    m_pContainer = pContainer;
    if (m_pContainer) {
        m_pContainer->m_pComboBox = this;
        connect(m_pContainer, &FyComboBoxPopupContainer::SignalPopupHidden, this,
                &FyCustomComboBox::SignalPopupHidden);
    }
}

FyComboBoxPopupContainer *FyCustomComboBox::PopupContainer() const
{
    return m_pContainer;
}

void FyCustomComboBox::SetAutoTooltip(const QString &strText)
{
    setToolTip(strText);
}

bool FyCustomComboBox::IsPopupVisible() const
{
    return m_pContainer && m_pContainer->isVisible();
}

void FyCustomComboBox::showPopup()
{
    if (!m_pContainer) {
        FyComboBox::showPopup();
        return;
    }
    if (m_pContainer->isVisible() || !isEnabled())
        return;
    m_pContainer->setFixedWidth(width());
    const QSize hint = m_pContainer->sizeHint().expandedTo(m_pContainer->minimumSizeHint());
    const int iHeight
        = qBound(m_pContainer->minimumHeight(), hint.height(), m_pContainer->maximumHeight());
    QPoint topLeft = mapToGlobal(QPoint(0, height()));
    const QScreen *pScreen = QGuiApplication::screenAt(mapToGlobal(rect().center()));
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    if (pScreen) {
        const QRect available = pScreen->availableGeometry();
        const QPoint above = mapToGlobal(QPoint(0, -iHeight));
        if (topLeft.y() + iHeight > available.bottom() + 1 && above.y() >= available.top())
            topLeft = above;
    }
    m_pContainer->setGeometry(QRect(topLeft, QSize(width(), iHeight)));
    m_pContainer->show();
    Q_EMIT SignalPopupShown();
}

void FyCustomComboBox::hidePopup()
{
    if (!m_pContainer) {
        FyComboBox::hidePopup();
        return;
    }
    m_pContainer->hide();
}

void FyCustomComboBox::hideEvent(QHideEvent *pEvent)
{
    // A pop-up must not float on without the combo box it belongs to.
    if (m_pContainer)
        m_pContainer->hide();
    FyComboBox::hideEvent(pEvent);
}

} // namespace FyGUI
