// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "BenchSupport.h"

#include "UI/Common/CommonFun.h"
#include "UI/QREncode/DisplayQRcodeDlg.h"

#include <QElapsedTimer>
#include <QString>

#include <qrencode.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <functional>

using UICommonMdl::CommonFun;

namespace Bench {

namespace {

constexpr int MiB = 1 << 20;
constexpr int KiB = 1 << 10;

// Builds a text of exactly iChars UTF-16 code units by appending whole copies of the unit until
// the length is reached or passed, then cutting off the excess. strUnit must not be empty, or the
// loop would never end for a positive iChars.
QString RepeatTo(const QString &strUnit, int iChars)
{
    QString strText;
    strText.reserve(iChars);
    while (strText.size() < iChars)
        strText += strUnit;
    strText.truncate(iChars);
    return strText;
}

QString AsciiText(int iChars)
{
    return RepeatTo(QStringLiteral("Gate North camera 12, lane 3: recording since 06:00. "),
                    iChars);
}

// Each of these characters is one UTF-16 code unit and three UTF-8 bytes, so truncation cannot
// split a surrogate pair and the byte size is three times the length.
QString CjkText(int iChars)
{
    return RepeatTo(QString::fromUtf8("监控中心电视墙北门摄像机第十二路录像中"), iChars);
}

// The cut as first written: shorten to maxBytes code units, then drop one code unit at a
// time until the UTF-8 form fits. Kept here as the reference result and cost.
QString ReferenceCut(const QString &strText, int iMaxBytes)
{
    QString strResult = strText;
    // UTF-8 needs at least one byte per code unit, so anything longer than iMaxBytes units cannot
    // fit. For ASCII this step alone finishes the cut.
    if (strText.size() > iMaxBytes)
        strResult = strText.left(iMaxBytes);
    // Each pass encodes the whole remaining text again, which makes the cost grow with the number
    // of drops times the length.
    while (strResult.toUtf8().size() > iMaxBytes)
        strResult.chop(1);
    return strResult;
}

// The reference's cost where running it whole would take minutes: the first steps are timed
// and the rest follow from each step's cost being proportional to the remaining length.
double EstimateReferenceSeconds(const QString &strText, int iMaxBytes, int iResultLength)
{
    QString strResult = strText.size() > iMaxBytes ? strText.left(iMaxBytes) : strText;
    const int iStart = strResult.size();
    // iResultLength is the length the full cut would end at, so the sample never takes more steps
    // than the real loop has drops.
    const int iSteps = std::min(20, iStart - iResultLength);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < iSteps && strResult.toUtf8().size() > iMaxBytes; ++i)
        strResult.chop(1);
    // The lower bound of 1 avoids dividing by zero when nothing has to be dropped; dDrops is then
    // 0 as well.
    const double dPerStep = timer.nsecsElapsed() * 1e-9 / std::max(1, iSteps);
    const double dDrops = iStart - iResultLength;
    // The measured step cost applies to nearly full length, so it is scaled by the average length
    // over the start length. From 65536 down to 21845 units there are 43691 drops at a mean ratio
    // of about 0.667, equal to some 29127 full-length steps.
    return dPerStep * dDrops * (double(iStart) + iResultLength) / (2.0 * iStart);
}

struct CutCase
{
    const char *pszName;
    std::function<QString(int)> makeText;
    // Maps the character count of the text to the byte limit of the cut.
    std::function<int(int)> budget;
    // When set, the reference time is extrapolated and the result is not compared with the
    // reference.
    bool bEstimateReference;
};

// Registers a pair of benchmarks for one case and size. The lambdas run only after this function
// has returned, so they capture the case and the names by value.
void AddCut(const CutCase &cut, int iChars)
{
    const std::string strName = std::string("text.") + cut.pszName;
    const std::string strInstr = strName + "/ours/" + std::to_string(iChars);
    benchmark::RegisterBenchmark(
        (strName + "/ours").c_str(),
        [cut, strInstr](benchmark::State &state) {
            const QString strText = cut.makeText(int(state.range(0)));
            const int iBudget = cut.budget(int(state.range(0)));
            QString strResult;
            {
                // The inner block ends the scope before the reference cut below runs, keeping that
                // cost out of it.
                InstructionScope scope(strInstr, state);
                for (auto _ : state) {
                    strResult = CommonFun::GetUtf8ValidByteLenString(strText, iBudget);
                    benchmark::DoNotOptimize(strResult.constData());
                }
            }
            if (!cut.bEstimateReference && strResult != ReferenceCut(strText, iBudget))
                state.SkipWithError("the cut differs from the reference");
            state.counters["result_chars"] = strResult.size();
        })
        ->Arg(iChars)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::internal::Benchmark *pReference = benchmark::RegisterBenchmark(
        (strName + "/qt").c_str(), [cut, strName, iChars](benchmark::State &state) {
            const QString strText = cut.makeText(int(state.range(0)));
            const int iBudget = cut.budget(int(state.range(0)));
            if (cut.bEstimateReference) {
                // The estimate needs the final length, taken here from the function under test
                // because running the reference to the end is what this branch avoids.
                const int iResult = CommonFun::GetUtf8ValidByteLenString(strText, iBudget).size();
                for (auto _ : state)
                    state.SetIterationTime(EstimateReferenceSeconds(strText, iBudget, iResult));
                state.SetLabel("estimated");
                return;
            }
            InstructionScope scope(strName + "/qt/" + std::to_string(iChars), state);
            for (auto _ : state) {
                QElapsedTimer timer;
                timer.start();
                const QString strResult = ReferenceCut(strText, iBudget);
                benchmark::DoNotOptimize(strResult.constData());
                // With UseManualTime this value is the reported time; it is taken before strResult
                // is destroyed.
                state.SetIterationTime(timer.nsecsElapsed() * 1e-9);
            }
        });
    pReference->Arg(iChars)->Unit(benchmark::kMillisecond)->UseManualTime();
    if (cut.bEstimateReference)
        pReference->Iterations(1);
}

// The text is built at registration and captured, so Arg only puts the size into the benchmark's
// name. It is pure ASCII, hence iChars is also the byte count. At level H the largest symbol holds
// 1273 bytes in 8-bit mode, which limits the sizes that can be used.
void AddQr(int iChars)
{
    const QString strText
        = RepeatTo(QStringLiteral("https://wall.example/pair?device=8F3A-22C1&token=Zq81"), iChars);
    const std::string strInstr = "qr.encode-draw/ours/" + std::to_string(iChars);
    benchmark::RegisterBenchmark(
        "qr.encode-draw/ours",
        [strText, strInstr](benchmark::State &state) {
            InstructionScope scope(strInstr, state);
            for (auto _ : state) {
                const QPixmap pixmap = UICommonMdl::CDisplayQRcodeDlg::CreateQRcode(strText);
                if (pixmap.isNull())
                    state.SkipWithError("no symbol");
                benchmark::DoNotOptimize(pixmap.cacheKey());
            }
        })
        ->Arg(iChars)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // The floor: libqrencode's encoding alone, without drawing.
    const QByteArray bytes = strText.toUtf8();
    const std::string strBase = "qr.encode-draw/qt/" + std::to_string(iChars);
    benchmark::RegisterBenchmark("qr.encode-draw/qt",
                                 [bytes, strBase](benchmark::State &state) {
                                     InstructionScope scope(strBase, state);
                                     for (auto _ : state) {
                                         // Version 2 is a minimum: the library moves to a larger
                                         // symbol when the data needs one.
                                         QRcode *pCode = QRcode_encodeString(
                                             bytes.constData(), 2, QR_ECLEVEL_H, QR_MODE_8, 1);
                                         if (!pCode)
                                             state.SkipWithError("no symbol");
                                         benchmark::DoNotOptimize(pCode);
                                         // The caller owns the returned symbol, so it is freed in
                                         // each iteration and the release is part of the measured
                                         // cost.
                                         QRcode_free(pCode);
                                     }
                                 })
        ->Arg(iChars)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace

// Must be called before the benchmark library runs its registered benchmarks.
void RegisterTextBenchmarks()
{
    const auto kib = [](int) { return KiB; };
    const auto mib = [](int) { return MiB; };
    // With as many bytes as characters, the reference's first shortening removes nothing and every
    // lost character is a separate drop. Four times the text therefore costs about sixteen times
    // as much, which is why these cases are estimated.
    const auto third = [](int iChars) { return iChars; };
    AddCut(CutCase { "cut-ascii-to-1KiB", AsciiText, kib, false }, MiB);
    // The text is exactly as large as the limit, so this measures the case where nothing is cut.
    AddCut(CutCase { "cut-ascii-to-1MiB", AsciiText, mib, false }, MiB);
    // The reference first shortens to 1024 characters, or 3072 bytes, then drops 683 to reach 341
    // characters in 1023 bytes; that is short enough to run in full.
    AddCut(CutCase { "cut-cjk-to-1KiB", CjkText, kib, false }, MiB);
    // A CJK text cut to one byte per character keeps a third of it: at 1 Mi characters this
    // is the cut to 1 MiB, and the sizes show how the cost grows with the text.
    for (int iChars : { 64 * KiB, 256 * KiB, MiB })
        AddCut(CutCase { "cut-cjk-to-third", CjkText, third, true }, iChars);
    AddQr(100);
    AddQr(1000);
}

} // namespace Bench
