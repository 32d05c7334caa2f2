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
    explicit CFloatDialog(QWidget *parent = nullptr);
    ~CFloatDialog() override;

    void AnimaShow(bool bShow);
    void DirectShow(bool bShow);
    bool IsShown() const;
    QPoint HiddenPos() const;
    QWidget *GetCentralWidget() const;
    void AddCentralWidget(QWidget *pWidget);
    void SetTitle(const QString &strTitle);
    void SetFixWidth(int iWidth);
    void UpdateHeight(int iHeight);
    void UpdatePos();
    void SetCentralWidgetStyle(QString strStyle);

Q_SIGNALS:
    void SignalAnimationFinished();
    void SignalBtnCloseClicked();

public Q_SLOTS:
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
