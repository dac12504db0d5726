// One 20 ms frame of a metering screen in QML: 128 meters and 64 knobs of
// the shared controls, every one of them changing, drawn by the software
// scene graph; beside it, in the same run, the same screen of plain
// rectangles bound to the same drivers (a bar over a black one, a pointer
// turned over a square), so
// the difference is what the controls themselves cost. One iteration is one
// tick: every driver takes a new value as the network would give it, then a
// whole frame is polished, synchronised and drawn. The controls' run
// reports "ratio", its time over the plain screen's, and "goal_met": 1 when
// both goals hold, 0 when either fails. Goals: under a quarter of the tick
// (5 ms a frame, tick_% below 25) and a ratio within 2. Both runs take
// their time by the wall clock, the controls' right after the plain
// screen's; run it with repetitions on a quiet machine.

#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/qml/cQMLFactoryImageProvider.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QVariantList>

#include <chrono>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace QmlControlsBenchDetail
{
constexpr int cMeters = 128;
constexpr int cKnobs = 64;
// One engine tick, seconds.
constexpr double cTick = 0.020;

// Two rows of 64 meters and a row of 64 knobs on a 1024 x 768 screen.
const char* const cControls = R"(
import QtQuick 2.12
import "qrc:/qml/controls"
Item {
    width: 1024; height: 768
    Repeater {
        model: meterDrivers.length
        FactoryMeter { x: (index % 64) * 16; y: Math.floor(index / 64) * 250; width: 8; height: 240
                       driver: meterDrivers[index] }
    }
    Repeater {
        model: knobDrivers.length
        Rotary { x: (index % 16) * 64; y: 500 + Math.floor(index / 16) * 64; width: 60; height: 60
                 driver: knobDrivers[index] }
    }
}
)";

const char* const cPlain = R"(
import QtQuick 2.12
Item {
    width: 1024; height: 768
    Repeater {
        model: meterDrivers.length
        Item { x: (index % 64) * 16; y: Math.floor(index / 64) * 250; width: 8; height: 240
               property QtObject driver: meterDrivers[index]
               Rectangle { anchors.fill: parent; color: "black" }
               Rectangle { anchors.bottom: parent.bottom; width: 8; color: "green"
                           height: Math.round(240 * parent.driver.value) } }
    }
    Repeater {
        model: knobDrivers.length
        Rectangle { x: (index % 16) * 64; y: 500 + Math.floor(index / 16) * 64; width: 60; height: 60
                    property QtObject driver: knobDrivers[index]
                    color: "grey"
                    Item { x: 10; y: 10; width: 40; height: 40; rotation: -135 + 270 * parent.driver.value
                           Rectangle { x: 19; width: 2; height: 14; color: "black" } } }
    }
}
)";

double gPlainSeconds = 0;

// Every item drawn under root (a repeater's items have no object parent).
void CollectItems(QQuickItem* root, std::vector<QQuickItem*>& items)
{
    for (QQuickItem* child : root->childItems())
    {
        items.push_back(child);
        CollectItems(child, items);
    }
}

// The level of a meter at a tick, in 1/256 dB between -60 dB and 0 dB.
GAIN LevelAt(int tick, int meter)
{
    return static_cast<GAIN>(-15360 + ((tick * 37 + meter * 101) % 15360));
}

UWORD KnobAt(int tick, int knob)
{
    return static_cast<UWORD>((tick * 997 + knob * 1021) % 65536);
}

