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
    explicit CEditComboxView(QWidget *parent = nullptr);

protected:
    bool viewportEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(CEditComboxView)
};

} // namespace UICommonMdl
