#pragma once

// What the mixer-configuration change benchmarks share: a counting listener
// on every parameter of "Input Mixer", "FX Return Mixer" and "Mix Mixer",
// the number of messages each way settled with the pump held (twice each
// way), then the pump and the action-tick driver running with a watch on the
// ticks the driver holds back.

#include "BenchSupport.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "KVNet/Core/cActionTickDriver.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <chrono>
#include <functional>
#include <memory>

inline constexpr const char* cBenchMixerInformers[] = {"Input Mixer", "FX Return Mixer", "Mix Mixer"};

// The configuration the benchmarks change to from the default and back.
inline sMixerConfigurationSettings BenchChangedMixerConfiguration()
{
    sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
    configuration.mNumberOfMonoGroups = 12;
    return configuration;
}

// Posts configuration to the identification as a client sends it, with the
// scenes to be rescanned (not delivered).
inline void PostBenchMixerConfiguration(UWORD identification, UWORD source,
                                        const sMixerConfigurationSettings& configuration)
{
    cKVNetMessage message(UWORD(sMixerConfigurationSettings::cWireLength + 1));
    message.mConnectionId = KVNet::cLocalConnection;
    message.mDestination = identification;
    message.mSource = source;
    message.mMethod = cYKIdentification::M_SET_MIXER_CONFIGURATION;
    cKVNetWriter writer(message);
    configuration.Write(writer);
    writer.Byte(0);
    gRegistryRouter->PostLocalMessage(message);
}

inline double BenchMilliseconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

class cBenchMixerChangeRig
{
public:
    // change(toChanged): makes the change, to the changed configuration or
    // back to the default; the rig delivers what it queues while the pump is
    // held, the caller holds the pump off otherwise.
    cBenchMixerChangeRig(cBenchCountingListener& listener, std::function<void(bool toChanged)> change)
        : mListener(listener)
        , mChange(std::move(change))
    {
        for (const char* name : cBenchMixerInformers)
            mListener.SubscribeToEveryParameter(gRegistryRouter->LookupHandle(name));
        for (int i = 0; i < 4; ++i)
        {
            mListener.ResetInforms();
            Change();
            gRegistryRouter->SyscallPoll();
            mExpected[mTurn] = mListener.Informs();
        }
        mListener.ResetInforms();

        mTicks.reset(new cActionTickDriver(&mWatch));
        mWatch.mDriver = mTicks.get();
        mPump.reset(new cSyscallThread);
        mPump->StartSyscall();
        SyscallSetStartTicks(true);
        mTicks->StartTimer();
    }
    ~cBenchMixerChangeRig()
    {
        SyscallSetStartTicks(false);
        mPump->QuitSyscallAndWait();
        mPump.reset();
        mTicks.reset();
        mWatch.mDriver = nullptr;
    }
    cBenchMixerChangeRig(const cBenchMixerChangeRig&) = delete;
    cBenchMixerChangeRig& operator=(const cBenchMixerChangeRig&) = delete;

    // The other change.
    void Change()
    {
        mTurn ^= 1;
        mChange(mTurn != 0);
    }
    // What the listener is told by the last change.
    long Expected() const { return mExpected[mTurn]; }
    cBenchTickWatch& Watch() { return mWatch; }
    cActionTickDriver& Ticks() { return *mTicks; }

private:
    cBenchCountingListener& mListener;
    std::function<void(bool)> mChange;
    std::unique_ptr<cSyscallThread> mPump;
    cBenchTickWatch mWatch;
    std::unique_ptr<cActionTickDriver> mTicks;
    long mExpected[2] = {};
    int mTurn = 0;
};
