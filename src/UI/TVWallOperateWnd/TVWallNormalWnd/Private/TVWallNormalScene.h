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

protected:
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    Q_DISABLE_COPY(FyTVWallNormalScene)

    const std::unique_ptr<FyTVWallNormalScenePrivate> d;
};

} // namespace UICommonMdl
