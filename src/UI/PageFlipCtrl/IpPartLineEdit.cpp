/*
 * Turns the typing of one address part into focus moves along a chain of linked edits. A text
 * change is checked for completeness, hands the focus to the next edit and is capped at 255;
 * Period and Backspace also move along the chain. The links are plain pointers that are not owned
 * here, so a linked edit has to stay alive while it is set.
 */
#include "UI/PageFlipCtrl/IpPartLineEdit.h"

#include <QFocusEvent>
#include <QIntValidator>
#include <QKeyEvent>

namespace UICommonMdl {

namespace {
constexpr int MaxPartValue = 255;
// Two digits from 26 on cannot grow into a third digit without passing 255.
constexpr int MinTwoDigitJump = 26;
} // namespace

class QIpPartLineEditPrivate
{
public:
    QIpPartLineEdit *m_pNextEdit = nullptr;
    QIpPartLineEdit *m_pPrevEdit = nullptr;
    bool m_bAutoJump = true;
};

QIpPartLineEdit::QIpPartLineEdit(QWidget *parent)
    : FyGUI::FyLineEdit(parent)
    , d(std::make_unique<QIpPartLineEditPrivate>())
{
    setValidator(new QIntValidator(0, MaxPartValue, this));
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // textChanged fires for typing and for setText, textEdited for typing only, so a typed digit
    // runs the slot twice; the slot must give the same result when repeated.
    connect(this, &QLineEdit::textEdited, this, &QIpPartLineEdit::text_edited);
    connect(this, &QLineEdit::textChanged, this, &QIpPartLineEdit::text_edited);
}

QIpPartLineEdit::~QIpPartLineEdit() = default;

void QIpPartLineEdit::SetNextEdit(QIpPartLineEdit *pNextEdit)
{
    d->m_pNextEdit = pNextEdit;
}

void QIpPartLineEdit::SetPrevEdit(QIpPartLineEdit *pPrevEdit)
{
    d->m_pPrevEdit = pPrevEdit;
}

void QIpPartLineEdit::SetAutoJump(bool bAutoJump)
{
    d->m_bAutoJump = bAutoJump;
}

void QIpPartLineEdit::text_edited(const QString &text)
{
    if (!d->m_bAutoJump || text.isEmpty())
        return;
    const qlonglong llValue = text.toLongLong();
    // "25" waits because 250 to 255 are still possible, while "26" moves on at once; "7" waits for
    // more digits or a period.
    const bool bComplete = (text.size() == 2 && llValue >= MinTwoDigitJump) || text.size() >= 3;
    if (bComplete && d->m_pNextEdit)
        focusNextPart();
    // The validator takes 300 as an unfinished entry, so it can arrive here. setText re-enters
    // this slot with 255, which is not above the limit, and the recursion ends.
    if (llValue > MaxPartValue)
        setText(QString::number(MaxPartValue));
}

void QIpPartLineEdit::focusInEvent(QFocusEvent *pEvent)
{
    selectAll();
    FyGUI::FyLineEdit::focusInEvent(pEvent);
}

void QIpPartLineEdit::keyPressEvent(QKeyEvent *pEvent)
{
    // A part entered by focus is fully selected, so a second period in a row does not skip it.
    if (!text().isEmpty() && pEvent->key() == Qt::Key_Period && !hasSelectedText()
        && d->m_pNextEdit)
        focusNextPart();
    else if (text().isEmpty() && pEvent->key() == Qt::Key_Backspace && d->m_pPrevEdit)
        d->m_pPrevEdit->setFocus(Qt::OtherFocusReason);
    FyGUI::FyLineEdit::keyPressEvent(pEvent);
}

void QIpPartLineEdit::focusNextPart()
{
    d->m_pNextEdit->setFocus(Qt::OtherFocusReason);
    d->m_pNextEdit->selectAll();
}

QIpPartLineEdit *QIpPartLineEdit::GetNextEdit() const
{
    return d->m_pNextEdit;
}

QIpPartLineEdit *QIpPartLineEdit::GetPrevEdit() const
{
    return d->m_pPrevEdit;
}

bool QIpPartLineEdit::GetAutoJump() const
{
    return d->m_bAutoJump;
}

} // namespace UICommonMdl
