// A layer change on the largest surface (unit type 10: three banks of 12
// strips, their layers linked), the strips showing inputs with the sends to
// the selected aux on their rotaries:
//   BM_LinkedLayerChange  - a layer key's message to the left bank until the
//                           last inform of the three banks has reached its
//                           subscriber (one subscriber per bank parameter);
//                           "informs" the informs delivered per change.
//   BM_SameInformsByProbe - a plain object informing as many messages to one
//                           subscriber: the bare cost of the messages.
// The goal: the layer change under 5 ms, a quarter of a 20 ms tick. The
// strips' engine and panel objects are absent (their links wait). Run it
// through scripts/vantor-bench or from an optimised build of its own
// (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "BenchSurfaceEngine.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Banks/cBankSwitcher.h"
#include "Surface/Core/Banks/cBankSwitcherManager.h"
#include "Surface/Core/Processing/cChannelMapperDiscovery.h"
#include "Surface/Core/Strips/cChannelStripControl.h"
#include "Surface/Core/Strips/cOfflineStripDrivers.h"
#include "Surface/Core/Strips/cSurfaceChannels.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace BankLayerBenchDetail
{
void Deliver(UWORD destination, UWORD method, const std::vector<UBYTE>& payload)
{
    cKVNetMessage message(UWORD(payload.size()));
    for (size_t i = 0; i < payload.size(); ++i)
        message.SetDataBufferUBYTE(int(i), payload[i]);
    message.mDestination = destination;
    message.mMethod = method;
    gRegistryRouter->PostLocalMessage(message);
    gRegistryRouter->SyscallPoll();
}

// The manager of a unit type 10 surface on offline boards, its layers
// linked and an aux selected, with a counting subscriber on every parameter
// of each bank.
class cRig
{
public:
    cRig()
        : mStorage(QString(), 0x40000, true, true)
        , mLEDs(36, false)
    {
        for (int board = 0; board < 9; ++board)
            mDisplays.emplace_back(new cOfflineStripDisplayDriver());
        std::vector<iStripDisplayDriver*> displays;
        for (auto& display : mDisplays)
            displays.push_back(display.get());
        const cBankSwitcherManager::sBankLayout banks[3] = {{"Channel Left Bank Switcher", 12, 0},
                                                            {"Channel Middle Bank Switcher", 12, 12},
                                                            {"Channel Right Bank Switcher", 12, 24}};
        mManager.reset(new cBankSwitcherManager(&mEngine, &mLEDs, displays.data(), int(displays.size()), banks, nullptr,
                                                nullptr, mStorage));
        mManager->SetGEQUnitType(10);
        mManager->InitialEnquiryComplete(static_cast<cChannelMapperDiscovery*>(nullptr));
        gRegistryRouter->SyscallPoll();
        const UWORD manager = mManager->GetHandle();
        Deliver(manager, cBankSwitcherManager::Method(cBankSwitcherManager::P_LAYER_LINKS), {1, 1, 1});
        cChannelStripControl* aux = mManager->GetRegistry()->GetChannel(eChannelStripMonoAux, 0);
        if (aux)
            mManager->SelectMixChannel(eChannelStripMonoAux, 0, aux->GetEngineChannelNumber(), eBank(3), 0, 0);
        for (int bank = 0; bank < 3; ++bank)
        {
            const std::string name = "Bank Layer Bench Listener " + std::to_string(bank);
            mListeners.emplace_back(new cBenchCountingListener(name.c_str()));
            mListeners.back()->SubscribeToEveryParameter(mManager->GetBank(bank)->GetHandle());
        }
        gRegistryRouter->SyscallPoll();
    }
    ~cRig()
    {
        mListeners.clear();
        mManager.reset();
        gRegistryRouter->SyscallPoll();
    }
    // A press of the left bank's layer key as its one-of-N group passes it on.
    void LayerKey(UBYTE layer)
    {
        Deliver(mManager->GetBank(0)->GetHandle(), cBankSwitcher::Method(cBankSwitcher::P_LAYER), {layer});
    }
    long Informs() const
    {
        long informs = 0;
        for (const auto& listener : mListeners)
            informs += listener->Informs();
        return informs;
    }
    bool AllOn(UBYTE layer) const
    {
        for (int bank = 0; bank < 3; ++bank)
            if (mManager->GetBank(bank)->GetCurrentLayer() != layer)
                return false;
        return true;
    }

private:
    cBenchSurfaceEngine mEngine;
    cNonVolatileStorageManager mStorage;
    cOfflineStripLEDDriver mLEDs;
    std::vector<std::unique_ptr<cOfflineStripDisplayDriver>> mDisplays;
    std::unique_ptr<cBankSwitcherManager> mManager;
    std::vector<std::unique_ptr<cBenchCountingListener>> mListeners;
};

// A plain object with parameters, each informed with a two-byte value.
class cInformer : public cNetObject
{
public:
    explicit cInformer(UWORD parameters)
        : cNetObject("Bank Layer Bench Informer", parameters, false, false)
    {
    }
    ~cInformer() override { Unregister(); }
    void InformAll(long count)
    {
        for (long i = 0; i < count; ++i)
            InformSubscribersUWORD(UWORD(PARAMETER_BASE + i % GetNumberOfParameters()), UWORD(i));
        gRegistryRouter->SyscallPoll();
    }
};

long gInformsPerChange = 0;
} // namespace BankLayerBenchDetail

static void BM_LinkedLayerChange(benchmark::State& state)
{
    using namespace BankLayerBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cRig rig;
        UBYTE layer = 0;
        long changes = 0;
        const long before = rig.Informs();
        for (auto _ : state)
        {
            layer = layer == 0 ? 1 : 0;
            rig.LayerKey(layer);
            ++changes;
            if (!rig.AllOn(layer))
                state.SkipWithError("the linked banks did not follow the layer key");
        }
        gInformsPerChange = changes ? (rig.Informs() - before) / changes : 0;
        state.counters["informs"] = double(gInformsPerChange);
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_LinkedLayerChange)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_SameInformsByProbe(benchmark::State& state)
{
    using namespace BankLayerBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        const long informs = gInformsPerChange > 0 ? gInformsPerChange : 1000;
        cInformer informer(1509);
        cBenchCountingListener listener("Bank Layer Bench Probe Listener");
        listener.SubscribeToEveryParameter(informer.GetHandle());
        for (auto _ : state)
            informer.InformAll(informs);
        state.counters["informs"] = double(informs);
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_SameInformsByProbe)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarksWithoutTraces(argc, argv);
}
