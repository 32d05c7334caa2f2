// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyComboBox.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QVector>

#include <memory>

namespace UICommonMdl {

class CColorComboBoxPrivate;

/** One colour of a CColorComboBox. */
struct ColorInfo
{
    int nID = 0; /**< The colour id the entry carries. */
    QString strText; /**< The entry's text. */
    /** Any form QColor::setNamedColor accepts; empty leaves the swatch image as it is. */
    QString strColor;
};

/**
 * A combo box of colours: each entry shows the one swatch image recoloured in its colour and
 * carries a colour id. While locked, clicks do not open it.
 *
 * \code
 * auto *pCombo = new CColorComboBox(pParent);
 * pCombo->SetColorSvg(strSwatchPath);
 * pCombo->SetColor({ { 1, tr("Alarm red"), QStringLiteral("#d94c4c") } });
 * pCombo->SetCustomColorEnabled(true); // a last "Custom…" entry opens a colour dialog
 * \endcode
 */
class UICOMMONMODULE_EXPORT CColorComboBox : public FyGUI::FyComboBox
{
    Q_OBJECT
    /// \since 1.1
    Q_PROPERTY(bool customColorEnabled READ GetCustomColorEnabled WRITE SetCustomColorEnabled)
public:
    explicit CColorComboBox(QWidget *parent = nullptr);
    ~CColorComboBox() override;

    /** Used for the entries added afterwards. */
    void SetColorSvg(QString strPath);
    /** Appends the entries; while the custom entry is on they go in above it. */
    void SetColor(const QVector<ColorInfo> &colors);
    /**
     * The swatch image recoloured inside its one-pixel outline in info's colour; the image as it
     * is for an empty or unknown colour, null without a readable swatch file.
     */
    QPixmap GetColorPixmap(const ColorInfo &info) const;
    /** The current entry's colour id; 0 when there is none. */
    int GetCurrentCheckColorID() const;
    /** Unlocks (true, the default) or locks the combo box; while locked, clicks do not open it. */
    void setComboboxEnable(bool bEnable);

    /// Adds (true) or removes (false) a last entry tr("Custom…"). Choosing it by mouse or
    /// keyboard opens a QColorDialog (object name "dlgCustomColor"); an accepted colour becomes
    /// a new entry above the custom one, named by the colour (\#rrggbb), with the id one above
    /// the highest id in the list (1 in an empty list), and is made current; a cancelled dialog
    /// makes the entry current again that was current before. Default off.
    /// \since 1.1
    void SetCustomColorEnabled(bool bOn);
    /// \since 1.1
    bool GetCustomColorEnabled() const;

Q_SIGNALS:
    /// A colour chosen in the dialog was added as the entry with the id nID.
    /// \since 1.1
    void SignalCustomColorAdded(int nID, const QColor &color);

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;

private:
    const std::unique_ptr<CColorComboBoxPrivate> d;

    Q_DISABLE_COPY(CColorComboBox)
};

} // namespace UICommonMdl
