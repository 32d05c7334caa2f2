#include "UI/Common/AccessibleName.h"

#include <QEvent>
#include <QWidget>

namespace UICommonMdl {

namespace {

// Only the name: Qt reads the tool tip as the description of a widget that has none, and a
// description the client gave says more than the tool tip.
void copyToolTip(QWidget *pWidget)
{
    pWidget->setAccessibleName(pWidget->toolTip());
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
    new ToolTipNamer(pWidget);
    copyToolTip(pWidget);
}

} // namespace UICommonMdl

#include "AccessibleName.moc"
