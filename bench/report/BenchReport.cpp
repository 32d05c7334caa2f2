// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
// Turns the benchmark program's JSON output into the report table (Markdown) and a plot of
// how the TV-wall cases grow with the window count.
//   uicommon-bench-report table results.json [instructions.tsv]
//   uicommon-bench-report growth results.json
//   uicommon-bench-report targets results.json [instructions.tsv]
//   uicommon-bench-report plot results.json growth.png
// results.json may be several files separated by commas.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace {

// One number for one case, size and side. A default-constructed Figure stands for "not in the
// results": bHas is false and strError is empty.
struct Figure
{
    double dValue = 0;
    // "ms" for timed cases, "ms (estimated)" for estimated ones, otherwise the label the case gave
    // its own figure. PlotPanel draws only figures whose unit is exactly "ms".
    QString strUnit;
    // False both for a failed case and for an absent one; strError tells the two apart.
    bool bHas = false;
    // Why a case has no figure (Google Benchmark's error message), empty when it has one.
    QString strError;
    // The run's own counters (ticks, heap bytes per window, ...).
    QJsonObject run;
};

// case -> size -> side -> figure. Sides: "ours"; "qt", the bare baseline; the second baselines
// "titled" (the bare live wall with Qt's own title bars) and "sheet" (a widget's Qt base class
// alone with our style sheet).
using Results = QMap<QString, QMap<int, QMap<QString, Figure>>>;

// How a target is judged.
enum class Rule {
    // ours / the baseline (pszBase) at iSize at most dLimit: by instruction counts where both
    // sides were counted under callgrind (they repeat exactly), otherwise by median time.
    Ratio,
    // ours at iSize at most dLimit, in the case's unit (ms).
    Limit,
    // Linear growth: the cost per window at iSize at most dLimit times the cost per window at
    // iSize / 4. Where bare Qt's own cost per window grows by more than dLimit, being faster
    // than bare Qt at iSize meets it too.
    Growth,
    // The ratio as in Ratio, and ours delivered at least 99 % of the ticks the baseline got.
    Ticks,
};

// One line of the targets report. Judge looks up the figures for pszCase at iSize and applies
// eRule with dLimit.
struct Target
{
    const char *pszText;
    // The first part of the run name, view and step joined by a dot. It has to match the
    // benchmark's name exactly, or the target is reported as not measured.
    const char *pszCase;
    int iSize;
    Rule eRule;
    // A factor for Ratio, Growth and Ticks, an absolute value in the case's own unit for Limit. A
    // result equal to the limit meets it.
    double dLimit;
    // Side to compare with. The default lets most entries of the table leave it out. Limit does
    // not use it.
    const char *pszBase = "qt";
};

