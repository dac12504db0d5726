// What the audio core passes on after construction: inserts, external-input
// mutes, FX short sends and returns, expander status, scene filters, the
// offline switch and channel names and colours.

#include "DedodUri/Core/cAudioCorePartFactory.h"
#include "DedodUri/Core/cAudioCoreQZ.h"

// A channel that GetInputChannel does not provide is skipped silently, so callers need no check of
// their own. The other per-channel calls follow the same pattern.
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

void cAudioCoreQZ::DravexDeviceStatusChanging(UBYTE device)
{
    if (mChannelSelectorManager)
        mChannelSelectorManager->DravexDeviceStatusChanging(device);
}

// The selector manager is told first, then the mapper, then the expander's analogue inputs. The
// last gets no device number. Each object is optional and its absence does not stop the others
// from being told.
void cAudioCoreQZ::DravexDeviceStatusChanged(UBYTE device)
{
    if (mChannelSelectorManager)
        mChannelSelectorManager->DravexDeviceStatusChanged(device);
    if (mChannelMapper)
        mChannelMapper->DravexDeviceStatusChanged(device);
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

// The range test has to come before the array access, as && evaluates left to right; a unit number
// past the end would otherwise read outside mFXManagers.
void cAudioCoreQZ::FXIsInserted(UBYTE unit, bool inserted)
{
    // A unit that is not inserted has its wet/dry bypassed.
    if (unit < AudioCore::cNumberOfFXUnits && mFXManagers[unit])
        mFXManagers[unit]->BypassWetDry(!inserted);
}

void cAudioCoreQZ::SetRecallFilters(cDedodUriSceneSafesOrRecallFilter&)
{
    // The entries of the filter block reach their objects once the block and
    // its receivers are built; until then there is nothing to protect.
}

void cAudioCoreQZ::SetUpdateFilters(cDedodUriSceneSafesOrRecallFilter&)
{
    // A new update scope starts from nothing selected.
    for (iAudioCoreNameColourManager* manager : mNameColourManagers)
        if (manager)
            manager->ResetUpdateFilters();
}

// Passes the same state to the objects in a fixed order: mapper, input drivers, input channels,
// mix channels, DCAs. Absent ones are skipped, so a partly built core can be switched too.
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

// Index i links the constant table to mNameColourManagers, so both must keep the same order. The
// first entry of the wanted type decides: if it has 16 channels, number 15 gives its manager and
// 16 gives null, without looking at later entries. Entries marked eChannelStripNone never match,
// even when that type is asked for.
iAudioCoreNameColourManager* cAudioCoreQZ::NameColourManagerFor(eChannelStripType type, UBYTE number) const
{
    using namespace AudioCore;
    for (int i = 0; i < cNumberOfNameColourManagers; ++i)
    {
        const sNameColourManagerEntry& entry = cNameColourManagers[i];
        if (entry.mStripType != eChannelStripNone && entry.mStripType == type)
            return number < entry.mChannels ? mNameColourManagers[i] : nullptr;
    }
    return nullptr;
}

// With a stereo main, number 1 reads the name of 0 and number 5 that of 4; other numbers and types
// are read as given. The result is null when no manager covers the number.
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

// Returns 0 when no manager covers the channel, which a caller cannot tell apart from a stored
// colour 0.
UBYTE cAudioCoreQZ::GetChannelColour(eChannelStripType type, UBYTE number)
{
    iAudioCoreNameColourManager* manager = NameColourManagerFor(type, number);
    return manager ? manager->GetChannelColour(number) : 0;
}

// A colour above the highest is ignored, not clamped, so the channel keeps the colour it had. The
// highest value itself is accepted.
void cAudioCoreQZ::SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour)
{
    if (colour > AudioCore::cHighestColour)
        return;
    if (iAudioCoreNameColourManager* manager = NameColourManagerFor(type, number))
        manager->SetChannelColour(number, colour);
}
