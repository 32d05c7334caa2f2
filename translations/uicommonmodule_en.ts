<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AddGroup</name>
    <message>
        <source>Form</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>CDisplayQRcodeDlg</name>
    <message>
        <source>CDisplayQRcodeDlg</source>
        <translation>QR Code</translation>
    </message>
</context>
<context>
    <name>FyGUI::FyCalendarEx</name>
    <message>
        <source>Previous year</source>
        <translation>Previous year</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Next year</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FyGUI::FyCustomDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Yes to All</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>No to All</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restore Defaults</translation>
    </message>
</context>
<context>
    <name>FyGUI::FyDialog</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FyGUI::FySearchEdit</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CCheckComboBox</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CColorComboBox</name>
    <message>
        <source>Custom…</source>
        <translation>Custom…</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CDisplayQRcodeDlg</name>
    <message>
        <source>Display QRcode</source>
        <translation>Display QR Code</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CEditComboxDelegate</name>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Delete this entry?</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Delete &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CMessageWidget</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close message</source>
        <translation>Close message</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CMultipleComboBox</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CNavBarShadeWidget</name>
    <message>
        <source>Hide navigation bar</source>
        <translation>Hide navigation bar</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CNavigationBarCtrl</name>
    <message>
        <source>Show navigation bar</source>
        <translation>Show navigation bar</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Hide password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CPasswordStrength</name>
    <message>
        <source>Use at least %1 characters</source>
        <translation>Use at least %1 characters</translation>
    </message>
    <message>
        <source>Mix upper and lower case letters, digits and symbols</source>
        <translation>Mix upper and lower case letters, digits and symbols</translation>
    </message>
    <message>
        <source>Avoid repeated characters</source>
        <translation>Avoid repeated characters</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CSearchBoxListView</name>
    <message>
        <source>No matching entries</source>
        <translation>No matching entries</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::CSearchComboBox</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::FyLineEditWithDirButton</name>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Opens a dialog to choose the path</source>
        <translation>Opens a dialog to choose the path</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::FyTVWallDisplayWindow</name>
    <message>
        <source>Open Volume</source>
        <translation>Open Volume</translation>
    </message>
    <message>
        <source>SelfAdaption</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close Volume</source>
        <translation>Close Volume</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::FyTVWallNormalWindow</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>SelfAdaption</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>Open Volume</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Close Volume</source>
        <translation>Close Volume</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::FyVolumeButton</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Sound is on</source>
        <translation>Sound is on</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>Sound is off</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::FyVolumeWidget</name>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::QIpAddrEdit</name>
    <message>
        <source>IP address part %1</source>
        <translation>IP address part %1</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::RvAddGroup</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save and New</source>
        <translation>Save and New</translation>
    </message>
    <message>
        <source>Enter a name.</source>
        <translation>Enter a name.</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::RvComboBox</name>
    <message>
        <source>Selected item</source>
        <translation>Selected item</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::RvDateCalendar</name>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Last 7 days</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Last month</translation>
    </message>
    <message>
        <source>Enter a start and an end.</source>
        <translation>Enter a start and an end.</translation>
    </message>
    <message>
        <source>The end lies before the start.</source>
        <translation>The end lies before the start.</translation>
    </message>
    <message>
        <source>Pick a start no later than %1.</source>
        <translation>Pick a start no later than %1.</translation>
    </message>
    <message>
        <source>Pick at most %1 days.</source>
        <translation>Pick at most %1 days.</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::RvPersonImage</name>
    <message>
        <source>Upload Pic</source>
        <translation>Upload Picture</translation>
    </message>
    <message>
        <source>CameraCaptchPicture</source>
        <translation>Camera Capture</translation>
    </message>
    <message>
        <source>ACHCaptchPicture</source>
        <translation>Access Control Capture</translation>
    </message>
    <message>
        <source>ID card reading</source>
        <translation>Read ID Card</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Next Picture</source>
        <translation>Next Picture</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Previous Picture</source>
        <translation>Previous Picture</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::TVWallAccessible</name>
    <message>
        <source>Screen %1</source>
        <translation>Screen %1</translation>
    </message>
    <message>
        <source>Window %1-%2</source>
        <translation>Window %1-%2</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
</context>
<context>
    <name>UICommonMdl::TVWallLayoutCommand</name>
    <message>
        <source>Move window %1</source>
        <translation>Move window %1</translation>
    </message>
    <message>
        <source>Move %1 windows</source>
        <translation>Move %1 windows</translation>
    </message>
    <message>
        <source>Resize window %1</source>
        <translation>Resize window %1</translation>
    </message>
    <message>
        <source>Resize %1 windows</source>
        <translation>Resize %1 windows</translation>
    </message>
    <message>
        <source>Maximise window %1</source>
        <translation>Maximise window %1</translation>
    </message>
    <message>
        <source>Restore window %1</source>
        <translation>Restore window %1</translation>
    </message>
    <message>
        <source>Fit window %1</source>
        <translation>Fit window %1</translation>
    </message>
</context>
</TS>
