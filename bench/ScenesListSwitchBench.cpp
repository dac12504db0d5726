// The scene manager page switching between "All Scenes" and a cue list of
// 500 entries (each switch detaches the 500 rows shown and attaches the
// others, then the list repaints once), beside filling a plain list widget
// with 500 text rows and painting it, in the same iterations. One iteration
// is one switch each way; the goal: a switch within one 20 ms tick
// ("goal_met" 1).

#include "BenchSmoke.h"
#include "BenchProjectGuiMain.h"
#include "BenchSupport.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Protocol/SceneManagerIntermediateProtocol.h"
#include "TouchScreen/Forms/Scenes/cScenesForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Lists/cScenesListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include <QElapsedTimer>
#include <QListWidget>

#include <benchmark/benchmark.h>

namespace ScenesListSwitchBenchDetail
{
// Sets the cue list's length, the plain list's row count and the cue message's size together, so
// both sides of the ratio handle as many rows.
constexpr int cEntries = 500;
constexpr double cGoalMilliseconds = 20.0;

// Names are made from the index on each call: scene 0 reads "Scene number 1", the same wording the
// plain list's rows use.
class cRowScenes : public iUISceneClient
{
public:
    bool GetPreviewModeStatus() const override { return false; }
    UBYTE GetRemoteSceneUpdateStatus() const override { return cNoRemoteSceneUpdate; }
    QString GetSceneName(UWORD scene) const override { return QStringLiteral("Scene number %1").arg(scene + 1); }
};

// The scene controller's report of a full cue list, as the client takes it.
void FillCueList(cSceneManagerIntermediateClient& client)
{
    namespace SMI = SceneManagerIntermediateProtocol;
    cKVNetMessage message;
    message.mMethod = SMI::Method(SMI::sNumbers::CUE_LIST_PARAMETER);
    // Two bytes an entry, 1000 in all; entry k is written at byte 2 * k.
    message.SetLength(2 * cEntries);
    // The scenes run backwards, entry 0 holding scene 499 and entry 499 scene 0, so the cue list's
    // order differs from plain scene order.
    for (int k = 0; k < cEntries; ++k)
        message.SetDataBufferUWORD(2 * k, UWORD(cEntries - 1 - k));
    cSyscallPollLocker lock;
    client.EntrypointMessage(message);
}
} // namespace ScenesListSwitchBenchDetail

static void BM_SceneManagerListSwitch(benchmark::State& state)
{
    using namespace ScenesListSwitchBenchDetail;
    // The inner block destroys the form, client and services before UninitialiseSyscall runs.
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        // Declaration order matters: locals die in reverse, so the parent, and the form it owns,
        // goes before the client, services and scenes that the form was given or reaches through
        // pointers.
        cRowScenes scenes;
        cTouchScreenServices services;
        services.SetSceneClient(&scenes);
        cSceneManagerIntermediateClient client{sSceneClientServices{}};
        FillCueList(client);
        QWidget parent;
        cUIServices::Attach(&parent, &services);
        auto* form = new cScenesForm(services, TOUCH_SCREEN_TYPE_SETTINGS, &client, &parent);
        form->UpdateCueListWidgetsToPlaylist();
        parent.setAttribute(Qt::WA_DontShowOnScreen);
        parent.resize(790, 600);
        parent.show();
        // Work left over from building and showing the form runs here, so that the first timed
        // switch does not pay for it.
        DrainBenchTicksAndEvents();
        QListWidget plain;
        plain.setAttribute(Qt::WA_DontShowOnScreen);
        plain.resize(320, 481);
        plain.show();
        SettleGui();
        double switchSeconds = 0.0;
        double plainSeconds = 0.0;
        double slowest = 0.0;
        QElapsedTimer timer;
        for (auto _ : state)
        {
            // Ending on all scenes makes the next iteration's cue list selection a real change
            // again.
            for (bool cueList : {true, false})
            {
                timer.start();
                if (cueList)
                    form->CueListSelected();
                else
                    form->AllScenesListSelected();
                // Inside the timed span, so the work a switch leaves to the event loop counts
                // towards it.
                SettleGui();
                const double seconds = double(timer.nsecsElapsed()) * 1e-9;
                switchSeconds += seconds;
                slowest = std::max(slowest, seconds);
                timer.start();
                // Clearing is timed too, since a switch also has to remove the rows shown; only
                // the first pass clears an empty list.
                plain.clear();
                for (int row = 0; row < cEntries; ++row)
                    plain.addItem(QStringLiteral("%1)  Scene number %1").arg(row + 1));
                SettleGui();
                plainSeconds += double(timer.nsecsElapsed()) * 1e-9;
            }
        }
        // Two switches an iteration: 50 iterations taking 1.2 s of switching give 1200 / 100 = 12
        // ms each. The 1.0 avoids dividing by zero when nothing ran.
        const double switches = state.iterations() > 0 ? 2.0 * double(state.iterations()) : 1.0;
        const double switchMs = 1000.0 * switchSeconds / switches;
        const double plainMs = 1000.0 * plainSeconds / switches;
        state.counters["switch_ms"] = switchMs;
        state.counters["plain_ms"] = plainMs;
        state.counters["slowest_ms"] = 1000.0 * slowest;
        state.counters["ratio"] = plainMs > 0.0 ? switchMs / plainMs : 0.0;
        // The loop ends on all scenes, so the cue list is selected once more, untimed, to count
        // its rows.
        form->CueListSelected();
        state.counters["cue_rows"] = form->GetSceneList()->GetItems().size();
        // Judged by the slowest single switch, not the mean: one of 25 ms misses the goal even if
        // the mean is 12.
        state.counters["goal_met"] = 1000.0 * slowest < cGoalMilliseconds ? 1 : 0;
        DrainBenchTicksAndEvents();
    }
    DrainBenchTicksAndEvents();
    UninitialiseSyscall();
}
// The benchmark's own time column covers the plain fills as well; only the counters tell the two
// apart.
BENCHMARK(BM_SceneManagerListSwitch)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(50));

int main(int argc, char** argv)
{
    return RunProjectGraphicsBenchmarks<cTouchScreenFontManager>(argc, argv);
}
