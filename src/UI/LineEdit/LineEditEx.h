// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyLineEdit.h"

#include <memory>

class QLabel;

namespace UICommonMdl {

class FyLineEditExPrivate;

/**
 * A line edit marked as required by a red star in front of its text; the star follows the
 * edit's height.
 */
class UICOMMONMODULE_EXPORT FyLineEditEx : public FyGUI::FyLineEdit
{
    Q_OBJECT
public:
    /** Creates an empty edit with the required star. */
    explicit FyLineEditEx(QWidget *parent = nullptr);
    ~FyLineEditEx() override;

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    Q_DISABLE_COPY(FyLineEditEx)

    const std::unique_ptr<FyLineEditExPrivate> d;
};

} // namespace UICommonMdl
