// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "UI/MultipleComboBox/ListView.h"

namespace UICommonMdl {

/**
 * The list that hands its viewport's hover events to a CEditComboxDelegate, for the button
 * cursor.
 */
class UICOMMONMODULE_EXPORT CEditComboxView : public FyGUI::FyListView
{
    Q_OBJECT
public:
    /** Creates the list with mouse tracking, so hover events arrive. */
    explicit CEditComboxView(QWidget *parent = nullptr);

protected:
    /**
     * Handles the event as a list does, then hands hover events to the list's CEditComboxDelegate.
     */
    bool viewportEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(CEditComboxView)
};

} // namespace UICommonMdl
