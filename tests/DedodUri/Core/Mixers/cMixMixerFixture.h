#pragma once

// "Mix Mixer" under test: a driver that records every gain it is handed,
// stand-ins for the DCA object's PAFL rules, the ganging object and the MIDI
// manager, the two scene filters, and battery-backed storage in a temporary
// folder. Reports reach a probe subscribed to the parameters a test asks for.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Mixers/cMixMixer.h"
#include "DedodUri/Core/Mixers/cMixMixerDriver.h"
#include "DedodUri/Core/Mixers/cMixMixerSeams.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "cMixerProbeFixture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Every gain the mixer hands its driver, in order.
class cMixRecordingDriver : public cMixMixerDriver
{
public:
    struct sWrite
    {
        UBYTE mSource;
        UBYTE mDestination;
        GAIN mGain;
        bool operator==(const sWrite& other) const
        {
            return mSource == other.mSource && mDestination == other.mDestination && mGain == other.mGain;
        }
    };

    cMixRecordingDriver();
    void SetMatrixGain(UBYTE source, UBYTE destination, GAIN gain) override;
    void SetMixGain(UBYTE bus, GAIN gain) override;
    void Clear();

    std::vector<sWrite> mMatrixWrites;
    std::vector<std::pair<UBYTE, GAIN>> mOutputWrites;
    GAIN mOutput[cNumberOfMixes];
};

// The DCA object's PAFL rules as far as the mix mixer meets them: the
// stash of output PAFLs by an input-side selection, its restore, and an
// exclusive bus cleared on every selection.
class cMixArbiterStandIn : public iPAFLArbiter
{
public:
    void CancelPAFLs(bool stash, UBYTE bus) override;
    void CancelPAFLOverride(UBYTE bus) override;
    void ControlMonitorChannels(bool wedge, bool iem) override;
    void SetPAFLActiveLEDS(UBYTE bus) override;
    void SetPAFLActiveLEDS() override;

    cMixMixer* mMixer = nullptr;
    bool mExclusive = false;
    bool mOverride[cMixMixer::cNumberOfPAFLBuses] = {};
    std::vector<std::string> mCalls;
};

// One linked gang (gang 0) of a strip type.
class cMixGangStandIn : public iMixGanging
{
public:
    explicit cMixGangStandIn(const sMixerConfigurationSettings& configuration)
        : mConfiguration(configuration)
    {
    }
    void SetMixMixer(cMixMixer* mixer) override { mAttached = mixer; }
    bool IsMixInGang(UBYTE mix) const override;
    UBYTE GetMixGangNumber(UBYTE) const override { return 0; }
    const sChannelGang* GetGang(UBYTE gang) const override { return gang == 0 ? &mGang : nullptr; }

    const sMixerConfigurationSettings& mConfiguration;
    cMixMixer* mAttached = nullptr;
    sChannelGang mGang;
};

class cMixMIDIStandIn : public iMixMixerMIDIFeedback
{
public:
    void SendMixMainGain(UBYTE mix, UWORD word) override;
    void SendMixMute(UBYTE mix, bool mute) override;
    void SendMixMainOn(UBYTE mix, bool on) override;
    void SendMixSendGain(UBYTE source, UBYTE destination, UWORD word) override;
    void SendMixDCAGroupAssign(UBYTE mix, UBYTE dca, bool on) override;

    std::vector<std::string> mCalls;
};

class cMixMixerFixture : public cMixerProbeFixture
{
protected:
    // The buses of the fixture's configuration.
    static constexpr UBYTE cMonoGroup = 0;
    static constexpr UBYTE cMonoGroup2 = 1;
    static constexpr UBYTE cStereoGroup = 2; // and 3
    static constexpr UBYTE cMonoFXSend = 4;  // and 5
    static constexpr UBYTE cMonoAux = 6;
    static constexpr UBYTE cMonoAux2 = 7;
    static constexpr UBYTE cStereoFXSend = 8;  // and 9
    static constexpr UBYTE cStereoAux = 10;    // and 11
    static constexpr UBYTE cMainL = 12;        // main R 13
    static constexpr UBYTE cPAFL0 = 14;        // and 15; PAFL bus 1 is 16, 17
    static constexpr UBYTE cMonoMatrix = 18;   // and 19
    static constexpr UBYTE cStereoMatrix = 20; // and 21

    // 2 mono groups, 1 stereo group, 2 mono FX sends, 2 mono auxes, 1 stereo
    // FX send, 1 stereo aux, stereo LR mains, 2 PAFL buses, 2 mono matrices
    // and 1 stereo matrix.
    static sMixerConfigurationSettings FixtureConfiguration();

    void SetUp() override;
    void TearDown() override;

    // Builds (or rebuilds, on the same storage file) the mixer.
    void Build();
    void Destroy();
    // Builds the mixer on a storage file that does not exist yet.
    void ColdStart();
    cNetObject& ProbedObject() override { return *mMixer; }

    void SendGain(UWORD method, GAIN gain) { SendWord(method, GainToUWORD(gain)); }
    void SendBool(UWORD method, bool value) { SendByte(method, BoolToUBYTE(value)); }

    GAIN Raw(int source, int destination) const { return mMixer->GetRawGain(UBYTE(source), UBYTE(destination)); }
    const cMixMixer::sMixAttributes& Bus(int bus) const { return mMixer->GetMixAttributes(UBYTE(bus)); }
    // Writes a bus's fader as a parameter message.
    void SetFader(int bus, GAIN gain) { SendGain(UWORD(cMixMixer::cFaderBase + bus), gain); }
    // Ticks the mixer's cross-fade directly.
    void Steps(int ticks);

    sMixerConfigurationSettings mConfiguration = FixtureConfiguration();
    std::unique_ptr<cDedodUriSceneSafesOrRecallFilter> mRecallFilter{new cDedodUriSceneSafesOrRecallFilter};
    std::unique_ptr<cDedodUriSceneSafesOrRecallFilter> mUpdateFilter{new cDedodUriSceneSafesOrRecallFilter};
    cMixRecordingDriver mDriver;
    cMixArbiterStandIn mArbiter;
    cMixGangStandIn mGanging{mConfiguration};
    bool mWithGanging = true;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cMixMixer> mMixer;
};

std::vector<UBYTE> MixWordBytes(UWORD word);
