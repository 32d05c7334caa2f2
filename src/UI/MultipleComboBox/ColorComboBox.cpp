#include "UI/MultipleComboBox/ColorComboBox.h"

#include "UI/StandardItemModel/ItemDataRoles.h"

#include <QIcon>
#include <QImage>
#include <QMouseEvent>

namespace UICommonMdl {

CColorComboBox::CColorComboBox(QWidget *parent)
    : FyGUI::FyComboBox(parent)
    , m_bEnable(true)
{ }

CColorComboBox::~CColorComboBox() = default;

void CColorComboBox::SetColorSvg(QString strPath)
{
    m_strColorSvg = std::move(strPath);
}

void CColorComboBox::SetColor(const QVector<ColorInfo> &colors)
{
    for (const ColorInfo &info : colors) {
        QIcon icon;
        icon.addPixmap(GetColorPixmap(info), QIcon::Normal, QIcon::Off);
        const int iIndex = count();
        insertItem(iIndex, icon, info.strText, QVariant());
        setItemData(iIndex, info.nID, ColorIdRole);
    }
}

QPixmap CColorComboBox::GetColorPixmap(const ColorInfo &info) const
{
    // Without a swatch file there is nothing to read (QImage would warn about the empty name).
    QImage image
        = (m_strColorSvg.isEmpty() ? QImage() : QImage(m_strColorSvg))
              .convertToFormat(QImage::Format_RGBA8888_Premultiplied, Qt::NoFormatConversion);
    QColor color;
    if (!info.strColor.isEmpty())
        color.setNamedColor(info.strColor);
    // A colour name that names no colour leaves the image as it is, like an empty one.
    if (color.isValid() && image.width() >= 3) {
        // The one-pixel ring keeps the file's colours as the swatch's outline.
        for (int y = 1; y <= image.height() - 2; ++y) {
            for (int x = 1; x <= image.width() - 2; ++x) {
                const int iAlpha = qAlpha(image.pixel(x, y));
                if (iAlpha == 0)
                    continue;
                QColor pixelColor = color;
                pixelColor.setAlpha(iAlpha);
                image.setPixelColor(x, y, pixelColor);
            }
        }
    }
    return QPixmap::fromImage(image);
}

int CColorComboBox::GetCurrentCheckColorID() const
{
    return currentData(ColorIdRole).toInt();
}

void CColorComboBox::setComboboxEnable(bool bEnable)
{
    m_bEnable = bEnable;
}

void CColorComboBox::mousePressEvent(QMouseEvent *pEvent)
{
    if (!m_bEnable) {
        pEvent->ignore();
        return;
    }
    QComboBox::mousePressEvent(pEvent);
}

} // namespace UICommonMdl
