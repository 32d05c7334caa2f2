// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QFrame>

#include <memory>

namespace UICommonMdl {

class CMessageWidgetPrivate;

/**
 * An inline message banner for forms and dialogs: a coloured strip with an icon, a wrapped
 * text and a close button, that slides open and shut in the layout it sits in (at once with
 * reduced motion, SetReducedMotion). A new banner is hidden.
 *
 * \code
 * auto *pMessage = new UICommonMdl::CMessageWidget(this);
 * pLayout->insertWidget(0, pMessage);
 * pMessage->SetMessageType(UICommonMdl::CMessageWidget::Error);
 * pMessage->SetText(tr("The name is already in use."));
 * pMessage->AnimatedShow();
 * \endcode
 *
 * Inner widgets: "labelIcon", "labelText", "btnClose".
 * \since 1.1
 */
class UICOMMONMODULE_EXPORT CMessageWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString text READ GetText WRITE SetText)
    Q_PROPERTY(MessageType messageType READ GetMessageType WRITE SetMessageType)
    Q_PROPERTY(bool closeButtonVisible READ IsCloseButtonVisible WRITE SetCloseButtonVisible)
public:
    /**
     * The kind of message, setting colours, icon and accessible name: Information, Warning, Error.
     */
    enum MessageType : int { Information = 0, Warning = 1, Error = 2 };
    Q_ENUM(MessageType)

    /** An empty Information banner with a close button, hidden. */
    explicit CMessageWidget(QWidget *parent = nullptr);
    /** A banner of the given type and text, hidden. */
    CMessageWidget(MessageType eType, const QString &strText, QWidget *parent = nullptr);
    ~CMessageWidget() override;

    /** The message, wrapped at word boundaries; also the accessible description. */
    void SetText(const QString &strText);
    /** The message text; empty by default. */
    QString GetText() const;
    /**
     * Colours, icon and accessible name follow the type; default Information. Values
     * outside the enumeration are ignored.
     */
    void SetMessageType(MessageType eType);
    /** The banner's type. */
    MessageType GetMessageType() const;
    /** Whether the close button shows; default true. It hides the banner by AnimatedHide. */
    void SetCloseButtonVisible(bool bVisible);
    /** Whether the close button shows. */
    bool IsCloseButtonVisible() const;

    /**
     * Shows the banner, growing it from no height to its full height in 150 ms; emits
     * SignalShowAnimationFinished at the end. Nothing for a shown banner that is not hiding.
     */
    void AnimatedShow();
    /**
     * Shrinks the banner to no height in 150 ms, then hides it and emits
     * SignalHideAnimationFinished. Nothing for a hidden banner.
     */
    void AnimatedHide();
    /** Whether AnimatedShow's growth is running. */
    bool IsShowAnimationRunning() const;
    /** Whether AnimatedHide's shrinking is running. */
    bool IsHideAnimationRunning() const;

    /** Duration of the show and hide animations, in milliseconds. */
    static constexpr int AnimationDuration = 150;

Q_SIGNALS:
    /** AnimatedShow reached the full height. */
    void SignalShowAnimationFinished();
    /** AnimatedHide shrank and hid the banner. */
    void SignalHideAnimationFinished();

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;

private:
    const std::unique_ptr<CMessageWidgetPrivate> d;

    Q_DISABLE_COPY(CMessageWidget)
};

} // namespace UICommonMdl
