// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/MultipleComboBox/Private/PopupListNavigator.h"

#include "FyGui/FyComboBoxPopupContainer.h"
#include "FyGui/FyCustomComboBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyle>

namespace UICommonMdl {

namespace {
// The dynamic property a row's own widget carries while its row is current, for the skin.
const char *const CurrentRowProperty = "popupCurrent";
} // namespace

class PopupListNavigatorPrivate
{
public:
    PopupListNavigatorPrivate(PopupListNavigator *q, QWidget *pPopup, QAbstractItemView *pList,
                              PopupListNavigator::RowAction action, bool bSpaceActs);

    bool HandleKey(QKeyEvent *pEvent, bool bFromField);
    // bScroll: keys bring the row into view; the pointer never scrolls the row it points at.
    void SetCurrent(const QModelIndex &index, bool bScroll = true);
    void FollowCurrent(const QModelIndex &index);
    void MarkRowWidget(const QModelIndex &index, bool bCurrent) const;
    bool IsUsable(int iRow) const;
    QModelIndex Step(int iFrom, int iStep) const;
    QModelIndex Edge(bool bLast) const;
    int PageRows() const;
    bool TypeAhead(const QString &strText);
    QString RowText(const QModelIndex &index) const;
    void CloseAndReturnFocus() const;
    void Track(QObject *pObject);

