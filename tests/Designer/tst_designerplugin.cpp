// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyDir.h"
#include "TestSkin.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include <QMetaProperty>
#include <QPluginLoader>
#include <QSignalSpy>
#include <QXmlStreamReader>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>
#include <utility>

namespace {

// Every public widget with the header a form includes for it.
const std::pair<const char *, const char *> Widgets[] = {
    { "UICommonMdl::FyTVWallOperateWnd", "UI/TVWallOperateWnd/TVWallOperateWnd.h" },
    { "UICommonMdl::CCheckComboBox", "UI/MultipleComboBox/CheckComboBox.h" },
    { "UICommonMdl::CMultipleComboBox", "UI/MultipleComboBox/MultipleComboBox.h" },
    { "UICommonMdl::CSearchComboBox", "UI/MultipleComboBox/SearchComboBox.h" },
    { "UICommonMdl::CColorComboBox", "UI/MultipleComboBox/ColorComboBox.h" },
    { "UICommonMdl::RvComboBox", "ui/combobox/RvComboBox.h" },
    { "UICommonMdl::CNavigationBarCtrl", "UI/NavigationBar/NavigationBarCtrl.h" },
    { "UICommonMdl::QIpAddrEdit", "UI/PageFlipCtrl/IpAddrEdit.h" },
    { "UICommonMdl::CPasswordEdit", "UI/PasswordEdit/PasswordEdit.h" },
    { "UICommonMdl::CPasswordStrength", "UI/PasswordStrength/PasswordStrength.h" },
    { "UICommonMdl::FyLineEditEx", "UI/LineEdit/LineEditEx.h" },
    { "UICommonMdl::CRequiredEdit", "UI/RequiredEdit/RequiredEdit.h" },
    { "UICommonMdl::FyLineEditWithDirButton", "UI/LineEdit/LineEditWithDirButton.h" },
    { "UICommonMdl::FyImpPushButton", "UI/PushButton/ImpPushButton.h" },
    { "UICommonMdl::RvNoImpPushButton", "UI/PushButton/NoImpPushButton.h" },
    { "UICommonMdl::FyVolumeButton", "UI/VolumeWnd/VolumeButton.h" },
    { "UICommonMdl::RvDateCalendar", "UI/DateCalendar/DateCalendar.h" },
    { "UICommonMdl::RvPersonImage", "UI/PersonImage/PersonImage.h" },
};

// Compares full class names including the namespace and gives null if the plugin does not offer
// the class. Callers check the result before they use it.
QDesignerCustomWidgetInterface *findWidget(QDesignerCustomWidgetCollectionInterface *pCollection,
                                           const QString &strName)
{
    const auto widgets = pCollection->customWidgets();
    for (QDesignerCustomWidgetInterface *pWidget : widgets) {
        if (pWidget->name() == strName)
            return pWidget;
    }
    return nullptr;
}

// What a plugin's domXml says: <ui displayname><widget class name><property name>...
// and <customwidgets><customwidget><propertyspecifications>.
struct DomXml
{
    // Empty if the text was well-formed XML. Otherwise the other fields hold only what was read
    // before the error.
    QString strError;
    QString strDisplayName;
    QString strClass;
    QString strObjectName;
    QMap<QString, QString> properties; // name -> element of its value
    // Holds only properties whose value is a <number> element; the others appear in properties
    // alone.
    QMap<QString, int> numbers;
    // Keyed by x, y, width and height. The keys carry no property name, so a second rect property
    // would overwrite the first.
    QMap<QString, int> rect;
    // Names of the string properties whose specification carries notr="true".
    QStringList untranslated;
};

// Reads the XML in one pass and keeps the names of the open elements as a stack in path. The
// position in the tree decides what an element means: at ui/widget/property/number, the fourth
// name is the value type of the property opened one level above.
DomXml readDomXml(const QString &strXml)
{
    DomXml dom;
    QXmlStreamReader reader(strXml);
    QStringList path;
    // Remembers the name across tokens, because a property's value element arrives after its own
    // start tag has been handled.
    QString strProperty;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            path << reader.name().toString();
            const QXmlStreamAttributes attributes = reader.attributes();
            const QString strPath = path.join(QLatin1Char('/'));
            if (strPath == QLatin1String("ui")) {
                dom.strDisplayName = attributes.value(QStringLiteral("displayname")).toString();
            } else if (strPath == QLatin1String("ui/widget")) {
                dom.strClass = attributes.value(QStringLiteral("class")).toString();
                dom.strObjectName = attributes.value(QStringLiteral("name")).toString();
            } else if (strPath == QLatin1String("ui/widget/property")) {
                strProperty = attributes.value(QStringLiteral("name")).toString();
            } else if (path.size() == 4 && path[2] == QLatin1String("property")) {
                // For ui/widget/property/rect this stores "rect" under the property's name, which
                // lets a test check the type of a value without its content.
                dom.properties[strProperty] = path.last();
                if (path.last() == QLatin1String("number")) {
                    dom.numbers[strProperty] = reader.readElementText().toInt();
                    // readElementText() has already consumed the end tag, so the branch for end
                    // elements never sees it. Without this removal the stack would stay one name
                    // too long and no later path would match.
                    path.removeLast();
                }
            } else if (path.size() == 5 && path[3] == QLatin1String("rect")) {
                // At ui/widget/property/rect/width the last name is the key. The text is read up
                // to the end tag here as well, so the name must again be taken off by hand.
                dom.rect[path.last()] = reader.readElementText().toInt();
                path.removeLast();
            } else if (path.last() == QLatin1String("stringpropertyspecification")
                       && attributes.value(QStringLiteral("notr")) == QLatin1String("true")) {
                dom.untranslated << attributes.value(QStringLiteral("name")).toString();
            }
        } else if (reader.isEndElement()) {
            path.removeLast();
        }
    }
    // atEnd() is also true after an error, so the loop stops on broken XML and the cause has to be
    // asked for separately.
    if (reader.hasError())
        dom.strError = reader.errorString();
    return dom;
}

} // namespace

