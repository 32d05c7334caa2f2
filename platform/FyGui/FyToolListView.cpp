#include "FyGui/FyToolListView.h"

#include <QMovie>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace FyGUI {

namespace {

constexpr int DefaultItemHeight = 64;
constexpr int IconExtent = 40;
// 80 of 255, so a hovered row gets about a third of the strength of the selected one.
constexpr int HoverAlpha = 0x50;
// The item's own icon, stored apart from DecorationRole so that it survives the movie frames
// written there.
constexpr int StillIconRole = Qt::UserRole + 1;
constexpr int OwnToolTipRole = Qt::UserRole + 2;

// Paints a row as its icon centred on a highlight that marks the current and the hovered
// item; the text only serves as tool tip.
class ToolListDelegate : public QStyledItemDelegate
{
public:
    explicit ToolListDelegate(FyToolListView *pView)
        : QStyledItemDelegate(pView)
        , m_pView(pView)
    { }

    // Asks the view for the height at each call, so SetItemHeight only has to request a new
    // layout.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return QSize(option.rect.width(), m_pView->GetItemHeight());
    }

    void paint(QPainter *pPainter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool bSelected = option.state & QStyle::State_Selected;
        const bool bHovered = option.state & QStyle::State_MouseOver;
        pPainter->save();
        if (bSelected || bHovered) {
            QColor fill = option.palette.color(QPalette::Highlight);
            // Selection wins over hover: a row that is both keeps the full highlight colour.
            if (!bSelected)
                fill.setAlpha(HoverAlpha);
            pPainter->fillRect(option.rect, fill);
        }
        const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
        // The first match decides: a disabled item gets the disabled icon even when it is
        // selected, though its highlight is still drawn.
        const QIcon::Mode mode = !(option.state & QStyle::State_Enabled) ? QIcon::Disabled
            : bSelected                                                  ? QIcon::Selected
            : bHovered                                                   ? QIcon::Active
                                                                         : QIcon::Normal;
        icon.paint(pPainter, option.rect, Qt::AlignCenter, mode, QIcon::Off);
        pPainter->restore();
    }

private:
    FyToolListView *m_pView;
};

} // namespace

class FyToolListViewPrivate
{
public:
    QStandardItemModel *m_pModel = nullptr;
    QVector<QMovie *> m_movies;
    int m_iItemHeight = 0;
};

FyToolListView::FyToolListView(QWidget *parent)
    : QListView(parent)
    , d(std::make_unique<FyToolListViewPrivate>())
{
    d->m_pModel = new QStandardItemModel(this);
    d->m_iItemHeight = DefaultItemHeight;
    setObjectName(QStringLiteral("FyToolListView"));
    setModel(d->m_pModel);
    setItemDelegate(new ToolListDelegate(this));
    setIconSize(QSize(IconExtent, IconExtent));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setUniformItemSizes(true);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { emit SignalClickedItem(index.row()); });
}

FyToolListView::~FyToolListView() = default;

int FyToolListView::AddItem(const QIcon &icon, const QString &strText)
{
    auto *pItem = new QStandardItem;
    pItem->setData(strText, Qt::DisplayRole);
    pItem->setData(QVariant::fromValue(icon), StillIconRole);
    pItem->setData(QVariant::fromValue(icon), Qt::DecorationRole);
    pItem->setData(strText, Qt::ToolTipRole);
    pItem->setEditable(false);
    d->m_pModel->appendRow(pItem);
    d->m_movies.append(nullptr);
    return d->m_pModel->rowCount() - 1;
}

void FyToolListView::SetItemIcon(int iIndex, const QIcon &icon)
{
    if (!IsValidIndex(iIndex))
        return;
    QStandardItem *pItem = d->m_pModel->item(iIndex);
    pItem->setData(QVariant::fromValue(icon), StillIconRole);
    if (!IsMovieRunning(iIndex))
        pItem->setData(QVariant::fromValue(icon), Qt::DecorationRole);
}

void FyToolListView::SetItemText(int iIndex, const QString &strText)
{
    if (!IsValidIndex(iIndex))
        return;
    d->m_pModel->item(iIndex)->setData(strText, Qt::DisplayRole);
    UpdateToolTip(iIndex);
}

void FyToolListView::SetItemToolTip(int iIndex, const QString &strToolTip)
{
    if (!IsValidIndex(iIndex))
        return;
    d->m_pModel->item(iIndex)->setData(strToolTip, OwnToolTipRole);
    UpdateToolTip(iIndex);
}

