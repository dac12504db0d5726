// The Global Safes page's first show on the thirteen category models of the
// default mixer: from building the form to its first frame, and on to every
// category's matrix incubated, beside a QML view of a Repeater of as many
// plain Rectangles as the page's items, to its first frame, in the same
// iteration ("ratio", goal: within 2 times). Beside it, "Safe All" pressed
// until the posted recalculations drain ("safe_all_ms").

#include "BenchSmoke.h"
#include "BenchProjectGuiMain.h"
#include "BenchSupport.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesQml.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cGlobalSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cQuickScenesWidget.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeNode.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QWindow>

#include <functional>
#include <memory>

namespace GlobalSafesBenchDetail
{
constexpr double cRatioGoal = 2.0;
// The bound holds for each Until() call, not for the run. One iteration waits three times (form
// exposed, matrices ready, plain view exposed), so it can spend about 180 s waiting before it
// gives up.
constexpr qint64 cBoundMs = 60000;

class cWorld
{
public:
    cWorld()
        : mNames(cUINameColourManager::cObjectName, sUnitAddress{}, sUnitAddress{})
        , mPoints(cAudioSendReceivePointManager::cObjectName, &mNames, nullptr, sUnitAddress{})
        , mMixer(sMixerConfigurationSettings::Default())
        , mChannels(&mPoints, mMixer, mInput)
        , mProxies(&mChannels, mMixer)
    {
        // The sources are callbacks that capture this and read the members when called, so the
        // world must stay at one address and outlive the model manager.
        cSafesModelManager::sSources sources;
        sources.mMixer = [this] { return mMixer; };
        sources.mProxies = [this]() -> const cChannelProxyManager* { return &mProxies; };
        sources.mSurfaceType = [] { return eUnitTypeZEM168Surface; };
        mModels = std::make_unique<cSafesModelManager>(sources);
        Drain();
    }
    ~cWorld()
    {
        // The models go first, while the proxies and mixer that their sources read still exist.
        // The drain then delivers what their destruction posted, before the other members are
        // destroyed.
        mModels.reset();
        Drain();
    }
    static void Drain()
    {
        // A fixed number of passes, with no test for an empty queue.
        for (int pass = 0; pass < 16; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, 0);
        // Outside a running event loop, deferred deletions are sent only when asked for by type,
        // so objects released with deleteLater() are freed here, after the ordinary events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    cSafesModelManager& Models() { return *mModels; }

private:
    // Declaration order is construction order: the points take the names' address, the channels
    // the points' and the proxies the channels'. Reordering these members would hand out addresses
    // of objects not yet constructed.
    cUINameColourManager mNames;
    cAudioSendReceivePointManager mPoints;
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInput;
    cChannelManager mChannels;
    cChannelProxyManager mProxies;
    std::unique_ptr<cSafesModelManager> mModels;
};

// Runs the event loop until the condition holds (bounded); false on time-out.
bool Until(const std::function<bool()>& condition)
{
    QElapsedTimer bound;
    bound.start();
    // The condition is tested before the bound, so one that already holds returns true without
    // running any event.
    while (!condition())
    {
        if (bound.elapsed() > cBoundMs)
            return false;
        // Without a wait flag this returns as soon as nothing is pending, so the loop polls and a
        // short wait is not rounded up to 5 ms.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// By the item tree: a repeater's items are not its QObject children.
void Walk(QQuickItem* item, const std::function<void(QQuickItem*)>& visit)
{
    for (QQuickItem* child : item->childItems())
    {
        visit(child);
        Walk(child, visit);
    }
}

// Counts all descendants but not the root itself: a root with two children, one of which has three
// of its own, gives 5. A null root gives 0.
int Items(QQuickItem* root)
{
    int items = 0;
    if (root)
        Walk(root, [&items](QQuickItem*) { ++items; });
    return items;
}

// Every active category loader holds its matrix.
bool AllMatricesReady(QQuickItem* root, int categories)
{
    // The view has no root object until its QML has loaded, which counts as not ready yet.
    if (!root)
        return false;
    int found = 0;
    bool ready = true;
    Walk(root, [&](QQuickItem* item) {
        if (!item->objectName().startsWith(QLatin1String("matrixLoader")))
            return;
        ++found;
        // An inactive loader is counted as found but not waited for, since it has no item to make.
        // An active one has a null item until its incubation ends.
        if (item->property("active").toBool() && !item->property("item").value<QObject*>())
            ready = false;
    });
    // The count matters as well as the flag: a tree whose loaders do not exist yet would otherwise
    // pass as ready.
    return ready && found == categories;
}

bool Exposed(QWidget& window)
{
    // A widget has no window handle until its native window is created.
    return window.windowHandle() && window.windowHandle()->isExposed();
}

// A QML view of plain Rectangles, to its first frame.
double PlainRepeaterSeconds(int items)
{
    QQuickWidget view;
    view.resize(790, 560);
    QElapsedTimer timer;
    timer.start();
    view.setContent(QUrl(), nullptr, nullptr);
    QQmlComponent component(view.engine());
    // Sixty rectangles 13 pixels apart fill 780 of the 790 pixels in a row. The modulo wraps rows
    // that would start below the view: row 43 would start at 559 and starts at 9 instead, so large
    // counts overlap but still start inside the view.
    component.setData(QByteArrayLiteral("import QtQuick 2.12\nItem { width: 790; height: 560\n"
                                        "Repeater { model: ") +
                          QByteArray::number(items) +
                          QByteArrayLiteral("\nRectangle { x: (index % 60) * 13; y: Math.floor(index / 60) * 13 % 550;"
                                            " width: 12; height: 12; color: index % 2 ? \"red\" : \"grey\" } } }"),
                      QUrl());
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root)
        return 0;
    view.setContent(QUrl(), &component, root);
    view.show();
    Until([&] { return Exposed(view); });
    // Grabbing renders the scene now, so the time read next includes a drawn frame.
    view.grabFramebuffer();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    view.hide();
    return seconds;
}
} // namespace GlobalSafesBenchDetail

using namespace GlobalSafesBenchDetail;

static void BM_GlobalSafesFirstShowBesidePlainRepeater(benchmark::State& state)
{
    // The inner block destroys the world and the parent window before the matching
    // UninitialiseSyscall() runs.
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        RegisterKVNetDriversQmlTypes();
        cProjectUIUtility::Init();
        cQMLEngineManager::Instance();
        SceneSafesQml::RegisterTypes();
        cWorld world;
        QWidget parent;
        parent.resize(790, 560);
        double toFrame = 0;
        double toIncubated = 0;
        double plain = 0;
        double safeAll = 0;
        int items = 0;
        int categories = world.Models().GetModels()->count();
        for (auto _ : state)
        {
            QElapsedTimer timer;
            timer.start();
            auto* form = new cGlobalSceneSafesForm(world.Models().GetSceneSafeManager(), world.Models().GetModels(),
                                                   cTouchScreenServices::ProcessStyles(), gSystemBuilder, &parent);
            parent.show();
            form->AboutToShowForm();
            Until([&] { return Exposed(parent) && form->Widget()->rootObject(); });
            form->Widget()->grabFramebuffer();
            toFrame += double(timer.nsecsElapsed()) / 1e9;
            if (!Until([&] { return AllMatricesReady(form->Widget()->rootObject(), categories); }))
                state.SkipWithError("the matrices were not all incubated");
            // The timer has not been restarted, so this total includes the time to the first
            // frame.
            toIncubated += double(timer.nsecsElapsed()) / 1e9;

            timer.restart();
            form->Widget()->setAll(cSceneSafeNode::On);
            cWorld::Drain();
            safeAll += double(timer.nsecsElapsed()) / 1e9;
            // The world outlives the iteration, so the safes are switched back off, after the
            // sample is taken, to give the next press the same work.
            form->Widget()->setAll(cSceneSafeNode::Off);
            cWorld::Drain();

            state.PauseTiming();
            QQuickItem* root = form->Widget()->rootObject();
            // Counted before the form is deleted, because the items go with it. The plain view
            // then gets the same number.
            items = Items(root);
            parent.hide();
            // The parent lives through all iterations, so without this the forms would pile up in
            // it and be shown again.
            delete form;
            cWorld::Drain();
            state.ResumeTiming();
            // This runs with the benchmark's own timing resumed, so the library's reported time
            // covers both views. The counters, taken from separate timers, keep them apart.
            plain += PlainRepeaterSeconds(items);
        }
        const double n = double(state.iterations());
        // Both are totals over the same iterations, so the count cancels out: 0.45 s against 0.30
        // s gives 1.5. The guard avoids dividing by zero when no plain view was made.
        const double ratio = plain > 0 ? toIncubated / plain : 0;
        state.counters["categories"] = categories;
        state.counters["items"] = items;
        state.counters["first_frame_ms"] = 1000 * toFrame / n;
        state.counters["incubated_ms"] = 1000 * toIncubated / n;
        state.counters["plain_ms"] = 1000 * plain / n;
        state.counters["ratio"] = ratio;
        state.counters["safe_all_ms"] = 1000 * safeAll / n;
        state.counters["goal_met"] = ratio <= cRatioGoal ? 1 : 0;
        cQMLEngineManager::DeleteInstance();
        cProjectUIUtility::CleanUp();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_GlobalSafesFirstShowBesidePlainRepeater)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

int main(int argc, char** argv)
{
    return RunProjectGraphicsBenchmarks<cTouchScreenFontManager>(argc, argv);
}
