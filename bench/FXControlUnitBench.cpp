// The effects' front panels built as the FX screen builds them: the echo
// and the generic list panel made for unit 4 under the dispatch lock, first
// drawn, and their links made and synchronised with the unit's FX manager
// (a stand-in answering every link), with the picture catalogue fresh
// (cold) or already filled (warm). Beside each, in the same iteration, a
// plain QWidget tree of as many children and as many bare network objects,
// drawn once. Then the longest hold of the dispatch lock on a program change
// between the echo and the tremolo (delete one panel, build the other).
// Goals: within 3x of the plain trees, the echo under 60 ms and the generic
// panel under 150 ms warm, the lock held under 60 ms ("goal_met" 1). The
// dynamic-EQ and four-band multiband panels: each built within five 20 ms
// ticks warm, their ratio reported beside it.
//
// Then the transient designer's eight meters and LEDs and the gated reverb's
// envelope graph, both shown, fed on every tick from a worker thread (the
// levels and the four times as the message pump hands them on), beside one
// plain QWidget that fills as many rectangles and the envelope path from the
// same worker. "panel_us" and "plain_us" per tick, "ratio", "tick_%" of a
// 20 ms tick; goal under a quarter of the tick and at most twice the plain.

#include "BenchSmoke.h"
#include "BenchFXHolder.h"
#include "BenchFXMain.h"
#include "BenchMeterSupport.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMultiLEDWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/GatedVerbGraphWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/TransientDesignerControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitContext.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/UIManagers/UIManagerHolderHooks.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace FXControlUnitBenchDetail
{
constexpr double cGoalRatio = 3.0;
constexpr double cEchoGoalMs = 60.0;
constexpr double cGenericGoalMs = 150.0;
constexpr double cLockGoalMs = 60.0;
constexpr double cBandPanelGoalMs = 5 * 20.0;
constexpr int cDynamicEQ = 28;
constexpr int cMultiBandFour = 29;
constexpr int cUnit = 3;
constexpr int cEcho = 36;
constexpr int cDigitalDelay = 6;
constexpr int cTremolo = 11;
constexpr char cManagerName[] = "FX Manager 04";

// Until the builder has made (and synchronised) every link asked for.
void UntilLinked()
{
    for (int i = 0; i < 2000 && cBuilderIdleWait::SystemBuilderBusy(); ++i)
        DeliverBenchTick();
    QCoreApplication::processEvents();
}

struct sPlain
{
    std::unique_ptr<QWidget> mTree;
    std::vector<std::unique_ptr<cBenchLinkProbe>> mObjects;
};

// The panel's background from the catalogue (a fresh one when cold) under
// as many labelled children, and as many bare objects, each linked both ways
// to a slot value and one way to a slot range of the unit's FX manager.
sPlain PlainTree(int children, int objects, int round, cFXImages& images, int program)
{
    sPlain plain;
    plain.mTree = std::make_unique<QWidget>();
    plain.mTree->resize(790, 272);
    auto* background = new QLabel(plain.mTree.get());
    background->setPixmap(
        QPixmap::fromImage(program == cEcho ? images.GetEchoFXUnitBackground() : images.GetNullFXUnitBackground()));
    background->setGeometry(0, 0, 790, 272);
    for (int i = 1; i < children; ++i)
    {
        auto* label = new QLabel(QStringLiteral("Param %1").arg(i), plain.mTree.get());
        label->setGeometry((i * 7) % 700, (i * 11) % 240, 80, 30);
    }
    {
        cSyscallPollLocker lock;
        for (int i = 0; i < objects; ++i)
        {
            const std::string name = "Plain " + std::to_string(round) + " Object " + std::to_string(i);
            plain.mObjects.push_back(std::make_unique<cBenchLinkProbe>(name, 3));
            const UWORD slot = UWORD(i % 48);
            CreateAssignmentsUtility(cManagerName, UWORD(4146 + slot), name.c_str(), 4097, false, 0, 1);
            CreateAssignmentsUtility(cManagerName, UWORD(4098 + slot), name.c_str(), 4096, true, 0, 1);
        }
    }
    benchmark::DoNotOptimize(plain.mTree->grab().cacheKey());
    return plain;
}

struct sWorld
{
    sWorld()
        : mHolder(mHolderWorld.Holder())
    {
        mManager = std::make_unique<cBenchLinkProbe>(cManagerName, 4200);
        mForm = std::make_unique<cFormBase>(nullptr);
    }
    ~sWorld()
    {
        mForm.reset();
        mManager.reset();
    }
    cFXUnit* Unit(int unit = cUnit) const
    {
        return static_cast<cFXRack*>(mHolder->GetFXRack())->GetFXUnit(UBYTE(unit));
    }
    cFXControlUnitBase* Build(int unit = cUnit)
    {
        cSyscallPollLocker lock;
        return cFXControlUnitFactory::CreateFXControlUnit("FXForm", mForm.get(), Unit(unit),
                                                          FXUnitContext::Of(mHolder));
    }
    static void Delete(cFXControlUnitBase* panel)
    {
        cSyscallPollLocker lock;
        delete panel;
    }

    cBenchFXHolder mHolderWorld;
    cUIManagerHolder* mHolder;
    std::unique_ptr<cBenchLinkProbe> mManager;
    std::unique_ptr<cFormBase> mForm;
};

// Arguments: the program, and 1 for a fresh catalogue each iteration.
void Built(benchmark::State& state, double goalMs, double goalRatio = cGoalRatio)
{
    const int program = int(state.range(0));
    const bool cold = state.range(1) != 0;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        sWorld world;
        world.Unit()->UpdateProgramType(eIFXDSPProgType(program));
        double panelSeconds = 0.0;
        double plainSeconds = 0.0;
        int children = 0;
        int objects = 0;
        int round = 0;
        QElapsedTimer timer;
        for (auto _ : state)
        {
            state.PauseTiming();
            if (cold)
                world.mHolder->RecreateImageCaches();
            const int before = gRegistryRouter->GetNumberOfObjects();
            state.ResumeTiming();
            timer.start();
            cFXControlUnitBase* panel = world.Build();
            benchmark::DoNotOptimize(panel->grab().cacheKey());
            UntilLinked();
            panelSeconds += double(timer.nsecsElapsed()) * 1e-9;
            state.PauseTiming();
            children = panel->findChildren<QWidget*>().size();
            objects = gRegistryRouter->GetNumberOfObjects() - before;
            state.ResumeTiming();
            std::unique_ptr<cFXImages> fresh = cold ? std::make_unique<cFXImages>() : nullptr;
            cFXImages& images = cold ? *fresh : *world.mHolder->GetFXImages();
            timer.start();
            {
                sPlain plain = PlainTree(children, objects, ++round, images, program);
                UntilLinked();
                plainSeconds += double(timer.nsecsElapsed()) * 1e-9;
                state.PauseTiming();
            }
            sWorld::Delete(panel);
            DrainBenchTicksAndEvents();
            state.ResumeTiming();
        }
        const double n = state.iterations() > 0 ? double(state.iterations()) : 1.0;
        const double panelMs = 1000.0 * panelSeconds / n;
        const double plainMs = 1000.0 * plainSeconds / n;
        const double ratio = plainMs > 0.0 ? panelMs / plainMs : 0.0;
        state.counters["panel_ms"] = panelMs;
        state.counters["plain_ms"] = plainMs;
        state.counters["ratio"] = ratio;
        state.counters["children"] = children;
        state.counters["objects"] = objects;
        // The time goal is set for a warm catalogue.
        state.counters["goal_met"] = (ratio <= goalRatio && (cold || panelMs < goalMs)) ? 1 : 0;
    }
    UninitialiseSyscall();
}
} // namespace FXControlUnitBenchDetail

