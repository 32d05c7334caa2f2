// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "UI/RequiredEdit/RequiredEdit.h"

#include <memory>

class QAction;

namespace UICommonMdl {

class CPasswordEditPrivate;

/**
 * A required line edit that masks its text and does not let a password be pasted in.
 * Optionally it offers an eye action at its end that shows the typed text (SetRevealAvailable).
 */
class UICOMMONMODULE_EXPORT CPasswordEdit : public CRequiredEdit
{
    Q_OBJECT
    Q_PROPERTY(bool revealAvailable READ IsRevealAvailable WRITE SetRevealAvailable)
    Q_PROPERTY(bool revealed READ IsRevealed)
public:
    /** Creates an empty masked edit without the eye action. */
    explicit CPasswordEdit(QWidget *parent = nullptr);
    ~CPasswordEdit() override;

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

    /**
     * Offers the reveal action: a checkable eye at the end of the edit that shows the text
     * while checked. It appears only while the edit holds text the user can edit: never while
     * the edit is read-only, and not for an empty edit; whenever it goes away the text is
     * masked again. Default false (no action, always masked).
     * \since 1.1
     */
    void SetRevealAvailable(bool bOn);
    /** Whether the reveal action is offered (SetRevealAvailable). \since 1.1 */
    bool IsRevealAvailable() const;
    /** Whether the text is shown in clear at the moment. \since 1.1 */
    bool IsRevealed() const;
    /** The reveal action (object name "actionReveal"), for tests and key bindings. \since 1.1 */
    QAction *GetRevealAction() const;

protected:
    void contextMenuEvent(QContextMenuEvent *pEvent) override;
    bool event(QEvent *pEvent) override;

private:
    const std::unique_ptr<CPasswordEditPrivate> d;

    Q_DISABLE_COPY(CPasswordEdit)
};

} // namespace UICommonMdl
