// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QFrame>
#include <QStringList>

#include <memory>

namespace UICommonMdl {

class CPasswordStrengthPrivate;

/**
 * Shows a password strength level of 1 (weak) to 3 (strong) with the skin's images; the
 * client rates the password and sets the level. Optionally it writes beside the images what
 * would make the password stronger (SetHintsVisible, SetPassword).
 */
class UICOMMONMODULE_EXPORT CPasswordStrength : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int strength READ GetStrength WRITE SetStrength)
    Q_PROPERTY(bool hintsVisible READ IsHintsVisible WRITE SetHintsVisible)
public:
    /** Creates the indicator at level 0 (nothing shown), without hints. */
    explicit CPasswordStrength(QWidget *parent = nullptr);
    ~CPasswordStrength() override;

    /** Levels below 1 show nothing, levels above 3 show the strong image. */
    void SetStrength(int iStrength);
    /** The level set last; 0 by default. */
    int GetStrength() const;

    /**
     * Writes the hints for the last SetPassword beside the images, elided to the room left,
     * all of them in the tool tip and the accessible description. Default false.
     * \since 1.1
     */
    void SetHintsVisible(bool bOn);
    /** Whether hints are shown (SetHintsVisible). \since 1.1 */
    bool IsHintsVisible() const;
    /**
     * Takes the password the hints are about; only the hints are kept, not the password.
     * The level stays the client's (SetStrength).
     * \since 1.1
     */
    void SetPassword(const QString &strPassword);
    /** The hints for the last SetPassword; empty before one or for an empty password. \since 1.1 */
    QStringList GetHints() const;

    /** Shortest password that draws no length hint. \since 1.1 */
    static constexpr int HintMinimumLength = 8;
    /**
     * What would make strPassword stronger, in this order: "Use at least 8 characters" when
     * shorter than HintMinimumLength; "Mix upper and lower case letters, digits and symbols"
     * when it uses fewer than three of these four kinds; "Avoid repeated characters" when a
     * character comes three times in a row or the password is one piece said over again
     * ("abcabc"). Empty for an empty password.
     * \since 1.1
     */
    static QStringList PasswordHints(const QString &strPassword);

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    const std::unique_ptr<CPasswordStrengthPrivate> d;

    Q_DISABLE_COPY(CPasswordStrength)
};

} // namespace UICommonMdl
