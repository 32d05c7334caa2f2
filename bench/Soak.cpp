// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
//
// A long session of the live wall as a control room runs it, for as long as asked, printing
// the process's heap, RSS, objects, descriptors and timers every interval and, at the end,
// the slopes after the warm-up with a 30-day projection. Not a test: run it by hand
//   uicommon-soak --minutes 30 [--interval 10] [--warm-up 2] [--skin-base DIR]
// Each 100 ms 1 to 3 windows are opened, moved, restacked or deleted (50 to 150 stay open)
// and the layout is exported; captions are replaced every 5 s; every 30 s the wall switches
// to the editing view and back and is rebuilt from the export; every minute a skin file is
// rewritten and a tip bubble is shown. --leave-out captions,switches,skin leaves parts out, to
// tell which one a growth comes from.

#include "FyGui/FyDir.h"
#include "UI/PageFlipCtrl/TipLabel.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
// The size of Qt's pixmap cache, which fills up to its limit (10 MB) with the pictures the
// style draws, is asked through the accessor its tests use.
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <vector>

using UICommonMdl::FyTVWallOperateWnd;

namespace {

constexpr int Screens = 8;
constexpr int MinWindows = 50;
constexpr int MaxWindows = 150;

struct Sample
{
    double dMinutes = 0;
    double dHeapKb = 0;
    double dRssKb = 0;
    double dPixmapCacheKb = 0;
    int iObjects = 0;
    int iDescriptors = 0;
    int iTimers = 0;
};

FyGUI::StructScaleRect scale(double dLeft, double dTop, double dRight, double dBottom)
{
    return FyGUI::StructScaleRect { dLeft, dTop, dRight, dBottom, true };
}

int countObjects(const QObject *pObject, int &iTimers)
{
    int iCount = 1;
    if (QAbstractEventDispatcher *pDispatcher = QAbstractEventDispatcher::instance())
        iTimers += pDispatcher->registeredTimers(const_cast<QObject *>(pObject)).size();
    for (const QObject *pChild : pObject->children())
        iCount += countObjects(pChild, iTimers);
    return iCount;
}

Sample measure(double dMinutes)
{
    Sample sample;
    sample.dMinutes = dMinutes;
    malloc_trim(0);
    sample.dHeapKb = mallinfo2().uordblks / 1024.0;
    sample.dPixmapCacheKb = QPixmapCache::totalUsed();
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = statm.readAll().split(' ');
        if (fields.size() > 1)
            sample.dRssKb = fields.at(1).toDouble() * 4;
    }
    QDirIterator descriptors(QStringLiteral("/proc/self/fd"), QDir::Files | QDir::System);
    while (descriptors.hasNext()) {
        descriptors.next();
        ++sample.iDescriptors;
    }
    sample.iObjects = countObjects(qApp, sample.iTimers);
    for (QWidget *pWidget : QApplication::topLevelWidgets()) {
        if (!pWidget->parent())
            sample.iObjects += countObjects(pWidget, sample.iTimers);
    }
    return sample;
}

// Least-squares slope of the samples' values over minutes.
template<typename Value> double slope(const std::vector<Sample> &samples, Value value)
{
    const double n = double(samples.size());
    if (n < 2)
        return 0;
    double dSx = 0, dSy = 0, dSxx = 0, dSxy = 0;
    for (const Sample &sample : samples) {
        const double x = sample.dMinutes;
        const double y = value(sample);
        dSx += x;
        dSy += y;
        dSxx += x * x;
        dSxy += x * y;
    }
    const double dDenominator = n * dSxx - dSx * dSx;
    return dDenominator == 0 ? 0 : (n * dSxy - dSx * dSy) / dDenominator;
}

