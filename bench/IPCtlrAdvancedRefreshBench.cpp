// The IP-controller Advanced drawing of a Lumbra at a UI-layer change: all
// 31 controls (19 keys, 12 knobs) rebuilt from fresh copies of their
// settings, three notifications each, with the QML scene bound to them.
// Beside it, in the same run, as many property writes with their
// notifications on plain objects bound in a plain QML scene of the same
// shape. Goal: a refresh under a quarter of a 20 ms tick.

#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrAdvancedSetupWidget.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrStripBackend.h"
#include "ZEMCommon/IPControllers/cIPCtlrKnobSettings.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWidget>

#include <algorithm>
#include <memory>

namespace IPCtlrAdvancedRefreshBenchDetail
{
// 19 keys plus 12 knobs. The plain benchmark builds this many objects, so it has to agree with the
// loop bounds in FillLayers for the two timings to be comparable.
constexpr int cControls = 31;
constexpr double cGoalMs = 20.0 / 4;
// Mean nanoseconds per layer change, left here by the first benchmark for the second to compare
// with. It stays 0 when the first one was filtered out or skipped, and the second then reports a
// ratio of 0 and an unmet goal.
double gRefreshNs = 0;
double gPlainNs = 0;

double Scale()
{
    return 1.0;
}

// Until the manager has built its layers for a Lumbra.
bool BuildLumbraLayers(cIPCtlrUIManager& manager)
{
    // Going through the Fennix makes the later Lumbra selection a change of controller type,
    // whatever the manager started with.
    manager.SelectedSlotChanged(eIPControllerFennix, 0);
    for (int i = 0; i < 50; ++i)
        DrainBenchTicksAndEvents();
    manager.SelectedSlotChanged(eIPControllerLumbra, 0);
    // Returns as soon as the layers are there and gives up after 200 rounds. All three conditions
    // must hold together: a setting exists for the first key, the type has switched, and the key
    // count is the Lumbra's 19.
    for (int i = 0; i < 200; ++i)
    {
        DrainBenchTicksAndEvents();
        // The copy belongs to the caller, so the unique_ptr frees it in each round.
        std::unique_ptr<cSoftSetting> copy(manager.GetSoftSwitchSettingCopy(0, 0));
        if (copy && manager.GetCurrentType() == eIPControllerLumbra && manager.GetNumberOfSoftSwitches() == 19)
            return true;
    }
    return false;
}

// Two layers that differ in every control.
void FillLayers(cIPCtlrUIManager& manager)
{
    manager.SetNumberOfLayers(2);
    for (UBYTE layer = 0; layer < 2; ++layer)
    {
        for (UWORD key = 0; key < 19; ++key)
        {
            // Function and LED colour both depend on the layer while the strip follows the key:
            // key 5 is a green Sel of input 5 on layer 0 and a red Mute of the same input on layer
            // 1.
            const cChannelBasedSoftSetting mute(layer ? eSoftFunctionMute : eSoftFunctionSel,
                                                sChannelStripKey(eChannelStripInput, UBYTE(key)),
                                                layer ? eRGBLEDRed : eRGBLEDGreen);
            manager.SetSoftSwitchSetting(layer, key, &mute);
        }
        for (UWORD knob = 0; knob < 12; ++knob)
        {
            // Only the function differs between the layers, pan on 0 and input level on 1. The
            // strip and the numeric arguments are the same on both.
            const cIPCtlrContinuousControllerSetting level(layer ? eIPCtlrCCInputLevel : eIPCtlrCCPan,
                                                           sChannelStripKey(eChannelStripInput, UBYTE(knob)), {},
                                                           0x5800, 0x8A00, true);
            manager.SetContinuousControllerSetting(layer, knob, &level);
        }
    }
    DrainBenchTicksAndEvents();
}

// Each rectangle has four bindings on three properties, as colour feeds both the fill and the
// border. With 31 objects, one round of notifications therefore re-evaluates 124 bindings.
const char* const cPlainScene = R"(
import QtQuick 2.0
Row {
    width: 800; height: 400
    Repeater {
        model: _objects
        Rectangle {
            width: 24; height: 40
            color: modelData.colour
            border.color: modelData.colour
            Text { text: modelData.text1; color: "white" }
            Text { y: 20; text: modelData.text2; color: "white" }
        }
    }
}
)";
} // namespace IPCtlrAdvancedRefreshBenchDetail