// Every target the run is judged by, in the order it is printed.
const Target Targets[] = {
    // The editing view: every interactive step within 2x of bare Qt driven the same way.
    { "editing click-select 1024 within 2x of bare Qt", "editing.click-select", 1024, Rule::Ratio,
      2 },
    { "editing click-other-screen 1024 within 2x of bare Qt", "editing.click-other-screen", 1024,
      Rule::Ratio, 2 },
    { "editing drag-one 1024 within 2x of bare Qt", "editing.drag-one", 1024, Rule::Ratio, 2 },
    { "editing drag-group 1024 within 2x of bare Qt", "editing.drag-group", 1024, Rule::Ratio, 2 },
    { "editing resize 1024 within 2x of bare Qt", "editing.resize", 1024, Rule::Ratio, 2 },
    { "editing wheel-zoom 1024 within 2x of bare Qt", "editing.wheel-zoom", 1024, Rule::Ratio, 2 },
    { "editing build 1024 within 3x of bare Qt", "editing.build", 1024, Rule::Ratio, 3 },
    { "editing heap per window 1024 within 3x of bare Qt", "editing.heap", 1024, Rule::Ratio, 3 },
    { "editing mode-switch 1024 under 1000 ms", "editing.mode-switch", 1024, Rule::Limit, 1000 },
    { "editing export 1024 under 2 ms", "editing.export", 1024, Rule::Limit, 2 },
    // The live view.
    { "live build 1024 within 1.5x of the frameless bare wall", "live.build", 1024, Rule::Ratio,
      1.5 },
    { "live build 1024 at or below the titled bare wall", "live.build", 1024, Rule::Ratio, 1.0,
      "titled" },
    { "live memory 1024 within 1.5x of the frameless bare wall", "live.memory", 1024, Rule::Ratio,
      1.5 },
    { "live captions-idle 128 within 1.2x of bare labels, every tick delivered",
      "live.captions-idle", 128, Rule::Ticks, 1.2 },
    { "live mode-switch 1024 under 500 ms", "live.mode-switch", 1024, Rule::Limit, 500 },
    { "live wheel-zoom 1024 at or below half of bare Qt", "live.wheel-zoom", 1024, Rule::Ratio,
      0.5 },
    { "live zoom-burst 1024 (4 steps inside a frame, merged) at or below half of bare Qt",
      "live.zoom-burst", 1024, Rule::Ratio, 0.5 },
    { "live click-select 1024 within 2x of bare Qt", "live.click-select", 1024, Rule::Ratio, 2 },
    { "live click-other-screen 1024 within 2x of bare Qt", "live.click-other-screen", 1024,
      Rule::Ratio, 2 },
    { "live drag-one 1024 within 2x of bare Qt", "live.drag-one", 1024, Rule::Ratio, 2 },
    { "live drag-group 1024 within 2x of bare Qt", "live.drag-group", 1024, Rule::Ratio, 2 },
    { "live resize 1024 within 2x of bare Qt", "live.resize", 1024, Rule::Ratio, 2 },
    { "live export 1024 under 2 ms", "live.export", 1024, Rule::Limit, 2 },
    // Sixteen windows playing video (run-benchmarks.sh runs these under Xvfb).
    { "live video drag step under 16 ms", "live.video-drag-step", 16, Rule::Limit, 16 },
    { "live video click under 16 ms", "live.video-click", 16, Rule::Limit, 16 },
    { "live video wheel-zoom under 16 ms", "live.video-wheel-zoom", 16, Rule::Limit, 16 },
    // Growth to 4096 windows in both views.
    { "live build grows linearly to 4096", "live.build", 4096, Rule::Growth, 1.3 },
    { "live delete-each-window grows linearly to 4096", "live.delete-each-window", 4096,
      Rule::Growth, 1.3 },
    { "live delete-all-windows grows linearly to 4096", "live.delete-all-windows", 4096,
      Rule::Growth, 1.3 },
    { "live delete-all-screens grows linearly to 4096", "live.delete-all-screens", 4096,
      Rule::Growth, 1.3 },
    { "live mode-switch grows linearly to 4096", "live.mode-switch", 4096, Rule::Growth, 1.3 },
    { "live export grows linearly to 4096", "live.export", 4096, Rule::Growth, 1.3 },
    { "editing build grows linearly to 4096", "editing.build", 4096, Rule::Growth, 1.3 },
    { "editing delete-each-window grows linearly to 4096", "editing.delete-each-window", 4096,
      Rule::Growth, 1.3 },
    { "editing delete-all-windows grows linearly to 4096", "editing.delete-all-windows", 4096,
      Rule::Growth, 1.3 },
    { "editing delete-all-screens grows linearly to 4096", "editing.delete-all-screens", 4096,
      Rule::Growth, 1.3 },
    { "editing mode-switch grows linearly to 4096", "editing.mode-switch", 4096, Rule::Growth,
      1.3 },
    { "editing export grows linearly to 4096", "editing.export", 4096, Rule::Growth, 1.3 },
};

// Names without the view: PlotPanel puts "live." or "editing." in front. The position in the list
// picks the colour in both panels and the legend, and an eleventh name would share the first one's
// colour.
const QStringList PlotCases = { "build",
                                "mode-switch",
                                "export",
                                "delete-each-window",
                                "delete-all-windows",
                                "delete-all-screens",
                                "render",
                                "wheel-zoom",
                                "click-other-screen",
                                "drag-group" };
// Columns of the growth table and vertical grid lines of the plot. Each size is four times the one
// before, the same step the Growth rule compares. The curves themselves use whatever sizes the
// results hold.
const int PlotSizes[] = { 64, 256, 1024, 4096 };
const QColor PlotColours[]
    = { QColor(0x4e, 0x9a, 0xe6), QColor(0xf2, 0x8e, 0x2b), QColor(0x59, 0xa1, 0x4f),
        QColor(0xe1, 0x57, 0x59), QColor(0xb0, 0x7a, 0xa1), QColor(0x76, 0xb7, 0xb2),
        QColor(0xed, 0xc9, 0x48), QColor(0x9c, 0x75, 0x5f), QColor(0xff, 0x9d, 0xa7),
        QColor(0xba, 0xb0, 0xac) };

// Units other than these three pass through unchanged, "ms" among them. For example 2500 us
// becomes 2.5.
double ToMs(double dValue, const QString &strUnit)
{
    if (strUnit == "ns")
        return dValue / 1e6;
    if (strUnit == "us")
        return dValue / 1e3;
    if (strUnit == "s")
        return dValue * 1e3;
    return dValue;
}

