// One pass over the largest surface model (36 strips) as the strip logic
// drives it on the message pump: every LED object and every meter object of
// the key-and-LED board gets a new value through the router, every strip's
// backlight and peak LED changes, and every strip display is redrawn (four
// text lines, five icons and the bar) on its nine display boards.
//   BM_PanelPass              - the whole pass, delivered.
//   BM_SameMessagesToProbes   - as many messages delivered to plain objects
//                               that only count them: the bare pump.
// The goal: the pass under a quarter of one 20 ms tick ("tick_%" < 25). Run
// it through scripts/vantor-bench or from an optimised build of its own
// (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cLEDObject.h"
#include "KVNet/Controls/cMeterNet.h"
#include "Surface/Core/Panel/cDisplayADriver.h"
#include "Surface/Core/Panel/cSwitchLEDUSBDriver.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace SurfaceBoardBenchDetail
{
constexpr int cVexmor = 10;
constexpr int cDisplayBoards = 9;

void PostValue(UWORD handle, UWORD method, const std::vector<UBYTE>& payload)
{
    cKVNetMessage message(static_cast<UWORD>(payload.size()));
    message.mDestination = handle;
    message.mSource = KVNet::cNoHandle;
    message.mMethod = method;
    for (size_t byte = 0; byte < payload.size(); ++byte)
        message.SetDataBufferUBYTE(int(byte), payload[byte]);
    gRegistryRouter->PostLocalMessage(message);
}

// The board driver, its display boards, and the handles of its LED and
// meter objects.
class cRig
{
public:
    cRig()
    {
        cSurfaceHardwareDiscoveryBase model;
        model.SetUnitType(eUnitType(cVexmor));
        mBoard = std::make_unique<cSwitchLEDUSBDriver>(model, nullptr, false);
        for (int board = 0; board < cDisplayBoards; ++board)
            mDisplays.push_back(std::make_unique<cDisplayADriver>(nullptr, UBYTE(board)));
        for (int handle = 1; handle < 0xFFFF; ++handle)
        {
            cNetObject* object = gRegistryRouter->GetObject(UWORD(handle));
            if (dynamic_cast<cLEDObject*>(object))
                mLEDs.push_back(UWORD(handle));
            else if (dynamic_cast<cMeterNet*>(object))
                mMeters.push_back(UWORD(handle));
        }
        gRegistryRouter->SyscallPoll();
    }
    ~cRig()
    {
        mDisplays.clear();
        mBoard.reset();
        gRegistryRouter->SyscallPoll();
    }

    int Messages() const { return int(mLEDs.size() + mMeters.size()); }

    void Pass(int pass)
    {
        const bool odd = (pass % 2) != 0;
        // LEDs on and off, colour LEDs through the colours.
        for (UWORD led : mLEDs)
            PostValue(led, M_LED_VALUE, {UBYTE(odd ? (pass % 7) + 1 : 0)});
        // Meters between -40 dB and +6 dB, and back.
        const SWORD level = SWORD(odd ? 6 * 256 : -40 * 256);
        for (UWORD meter : mMeters)
            PostValue(meter, M_METER_VALUE_NO_BALLISTICS,
                      {UBYTE(UWORD(level) >> 8), UBYTE(level), UBYTE(UWORD(level) >> 8), UBYTE(level)});
        gRegistryRouter->SyscallPoll();

        const char* texts[2][4] = {{"Ip", "Vocal1", "Gain", "Aux1"}, {"St", "Guitar", "Pan", "Mn"}};
        for (UBYTE strip = 0; strip < mBoard->GetStripCount(); ++strip)
        {
            mBoard->SetLCDisplayColour(strip, eLCDBacklightColours((pass + strip) % 8));
            mBoard->SetChannelPeakLED(strip, odd);
            cDisplayADriver& display = *mDisplays[strip / iStripDisplayDriver::cStripsPerBoard];
            const UBYTE position = UBYTE(strip % iStripDisplayDriver::cStripsPerBoard);
            for (int line = 0; line < 4; ++line)
                display.SetText(position, iStripDisplayDriver::eLCDRect(line), texts[odd][line], 0, 0);
            for (int icon = 0; icon < 5; ++icon)
                display.SetIcon(position, iStripDisplayDriver::eLCDIcon(icon), odd);
            display.ShowLev(position, UBYTE(odd ? 31 : 4));
        }
    }

private:
    std::unique_ptr<cSwitchLEDUSBDriver> mBoard;
    std::vector<std::unique_ptr<cDisplayADriver>> mDisplays;
    std::vector<UWORD> mLEDs;
    std::vector<UWORD> mMeters;
};
} // namespace SurfaceBoardBenchDetail

static void BM_PanelPass(benchmark::State& state)
{
    using namespace SurfaceBoardBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cRig rig;
        int pass = 0;
        for (auto _ : state)
            rig.Pass(pass++);
        state.counters["messages"] = rig.Messages();
        ReportTickShare(state);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_PanelPass)->Unit(benchmark::kMicrosecond)->UseRealTime();

static void BM_SameMessagesToProbes(benchmark::State& state)
{
    using namespace SurfaceBoardBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        int messages = 0;
        {
            cRig rig;
            messages = rig.Messages();
        }
        std::vector<std::unique_ptr<cBenchCountingListener>> probes;
        for (int probe = 0; probe < messages; ++probe)
            probes.push_back(std::make_unique<cBenchCountingListener>(
                ("Surface Board Bench Probe " + std::to_string(probe)).c_str()));
        gRegistryRouter->SyscallPoll();
        for (auto _ : state)
        {
            for (const auto& probe : probes)
                PostValue(probe->GetHandle(), PARAMETER_BASE, {1});
            gRegistryRouter->SyscallPoll();
        }
        state.counters["messages"] = messages;
        ReportTickShare(state);
        probes.clear();
        gRegistryRouter->SyscallPoll();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_SameMessagesToProbes)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarksWithoutTraces(argc, argv);
}
