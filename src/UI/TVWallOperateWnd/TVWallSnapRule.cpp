// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallSnapRule.h"

#include "UI/TVWallOperateWnd/TVWallKeyEdit.h"
#include "UI/TVWallOperateWnd/TVWallWindowSection.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace UICommonMdl {

namespace {

// Nearness below which two lines or a line and an edge count as the same position.
constexpr qreal Tolerance = 1e-9;

// Adds the inner boundaries only, because ScreenLines puts 0 and the full length in itself. For a
// length of 1001 and three monitors, whole pixels give 333 and 667, otherwise about 333.67 and
// 667.33.
void AddMonitorLines(QVector<qreal> &vecLines, qreal dLength, int iCount, bool bWholePixels)
{
    if (iCount < 1)
        return;
    for (int k = 1; k < iCount; ++k) {
        // Multiplying before dividing keeps the remainder: 2 * 1001 / 3 is 667, while 2 * (1001 /
        // 3) would be 666. The 64-bit product cannot overflow int on the way.
        const qreal dLine = bWholePixels ? qreal((qint64(k) * qint64(std::floor(dLength))) / iCount)
                                         : dLength * k / iCount;
        vecLines.append(dLine);
    }
}

// The tolerance admits an edge that rounding left just outside the screen. Such a value is stored
// as it is, and Normalise later merges it with the screen edge.
void AddInside(QVector<qreal> &vecLines, qreal dLine, qreal dLength)
{
    if (dLine >= -Tolerance && dLine <= dLength + Tolerance)
        vecLines.append(dLine);
}

// Sorting must come first, since std::unique compares neighbours only. Of lines that count as
// equal the lowest stays.
void Normalise(QVector<qreal> &vecLines)
{
    std::sort(vecLines.begin(), vecLines.end());
    vecLines.erase(std::unique(vecLines.begin(), vecLines.end(),
                               [](qreal a, qreal b) { return std::fabs(a - b) <= Tolerance; }),
                   vecLines.end());
}

// An edge already on a line has an offset of 0, so bFound is needed to tell that from no line in
// reach. The offset is line minus edge: an edge at 97 and a line at 100 give +3.
struct Pull
{
    bool bFound = false;
    qreal dLine = 0;
    qreal dOffset = 0;
};

// The nearest line within dDistance of dEdge.
Pull NearestLine(qreal dEdge, const QVector<qreal> &vecLines, qreal dDistance)
{
    Pull pull;
    for (const qreal dLine : vecLines) {
        const qreal dOffset = dLine - dEdge;
        if (std::fabs(dOffset) > dDistance + Tolerance)
            continue;
        // The strict comparison keeps the first line on a tie. With the ascending lines of
        // ScreenLines that is the lower one: an edge at 50 between lines at 45 and 55 goes to 45.
        if (!pull.bFound || std::fabs(dOffset) < std::fabs(pull.dOffset)) {
            pull.bFound = true;
            pull.dLine = dLine;
            pull.dOffset = dOffset;
        }
    }
    return pull;
}

// The nearest line within dDistance of any of the edges.
Pull NearestLine(const QVector<qreal> &vecEdges, const QVector<qreal> &vecLines, qreal dDistance)
{
    Pull best;
    for (const qreal dEdge : vecEdges) {
        const Pull pull = NearestLine(dEdge, vecLines, dDistance);
        // On a tie the earlier edge in the list wins, which in SnapMove means a window's left edge
        // before its right, and its top before its bottom.
        if (pull.bFound && (!best.bFound || std::fabs(pull.dOffset) < std::fabs(best.dOffset)))
            best = pull;
    }
    return best;
}

// A corner zone satisfies one horizontal and one vertical test of these four, so SnapResize
// handles it as two separate edges.
bool MovesLeft(int iSection)
{
    return iSection == TVWallWindowSection::Left || iSection == TVWallWindowSection::TopLeft
        || iSection == TVWallWindowSection::BottomLeft;
}

bool MovesRight(int iSection)
{
    return iSection == TVWallWindowSection::Right || iSection == TVWallWindowSection::TopRight
        || iSection == TVWallWindowSection::BottomRight;
}

bool MovesTop(int iSection)
{
    return iSection == TVWallWindowSection::Top || iSection == TVWallWindowSection::TopLeft
        || iSection == TVWallWindowSection::TopRight;
}

bool MovesBottom(int iSection)
{
    return iSection == TVWallWindowSection::Bottom || iSection == TVWallWindowSection::BottomLeft
        || iSection == TVWallWindowSection::BottomRight;
}

} // namespace

