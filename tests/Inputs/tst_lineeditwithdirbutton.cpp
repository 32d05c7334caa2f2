// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "InputsTestSupport.h"
#include "LookComparison.h"
#include "TestSkin.h"

#include "UI/LineEdit/LineEditWithDirButton.h"

#include <QStyle>
#include <QToolButton>
#include <QtTest>

using UICommonMdl::FyLineEditWithDirButton;

namespace {

// One recorded request. The type is kept as a plain int so that it compares directly with the
// numbers in the data rows.
struct DialogCall
{
    int iType = -1;
    QString strCaption;
    QString strDir;
    QString strFilter;
    QFileDialog::Options options;
};

// Records what the folder button asks for instead of opening a modal dialog.
class ProbeEdit : public FyLineEditWithDirButton
{
public:
    using FyLineEditWithDirButton::FyLineEditWithDirButton;

    // Handed back as the chosen path. Left unset, it is an empty string, which is how the tests
    // play a cancelled dialog.
    QString m_strAnswer;
    QList<DialogCall> m_calls;

protected:
    // A click on the folder button ends in this virtual call, so what arrives here is what the
    // widget has stored. Returning at once lets the test go on without a user, and the widget
    // treats the answer like a real choice.
    QString ExecDialog(DialogType_e eType, const QString &strCaption, const QString &strDir,
                       const QString &strFilter, QFileDialog::Options options) override
    {
        m_calls.append({ eType, strCaption, strDir, strFilter, options });
        return m_strAnswer;
    }
};

QToolButton *folderButton(FyLineEditWithDirButton &edit)
{
    // Found by object name, so the string has to match the name the widget gives its button;
    // otherwise the result is null and the click helper has no target.
    return edit.findChild<QToolButton *>(QStringLiteral("FyLineEditWithDirButton--m_pDirButton"));
}

void clickFolderButton(FyLineEditWithDirButton &edit)
{
    QTest::mouseClick(folderButton(edit), Qt::LeftButton);
}

} // namespace

// Lets the flags travel through addColumn and QFETCH. The macro has to stand at global scope,
// hence its place after the anonymous namespace.
Q_DECLARE_METATYPE(QFileDialog::Options)

class TestLineEditWithDirButton : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newEditHasAFolderButtonAndRoomForIt();
    void folderButtonSitsAtTheRightEdge_data();
    void folderButtonSitsAtTheRightEdge();
    void newEditOpensAnExistingFileWithEmptyArguments();
    void dialogTypeChoosesTheDialogWithItsStoredArguments_data();
    void dialogTypeChoosesTheDialogWithItsStoredArguments();
    void setSaveFileAloneKeepsTheOpenFileDialog();
    void cancelledDialogKeepsTheText_data();
    void cancelledDialogKeepsTheText();
    void otherDialogTypesOpenNothing();
    void loadsItsClassNamedStyleSheet();
    void lookDoesNotDependOnWhenStyleSheetsAreApplied();
};

