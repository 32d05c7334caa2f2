// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/EditCombox/EditComboxDelegate.h"

#include "UI/Common/CommonFun.h"
#include "UI/StandardItemModel/ItemDataRoles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QHoverEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QToolTip>

namespace UICommonMdl {

namespace {

// Delegate for a list view whose rows are either action rows (add, management, config) or ordinary
// items with clickable pixmap buttons at their right edge. One bit mask of button types yields the
// ordered button list that painting, presses, tool tips and the hover cursor share. LayOutButtons
// turns that list into rectangles, so an index found by a hit test names the button drawn at that
// place. Presses leave as signals carrying the row's id and the button type, and a delete can
// first ask for confirmation. Receivers may destroy the row, model or delegate, so the press path
// checks guards before going on.
const QString SkinFolder = QStringLiteral("UICommonModule/EditCombox");
// Room kept free right of the rightmost button.
const int ButtonRightMargin = 10;
// Gap between the add or config icon and its text.
const int IconTextSpacing = 10;
// Used when the view has no style to ask for its left margin.
const int DefaultLeftMargin = 10;
const QColor ActionTextColor(0, 176, 255);
const int ElideFlags = Qt::TextSingleLine | Qt::TextShowMnemonic;

// A file that cannot be loaded gives a null pixmap. The layout then reserves no room for it and no
// point can hit it.
QPixmap LoadSkinPixmap(const QString &strFileName)
{
    return QPixmap(CommonFun::GetSkinPath(SkinFolder, strFileName));
}

// A row has to opt in: one that does not supply ItemShowBtnRole counts as having no buttons.
bool OffersButtons(const QModelIndex &index)
{
    const QVariant showBtn = index.data(ItemShowBtnRole);
    return showBtn.isValid() && showBtn.toBool();
}

// Compares variants instead of calling toInt(), which would turn a missing kind into 0. A row
// without ItemKindRole therefore matches no kind.
bool IsKind(const QModelIndex &index, int iKind)
{
    return index.data(ItemKindRole) == QVariant(iKind);
}

const QStyle *ViewStyle(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// The row rectangle cut to the visible width of the view, so hits match what is seen.
QRect HitRect(const QStyleOptionViewItem &option)
{
    QRect rect = option.rect;
    // QRect::right() is left + width - 1, so subtracting 3 leaves a width two pixels below the
    // view's. For a view 200 wide and a row 300 wide starting at 0, right becomes 197 and the
    // width 198.
    if (option.widget && rect.width() > option.widget->width() - 2)
        rect.setRight(rect.left() + option.widget->width() - 3);
    return rect;
}

// Rectangles of the buttons from the right edge leftwards, the last entry rightmost.
template<typename Pixmaps>
QVector<QRect> LayOutButtons(const CEditComboxDelegate &delegate, const QRect &rect,
                             const Pixmaps &pixmapOf, int iCount)
{
    QVector<QRect> rects(iCount);
    // iOffset is the distance from the row's right edge to the left side of the button being
    // placed. It grows by each pixmap's width, so neighbours touch without a gap. With right() at
    // 199 and two pixmaps 20 wide, the offsets are 30 and 50, which gives the columns 170..189 and
    // 150..169.
    int iOffset = ButtonRightMargin;
    for (int i = iCount - 1; i >= 0; --i) {
        const QPixmap &pixmap = pixmapOf(i);
        iOffset += pixmap.width();
        rects[i] = delegate.CalculatePixmapRect(rect, pixmap, iOffset);
    }
    return rects;
}

} // namespace

// State behind the delegate, together with the button list and hit test that its event handlers
// share. Anything that draws or tests buttons should take them from Buttons(), or the indices of
// picture, id and tool tip drift apart.
class CEditComboxDelegatePrivate
{
public:
    struct Button
    {
        int iBtnType;
        QPixmap pixmap;
        QString strToolTip;
    };

    explicit CEditComboxDelegatePrivate(CEditComboxDelegate *q, int iBtnTypes);

