#include "UI/QREncode/DisplayQRcodeDlg.h"

#include "UI/Common/CommonFun.h"
#include "UI/QREncode/ui_DisplayQRcodeDlg.h"

#include <QImage>
#include <QTimer>

#include <qrencode.h>

namespace UICommonMdl {

namespace {
constexpr int MinimumVersion = 2;
constexpr int DialogWidth = 400;
constexpr int DialogHeight = 300;
} // namespace

class CDisplayQRcodeDlgPrivate
{
public:
    const std::unique_ptr<Ui_CDisplayQRcodeDlg> m_pUi = std::make_unique<Ui_CDisplayQRcodeDlg>();
    QTimer *m_pRefreshTimer = nullptr;
    QString m_strInitValue;
};

CDisplayQRcodeDlg::CDisplayQRcodeDlg(QWidget *parent)
    : FyGUI::FyDialog(parent, 1)
    , d(std::make_unique<CDisplayQRcodeDlgPrivate>())
{
    SetTitle(tr("Display QRcode"));
    resize(DialogWidth, DialogHeight);
    setObjectName(QStringLiteral("CDisplayQRcodeDlg"));

    d->m_pRefreshTimer = new QTimer(this);
    d->m_pRefreshTimer->setObjectName(QStringLiteral("m_pRefreshTimer"));
    d->m_pRefreshTimer->setInterval(RefreshIntervalMs);
    connect(d->m_pRefreshTimer, &QTimer::timeout, this, &CDisplayQRcodeDlg::OnRefreshTimeout);

    CommonFun::SetStyleSheet(this, QStringLiteral("QREncode"), QString(), QString());

    // Built after the sheet is set, so that the form is styled once, when it is polished.
    d->m_pUi->setupUi(GetCentralWidget());
    // Scanners need light space around the symbol whatever the skin paints around it.
    d->m_pUi->wgtBk->setMinimumSize(SymbolSide + 2 * QuietZone, SymbolSide + 2 * QuietZone);
    QPalette palette = d->m_pUi->wgtBk->palette();
    palette.setColor(QPalette::Window, Qt::white);
    d->m_pUi->wgtBk->setPalette(palette);
    d->m_pUi->wgtBk->setAutoFillBackground(true);
}

// The form class is complete only here, and the unique_ptr needs that to delete it.
CDisplayQRcodeDlg::~CDisplayQRcodeDlg() = default;

void CDisplayQRcodeDlg::SetQRCodeValue(const QString &strValue, const QString &strInitValue)
{
    d->m_pRefreshTimer->stop();
    d->m_strInitValue = strInitValue;
    if (strValue.isEmpty())
        return;
    CreateShowRCodeImage(strValue);
    d->m_pRefreshTimer->start();
}

void CDisplayQRcodeDlg::CreateShowRCodeImage(const QString &strValue)
{
    if (strValue.isEmpty())
        return;
    const QPixmap pixmap = CreateQRcode(strValue);
    if (!pixmap.isNull())
        d->m_pUi->m_labQRcode->setPixmap(pixmap);
}

QPixmap CDisplayQRcodeDlg::CreateQRcode(const QString &strValue)
{
    if (strValue.isEmpty())
        return QPixmap();
    const QByteArray bytes = strValue.toUtf8();
    // The encoder reads up to the first zero byte; it would show a shorter text than given.
    if (bytes.contains('\0'))
        return QPixmap();
    // The version is a minimum: the library picks a larger one when the text needs it, and returns
    // null when none fits.
    QRcode *pCode
        = QRcode_encodeString(bytes.constData(), MinimumVersion, QR_ECLEVEL_H, QR_MODE_8, 1);
    if (!pCode)
        return QPixmap();
    const int iWidth = pCode->width;
    QImage image(iWidth, iWidth, QImage::Format_Indexed8);
    image.setColorTable({ qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(0, 0, 0) });
    image.fill(0);
    for (int y = 0; y < iWidth; ++y) {
        // Image rows are padded to four bytes, so each is fetched by scanLine: 25 modules occupy
        // 28 bytes, while the encoder's rows follow one another without padding.
        uchar *pLine = image.scanLine(y);
        const unsigned char *pModules = pCode->data + y * iWidth;
        // The lowest bit of a module byte tells dark from light; the other bits describe its role
        // in the symbol.
        for (int x = 0; x < iWidth; ++x)
            pLine[x] = (pModules[x] & 0x1) ? 1 : 0;
    }
    QRcode_free(pCode);
    // Fast scaling keeps the edges hard. Version 2 has 25 modules, so each becomes 8 pixels; 29
    // modules give a mix of 6 and 7.
    return QPixmap::fromImage(image.scaledToWidth(SymbolSide, Qt::FastTransformation));
}

void CDisplayQRcodeDlg::OnRefreshTimeout()
{
    Q_EMIT SignalRefreshTimeout(d->m_strInitValue);
}

} // namespace UICommonMdl
