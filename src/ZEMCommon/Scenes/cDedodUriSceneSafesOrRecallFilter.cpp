/*
 * Clears, merges and compares whole filter values, and answers whether their flags cover what
 * exists in the current mixer layout. One walker hands matching records of two values to an
 * operation; Reset, Or and the comparison are built on it. The coverage tests work with two
 * configurations at once, the stored one that the flags were made for and the current one, and
 * match buses between them by channel strip key. The mix and FX send tests also ask the sources
 * whether their sends to that bus are protected, and the DCA test asks inputs, FX returns, FX
 * sends and mixes for their membership flag.
 */
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Scenes/SceneSafeBuses.h"

namespace SafeBus = SceneSafeBuses;

// Equal sizes mean there is no padding between the members, which the image offsets rely on.
// Swapping two members would keep the size, so this check does not notice a changed order.
static_assert(sizeof(cDedodUriSceneSafesOrRecallFilter) == cDedodUriSceneSafesOrRecallFilter::cImageLength,
              "the value is its image");

namespace
{
// Calls op(record, otherRecord) for every record of two values, in image order.
template<class Self, class Other, class Op>
void SafesOrRecallFilterEachRecord(Self& self, Other& other, Op op)
{
    // The mixer configuration is not a record and is not visited, which is why Reset and Or leave
    // it alone and operator== compares it separately. A new record member has to be added here, or
    // all three operations would miss it.
    for (int i = 0; i < cDedodUriSceneSafesOrRecallFilter::cNumberOfInputs; ++i)
        op(self.mInputs[i], other.mInputs[i]);
    for (int i = 0; i < cDedodUriSceneSafesOrRecallFilter::cNumberOfMixes; ++i)
        op(self.mMixes[i], other.mMixes[i]);
    for (int i = 0; i < cDedodUriSceneSafesOrRecallFilter::cNumberOfFXUnits; ++i)
        op(self.mFX[i], other.mFX[i]);
    for (int i = 0; i < cDedodUriSceneSafesOrRecallFilter::cNumberOfFXSends; ++i)
        op(self.mFXSends[i], other.mFXSends[i]);
    for (int i = 0; i < cDedodUriSceneSafesOrRecallFilter::cNumberOfFXReturns; ++i)
        op(self.mFXReturns[i], other.mFXReturns[i]);
    for (int i = 0; i < cDedodUriSceneSafesOrRecallFilter::cNumberOfDCAs; ++i)
        op(self.mDCAs[i], other.mDCAs[i]);
    op(self.mOther, other.mOther);
    for (int i = 0; i < cDedodUriSceneSafesOrRecallFilter::cNumberOfSockets; ++i)
        op(self.mSockets[i], other.mSockets[i]);
    op(self.mIPControllers, other.mIPControllers);
    op(self.mDynamicsProcessors, other.mDynamicsProcessors);
}

template<class Record, int N>
bool SafesOrRecallFilterAnySet(const Record (&records)[N], int count = N)
{
    // The count may come from a configuration, so it is cut at the array's end: 6 tests records 0
    // to 5, and 20 on a 16-record array stops after record 15. A count of zero gives false.
    for (int i = 0; i < count && i < N; ++i)
    {
        if (records[i].AreAnyFiltersSet())
            return true;
    }
    return false;
}

// The odd member of a stereo input pair, skipped by the whole-channel tests.
bool SafesOrRecallFilterIsRightInput(const sInputConfigurationSettings& inputConfig, int input)
{
    // With inputs 4 and 5 as a stereo pair, input 5 is skipped and 4 answers for both; as mono
    // inputs both are tested.
    return (input % 2) == 1 && inputConfig.IsInputStereo(static_cast<UBYTE>(input));
}

// Whether every input (odd stereo members skipped), every even FX return and
// every mix protects what it sends to the bus at current mix number mix, named key.
bool SafesOrRecallFilterSendsToBusSafe(const cDedodUriSceneSafesOrRecallFilter& filter, int mix, sChannelStripKey key,
                                       const sMixerConfigurationSettings& currentMixerConfig,
                                       const sInputConfigurationSettings& inputConfig)
{
    // The record tests need both configurations, because mix counts in the current one while the
    // flags lie where the stored one put them. With all inputs mono this makes up to 128 + 16 + 64
    // = 208 record tests, so the callers check the bus's own record first.
    const sMixerConfigurationSettings& filterConfig = filter.mMixerConfiguration;
    for (int input = 0; input < cDedodUriSceneSafesOrRecallFilter::cNumberOfInputs; ++input)
    {
        if (!SafesOrRecallFilterIsRightInput(inputConfig, input) &&
            !filter.mInputs[input].AreAllMixFiltersSet(mix, filterConfig, currentMixerConfig))
            return false;
    }
    // FX returns are stereo pairs, so the even record answers for both members.
    for (int fxReturn = 0; fxReturn < cDedodUriSceneSafesOrRecallFilter::cNumberOfFXReturns; fxReturn += 2)
    {
        if (!filter.mFXReturns[fxReturn].AreAllMixFiltersSet(mix, filterConfig, currentMixerConfig))
            return false;
    }
    // Sources are mixes themselves, so the record is told its own number as well as the key of the
    // bus it sends to.
    for (int source = 0; source < cDedodUriSceneSafesOrRecallFilter::cNumberOfMixes; ++source)
    {
        if (!filter.mMixes[source].AreAllMixFiltersSet(key, source, filterConfig, currentMixerConfig))
            return false;
    }
    return true;
}
}

