// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayNative.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/QOSDShowLabel.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayLook.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreenPrivate.h"
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"

#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <utility>

namespace UICommonMdl {

namespace {

// Shows caption records on two fixed pools of labels, one for scrolling and one for static text,
// all children of the screen. CreateCaptions must fill both pools first, because the layout, show
// and hide methods use the entries unchecked. SetOSDInfo sorts the records into two vectors, and a
// record's index there is also the index of its label; records past the pool size get none. The
// layout methods turn record i into geometry, font and colours of label i, both when captions are
// shown and when they are laid out again. Mouse events on the labels come back through one shared
// filter as SignalLabelEvent.
constexpr int OsdLabelCount = FyTVWallDisplayScreenPrivate::OsdLabelCount;

// Out-of-range colour values are the client's fault; they are clamped instead of giving an
// invalid colour or a style sheet Qt rejects.
int clampColor(int32_t iValue)
{
    return std::clamp<int32_t>(iValue, 0, 255);
}

QColor osdTextColor(const FyGUI::StructOSDInfo &struInfo)
{
    return QColor(clampColor(struInfo.iTextRed), clampColor(struInfo.iTextGreen),
                  clampColor(struInfo.iTextBlue));
}

QColor osdBackColor(const FyGUI::StructOSDInfo &struInfo)
{
    return QColor(clampColor(struInfo.iBackRed), clampColor(struInfo.iBackGreen),
                  clampColor(struInfo.iBackBlue));
}

QString latin1(const std::string &str)
{
    // Each byte becomes one character, so the conversion cannot fail; the length is capped because
    // it is passed as an int.
    return QString::fromLatin1(str.data(), static_cast<int>(std::min<size_t>(str.size(), INT_MAX)));
}

// min(line height, width) x font scale / 100, at least one pixel so Qt accepts the size.
int osdFontSize(const FyGUI::StructOSDInfo &struInfo, const QRect &rectArea)
{
    // For text with two line breaks in a caption 60 pixels high before the extra height, three
    // lines get 20 pixels each; at font scale 150 and ample width the size is 30.
    const int64_t nLines = 1 + std::count(struInfo.strText.begin(), struInfo.strText.end(), '\n');
    // OsdRect added CaptionExtraHeight to the rectangle, so it is taken off again before the lines
    // share the height.
    const int64_t nPerLine = (rectArea.height() - DisplayLook::CaptionExtraHeight) / nLines;
    const int64_t nSize = std::min<int64_t>(nPerLine, rectArea.width()) * struInfo.cFontScale / 100;
    return static_cast<int>(std::max<int64_t>(nSize, 1));
}

// The name is compared exactly, case included, and any other name, also an empty one, takes the
// last branch. Only simHei sets a font here; the other cases rename the label, which a style sheet
// can select by object name.
void chooseOsdFont(QLabel *pLabel, const FyGUI::StructOSDInfo &struInfo)
{
    if (struInfo.strFontName == "simHei") {
        QFont font;
        font.setWeight(QFont::Bold);
        pLabel->setFont(font);
    } else if (struInfo.strFontName == "simKai") {
        pLabel->setObjectName(QStringLiteral("KaiStyle"));
    } else {
        pLabel->setObjectName(QStringLiteral("SongStyle"));
    }
}

// Reports the events of the screen's captions. The screen itself cannot filter them: a
// multiple-document area also filters every event of the application, so it would see each
// caption event twice.
class CaptionEventFilter : public QObject
{
public:
    using Handler = std::function<void(QObject *, QEvent *)>;
    CaptionEventFilter(QObject *parent, Handler handler)
        : QObject(parent)
        , m_handler(std::move(handler))
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        m_handler(watched, event);
        // The event is only observed: false lets the label go on handling it.
        return false;
    }

private:
    Handler m_handler;
};

} // namespace

void FyTVWallDisplayScreenPrivate::CreateCaptions()
{
    auto *pCaptionFilter = new CaptionEventFilter(q_ptr, [this](QObject *watched, QEvent *event) {
        // Scrolling and static labels share the range 0 to OsdLabelCount - 1, so a receiver cannot
        // tell the two kinds apart by index. A label already cleared from its pool gives -1 and is
        // not reported.
        const int iLabel = LabelIndex(watched);
        const bool bRightPress = event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton;
        if (iLabel >= 0 && (event->type() == QEvent::MouseButtonDblClick || bRightPress))
            Q_EMIT q_ptr->SignalLabelEvent(iLabel, event);
    });
    for (int i = 0; i < OsdLabelCount; ++i) {
        auto *pLabel = new QOSDShowLabel(q_ptr, i);
        pLabel->setObjectName(QStringLiteral("pOSDLabel%1").arg(i));
        // Hidden explicitly, or Qt would show the empty label together with the screen.
        pLabel->hide();
        pLabel->installEventFilter(pCaptionFilter);
        QObject::connect(pLabel, &QOSDShowLabel::SignalOtherLabelUnSelect, q_ptr,
                         &FyTVWallDisplayScreen::OnOtherLabelUnSelect);
        m_arrLabels[i] = pLabel;
    }
    for (int i = 0; i < OsdLabelCount; ++i) {
        auto *pLabel = new QLabel(q_ptr);
        pLabel->setObjectName(QStringLiteral("pStaticOSDLabel%1").arg(i));
        pLabel->hide();
        pLabel->installEventFilter(pCaptionFilter);
        m_arrStaticLabels[i] = pLabel;
    }
}

