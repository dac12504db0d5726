// What the audio core passes on after construction: inserts, external-input
// mutes, FX short sends and returns, expander status, scene filters, the
// offline switch and channel names and colours.

#include "DedodUri/Core/AudioCore/cAudioCorePartFactory.h"
#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "ZEMCommon/cNameColourManager.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

namespace AudioCoreNameColourFilters
{
// The name and colour flags of one manager's channels in a scene filter:
// inputs (a stereo pair's right channel follows its left one in a recall
// filter and is left out of an update scope), FX returns by their left
// entries, groups, auxes, mains and matrices by their mix numbers in the
// configuration, FX sends by FX number (mono first) and DCAs. The monitor
// channels have no flags.
class cManagerFlags : public iNameColourFilter
{
public:
    // The filter and both configurations are held by reference, so an instance must not outlive
    // them. HandNameColourFlags builds one for each manager and uses it within a single pass of
    // its loop.
    cManagerFlags(const cDedodUriSceneSafesOrRecallFilter& filter, const sMixerConfigurationSettings& mixes,
                  const sInputConfigurationSettings& inputs, int manager, bool recall)
        : mFilter(filter)
        , mMixes(mixes)
        , mInputs(inputs)
        , mManager(manager)
        , mRecall(recall)
    {
    }

    // The channel counts in the numbering of the manager given at construction, so each case
    // converts it to a filter entry and checks its range. A channel without an entry answers false
    // rather than failing.
    bool IsNameColourMarked(UBYTE channel) const override
    {
        using namespace AudioCore;
        const int monoFXSends = mMixes.mNumberOfMonoFXSends;
        const int fxSends = monoFXSends + mMixes.mNumberOfStereoFXSends;
        switch (mManager)
        {
        case eNameColourInput:
            if (channel >= cDedodUriSceneSafesOrRecallFilter::cNumberOfInputs)
                return false;
            // With inputs 4 and 5 paired, channel 5 answers with the flag of entry 4 on a recall
            // and with false for an update. Channel 4 falls through to its own entry in both
            // cases.
            if (channel % 2 == 1 && mInputs.IsInputStereo(channel))
                return mRecall && mFilter.mInputs[channel - 1].mNameColour;
            return mFilter.mInputs[channel].mNameColour;
        case eNameColourFXReturn:
            // Channel 3 reads entry 6, the left one of its pair. The product is an int, so
            // doubling a high channel number cannot wrap round into a valid index.
            return 2 * channel < cDedodUriSceneSafesOrRecallFilter::cNumberOfFXReturns &&
                   mFilter.mFXReturns[2 * channel].mNameColour;
        case eNameColourMonoFXSend:
            // FX numbers beyond the configured sends keep their entries on the mono channels.
            return (channel < monoFXSends || channel >= fxSends) &&
                   channel < cDedodUriSceneSafesOrRecallFilter::cNumberOfFXSends &&
                   mFilter.mFXSends[channel].mNameColour;
        case eNameColourStereoFXSend:
            return monoFXSends + channel < fxSends && mFilter.mFXSends[monoFXSends + channel].mNameColour;
        case eNameColourDCA:
            return channel < cDedodUriSceneSafesOrRecallFilter::cNumberOfDCAs && mFilter.mDCAs[channel].mNameColour;
        case eNameColourMonitor:
            return false;
        default:
        {
            // The remaining managers share one path: the manager table gives the strip type, and
            // the configuration turns type and channel into a mix number. The existence test comes
            // first, so a mix number is asked for only when the configuration has that channel.
            const auto type = static_cast<eChannelStripType>(cNameColourManagers[mManager].mStripType);
            if (!mMixes.DoesMixChannelExist(type, channel))
                return false;
            const UBYTE mix = mMixes.GetNumberOfMixChannel(type, channel);
            return mix < cDedodUriSceneSafesOrRecallFilter::cNumberOfMixes && mFilter.mMixes[mix].mNameColour;
        }
        }
    }

private:
    const cDedodUriSceneSafesOrRecallFilter& mFilter;
    const sMixerConfigurationSettings& mMixes;
    const sInputConfigurationSettings& mInputs;
    int mManager;
    bool mRecall;
};
}

