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
    /** Creates an empty number edit accepting 0 to 255, with auto jump on. */
    explicit QIpPartLineEdit(QWidget *parent = nullptr);
    ~QIpPartLineEdit() override;

    /** The number the focus moves on to when this one is complete; null for none. */
    void SetNextEdit(QIpPartLineEdit *pNextEdit);
    /** The number before this one, for moving back with the keyboard; null for none. */
    void SetPrevEdit(QIpPartLineEdit *pPrevEdit);
    /** The next number's edit, null for none. */
    QIpPartLineEdit *GetNextEdit() const;
    /** The previous number's edit, null for none. */
    QIpPartLineEdit *GetPrevEdit() const;
    /** Off while the owner sets text, so that setting neither moves the focus nor clamps. */
    void SetAutoJump(bool bAutoJump);
    /** Whether a complete number moves the focus on and clamps (true by default). */
    bool GetAutoJump() const;

public Q_SLOTS:
    /**
     * With auto jump on, moves the focus to the next number once the text is complete (three
     * digits, or two above 25) and clamps a value above 255 to 255.
     */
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
