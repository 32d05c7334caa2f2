// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyDialog.h"

#include <QPixmap>
#include <QString>

#include <memory>

class QTimer;

namespace UICommonMdl {

class CDisplayQRcodeDlgPrivate;
class Ui_CDisplayQRcodeDlg;

/**
 * Shows a text as a QR-code symbol (a pairing or download code for a phone) and asks its
 * owner for a new text every two minutes.
 */
class UICOMMONMODULE_EXPORT CDisplayQRcodeDlg : public FyGUI::FyDialog
{
    Q_OBJECT
public:
    /**
     * How long a shown text lasts before SignalRefreshTimeout asks for a new one, in milliseconds
     * (two minutes).
     */
    static constexpr int RefreshIntervalMs = 120000;
    /** The width and height of the symbol, in pixels. */
    static constexpr int SymbolSide = 200;
    /**
     * White margin kept around the symbol for scanners: four modules of the smallest symbol
     * the dialog makes (version 2, 25 modules on 200 pixels).
     */
    static constexpr int QuietZone = 32;

    /** Creates the dialog without a symbol and without a running refresh. */
    explicit CDisplayQRcodeDlg(QWidget *parent = nullptr);
    ~CDisplayQRcodeDlg() override;

    /**
     * Shows strValue and restarts the two minutes; an empty value only stops the refresh.
     * strInitValue comes back with every SignalRefreshTimeout.
     */
    void SetQRCodeValue(const QString &strValue, const QString &strInitValue);
    /** An empty text or a failed encoding keeps the picture shown. */
    void CreateShowRCodeImage(const QString &strValue);
    /**
     * The symbol (UTF-8, version 2 or more, level H) as a 200-pixel-wide image without
     * quiet zone, or a null pixmap when the text is empty, holds a zero character or is too
     * long for any version.
     */
    static QPixmap CreateQRcode(const QString &strValue);

Q_SIGNALS:
    /**
     * The shown text is two minutes old; strInitValue is the one given to SetQRCodeValue. The
     * client answers with SetQRCodeValue.
     */
    void SignalRefreshTimeout(const QString &strInitValue);

private Q_SLOTS:
    void OnRefreshTimeout();

private:
    Q_DISABLE_COPY(CDisplayQRcodeDlg)

    const std::unique_ptr<CDisplayQRcodeDlgPrivate> d;
};

} // namespace UICommonMdl