TVWallSnapRule::Lines TVWallSnapRule::ScreenLines(const QSizeF &sizeScreen, int iRows, int iCols,
                                                  const QVector<QRectF> &vecOthers,
                                                  bool bWholePixels)
{
    Lines lines;
    const qreal dWidth = sizeScreen.width();
    const qreal dHeight = sizeScreen.height();
    // The negated comparisons also catch NaN. The empty result makes later snapping find nothing.
    if (!(dWidth > 0) || !(dHeight > 0))
        return lines;
    lines.vecX = { 0, dWidth };
    lines.vecY = { 0, dHeight };
    AddMonitorLines(lines.vecX, dWidth, iCols, bWholePixels);
    AddMonitorLines(lines.vecY, dHeight, iRows, bWholePixels);
    for (const QRectF &rect : vecOthers) {
        AddInside(lines.vecX, rect.left(), dWidth);
        AddInside(lines.vecX, rect.right(), dWidth);
        AddInside(lines.vecY, rect.top(), dHeight);
        AddInside(lines.vecY, rect.bottom(), dHeight);
    }
    Normalise(lines.vecX);
    Normalise(lines.vecY);
    return lines;
}

QPointF TVWallSnapRule::SnapMove(const QVector<QRectF> &vecMoving, const Lines &lines,
                                 qreal dDistance, Guides *pGuides)
{
    // Cleared before the early return, so that guides of the previous step do not remain when this
    // one snaps nothing.
    if (pGuides)
        *pGuides = Guides();
    if (vecMoving.isEmpty() || !(dDistance > 0))
        return QPointF();
    QVector<qreal> vecEdgesX;
    QVector<qreal> vecEdgesY;
    for (const QRectF &rect : vecMoving) {
        vecEdgesX << rect.left() << rect.right();
        vecEdgesY << rect.top() << rect.bottom();
    }
    // Each axis is solved by itself, so the x and y pulls may come from different windows. With a
    // distance of 8, edges at 105 and 296 and lines at 100 and 300, the pulls are -5 and +4; +4
    // wins and the edges end at 109 and 300.
    const Pull pullX = NearestLine(vecEdgesX, lines.vecX, dDistance);
    const Pull pullY = NearestLine(vecEdgesY, lines.vecY, dDistance);
    if (pGuides) {
        if (pullX.bFound)
            pGuides->vecX.append(pullX.dLine);
        if (pullY.bFound)
            pGuides->vecY.append(pullY.dLine);
    }
    return QPointF(pullX.bFound ? pullX.dOffset : 0, pullY.bFound ? pullY.dOffset : 0);
}

