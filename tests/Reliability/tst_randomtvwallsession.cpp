// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

using UICommonMdl::FyTVWallOperateWnd;
using UICommonMdl::TVWallScaleRule;

// A seeded random operator and client drive the TV-wall facade in both show modes through
// thousands of operations and real mouse input, while a small model of our own (screens,
// window order, user data, sources) is checked after every step, together with the exports.
// UICOMMON_RANDOM_SEEDS="1,2,3" and UICOMMON_RANDOM_STEPS=20000 replay or lengthen a run.
namespace {

// The expected state of one window. Its place in ModelScreen::windows is the index the wall must
// report for it, so the order of that vector is part of what is checked. The scale rectangle is
// left out on purpose: mouse gestures change it, so Check reads it from the wall.
struct ModelWindow
{
    QVariant userData;
    // While this is false, main may still hold an old source, and Check compares the export with a
    // default source instead.
    bool bHasMain = false;
    MorrowLogic::tagVideoWallSource main;
    std::vector<MorrowLogic::tagVideoWallSource> sources;
};

struct ModelScreen
{
    // The rectangle as requested from AddScreen. Check does not compare it; it is kept so that
    // Rebuild can lay out the same screens after a mode switch.
    FyGUI::StructScaleRect rect;
    QVariant userData;
    std::vector<ModelWindow> windows;
};

struct Model
{
    int iMode = -1;
    // Mode 0 starts with a usable grid, while mode 1 needs SetTVWallGridCount first. As long as
    // this is false, AddScreen must return -1, so the model cannot hold screens.
    bool bGridSet = false;
    std::vector<ModelScreen> screens;
};

// Compares the validity flag along with the data, so a caller that expects a different flag in the
// export has to adjust its copy first, as Check does for the main source.
bool sameSource(const MorrowLogic::tagVideoWallSource &a, const MorrowLogic::tagVideoWallSource &b)
{
    return a.bValid == b.bValid && a.bExtra == b.bExtra && a.strText1 == b.strText1
        && a.iValue1 == b.iValue1 && a.strText2 == b.strText2 && a.strText3 == b.strText3
        && a.nValue2 == b.nValue2 && a.iValue3 == b.iValue3 && a.iValue4 == b.iValue4;
}

// All choices come from one generator, so adding, removing or reordering a single draw changes
// everything a seed does afterwards. The wall is held by reference and must outlive the session.
class Session
{
public:
    Session(quint32 uSeed, FyTVWallOperateWnd &wall)
        : m_random(uSeed)
        , m_wall(wall)
    { }

    // Runs iSteps operations; returns an empty string or the first broken expectation.
    QString Run(int iSteps);

private:
    // Gives 0 to iBound - 1. A bound of zero or less gives 0 without drawing a number.
    int Pick(int iBound) { return iBound <= 0 ? 0 : int(m_random.bounded(quint32(iBound))); }
    // Pick(100) yields 0 to 99, so Chance(30) is true for the 30 values 0 to 29.
    bool Chance(int iPercent) { return Pick(100) < iPercent; }
    double Fraction() { return m_random.generateDouble(); }

    FyGUI::StructScaleRect RandomRect(bool &bNonFinite);
    FyGUI::StructScaleRect ScreenRect();
    MorrowLogic::tagVideoWallSource RandomSource();
    QPoint RandomPoint();

    void Step(int iStep);
    void SwitchMode();
    void Rebuild(const Model &before,
                 const std::vector<std::vector<FyGUI::StructScaleRect>> &rects);
    void AddScreen();
    void OpenWindow(int iScreen, const FyGUI::StructScaleRect &rect, bool bNonFinite);
    void MouseGesture();
    void Check(const char *pszAfter);
    void Expect(bool bCondition, const QString &strWhat);

