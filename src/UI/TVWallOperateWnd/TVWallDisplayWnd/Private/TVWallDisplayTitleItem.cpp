// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayTitleItem.h"

#include "UI/Common/CommonFun.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayLook.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"

#include "FyGui/FyWindowTitleLabel.h"

#include <QHBoxLayout>
#include <QPainter>

namespace UICommonMdl {

class FyTVWallDisplayTitleItemPrivate
{
public:
    // Both are children of the bar, which deletes them; these pointers own nothing.
    FyGUI::FyWindowTitleLabel *m_pTitleLabel = nullptr;
    QHBoxLayout *m_pLayout = nullptr;
};

FyTVWallDisplayTitleItem::FyTVWallDisplayTitleItem(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<FyTVWallDisplayTitleItemPrivate>())
{
    d->m_pTitleLabel = new FyGUI::FyWindowTitleLabel(this);
    d->m_pLayout = new QHBoxLayout(this);
    d->m_pTitleLabel->setObjectName(QStringLiteral("pTitleLabel"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The stretch gives the label the spare width, so what AddWidget appends with stretch 0 is
    // pushed to the right end.
    policy.setHorizontalStretch(1);
    d->m_pTitleLabel->setSizePolicy(policy);
    d->m_pLayout->addWidget(d->m_pTitleLabel);
    // On a screen the screen's sheet styles the bar (see FyTVWallDisplayScreen); a bar of a
    // window without a screen styles itself.
    for (QWidget *pAncestor = parent; pAncestor; pAncestor = pAncestor->parentWidget()) {
        // The ancestors are walked once, at construction: a bar moved under a screen later keeps
        // its own sheet. FyTVWallDisplayWindow joins its screen before it makes the bar, so the
        // walk finds the screen.
        if (qobject_cast<FyTVWallDisplayScreen *>(pAncestor))
            return;
    }
    CommonFun::SetStyleSheet(this, QStringLiteral("TVWallOperateWnd"), DisplayLook::TitleSheetFile,
                             QString());
}

FyTVWallDisplayTitleItem::~FyTVWallDisplayTitleItem() = default;

void FyTVWallDisplayTitleItem::SetTitle(const QString &strTitle)
{
    d->m_pTitleLabel->SetTitleText(strTitle);
}

QString FyTVWallDisplayTitleItem::GetTitle() const
{
    return d->m_pTitleLabel->GetTitleText();
}

void FyTVWallDisplayTitleItem::SetTitleAlignment(Qt::Alignment alignment)
{
    d->m_pTitleLabel->setAlignment(alignment);
}

void FyTVWallDisplayTitleItem::AddWidget(QWidget *pWidget)
{
    // Appended after what the layout already holds, so the order of calls sets the order along the
    // bar. The layout also makes the widget a child of the bar.
    d->m_pLayout->addWidget(pWidget, 0);
}

void FyTVWallDisplayTitleItem::AddLayout(QLayout *pLayout)
{
    d->m_pLayout->addLayout(pLayout);
}

void FyTVWallDisplayTitleItem::SetLayoutContentsMargins(int iLeft, int iTop, int iRight,
                                                        int iBottom)
{
    d->m_pLayout->setContentsMargins(iLeft, iTop, iRight, iBottom);
}

void FyTVWallDisplayTitleItem::SetLayoutSpacing(int iSpacing)
{
    d->m_pLayout->setSpacing(iSpacing);
}

void FyTVWallDisplayTitleItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Leaves a ring one pixel wide unpainted: a bar of 100 by 24 is filled from (1, 1) to (98,
    // 22).
    painter.fillRect(QRect(1, 1, width() - 2, height() - 2), DisplayLook::TitleFill);
}

void FyTVWallDisplayTitleItem::enterEvent(EnterEvent *pEvent)
{
    // A widget without a cursor of its own shows its parent's, and QMdiSubWindow sets resize
    // cursors on itself; an arrow set here keeps those off the bar.
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(pEvent);
}

} // namespace UICommonMdl
