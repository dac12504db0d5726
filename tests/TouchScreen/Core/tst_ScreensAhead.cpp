// Building the touch screen's screens ahead: one step per pass of the event
// loop, only once the program has been left alone for the quiet time and
// nothing keeps it busy; a screen that is shown is not drawn again; the
// holders end hidden in the main widget and stay hidden when it next shows;
// a screen built ahead is laid out but not drawn, so that its QML views hold
// no scene graph until it first shows.

#include "TestSupport/BuiltAhead.h"
#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"
#include "TestSupport/WaitUntil.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QVBoxLayout>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace ScreensAheadTest
{
struct sCall
{
    std::string mWhat;
    int mPass;
    qint64 mAtMs;
};

// Counts the passes of the event loop, one a timeout of a zero-interval timer.
struct sPassCounter
{
    sPassCounter()
    {
        mTimer.setInterval(0);
        QObject::connect(&mTimer, &QTimer::timeout, [this]() { ++mPass; });
        mTimer.start();
    }
    int mPass = 0;
    QTimer mTimer;
};

TEST(ScreensAhead, OneStepAPass_OnlyWhenQuietAndIdle_HoldersEndHiddenInTheMainWidget)
{
    constexpr int cQuietMs = 150;
    QWidget main;
    main.resize(200, 200);
    main.show();
    auto* shown = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, nullptr, QSize(50, 50));
    shown->setParent(&main);
    shown->show();
    auto* meters = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, nullptr, QSize(50, 50));
    std::map<eTFTSwitchStates, int> buildSteps = {{TFT_STATE_METERS, 2}, {TFT_STATE_IO, 0}, {TFT_STATE_FX, 1}};
    const std::map<eTFTSwitchStates, cFormHolder*> holders = {
        {TFT_STATE_METERS, meters}, {TFT_STATE_IO, shown}, {TFT_STATE_FX, nullptr}};

    sPassCounter counter;
    const int& pass = counter.mPass;
    QElapsedTimer clock;
    clock.start();
    std::vector<sCall> calls;
    bool busy = true;
    int busyAsked = 0;
    qint64 firstAskedMs = -1;
    cScreensAhead ahead(
        nullptr, {TFT_STATE_METERS, TFT_STATE_IO, TFT_STATE_FX},
        [&](eTFTSwitchStates state) {
            if (buildSteps[state] == 0)
                return false;
            --buildSteps[state];
            calls.push_back({"build " + std::to_string(state), pass, clock.elapsed()});
            return true;
        },
        [&](eTFTSwitchStates state) {
            calls.push_back({"draw " + std::to_string(state), pass, clock.elapsed()});
            return holders.at(state);
        },
        &main,
        [&]() {
            if (firstAskedMs < 0)
                firstAskedMs = clock.elapsed();
            ++busyAsked;
            return busy;
        });
    ahead.SetQuietMs(cQuietMs);
    ahead.Start();

    // Busy: nothing is built, and it was asked only after the quiet time.
    ASSERT_TRUE(WaitUntil([&]() { return busyAsked >= 3; }));
    EXPECT_TRUE(calls.empty());
    EXPECT_GE(firstAskedMs, cQuietMs);
    EXPECT_FALSE(ahead.IsDone());

    // A touch holds the next step back for the quiet time again.
    busy = false;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&main, &press);
    const qint64 touchedMs = clock.elapsed();
    ASSERT_TRUE(WaitUntil([&]() { return ahead.IsDone(); }));
    ASSERT_FALSE(calls.empty());
    // Less a margin for the two clocks; without the hold-back the first
    // step would follow within one timer period.
    EXPECT_GE(calls.front().mAtMs - touchedMs, cQuietMs - 20);

    // Each build and each drawing in a pass of its own; the shown screen is
    // passed over, a state without a screen costs nothing.
    const std::vector<std::string> expected = {"build 1", "build 1", "draw 1", "draw 3", "build 2", "draw 2"};
    std::vector<std::string> what;
    for (const sCall& call : calls)
        what.push_back(call.mWhat);
    EXPECT_EQ(what, expected);
    ASSERT_EQ(calls.size(), expected.size());
    EXPECT_LT(calls[0].mPass, calls[1].mPass);
    EXPECT_LT(calls[1].mPass, calls[2].mPass);
    EXPECT_LT(calls[2].mPass, calls[4].mPass);
    EXPECT_LT(calls[4].mPass, calls[5].mPass);

    EXPECT_EQ(meters->parentWidget(), &main);
    EXPECT_FALSE(meters->isVisible());
    EXPECT_TRUE(shown->isVisible());
    main.hide();
    main.show();
    EXPECT_FALSE(meters->isVisible());
    EXPECT_TRUE(shown->isVisible());
    EXPECT_GT(ahead.GetLongestStepMs(), 0.0);
}