// A number for which GetInputChannel finds no channel is dropped without a report. The other
// insert and external-input calls below treat a missing channel in the same way.
void cAudioCoreQZ::AssignInputInsert1(UBYTE input, bool assigned, bool isFX)
{
    if (iAudioCoreInputChannel* channel = GetInputChannel(input))
        channel->AssignInsert1(assigned, isFX);
}

void cAudioCoreQZ::AssignInputInsert2(UBYTE input, bool assigned, bool isFX)
{
    if (iAudioCoreInputChannel* channel = GetInputChannel(input))
        channel->AssignInsert2(assigned, isFX);
}

void cAudioCoreQZ::AssignMixInsert(UBYTE mix, bool assigned, bool isFX)
{
    if (iAudioCoreMixChannel* channel = GetMixChannel(mix))
        channel->AssignInsert(assigned, isFX);
}

void cAudioCoreQZ::MuteExternalInput(UBYTE mix, SWORD level)
{
    if (iAudioCoreMixChannel* channel = GetMixChannel(mix))
        channel->MuteExternalInput(level);
}

void cAudioCoreQZ::UnMuteExternalInput(UBYTE mix)
{
    if (iAudioCoreMixChannel* channel = GetMixChannel(mix))
        channel->UnMuteExternalInput();
}

// Only the channel selectors hear of a change before it is made; the mapper and the expander input
// are told once it is complete, in DravexDeviceStatusChanged.
void cAudioCoreQZ::DravexDeviceStatusChanging(UBYTE device)
{
    if (mChannelSelectorManager)
        mChannelSelectorManager->DravexDeviceStatusChanging(device);
}

void cAudioCoreQZ::DravexDeviceStatusChanged(UBYTE device)
{
    if (mChannelSelectorManager)
        mChannelSelectorManager->DravexDeviceStatusChanged(device);
    if (mChannelMapper)
        mChannelMapper->DravexDeviceStatusChanged(device);
    // This part is told that something changed but not which device, unlike the two before it.
    if (mExpanderAnalogueInput)
        mExpanderAnalogueInput->DravexDeviceStatusChanged();
}

void cAudioCoreQZ::LoadOfflineDravexDevice(UBYTE position)
{
    if (mExpanderDeviceManager)
        mExpanderDeviceManager->LoadOfflineDravexDevice(position);
}

void cAudioCoreQZ::FXHasShortReturn(UBYTE unit, bool on)
{
    if (mFXReturnMixer)
        mFXReturnMixer->TurnOnShortReturn(unit, on);
}

void cAudioCoreQZ::FXHasShortSend(UBYTE unit, bool on)
{
    if (mFXSendMixer)
        mFXSendMixer->TurnOnShortSend(unit, on);
}

// The range test stands before the array access, so a unit number past the last FX unit is
// ignored, as is a unit without a manager.
void cAudioCoreQZ::FXIsInserted(UBYTE unit, bool inserted)
{
    // A unit that is not inserted has its wet/dry bypassed.
    if (unit < AudioCore::cNumberOfFXUnits && mFXManagers[unit])
        mFXManagers[unit]->BypassWetDry(!inserted);
}

void cAudioCoreQZ::SetRecallFilters(cDedodUriSceneSafesOrRecallFilter& filter)
{
    // The DCA object and the mixers read this copy at every recall; the
    // channels hand their blocks the safe flags of their entries. The global
    // safes hold on every recall: the scene's filter is ORed into a copy of them.
    const cDedodUriSceneSafesOrRecallFilter* safes = mSceneSafeManager ? mSceneSafeManager->GetSceneSafes() : nullptr;
    // The caller may pass the core's own filter back in. Copying the safes over it first would
    // then wipe the scene's flags before they could be merged, so here the safes are ORed in
    // place.
    if (&filter == mRecallFilter.get())
    {
        if (safes)
            mRecallFilter->Or(*safes);
    }
    else if (safes)
    {
        *mRecallFilter = *safes;
        // The safes are copied first and the scene's flags added to the copy, so the safe
        // manager's own record stays as it was and an entry marked in either one is safed.
        mRecallFilter->Or(filter);
    }
    else
        *mRecallFilter = filter;
    using tFilter = cDedodUriSceneSafesOrRecallFilter;
    // The loops below index the filter's arrays with the core's channel counts, so the sizes must
    // agree. A mismatch stops the build instead of reading past an array.
    static_assert(tFilter::cNumberOfInputs == AudioCore::cNumberOfInputs, "one filter entry per input channel");
    static_assert(tFilter::cNumberOfMixes == AudioCore::cNumberOfMixes, "one filter entry per mix channel");
    // The right channel of a stereo pair is safed with its left one.
    for (int n = 0; n < AudioCore::cNumberOfInputs; ++n)
        if (mInputChannels[n])
        {
            // For a pair on inputs 6 and 7, channel 7 is handed entry 6, whatever its own entry
            // holds. Without the pairing, channel 7 gets entry 7.
            const bool rightOfPair = n % 2 == 1 && mInputConfiguration.IsInputStereo(UBYTE(n));
            mInputChannels[n]->RecallFilterChanged(mRecallFilter->mInputs[rightOfPair ? n - 1 : n]);
        }
    for (int m = 0; m < AudioCore::cNumberOfMixes; ++m)
        if (mMixChannels[m])
            mMixChannels[m]->RecallFilterChanged(mRecallFilter->mMixes[m]);
    // From here on the merged filter is handed out, so the safes must already be in it.
    // HandSingleRecallFlags takes no argument and reads mRecallFilter directly.
    HandNameColourFlags(*mRecallFilter, true);
    HandSingleRecallFlags();
    if (mDynamicsManager)
        mDynamicsManager->SetRecallFilter(mRecallFilter->mDynamicsProcessors);
}