    // The buttons of an ordinary row in their order from left to right.
    QVector<Button> Buttons(const QModelIndex &index) const;
    // The pixmaps of Buttons() in the same order, null ones included, so that positions still
    // correspond.
    QVector<QPixmap> ButtonPixmaps(const QModelIndex &index) const;
    // The entry of infos under pos, -1 for none; the rightmost wins where they touch.
    int HitButton(const QRect &rect, const QPoint &pos,
                  const QVector<CEditComboxDelegate::MouseInfo> &infos) const;
    // Asks whether the row may be deleted; true for Yes.
    bool ConfirmDelete(const QModelIndex &index, QWidget *pParent) const;

    // Not owned: the delegate owns this object. It is needed for the delegate's
    // CalculatePixmapRect and GetSwitchPixmap.
    CEditComboxDelegate *const q_ptr;
    // Bit mask of BtnType values, set on construction; it decides which buttons exist, whatever
    // pixmaps are loaded.
    int m_nBtnTypes;
    QPixmap m_pixAdd;
    QPixmap m_pixEdit;
    QPixmap m_pixDelete;
    QPixmap m_pixSwitchOff;
    QPixmap m_pixSwitchOn;
    // Null until SetUserDefinePixmap supplies it, so a user-defined button enabled in the mask
    // stays invisible and cannot be hit before that.
    QPixmap m_pixUserDefineA;
    QPixmap m_pixConfig;
    QString m_strUserDefineATip;
    QPixmap m_pixUserDefineB;
    QString m_strUserDefineBTip;
    // When false, hovering a row does not bring up its buttons; they are painted for selected rows
    // only.
    bool m_bShowBtnByHover;
    bool m_bDeleteConfirmation;
};

CEditComboxDelegatePrivate::CEditComboxDelegatePrivate(CEditComboxDelegate *q, int iBtnTypes)
    : q_ptr(q)
    , m_nBtnTypes(iBtnTypes)
    , m_pixAdd(LoadSkinPixmap(QStringLiteral("add.png")))
    , m_pixEdit(LoadSkinPixmap(QStringLiteral("edit.png")))
    , m_pixDelete(LoadSkinPixmap(QStringLiteral("delete.png")))
    , m_pixSwitchOff(LoadSkinPixmap(QStringLiteral("switchoff.png")))
    , m_pixSwitchOn(LoadSkinPixmap(QStringLiteral("switchon.png")))
    , m_pixConfig(LoadSkinPixmap(QStringLiteral("config.png")))
    , m_bShowBtnByHover(true)
    , m_bDeleteConfirmation(false)
{ }

// The order of the checks is the order on screen from left to right, because LayOutButtons puts
// the last entry at the right edge. A mask of Edit and Delete gives Edit on the left and Delete
// rightmost. Moving a check moves its button for drawing and hit testing alike.
QVector<CEditComboxDelegatePrivate::Button>
CEditComboxDelegatePrivate::Buttons(const QModelIndex &index) const
{
    QVector<Button> buttons;
    if (m_nBtnTypes & CEditComboxDelegate::BtnType_UserDefineA)
        buttons.append(
            { CEditComboxDelegate::BtnType_UserDefineA, m_pixUserDefineA, m_strUserDefineATip });
    if (m_nBtnTypes & CEditComboxDelegate::BtnType_UserDefineB)
        buttons.append(
            { CEditComboxDelegate::BtnType_UserDefineB, m_pixUserDefineB, m_strUserDefineBTip });
    if (m_nBtnTypes & CEditComboxDelegate::BtnType_Edit)
        buttons.append(
            { CEditComboxDelegate::BtnType_Edit, m_pixEdit, CEditComboxDelegate::tr("Modify") });
    if (m_nBtnTypes & CEditComboxDelegate::BtnType_Delete)
        buttons.append({ CEditComboxDelegate::BtnType_Delete, m_pixDelete,
                         CEditComboxDelegate::tr("Delete") });
    // The one button whose picture depends on the row, which is why the list is built per index
    // instead of once.
    if (m_nBtnTypes & CEditComboxDelegate::BtnType_Switch)
        buttons.append({ CEditComboxDelegate::BtnType_Switch, q_ptr->GetSwitchPixmap(index),
                         CEditComboxDelegate::tr("Close") });
    return buttons;
}

QVector<QPixmap> CEditComboxDelegatePrivate::ButtonPixmaps(const QModelIndex &index) const
{
    QVector<QPixmap> pixmaps;
    for (const Button &button : Buttons(index))
        pixmaps.append(button.pixmap);
    return pixmaps;
}

// Lays the entries out as DrawPixmap does and tests them from the right. Null pixmaps get an empty
// rectangle, which contains no point, so they are never returned.
int CEditComboxDelegatePrivate::HitButton(
    const QRect &rect, const QPoint &pos,
    const QVector<CEditComboxDelegate::MouseInfo> &infos) const
{
    const QVector<QRect> rects = LayOutButtons(
        *q_ptr, rect, [&infos](int i) -> const QPixmap & { return infos.at(i).pixmap; },
        infos.size());
    for (int i = infos.size() - 1; i >= 0; --i) {
        if (rects.at(i).contains(pos))
            return i;
    }
    return -1;
}

bool CEditComboxDelegatePrivate::ConfirmDelete(const QModelIndex &index, QWidget *pParent) const
{
    // Read before the question opens, since the index may no longer be usable once exec() has run
    // other events.
    const QString strName = index.data(Qt::DisplayRole).toString();
    // On the heap: the view that parents it may be deleted while the question is open.
    const QPointer<QMessageBox> pBox = new QMessageBox(
        QMessageBox::Question, CEditComboxDelegate::tr("Delete"),
        strName.isEmpty() ? CEditComboxDelegate::tr("Delete this entry?")
                          : CEditComboxDelegate::tr("Delete \"%1\"?").arg(strName),
        QMessageBox::Yes | QMessageBox::No, pParent);
    pBox->setObjectName(QStringLiteral("msgDeleteConfirmation"));
    // Makes Enter answer No, so that a stray key press does not delete the row.
    pBox->setDefaultButton(QMessageBox::No);
    // Runs a nested event loop in which the view, the box and the delegate owning this object can
    // be destroyed. Below this call only local variables may be used, no members and no index.
    const int iAnswer = pBox->exec();
    // The pointer is null if the box was destroyed along with its parent; that counts as No,
    // whatever exec() returned.
    const bool bYes = pBox && iAnswer == QMessageBox::Yes;
    // Deleting a null pointer does nothing, so a box that is already gone needs no check of its
    // own.
    delete pBox.data();
    return bYes;
}

CEditComboxDelegate::CEditComboxDelegate(QObject *parent, int iBtnTypes)
    : FyGUI::FyBaseViewItemDelegate(parent)
    , d(std::make_unique<CEditComboxDelegatePrivate>(this, iBtnTypes))
{ }

// Defaulted here, where the private class is complete, because the smart pointer needs the full
// type to delete it.
CEditComboxDelegate::~CEditComboxDelegate() = default;

// Compares iBtnType for equality, not as a mask: a combination of both types, or another type,
// changes nothing. The button also has to be enabled in the mask given to the constructor. No
// repaint is requested, so a visible view shows the new picture when it next paints.
void CEditComboxDelegate::SetUserDefinePixmap(const QPixmap &pixmap, const QString &strToolTip,
                                              int iBtnType)
{
    if (iBtnType == BtnType_UserDefineA) {
        d->m_pixUserDefineA = pixmap;
        d->m_strUserDefineATip = strToolTip;
    } else if (iBtnType == BtnType_UserDefineB) {
        d->m_pixUserDefineB = pixmap;
        d->m_strUserDefineBTip = strToolTip;
    }
}

// Also steers tool tips and the hand cursor: with false, helpEvent and hoverEvent look for buttons
// on the view's current row only.
void CEditComboxDelegate::ShowBtnByHover(bool bShow)
{
    d->m_bShowBtnByHover = bShow;
}

// Concerns the Delete button alone; the other buttons emit their signal at once.
void CEditComboxDelegate::SetDeleteConfirmation(bool bOn)
{
    d->m_bDeleteConfirmation = bOn;
}

bool CEditComboxDelegate::GetDeleteConfirmation() const
{
    return d->m_bDeleteConfirmation;
}

// Chooses the drawing by row kind. Action rows get the standard painting with coloured text on
// top. An item row is split into a content part and a button part while it is selected, or hovered
// with hover buttons on. Other rows are painted in the standard way.
void CEditComboxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    const QRect rect = option.rect;
    const QStyle *pStyle = ViewStyle(option);
    const int iMargin = pStyle
        ? pStyle->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, option.widget)
        : DefaultLeftMargin;
    auto drawActionText = [&](const QRect &textRect, const QString &strText, int iWidth) {
        const QString strElided
            = option.fontMetrics.elidedText(strText, Qt::ElideRight, iWidth, ElideFlags);
        painter->save();
        painter->setPen(ActionTextColor);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, strElided);
        painter->restore();
    };
    // Paints the standard row first, because its background would otherwise cover the icon and
    // text. A null pixmap leaves just that standard row.
    auto drawIconRow = [&](const QPixmap &pixmap, int iTextRole) {
        QStyledItemDelegate::paint(painter, option, index);
        if (pixmap.isNull())
            return;
        painter->drawPixmap(iMargin, rect.top() + (rect.height() - pixmap.height()) / 2, pixmap);
        // Starts the text behind the icon: a margin of 10 and an icon 16 wide put it at 10 + 16 +
        // 10 = 36.
        const QRect textRect(QPoint(iMargin + pixmap.width() + IconTextSpacing, rect.top()),
                             QPoint(iMargin + (rect.right() - rect.left()), rect.bottom()));
        drawActionText(textRect, index.data(iTextRole).toString(),
                       rect.width() - pixmap.width() - IconTextSpacing);
    };

    if (IsKind(index, RowKind_Add)) {
        drawIconRow(d->m_pixAdd, ItemTextRole);
    } else if (IsKind(index, RowKind_Management)) {
        QStyledItemDelegate::paint(painter, option, index);
        const QRect textRect(
            QPoint(iMargin, rect.top()),
            QPoint(iMargin + rect.right() - rect.left() - ButtonRightMargin, rect.bottom()));
        drawActionText(textRect, index.data(ItemManageTextRole).toString(),
                       rect.width() - ButtonRightMargin);
    } else if (IsKind(index, RowKind_Config)) {
        drawIconRow(d->m_pixConfig, ItemConfigTextRole);
    } else if (OffersButtons(index) && IsKind(index, RowKind_Item)
               && (((option.state & QStyle::State_MouseOver) && d->m_bShowBtnByHover)
                   || (option.state & QStyle::State_Selected))) {
        const QVector<QPixmap> pixmaps = d->ButtonPixmaps(index);
        int iButtonsWidth = 0;
        for (const QPixmap &pixmap : pixmaps) {
            if (!pixmap.isNull())
                iButtonsWidth += pixmap.width();
        }
        QStyleOptionViewItem buttonOption(option);
        // The button part starts exactly at the leftmost button. With right() at 199 and 40 pixels
        // of buttons it begins at 199 - 40 - 9 = 150, and the content part below ends at 149, so
        // the two meet without overlapping.
        buttonOption.rect.setLeft(rect.right() - iButtonsWidth - 9);
        // Draws the item background behind the buttons and so has to come before DrawPixmap. The
        // content is painted separately because its narrower rectangle keeps long text from
        // running under the buttons.
        if (pStyle)
            pStyle->drawControl(QStyle::CE_ItemViewItem, &buttonOption, painter, option.widget);
        DrawPixmap(painter, rect, pixmaps);
        QStyleOptionViewItem contentOption(option);
        contentOption.rect.setRight(rect.right() - iButtonsWidth - ButtonRightMargin);
        QStyledItemDelegate::paint(painter, contentOption, index);
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
}

