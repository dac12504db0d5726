// One 20 ms frame of the main window's "Main" tab at 1920 x 1440: the whole
// on-screen surface of the 3 x 12 model, every strip's meter, gain-reduction
// meter, peak and gate LEDs and every layer peak LED changing, drawn by the
// software scene graph. Beside it, in the same run, a scene of as many plain
// rectangles bound to the same drivers (a bar for each meter, a square for
// each LED), so the difference is what the surface's own drawing costs. One
// iteration is one tick: every driver takes a new value, then a whole frame
// is polished, synchronised and drawn. The tab's run reports "ratio", its
// time over the plain scene's, and "goal_met": 1 when the ratio is within 2
// and a frame takes under 20 ms. Both runs take their time by the wall
// clock, the tab's right after the plain scene's.

#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "QtGUIComponents/qml/cQMLFactoryImageProvider.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMEditor/OnScreenSurface/cQmlAssignmentsUtility.h"
#include "ZEMEditor/OnScreenSurface/cQmlGeneralUtility.h"
#include "ZEMEditor/OnScreenSurface/cQtSignalSlotSwitchNonPollingDriver.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlBackEnd.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlBank.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlStrip.h"
#include "ZEMEditor/OnScreenSurface/cTouchScreenImageCopy.h"
#include "ZEMEditor/OnScreenSurface/cUserInterfaceDialogWrapper.h"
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
#include <initializer_list>
#include <memory>
#include <vector>

namespace MainTabBenchDetail
{
// In seconds, the unit RunFrames returns, so BM_MainTabFrame can compare the two directly.
constexpr double cTick = 0.020;
constexpr int cWidth = 1920;
constexpr int cHeight = 1440;

// The size repeats cWidth and cHeight by hand, since a string literal cannot use them; change them
// together. surfaceBackEnd is a context property that must be set on the engine before this text
// is instantiated.
const char* const cTab = R"(
import QtQuick 2.12
import "qrc:/qml/surface"
OverviewTab { width: 1920; height: 1440; backEnd: surfaceBackEnd; maxButtonSizeMM: 15 }
)";

// Both grids hold 160 cells of 12 pixels to a row, which fills the 1920 width: meter 200 lands at
// x 480, y 400. The last repeater tops the scene up to itemCount, taking off two rectangles per
// meter and one per LED. With 1000 items, 72 meters and 100 LEDs it adds 1000 - 144 - 100 = 756.
// Math.max keeps the model from going negative when itemCount is 0 or small.
const char* const cPlain = R"(
import QtQuick 2.12
Item {
    width: 1920; height: 1440
    Repeater {
        model: meterDrivers.length
        Item { x: (index % 160) * 12; y: Math.floor(index / 160) * 400; width: 8; height: 380
               property QtObject driver: meterDrivers[index]
               Rectangle { anchors.fill: parent; color: "black" }
               Rectangle { anchors.bottom: parent.bottom; width: 8; color: "green"
                           height: Math.round(380 * parent.driver.value) } }
    }
    Repeater {
        model: ledDrivers.length
        Rectangle { x: (index % 160) * 12; y: 1300 + Math.floor(index / 160) * 12; width: 10; height: 10
                    property QtObject driver: ledDrivers[index]
                    color: driver.integerValue > 0 ? "red" : "darkred" }
    }
    // As many items again as the tab draws besides its moving ones.
    Repeater {
        model: Math.max(0, itemCount - 2 * meterDrivers.length - ledDrivers.length)
        Rectangle { x: (index % 240) * 8; y: 20 + Math.floor(index / 240) * 8; width: 6; height: 6
                    color: index % 2 ? "grey" : "darkgrey" }
    }
}
)";

// Seconds per frame of the latest plain run, kept for BM_MainTabFrame. It stays 0 if that run was
// filtered out or failed, and the tab's run then reports no ratio.
double gPlainSeconds = 0;
// The number of items the tab shows, counted before the plain run.
int gTabItems = 0;