// The heap follows the number of windows open, which wanders between its bounds: the slope
// over minutes of a least-squares fit of the heap on minutes and objects together.
double slopeAtSameObjects(const std::vector<Sample> &samples)
{
    // Normal equations of heap = a + b * minutes + c * objects, solved for b by Cramer's rule.
    double m[3][3] = {};
    double v[3] = {};
    for (const Sample &sample : samples) {
        const double x[3] = { 1.0, sample.dMinutes, double(sample.iObjects) };
        for (int i = 0; i < 3; ++i) {
            v[i] += x[i] * sample.dHeapKb;
            for (int j = 0; j < 3; ++j)
                m[i][j] += x[i] * x[j];
        }
    }
    const auto det = [](const double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1])
            - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
            + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double dDet = det(m);
    if (samples.size() < 4 || dDet == 0)
        return 0;
    double mb[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            mb[i][j] = j == 1 ? v[i] : m[i][j];
    }
    return det(mb) / dDet;
}

class Session : public QObject
{
public:
    Session(const QString &strSkinFile, const QStringList &lstLeftOut)
        : m_strSkinFile(strSkinFile)
        , m_bCaptions(!lstLeftOut.contains(QStringLiteral("captions")))
        , m_bSwitches(!lstLeftOut.contains(QStringLiteral("switches")))
        , m_bSkin(!lstLeftOut.contains(QStringLiteral("skin")))
    {
        m_wall.resize(1920, 1080);
        m_wall.show();
        Build(1, {});
    }

    void Tick()
    {
        auto *pRandom = QRandomGenerator::global();
        const int iSteps = 1 + pRandom->bounded(3);
        for (int i = 0; i < iSteps; ++i)
            Step();
        std::vector<MorrowLogic::tagVideoWallScene> scenes;
        m_wall.GetLocalSceneInfo(scenes);
        ++m_iTicks;
        if (m_bCaptions && m_iTicks % 50 == 0)
            ReplaceCaptions();
        if (m_bSwitches && m_iTicks % 300 == 0) {
            Build(0, scenes);
            m_wall.GetLocalSceneInfo(scenes);
            Build(1, scenes);
        }
        if (m_bSkin && m_iTicks % 600 == 0) {
            RewriteSkinFile();
            UICommonMdl::CTipLabel::Instance()->showTips(
                &m_wall, QStringLiteral("Camera %1 is offline").arg(m_iTicks),
                UICommonMdl::CTipLabel::Bottom);
        }
    }

private:
    int WindowCount() const
    {
        int iCount = 0;
        for (int i = 0; i < Screens; ++i)
            iCount += m_wall.GetWindowCount(i);
        return iCount;
    }

    FyGUI::StructScaleRect RandomRect()
    {
        auto *pRandom = QRandomGenerator::global();
        const double dLeft = pRandom->bounded(0.7);
        const double dTop = pRandom->bounded(0.7);
        return scale(dLeft, dTop, dLeft + 0.1 + pRandom->bounded(0.3),
                     dTop + 0.1 + pRandom->bounded(0.3));
    }

    void Open()
    {
        const int iScreen = QRandomGenerator::global()->bounded(Screens);
        const int iWindow = m_wall.OpenWindow(iScreen, RandomRect(), QVariant(m_iTicks));
        if (iWindow < 0)
            return;
        MorrowLogic::tagVideoWallSource source;
        source.bValid = true;
        source.strText1 = "Camera";
        source.iValue1 = m_iTicks;
        m_wall.SetWindowSourceInfo(iScreen, iWindow, source, true);
        m_wall.SetWindowContentText(iScreen, iWindow, QStringLiteral("Camera %1").arg(m_iTicks));
        m_wall.SetSelectedWindowIndexs(iScreen, iWindow, true);
    }

    void Step()
    {
        auto *pRandom = QRandomGenerator::global();
        const int iCount = WindowCount();
        const int iScreen = pRandom->bounded(Screens);
        const int iWindows = m_wall.GetWindowCount(iScreen);
        const int iAction = iCount < MinWindows ? 0
            : iCount >= MaxWindows              ? 3
                                                : pRandom->bounded(4);
        if (iAction == 0 || iWindows == 0) {
            Open();
            return;
        }
        const int iWindow = pRandom->bounded(iWindows);
        switch (iAction) {
        case 1:
            m_wall.SetWindowScale(iScreen, iWindow, RandomRect());
            break;
        case 2:
            m_wall.SetWindowZValue(iScreen, iWindow, pRandom->bounded(100), true);
            break;
        default:
            m_wall.DeleteWindow(iScreen, iWindow);
            break;
        }
    }