void TestLineEditWithDirButton::newEditHasAFolderButtonAndRoomForIt()
{
    TestSkin skin;
    FyLineEditWithDirButton edit;
    QVERIFY(edit.inherits("FyGUI::FyLineEdit"));
    QCOMPARE(edit.textMargins(), QMargins(0, 0, 20, 0));
    QToolButton *pButton = folderButton(edit);
    QVERIFY(pButton);
    QCOMPARE(pButton->parentWidget(), &edit);
    QCOMPARE(pButton->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(pButton->styleSheet(), QStringLiteral("background:transparent;border-style:solid;"));
    QVERIFY(pButton->autoRaise());
    QCOMPARE(pButton->iconSize(), QSize(20, 20));
    QCOMPARE(pButton->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!pButton->icon().isNull());
    QCOMPARE(pButton->icon().pixmap(20).toImage(),
             edit.style()->standardIcon(QStyle::SP_DirIcon).pixmap(20).toImage());
}

void TestLineEditWithDirButton::folderButtonSitsAtTheRightEdge_data()
{
    QTest::addColumn<QSize>("editSize");
    QTest::addColumn<QRect>("button");

    // The 21 pixel button ends at the right edge and is centred vertically, rounding down: for 200
    // x 30, x = 200 - 21 = 179 and y = (30 - 21) / 2 = 4. At height 21 nothing is left to share
    // out, so y is 0.
    QTest::newRow("200 x 30") << QSize(200, 30) << QRect(179, 4, 21, 21);
    QTest::newRow("120 x 24") << QSize(120, 24) << QRect(99, 1, 21, 21);
    QTest::newRow("80 x 21: flush with the top") << QSize(80, 21) << QRect(59, 0, 21, 21);
    QTest::newRow("300 x 41") << QSize(300, 41) << QRect(279, 10, 21, 21);
}

void TestLineEditWithDirButton::folderButtonSitsAtTheRightEdge()
{
    QFETCH(QSize, editSize);
    QFETCH(QRect, button);
    TestSkin skin;
    QWidget window;
    auto *pEdit = new FyLineEditWithDirButton(&window);
    pEdit->setGeometry(QRect(QPoint(10, 10), editSize));
    // Qt holds back the resize event of a hidden widget until it is shown, so the geometry is read
    // only after the window is exposed.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(pEdit->size(), editSize);
    QCOMPARE(folderButton(*pEdit)->geometry(), button);
}

void TestLineEditWithDirButton::newEditOpensAnExistingFileWithEmptyArguments()
{
    TestSkin skin;
    ProbeEdit edit;
    edit.m_strAnswer = QStringLiteral("/srv/video/entrance.mp4");
    clickFolderButton(edit);
    QCOMPARE(edit.m_calls.size(), 1);
    const DialogCall call = edit.m_calls.first();
    // No setter has run, so this pins the defaults: type 0 with empty caption, directory and
    // filter, and ShowDirsOnly as the option.
    QCOMPARE(call.iType, 0);
    QVERIFY(call.strCaption.isEmpty());
    QVERIFY(call.strDir.isEmpty());
    QVERIFY(call.strFilter.isEmpty());
    QCOMPARE(call.options, QFileDialog::Options(QFileDialog::ShowDirsOnly));
    QCOMPARE(edit.text(), QStringLiteral("/srv/video/entrance.mp4"));
}

void TestLineEditWithDirButton::dialogTypeChoosesTheDialogWithItsStoredArguments_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QFileDialog::Options>("options");

    QTest::newRow("open file") << 0 << QStringLiteral("Open recording")
                               << QStringLiteral("/srv/video")
                               << QStringLiteral("Video files (*.mp4 *.avi)")
                               << QFileDialog::Options(QFileDialog::ShowDirsOnly);
    QTest::newRow("save file") << 1 << QStringLiteral("Export snapshot")
                               << QStringLiteral("/home/operator")
                               << QStringLiteral("Images (*.png *.jpg)")
                               << QFileDialog::Options(QFileDialog::ShowDirsOnly);
    // SetSelectDirectory takes no filter, so the one stored earlier stays, which on a new edit is
    // empty. It does take options, so DontResolveSymlinks replaces the ShowDirsOnly seen in the
    // two file rows.
    QTest::newRow("directory keeps the filter of before, takes the option")
        << 2 << QStringLiteral("Choose the download folder") << QStringLiteral("/data") << QString()
        << QFileDialog::Options(QFileDialog::DontResolveSymlinks);
}

void TestLineEditWithDirButton::dialogTypeChoosesTheDialogWithItsStoredArguments()
{
    QFETCH(int, type);
    QFETCH(QString, caption);
    QFETCH(QString, directory);
    QFETCH(QString, filter);
    QFETCH(QFileDialog::Options, options);
    TestSkin skin;
    ProbeEdit edit;
    edit.setText(QStringLiteral("before"));
    // The setters only store arguments for the coming dialog; the click below is what uses them.
    switch (type) {
    case 0:
        edit.SetOpenFile(caption, directory, filter);
        break;
    case 1:
        edit.SetSaveFile(caption, directory, filter);
        break;
    case 2:
        edit.SetSelectDirectory(caption, directory, QFileDialog::DontResolveSymlinks);
        break;
    }
    // The type is a separate setting. Without this call the save and directory rows would still
    // ask for type 0.
    edit.SetDialogType(static_cast<FyLineEditWithDirButton::DialogType_e>(type));
    edit.m_strAnswer = QStringLiteral("/chosen/path");
    clickFolderButton(edit);

    QCOMPARE(edit.m_calls.size(), 1);
    const DialogCall call = edit.m_calls.first();
    QCOMPARE(call.iType, type);
    QCOMPARE(call.strCaption, caption);
    QCOMPARE(call.strDir, directory);
    QCOMPARE(call.strFilter, filter);
    QCOMPARE(call.options, options);
    QCOMPARE(edit.text(), QStringLiteral("/chosen/path"));
}

