// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QBasicTimer>
#include <QWidget>

#include <memory>

class QPropertyAnimation;
class QTextEdit;

class TestTipLabel;

namespace UICommonMdl {

// The process-wide hint bubble: a frameless translucent tool-tip window whose arrow points at
// a target widget. It fades in, stays for the display time, fades out and hides.
class UICOMMONMODULE_EXPORT CTipLabel : public QWidget
{
    Q_OBJECT
public:
    // Side of the bubble's arrow; the bubble itself sits on the opposite side of the target.
    enum DisplayPosition : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    static CTipLabel *Instance();

    ~CTipLabel() override;

    void showTips(QWidget *target, const QString &text, DisplayPosition pos);
    QPoint calcDisplayPos(QWidget *target);
    // Values below 301 ms are ignored.
    void setDisplayTime(int ms);
    // Re-fits the bubble to the QTextDocument that sent the signal this is connected to.
    void OnTextAreaChanged();

private Q_SLOTS:
    void OnFadeOutFinished();

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void timerEvent(QTimerEvent *pEvent) override;

private:
    class Garbo
    {
    public:
        Garbo() = default;
        ~Garbo();
        Garbo(const Garbo &) = delete;
        Garbo &operator=(const Garbo &) = delete;
    };

    explicit CTipLabel(QWidget *parent = nullptr);

    void displayFadeIn();
    void displayFadeOut();
    void displayLeft(QPainter &painter);
    void displayRight(QPainter &painter);
    void displayTop(QPainter &painter);
    void displayBottom(QPainter &painter);

    QTextEdit *m_tipLabel = nullptr;
    DisplayPosition m_ePosition = static_cast<DisplayPosition>(4);
    QBasicTimer m_displayTimer;
    int m_iDisplayTime;
    const std::unique_ptr<QPropertyAnimation> m_pFadeInAnimation;
    const std::unique_ptr<QPropertyAnimation> m_pFadeOutAnimation;

    static CTipLabel *instance;
    static Garbo garbo;

    friend class ::TestTipLabel;
    Q_DISABLE_COPY(CTipLabel)
};

} // namespace UICommonMdl
