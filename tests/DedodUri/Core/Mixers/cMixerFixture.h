#pragma once

// A mixer base under test: a small concrete mixer numbered like the input
// mixer, a driver that records every coefficient write, a stand-in for the
// DCA object's PAFL arbitration, the two filters, and battery-backed storage
// in a temporary folder. Reports reach a probe subscribed to the parameters
// a test asks for.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Mixers/cInputMixer.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "cMixerProbeFixture.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Every SetMatrixGain in order.
class cRecordingMixerDriver : public cMixerDriver
{
public:
    struct sWrite
    {
        UBYTE mInput;
        UBYTE mMix;
        GAIN mGain;
        bool operator==(const sWrite& other) const
        {
            return mInput == other.mInput && mMix == other.mMix && mGain == other.mGain;
        }
        friend void PrintTo(const sWrite& write, std::ostream* os)
        {
            *os << "(" << int(write.mInput) << ", " << int(write.mMix) << ", " << write.mGain << ")";
        }
    };

    void SetMatrixGain(UBYTE input, UBYTE mix, GAIN gain, UBYTE polarity) override;
    void NewMixerConfiguration() override {}

    std::vector<sWrite> Take();

    std::vector<sWrite> mWrites;
};

// Records what the mixer asks of the DCA object.
class cRecordingPAFLArbiter : public iPAFLArbiter
{
public:
    void CancelPAFLs(bool stash, UBYTE bus) override;
    void CancelPAFLOverride(UBYTE bus) override;
    void ControlMonitorChannels(bool wedge, bool iem) override;
    void SetPAFLActiveLEDS(UBYTE bus) override;
    void SetPAFLActiveLEDS() override;

    std::vector<std::string> mCalls;
    // Called on CancelPAFLs(stash, bus), as the DCA object clears the bus.
    cMixer* mCancelTarget = nullptr;
};

// Numbered like "Input Mixer" (its method bases serve the tests), with its
// reports and filter records.
class cTestMixer : public cMixer
{
public:
    cTestMixer(cNonVolatileStorageManager& storage, UBYTE numberOfInputs, cMixerDriver* driver,
               const sMixerConfigurationSettings& configuration, iPAFLArbiter* dcas,
               const cDedodUriSceneSafesOrRecallFilter& recallFilter,
               const cDedodUriSceneSafesOrRecallFilter& updateFilter);
    ~cTestMixer() override;

    // Pairs 2n and 2n + 1 for each n given (the others mono) and applies it.
    void SetStereoPairs(const std::vector<UBYTE>& pairs);

    // The base's protected parts, for the tests.
    using cMixer::Attributes;
    using cMixer::InformChannelParameter;
    using cMixer::InformObjectsOfNewAuxGainSetting;
    using cMixer::InformObjectsOfNewMainGainSetting;
    using cMixer::IsTracking;
    using cMixer::TrackingRecord;
    // The live attributes of every input, as the setters that take them want.
    sInputAttributes* AllAttributes() { return &Attributes(0); }

    std::vector<std::string> mCalls;

protected:
    void ConfigureInputStereoStatus() override;
    const tParameterRanges& GetParameterRanges() const override { return cInputMixer::ParameterRanges(); }
    void InformObjectsOfNewSettings() override;
    const sInputSceneSafeRecallFilterBase& GetSceneSafesRecallFilters(const cDedodUriSceneSafesOrRecallFilter& filter,
                                                                      UBYTE input) const override;

private:
    std::vector<bool> mStereo;
};

class cMixerFixture : public cMixerProbeFixture
{
protected:
    static constexpr UBYTE cInputs = 8;
    // Fresh configuration unless a test sets another before Build.
    void SetUp() override;
    void TearDown() override;

    // Builds (or rebuilds, on the same storage file) the mixer.
    void Build();
    void Destroy();
    // Builds the mixer on a storage file that does not exist yet.
    void ColdStart();
    cNetObject& ProbedObject() override { return *mMixer; }

    // Subscribes the probe to the raw gains of the given inputs.
    void WatchRawGains(const std::vector<UBYTE>& inputs);
    // The raw-gain reports received, oldest first, as (input, mix, gain).
    std::vector<cRecordingMixerDriver::sWrite> TakeRawGainReports();

    sMixerConfigurationSettings mConfiguration = sMixerConfigurationSettings::Default();
    cDedodUriSceneSafesOrRecallFilter mRecallFilter;
    cDedodUriSceneSafesOrRecallFilter mUpdateFilter;
    cRecordingMixerDriver mDriver;
    cRecordingPAFLArbiter mArbiter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cTestMixer> mMixer;
};
