/*
 * Answers whether an input or FX return channel's recall-filter flags cover some or all of its
 * settings, and moves the flags to and from KVNet payloads. Per-bus flags are stored by mix number
 * in the configuration they were made for, so the queries match buses by channel strip key between
 * that configuration and the present one before trusting an index. The input record adds its
 * processing flags to the answers of the shared base record. For messages, one visitor per record
 * lists the flags in payload order and serves both writing and reading.
 */
#include "ZEMCommon/Scenes/sInputSceneSafeRecallFilter.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/SceneSafeBuses.h"

#include <algorithm>
#include <iterator>

namespace SafeBus = SceneSafeBuses;

namespace
{
// An empty list gives true here and false in InputSafeAny.
bool InputSafeAll(std::initializer_list<bool> flags)
{
    return std::all_of(flags.begin(), flags.end(), [](bool flag) { return flag; });
}

bool InputSafeAny(std::initializer_list<bool> flags)
{
    return std::any_of(flags.begin(), flags.end(), [](bool flag) { return flag; });
}
}

// Main on, DCA and mute group flags stay as they are, since they are not indexed by mix number.
void sInputSceneSafeRecallFilterBase::ResetMixDependentSafes()
{
    std::fill(std::begin(mGroupRouting), std::end(mGroupRouting), false);
    std::fill(std::begin(mSendLevel), std::end(mSendLevel), false);
    std::fill(std::begin(mSendOn), std::end(mSendOn), false);
    std::fill(std::begin(mSendPan), std::end(mSendPan), false);
}

// Walks the buses of filterConfig, because the flag arrays are indexed by its mix numbers. The DCA
// and mute group flags count under every configuration.
bool sInputSceneSafeRecallFilterBase::AreAnyFiltersSet(const sMixerConfigurationSettings& filterConfig,
                                                       const sMixerConfigurationSettings& currentConfig) const
{
    if (InputSafeAny({mGain, mMute, mImageControls, mMainOn, mIEMWedge, mNameColour}))
        return true;
    for (int mix = 0; mix < SafeBus::cNumberOfBuses; ++mix)
    {
        // The right member of a pair is passed over, so a flag held only at its index does not
        // count.
        if (SafeBus::IsRightMember(filterConfig, mix))
            continue;
        const sChannelStripKey key = filterConfig.GetChannelStripKeyFromMixNumber(static_cast<UBYTE>(mix));
        // Only the success of the search matters here; the flags are still read at mix. An aux at
        // mix 5 in filterConfig and 9 in currentConfig is judged by the flags at 5.
        int bus;
        if (!SafeBus::FindBus(currentConfig, key, bus))
            continue;
        if (SafeBus::IsGroup(key.mType) && mGroupRouting[mix])
            return true;
        // A pan flag on a send bus that is not stereo is ignored, so on its own it does not make
        // the result true.
        if (SafeBus::IsSendBus(key.mType) &&
            (mSendLevel[mix] || mSendOn[mix] || (SafeBus::IsStereoSendBus(key.mType) && mSendPan[mix])))
            return true;
    }
    return SceneSafeFlags::AnyMemberships(mDCA, mMuteGroup);
}

// Walks the present buses instead, and translates each one back to its index in filterConfig. With
// an aux now at mix 9 and formerly at 5, the flags at 5 must be set.
bool sInputSceneSafeRecallFilterBase::AreAllFiltersSet(const sMixerConfigurationSettings& filterConfig,
                                                       const sMixerConfigurationSettings& currentConfig) const
{
    if (!InputSafeAll({mGain, mMute, mImageControls, mIEMWedge, mNameColour}))
        return false;
    // Without a main mix there is no main assignment to protect, so a cleared main-on flag does
    // not count against the result.
    if (!mMainOn && currentConfig.mMainMixMode != eMainMixNone)
        return false;
    for (int mix = 0; mix < SafeBus::cNumberOfBuses; ++mix)
    {
        const sChannelStripKey key = currentConfig.GetChannelStripKeyFromMixNumber(static_cast<UBYTE>(mix));
        if (!SafeBus::IsGroup(key.mType) && !SafeBus::IsSendBus(key.mType))
            continue;
        // A present bus that filterConfig lacks has no flags that could cover it, so the answer is
        // false.
        int bus;
        if (!SafeBus::FindBus(filterConfig, key, bus))
            return false;
        if (SafeBus::IsGroup(key.mType) && !mGroupRouting[bus])
            return false;
        if (SafeBus::IsSendBus(key.mType) &&
            !(mSendLevel[bus] && mSendOn[bus] && (!SafeBus::IsStereoSendBus(key.mType) || mSendPan[bus])))
            return false;
    }
    return SceneSafeFlags::AllMemberships(mDCA, mMuteGroup);
}

// mixNumber is narrowed to UBYTE, so it has to lie in 0..255 to name the intended mix. A bus that
// filterConfig lacks yields true, unlike in AreAllFiltersSet, and so does a bus that is neither a
// group nor a send bus.
bool sInputSceneSafeRecallFilterBase::AreAllMixFiltersSet(int mixNumber,
                                                          const sMixerConfigurationSettings& filterConfig,
                                                          const sMixerConfigurationSettings& currentConfig) const
{
    const sChannelStripKey key = currentConfig.GetChannelStripKeyFromMixNumber(static_cast<UBYTE>(mixNumber));
    int bus;
    if (!SafeBus::FindBus(filterConfig, key, bus))
        return true;
    if (SafeBus::IsSendBus(key.mType))
        return mSendOn[bus] && mSendLevel[bus] && (!SafeBus::IsStereoSendBus(key.mType) || mSendPan[bus]);
    if (SafeBus::IsGroup(key.mType))
        return mGroupRouting[bus];
    return true;
}