static void BM_FXEchoPanelBuilt(benchmark::State& state)
{
    FXControlUnitBenchDetail::Built(state, FXControlUnitBenchDetail::cEchoGoalMs);
}
BENCHMARK(BM_FXEchoPanelBuilt)
    ->ArgNames({"program", "cold"})
    ->Args({FXControlUnitBenchDetail::cEcho, 1})
    ->Args({FXControlUnitBenchDetail::cEcho, 0})
    ->Unit(benchmark::kMillisecond);

static void BM_FXGenericPanelBuilt(benchmark::State& state)
{
    FXControlUnitBenchDetail::Built(state, FXControlUnitBenchDetail::cGenericGoalMs);
}
BENCHMARK(BM_FXGenericPanelBuilt)
    ->ArgNames({"program", "cold"})
    ->Args({FXControlUnitBenchDetail::cDigitalDelay, 1})
    ->Args({FXControlUnitBenchDetail::cDigitalDelay, 0})
    ->Unit(benchmark::kMillisecond);

// No ratio goal: only the build time counts.
static void BM_FXBandPanelBuilt(benchmark::State& state)
{
    FXControlUnitBenchDetail::Built(state, FXControlUnitBenchDetail::cBandPanelGoalMs,
                                    std::numeric_limits<double>::infinity());
}
BENCHMARK(BM_FXBandPanelBuilt)
    ->ArgNames({"program", "cold"})
    ->Args({FXControlUnitBenchDetail::cDynamicEQ, 0})
    ->Args({FXControlUnitBenchDetail::cMultiBandFour, 0})
    ->Unit(benchmark::kMillisecond);

