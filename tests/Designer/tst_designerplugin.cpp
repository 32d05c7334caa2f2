// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyDir.h"
#include "TestSkin.h"

#include <QPluginLoader>
#include <QXmlStreamReader>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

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

} // namespace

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
    void initializingWithoutASkinTurnsToTheDefaultSkin();

private:
    void widgetTable();

    QPluginLoader m_loader { QStringLiteral(UICOMMON_DESIGNER_PLUGIN) };
    QDesignerCustomWidgetCollectionInterface *m_pCollection = nullptr;
};

void TestDesignerPlugin::initTestCase()
{
    QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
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
    QCOMPARE(pWidget->group(), QStringLiteral("UICommonModule"));
    QCOMPARE(pWidget->includeFile(), strInclude);
    QVERIFY(QFile::exists(QStringLiteral(UICOMMON_SOURCE_DIR "/src/") + strInclude));
    QVERIFY(!pWidget->isContainer());
    QVERIFY(!pWidget->toolTip().isEmpty());
    QVERIFY(pWidget->whatsThis().size() > pWidget->toolTip().size() / 2);
    const QIcon icon = pWidget->icon();
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(24, 24).toImage();
    QCOMPARE(image.size(), QSize(24, 24));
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
    QCOMPARE(pCreated->parentWidget(), &form);
    QCOMPARE(QString::fromLatin1(pCreated->metaObject()->className()), strName);
    form.resize(800, 700);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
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
    // <ui><widget class name><property name="geometry"><rect>...</rect></property></widget></ui>
    QXmlStreamReader reader(pWidget->domXml());
    QStringList path;
    QString strClass;
    QString strObjectName;
    QString strProperty;
    QMap<QString, int> rect;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            path << reader.name().toString();
            const QXmlStreamAttributes attributes = reader.attributes();
            if (path == QStringList { "ui", "widget" }) {
                strClass = attributes.value(QStringLiteral("class")).toString();
                strObjectName = attributes.value(QStringLiteral("name")).toString();
            } else if (path == QStringList { "ui", "widget", "property" }) {
                strProperty = attributes.value(QStringLiteral("name")).toString();
            } else if (path.size() == 5 && path[3] == QLatin1String("rect")) {
                rect[path.last()] = reader.readElementText().toInt();
                path.removeLast();
            }
        } else if (reader.isEndElement()) {
            path.removeLast();
        }
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(strClass, strName);
    QVERIFY(
        QRegularExpression(QStringLiteral("^[a-z][A-Za-z0-9]*$")).match(strObjectName).hasMatch());
    QCOMPARE(strProperty, QStringLiteral("geometry"));
    QCOMPARE(rect.value(QStringLiteral("x"), -1), 0);
    QCOMPARE(rect.value(QStringLiteral("y"), -1), 0);
    const int iWidth = rect.value(QStringLiteral("width"));
    const int iHeight = rect.value(QStringLiteral("height"));
    QVERIFY(iWidth >= 24 && iWidth <= 1024);
    QVERIFY(iHeight >= 20 && iHeight <= 768);
}

void TestDesignerPlugin::initializingWithoutASkinTurnsToTheDefaultSkin()
{
    // Designer's folder holds no skin, like this empty base folder.
    QTemporaryDir emptyBase;
    FyGUI::FyDir::SetCurrentPath(emptyBase.path());
    const auto widgets = m_pCollection->customWidgets();
    for (QDesignerCustomWidgetInterface *pWidget : widgets) {
        QVERIFY(!pWidget->isInitialized());
        pWidget->initialize(nullptr);
        QVERIFY(pWidget->isInitialized());
    }
    const QString strChosen = QFileInfo(FyGUI::FyDir::GetCurrentPath()).canonicalFilePath();
    FyGUI::FyDir::SetCurrentPath(QString());
    QCOMPARE(strChosen, QFileInfo(DefaultSkinRoot()).dir().canonicalPath());
}

QTEST_MAIN(TestDesignerPlugin)
#include "tst_designerplugin.moc"
