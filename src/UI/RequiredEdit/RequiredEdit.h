// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyLineEdit.h"

#include <memory>

class QLabel;

namespace UICommonMdl {

class CRequiredEditPrivate;

/**
 * A line edit marked as required by a star in front of its text, styled by the skin's
 * "<object name>.qss" of the RequiredEdit folder. The star keeps its height from construction.
 */
class UICOMMONMODULE_EXPORT CRequiredEdit : public FyGUI::FyLineEdit
{
    Q_OBJECT
public:
    /** Creates an empty edit with the required star. */
    explicit CRequiredEdit(QWidget *parent = nullptr);
    ~CRequiredEdit() override;

private:
    Q_DISABLE_COPY(CRequiredEdit)

    const std::unique_ptr<CRequiredEditPrivate> d;
};

} // namespace UICommonMdl