// Held, nothing is built however long the program is quiet; let go, the
// steps wait for the quiet time from then.
TEST(ScreensAhead, HeldNothingIsBuilt_LetGoTheQuietTimeCountsFromThen)
{
    constexpr int cQuietMs = 100;
    QWidget main;
    auto* holder = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, nullptr, QSize(50, 50));
    QElapsedTimer clock;
    clock.start();
    qint64 builtAtMs = -1;
    cScreensAhead ahead(
        nullptr, {TFT_STATE_METERS}, [](eTFTSwitchStates) { return false; },
        [&](eTFTSwitchStates) {
            builtAtMs = clock.elapsed();
            return holder;
        },
        &main, []() { return false; });
    bool held = true;
    int looks = 0;
    ahead.SetHold([&]() {
        ++looks;
        return held;
    });
    ahead.SetQuietMs(cQuietMs);
    ahead.Start();
    // Looked at for well over the quiet time (a look a step gap).
    ASSERT_TRUE(WaitUntil([&]() { return looks * cScreensAhead::cStepGapMs >= 4 * cQuietMs; }));
    EXPECT_EQ(builtAtMs, -1);
    EXPECT_FALSE(ahead.IsDone());

    held = false;
    const qint64 letGoMs = clock.elapsed();
    ASSERT_TRUE(WaitUntil([&]() { return ahead.IsDone(); }));
    // Less a margin for the two clocks.
    EXPECT_GE(builtAtMs - letGoMs, cQuietMs - 20);
    EXPECT_EQ(holder->parentWidget(), &main);
}

// Work a form defers while a step builds it: one slice a step, before the
// next screen is built; what is left of the forms inside a screen runs at
// once before it shows, and nothing of another screen's; the slices of a
// form that has gone are dropped; done only once no slice is left.
TEST(ScreensAhead, DeferredWork_ASliceAStepBeforeTheNextScreen_TheRestBeforeItsScreenShows_AGoneFormsDropped)
{
    QWidget main;
    auto* meters = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, nullptr, QSize(50, 50));
    auto* metersForm = new QWidget(meters);
    auto* fx = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, nullptr, QSize(50, 50));
    auto* fxForm = new QWidget(fx);
    constexpr int cFXSlices = 50;
    std::vector<std::string> calls;
    int fxSlices = 0;
    bool buildingAheadInStep = false;
    std::map<eTFTSwitchStates, bool> built;
    cScreensAhead ahead(
        nullptr, {TFT_STATE_METERS, TFT_STATE_FX},
        [&](eTFTSwitchStates state) {
            if (built[state])
                return false;
            built[state] = true;
            buildingAheadInStep = cScreensAhead::BuildingAhead();
            calls.push_back("build " + std::to_string(state));
            if (state == TFT_STATE_METERS)
            {
                auto left = std::make_shared<int>(3);
                cScreensAhead::Defer(metersForm, [&calls, left]() {
                    calls.push_back("meters slice");
                    return --*left > 0;
                });
                return true;
            }
            cScreensAhead::Defer(fxForm, [&]() {
                if (calls.back() != "fx slice")
                    calls.push_back("fx slice");
                return ++fxSlices < cFXSlices;
            });
            auto* gone = new QObject;
            cScreensAhead::Defer(gone, [&calls]() {
                calls.push_back("gone");
                return false;
            });
            delete gone;
            return true;
        },
        [&](eTFTSwitchStates state) {
            calls.push_back("lay out " + std::to_string(state));
            return state == TFT_STATE_METERS ? meters : fx;
        },
        &main, []() { return false; });
    ahead.SetQuietMs(0);
    ahead.Start();
    ASSERT_TRUE(WaitUntil([&]() { return fxSlices > 0; }));
    EXPECT_TRUE(buildingAheadInStep);
    EXPECT_FALSE(cScreensAhead::BuildingAhead());
    EXPECT_FALSE(ahead.IsDone());

    // Another screen's showing leaves them; the FX screen's runs them all.
    const int before = fxSlices;
    cScreensAhead::FinishInside(meters);
    EXPECT_EQ(fxSlices, before);
    cScreensAhead::FinishInside(fx);
    EXPECT_EQ(fxSlices, cFXSlices);
    ASSERT_TRUE(WaitUntil([&]() { return ahead.IsDone(); }));
    const std::vector<std::string> expected = {"build 1",   "meters slice", "meters slice", "meters slice",
                                               "lay out 1", "build 2",      "fx slice",     "lay out 2"};
    EXPECT_EQ(calls, expected);
}

