// A factory FX preset recalled into the first slot of the FX rack page until
// its front panel is painted: the library client's recall of the factory
// library the build writes, the engine's FX manager taking the status, the
// rack following it and the page building and painting the effect's panel.
// Two presets are recalled in turn, so every recall changes the panel: the
// echo and the chorus (argument 0), or the stereo delay and the de-esser
// (argument 1), whose faces draw labels at their controls' pixels or turned.
// Beside it, in the same iterations, the empty-rack panel painted.
// Goal: a recall painted within 100 ms ("goal_met" 1); "ratio" is the
// recall over the empty rack's paint.

#include "BenchSmoke.h"
#include "BenchAudioCore.h"
#include "BenchFXHolder.h"
#include "BenchFXMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "Common/Qt/cFileLocations.h"
#include "Surface/Core/UserFiles/cLibraryFileManager.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/FXForm/cFXForm.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QElapsedTimer>

#include <algorithm>
#include <memory>

namespace FXPresetRecallBenchDetail
{
constexpr double cGoalMs = 100.0;
constexpr int cBoundMs = 10000;
const char cTarget[] = "FX Manager 01";

// Ticks and events until the page's first panel is of that type, within the
// bound; false when it never comes.
bool UntilPanel(cFXForm& page, eFXUnitType type)
{
    QElapsedTimer bound;
    bound.start();
    while (page.GetFrontPanel(0) == nullptr || page.GetFrontPanel(0)->GetFXUnitType() != type)
    {
        if (bound.elapsed() > cBoundMs)
            return false;
        DeliverBenchTick();
        QCoreApplication::processEvents();
    }
    return true;
}

sLibraryKey Factory(const char* name)
{
    return sLibraryKey(QString::fromLatin1(name), eLibraryLocationFactory, eLibraryTypeFX);
}

// The pairs of presets recalled in turn.
struct sPair
{
    const char* mNames[2];
    eFXUnitType mTypes[2];
};
const sPair cPairs[] = {
    {{"Echo", "Chorus"}, {FX_UNIT_ECHO, FX_UNIT_CHORUS}},
    {{"Stereo Delay", "De Esser"}, {FX_UNIT_STEREO_DELAY, FX_UNIT_DE_ESSER}},
};
} // namespace FXPresetRecallBenchDetail

static void BM_FXPresetRecalledUntilPainted(benchmark::State& state)
{
    using namespace FXPresetRecallBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    cFileLocations::SetFactoryDataFolder(QStringLiteral(VANTOR_FACTORY_DATA_FOLDER));
    {
        cBenchAudioCore core;
        cLibraryFileManager files([](QString&) { return false; });
        cBenchFXHolder world;
        cUIManagerHolder* holder = world.Holder();
        cLibraryManagerClient* client = holder->GetLibraryManagerClient();
        cTouchScreenServices services;
        services.SetUIManagerHolder(holder);
        auto page = std::make_unique<cFXForm>(services, nullptr, nullptr);
        page->setAttribute(Qt::WA_DontShowOnScreen);
        page->show();
        page->repaint();
        DrainBenchTicksAndEvents();
        const sPair& pair = cPairs[state.range(0)];
        const sLibraryKey presets[] = {Factory(pair.mNames[0]), Factory(pair.mNames[1])};
        const eFXUnitType* types = pair.mTypes;
        bool found = client != nullptr && client->GetLibraryData(presets[0]) != nullptr &&
                     client->GetLibraryData(presets[1]) != nullptr &&
                     client->GetLibraryData(Factory("Empty Rack")) != nullptr;
        double recallMs = 0.0;
        double emptyMs = 0.0;
        double slowest = 0.0;
        int turn = 0;
        for (auto _ : state)
        {
            if (!found)
            {
                state.SkipWithError("no factory FX library");
                break;
            }
            // The empty rack's panel painted, the rack cleared first, untimed.
            state.PauseTiming();
            client->RecallObjectFromLibrary(Factory("Empty Rack"), eLibraryObjectFXUnit, QString::fromLatin1(cTarget));
            found = UntilPanel(*page, FX_UNIT_EMPTY_RACK);
            state.ResumeTiming();
            QElapsedTimer timer;
            timer.start();
            page->repaint();
            emptyMs += timer.nsecsElapsed() / 1e6;

            timer.restart();
            client->RecallObjectFromLibrary(presets[turn], eLibraryObjectFXUnit, QString::fromLatin1(cTarget));
            found = found && UntilPanel(*page, types[turn]);
            page->repaint();
            const double ms = timer.nsecsElapsed() / 1e6;
            recallMs += ms;
            slowest = std::max(slowest, ms);
            turn = 1 - turn;
        }
        const double runs = state.iterations() > 0 ? double(state.iterations()) : 1.0;
        state.counters["recall_ms"] = recallMs / runs;
        state.counters["empty_rack_paint_ms"] = emptyMs / runs;
        state.counters["slowest_ms"] = slowest;
        state.counters["ratio"] = emptyMs > 0.0 ? recallMs / emptyMs : 0.0;
        state.counters["goal_met"] = found && slowest < cGoalMs ? 1 : 0;
        page.reset();
        DrainBenchTicksAndEvents();
    }
    cFileLocations::SetFactoryDataFolder(QString());
    DrainBenchTicksAndEvents();
    UninitialiseSyscall();
}
BENCHMARK(BM_FXPresetRecalledUntilPainted)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchIterations(20));

int main(int argc, char** argv)
{
    return RunFXBenchmarks(argc, argv);
}
