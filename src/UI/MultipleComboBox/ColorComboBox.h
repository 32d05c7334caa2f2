// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyComboBox.h"

#include <QPixmap>
#include <QString>
#include <QVector>

namespace UICommonMdl {

// One colour of a CColorComboBox.
struct ColorInfo
{
    int nID = 0;
    QString strText;
    // Any form QColor::setNamedColor accepts; empty leaves the swatch image as it is.
    QString strColor;
};

// A combo box of colours: each entry shows the one swatch image recoloured in its colour and
// carries a colour id. While locked, clicks do not open it.
class UICOMMONMODULE_EXPORT CColorComboBox : public FyGUI::FyComboBox
{
    Q_OBJECT
public:
    explicit CColorComboBox(QWidget *parent = nullptr);
    ~CColorComboBox() override;

    // Used for the entries added afterwards.
    void SetColorSvg(QString strPath);
    void SetColor(const QVector<ColorInfo> &colors);
    QPixmap GetColorPixmap(const ColorInfo &info) const;
    int GetCurrentCheckColorID() const;
    void setComboboxEnable(bool bEnable);

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;

private:
    bool m_bEnable;
    QString m_strColorSvg;

    Q_DISABLE_COPY(CColorComboBox)
};

} // namespace UICommonMdl
