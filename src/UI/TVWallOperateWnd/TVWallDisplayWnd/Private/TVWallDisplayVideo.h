#pragma once

#include "UI/Common/QtCompat.h"
#include "uicommonmodule_export.h"

#include <QWidget>

#include <memory>

namespace UICommonMdl {

class FyTVWallDisplayVideoPrivate;

// The widget a display window offers the client's player as render target.
class UICOMMONMODULE_EXPORT FyTVWallDisplayVideo : public QWidget
{
    Q_OBJECT
public:
    explicit FyTVWallDisplayVideo(QWidget *parent = nullptr);
    ~FyTVWallDisplayVideo() override;

    // Stored for the next paint; the client decides when the widget repaints.
    void SetContent(const QString &strText);
    QString GetContent() const;

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void enterEvent(EnterEvent *pEvent) override;

private:
private:
    Q_DISABLE_COPY(FyTVWallDisplayVideo)

    const std::unique_ptr<FyTVWallDisplayVideoPrivate> d;
};

} // namespace UICommonMdl
