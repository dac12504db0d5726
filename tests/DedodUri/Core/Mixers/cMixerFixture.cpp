/*
 * Wraps the mixer base in a small concrete mixer and runs it against a recording driver, a
 * recording arbiter and storage in a temporary folder. A test changes inputs through messages or
 * setters, then reads coefficients from the driver and raw-gain reports from the probe. Stereo
 * pairing comes from a list the test sets instead of from a configuration. Build empties the
 * driver's record, so what a test takes afterwards is its own doing.
 */
#include "cMixerFixture.h"

#include <QFile>

#include <algorithm>
#include <string>

void cRecordingMixerDriver::SetMatrixGain(UBYTE input, UBYTE mix, GAIN gain, UBYTE polarity)
{
    // Polarity is checked here and not recorded: a write with any other value fails the running
    // test wherever it came from.
    EXPECT_EQ(polarity, 0);
    mWrites.push_back({input, mix, gain});
}

std::vector<cRecordingMixerDriver::sWrite> cRecordingMixerDriver::Take()
{
    std::vector<sWrite> writes;
    // Swapping hands over the writes and leaves the member empty, so each write is returned once.
    writes.swap(mWrites);
    return writes;
}

void cRecordingPAFLArbiter::CancelPAFLs(bool stash, UBYTE bus)
{
    mCalls.push_back("CancelPAFLs " + std::to_string(stash) + " " + std::to_string(bus));
    // Calls back into the mixer in the middle of its own selection, as an exclusive bus would.
    // Without a target the request is just logged, which behaves like an additive bus.
    if (mCancelTarget)
        mCancelTarget->CancelPAFLs(bus, false);
}

void cRecordingPAFLArbiter::CancelPAFLOverride(UBYTE bus)
{
    mCalls.push_back("CancelPAFLOverride " + std::to_string(bus));
}

void cRecordingPAFLArbiter::ControlMonitorChannels(bool wedge, bool iem)
{
    mCalls.push_back("ControlMonitorChannels " + std::to_string(wedge) + " " + std::to_string(iem));
}

void cRecordingPAFLArbiter::SetPAFLActiveLEDS(UBYTE bus)
{
    mCalls.push_back("SetPAFLActiveLEDS " + std::to_string(bus));
}

void cRecordingPAFLArbiter::SetPAFLActiveLEDS()
{
    mCalls.push_back("SetPAFLActiveLEDS");
}

cTestMixer::cTestMixer(cNonVolatileStorageManager& storage, UBYTE numberOfInputs, cMixerDriver* driver,
                       const sMixerConfigurationSettings& configuration, iPAFLArbiter* dcas,
                       const cDedodUriSceneSafesOrRecallFilter& recallFilter,
                       const cDedodUriSceneSafesOrRecallFilter& updateFilter)
    : cMixer("Test Mixer", cInputMixer::cNumberOfParameters, storage, numberOfInputs, driver, configuration, dcas,
             recallFilter, updateFilter)
    , mStereo(numberOfInputs, false)
{
    // Has to run here and not in the base constructor, where a virtual call would not reach this
    // class's override. The gains that follow depend on the pairing it sets.
    ConfigureInputStereoStatus();
    for (UBYTE input = 0; input < numberOfInputs; ++input)
    {
        const GAIN total = CalculateTotalMainGain(input);
        for (UBYTE mix = 0; mix < cNumberOfMixes; ++mix)
            SetRawGainAndInform(input, mix, CalculateGain(input, mix, total));
    }
}

cTestMixer::~cTestMixer()
{
    Unregister();
}

void cTestMixer::SetStereoPairs(const std::vector<UBYTE>& pairs)
{
    std::fill(mStereo.begin(), mStereo.end(), false);
    for (UBYTE pair : pairs)
    {
        // Pair 3 marks inputs 6 and 7. A pair beyond the number of inputs makes at() throw.
        mStereo.at(2 * pair) = true;
        mStereo.at(2 * pair + 1) = true;
    }
    // Attributes first, gains second: the gains are worked out from the stereo flags and pans just
    // set.
    ConfigureInputStereoStatus();
    for (UBYTE input = 0; input < GetNumberOfInputs(); ++input)
        SetThisInputsGains(input);
}

