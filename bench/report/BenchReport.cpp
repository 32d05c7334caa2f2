// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
// Turns the benchmark program's JSON output into the report table (Markdown) and a plot of
// how the TV-wall cases grow with the window count.
//   uicommon-bench-report table results.json [instructions.tsv]
//   uicommon-bench-report plot results.json growth.png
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

struct Figure
{
    double dValue = 0;
    QString strUnit;
    bool bHas = false;
};

// case -> size -> side ("ours" / "qt") -> figure
using Results = QMap<QString, QMap<int, QMap<QString, Figure>>>;

const QStringList PlotCases = { "build",        "mode-switch",        "render",     "wheel-zoom",
                                "click-select", "click-other-screen", "drag-group", "export" };
const QColor PlotColours[]
    = { QColor(0x4e, 0x9a, 0xe6), QColor(0xf2, 0x8e, 0x2b), QColor(0x59, 0xa1, 0x4f),
        QColor(0xe1, 0x57, 0x59), QColor(0xb0, 0x7a, 0xa1), QColor(0x76, 0xb7, 0xb2),
        QColor(0xed, 0xc9, 0x48), QColor(0x9c, 0x75, 0x5f), QColor(0xff, 0x9d, 0xa7),
        QColor(0xba, 0xb0, 0xac) };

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

bool ReadJson(const QString &strPath, QJsonObject &root)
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

Results Collect(const QJsonObject &root)
{
    Results results;
    QMap<QString, QJsonObject> mapRuns;
    for (const QJsonValue &value : root.value("benchmarks").toArray()) {
        const QJsonObject run = value.toObject();
        const QString strRun = run.value("run_name").toString();
        const bool bMedian = run.value("aggregate_name").toString() == "median";
        const bool bSingle = run.value("run_type").toString() == "iteration";
        if (bMedian || (bSingle && !mapRuns.contains(strRun)))
            mapRuns.insert(strRun, run);
        if (run.contains("error_message"))
            mapRuns.insert(strRun, run);
    }
    for (auto it = mapRuns.cbegin(); it != mapRuns.cend(); ++it) {
        const QStringList parts = it.key().split('/');
        if (parts.size() < 3)
            continue;
        const QJsonObject &run = it.value();
        Figure figure;
        figure.bHas = !run.contains("error_message");
        if (run.contains("figure")) {
            figure.dValue = run.value("figure").toDouble();
            figure.strUnit = run.value("label").toString();
        } else {
            figure.dValue
                = ToMs(run.value("real_time").toDouble(), run.value("time_unit").toString());
            figure.strUnit = "ms";
            if (run.value("label").toString() == "estimated")
                figure.strUnit = "ms (estimated)";
        }
        results[parts.at(0)][parts.at(2).toInt()][parts.at(1)] = figure;
    }
    return results;
}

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

QString Instructions(double dValue)
{
    if (dValue >= 1e6)
        return QString::number(dValue / 1e6, 'f', 2) + " M";
    if (dValue >= 1e3)
        return QString::number(dValue / 1e3, 'f', 1) + " k";
    return QString::number(dValue, 'f', 0);
}

int Table(const QJsonObject &root, const QString &strInstructions)
{
    const Results results = Collect(root);
    const QMap<QString, double> mapInstr = ReadInstructions(strInstructions);
    QTextStream out(stdout);
    out << "| case | size | ours | bare Qt | ratio | ours (instr.) | bare Qt (instr.) | ratio "
           "(instr.) |\n";
    out << "|---|---:|---:|---:|---:|---:|---:|---:|\n";
    for (auto it = results.cbegin(); it != results.cend(); ++it) {
        for (auto jt = it.value().cbegin(); jt != it.value().cend(); ++jt) {
            const Figure ours = jt.value().value("ours");
            const Figure qt = jt.value().value("qt");
            const QString strUnit = ours.bHas ? ours.strUnit : qt.strUnit;
            const QString strOurs = ours.bHas ? Number(ours.dValue) + " " + strUnit : "failed";
            QString strQt = qt.bHas ? Number(qt.dValue) : "failed";
            if (qt.bHas && qt.strUnit != strUnit)
                strQt += " " + qt.strUnit;
            const QString strRatio = ours.bHas && qt.bHas && qt.dValue > 0
                ? Number(ours.dValue / qt.dValue) + "×"
                : "–";
            const QString strKey = it.key() + "/%1/" + QString::number(jt.key());
            const double dInstrOurs = mapInstr.value(strKey.arg("ours"));
            const double dInstrQt = mapInstr.value(strKey.arg("qt"));
            out << "| " << it.key() << " | " << jt.key() << " | " << strOurs << " | " << strQt
                << " | " << strRatio << " | " << (dInstrOurs > 0 ? Instructions(dInstrOurs) : "")
                << " | " << (dInstrQt > 0 ? Instructions(dInstrQt) : "") << " | "
                << (dInstrOurs > 0 && dInstrQt > 0 ? Number(dInstrOurs / dInstrQt) + "×" : "")
                << " |\n";
        }
    }
    return 0;
}