// Work left for after a showing: nothing before cAfterShownMs, then a
// slice a pass of the event loop until it answers false; a gone owner's
// slices stop, and a screen's showing does not run them early.
TEST(ScreensAhead, WorkAfterShown_WaitsClearOfTheFirstFrame_ThenASliceAPass_AGoneOwnersStop)
{
    QWidget screen;
    auto* view = new QWidget(&screen);
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> slicesAtMs;
    cScreensAhead::AfterShown(view, [&]() {
        slicesAtMs.push_back(clock.elapsed());
        return slicesAtMs.size() < 3;
    });
    auto* gone = new QObject;
    int goneSlices = 0;
    cScreensAhead::AfterShown(gone, [&]() { return ++goneSlices > 0; });
    cScreensAhead::FinishInside(&screen);
    QCoreApplication::processEvents();
    EXPECT_TRUE(slicesAtMs.empty());
    ASSERT_TRUE(WaitUntil([&]() { return goneSlices > 0; }));
    delete gone;
    const int goneBefore = goneSlices;
    ASSERT_TRUE(WaitUntil([&]() { return slicesAtMs.size() == 3; }));
    EXPECT_GE(slicesAtMs.front(), qint64(cScreensAhead::cAfterShownMs));
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
    EXPECT_EQ(slicesAtMs.size(), 3u);
    EXPECT_EQ(goneSlices, goneBefore);
}

// Work spread a slice a pass: of all the work so spread one slice runs a
// pass of the event loop, none within the call nor in the pass of the event
// that asked for it, the owners taking turns; a gone owner's slices are
// dropped.
TEST(ScreensAhead, WorkSpreadAPass_OneSliceOfAllOfItAPass_TheOwnersInTurn_AGoneOwnersDropped)
{
    sPassCounter counter;
    QObject first;
    QObject second;
    auto* gone = new QObject;
    std::string owners;
    std::vector<int> passes;
    int firstLeft = 3;
    int secondLeft = 2;
    int goneSlices = 0;
    const auto slice = [&](char owner, int& left) {
        return [&owners, &passes, &counter, owner, remaining = &left]() {
            owners += owner;
            passes.push_back(counter.mPass);
            return --*remaining > 0;
        };
    };
    cScreensAhead::SliceAPass(&first, slice('1', firstLeft));
    cScreensAhead::SliceAPass(&second, slice('2', secondLeft));
    cScreensAhead::SliceAPass(gone, [&]() {
        passes.push_back(counter.mPass);
        return ++goneSlices > 0;
    });
    EXPECT_TRUE(passes.empty());
    ASSERT_TRUE(WaitUntil([&]() { return goneSlices > 0; }));
    delete gone;
    const int goneBefore = goneSlices;
    ASSERT_TRUE(WaitUntil([&]() { return firstLeft == 0 && secondLeft == 0; }));
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
    EXPECT_EQ(owners, "12121");
    EXPECT_EQ(goneSlices, goneBefore);
    for (std::size_t slice = 1; slice < passes.size(); ++slice)
        EXPECT_GT(passes[slice], passes[slice - 1]) << "slices " << slice - 1 << " and " << slice << " in one pass";

    // Asked for by an event of a pass (a queued call), a slice does not run
    // in that pass, beside the event that asked for it.
    int dispatches = 0;
    const auto counting = [&dispatches]() { ++dispatches; };
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    ASSERT_NE(dispatcher, nullptr);
    const QMetaObject::Connection awake = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, counting);
    const QMetaObject::Connection blocking =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, counting);
    int askedIn = -1;
    int ranIn = -1;
    QMetaObject::invokeMethod(
        &first,
        [&]() {
            askedIn = dispatches;
            cScreensAhead::SliceAPass(&first, [&]() {
                ranIn = dispatches;
                return false;
            });
        },
        Qt::QueuedConnection);
    ASSERT_TRUE(WaitUntil([&]() { return ranIn >= 0; }));
    QObject::disconnect(awake);
    QObject::disconnect(blocking);
    EXPECT_GT(ranIn, askedIn);
}

