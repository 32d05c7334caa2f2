// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyCustomComboBox.h"

#include <QVariant>
#include <QVector>

namespace UICommonMdl {

class CMultiplePopView;

// A combo box for choosing several entries by id; it shows the chosen entries' texts as its
// only item.
class UICOMMONMODULE_EXPORT CMultipleComboBox : public FyGUI::FyCustomComboBox
{
    Q_OBJECT
public:
    enum ItemType_e {
        ItemType_Normal = 0,
        ItemType_All = 1,
    };

    explicit CMultipleComboBox(QWidget *parent = nullptr);
    ~CMultipleComboBox() override;

    void InitView();
    void AppendItem(const QString &strText, const QVariant &id, ItemType_e type = ItemType_Normal);
    void SetSelectIndex(const QVector<QVariant> &ids);
    void GetSelectIndex(QVector<QVariant> &ids) const;
    void Clear();
    void ClearData();

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private Q_SLOTS:
    void OnItemSelect(const QString &strName);

private:
    CMultiplePopView *m_pTreeWidget;

    Q_DISABLE_COPY(CMultipleComboBox)
};

} // namespace UICommonMdl
