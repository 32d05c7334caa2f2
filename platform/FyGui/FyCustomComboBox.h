// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyComboBox.h"
#include "FyGui/FyGui_export.h"

#include <QPointer>

#include <memory>

namespace FyGUI {

class FyComboBoxPopupContainer;
class FyCustomComboBoxPrivate;

/**
 * A combo box whose pop-up is a container widget of the caller's: shown under the combo box
 * (above it when the screen has no room below), exactly as wide as the combo box.
 */
class FYGUI_EXPORT FyCustomComboBox : public FyComboBox
{
    Q_OBJECT
public:
    /** Creates the combo box without a pop-up container. */
    explicit FyCustomComboBox(QWidget *parent = nullptr);
    ~FyCustomComboBox() override;

    /** The container shown as the pop-up from now on (not owned); null restores none. */
    void SetPopupContainer(FyComboBoxPopupContainer *pContainer);
    /** Returns the pop-up container, null when none is set. */
    FyComboBoxPopupContainer *PopupContainer() const;
    /** The tool tip follows the shown text; an empty text clears it. */
    void SetAutoTooltip(const QString &strText);
    /** Returns whether the pop-up container is shown. */
    bool IsPopupVisible() const;

    /**
     * Shows the pop-up container below the combo box (above it without room below), as wide
     * as the combo box; nothing while it is shown or the combo box is disabled. Without a
     * container, the combo box's own list pops up.
     */
    void showPopup() override;
    /** Hides the pop-up container (or, without one, the combo box's own list). */
    void hidePopup() override;

Q_SIGNALS:
    /** The pop-up container was shown. */
    void SignalPopupShown();
    /** The pop-up container was hidden. */
    void SignalPopupHidden();

protected:
    void hideEvent(QHideEvent *pEvent) override;

private:
    Q_DISABLE_COPY(FyCustomComboBox)

    const std::unique_ptr<FyCustomComboBoxPrivate> d;
};

} // namespace FyGUI
