// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "GalleryWindow.h"
#include "SkinCheck.h"
#include "WallCommands.h"
#include "WallVideo.h"

#include "FyGui/FyDir.h"
#include "FyGui/FySkinVersion.h"
#include "UI/Common/Translation.h"
#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

// Starts the gallery: turns the command line into settings, builds the window and then either
// saves pictures of the pages or runs the event loop. Settings that reach the library or the pages
// through shared state (base folder, skin, translation, application properties, sink name) are put
// in place before GalleryWindow is constructed, because widgets are built from them. Problems with
// the skin or the language are printed to standard error and the run goes on, while a failed
// screenshot run ends with exit status 1.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("uicommon-gallery"));
    UICommonMdl::RegisterTVWallMetaTypes();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Showcase of the UICommonModule widgets."));
    parser.addHelpOption();
    const QCommandLineOption logOption(QStringLiteral("log"),
                                       QStringLiteral("Print every signal to standard output."));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"),
        QStringLiteral("Render every page into DIR/<page>.png and exit."), QStringLiteral("DIR"));
    const QCommandLineOption skinOption(QStringLiteral("skin"), QStringLiteral("Skin to use."),
                                        QStringLiteral("NAME"));
    const QCommandLineOption baseOption(QStringLiteral("base"),
                                        QStringLiteral("Base folder holding Skin/."),
                                        QStringLiteral("DIR"));
    const QCommandLineOption langOption(QStringLiteral("lang"),
                                        QStringLiteral("Language of the library's texts (zh_CN)."),
                                        QStringLiteral("LOCALE"));
    const QCommandLineOption sourceOption(
        QStringLiteral("source"),
        QStringLiteral("Play a file or stream URI in the first live window (needs GStreamer)."),
        QStringLiteral("URI"));
    const QCommandLineOption sinkOption(
        QStringLiteral("video-sink"),
        QStringLiteral("GStreamer sink that renders into the windows (default ximagesink)."),
        QStringLiteral("NAME"));
    const QCommandLineOption monitorsOption(
        QStringLiteral("camera-per-monitor"),
        QStringLiteral("Start the TV wall with one playing window on every monitor."));
    const QCommandLineOption commandsOption(
        QStringLiteral("commands"),
        QStringLiteral("Read TV-wall commands from standard input, one a line (for scripts)."));
    const QCommandLineOption logFilterOption(
        QStringLiteral("log-filter"),
        QStringLiteral("Show and print only the event log lines that REGEX finds."),
        QStringLiteral("REGEX"));
    parser.addOptions({ logOption, logFilterOption, screenshotOption, skinOption, baseOption,
                        langOption, sourceOption, sinkOption, monitorsOption, commandsOption });
    // Does not return for --help or an unknown option: QCommandLineParser prints its message and
    // ends the process. The code below can therefore count on a command line that parsed.
    parser.process(app);

    // Folder and skin go in before SkinProblems, which is handed the values read back from FyGUI
    // and not the raw options.
    if (parser.isSet(baseOption))
        FyGUI::FyDir::SetCurrentPath(parser.value(baseOption));
    if (parser.isSet(skinOption))
        FyGUI::SetSkinVersion(parser.value(skinOption));
    // The widgets keep their look without a skin, so a mistyped name shows only here.
    for (const QString &strProblem :
         Gallery::SkinProblems(FyGUI::FyDir::GetCurrentPath(), FyGUI::GetSkinVersion(),
                               parser.isSet(baseOption), parser.isSet(skinOption)))
        std::fprintf(stderr, "uicommon-gallery: %s\n", qPrintable(strProblem));

    // The locale is tried only when the option was given; a failure leaves the texts untranslated
    // and the gallery still opens.
    if (parser.isSet(langOption)
        && !UICommonMdl::InstallTranslator(QLocale(parser.value(langOption))))
        std::fprintf(stderr, "no translation for %s\n", qPrintable(parser.value(langOption)));

    // Read by the TV wall page while it builds.
    app.setProperty("galleryVideoSource", parser.value(sourceOption));
    app.setProperty("galleryCameraPerMonitor", parser.isSet(monitorsOption));
    if (parser.isSet(sinkOption))
        Gallery::WallVideo::SetSinkName(parser.value(sinkOption));

    // Without --log-filter the parser hands over an empty string as the filter.
    Gallery::GalleryWindow window(parser.isSet(logOption), parser.value(logFilterOption));
    if (parser.isSet(screenshotOption)) {
        // Has to be set before show(): the window then goes through the usual show and layout
        // steps without appearing on the desktop.
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        // This path returns without entering the event loop, and the exit status tells a script
        // whether the pictures were written.
        const bool bSaved = window.SaveScreenshots(parser.value(screenshotOption));
        if (!bSaved)
            std::fprintf(stderr, "could not write the screenshots\n");
        return bSaved ? 0 : 1;
    }
    // Comes after the screenshot branch, so --commands has no effect together with --screenshot.
    // Socket notifiers report input through the event loop, which starts with exec() below.
    if (parser.isSet(commandsOption))
        new Gallery::WallCommands(&window);
    window.show();
    return app.exec();
}
