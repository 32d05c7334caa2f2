// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "EventLog.h"
#include "GalleryRegistry.h"

#include "FyGui/FyDir.h"
#include "FyGui/FySkinVersion.h"
#include "UI/Common/CommonFun.h"
#include "UI/Common/TarnStyle.h"
#include "Util/QCommon.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

using UICommonMdl::CommonFun;

// Shows what the skin helpers resolve to and which images the skin folder holds. The first section
// calls each helper with fixed sample arguments and lists the results as selectable text, so a
// wrong base folder is visible at once. The second walks the folder of one module for PNG files
// and lays them out as a grid of thumbnails. Both read their values once while the widget is
// built, so a widget that is already built does not follow a later change.
GALLERY_SECTION(skinPaths, "skin", 10, "Base folder and skin")
{
    Q_UNUSED(context);
    auto *pWidget = new QWidget;
    auto *pForm = new QFormLayout(pWidget);
    auto addRow = [pForm](const QString &strName, const QString &strValue) {
        auto *pValue = new QLabel(strValue);
        pValue->setTextInteractionFlags(Qt::TextSelectableByMouse);
        pForm->addRow(strName, pValue);
    };
    addRow(QObject::tr("FyDir::GetCurrentPath()"), FyGUI::FyDir::GetCurrentPath());
    addRow(QObject::tr("GetSkinVersion()"), FyGUI::GetSkinVersion());
    addRow(QObject::tr("CommonFun::GetSkinPath(\"UICommonModule\", \"TVWallOperateWnd/Close.png\")"),
           CommonFun::GetSkinPath(QStringLiteral("UICommonModule"),
                                  QStringLiteral("TVWallOperateWnd/Close.png")));
    addRow(QObject::tr("CommonFun::GetSkinPathEx(\"FyGui\")"),
           CommonFun::GetSkinPathEx(QStringLiteral("FyGui")));
    addRow(QObject::tr("Tarn::GetSkinPath(\"UICommonModule/PasswordStrength\", \"keystrength-bg.png\")"),
           Tarn::GetSkinPath(QStringLiteral("UICommonModule/PasswordStrength"),
                             QStringLiteral("keystrength-bg.png")));
    addRow(QObject::tr("QCommon::HostToWebSkinName(skin)"),
           Tarn::QCommon::HostToWebSkinName(FyGUI::GetSkinVersion()));
    addRow(QObject::tr("QCommon::DevicePixelRatio()"),
           QString::number(Tarn::QCommon::DevicePixelRatio()));
    return pWidget;
}

GALLERY_SECTION(skinImages, "skin", 20, "Images of the active skin")
{
    Q_UNUSED(context);
    auto *pWidget = new QWidget;
    auto *pGrid = new QGridLayout(pWidget);
    const QString strRoot = CommonFun::GetSkinPath(QStringLiteral("UICommonModule"), QString());
    QDirIterator it(strRoot, { QStringLiteral("*.png") }, QDir::Files,
                    QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << it.next();
    // QDirIterator promises no order, so the paths are sorted to keep each image in the same cell
    // from run to run.
    files.sort();
    int iCell = 0;
    for (const QString &strFile : qAsConst(files)) {
        auto *pIcon = new QLabel;
        const QPixmap pixmap(strFile);
        // Only images beyond 64 pixels are scaled, so small ones stay sharp: 128 x 32 becomes 64 x
        // 16, while 16 x 16 is shown as it is.
        pIcon->setPixmap(pixmap.width() > 64 || pixmap.height() > 64
                             ? pixmap.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : pixmap);
        pIcon->setToolTip(QDir(strRoot).relativeFilePath(strFile));
        pIcon->setAlignment(Qt::AlignCenter);
        pIcon->setMinimumSize(72, 72);
        // Twelve images to a row: image 13, counted from 0, lands in row 1, column 1.
        pGrid->addWidget(pIcon, iCell / 12, iCell % 12);
        ++iCell;
    }
    if (files.isEmpty())
        pGrid->addWidget(new QLabel(QObject::tr("No images found under %1").arg(strRoot)), 0, 0);
    return pWidget;
}