// The records stay stored, so ShowOSDInfo and ShowStaticOSDInfo can bring the captions back
// without a new SetOSDInfo.
void FyTVWallDisplayScreenPrivate::HideCaptions()
{
    for (QLabel *pLabel : m_arrLabels)
        pLabel->hide();
    for (QLabel *pLabel : m_arrStaticLabels)
        pLabel->hide();
}

// Has to run while this object still exists: the labels' filter calls into it, whereas labels left
// to the screen's base destructor would go only after the member d is destroyed.
void FyTVWallDisplayScreenPrivate::DeleteCaptions()
{
    // Each entry is cleared before its label goes, so the filters never see a dying label.
    for (QOSDShowLabel *&pLabel : m_arrLabels)
        delete std::exchange(pLabel, nullptr);
    for (QLabel *&pLabel : m_arrStaticLabels)
        delete std::exchange(pLabel, nullptr);
}

int FyTVWallDisplayScreenPrivate::LabelIndex(const QObject *pObject) const
{
    for (int i = 0; i < OsdLabelCount; ++i) {
        if (m_arrStaticLabels[i] == pObject)
            return i;
        // Scrolling label i was created with index i; asking it could reach a label that is
        // being destroyed.
        if (m_arrLabels[i] == pObject)
            return i;
    }
    return -1;
}

// The record's edges are positions on a grid of ExportGridSize units across the screen. With edges
// at a quarter and a half of the grid on a screen 800 pixels wide, x is 200, w is 200 and the last
// column is 399.
QRect FyTVWallDisplayScreenPrivate::OsdRect(const FyGUI::StructOSDInfo &struInfo) const
{
    // Captions live on the screen: edges beyond it are cut to it, so hostile records cannot
    // overflow the arithmetic or ask for huge labels.
    const auto clampUnit = [](int64_t nValue) {
        return std::clamp<int64_t>(nValue, 0, TVWallScaleRule::ExportGridSize);
    };
    const int64_t nW = q_ptr->width();
    const int64_t nH = q_ptr->height();
    const int64_t nLeft = clampUnit(struInfo.nLeft);
    const int64_t nTop = clampUnit(struInfo.nTop);
    const int64_t nRight = clampUnit(struInfo.nRight);
    const int64_t nBottom = clampUnit(struInfo.nBottom);
    // Multiplied before dividing, and in 64 bits, so the integer division does not drop the
    // fraction first.
    const int x = static_cast<int>(nLeft * nW / TVWallScaleRule::ExportGridSize);
    const int y = static_cast<int>(nTop * nH / TVWallScaleRule::ExportGridSize);
    const int w = static_cast<int>((nRight - nLeft) * nW / TVWallScaleRule::ExportGridSize);
    const int h = static_cast<int>((nBottom - nTop) * nH / TVWallScaleRule::ExportGridSize);
    // QRect takes the last pixel inside as its corner, hence the - 1 on both axes.
    return QRect(QPoint(x, y), QPoint(x + w - 1, y + h + DisplayLook::CaptionExtraHeight - 1));
}

// i must be a valid index of both the scrolling records and the label pool.
void FyTVWallDisplayScreenPrivate::LayoutScrollingLabel(size_t i)
{
    const FyGUI::StructOSDInfo &struInfo = m_vecOSDInfo.at(i);
    QOSDShowLabel *pLabel = m_arrLabels[i];
    const QRect rectArea = OsdRect(struInfo);
    pLabel->setGeometry(rectArea);
    pLabel->setStyleSheet(QStringLiteral("font-size: %1px").arg(osdFontSize(struInfo, rectArea)));
    chooseOsdFont(pLabel, struInfo);
    const int iSpeed = struInfo.cScrollSpeed;
    int iAlign = struInfo.cAlign;
    const int iDirection = struInfo.cMoveMode;
    pLabel->setOSDText(latin1(struInfo.strText), osdTextColor(struInfo), osdBackColor(struInfo),
                       iSpeed, iAlign, iDirection);
}

