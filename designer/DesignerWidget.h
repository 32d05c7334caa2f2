// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QIcon>
#include <QObject>
#include <QSize>
#include <QVector>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>
#include <utility>

namespace UICommonMdl {

// What Designer needs to know of one of the library's widgets.
struct DesignerWidgetInfo
{
    QString strClassName;
    QString strDisplayName;
    QString strGroup;
    QString strIncludeFile;
    QString strObjectName;
    QString strIconName;
    QSize size;
    QString strToolTip;
    QString strWhatsThis;
    std::function<QWidget *(QWidget *)> create;
    // The class's own properties: string ones are data, not text to translate.
    const QMetaObject *pMetaObject = nullptr;
    // Integer properties a newly placed widget starts with.
    QVector<std::pair<QString, int>> initialNumbers;
};

// One entry of the widget box: the class as uic writes it, shown under a readable name in one
// of the "UICommonModule: ..." groups.
class UICommonDesignerWidget : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
    Q_DISABLE_COPY(UICommonDesignerWidget)

public:
    UICommonDesignerWidget(DesignerWidgetInfo info, QObject *parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;
    QString domXml() const override;

private:
    QStringList untranslatedStringProperties() const;

    const DesignerWidgetInfo m_info;
    bool m_bInitialized = false;
};

} // namespace UICommonMdl
