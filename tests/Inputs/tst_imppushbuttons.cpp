// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "TestSkin.h"

#include "UI/PushButton/ImpPushButton.h"
#include "UI/PushButton/NoImpPushButton.h"

#include <QtTest>

#include <memory>

using UICommonMdl::FyImpPushButton;
using UICommonMdl::RvNoImpPushButton;

namespace {

// Gives a non-null icon, so that icon().isNull() tells whether a constructor passed it on. A
// QPixmap needs a running GUI application, so call this from within a test and not from a static
// initialiser.
QIcon testIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::green);
    return QIcon(pixmap);
}

// Picks the constructor by the number in the data rows: 0 takes the parent, 1 adds the text, and
// any other value adds the icon as well. Button must convert to QPushButton.
template<class Button> QPushButton *makeButton(int iConstructor, QWidget *pParent)
{
    switch (iConstructor) {
    case 0:
        return new Button(pParent);
    case 1:
        return new Button(QStringLiteral("Save"), pParent);
    default:
        return new Button(testIcon(), QStringLiteral("Save"), pParent);
    }
}

} // namespace

// Runs both button classes through the same checks, with a TestSkin supplying the style sheet
// files. One test writes the sheets first, another leaves them out, and the last looks at the
// meta-objects alone.
class TestImpPushButtons : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyConstructorLoadsTheClassNamedStyleSheet_data();
    void everyConstructorLoadsTheClassNamedStyleSheet();
    void missingStyleSheetLeavesTheBaseLook();
    void buttonsDeclareNoSignalsOfTheirOwn();
};

void TestImpPushButtons::everyConstructorLoadsTheClassNamedStyleSheet_data()
{
    QTest::addColumn<bool>("important");
    QTest::addColumn<int>("constructor");

    QTest::newRow("FyImpPushButton(parent)") << true << 0;
    QTest::newRow("FyImpPushButton(text, parent)") << true << 1;
    QTest::newRow("FyImpPushButton(icon, text, parent)") << true << 2;
    QTest::newRow("RvNoImpPushButton(parent)") << false << 0;
    QTest::newRow("RvNoImpPushButton(text, parent)") << false << 1;
    QTest::newRow("RvNoImpPushButton(icon, text, parent)") << false << 2;
}

void TestImpPushButtons::everyConstructorLoadsTheClassNamedStyleSheet()
{
    QFETCH(bool, important);
    QFETCH(int, constructor);
    TestSkin skin;
    // The sheets have to exist before the button is built, because the test does not ask for a
    // reload later. Their colours differ, so a class that loads the other one's file is caught.
    skin.WriteFile(QStringLiteral("UICommonModule/Button/FyImpPushButton.css"),
                   "QPushButton { background: #3d8ed8; }");
    skin.WriteFile(QStringLiteral("UICommonModule/Button/RvNoImpPushButton.css"),
                   "QPushButton { background: #272f3a; }");
    QWidget parent;
    // Declared after parent, so it is destroyed first and detaches itself. In the reverse order
    // the parent would delete the button and the unique_ptr would delete it again.
    std::unique_ptr<QPushButton> pButton(important
                                             ? makeButton<FyImpPushButton>(constructor, &parent)
                                             : makeButton<RvNoImpPushButton>(constructor, &parent));
    QVERIFY(pButton->inherits("FyGUI::FyPushButton"));
    QCOMPARE(pButton->parentWidget(), &parent);
    QCOMPARE(pButton->styleSheet(),
             important ? QStringLiteral("QPushButton { background: #3d8ed8; }")
                       : QStringLiteral("QPushButton { background: #272f3a; }"));
    // Constructor 0 sets no text, and 2 is the one that sets an icon.
    QCOMPARE(pButton->text(), constructor == 0 ? QString() : QStringLiteral("Save"));
    QCOMPARE(pButton->icon().isNull(), constructor != 2);
}

void TestImpPushButtons::missingStyleSheetLeavesTheBaseLook()
{
    TestSkin skin;
    FyImpPushButton important(QStringLiteral("OK"));
    RvNoImpPushButton secondary(QStringLiteral("Cancel"));
    QVERIFY(important.styleSheet().isEmpty());
    QVERIFY(secondary.styleSheet().isEmpty());
}

void TestImpPushButtons::buttonsDeclareNoSignalsOfTheirOwn()
{
    // methodCount() includes inherited methods and methodOffset() is the number inherited, so the
    // difference is what the class itself declares. Zero rules out own slots and invokable methods
    // as well as signals.
    for (const QMetaObject *pMeta :
         { &FyImpPushButton::staticMetaObject, &RvNoImpPushButton::staticMetaObject })
        QCOMPARE(pMeta->methodCount() - pMeta->methodOffset(), 0);
}

QTEST_MAIN(TestImpPushButtons)
#include "tst_imppushbuttons.moc"
