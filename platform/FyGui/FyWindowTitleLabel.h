#pragma once

#include "FyGui/FyGui_export.h"

#include <QLabel>
#include <QString>

#include <memory>

namespace FyGUI {

class FyWindowTitleLabelPrivate;

class FYGUI_EXPORT FyWindowTitleLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FyWindowTitleLabel(QWidget *parent = nullptr);
    ~FyWindowTitleLabel() override;
    // The full title; the label shows it elided to its width.
    void SetTitleText(const QString &strText);
    QString GetTitleText() const;

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    void UpdateElidedText();

private:
    Q_DISABLE_COPY(FyWindowTitleLabel)

    const std::unique_ptr<FyWindowTitleLabelPrivate> d;
};

} // namespace FyGUI
