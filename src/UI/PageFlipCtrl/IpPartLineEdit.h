// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyLineEdit.h"

#include <memory>

namespace UICommonMdl {

class QIpPartLineEditPrivate;

/**
 * One number of a dotted IPv4 address: 0 to 255, centred, moving on to the next number when
 * it is complete.
 */
class UICOMMONMODULE_EXPORT QIpPartLineEdit : public FyGUI::FyLineEdit
{
    Q_OBJECT
public:
    explicit QIpPartLineEdit(QWidget *parent = nullptr);
    ~QIpPartLineEdit() override;

    void SetNextEdit(QIpPartLineEdit *pNextEdit);
    void SetPrevEdit(QIpPartLineEdit *pPrevEdit);
    QIpPartLineEdit *GetNextEdit() const;
    QIpPartLineEdit *GetPrevEdit() const;
    /** Off while the owner sets text, so that setting neither moves the focus nor clamps. */
    void SetAutoJump(bool bAutoJump);
    bool GetAutoJump() const;

public Q_SLOTS:
    void text_edited(const QString &text);

protected:
    void focusInEvent(QFocusEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;

private:
    void focusNextPart();

    Q_DISABLE_COPY(QIpPartLineEdit)

    const std::unique_ptr<QIpPartLineEditPrivate> d;
};

} // namespace UICommonMdl