void FyTVWallDisplayScreenPrivate::LayoutStaticLabel(size_t i)
{
    const FyGUI::StructOSDInfo &struInfo = m_vecStaticOSDInfo.at(i);
    QLabel *pLabel = m_arrStaticLabels[i];
    const QRect rectArea = OsdRect(struInfo);
    pLabel->setGeometry(rectArea);
    chooseOsdFont(pLabel, struInfo);
    const QColor colorText = osdTextColor(struInfo);
    const QColor colorBack = osdBackColor(struInfo);
    const QString strStyle = QStringLiteral("font-size: %1px").arg(osdFontSize(struInfo, rectArea))
        + QLatin1Char(';')
        + QStringLiteral("color: rgb(%1, %2, %3)")
              .arg(colorText.red())
              .arg(colorText.green())
              .arg(colorText.blue())
        + QLatin1Char(';')
        + QStringLiteral("background-color: rgb(%1, %2, %3)")
              .arg(colorBack.red())
              .arg(colorBack.green())
              .arg(colorBack.blue());
    switch (struInfo.cAlign) {
    // AlignCenter centres vertically as well; the left and right cases carry no vertical part.
    case 0:
        pLabel->setAlignment(Qt::AlignLeft);
        break;
    case 1:
        pLabel->setAlignment(Qt::AlignCenter);
        break;
    case 2:
        pLabel->setAlignment(Qt::AlignRight);
        break;
    // Another value leaves the label with the alignment it already has.
    default:
        break;
    }
    pLabel->setText(latin1(struInfo.strText));
    pLabel->setStyleSheet(strStyle);
}

// Geometry and font size are pixels derived from the screen's size, so they go stale when it
// changes. The test is isHidden rather than isVisible, so captions that were shown on a screen not
// itself visible are laid out too.
void FyTVWallDisplayScreenPrivate::RelayoutShownCaptions()
{
    for (size_t i = 0; i < std::min<size_t>(m_vecOSDInfo.size(), OsdLabelCount); ++i) {
        if (!m_arrLabels[i]->isHidden())
            LayoutScrollingLabel(i);
    }
    for (size_t i = 0; i < std::min<size_t>(m_vecStaticOSDInfo.size(), OsdLabelCount); ++i) {
        if (!m_arrStaticLabels[i]->isHidden())
            LayoutStaticLabel(i);
    }
}

void FyTVWallDisplayScreenPrivate::HostCaptionsNatively()
{
    // A native window is not see-through over another one without a compositor; asked to be,
    // it may show nothing at all. The ticker paints its whole rectangle while it shows text.
    for (QWidget *pLabel : m_arrLabels) {
        pLabel->setAttribute(Qt::WA_TranslucentBackground, false);
        DisplayNative::MakeNative(pLabel);
    }
    for (QWidget *pLabel : m_arrStaticLabels)
        DisplayNative::MakeNative(pLabel);
}

void FyTVWallDisplayScreen::SetOSDInfo(std::vector<FyGUI::StructOSDInfo> &vecInfos)
{
    d->m_vecOSDInfo.clear();
    d->m_vecStaticOSDInfo.clear();
    for (const FyGUI::StructOSDInfo &struInfo : vecInfos) {
        // The order within each kind is kept: speeds 5, 0, 3 give scrolling records 0 and 1 and
        // static record 0.
        if (struInfo.cScrollSpeed != 0)
            d->m_vecOSDInfo.push_back(struInfo);
        else
            d->m_vecStaticOSDInfo.push_back(struInfo);
    }
    // Static captions go first: showing raises each label, so the scrolling ones shown afterwards
    // lie above them.
    if (!d->m_vecStaticOSDInfo.empty())
        ShowStaticOSDInfo();
    if (!d->m_vecOSDInfo.empty())
        ShowOSDInfo();
    update();
}

void FyTVWallDisplayScreen::ShowOSDInfo()
{
    const size_t nCount = std::min<size_t>(d->m_vecOSDInfo.size(), OsdLabelCount);
    for (size_t i = 0; i < nCount; ++i) {
        // Laid out before it is shown, so the label does not appear with its previous place and
        // text.
        d->LayoutScrollingLabel(i);
        d->m_arrLabels[i]->show();
        d->m_arrLabels[i]->raise();
    }
}

void FyTVWallDisplayScreen::ShowStaticOSDInfo()
{
    const size_t nCount = std::min<size_t>(d->m_vecStaticOSDInfo.size(), OsdLabelCount);
    for (size_t i = 0; i < nCount; ++i) {
        d->LayoutStaticLabel(i);
        d->m_arrStaticLabels[i]->show();
        d->m_arrStaticLabels[i]->raise();
    }
}

void FyTVWallDisplayScreen::OnOtherLabelUnSelect(bool, int)
{
    // Captions keep no selection of their own; the slot stays for clients connecting by name.
}

} // namespace UICommonMdl