// initTestCase() loads the built plugin once, and the tests reach its widgets through
// m_pCollection. Tests that apply to every widget share the rows of widgetTable(), so a new public
// widget needs one new line in Widgets to be covered by all of them.
class TestDesignerPlugin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void offersEveryPublicWidgetOnce();
    void describesEachWidget_data();
    void describesEachWidget();
    void createsEachWidgetOfItsClass_data();
    void createsEachWidgetOfItsClass();
    void domXmlNamesTheClassWithADefaultSize_data();
    void domXmlNamesTheClassWithADefaultSize();
    void widgetBoxShowsReadableUniqueNames();
    void placedWallStartsInTheEditingView();
    void dataStringsAreNotMarkedForTranslation();
    void propertiesReachTheWidget_data();
    void propertiesReachTheWidget();
    void wallGridPropertiesKeepTheOtherCount();
    void initializingWithoutASkinTurnsToTheDefaultSkin();

private:
    // Not a slot, so QtTest does not run it as a test; the _data functions call it.
    void widgetTable();

    QPluginLoader m_loader { QStringLiteral(UICOMMON_DESIGNER_PLUGIN) };
    // Null until initTestCase() has run. It points to the plugin's root object, which belongs to
    // the plugin and is not deleted here.
    QDesignerCustomWidgetCollectionInterface *m_pCollection = nullptr;
};

// If a check fails here, QtTest runs none of the test functions, which is why they use
// m_pCollection without testing it for null.
void TestDesignerPlugin::initTestCase()
{
    QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
    // The cast gives null if the library loads as a plugin but does not implement the collection
    // interface.
    m_pCollection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(m_loader.instance());
    QVERIFY(m_pCollection);
}

void TestDesignerPlugin::widgetTable()
{
    QTest::addColumn<QString>("strName");
    QTest::addColumn<QString>("strInclude");
    for (const auto &[pszName, pszInclude] : Widgets)
        QTest::newRow(pszName) << QString::fromLatin1(pszName) << QString::fromLatin1(pszInclude);
}

// Both lists are sorted, so the plugin's order does not matter. They stay lists and do not become
// sets, so a widget offered twice fails just like a missing or an extra one.
void TestDesignerPlugin::offersEveryPublicWidgetOnce()
{
    QStringList expected;
    for (const auto &row : Widgets)
        expected << QString::fromLatin1(row.first);
    QStringList offered;
    const auto widgets = m_pCollection->customWidgets();
    for (const QDesignerCustomWidgetInterface *pWidget : widgets)
        offered << pWidget->name();
    expected.sort();
    offered.sort();
    QCOMPARE(offered, expected);
}

void TestDesignerPlugin::describesEachWidget_data()
{
    widgetTable();
}

