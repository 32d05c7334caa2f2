// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyBaseViewItemDelegate.h"

#include <QPixmap>
#include <QVariant>
#include <QVector>

#include <memory>

class QAbstractItemView;
class QHoverEvent;

namespace UICommonMdl {

class CEditComboxDelegatePrivate;

/**
 * Draws in-row icon buttons (two of the caller's, edit, delete, an on/off switch) at the right
 * end of ordinary rows and the add, management and config rows; reports presses on them, shows
 * their tool tips and a pointing hand over them.
 */
class UICOMMONMODULE_EXPORT CEditComboxDelegate : public FyGUI::FyBaseViewItemDelegate
{
    Q_OBJECT
    /// \since 1.1
    Q_PROPERTY(bool deleteConfirmation READ GetDeleteConfirmation WRITE SetDeleteConfirmation)
public:
    enum RowKind_e {
        RowKind_Item = 0,
        RowKind_Add = 1,
        RowKind_Management = 2,
        RowKind_Config = 3,
    };
    enum BtnType_e {
        BtnType_Edit = 1,
        BtnType_Delete = 2,
        BtnType_Switch = 4,
        BtnType_UserDefineA = 8,
        BtnType_UserDefineB = 16,
    };

    struct ToolTipInfo
    {
        QString strToolTip;
        QPixmap pixmap;
    };
    struct MouseInfo
    {
        QPixmap pixmap;
        int iBtnType = 0;
        QVariant id;
    };

    /** iBtnTypes: the OR of the BtnType_e bits every ordinary row offers. */
    CEditComboxDelegate(QObject *parent, int iBtnTypes);
    ~CEditComboxDelegate() override;

    /** Types other than BtnType_UserDefineA and BtnType_UserDefineB are ignored. */
    void SetUserDefinePixmap(const QPixmap &pixmap, const QString &strToolTip, int iBtnType);
    void ShowBtnByHover(bool bShow);
    /// When on, a press on a row's delete button first asks, in a modal message box (object
    /// name "msgDeleteConfirmation") naming the row's text, whether to delete it;
    /// SignalBtnClicked(id, BtnType_Delete) follows only when the answer is Yes (No is the
    /// default answer) and the row still exists. Default off: the press reports at once.
    /// \since 1.1
    void SetDeleteConfirmation(bool bOn);
    /// \since 1.1
    bool GetDeleteConfirmation() const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    QRect CalculatePixmapRect(const QRect &rect, const QPixmap &pixmap, int iOffset) const;
    void DrawPixmap(QPainter *painter, const QRect &rect, const QVector<QPixmap> &pixmaps) const;
    void HandleMousePress(const QRect &rect, const QPoint &pos, const QVector<MouseInfo> &infos);
    bool ShowHandCursor(const QRect &rect, const QPoint &pos,
                        const QVector<QPixmap> &pixmaps) const;
    QString GetShowToolTip(const QRect &rect, const QPoint &pos,
                           const QVector<ToolTipInfo> &infos) const;
    QPixmap GetSwitchPixmap(const QModelIndex &index) const;

public Q_SLOTS:
    bool helpEvent(QHelpEvent *pEvent, QAbstractItemView *pView,
                   const QStyleOptionViewItem &optionItem, const QModelIndex &miItem) override;
    void hoverEvent(QHoverEvent *pHoverEvent, QAbstractItemView *pView,
                    const QStyleOptionViewItem &optionItem, const QModelIndex &miItem);

Q_SIGNALS:
    void SignalBtnClicked(QVariant id, int enumBtnType);
    void SignalAddClicked();
    void SignalManagementClicked();
    void SignalConfigClicked();

private:
    const std::unique_ptr<CEditComboxDelegatePrivate> d;

    Q_DISABLE_COPY(CEditComboxDelegate)
};

} // namespace UICommonMdl
