// The mixer side as the default audio core builds it: the DCA object, the
// four mixers, "Main PAFL Gains" and the monitor objects, wired to each other.

#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"
#include "DedodUri/Core/Mixers/cFXReturnMixer.h"
#include "DedodUri/Core/Mixers/cFXSendMixer.h"
#include "DedodUri/Core/Mixers/cInputMixer.h"
#include "DedodUri/Core/Mixers/cMainPAFLGains.h"
#include "DedodUri/Core/Mixers/cMixMixer.h"
#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/cTraceCapture.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"

#include <gtest/gtest.h>

#include <string>

class MixerSideInTheAudioCore : public cDefaultAudioCoreFixture
{
protected:
    // Mono group 1, mono aux 1 and PAFL 1 left in the default configuration.
    static constexpr UBYTE cMonoGroup = 0;
    static constexpr UBYTE cMonoAux = 10;
    static constexpr UBYTE cPAFLLeft = 22;
    static constexpr UBYTE cDCA = 3;

    template<typename tObject>
    static tObject* Find(const char* name)
    {
        const UWORD handle = gRegistryRouter->LookupHandle(name);
        return handle == KVNet::cNoHandle ? nullptr : dynamic_cast<tObject*>(gRegistryRouter->GetObject(handle));
    }
    cInputMixer& Inputs() { return *Find<cInputMixer>("Input Mixer"); }
    cFXMixer& FXReturns() { return *Find<cFXMixer>("FX Return Mixer"); }
    cFXSendMixer& FXSends() { return *Find<cFXSendMixer>("FX Send Mixer"); }
    cMixMixer& Mixes() { return *Find<cMixMixer>("Mix Mixer"); }
    cDCALevelsAndMutes& DCAs() { return *Find<cDCALevelsAndMutes>("DCA Levels and Mutes"); }

    static void PostByte(UWORD handle, UWORD method, UBYTE value)
    {
        Post(handle, method, &value, 1);
        Pump();
    }
    // Through the identification, as a controller would.
    void PostToIdentification(UWORD method, const UBYTE* payload, int length)
    {
        Post(mIdentification->GetHandle(), method, payload, length);
        Pump();
        for (int i = 0; i < 5; ++i)
            Tick();
    }

    // Input 1 and FX return 1 (sending to the mono aux at 0 dB), mono group 1
    // and FX send 1 join the DCA.
    void AssignMembers(UBYTE monoAux)
    {
        for (cMixer* mixer : {static_cast<cMixer*>(&Inputs()), static_cast<cMixer*>(&FXReturns())})
        {
            mixer->SetMainGain(0, 0);
            mixer->SetAuxOnSwitch(0, monoAux, true);
            mixer->SetAuxGain(0, monoAux, 0);
            mixer->SetDCAGroupAssign(cDCA, 0, true);
        }
        Mixes().SetDCAGroupAssign(cDCA, cMonoGroup, true);
        PostByte(FXSends().GetHandle(),
                 UWORD(cFXSendMixer::cDCAAssignMethodBase + cFXSendMixer::cNumberOfFXSends * cDCA), 1);
    }
    void MuteDCA(bool on) { PostByte(DCAs().GetHandle(), UWORD(cDCALevelsAndMutes::cMuteMethodBase + cDCA), on); }
    void ExpectMembersMuted(bool muted, UBYTE monoAux)
    {
        EXPECT_EQ(Inputs().GetRawGain(0, monoAux) == GAIN_OFF, muted);
        EXPECT_EQ(FXReturns().GetRawGain(0, monoAux) == GAIN_OFF, muted);
        EXPECT_EQ(FXSends().IsMutedByDCA(0), muted);
        EXPECT_EQ(Mixes().IsChannelMutedByDCA(cMonoGroup), muted);
    }

    cTraceCapture mTrace;
};

TEST_F(MixerSideInTheAudioCore, DefaultCore_BuildsTheMixerSideUnderItsNames)
{
    for (const char* name : {"Main PAFL Gains", "DCA Levels and Mutes", "Input Mixer", "FX Return Mixer",
                             "FX Send Mixer", "Mix Mixer", "Monitor Mixer", "Monitor Manager"})
        EXPECT_NE(gRegistryRouter->LookupHandle(name), KVNet::cNoHandle) << name;

    // Every main PAFL gain is linked to the mix mixer, and only to it.
    auto* gains = Find<cMainPAFLGains>("Main PAFL Gains");
    ASSERT_NE(gains, nullptr);
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    for (int n = 0; n < cMainPAFLGains::cNumberOfParameters; ++n)
        EXPECT_EQ(gains->GetNumberOfInformListItems(UWORD(PARAMETER_BASE + n)), 1) << n;
}