    void ReplaceCaptions()
    {
        for (int i = 0; i < Screens; ++i) {
            std::vector<FyGUI::StructOSDInfo> infos(2);
            infos[0].nRight = 8192;
            infos[0].nBottom = 900;
            infos[0].iTextRed = 255;
            infos[0].iTextGreen = 214;
            infos[0].cMoveMode = 1;
            infos[0].cScrollSpeed = 2;
            infos[0].strText = QStringLiteral("Screen %1: visitor parking full, use level -2 (%2)")
                                   .arg(i)
                                   .arg(m_iTicks)
                                   .toStdString();
            infos[1] = infos[0];
            infos[1].nTop = 7300;
            infos[1].nBottom = 8192;
            infos[1].cMoveMode = 0;
            infos[1].strText = "Gate 3 closed";
            m_wall.SetScreenOSDInfo(i, infos);
        }
    }

    void Build(int iMode, const std::vector<MorrowLogic::tagVideoWallScene> &scenes)
    {
        m_wall.SetShowMode(iMode);
        m_wall.DeleteAllScreen();
        m_wall.SetTVWallGridCount(2, 4);
        m_wall.SetWindowSelectionMode(FyTVWallOperateWnd::MultiSelection);
        for (int i = 0; i < Screens; ++i) {
            const double dLeft = (i % 4) * 0.25;
            const double dTop = (i / 4) * 0.5;
            m_wall.AddScreen(scale(dLeft, dTop, dLeft + 0.25, dTop + 0.5), QVariant(i));
            m_wall.SetScreenContentText(i, QStringLiteral("Screen %1").arg(i + 1));
        }
        for (size_t i = 0; i < scenes.size() && i < size_t(Screens); ++i) {
            for (const auto &window : scenes[i].vecWindows) {
                const double d = 8192.0;
                m_wall.OpenWindow(
                    int(i),
                    scale(window.iLeft / d, window.iTop / d, window.iRight / d, window.iBottom / d),
                    QVariant());
            }
        }
        if (iMode == 1 && m_bCaptions)
            ReplaceCaptions();
    }

    void RewriteSkinFile()
    {
        QFile file(m_strSkinFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QStringLiteral("/* rewritten at tick %1 */\nQToolTip { color: #c9d4e0; }\n")
                           .arg(m_iTicks)
                           .toUtf8());
    }

    FyTVWallOperateWnd m_wall;
    QString m_strSkinFile;
    const bool m_bCaptions;
    const bool m_bSwitches;
    const bool m_bSkin;
    int m_iTicks = 0;
};

