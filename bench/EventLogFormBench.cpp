// The event log form taking the units' events as its aggregator delivers
// them: 5,000 live events spread over six sources, each from the signal to
// the sorted, pruned list box, then one recent batch of 1,000 events. Beside
// it, in the same run, a QListWidget given the same 6,000 rows and sorted
// once. Goals: the median live event under 1 ms, no single event and not the
// batch over 50 ms, and memory flat: a second 5,000 events leave the heap
// in use within 1 MiB of where the first left it (each source keeps its
// newest hundred rows).

#include "BenchSmoke.h"
#include "BenchProjectGuiMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sTraceEvent.h"
#include "TouchScreen/Core/EventLogs/cEventLogAggregator.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Utility/cEventLogForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <vector>

namespace EventLogFormBenchDetail
{
constexpr int cLiveEvents = 5000;
constexpr int cBatchEvents = 1000;
constexpr double cGoalMedianMs = 1.0;
constexpr double cGoalStallMs = 50.0;
// Compared in bytes, whereas the heap_growth_kib counter divides by 1024, so the limit appears
// there as 1024.
constexpr double cGoalGrowthBytes = 1024.0 * 1024.0;
// The live loop picks its source with i % 6, so this array and that literal have to change
// together. Over 5,000 events each source gets 833 or 834.
const eEventLogSources cSources[] = {EVENT_LOG_SOURCE_PROGRAM,
                                     EVENT_LOG_SOURCE_TARVEX,
                                     EVENT_LOG_SOURCE_SURFACE,
                                     EVENT_LOG_SOURCE_PROCESSING_TOUCH_SCREEN,
                                     EVENT_LOG_SOURCE_SETTINGS_TOUCH_SCREEN,
                                     EVENT_LOG_SOURCE_EXTERNAL_SCREEN};

// Time rises with i, 250 ms a step, so a higher index is always a newer event: i = 4 is one second
// after start. Every fourth event has level 1, the others level 4. Channels run from 1 to 128 and
// gains from 0 to 12, so neighbouring texts differ.
sTraceEvent Event(int i, const QDateTime& start)
{
    sTraceEvent event;
    event.mTime = start.addMSecs(qint64(i) * 250);
    event.mLevel = i % 4 == 0 ? 1 : 4;
    event.SetText(
        QStringLiteral("Input channel %1 gain changed to %2 dB").arg(i % 128 + 1).arg(i % 13).toUtf8().constData());
    return event;
}

// Bytes handed out from malloc's arenas; blocks malloc maps separately are not in uordblks. As a
// double, the difference of two readings can go negative instead of wrapping.
double HeapInUse()
{
    return double(mallinfo2().uordblks);
}

class cWorld
{
public:
    cWorld()
    {
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        cProjectUIUtility::Init();
        mHolder = cUIManagerHolder::CreateInstance();
        mHolder->InitialEnquiryComplete("", "");
        DrainBenchTicksAndEvents();
        mServices.SetUIManagerHolder(mHolder);
    }
    // mConfiguration is a member and outlives this body, so the utility can still use it during
    // CleanUp; the source is cleared before the member is destroyed.
    ~cWorld()
    {
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cProjectUIUtility::CleanUp();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    // A copy would run the destructor's global teardown a second time.
    cWorld(const cWorld&) = delete;
    cWorld& operator=(const cWorld&) = delete;

    cBenchUIConfiguration mConfiguration;
    cUIManagerHolder* mHolder = nullptr;
    cTouchScreenServices mServices;
};
} // namespace EventLogFormBenchDetail

static void BM_LiveEventsAndABatchBesideAListSortedOnce(benchmark::State& state)
{
    using namespace EventLogFormBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    // On the heap so that it can be deleted before UninitialiseSyscall, which a local would
    // outlive.
    auto* world = new cWorld;
    const QDateTime start(QDate(2026, 12, 19), QTime(9, 0, 0), Qt::UTC);
    std::vector<double> perEvent;
    // Worst, batch and growth keep the maximum over the rounds; only the plain list's time is
    // summed and averaged.
    double worstMs = 0;
    double batchMs = 0;
    double plainPerEventMs = 0;
    double growth = 0;
    double rounds = 0;
    for (auto _ : state)
    {
        cEventLogForm form(world->mServices, nullptr);
        form.setAttribute(Qt::WA_DontShowOnScreen);
        form.show();
        DrainBenchTicksAndEvents();
        cEventLogAggregator* aggregator = form.GetAggregator();
        // Sends cLiveEvents events starting at index first. Only a recorded pass adds to perEvent,
        // so the sample vector does not grow between the two heap readings.
        const auto live = [&](int first, bool record) {
            for (int i = first; i < first + cLiveEvents; ++i)
            {
                const eEventLogSources source = cSources[i % 6];
                QElapsedTimer timer;
                timer.start();
                emit aggregator->EventOccurred(Event(i, start), source, QStringLiteral("Unit"));
                // Runs what is queued for the form object itself, which puts that deferred work
                // inside the measured time. Events posted to its child widgets are not sent here.
                QCoreApplication::sendPostedEvents(&form);
                const double ms = double(timer.nsecsElapsed()) / 1e6;
                if (record)
                {
                    perEvent.push_back(ms);
                    worstMs = std::max(worstMs, ms);
                }
            }
        };
        // This pass also fills the list, so the heap reading after it is a steady baseline for the
        // second pass, which sends indices 5000 to 9999.
        live(0, true);
        SettleFreedMemory();
        const double before = HeapInUse();
        live(cLiveEvents, false);
        SettleFreedMemory();
        // growth starts at 0, so a heap that shrinks counts as no growth.
        growth = std::max(growth, HeapInUse() - before);

        QList<sTraceEvent> batch;
        // Indices 15000 to 15999 are later than every live event, so the whole batch is newer than
        // the rows already listed. It is built before the timer starts.
        for (int i = 0; i < cBatchEvents; ++i)
            batch.append(Event(3 * cLiveEvents + i, start));
        QElapsedTimer timer;
        timer.start();
        emit aggregator->RecentEventsOccurred(batch, true, EVENT_LOG_SOURCE_TARVEX, QStringLiteral("Tarvex"));
        QCoreApplication::sendPostedEvents(&form);
        batchMs = std::max(batchMs, double(timer.nsecsElapsed()) / 1e6);

        // The same rows in a plain list, sorted once.
        QListWidget plain;
        plain.setAttribute(Qt::WA_DontShowOnScreen);
        QElapsedTimer plainTimer;
        plainTimer.start();
        for (int i = 0; i < cLiveEvents + cBatchEvents; ++i)
            plain.addItem(
                QStringLiteral("%1 Unit - %2")
                    .arg(Event(i, start).mTime.toString(Qt::ISODateWithMs), QString::fromUtf8(Event(i, start).mText)));
        // The rows begin with ISO times of equal width, all in UTC, so descending text order is
        // newest first.
        plain.sortItems(Qt::DescendingOrder);
        plainPerEventMs += double(plainTimer.nsecsElapsed()) / 1e6 / (cLiveEvents + cBatchEvents);
        ++rounds;
        DrainBenchTicksAndEvents();
    }
    delete world;
    UninitialiseSyscall();
    std::sort(perEvent.begin(), perEvent.end());
    // The upper middle sample for an even count: 15,000 samples from three rounds give index 7500.
    const double medianMs = perEvent.empty() ? 0.0 : perEvent[perEvent.size() / 2];
    const double plainMs = rounds > 0 ? plainPerEventMs / rounds : 0.0;
    state.counters["median_event_ms"] = medianMs;
    state.counters["worst_event_ms"] = worstMs;
    state.counters["batch_ms"] = batchMs;
    state.counters["plain_event_ms"] = plainMs;
    state.counters["heap_growth_kib"] = growth / 1024.0;
    state.counters["ratio"] = plainMs > 0 ? medianMs / plainMs : 0.0;
    // The ratio to the plain list is reported but does not decide the goal.
    state.counters["goal_met"] =
        medianMs < cGoalMedianMs && worstMs < cGoalStallMs && batchMs < cGoalStallMs && growth < cGoalGrowthBytes ? 1
                                                                                                                  : 0;
}
BENCHMARK(BM_LiveEventsAndABatchBesideAListSortedOnce)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

int main(int argc, char** argv)
{
    return RunProjectGraphicsBenchmarks<cTouchScreenFontManager>(argc, argv);
}