void TestLineEditWithDirButton::setSaveFileAloneKeepsTheOpenFileDialog()
{
    TestSkin skin;
    ProbeEdit edit;
    edit.SetSaveFile(QStringLiteral("Save"), QStringLiteral("/tmp"), QStringLiteral("*.txt"));
    clickFolderButton(edit);
    // Storing save arguments has not switched the type, so the click still asks for the open
    // dialog.
    QCOMPARE(edit.m_calls.last().iType, 0);
    edit.SetDialogType(FyLineEditWithDirButton::SaveFileDialog);
    clickFolderButton(edit);
    QCOMPARE(edit.m_calls.last().iType, 1);
    // The filter given before the switch is still there, so arguments and type may be set in
    // either order.
    QCOMPARE(edit.m_calls.last().strFilter, QStringLiteral("*.txt"));
}

void TestLineEditWithDirButton::cancelledDialogKeepsTheText_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("open file") << 0;
    QTest::newRow("save file") << 1;
    QTest::newRow("directory") << 2;
}

void TestLineEditWithDirButton::cancelledDialogKeepsTheText()
{
    QFETCH(int, type);
    TestSkin skin;
    ProbeEdit edit;
    edit.setText(QStringLiteral("/var/log/client"));
    edit.SetDialogType(static_cast<FyLineEditWithDirButton::DialogType_e>(type));
    // Created after setText, so the spy counts only changes caused by the click. A count of 0 also
    // rules out the text being cleared and put back, or set by way of another value.
    QSignalSpy changed(&edit, &QLineEdit::textChanged);
    clickFolderButton(edit);
    QCOMPARE(edit.m_calls.size(), 1);
    QCOMPARE(edit.text(), QStringLiteral("/var/log/client"));
    QCOMPARE(changed.count(), 0);
}

void TestLineEditWithDirButton::otherDialogTypesOpenNothing()
{
    TestSkin skin;
    ProbeEdit edit;
    edit.setText(QStringLiteral("unchanged"));
    edit.m_strAnswer = QStringLiteral("/never");
    // Only 0, 1 and 2 stand for a dialog. The calls add up over the loop, so one check afterwards
    // covers all three values, and the prepared answer would show up in the text if it were used.
    for (int iType : { 3, -1, 100 }) {
        edit.SetDialogType(static_cast<FyLineEditWithDirButton::DialogType_e>(iType));
        clickFolderButton(edit);
    }
    QVERIFY(edit.m_calls.isEmpty());
    QCOMPARE(edit.text(), QStringLiteral("unchanged"));
}

void TestLineEditWithDirButton::loadsItsClassNamedStyleSheet()
{
    TestSkin skin;
    // Written before the edit is built, because the sheet is expected to be in place right after
    // construction. The two escaped bytes are the UTF-8 form of U+00E9, so the comparison also
    // proves that the file is decoded as UTF-8.
    skin.WriteFile(QStringLiteral("UICommonModule/LineEdit/FyLineEditWithDirButton.css"),
                   "QLineEdit { color: #c9d4e0; } /* skin \xc3\xa9 */");
    FyLineEditWithDirButton edit;
    QCOMPARE(edit.styleSheet(), QStringLiteral("QLineEdit { color: #c9d4e0; } /* skin \u00e9 */"));

    // The first skin object is still in scope here, yet an edit built after this one must come up
    // without a sheet.
    TestSkin emptySkin(QStringLiteral("Empty"));
    FyLineEditWithDirButton plain;
    QVERIFY(plain.styleSheet().isEmpty());
}

void TestLineEditWithDirButton::lookDoesNotDependOnWhenStyleSheetsAreApplied()
{
    UICommonMdl::FyLineEditWithDirButton made;
    UICommonMdl::FyLineEditWithDirButton reference;
    // Only the reference gets its sheets applied again; the other edit stays as its constructor
    // left it, so a step that works only before or only after styling shows up as a difference.
    ReapplyStyleSheets(reference);
    QCOMPARE(LookDifference(made, reference, QSize(200, 30)), QString());
}

QTEST_MAIN(TestLineEditWithDirButton)
#include "tst_lineeditwithdirbutton.moc"
