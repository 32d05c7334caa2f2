// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/MultipleComboBox/SearchBoxListView.h"

#include "UI/Common/CommonFun.h"
#include "UI/MultipleComboBox/ListView.h"
#include "UI/MultipleComboBox/Private/PopupListNavigator.h"
#include "UI/MultipleComboBox/Private/PopupListSetup.h"
#include "UI/StandardItemModel/ItemDataRoles.h"

#include "FyGui/FySearchEdit.h"
#include "FyGui/FyStandardItemModel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace UICommonMdl {

namespace {
// Serves as both minimum and maximum height, so the list alone takes up extra height of the
// pop-up.
const int SearchEditHeight = 24;
}

// Widgets and models behind the pop-up. Entries are stored in m_pModel, m_pProxyModel lets through
// those that match the search, and m_pListView shows the proxy, so the rows counted here are
// results, not stored entries.
class CSearchBoxListViewPrivate
{
public:
    explicit CSearchBoxListViewPrivate(CSearchBoxListView *q);

    // Shows the no-match text while a search finds nothing, and highlights the first result.
    void FollowResults();

    CSearchBoxListView *const q_ptr;
    FyGUI::FyListView *m_pListView;
    // Made without a parent, like m_pProxyModel, so ~CSearchBoxListView has to delete both.
    FyGUI::FyStandardItemModel *m_pModel;
    FyGUI::FySearchEdit *m_pSearchEdit;
    CSearchBoxSortFilterProxyModel *m_pProxyModel;
    PopupListNavigator *m_pNavigator;
    QLabel *m_pNoMatchLabel;
};

CSearchBoxListViewPrivate::CSearchBoxListViewPrivate(CSearchBoxListView *q)
    : q_ptr(q)
    , m_pListView(nullptr)
    , m_pModel(new FyGUI::FyStandardItemModel)
    , m_pSearchEdit(nullptr)
    , m_pProxyModel(new CSearchBoxSortFilterProxyModel)
    , m_pNavigator(nullptr)
    , m_pNoMatchLabel(nullptr)
{ }

// Checks the proxy and the label but not m_pListView or m_pNavigator, so the constructor has to
// create those two before it connects a signal to this method.
void CSearchBoxListViewPrivate::FollowResults()
{
    if (!m_pProxyModel || !m_pNoMatchLabel)
        return;
    // Without a search text an empty list is just empty, and an empty label text means nothing is
    // to be shown; both keep the label hidden.
    const bool bNothingFound = !m_pProxyModel->FilterText().isEmpty()
        && m_pProxyModel->rowCount() == 0 && !m_pNoMatchLabel->text().isEmpty();
    m_pNoMatchLabel->setGeometry(m_pListView->viewport()->rect());
    m_pNoMatchLabel->setVisible(bNothingFound);
    // A row already highlighted is kept. The first result is taken only when there is none, so a
    // model change does not move the user's choice back to the top.
    if (m_pNavigator->CurrentRow() < 0 && m_pProxyModel->rowCount() > 0
        && !m_pProxyModel->FilterText().isEmpty())
        m_pNavigator->SetCurrentRow(0);
}