// Hands out the flags that belong to single objects rather than to channels. It works from
// mRecallFilter as it stands, so it has to run after the merge in SetRecallFilters. Parts that
// were not created are skipped.
void cAudioCoreQZ::HandSingleRecallFlags()
{
    using namespace AudioCore;
    const cDedodUriSceneSafesOrRecallFilter& filter = *mRecallFilter;
    for (int slot = 0; slot < cNumberOfSendSlots; ++slot)
    {
        iAudioCoreSendSourceSelect* select = mSendSourceSelects[slot];
        if (!select)
            continue;
        // A slot names the mix or the FX send whose flag covers it, and a valid mix wins. With
        // mMix at -1 and mFXSend at 2, the flag comes from mFXSends[2]. If neither is in range the
        // select is handed false, which replaces any flag from an earlier recall.
        const sSendSelectSafe& safe = mSendSelectSafes[slot];
        bool flag = false;
        if (safe.mMix >= 0 && safe.mMix < cDedodUriSceneSafesOrRecallFilter::cNumberOfMixes)
            flag = filter.mMixes[safe.mMix].mSendSourceSelect;
        else if (safe.mFXSend >= 0 && safe.mFXSend < cDedodUriSceneSafesOrRecallFilter::cNumberOfFXSends)
            flag = filter.mFXSends[safe.mFXSend].mSendSourceSelect;
        select->SetRecallFilter(flag);
    }
    if (mDirectOutputGlobal)
        mDirectOutputGlobal->SetRecallFilter(filter.mOther.mGlobalDirectOutputSource);
    static_assert(cNumberOfFXReturns <= cDedodUriSceneSafesOrRecallFilter::cNumberOfFXUnits,
                  "the EQ of each FX return is safed with its unit");
    // The left and right EQ of a return share the flag of the unit with the same number, so the
    // two sides are recalled or kept together. Either driver may be absent.
    for (int a = 0; a < cNumberOfFXReturns; ++a)
        for (iAudioCoreRecallFiltered* driver : {mFXReturnPEQLeft[a], mFXReturnPEQRight[a]})
            if (driver)
                driver->SetRecallFilter(filter.mFX[a].mFXPEQ);
    if (mTalkbackHPF)
        mTalkbackHPF->SetRecallFilter(filter.mOther.mTalkbackHPF);
    if (mGanging)
        mGanging->SetSceneSafe(filter.mOther.mGanging);
    // "Output Socket Polarity" belongs to the channel mapper, which hands it its flag.
    if (mChannelMapper)
        mChannelMapper->SetRecallFilter(filter.mOther.GetChannelMapperFilter(), filter.mOther.mOutputPolarity);
}

