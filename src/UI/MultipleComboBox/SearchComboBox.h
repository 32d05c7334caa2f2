// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyCustomComboBox.h"

#include <QVariant>

namespace UICommonMdl {

class CSearchBoxListView;

// A single-choice combo box whose pop-up can be searched; choosing an entry shows its text and
// closes the pop-up.
class UICOMMONMODULE_EXPORT CSearchComboBox : public FyGUI::FyCustomComboBox
{
    Q_OBJECT
public:
    explicit CSearchComboBox(QWidget *parent = nullptr);
    ~CSearchComboBox() override;

    void InitView();
    void AppendItem(const QString &strText, const QVariant &data);
    void RemoveAllItem();

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private Q_SLOTS:
    void OnItemSelect(const QString &strName);

private:
    CSearchBoxListView *m_pSearchBoxListView;

    Q_DISABLE_COPY(CSearchComboBox)
};

} // namespace UICommonMdl