// Returns false after a message on stderr if the file cannot be opened or parsed. After a parse
// error root holds an empty object.
bool ReadOneJson(const QString &strPath, QJsonObject &root)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(strPath));
        return false;
    }
    // Google Benchmark writes NaN and Inf for undefined statistics, which JSON lacks.
    QByteArray bytes = file.readAll();
    for (const char *pszToken :
         { ": NaN", ": -NaN", ": nan", ": -nan", ": Infinity", ": -Infinity", ": inf", ": -inf" })
        bytes.replace(pszToken, ": null");
    QJsonParseError error {};
    root = QJsonDocument::fromJson(bytes, &error).object();
    if (error.error != QJsonParseError::NoError) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(strPath), qPrintable(error.errorString()));
        return false;
    }
    return true;
}

// Several outputs, separated by commas (the offscreen run and the video run under an X
// server), read as one: their cases follow each other.
bool ReadJson(const QString &strPaths, QJsonObject &root)
{
    QJsonArray benchmarks;
    // Empty parts are dropped, so a trailing comma does no harm.
    for (const QString &strPath : strPaths.split(',', Qt::SkipEmptyParts)) {
        QJsonObject one;
        if (!ReadOneJson(strPath, one))
            return false;
        // The first file supplies everything beside the cases, such as the context block; later
        // files add only their cases.
        if (root.isEmpty())
            root = one;
        for (const QJsonValue &value : one.value("benchmarks").toArray())
            benchmarks.append(value);
    }
    // Overwrites the array that came with the first file. Its cases are already in the joined
    // list, so none appears twice.
    root.insert("benchmarks", benchmarks);
    return true;
}

// Works in two passes: first it picks one run per run name, then it splits the name and files the
// run under case, size and side.
Results Collect(const QJsonObject &root)
{
    Results results;
    // The one run kept for each run name.
    QMap<QString, QJsonObject> mapRuns;
    for (const QJsonValue &value : root.value("benchmarks").toArray()) {
        const QJsonObject run = value.toObject();
        const QString strRun = run.value("run_name").toString();
        const bool bMedian = run.value("aggregate_name").toString() == "median";
        const bool bSingle = run.value("run_type").toString() == "iteration";
        // With repetitions the output holds the single runs and their aggregates under one run
        // name. The first single run stands in until a median arrives and replaces it; without
        // repetitions the single run stays.
        if (bMedian || (bSingle && !mapRuns.contains(strRun)))
            mapRuns.insert(strRun, run);
        // An error takes the place of a run kept so far, so that a failed case shows up as failed
        // and not with a figure from an earlier repetition.
        if (run.contains("error_message"))
            mapRuns.insert(strRun, run);
    }
    for (auto it = mapRuns.cbegin(); it != mapRuns.cend(); ++it) {
        const QStringList parts = it.key().split('/');
        // "live.build/ours/1024/real_time" splits into the case "live.build", the side "ours" and
        // the size 1024; further parts are ignored. Names with fewer than three parts are not
        // filed.
        if (parts.size() < 3)
            continue;
        const QJsonObject &run = it.value();
        Figure figure;
        // A failed run is stored as well, without a value, so the reports can say why its cell is
        // empty.
        figure.bHas = !run.contains("error_message");
        figure.strError = run.value("error_message").toString();
        figure.run = run;
        // A case with a "figure" counter reports that number instead of its time, and its label
        // then names the unit.
        if (run.contains("figure")) {
            figure.dValue = run.value("figure").toDouble();
            figure.strUnit = run.value("label").toString();
        } else {
            figure.dValue
                = ToMs(run.value("real_time").toDouble(), run.value("time_unit").toString());
            figure.strUnit = "ms";
            // The changed unit marks the figure in the table and also keeps it out of the plot.
            if (run.value("label").toString() == "estimated")
                figure.strUnit = "ms (estimated)";
        }
        results[parts.at(0)][parts.at(2).toInt()][parts.at(1)] = figure;
        // The memory cases record heap bytes beside resident memory: a case of their own.
        if (figure.bHas && run.contains("heap_kib_per_window") && parts.at(0).endsWith(".memory")) {
            // "live.memory" additionally yields "live.heap" at the same size and side. This is
            // where the target on "editing.heap" gets its figures from.
            Figure heap = figure;
            heap.dValue = run.value("heap_kib_per_window").toDouble();
            heap.strUnit = "KiB heap/window";
            QString strHeap = parts.at(0);
            strHeap.replace(".memory", ".heap");
            results[strHeap][parts.at(2).toInt()][parts.at(1)] = heap;
        }
    }
    return results;
}

