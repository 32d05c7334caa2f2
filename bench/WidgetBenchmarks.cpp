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

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWidget>

#include <valgrind/callgrind.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace UICommonMdl;

namespace Bench {

namespace {

// Under callgrind a widget case runs a fixed count, enough to leave its first round behind.
void SetIterations(benchmark::internal::Benchmark *pBench)
{
    // Arg(1) gives the run a size, so "widget.CPasswordEdit/ours" runs under a name beginning
    // "widget.CPasswordEdit/ours/1". The keys in AddWidget end in "/1" to match it; change the
    // argument and they must change too.
    pBench->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
    // Zero in a native run, where the library then chooses the iteration count from the measured
    // time.
    if (RUNNING_ON_VALGRIND)
        pBench->Iterations(200);
}

// The Qt classes a widget tree of ours is rebuilt from. Qt fills the insides of the classes
// marked bOwnChildren itself (a calendar's pages, a combo box's view), so their children are
// not copied.
struct QtClass
{
    // Compared by address in IsQtClass, which works because a class has a single static meta
    // object.
    const QMetaObject *pMeta;
    // The new widget belongs to the parent passed in; with a null parent it belongs to the caller.
    std::function<QWidget *(QWidget *)> create;
    // Read by Record for plain Qt widgets only: true stops the walk at the widget, false lets it
    // go on into the children.
    bool bOwnChildren;
};

// W needs a constructor that takes just the parent, and its own Q_OBJECT. Without the macro
// staticMetaObject would be the base's and the entry would match the wrong class.
template<class W> QtClass Make(bool bOwnChildren)
{
    return QtClass { &W::staticMetaObject, [](QWidget *pParent) { return new W(pParent); },
                     bOwnChildren };
}

// The table is built on the first call and stays unchanged afterwards, so the pointers to its
// entries that Record stores in the nodes remain valid.
const std::vector<QtClass> &QtClasses()
{
    // Most derived first: a widget is rebuilt as the first of these it inherits.
    static const std::vector<QtClass> s_vecClasses = {
        Make<QCalendarWidget>(true), Make<QComboBox>(true),        Make<QDateTimeEdit>(true),
        Make<QSpinBox>(true),        Make<QTextEdit>(true),        Make<QPlainTextEdit>(true),
        Make<QListView>(true),       Make<QTableView>(true),       Make<QTreeView>(true),
        Make<QScrollArea>(true),     Make<QDialogButtonBox>(true), Make<QSlider>(true),
        Make<QProgressBar>(true),    Make<QCheckBox>(true),        Make<QRadioButton>(true),
        Make<QToolButton>(true),     Make<QPushButton>(true),      Make<QLineEdit>(true),
        Make<QLabel>(true),          Make<QGroupBox>(false),       Make<QStackedWidget>(false),
        Make<QDialog>(false),        Make<QFrame>(false),          Make<QWidget>(false),
    };
    return s_vecClasses;
}

// Takes the first entry the widget's class is or inherits. A QLabel also inherits QFrame and
// QWidget, and comes out as QLabel only because that entry stands before theirs.
const QtClass &QtClassOf(const QWidget *pWidget)
{
    for (const QtClass &qtClass : QtClasses()) {
        if (pWidget->metaObject()->inherits(qtClass.pMeta))
            return qtClass;
    }
    // QWidget closes the table and each widget inherits it, so the loop has already returned by
    // here. Keep QWidget last if the table grows.
    return QtClasses().back();
}

// Classes of this library carry its namespace; Qt's have none.
bool IsOurs(const QWidget *pWidget)
{
    // className() is the qualified name of the most derived class with Q_OBJECT. A class of ours
    // without the macro would report its base's name and be taken for that base.
    return std::strstr(pWidget->metaObject()->className(), "::") != nullptr;
}

// Exact match, unlike QtClassOf: a private Qt subclass of a listed class does not count. Record
// relies on this to leave such helper widgets out.
bool IsQtClass(const QWidget *pWidget)
{
    for (const QtClass &qtClass : QtClasses()) {
        if (pWidget->metaObject() == qtClass.pMeta)
            return true;
    }
    return false;
}

// One widget of a tree of ours, as a plain Qt widget: the class, the parent, what it shows.
struct Node
{
    // Points into the static table of QtClasses, so a node outlives the widget it was recorded
    // from.
    const QtClass *pClass;
    // Index of the parent in the same vector, -1 for the root. It is smaller than the node's own
    // index, which is what lets Rebuild work in one pass.
    int iParent;
    // Rebuild applies these only if the Qt::Window bit is set.
    Qt::WindowFlags eFlags;
    // The text of a label or button, or the placeholder of a line edit; empty for other widgets.
    QString strText;
    QPixmap pixmap;
    QIcon icon;
    // Null when the widget has no layout, and then Rebuild leaves its children unmanaged.
    const QMetaObject *pLayout;
};

// Appends the widget, then its children, depth first. A root with a group box holding a button
// gives three nodes with the parents -1, 0 and 1.
void Record(const QWidget *pWidget, int iParent, std::vector<Node> &vecNodes)
{
    const QtClass &qtClass = QtClassOf(pWidget);
    Node node { &qtClass,
                iParent,
                pWidget->windowFlags(),
                QString(),
                QPixmap(),
                QIcon(),
                pWidget->layout() ? pWidget->layout()->metaObject() : nullptr };
    if (auto *pLabel = qobject_cast<const QLabel *>(pWidget)) {
        node.strText = pLabel->text();
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        // In Qt 5 the plain pixmap() returns a pointer. This overload returns an object as Qt 6
        // does, so a label without a picture gives a null pixmap on both.
        node.pixmap = pLabel->pixmap(Qt::ReturnByValue);
#else
        node.pixmap = pLabel->pixmap();
#endif
    } else if (auto *pButton = qobject_cast<const QAbstractButton *>(pWidget)) {
        node.strText = pButton->text();
        node.icon = pButton->icon();
    } else if (auto *pEdit = qobject_cast<const QLineEdit *>(pWidget)) {
        node.strText = pEdit->placeholderText();
    }
    // Taken before push_back, so it is the position this node is about to get; the children carry
    // it as their parent.
    const int iIndex = int(vecNodes.size());
    vecNodes.push_back(node);
    // A widget of ours is walked even if its Qt class fills its own children, since it may have
    // added some. A plain QLineEdit or QComboBox ends the walk here.
    if (!IsOurs(pWidget) && qtClass.bOwnChildren)
        return;
    for (const QWidget *pChild :
         pWidget->findChildren<const QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Qt's own parts of a widget (a line edit's buttons, a calendar's view) come with it.
        if (IsOurs(pChild) || IsQtClass(pChild))
            Record(pChild, iIndex, vecNodes);
    }
}

// The layout kind is matched exactly; anything else, a subclass included, becomes a vertical box.
// Passing the widget to the constructor installs the layout and hands it over to the widget.
QLayout *MakeLayout(const QMetaObject *pLayout, QWidget *pWidget)
{
    if (pLayout == &QHBoxLayout::staticMetaObject)
        return new QHBoxLayout(pWidget);
    if (pLayout == &QGridLayout::staticMetaObject)
        return new QGridLayout(pWidget);
    if (pLayout == &QFormLayout::staticMetaObject)
        return new QFormLayout(pWidget);
    return new QVBoxLayout(pWidget);
}

// The same widgets as plain Qt classes without style sheets; children go into a layout of the
// kind their parent had.
std::unique_ptr<QWidget> Rebuild(const std::vector<Node> &vecNodes)
{
    // Runs parallel to vecNodes, so iParent indexes it directly. These pointers own nothing: the
    // root belongs to pRoot and the others to their Qt parents.
    std::vector<QWidget *> vecWidgets;
    vecWidgets.reserve(vecNodes.size());
    std::unique_ptr<QWidget> pRoot;
    for (const Node &node : vecNodes) {
        QWidget *pParent = node.iParent >= 0 ? vecWidgets[size_t(node.iParent)] : nullptr;
        QWidget *pWidget = node.pClass->create(pParent);
        // A widget created with a parent is embedded in it by default. Restoring the flags makes a
        // child window a window again, which the isWindow() test below depends on.
        if (node.eFlags & Qt::Window)
            pWidget->setWindowFlags(node.eFlags);
        if (auto *pLabel = qobject_cast<QLabel *>(pWidget)) {
            pLabel->setText(node.strText);
            // A label holds either text or a picture, and setPixmap drops the text. A null pixmap
            // must therefore not be set over the text just assigned.
            if (!node.pixmap.isNull())
                pLabel->setPixmap(node.pixmap);
        } else if (auto *pButton = qobject_cast<QAbstractButton *>(pWidget)) {
            pButton->setText(node.strText);
            pButton->setIcon(node.icon);
        } else if (auto *pEdit = qobject_cast<QLineEdit *>(pWidget)) {
            pEdit->setPlaceholderText(node.strText);
        }
        // The layout has to exist before the children are built, because each child adds itself to
        // its parent's layout when its turn comes.
        if (node.pLayout)
            MakeLayout(node.pLayout, pWidget);
        // Adding through the QLayout interface lets the layout choose the place, so the cells of a
        // grid or the rows of a form are not those of the recorded widget.
        if (pParent && pParent->layout() && !pWidget->isWindow())
            pParent->layout()->addWidget(pWidget);
        vecWidgets.push_back(pWidget);
        if (!pParent)
            pRoot.reset(pWidget);
    }
    return pRoot;
}

// Creating, polishing and destroying a widget of ours against two baselines: "qt", the same
// tree of widgets (each as the Qt class it derives from, with its text, picture and layout kind)
// without any style sheet; "sheet", its Qt base class alone carrying the style sheet our widget
// ends up with. One untimed round first: the first widget of a kind pays the process's
// one-time costs (fonts, styles, skin files).
template<class Ours, class Base> void AddWidget(const char *pszName)
{
    const std::string strName = std::string("widget.") + pszName;
    // Same "case/side/size" form as the keys the report looks instruction counts up by. The lambda
    // captures a copy because it runs after AddWidget has returned.
    const std::string strInstr = strName + "/ours/1";
    SetIterations(benchmark::RegisterBenchmark((strName + "/ours").c_str(),
                                               [strInstr](benchmark::State &state) {
                                                   {
                                                       // The block destroys the warm-up widget before the
                                                       // scope below opens, so its whole life stays outside
                                                       // the measurement.
                                                       Ours warm;
                                                       // Polishing applies the style and style sheet, work
                                                       // Qt would otherwise put off until the widget is
                                                       // first shown.
                                                       warm.ensurePolished();
                                                   }
                                                   InstructionScope scope(strInstr, state);
                                                   for (auto _ : state) {
                                                       // The pointer goes out of scope at the end of each
                                                       // round, which puts the destructor inside the timed
                                                       // loop.
                                                       auto pWidget = std::make_unique<Ours>();
                                                       pWidget->ensurePolished();
                                                       benchmark::DoNotOptimize(pWidget.get());
                                                   }
                                               }));
    const std::string strTree = strName + "/qt/1";
    SetIterations(
        benchmark::RegisterBenchmark((strName + "/qt").c_str(), [strTree](benchmark::State &state) {
            // Recorded once, so reading the tree of our widget is not part of the timed rounds.
            std::vector<Node> vecNodes;
            {
                Ours widget;
                widget.ensurePolished();
                Record(&widget, -1, vecNodes);
            }
            // The untimed round of this side; the temporary tree is destroyed at the end of the
            // statement.
            Rebuild(vecNodes)->ensurePolished();
            InstructionScope scope(strTree, state);
            for (auto _ : state) {
                auto pWidget = Rebuild(vecNodes);
                pWidget->ensurePolished();
                benchmark::DoNotOptimize(pWidget.get());
            }
            // Number of widgets in one rebuilt tree, the root included, to read the time against.
            state.counters["widgets"] = double(vecNodes.size());
        }));
    const std::string strBase = strName + "/sheet/1";
    SetIterations(benchmark::RegisterBenchmark((strName + "/sheet").c_str(),
                                               [strBase](benchmark::State &state) {
                                                   QString strSheet;
                                                   {
                                                       Ours widget;
                                                       // This is the widget's own sheet as it stands after
                                                       // construction; sheets set on its children are not
                                                       // part of it.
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
                                                       // Set anew in each round, so the cost of applying
                                                       // the sheet to a fresh widget is timed with the
                                                       // rest.
                                                       pWidget->setStyleSheet(strSheet);
                                                       pWidget->ensurePolished();
                                                       benchmark::DoNotOptimize(pWidget.get());
                                                   }
                                                   state.counters["sheet_chars"] = strSheet.size();
                                               }));
}

} // namespace

// Only registers the cases; widgets are created once the benchmarks run. The second type is used
// for the "sheet" side alone, as the "qt" side finds its class through QtClassOf.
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
