// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QLineEdit>

#include <memory>

class QToolButton;

namespace FyGUI {

class FySearchEditPrivate;

/**
 * A line edit with a search button; a search starts at every edit of the text, on Return
 * and on a click of the button.
 */
class FYGUI_EXPORT FySearchEdit : public QLineEdit
{
    Q_OBJECT
public:
    /**
     * Creates the field with the placeholder text "Search" and a search button at its right end.
     */
    explicit FySearchEdit(QWidget *parent = nullptr);
    ~FySearchEdit() override;

Q_SIGNALS:
    /** A search: strText is the field's current text. */
    void SignalSearchBtnClicked(QString &strText);

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    void EmitSearch();

    Q_DISABLE_COPY(FySearchEdit)

    const std::unique_ptr<FySearchEditPrivate> d;
};

} // namespace FyGUI