// Neither bus number is checked; both must be 0..63. When several buses are moved, from should be
// a separate copy, or an earlier move may overwrite flags that a later one still has to read.
// Other bus types copy nothing.
void sInputSceneSafeRecallFilterBase::CopyBusFlags(const sInputSceneSafeRecallFilterBase& from, int oldBus, int newBus,
                                                   eChannelStripType type)
{
    if (SafeBus::IsGroup(type))
    {
        mGroupRouting[newBus] = from.mGroupRouting[oldBus];
    }
    else if (SafeBus::IsSendBus(type))
    {
        mSendLevel[newBus] = from.mSendLevel[oldBus];
        mSendOn[newBus] = from.mSendOn[oldBus];
        mSendPan[newBus] = from.mSendPan[oldBus];
    }
}

// Self is deduced as const for writing and non-const for reading, so both directions share one
// order and cannot drift apart. The runs add up to 3 + 64 + 3 * 64 + 2 + 24 + 8 + 1 = 294 flags,
// which is cMessageLength.
template<class Self, class Visit>
void sInputSceneSafeRecallFilterBase::VisitMessage(Self& self, Visit&& visit)
{
    visit(&self.mGain, 1);
    visit(&self.mMute, 1);
    visit(&self.mImageControls, 1);
    visit(self.mGroupRouting, SafeBus::cNumberOfBuses);
    SceneSafeFlags::VisitSendTriples(visit, self.mSendOn, self.mSendLevel, self.mSendPan, SafeBus::cNumberOfBuses);
    visit(&self.mMainOn, 1);
    visit(&self.mIEMWedge, 1);
    visit(self.mDCA, cSceneSafeNumberOfDCAs);
    visit(self.mMuteGroup, cSceneSafeNumberOfMuteGroups);
    visit(&self.mNameColour, 1);
}

void sInputSceneSafeRecallFilterBase::WriteMessage(cKVNetWriter& writer) const
{
    VisitMessage(*this, [&writer](const bool* flags, int count) { SceneSafeFlags::Write(writer, flags, count); });
}

void sInputSceneSafeRecallFilterBase::ReadMessage(cKVNetReader& reader)
{
    VisitMessage(*this, [&reader](bool* flags, int count) { SceneSafeFlags::Read(reader, flags, count); });
}

// With isStereo false, a set stereo image flag alone gives false here, and a cleared one does not
// stop AreAllProcessingFiltersSet from returning true.
bool sInputSceneSafeRecallFilter::AreAnyProcessingFiltersSet(bool isStereo) const
{
    return InputSafeAny({mTrim, mPreampModel, mHPF, mInsert, mPEQ, mGate, mComp, mDelay, mDirectOut}) ||
           (isStereo && mStereoImage);
}

bool sInputSceneSafeRecallFilter::AreAllProcessingFiltersSet(bool isStereo) const
{
    return InputSafeAll({mTrim, mPreampModel, mHPF, mInsert, mPEQ, mGate, mComp, mDelay, mDirectOut}) &&
           (!isStereo || mStereoImage);
}

bool sInputSceneSafeRecallFilter::AreAnyFiltersSet(const sMixerConfigurationSettings& filterConfig,
                                                   const sMixerConfigurationSettings& currentConfig,
                                                   bool isStereo) const
{
    return AreAnyProcessingFiltersSet(isStereo) ||
           sInputSceneSafeRecallFilterBase::AreAnyFiltersSet(filterConfig, currentConfig);
}

bool sInputSceneSafeRecallFilter::AreAllFiltersSet(const sMixerConfigurationSettings& filterConfig,
                                                   const sMixerConfigurationSettings& currentConfig,
                                                   bool isStereo) const
{
    return AreAllProcessingFiltersSet(isStereo) &&
           sInputSceneSafeRecallFilterBase::AreAllFiltersSet(filterConfig, currentConfig);
}

// These ten flags and the 294 of the base make up the 304 of cMessageLength. Changing the order
// changes the payload for both directions.
template<class Self, class Visit>
void sInputSceneSafeRecallFilter::VisitProcessing(Self& self, Visit&& visit)
{
    for (auto* flag : {&self.mTrim, &self.mStereoImage, &self.mPreampModel, &self.mHPF, &self.mInsert, &self.mPEQ,
                       &self.mGate, &self.mComp, &self.mDelay, &self.mDirectOut})
        visit(flag, 1);
}

void sInputSceneSafeRecallFilter::WriteMessage(cKVNetWriter& writer) const
{
    VisitProcessing(*this, [&writer](const bool* flags, int count) { SceneSafeFlags::Write(writer, flags, count); });
    // The base must follow the processing flags, as in ReadMessage. The qualified name is
    // required: without it the method would call itself.
    sInputSceneSafeRecallFilterBase::WriteMessage(writer);
}

void sInputSceneSafeRecallFilter::ReadMessage(cKVNetReader& reader)
{
    VisitProcessing(*this, [&reader](bool* flags, int count) { SceneSafeFlags::Read(reader, flags, count); });
    sInputSceneSafeRecallFilterBase::ReadMessage(reader);
}
