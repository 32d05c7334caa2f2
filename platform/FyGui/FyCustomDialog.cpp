// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyCustomDialog.h"

#include "FyGui/FySkinStyle.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QMap>
#include <QPushButton>
#include <QVBoxLayout>

namespace FyGUI {

namespace {
constexpr int ButtonMinWidth = 80;
constexpr int ButtonHeight = 28;

// One row of the table: the flag bit, the object name by which style sheets and findChild() reach
// the button, and the untranslated text, passed to tr() when the button is made.
struct StandardButtonInfo
{
    QDialogButtonBox::StandardButton button;
    const char *pszObjectName;
    const char *pszText;
};

// Every standard button in the order of its value, which is the order of the row.
const StandardButtonInfo StandardButtons[] = {
    { QDialogButtonBox::Ok, "btnOk", QT_TRANSLATE_NOOP("FyGUI::FyCustomDialog", "OK") },
    { QDialogButtonBox::Save, "btnSave", QT_TRANSLATE_NOOP("FyGUI::FyCustomDialog", "Save") },
    { QDialogButtonBox::SaveAll, "btnSaveAll",
      QT_TRANSLATE_NOOP("FyGUI::FyCustomDialog", "Save All") },
    { QDialogButtonBox::Open, "btnOpen", QT_TRANSLATE_NOOP("FyGUI::FyCustomDialog", "Open") },
    { QDialogButtonBox::Yes, "btnYes", QT_TRANSLATE_NOOP("FyGUI::FyCustomDialog", "Yes") },
    { QDialogButtonBox::YesToAll, "btnYesToAll",
      QT_TRANSLATE_NOOP("FyGUI::FyCustomDialog", "Yes to All") },
    { QDialogButtonBox::No, "btnNo", QT_TRANSLATE_NOOP("FyGUI::FyCustomDialog", "No") },
    { QDialogButtonBox::NoToAll, "btnNoToAll",
      QT_TRANSLATE_NOOP("FyGUI::FyCustomDialog", "No to All") },
    { QDialogButtonBox::Abort, "btnAbort", QT_TRANSLATE_NOOP("FyGUI::FyCustomDialog", "Abort") },
    { QDialogButtonBox::Retry, "btnRetry", QT_TRANSLATE_NOOP("FyGUI::FyCustomDialog", "Retry") },
    { QDialogButtonBox::Ignore, "btnIgnore", QT_TRANSLATE_NOOP("FyGUI::FyCustomDialog", "Ignore") },
    { QDialogButtonBox::Close, "btnClose", QT_TRANSLATE_NOOP("FyGUI::FyCustomDialog", "Close") },
    { QDialogButtonBox::Cancel, "btnCancel", QT_TRANSLATE_NOOP("FyGUI::FyCustomDialog", "Cancel") },
    { QDialogButtonBox::Discard, "btnDiscard",
      QT_TRANSLATE_NOOP("FyGUI::FyCustomDialog", "Discard") },
    { QDialogButtonBox::Help, "btnHelp", QT_TRANSLATE_NOOP("FyGUI::FyCustomDialog", "Help") },
    { QDialogButtonBox::Apply, "btnApply", QT_TRANSLATE_NOOP("FyGUI::FyCustomDialog", "Apply") },
    { QDialogButtonBox::Reset, "btnReset", QT_TRANSLATE_NOOP("FyGUI::FyCustomDialog", "Reset") },
    { QDialogButtonBox::RestoreDefaults, "btnRestoreDefaults",
      QT_TRANSLATE_NOOP("FyGUI::FyCustomDialog", "Restore Defaults") },
};
// A standard button is at least ButtonMinWidth wide and grows with its text.
class FyDialogButton : public QPushButton
{
public:
    FyDialogButton(const QString &strText, QWidget *parent)
        : QPushButton(strText, parent)
    { }
    // A lower bound, not a fixed size: a base hint of 120 by 24 gives 120 by 28, one of 50 by 24
    // gives 80 by 28.
    QSize sizeHint() const override
    {
        return QPushButton::sizeHint().expandedTo(QSize(ButtonMinWidth, ButtonHeight));
    }
    // The same as the hint, so that the layout does not squeeze a button below its text.
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

// State behind FyCustomDialog. The buttons in the map belong to the button bar as its Qt children;
// the pointers here do not own them.
class FyCustomDialogPrivate
{
public:
    explicit FyCustomDialogPrivate(FyCustomDialog *q, int iFlags);
    void OnButtonClicked(int iButton);

