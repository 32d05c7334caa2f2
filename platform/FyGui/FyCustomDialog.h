// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyDialog.h"
#include "FyGui/FyGui_export.h"

#include <QString>

#include <memory>

class QPushButton;

namespace FyGUI {

class FyCustomDialogPrivate;

// An FyDialog with a row of standard buttons under its central widget. Button flags are the
// values of QDialogButtonBox::StandardButton (0x400 OK, 0x400000 Cancel, ...), combined with
// "|"; the buttons stand in the order of their values. A click only reports the button: the
// dialog stays open until its owner closes it.
class FYGUI_EXPORT FyCustomDialog : public FyDialog
{
    Q_OBJECT
public:
    explicit FyCustomDialog(int iButtonFlags, QWidget *parent = nullptr,
                            int iDialogFlags = DialogCloseButton);
    ~FyCustomDialog() override;

    // Adds pWidget to the central widget's layout (made on first use, no margins).
    void AddCentralWidget(QWidget *pWidget);
    // Calls naming a button the dialog was not built with do nothing.
    void SetButtonText(int iButton, const QString &strText);
    QString GetButtonText(int iButton) const;
    void SetButtonVisible(int iButton, bool bVisible);
    bool IsButtonVisible(int iButton) const;
    QPushButton *GetButton(int iButton) const;
    int GetButtonFlags() const;

Q_SIGNALS:
    void SignalOkButtonClicked();
    void SignalCancelButtonClicked();
    // Any button other than OK and Cancel.
    void SignalOtherButtonClicked();
    // Every button, after the signal above that names it.
    void SignalButtonClicked(int iButton);

private:
    const std::unique_ptr<FyCustomDialogPrivate> d;

    Q_DISABLE_COPY(FyCustomDialog)
};

} // namespace FyGUI