// A form in parts: made outside a step, all at once; made in a step, its
// first part there and the rest in later steps, in their order, as many a
// step as fit in the budget (a part that alone outlasts it has a step of its
// own); what is left runs when its screen shows; a gone form's are dropped.
TEST(ScreensAhead, PartsAtOnceOutsideAStep_InAStepTheFirstThenTheRestInLaterStepsByTheBudget)
{
    std::vector<int> order;
    std::vector<int> passes;
    sPassCounter counter;
    const int& pass = counter.mPass;
    // Cheap parts and parts that each outlast the budget.
    constexpr int cCheap = 20;
    constexpr int cCostly = 3;
    const auto parts = [&]() {
        std::vector<cScreensAhead::tPart> made;
        for (int i = 0; i < cCheap + cCostly; ++i)
            made.emplace_back([&, i]() {
                order.push_back(i);
                passes.push_back(pass);
                if (i >= cCheap)
                {
                    QElapsedTimer spent;
                    spent.start();
                    while (!spent.hasExpired(cScreensAhead::cPartsBudgetMs + 1))
                    {
                    }
                }
            });
        return made;
    };
    std::vector<int> all(cCheap + cCostly);
    std::iota(all.begin(), all.end(), 0);

    QWidget owner;
    cScreensAhead::BuildInParts(&owner, parts());
    EXPECT_EQ(order, all);
    EXPECT_FALSE(cScreensAhead::HasDeferred());

    enum eCase
    {
        BY_THE_STEPS,
        SHOWN_EARLY,
        GONE
    };
    for (const eCase which : {BY_THE_STEPS, SHOWN_EARLY, GONE})
    {
        SCOPED_TRACE(which == BY_THE_STEPS  ? "built by the steps"
                     : which == SHOWN_EARLY ? "its screen shown after the first step"
                                            : "gone before its parts");
        order.clear();
        passes.clear();
        QWidget holder;
        auto* form = new QWidget(&holder);
        bool made = false;
        int madeInPass = -1;
        cScreensAhead ahead(
            nullptr, {TFT_STATE_FX},
            [&](eTFTSwitchStates) {
                if (made)
                    return false;
                made = true;
                madeInPass = pass;
                cScreensAhead::BuildInParts(form, parts());
                if (which == GONE)
                    delete form;
                return true;
            },
            [](eTFTSwitchStates) { return nullptr; }, nullptr, []() { return false; });
        ahead.SetQuietMs(0);
        ahead.Start();
        ASSERT_TRUE(WaitUntil([&]() { return made; }));
        EXPECT_EQ(order, std::vector<int>{0});
        if (which == SHOWN_EARLY)
        {
            cScreensAhead::FinishInside(&holder);
            EXPECT_EQ(order, all);
        }
        ASSERT_TRUE(WaitUntil([&]() { return ahead.IsDone(); }));
        if (which == GONE)
        {
            EXPECT_EQ(order, std::vector<int>{0});
            continue;
        }
        EXPECT_EQ(order, all);
        if (which == SHOWN_EARLY)
            continue;
        ASSERT_EQ(passes.size(), all.size());
        EXPECT_EQ(passes[0], madeInPass);
        EXPECT_GT(passes[1], passes[0]);
        // Twenty cheap parts share steps; each costly one has its own.
        EXPECT_LT(std::set<int>(passes.begin() + 1, passes.begin() + cCheap).size(), size_t(cCheap - 1));
        for (int i = cCheap + 1; i < cCheap + cCostly; ++i)
            EXPECT_GT(passes[size_t(i)], passes[size_t(i - 1)]) << "part " << i;
    }
}

