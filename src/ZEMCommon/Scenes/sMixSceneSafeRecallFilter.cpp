/*
 * Answers whether a mix bus's recall-filter flags cover some or all of its settings, and carries
 * the flags to and from KVNet payloads. Each record belongs to one source bus, and its send arrays
 * are indexed by the destination's mix number in the configuration the flags were made for. The
 * queries therefore look destinations up by channel strip key across the two configurations, and
 * use the bus types to decide which sends count. Copying moves flags to new destination numbers,
 * and a single visitor fixes the payload order for writing and reading.
 */
#include "ZEMCommon/Scenes/sMixSceneSafeRecallFilter.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/SceneSafeBuses.h"

#include <algorithm>

namespace SafeBus = SceneSafeBuses;

namespace
{
bool MixSafeAll(std::initializer_list<bool> flags)
{
    return std::all_of(flags.begin(), flags.end(), [](bool flag) { return flag; });
}
}

void sMixSceneSafeRecallFilter::ResetMixDependentSafes()
{
    // The arrays decay to pointers in this list and lose their size, so each one listed must have
    // cSceneSafeNumberOfBuses elements.
    for (bool* flags : {mSendLevel, mSendOn, mSendPan, mMatrixSendLevel, mMatrixSendOn, mMatrixSendPan})
        std::fill(flags, flags + cSceneSafeNumberOfBuses, false);
}

bool sMixSceneSafeRecallFilter::AreAnyFiltersSet(sChannelStripKey key, const sMixerConfigurationSettings& filterConfig,
                                                 const sMixerConfigurationSettings& currentConfig) const
{
    // These flags count whatever the type of key; the type is consulted only for the sends below.
    if (mExternalInputTrim || mInsert || mPEQ || mComp || mGEQ || mGain || mMute || mImageControls || mMainOn ||
        mIEMWedge || mDelay || mNameColour || mSendSourceSelect)
        return true;
    // The walk follows filterConfig, whose mix numbers index the send arrays. A destination that
    // is gone from currentConfig is skipped, so its leftover flags do not count.
    for (int mix = 0; mix < SafeBus::cNumberOfBuses; ++mix)
    {
        if (SafeBus::IsRightMember(filterConfig, mix))
            continue;
        const sChannelStripKey destination = filterConfig.GetChannelStripKeyFromMixNumber(static_cast<UBYTE>(mix));
        int bus;
        if (!SafeBus::FindBus(currentConfig, destination, bus))
            continue;
        // Only a group's sends to send buses are considered, and pan only where the destination is
        // stereo.
        if (SafeBus::IsGroup(key.mType) && SafeBus::IsSendBus(destination.mType) &&
            (mSendLevel[mix] || mSendOn[mix] || (SafeBus::IsStereoSendBus(destination.mType) && mSendPan[mix])))
            return true;
        if (SafeBus::IsMatrix(destination.mType) &&
            (mMatrixSendLevel[mix] || mMatrixSendOn[mix] ||
             (destination.mType == eChannelStripStereoMatrix && mMatrixSendPan[mix])))
            return true;
    }
    return SceneSafeFlags::AnyMemberships(mDCA, mMuteGroup);
}

bool sMixSceneSafeRecallFilter::AreAllFiltersSet(sChannelStripKey key, const sMixerConfigurationSettings& filterConfig,
                                                 const sMixerConfigurationSettings& currentConfig) const
{
    // These ten flags are required of every bus. Image controls, main on and send source select
    // depend on the bus type and are tested separately.
    if (!MixSafeAll({mExternalInputTrim, mInsert, mPEQ, mComp, mGEQ, mGain, mMute, mIEMWedge, mDelay, mNameColour}))
        return false;
    const bool group = SafeBus::IsGroup(key.mType);
    // A group also needs its image controls flag, and main on unless the present configuration has
    // no main mix.
    if (group && !(mImageControls && (mMainOn || currentConfig.mMainMixMode == eMainMixNone)))
        return false;
    if (SafeBus::IsSendBus(key.mType) && !mSendSourceSelect)
        return false;
    // The walk follows currentConfig here, so each present destination must be covered. A
    // destination at mix 12 now and 10 in filterConfig is judged by the flags at 10.
    for (int mix = 0; mix < SafeBus::cNumberOfBuses; ++mix)
    {
        const sChannelStripKey destination = currentConfig.GetChannelStripKeyFromMixNumber(static_cast<UBYTE>(mix));
        const bool send = group && SafeBus::IsSendBus(destination.mType);
        // A matrix does not feed other matrices, so a matrix key has no matrix sends to check.
        const bool matrix = !SafeBus::IsMatrix(key.mType) && SafeBus::IsMatrix(destination.mType);
        if (!send && !matrix)
            continue;
        int bus;
        // A destination that filterConfig lacks cannot have been flagged, so the bus is not fully
        // covered.
        if (!SafeBus::FindBus(filterConfig, destination, bus))
            return false;
        if (send &&
            !(mSendLevel[bus] && mSendOn[bus] && (!SafeBus::IsStereoSendBus(destination.mType) || mSendPan[bus])))
            return false;
        if (matrix && !(mMatrixSendLevel[bus] && mMatrixSendOn[bus] &&
                        (destination.mType != eChannelStripStereoMatrix || mMatrixSendPan[bus])))
            return false;
    }
    return SceneSafeFlags::AllMemberships(mDCA, mMuteGroup);
}

