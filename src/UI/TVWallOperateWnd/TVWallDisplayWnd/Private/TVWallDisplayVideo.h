// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/Common/QtCompat.h"
#include "uicommonmodule_export.h"

#include <QWidget>

namespace UICommonMdl {

// The widget a display window offers the client's player as render target.
class UICOMMONMODULE_EXPORT FyTVWallDisplayVideo : public QWidget
{
    Q_OBJECT
public:
    explicit FyTVWallDisplayVideo(QWidget *parent = nullptr);

    // Stored for the next paint; the client decides when the widget repaints.
    void SetContent(const QString &strText);
    QString GetContent() const { return m_strVideoText; }

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void enterEvent(EnterEvent *pEvent) override;

private:
    QString m_strVideoText;

private:
    Q_DISABLE_COPY(FyTVWallDisplayVideo)
};

} // namespace UICommonMdl
