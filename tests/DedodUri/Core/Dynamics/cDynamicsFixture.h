#pragma once

// The dynamics manager and its 64 units under test: battery-backed storage in
// a temporary folder, the FPGA dynamics processor's ring read back per unit
// and slot, a stand-in for the channel mapper's dynamics patch and key
// patching, fixed mixer and input configurations, and two probes (the sender
// of the tests' messages and another subscriber).

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Dynamics/cDynamicsManager.h"
#include "DedodUri/Core/Dynamics/cDynamicsUnit.h"
#include "DedodUri/Core/Dynamics/iDynamicsPatching.h"
#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "DedodUri/Core/Processors/cFPGADynProc.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/Rings/cFPGARingFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMCommon/Audio/DynamicsProgramDefines.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <QTemporaryDir>

#include <array>
#include <map>
#include <memory>
#include <vector>

class cFakeDynamicsPatching : public iDynamicsPatching
{
public:
    struct sKeyCall
    {
        UBYTE mUnit;
        bool mStereo;
        int mType;
        UBYTE mNumber;
    };
    sAudioSource GetDynamicsInputSource(UBYTE unit) const override { return mSources.at(unit); }
    void SetDynamicsSideChainSelect(UBYTE unit, bool stereo, eAudioChannelType type, UBYTE number) override
    {
        mKeyCalls.push_back({unit, stereo, static_cast<int>(type), number});
    }
    std::array<sAudioSource, 64> mSources{};
    std::vector<sKeyCall> mKeyCalls;
};

class cFixedConfiguration : public iMixerConfigurationSource
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixes; }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return mInputs; }
    sMixerConfigurationSettings mMixes = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInputs;
};

