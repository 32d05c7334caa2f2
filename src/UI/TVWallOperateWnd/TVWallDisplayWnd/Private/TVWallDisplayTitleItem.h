/*
 * Lays a title label and whatever its owner appends in one row over a plain fill. The setters pass
 * straight through to the label or the layout, which the private object points to. The title is
 * kept by the label alone, so GetTitle reads it back from there.
 */
#pragma once

#include "UI/Common/QtCompat.h"
#include "uicommonmodule_export.h"

#include <QWidget>

#include <memory>

class QHBoxLayout;
class QLayout;

namespace FyGUI {
class FyWindowTitleLabel;
}

namespace UICommonMdl {

class FyTVWallDisplayTitleItemPrivate;

// Title bar of a display window: the elided title followed by the window's tool buttons.
class UICOMMONMODULE_EXPORT FyTVWallDisplayTitleItem : public QWidget
{
    Q_OBJECT
public:
    // Pass the final parent: its ancestors decide whether the bar loads its own sheet.
    explicit FyTVWallDisplayTitleItem(QWidget *parent = nullptr);
    ~FyTVWallDisplayTitleItem() override;

    void SetTitle(const QString &strTitle);
    QString GetTitle() const;
    void SetTitleAlignment(Qt::Alignment alignment);
    void AddWidget(QWidget *pWidget);
    void AddLayout(QLayout *pLayout);
    void SetLayoutContentsMargins(int iLeft, int iTop, int iRight, int iBottom);
    void SetLayoutSpacing(int iSpacing);

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void enterEvent(EnterEvent *pEvent) override;

private:
private:
    Q_DISABLE_COPY(FyTVWallDisplayTitleItem)

    const std::unique_ptr<FyTVWallDisplayTitleItemPrivate> d;
};

} // namespace UICommonMdl
