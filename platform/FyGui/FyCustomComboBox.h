#pragma once

#include "FyGui/FyComboBox.h"
#include "FyGui/FyGui_export.h"

#include <QPointer>

#include <memory>

namespace FyGUI {

class FyComboBoxPopupContainer;
class FyCustomComboBoxPrivate;

// A combo box whose pop-up is a container widget of the caller's: shown under the combo box
// (above it when the screen has no room below), exactly as wide as the combo box.
class FYGUI_EXPORT FyCustomComboBox : public FyComboBox
{
    Q_OBJECT
public:
    explicit FyCustomComboBox(QWidget *parent = nullptr);
    ~FyCustomComboBox() override;

    // The container shown as the pop-up from now on (not owned); null restores none.
    void SetPopupContainer(FyComboBoxPopupContainer *pContainer);
    FyComboBoxPopupContainer *PopupContainer() const;
    // The tool tip follows the shown text; an empty text clears it.
    void SetAutoTooltip(const QString &strText);
    bool IsPopupVisible() const;

    void showPopup() override;
    void hidePopup() override;

Q_SIGNALS:
    void SignalPopupShown();
    void SignalPopupHidden();

protected:
    void hideEvent(QHideEvent *pEvent) override;

private:
    Q_DISABLE_COPY(FyCustomComboBox)

    const std::unique_ptr<FyCustomComboBoxPrivate> d;
};

} // namespace FyGUI
