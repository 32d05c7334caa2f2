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
    /// The kind of a row, stored in ItemKindRole.
    enum RowKind_e {
        RowKind_Item = 0, ///< an ordinary row, with the in-row buttons
        RowKind_Add = 1, ///< the add row (SignalAddClicked)
        RowKind_Management = 2, ///< the management row (SignalManagementClicked)
        RowKind_Config = 3, ///< the config row (SignalConfigClicked)
    };
    /// The in-row buttons, as bits to OR together: edit, delete, the on/off switch and the caller's
    /// two buttons.
    enum BtnType_e {
        BtnType_Edit = 1, ///< the edit button
        BtnType_Delete = 2, ///< the delete button
        BtnType_Switch = 4, ///< the on/off switch (ItemSwitchRole)
        BtnType_UserDefineA = 8, ///< the caller's first button (SetUserDefinePixmap)
        BtnType_UserDefineB = 16, ///< the caller's second button (SetUserDefinePixmap)
    };

    /// A button's tool tip and the picture that sets its place in the row.
    struct ToolTipInfo
    {
        QString strToolTip; /**< The tool tip text. */
        QPixmap pixmap; /**< The button's picture. */
    };
    /// A button a press may hit: its picture, its BtnType_e bit and the row's id.
    struct MouseInfo
    {
        QPixmap pixmap; /**< The button's picture. */
        int iBtnType = 0; /**< The button's BtnType_e bit. */
        QVariant id; /**< The row's id (ItemIdRole). */
    };

    /** iBtnTypes: the OR of the BtnType_e bits every ordinary row offers. */
    CEditComboxDelegate(QObject *parent, int iBtnTypes);
    ~CEditComboxDelegate() override;

    /** Types other than BtnType_UserDefineA and BtnType_UserDefineB are ignored. */
    void SetUserDefinePixmap(const QPixmap &pixmap, const QString &strToolTip, int iBtnType);
    /// True (the default): the buttons show only on the row under the pointer; false: on every row.
    void ShowBtnByHover(bool bShow);
    /// When on, a press on a row's delete button first asks, in a modal message box (object
    /// name "msgDeleteConfirmation") naming the row's text, whether to delete it;
    /// SignalBtnClicked(id, BtnType_Delete) follows only when the answer is Yes (No is the
    /// default answer) and the row still exists. Default off: the press reports at once.
    /// \since 1.1
    void SetDeleteConfirmation(bool bOn);
    /// \since 1.1
    bool GetDeleteConfirmation() const;

    /// Draws the row, then its buttons at the right end.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    /// Reports presses on the buttons and on the add, management and config rows.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    /// The rectangle of pixmap iOffset pixels left of rect's right edge, centred vertically; a null
    /// QRect for a null pixmap.
    QRect CalculatePixmapRect(const QRect &rect, const QPixmap &pixmap, int iOffset) const;
    /// Draws pixmaps right to left at the right end of rect; null pixmaps keep their place empty.
    /// Nothing without a painter.
    void DrawPixmap(QPainter *painter, const QRect &rect, const QVector<QPixmap> &pixmaps) const;
    /// Emits SignalBtnClicked with the id and type of the button of infos under pos, if any.
    void HandleMousePress(const QRect &rect, const QPoint &pos, const QVector<MouseInfo> &infos);
    /// Whether pos lies on one of the buttons laid out in rect.
    bool ShowHandCursor(const QRect &rect, const QPoint &pos,
                        const QVector<QPixmap> &pixmaps) const;
    /// The tool tip of the button of infos under pos; empty when none is.
    QString GetShowToolTip(const QRect &rect, const QPoint &pos,
                           const QVector<ToolTipInfo> &infos) const;
    /// The on or off switch picture for the row's ItemSwitchRole; null for an invalid index.
    QPixmap GetSwitchPixmap(const QModelIndex &index) const;

public Q_SLOTS:
    bool helpEvent(QHelpEvent *pEvent, QAbstractItemView *pView,
                   const QStyleOptionViewItem &optionItem, const QModelIndex &miItem) override;
    /// Shows the pointing hand while the pointer is over a button.
    void hoverEvent(QHoverEvent *pHoverEvent, QAbstractItemView *pView,
                    const QStyleOptionViewItem &optionItem, const QModelIndex &miItem);

Q_SIGNALS:
    /// The button enumBtnType (a BtnType_e bit) of the row with id id was pressed.
    void SignalBtnClicked(QVariant id, int enumBtnType);
    /// The add row was pressed.
    void SignalAddClicked();
    /// The management row was pressed.
    void SignalManagementClicked();
    /// The config row was pressed.
    void SignalConfigClicked();

private:
    const std::unique_ptr<CEditComboxDelegatePrivate> d;

    Q_DISABLE_COPY(CEditComboxDelegate)
};

} // namespace UICommonMdl
