#include "UI/MultipleComboBox/SearchComboBox.h"

#include "UI/MultipleComboBox/Private/PopupListSetup.h"
#include "UI/MultipleComboBox/SearchBoxListView.h"

#include <QResizeEvent>

namespace UICommonMdl {

CSearchComboBox::CSearchComboBox(QWidget *parent)
    : FyGUI::FyCustomComboBox(parent)
    , m_pSearchBoxListView(nullptr)
{
    setAccessibleName(tr("Search"));
    InitView();
}

CSearchComboBox::~CSearchComboBox() = default;

void CSearchComboBox::InitView()
{
    if (!m_pSearchBoxListView) {
        m_pSearchBoxListView = new CSearchBoxListView(this);
        connect(m_pSearchBoxListView, &CSearchBoxListView::SignalItemClicked, this,
                &CSearchComboBox::OnItemSelect);
    }
    m_pSearchBoxListView->setObjectName(QStringLiteral("m_pSearchBoxListView"));
    const int iWidth = width();
    m_pSearchBoxListView->setFixedWidth(iWidth);
    // The pop-up starts as tall as the combo box is wide.
    m_pSearchBoxListView->setMinimumHeight(iWidth);
    SetPopupContainer(m_pSearchBoxListView);
}

void CSearchComboBox::AppendItem(const QString &strText, const QVariant &data)
{
    if (m_pSearchBoxListView)
        m_pSearchBoxListView->AppendItem(strText, data);
}

void CSearchComboBox::RemoveAllItem()
{
    if (m_pSearchBoxListView)
        m_pSearchBoxListView->RemoveAllItem();
}

void CSearchComboBox::resizeEvent(QResizeEvent *pEvent)
{
    QComboBox::resizeEvent(pEvent);
    PopupListSetup::FollowWidth(m_pSearchBoxListView, this);
}

void CSearchComboBox::OnItemSelect(const QString &strName)
{
    PopupListSetup::ShowSingleText(this, strName);
    hidePopup();
}

} // namespace UICommonMdl