// Turns a press into the signal for the row's kind, then passes the event to the standard handling
// if row, model and delegate still exist. Only MouseButtonPress counts; Qt reports the second
// press of a double click as another event type, so that one emits nothing here.
bool CEditComboxDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                      const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!event || !model || !index.isValid())
        return false;
    // A receiver may remove the row or the model; the standard handling then has nothing to do.
    const QPersistentModelIndex rowIndex(index);
    const QPointer<QAbstractItemModel> pModel(model);
    const QPointer<CEditComboxDelegate> pGuard(this);
    if (event->type() == QEvent::MouseButtonPress) {
        if (IsKind(index, RowKind_Add)) {
            Q_EMIT SignalAddClicked();
        } else if (IsKind(index, RowKind_Management)) {
            Q_EMIT SignalManagementClicked();
        } else if (IsKind(index, RowKind_Config)) {
            Q_EMIT SignalConfigClicked();
        } else if (IsKind(index, RowKind_Item) && OffersButtons(index)) {
            // Copied into the button infos before any question opens, so the signal can carry the
            // id without reading the row again.
            const QVariant id = index.data(ItemIdRole);
            QVector<MouseInfo> infos;
            for (const CEditComboxDelegatePrivate::Button &button : d->Buttons(index)) {
                // Edit receives the id converted to an unsigned number, the other buttons the id
                // as stored. An id held as the text "7" arrives as 7 for Edit and as "7" for
                // Delete; text that is no number becomes 0 for Edit.
                infos.append({ button.pixmap, button.iBtnType,
                               button.iBtnType == BtnType_Edit ? QVariant(id.toUInt()) : id });
            }
            const QRect rect = HitRect(option);
            const QPoint pos = static_cast<QMouseEvent *>(event)->pos();
            // Looked up here only to learn whether Delete was hit and needs a question.
            // HandleMousePress repeats the test with the same arguments and reaches the same
            // button.
            const int iHit = d->HitButton(rect, pos, infos);
            bool bGoOn = true;
            if (iHit >= 0 && infos.at(iHit).iBtnType == BtnType_Delete
                && d->m_bDeleteConfirmation) {
                // The question runs its own event loop: the row, the model or this delegate
                // may be gone when it returns.
                bGoOn = d->ConfirmDelete(index, const_cast<QWidget *>(option.widget)) && pGuard
                    && pModel && rowIndex.isValid();
            }
            if (bGoOn)
                HandleMousePress(rect, pos, infos);
        }
    }
    // Covers every branch above, as any of the signals may have led to a deletion. With pGuard
    // null, not even the base class may be called.
    if (!pGuard || !pModel || !rowIndex.isValid())
        return false;
    // Uses the persistent index because a receiver may have inserted or removed other rows, which
    // would leave the plain index pointing at the wrong one.
    return QStyledItemDelegate::editorEvent(event, model, option, rowIndex);
}

