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

#include <memory>

using namespace UICommonMdl;

namespace Bench {

namespace {

// Creating and destroying a widget of ours against its Qt base class carrying the style sheet
// our widget ends up with.
template<class Ours, class Base> void AddWidget(const char *pszName)
{
    const std::string strName = std::string("widget.") + pszName;
    const std::string strInstr = strName + "/ours/1";
    benchmark::RegisterBenchmark((strName + "/ours").c_str(),
                                 [strInstr](benchmark::State &state) {
                                     InstructionScope scope(strInstr, state);
                                     for (auto _ : state) {
                                         auto pWidget = std::make_unique<Ours>();
                                         pWidget->ensurePolished();
                                         benchmark::DoNotOptimize(pWidget.get());
                                     }
                                 })
        ->Arg(1)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    const std::string strBase = strName + "/qt/1";
    benchmark::RegisterBenchmark((strName + "/qt").c_str(),
                                 [strBase](benchmark::State &state) {
                                     QString strSheet;
                                     {
                                         Ours widget;
                                         strSheet = widget.styleSheet();
                                     }
                                     InstructionScope scope(strBase, state);
                                     for (auto _ : state) {
                                         auto pWidget = std::make_unique<Base>();
                                         pWidget->setStyleSheet(strSheet);
                                         pWidget->ensurePolished();
                                         benchmark::DoNotOptimize(pWidget.get());
                                     }
                                     state.counters["sheet_chars"] = strSheet.size();
                                 })
        ->Arg(1)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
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
