// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyLineEdit.h"

namespace UICommonMdl {

// One number of a dotted IPv4 address: 0 to 255, centred, moving on to the next number when
// it is complete.
class UICOMMONMODULE_EXPORT QIpPartLineEdit : public FyGUI::FyLineEdit
{
    Q_OBJECT
public:
    explicit QIpPartLineEdit(QWidget *parent = nullptr);

    void SetNextEdit(QIpPartLineEdit *pNextEdit);
    void SetPrevEdit(QIpPartLineEdit *pPrevEdit);
    QIpPartLineEdit *GetNextEdit() const { return m_pNextEdit; }
    QIpPartLineEdit *GetPrevEdit() const { return m_pPrevEdit; }
    // Off while the owner sets text, so that setting neither moves the focus nor clamps.
    void SetAutoJump(bool bAutoJump);
    bool GetAutoJump() const { return m_bAutoJump; }

public Q_SLOTS:
    void text_edited(const QString &text);

protected:
    void focusInEvent(QFocusEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;

private:
    void focusNextPart();

    QIpPartLineEdit *m_pNextEdit = nullptr;
    QIpPartLineEdit *m_pPrevEdit = nullptr;
    bool m_bAutoJump = true;

    Q_DISABLE_COPY(QIpPartLineEdit)
};

} // namespace UICommonMdl
