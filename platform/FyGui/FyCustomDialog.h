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

/**
 * An FyDialog with a row of standard buttons under its central widget. Button flags are the
 * values of QDialogButtonBox::StandardButton (0x400 OK, 0x400000 Cancel, ...), combined with
 * "|"; the buttons stand in the order of their values. A click only reports the button: the
 * dialog stays open until its owner closes it.
 */
class FYGUI_EXPORT FyCustomDialog : public FyDialog
{
    Q_OBJECT
public:
    /**
     * Creates the dialog with the buttons of iButtonFlags (QDialogButtonBox::StandardButton values
     * combined with "|") and the dialog flags iDialogFlags.
     */
    explicit FyCustomDialog(int iButtonFlags, QWidget *parent = nullptr,
                            int iDialogFlags = DialogCloseButton);
    ~FyCustomDialog() override;

    /** Adds pWidget to the central widget's layout (made on first use, no margins). */
    void AddCentralWidget(QWidget *pWidget);
    /** Calls naming a button the dialog was not built with do nothing. */
    void SetButtonText(int iButton, const QString &strText);
    /** Returns a button's text; empty for a button the dialog was not built with. */
    QString GetButtonText(int iButton) const;
    /** Shows or hides a button; nothing for a button the dialog was not built with. */
    void SetButtonVisible(int iButton, bool bVisible);
    /**
     * Returns whether a button is shown (not hidden by SetButtonVisible); false for an unknown one.
     */
    bool IsButtonVisible(int iButton) const;
    /** Returns a button, null for a button the dialog was not built with. */
    QPushButton *GetButton(int iButton) const;
    /** Returns the button flags the dialog was built with. */
    int GetButtonFlags() const;

Q_SIGNALS:
    /** The OK button was clicked. */
    void SignalOkButtonClicked();
    /** The Cancel button was clicked. */
    void SignalCancelButtonClicked();
    /** Any button other than OK and Cancel. */
    void SignalOtherButtonClicked();
    /** Every button, after the signal above that names it. */
    void SignalButtonClicked(int iButton);

private:
    const std::unique_ptr<FyCustomDialogPrivate> d;

    Q_DISABLE_COPY(FyCustomDialog)
};

} // namespace FyGUI