CSearchBoxListView::CSearchBoxListView(QWidget *parent)
    : FyGUI::FyComboBoxPopupContainer(parent)
    , d(std::make_unique<CSearchBoxListViewPrivate>(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *pPanel = new QWidget(this);
    pPanel->setObjectName(QStringLiteral("wgtTop"));
    d->m_pListView = new FyGUI::FyListView(pPanel);
    d->m_pListView->setObjectName(QStringLiteral("m_pListView"));
    PopupListSetup::ConfigureList(d->m_pListView);
    d->m_pProxyModel->setSourceModel(d->m_pModel);
    d->m_pProxyModel->setFilterKeyColumn(0);
    d->m_pListView->setModel(d->m_pProxyModel);
    connect(d->m_pListView, &QAbstractItemView::pressed, this, &CSearchBoxListView::OnItemPress);
    d->m_pNavigator = new PopupListNavigator(
        this, d->m_pListView,
        [this](const QModelIndex &index) {
            Q_EMIT SignalItemClicked(index.data(Qt::DisplayRole).toString());
        },
        false);

    d->m_pNoMatchLabel = new QLabel(tr("No matching entries"), d->m_pListView->viewport());
    d->m_pNoMatchLabel->setObjectName(QStringLiteral("lblNoMatch"));
    d->m_pNoMatchLabel->setAlignment(Qt::AlignCenter);
    d->m_pNoMatchLabel->setWordWrap(true);
    d->m_pNoMatchLabel->setEnabled(false);
    d->m_pNoMatchLabel->hide();
    // The text covers the list's viewport at whatever size the pop-up takes.
    d->m_pListView->viewport()->installEventFilter(this);
    // Filtering reaches the view as inserted or removed rows, clearing the source as a reset, so
    // FollowResults listens to each kind.
    for (auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(d->m_pProxyModel, signal, this, [this] { d->FollowResults(); });
    connect(d->m_pProxyModel, &QAbstractItemModel::modelReset, this,
            [this] { d->FollowResults(); });
    connect(d->m_pProxyModel, &QAbstractItemModel::layoutChanged, this,
            [this] { d->FollowResults(); });

    d->m_pSearchEdit = new FyGUI::FySearchEdit(pPanel);
    d->m_pSearchEdit->setObjectName(QStringLiteral("m_pSearchEdit"));
    d->m_pSearchEdit->setMinimumHeight(SearchEditHeight);
    d->m_pSearchEdit->setMaximumHeight(SearchEditHeight);
    connect(d->m_pSearchEdit, &FyGUI::FySearchEdit::SignalSearchBtnClicked, this,
            &CSearchBoxListView::OnSearchBtnClicked);
    d->m_pNavigator->WatchField(d->m_pSearchEdit);
    // A text not searched for yet leaves Enter to the field, which searches with it.
    connect(d->m_pSearchEdit, &QLineEdit::textChanged, this, [this](const QString &strText) {
        // With "cam" searched and "came" typed the texts differ and the highlight goes;
        // OnSearchBtnClicked brings one back after the new search.
        if (d->m_pProxyModel && strText != d->m_pProxyModel->FilterText())
            d->m_pNavigator->SetCurrentRow(-1);
    });
    auto *pSearchLayout = new QHBoxLayout;
    pSearchLayout->setSpacing(0);
    pSearchLayout->setContentsMargins(5, 1, 5, 1);
    pSearchLayout->addWidget(d->m_pSearchEdit);

    auto *pPanelLayout = new QVBoxLayout(pPanel);
    pPanelLayout->setSpacing(0);
    pPanelLayout->setContentsMargins(1, 1, 1, 1);
    pPanelLayout->addLayout(pSearchLayout);
    pPanelLayout->addWidget(d->m_pListView);
    auto *pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(pPanel);

    setObjectName(QStringLiteral("CSearchBoxListView"));
    CommonFun::SetStyleSheet(this, QStringLiteral("UICommonModule/MultipleComboBox"), QString(),
                             QStringLiteral("UICommonModule/MultipleComboBox"));
}

CSearchBoxListView::~CSearchBoxListView()
{
    d->m_pNavigator->Detach();
    // Cut before the models go, so that no late signal runs FollowResults during destruction. The
    // view then gives up the proxy before it is deleted, and the proxy goes before the source
    // model it reads from.
    disconnect(d->m_pProxyModel, nullptr, this, nullptr);
    d->m_pListView->setModel(nullptr);
    delete d->m_pProxyModel;
    d->m_pProxyModel = nullptr;
    delete d->m_pModel;
    d->m_pModel = nullptr;
}

void CSearchBoxListView::AppendItem(const QString &strText, const QVariant &data)
{
    if (!d->m_pModel)
        return;
    auto *pItem = new QStandardItem(strText);
    // Enabled alone: the entry can be pressed but is neither selectable nor editable.
    pItem->setFlags(Qt::ItemIsEnabled);
    // Set before appendRow, so filterAcceptsRow already finds the data when the proxy first judges
    // the new row.
    pItem->setData(data, SearchItemDataRole);
    d->m_pModel->appendRow(pItem);
}

// The search text stays in force, so entries appended afterwards are still filtered by it.
void CSearchBoxListView::RemoveAllItem()
{
    if (d->m_pModel)
        d->m_pModel->clear();
}

void CSearchBoxListView::SetFilterCaseSensitivity(Qt::CaseSensitivity eSensitivity)
{
    if (d->m_pProxyModel)
        d->m_pProxyModel->setFilterCaseSensitivity(eSensitivity);
}

Qt::CaseSensitivity CSearchBoxListView::GetFilterCaseSensitivity() const
{
    return d->m_pProxyModel ? d->m_pProxyModel->filterCaseSensitivity() : Qt::CaseSensitive;
}

void CSearchBoxListView::SetNoMatchText(const QString &strText)
{
    if (d->m_pNoMatchLabel->text() == strText)
        return;
    d->m_pNoMatchLabel->setText(strText);
    // An empty text keeps the label hidden, so a change made during a search without results has
    // to take effect now.
    d->FollowResults();
}

QString CSearchBoxListView::GetNoMatchText() const
{
    return d->m_pNoMatchLabel->text();
}

void CSearchBoxListView::showEvent(QShowEvent *pEvent)
{
    FyGUI::FyComboBoxPopupContainer::showEvent(pEvent);
    // The operator types the search right after opening.
    d->m_pSearchEdit->setFocus(Qt::PopupFocusReason);
    // Nothing here clears the filter, so an earlier search can still be in force on reopening and
    // needs its label and highlight brought up to date.
    d->FollowResults();
}

bool CSearchBoxListView::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // The viewport already has its new size when this event arrives, so FollowResults can read it
    // from rect().
    if (pEvent->type() == QEvent::Resize && d->m_pListView
        && pWatched == d->m_pListView->viewport())
        d->FollowResults();
    return FyGUI::FyComboBoxPopupContainer::eventFilter(pWatched, pEvent);
}

void CSearchBoxListView::OnSearchBtnClicked(QString &strText)
{
    if (!d->m_pProxyModel)
        return;
    d->m_pProxyModel->SetFilterText(strText);
    // A search that leaves the same rows emits no row signal, yet typing has dropped the
    // highlight, so the direct call is needed to restore it.
    d->FollowResults();
}

// Passes on the display text alone, so entries with equal texts look the same to the receiver.
void CSearchBoxListView::OnItemPress(QModelIndex index)
{
    if (index.isValid())
        Q_EMIT SignalItemClicked(index.data(Qt::DisplayRole).toString());
}

} // namespace UICommonMdl
