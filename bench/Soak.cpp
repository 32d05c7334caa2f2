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
// tell which one a growth comes from; --no-wait runs the ticks back to back, so that a residue
// per operation shows within minutes and what grows with the clock alone does not.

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

#include <algorithm>
#include <cmath>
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

// A slope over minutes with its standard error.
struct Slope
{
    double dValue = 0;
    double dError = 0;
};

// Least-squares fit of value = a + b * minutes (+ c * objects when bAtSameObjects: the heap
// follows the number of windows open, which wanders between its bounds, so b is then the
// slope at the same number of objects). The standard error of b is widened by
// sqrt((1 + r) / (1 - r)) for the lag-1 correlation r of the residuals, since samples 10 s
// apart are not independent (the windows open drift slowly).
template<typename Value>
Slope fitSlope(const std::vector<Sample> &samples, Value value, bool bAtSameObjects)
{
    const int iTerms = bAtSameObjects ? 3 : 2;
    const auto regressors = [](const Sample &sample, double x[3]) {
        x[0] = 1.0;
        x[1] = sample.dMinutes;
        x[2] = double(sample.iObjects);
    };
    // Without the objects term its row and column stay those of the identity, so the 3 by 3
    // formulas below solve the 2 by 2 system.
    double m[3][3] = {};
    m[2][2] = bAtSameObjects ? 0 : 1;
    double v[3] = {};
    for (const Sample &sample : samples) {
        double x[3];
        regressors(sample, x);
        for (int i = 0; i < iTerms; ++i) {
            v[i] += x[i] * value(sample);
            for (int j = 0; j < iTerms; ++j)
                m[i][j] += x[i] * x[j];
        }
    }
    // The inverse of the normal matrix by cofactors (it is symmetric).
    const auto cofactor = [&m](int i, int j) {
        const int r0 = i == 0 ? 1 : 0, r1 = i == 2 ? 1 : 2;
        const int c0 = j == 0 ? 1 : 0, c1 = j == 2 ? 1 : 2;
        const double dMinor = m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0];
        return (i + j) % 2 == 0 ? dMinor : -dMinor;
    };
    const double dDet
        = m[0][0] * cofactor(0, 0) + m[0][1] * cofactor(0, 1) + m[0][2] * cofactor(0, 2);
    const int iCount = int(samples.size());
    if (iCount <= iTerms + 1 || dDet == 0)
        return {};
    double dCoefficients[3] = {};
    for (int i = 0; i < iTerms; ++i) {
        for (int j = 0; j < iTerms; ++j)
            dCoefficients[i] += cofactor(j, i) / dDet * v[j];
    }
    std::vector<double> vecResiduals;
    double dSquares = 0;
    for (const Sample &sample : samples) {
        double x[3];
        regressors(sample, x);
        double dFitted = 0;
        for (int i = 0; i < iTerms; ++i)
            dFitted += dCoefficients[i] * x[i];
        vecResiduals.push_back(value(sample) - dFitted);
        dSquares += vecResiduals.back() * vecResiduals.back();
    }
    double dLagged = 0;
    for (size_t i = 1; i < vecResiduals.size(); ++i)
        dLagged += vecResiduals[i] * vecResiduals[i - 1];
    const double dCorrelation = dSquares > 0 ? std::clamp(dLagged / dSquares, 0.0, 0.9) : 0.0;
    const double dVariance = dSquares / (iCount - iTerms);
    const double dError
        = std::sqrt(dVariance * cofactor(1, 1) / dDet * (1 + dCorrelation) / (1 - dCorrelation));
    return { dCoefficients[1], dError };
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
                &m_wall, QStringLiteral("Camera %1 is offline").arg(Number()),
                UICommonMdl::CTipLabel::Bottom);
        }
    }

