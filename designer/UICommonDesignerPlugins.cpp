// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UICommonDesignerPlugins.h"

#include "DesignerWidget.h"

#include "UI/DateCalendar/DateCalendar.h"
#include "UI/LineEdit/LineEditEx.h"
#include "UI/LineEdit/LineEditWithDirButton.h"
#include "UI/MultipleComboBox/CheckComboBox.h"
#include "UI/MultipleComboBox/ColorComboBox.h"
#include "UI/MultipleComboBox/MultipleComboBox.h"
#include "UI/MultipleComboBox/SearchComboBox.h"
#include "UI/NavigationBar/NavigationBarCtrl.h"
#include "UI/PageFlipCtrl/IpAddrEdit.h"
#include "UI/PasswordEdit/PasswordEdit.h"
#include "UI/PasswordStrength/PasswordStrength.h"
#include "UI/PersonImage/PersonImage.h"
#include "UI/PushButton/ImpPushButton.h"
#include "UI/PushButton/NoImpPushButton.h"
#include "UI/RequiredEdit/RequiredEdit.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"
#include "UI/VolumeWnd/VolumeButton.h"
#include "ui/combobox/RvComboBox.h"

namespace UICommonMdl {

namespace {

const QSize FieldSize(160, 28);
const QSize PushButtonSize(88, 30);

template<typename Widget>
DesignerWidgetInfo describe(const char *pszClass, const char *pszInclude, const char *pszObject,
                            const char *pszIcon, const QSize &size, const char *pszToolTip,
                            const char *pszWhatsThis)
{
    return { QStringLiteral("UICommonMdl::") + QLatin1String(pszClass),
             QLatin1String(pszInclude),
             QLatin1String(pszObject),
             QLatin1String(pszIcon),
             size,
             QLatin1String(pszToolTip),
             QLatin1String(pszWhatsThis),
             [](QWidget *parent) -> QWidget * { return new Widget(parent); } };
}

} // namespace

UICommonDesignerPlugins::UICommonDesignerPlugins(QObject *parent)
    : QObject(parent)
{
    const DesignerWidgetInfo infos[] = {
        describe<FyTVWallOperateWnd>(
            "FyTVWallOperateWnd", "UI/TVWallOperateWnd/TVWallOperateWnd.h", "tvWallOperateWnd",
            "TVWallOperateWnd", QSize(640, 360), "TV wall with screens and display windows",
            "Lays out a video wall's monitors as screens and lets the operator open, move, resize "
            "and bind display windows. Call SetShowMode(0) for the editing view or "
            "SetShowMode(1) for the live view before adding screens."),
        describe<CCheckComboBox>(
            "CCheckComboBox", "UI/MultipleComboBox/CheckComboBox.h", "checkComboBox",
            "CheckComboBox", FieldSize, "Combo box whose pop-up is a check-box list",
            "Shows the checked entries of its pop-up list as its single item text."),
        describe<CMultipleComboBox>(
            "CMultipleComboBox", "UI/MultipleComboBox/MultipleComboBox.h", "multipleComboBox",
            "MultipleComboBox", FieldSize, "Combo box for choosing several entries by id",
            "Its pop-up lists check-box rows with an optional all row; the chosen entries are "
            "named in one line of text."),
        describe<CSearchComboBox>(
            "CSearchComboBox", "UI/MultipleComboBox/SearchComboBox.h", "searchComboBox",
            "SearchComboBox", FieldSize, "Combo box with a searchable pop-up list",
            "Its pop-up holds a search field above the list and shows only the entries that "
            "match what the user types."),
        describe<CColorComboBox>(
            "CColorComboBox", "UI/MultipleComboBox/ColorComboBox.h", "colorComboBox",
            "ColorComboBox", FieldSize, "Combo box for choosing a colour",
            "Offers a list of colour swatches with their names; each entry carries a colour id "
            "that the client reads back."),
        describe<RvComboBox>("RvComboBox", "ui/combobox/RvComboBox.h", "rvComboBox", "RvComboBox",
                             FieldSize, "Combo box with a read-only field",
                             "A click on its read-only field opens or closes the pop-up; every "
                             "mouse press is reported by a signal."),
        describe<CNavigationBarCtrl>(
            "CNavigationBarCtrl", "UI/NavigationBar/NavigationBarCtrl.h", "navigationBarCtrl",
            "NavigationBarCtrl", QSize(92, 649), "Collapsible navigation bar",
            "An icon bar that folds and unfolds, with a slide-out shade panel of labelled "
            "entries."),
        describe<QIpAddrEdit>("QIpAddrEdit", "UI/PageFlipCtrl/IpAddrEdit.h", "ipAddrEdit",
                              "IpAddrEdit", FieldSize, "IPv4 address editor",
                              "Four number fields of a dotted IPv4 address; typing moves on "
                              "from one number to the next, with hints in a tip bubble."),
        describe<CPasswordEdit>(
            "CPasswordEdit", "UI/PasswordEdit/PasswordEdit.h", "passwordEdit", "PasswordEdit",
            FieldSize, "Password entry",
            "A required field that masks its text and does not let a password be pasted in."),
        describe<CPasswordStrength>(
            "CPasswordStrength", "UI/PasswordStrength/PasswordStrength.h", "passwordStrength",
            "PasswordStrength", QSize(150, 20), "Password strength meter",
            "Shows a strength level of 1 to 3 that the client computes and sets."),
        describe<FyLineEditEx>("FyLineEditEx", "UI/LineEdit/LineEditEx.h", "lineEditEx",
                               "LineEditEx", FieldSize,
                               "Required field whose star follows its height",
                               "A line edit marked as a required field by a red star in front "
                               "of its text; the star keeps to the edit's height."),
        describe<CRequiredEdit>(
            "CRequiredEdit", "UI/RequiredEdit/RequiredEdit.h", "requiredEdit", "RequiredEdit",
            FieldSize, "Required field",
            "A line edit marked as a required field by a red star in front of its text."),
        describe<FyLineEditWithDirButton>(
            "FyLineEditWithDirButton", "UI/LineEdit/LineEditWithDirButton.h",
            "lineEditWithDirButton", "LineEditWithDirButton", QSize(240, 28),
            "Path field with a folder button",
            "A line edit whose folder button fills it from a file or directory dialog."),
        describe<FyImpPushButton>("FyImpPushButton", "UI/PushButton/ImpPushButton.h",
                                  "impPushButton", "ImpPushButton", PushButtonSize,
                                  "Push button for the main action",
                                  "The highlighted push button of a form, such as OK or Save."),
        describe<RvNoImpPushButton>("RvNoImpPushButton", "UI/PushButton/NoImpPushButton.h",
                                    "noImpPushButton", "NoImpPushButton", PushButtonSize,
                                    "Push button for a secondary action",
                                    "The plain push button of a form, such as Cancel."),
        describe<FyVolumeButton>("FyVolumeButton", "UI/VolumeWnd/VolumeButton.h", "volumeButton",
                                 "VolumeButton", QSize(24, 24), "Volume button",
                                 "Pops up a volume slider with a mute toggle and reports the "
                                 "volume (0 to 100) and whether sound is on."),
        describe<RvDateCalendar>(
            "RvDateCalendar", "UI/DateCalendar/DateCalendar.h", "dateCalendar", "DateCalendar",
            QSize(240, 28), "Date or date-range picker",
            "A checkable button showing the chosen range; pressing it opens a calendar pop-up "
            "beside it."),
        describe<RvPersonImage>(
            "RvPersonImage", "UI/PersonImage/PersonImage.h", "personImage", "PersonImage",
            QSize(160, 200), "Person photo with action buttons",
            "Shows a person's photo and, while the mouse is over it, buttons to upload, capture, "
            "read an ID card, delete or turn to the other picture."),
    };
    for (const DesignerWidgetInfo &info : infos)
        m_widgets.append(new UICommonDesignerWidget(info, this));
}

QList<QDesignerCustomWidgetInterface *> UICommonDesignerPlugins::customWidgets() const
{
    return m_widgets;
}

} // namespace UICommonMdl
