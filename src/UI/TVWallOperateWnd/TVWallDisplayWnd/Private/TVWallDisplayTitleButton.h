// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QToolButton>

#include <memory>

namespace UICommonMdl {

class FyTVWallDisplayTitleButtonPrivate;

/**
 * Tool button of a display window's title bar. It paints what a plain QToolButton paints over
 * the bar's fill, and keeps those pixels while nothing it is painted from changes: a resized
 * window moves its buttons along its right edge, and the styled buttons cost most of each step.
 * A button not lying wholly on the bar's fill paints as a plain QToolButton.
 * \since 1.1
 */
class UICOMMONMODULE_EXPORT FyTVWallDisplayTitleButton : public QToolButton
{
    Q_OBJECT
public:
    /// Makes a button in the title bar \a parent.
    explicit FyTVWallDisplayTitleButton(QWidget *parent = nullptr);
    ~FyTVWallDisplayTitleButton() override;

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void changeEvent(QEvent *pEvent) override;

private:
    Q_DISABLE_COPY(FyTVWallDisplayTitleButton)

    const std::unique_ptr<FyTVWallDisplayTitleButtonPrivate> d;
};

} // namespace UICommonMdl