private:
    // The tick as the texts show it: always six digits, so that texts keep their length as
    // the session goes on (one digit more in every title and caption would read as growth).
    QString Number() const
    {
        return QStringLiteral("%1").arg(m_iTicks % 1000000, 6, 10, QLatin1Char('0'));
    }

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
        m_wall.SetWindowContentText(iScreen, iWindow, QStringLiteral("Camera %1").arg(Number()));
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
                                   .arg(Number())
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
                           .arg(Number())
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
    const QCommandLineOption noWaitOption(
        QStringLiteral("no-wait"),
        QStringLiteral("Run the ticks back to back, the session's minutes counted at 100 ms per "
                       "tick: a residue per operation shows in minutes, a growth with time "
                       "only without it."));
    parser.addOptions(
        { minutesOption, intervalOption, warmUpOption, baseOption, leaveOutOption, noWaitOption });
    parser.process(app);
    const double dMinutes = parser.value(minutesOption).toDouble();
    const int iIntervalMs = qMax(1, parser.value(intervalOption).toInt()) * 1000;
    const double dWarmUp = parser.value(warmUpOption).toDouble();
    const bool bNoWait = parser.isSet(noWaitOption);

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
    int iTicks = 0;
    // Minutes of the session: the clock's, or 100 ms per tick when the ticks run back to back.
    const auto minutesNow = [&] { return bNoWait ? iTicks / 600.0 : clock.elapsed() / 60000.0; };
    std::printf("minutes  heap-KB    RSS-KB  pixcache-KB  objects  fds  timers\n");
    const auto sample = [&] {
        const Sample now = measure(minutesNow());
        samples.push_back(now);
        std::printf("%7.2f %8.0f %9.0f %12.0f %8d %4d %7d\n", now.dMinutes, now.dHeapKb, now.dRssKb,
                    now.dPixmapCacheKb, now.iObjects, now.iDescriptors, now.iTimers);
        std::fflush(stdout);
    };
    sample();
    if (bNoWait) {
        const int iTotalTicks = int(dMinutes * 600);
        const int iTicksPerSample = qMax(1, iIntervalMs / 100);
        while (iTicks < iTotalTicks) {
            session.Tick();
            ++iTicks;
            QCoreApplication::processEvents();
            if (iTicks % iTicksPerSample == 0) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                sample();
            }
        }
    } else {
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, &session, [&] {
            session.Tick();
            ++iTicks;
        });
        ticks.start(100);
        QTimer samples10s;
        QObject::connect(&samples10s, &QTimer::timeout, &session, sample);
        samples10s.start(iIntervalMs);
        QTimer::singleShot(int(dMinutes * 60000), &app, &QCoreApplication::quit);
        app.exec();
        sample();
    }

    std::vector<Sample> settled;
    for (const Sample &s : samples) {
        if (s.dMinutes >= dWarmUp)
            settled.push_back(s);
    }
    constexpr double MinutesIn30Days = 30.0 * 24 * 60;
    std::printf("\n%d ticks; after %.1f minutes of warm-up, %zu samples; slopes with their "
                "standard error:\n",
                iTicks, dWarmUp, settled.size());
    const auto print
        = [&](const char *pszWhat, const Slope &slope, const char *pszUnit, bool bProjection) {
              std::printf("%-36s %+9.3f ± %.3f %s", pszWhat, slope.dValue, slope.dError, pszUnit);
              if (bProjection)
                  std::printf("  (30 days: %+.1f ± %.1f MB)", slope.dValue * MinutesIn30Days / 1024,
                              slope.dError * MinutesIn30Days / 1024);
              std::printf("\n");
          };
    const auto heap = [](const Sample &s) { return s.dHeapKb; };
    print("heap", fitSlope(settled, heap, false), "KB/min", true);
    print("heap at the same number of objects", fitSlope(settled, heap, true), "KB/min", true);
    print("RSS",
          fitSlope(
              settled, [](const Sample &s) { return s.dRssKb; }, false),
          "KB/min", true);
    print("pixmap cache",
          fitSlope(
              settled, [](const Sample &s) { return s.dPixmapCacheKb; }, false),
          "KB/min", false);
    std::printf("  (the pixmap cache is bounded by its limit, %d KB)\n",
                QPixmapCache::cacheLimit());
    print("objects",
          fitSlope(
              settled, [](const Sample &s) { return double(s.iObjects); }, false),
          "/min", false);
    print("fds",
          fitSlope(
              settled, [](const Sample &s) { return double(s.iDescriptors); }, false),
          "/min", false);
    print("timers",
          fitSlope(
              settled, [](const Sample &s) { return double(s.iTimers); }, false),
          "/min", false);
    return 0;
}