bool copyFolder(const QString &strFrom, const QString &strTo)
{
    QDirIterator it(strFrom, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strFile = it.next();
        const QString strTarget = strTo + strFile.mid(strFrom.size());
        if (!QDir().mkpath(QFileInfo(strTarget).path()) || !QFile::copy(strFile, strTarget))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UICommonMdl::RegisterTVWallMetaTypes();
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption minutesOption(QStringLiteral("minutes"),
                                           QStringLiteral("How long to run (default 30)."),
                                           QStringLiteral("N"), QStringLiteral("30"));
    const QCommandLineOption intervalOption(QStringLiteral("interval"),
                                            QStringLiteral("Seconds between samples (10)."),
                                            QStringLiteral("S"), QStringLiteral("10"));
    const QCommandLineOption warmUpOption(QStringLiteral("warm-up"),
                                          QStringLiteral("Minutes left out of the slopes (2)."),
                                          QStringLiteral("N"), QStringLiteral("2"));
    const QCommandLineOption baseOption(
        QStringLiteral("skin-base"),
        QStringLiteral("Folder holding Skin/ (default: the one beside the program)."),
        QStringLiteral("DIR"), QCoreApplication::applicationDirPath());
    const QCommandLineOption leaveOutOption(
        QStringLiteral("leave-out"),
        QStringLiteral("Parts of the session left out, comma separated: captions, switches "
                       "(mode switches and rebuilds), skin (skin files and tip bubbles)."),
        QStringLiteral("LIST"));
    parser.addOptions({ minutesOption, intervalOption, warmUpOption, baseOption, leaveOutOption });
    parser.process(app);
    const double dMinutes = parser.value(minutesOption).toDouble();
    const int iIntervalMs = qMax(1, parser.value(intervalOption).toInt()) * 1000;
    const double dWarmUp = parser.value(warmUpOption).toDouble();

    // The skin is copied, so that rewriting one of its files leaves the installed one alone.
    QTemporaryDir base;
    if (!base.isValid()
        || !copyFolder(parser.value(baseOption) + QStringLiteral("/Skin"),
                       base.path() + QStringLiteral("/Skin"))) {
        std::fprintf(stderr, "cannot copy the skin from %s\n",
                     qPrintable(parser.value(baseOption)));
        return 1;
    }
    FyGUI::FyDir::SetCurrentPath(base.path());
    const QString strSkinFile = base.path()
        + QStringLiteral("/Skin/DustyBlue/UICommonModule/TVWallOperateWnd/FyTVWallDisplayWnd.css");

    Session session(strSkinFile, parser.value(leaveOutOption).split(QLatin1Char(',')));
    std::vector<Sample> samples;
    QElapsedTimer clock;
    clock.start();
    const auto minutesNow = [&clock] { return clock.elapsed() / 60000.0; };
    std::printf("minutes  heap-KB    RSS-KB  pixcache-KB  objects  fds  timers\n");
    const auto sample = [&] {
        const Sample now = measure(minutesNow());
        samples.push_back(now);
        std::printf("%7.2f %8.0f %9.0f %12.0f %8d %4d %7d\n", now.dMinutes, now.dHeapKb, now.dRssKb,
                    now.dPixmapCacheKb, now.iObjects, now.iDescriptors, now.iTimers);
        std::fflush(stdout);
    };
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &session, [&session] { session.Tick(); });
    ticks.start(100);
    QTimer samples10s;
    QObject::connect(&samples10s, &QTimer::timeout, &session, sample);
    samples10s.start(iIntervalMs);
    QTimer::singleShot(int(dMinutes * 60000), &app, &QCoreApplication::quit);
    sample();
    app.exec();
    sample();

    std::vector<Sample> settled;
    for (const Sample &s : samples) {
        if (s.dMinutes >= dWarmUp)
            settled.push_back(s);
    }
    const double dHeap = slope(settled, [](const Sample &s) { return s.dHeapKb; });
    const double dRss = slope(settled, [](const Sample &s) { return s.dRssKb; });
    const double dPixmaps = slope(settled, [](const Sample &s) { return s.dPixmapCacheKb; });
    const double dObjects = slope(settled, [](const Sample &s) { return double(s.iObjects); });
    const double dFds = slope(settled, [](const Sample &s) { return double(s.iDescriptors); });
    const double dTimers = slope(settled, [](const Sample &s) { return double(s.iTimers); });
    constexpr double MinutesIn30Days = 30.0 * 24 * 60;
    std::printf("\nafter %.1f minutes of warm-up, %zu samples:\n", dWarmUp, settled.size());
    std::printf("heap    %+9.2f KB/min  (30 days: %+.1f MB)\n", dHeap,
                dHeap * MinutesIn30Days / 1024);
    std::printf("RSS     %+9.2f KB/min  (30 days: %+.1f MB)\n", dRss,
                dRss * MinutesIn30Days / 1024);
    const double dHeapAtSameObjects = slopeAtSameObjects(settled);
    std::printf("heap at the same number of objects %+9.2f KB/min  (30 days: %+.1f MB)\n",
                dHeapAtSameObjects, dHeapAtSameObjects * MinutesIn30Days / 1024);
    std::printf("pixmap cache %+9.2f KB/min  (bounded by its limit, %d KB)\n", dPixmaps,
                QPixmapCache::cacheLimit());
    std::printf("objects %+9.3f /min\nfds     %+9.3f /min\ntimers  %+9.3f /min\n", dObjects, dFds,
                dTimers);
    return 0;
}