cDedodUriSceneSafesOrRecallFilter::cDedodUriSceneSafesOrRecallFilter() = default;

// The value is its own partner in the walk, and the operation ignores the second record.
void cDedodUriSceneSafesOrRecallFilter::Reset()
{
    // Record by record: the whole value is too large for a temporary on a thread's stack.
    SafesOrRecallFilterEachRecord(*this, *this, [](auto& record, const auto&) { record.Reset(); });
}

void cDedodUriSceneSafesOrRecallFilter::Or(const cDedodUriSceneSafesOrRecallFilter& other)
{
    // Flags are merged position by position without a look at either configuration, so
    // bus-dependent flags line up only when both values were made for the same one.
    // FitFilterToMixerConfig is the way to bring a value to another configuration beforehand.
    SafesOrRecallFilterEachRecord(*this, other, [](auto& record, const auto& with) { record.Or(with); });
}

bool cDedodUriSceneSafesOrRecallFilter::operator==(const cDedodUriSceneSafesOrRecallFilter& other) const
{
    bool equal = mMixerConfiguration == other.mMixerConfiguration;
    // The walk cannot be left early, but once equal is false the && skips the remaining record
    // comparisons.
    SafesOrRecallFilterEachRecord(*this, other,
                                  [&equal](const auto& record, const auto& with) { equal = equal && record == with; });
    return equal;
}

bool cDedodUriSceneSafesOrRecallFilter::AreAnyFiltersSet(const sMixerConfigurationSettings& currentMixerConfig,
                                                         const sInputConfigurationSettings& inputConfig) const
{
    const sMixerConfigurationSettings& filterConfig = mMixerConfiguration;
    for (int input = 0; input < cNumberOfInputs; ++input)
    {
        if (mInputs[input].AreAnyFiltersSet(filterConfig, currentMixerConfig,
                                            inputConfig.IsInputStereo(static_cast<UBYTE>(input))))
            return true;
    }
    for (int mix = 0; mix < cNumberOfMixes; ++mix)
    {
        // A stereo bus keeps its flags in its left record, so the right one is not consulted.
        if (SafeBus::IsRightMember(filterConfig, mix))
            continue;
        // The key identifies the bus in both configurations, whereas its mix number can differ
        // between them. A bus that the current configuration lacks does not count as protected.
        const sChannelStripKey key = filterConfig.GetChannelStripKeyFromMixNumber(static_cast<UBYTE>(mix));
        int current;
        if (SafeBus::FindBus(currentMixerConfig, key, current) &&
            mMixes[current].AreAnyFiltersSet(key, filterConfig, currentMixerConfig))
            return true;
    }
    const int fxSends = currentMixerConfig.mNumberOfMonoFXSends + currentMixerConfig.mNumberOfStereoFXSends;
    if (SafesOrRecallFilterAnySet(mFX) || SafesOrRecallFilterAnySet(mFXSends, fxSends))
        return true;
    for (const sFXReturnSceneSafeRecallFilter& fxReturn : mFXReturns)
    {
        if (fxReturn.AreAnyFiltersSet(filterConfig, currentMixerConfig))
            return true;
    }
    // These areas do not depend on the bus layout, so their flags count under any configuration.
    return SafesOrRecallFilterAnySet(mDCAs) || mOther.AreAnyFiltersSet() || SafesOrRecallFilterAnySet(mSockets) ||
           mIPControllers.AreAnyFiltersSet() || mDynamicsProcessors.AreAnyFiltersSet();
}

bool cDedodUriSceneSafesOrRecallFilter::GetInputSceneSafeAreAllFiltersSet(
    int input, const sMixerConfigurationSettings& currentMixerConfig,
    const sInputConfigurationSettings& inputConfig) const
{
    // The index is checked before it reaches the array; an input that does not exist is reported
    // as not protected.
    if (input < 0 || input >= cNumberOfInputs)
        return false;
    // Inputs keep their number whatever the bus layout, so the record is found without a key.
    return mInputs[input].AreAllFiltersSet(mMixerConfiguration, currentMixerConfig,
                                           inputConfig.IsInputStereo(static_cast<UBYTE>(input)));
}

bool cDedodUriSceneSafesOrRecallFilter::GetFXReturnSceneSafeAreAllFiltersSet(
    int fxReturn, const sMixerConfigurationSettings& currentMixerConfig) const
{
    if (fxReturn < 0 || fxReturn >= cNumberOfFXReturns)
        return false;
    return mFXReturns[fxReturn].AreAllFiltersSet(mMixerConfiguration, currentMixerConfig);
}