// Borrowed pointers into the back end's strips and banks; nothing here deletes them, so they must
// not be used once the back end is gone. A driver's place in its vector is also its index in the
// plain scene's lists.
struct sDrivers
{
    std::vector<cQtSignalSlotMeterDriver*> mMeters;
    std::vector<cQtSignalSlotSwitchDriver*> mLeds;
};

// Walks every bank, not just the selected one, so the drivers of banks that are not selected are
// fed as well.
sDrivers Drivers(cSurfaceQmlBackEnd& backEnd)
{
    sDrivers drivers;
    for (int b = 0; b < backEnd.GetBanks()->size(); ++b)
    {
        cSurfaceQmlBank* bank = backEnd.GetBanks()->at(b);
        for (int s = 0; s < bank->GetStrips()->size(); ++s)
        {
            cSurfaceQmlStrip* strip = bank->GetStrips()->at(s);
            // qobject_cast turns a null or a driver of another type into null, so a strip lacking
            // one of these meters simply adds nothing for it.
            for (QObject* meter : {strip->channelMeterDriver(), strip->channelGRMeterDriver()})
                if (auto* driver = qobject_cast<cQtSignalSlotMeterDriver*>(meter))
                    drivers.mMeters.push_back(driver);
            for (QObject* led : {strip->channelPeakLEDDriver(), strip->channelGateActiveLEDDriver()})
                if (auto* driver = qobject_cast<cQtSignalSlotSwitchDriver*>(led))
                    drivers.mLeds.push_back(driver);
        }
        auto* peaks = static_cast<QQmlObjectListModel<cQtSignalSlotSwitchDriver>*>(bank->peakLEDDrivers());
        // The null test sits in the loop condition, so a bank without a peak LED model is passed
        // over.
        for (int layer = 0; peaks && layer < peaks->size(); ++layer)
            drivers.mLeds.push_back(peaks->at(layer));
    }
    return drivers;
}

// Keeps the level between -15360 and -1. Each tick moves a meter by 37 and neighbouring meters are
// 101 apart, so no meter repeats its last value: tick 1 gives meter 0 -15323 and meter 2 -15121. A
// sum that reaches 15360 wraps back to the bottom.
GAIN LevelAt(int tick, size_t meter)
{
    return static_cast<GAIN>(-15360 + ((tick * 37 + int(meter) * 101) % 15360));
}

// Depth first, each parent ahead of its children, and without the root itself. It follows the
// visual tree (childItems), which can differ from QObject ownership. The pointers are borrowed
// from the scene.
void CollectItems(QQuickItem* root, std::vector<QQuickItem*>& items)
{
    for (QQuickItem* child : root->childItems())
    {
        items.push_back(child);
        CollectItems(child, items);
    }
}

