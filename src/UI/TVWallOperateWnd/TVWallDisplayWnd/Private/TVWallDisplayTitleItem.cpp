// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayTitleItem.h"

#include "UI/Common/CommonFun.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayLook.h"

#include "FyGui/FyWindowTitleLabel.h"

#include <QHBoxLayout>
#include <QPainter>

namespace UICommonMdl {

FyTVWallDisplayTitleItem::FyTVWallDisplayTitleItem(QWidget *parent)
    : QWidget(parent)
    , m_pTitleLabel(new FyGUI::FyWindowTitleLabel(this))
    , m_pLayout(new QHBoxLayout(this))
{
    m_pTitleLabel->setObjectName(QStringLiteral("pTitleLabel"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHorizontalStretch(1);
    m_pTitleLabel->setSizePolicy(policy);
    m_pLayout->addWidget(m_pTitleLabel);
    CommonFun::SetStyleSheet(this, QStringLiteral("TVWallOperateWnd"), QString(), QString());
}

void FyTVWallDisplayTitleItem::SetTitle(const QString &strTitle)
{
    m_pTitleLabel->SetTitleText(strTitle);
}

QString FyTVWallDisplayTitleItem::GetTitle() const
{
    return m_pTitleLabel->GetTitleText();
}

void FyTVWallDisplayTitleItem::SetTitleAlignment(Qt::Alignment alignment)
{
    m_pTitleLabel->setAlignment(alignment);
}

void FyTVWallDisplayTitleItem::AddWidget(QWidget *pWidget)
{
    m_pLayout->addWidget(pWidget, 0);
}

void FyTVWallDisplayTitleItem::AddLayout(QLayout *pLayout)
{
    m_pLayout->addLayout(pLayout);
}

void FyTVWallDisplayTitleItem::SetLayoutContentsMargins(int iLeft, int iTop, int iRight,
                                                        int iBottom)
{
    m_pLayout->setContentsMargins(iLeft, iTop, iRight, iBottom);
}

void FyTVWallDisplayTitleItem::SetLayoutSpacing(int iSpacing)
{
    m_pLayout->setSpacing(iSpacing);
}

void FyTVWallDisplayTitleItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRect(1, 1, width() - 2, height() - 2), DisplayLook::TitleFill);
}

void FyTVWallDisplayTitleItem::enterEvent(EnterEvent *pEvent)
{
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(pEvent);
}

} // namespace UICommonMdl
