// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include <QApplication>
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <cstdio>

// Loads the installed Designer plugin as Designer does and creates each of its widgets.
int main(int argc, char **argv)
{
    // Must exist before any widget is created.
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: pluginloader PLUGIN\n");
        return 2;
    }
    QPluginLoader loader(QString::fromLocal8Bit(argv[1]));
    // instance() loads the plugin and returns null on failure; qobject_cast passes null through,
    // so one check covers a failed load and a missing interface.
    auto *pCollection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
    if (!pCollection) {
        std::fprintf(stderr, "pluginloader: %s\n", qPrintable(loader.errorString()));
        return 1;
    }
    int iCreated = 0;
    const auto widgets = pCollection->customWidgets();
    // Parent of the created widgets: it deletes them when main returns, before app goes.
    QWidget form;
    for (QDesignerCustomWidgetInterface *pWidget : widgets) {
        pWidget->initialize(nullptr);
        if (pWidget->createWidget(&form))
            ++iCreated;
    }
    std::printf("pluginloader: %d of %d widgets created\n", iCreated,
                static_cast<int>(widgets.size()));
    // An empty collection fails too, since 0 of 0 would otherwise count as success.
    return !widgets.isEmpty() && iCreated == widgets.size() ? 0 : 1;
}