class cDynamicsFixture : public cRouterFixture, protected cFPGARingRecorder
{
protected:
    // What one unit's slotOfAddress received, last write per slot.
    struct sSlotWrites
    {
        std::map<int, ULONG> mWords;
        std::map<int, std::array<ULONG, 5>> mBiquads;
        bool Wrote(int slot) const { return mWords.count(slot) || mBiquads.count(slot); }
    };

    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mProcessor.reset(new cFPGADynProc(&mDriver));
        mSender.reset(new cProbeObject("Dynamics client", 130));
        mOther.reset(new cProbeObject("Dynamics other client", 130));
        Drain(eFPGADynamicsProcessor);
    }
    void TearDown() override
    {
        mManager.reset();
        mStorage.reset();
        mSender.reset();
        mOther.reset();
        mProcessor.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    // Builds (or rebuilds on the same storage file) the manager and its units.
    void Build()
    {
        mManager.reset();
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("AudioCore.sram"), 0x100000, false, true));
        mManager.reset(new cDynamicsManager(mProcessor.get(), &mPatching, &mConfiguration, *mStorage));
        Pump();
        Drain(eFPGADynamicsProcessor);
    }
    cDynamicsUnit& Unit(int n) { return *mManager->GetUnit(n); }

    // Sends from the sender probe and delivers everything.
    void Send(const cNetObject& to, UWORD method, const std::vector<UBYTE>& payload)
    {
        Post(to.GetHandle(), method, payload.data(), int(payload.size()), mSender->GetHandle());
        Pump();
    }
    void SendPoint(const cNetObject& to, int point, UWORD word)
    {
        Send(to, static_cast<UWORD>(cDynamicsUnit::P_POINT + point),
             {static_cast<UBYTE>(word >> 8), static_cast<UBYTE>(word)});
    }
    // The reply to a request from the sender (empty when none came).
    std::vector<UBYTE> Ask(const cNetObject& to, UWORD method)
    {
        mSender->ClearReceived();
        Send(to, method, {});
        const auto replies = mSender->ReceivedWith(M_REPLY_OK);
        if (replies.empty())
            return {};
        return std::vector<UBYTE>(replies.back().Data(), replies.back().Data() + replies.back().mLength);
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            Tick();
    }
    // Subscribes a probe to every parameter of a unit, method for method.
    void SubscribeAll(const cDynamicsUnit& unit, cProbeObject& probe)
    {
        for (UWORD p = 0; p < cDynamicsUnit::cNumberOfParameters; ++p)
            Subscribe(unit, probe, UWORD(PARAMETER_BASE + p), UWORD(PARAMETER_BASE + p));
        probe.ClearReceived();
    }
    // The value messages (method, word) of points a probe heard, in order.
    static std::vector<std::pair<int, UWORD>> HeardPoints(const cProbeObject& probe)
    {
        std::vector<std::pair<int, UWORD>> points;
        for (const cKVNetMessage& m : probe.Received())
            if (m.mMethod >= cDynamicsUnit::P_POINT && m.mMethod < cDynamicsUnit::P_RANGE && m.mLength == 2)
                points.emplace_back(m.mMethod - cDynamicsUnit::P_POINT, m.GetDataBufferUWORD(0));
        return points;
    }

    // Everything written to unit n's slotOfAddress since the last drain (other units' writes are dropped).
    sSlotWrites TakeWrites(int unit)
    {
        std::map<UWORD, int> slotOfAddress;
        const sOctiveParamAddressList& list = *mProcessor->GetOctiveParameterList(static_cast<UBYTE>(unit));
        for (int s = 0; s < sOctiveParamAddressList::cNumberOfEntries; ++s)
            slotOfAddress[list[s]] = s;
        sSlotWrites writes;
        for (const sFDSPCommand& entry : Drain(eFPGADynamicsProcessor))
        {
            const auto found = slotOfAddress.find(entry.mAddress);
            if (found == slotOfAddress.end())
                continue;
            if (entry.mCount == 1)
                writes.mWords[found->second] = entry.mData[0];
            else if (entry.mCount == 5)
                writes.mBiquads[found->second] = {entry.mData[0], entry.mData[1], entry.mData[2], entry.mData[3],
                                                  entry.mData[4]};
        }
        return writes;
    }
    // Every write of the ring since the last drain as (unit, slot) in order.
    std::vector<std::pair<int, int>> TakeWriteOrder()
    {
        std::map<UWORD, std::pair<int, int>> slotOfAddress;
        for (int u = 0; u < cDynamicsManager::cNumberOfUnits; ++u)
        {
            const sOctiveParamAddressList& list = *mProcessor->GetOctiveParameterList(static_cast<UBYTE>(u));
            for (int s = 0; s < sOctiveParamAddressList::cNumberOfEntries; ++s)
                slotOfAddress[list[s]] = {u, s};
        }
        std::vector<std::pair<int, int>> order;
        for (const sFDSPCommand& entry : Drain(eFPGADynamicsProcessor))
        {
            const auto found = slotOfAddress.find(entry.mAddress);
            if (found != slotOfAddress.end())
                order.push_back(found->second);
        }
        return order;
    }
    // A 2^28-scaled word as the processor's coefficient memory keeps it.
    static ULONG Masked(long long word) { return static_cast<ULONG>(word) & ~ULONG(0xF); }

    // Makes units k and k + 1 a stereo pair through an input pair's insert A sends.
    void MakeStereoPair(int k)
    {
        mConfiguration.mInputs.mPairIsStereo[k / 2] = 1;
        mPatching.mSources[k] = sAudioSource(static_cast<eAudioSourceType>(8), static_cast<UWORD>(k));
        mPatching.mSources[k + 1] = sAudioSource(static_cast<eAudioSourceType>(8), static_cast<UWORD>(k + 1));
        Post(mManager->GetHandle(), PARAMETER_BASE, nullptr, 0);
        Pump();
    }

    QTemporaryDir mRoot;
    cFakeDynamicsPatching mPatching;
    cFixedConfiguration mConfiguration;
    std::unique_ptr<cFPGADynProc> mProcessor;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cDynamicsManager> mManager;
    std::unique_ptr<cProbeObject> mSender;
    std::unique_ptr<cProbeObject> mOther;
};
