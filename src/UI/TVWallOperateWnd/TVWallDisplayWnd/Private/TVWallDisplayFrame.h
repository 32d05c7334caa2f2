#pragma once

#include "uicommonmodule_export.h"

#include <QWidget>

#include <memory>

namespace UICommonMdl {

class FyTVWallDisplayFramePrivate;

// The rectangle a screen shows while the operator draws a window area (type 1, filled) or a
// rubber band (type 0, outline only).
class UICOMMONMODULE_EXPORT FyTVWallDisplayFrame : public QWidget
{
    Q_OBJECT
public:
    explicit FyTVWallDisplayFrame(int iType, QWidget *parent = nullptr);
    ~FyTVWallDisplayFrame() override;
    int GetType() const;

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
private:
    Q_DISABLE_COPY(FyTVWallDisplayFrame)

    const std::unique_ptr<FyTVWallDisplayFramePrivate> d;
};

} // namespace UICommonMdl
