// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QLabel>
#include <QString>

namespace FyGUI {

class FYGUI_EXPORT FyWindowTitleLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FyWindowTitleLabel(QWidget *parent = nullptr);
    // The full title; the label shows it elided to its width.
    void SetTitleText(const QString &strText);
    QString GetTitleText() const;

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    void UpdateElidedText();
    QString m_strTitle;

private:
    Q_DISABLE_COPY(FyWindowTitleLabel)
};

} // namespace FyGUI