    PopupListNavigator *const q_ptr;
    QWidget *const m_pPopup;
    QAbstractItemView *const m_pList;
    const PopupListNavigator::RowAction m_action;
    const bool m_bSpaceActs;
    QPointer<QWidget> m_pField;
    bool m_bDetached = false;
    QPersistentModelIndex m_markedIndex;
    // Where the pointer was at the last move seen, in global coordinates.
    QPoint m_lastPointer;
    QString m_strTyped;
    QElapsedTimer m_typedTimer;
};

PopupListNavigatorPrivate::PopupListNavigatorPrivate(PopupListNavigator *q, QWidget *pPopup,
                                                     QAbstractItemView *pList,
                                                     PopupListNavigator::RowAction action,
                                                     bool bSpaceActs)
    : q_ptr(q)
    , m_pPopup(pPopup)
    , m_pList(pList)
    , m_action(std::move(action))
    , m_bSpaceActs(bSpaceActs)
{ }

void PopupListNavigatorPrivate::Track(QObject *pObject)
{
    pObject->installEventFilter(q_ptr);
}

bool PopupListNavigatorPrivate::IsUsable(int iRow) const
{
    const QAbstractItemModel *pModel = m_pList->model();
    if (!pModel || iRow < 0 || iRow >= pModel->rowCount(m_pList->rootIndex()))
        return false;
    const auto *pListView = qobject_cast<const QListView *>(m_pList);
    if (pListView && pListView->isRowHidden(iRow))
        return false;
    return pModel->index(iRow, 0, m_pList->rootIndex()).flags() & Qt::ItemIsEnabled;
}

QModelIndex PopupListNavigatorPrivate::Step(int iFrom, int iStep) const
{
    const QAbstractItemModel *pModel = m_pList->model();
    if (!pModel)
        return QModelIndex();
    if (iFrom < 0)
        return Edge(iStep < 0);
    // Moves as far as it can towards iStep rows away, stopping at the first or last usable row.
    const int iDirection = iStep < 0 ? -1 : 1;
    int iTarget = iFrom;
    int iLeft = qAbs(iStep);
    for (int iRow = iFrom + iDirection;
         iLeft > 0 && iRow >= 0 && iRow < pModel->rowCount(m_pList->rootIndex());
         iRow += iDirection) {
        if (!IsUsable(iRow))
            continue;
        iTarget = iRow;
        --iLeft;
    }
    return pModel->index(iTarget, 0, m_pList->rootIndex());
}

QModelIndex PopupListNavigatorPrivate::Edge(bool bLast) const
{
    const QAbstractItemModel *pModel = m_pList->model();
    if (!pModel)
        return QModelIndex();
    const int iRows = pModel->rowCount(m_pList->rootIndex());
    for (int i = 0; i < iRows; ++i) {
        const int iRow = bLast ? iRows - 1 - i : i;
        if (IsUsable(iRow))
            return pModel->index(iRow, 0, m_pList->rootIndex());
    }
    return QModelIndex();
}

int PopupListNavigatorPrivate::PageRows() const
{
    const int iRowHeight = qMax(1, m_pList->sizeHintForRow(qMax(0, q_ptr->CurrentRow())));
    return qMax(1, m_pList->viewport()->height() / iRowHeight - 1);
}

QString PopupListNavigatorPrivate::RowText(const QModelIndex &index) const
{
    // Check rows show their text on the check box placed over them.
    if (const auto *pButton = qobject_cast<const QAbstractButton *>(m_pList->indexWidget(index)))
        return pButton->text();
    return index.data(Qt::DisplayRole).toString();
}

bool PopupListNavigatorPrivate::TypeAhead(const QString &strText)
{
    const QAbstractItemModel *pModel = m_pList->model();
    if (!pModel)
        return false;
    if (!m_typedTimer.isValid() || m_typedTimer.elapsed() > QApplication::keyboardInputInterval())
        m_strTyped.clear();
    m_typedTimer.start();
    m_strTyped += strText;
    // The same letter again steps through the rows it starts; a longer text narrows in place.
    const bool bRepeat = m_strTyped.size() > 1
        && m_strTyped.count(m_strTyped.at(0), Qt::CaseInsensitive) == m_strTyped.size();
    const QString strPrefix = bRepeat ? m_strTyped.left(1) : m_strTyped;
    const int iRows = pModel->rowCount(m_pList->rootIndex());
    const int iCurrent = q_ptr->CurrentRow();
    const int iStart = (strPrefix.size() == 1 || iCurrent < 0) ? iCurrent + 1 : iCurrent;
    for (int i = 0; i < iRows; ++i) {
        const int iRow = (iStart + i + iRows) % iRows;
        const QModelIndex index = pModel->index(iRow, 0, m_pList->rootIndex());
        if (IsUsable(iRow) && RowText(index).startsWith(strPrefix, Qt::CaseInsensitive)) {
            SetCurrent(index);
            return true;
        }
    }
    return true;
}

void PopupListNavigatorPrivate::SetCurrent(const QModelIndex &index, bool bScroll)
{
    if (!index.isValid() || !m_pList->selectionModel())
        return;
    m_pList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (bScroll)
        m_pList->scrollTo(index);
}

void PopupListNavigatorPrivate::FollowCurrent(const QModelIndex &index)
{
    if (m_markedIndex.isValid())
        MarkRowWidget(m_markedIndex, false);
    m_markedIndex = index;
    if (index.isValid())
        MarkRowWidget(index, true);
}

void PopupListNavigatorPrivate::MarkRowWidget(const QModelIndex &index, bool bCurrent) const
{
    QWidget *pWidget = m_pList->indexWidget(index);
    if (!pWidget || pWidget->property(CurrentRowProperty).toBool() == bCurrent)
        return;
    pWidget->setProperty(CurrentRowProperty, bCurrent);
    // Style sheets read dynamic properties only when the widget is polished again.
    pWidget->style()->unpolish(pWidget);
    pWidget->style()->polish(pWidget);
    pWidget->update();
}

void PopupListNavigatorPrivate::CloseAndReturnFocus() const
{
    auto *pContainer = qobject_cast<FyGUI::FyComboBoxPopupContainer *>(m_pPopup);
    FyGUI::FyCustomComboBox *pComboBox = pContainer ? pContainer->ComboBox() : nullptr;
    if (!pComboBox) {
        m_pPopup->hide();
        return;
    }
    pComboBox->hidePopup();
    pComboBox->setFocus(Qt::PopupFocusReason);
}

bool PopupListNavigatorPrivate::HandleKey(QKeyEvent *pEvent, bool bFromField)
{
    const Qt::KeyboardModifiers modifiers = pEvent->modifiers() & ~Qt::KeypadModifier;
    const int iCurrent = q_ptr->CurrentRow();
    switch (pEvent->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Alt+Up and Alt+Down close the pop-up, as they do a combo box's own list.
        if (modifiers & Qt::AltModifier) {
            CloseAndReturnFocus();
            return true;
        }
        SetCurrent(Step(iCurrent, pEvent->key() == Qt::Key_Up ? -1 : 1));
        return true;
    case Qt::Key_F4:
        if (modifiers != Qt::NoModifier)
            return false;
        CloseAndReturnFocus();
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        SetCurrent(Step(iCurrent, pEvent->key() == Qt::Key_PageUp ? -PageRows() : PageRows()));
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (bFromField)
            return false;
        SetCurrent(Edge(pEvent->key() == Qt::Key_End));
        return true;
    case Qt::Key_Escape:
        CloseAndReturnFocus();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QModelIndex index = m_pList->currentIndex();
        // Without a highlighted row a field keeps Enter (the search field searches with it).
        if (!index.isValid() || !IsUsable(index.row()))
            return !bFromField;
        m_action(index);
        return true;
    }
    case Qt::Key_Space:
        if (bFromField)
            return false;
        if (m_bSpaceActs) {
            if (iCurrent >= 0 && IsUsable(iCurrent))
                m_action(m_pList->currentIndex());
            return true;
        }
        break;
    default:
        break;
    }
    if (bFromField || (modifiers & ~Qt::ShiftModifier))
        return false;
    const QString strText = pEvent->text();
    if (strText.isEmpty() || !strText.at(0).isPrint())
        return false;
    return TypeAhead(strText);
}