// The screen's rebuild on a change of unit type, lock held throughout.
static void BM_FXPanelProgramChangeLockHold(benchmark::State& state)
{
    using namespace FXControlUnitBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        sWorld world;
        world.Unit()->UpdateProgramType(eIFXDSPProgType(cEcho));
        cFXControlUnitBase* panel = world.Build();
        UntilLinked();
        double longestMs = 0.0;
        double totalMs = 0.0;
        bool toTremolo = true;
        QElapsedTimer timer;
        for (auto _ : state)
        {
            world.Unit()->UpdateProgramType(eIFXDSPProgType(toTremolo ? cTremolo : cEcho));
            toTremolo = !toTremolo;
            timer.start();
            {
                cSyscallPollLocker lock;
                delete panel;
                panel = cFXControlUnitFactory::CreateFXControlUnit("FXForm", world.mForm.get(), world.Unit(),
                                                                   FXUnitContext::Of(world.mHolder));
            }
            const double ms = double(timer.nsecsElapsed()) * 1e-6;
            longestMs = std::max(longestMs, ms);
            totalMs += ms;
            state.PauseTiming();
            UntilLinked();
            DrainBenchTicksAndEvents();
            state.ResumeTiming();
        }
        sWorld::Delete(panel);
        DrainBenchTicksAndEvents();
        state.counters["lock_longest_ms"] = longestMs;
        state.counters["lock_mean_ms"] = state.iterations() > 0 ? totalMs / double(state.iterations()) : 0.0;
        state.counters["goal_met"] = longestMs < cLockGoalMs ? 1 : 0;
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_FXPanelProgramChangeLockHold)->Iterations(BenchIterations(20))->Unit(benchmark::kMillisecond);

namespace FXControlUnitBenchDetail
{
constexpr double cTickUs = 20000.0;
constexpr int cTransient = 31;
constexpr int cGatedVerb = 14;
constexpr int cMeters = cTransientDesignerControlUnit::cNumberOfMeters;

GAIN TickLevel(int tick, int index)
{
    return GAIN(-12288 + ((tick * 97 + index * 31) * 37) % 12288);
}
// Pre-delay, attack, hold and release words that change every tick.
UWORD TickTime(int tick, int index)
{
    return UWORD(0x8000 + 16 * ((tick * 13 + index * 41) % 170));
}

// The baseline: the meters' rectangles filled by their levels and the
// envelope's path, all set from another thread.
class cPlainFace : public QWidget
{
public:
    cPlainFace()
    {
        for (auto& level : mLevels)
            level = 0;
        for (auto& time : mTimes)
            time = 0x8000;
    }
    void Set(int tick)
    {
        for (int i = 0; i < cMeters; ++i)
            mLevels[i] = TickLevel(tick, i);
        for (int i = 0; i < 4; ++i)
            mTimes[i] = TickTime(tick, i);
        QMetaObject::invokeMethod(
            this, [this] { update(); }, Qt::QueuedConnection);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int i = 0; i < cMeters; ++i)
        {
            const int lit = (mLevels[i] + 12288) * 15 / 12288;
            painter.fillRect(QRect(270 + (i % 2) * 365, 45 + (i / 2) * 30, 14, 15), Qt::darkGray);
            painter.fillRect(QRect(270 + (i % 2) * 365, 60 - lit + (i / 2) * 30, 14, lit), Qt::red);
        }
        int x = 264;
        QPainterPath path;
        path.moveTo(x, 125);
        for (int i = 0; i < 4; ++i)
        {
            x += (int(mTimes[i]) - 0x8000) / 32;
            path.lineTo(x, i == 0 || i == 3 ? 125 : 47);
        }
        path.lineTo(603, 125);
        path.closeSubpath();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(path, QColor(155, 215, 255, 210));
        painter.drawPath(path);
    }

private:
    std::array<std::atomic<int>, cMeters> mLevels;
    std::array<std::atomic<int>, 4> mTimes;
};
// Counts the paints a widget receives.
class cPaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++mPaints;
        return false;
    }
    int mPaints = 0;
};
} // namespace FXControlUnitBenchDetail

