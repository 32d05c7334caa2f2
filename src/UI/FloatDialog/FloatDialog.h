// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QDialog>
#include <QPointer>
#include <QVector>

#include <memory>

class QPropertyAnimation;

namespace UICommonMdl {

class CFloatDialogPrivate;
class Ui_CFloatDialog;

/**
 * A side panel sliding in over the right edge of its parent: a frameless translucent dialog
 * kept on the parent's top-right corner and as high as the parent, whose panel moves in and
 * out horizontally, follows the parent's visibility and swallows every key.
 */
class UICOMMONMODULE_EXPORT CFloatDialog : public QDialog
{
    Q_OBJECT
public:
    /** Creates the dialog over the right edge of parent, with its panel slid out. */
    explicit CFloatDialog(QWidget *parent = nullptr);
    ~CFloatDialog() override;

    /**
     * Slides the panel in (true) or out (false) in 500 ms; a reversal during a slide takes as long
     * as the slide had run. Emits SignalAnimationFinished at the end; nothing when already in that
     * state.
     */
    void AnimaShow(bool bShow);
    /**
     * Puts the panel in (true) or out (false) at once, without animation or signal; nothing when
     * already in that state.
     */
    void DirectShow(bool bShow);
    /** Whether the panel is in, or sliding. */
    bool IsShown() const;
    /** The panel's position when slid out: its own width to the right. */
    QPoint HiddenPos() const;
    /** The area below the title that holds the client's widgets. */
    QWidget *GetCentralWidget() const;
    /**
     * Adds pWidget to the central area's layout (a grid without margins made for the first one);
     * null is ignored.
     */
    void AddCentralWidget(QWidget *pWidget);
    /** Sets the title text. */
    void SetTitle(const QString &strTitle);
    /** Fixes the dialog's and the panel's width, in pixels. */
    void SetFixWidth(int iWidth);
    /** Fixes the dialog's height, in pixels; values below 1 are ignored. */
    void UpdateHeight(int iHeight);
    /** Moves the dialog onto its parent's top-right corner; nothing without a parent. */
    void UpdatePos();
    /** Appends strStyle to the dialog's style sheet. */
    void SetCentralWidgetStyle(QString strStyle);

Q_SIGNALS:
    /** A slide of AnimaShow ended. */
    void SignalAnimationFinished();
    /** The user clicked the close button; the dialog stays as it is. */
    void SignalBtnCloseClicked();

public Q_SLOTS:
    /** Emits SignalBtnCloseClicked; a subclass may do more. */
    virtual void OnBtnCloseClicked();

protected:
    void resizeEvent(QResizeEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    bool event(QEvent *pEvent) override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void WatchAncestors();
    void StopAnimation();

    Q_DISABLE_COPY(CFloatDialog)

    const std::unique_ptr<CFloatDialogPrivate> d;
};

} // namespace UICommonMdl
