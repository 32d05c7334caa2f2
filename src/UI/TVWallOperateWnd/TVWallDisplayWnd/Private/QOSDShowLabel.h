// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/Common/QtCompat.h"
#include "uicommonmodule_export.h"

#include <QColor>
#include <QLabel>
#include <QString>

#include <memory>

class QPainter;

namespace UICommonMdl {

class QOSDShowLabelPrivate;

// A caption of a live screen that scrolls like a ticker. The text is painted by the label
// itself, repeated across its width; QLabel's own text stays empty. The shown captions of one
// speed share one scroll timer, whose events each of them receives as its own: they step
// together, and a wall of them repaints once per step. A caption that starts scrolling joins
// the running steps of its speed, so its first step may come sooner than a whole interval.
class UICOMMONMODULE_EXPORT QOSDShowLabel : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY(QOSDShowLabel)
public:
    // Lines beyond this many are dropped.
    static constexpr int MaxLines = 20;
    // Characters kept per line: longer lines are cut so that a hostile caption cannot make
    // every scroll step measure and paint megabytes of text.
    static constexpr int MaxLineLength = 1024;
    // Upper bound of the blanks added in one padding step, however wide the label is.
    static constexpr int MaxPaddingBlanks = 65536;

    explicit QOSDShowLabel(QWidget *parent, int index);
    ~QOSDShowLabel() override;

    void setOSDText(const QString &text, const QColor &textColor, const QColor &backColor,
                    const int &speed, int &align, const int &direction);
    void GetStringByRowAndInstall(const QString &text, QString &out);
    void HideTime();
    int GetLabelIndex() const;
    QSize sizeHint() const override;
    QString substr(QString s, int start, int len);
    bool is_chinese(char c);
    void SetLabelSelect(bool);
    void SetOtherLabelUnSelect(bool);

    // The text as painted: padded lines joined by "\n".
    QString GetShowText() const;
    int GetScrollOffset() const;
    // Milliseconds between scroll steps for a speed, 0 for a speed that does not scroll.
    static int ScrollIntervalMs(int iSpeed);

Q_SIGNALS:
    void SignalOtherLabelUnSelect(bool bFlag, int nIndex);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(EnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

    // The id of the shared timer of this caption's speed, 0 while it does not scroll.
    int ScrollTimerId() const;

private:
    void RestartScrollTimer();
    void StopScrollTimer();
    // Widest line of a multi-line text in the label's font, over the lines that are shown.
    int TextWidth(const QString &strText) const;
    void UpdateTextWidths();
    void UpdateOpaquePaint();
    struct ShowTextLayout;
    friend class QOSDShowLabelPrivate;
    // The layout of m_strShow kept between paints, or null where drawText must lay it out.
    const ShowTextLayout *KeptShowLayout(const QPainter &painter);

    const std::unique_ptr<QOSDShowLabelPrivate> d;
};

} // namespace UICommonMdl