// Shows the tip of the button under the mouse and otherwise falls back to the base class, which
// also handles events that are not tool tip requests and rows without buttons.
bool CEditComboxDelegate::helpEvent(QHelpEvent *pEvent, QAbstractItemView *pView,
                                    const QStyleOptionViewItem &optionItem,
                                    const QModelIndex &miItem)
{
    if (!pEvent || !pView || !miItem.isValid())
        return false;
    if (pEvent->type() != QEvent::ToolTip || !IsKind(miItem, RowKind_Item)
        || !OffersButtons(miItem))
        return FyGUI::FyBaseViewItemDelegate::helpEvent(pEvent, pView, optionItem, miItem);
    // With hover buttons off, a row that is not current gets no button tip.
    if (miItem != pView->currentIndex() && !d->m_bShowBtnByHover)
        return false;
    QVector<ToolTipInfo> infos;
    for (const CEditComboxDelegatePrivate::Button &button : d->Buttons(miItem))
        infos.append({ button.strToolTip, button.pixmap });
    const QString strToolTip = GetShowToolTip(HitRect(optionItem), pEvent->pos(), infos);
    // Empty both when no button is under the mouse and when the button there has no tip, as with a
    // user-defined one set without text.
    if (strToolTip.isEmpty())
        return FyGUI::FyBaseViewItemDelegate::helpEvent(pEvent, pView, optionItem, miItem);
    QToolTip::showText(pEvent->globalPos(), strToolTip);
    return true;
}