    QRandomGenerator m_random;
    FyTVWallOperateWnd &m_wall;
    Model m_model;
    QString m_strFailure;
    int m_iStep = 0;
};

FyGUI::StructScaleRect Session::RandomRect(bool &bNonFinite)
{
    bNonFinite = false;
    FyGUI::StructScaleRect rect;
    rect.dLeft = Fraction() * 0.8;
    rect.dTop = Fraction() * 0.8;
    rect.dRight = rect.dLeft + 0.01 + Fraction() * (1.0 - rect.dLeft - 0.01);
    rect.dBottom = rect.dTop + 0.01 + Fraction() * (1.0 - rect.dTop - 0.01);
    rect.bFreeMode = Chance(80);
    if (!Chance(25))
        return rect;
    double *pEdges[] = { &rect.dLeft, &rect.dTop, &rect.dRight, &rect.dBottom };
    // The edge is drawn before the kind of distortion, so the cases that ignore it still use up
    // this number.
    double &edge = *pEdges[Pick(4)];
    switch (Pick(8)) {
    case 0:
        edge = std::numeric_limits<double>::quiet_NaN();
        bNonFinite = true;
        break;
    case 1:
        edge = std::numeric_limits<double>::infinity();
        bNonFinite = true;
        break;
    case 2:
        edge = -std::numeric_limits<double>::infinity();
        bNonFinite = true;
        break;
    case 3:
        // Moves one edge to zero or below, and the next case moves one to between 1 and 2. Either
        // can also turn the rectangle inside out, for example a left edge of 1.4 with a right edge
        // of 0.7.
        edge = -Fraction();
        break;
    case 4:
        edge = 1.0 + Fraction();
        break;
    case 5:
        rect.dRight = rect.dLeft;
        rect.dBottom = rect.dTop;
        break;
    case 6:
        rect.dRight = rect.dLeft + 1.0 / 1920.0;
        rect.dBottom = rect.dTop + 1.0 / 1080.0;
        break;
    default:
        std::swap(rect.dLeft, rect.dRight);
        break;
    }
    return rect;
}

FyGUI::StructScaleRect Session::ScreenRect()
{
    // Screens cover whole monitors of a 4 x 4 wall, as clients lay them out.
    FyGUI::StructScaleRect rect;
    const int iCol = Pick(4);
    const int iRow = Pick(4);
    rect.dLeft = iCol / 4.0;
    rect.dTop = iRow / 4.0;
    // The span is at least one column and ends at the wall's edge at the latest: with iCol 1,
    // Pick(3) gives a right edge of 0.5, 0.75 or 1.0. Rows work the same way. Screens are drawn
    // independently, so two of them may overlap or coincide.
    rect.dRight = (iCol + 1 + Pick(4 - iCol)) / 4.0;
    rect.dBottom = (iRow + 1 + Pick(4 - iRow)) / 4.0;
    rect.bFreeMode = Chance(80);
    return rect;
}

MorrowLogic::tagVideoWallSource Session::RandomSource()
{
    MorrowLogic::tagVideoWallSource source;
    source.bValid = Chance(50);
    source.bExtra = Chance(50);
    source.strText1 = "camera-" + std::to_string(Pick(1000));
    source.iValue1 = Pick(64);
    source.strText2 = Chance(50) ? "192.168.1." + std::to_string(Pick(255)) : std::string();
    // The shift clears the top bit, so the value fits a qint64 without turning negative.
    source.nValue2 = qint64(m_random.generate64() >> 1);
    source.iValue3 = Pick(4);
    source.iValue4 = Pick(20);
    return source;
}

QPoint Session::RandomPoint()
{
    return QPoint(Pick(qMax(1, m_wall.width())), Pick(qMax(1, m_wall.height())));
}

// Keeps the first failure and drops later ones, which are often just its consequences. It does not
// stop the caller, so code after an Expect must still cope with the condition being false.
void Session::Expect(bool bCondition, const QString &strWhat)
{
    if (!bCondition && m_strFailure.isEmpty())
        m_strFailure = QStringLiteral("step %1: %2").arg(m_iStep).arg(strWhat);
}

void Session::AddScreen()
{
    const bool bHostile = Chance(15);
    bool bNonFinite = false;
    const FyGUI::StructScaleRect rect = bHostile ? RandomRect(bNonFinite) : ScreenRect();
    const QVariant data
        = Chance(70) ? QVariant(QStringLiteral("screen-%1").arg(Pick(100))) : QVariant(Pick(1000));
    // Read before the call, because a new screen must be appended: its index has to equal the old
    // count.
    const int iCount = m_wall.GetScreenCount();
    const int iIndex = Chance(50) ? m_wall.AddScreen(rect, data)
                                  : m_wall.AddScreen(rect, QIcon(), QStringLiteral("title"), data);
    if (bNonFinite || !m_model.bGridSet) {
        Expect(iIndex == -1,
               QStringLiteral("AddScreen accepted an invalid rectangle or an unset grid"));
        return;
    }
    // The wall may refuse a finite rectangle. The model then stays as it is, and the next Check
    // proves that the wall added nothing either.
    if (iIndex < 0)
        return;
    Expect(iIndex == iCount,
           QStringLiteral("AddScreen returned %1 for screen %2").arg(iIndex).arg(iCount));
    m_model.screens.push_back({ rect, data, {} });
}

void Session::OpenWindow(int iScreen, const FyGUI::StructScaleRect &rect, bool bNonFinite)
{
    const QVariant data(QStringLiteral("window-%1").arg(Pick(10000)));
    const int iIndex = m_wall.OpenWindow(iScreen, rect, data);
    // Validity is judged by the model and not by asking the wall, so a wall that has lost or
    // gained a screen cannot hide it here.
    const bool bValidScreen = iScreen >= 0 && iScreen < int(m_model.screens.size());
    if (bNonFinite || !bValidScreen) {
        Expect(iIndex == -1, QStringLiteral("OpenWindow(%1) accepted invalid input").arg(iScreen));
        return;
    }
    if (iIndex < 0)
        return;
    auto &windows = m_model.screens[size_t(iScreen)].windows;
    // A new window goes to the end whatever its position on the screen; with three windows open,
    // the next one must get index 3.
    Expect(iIndex == int(windows.size()),
           QStringLiteral("OpenWindow returned %1 for window %2").arg(iIndex).arg(windows.size()));
    ModelWindow window;
    window.userData = data;
    windows.push_back(window);
}

// Sends real input to whatever lies under a random point and leaves the model alone. Whatever the
// gesture does, Check afterwards still expects the same screens, windows, order, user data and
// sources; just the scale rectangles may differ.
void Session::MouseGesture()
{
    QWidget *pTarget = m_wall.childAt(RandomPoint());
    if (!pTarget)
        pTarget = &m_wall;
    // The start point is in the target's own coordinates. The lower bound of 1 covers a wall that
    // was shrunk to zero width or height.
    const QPoint start(Pick(qMax(1, pTarget->width())), Pick(qMax(1, pTarget->height())));
    switch (Pick(4)) {
    case 0: {
        QTest::mousePress(pTarget, Qt::LeftButton, Qt::NoModifier, start);
        QPoint pt = start;
        const int iMoves = 1 + Pick(5);
        for (int i = 0; i < iMoves && pTarget; ++i) {
            // Each move goes up to 40 pixels in either direction, so a drag may leave the widget
            // it began in.
            pt += QPoint(Pick(81) - 40, Pick(81) - 40);
            // In a move event no button is the cause, hence Qt::NoButton, while Qt::LeftButton
            // among the held buttons is what marks it as a drag.
            QMouseEvent move(QEvent::MouseMove, pt, pTarget->mapToGlobal(pt), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pTarget, &move);
        }
        QTest::mouseRelease(pTarget, Qt::LeftButton, Qt::NoModifier, pt);
        break;
    }
    case 1:
        QTest::mouseClick(pTarget, Qt::LeftButton,
                          Chance(20) ? Qt::ControlModifier : Qt::NoModifier, start);
        break;
    case 2:
        QTest::mouseDClick(pTarget, Qt::LeftButton, Qt::NoModifier, start);
        break;
    default: {
        QWheelEvent wheel(QPointF(start), QPointF(pTarget->mapToGlobal(start)), QPoint(),
                          QPoint(0, Chance(50) ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(pTarget, &wheel);
        break;
    }
    }
}

void Session::SwitchMode()
{
    // The model and the rectangles must be taken before SetShowMode, since the new view starts
    // with no screens. A rectangle is stored even when reading it fails, which keeps rects[s][w]
    // in step with the model's indexes.
    const Model before = m_model;
    std::vector<std::vector<FyGUI::StructScaleRect>> rects;
    for (size_t s = 0; s < before.screens.size(); ++s) {
        rects.emplace_back();
        for (size_t w = 0; w < before.screens[s].windows.size(); ++w) {
            FyGUI::StructScaleRect rect;
            Expect(m_wall.GetWindowScale(int(s), int(w), rect),
                   QStringLiteral("GetWindowScale(%1, %2) failed").arg(s).arg(w));
            rects.back().push_back(rect);
        }
    }
    const int iMode = before.iMode == 0 ? 1 : 0;
    m_wall.SetShowMode(iMode);
    m_model = Model();
    m_model.iMode = iMode;
    m_model.bGridSet = iMode == 0;
    Expect(m_wall.GetScreenCount() == 0, QStringLiteral("a new view is not empty"));
    // Without a grid the old view had no screens, so there is nothing to rebuild.
    if (before.bGridSet)
        Rebuild(before, rects);
}

// Rebuilds the wall in the new view from what the old one held, as a client does.
void Session::Rebuild(const Model &before,
                      const std::vector<std::vector<FyGUI::StructScaleRect>> &rects)
{
    // The client's layout is in quarters of the wall, so the grid is always set to 4 x 4 here,
    // whatever counts an earlier step chose.
    m_wall.SetTVWallGridCount(4, 4);
    m_model.bGridSet = true;
    for (size_t s = 0; s < before.screens.size(); ++s) {
        const ModelScreen &screen = before.screens[s];
        const int iScreen = m_wall.AddScreen(screen.rect, screen.userData);
        Expect(iScreen == int(s),
               QStringLiteral("rebuilding screen %1 gave %2").arg(s).arg(iScreen));
        // The Expect above has already recorded this failure, so the run ends after this step and
        // the unfinished model does no further harm.
        if (iScreen < 0)
            return;
        m_model.screens.push_back({ screen.rect, screen.userData, {} });
        for (size_t w = 0; w < screen.windows.size(); ++w) {
            const ModelWindow &window = screen.windows[w];
            // Uses the rectangle the old view really held, after any drags and rescaling, and not
            // the one first requested.
            const int iWindow = m_wall.OpenWindow(iScreen, rects[s][w], window.userData);
            Expect(iWindow == int(w),
                   QStringLiteral("rebuilding window %1-%2 gave %3").arg(s).arg(w).arg(iWindow));
            if (iWindow < 0)
                continue;
            // Binding the list with replace makes its first entry the main source. That restores
            // the old state because, in the model, a window has a main source exactly when its
            // list is not empty, and the main source is then the first entry.
            if (!window.sources.empty())
                m_wall.SetWindowSourceInfos(iScreen, iWindow, window.sources, true);
            m_model.screens.back().windows.push_back(window);
        }
    }
}

void Session::Step(int iStep)
{
    m_iStep = iStep;
    const int iScreens = int(m_model.screens.size());
    // Some indexes are deliberately out of range.
    const int iScreen = Chance(90) ? Pick(qMax(1, iScreens)) : Pick(iScreens + 3) - 1;
    const int iWindowCount = iScreen >= 0 && iScreen < iScreens
        ? int(m_model.screens[size_t(iScreen)].windows.size())
        : 0;
    // With two windows, nine draws in ten give 0 or 1 and the rest give -1 to 3. An empty screen
    // gives index 0 even on the common path, which is invalid too.
    const int iWindow = Chance(90) ? Pick(qMax(1, iWindowCount)) : Pick(iWindowCount + 3) - 1;
    const bool bValid
        = iScreen >= 0 && iScreen < iScreens && iWindow >= 0 && iWindow < iWindowCount;
    // Null for an invalid pair of indexes, so the model stays unchanged and Check proves the wall
    // ignored the call. The pointer goes into a vector: do not use it after adding or erasing
    // windows.
    ModelWindow *pWindow
        = bValid ? &m_model.screens[size_t(iScreen)].windows[size_t(iWindow)] : nullptr;

    // Of the 22 values, 20 and 21 reach the default, a mouse gesture. Opening a window has three
    // values and deleting one has a single value, so screens tend to fill up to their cap of 12.
    switch (Pick(22)) {
    case 0:
        if (Chance(20)) {
            m_wall.SetTVWallGridCount(1 + Pick(8), 1 + Pick(8));
            m_model.bGridSet = true;
        }
        break;
    case 1:
    case 2:
        if (iScreens < 12)
            AddScreen();
        break;
    case 3:
    case 4:
    case 5: {
        bool bNonFinite = false;
        const FyGUI::StructScaleRect rect = RandomRect(bNonFinite);
        // An invalid screen counts as having no windows, so the call still goes out with the bad
        // index and must be refused.
        if (iWindowCount < 12)
            OpenWindow(iScreen, rect, bNonFinite);
        break;
    }
    case 6: {
        const bool bDeleted = m_wall.DeleteWindow(iScreen, iWindow);
        Expect(
            bDeleted == bValid,
            QStringLiteral("DeleteWindow(%1, %2) gave %3").arg(iScreen).arg(iWindow).arg(bDeleted));
        if (bValid && bDeleted) {
            auto &windows = m_model.screens[size_t(iScreen)].windows;
            // Later windows move down by one, as they must in the wall: after deleting window 1 of
            // four, the former window 2 answers to index 1.
            windows.erase(windows.begin() + iWindow);
        }
        break;
    }
    case 7:
        if (Chance(30)) {
            if (Chance(50)) {
                m_wall.DeleteAllWindows(iScreen);
                if (iScreen >= 0 && iScreen < iScreens)
                    m_model.screens[size_t(iScreen)].windows.clear();
            } else {
                m_wall.DeleteAllWindows();
                for (ModelScreen &screen : m_model.screens)
                    screen.windows.clear();
            }
        }
        break;
    case 8: {
        bool bNonFinite = false;
        const FyGUI::StructScaleRect rect = RandomRect(bNonFinite);
        const bool bSet = m_wall.SetWindowScale(iScreen, iWindow, rect);
        if (bNonFinite || !bValid)
            Expect(!bSet, QStringLiteral("SetWindowScale accepted invalid input"));
        break;
    }
    case 9:
        // Stacking is not modelled, but indexes must not follow it: Check still expects user data
        // and sources in the order of opening.
        m_wall.SetWindowZValue(iScreen, iWindow, Pick(200) - 50, Chance(50));
        break;
    case 10:
        m_wall.SetSelectedScreenIndex(iScreen);
        m_wall.SetSelectedWindowIndexs(iScreen, iWindow, Chance(70));
        break;
    case 11: {
        const MorrowLogic::tagVideoWallSource source = RandomSource();
        const bool bReplace = Chance(40);
        m_wall.SetWindowSourceInfo(iScreen, iWindow, source, bReplace);
        if (pWindow) {
            // Appending leaves an existing main source in place. Binding A and then B gives main A
            // with the list A, B; replacing with C gives main C with the list C.
            if (bReplace || !pWindow->bHasMain)
                pWindow->main = source;
            if (bReplace)
                pWindow->sources.clear();
            pWindow->sources.push_back(source);
            pWindow->bHasMain = true;
        }
        break;
    }
    case 12: {
        std::vector<MorrowLogic::tagVideoWallSource> list(size_t(Pick(5)));
        for (auto &source : list)
            source = RandomSource();
        const bool bReplace = Chance(40);
        m_wall.SetWindowSourceInfos(iScreen, iWindow, list, bReplace);
        // An empty list must change nothing, even with bReplace set, so it does not count as a way
        // to clear a window.
        if (pWindow && !list.empty()) {
            if (bReplace || !pWindow->bHasMain)
                pWindow->main = list.front();
            if (bReplace)
                pWindow->sources.clear();
            pWindow->sources.insert(pWindow->sources.end(), list.begin(), list.end());
            pWindow->bHasMain = true;
        }
        break;
    }
    case 13:
        m_wall.ClearWindowSource(iScreen, iWindow);
        if (pWindow) {
            pWindow->bHasMain = false;
            pWindow->sources.clear();
        }
        break;
    case 14: {
        const QVariant data(Pick(100000));
        if (Chance(50)) {
            m_wall.SetScreenUserData(iScreen, data);
            if (iScreen >= 0 && iScreen < iScreens)
                m_model.screens[size_t(iScreen)].userData = data;
        } else {
            m_wall.SetWindowUserData(iScreen, iWindow, data);
            if (pWindow)
                pWindow->userData = data;
        }
        break;
    }
    case 15: {
        std::vector<FyGUI::StructOSDInfo> infos(size_t(Pick(20)));
        for (FyGUI::StructOSDInfo &info : infos) {
            // Captions may start at negative positions and reach far out, but right and bottom are
            // at least left and top. Speed, mode, font scale and alignment are drawn over wide
            // ranges, and one text in ten consists of line breaks alone.
            info.nLeft = qint64(Pick(20000)) - 4000;
            info.nTop = qint64(Pick(20000)) - 4000;
            info.nRight = info.nLeft + Pick(9000);
            info.nBottom = info.nTop + Pick(9000);
            info.cScrollSpeed = static_cast<int8_t>(Pick(8) - 1);
            info.cMoveMode = static_cast<int8_t>(Pick(3));
            info.cFontScale = static_cast<int8_t>(Pick(256) - 128);
            info.cAlign = static_cast<int8_t>(Pick(5));
            info.strText = std::string(size_t(Pick(200)), char('A' + Pick(26)));
            if (Chance(10))
                info.strText = std::string(size_t(Pick(3000)), '\n');
        }
        const bool bShown = m_wall.SetScreenOSDInfo(iScreen, infos);
        // Captions belong to mode 1. There the call must succeed for an existing screen even with
        // an empty list, and in mode 0 it must fail.
        Expect(bShown == (m_model.iMode == 1 && iScreen >= 0 && iScreen < iScreens),
               QStringLiteral("SetScreenOSDInfo gave %1").arg(bShown));
        break;
    }
    case 16:
        m_wall.SetWindowSelectionMode(FyTVWallOperateWnd::SelectionMode(Pick(3)));
        break;
    case 17:
        // About one step in 440, so a run of 800 steps switches roughly twice.
        if (Chance(5))
            SwitchMode();
        break;
    case 18:
        // One resize in ten shrinks the wall to at most 2 x 2 pixels, which tests layout and mouse
        // input with almost no room.
        m_wall.resize(Chance(10) ? QSize(Pick(3), Pick(3))
                                 : QSize(200 + Pick(1500), 150 + Pick(900)));
        break;
    case 19:
        if (Chance(3)) {
            Expect(m_wall.DeleteAllScreen(), QStringLiteral("DeleteAllScreen failed"));
            m_model.screens.clear();
        }
        break;
    default:
        MouseGesture();
        break;
    }
    // Lets events posted by the step take effect before Check looks at the wall.
    QCoreApplication::processEvents();
}

void Session::Check(const char *pszAfter)
{
    const int iScreens = int(m_model.screens.size());
    Expect(m_wall.GetScreenCount() == iScreens,
           QStringLiteral("%1: %2 screens, expected %3")
               .arg(QLatin1String(pszAfter))
               .arg(m_wall.GetScreenCount())
               .arg(iScreens));
    std::vector<MorrowLogic::tagVideoWallScene> scenes;
    m_wall.GetLocalSceneInfo(scenes);
    Expect(int(scenes.size()) == iScreens,
           QStringLiteral("the export has %1 screens").arg(scenes.size()));
    MorrowLogic::VideoWallSourceMap sources;
    // A stale entry under a key no real screen reaches, as there are at most 12 screens. It must
    // be gone after the call, which proves that the map is cleared and not just added to.
    sources[99][99].append(MorrowLogic::tagVideoWallSource());
    m_wall.GetLocalAllSources(sources);
    Expect(!sources.contains(99), QStringLiteral("the source map was not cleared"));

    // The loops are bounded by both counts, because a failed Expect above does not return and the
    // export may be shorter than the model.
    for (int s = 0; s < iScreens && s < int(scenes.size()); ++s) {
        const ModelScreen &screen = m_model.screens[size_t(s)];
        const MorrowLogic::tagVideoWallScene &scene = scenes[size_t(s)];
        const int iWindows = int(screen.windows.size());
        Expect(m_wall.GetScreenUserData(s) == screen.userData,
               QStringLiteral("user data of screen %1").arg(s));
        // The export carries user data as text, so a screen with the number 42 must export "42".
        Expect(scene.bValid && scene.strScreenData == screen.userData.toString().toStdString(),
               QStringLiteral("exported data of screen %1").arg(s));
        Expect(m_wall.GetWindowCount(s) == iWindows,
               QStringLiteral("screen %1 has %2 windows, expected %3")
                   .arg(s)
                   .arg(m_wall.GetWindowCount(s))
                   .arg(iWindows));
        QList<int> indexes;
        for (int w = 0; w < iWindows; ++w)
            indexes << w;
        Expect(m_wall.GetAllWindowIndexs(s) == indexes,
               QStringLiteral("window indexes of screen %1").arg(s));
        Expect(int(scene.vecWindows.size()) == iWindows,
               QStringLiteral("exported windows of screen %1").arg(s));
        for (int w = 0; w < iWindows && w < int(scene.vecWindows.size()); ++w) {
            const ModelWindow &window = screen.windows[size_t(w)];
            const MorrowLogic::tagVideoWallWindow &exported = scene.vecWindows[size_t(w)];
            const QString strWindow = QStringLiteral("window %1-%2").arg(s).arg(w);
            Expect(exported.iWindowIndex == w, strWindow + QStringLiteral(": exported index"));
            FyGUI::StructScaleRect rect;
            Expect(m_wall.GetWindowScale(s, w, rect) && TVWallScaleRule::IsFinite(rect),
                   strWindow + QStringLiteral(": scale rectangle"));
            // The export carries what the window holds, past the screen's edges as well.
            MorrowLogic::tagVideoWallWindow held;
            // The expected edges come from the library's own conversion. This proves that the
            // export and GetWindowScale describe the same rectangle, not that the conversion
            // itself is right.
            TVWallScaleRule::ToExportRect(rect, held);
            Expect(exported.iLeft == held.iLeft && exported.iTop == held.iTop
                       && exported.iRight == held.iRight && exported.iBottom == held.iBottom,
                   strWindow
                       + QStringLiteral(": exported %1,%2,%3,%4")
                             .arg(exported.iLeft)
                             .arg(exported.iTop)
                             .arg(exported.iRight)
                             .arg(exported.iBottom));
            Expect(m_wall.GetWindowUserData(s, w) == window.userData,
                   strWindow + QStringLiteral(": user data"));
            Expect(exported.bHasSource == window.bHasMain,
                   strWindow + QStringLiteral(": has source"));
            if (window.bHasMain) {
                MorrowLogic::tagVideoWallSource main = window.main;
                // The export marks a main source as valid whatever flag it was bound with, while
                // the bound list compared below must keep the original flags.
                main.bValid = true;
                Expect(sameSource(exported.struSource, main),
                       strWindow + QStringLiteral(": main source"));
            } else {
                Expect(sameSource(exported.struSource, MorrowLogic::tagVideoWallSource()),
                       strWindow + QStringLiteral(": no main source"));
            }
            const std::vector<MorrowLogic::tagVideoWallSource> bound
                = m_wall.GetWindowSourceInfos(s, w);
            bool bSame = bound.size() == window.sources.size();
            for (size_t i = 0; bSame && i < bound.size(); ++i)
                bSame = sameSource(bound[i], window.sources[i]);
            Expect(bSame, strWindow + QStringLiteral(": bound sources"));
            // The contains tests must come first, because operator[] would create the missing
            // entry, as it did for key 99 above.
            const bool bListed = sources.contains(s) && sources[s].contains(w);
            Expect(bListed == !window.sources.empty(),
                   strWindow + QStringLiteral(": source map entry"));
            if (bListed)
                Expect(sources[s][w].size() == int(window.sources.size()),
                       strWindow + QStringLiteral(": source map size"));
        }
    }
}

QString Session::Run(int iSteps)
{
    m_model.iMode = Pick(2);
    m_model.bGridSet = m_model.iMode == 0;
    m_wall.SetShowMode(m_model.iMode);
    m_wall.resize(1200, 700);
    // Stops after the step that first breaks an expectation, so the reported step number is the
    // one to look at in a replay.
    for (int i = 0; i < iSteps && m_strFailure.isEmpty(); ++i) {
        Step(i);
        Check("step");
    }
    return m_strFailure;
}

// Warnings of the library that the session provokes on purpose pass; any other is a finding.
QStringList &unexpectedWarnings()
{
    // A Qt message handler is a plain function without a context argument, so the list it fills
    // has to be static. It is shared by all seeds and must be cleared before each run.
    static QStringList list;
    return list;
}

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &strMessage)
{
    // Nothing is passed on to the previous handler, so while this one is installed debug output
    // and the library's prefixed messages disappear.
    if (type != QtDebugMsg && type != QtInfoMsg
        && !strMessage.startsWith(QLatin1String("---FyGUI---")))
        unexpectedWarnings() << strMessage;
}

// Parts that are not numbers are dropped: "1, x, 3" gives the seeds 1 and 3. An unset variable
// yields a single empty part, which does not parse, and so leads to the default seeds.
QList<quint32> seeds()
{
    const QByteArray env = qgetenv("UICOMMON_RANDOM_SEEDS");
    QList<quint32> list;
    for (const QByteArray &part : env.split(',')) {
        bool bOk = false;
        const quint32 uSeed = part.trimmed().toUInt(&bOk);
        if (bOk)
            list << uSeed;
    }
    return list.isEmpty() ? QList<quint32> { 1, 2, 3, 5, 8, 13 } : list;
}

} // namespace

class TestRandomTVWallSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sessionKeepsTheWallConsistent_data();
    void sessionKeepsTheWallConsistent();
};

