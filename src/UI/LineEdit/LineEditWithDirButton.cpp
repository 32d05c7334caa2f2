// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/LineEdit/LineEditWithDirButton.h"

#include "UI/Common/CommonFun.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

namespace UICommonMdl {

namespace {
constexpr int ButtonIconSize = 20;
// The button square reaches this far left of the right edge and above and below the centre.
constexpr int ButtonReach = 21;
constexpr int ButtonHalfHeight = 10;
constexpr int TextRightMargin = 20;

// A style builds its folder icon from six pictures decoded anew at every call. Without an icon
// theme or a style sheet that could name another, the icon is fixed for the style's lifetime.
QIcon StyleDirIcon(QStyle *pStyle)
{
    if (!QIcon::themeName().isEmpty() || pStyle->inherits("QStyleSheetStyle"))
        return pStyle->standardIcon(QStyle::SP_DirIcon);
    static QPointer<QStyle> s_pStyle;
    static QIcon s_icon;
    if (s_pStyle != pStyle) {
        // The pixmaps must not outlive the application.
        if (s_icon.isNull())
            qAddPostRoutine([] { s_icon = QIcon(); });
        s_icon = pStyle->standardIcon(QStyle::SP_DirIcon);
        s_pStyle = pStyle;
    }
    return s_icon;
}
} // namespace

class FyLineEditWithDirButtonPrivate
{
public:
    QToolButton *m_pDirButton = nullptr;
    FyLineEditWithDirButton::DialogType_e m_eDialogType = FyLineEditWithDirButton::OpenFileDialog;
    QString m_strCaption;
    QString m_strFilter;
    QString m_strDir;
    QFileDialog::Options m_options = QFileDialog::ShowDirsOnly;
};

FyLineEditWithDirButton::FyLineEditWithDirButton(QWidget *parent)
    : FyGUI::FyLineEdit(parent)
    , d(std::make_unique<FyLineEditWithDirButtonPrivate>())
{
    // The icon is the edit's style's own, asked before the edit's sheet takes over its style.
    const QIcon dirIcon = StyleDirIcon(style());
    // Styled before the button exists, so that the button is styled once, when it is polished.
    CommonFun::SetStyleSheet(this, QStringLiteral("LineEdit"));
    d->m_pDirButton = new QToolButton(this);
    d->m_pDirButton->setObjectName(QStringLiteral("FyLineEditWithDirButton--m_pDirButton"));
    d->m_pDirButton->setIcon(dirIcon);
    d->m_pDirButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    d->m_pDirButton->setStyleSheet(QStringLiteral("background:transparent;border-style:solid;"));
    d->m_pDirButton->setAutoRaise(true);
    d->m_pDirButton->setIconSize(QSize(ButtonIconSize, ButtonIconSize));
    d->m_pDirButton->setCursor(Qt::ArrowCursor);
    d->m_pDirButton->setAccessibleName(tr("Browse"));
    d->m_pDirButton->setAccessibleDescription(tr("Opens a dialog to choose the path"));
    connect(d->m_pDirButton, &QToolButton::clicked, this,
            &FyLineEditWithDirButton::onDirButtonClicked);

    setTextMargins(0, 0, TextRightMargin, 0);
}

FyLineEditWithDirButton::~FyLineEditWithDirButton() = default;

void FyLineEditWithDirButton::SetDialogType(DialogType_e eType)
{
    d->m_eDialogType = eType;
}

void FyLineEditWithDirButton::SetOpenFile(const QString &strCaption, const QString &strDir,
                                          const QString &strFilter)
{
    d->m_strCaption = strCaption;
    d->m_strDir = strDir;
    d->m_strFilter = strFilter;
}

void FyLineEditWithDirButton::SetSaveFile(const QString &strCaption, const QString &strDir,
                                          const QString &strFilter)
{
    d->m_strCaption = strCaption;
    d->m_strDir = strDir;
    d->m_strFilter = strFilter;
}

void FyLineEditWithDirButton::SetSelectDirectory(const QString &strCaption, const QString &strDir,
                                                 QFileDialog::Option eOption)
{
    d->m_strCaption = strCaption;
    d->m_strDir = strDir;
    d->m_options = eOption;
}

void FyLineEditWithDirButton::resizeEvent(QResizeEvent *pEvent)
{
    FyGUI::FyLineEdit::resizeEvent(pEvent);
    const int iCentre = (height() - 1) / 2;
    d->m_pDirButton->setGeometry(QRect(QPoint(width() - ButtonReach, iCentre - ButtonHalfHeight),
                                       QPoint(width() - 1, iCentre + ButtonHalfHeight)));
}

QString FyLineEditWithDirButton::ExecDialog(DialogType_e eType, const QString &strCaption,
                                            const QString &strDir, const QString &strFilter,
                                            QFileDialog::Options options)
{
    switch (eType) {
    case DirectoryDialog:
        return QFileDialog::getExistingDirectory(this, strCaption, strDir, options);
    case SaveFileDialog:
        return QFileDialog::getSaveFileName(this, strCaption, strDir, strFilter);
    case OpenFileDialog:
        return QFileDialog::getOpenFileName(this, strCaption, strDir, strFilter);
    }
    return QString();
}

void FyLineEditWithDirButton::onDirButtonClicked()
{
    if (d->m_eDialogType < OpenFileDialog || d->m_eDialogType > DirectoryDialog)
        return;
    const QString strPath
        = ExecDialog(d->m_eDialogType, d->m_strCaption, d->m_strDir, d->m_strFilter, d->m_options);
    if (!strPath.isEmpty())
        setText(strPath);
}

} // namespace UICommonMdl