// Parts that each take more than half the budget: once one has run in a
// slice, the next would end past the budget, so it waits for a step of its
// own instead of adding its time to the slice.
TEST(ScreensAhead, APartThatWouldEndPastTheBudgetWaitsForTheNextStep)
{
    std::vector<int> passes;
    sPassCounter counter;
    const int& pass = counter.mPass;
    constexpr int cParts = 4;
    std::vector<cScreensAhead::tPart> parts;
    for (int i = 0; i < cParts; ++i)
        parts.emplace_back([&]() {
            passes.push_back(pass);
            QElapsedTimer spent;
            spent.start();
            while (!spent.hasExpired(cScreensAhead::cPartsBudgetMs * 2 / 3))
            {
            }
        });
    QWidget form;
    const BuiltAhead::sLeft left =
        BuiltAhead::MakeInSteps(&form, [&](QWidget* holder) { cScreensAhead::BuildInParts(holder, std::move(parts)); });
    ASSERT_TRUE(left.mMadeInTime);
    ASSERT_EQ(passes.size(), size_t(cParts));
    for (int i = 1; i < cParts; ++i)
        EXPECT_GT(passes[size_t(i)], passes[size_t(i - 1)]) << "part " << i;
}

// A widget that counts the resize events it is given.
class cResizeCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int mResizes = 0;

protected:
    void resizeEvent(QResizeEvent*) override { ++mResizes; }
};

// A shown main widget, and a hidden holder with a page of a layout in it.
struct sScreenToBuild
{
    sScreenToBuild()
    {
        mMain.resize(300, 300);
        mMain.show();
        mPage->resize(200, 200);
    }
    // The holder built ahead into the main widget; whether it was.
    bool BuildAhead()
    {
        cScreensAhead ahead(
            nullptr, {TFT_STATE_METERS}, [](eTFTSwitchStates) { return false; },
            [this](eTFTSwitchStates) { return mHolder; }, &mMain, []() { return false; });
        ahead.SetQuietMs(0);
        ahead.Start();
        return WaitUntil([&]() { return ahead.IsDone(); });
    }
    QWidget mMain;
    cFormHolder* mHolder = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, nullptr, QSize(200, 200));
    QWidget* mPage = new QWidget(mHolder);
    QVBoxLayout* mLayout = new QVBoxLayout(mPage);
};

// Its widgets take their size, resize events and all, before it shows: the
// first opening only shows them.
TEST(ScreensAhead, AScreenBuiltAheadIsLaidOutButNotDrawnUntilItShows)
{
    sScreenToBuild screen;
    QWidget& main = screen.mMain;
    cFormHolder* holder = screen.mHolder;
    // A form: a page whose layout holds a QML view.
    QWidget* page = screen.mPage;
    QVBoxLayout* layout = screen.mLayout;
    auto* view = new QQuickWidget(page);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    auto* component = new QQmlComponent(view->engine(), view);
    component->setData("import QtQuick 2.12\nRectangle { color: \"red\" }", QUrl());
    view->setContent(QUrl(), component, component->create());
    layout->addWidget(view);
    auto* inner = new cResizeCounter(page);
    inner->setGeometry(0, 0, 20, 20);
    int frames = 0;
    QObject::connect(
        view->quickWindow(), &QQuickWindow::afterRendering, view, [&frames]() { ++frames; }, Qt::DirectConnection);

    ASSERT_TRUE(screen.BuildAhead());
    EXPECT_EQ(holder->parentWidget(), &main);
    EXPECT_TRUE(holder->isHidden());
    // Laid out at the holder's size, with nothing drawn.
    EXPECT_EQ(view->geometry(), layout->contentsRect());
    EXPECT_FALSE(view->size().isEmpty());
    EXPECT_EQ(frames, 0);
    const int resizesAhead = inner->mResizes;
    EXPECT_GT(resizesAhead, 0);

    // Shown, it draws, at the size it took ahead.
    holder->show();
    EXPECT_TRUE(WaitUntil([&]() { return frames > 0; }));
    EXPECT_EQ(inner->mResizes, resizesAhead);
}

