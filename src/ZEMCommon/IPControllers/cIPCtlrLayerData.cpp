/*
 * Holds the settings of one layer's switches, LEDs and knobs, and keeps a copy of them in
 * non-volatile storage. The constructor fills the lists with defaults, then either replaces them
 * from storage or, when the stored sentinels don't match, writes the defaults out. After that a
 * new setting is copied into its list and its slot written at once, so the two stay in step. The
 * object owns every setting in its lists; getters lend pointers and fall back to a spare unused
 * setting for a bad index. Separate checks tell whether a setting's channels may be shown.
 */
#include "ZEMCommon/IPControllers/cIPCtlrLayerData.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/IPControllers/cIPCtlrKnobSettings.h"
#include "ZEMCommon/IPControllers/cIPCtlrUtility.h"
#include "ZEMCommon/SoftControls/cSoftControlAssignmentHelpers.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSoftSettingFactory.h"

namespace IPCtlrLayerDataDetail
{
// The setting at index of settings, or null (traced) when index is out of range.
template<typename tSetting>
tSetting* At(const std::vector<tSetting*>& settings, UWORD index)
{
    // The index is unsigned, so one comparison covers the range: with 10 settings, 9 is the last
    // good index and 10 gives null.
    if (index < settings.size())
        return settings[index];
    KV_ERR("Index %d out of bounds", index);
    return nullptr;
}

// Replaces the setting at index with a copy of setting (false, traced, for an index out of range).
template<typename tSetting>
bool Replace(std::vector<tSetting*>& settings, const tSetting* setting, UWORD index)
{
    // A null setting is refused before At is called, so it leaves no trace; only a bad index does.
    if (!setting || !At(settings, index))
        return false;
    // Copy first, delete after: the caller may pass the very setting that is stored at this index,
    // borrowed from a getter, and it must still exist while it is copied.
    tSetting* copy = setting->CreateNewCopy();
    delete settings[index];
    settings[index] = copy;
    return true;
}
} // namespace IPCtlrLayerDataDetail

// The lists must be filled to their full size before the load, because loading deletes and
// replaces entries by index, or writes them all out.
cIPCtlrLayerData::cIPCtlrLayerData(UWORD switches, UWORD leds, UWORD knobs, cNonVolatileStorageManager& storage,
                                   const cSoftControlAssignmentHelpers* helpers, const cSoftSettingFactoryBase& factory,
                                   UWORD lcdViewSwitchIndex)
    : mNumberOfSwitches(switches)
    , mNumberOfLEDs(leds)
    , mNumberOfKnobs(knobs)
    , mHelpers(helpers)
    , mFactory(factory)
{
    for (UWORD i = 0; i < switches; ++i)
        mSwitchSettings.push_back(new cUnusedSoftSetting(eRGBLEDOff));
    for (UWORD i = 0; i < leds; ++i)
        mLEDSettings.push_back(new cUnusedSoftSetting(eRGBLEDOff));
    for (UWORD i = 0; i < knobs; ++i)
        mKnobSettings.push_back(new cIPCtlrContinuousControllerSetting());
    // Only a template on the stack; each list gets its own heap copy, as the destructor deletes
    // the entries of both.
    const cIPCtlrLCDViewSoftSetting lcdView(eSoftFunctionIPCtlrLCDView, eRGBLEDWhite);
    // The index is tested against each list separately, since there may be fewer LEDs than
    // switches. An index beyond both leaves the layer without a default view key.
    if (lcdViewSwitchIndex < switches)
    {
        delete mSwitchSettings[lcdViewSwitchIndex];
        mSwitchSettings[lcdViewSwitchIndex] = lcdView.CreateNewCopy();
    }
    if (lcdViewSwitchIndex < leds)
    {
        delete mLEDSettings[lcdViewSwitchIndex];
        mLEDSettings[lcdViewSwitchIndex] = lcdView.CreateNewCopy();
    }
    // Stored settings take the place of the defaults above, the view key included.
    LoadFromNonVolatileStorage(storage);
    mInvalidSoftSetting = new cUnusedSoftSetting(eRGBLEDOff);
    mInvalidKnobSetting = new cIPCtlrContinuousControllerSetting();
}

cIPCtlrLayerData::~cIPCtlrLayerData()
{
    for (cSoftSetting* setting : mSwitchSettings)
        delete setting;
    for (cSoftSetting* setting : mLEDSettings)
        delete setting;
    for (cIPCtlrContinuousControllerSetting* setting : mKnobSettings)
        delete setting;
    delete mInvalidSoftSetting;
    delete mInvalidKnobSetting;
}

