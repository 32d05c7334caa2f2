// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QWidget>

namespace UICommonMdl {

// The rectangle a screen shows while the operator draws a window area (type 1, filled) or a
// rubber band (type 0, outline only).
class UICOMMONMODULE_EXPORT FyTVWallDisplayFrame : public QWidget
{
    Q_OBJECT
public:
    explicit FyTVWallDisplayFrame(int iType, QWidget *parent = nullptr);
    int GetType() const { return m_iType; }

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    const int m_iType;

private:
    Q_DISABLE_COPY(FyTVWallDisplayFrame)
};

} // namespace UICommonMdl
