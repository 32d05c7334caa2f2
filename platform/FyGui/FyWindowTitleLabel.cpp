#include "FyGui/FyWindowTitleLabel.h"

#include <QResizeEvent>

namespace FyGUI {

class FyWindowTitleLabelPrivate
{
public:
    QString m_strTitle;
};

FyWindowTitleLabel::FyWindowTitleLabel(QWidget *parent)
    : QLabel(parent)
    , d(std::make_unique<FyWindowTitleLabelPrivate>())
{
    setMinimumWidth(0);
}

FyWindowTitleLabel::~FyWindowTitleLabel() = default;

void FyWindowTitleLabel::SetTitleText(const QString &strText)
{
    if (d->m_strTitle == strText)
        return;
    d->m_strTitle = strText;
    setToolTip(strText);
    UpdateElidedText();
}

QString FyWindowTitleLabel::GetTitleText() const
{
    return d->m_strTitle;
}

void FyWindowTitleLabel::resizeEvent(QResizeEvent *pEvent)
{
    QLabel::resizeEvent(pEvent);
    UpdateElidedText();
}

void FyWindowTitleLabel::UpdateElidedText()
{
    setText(
        fontMetrics().elidedText(d->m_strTitle, Qt::ElideRight, qMax(0, contentsRect().width())));
}

} // namespace FyGUI