    FyCustomDialog *const q_ptr;
    // The mask as given, including bits for which the table has no button.
    const int m_iFlags;
    QWidget *m_pButtonBar = nullptr;
    QMap<int, QPushButton *> m_buttons;
};

FyCustomDialogPrivate::FyCustomDialogPrivate(FyCustomDialog *q, int iFlags)
    : q_ptr(q)
    , m_iFlags(iFlags)
{ }

void FyCustomDialogPrivate::OnButtonClicked(int iButton)
{
    if (iButton == QDialogButtonBox::Ok)
        Q_EMIT q_ptr->SignalOkButtonClicked();
    else if (iButton == QDialogButtonBox::Cancel)
        Q_EMIT q_ptr->SignalCancelButtonClicked();
    else
        Q_EMIT q_ptr->SignalOtherButtonClicked();
    // Uses q_ptr again after the first signal, so a slot connected to that one must leave the
    // dialog alive.
    Q_EMIT q_ptr->SignalButtonClicked(iButton);
}

FyCustomDialog::FyCustomDialog(int iButtonFlags, QWidget *parent, int iDialogFlags)
    : FyDialog(parent, iDialogFlags)
    , d(std::make_unique<FyCustomDialogPrivate>(this, iButtonFlags))
{
    // Made in the frame that holds it, so that moving it there does not style it again.
    d->m_pButtonBar = new QWidget(GetCentralWidget()->parentWidget());
    d->m_pButtonBar->setObjectName(QStringLiteral("FyCustomDialogButtonBar"));
    d->m_pButtonBar->setAttribute(Qt::WA_StyledBackground);
    auto *pLayout = new QHBoxLayout(d->m_pButtonBar);
    pLayout->setContentsMargins(18, 0, 18, 16);
    pLayout->setSpacing(10);
    // The stretch comes first and takes the spare width, which pushes the buttons to the right.
    pLayout->addStretch(1);
    for (const StandardButtonInfo &info : StandardButtons) {
        // A mask of 0x400400 (0x400 and 0x400000) keeps OK and Cancel, in that order, whichever
        // way the caller combined them.
        if (!(iButtonFlags & info.button))
            continue;
        auto *pButton = new FyDialogButton(tr(info.pszText), d->m_pButtonBar);
        pButton->setObjectName(QLatin1String(info.pszObjectName));
        pButton->setCursor(Qt::PointingHandCursor);
        // Return in a field presses OK; no other button takes it over by focus.
        pButton->setAutoDefault(false);
        pButton->setDefault(info.button == QDialogButtonBox::Ok);
        pLayout->addWidget(pButton);
        // A plain int that the lambda copies, since clicks come long after this loop has ended.
        const int iButton = info.button;
        connect(pButton, &QPushButton::clicked, this,
                [this, iButton] { d->OnButtonClicked(iButton); });
        d->m_buttons.insert(iButton, pButton);
    }
    // Without buttons the hidden bar takes no room in the layout, its margins included.
    d->m_pButtonBar->setVisible(!d->m_buttons.isEmpty());
    LoadSkinStyle(d->m_pButtonBar, QStringLiteral("FyCustomDialog.css"));
    SetBottomWidget(d->m_pButtonBar);
}

FyCustomDialog::~FyCustomDialog() = default;

void FyCustomDialog::AddCentralWidget(QWidget *pWidget)
{
    if (!pWidget)
        return;
    QWidget *pCentral = GetCentralWidget();
    // A layout already set on the central widget is used as it is, margins and spacing included.
    QLayout *pLayout = pCentral->layout();
    if (!pLayout) {
        pLayout = new QVBoxLayout(pCentral);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(0);
    }
    pLayout->addWidget(pWidget);
}

void FyCustomDialog::SetButtonText(int iButton, const QString &strText)
{
    // value() gives a null pointer for an unknown key and, unlike operator[], inserts nothing.
    if (QPushButton *pButton = d->m_buttons.value(iButton))
        pButton->setText(strText);
}

QString FyCustomDialog::GetButtonText(int iButton) const
{
    const QPushButton *pButton = d->m_buttons.value(iButton);
    return pButton ? pButton->text() : QString();
}

void FyCustomDialog::SetButtonVisible(int iButton, bool bVisible)
{
    if (QPushButton *pButton = d->m_buttons.value(iButton))
        pButton->setVisible(bVisible);
}

bool FyCustomDialog::IsButtonVisible(int iButton) const
{
    const QPushButton *pButton = d->m_buttons.value(iButton);
    // isHidden() rather than !isVisible(), so the answer is also right before the dialog itself is
    // shown.
    return pButton && !pButton->isHidden();
}

QPushButton *FyCustomDialog::GetButton(int iButton) const
{
    return d->m_buttons.value(iButton);
}

int FyCustomDialog::GetButtonFlags() const
{
    return d->m_iFlags;
}

} // namespace FyGUI