static void BM_FXTransientMetersAndGatedGraphTick(benchmark::State& state)
{
    using namespace FXControlUnitBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        sWorld world;
        world.Unit(cUnit)->UpdateProgramType(eIFXDSPProgType(cTransient));
        world.Unit(cUnit + 1)->UpdateProgramType(eIFXDSPProgType(cGatedVerb));
        auto* transient = static_cast<cTransientDesignerControlUnit*>(world.Build(cUnit));
        auto* gated = static_cast<cGatedVerbControlUnit*>(world.Build(cUnit + 1));
        UntilLinked();
        // Both panels on the shown form, one above the other.
        world.mForm->setAttribute(Qt::WA_DontShowOnScreen);
        world.mForm->resize(790, 2 * 272);
        gated->move(0, 272);
        transient->show();
        gated->show();
        world.mForm->show();
        cPlainFace plain;
        plain.setAttribute(Qt::WA_DontShowOnScreen);
        plain.resize(790, 272);
        plain.show();
        DrainBenchTicksAndEvents();

        std::vector<cMeterWidgetBase*> meters;
        for (int meter = 1; meter <= cMeters; ++meter)
            meters.push_back(transient->GetLED(meter) != nullptr
                                 ? static_cast<cMeterWidgetBase*>(transient->GetLED(meter))
                                 : static_cast<cMeterWidgetBase*>(transient->GetMultiLED(meter)));
        cGatedVerbGraphWidget* graph = gated->GetGraph();
        cPaintCounter graphPaints;
        graph->installEventFilter(&graphPaints);
        cPaintCounter meterPaints;
        meters.front()->installEventFilter(&meterPaints);
        cTickWorker panelWorker([&](int tick) {
            for (int i = 0; i < cMeters; ++i)
                meters[std::size_t(i)]->NewMeterValueLog(TickLevel(tick, i), TickLevel(tick, i));
            for (int i = 0; i < cGatedVerbGraphWidget::cNumberOfValues; ++i)
                graph->GetWrapper(i)->GetValueInterpreter()->EmitInterpretedValue(TickTime(tick, i));
        });
        cTickWorker plainWorker([&plain](int tick) { plain.Set(tick); });
        int tick = 0;
        double panelUs = 0;
        double plainUs = 0;
        for (auto _ : state)
        {
            ++tick;
            auto start = std::chrono::steady_clock::now();
            panelWorker.Tick(tick);
            SettleGui();
            panelUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            start = std::chrono::steady_clock::now();
            plainWorker.Tick(tick);
            SettleGui();
            plainUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        }
        const double n = state.iterations() > 0 ? double(state.iterations()) : 1.0;
        panelUs /= n;
        plainUs /= n;
        const double ratio = plainUs > 0 ? panelUs / plainUs : 0.0;
        // Both should be about 1: every tick is drawn.
        state.counters["graph_paints"] = graphPaints.mPaints / n;
        state.counters["meter_paints"] = meterPaints.mPaints / n;
        state.counters["panel_us"] = panelUs;
        state.counters["plain_us"] = plainUs;
        state.counters["ratio"] = ratio;
        state.counters["tick_%"] = 100.0 * panelUs / cTickUs;
        state.counters["goal_met"] = panelUs < cTickUs / 4.0 && ratio <= 2.0 ? 1 : 0;
        sWorld::Delete(transient);
        sWorld::Delete(gated);
        DrainBenchTicksAndEvents();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_FXTransientMetersAndGatedGraphTick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunFXBenchmarks(argc, argv);
}
