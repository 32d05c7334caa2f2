#pragma once

#include "UI/TVWallOperateWnd/TVWallEagleEyeSkin.h"

#include "uicommonmodule_export.h"

#include <QGraphicsPolygonItem>
#include <QObject>

#include <memory>

namespace UICommonMdl {

class FyTVWallNormalEagleEyePrivate;

// The editing view's overview: collapsed to an expand button or expanded to a miniature of
// the wall's monitor grid that frames the part the first view shows. A click centres that view.
class UICOMMONMODULE_EXPORT FyTVWallNormalEagleEye : public QObject, public QGraphicsPolygonItem
{
    Q_OBJECT
    Q_DISABLE_COPY(FyTVWallNormalEagleEye)
public:
    explicit FyTVWallNormalEagleEye(QGraphicsItem *parent = nullptr);
    ~FyTVWallNormalEagleEye() override;

    void SetRowAndCol(int iRows, int iCols);
    // The windows drawn over the grid; none (the default) draws only the grid.
    void SetWindows(const QVector<TVWallEagleEyeSkin::Window> &vecWindows);
    void ShrinkEagleEye();
    bool IsShrunk() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

Q_SIGNALS:
    void SignalAreaChanged();

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    const std::unique_ptr<FyTVWallNormalEagleEyePrivate> d;
};

} // namespace UICommonMdl
