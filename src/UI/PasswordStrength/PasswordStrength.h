// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QFrame>
#include <QPixmap>

namespace UICommonMdl {

// Shows a password strength level of 1 (weak) to 3 (strong) with the skin's images; the
// client rates the password and sets the level.
class UICOMMONMODULE_EXPORT CPasswordStrength : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int strength READ GetStrength WRITE SetStrength)
public:
    explicit CPasswordStrength(QWidget *parent = nullptr);

    // Levels below 1 show nothing, levels above 3 show the strong image.
    void SetStrength(int iStrength);
    int GetStrength() const { return m_iStrength; }

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    int m_iStrength = 0;
    QPixmap m_pixBackground;
    QPixmap m_pixLevel1;
    QPixmap m_pixLevel2;
    QPixmap m_pixLevel3;

    Q_DISABLE_COPY(CPasswordStrength)
};

} // namespace UICommonMdl
