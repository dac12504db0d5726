// Storing a channel library end to end: the touch screen's library client
// asks each of the eleven processing blocks of input channel 1 in the engine
// of this process for its status, one after the other (the block looked up
// in the registry, then the status request) and sends the library to a
// stand-in file manager once the last status is in. Beside it, the same
// eleven status round trips sent raw to the blocks' known handles, measured
// first in the same run. The store reports "ratio", its time over the raw
// round trips'; the goal: within 2x ("goal_met" 1). The client is ticked as
// soon as it waits for a tick (the engine's own ticks are not counted), so
// the figures are the work, not the 20 ms tick. Run it through
// scripts/vantor-bench or from an optimised build of its own
// (-DVANTOR_BUILD_BENCH=ON).

#include "BenchAudioCore.h"
#include "BenchSupport.h"
#include "DedodUri/Protocol/AnalogueInputProtocol.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/DelayProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "DedodUri/Protocol/PreampModelProtocol.h"
#include "DedodUri/Protocol/StereoImageProtocol.h"
#include "KVNet/Protocol/NameFormat.h"
#include "Surface/Protocol/UserFilesProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace LibraryClientBenchDetail
{
// The blocks of an input-channel library, in the library's object order.
std::vector<std::string> InputChannelBlocks()
{
    return {
        KVNetName::Format(DigitalAttenuatorProtocol::cInputChannelNamePattern, 1),
        KVNetName::Format(EqualiserProtocol::cHPFNamePattern, 1),
        KVNetName::Format(EqualiserProtocol::cLPFNamePattern, 1),
        KVNetName::Format(GateProtocol::cInputChannelNamePattern, 1),
        KVNetName::Format(GateProtocol::cSideChainFilterNamePattern, 1),
        KVNetName::Format(EqualiserProtocol::cInputPEQNamePattern, 1),
        KVNetName::Format(CompressorProtocol::cInputChannelNamePattern, 1),
        KVNetName::Format(DelayProtocol::cInputChannelNamePattern, 1),
        KVNetName::Format(AnalogueInputProtocol::cLocalNamePattern, 1),
        KVNetName::Format(StereoImageProtocol::cInputChannelNamePattern, 1),
        KVNetName::Format(PreampModelProtocol::cInputChannelNamePattern, 1),
    };
}

// The file manager the client links to and sends the library: it takes
// what comes and counts the libraries.
class cStandInFileManager : public cNetObject
{
public:
    cStandInFileManager()
        : cNetObject(LibraryFileProtocol::cObjectName, LibraryFileProtocol::cNumberOfParameters, false, false)
    {
    }
    ~cStandInFileManager() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == LibraryFileProtocol::cUserAddMethod)
            ++mLibraries;
        else if (message.mMethod < NON_PARAMETER_BASE || message.mMethod >= PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
    long mLibraries = 0;
};

// Sends the status requests from a plain object and waits for each answer.
class cRawAsker : public cNetObject
{
public:
    cRawAsker()
        : cNetObject("Library Bench Raw Asker", 1, false, false)
    {
    }
    ~cRawAsker() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK)
        {
            mBytes += message.mLength;
            ++mAnswers;
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    void Ask(UWORD handle)
    {
        mOutMessage.mSource = GetHandle();
        SendEmptyMessage(KVNet::cLocalConnection, handle, M_ALL_GET_CURRENT_STORE);
    }
    long mAnswers = 0;
    long mBytes = 0;
};

void Tick()
{
    cKVNetMessage tick;
    tick.mConnectionId = KVNet::cLocalConnection;
    tick.mDestination = KVNet::cRouterHandle;
    tick.mMethod = M_REG_TICK;
    gRegistryRouter->PostLocalMessage(tick);
    gRegistryRouter->SyscallPoll();
}

double gRawSeconds = 0;
} // namespace LibraryClientBenchDetail

using namespace LibraryClientBenchDetail;

