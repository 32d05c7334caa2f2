#include "UI/PasswordEdit/PasswordEdit.h"

#include "UI/Common/TarnStyle.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <memory>

namespace UICommonMdl {

namespace {
std::unique_ptr<QMimeData> copyMimeData(const QMimeData *pSource)
{
    auto pCopy = std::make_unique<QMimeData>();
    if (!pSource)
        return pCopy;
    const QStringList formats = pSource->formats();
    for (const QString &strFormat : formats)
        pCopy->setData(strFormat, pSource->data(strFormat));
    return pCopy;
}
} // namespace

CPasswordEdit::CPasswordEdit(QWidget *parent)
    : CRequiredEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    installEventFilter(this);
    setObjectName(QStringLiteral("CPasswordEdit"));
    setAccessibleName(tr("Password"));

    QString strStyle;
    if (Tarn::loadStyleSheet(Tarn::GetSkinPath(QStringLiteral("UICommonModule/PasswordEdit"),
                                               objectName() + QStringLiteral(".qss")),
                             strStyle))
        setStyleSheet(Tarn::BundleStyleSheet(strStyle));
}

bool CPasswordEdit::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pEvent->type() == QEvent::KeyPress) {
        const auto *pKeyEvent = static_cast<QKeyEvent *>(pEvent);
        if (pKeyEvent->modifiers() == Qt::ControlModifier && pKeyEvent->key() == Qt::Key_V)
            return true;
    }
    return CRequiredEdit::eventFilter(pWatched, pEvent);
}

void CPasswordEdit::contextMenuEvent(QContextMenuEvent *pEvent)
{
    QClipboard *pClipboard = QApplication::clipboard();
    // The whole content is kept, not only its text, so an image or file list survives.
    std::unique_ptr<QMimeData> pSaved = copyMimeData(pClipboard->mimeData(QClipboard::Clipboard));
    pClipboard->setText(QString(), QClipboard::Clipboard);

    if (QMenu *pMenu = createStandardContextMenu()) {
        pMenu->setAttribute(Qt::WA_DeleteOnClose);
        pMenu->popup(pEvent->globalPos());
    }

    pClipboard->setMimeData(pSaved.release(), QClipboard::Clipboard);
}

} // namespace UICommonMdl
