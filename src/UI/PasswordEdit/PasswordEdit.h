// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "UI/RequiredEdit/RequiredEdit.h"

namespace UICommonMdl {

// A required line edit that masks its text and does not let a password be pasted in.
class UICOMMONMODULE_EXPORT CPasswordEdit : public CRequiredEdit
{
    Q_OBJECT
public:
    explicit CPasswordEdit(QWidget *parent = nullptr);

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

protected:
    void contextMenuEvent(QContextMenuEvent *pEvent) override;

private:
    Q_DISABLE_COPY(CPasswordEdit)
};

} // namespace UICommonMdl