// Maps "case/side/size" to an instruction count, read from lines of two tab-separated fields;
// other lines are skipped and a repeated key keeps its last value. Without a readable file the map
// is empty and ratios are judged by time.
QMap<QString, double> ReadInstructions(const QString &strPath)
{
    QMap<QString, double> map;
    QFile file(strPath);
    if (strPath.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return map;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList parts = in.readLine().split('\t');
        if (parts.size() == 2)
            map.insert(parts.at(0), parts.at(1).toDouble());
    }
    return map;
}

// Keeps about three significant digits: 123.4 prints as "123", 12.34 as "12.3", 1.234 as "1.23"
// and 0.01234 as "0.0123".
QString Number(double dValue)
{
    if (dValue == 0)
        return "0";
    const double dAbs = std::fabs(dValue);
    if (dAbs >= 100)
        return QString::number(dValue, 'f', 0);
    if (dAbs >= 10)
        return QString::number(dValue, 'f', 1);
    if (dAbs >= 1)
        return QString::number(dValue, 'f', 2);
    return QString::number(dValue, 'g', 3);
}

// Shortens a count for the table: 2500000 prints as "2.50 M", 1500 as "1.5 k" and 999 as it is.
QString Instructions(double dValue)
{
    if (dValue >= 1e6)
        return QString::number(dValue / 1e6, 'f', 2) + " M";
    if (dValue >= 1e3)
        return QString::number(dValue / 1e3, 'f', 1) + " k";
    return QString::number(dValue, 'f', 0);
}

// An error message that starts with "skipped" marks a case left out on purpose; other errors read
// "failed". An absent side would read "failed" too, which is why the baseline columns test
// contains() first.
QString Cell(const Figure &figure)
{
    if (figure.bHas)
        return Number(figure.dValue);
    return figure.strError.startsWith("skipped") ? "skipped" : "failed";
}

// Ours divided by the baseline, so a value below 1 means ours costs less. A dash stands in when
// either figure is missing or the baseline is not positive, which also avoids dividing by zero.
QString Ratio(const Figure &ours, const Figure &base)
{
    return ours.bHas && base.bHas && base.dValue > 0 ? Number(ours.dValue / base.dValue) + "×"
                                                     : "–";
}

// Prints one row per case and size. QMap keeps its keys sorted, so rows come by case name and then
// by rising size.
int Table(const Results &results, const QMap<QString, double> &mapInstr)
{
    QTextStream out(stdout);
    out << "| case | size | ours | bare Qt | ratio | 2nd baseline | ratio | ours (instr.) | "
           "bare Qt (instr.) | ratio (instr.) |\n";
    out << "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    QStringList lstNotes;
    for (auto it = results.cbegin(); it != results.cend(); ++it) {
        for (auto jt = it.value().cbegin(); jt != it.value().cend(); ++jt) {
            const Figure ours = jt.value().value("ours");
            const Figure qt = jt.value().value("qt");
            // The second baseline: the titled bare wall, or a widget's base class with our sheet.
            const QString strSecond = jt.value().contains("titled") ? "titled" : "sheet";
            const Figure titled = jt.value().value(strSecond);
            const bool bTitled = jt.value().contains(strSecond);
            // The unit is printed once, with our figure; the baseline's is taken if ours has none.
            const QString strUnit = ours.bHas ? ours.strUnit : qt.strUnit;
            const QString strOurs = ours.bHas ? Number(ours.dValue) + " " + strUnit : Cell(ours);
            // A case without a baseline (the video cases) leaves its cells empty.
            const bool bQt = jt.value().contains("qt");
            QString strQt = bQt ? Cell(qt) : "";
            // The baseline names its unit only where it differs, for instance when just one of the
            // two is estimated.
            if (qt.bHas && qt.strUnit != strUnit)
                strQt += " " + qt.strUnit;
            // A template such as "live.build/%1/1024"; arg() fills in the side to form the key of
            // the instruction map and the heading of a note.
            const QString strKey = it.key() + "/%1/" + QString::number(jt.key());
            for (const char *pszSide : { "ours", "qt", "titled", "sheet" }) {
                const QString strSide = QString::fromLatin1(pszSide);
                const Figure figure = jt.value().value(strSide);
                // Only a side that ran and reported an error gets a note. A side the case does not
                // have is passed over.
                if (!figure.bHas && !figure.strError.isEmpty() && jt.value().contains(strSide))
                    lstNotes << strKey.arg(strSide) + ": " + figure.strError;
            }
            // A key that is not in the map gives 0, which the tests below treat as "not counted"
            // and print as an empty cell.
            const double dInstrOurs = mapInstr.value(strKey.arg("ours"));
            const double dInstrQt = mapInstr.value(strKey.arg("qt"));
            out << "| " << it.key() << " | " << jt.key() << " | " << strOurs << " | " << strQt
                << " | " << (bQt ? Ratio(ours, qt) : "") << " | " << (bTitled ? Cell(titled) : "")
                << " | " << (bTitled ? Ratio(ours, titled) : "") << " | "
                << (dInstrOurs > 0 ? Instructions(dInstrOurs) : "") << " | "
                << (dInstrQt > 0 ? Instructions(dInstrQt) : "") << " | "
                << (dInstrOurs > 0 && dInstrQt > 0 ? Number(dInstrOurs / dInstrQt) + "×" : "")
                << " |\n";
        }
    }
    // The notes are held back until here because text between the rows would end the Markdown
    // table.
    if (!lstNotes.isEmpty()) {
        out << "\nCases without a figure:\n\n";
        // qAsConst keeps the range-for from detaching the implicitly shared list.
        for (const QString &strNote : qAsConst(lstNotes))
            out << "- " << strNote << "\n";
    }
    return 0;
}