void FyToolListView::SetItemVisible(int iIndex, bool bVisible)
{
    if (IsValidIndex(iIndex))
        setRowHidden(iIndex, !bVisible);
}

void FyToolListView::SetCurrentIndex(int iIndex)
{
    if (iIndex == -1) {
        selectionModel()->clear();
        return;
    }
    if (IsValidIndex(iIndex))
        selectionModel()->setCurrentIndex(d->m_pModel->index(iIndex, 0),
                                          QItemSelectionModel::ClearAndSelect);
}

void FyToolListView::SetMoviePath(int iIndex, QString strPath)
{
    if (!IsValidIndex(iIndex))
        return;
    delete d->m_movies.at(iIndex);
    d->m_movies[iIndex] = nullptr;
    d->m_pModel->item(iIndex)->setData(d->m_pModel->item(iIndex)->data(StillIconRole),
                                       Qt::DecorationRole);
    if (strPath.isEmpty())
        return;
    auto *pMovie = new QMovie(strPath, QByteArray(), this);
    connect(pMovie, &QMovie::frameChanged, this, [this, iIndex] { ShowMovieFrame(iIndex); });
    d->m_movies[iIndex] = pMovie;
}

void FyToolListView::EnableMovie(int iIndex, bool bEnable)
{
    if (!IsValidIndex(iIndex) || !d->m_movies.at(iIndex))
        return;
    QMovie *pMovie = d->m_movies.at(iIndex);
    if (bEnable) {
        if (pMovie->state() != QMovie::Running)
            pMovie->start();
        return;
    }
    pMovie->stop();
    d->m_pModel->item(iIndex)->setData(d->m_pModel->item(iIndex)->data(StillIconRole),
                                       Qt::DecorationRole);
}

int FyToolListView::GetItemCount() const
{
    return d->m_pModel->rowCount();
}

int FyToolListView::GetCurrentIndex() const
{
    // Goes by the selection, not by the view's current index; single selection leaves at most one
    // row in the list.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

QString FyToolListView::GetItemText(int iIndex) const
{
    return IsValidIndex(iIndex) ? d->m_pModel->item(iIndex)->text() : QString();
}

QIcon FyToolListView::GetItemIcon(int iIndex) const
{
    return IsValidIndex(iIndex)
        ? qvariant_cast<QIcon>(d->m_pModel->item(iIndex)->data(StillIconRole))
        : QIcon();
}

bool FyToolListView::IsItemVisible(int iIndex) const
{
    return IsValidIndex(iIndex) && !isRowHidden(iIndex);
}

bool FyToolListView::IsMovieRunning(int iIndex) const
{
    return IsValidIndex(iIndex) && d->m_movies.at(iIndex)
        && d->m_movies.at(iIndex)->state() == QMovie::Running;
}

QIcon FyToolListView::GetShownIcon(int iIndex) const
{
    return IsValidIndex(iIndex)
        ? qvariant_cast<QIcon>(d->m_pModel->item(iIndex)->data(Qt::DecorationRole))
        : QIcon();
}

QRect FyToolListView::GetItemRect(int iIndex) const
{
    return IsItemVisible(iIndex) ? visualRect(d->m_pModel->index(iIndex, 0)) : QRect();
}

void FyToolListView::SetItemHeight(int iHeight)
{
    if (iHeight < 1 || iHeight == d->m_iItemHeight)
        return;
    d->m_iItemHeight = iHeight;
    scheduleDelayedItemsLayout();
}

int FyToolListView::GetItemHeight() const
{
    return d->m_iItemHeight;
}

bool FyToolListView::IsValidIndex(int iIndex) const
{
    return iIndex >= 0 && iIndex < d->m_pModel->rowCount();
}

void FyToolListView::UpdateToolTip(int iIndex)
{
    QStandardItem *pItem = d->m_pModel->item(iIndex);
    const QString strOwn = pItem->data(OwnToolTipRole).toString();
    pItem->setData(strOwn.isEmpty() ? pItem->text() : strOwn, Qt::ToolTipRole);
}

void FyToolListView::ShowMovieFrame(int iIndex)
{
    QMovie *pMovie = d->m_movies.value(iIndex);
    if (!pMovie || pMovie->state() != QMovie::Running)
        return;
    d->m_pModel->item(iIndex)->setData(QVariant::fromValue(QIcon(pMovie->currentPixmap())),
                                       Qt::DecorationRole);
}

} // namespace FyGUI
