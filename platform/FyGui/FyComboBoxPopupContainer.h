#pragma once

#include "FyGui/FyGui_export.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace FyGUI {

class FyComboBoxPopupContainerPrivate;
class FyCustomComboBox;

// The pop-up window a FyCustomComboBox shows under itself. It closes on a click outside
// itself and on Escape.
class FYGUI_EXPORT FyComboBoxPopupContainer : public QWidget
{
    Q_OBJECT
public:
    explicit FyComboBoxPopupContainer(QWidget *parent = nullptr);
    ~FyComboBoxPopupContainer() override;

    // The combo box that shows this container, null while none does.
    FyCustomComboBox *ComboBox() const;

Q_SIGNALS:
    void SignalPopupHidden();

protected:
    void keyPressEvent(QKeyEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private:
    friend class FyCustomComboBox;
    // Set by the combo box that takes or lets go of this container.
    void SetComboBox(FyCustomComboBox *pComboBox);

    Q_DISABLE_COPY(FyComboBoxPopupContainer)

    const std::unique_ptr<FyComboBoxPopupContainerPrivate> d;
};

} // namespace FyGUI
