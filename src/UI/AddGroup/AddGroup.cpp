// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/AddGroup/AddGroup.h"

#include "UI/AddGroup/ui_AddGroup.h"
#include "UI/Common/CommonFun.h"
#include "UI/MessageWidget/MessageWidget.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QRegExp>
#include <QRegExpValidator>
#endif
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolTip>

namespace UICommonMdl {

namespace {
// Runs the dialog that asks for a group name and hands the result to its client through signals.
// Both save buttons go through TakeName, which refuses a blank name and shows why; a name that
// passes is emitted with the stored parent id. While the user types, OnLineEditTextChanged cuts
// the text to the byte limit, with ApplyFieldLimit's character limit as a coarser first bound.
// Init must have built the form before the setters that touch the name field run, which the
// constructor sees to.
constexpr int SaveButton = 0x400;
constexpr int SaveAndNewButton = 0x2000;
constexpr int CancelButton = 0x400000;
constexpr int DialogFlags = 1;
constexpr int DefaultMaxLen = 32;
} // namespace

class RvAddGroupPrivate
{
public:
    explicit RvAddGroupPrivate(RvAddGroup *q);
    // The field's character limit that goes with the byte limit.
    void ApplyFieldLimit();
    // The trimmed name, or an empty text after showing the tip when there is none.
    QString TakeName();