void TestDesignerPlugin::describesEachWidget()
{
    QFETCH(QString, strName);
    QFETCH(QString, strInclude);
    QDesignerCustomWidgetInterface *pWidget = findWidget(m_pCollection, strName);
    QVERIFY(pWidget);
    QVERIFY2(pWidget->group().startsWith(QLatin1String("UICommonModule: ")),
             qPrintable(pWidget->group()));
    QCOMPARE(pWidget->includeFile(), strInclude);
    // Catches a header that was moved or renamed while the plugin still names the old path. On a
    // case-sensitive file system the spelling must match too, as in "ui/combobox/RvComboBox.h".
    QVERIFY(QFile::exists(QStringLiteral(UICOMMON_SOURCE_DIR "/src/") + strInclude));
    QVERIFY(!pWidget->isContainer());
    QVERIFY(!pWidget->toolTip().isEmpty());
    // Demands a description of more than half the tooltip's length: with a tooltip of 40
    // characters it needs at least 21.
    QVERIFY(pWidget->whatsThis().size() > pWidget->toolTip().size() / 2);
    const QIcon icon = pWidget->icon();
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(24, 24).toImage();
    QCOMPARE(image.size(), QSize(24, 24));
    // An icon can be non-null and still be fully transparent, so the pixels with any opacity are
    // counted; more than 20 of the 576 must be painted.
    int iPainted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            iPainted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    QVERIFY2(iPainted > 20, "the icon draws a glyph");
}

void TestDesignerPlugin::createsEachWidgetOfItsClass_data()
{
    widgetTable();
}

void TestDesignerPlugin::createsEachWidgetOfItsClass()
{
    QFETCH(QString, strName);
    QDesignerCustomWidgetInterface *pWidget = findWidget(m_pCollection, strName);
    QVERIFY(pWidget);
    QWidget form;
    QWidget *pCreated = pWidget->createWidget(&form);
    QVERIFY(pCreated);
    // The parent must be the one passed in, since it is the form that deletes the widget when it
    // goes out of scope.
    QCOMPARE(pCreated->parentWidget(), &form);
    // The class name must match exactly. A base class, or a subclass with a meta-object of its
    // own, would fail although it might look the same on the form.
    QCOMPARE(QString::fromLatin1(pCreated->metaObject()->className()), strName);
    form.resize(800, 700);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The form is shown and the widget drawn into a pixmap, so that its show and paint code really
    // runs in the state the plugin created it in.
    QVERIFY(!pCreated->grab().isNull());
}

void TestDesignerPlugin::domXmlNamesTheClassWithADefaultSize_data()
{
    widgetTable();
}

void TestDesignerPlugin::domXmlNamesTheClassWithADefaultSize()
{
    QFETCH(QString, strName);
    QDesignerCustomWidgetInterface *pWidget = findWidget(m_pCollection, strName);
    QVERIFY(pWidget);
    const DomXml dom = readDomXml(pWidget->domXml());
    QVERIFY2(dom.strError.isEmpty(), qPrintable(dom.strError));
    QCOMPARE(dom.strClass, strName);
    // The name must begin with a lower-case letter and hold only letters and digits, so it can
    // serve as a C++ variable: "searchComboBox" passes, while anything with "::" fails.
    QVERIFY(QRegularExpression(QStringLiteral("^[a-z][A-Za-z0-9]*$"))
                .match(dom.strObjectName)
                .hasMatch());
    QCOMPARE(dom.properties.value(QStringLiteral("geometry")), QStringLiteral("rect"));
    // The default of -1 tells a missing x from a stated 0. Width and height need no such default,
    // because a missing one gives 0 and falls below the lower limits.
    QCOMPARE(dom.rect.value(QStringLiteral("x"), -1), 0);
    QCOMPARE(dom.rect.value(QStringLiteral("y"), -1), 0);
    const int iWidth = dom.rect.value(QStringLiteral("width"));
    const int iHeight = dom.rect.value(QStringLiteral("height"));
    QVERIFY2(iWidth >= 24 && iWidth <= 1024, qPrintable(QString::number(iWidth)));
    QVERIFY2(iHeight >= 20 && iHeight <= 768, qPrintable(QString::number(iHeight)));
}

