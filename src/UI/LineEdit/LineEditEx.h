// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyLineEdit.h"

class QLabel;

namespace UICommonMdl {

// A line edit marked as required by a red star in front of its text; the star follows the
// edit's height.
class UICOMMONMODULE_EXPORT FyLineEditEx : public FyGUI::FyLineEdit
{
    Q_OBJECT
public:
    explicit FyLineEditEx(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    QLabel *m_pSymbolRequired = nullptr;

    Q_DISABLE_COPY(FyLineEditEx)
};

} // namespace UICommonMdl