PopupListNavigator::PopupListNavigator(QWidget *pPopup, QAbstractItemView *pList, RowAction action,
                                       bool bSpaceActs)
    : QStyledItemDelegate(pList)
    , d(std::make_unique<PopupListNavigatorPrivate>(this, pPopup, pList, std::move(action),
                                                    bSpaceActs))
{
    pList->setItemDelegate(this);
    // The pointer makes the row under it current, so hover and keys show one row.
    pList->viewport()->setMouseTracking(true);
    d->Track(pPopup);
    d->Track(pList);
    d->Track(pList->viewport());
    for (QObject *pChild : pList->viewport()->children())
        d->Track(pChild);
    if (QItemSelectionModel *pSelection = pList->selectionModel()) {
        connect(pSelection, &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex &current) { d->FollowCurrent(current); });
    }
}

PopupListNavigator::~PopupListNavigator() = default;

PopupListNavigator::RowAction PopupListNavigator::ClickRowButton(QAbstractItemView *pList)
{
    return [pList](const QModelIndex &index) {
        if (auto *pButton = qobject_cast<QAbstractButton *>(pList->indexWidget(index)))
            pButton->click();
    };
}

void PopupListNavigator::WatchField(QWidget *pField)
{
    d->m_pField = pField;
    if (pField)
        d->Track(pField);
}

void PopupListNavigator::Detach()
{
    d->m_bDetached = true;
}

int PopupListNavigator::CurrentRow() const
{
    const QModelIndex index = d->m_pList->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void PopupListNavigator::SetCurrentRow(int iRow)
{
    if (iRow < 0) {
        if (QItemSelectionModel *pSelection = d->m_pList->selectionModel())
            pSelection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    if (d->IsUsable(iRow))
        d->SetCurrent(d->m_pList->model()->index(iRow, 0, d->m_pList->rootIndex()));
}

void PopupListNavigator::paint(QPainter *pPainter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    // The current row is the one highlight: no second one for a stale selection or the hover.
    QStyleOptionViewItem rowOption(option);
    rowOption.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
    if (index == d->m_pList->currentIndex())
        rowOption.state |= QStyle::State_Selected;
    QStyledItemDelegate::paint(pPainter, rowOption, index);
}

bool PopupListNavigator::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (d->m_bDetached)
        return false;
    QWidget *pViewport = d->m_pList->viewport();
    switch (pEvent->type()) {
    case QEvent::KeyPress: {
        const bool bFromField = pWatched == d->m_pField;
        if ((bFromField || pWatched == d->m_pList || pWatched == d->m_pPopup)
            && d->HandleKey(static_cast<QKeyEvent *>(pEvent), bFromField)) {
            pEvent->accept();
            return true;
        }
        break;
    }
    case QEvent::ChildAdded:
        // Row widgets (check boxes) cover their rows; the pointer over them moves the row too.
        if (pWatched == pViewport)
            d->Track(static_cast<QChildEvent *>(pEvent)->child());
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress: {
        auto *pMouse = static_cast<QMouseEvent *>(pEvent);
        // Only a pointer that moves (or presses) picks a row: a pop-up opening under a resting
        // pointer keeps the row the keys are at.
        if (pEvent->type() == QEvent::MouseMove) {
            if (pMouse->globalPos() == d->m_lastPointer)
                break;
            d->m_lastPointer = pMouse->globalPos();
        }
        QModelIndex index;
        if (pWatched == pViewport) {
            index = d->m_pList->indexAt(pMouse->pos());
        } else if (auto *pWidget = qobject_cast<QWidget *>(pWatched);
                   pWidget && pWidget->parentWidget() == pViewport) {
            index = d->m_pList->indexAt(pWidget->geometry().center());
        }
        if (index.isValid() && index != d->m_pList->currentIndex() && d->IsUsable(index.row()))
            d->SetCurrent(index, false);
        break;
    }
    case QEvent::Show:
        if (pWatched == d->m_pPopup)
            d->m_lastPointer = QCursor::pos();
        if (pWatched == d->m_pPopup && !d->m_pField) {
            // The list takes the keys, so screen readers follow its current row.
            d->m_pList->setFocus(Qt::PopupFocusReason);
            if (CurrentRow() < 0 || !d->IsUsable(CurrentRow()))
                d->SetCurrent(d->Edge(false));
        }
        break;
    default:
        break;
    }
    // Not the delegate's own filter: that one treats every watched widget as an open editor.
    return QObject::eventFilter(pWatched, pEvent);
}

} // namespace UICommonMdl
