// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QGraphicsScene>

namespace UICommonMdl {

// The editing view's scene; its background is the dashed grid of the wall's monitors.
class UICOMMONMODULE_EXPORT FyTVWallNormalScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit FyTVWallNormalScene(QObject *parent = nullptr);
    ~FyTVWallNormalScene() override;

    void SetGridCount(int iRows, int iCols);
    int GetRowCount() const { return m_iRows; }
    int GetColumnCount() const { return m_iCols; }

protected:
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    Q_DISABLE_COPY(FyTVWallNormalScene)

    int m_iRows = 1;
    int m_iCols = 1;
};

} // namespace UICommonMdl