// Claims the storage blocks and then fills either the lists from storage or storage from the
// lists. It must run before any Write method, which rely on the block pointers set here.
void cIPCtlrLayerData::LoadFromNonVolatileStorage(cNonVolatileStorageManager& storage)
{
    mBBStartSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // Each switch has a slot of fixed size whatever its setting's type, so slot i starts at i *
    // cBBSRAMSlotSize. The sizes depend on the counts given to the constructor, and the order of
    // the allocations is part of the stored layout.
    mBBSwitches =
        static_cast<UBYTE*>(storage.AllocateBBSRAM(std::size_t(cSoftSetting::cBBSRAMSlotSize) * mNumberOfSwitches));
    mBBLEDs = static_cast<UBYTE*>(storage.AllocateBBSRAM(std::size_t(cSoftSetting::cBBSRAMSlotSize) * mNumberOfLEDs));
    mBBKnobs = static_cast<UBYTE*>(
        storage.AllocateBBSRAM(std::size_t(cIPCtlrContinuousControllerSetting::cBBSRAMSize) * mNumberOfKnobs));
    mBBEndSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));

    // Both sentinels are checked before a single slot is read, so the factory isn't given slots
    // from a block that was never set up.
    if (storage.AreSentinelsCorrect(mBBStartSentinel, cStartSentinel, mBBEndSentinel, cEndSentinel,
                                    "IP Controller Layer"))
    {
        for (UWORD i = 0; i < mNumberOfSwitches; ++i)
        {
            // The default made by the constructor is freed before its pointer is overwritten;
            // otherwise it would leak.
            delete mSwitchSettings[i];
            mSwitchSettings[i] = mFactory.FromBBSRAM(mBBSwitches + std::size_t(i) * cSoftSetting::cBBSRAMSlotSize);
        }
        for (UWORD i = 0; i < mNumberOfLEDs; ++i)
        {
            delete mLEDSettings[i];
            mLEDSettings[i] = mFactory.FromBBSRAM(mBBLEDs + std::size_t(i) * cSoftSetting::cBBSRAMSlotSize);
        }
        for (UWORD i = 0; i < mNumberOfKnobs; ++i)
        {
            delete mKnobSettings[i];
            mKnobSettings[i] = cIPCtlrCCSettingUtility::FromBBSRAM(
                mBBKnobs + std::size_t(i) * cIPCtlrContinuousControllerSetting::cBBSRAMSize);
        }
        // The lists now match storage, so nothing has to be written back.
        return;
    }
    *mBBStartSentinel = cStartSentinel;
    *mBBEndSentinel = cEndSentinel;
    // Puts the defaults in storage, so that the next start finds slots that go with the sentinels.
    WriteAllToNonVolatileStorage();
}

void cIPCtlrLayerData::WriteAllToNonVolatileStorage()
{
    for (UWORD i = 0; i < mNumberOfSwitches; ++i)
        WriteSwitch(i);
    for (UWORD i = 0; i < mNumberOfLEDs; ++i)
        WriteLED(i);
    for (UWORD i = 0; i < mNumberOfKnobs; ++i)
        WriteKnob(i);
}

// The index isn't checked here: callers pass a loop index or one that Replace has already
// accepted.
void cIPCtlrLayerData::WriteSwitch(UWORD index)
{
    // Starts at 0 for each slot, because the address passed along already points at the slot;
    // switch 3 is written from 3 * cBBSRAMSlotSize.
    UWORD position = 0;
    mSwitchSettings[index]->WriteToBBSRAM(mBBSwitches + std::size_t(index) * cSoftSetting::cBBSRAMSlotSize, position,
                                          cSoftSetting::cBBSRAMSlotSize);
}

void cIPCtlrLayerData::WriteLED(UWORD index)
{
    UWORD position = 0;
    mLEDSettings[index]->WriteToBBSRAM(mBBLEDs + std::size_t(index) * cSoftSetting::cBBSRAMSlotSize, position,
                                       cSoftSetting::cBBSRAMSlotSize);
}

void cIPCtlrLayerData::WriteKnob(UWORD index)
{
    UWORD position = 0;
    mKnobSettings[index]->WriteToBBSRAM(mBBKnobs + std::size_t(index) * cIPCtlrContinuousControllerSetting::cBBSRAMSize,
                                        position, cIPCtlrContinuousControllerSetting::cBBSRAMSize);
}

// Never returns null once construction is done. The pointer is borrowed and stays good only until
// a new setting is stored at the same index, which deletes the old one.
const cSoftSetting* cIPCtlrLayerData::GetSoftSwitchSetting(UWORD index) const
{
    const cSoftSetting* setting = IPCtlrLayerDataDetail::At(mSwitchSettings, index);
    return setting ? setting : mInvalidSoftSetting;
}