// Must be called on the record of the source bus, since the flags read are this object's own. The
// source is looked up only to learn whether filterConfig has it; the index into the arrays comes
// from the destination. If either bus is absent there, or the source does not feed that type of
// destination, the result is true.
bool sMixSceneSafeRecallFilter::AreAllMixFiltersSet(sChannelStripKey destinationKey, int sourceMixNumber,
                                                    const sMixerConfigurationSettings& filterConfig,
                                                    const sMixerConfigurationSettings& currentConfig) const
{
    const sChannelStripKey source = currentConfig.GetChannelStripKeyFromMixNumber(static_cast<UBYTE>(sourceMixNumber));
    int sourceBus;
    if (!SafeBus::FindBus(filterConfig, source, sourceBus))
        return true;
    int bus;
    if (SafeBus::IsSendBus(destinationKey.mType) && SafeBus::IsGroup(source.mType))
    {
        if (!SafeBus::FindBus(filterConfig, destinationKey, bus))
            return true;
        return mSendOn[bus] && mSendLevel[bus] && (!SafeBus::IsStereoSendBus(destinationKey.mType) || mSendPan[bus]);
    }
    if (SafeBus::IsMatrix(destinationKey.mType) && !SafeBus::IsMatrix(source.mType))
    {
        if (!SafeBus::FindBus(filterConfig, destinationKey, bus))
            return true;
        return mMatrixSendOn[bus] && mMatrixSendLevel[bus] &&
               (destinationKey.mType != eChannelStripStereoMatrix || mMatrixSendPan[bus]);
    }
    return true;
}

// Copies one destination's flags, pan included even if the destination is mono. Both numbers must
// be 0..63 and are not checked. The matrix sends are left to CopyMatrixSendFlags, so a renumbered
// matrix needs that call instead.
void sMixSceneSafeRecallFilter::CopySendFlags(const sMixSceneSafeRecallFilter& from, int oldBus, int newBus)
{
    mSendLevel[newBus] = from.mSendLevel[oldBus];
    mSendOn[newBus] = from.mSendOn[oldBus];
    mSendPan[newBus] = from.mSendPan[oldBus];
}

void sMixSceneSafeRecallFilter::CopyMatrixSendFlags(const sMixSceneSafeRecallFilter& from, int oldBus, int newBus)
{
    mMatrixSendLevel[newBus] = from.mMatrixSendLevel[oldBus];
    mMatrixSendOn[newBus] = from.mMatrixSendOn[oldBus];
    mMatrixSendPan[newBus] = from.mMatrixSendPan[oldBus];
}

// Adds up to 8 + 2 * 3 * 64 + 2 + 24 + 8 + 3 = 429 flags, matching cMessageLength. A new flag has
// to be added here as well as to the struct, or it will not travel in the message.
template<class Self, class Visit>
void sMixSceneSafeRecallFilter::VisitMessage(Self& self, Visit&& visit)
{
    for (auto* flag : {&self.mExternalInputTrim, &self.mInsert, &self.mPEQ, &self.mComp, &self.mGEQ, &self.mGain,
                       &self.mMute, &self.mImageControls})
        visit(flag, 1);
    // The triples go out as on, level, pan for each bus, which is not the member order of level,
    // on, pan. The struct therefore cannot be copied to the payload as one block.
    SceneSafeFlags::VisitSendTriples(visit, self.mSendOn, self.mSendLevel, self.mSendPan, SafeBus::cNumberOfBuses);
    SceneSafeFlags::VisitSendTriples(visit, self.mMatrixSendOn, self.mMatrixSendLevel, self.mMatrixSendPan,
                                     SafeBus::cNumberOfBuses);
    visit(&self.mMainOn, 1);
    visit(&self.mIEMWedge, 1);
    visit(self.mDCA, cSceneSafeNumberOfDCAs);
    visit(self.mMuteGroup, cSceneSafeNumberOfMuteGroups);
    for (auto* flag : {&self.mDelay, &self.mNameColour, &self.mSendSourceSelect})
        visit(flag, 1);
}

void sMixSceneSafeRecallFilter::WriteMessage(cKVNetWriter& writer) const
{
    VisitMessage(*this, [&writer](const bool* flags, int count) { SceneSafeFlags::Write(writer, flags, count); });
}

// Overwrites every flag of the record, so nothing of its earlier state is merged in.
void sMixSceneSafeRecallFilter::ReadMessage(cKVNetReader& reader)
{
    VisitMessage(*this, [&reader](bool* flags, int count) { SceneSafeFlags::Read(reader, flags, count); });
}
