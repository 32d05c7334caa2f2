/*
 * Lays a red star label over the left end of a line edit and sets a text margin wide enough for
 * the text to start to the right of the label's position; each resize fits the label to the edit's
 * height.
 */
#include "UI/LineEdit/LineEditEx.h"

#include <QLabel>

namespace UICommonMdl {

namespace {
constexpr int TextLeftMargin = 15;
constexpr QPoint StarPosition(5, 0);
} // namespace

class FyLineEditExPrivate
{
public:
    QLabel *m_pSymbolRequired = nullptr;
};

FyLineEditEx::FyLineEditEx(QWidget *parent)
    : FyGUI::FyLineEdit(parent)
    , d(std::make_unique<FyLineEditExPrivate>())
{
    setTextMargins(TextLeftMargin, 0, 0, 0);
    d->m_pSymbolRequired = new QLabel(QStringLiteral("*"), this);
    d->m_pSymbolRequired->setObjectName(QStringLiteral("FyLineEditEx--m_pSymbolRequired"));
    d->m_pSymbolRequired->setStyleSheet(QStringLiteral("color:red"));
    d->m_pSymbolRequired->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

FyLineEditEx::~FyLineEditEx() = default;

void FyLineEditEx::resizeEvent(QResizeEvent *pEvent)
{
    FyGUI::FyLineEdit::resizeEvent(pEvent);
    // With the label as high as the edit, its vertical centring puts the star at mid-height.
    d->m_pSymbolRequired->setFixedHeight(height());
    d->m_pSymbolRequired->move(StarPosition);
}

} // namespace UICommonMdl