void CEditComboxDelegate::hoverEvent(QHoverEvent *pHoverEvent, QAbstractItemView *pView,
                                     const QStyleOptionViewItem &optionItem,
                                     const QModelIndex &miItem)
{
    if (!pHoverEvent || !pView || !miItem.isValid())
        return;
    switch (pHoverEvent->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        // Resets the cursor on entering and leaving, so that a hand set over a button does not
        // linger.
        pView->setCursor(Qt::ArrowCursor);
        break;
    case QEvent::HoverMove:
        if (!IsKind(miItem, RowKind_Item) || !OffersButtons(miItem)) {
            pView->setCursor(Qt::ArrowCursor);
        } else if (miItem == pView->currentIndex() || d->m_bShowBtnByHover) {
            const bool bOnButton = ShowHandCursor(
                HitRect(optionItem), pHoverEvent->posF().toPoint(), d->ButtonPixmaps(miItem));
            pView->setCursor(bOnButton ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
        break;
    default:
        break;
    }
}

// iOffset runs from the right edge of rect to the left side of the pixmap. The + 1 makes up for
// QRect::right() being the last column inside: right() 199, offset 30 and width 20 give columns
// 170..189, leaving 10 free. Vertically the pixmap is centred, so a height of 16 in a row of 30
// starts 7 below the top.
QRect CEditComboxDelegate::CalculatePixmapRect(const QRect &rect, const QPixmap &pixmap,
                                               int iOffset) const
{
    if (pixmap.isNull())
        return QRect();
    return QRect(rect.right() - iOffset + 1, rect.top() + (rect.height() - pixmap.height()) / 2,
                 pixmap.width(), pixmap.height());
}

// Takes the pixmaps from left to right. Each target rectangle has its pixmap's own size, so
// nothing is scaled.
void CEditComboxDelegate::DrawPixmap(QPainter *painter, const QRect &rect,
                                     const QVector<QPixmap> &pixmaps) const
{
    if (!painter)
        return;
    const QVector<QRect> rects = LayOutButtons(
        *this, rect, [&pixmaps](int i) -> const QPixmap & { return pixmaps.at(i); },
        pixmaps.size());
    for (int i = 0; i < pixmaps.size(); ++i) {
        if (!pixmaps.at(i).isNull())
            painter->drawPixmap(rects.at(i), pixmaps.at(i));
    }
}

// Emits SignalBtnClicked for the button under pos, or nothing if there is none. A receiver may
// delete this delegate, so no member may be used after the emit.
void CEditComboxDelegate::HandleMousePress(const QRect &rect, const QPoint &pos,
                                           const QVector<MouseInfo> &infos)
{
    const int iHit = d->HitButton(rect, pos, infos);
    if (iHit >= 0)
        Q_EMIT SignalBtnClicked(infos.at(iHit).id, infos.at(iHit).iBtnType);
}

// Null pixmaps have empty rectangles and never turn the cursor into a hand.
bool CEditComboxDelegate::ShowHandCursor(const QRect &rect, const QPoint &pos,
                                         const QVector<QPixmap> &pixmaps) const
{
    const QVector<QRect> rects = LayOutButtons(
        *this, rect, [&pixmaps](int i) -> const QPixmap & { return pixmaps.at(i); },
        pixmaps.size());
    for (int i = rects.size() - 1; i >= 0; --i) {
        if (rects.at(i).contains(pos))
            return true;
    }
    return false;
}

// Returns an empty string when no button lies under pos; helpEvent takes that as the sign to use
// the base class.
QString CEditComboxDelegate::GetShowToolTip(const QRect &rect, const QPoint &pos,
                                            const QVector<ToolTipInfo> &infos) const
{
    const QVector<QRect> rects = LayOutButtons(
        *this, rect, [&infos](int i) -> const QPixmap & { return infos.at(i).pixmap; },
        infos.size());
    for (int i = infos.size() - 1; i >= 0; --i) {
        if (rects.at(i).contains(pos))
            return infos.at(i).strToolTip;
    }
    return QString();
}

// A row without ItemSwitchRole counts as switched off. An invalid index gives a null pixmap, which
// takes no room in the layout.
QPixmap CEditComboxDelegate::GetSwitchPixmap(const QModelIndex &index) const
{
    if (!index.isValid())
        return QPixmap();
    return index.data(ItemSwitchRole).toBool() ? d->m_pixSwitchOn : d->m_pixSwitchOff;
}

} // namespace UICommonMdl