// Seconds per tick of the scene over its drivers; 0 with the error set when
// the scene did not load or did not show the last values.
double RunFrames(benchmark::State& state, const char* scene)
{
    cScreenScaling::SetScalingFactor(1.0);
    cFontManager::Init(1.0f);
    InstallProjectGraphics();
    double seconds = 0;
    {
        std::vector<std::unique_ptr<cQtSignalSlotMeterDriver>> meters;
        std::vector<std::unique_ptr<cQMLContinuousControllerBackend>> knobs;
        QVariantList meterList;
        QVariantList knobList;
        for (int meter = 0; meter < cMeters; ++meter)
        {
            meters.emplace_back(new cQtSignalSlotMeterDriver);
            meterList << QVariant::fromValue<QObject*>(meters.back().get());
        }
        for (int knob = 0; knob < cKnobs; ++knob)
        {
            knobs.emplace_back(new cQMLContinuousControllerBackend(nullptr, 0, 65535, false, nullptr));
            knobList << QVariant::fromValue<QObject*>(knobs.back().get());
        }
        QQmlEngine engine;
        engine.addImageProvider(QLatin1String(cQMLFactoryImageProvider::cProviderId), new cQMLFactoryImageProvider);
        engine.rootContext()->setContextProperty(QStringLiteral("meterDrivers"), meterList);
        engine.rootContext()->setContextProperty(QStringLiteral("knobDrivers"), knobList);
        QQmlComponent component(&engine);
        component.setData(scene, QUrl(QStringLiteral("qrc:/bench/Scene.qml")));
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
        if (!root)
        {
            state.SkipWithError(component.errorString().toLocal8Bit().constData());
            UninstallProjectGraphics();
            return 0;
        }
        QQuickWindow window;
        window.resize(1024, 768);
        root->setParentItem(window.contentItem());
        window.show();

        // Every picture loaded before the clock starts.
        std::vector<QQuickItem*> items;
        CollectItems(root.get(), items);
        auto loaded = [&items] {
            for (QQuickItem* item : items)
                if (item->property("ready").isValid() && !item->property("ready").toBool())
                    return false;
            return true;
        };
        for (int tick = 0; tick < 3; ++tick)
            for (int meter = 0; meter < cMeters; ++meter)
                meters[size_t(meter)]->NewMeterValueLog(LevelAt(tick, meter), LevelAt(tick, meter));
        QElapsedTimer waited;
        waited.start();
        while (!loaded() && waited.elapsed() < 10000)
        {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }

        int tick = 0;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state)
        {
            ++tick;
            for (int meter = 0; meter < cMeters; ++meter)
                meters[size_t(meter)]->NewMeterValueLog(LevelAt(tick, meter), LevelAt(tick, meter));
            for (int knob = 0; knob < cKnobs; ++knob)
                knobs[size_t(knob)]->SetNetworkValue(KnobAt(tick, knob));
            // Polish, synchronise and draw one whole frame, now.
            benchmark::DoNotOptimize(window.grabWindow());
        }
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        seconds = state.iterations() > 0 ? spent.count() / double(state.iterations()) : 0;
        if (!loaded())
            state.SkipWithError("the controls' pictures did not load");
        // Each meter shows the last tick's level, each knob its value. A
        // control and the item drawing it may both carry the driver and
        // the value: every driver must be shown, and by no item wrongly.
        std::set<const QObject*> shown;
        bool allRight = true;
        for (QQuickItem* item : items)
        {
            const QVariant level = item->property("level");
            const QVariant position = item->property("position");
            const QObject* driver = item->property("driver").value<QObject*>();
            for (int meter = 0; level.isValid() && meter < cMeters; ++meter)
                if (driver == meters[size_t(meter)].get())
                {
                    allRight &= std::abs(level.toDouble() - (LevelAt(tick, meter) + 15360) / 15360.0) < 1e-4;
                    shown.insert(driver);
                }
            for (int knob = 0; position.isValid() && knob < cKnobs; ++knob)
                if (driver == knobs[size_t(knob)].get())
                {
                    allRight &= std::abs(position.toDouble() - KnobAt(tick, knob) / 65535.0) < 1e-4;
                    shown.insert(driver);
                }
        }
        if (scene == cControls && (!allRight || shown.size() != size_t(cMeters + cKnobs)))
            state.SkipWithError("a control did not show its last value");

        state.counters["meters"] = cMeters;
        state.counters["knobs"] = cKnobs;
        ReportTickShare(state);
        root.reset();
    }
    UninstallProjectGraphics();
    return seconds;
}
} // namespace QmlControlsBenchDetail

static void BM_PlainRectanglesFrame(benchmark::State& state)
{
    using namespace QmlControlsBenchDetail;
    gPlainSeconds = RunFrames(state, cPlain);
}
BENCHMARK(BM_PlainRectanglesFrame)->Unit(benchmark::kMicrosecond);

static void BM_QmlControlsFrame(benchmark::State& state)
{
    using namespace QmlControlsBenchDetail;
    const double seconds = RunFrames(state, cControls);
    if (seconds > 0 && gPlainSeconds > 0)
    {
        const double ratio = seconds / gPlainSeconds;
        state.counters["ratio"] = ratio;
        state.counters["frame_ms"] = seconds * 1000;
        state.counters["plain_ms"] = gPlainSeconds * 1000;
        state.counters["goal_met"] = seconds < cTick / 4 && ratio <= 2 ? 1 : 0;
    }
}
BENCHMARK(BM_QmlControlsFrame)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    RegisterKVNetDriversQmlTypes();
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