// What the steps freed goes back to the system once every screen is built,
// not before, and the next screen change does not trim again.
TEST(ScreensAhead, TheHeapIsTrimmedOnceWhenTheLastScreenIsBuilt)
{
    sScreenToBuild screen;
    std::map<eTFTSwitchStates, int> buildSteps = {{TFT_STATE_METERS, 2}, {TFT_STATE_FX, 1}};
    cScreensAhead ahead(
        nullptr, {TFT_STATE_METERS, TFT_STATE_FX}, [&](eTFTSwitchStates state) { return buildSteps[state]-- > 0; },
        [&](eTFTSwitchStates state) { return state == TFT_STATE_METERS ? screen.mHolder : nullptr; }, &screen.mMain,
        []() { return false; });
    // Each trim, and whether every screen was built by then.
    std::vector<bool> trims;
    cHiddenGiveBack::SetHeapTrim([&]() { trims.push_back(ahead.IsDone()); });
    ahead.SetQuietMs(0);
    ahead.Start();
    EXPECT_TRUE(WaitUntil([&]() { return ahead.IsDone(); }));
    EXPECT_EQ(trims, std::vector<bool>{true});
    ahead.NoteActivity();
    QCoreApplication::processEvents();
    EXPECT_EQ(trims.size(), 1u);
    cHiddenGiveBack::SetHeapTrim(nullptr);
}

// Widgets inside the holder whose accessibility interface is asked for
// (Qt asks once a widget, when it first shows, and keeps the answer).
std::vector<QObject*>* gAskedAccessible = nullptr;
QAccessibleInterface* NoteAccessibleAsked(const QString&, QObject* object)
{
    if (gAskedAccessible)
        gAskedAccessible->push_back(object);
    return nullptr;
}

TEST(ScreensAhead, AScreenBuiltAheadLeavesNoLayoutAndNoAccessibilityForItsFirstShow)
{
    sScreenToBuild screen;
    cFormHolder* holder = screen.mHolder;
    // A page whose layout holds panels with layouts of their own, each
    // holding labels: laying a panel out tells the page's layout to redo.
    QWidget* page = screen.mPage;
    std::vector<QWidget*> inside = {page};
    for (int p = 0; p < 3; ++p)
    {
        auto* panel = new QWidget(page);
        auto* panelLayout = new QHBoxLayout(panel);
        for (int l = 0; l < 2; ++l)
        {
            auto* label = new QLabel(QStringLiteral("label %1.%2").arg(p).arg(l), panel);
            panelLayout->addWidget(label);
            // Shown by its form while hidden: Qt announces it when it shows.
            label->show();
            inside.push_back(label);
        }
        screen.mLayout->addWidget(panel);
        inside.push_back(panel);
    }

    ASSERT_TRUE(screen.BuildAhead());

    std::vector<QObject*> asked;
    gAskedAccessible = &asked;
    QAccessible::installFactory(&NoteAccessibleAsked);
    std::vector<std::string> dirty;
    for (QLayout* layout : holder->findChildren<QLayout*>())
        if (layout->activate())
            dirty.push_back(layout->parentWidget()->objectName().toStdString() + " " +
                            layout->parentWidget()->metaObject()->className());
    holder->show();
    QCoreApplication::processEvents();
    QAccessible::removeFactory(&NoteAccessibleAsked);
    gAskedAccessible = nullptr;
    EXPECT_TRUE(dirty.empty()) << dirty.size()
                               << " layouts left to lay out at the first show, the first: " << dirty.front();
    for (QWidget* widget : inside)
        EXPECT_EQ(std::count(asked.begin(), asked.end(), widget), 0)
            << widget->metaObject()->className() << " made its accessibility at its first show";
}
} // namespace ScreensAheadTest
