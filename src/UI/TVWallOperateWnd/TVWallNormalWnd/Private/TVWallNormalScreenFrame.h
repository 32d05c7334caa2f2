#pragma once

#include <QGraphicsItem>
#include <QRectF>

#include <memory>

namespace UICommonMdl {

class FyTVWallNormalScreen;
class FyTVWallNormalScreenFramePrivate;

// Paints a screen's frame beneath its windows. The screen itself has no contents, so a change
// of its selection repaints the frame's selection line instead of every window on the screen.
class FyTVWallNormalScreenFrame : public QGraphicsItem
{
public:
    explicit FyTVWallNormalScreenFrame(FyTVWallNormalScreen *pScreen);
    ~FyTVWallNormalScreenFrame() override;

    void SetRect(const QRectF &rect);
    // Repaints the four strips a pen of that width covers along the rectangle's outline.
    void UpdateOutline(const QRectF &rect, double dPenWidth);

    QRectF boundingRect() const override;
    // Never hit: presses, hovers and item look-ups reach the screen and its windows as before.
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

private:
    Q_DISABLE_COPY(FyTVWallNormalScreenFrame)

    const std::unique_ptr<FyTVWallNormalScreenFramePrivate> d;
};

} // namespace UICommonMdl
