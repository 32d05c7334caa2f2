// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "UI/PageFlipCtrl/TipLabel.h"

#include <QFrame>

#include <memory>

class QLabel;

namespace UICommonMdl {

class QIpAddrEditPrivate;
class QIpPartLineEdit;

/**
 * A dotted IPv4 address in four number edits; typing moves on from one number to the next.
 * The "notice" property is true while one of the numbers has the keyboard focus.
 */
class UICOMMONMODULE_EXPORT QIpAddrEdit : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool notice READ GetNotice WRITE SetNotice)
    Q_PROPERTY(QString text READ text WRITE settext NOTIFY textchanged)
public:
    /** Creates an empty, optional address editor. */
    explicit QIpAddrEdit(QWidget *parent = nullptr);
    ~QIpAddrEdit() override;

    /** Sets the numbers from a dotted text without moving the focus or clamping values. */
    void settext(const QString &text);
    /** Empty when all four numbers are empty, otherwise "%1.%2.%3.%4". */
    QString text() const;
    /** Empties the four numbers; each emptied one emits textchanged. */
    void clear();
    /**
     * Shows the required mark (true) or hides it, and lays the numbers out again. Off by default.
     */
    void setRequired(bool required);
    /**
     * With show, marks the frame as in error and shows text in the shared tip bubble at pos;
     * otherwise hides the bubble and the mark.
     */
    void showErrorHint(bool show, QString text, CTipLabel::DisplayPosition pos);
    /** Lays the four numbers and dots out across the frame's width. */
    void AdjustPartLenth();

    /** Whether one of the numbers has the keyboard focus. */
    bool GetNotice() const;
    /** Sets the notice state the style sheet draws; the numbers set it on focus changes. */
    void SetNotice(bool bNotice);

Q_SIGNALS:
    /** The address changed, by the user or a call; text is the new text(). */
    void textchanged(const QString &text);
    /** The user edited a number; text is the new text(). */
    void textedited(const QString &text);
    /** The keypad Enter key was pressed in the editor. */
    void sgnEnterPress();

public Q_SLOTS:
    /** Emits textchanged with the whole address. */
    void textchangedslot(const QString &text);
    /**
     * Emits textedited with the whole address and hides a shown error hint once the address is not
     * empty.
     */
    void texteditedslot(const QString &text);

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;

private:
    void repolish();
    bool isPart(QObject *pObject) const;

    Q_DISABLE_COPY(QIpAddrEdit)

    const std::unique_ptr<QIpAddrEditPrivate> d;
};

} // namespace UICommonMdl
