// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "DesignerWidget.h"

#include "FyGui/FyDir.h"
#include "FyGui/FySkinVersion.h"
#include "UI/Common/InstalledData.h"

#include <QDir>
#include <QMetaProperty>
#include <QXmlStreamWriter>

#include <utility>

namespace UICommonMdl {

namespace {

// Designer's own folder holds no skin: unless the base folder has one, the widgets draw with
// the default skin installed with the library (or laid out beside it in a build tree).
void chooseSkinBaseFolder()
{
    // The version is part of the tested path, so a base folder whose Skin folder holds some other
    // version does not count as having a skin.
    const QString strSkin = QStringLiteral("/Skin/") + FyGUI::GetSkinVersion();
    if (QDir(FyGUI::FyDir::GetCurrentPath() + strSkin).exists())
        return;
    // The empty test comes first because an empty path plus "/Skin/..." would name a folder at the
    // file system root. If neither place has the skin, the base folder stays as it was.
    const QString strInstalled = UICommonMdl::GetInstalledDataPath();
    if (!strInstalled.isEmpty() && QDir(strInstalled + strSkin).exists())
        FyGUI::FyDir::SetCurrentPath(strInstalled);
}

} // namespace

UICommonDesignerWidget::UICommonDesignerWidget(DesignerWidgetInfo info, QObject *parent)
    : QObject(parent)
    , m_info(std::move(info))
{ }

QString UICommonDesignerWidget::name() const
{
    return m_info.strClassName;
}

QString UICommonDesignerWidget::group() const
{
    return m_info.strGroup;
}

QString UICommonDesignerWidget::toolTip() const
{
    return m_info.strToolTip;
}

QString UICommonDesignerWidget::whatsThis() const
{
    return m_info.strWhatsThis;
}

QString UICommonDesignerWidget::includeFile() const
{
    return m_info.strIncludeFile;
}

QIcon UICommonDesignerWidget::icon() const
{
    // The stored name has neither folder nor extension: "CheckComboBox" loads
    // ":/uicommonmodule/designer/CheckComboBox.png".
    return QIcon(QStringLiteral(":/uicommonmodule/designer/") + m_info.strIconName
                 + QStringLiteral(".png"));
}

bool UICommonDesignerWidget::isContainer() const
{
    return false;
}

QWidget *UICommonDesignerWidget::createWidget(QWidget *parent)
{
    // The factory must be set, since calling an empty std::function throws.
    return m_info.create(parent);
}

bool UICommonDesignerWidget::isInitialized() const
{
    return m_bInitialized;
}

void UICommonDesignerWidget::initialize(QDesignerFormEditorInterface *)
{
    // The flag belongs to this entry, while the base folder is shared by the whole process, so
    // each entry runs the choice once for itself.
    if (m_bInitialized)
        return;
    chooseSkinBaseFolder();
    m_bInitialized = true;
}

QString UICommonDesignerWidget::domXml() const
{
    QString strXml;
    // The writer escapes characters such as & and <, so display names and class names can go in as
    // plain text.
    QXmlStreamWriter writer(&strXml);
    writer.writeStartElement(QStringLiteral("ui"));
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("c++"));
    writer.writeAttribute(QStringLiteral("displayname"), m_info.strDisplayName);
    writer.writeStartElement(QStringLiteral("widget"));
    writer.writeAttribute(QStringLiteral("class"), m_info.strClassName);
    writer.writeAttribute(QStringLiteral("name"), m_info.strObjectName);
    writer.writeStartElement(QStringLiteral("property"));
    writer.writeAttribute(QStringLiteral("name"), QStringLiteral("geometry"));
    writer.writeStartElement(QStringLiteral("rect"));
    writer.writeTextElement(QStringLiteral("x"), QStringLiteral("0"));
    writer.writeTextElement(QStringLiteral("y"), QStringLiteral("0"));
    writer.writeTextElement(QStringLiteral("width"), QString::number(m_info.size.width()));
    writer.writeTextElement(QStringLiteral("height"), QString::number(m_info.size.height()));
    // Closes the rect and then the geometry property. The widget element stays open so that the
    // number properties below land inside it.
    writer.writeEndElement();
    writer.writeEndElement();
    // The pair showMode and 0 becomes a property named showMode holding the number 0.
    for (const auto &[strName, iValue] : m_info.initialNumbers) {
        writer.writeStartElement(QStringLiteral("property"));
        writer.writeAttribute(QStringLiteral("name"), strName);
        writer.writeTextElement(QStringLiteral("number"), QString::number(iValue));
        writer.writeEndElement();
    }
    // The widget must end here because customwidgets is its sibling under ui, not its child.
    writer.writeEndElement();
    const QStringList dataStrings = untranslatedStringProperties();
    if (!dataStrings.isEmpty()) {
        writer.writeStartElement(QStringLiteral("customwidgets"));
        writer.writeStartElement(QStringLiteral("customwidget"));
        writer.writeTextElement(QStringLiteral("class"), m_info.strClassName);
        writer.writeStartElement(QStringLiteral("propertyspecifications"));
        for (const QString &strName : dataStrings) {
            // An empty element still takes the attributes written next and closes itself, so the
            // three end calls after the loop belong to the three enclosing elements.
            writer.writeEmptyElement(QStringLiteral("stringpropertyspecification"));
            writer.writeAttribute(QStringLiteral("name"), strName);
            // Designer then marks the property's text as not translatable, and uic writes it
            // without a tr() call.
            writer.writeAttribute(QStringLiteral("notr"), QStringLiteral("true"));
            writer.writeAttribute(QStringLiteral("type"), QStringLiteral("singleline"));
        }
        writer.writeEndElement();
        writer.writeEndElement();
        writer.writeEndElement();
    }
    writer.writeEndElement();
    return strXml;
}

QStringList UICommonDesignerWidget::untranslatedStringProperties() const
{
    QStringList names;
    if (!m_info.pMetaObject)
        return names;
    // Starting at the offset skips inherited properties: with offset 60 and count 63, indexes 60
    // to 62 are read. Inherited texts such as toolTip stay translatable.
    for (int i = m_info.pMetaObject->propertyOffset(); i < m_info.pMetaObject->propertyCount();
         ++i) {
        const QMetaProperty property = m_info.pMetaObject->property(i);
        if (property.isWritable() && property.userType() == QMetaType::QString)
            names << QString::fromLatin1(property.name());
    }
    return names;
}

} // namespace UICommonMdl
