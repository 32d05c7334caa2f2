// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/PageFlipCtrl/IpAddrEdit.h"

#include "UI/PageFlipCtrl/IpPartLineEdit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStyle>

#include <array>

namespace UICommonMdl {

namespace {
// Joins four number edits into one address editor that reads and writes dotted text. A change in
// one part reaches textchangedslot, and typing also reaches texteditedslot; both rebuild the whole
// address with text() before they emit. Focus changes of the parts arrive through eventFilter and
// set the notice state, which repolish makes visible. There is no layout manager: AdjustPartLenth
// places the parts when the editor is shown or setRequired is called, so resizing a visible editor
// needs a call to it.
constexpr int PartGap = 10;
constexpr int PartTop = 1;
constexpr int PartHeight = 24;
// Three gaps of 10 px less the one pixel of the right edge.
constexpr int PartWidthReserve = 29;
// Centres the 6 px dot in the 10 px gap: (10 - 6) / 2 = 2.
constexpr int DotOffset = 2;
constexpr int DotTop = 12;
constexpr int DotSize = 6;
constexpr int StarMinWidth = 6;
constexpr QPoint StarOffset(3, -1);
} // namespace

class QIpAddrEditPrivate
{
public:
    QIpPartLineEdit *m_pIpPart1 = nullptr;
    QIpPartLineEdit *m_pIpPart2 = nullptr;
    QIpPartLineEdit *m_pIpPart3 = nullptr;
    QIpPartLineEdit *m_pIpPart4 = nullptr;
    QLabel *m_pLabelDot1 = nullptr;
    QLabel *m_pLabelDot2 = nullptr;
    QLabel *m_pLabelDot3 = nullptr;
    QLabel *m_pSymbolRequired = nullptr;
    bool m_bNotice = false;
    bool m_bRequired = false;
    // Set while this editor's own error hint is up, so typing hides the shared bubble only when
    // this editor has shown it.
    bool m_bShowError = false;
};

QIpAddrEdit::QIpAddrEdit(QWidget *parent)
    : QFrame(parent)
    , d(std::make_unique<QIpAddrEditPrivate>())
{
    d->m_pIpPart1 = new QIpPartLineEdit(this);
    d->m_pIpPart2 = new QIpPartLineEdit(this);
    d->m_pIpPart3 = new QIpPartLineEdit(this);
    d->m_pIpPart4 = new QIpPartLineEdit(this);
    d->m_pLabelDot1 = new QLabel(this);
    d->m_pLabelDot2 = new QLabel(this);
    d->m_pLabelDot3 = new QLabel(this);
    const std::array<QIpPartLineEdit *, 4> parts { d->m_pIpPart1, d->m_pIpPart2, d->m_pIpPart3,
                                                   d->m_pIpPart4 };
    for (int i = 0; i < 4; ++i) {
        // Focus events go to the parts and not to the frame, so the frame has to watch them.
        parts[i]->installEventFilter(this);
        parts[i]->setObjectName(QStringLiteral("QIpAddrEdit--m_pIpPart%1").arg(i + 1));
        parts[i]->setAccessibleName(tr("IP address part %1").arg(i + 1));
    }

    const std::array<QLabel *, 3> dots { d->m_pLabelDot1, d->m_pLabelDot2, d->m_pLabelDot3 };
    for (int i = 0; i < 3; ++i) {
        dots[i]->setObjectName(QStringLiteral("QIpAddrEdit--labeldot%1_").arg(i + 1));
        dots[i]->setAlignment(Qt::AlignCenter);
    }

    setTabOrder(d->m_pIpPart1, d->m_pIpPart2);
    setTabOrder(d->m_pIpPart2, d->m_pIpPart3);
    setTabOrder(d->m_pIpPart3, d->m_pIpPart4);

    for (int i = 0; i < 4; ++i) {
        // The first part has no predecessor and the last no successor; null marks these ends of
        // the chain.
        parts[i]->SetNextEdit(i < 3 ? parts[i + 1] : nullptr);
        parts[i]->SetPrevEdit(i > 0 ? parts[i - 1] : nullptr);
        // Qt emits textChanged for changes by code and by the user, textEdited only for the
        // user's, so settext does not trigger textedited.
        connect(parts[i], &QLineEdit::textChanged, this, &QIpAddrEdit::textchangedslot);
        connect(parts[i], &QLineEdit::textEdited, this, &QIpAddrEdit::texteditedslot);
    }

    // As a child of the first part, the star moves and disappears with it.
    d->m_pSymbolRequired = new QLabel(QStringLiteral("*"), d->m_pIpPart1);
    d->m_pSymbolRequired->setMinimumWidth(StarMinWidth);
    d->m_pSymbolRequired->setMinimumHeight(height());
    d->m_pSymbolRequired->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d->m_pSymbolRequired->move(pos() + StarOffset);
    d->m_pSymbolRequired->setObjectName(QStringLiteral("QIpAddrEdit--m_pSymbolRequired"));
    d->m_pSymbolRequired->hide();

    CTipLabel::Instance()->hide();
    setObjectName(QStringLiteral("QIpAddrEdit"));
    setAccessibleName(tr("IP address"));
}

QIpAddrEdit::~QIpAddrEdit() = default;

void QIpAddrEdit::settext(const QString &text)
{
    const QStringList pieces = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const std::array<QIpPartLineEdit *, 4> parts { d->m_pIpPart1, d->m_pIpPart2, d->m_pIpPart3,
                                                   d->m_pIpPart4 };
    // Jumping is turned off in all parts before the first one is filled, otherwise filling a part
    // could move the focus on.
    for (QIpPartLineEdit *pPart : parts)
        pPart->SetAutoJump(false);
    for (int i = 0; i < 4; ++i)
        parts[i]->setText(pieces.value(i));
    for (QIpPartLineEdit *pPart : parts)
        pPart->SetAutoJump(true);
}

QString QIpAddrEdit::text() const
{
    // Without this test an untouched editor would return "...". A non-empty result may still be
    // incomplete: with only the second part set to 5 it is ".5..".
    if (d->m_pIpPart1->text().isEmpty() && d->m_pIpPart2->text().isEmpty()
        && d->m_pIpPart3->text().isEmpty() && d->m_pIpPart4->text().isEmpty())
        return QString();
    return QStringLiteral("%1.%2.%3.%4")
        .arg(d->m_pIpPart1->text(), d->m_pIpPart2->text(), d->m_pIpPart3->text(),
             d->m_pIpPart4->text());
}

void QIpAddrEdit::clear()
{
    d->m_pIpPart1->clear();
    d->m_pIpPart2->clear();
    d->m_pIpPart3->clear();
    d->m_pIpPart4->clear();
}

void QIpAddrEdit::setRequired(bool required)
{
    d->m_bRequired = required;
    d->m_pSymbolRequired->setVisible(required);
    AdjustPartLenth();
}

// The bubble is one shared instance, so a call with show false also hides a hint that another
// widget has put up.
void QIpAddrEdit::showErrorHint(bool show, QString text, CTipLabel::DisplayPosition pos)
{
    if (show) {
        d->m_bShowError = true;
        repolish();
        CTipLabel::Instance()->showTips(this, text, pos);
    } else {
        CTipLabel::Instance()->hide();
        d->m_bShowError = false;
        repolish();
    }
}

void QIpAddrEdit::AdjustPartLenth()
{
    if (d->m_bRequired)
        d->m_pSymbolRequired->show();
    const int iWidth = width() - 1;
    // Integer division leaves up to 3 px unused at the right. For a width of 200: (199 - 29) / 4 =
    // 42 and the step is 52, so the parts start at 0, 52, 104 and 156, and the first dot sits at
    // 44.
    const int iPartWidth = (iWidth - PartWidthReserve) / 4;
    const int iStep = iPartWidth + PartGap;
    d->m_pIpPart1->setGeometry(0, PartTop, iPartWidth, PartHeight);
    d->m_pIpPart2->setGeometry(iStep, PartTop, iPartWidth, PartHeight);
    d->m_pIpPart3->setGeometry(2 * iStep, PartTop, iPartWidth, PartHeight);
    d->m_pIpPart4->setGeometry(3 * iStep, PartTop, iPartWidth, PartHeight);
    d->m_pLabelDot1->setGeometry(iPartWidth + DotOffset, DotTop, DotSize, DotSize);
    d->m_pLabelDot2->setGeometry(iStep + iPartWidth + DotOffset, DotTop, DotSize, DotSize);
    d->m_pLabelDot3->setGeometry(2 * iStep + iPartWidth + DotOffset, DotTop, DotSize, DotSize);
}

void QIpAddrEdit::SetNotice(bool bNotice)
{
    // Skips the costly restyling when nothing changes.
    if (d->m_bNotice == bNotice)
        return;
    d->m_bNotice = bNotice;
    repolish();
}

void QIpAddrEdit::textchangedslot(const QString &text)
{
    Q_UNUSED(text);
    // The parameter holds only the changed part and hides the method of the same name, hence
    // this->.
    Q_EMIT textchanged(this->text());
}

void QIpAddrEdit::texteditedslot(const QString &text)
{
    Q_UNUSED(text);
    const QString strAddress = this->text();
    Q_EMIT textedited(strAddress);
    // Runs after the signal, so a hint that a receiver shows from textedited for a non-empty
    // address is hidden again at once. Deleting the last remaining digit leaves the address empty
    // and the hint up.
    if (!strAddress.isEmpty() && d->m_bShowError) {
        CTipLabel::Instance()->hide();
        d->m_bShowError = false;
        repolish();
    }
}

bool QIpAddrEdit::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (isPart(pWatched)) {
        if (pEvent->type() == QEvent::FocusIn) {
            // When the focus moves between two parts, the old one's FocusOut clears the flag and
            // the new one's FocusIn sets it again, so it ends up true.
            d->m_bNotice = true;
            repolish();
        } else if (pEvent->type() == QEvent::FocusOut) {
            d->m_bNotice = false;
            repolish();
        }
    }
    // The events are only observed; the part still handles them itself.
    return QFrame::eventFilter(pWatched, pEvent);
}

void QIpAddrEdit::keyPressEvent(QKeyEvent *pEvent)
{
    // The focus is normally in a part, so a key gets here only when the part ignores it and Qt
    // passes it to the parent. The main Return key has its own code, Key_Return, and emits nothing
    // here.
    if (pEvent->key() == Qt::Key_Enter)
        Q_EMIT sgnEnterPress();
    QFrame::keyPressEvent(pEvent);
}

void QIpAddrEdit::showEvent(QShowEvent *pEvent)
{
    QFrame::showEvent(pEvent);
    // The size at construction is not yet the final one, so the parts are placed at each show.
    AdjustPartLenth();
}

void QIpAddrEdit::repolish()
{
    // Qt does not evaluate property selectors in a style sheet again when a property changes;
    // removing and reapplying the style forces it.
    style()->unpolish(this);
    style()->polish(this);
}

bool QIpAddrEdit::isPart(QObject *pObject) const
{
    return pObject == d->m_pIpPart1 || pObject == d->m_pIpPart2 || pObject == d->m_pIpPart3
        || pObject == d->m_pIpPart4;
}

bool QIpAddrEdit::GetNotice() const
{
    return d->m_bNotice;
}

} // namespace UICommonMdl
