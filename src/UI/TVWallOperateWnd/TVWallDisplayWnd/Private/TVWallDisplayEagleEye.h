#pragma once

#include "UI/TVWallOperateWnd/TVWallEagleEyeSkin.h"

#include "uicommonmodule_export.h"

#include <QRectF>
#include <QWidget>

#include <memory>

namespace UICommonMdl {

class FyTVWallDisplayEagleEyePrivate;

// The live view's overview in the facade's bottom-right corner: the wall's monitor grid with
// the visible part framed in red. Clicks and drags ask for that part to move; a corner
// triangle collapses it to an expand button and back.
class UICOMMONMODULE_EXPORT FyTVWallDisplayEagleEye : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FyTVWallDisplayEagleEye)
public:
    explicit FyTVWallDisplayEagleEye(QWidget *parent = nullptr);
    ~FyTVWallDisplayEagleEye() override;

    void SetRowAndCol(int iRows, int iCols);
    // The windows drawn over the grid; none (the default) draws only the grid.
    void SetWindows(const QVector<TVWallEagleEyeSkin::Window> &vecWindows);
    // The visible part of the wall as fractions of it: left, top, width, height.
    void SetDisplayRect(float fX, float fY, float fWidth, float fHeight);
    QRectF GetDisplayRect() const;
    bool IsShrunk() const;

Q_SIGNALS:
    void SignalAreaChanged();
    void SignalLocated(float fX, float fY);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    const std::unique_ptr<FyTVWallDisplayEagleEyePrivate> d;
};

} // namespace UICommonMdl