// What a target found: its figure as printed and whether it is met; bMeasured is false where
// the run has no figure for it.
struct Verdict
{
    QString strFigure;
    // Why a target counts as met although its figure alone misses.
    QString strNote;
    // Set only after bMeasured, so a target without figures counts neither as met nor as missed.
    bool bMet = false;
    bool bMeasured = false;
};

// value() returns a default at each level that is missing, so the result is then an empty Figure
// and the map is not changed.
Figure Find(const Results &results, const QString &strCase, int iSize, const QString &strSide)
{
    return results.value(strCase).value(iSize).value(strSide);
}

// Gives the reason for a missing figure: the benchmark's own error if it ran and failed, otherwise
// that the side was absent.
QString Missing(const Figure &figure, const QString &strSide)
{
    if (!figure.strError.isEmpty())
        return strSide + ": " + figure.strError;
    return strSide + " not in this run";
}

// Every rule needs our figure; Ratio and Ticks also need the baseline, and Growth needs our figure
// at a quarter of the size. If one is missing it returns early with bMeasured false and the reason
// in strFigure.
Verdict Judge(const Target &target, const Results &results, const QMap<QString, double> &mapInstr)
{
    Verdict verdict;
    const QString strCase = QString::fromLatin1(target.pszCase);
    const QString strBase = QString::fromLatin1(target.pszBase);
    const Figure ours = Find(results, strCase, target.iSize, "ours");
    const Figure base = Find(results, strCase, target.iSize, strBase);
    if (!ours.bHas) {
        verdict.strFigure = "not measured (" + Missing(ours, "ours") + ")";
        return verdict;
    }
    switch (target.eRule) {
    case Rule::Limit:
        verdict.bMeasured = true;
        verdict.strFigure = Number(ours.dValue) + " " + ours.strUnit;
        verdict.bMet = ours.dValue <= target.dLimit;
        return verdict;
    case Rule::Ratio:
    case Rule::Ticks: {
        // A baseline of zero or less is treated like a missing one, since no ratio can be formed.
        if (!base.bHas || base.dValue <= 0) {
            verdict.strFigure = "not measured (" + Missing(base, strBase) + ")";
            return verdict;
        }
        verdict.bMeasured = true;
        // A ratio of times for timed cases; for the memory cases the same division compares their
        // figures.
        const double dTime = ours.dValue / base.dValue;
        const QString strKey = strCase + "/%1/" + QString::number(target.iSize);
        const double dInstrOurs = mapInstr.value(strKey.arg("ours"));
        const double dInstrBase = mapInstr.value(strKey.arg(strBase));
        verdict.strFigure = Number(dTime) + "x";
        verdict.bMet = dTime <= target.dLimit;
        // Counts on both sides override the verdict by time. With a limit of 2, a time ratio of
        // 2.1 and an instruction ratio of 1.8, the target is met and prints "2.10x (instructions
        // 1.80x, time misses)".
        if (dInstrOurs > 0 && dInstrBase > 0) {
            const double dInstr = dInstrOurs / dInstrBase;
            verdict.bMet = dInstr <= target.dLimit;
            verdict.strFigure += " (instructions " + Number(dInstr) + "x";
            // Time is mentioned only when it would have given the other verdict.
            if ((dTime <= target.dLimit) != verdict.bMet)
                verdict.strFigure
                    += QString(", time ") + (dTime <= target.dLimit ? "meets" : "misses");
            verdict.strFigure += ")";
        }
        // The heap ratio is printed beside the resident one for information; it does not change
        // bMet.
        if (strCase.endsWith(".memory")) {
            QString strHeap = strCase;
            strHeap.replace(".memory", ".heap");
            const Figure heapOurs = Find(results, strHeap, target.iSize, "ours");
            const Figure heapBase = Find(results, strHeap, target.iSize, strBase);
            if (heapOurs.bHas && heapBase.bHas && heapBase.dValue > 0)
                verdict.strFigure
                    += " resident (heap " + Number(heapOurs.dValue / heapBase.dValue) + "x)";
        }
        // Delivering fewer ticks would make a side look cheaper, so the cost ratio counts only
        // together with the tick count.
        if (target.eRule == Rule::Ticks) {
            const double dTicks = ours.run.value("ticks").toDouble();
            const double dBaseTicks = base.run.value("ticks").toDouble();
            verdict.strFigure += ", ticks " + QString::number(dTicks, 'f', 0) + " against "
                + QString::number(dBaseTicks, 'f', 0);
            // With 1000 ticks on the baseline ours needs at least 990, and the ratio must have met
            // its limit as well.
            verdict.bMet = verdict.bMet && dTicks >= 0.99 * dBaseTicks;
        }
        return verdict;
    }
    case Rule::Growth: {
        // The 4.0 in the growth formulas is this same divisor, so the two must change together.
        // For example 480 ms at 4096 windows against 100 ms at 1024 gives 480 / 100 / 4 = 1.2
        // times the cost per window, within a limit of 1.3.
        const int iSmaller = target.iSize / 4;
        const Figure oursSmall = Find(results, strCase, iSmaller, "ours");
        if (!oursSmall.bHas || oursSmall.dValue <= 0) {
            verdict.strFigure = "not measured ("
                + Missing(oursSmall, "ours at " + QString::number(iSmaller)) + ")";
            return verdict;
        }
        verdict.bMeasured = true;
        // The cost per window at iSize against iSize / 4: the time ratio over 4.
        const double dGrowth = ours.dValue / oursSmall.dValue / 4.0;
        verdict.strFigure
            = "per window " + Number(dGrowth) + "x the cost at " + QString::number(iSmaller);
        verdict.bMet = dGrowth <= target.dLimit;
        // The baseline is optional for this rule: without it the target is judged by our growth
        // alone.
        const Figure baseSmall = Find(results, strCase, iSmaller, strBase);
        if (base.bHas && baseSmall.bHas && baseSmall.dValue > 0) {
            const double dBaseGrowth = base.dValue / baseSmall.dValue / 4.0;
            const double dRatio = ours.dValue / base.dValue;
            verdict.strFigure += " (bare Qt " + Number(dBaseGrowth) + "x; ours at "
                + QString::number(target.iSize) + " " + Number(dRatio) + "x bare Qt)";
            // All three conditions must hold. If ours grows 1.5x, bare Qt 1.6x and ours takes 0.8
            // of bare Qt's time, a limit of 1.3 still counts as met, and the note says why.
            if (!verdict.bMet && dBaseGrowth > target.dLimit && dRatio < 1.0) {
                verdict.bMet = true;
                verdict.strNote = "faster than bare Qt, which itself grows faster than linear";
            }
        }
        return verdict;
    }
    }
    // Each enumerator returns inside the switch; this return covers a value outside the enum.
    return verdict;
}