    RvAddGroup *const q_ptr;
    // Null until Init runs, which also makes it the mark that the form is built. It deletes only
    // the struct; the widgets belong to their Qt parents.
    std::unique_ptr<Ui_AddGroup> m_pUi;
    long long m_llParentGroupId = -1;
    QString m_strToolTip;
    RvAddGroup::NameLenCheckType_e m_eLenCheckType = RvAddGroup::NameLenCheckLocal8Bit;
    bool m_bCloseAfterSave = true;
    // Set by a save that leaves the dialog open, and used up by the next CanCloseDialog.
    bool m_bClosePending = false;
    // Starts at 0, a value SetMaxLen never accepts, so that Init's first call is not skipped as
    // unchanged.
    int m_iMaxLen = 0;
    bool m_bInlineMessages = false;
    // Made on the first refused save in inline mode, then reused; the form's layout gives it its
    // parent.
    CMessageWidget *m_pMessage = nullptr;
};

RvAddGroupPrivate::RvAddGroupPrivate(RvAddGroup *q)
    : q_ptr(q)
{ }

// A character takes at least one byte, so this bound never cuts a name that the byte check would
// keep. With a limit of 32 the field takes 31 characters for UTF-8 and 32 for the local encoding.
void RvAddGroupPrivate::ApplyFieldLimit()
{
    if (m_eLenCheckType == RvAddGroup::NameLenCheckUtf8)
        m_pUi->edtName->setMaxLength(m_iMaxLen - 1);
    else if (m_eLenCheckType == RvAddGroup::NameLenCheckLocal8Bit)
        m_pUi->edtName->setMaxLength(m_iMaxLen);
}

QString RvAddGroupPrivate::TakeName()
{
    const QString strName = m_pUi->edtName->text().trimmed();
    // Catches more than an empty text: trimmed() keeps U+FFFD, which counts as blank here. The
    // return below is an empty string rather than strName, because callers test the result with
    // isEmpty().
    if (CommonFun::IsQStrEmpty(strName)) {
        if (!m_bInlineMessages) {
            // Qt shows no tip for an empty text, so this mode has no fallback wording as the
            // banner has.
            QToolTip::showText(m_pUi->edtName->mapToGlobal(QPoint(0, 0)), m_strToolTip);
            return QString();
        }
        if (!m_pMessage) {
            // Index 1 is between the name row and the spacer, directly under the field.
            m_pMessage = new CMessageWidget(CMessageWidget::Error, QString());
            m_pMessage->setObjectName(QStringLiteral("messageName"));
            m_pUi->verticalLayout->insertWidget(1, m_pMessage);
        }
        m_pMessage->SetText(m_strToolTip.isEmpty() ? RvAddGroup::tr("Enter a name.")
                                                   : m_strToolTip);
        m_pMessage->AnimatedShow();
        return QString();
    }
    return strName;
}

// Within this constructor metaObject() is RvAddGroup's even for a derived dialog, so the empty
// file name stands for RvAddGroup.css.
RvAddGroup::RvAddGroup(QWidget *parent)
    : FyGUI::FyCustomDialog(SaveButton | SaveAndNewButton | CancelButton, parent, DialogFlags)
    , d(std::make_unique<RvAddGroupPrivate>(this))
{
    // Styled before the form exists, so that the form is styled once, when it is polished.
    CommonFun::SetStyleSheet(this, QStringLiteral("RvAddGroup"), QString(), QString());
    Init();
}

// Defaulted here, where RvAddGroupPrivate is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
RvAddGroup::~RvAddGroup() = default;

void RvAddGroup::Init()
{
    // A second run would add another form and connect the slots twice.
    if (d->m_pUi)
        return;
    auto *pContainer = new QWidget(GetCentralWidget());
    d->m_pUi = std::make_unique<Ui_AddGroup>();
    d->m_pUi->setupUi(pContainer);
    AddCentralWidget(pContainer);

    SetButtonText(SaveButton, tr("Save"));
    SetButtonText(CancelButton, tr("Cancel"));
    SetButtonText(SaveAndNewButton, tr("Save and New"));

    // The base dialog's "other" button is Save and New here, and its OK button is Save.
    connect(this, &FyCustomDialog::SignalOtherButtonClicked, this, &RvAddGroup::OnBtnSaveAndNew);
    connect(this, &FyCustomDialog::SignalOkButtonClicked, this, &RvAddGroup::OnBtnSave);
    connect(this, &FyCustomDialog::SignalCancelButtonClicked, this, &RvAddGroup::OnClose);
    connect(d->m_pUi->edtName, &QLineEdit::textChanged, this, &RvAddGroup::OnLineEditTextChanged);

    SetMaxLen(DefaultMaxLen);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    SetNameRegExp(QRegExp());
#else
    SetNameRegExp(QRegularExpression());
#endif
    resize(1, 1);
}

// Text already in the field is measured in bytes again only at its next change.
void RvAddGroup::SetMaxLen(int iMaxLen)
{
    if (iMaxLen < 1 || iMaxLen == d->m_iMaxLen)
        return;
    d->m_iMaxLen = iMaxLen;
    d->ApplyFieldLimit();
}

void RvAddGroup::SetLenCheckType(NameLenCheckType_e eType)
{
    if (eType == d->m_eLenCheckType)
        return;
    d->m_eLenCheckType = eType;
    d->ApplyFieldLimit();
}

void RvAddGroup::SetNameRegExp(const QRegularExpression &rx)
{
    // An empty pattern counts as none: it would let every name through.
    const QRegularExpression pattern
        = rx.isValid() && !rx.pattern().isEmpty() ? rx : QRegularExpression(DefaultNamePattern());
    // setValidator takes no ownership, so the dialog is made the parent.
    d->m_pUi->edtName->setValidator(new QRegularExpressionValidator(pattern, this));
}

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
void RvAddGroup::SetNameRegExp(const QRegExp &rx)
{
    const QRegExp pattern = rx.isValid() && !rx.isEmpty()
        ? rx
        : QRegExp(DefaultNamePattern(), Qt::CaseSensitive, QRegExp::RegExp);
    d->m_pUi->edtName->setValidator(new QRegExpValidator(pattern, this));
}
#endif

void RvAddGroup::showEvent(QShowEvent *pEvent)
{
    FyGUI::FyCustomDialog::showEvent(pEvent);
    d->m_pUi->edtName->setFocus(Qt::ActiveWindowFocusReason);
}

void RvAddGroup::SetToolTip(const QString &strTip)
{
    d->m_strToolTip = strTip;
}

void RvAddGroup::SetInlineMessages(bool bOn)
{
    if (bOn == d->m_bInlineMessages)
        return;
    d->m_bInlineMessages = bOn;
    if (!bOn && d->m_pMessage)
        d->m_pMessage->hide();
}

bool RvAddGroup::IsInlineMessages() const
{
    return d->m_bInlineMessages;
}

void RvAddGroup::SetParentGroupID(long long llParentGroupId)
{
    d->m_llParentGroupId = llParentGroupId;
}

void RvAddGroup::SetSaveAndNewVisible(bool bVisible)
{
    SetButtonVisible(SaveAndNewButton, bVisible);
}

void RvAddGroup::EmptyEditLine()
{
    d->m_pUi->edtName->clear();
}

// For a client to call once it has handled a save. The field is cleared in any case, but the
// dialog closes only if a save left that pending; resetting the flag keeps a later call from
// closing it again.
void RvAddGroup::CanCloseDialog()
{
    EmptyEditLine();
    if (d->m_bClosePending)
        close();
    d->m_bClosePending = false;
}

// The star accepts an empty text, so refusing a missing name is left to TakeName. Letters between
// ASCII and U+0370, such as U+00E9, do not match.
QString RvAddGroup::DefaultNamePattern()
{
    return QStringLiteral("^[a-zA-Z0-9._!@()\\[\\]{};',=+&^%~`\\- \u0370-\u9FA5]*$");
}

void RvAddGroup::OnClose()
{
    EmptyEditLine();
    close();
}

void RvAddGroup::OnCloseBtmClicked()
{
    EmptyEditLine();
    close();
}

void RvAddGroup::OnBtnSave()
{
    // Taken before the field is cleared below, since the signals still need it.
    const QString strName = d->TakeName();
    if (strName.isEmpty())
        return;
    if (d->m_bCloseAfterSave) {
        EmptyEditLine();
        close();
    } else {
        // Set before the signals go out, so that a slot may call CanCloseDialog directly.
        d->m_bClosePending = true;
    }
    // Both overloads fire for one save; a client connected to both hears of it twice.
    Q_EMIT SignalNewName(strName);
    Q_EMIT SignalNewName(d->m_llParentGroupId, strName);
}

// Leaves the dialog open for the next name and does not touch the pending close.
void RvAddGroup::OnBtnSaveAndNew()
{
    const QString strName = d->TakeName();
    if (strName.isEmpty())
        return;
    if (d->m_bCloseAfterSave)
        EmptyEditLine();
    Q_EMIT SignalSaveAndNew(d->m_llParentGroupId, strName);
}

void RvAddGroup::OnLineEditTextChanged(const QString &strText)
{
    // Clearing the field does not dismiss the banner; it takes a non-empty text.
    if (d->m_pMessage && !strText.isEmpty())
        d->m_pMessage->AnimatedHide();
    const bool bLocal8Bit = d->m_eLenCheckType == NameLenCheckLocal8Bit;
    const int iBytes = bLocal8Bit ? strText.toLocal8Bit().size() : strText.toUtf8().size();
    // With a limit of 32 in UTF-8, ten three-byte characters (30 bytes) pass; an eleventh makes
    // 33, and the cut to 31 bytes brings back the ten.
    if (iBytes < d->m_iMaxLen)
        return;
    // setText moves the cursor to the end, so the position is kept and put back; Qt clamps it if
    // the text became shorter. The nested textChanged settles, because a text already within the
    // budget is set unchanged and emits nothing.
    const int iCursor = d->m_pUi->edtName->cursorPosition();
    d->m_pUi->edtName->setText(
        bLocal8Bit ? CommonFun::GetLocal8BitValidByteLenString(strText, d->m_iMaxLen)
                   : CommonFun::GetUtf8ValidByteLenString(strText, d->m_iMaxLen - 1));
    d->m_pUi->edtName->setCursorPosition(iCursor);
}

} // namespace UICommonMdl
