#include "UI/MultipleComboBox/Private/PopupListSetup.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>

namespace UICommonMdl {
namespace PopupListSetup {

void ConfigureList(QAbstractItemView *pView)
{
    pView->setAcceptDrops(false);
    pView->setDragEnabled(false);
    pView->setDragDropMode(QAbstractItemView::NoDragDrop);
    pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pView->setDropIndicatorShown(true);
    pView->setAutoScroll(false);
    pView->setTextElideMode(Qt::ElideNone);
}

void ShowSingleText(QComboBox *pComboBox, const QString &strText)
{
    pComboBox->clear();
    pComboBox->insertItem(pComboBox->count(), QIcon(), strText, QVariant());
}

void FollowWidth(QWidget *pPopup, const QComboBox *pComboBox)
{
    if (pPopup)
        pPopup->setFixedWidth(pComboBox->width());
}

} // namespace PopupListSetup
} // namespace UICommonMdl