// Judges the targets in table order, prints a line for each and closes with the totals.
int PrintTargets(const Results &results, const QMap<QString, double> &mapInstr)
{
    QTextStream out(stdout);
    out << "Targets. A ratio is judged by instruction counts where both sides were counted under "
           "callgrind, otherwise by median time; \"grows linearly\" means the cost per window "
           "at 4096 windows is at most 1.3x the cost per window at 1024, or, where bare Qt's own "
           "grows by more, that ours is faster than bare Qt at 4096.\n\n";
    int iMet = 0;
    int iMeasured = 0;
    for (const Target &target : Targets) {
        const Verdict verdict = Judge(target, results, mapInstr);
        if (verdict.bMeasured)
            ++iMeasured;
        if (verdict.bMet)
            ++iMet;
        // An unmeasured target prints its reason without a verdict after it.
        out << "- " << target.pszText << ": " << verdict.strFigure
            << (verdict.bMeasured ? (verdict.bMet ? " met" : " missed") : "");
        if (!verdict.strNote.isEmpty())
            out << " (" << verdict.strNote << ")";
        out << "\n";
    }
    // The number not measured is the length of the table minus the measured ones, so it follows
    // when targets are added.
    out << "\n"
        << iMet << " of " << iMeasured << " measured targets met ("
        << int(sizeof(Targets) / sizeof(Targets[0])) - iMeasured << " not measured in this run).\n";
    // Missed targets do not change the exit code; a script has to read the text to notice them.
    return 0;
}

