/*
 * Places a star label inside the line edit, keeps the text clear of it with a left margin as wide
 * as the star's minimum width, and loads a style sheet chosen by object name.
 */
#include "UI/RequiredEdit/RequiredEdit.h"

#include "UI/Common/TarnStyle.h"

#include <QLabel>

namespace UICommonMdl {

namespace {
constexpr int StarMinWidth = 10;
constexpr int TextLeftMargin = 10;
constexpr QPoint StarOffset(5, 0);
} // namespace

class CRequiredEditPrivate
{
public:
    QLabel *m_pSymbolRequired = nullptr;
};

CRequiredEdit::CRequiredEdit(QWidget *parent)
    : FyGUI::FyLineEdit(parent)
    , d(std::make_unique<CRequiredEditPrivate>())
{
    d->m_pSymbolRequired = new QLabel(QStringLiteral("*"), this);
    d->m_pSymbolRequired->setMinimumWidth(StarMinWidth);
    setTextMargins(TextLeftMargin, 0, 0, 0);
    d->m_pSymbolRequired->setMinimumHeight(height());
    d->m_pSymbolRequired->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    d->m_pSymbolRequired->move(pos() + StarOffset);

    d->m_pSymbolRequired->setObjectName(QStringLiteral("CRequiredEdit--m_pSymbolRequired"));
    setObjectName(QStringLiteral("CRequiredEdit"));

    QString strStyle;
    // The file name comes from objectName(), here CRequiredEdit.qss, so the name must be set
    // first. If loading fails, no sheet is set.
    if (Tarn::loadStyleSheet(Tarn::GetSkinPath(QStringLiteral("UICommonModule/RequiredEdit"),
                                               objectName() + QStringLiteral(".qss")),
                             strStyle))
        setStyleSheet(Tarn::BundleStyleSheet(strStyle));
}

CRequiredEdit::~CRequiredEdit()
{
    // Deleting the label here also removes it from the edit's children, so QWidget does not delete
    // it again.
    delete d->m_pSymbolRequired;
}

} // namespace UICommonMdl
