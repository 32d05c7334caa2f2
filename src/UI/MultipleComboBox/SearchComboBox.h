// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyCustomComboBox.h"

#include <QVariant>

#include <memory>

namespace UICommonMdl {

class CSearchComboBoxPrivate;

/**
 * A single-choice combo box whose pop-up can be searched; choosing an entry shows its text and
 * closes the pop-up. Up, Down and Enter in the search field pick a result from the keyboard.
 *
 * \code
 * auto *pCombo = new CSearchComboBox(pParent);
 * pCombo->AppendItem(tr("Lobby camera"), 1);
 * pCombo->SetFilterCaseSensitivity(Qt::CaseInsensitive); // "lobby" finds "Lobby camera"
 * \endcode
 */
class UICOMMONMODULE_EXPORT CSearchComboBox : public FyGUI::FyCustomComboBox
{
    Q_OBJECT
    /// \since 1.1
    Q_PROPERTY(Qt::CaseSensitivity filterCaseSensitivity READ GetFilterCaseSensitivity WRITE
                   SetFilterCaseSensitivity)
    /// \since 1.1
    Q_PROPERTY(QString noMatchText READ GetNoMatchText WRITE SetNoMatchText)
public:
    explicit CSearchComboBox(QWidget *parent = nullptr);
    ~CSearchComboBox() override;

    /// Makes the search pop-up (once), sizes it to the combo box's width and installs it; the
    /// constructor calls it.
    void InitView();
    /// Appends an entry with text and data (1 hides it during a search).
    void AppendItem(const QString &strText, const QVariant &data);
    /// Removes every entry.
    void RemoveAllItem();

    /// Whether the search tells upper from lower case. Default Qt::CaseSensitive; a change
    /// filters the entries again at once.
    /// \since 1.1
    void SetFilterCaseSensitivity(Qt::CaseSensitivity eSensitivity);
    /// \since 1.1
    Qt::CaseSensitivity GetFilterCaseSensitivity() const;
    /// The text the pop-up's list shows while a search finds nothing. Default tr("No matching
    /// entries"); an empty text shows nothing.
    /// \since 1.1
    void SetNoMatchText(const QString &strText);
    /// \since 1.1
    QString GetNoMatchText() const;

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private Q_SLOTS:
    void OnItemSelect(const QString &strName);

private:
    const std::unique_ptr<CSearchComboBoxPrivate> d;

    Q_DISABLE_COPY(CSearchComboBox)
};

} // namespace UICommonMdl