const cSoftSetting* cIPCtlrLayerData::GetSoftLEDSetting(UWORD index) const
{
    const cSoftSetting* setting = IPCtlrLayerDataDetail::At(mLEDSettings, index);
    return setting ? setting : mInvalidSoftSetting;
}

// The fallback is a default-constructed knob setting, so callers can read a function from it
// without a null test.
const cIPCtlrContinuousControllerSetting* cIPCtlrLayerData::GetContinuousControllerSetting(UBYTE index) const
{
    const cIPCtlrContinuousControllerSetting* setting = IPCtlrLayerDataDetail::At(mKnobSettings, index);
    return setting ? setting : mInvalidKnobSetting;
}

// Uses the list directly and not the getter, so a bad index gives false and isn't judged by the
// fallback setting.
bool cIPCtlrLayerData::IsSoftSwitchSettingValid(UWORD index) const
{
    const cSoftSetting* setting = IPCtlrLayerDataDetail::At(mSwitchSettings, index);
    return setting && SoftSettingChannelsAreValid(setting);
}

bool cIPCtlrLayerData::IsSoftLEDSettingValid(UWORD index) const
{
    const cSoftSetting* setting = IPCtlrLayerDataDetail::At(mLEDSettings, index);
    return setting && SoftSettingChannelsAreValid(setting);
}

bool cIPCtlrLayerData::IsContinuousControllerSettingValid(UBYTE index) const
{
    const cIPCtlrContinuousControllerSetting* setting = IPCtlrLayerDataDetail::At(mKnobSettings, index);
    return setting && SoftCCSettingChannelsAreValid(setting);
}

// Without helpers there is nothing to ask about hidden channels, so every channel counts as shown.
bool cIPCtlrLayerData::ChannelShown(int type, UBYTE number) const
{
    return !mHelpers || mHelpers->ChannelIsNotHidden(sChannelStripKey(static_cast<eChannelStripType>(type), number));
}

// A setting is valid when none of the channels it uses is hidden; one that uses no channel is
// valid too.
bool cIPCtlrLayerData::SoftSettingChannelsAreValid(const cSoftSetting* setting) const
{
    if (!setting)
        return false;
    sChannelStripKey channel;
    sChannelStripKey destination;
    const int channels = cIPCtlrUtility::GetSoftSettingChannels(*setting, channel, destination);
    if (!mHelpers)
        return true;
    // The count tells which keys were filled in: with 1 only the channel is asked about, with 2
    // the destination as well. With 0 neither is looked at.
    return (channels < 1 || mHelpers->ChannelIsNotHidden(channel)) &&
           (channels < 2 || mHelpers->ChannelIsNotHidden(destination));
}

// Judges a knob setting by the channels its function really uses, so a hidden channel left in an
// unused field doesn't make it invalid.
bool cIPCtlrLayerData::SoftCCSettingChannelsAreValid(const cIPCtlrContinuousControllerSetting* setting) const
{
    if (!setting)
        return false;
    const int function = setting->GetFunction();
    // An unused knob counts as invalid, unlike a switch or LED setting without channels, which
    // passes.
    if (function == eIPCtlrCCUnused)
        return false;
    if (function >= cNumberOfIPCtlrCCFunctions)
        return true;
    const sChannelStripKey first = setting->GetFirstChannel();
    const sChannelStripKey second = setting->GetSecondChannel();
    if (cIPCtlrContinuousControllerSetting::UsesFirstChannel(function) && !ChannelShown(first.mType, first.mNumber))
        return false;
    if (cIPCtlrContinuousControllerSetting::UsesSecondChannel(function) && !ChannelShown(second.mType, second.mNumber))
        return false;
    return true;
}

// Stores a copy, so the caller keeps its own setting. False means nothing changed, neither in the
// list nor in storage.
bool cIPCtlrLayerData::NewSoftSwitchSetting(const cSoftSetting* setting, UWORD index)
{
    if (!IPCtlrLayerDataDetail::Replace(mSwitchSettings, setting, index))
        return false;
    // Only this slot is written, and only after the replacement, since WriteSwitch reads the
    // setting back from the list.
    WriteSwitch(index);
    return true;
}

bool cIPCtlrLayerData::NewSoftLEDSetting(const cSoftSetting* setting, UWORD index)
{
    if (!IPCtlrLayerDataDetail::Replace(mLEDSettings, setting, index))
        return false;
    WriteLED(index);
    return true;
}

bool cIPCtlrLayerData::NewSoftContinuousControllerSetting(const cIPCtlrContinuousControllerSetting* setting,
                                                          UWORD index)
{
    if (!IPCtlrLayerDataDetail::Replace(mKnobSettings, setting, index))
        return false;
    WriteKnob(index);
    return true;
}