// The cost per window of the cases the growth targets judge, ours and bare Qt, in µs.
int PrintGrowth(const Results &results)
{
    // Taken from the Growth targets, so a new target of that rule adds its rows here too. Cases
    // without results are left out.
    QStringList lstCases;
    for (const Target &target : Targets) {
        const QString strCase = QString::fromLatin1(target.pszCase);
        if (target.eRule == Rule::Growth && results.contains(strCase))
            lstCases << strCase;
    }
    // Without such a case nothing is printed, not even the table's header.
    if (lstCases.isEmpty())
        return 0;
    QTextStream out(stdout);
    out << QString::fromUtf8("| case (µs per window) | side |");
    for (int n : PlotSizes)
        out << " " << n << " |";
    out << "\n|---|---|";
    // One alignment cell for each size column, as Markdown needs the same number of cells here as
    // in the header.
    for (int i = 0; i < int(sizeof(PlotSizes) / sizeof(PlotSizes[0])); ++i)
        out << "---:|";
    out << "\n";
    for (const QString &strCase : qAsConst(lstCases)) {
        for (const char *pszSide : { "ours", "qt" }) {
            // Wrapped in QByteArray to compare the characters; two plain char pointers would
            // compare by address.
            out << "| " << strCase << " | " << (QByteArray(pszSide) == "qt" ? "bare Qt" : pszSide)
                << " |";
            for (int n : PlotSizes) {
                const Figure figure = Find(results, strCase, n, pszSide);
                // Separates a side that ran and failed, shown as "skipped" or "failed", from one
                // that is not in the results, shown as a dash.
                const bool bRun = results.value(strCase).value(n).contains(pszSide);
                // Milliseconds times 1000 over the window count: 40.96 ms at 1024 windows prints
                // as 40.0 µs.
                out << " "
                    << (figure.bHas ? Number(figure.dValue * 1000.0 / n)
                                    : (bRun ? Cell(figure) : QString("–")))
                    << " |";
            }
            out << "\n";
        }
    }
    return 0;
}

