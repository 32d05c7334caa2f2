// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QGraphicsScene>

#include <memory>

namespace UICommonMdl {

class FyTVWallNormalScenePrivate;

// The editing view's scene; its background is the dashed grid of the wall's monitors.
class UICOMMONMODULE_EXPORT FyTVWallNormalScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit FyTVWallNormalScene(QObject *parent = nullptr);
    ~FyTVWallNormalScene() override;

    void SetGridCount(int iRows, int iCols);
    int GetRowCount() const;
    int GetColumnCount() const;

    // The grid's dash pattern repeats every this many pixels along a line.
    static constexpr int DashPeriod = 45;
    // Whether a grid line drawn by painter from a whole number of periods past its start
    // (ptOrigin, in scene coordinates) sets the same pixels as the whole line from there.
    static bool DashesRepeatFromAnyPeriod(const QPainter &painter, const QPoint &ptOrigin);

protected:
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    Q_DISABLE_COPY(FyTVWallNormalScene)

    const std::unique_ptr<FyTVWallNormalScenePrivate> d;
};

} // namespace UICommonMdl
