#include "FyGui/FySearchEdit.h"

#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>

namespace FyGUI {

class FySearchEditPrivate
{
public:
    QToolButton *m_pSearchButton = nullptr;
};

FySearchEdit::FySearchEdit(QWidget *parent)
    : QLineEdit(parent)
    , d(std::make_unique<FySearchEditPrivate>())
{
    d->m_pSearchButton = new QToolButton(this);
    d->m_pSearchButton->setObjectName(QStringLiteral("btnSearch"));
    d->m_pSearchButton->setCursor(Qt::PointingHandCursor);
    d->m_pSearchButton->setFocusPolicy(Qt::NoFocus);
    d->m_pSearchButton->setAutoRaise(true);
    d->m_pSearchButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    d->m_pSearchButton->setToolTip(tr("Search"));
    setPlaceholderText(tr("Search"));
    connect(d->m_pSearchButton, &QToolButton::clicked, this, &FySearchEdit::EmitSearch);
    connect(this, &QLineEdit::textEdited, this, &FySearchEdit::EmitSearch);
    connect(this, &QLineEdit::returnPressed, this, &FySearchEdit::EmitSearch);
}

FySearchEdit::~FySearchEdit() = default;

void FySearchEdit::resizeEvent(QResizeEvent *pEvent)
{
    QLineEdit::resizeEvent(pEvent);
    const int iSide = qMax(0, height() - 2);
    d->m_pSearchButton->setGeometry(width() - iSide - 1, 1, iSide, iSide);
    setTextMargins(0, 0, iSide, 0);
}

void FySearchEdit::EmitSearch()
{
    // The signal takes a non-const reference and so needs a named string; a slot that changes it
    // does not change the field.
    QString strText = text();
    Q_EMIT SignalSearchBtnClicked(strText);
}

} // namespace FyGUI
