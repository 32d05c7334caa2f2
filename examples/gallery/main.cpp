#include "GalleryWindow.h"

#include "FyGui/FyDir.h"
#include "FyGui/FySkinVersion.h"
#include "UI/Common/Translation.h"
#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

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
    const QCommandLineOption logFilterOption(
        QStringLiteral("log-filter"),
        QStringLiteral("Show and print only the event log lines that REGEX finds."),
        QStringLiteral("REGEX"));
    parser.addOptions(
        { logOption, logFilterOption, screenshotOption, skinOption, baseOption, langOption });
    parser.process(app);

    if (parser.isSet(baseOption))
        FyGUI::FyDir::SetCurrentPath(parser.value(baseOption));
    if (parser.isSet(skinOption))
        FyGUI::SetSkinVersion(parser.value(skinOption));

    if (parser.isSet(langOption)
        && !UICommonMdl::InstallTranslator(QLocale(parser.value(langOption))))
        std::fprintf(stderr, "no translation for %s\n", qPrintable(parser.value(langOption)));

    Gallery::GalleryWindow window(parser.isSet(logOption), parser.value(logFilterOption));
    if (parser.isSet(screenshotOption)) {
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        const bool bSaved = window.SaveScreenshots(parser.value(screenshotOption));
        if (!bSaved)
            std::fprintf(stderr, "could not write the screenshots\n");
        return bSaved ? 0 : 1;
    }
    window.show();
    return app.exec();
}
