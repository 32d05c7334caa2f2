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

#include <utility>

namespace UICommonMdl {

namespace {

// Builds the entries that Designer shows in its widget box. The constructor fills a local table
// with one describe call per widget class, and describe takes both the factory and the meta object
// from its template argument. Each record is then copied, given its starting numbers where needed,
// and moved into a UICommonDesignerWidget, which later answers Designer's questions from it. The
// finished entries stay in m_widgets, which customWidgets hands out, so the whole list exists as
// soon as the plugin is constructed.
const QSize FieldSize(160, 28);
// Both push buttons share this size; the volume button passes its own 24 by 24. Sizes end up as
// the geometry of a newly placed widget.
const QSize PushButtonSize(88, 30);

// Designer's widget box sorts by group and shows the display name, which fits where the
// qualified class name would be cut.
const char *const TVWallGroup = "UICommonModule: TV Wall";
const char *const ComboBoxGroup = "UICommonModule: Combo Boxes";
// Equal text is what puts entries under one heading, wherever they stand in the table: the date
// picker comes after the buttons and still joins the inputs.
const char *const InputGroup = "UICommonModule: Inputs";
const char *const ButtonGroup = "UICommonModule: Buttons";
const char *const PanelGroup = "UICommonModule: Panels";

// The template argument and pszClass must name the same class, as the first decides what Designer
// creates and the second what uic writes into the generated code. Widget needs a constructor that
// accepts a parent pointer, and its own Q_OBJECT: without that, staticMetaObject would be the base
// class's, and the base's properties would be taken for the widget's own.
template<typename Widget>
DesignerWidgetInfo describe(const char *pszClass, const char *pszDisplayName, const char *pszGroup,
                            const char *pszInclude, const char *pszObject, const char *pszIcon,
                            const QSize &size, const char *pszToolTip, const char *pszWhatsThis)
{
    // The values fill DesignerWidgetInfo by position, so their order must follow its members; most
    // are strings, and a swapped pair would still compile. The namespace is added here, turning
    // "CCheckComboBox" into "UICommonMdl::CCheckComboBox", so callers pass the bare name. The
    // texts are read as Latin-1, which means UTF-8 letters outside ASCII would come out garbled.
    // The last empty braces leave initialNumbers empty.
    return { QStringLiteral("UICommonMdl::") + QLatin1String(pszClass),
             QLatin1String(pszDisplayName),
             QLatin1String(pszGroup),
             QLatin1String(pszInclude),
             QLatin1String(pszObject),
             QLatin1String(pszIcon),
             size,
             QLatin1String(pszToolTip),
             QLatin1String(pszWhatsThis),
             [](QWidget *parent) -> QWidget * { return new Widget(parent); },
             &Widget::staticMetaObject,
             {} };
}

} // namespace

UICommonDesignerPlugins::UICommonDesignerPlugins(QObject *parent)
    : QObject(parent)
{
    // Each call gives the class, display name, group, header, object name, icon name, size, tool
    // tip and longer help, in that order. The header is the path uic writes in its include line,
    // so it must be reachable from the client's include folders. The object name becomes a member
    // name in uic's code and must be a valid C++ identifier, such as checkComboBox. The icon name
    // needs a png of that name among the resources. Long texts are split into adjacent literals,
    // which join without a gap, so each piece carries its own space.
    const DesignerWidgetInfo infos[] = {
        describe<FyTVWallOperateWnd>(
            "FyTVWallOperateWnd", "TV Wall", TVWallGroup, "UI/TVWallOperateWnd/TVWallOperateWnd.h",
            "tvWallOperateWnd", "TVWallOperateWnd", QSize(640, 360),
            "TV wall with screens and display windows",
            "Lays out a video wall's monitors as screens and lets the operator open, move, resize "
            "and bind display windows. Call SetShowMode(0) for the editing view or "
            "SetShowMode(1) for the live view before adding screens."),
        describe<CCheckComboBox>(
            "CCheckComboBox", "Check Combo Box", ComboBoxGroup,
            "UI/MultipleComboBox/CheckComboBox.h", "checkComboBox", "CheckComboBox", FieldSize,
            "Combo box whose pop-up is a check-box list",
            "Shows the checked entries of its pop-up list as its single item text."),
        describe<CMultipleComboBox>(
            "CMultipleComboBox", "Multiple Choice Combo Box", ComboBoxGroup,
            "UI/MultipleComboBox/MultipleComboBox.h", "multipleComboBox", "MultipleComboBox",
            FieldSize, "Combo box for choosing several entries by id",
            "Its pop-up lists check-box rows with an optional all row; the chosen entries are "
            "named in one line of text."),
        describe<CSearchComboBox>(
            "CSearchComboBox", "Search Combo Box", ComboBoxGroup,
            "UI/MultipleComboBox/SearchComboBox.h", "searchComboBox", "SearchComboBox", FieldSize,
            "Combo box with a searchable pop-up list",
            "Its pop-up holds a search field above the list and shows only the entries that "
            "match what the user types."),
        describe<CColorComboBox>(
            "CColorComboBox", "Colour Combo Box", ComboBoxGroup,
            "UI/MultipleComboBox/ColorComboBox.h", "colorComboBox", "ColorComboBox", FieldSize,
            "Combo box for choosing a colour",
            "Offers a list of colour swatches with their names; each entry carries a colour id "
            "that the client reads back."),
        describe<RvComboBox>("RvComboBox", "Read-only Combo Box", ComboBoxGroup,
                             "ui/combobox/RvComboBox.h", "rvComboBox", "RvComboBox", FieldSize,
                             "Combo box with a read-only field",
                             "A click on its read-only field opens or closes the pop-up; every "
                             "mouse press is reported by a signal."),
        describe<CNavigationBarCtrl>(
            "CNavigationBarCtrl", "Navigation Bar", PanelGroup,
            "UI/NavigationBar/NavigationBarCtrl.h", "navigationBarCtrl", "NavigationBarCtrl",
            QSize(92, 649), "Collapsible navigation bar",
            "An icon bar that folds and unfolds, with a slide-out shade panel of labelled "
            "entries."),
        describe<QIpAddrEdit>("QIpAddrEdit", "IPv4 Address Edit", InputGroup,
                              "UI/PageFlipCtrl/IpAddrEdit.h", "ipAddrEdit", "IpAddrEdit", FieldSize,
                              "IPv4 address editor",
                              "Four number fields of a dotted IPv4 address; typing moves on "
                              "from one number to the next, with hints in a tip bubble."),
        describe<CPasswordEdit>(
            "CPasswordEdit", "Password Edit", InputGroup, "UI/PasswordEdit/PasswordEdit.h",
            "passwordEdit", "PasswordEdit", FieldSize, "Password entry",
            "A required field that masks its text and does not let a password be pasted in."),
        describe<CPasswordStrength>(
            "CPasswordStrength", "Password Strength", InputGroup,
            "UI/PasswordStrength/PasswordStrength.h", "passwordStrength", "PasswordStrength",
            QSize(150, 20), "Password strength meter",
            "Shows a strength level of 1 to 3 that the client computes and sets."),
        describe<FyLineEditEx>("FyLineEditEx", "Required Edit (Scaled Star)", InputGroup,
                               "UI/LineEdit/LineEditEx.h", "lineEditEx", "LineEditEx", FieldSize,
                               "Required field whose star follows its height",
                               "A line edit marked as a required field by a red star in front "
                               "of its text; the star keeps to the edit's height."),
        describe<CRequiredEdit>(
            "CRequiredEdit", "Required Edit", InputGroup, "UI/RequiredEdit/RequiredEdit.h",
            "requiredEdit", "RequiredEdit", FieldSize, "Required field",
            "A line edit marked as a required field by a red star in front of its text."),
        describe<FyLineEditWithDirButton>(
            "FyLineEditWithDirButton", "Path Edit", InputGroup,
            "UI/LineEdit/LineEditWithDirButton.h", "lineEditWithDirButton", "LineEditWithDirButton",
            QSize(240, 28), "Path field with a folder button",
            "A line edit whose folder button fills it from a file or directory dialog."),
        describe<FyImpPushButton>("FyImpPushButton", "Main Push Button", ButtonGroup,
                                  "UI/PushButton/ImpPushButton.h", "impPushButton", "ImpPushButton",
                                  PushButtonSize, "Push button for the main action",
                                  "The highlighted push button of a form, such as OK or Save."),
        describe<RvNoImpPushButton>("RvNoImpPushButton", "Secondary Push Button", ButtonGroup,
                                    "UI/PushButton/NoImpPushButton.h", "noImpPushButton",
                                    "NoImpPushButton", PushButtonSize,
                                    "Push button for a secondary action",
                                    "The plain push button of a form, such as Cancel."),
        describe<FyVolumeButton>("FyVolumeButton", "Volume Button", ButtonGroup,
                                 "UI/VolumeWnd/VolumeButton.h", "volumeButton", "VolumeButton",
                                 QSize(24, 24), "Volume button",
                                 "Pops up a volume slider with a mute toggle and reports the "
                                 "volume (0 to 100) and whether sound is on."),
        describe<RvDateCalendar>(
            "RvDateCalendar", "Date Range Picker", InputGroup, "UI/DateCalendar/DateCalendar.h",
            "dateCalendar", "DateCalendar", QSize(240, 28), "Date or date-range picker",
            "A checkable button showing the chosen range; pressing it opens a calendar pop-up "
            "beside it."),
        describe<RvPersonImage>(
            "RvPersonImage", "Person Image", PanelGroup, "UI/PersonImage/PersonImage.h",
            "personImage", "PersonImage", QSize(160, 200), "Person photo with action buttons",
            "Shows a person's photo and, while the mouse is over it, buttons to upload, capture, "
            "read an ID card, delete or turn to the other picture."),
    };
    // The table is const, so the loop takes each record by value to get a copy it can change and
    // then move from. The meta object is compared by address, which works because a class has a
    // single static one and does not depend on the spelling of its name.
    for (DesignerWidgetInfo info : infos) {
        // A placed wall starts in the editing view, so the form shows it and records the mode.
        if (info.pMetaObject == &FyTVWallOperateWnd::staticMetaObject)
            info.initialNumbers = { { QStringLiteral("showMode"), 0 } };
        // Starting numbers have to be set before this point, because the record moves into a const
        // member. The plugin is the parent and deletes the entries; the list merely holds
        // interface pointers to them, in table order.
        m_widgets.append(new UICommonDesignerWidget(std::move(info), this));
    }
}

QList<QDesignerCustomWidgetInterface *> UICommonDesignerPlugins::customWidgets() const
{
    // The caller gets a copy of the list, but the entries it points to still belong to the plugin
    // and are deleted with it.
    return m_widgets;
}

} // namespace UICommonMdl
