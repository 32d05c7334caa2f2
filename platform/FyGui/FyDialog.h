// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace FyGUI {

class FyDialogPrivate;

/**
 * A frameless dialog drawn with its own frame: a title bar (title, close button, dragging
 * moves the dialog) above a central widget that subclasses fill.
 */
class FYGUI_EXPORT FyDialog : public QDialog
{
    Q_OBJECT
public:
    /** What the title bar offers, combined with "|". */
    enum DialogFlag {
        DialogNoFlags = 0x0,
        /** The title bar offers a close button, and Escape does what it does. */
        DialogCloseButton = 0x1,
    };

    /**
     * Creates the dialog with an empty title and central widget; iDialogFlags combines DialogFlag
     * values.
     */
    explicit FyDialog(QWidget *parent = nullptr, int iDialogFlags = DialogCloseButton);
    ~FyDialog() override;

    /** Sets the text of the title bar (and the window title). */
    void SetTitle(const QString &strTitle);
    /** Returns the title text, empty by default. */
    QString GetTitle() const;
    /** Returns the widget below the title bar that subclasses fill; never null. */
    QWidget *GetCentralWidget() const;
    /** Returns the dialog flags the dialog was created with. */
    int GetDialogFlags() const;

public Q_SLOTS:
    /** The title bar's close button and Escape land here; the dialog is rejected. */
    virtual void OnCloseBtmClicked();

protected:
    /** Places pWidget in the frame below the central widget (a row of buttons, for example). */
    void SetBottomWidget(QWidget *pWidget);
    void keyPressEvent(QKeyEvent *pEvent) override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    const std::unique_ptr<FyDialogPrivate> d;

    Q_DISABLE_COPY(FyDialog)
};

} // namespace FyGUI