bool cDedodUriSceneSafesOrRecallFilter::GetMixSceneSafeAreAllFiltersSet(
    int mix, const sMixerConfigurationSettings& currentMixerConfig,
    const sInputConfigurationSettings& inputConfig) const
{
    if (mix < 0 || mix >= cNumberOfMixes)
        return false;
    const sMixerConfigurationSettings& filterConfig = mMixerConfiguration;
    // The caller's mix number belongs to the current configuration, and the key carries it over to
    // the stored one.
    const sChannelStripKey key = currentMixerConfig.GetChannelStripKeyFromMixNumber(static_cast<UBYTE>(mix));
    int bus;
    // A bus unknown to the stored configuration has no flags made for it, so it cannot be reported
    // as fully protected.
    if (!SafeBus::FindBus(filterConfig, key, bus))
        return false;
    return mMixes[mix].AreAllFiltersSet(key, filterConfig, currentMixerConfig) &&
           SafesOrRecallFilterSendsToBusSafe(*this, mix, key, currentMixerConfig, inputConfig);
}

bool cDedodUriSceneSafesOrRecallFilter::GetFXSendSceneSafeAreAllFiltersSet(
    int fx, const sMixerConfigurationSettings& currentMixerConfig, const sInputConfigurationSettings& inputConfig) const
{
    if (fx < 0 || fx >= cNumberOfFXSends)
        return false;
    const sMixerConfigurationSettings& filterConfig = mMixerConfiguration;
    const sChannelStripKey key = currentMixerConfig.GetChannelStripKeyFromFXNumber(static_cast<UBYTE>(fx));
    // The first lookup only establishes that the stored configuration has this send; the second
    // gives its current mix number, which the scan of the sources needs.
    int filterBus, bus;
    if (!SafeBus::FindBus(filterConfig, key, filterBus) || !SafeBus::FindBus(currentMixerConfig, key, bus))
        return false;
    return mFXSends[fx].AreAllFiltersSet() &&
           SafesOrRecallFilterSendsToBusSafe(*this, bus, key, currentMixerConfig, inputConfig);
}

bool cDedodUriSceneSafesOrRecallFilter::GetDCASceneSafeAreAllFiltersSet(
    int dca, const sMixerConfigurationSettings& currentMixerConfig,
    const sInputConfigurationSettings& inputConfig) const
{
    // The range tests come first, so an index outside 0 to 31 ends here without touching mDCAs.
    if (dca < 0 || dca >= cNumberOfDCAs || !mDCAs[dca].AreAllFiltersSet())
        return false;
    const sMixerConfigurationSettings& filterConfig = mMixerConfiguration;
    for (int input = 0; input < cNumberOfInputs; ++input)
    {
        // Besides its own flags, the DCA needs its membership flag set in each channel that could
        // belong to it. For dca 26 that is the flag of the third mute group, as mute groups start
        // at 24.
        if (!SafesOrRecallFilterIsRightInput(inputConfig, input) && !mInputs[input].GetDCAOrMuteGroup(dca))
            return false;
    }
    for (int fxReturn = 0; fxReturn < cNumberOfFXReturns; fxReturn += 2)
    {
        if (!mFXReturns[fxReturn].GetDCAOrMuteGroup(dca))
            return false;
    }
    const int fxSends = currentMixerConfig.mNumberOfMonoFXSends + currentMixerConfig.mNumberOfStereoFXSends;
    for (int fx = 0; fx < fxSends && fx < cNumberOfFXSends; ++fx)
    {
        const sChannelStripKey key = currentMixerConfig.GetChannelStripKeyFromFXNumber(static_cast<UBYTE>(fx));
        int bus;
        // A send missing from the stored configuration is passed over here and does not fail the
        // test, unlike in the whole-channel tests of a mix or an FX send.
        if (!SafeBus::FindBus(filterConfig, key, bus))
            continue;
        // FX numbers shift with the count of mono sends, which come first: the first stereo send
        // is number 4 after four mono sends but 6 after six. The record is therefore looked up by
        // the stored configuration's number.
        const int filterFX = filterConfig.GetFXNumberFromChannelStripKey(key);
        // A number past the last record has no flag to ask for and is passed over.
        if (filterFX < cNumberOfFXSends && !mFXSends[filterFX].GetDCAOrMuteGroup(dca))
            return false;
    }
    for (int mix = 0; mix < cNumberOfMixes; ++mix)
    {
        if (SafeBus::IsRightMember(currentMixerConfig, mix))
            continue;
        const sChannelStripKey key = currentMixerConfig.GetChannelStripKeyFromMixNumber(static_cast<UBYTE>(mix));
        // FX sends also have mix numbers, but their membership flags are kept in mFXSends and were
        // tested in the loop above.
        if (key.mType == eChannelStripMonoFXSend || key.mType == eChannelStripStereoFXSend)
            continue;
        int bus;
        // The records are ordered by the stored configuration's mix numbers, so the number found
        // there picks the record. A mix it does not know is passed over, like an unknown FX send.
        if (SafeBus::FindBus(filterConfig, key, bus) && !mMixes[bus].GetDCAOrMuteGroup(dca))
            return false;
    }
    return true;
}
