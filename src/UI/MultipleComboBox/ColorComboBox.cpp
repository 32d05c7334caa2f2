// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/MultipleComboBox/ColorComboBox.h"

#include "UI/StandardItemModel/ItemDataRoles.h"

#include <QColorDialog>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>

namespace UICommonMdl {

// Fills a combo box with recoloured copies of one swatch image, each entry carrying its id under
// ColorIdRole, and can keep a last entry that opens a colour dialog. Activating that entry runs
// OnActivated, which inserts the accepted colour just above it or goes back to the remembered
// entry. The custom entry's row is not stored but worked out from the flag and the entry count, so
// it has to stay last. Swatches are drawn when an entry is inserted, so SetColorSvg comes before
// SetColor.
class CColorComboBoxPrivate
{
public:
    explicit CColorComboBoxPrivate(CColorComboBox *q);

    // The row of the custom entry, -1 while it is off.
    int CustomRow() const;
    void InsertColor(int iIndex, const ColorInfo &info);
    void OnActivated(int iIndex);

    CColorComboBox *const q_ptr;
    bool m_bEnable;
    QString m_strColorSvg;
    bool m_bCustomColor;
    // The entry that was current before the custom one was chosen.
    int m_iLastColorIndex;
    // The colour the dialog opens with: white at first, then the last accepted one.
    QColor m_lastCustomColor;
};

CColorComboBoxPrivate::CColorComboBoxPrivate(CColorComboBox *q)
    : q_ptr(q)
    , m_bEnable(true)
    , m_bCustomColor(false)
    , m_iLastColorIndex(-1)
    , m_lastCustomColor(Qt::white)
{ }

int CColorComboBoxPrivate::CustomRow() const
{
    // With three colours and the custom entry, count() is 4 and the row is 3.
    return m_bCustomColor ? q_ptr->count() - 1 : -1;
}

void CColorComboBoxPrivate::InsertColor(int iIndex, const ColorInfo &info)
{
    QIcon icon;
    icon.addPixmap(q_ptr->GetColorPixmap(info), QIcon::Normal, QIcon::Off);
    q_ptr->insertItem(iIndex, icon, info.strText, QVariant());
    // The row must exist before data can be set on it, so the id follows insertItem.
    q_ptr->setItemData(iIndex, info.nID, ColorIdRole);
}

void CColorComboBoxPrivate::OnActivated(int iIndex)
{
    // CustomRow() is -1 while the entry is off, so without the first test an index of -1 would
    // match it.
    if (iIndex < 0 || iIndex != CustomRow())
        return;
    const QPointer<CColorComboBox> pGuard(q_ptr);
    QColorDialog dialog(m_lastCustomColor, q_ptr);
    dialog.setObjectName(QStringLiteral("dlgCustomColor"));
    // The library's own dialog, the same on every desktop and driven by tests alike.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    const bool bAccepted = dialog.exec() == QDialog::Accepted;
    if (!pGuard)
        return;
    const QColor color = dialog.currentColor();
    // The dialog runs its own event loop, in which SetCustomColorEnabled(false) may be called;
    // then there is no custom row left to insert above.
    if (!bAccepted || !color.isValid() || CustomRow() < 0) {
        q_ptr->setCurrentIndex(m_iLastColorIndex < CustomRow() ? m_iLastColorIndex : -1);
        return;
    }
    m_lastCustomColor = color;
    // Ids 1, 4 and 2 give the new entry id 5. The loop stops before the custom entry, which
    // carries no id.
    int iHighest = 0;
    for (int i = 0; i < CustomRow(); ++i)
        iHighest = std::max(iHighest, q_ptr->itemData(i, ColorIdRole).toInt());
    const ColorInfo info { iHighest + 1, color.name(), color.name() };
    // Read before the insertion, which pushes the custom entry down: with three colours the new
    // one takes row 3 and the custom entry moves to 4.
    const int iRow = CustomRow();
    InsertColor(iRow, info);
    q_ptr->setCurrentIndex(iRow);
    Q_EMIT q_ptr->SignalCustomColorAdded(info.nID, color);
}

CColorComboBox::CColorComboBox(QWidget *parent)
    : FyGUI::FyComboBox(parent)
    , d(std::make_unique<CColorComboBoxPrivate>(this))
{
    connect(this, qOverload<int>(&QComboBox::activated), this,
            [this](int iIndex) { d->OnActivated(iIndex); });
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int iIndex) {
        // The custom row is not remembered, or a cancelled dialog would return to it. Qt emits
        // currentIndexChanged before activated, so OnActivated still finds the earlier entry here.
        if (iIndex != d->CustomRow())
            d->m_iLastColorIndex = iIndex;
    });
}

CColorComboBox::~CColorComboBox() = default;

void CColorComboBox::SetColorSvg(QString strPath)
{
    d->m_strColorSvg = std::move(strPath);
}

void CColorComboBox::SetColor(const QVector<ColorInfo> &colors)
{
    // The row is worked out anew for each colour, as every insertion moves the end; this keeps the
    // order of colors.
    for (const ColorInfo &info : colors)
        d->InsertColor(d->m_bCustomColor ? d->CustomRow() : count(), info);
}

QPixmap CColorComboBox::GetColorPixmap(const ColorInfo &info) const
{
    // Without a swatch file there is nothing to read (QImage would warn about the empty name).
    QImage image
        = (d->m_strColorSvg.isEmpty() ? QImage() : QImage(d->m_strColorSvg))
              .convertToFormat(QImage::Format_RGBA8888_Premultiplied, Qt::NoFormatConversion);
    QColor color;
    if (!info.strColor.isEmpty())
        color.setNamedColor(info.strColor);
    // A colour name that names no colour leaves the image as it is, like an empty one.
    if (color.isValid() && image.width() >= 3) {
        // The one-pixel ring keeps the file's colours as the swatch's outline.
        for (int y = 1; y <= image.height() - 2; ++y) {
            for (int x = 1; x <= image.width() - 2; ++x) {
                // Each pixel's own opacity is carried over, so soft edges stay soft: a pixel with
                // alpha 128 gets the new colour at alpha 128.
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
    // The custom entry has no id and also gives 0.
    return currentData(ColorIdRole).toInt();
}

void CColorComboBox::setComboboxEnable(bool bEnable)
{
    d->m_bEnable = bEnable;
}

void CColorComboBox::SetCustomColorEnabled(bool bOn)
{
    if (d->m_bCustomColor == bOn)
        return;
    if (bOn) {
        // Set before addItem: in an empty combo box the new row becomes current at once, and the
        // handler must already know it as the custom row.
        d->m_bCustomColor = true;
        addItem(tr("Custom…"));
    } else {
        // Read while the flag is on, as CustomRow() gives -1 afterwards. The flag goes off before
        // the removal, or the last colour would pass for the custom row if it became current.
        const int iRow = d->CustomRow();
        d->m_bCustomColor = false;
        removeItem(iRow);
    }
}

bool CColorComboBox::GetCustomColorEnabled() const
{
    return d->m_bCustomColor;
}

void CColorComboBox::mousePressEvent(QMouseEvent *pEvent)
{
    if (!d->m_bEnable) {
        // An ignored press goes on to the parent widget.
        pEvent->ignore();
        return;
    }
    QComboBox::mousePressEvent(pEvent);
}

} // namespace UICommonMdl
