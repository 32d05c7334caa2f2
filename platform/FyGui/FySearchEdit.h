#pragma once

#include "FyGui/FyGui_export.h"

#include <QLineEdit>

#include <memory>

class QToolButton;

namespace FyGUI {

class FySearchEditPrivate;

// A line edit with a search button; a search starts at every edit of the text, on Return
// and on a click of the button.
class FYGUI_EXPORT FySearchEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit FySearchEdit(QWidget *parent = nullptr);
    ~FySearchEdit() override;

Q_SIGNALS:
    void SignalSearchBtnClicked(QString &strText);

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    void EmitSearch();

    Q_DISABLE_COPY(FySearchEdit)

    const std::unique_ptr<FySearchEditPrivate> d;
};

} // namespace FyGUI