// One panel per view: the cases' medians against the window count, log-log.
void PlotPanel(QPainter &painter, const Results &results, const QString &strView,
               const QRectF &area)
{
    // The horizontal axis runs from 6 to 12 in log2, so each size in PlotSizes is two units after
    // the one before and the grid lines are evenly spaced.
    const double xMin = std::log2(64), xMax = std::log2(4096);
    const double yMin = -2, yMax = 5; // 0.01 ms .. 100 s, log10
    // Turns a size and a time into a point of the panel. 256 windows at 1 ms lie (8 - 6) / 6, a
    // third of the way across, and (0 + 2) / 7, about 0.29 of the way up. The height is subtracted
    // from the bottom because painter coordinates grow downwards. The floor of 0.001 ms keeps a
    // zero out of the logarithm.
    const auto map = [&](int n, double dMs) {
        const double x = (std::log2(n) - xMin) / (xMax - xMin);
        const double y = (std::log10(std::max(dMs, 1e-3)) - yMin) / (yMax - yMin);
        return QPointF(area.left() + x * area.width(), area.bottom() - y * area.height());
    };
    const QColor grid(220, 220, 220);
    // One line per power of ten. Below 1 ms the label needs as many decimals as the exponent is
    // negative, so -2 prints "0.01 ms".
    for (int e = int(yMin); e <= int(yMax); ++e) {
        const QPointF p = map(64, std::pow(10.0, e));
        painter.setPen(grid);
        painter.drawLine(QPointF(area.left(), p.y()), QPointF(area.right(), p.y()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left() - 116, p.y() - 8, 110, 16),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(std::pow(10.0, e), 'f', e < 0 ? -e : 0) + " ms");
    }
    for (int n : PlotSizes) {
        const QPointF p = map(n, std::pow(10.0, yMin));
        painter.setPen(grid);
        painter.drawLine(QPointF(p.x(), area.top()), QPointF(p.x(), area.bottom()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(p.x() - 30, area.bottom() + 4, 60, 16), Qt::AlignCenter,
                         QString::number(n));
    }
    // Half a 60 Hz frame, the budget of an interactive step.
    const double yBudget = map(64, 8.0).y();
    painter.setPen(QPen(QColor(200, 40, 40), 1, Qt::DashDotLine));
    painter.drawLine(QPointF(area.left(), yBudget), QPointF(area.right(), yBudget));
    painter.drawText(QRectF(area.right() - 264, yBudget + 2, 260, 16), Qt::AlignRight,
                     "8 ms: half a 60 Hz frame");
    // Linear growth: a line of slope one, for comparison.
    painter.setPen(QPen(QColor(120, 120, 120), 1, Qt::DotLine));
    // 4096 is 64 times 64, and 3.2 is 64 times 0.05, so the line shows cost proportional to the
    // count. Only its slope is meant to be compared, not its height.
    painter.drawLine(map(64, 0.05), map(4096, 3.2));
    painter.setPen(Qt::black);
    painter.drawRect(area);
    painter.drawText(QRectF(area.left(), area.top() - 22, area.width(), 20), Qt::AlignCenter,
                     strView + " view");
    painter.drawText(QRectF(area.left(), area.bottom() + 20, area.width(), 18), Qt::AlignCenter,
                     "windows on the wall (16 screens)");
    // The clip cuts off points beyond the axis range. It is set after the labels outside the frame
    // are drawn and undone at the end, or it would also hide the next panel.
    painter.save();
    painter.setClipRect(area);
    for (int c = 0; c < PlotCases.size(); ++c) {
        const auto it = results.constFind(strView + "." + PlotCases.at(c));
        // A case missing from this view is passed over without shifting the colours, since they go
        // by position in PlotCases.
        if (it == results.cend())
            continue;
        const QColor colour = PlotColours[c % 10];
        for (const QString &strSide : { QStringLiteral("ours"), QStringLiteral("qt") }) {
            QPainterPath path;
            bool bFirst = true;
            // QMap iterates by rising size, so the path runs from left to right.
            for (auto jt = it.value().cbegin(); jt != it.value().cend(); ++jt) {
                const Figure figure = jt.value().value(strSide);
                // A size without a usable figure gets no marker, and the line joins its neighbours
                // directly.
                if (!figure.bHas || figure.strUnit != "ms")
                    continue;
                const QPointF p = map(jt.key(), figure.dValue);
                if (bFirst)
                    path.moveTo(p);
                else
                    path.lineTo(p);
                bFirst = false;
                painter.setPen(QPen(colour, 1));
                painter.setBrush(colour);
                painter.drawEllipse(p, 2.5, 2.5);
            }
            // The markers are filled with the case's colour; with that brush still set, drawPath
            // would fill the area under the curve.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(colour, 2, strSide == "ours" ? Qt::SolidLine : Qt::DashLine));
            painter.drawPath(path);
        }
    }
    painter.restore();
}

// Returns 1 if the picture cannot be written and 0 otherwise, as the program's exit code.
int Plot(const QJsonObject &root, const QString &strPng)
{
    const Results results = Collect(root);
    QImage image(QSize(1320, 580), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawText(QRectF(0, 6, 1100, 20), Qt::AlignCenter,
                     "Median time per step: ours (solid) and bare Qt (dashed)");
    // The panels span 120 to 520 and 650 to 1050 across. The space to the left of each holds the
    // axis labels, and the legend starts at 1070.
    PlotPanel(painter, results, "live", QRectF(120, 64, 400, 450));
    PlotPanel(painter, results, "editing", QRectF(650, 64, 400, 450));
    // The colour index must be computed as in PlotPanel, or the legend would name the wrong
    // curves.
    for (int c = 0; c < PlotCases.size(); ++c) {
        const double y = 74 + c * 22;
        painter.setPen(QPen(PlotColours[c % 10], 2));
        painter.drawLine(QPointF(1070, y), QPointF(1100, y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(1106, y - 9, 210, 18), Qt::AlignVCenter, PlotCases.at(c));
    }
    // One row below the last case, so the entry moves down as PlotCases grows.
    const double y = 74 + PlotCases.size() * 22;
    painter.setPen(QPen(QColor(120, 120, 120), 1, Qt::DotLine));
    painter.drawLine(QPointF(1070, y), QPointF(1100, y));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(1106, y - 9, 210, 18), Qt::AlignVCenter, "linear growth");
    // Painting is finished before the image is saved. The file format follows from the extension
    // of the name.
    painter.end();
    if (!image.save(strPng)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(strPng));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the application object is created, as the platform plugin is chosen
    // there. Drawing into an image needs no display, and a platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QJsonObject root;
    // Optional for "table" and "targets". For "plot" the same position holds the name of the
    // picture and this variable is not used.
    const QString strInstructions = args.size() >= 4 ? args.at(3) : QString();
    // If the results cannot be read, the condition is false and no later mode matches, so the
    // program ends with the usage text and code 2 after the read error.
    if (args.size() >= 3 && args.at(1) == "table" && ReadJson(args.at(2), root))
        return Table(Collect(root), ReadInstructions(strInstructions));
    if (args.size() >= 3 && args.at(1) == "growth" && ReadJson(args.at(2), root))
        return PrintGrowth(Collect(root));
    if (args.size() >= 3 && args.at(1) == "targets" && ReadJson(args.at(2), root))
        return PrintTargets(Collect(root), ReadInstructions(strInstructions));
    if (args.size() >= 4 && args.at(1) == "plot" && ReadJson(args.at(2), root))
        return Plot(root, args.at(3));
    std::fprintf(
        stderr,
        "usage: %s table|growth|targets results.json [instructions.tsv] | plot results.json "
        "out.png\n",
        argv[0]);
    return 2;
}
