// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "LookComparison.h"
#include "TestSkin.h"

#include "UI/RequiredEdit/RequiredEdit.h"

#include <QLabel>
#include <QtTest>

using UICommonMdl::CRequiredEdit;

// The layout tests pin down the star's place inside the edit, the skin tests the text of the
// loaded style sheet. Most set up a test skin before making the edit, because the sheet is loaded
// during construction.
class TestRequiredEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newEditHasAStarAndObjectNames();
    void starKeepsItsConstructionHeight();
    void loadsTheObjectNamedStyleSheetWithTheBundleRewrite();
    void missingStyleSheetLeavesNoStyle();

    void lookDoesNotDependOnWhenStyleSheetsAreApplied();

private:
    static QLabel *star(CRequiredEdit &edit)
    {
        // The star has no accessor, so it is found by object name; null means there is none.
        return edit.findChild<QLabel *>(QStringLiteral("CRequiredEdit--m_pSymbolRequired"));
    }
};

void TestRequiredEdit::newEditHasAStarAndObjectNames()
{
    TestSkin skin;
    QWidget window;
    auto *pEdit = new CRequiredEdit(&window);
    // Read before the window is shown, because the star takes its minimum height from the edit as
    // constructed.
    const int iHeightAtConstruction = pEdit->height();
    QCOMPARE(pEdit->objectName(), QStringLiteral("CRequiredEdit"));
    QVERIFY(pEdit->inherits("FyGUI::FyLineEdit"));
    QCOMPARE(pEdit->textMargins(), QMargins(10, 0, 0, 0));
    QLabel *pStar = star(*pEdit);
    QVERIFY(pStar);
    QCOMPARE(pStar->parentWidget(), pEdit);
    QCOMPARE(pStar->text(), QStringLiteral("*"));
    QCOMPARE(pStar->minimumWidth(), 10);
    QCOMPARE(pStar->minimumHeight(), iHeightAtConstruction);
    QCOMPARE(pStar->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // The star starts at x = 5, inside the text margin of 10, so typed text begins to the right of
    // its left edge.
    QCOMPARE(pStar->pos(), QPoint(5, 0));
}

void TestRequiredEdit::starKeepsItsConstructionHeight()
{
    TestSkin skin;
    QWidget window;
    auto *pEdit = new CRequiredEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int iStarHeight = star(*pEdit)->height();
    // Making the edit 30 px higher than the star shows that neither the star's height nor its
    // position follows a resize.
    pEdit->resize(240, iStarHeight + 30);
    QCOMPARE(star(*pEdit)->height(), iStarHeight);
    QCOMPARE(star(*pEdit)->pos(), QPoint(5, 0));
}

void TestRequiredEdit::loadsTheObjectNamedStyleSheetWithTheBundleRewrite()
{
    TestSkin skin;
    skin.WriteFile(QStringLiteral("UICommonModule/RequiredEdit/CRequiredEdit.qss"),
                   "QLineEdit#CRequiredEdit { border-image: url(skin/edit.png); }\n"
                   "/* SKIN Skins caf\xe9 */");
    CRequiredEdit edit;
    // The rewrite ignores case and is not limited to URLs: "SKIN" in the comment becomes
    // "../Resources/skin" and "Skins" becomes "../Resources/skins". The single byte 0xE9 must
    // arrive as é, which needs the file to be read as Latin-1; as UTF-8 that byte alone is
    // invalid.
    QCOMPARE(edit.styleSheet(),
             QStringLiteral("QLineEdit#CRequiredEdit { border-image: "
                            "url(../Resources/skin/edit.png); }\n/* ../Resources/skin "
                            "../Resources/skins caf\u00e9 */"));
}

void TestRequiredEdit::missingStyleSheetLeavesNoStyle()
{
    TestSkin skin;
    // A sheet under another name in the same folder must not be picked up, so the file is looked
    // up by the object name.
    skin.WriteFile(QStringLiteral("UICommonModule/RequiredEdit/Other.qss"), "QLineEdit {}");
    CRequiredEdit edit;
    QVERIFY(edit.styleSheet().isEmpty());
}

void TestRequiredEdit::lookDoesNotDependOnWhenStyleSheetsAreApplied()
{
    UICommonMdl::CRequiredEdit made;
    UICommonMdl::CRequiredEdit reference;
    ReapplyStyleSheets(reference);
    // Applying the style sheets again must change nothing; an empty result stands for no
    // difference.
    QCOMPARE(LookDifference(made, reference, QSize(200, 30)), QString());
}

QTEST_MAIN(TestRequiredEdit)
#include "tst_requirededit.moc"
