// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/PasswordEdit/PasswordEdit.h"

#include "UI/Common/TarnStyle.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

#include <memory>

namespace UICommonMdl {

namespace {
// Copies the bytes of every format into an object the caller owns. The clipboard's own data object
// cannot be kept, because it is replaced as soon as new content is set. A null source gives an
// empty object.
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
constexpr int EyeIconSize = 16;

// An eye drawn in the text colour; crossed out for the action that masks the text again.
QPixmap EyePixmap(const QColor &colour, bool bCrossed, qreal rRatio)
{
    // The pixmap has device pixels, the drawing below logical ones: at a ratio of 2 it is 32 x 32,
    // yet coordinates still run from 0 to 16.
    QPixmap pixmap(QSize(EyeIconSize, EyeIconSize) * rRatio);
    pixmap.setDevicePixelRatio(rRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.5));
    QPainterPath lid;
    lid.moveTo(1.5, 8);
    // The control points lie outside the curve: with y = 1 and y = 15 the lids reach only 4.5 and
    // 11.5.
    lid.quadTo(8, 1, 14.5, 8);
    lid.quadTo(8, 15, 1.5, 8);
    painter.drawPath(lid);
    // Set after the lid is drawn, so that the lid stays hollow and only the pupil is filled.
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(8, 8), 2.2, 2.2);
    if (bCrossed)
        painter.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
    return pixmap;
}

} // namespace

// Keeps the echo mode, the action's check state and its icon in step. The state changes through
// SetRevealed only, and UpdateReveal is called whenever one of the conditions in IsOffered may
// have changed.
class CPasswordEditPrivate
{
public:
    explicit CPasswordEditPrivate(CPasswordEdit *q);

    // Revealing is allowed for text the user can edit.
    bool IsOffered() const;
    // Shows the action only where revealing is allowed, and masks the text where it is not.
    void UpdateReveal();
    void SetRevealed(bool bRevealed);

    CPasswordEdit *const q;
    QAction *m_pRevealAction = nullptr;
    bool m_bRevealAvailable = false;
};

CPasswordEditPrivate::CPasswordEditPrivate(CPasswordEdit *q)
    : q(q)
{ }

// An emptied field is no longer offered, so UpdateReveal masks it and the next password typed
// starts out hidden.
bool CPasswordEditPrivate::IsOffered() const
{
    return m_bRevealAvailable && !q->isReadOnly() && !q->text().isEmpty();
}

// Withdraws a reveal but never grants one: while revealing is allowed, the present state stays as
// it is.
void CPasswordEditPrivate::UpdateReveal()
{
    const bool bOffered = IsOffered();
    if (!bOffered)
        SetRevealed(false);
    m_pRevealAction->setVisible(bOffered);
    m_pRevealAction->setEnabled(bOffered);
}

void CPasswordEditPrivate::SetRevealed(bool bRevealed)
{
    q->setEchoMode(bRevealed ? QLineEdit::Normal : QLineEdit::Password);
    // setChecked would emit toggled, whose handler calls this method again.
    const QSignalBlocker blocker(m_pRevealAction);
    m_pRevealAction->setChecked(bRevealed);
    const QColor colour = q->palette().color(QPalette::Text);
    const qreal rRatio = q->devicePixelRatioF();
    m_pRevealAction->setIcon(QIcon(EyePixmap(colour, bRevealed, rRatio)));
    const QString strText
        = bRevealed ? CPasswordEdit::tr("Hide password") : CPasswordEdit::tr("Show password");
    m_pRevealAction->setText(strText);
    m_pRevealAction->setToolTip(strText);
}

