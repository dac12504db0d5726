// Switching the touch screen's main slot between two forms, each holding a
// six-tab widget and ten widgets on its local layer, through the menu
// handler and holders; beside hiding one and showing the other of two plain
// QWidget trees with the same widgets, in the same run. One iteration is one
// switch, repainted. Goal: under a quarter of a 20 ms tick, and within twice
// the plain switch.

#include "BenchMainSlot.h"
#include "BenchProjectGuiMain.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>

namespace FormSwitchBenchDetail
{
// Both benchmarks build from these counts, so a change here alters the form and the plain tree
// alike.
constexpr int cTabs = 6;
constexpr int cLocalWidgets = 10;
const QSize cMainSlot(790, 600);

// Built on the first call, when the font manager must already be set up; a namespace-scope object
// would ask for the fonts before main. Being static, the style also outlives the tab widgets that
// are given its address.
const sTabWidgetStyle& TabStyle()
{
    static const sTabWidgetStyle style{"MAIN",
                                       "FIRST_TAB",
                                       "LAST_TAB",
                                       cFontManager::Instance()->mWhite12,
                                       cFontManager::Instance()->mBlack12,
                                       cFontManager::Instance()->mYellow12,
                                       120,
                                       6,
                                       4,
                                       0,
                                       1,
                                       "TRANSPARENT_PANE",
                                       2};
    return style;
}

QWidget* LocalWidget(int index, QWidget* parent)
{
    auto* widget = new QPushButton(QString("Local %1").arg(index), parent);
    return widget;
}

QRect LocalRect(int index)
{
    // Five columns 150 apart, rows 60 apart, starting below the 360 high tab widget. Index 7 is
    // column 2, row 1: x = 20 + 300 = 320, y = 380 + 60 = 440. Ten widgets end at x 760 and y 490,
    // inside the slot.
    return QRect(20 + (index % 5) * 150, 380 + (index / 5) * 60, 140, 50);
}

class cBenchForm : public cFormBase
{
public:
    cBenchForm()
        : cFormBase(nullptr)
    {
        mTabs = new cTabWidget(this);
        mTabs->setGeometry(0, 0, cMainSlot.width(), 360);
        mTabs->Init(40, 0, &TabStyle());
        auto* group = new cTabGroup;
        for (int i = 0; i < cTabs; ++i)
            group->AddTab(QString("Page %1").arg(i + 1), new cTabLinkedWidget(this));
        mTabs->AddTabGroup(group);
        mTabs->ShowTabGroup(group);
    }
    // Called once the form sits in its holder.
    void PlaceLocalWidgets()
    {
        for (int i = 0; i < cLocalWidgets; ++i)
            AddToLocalLayer(LocalWidget(i, this), LocalRect(i), UI_LAYER_13, false);
    }
    cTabWidget* mTabs;
};

using cBenchDialog = cBenchMainSlot;

// Makes both forms and their holders up front and keeps them, so a switch picks between finished
// forms and no construction is timed.
class cTwoFormHandler : public cMenuHandlerBase
{
public:
    explicit cTwoFormHandler(cMenuHandlerParent* parent)
        : cMenuHandlerBase(parent, TOUCH_SCREEN_TYPE_UNIFIED)
    {
        for (int i = 0; i < 2; ++i)
        {
            auto* form = new cBenchForm;
            mHolders[i] = new cFormHolder(mTouchScreenType, form, cMainSlot);
            form->PlaceLocalWidgets();
        }
    }
    ~cTwoFormHandler() override
    {
        // Frees only the holder that is not current: with form 1 current, holder 0 goes here and
        // holder 1 is left alone. The base's pointer is still readable, since the base is
        // destroyed after this body.
        for (cFormHolder* holder : mHolders)
            if (holder != mCurrentFormHolder)
                delete holder;
    }
    // The remainder keeps the index at 0 or 1 for any requested number.
    cFormHolder* GetCurrentForm() override { return mHolders[mRequestedForm % 2]; }
    void ResetStateToDefault() override {}
    cFormHolder* mHolders[2];
};

// The baseline tree: a bar of six buttons over a stack of six pages, and ten
// buttons above, all plain widgets.
QWidget* PlainTree(QWidget* parent)
{
    // Everything hangs off this one widget, so a single hide or show switches the whole tree, and
    // the parent deletes it.
    auto* root = new QWidget(parent);
    root->setGeometry(117, 0, cMainSlot.width(), cMainSlot.height());
    auto* bar = new QWidget(root);
    bar->setGeometry(0, 0, cMainSlot.width(), 40);
    auto* barLayout = new QHBoxLayout(bar);
    auto* stack = new QStackedWidget(root);
    stack->setGeometry(0, 40, cMainSlot.width(), 320);
    for (int i = 0; i < cTabs; ++i)
    {
        barLayout->addWidget(new QPushButton(QString("Page %1").arg(i + 1), bar));
        // A stacked widget shows only its current page, the first one added, so the other five
        // stay hidden.
        stack->addWidget(new QWidget(stack));
    }
    for (int i = 0; i < cLocalWidgets; ++i)
        LocalWidget(i, root)->setGeometry(LocalRect(i));
    return root;
}
} // namespace FormSwitchBenchDetail

static void BM_FormSwitch(benchmark::State& state)
{
    using namespace FormSwitchBenchDetail;
    cBenchDialog dialog;
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    auto handler = std::make_unique<cTwoFormHandler>(&dialog);
    // Form 0 is selected, shown and settled before the loop, so the initial show of the window is
    // not timed.
    handler->SetCurrentForm(0);
    dialog.show();
    SettleGui();
    int tick = 0;
    for (auto _ : state)
    {
        // The increment comes first, so the requests run 1, 0, 1, 0: with form 0 showing at the
        // start, each iteration is a real change of form.
        handler->SetCurrentForm(static_cast<unsigned char>(++tick % 2));
        SettleGui();
    }
    // The handler was given the dialog as its parent, so it goes while the dialog still exists.
    handler.reset();
}
BENCHMARK(BM_FormSwitch)->Unit(benchmark::kMicrosecond);

static void BM_PlainTreeSwitch(benchmark::State& state)
{
    using namespace FormSwitchBenchDetail;
    QWidget dialog;
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.resize(1024, 768);
    QWidget* trees[2] = {PlainTree(&dialog), PlainTree(&dialog)};
    // Both trees cover the same area; hiding one leaves a single visible tree to start from, as
    // with the forms.
    trees[1]->hide();
    dialog.show();
    SettleGui();
    int tick = 0;
    for (auto _ : state)
    {
        ++tick;
        // Tick 1 hides tree 0 and shows tree 1, tick 2 the reverse. Hiding first means the two are
        // never visible together.
        trees[(tick + 1) % 2]->hide();
        trees[tick % 2]->show();
        SettleGui();
    }
}
BENCHMARK(BM_PlainTreeSwitch)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunProjectGraphicsBenchmarks<cProjectFontManager>(argc, argv);
}
