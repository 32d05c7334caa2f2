// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QWidget>

#include <memory>

class TestTipLabel;

namespace UICommonMdl {

class CTipLabelPrivate;

/**
 * The process-wide hint bubble: a frameless translucent tool-tip window whose arrow points at
 * a target widget. It fades in, stays for the display time, fades out and hides. Long texts
 * wrap between words. With reduced motion (SetReducedMotion) it appears and hides at once.
 */
class UICOMMONMODULE_EXPORT CTipLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(ShapeMask shapeMask READ GetShapeMask WRITE SetShapeMask)
public:
    /** Side of the bubble's arrow; the bubble itself sits on the opposite side of the target. */
    enum DisplayPosition : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    /**
     * When the bubble cuts its window to its outline (QWidget::setMask), so that the corners
     * and the strip beside the arrow stay see-through where the window system cannot show
     * translucent windows.
     * \since 1.1
     */
    enum ShapeMask : int {
        /**
         * Masked on an X11 display without a compositing manager (no owner of the screen's
         * _NET_WM_CM_Sn selection), checked at each showTips; elsewhere the window system
         * composes the translucent bubble itself.
         */
        ShapeMaskAuto = 0,
        ShapeMaskAlways = 1,
        ShapeMaskNever = 2,
    };
    Q_ENUM(ShapeMask)

    /** The one shared bubble, made on first use; never null. */
    static CTipLabel *Instance();

    ~CTipLabel() override;

    /**
     * Shows text in the bubble beside target on the side pos (an unknown side means Left), fading
     * in, for the display time (3000 ms by default). Without target the bubble stays where it was.
     */
    void showTips(QWidget *target, const QString &text, DisplayPosition pos);
    /** The bubble's top-left for target, in the coordinates of target's parent; (0, 0) for null. */
    QPoint calcDisplayPos(QWidget *target);
    /** Values below 301 ms are ignored. */
    void setDisplayTime(int ms);
    /** Re-fits the bubble to the QTextDocument that sent the signal this is connected to. */
    void OnTextAreaChanged();

    /**
     * Sets when the bubble is cut to its outline; applied at once to a shown bubble.
     * Default ShapeMaskAuto; values outside the enumeration are ignored.
     * \since 1.1
     */
    void SetShapeMask(ShapeMask eMask);
    /** When the bubble is cut to its outline (SetShapeMask). \since 1.1 */
    ShapeMask GetShapeMask() const;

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

    const std::unique_ptr<CTipLabelPrivate> d;

    static CTipLabel *instance;
    static Garbo garbo;

    friend class CTipLabelPrivate;
    friend class ::TestTipLabel;
    Q_DISABLE_COPY(CTipLabel)
};

} // namespace UICommonMdl