// Seconds per tick of the scene; 0 with the error set when it did not load.
double RunFrames(benchmark::State& state, const char* scene)
{
    cScreenScaling::SetScalingFactor(1.0);
    cFontManager::Init(1.0f);
    InstallProjectGraphics();
    double seconds = 0;
    {
        {
            // Held for the discovery set-up alone; the inner scope lets go of it before the back
            // end is built. The instance made here is deleted again on both ways out of this
            // function.
            cSyscallPollLocker lock;
            cSurfaceDiscovery::Instance()->Connect("", nullptr);
            cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetSurfaceHardwareDiscovery()->SetUnitType(
                eUnitTypeZEM216Surface);
        }
        auto backEnd = std::make_unique<cSurfaceQmlBackEnd>(nullptr);
        backEnd->setSelectedBank(backEnd->GetBanks()->at(0));
        backEnd->setSelectedBankVisible(true);
        const sDrivers drivers = Drivers(*backEnd);
        // The drivers go in as QObject pointers, which QML can wrap and index; the scene then
        // finds value and integerValue through the meta-object.
        QVariantList meterList;
        QVariantList ledList;
        for (cQtSignalSlotMeterDriver* meter : drivers.mMeters)
            meterList << QVariant::fromValue<QObject*>(meter);
        for (cQtSignalSlotSwitchDriver* led : drivers.mLeds)
            ledList << QVariant::fromValue<QObject*>(led);

        QQmlEngine engine;
        // The engine takes ownership of the provider, so it is not deleted here.
        engine.addImageProvider(QLatin1String(cQMLFactoryImageProvider::cProviderId), new cQMLFactoryImageProvider);
        // All context properties are set ahead of component.create(), because the scene's bindings
        // are first evaluated while it is being created.
        engine.rootContext()->setContextProperty(QStringLiteral("surfaceBackEnd"), backEnd.get());
        engine.rootContext()->setContextProperty(QStringLiteral("meterDrivers"), meterList);
        engine.rootContext()->setContextProperty(QStringLiteral("ledDrivers"), ledList);
        engine.rootContext()->setContextProperty(QStringLiteral("itemCount"), gTabItems);
        QQmlComponent component(&engine);
        component.setData(scene, QUrl(QStringLiteral("qrc:/bench/Scene.qml")));
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
        // Leaves before the timing loop, with the same order of release as the normal end. The 0
        // returned makes BM_MainTabFrame leave out its ratio.
        if (!root || drivers.mMeters.empty())
        {
            state.SkipWithError(root ? "the surface has no strips" : component.errorString().toLocal8Bit().constData());
            root.reset();
            backEnd.reset();
            cSurfaceDiscovery::DeleteInstance();
            UninstallProjectGraphics();
            return 0;
        }
        QQuickWindow window;
        window.resize(cWidth, cHeight);
        // Sets the visual parent only. The unique_ptr still owns the scene, which is why it is
        // reset explicitly further down, while the window and engine are still alive.
        root->setParentItem(window.contentItem());
        window.show();

        std::vector<QQuickItem*> items;
        CollectItems(root.get(), items);
        // Counts hidden items too, so for the tab it can be higher than the figure from
        // CountTabItems.
        state.counters["items"] = double(items.size());
        // An item with no "ready" property yields an invalid variant and counts as loaded, so the
        // plain scene never waits.
        const auto loaded = [&items] {
            for (QQuickItem* item : items)
                if (item->property("ready").isValid() && !item->property("ready").toBool())
                    return false;
            return true;
        };
        QElapsedTimer waited;
        waited.start();
        // Events have to be pumped here, as loads finish through the GUI thread's event loop. The
        // wait ends after 10 seconds at the latest, so the outcome is checked again after the
        // timing loop.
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
            for (size_t meter = 0; meter < drivers.mMeters.size(); ++meter)
                drivers.mMeters[meter]->NewMeterValueLog(LevelAt(tick, meter), LevelAt(tick, meter));
            // Neighbouring LEDs are in opposite states and all swap on every tick: at tick 1 LED 0
            // is on and LED 1 off, at tick 2 the reverse. No LED keeps its colour from one frame
            // to the next.
            for (size_t led = 0; led < drivers.mLeds.size(); ++led)
                drivers.mLeds[led]->setValue(((tick + int(led)) & 1) != 0);
            // grabWindow returns once the picture has been drawn, so the whole cost of the frame
            // falls inside the iteration instead of in a later event.
            benchmark::DoNotOptimize(window.grabWindow());
        }
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        // The mean over the loop: 100 iterations in 1.5 seconds give 0.015. The test avoids a
        // division by zero when no iteration ran.
        seconds = state.iterations() > 0 ? spent.count() / double(state.iterations()) : 0;
        if (!loaded())
            state.SkipWithError("the pictures did not load");
        state.counters["meters"] = double(drivers.mMeters.size());
        state.counters["leds"] = double(drivers.mLeds.size());
        ReportTickShare(state);
        // The scene goes first because its bindings read drivers that belong to the back end; the
        // discovery instance goes last.
        root.reset();
        backEnd.reset();
        cSurfaceDiscovery::DeleteInstance();
    }
    UninstallProjectGraphics();
    return seconds;
}
} // namespace MainTabBenchDetail