void TestRandomTVWallSession::sessionKeepsTheWallConsistent_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 uSeed : seeds())
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(uSeed))) << uSeed;
}

void TestRandomTVWallSession::sessionKeepsTheWallConsistent()
{
    QFETCH(quint32, seed);
    const int iSteps = qEnvironmentVariableIsSet("UICOMMON_RANDOM_STEPS")
        ? qEnvironmentVariableIntValue("UICOMMON_RANDOM_STEPS")
        : 800;
    FyTVWallOperateWnd wall;
    wall.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wall));
    unexpectedWarnings().clear();
    // Installed once the window is exposed, so messages from creating and showing it are not
    // counted as findings.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    Session session(seed, wall);
    const QString strFailure = session.Run(iSteps);
    // Must come before the checks below: QVERIFY2 returns from the function on failure and would
    // leave the collecting handler installed for the following seeds.
    qInstallMessageHandler(previous);
    QVERIFY2(unexpectedWarnings().isEmpty(),
             qPrintable(unexpectedWarnings().mid(0, 5).join(QLatin1Char('\n'))));
    // The first arg call fills both places marked %1, so the seed appears in the message and in
    // the replay hint.
    QVERIFY2(strFailure.isEmpty(),
             qPrintable(QStringLiteral("seed %1, %2 (replay with UICOMMON_RANDOM_SEEDS=%1)")
                            .arg(seed)
                            .arg(strFailure)));
}

QTEST_MAIN(TestRandomTVWallSession)
#include "tst_randomtvwallsession.moc"
