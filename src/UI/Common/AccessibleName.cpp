// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/AccessibleName.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QWidget>

namespace UICommonMdl {

namespace {

constexpr char NamedByToolTip[] = "uicommonNamedByToolTip";

void copyToolTip(QWidget *pWidget)
{
    pWidget->setAccessibleName(pWidget->toolTip());
}

// A button named after its tool tip. Qt's own button interface reads the tool tip again as the
// description, so a reader would say it twice; this one describes the button only with a
// description the client gives.
class ToolTipButtonAccessible : public QAccessibleWidget
{
public:
    explicit ToolTipButtonAccessible(QAbstractButton *pButton)
        : QAccessibleWidget(pButton, QAccessible::Button)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (const QAbstractButton *pButton = Button()) {
            state.checkable = pButton->isCheckable();
            state.checked = pButton->isChecked();
            state.pressed = pButton->isDown();
        }
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &strAction) override
    {
        QAbstractButton *pButton = Button();
        if (strAction == pressAction() && pButton && pButton->isEnabled())
            pButton->click();
        else
            QAccessibleWidget::doAction(strAction);
    }

private:
    QAbstractButton *Button() const { return qobject_cast<QAbstractButton *>(object()); }
};

QAccessibleInterface *toolTipButtonFactory(const QString &strClassName, QObject *pObject)
{
    // Answered once, for the most derived class, so no other interface is made first.
    if (!pObject || strClassName != QLatin1String(pObject->metaObject()->className())
        || !pObject->property(NamedByToolTip).toBool())
        return nullptr;
    auto *pButton = qobject_cast<QAbstractButton *>(pObject);
    return pButton ? new ToolTipButtonAccessible(pButton) : nullptr;
}

// A child of the widget it watches, so it lives exactly as long as the widget.
class ToolTipNamer : public QObject
{
    Q_OBJECT
public:
    explicit ToolTipNamer(QWidget *pWidget)
        : QObject(pWidget)
    {
        pWidget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTipChange && watched == parent())
            copyToolTip(static_cast<QWidget *>(watched));
        // Lets the widget handle the event as usual.
        return false;
    }

private:
    Q_DISABLE_COPY(ToolTipNamer)
};

} // namespace

void NameAfterToolTip(QWidget *pWidget)
{
    if (!pWidget || pWidget->findChild<ToolTipNamer *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    // Installed once the application runs, so it is asked before Qt's own widget interfaces.
    static const bool bFactoryInstalled = [] {
        QAccessible::installFactory(toolTipButtonFactory);
        return true;
    }();
    Q_UNUSED(bFactoryInstalled)
    pWidget->setProperty(NamedByToolTip, true);
    new ToolTipNamer(pWidget);
    copyToolTip(pWidget);
}

} // namespace UICommonMdl

#include "AccessibleName.moc"