// Counts the tab's visible items once, untimed, so the plain scene draws as many.
int CountTabItems()
{
    using namespace MainTabBenchDetail;
    // The same set-up as in RunFrames, so that the tree counted is the one the tab's run will
    // show. Keep the two in step.
    cScreenScaling::SetScalingFactor(1.0);
    cFontManager::Init(1.0f);
    InstallProjectGraphics();
    int count = 0;
    {
        {
            cSyscallPollLocker lock;
            cSurfaceDiscovery::Instance()->Connect("", nullptr);
            cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetSurfaceHardwareDiscovery()->SetUnitType(
                eUnitTypeZEM216Surface);
        }
        auto backEnd = std::make_unique<cSurfaceQmlBackEnd>(nullptr);
        backEnd->setSelectedBank(backEnd->GetBanks()->at(0));
        backEnd->setSelectedBankVisible(true);
        QQmlEngine engine;
        engine.addImageProvider(QLatin1String(cQMLFactoryImageProvider::cProviderId), new cQMLFactoryImageProvider);
        engine.rootContext()->setContextProperty(QStringLiteral("surfaceBackEnd"), backEnd.get());
        QQmlComponent component(&engine);
        component.setData(cTab, QUrl(QStringLiteral("qrc:/bench/Scene.qml")));
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
        std::vector<QQuickItem*> items;
        if (root)
            CollectItems(root.get(), items);
        // isVisible also takes the ancestors into account, so everything below a hidden item is
        // left out. If the tab did not load, the list is empty and the count is 0.
        for (QQuickItem* item : items)
            count += item->isVisible() ? 1 : 0;
        root.reset();
        backEnd.reset();
        cSurfaceDiscovery::DeleteInstance();
    }
    UninstallProjectGraphics();
    return count;
}

static void BM_PlainRectanglesFrame(benchmark::State& state)
{
    using namespace MainTabBenchDetail;
    // The benchmark library may call this function several times while it settles on an iteration
    // count; the stored value saves building the tab each time. A count of 0 is tried again on the
    // next call.
    if (gTabItems == 0)
        gTabItems = CountTabItems();
    gPlainSeconds = RunFrames(state, cPlain);
}
// Registered ahead of the tab's benchmark, because benchmarks run in order of registration by
// default and the tab needs gPlainSeconds.
BENCHMARK(BM_PlainRectanglesFrame)->Unit(benchmark::kMillisecond);

static void BM_MainTabFrame(benchmark::State& state)
{
    using namespace MainTabBenchDetail;
    const double seconds = RunFrames(state, cTab);
    if (seconds > 0 && gPlainSeconds > 0)
    {
        const double ratio = seconds / gPlainSeconds;
        state.counters["ratio"] = ratio;
        state.counters["frame_ms"] = seconds * 1000;
        state.counters["plain_ms"] = gPlainSeconds * 1000;
        // Both limits must hold, the frame time strictly and the ratio up to and including 2. A
        // tab at 15 ms over a plain 10 ms passes with 1.5; 24 ms over 12 ms has a ratio of 2 but
        // fails on time.
        state.counters["goal_met"] = seconds < cTick && ratio <= 2 ? 1 : 0;
    }
}
BENCHMARK(BM_MainTabFrame)->Unit(benchmark::kMillisecond);

// The QML types are registered once, before any engine exists, since a scene can only use types
// known when it is loaded. Fonts and graphics are set up per scene instead, in RunFrames and
// CountTabItems.
int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    RegisterKVNetDriversQmlTypes();
    cQmlAssignmentsUtility::RegisterQmlType();
    cQmlGeneralUtility::RegisterQmlType();
    cQtSignalSlotSwitchNonPollingDriver::RegisterQmlType();
    cSurfaceQmlBackEnd::RegisterQmlType();
    cTouchScreenImageCopy::RegisterQmlType();
    cUserInterfaceDialogWrapper::RegisterQmlType();
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    return RunBenchmarksWithoutTraces(argc, argv, false);
}