// The action has to exist before UpdateReveal first runs, because that method uses it without a
// check.
CPasswordEdit::CPasswordEdit(QWidget *parent)
    : CRequiredEdit(parent)
    , d(std::make_unique<CPasswordEditPrivate>(this))
{
    setEchoMode(QLineEdit::Password);
    // Keeps the typed password out of input methods, with their composition and suggestions.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // The edit filters its own events, so eventFilter sees a key press before QLineEdit handles
    // it.
    installEventFilter(this);
    // Also the name of the style sheet loaded below, CPasswordEdit.qss, so renaming the object
    // here changes which file is looked up.
    setObjectName(QStringLiteral("CPasswordEdit"));
    setAccessibleName(tr("Password"));

    QString strStyle;
    if (Tarn::loadStyleSheet(Tarn::GetSkinPath(QStringLiteral("UICommonModule/PasswordEdit"),
                                               objectName() + QStringLiteral(".qss")),
                             strStyle))
        setStyleSheet(Tarn::BundleStyleSheet(strStyle));

    d->m_pRevealAction = new QAction(this);
    d->m_pRevealAction->setObjectName(QStringLiteral("actionReveal"));
    d->m_pRevealAction->setCheckable(true);
    addAction(d->m_pRevealAction, QLineEdit::TrailingPosition);
    // When the check is refused, SetRevealed(false) also unchecks the action, so it does not stay
    // pressed over masked text.
    connect(d->m_pRevealAction, &QAction::toggled, this,
            // Also a trigger from code finds the action disabled where revealing is not allowed.
            [this](bool bChecked) { d->SetRevealed(bChecked && d->IsOffered()); });
    // textChanged also covers setText and clear, so text set from code updates the action like
    // typing does.
    connect(this, &QLineEdit::textChanged, this, [this] { d->UpdateReveal(); });
    // Revealing is off at this point, so this call goes through SetRevealed(false) and gives the
    // action its first icon and text.
    d->UpdateReveal();
}

CPasswordEdit::~CPasswordEdit() = default;

// Switching it off masks a revealed password at once.
void CPasswordEdit::SetRevealAvailable(bool bOn)
{
    if (bOn == d->m_bRevealAvailable)
        return;
    d->m_bRevealAvailable = bOn;
    d->UpdateReveal();
}

bool CPasswordEdit::IsRevealAvailable() const
{
    return d->m_bRevealAvailable;
}

bool CPasswordEdit::IsRevealed() const
{
    // Read from the echo mode itself, so no second flag can drift from what is shown.
    return echoMode() == QLineEdit::Normal;
}

// The action is a child of the edit, which deletes it; callers must not.
QAction *CPasswordEdit::GetRevealAction() const
{
    return d->m_pRevealAction;
}

bool CPasswordEdit::event(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::ReadOnlyChange) {
        // QLineEdit turns the input method back on when it becomes editable again.
        setAttribute(Qt::WA_InputMethodEnabled, false);
        // Read-only text may not be revealed, so a password shown at this moment is masked again.
        d->UpdateReveal();
    }
    return CRequiredEdit::event(pEvent);
}

bool CPasswordEdit::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pEvent->type() == QEvent::KeyPress) {
        const auto *pKeyEvent = static_cast<QKeyEvent *>(pEvent);
        // Returning true ends the event here, so the edit does not paste on Ctrl+V.
        if (pKeyEvent->modifiers() == Qt::ControlModifier && pKeyEvent->key() == Qt::Key_V)
            return true;
    }
    return CRequiredEdit::eventFilter(pWatched, pEvent);
}

// Builds the standard menu while the clipboard holds no text, so that its Paste entry is disabled,
// then puts the content back. The entry's state is fixed when the menu is created, so the order of
// saving, clearing, creating and restoring must stay.
void CPasswordEdit::contextMenuEvent(QContextMenuEvent *pEvent)
{
    QClipboard *pClipboard = QApplication::clipboard();
    // The whole content is kept, not only its text, so an image or file list survives.
    std::unique_ptr<QMimeData> pSaved = copyMimeData(pClipboard->mimeData(QClipboard::Clipboard));
    pClipboard->setText(QString(), QClipboard::Clipboard);

    if (QMenu *pMenu = createStandardContextMenu()) {
        // popup returns at once, with the menu still open, so the menu has to delete itself when
        // it closes.
        pMenu->setAttribute(Qt::WA_DeleteOnClose);
        pMenu->popup(pEvent->globalPos());
    }

    // The clipboard takes ownership of the data, hence release().
    pClipboard->setMimeData(pSaved.release(), QClipboard::Clipboard);
}

} // namespace UICommonMdl