// A DCA mute posted to the DCA object reaches a member in each of the four
// mixers, and comes back to all of them after a restart (the DCA object
// tells them its settings once all four exist).
TEST_F(MixerSideInTheAudioCore, DCAMute_ReachesAMemberOfEveryMixer_AlsoAfterARestart)
{
    AssignMembers(cMonoAux);
    ExpectMembersMuted(false, cMonoAux);
    MuteDCA(true);
    ExpectMembersMuted(true, cMonoAux);

    Stop();
    Start();
    {
        SCOPED_TRACE("after a restart");
        ExpectMembersMuted(true, cMonoAux);
    }
    MuteDCA(false);
    ExpectMembersMuted(false, cMonoAux);
    EXPECT_EQ(Inputs().GetRawGain(0, cMonoAux), 0);
}

// A listen point of output 0 mutes PAFL bus 0 in the mixers through their
// drivers; back to normal PAFL the selections are heard again.
TEST_F(MixerSideInTheAudioCore, ListenPoint_MutesThePAFLBusOfTheMixers)
{
    // Additive, so that the three selections on bus 0 stand together.
    PostByte(DCAs().GetHandle(), cDCALevelsAndMutes::cAddModeMethodBase, 1);
    Inputs().SetPAFLState(0, 0, true);
    FXReturns().SetPAFLState(0, 0, true);
    Mixes().SetPAFLState(cMonoGroup, 0, true);
    const auto heard = [&] {
        return std::string(Inputs().GetRawGain(0, cPAFLLeft) != GAIN_OFF ? "I" : "-") +
               (FXReturns().GetRawGain(0, cPAFLLeft) != GAIN_OFF ? "F" : "-") +
               (Mixes().GetRawGain(cMonoGroup, cPAFLLeft) != GAIN_OFF ? "M" : "-");
    };
    ASSERT_EQ(heard(), "IFM");
    const UWORD manager = gRegistryRouter->LookupHandle("Monitor Manager");

    const UBYTE fxPoint[] = {eMonitorSourceFXPoint1, 0};
    Post(manager, cMonitorManager::cSourceMethod, fxPoint, 2);
    Pump();
    EXPECT_EQ(heard(), "---");

    PostByte(manager, cMonitorManager::cSourceMethod, eMonitorSourceNone);
    EXPECT_EQ(heard(), "IFM");
}

// Both configuration changes, through the identification, with every object
// of the mixer side built: the mixers take the new layouts, stay wired, and
// the engine is back to as many objects when both are undone.
TEST_F(MixerSideInTheAudioCore, ConfigurationChanges_RunEndToEnd)
{
    mIdentification->SetACQZ(mCore.get());
    const int objects = gRegistryRouter->GetNumberOfObjects();
    const auto setMixes = [&](const sMixerConfigurationSettings& configuration) {
        UBYTE record[sMixerConfigurationSettings::cWireLength] = {};
        cKVNetWriter writer(record, sMixerConfigurationSettings::cWireLength);
        configuration.Write(writer);
        PostToIdentification(cYKIdentification::M_SET_MIXER_CONFIGURATION, record,
                             sMixerConfigurationSettings::cWireLength);
    };
    const auto setPairs = [&](UBYTE secondPair) {
        UBYTE pairs[cNumberOfInputPairs] = {0, secondPair};
        PostToIdentification(cYKIdentification::M_SET_INPUT_STEREO_CONFIGURATION, pairs, cNumberOfInputPairs);
    };

    // Two more mono groups: mono aux 1 moves up to mix 12.
    sMixerConfigurationSettings changed = sMixerConfigurationSettings::Default();
    changed.mNumberOfMonoGroups = 12;
    setMixes(changed);
    ASSERT_EQ(mCore->GetMixerConfiguration().mNumberOfMonoGroups, 12);
    const UBYTE movedAux = 12;
    AssignMembers(movedAux);
    ExpectMembersMuted(false, movedAux);
    MuteDCA(true);
    ExpectMembersMuted(true, movedAux);
    MuteDCA(false);

    // Inputs 3 and 4 become a pair and start from the stereo defaults (no
    // sends); input 1 keeps its settings.
    for (UBYTE input : {2, 3})
    {
        Inputs().SetMainGain(input, 0);
        Inputs().SetAuxOnSwitch(input, movedAux, true);
        Inputs().SetAuxGain(input, movedAux, 0);
    }
    ASSERT_EQ(Inputs().GetRawGain(2, movedAux), 0);
    setPairs(1);
    EXPECT_EQ(Inputs().GetRawGain(2, movedAux), GAIN_OFF);
    EXPECT_EQ(Inputs().GetRawGain(3, movedAux), GAIN_OFF);
    EXPECT_EQ(Inputs().GetRawGain(0, movedAux), 0);

    setPairs(0);
    setMixes(sMixerConfigurationSettings::Default());
    EXPECT_EQ(mCore->GetMixerConfiguration().mNumberOfMonoGroups, 10);
    EXPECT_EQ(gRegistryRouter->GetNumberOfObjects(), objects);
}
