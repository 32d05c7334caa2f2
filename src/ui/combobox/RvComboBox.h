// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyComboBox.h"

#include <QPointer>

class QLineEdit;

namespace UICommonMdl {

/**
 * A combo box with a read-only field: a click on the field toggles the pop-up, and every
 * mouse press is reported.
 */
class UICOMMONMODULE_EXPORT RvComboBox : public FyGUI::FyComboBox
{
    Q_OBJECT
public:
    /** Creates an empty, non-editable combo box. */
    explicit RvComboBox(QWidget *parent = nullptr);
    ~RvComboBox() override;

    /**
     * As QComboBox::setEditable; a click on the field then toggles the pop-up too. This and
     * setLineEdit hide QComboBox's non-virtual functions of the same names: call them on this type.
     */
    void setEditable(bool bEditable);
    /** As QComboBox::setLineEdit; a click on the new field then toggles the pop-up too. */
    void setLineEdit(QLineEdit *pLineEdit);
    /** A widget whose visibility stands for the pop-up's while the combo box has no view. */
    void SetShowWidget(QWidget *pWidget);

    /** Opens the pop-up; nothing while the combo box is disabled. */
    void showPopup() override;
    /** Closes the pop-up. */
    void hidePopup() override;

Q_SIGNALS:
    /** A mouse button was pressed on the combo box (after the press was handled). */
    void SignalMousePress();

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void WatchLineEdit();
    void UpdatePopupVisible();

    bool m_bPopupVisible;
    QPointer<QWidget> m_pShowWidget;

    Q_DISABLE_COPY(RvComboBox)
};

} // namespace UICommonMdl
