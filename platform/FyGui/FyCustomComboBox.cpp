#include "FyGui/FyCustomComboBox.h"

#include "FyGui/FyComboBoxPopupContainer.h"

#include <QGuiApplication>
#include <QScreen>

namespace FyGUI {

class FyCustomComboBoxPrivate
{
public:
    QPointer<FyComboBoxPopupContainer> m_pContainer;
};

FyCustomComboBox::FyCustomComboBox(QWidget *parent)
    : FyComboBox(parent)
    , d(std::make_unique<FyCustomComboBoxPrivate>())
{ }

FyCustomComboBox::~FyCustomComboBox()
{
    if (!d->m_pContainer)
        return;
    disconnect(d->m_pContainer, nullptr, this, nullptr);
    if (d->m_pContainer->ComboBox() == this)
        d->m_pContainer->SetComboBox(nullptr);
}

void FyCustomComboBox::SetPopupContainer(FyComboBoxPopupContainer *pContainer)
{
    if (d->m_pContainer == pContainer)
        return;
    if (d->m_pContainer) {
        d->m_pContainer->hide();
        disconnect(d->m_pContainer, nullptr, this, nullptr);
        if (d->m_pContainer->ComboBox() == this)
            d->m_pContainer->SetComboBox(nullptr);
    }
    d->m_pContainer = pContainer;
    if (d->m_pContainer) {
        d->m_pContainer->SetComboBox(this);
        connect(d->m_pContainer, &FyComboBoxPopupContainer::SignalPopupHidden, this,
                &FyCustomComboBox::SignalPopupHidden);
    }
}

FyComboBoxPopupContainer *FyCustomComboBox::PopupContainer() const
{
    return d->m_pContainer;
}

void FyCustomComboBox::SetAutoTooltip(const QString &strText)
{
    setToolTip(strText);
}

bool FyCustomComboBox::IsPopupVisible() const
{
    return d->m_pContainer && d->m_pContainer->isVisible();
}

void FyCustomComboBox::showPopup()
{
    if (!d->m_pContainer) {
        FyComboBox::showPopup();
        return;
    }
    if (d->m_pContainer->isVisible() || !isEnabled())
        return;
    d->m_pContainer->setFixedWidth(width());
    const QSize hint = d->m_pContainer->sizeHint().expandedTo(d->m_pContainer->minimumSizeHint());
    const int iHeight
        = qBound(d->m_pContainer->minimumHeight(), hint.height(), d->m_pContainer->maximumHeight());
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
    d->m_pContainer->setGeometry(QRect(topLeft, QSize(width(), iHeight)));
    d->m_pContainer->show();
    Q_EMIT SignalPopupShown();
}

void FyCustomComboBox::hidePopup()
{
    if (!d->m_pContainer) {
        FyComboBox::hidePopup();
        return;
    }
    d->m_pContainer->hide();
}

void FyCustomComboBox::hideEvent(QHideEvent *pEvent)
{
    // A pop-up must not float on without the combo box it belongs to.
    if (d->m_pContainer)
        d->m_pContainer->hide();
    FyComboBox::hideEvent(pEvent);
}

} // namespace FyGUI