QRectF TVWallSnapRule::SnapResize(const QRectF &rect, int iSection, const QSizeF &sizeScreen,
                                  const Lines &lines, qreal dDistance, const QSizeF &sizeMin,
                                  Guides *pGuides)
{
    if (pGuides)
        *pGuides = Guides();
    if (!(dDistance > 0))
        return rect;
    qreal dLeft = rect.left();
    qreal dTop = rect.top();
    qreal dRight = rect.right();
    qreal dBottom = rect.bottom();
    const auto snapEdge = [dDistance](qreal &dEdge, const QVector<qreal> &vecLines, qreal dLow,
                                      qreal dHigh, QVector<qreal> *pLines) {
        const Pull pull = NearestLine(dEdge, vecLines, dDistance);
        // The limits are tested only on the nearest line; if it fails them, the edge stays put and
        // no guide is recorded. With the right edge at 200 and a minimum width of 50, a left edge
        // at 147 is not pulled to a line at 152, because the limit is 150.
        if (!pull.bFound || pull.dLine < dLow - Tolerance || pull.dLine > dHigh + Tolerance)
            return;
        dEdge = pull.dLine;
        if (pLines)
            pLines->append(pull.dLine);
    };
    QVector<qreal> *pGuidesX = pGuides ? &pGuides->vecX : nullptr;
    QVector<qreal> *pGuidesY = pGuides ? &pGuides->vecY : nullptr;
    // No zone moves two opposite edges, so the edge each limit is measured from is still the one
    // passed in.
    if (MovesLeft(iSection))
        snapEdge(dLeft, lines.vecX, 0, dRight - sizeMin.width(), pGuidesX);
    if (MovesRight(iSection))
        snapEdge(dRight, lines.vecX, dLeft + sizeMin.width(), sizeScreen.width(), pGuidesX);
    if (MovesTop(iSection))
        snapEdge(dTop, lines.vecY, 0, dBottom - sizeMin.height(), pGuidesY);
    if (MovesBottom(iSection))
        snapEdge(dBottom, lines.vecY, dTop + sizeMin.height(), sizeScreen.height(), pGuidesY);
    return QRectF(QPointF(dLeft, dTop), QPointF(dRight, dBottom));
}

QVector<QRectF> TVWallSnapRule::KeyEdit(int iAction, const QVector<QRectF> &vecWindows,
                                        const QSizeF &sizeScreen, const QPointF &ptStep,
                                        const Lines &lines, qreal dDistance, const QSizeF &sizeMin)
{
    // The union starts from a null rectangle, which takes over the first window as it is instead
    // of stretching to the origin. It is taken before any edit, so each EditedRect call gets the
    // same group.
    QRectF rectGroup;
    for (const QRectF &rect : vecWindows)
        rectGroup |= rect;
    const QRectF rectScreen(QPointF(0, 0), sizeScreen);
    QVector<QRectF> vecEdited;
    vecEdited.reserve(vecWindows.size());
    for (const QRectF &rect : vecWindows)
        vecEdited.append(TVWallKeyEdit::EditedRect(TVWallKeyEdit::Action(iAction), rect, rectGroup,
                                                   rectScreen, ptStep));
    // The absolute value lets steps to the left or up snap as well.
    const bool bAlongX = std::fabs(ptStep.x()) >= TVWallKeyEdit::LargeStep;
    const bool bAlongY = std::fabs(ptStep.y()) >= TVWallKeyEdit::LargeStep;
    if (!(dDistance > 0) || (!bAlongX && !bAlongY))
        return vecEdited;
    // Lines only on the axis the step goes: a step to the right never pulls a window up.
    Lines linesAlong;
    if (bAlongX)
        linesAlong.vecX = lines.vecX;
    if (bAlongY)
        linesAlong.vecY = lines.vecY;
    // A move applies one common offset to all windows, which keeps the distances between them.
    if (iAction != TVWallKeyEdit::Resize) {
        const QPointF ptOffset = SnapMove(vecEdited, linesAlong, dDistance);
        for (QRectF &rect : vecEdited)
            rect.translate(ptOffset);
        return vecEdited;
    }
    // A step that is large on both axes snaps the right edge only. Unlike a move, a resize snaps
    // every window on its own, so windows of one group can end on different lines.
    const int iSection = bAlongX ? TVWallWindowSection::Right : TVWallWindowSection::Bottom;
    for (QRectF &rect : vecEdited)
        rect = SnapResize(rect, iSection, sizeScreen, linesAlong, dDistance, sizeMin);
    return vecEdited;
}

} // namespace UICommonMdl
