// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "BenchSupport.h"

#include "UI/AddGroup/AddGroup.h"
#include "UI/DateCalendar/DateCalendar.h"
#include "UI/LineEdit/LineEditEx.h"
#include "UI/LineEdit/LineEditWithDirButton.h"
#include "UI/PageFlipCtrl/IpAddrEdit.h"
#include "UI/PasswordEdit/PasswordEdit.h"
#include "UI/PasswordStrength/PasswordStrength.h"
#include "UI/PersonImage/PersonImage.h"
#include "UI/PushButton/ImpPushButton.h"
#include "UI/PushButton/NoImpPushButton.h"
#include "UI/QREncode/DisplayQRcodeDlg.h"
#include "UI/RequiredEdit/RequiredEdit.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <valgrind/callgrind.h>

#include <memory>

using namespace UICommonMdl;

namespace Bench {

namespace {

// Under callgrind a widget case runs a fixed count, enough to leave its first round behind.
void SetIterations(benchmark::internal::Benchmark *pBench)
{
    pBench->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
    if (RUNNING_ON_VALGRIND)
        pBench->Iterations(200);
}

// Creating and destroying a widget of ours against its Qt base class carrying the style sheet
// our widget ends up with. One untimed round first: the first widget of a kind pays the
// process's one-time costs (fonts, styles, skin files).
template<class Ours, class Base> void AddWidget(const char *pszName)
{
    const std::string strName = std::string("widget.") + pszName;
    const std::string strInstr = strName + "/ours/1";
    SetIterations(benchmark::RegisterBenchmark((strName + "/ours").c_str(),
                                               [strInstr](benchmark::State &state) {
                                                   {
                                                       Ours warm;
                                                       warm.ensurePolished();
                                                   }
                                                   InstructionScope scope(strInstr, state);
                                                   for (auto _ : state) {
                                                       auto pWidget = std::make_unique<Ours>();
                                                       pWidget->ensurePolished();
                                                       benchmark::DoNotOptimize(pWidget.get());
                                                   }
                                               }));
    const std::string strBase = strName + "/qt/1";
    SetIterations(
        benchmark::RegisterBenchmark((strName + "/qt").c_str(), [strBase](benchmark::State &state) {
            QString strSheet;
            {
                Ours widget;
                strSheet = widget.styleSheet();
            }
            {
                Base warm;
                warm.setStyleSheet(strSheet);
                warm.ensurePolished();
            }
            InstructionScope scope(strBase, state);
            for (auto _ : state) {
                auto pWidget = std::make_unique<Base>();
                pWidget->setStyleSheet(strSheet);
                pWidget->ensurePolished();
                benchmark::DoNotOptimize(pWidget.get());
            }
            state.counters["sheet_chars"] = strSheet.size();
        }));
}

} // namespace

void RegisterWidgetBenchmarks()
{
    AddWidget<FyTVWallOperateWnd, QWidget>("FyTVWallOperateWnd");
    AddWidget<CDisplayQRcodeDlg, QDialog>("CDisplayQRcodeDlg");
    AddWidget<RvAddGroup, QDialog>("RvAddGroup");
    AddWidget<RvDateCalendar, QPushButton>("RvDateCalendar");
    AddWidget<RvPersonImage, QLabel>("RvPersonImage");
    AddWidget<QIpAddrEdit, QFrame>("QIpAddrEdit");
    AddWidget<CRequiredEdit, QLineEdit>("CRequiredEdit");
    AddWidget<CPasswordEdit, QLineEdit>("CPasswordEdit");
    AddWidget<CPasswordStrength, QFrame>("CPasswordStrength");
    AddWidget<FyLineEditEx, QLineEdit>("FyLineEditEx");
    AddWidget<FyLineEditWithDirButton, QLineEdit>("FyLineEditWithDirButton");
    AddWidget<FyImpPushButton, QPushButton>("FyImpPushButton");
    AddWidget<RvNoImpPushButton, QPushButton>("RvNoImpPushButton");
}

} // namespace Bench