// One panel per view: the cases' medians against the window count, log-log.
void PlotPanel(QPainter &painter, const Results &results, const QString &strView,
               const QRectF &area)
{
    const double xMin = std::log2(64), xMax = std::log2(1024);
    const double yMin = -2, yMax = 4; // 0.01 ms .. 10 s, log10
    const auto map = [&](int n, double dMs) {
        const double x = (std::log2(n) - xMin) / (xMax - xMin);
        const double y = (std::log10(std::max(dMs, 1e-3)) - yMin) / (yMax - yMin);
        return QPointF(area.left() + x * area.width(), area.bottom() - y * area.height());
    };
    const QColor grid(220, 220, 220);
    for (int e = int(yMin); e <= int(yMax); ++e) {
        const QPointF p = map(64, std::pow(10.0, e));
        painter.setPen(grid);
        painter.drawLine(QPointF(area.left(), p.y()), QPointF(area.right(), p.y()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left() - 96, p.y() - 8, 90, 16),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(std::pow(10.0, e), 'f', e < 0 ? -e : 0) + " ms");
    }
    for (int n : { 64, 256, 1024 }) {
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
    painter.drawLine(map(64, 0.05), map(1024, 0.8));
    painter.setPen(Qt::black);
    painter.drawRect(area);
    painter.drawText(QRectF(area.left(), area.top() - 22, area.width(), 20), Qt::AlignCenter,
                     strView + " view");
    painter.drawText(QRectF(area.left(), area.bottom() + 20, area.width(), 18), Qt::AlignCenter,
                     "windows on the wall (16 screens)");
    painter.save();
    painter.setClipRect(area);
    for (int c = 0; c < PlotCases.size(); ++c) {
        const auto it = results.constFind(strView + "." + PlotCases.at(c));
        if (it == results.cend())
            continue;
        const QColor colour = PlotColours[c % 10];
        for (const QString &strSide : { QStringLiteral("ours"), QStringLiteral("qt") }) {
            QPainterPath path;
            bool bFirst = true;
            for (auto jt = it.value().cbegin(); jt != it.value().cend(); ++jt) {
                const Figure figure = jt.value().value(strSide);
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
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(colour, 2, strSide == "ours" ? Qt::SolidLine : Qt::DashLine));
            painter.drawPath(path);
        }
    }
    painter.restore();
}

int Plot(const QJsonObject &root, const QString &strPng)
{
    const Results results = Collect(root);
    QImage image(QSize(1200, 580), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawText(QRectF(0, 6, 1000, 20), Qt::AlignCenter,
                     "Median time per step: ours (solid) and bare Qt (dashed)");
    PlotPanel(painter, results, "live", QRectF(100, 64, 380, 450));
    PlotPanel(painter, results, "editing", QRectF(590, 64, 380, 450));
    for (int c = 0; c < PlotCases.size(); ++c) {
        const double y = 74 + c * 22;
        painter.setPen(QPen(PlotColours[c % 10], 2));
        painter.drawLine(QPointF(990, y), QPointF(1020, y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(1026, y - 9, 170, 18), Qt::AlignVCenter, PlotCases.at(c));
    }
    const double y = 74 + PlotCases.size() * 22;
    painter.setPen(QPen(QColor(120, 120, 120), 1, Qt::DotLine));
    painter.drawLine(QPointF(990, y), QPointF(1020, y));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(1026, y - 9, 170, 18), Qt::AlignVCenter, "linear growth");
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QJsonObject root;
    if (args.size() >= 3 && args.at(1) == "table" && ReadJson(args.at(2), root))
        return Table(root, args.size() >= 4 ? args.at(3) : QString());
    if (args.size() >= 4 && args.at(1) == "plot" && ReadJson(args.at(2), root))
        return Plot(root, args.at(3));
    std::fprintf(stderr,
                 "usage: %s table results.json [instructions.tsv] | plot results.json out.png\n",
                 argv[0]);
    return 2;
}
