// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyCustomDialog.h"

#include <QString>

#include <memory>

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
class QRegExp;
#endif
class QRegularExpression;
class QShowEvent;

namespace UICommonMdl {

class RvAddGroupPrivate;

/**
 * The small form in which a user names a new group under a parent group. It creates nothing:
 * Save and Save and New report the trimmed name with the parent group's id.
 */
class UICOMMONMODULE_EXPORT RvAddGroup : public FyGUI::FyCustomDialog
{
    Q_OBJECT
    Q_PROPERTY(bool inlineMessages READ IsInlineMessages WRITE SetInlineMessages)
public:
    /** How SetMaxLen's limit is counted. */
    enum NameLenCheckType_e {
        /** The name's limit counts bytes of the locale's 8-bit encoding. */
        NameLenCheckLocal8Bit = 0,
        NameLenCheckUtf8 = 1, /**< The name's limit counts bytes of UTF-8. */
    };

    /**
     * Creates the form: no byte limit set yet (SetMaxLen), counted in the locale's 8-bit encoding,
     * parent group id -1.
     */
    explicit RvAddGroup(QWidget *parent = nullptr);
    ~RvAddGroup() override;

    /** Builds the form and the buttons once; the constructor calls it. */
    void Init();
    /** The name's byte limit; values below 1 are ignored. */
    void SetMaxLen(int iMaxLen);
    /** Chooses how the byte limit is counted (default NameLenCheckLocal8Bit). */
    void SetLenCheckType(NameLenCheckType_e eType);
    /// The characters a name may hold, as a QRegularExpressionValidator on the name field; an
    /// invalid or empty pattern installs the default one.
    void SetNameRegExp(const QRegularExpression &rx);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    /// The same as a QRegExpValidator holding rx (a caller may qobject_cast the field's
    /// validator to it); an invalid or empty rx installs the default pattern, case sensitive,
    /// regular-expression syntax. The dialog starts with this default on Qt 5.
    void SetNameRegExp(const QRegExp &rx);
#endif
    /** Shown when Save is pressed without a name. */
    void SetToolTip(const QString &strTip);
    /**
     * Shows the validation message (the SetToolTip text, or "Enter a name." without one) in
     * an error banner (CMessageWidget, object name "messageName") under the name field instead
     * of a tool tip; the banner closes when the name changes. Default false.
     * \since 1.1
     */
    void SetInlineMessages(bool bOn);
    /** Whether validation messages show in a banner (SetInlineMessages). \since 1.1 */
    bool IsInlineMessages() const;
    /** The parent group's id the save signals report; -1 by default. */
    void SetParentGroupID(long long llParentGroupId);
    /** Shows or hides the Save and New button. */
    void SetSaveAndNewVisible(bool bVisible);
    /** Clears the name field. */
    void EmptyEditLine();
    /** Clears the field and closes the dialog when a save asked for that. */
    void CanCloseDialog();

    /** Letters, digits, blanks, the punctuation ._!@()[]{};',=+&^%~`- and U+0370 to U+9FA5. */
    static QString DefaultNamePattern();

Q_SIGNALS:
    /** Save was pressed with the trimmed, non-empty name strName. */
    void SignalNewName(const QString &strName);
    /** As SignalNewName(strName), with the parent group's id; emitted right after it. */
    void SignalNewName(long long llParentGroupId, const QString &strName);
    /**
     * Save and New was pressed with the trimmed, non-empty name strName under the parent group
     * llParentGroupId.
     */
    void SignalSaveAndNew(long long llParentGroupId, const QString &strName);

public Q_SLOTS:
    /** Clears the name field and closes the dialog. */
    void OnClose();
    /** The title bar's close button: clears the name field and closes the dialog. */
    void OnCloseBtmClicked() override;

protected:
    /// Gives the name field the focus, so that typing goes there as soon as the dialog opens.
    /// \since 1.1
    void showEvent(QShowEvent *pEvent) override;

private Q_SLOTS:
    void OnBtnSave();
    void OnBtnSaveAndNew();
    void OnLineEditTextChanged(const QString &strText);

private:
    const std::unique_ptr<RvAddGroupPrivate> d;

    Q_DISABLE_COPY(RvAddGroup)
};

} // namespace UICommonMdl