void TestDesignerPlugin::widgetBoxShowsReadableUniqueNames()
{
    QStringList displayNames;
    const auto widgets = m_pCollection->customWidgets();
    for (const QDesignerCustomWidgetInterface *pWidget : widgets) {
        const QString strDisplay = readDomXml(pWidget->domXml()).strDisplayName;
        // The widget box cuts names beyond about 24 characters.
        QVERIFY2(!strDisplay.isEmpty() && strDisplay.size() <= 28
                     && !strDisplay.contains(QLatin1String("::")),
                 qPrintable(pWidget->name() + QStringLiteral(": ") + strDisplay));
        displayNames << strDisplay;
    }
    // A set drops duplicates, so the two sizes are equal only if every display name is unique.
    QCOMPARE(QSet<QString>(displayNames.cbegin(), displayNames.cend()).size(), displayNames.size());
}

// A wall created in code reports show mode -1 and ignores row counts, as
// wallGridPropertiesKeepTheOtherCount() shows. The plugin's XML must therefore state mode 0
// explicitly; the default of -1 makes a missing entry fail.
void TestDesignerPlugin::placedWallStartsInTheEditingView()
{
    QDesignerCustomWidgetInterface *pWidget
        = findWidget(m_pCollection, QStringLiteral("UICommonMdl::FyTVWallOperateWnd"));
    QVERIFY(pWidget);
    const DomXml dom = readDomXml(pWidget->domXml());
    QCOMPARE(dom.properties.value(QStringLiteral("showMode")), QStringLiteral("number"));
    QCOMPARE(dom.numbers.value(QStringLiteral("showMode"), -1), 0);
}

// An IP address is data and not wording, so "text" must carry the mark that keeps it out of
// translation. The whole list is compared, so no other property may carry it.
void TestDesignerPlugin::dataStringsAreNotMarkedForTranslation()
{
    QDesignerCustomWidgetInterface *pWidget
        = findWidget(m_pCollection, QStringLiteral("UICommonMdl::QIpAddrEdit"));
    QVERIFY(pWidget);
    const DomXml dom = readDomXml(pWidget->domXml());
    QCOMPARE(dom.untranslated, QStringList { QStringLiteral("text") });
}

// Each value must differ from what the widget starts with, or the test could not see the change.
// An empty notify column means that the property must declare no notify signal.
void TestDesignerPlugin::propertiesReachTheWidget_data()
{
    QTest::addColumn<QString>("strClass");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("notify");
    const QString strWall = QStringLiteral("UICommonMdl::FyTVWallOperateWnd");
    QTest::newRow("wall show mode")
        << strWall << QByteArray("showMode") << QVariant(1) << QByteArray();
    QTest::newRow("wall rows") << strWall << QByteArray("rowCount") << QVariant(3) << QByteArray();
    QTest::newRow("wall columns") << strWall << QByteArray("columnCount") << QVariant(5)
                                  << QByteArray();
    // The value is wrapped as the enumeration's own type and not as a number, so it compares equal
    // to what reading the property returns.
    QTest::newRow("wall selection mode")
        << strWall << QByteArray("windowSelectionMode")
        << QVariant::fromValue(UICommonMdl::FyTVWallOperateWnd::MultiSelection) << QByteArray();
    QTest::newRow("IP text") << QStringLiteral("UICommonMdl::QIpAddrEdit") << QByteArray("text")
                             << QVariant(QStringLiteral("192.168.1.20"))
                             << QByteArray("textchanged");
    QTest::newRow("volume") << QStringLiteral("UICommonMdl::FyVolumeButton")
                            << QByteArray("volumeValue") << QVariant(35)
                            << QByteArray("SignalVolumeValueChanged");
    QTest::newRow("password strength") << QStringLiteral("UICommonMdl::CPasswordStrength")
                                       << QByteArray("strength") << QVariant(2) << QByteArray();
    QTest::newRow("required field placeholder")
        << QStringLiteral("UICommonMdl::CRequiredEdit") << QByteArray("placeholderText")
        << QVariant(QStringLiteral("Name")) << QByteArray();
}

