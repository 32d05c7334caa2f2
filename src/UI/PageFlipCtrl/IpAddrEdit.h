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
    explicit QIpAddrEdit(QWidget *parent = nullptr);
    ~QIpAddrEdit() override;

    /** Sets the numbers from a dotted text without moving the focus or clamping values. */
    void settext(const QString &text);
    /** Empty when all four numbers are empty, otherwise "%1.%2.%3.%4". */
    QString text() const;
    void clear();
    void setRequired(bool required);
    void showErrorHint(bool show, QString text, CTipLabel::DisplayPosition pos);
    void AdjustPartLenth();

    bool GetNotice() const;
    void SetNotice(bool bNotice);

Q_SIGNALS:
    void textchanged(const QString &text);
    void textedited(const QString &text);
    void sgnEnterPress();

public Q_SLOTS:
    void textchangedslot(const QString &text);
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