static void BM_ElevenStatusRoundTripsRaw(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        cBenchAudioCore core;
        cRawAsker asker;
        std::vector<UWORD> handles;
        for (const std::string& name : InputChannelBlocks())
            handles.push_back(gRegistryRouter->LookupHandle(name.c_str()));
        gRegistryRouter->SyscallPoll();
        double seconds = 0;
        for (auto _ : state)
        {
            const auto start = std::chrono::steady_clock::now();
            for (UWORD handle : handles)
            {
                asker.Ask(handle);
                gRegistryRouter->SyscallPoll();
            }
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        gRawSeconds = state.iterations() > 0 ? seconds / double(state.iterations()) : 0;
        state.counters["answers"] = benchmark::Counter(double(asker.mAnswers), benchmark::Counter::kAvgIterations);
        state.counters["status_bytes"] = benchmark::Counter(double(asker.mBytes), benchmark::Counter::kAvgIterations);
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_ElevenStatusRoundTripsRaw)->Unit(benchmark::kMicrosecond);

static void BM_StoreAChannelLibrary(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cBenchAudioCore core;
        cStandInFileManager fileManager;
        cLibraryManagerClient client;
        QList<QString> names;
        int missing = 0;
        for (const std::string& name : InputChannelBlocks())
        {
            names.append(QString::fromStdString(name));
            if (gRegistryRouter->LookupHandle(name.c_str()) == KVNet::cNoHandle)
                ++missing;
        }
        if (missing)
            std::fprintf(stderr, "%d of the channel's blocks are missing\n", missing);
        // The links to the file manager, its find.
        for (int tick = 0; tick < 20; ++tick)
            Tick();
        const sLibraryKey key(QStringLiteral("Bench"), eLibraryLocationUser, eLibraryTypeInput);
        client.CreateLibrary(key, names);
        // The client's own tick, as the pump gives it: the engine's blocks
        // tick on their own every 20 ms whatever the client does.
        const auto store = [&client] {
            do
            {
                client.ActionTick();
                gRegistryRouter->SyscallPoll();
            } while (client.GetNumberOfQueuedCommands() > 0);
            // The library goes to the file on the tick after.
            client.ActionTick();
            gRegistryRouter->SyscallPoll();
        };
        store();
        double seconds = 0;
        for (auto _ : state)
        {
            const auto start = std::chrono::steady_clock::now();
            client.UpdateLibrary(key, names);
            store();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        const double perStore = state.iterations() > 0 ? seconds / double(state.iterations()) : 0;
        const double ratio = gRawSeconds > 0 ? perStore / gRawSeconds : 0;
        state.counters["ratio"] = ratio;
        state.counters["goal_met"] = ratio > 0 && ratio <= 2.0 ? 1 : 0;
        state.counters["libraries_filed"] =
            benchmark::Counter(double(fileManager.mLibraries), benchmark::Counter::kAvgIterations);
        const QList<tLibraryBytes> entries = client.GetCopyOfLibraryDataList(key);
        int stored = 0;
        for (const tLibraryBytes& entry : entries)
            stored += entry.isEmpty() ? 0 : 1;
        state.counters["entries"] = stored;
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_StoreAChannelLibrary)->Unit(benchmark::kMicrosecond);

// The store and the raw round trips in turn within each iteration, so that a
// busy machine slows neither more than the other: "ratio" is the store's
// time over the raw round trips' (goal within 2x). Wall-clock time: reading
// a thread's processor time is a system call, long beside these spans.
static void BM_StoreBesideRawRoundTrips(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cBenchAudioCore core;
        cStandInFileManager fileManager;
        cLibraryManagerClient client;
        cRawAsker asker;
        QList<QString> names;
        std::vector<UWORD> handles;
        for (const std::string& name : InputChannelBlocks())
        {
            names.append(QString::fromStdString(name));
            handles.push_back(gRegistryRouter->LookupHandle(name.c_str()));
        }
        for (int tick = 0; tick < 20; ++tick)
            Tick();
        const sLibraryKey key(QStringLiteral("Bench"), eLibraryLocationUser, eLibraryTypeInput);
        client.CreateLibrary(key, names);
        const auto store = [&client] {
            do
            {
                client.ActionTick();
                gRegistryRouter->SyscallPoll();
            } while (client.GetNumberOfQueuedCommands() > 0);
            client.ActionTick();
            gRegistryRouter->SyscallPoll();
        };
        store();
        double rawSeconds = 0;
        double storeSeconds = 0;
        for (auto _ : state)
        {
            const auto start = std::chrono::steady_clock::now();
            for (UWORD handle : handles)
            {
                asker.Ask(handle);
                gRegistryRouter->SyscallPoll();
            }
            const auto middle = std::chrono::steady_clock::now();
            client.UpdateLibrary(key, names);
            store();
            const auto end = std::chrono::steady_clock::now();
            rawSeconds += std::chrono::duration<double>(middle - start).count();
            storeSeconds += std::chrono::duration<double>(end - middle).count();
        }
        const double iterations = state.iterations() > 0 ? double(state.iterations()) : 1;
        const double ratio = rawSeconds > 0 ? storeSeconds / rawSeconds : 0;
        state.counters["raw_us"] = 1e6 * rawSeconds / iterations;
        state.counters["store_us"] = 1e6 * storeSeconds / iterations;
        state.counters["ratio"] = ratio;
        state.counters["goal_met"] = ratio > 0 && ratio <= 2.0 ? 1 : 0;
        state.counters["answers"] = benchmark::Counter(double(asker.mAnswers), benchmark::Counter::kAvgIterations);
        state.counters["libraries_filed"] =
            benchmark::Counter(double(fileManager.mLibraries), benchmark::Counter::kAvgIterations);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_StoreBesideRawRoundTrips)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithoutTraces(argc, argv);
}
