// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QLabel>
#include <QString>

#include <memory>

namespace FyGUI {

class FyWindowTitleLabelPrivate;

/** A dialog's title text, elided at the right end to the label's width. */
class FYGUI_EXPORT FyWindowTitleLabel : public QLabel
{
    Q_OBJECT
public:
    /** Creates the label with an empty title. */
    explicit FyWindowTitleLabel(QWidget *parent = nullptr);
    ~FyWindowTitleLabel() override;
    /** The full title; the label shows it elided to its width. */
    void SetTitleText(const QString &strText);
    /** Returns the full title, not elided. */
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