static void BM_AdvancedDrawingLayerRefresh(benchmark::State& state)
{
    using namespace IPCtlrAdvancedRefreshBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        // The inner block makes the services and the page go out of scope before
        // UninitialiseSyscall runs.
        cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
        holder->InitialEnquiryComplete("", "");
        cTouchScreenServices services;
        services.SetUIManagerHolder(holder);
        // The getters are in place before the engine manager is created, and are cleared only
        // after it has been deleted.
        cQMLEngineManager::SetScalingFactorGetters(&Scale, &Scale);
        cQMLEngineManager::Instance();
        DrainBenchTicksAndEvents();
        cIPCtlrUIManager* manager = holder->GetIPCtlrDedodUriUIManager();
        // On failure the measurement is passed over but the teardown below still runs, so the next
        // benchmark starts without this one's singletons.
        if (!manager || !BuildLumbraLayers(*manager))
            state.SkipWithError("the Lumbra's layers were not built");
        else
        {
            FillLayers(*manager);
            QWidget page;
            page.resize(798, 420);
            auto* drawing = new cIPCtlrAdvancedSetupWidget(services, manager, eIPControllerLumbra, &page);
            drawing->setGeometry(0, 0, 798, 420);
            page.show();
            drawing->ListenToSignals(true);
            DrainBenchTicksAndEvents();
            // There is no return here: after SkipWithError the loop below runs zero times, and
            // control still reaches the deletion and the teardown.
            if (!drawing->rootObject())
                state.SkipWithError("the drawing's QML did not load");
            UBYTE layer = 0;
            qint64 ns = 0;
            int changes = 0;
            for (auto _ : state)
            {
                // Flips 1, 0, 1, 0 and so on, so that successive iterations never ask for the same
                // layer twice.
                layer = UBYTE(1 - layer);
                QElapsedTimer timer;
                timer.start();
                // Only what happens inside this call is timed. Work it posts to the event loop
                // runs in processEvents below, outside both this timer and the benchmark's own.
                manager->UILayerChange(layer);
                ns += timer.nsecsElapsed();
                ++changes;
                state.PauseTiming();
                QCoreApplication::processEvents();
                state.ResumeTiming();
            }
            // The max avoids dividing by zero when the loop was skipped. As an example, 100
            // changes taking 200,000,000 ns in all give 2,000,000 ns, shown as 2 ms.
            gRefreshNs = double(ns) / std::max(1, changes);
            state.counters["refresh_ms"] = gRefreshNs / 1e6;
            // Deleted while its parent page, the services and the manager still exist. A deleted
            // child leaves its parent's list, so the page does not delete it again.
            delete drawing;
        }
        DrainBenchTicksAndEvents();
        cQMLEngineManager::DeleteInstance();
        cQMLEngineManager::SetScalingFactorGetters(nullptr, nullptr);
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
    }
    UninitialiseSyscall();
}
// Benchmarks run in the order they are registered, so this one has to stay ahead of the plain one,
// which reads gRefreshNs.
BENCHMARK(BM_AdvancedDrawingLayerRefresh)->Unit(benchmark::kMicrosecond);

// As many writes and notifications on plain objects bound in a plain scene.
static void BM_SameWritesOnPlainObjects(benchmark::State& state)
{
    using namespace IPCtlrAdvancedRefreshBenchDetail;
    // Declared before the view and the root item, so it is destroyed after them and the bindings
    // do not outlive the objects they read.
    cIPCtlrStripBackend objects(cControls);
    QQuickWidget view;
    // Set before the scene is created, because the Repeater looks up _objects as its model during
    // creation.
    view.rootContext()->setContextProperty(QStringLiteral("_objects"),
                                           QVariant::fromValue(objects.colourAndTextObjects));
    view.setResizeMode(QQuickWidget::SizeRootObjectToView);
    view.resize(800, 400);
    const QByteArray scene(cPlainScene);
    QQmlComponent component(view.engine());
    component.setData(scene, QUrl(QStringLiteral("plain.qml")));
    std::unique_ptr<QObject> root(component.create(view.rootContext()));
    view.show();
    QCoreApplication::processEvents();
    if (!root)
        state.SkipWithError("the plain scene did not load");
    int round = 0;
    qint64 ns = 0;
    int rounds = 0;
    for (auto _ : state)
    {
        ++round;
        QElapsedTimer timer;
        timer.start();
        for (QObject* o : objects.colourAndTextObjects)
        {
            auto* object = static_cast<cColourAndTextObject*>(o);
            // The fields are written directly, which tells no binding anything; the three signals
            // below do that. Odd rounds write red, Mute and Ip 1, even rounds green, Sel and Ip 2,
            // so each round brings new values for the bindings to pass on.
            object->mColour = (round & 1) ? QColor(255, 0, 0) : QColor(0, 255, 0);
            object->mText1 = (round & 1) ? QStringLiteral("Mute") : QStringLiteral("Sel");
            object->mText2 = (round & 1) ? QStringLiteral("Ip 1") : QStringLiteral("Ip 2");
            emit object->ColourChanged();
            emit object->Text1Changed();
            emit object->Text2Changed();
        }
        ns += timer.nsecsElapsed();
        ++rounds;
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    gPlainNs = double(ns) / std::max(1, rounds);
    const double ratio = gPlainNs > 0 ? gRefreshNs / gPlainNs : 0;
    state.counters["plain_ms"] = gPlainNs / 1e6;
    state.counters["refresh_ms"] = gRefreshNs / 1e6;
    state.counters["ratio"] = ratio;
    // The first test keeps a refresh that was never measured from passing as 0 ms. A mean of
    // 3,000,000 ns is 3 ms, which is under the 5 ms goal and gives 1.
    state.counters["goal_met"] = gRefreshNs > 0 && gRefreshNs / 1e6 < cGoalMs ? 1 : 0;
}
BENCHMARK(BM_SameWritesOnPlainObjects)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