// Unlike the recall filter, the update scope is taken as given: the global safes are not merged
// into it.
void cAudioCoreQZ::SetUpdateFilters(cDedodUriSceneSafesOrRecallFilter& filter)
{
    // When the caller passes the core's own update filter there is nothing to copy, but the
    // managers are still reset and handed their flags again.
    if (&filter != mUpdateFilter)
        *mUpdateFilter = filter;
    // A new update scope starts from nothing selected.
    for (iAudioCoreNameColourManager* manager : mNameColourManagers)
        if (manager)
            manager->ResetUpdateFilters();
    // This must follow the reset above, which would otherwise clear the selection just made.
    // Passing false leaves the right channels of stereo input pairs out of the scope.
    HandNameColourFlags(*mUpdateFilter, false);
}

void cAudioCoreQZ::HandNameColourFlags(const cDedodUriSceneSafesOrRecallFilter& filter, bool recall)
{
    for (int i = 0; i < AudioCore::cNumberOfNameColourManagers; ++i)
    {
        iAudioCoreNameColourManager* manager = mNameColourManagers[i];
        if (!manager)
            continue;
        // The adapter lives for one pass of the loop, so a manager has to take the flags it needs
        // during the call and must not keep the reference.
        const AudioCoreNameColourFilters::cManagerFlags flags(filter, mMixerConfiguration, mInputConfiguration, i,
                                                              recall);
        if (recall)
            manager->SetRecallFilters(flags);
        else
            manager->SetUpdateFilters(flags);
    }
}

// Passes the switch to each part that exists, in both directions. The core keeps no copy of the
// state here, so a part created later does not learn it from this call.
void cAudioCoreQZ::SetHardwareOffline(bool offline)
{
    if (mChannelMapper)
        mChannelMapper->SetHardwareOffline(offline);
    if (mExpanderAnalogueInput)
        mExpanderAnalogueInput->SetHardwareOffline(offline);
    if (mMicPreDriver)
        mMicPreDriver->SetHardwareOffline(offline);
    for (iAudioCoreInputChannel* channel : mInputChannels)
        if (channel)
            channel->SetOffline(offline);
    for (iAudioCoreMixChannel* channel : mMixChannels)
        if (channel)
            channel->SetOffline(offline);
    if (mDCAs)
        mDCAs->SetOffline(offline);
}

// Entry i of the table describes manager i, so the two arrays must stay in the same order. Entries
// without a strip type are skipped and cannot be reached by type. The first entry of the right
// type decides: a number beyond its channels gives null, which spares the callers a range check of
// their own.
iAudioCoreNameColourManager* cAudioCoreQZ::NameColourManagerFor(eChannelStripType type, UBYTE number) const
{
    using namespace AudioCore;
    for (int i = 0; i < cNumberOfNameColourManagers; ++i)
    {
        const sNameColourManagerEntry& entry = cNameColourManagers[i];
        if (entry.mStripType != eChannelStripNone && entry.mStripType == type)
            return number < entry.Channels() ? mNameColourManagers[i] : nullptr;
    }
    return nullptr;
}

// While the main is stereo, 1 is read as 0 and 5 as 4, before the manager is looked up. The
// mapping applies to reading names only; SetChannelName and the colour calls use the number as
// given. The result is null when no manager covers the channel, so callers must test it.
const char* cAudioCoreQZ::GetChannelName(eChannelStripType type, UBYTE number)
{
    // The two sides of a stereo main share the left side's name.
    if (type == eChannelStripMain && mMixerConfiguration.mMainLRStereo && (number == 1 || number == 5))
        --number;
    iAudioCoreNameColourManager* manager = NameColourManagerFor(type, number);
    return manager ? manager->GetChannelName(number) : nullptr;
}

void cAudioCoreQZ::SetChannelName(eChannelStripType type, UBYTE number, const char* name)
{
    if (iAudioCoreNameColourManager* manager = NameColourManagerFor(type, number))
        manager->SetChannelName(number, name);
}

// Returns 0 when no manager covers the channel, which a caller cannot tell from a channel whose
// colour is 0.
UBYTE cAudioCoreQZ::GetChannelColour(eChannelStripType type, UBYTE number)
{
    iAudioCoreNameColourManager* manager = NameColourManagerFor(type, number);
    return manager ? manager->GetChannelColour(number) : 0;
}

void cAudioCoreQZ::SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour)
{
    // cHighestColour itself is accepted. Anything above it is dropped and the channel keeps its
    // colour.
    if (colour > AudioCore::cHighestColour)
        return;
    if (iAudioCoreNameColourManager* manager = NameColourManagerFor(type, number))
        manager->SetChannelColour(number, colour);
}