// Follows one property from its declaration to its effect: it must be designable and writable,
// name the expected signal, take the value, give it back and, where a signal is declared, emit it.
void TestDesignerPlugin::propertiesReachTheWidget()
{
    QFETCH(QString, strClass);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, notify);
    QDesignerCustomWidgetInterface *pWidget = findWidget(m_pCollection, strClass);
    QVERIFY(pWidget);
    QWidget form;
    QWidget *pCreated = pWidget->createWidget(&form);
    QVERIFY(pCreated);
    // The form applies what the plugin places the widget with, then the author's settings.
    const DomXml dom = readDomXml(pWidget->domXml());
    // For the wall this sets showMode to 0, without which rowCount and columnCount would be
    // ignored. setProperty() returns false for an undeclared property, so a number in the XML that
    // the class does not know fails here.
    for (auto it = dom.numbers.cbegin(); it != dom.numbers.cend(); ++it)
        QVERIFY(pCreated->setProperty(it.key().toLatin1(), it.value()));
    const QMetaObject *pMeta = pCreated->metaObject();
    const int iIndex = pMeta->indexOfProperty(property);
    QVERIFY2(iIndex >= 0, property.constData());
    const QMetaProperty metaProperty = pMeta->property(iIndex);
    QVERIFY(metaProperty.isDesignable());
    QVERIFY(metaProperty.isWritable());
    // Setters named Set... are not the standard set... form: Designer saves the property with
    // stdset="0" and uic writes setProperty(), which reaches the setter through this property.
    if (metaProperty.enclosingMetaObject()->className() == strClass)
        QVERIFY(!metaProperty.hasStdCppSet());
    // Without a notify signal the method is invalid and its name is empty, which equals the empty
    // column. Otherwise the spelling must match exactly, as with "textchanged".
    QCOMPARE(QByteArray(metaProperty.notifySignal().name()), notify);
    // Stays null for properties without a signal, because a spy needs a valid signal to connect
    // to.
    std::unique_ptr<QSignalSpy> pSpy;
    if (!notify.isEmpty())
        pSpy = std::make_unique<QSignalSpy>(pCreated, metaProperty.notifySignal());
    // Makes sure that the next lines cause a real change; a setter that does nothing would
    // otherwise pass whenever the value was already there.
    QVERIFY(pCreated->property(property) != value);
    QVERIFY(pCreated->setProperty(property, value));
    QCOMPARE(pCreated->property(property), value);
    if (pSpy)
        QVERIFY(!pSpy->isEmpty());
}

// Setting one count must keep the other: from 2 by 4, SetRowCount(3) gives 3 by 4 and
// SetColumnCount(6) then gives 3 by 6.
void TestDesignerPlugin::wallGridPropertiesKeepTheOtherCount()
{
    UICommonMdl::FyTVWallOperateWnd wall;
    QCOMPARE(wall.GetShowMode(), -1);
    wall.SetRowCount(3);
    // While the show mode is still -1 the row count is not taken over and stays 0.
    QCOMPARE(wall.GetRowCount(), 0);
    wall.SetShowMode(0);
    QCOMPARE(wall.GetShowMode(), 0);
    wall.SetTVWallGridCount(2, 4);
    wall.SetRowCount(3);
    QCOMPARE(wall.GetRowCount(), 3);
    QCOMPARE(wall.GetColumnCount(), 4);
    wall.SetColumnCount(6);
    QCOMPARE(wall.GetRowCount(), 3);
    QCOMPARE(wall.GetColumnCount(), 6);
    wall.SetShowMode(1);
    QCOMPARE(wall.GetShowMode(), 1);
    // An unknown mode is not ignored: it replaces the current mode 1 and puts the wall back to -1.
    wall.SetShowMode(7);
    QCOMPARE(wall.GetShowMode(), -1);
}

void TestDesignerPlugin::initializingWithoutASkinTurnsToTheDefaultSkin()
{
    // Designer's folder holds no skin, like this empty base folder.
    QTemporaryDir emptyBase;
    FyGUI::FyDir::SetCurrentPath(emptyBase.path());
    const auto widgets = m_pCollection->customWidgets();
    for (QDesignerCustomWidgetInterface *pWidget : widgets) {
        // Holds only while no earlier test has called initialize(), because the widget interfaces
        // belong to the plugin loaded once for all tests.
        QVERIFY(!pWidget->isInitialized());
        // Null stands in for Designer's form editor, so initialize() has to manage without one.
        pWidget->initialize(nullptr);
        QVERIFY(pWidget->isInitialized());
    }
    // Read before the next line changes the path again, and compared only afterwards, so that a
    // failing comparison cannot leave the changed base folder behind.
    const QString strChosen = QFileInfo(FyGUI::FyDir::GetCurrentPath()).canonicalFilePath();
    FyGUI::FyDir::SetCurrentPath(QString());
    QCOMPARE(strChosen, QFileInfo(DefaultSkinRoot()).dir().canonicalPath());
}

QTEST_MAIN(TestDesignerPlugin)
#include "tst_designerplugin.moc"