void cTestMixer::ConfigureInputStereoStatus()
{
    // As the input mixer pairs its inputs: a changed pairing starts from the
    // defaults, a pair with its balance at the centre and full-level pans.
    for (UBYTE input = 0; input < GetNumberOfInputs(); ++input)
    {
        sInputAttributes& attributes = Attributes(input);
        // An input whose pairing is unchanged keeps its settings, including those read from
        // storage. A new cTestMixer starts with no pairs, so an input stored as stereo goes back
        // to mono defaults.
        if (attributes.mStereo != mStereo[input])
        {
            if (mStereo[input])
                attributes.ResetAsStereo(GetMixerConfiguration().mMainMixMode);
            else
                attributes.Reset(GetMixerConfiguration().mMainMixMode);
        }
        attributes.mStereo = mStereo[input];
        attributes.mLeft = mStereo[input] && input % 2 == 0;
    }
}

void cTestMixer::InformObjectsOfNewSettings()
{
    mCalls.push_back("InformObjectsOfNewSettings");
}

const sInputSceneSafeRecallFilterBase& cTestMixer::GetSceneSafesRecallFilters(
    const cDedodUriSceneSafesOrRecallFilter& filter, UBYTE input) const
{
    return filter.mInputs[input];
}

void cMixerFixture::SetUp()
{
    cRouterFixture::SetUp();
    ASSERT_TRUE(mRoot.isValid());
    mProbe.reset(new cProbeObject("Mixer probe", cInputMixer::cNumberOfParameters));
    Build();
}

void cMixerFixture::TearDown()
{
    Destroy();
    mProbe.reset();
    cRouterFixture::TearDown();
}

void cMixerFixture::Build()
{
    Destroy();
    mStorage.reset(new cNonVolatileStorageManager(StoragePath(), 0x100000, false, true));
    mMixer.reset(new cTestMixer(*mStorage, cInputs, &mDriver, mConfiguration, &mArbiter, mRecallFilter, mUpdateFilter));
    Pump();
    mDriver.Take();
}

void cMixerFixture::Destroy()
{
    // The mixer uses the storage by reference and is removed before it; the pump then delivers
    // what both left queued.
    mMixer.reset();
    mStorage.reset();
    Pump();
}

void cMixerFixture::ColdStart()
{
    Destroy();
    QFile::remove(StoragePath());
    Build();
}

void cMixerFixture::WatchRawGains(const std::vector<UBYTE>& inputs)
{
    std::vector<UWORD> methods;
    for (UBYTE input : inputs)
        for (int mix = 0; mix < cMixer::cNumberOfMixes; ++mix)
            methods.push_back(UWORD(cInputMixer::cRawGainBase + input * cMixer::cNumberOfMixes + mix));
    Watch(methods);
}

std::vector<cRecordingMixerDriver::sWrite> cMixerFixture::TakeRawGainReports()
{
    std::vector<std::pair<UWORD, UWORD>>& pending = PendingReports();
    std::vector<cRecordingMixerDriver::sWrite> gains;
    std::vector<std::pair<UWORD, UWORD>> others;
    for (const auto& report : pending)
    {
        const int index = report.first - cInputMixer::cRawGainBase;
        if (index < 0 || index >= cInputs * cMixer::cNumberOfMixes)
        {
            // Reports of other parameters go back to the pending list in their old order, where
            // TakeReports still finds them.
            others.push_back(report);
            continue;
        }
        gains.push_back(
            {UBYTE(index / cMixer::cNumberOfMixes), UBYTE(index % cMixer::cNumberOfMixes), UWORDToGain(report.second)});
    }
    pending.swap(others);
    return gains;
}
