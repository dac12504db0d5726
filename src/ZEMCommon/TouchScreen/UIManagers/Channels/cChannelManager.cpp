/*
 * Keeps inputs, mixes, FX returns, DCAs and mute groups in one array at fixed offsets, with
 * monitors and MIDI strips in arrays of their own. The constructor fills every slot and links the
 * pairs, and from then on a configuration change only re-syncs the existing objects, so channel
 * pointers stay valid until the destructor. Lookups turn a strip type and number into a slot: mix
 * buses go through the mixer configuration, the other types through fixed arithmetic. List and
 * neighbour queries build on those lookups or on what the channels themselves report.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <algorithm>
#include <functional>

namespace
{
// The engine's configuration now (the default record while there is none).
sMixerConfigurationSettings EngineMixerConfiguration()
{
    sMixerConfigurationSettings mixer;
    cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(mixer);
    return mixer;
}

// Returned by value, so a caller works on one snapshot for its whole pass. Input settings start
// default-constructed and stay so if the source fills in nothing.
sInputConfigurationSettings EngineInputConfiguration()
{
    sInputConfigurationSettings input;
    cProjectUIUtility::GetConfigurationSource().GetInputConfiguration(input);
    return input;
}

// Runs pass as one configuration change of the point manager, or directly without one.
void Reconfigure(cAudioSendReceivePointManager* manager, const std::function<void()>& pass)
{
    if (manager)
        manager->PerformConfigurationChange(pass);
    else
        pass();
}

// Traces the request and returns null, so a range check can use it as the other branch of a
// conditional expression. The count is passed only for the message.
cChannel* Beyond(eChannelStripType type, UBYTE number, int count)
{
    KV_ERR("Channel %d of type %d asked for: the type has %d", int(number), int(type), count);
    return nullptr;
}
} // namespace

cChannelManager::cChannelManager(cAudioSendReceivePointManager* manager, const sMixerConfigurationSettings& mixer,
                                 const sInputConfigurationSettings& input, const sChannelServices& services)
    : mManager(manager)
{
    // The result is not used: a mismatch is traced and construction goes on with the fixed pairs.
    PairsMatch(mixer);
    // Fills count slots from array index first on. The slot index and the channel's own number are
    // separate: numbers run from firstNumber, which is 0 for all kinds but the mute groups.
    auto build = [&](int first, int count, cChannel::eChannelType kind, int firstNumber) {
        for (int i = 0; i < count; ++i)
            mChannels[std::size_t(first + i)] =
                new cChannel(kind, UBYTE(firstNumber + i), manager, mixer, input, services);
    };
    build(cFirstInput, cNumberOfInputs, cChannel::CHANNEL_TYPE_INPUT, 0);
    // Pairing needs both partners to exist, so it follows the build of the whole kind. The count
    // of 128 still fits the UBYTE parameter.
    PairChannels(&mChannels[cFirstInput], cNumberOfInputs);
    build(cFirstMix, cNumberOfMixes, cChannel::CHANNEL_TYPE_MIX, 0);
    PairChannels(&mChannels[cFirstMix], cNumberOfMixes);
    build(cFirstFXReturn, cNumberOfFXReturns, cChannel::CHANNEL_TYPE_FX_RETURN, 0);
    PairChannels(&mChannels[cFirstFXReturn], cNumberOfFXReturns);
    build(cFirstDCA, cNumberOfDCAs, cChannel::CHANNEL_TYPE_DCA, 0);
    // Mute groups are numbered from cChannel::cFirstMuteGroup, not from 0, while their slots
    // follow directly after the DCAs. DCAs and mute groups are not paired.
    build(cFirstMuteGroup, cNumberOfMuteGroups, cChannel::CHANNEL_TYPE_MUTE_GROUP, cChannel::cFirstMuteGroup);
    for (int i = 0; i < cNumberOfMonitors; ++i)
        mMonitors[std::size_t(i)] =
            new cChannel(cChannel::CHANNEL_TYPE_MONITOR, UBYTE(i), manager, mixer, input, services);
    // Starts at the second monitor, so monitors 1 and 2 become partners and monitor 0, the wedge,
    // stays without one.
    PairChannels(&mMonitors[1], 2);
    for (int i = 0; i < cNumberOfMIDIStrips; ++i)
        mMIDIStrips[std::size_t(i)] =
            new cChannel(cChannel::CHANNEL_TYPE_MIDI, UBYTE(i), manager, mixer, input, services);
}

// The arrays hold owning raw pointers, so each slot is deleted here and set to null behind it. A
// channel kind added to the constructor needs its own drop call here.
cChannelManager::~cChannelManager()
{
    auto drop = [](cChannel** channels, int count) {
        for (int i = 0; i < count; ++i)
        {
            delete channels[i];
            channels[i] = nullptr;
        }
    };
    drop(&mChannels[cFirstInput], cNumberOfInputs);
    drop(&mChannels[cFirstMix], cNumberOfMixes);
    drop(&mChannels[cFirstDCA], cNumberOfDCAs);
    drop(&mChannels[cFirstMuteGroup], cNumberOfMuteGroups);
    drop(mMonitors.data(), cNumberOfMonitors);
    drop(&mChannels[cFirstFXReturn], cNumberOfFXReturns);
    drop(mMIDIStrips.data(), cNumberOfMIDIStrips);
}

void cChannelManager::PairChannels(cChannel** channels, UBYTE count)
{
    // The bound is i + 1, so with an odd count the last channel is left unpaired instead of
    // reading past the end. A count of 5 pairs (0, 1) and (2, 3) and leaves 4 alone.
    for (int i = 0; i + 1 < count; i += 2)
    {
        channels[i]->SetPairedChannel(channels[i + 1]);
        channels[i + 1]->SetPairedChannel(channels[i]);
    }
}

// Walks the mixes in order and looks for the first half of each stereo bus, which must have an
// even number because the partners were fixed at construction. One mono bus on mix 0 followed by a
// stereo bus on mixes 1 and 2 fails at mix 1.
bool cChannelManager::PairsMatch(const sMixerConfigurationSettings& mixer)
{
    sChannelStripKey previous;
    for (int mix = 0; mix < cNumberOfMixes; ++mix)
    {
        const sChannelStripKey key = mixer.GetChannelStripKeyFromMixNumber(UBYTE(mix));
        // Both halves of a stereo bus share a strip key, so a key that differs from the mix before
        // marks the left half. Mix 0 has no predecessor and is tested apart, as its key must not
        // be compared with the default one in previous.
        const bool leftHalf = mixer.IsMixChannelStereo(UBYTE(mix)) && (mix == 0 || key != previous);
        previous = key;
        if (leftHalf && mix % 2 != 0)
        {
            KV_ERR("Stereo mix channel %d of type %d starts on the odd mix %d: the configuration's mono counts "
                   "must be even for the mix channels to pair",
                   int(key.mNumber), int(key.mType), mix);
            // Stops at the first mismatch, so one call traces at most one bus.
            return false;
        }
    }
    return true;
}

void cChannelManager::NewMixerConfiguration(const sMixerConfigurationSettings& mixer,
                                            const sInputConfigurationSettings& input, bool showRestore)
{
    Q_UNUSED(showRestore)
    PairsMatch(mixer);
    cChannel* const* mixes = &mChannels[cFirstMix];
    // The pass captures this function's locals and arguments by reference, so it has to run before
    // the function returns and must not be stored for later.
    Reconfigure(mManager, [&] {
        // Separate loops, not one: no mix is synced while another has yet to release its
        // parentage, and validation sees all 64 in their new state.
        for (int i = 0; i < cNumberOfMixes; ++i)
            mixes[i]->ReleaseAllParentage();
        for (int i = 0; i < cNumberOfMixes; ++i)
            mixes[i]->SyncState(mixer, input, false);
        // Validation is the point manager's work, so without a manager the change ends after the
        // sync.
        if (mManager)
            for (int i = 0; i < cNumberOfMixes; ++i)
                mManager->PerformInitialReceivePointValidation(mixes[i]);
    });
}

void cChannelManager::NewInputConfiguration()
{
    // Both records are read once, before the pass starts, so all 128 inputs are synced against the
    // same settings.
    const sMixerConfigurationSettings mixer = EngineMixerConfiguration();
    const sInputConfigurationSettings input = EngineInputConfiguration();
    cChannel* const* inputs = &mChannels[cFirstInput];
    Reconfigure(mManager, [&] {
        // The same release-then-sync order as for the mixes, but with no validation pass after it.
        for (int i = 0; i < cNumberOfInputs; ++i)
            inputs[i]->ReleaseAllParentage();
        for (int i = 0; i < cNumberOfInputs; ++i)
            inputs[i]->SyncState(mixer, input, false);
    });
}

// ---------------------------------------------------------------------------
// Lists

QList<cChannel*> cChannelManager::GetVisibleChannels(cChannel* const* channels, UBYTE count)
{
    return GetVisibleChannels(channels, count, eChannelStripNone);
}

// None: whatever their strip type.
QList<cChannel*> cChannelManager::GetVisibleChannels(cChannel* const* channels, UBYTE count, eChannelStripType type)
{
    QList<cChannel*> list;
    // Keeps array order. The type tested is the one the channel itself reports, not one looked up
    // in the configuration.
    for (int i = 0; i < count; ++i)
        if (channels[i]->isVisible() && (type == eChannelStripNone || channels[i]->GetChannelStripType() == type))
            list.append(channels[i]);
    return list;
}

QList<cChannel*> cChannelManager::GetAllChannels(cChannel* const* channels, UBYTE count)
{
    QList<cChannel*> list;
    for (int i = 0; i < count; ++i)
        list.append(channels[i]);
    return list;
}

QList<cChannel*> cChannelManager::GetVisibleInputChannels() const
{
    return GetVisibleChannels(&mChannels[cFirstInput], cNumberOfInputs);
}

QList<cChannel*> cChannelManager::GetVisibleMixOutputChannels() const
{
    return GetVisibleChannels(&mChannels[cFirstMix], cNumberOfMixes);
}

// Selects by what the mix channels report about themselves, their visibility and strip type.
// GetAllFXSendChannels goes by the engine's configuration instead, so the two need not agree while
// a change is under way.
QList<cChannel*> cChannelManager::GetVisibleFXSendChannels() const
{
    return GetVisibleChannels(&mChannels[cFirstMix], cNumberOfMixes, eChannelStripMonoFXSend) +
           GetVisibleChannels(&mChannels[cFirstMix], cNumberOfMixes, eChannelStripStereoFXSend);
}

QList<cChannel*> cChannelManager::GetVisibleFXReturnChannels() const
{
    return GetVisibleChannels(&mChannels[cFirstFXReturn], cNumberOfFXReturns);
}

QList<cChannel*> cChannelManager::GetAllInputChannels() const
{
    return GetAllChannels(&mChannels[cFirstInput], cNumberOfInputs);
}

QList<cChannel*> cChannelManager::GetAllMixOutputChannels() const
{
    return GetAllChannels(&mChannels[cFirstMix], cNumberOfMixes);
}

// Looks up one channel per configured bus number, so a stereo send is one entry here and not two
// halves. Each of the two calls reads the engine's configuration anew.
QList<cChannel*> cChannelManager::GetAllFXSendChannels() const
{
    return GetChannels(eChannelStripMonoFXSend) + GetChannels(eChannelStripStereoFXSend);
}

QList<cChannel*> cChannelManager::GetAllFXReturnChannels() const
{
    return GetAllChannels(&mChannels[cFirstFXReturn], cNumberOfFXReturns);
}

QList<cChannel*> cChannelManager::GetDCAChannels() const
{
    return GetAllChannels(&mChannels[cFirstDCA], cNumberOfDCAs);
}

QList<cChannel*> cChannelManager::GetMuteGroupChannels() const
{
    return GetAllChannels(&mChannels[cFirstMuteGroup], cNumberOfMuteGroups);
}

// A fixed pair: the channels are not asked whether they are visible.
QList<cChannel*> cChannelManager::GetVisibleMonitorChannels() const
{
    return {mMonitors[0], mMonitors[1]};
}

QList<cChannel*> cChannelManager::GetMonitorChannels() const
{
    return {mMonitors[0], mMonitors[1], mMonitors[2]};
}

QList<cChannel*> cChannelManager::GetMIDIStripChannels() const
{
    return GetAllChannels(mMIDIStrips.data(), cNumberOfMIDIStrips);
}

QList<cChannel*> cChannelManager::GetChannels(eChannelStripType type) const
{
    if (ChannelTypes::IsMixBus(type))
    {
        // The mains that the main mix mode leaves without a strip are skipped.
        const sMixerConfigurationSettings mixer = EngineMixerConfiguration();
        // Only mains can have gaps in their numbering, so the other buses skip the validity test.
        const bool main = type == eChannelStripMain;
        const int count = mixer.GetNumberOfChannels(type);
        QList<cChannel*> list;
        // 255 is the configuration's answer for a type it does not have, not a count. Without this
        // test the loop would ask for 255 channels.
        if (count == 255)
            return list;
        for (int i = 0; i < count; ++i)
            if (!main || mixer.IsMainChannelStripNumberValid(UBYTE(i)))
                list.append(GetChannel(type, UBYTE(i), mixer));
        return list;
    }
    switch (type)
    {
    case eChannelStripInput:
        // Inputs and FX returns are narrowed to the visible ones, so this list can be shorter than
        // the one from GetAllInputChannels or GetAllFXReturnChannels.
        return GetVisibleInputChannels();
    case eChannelStripFXReturn:
        return GetVisibleFXReturnChannels();
    case eChannelStripDCA:
        return GetDCAChannels();
    case eChannelStripMonoWedge:
        return {mMonitors[0]};
    case eChannelStripStereoIEM:
        // Both halves are listed, although a lookup by key gives only the left one. Stepping to a
        // neighbour relies on the right half being here.
        return {mMonitors[1], mMonitors[2]};
    case eChannelStripMIDI:
        return GetMIDIStripChannels();
    default:
        KV_ERR("Asking for unknown channel type - %d", int(type));
        return {};
    }
}

// Removes the channels of the given type and keeps the rest, in their order. Null entries, which
// GetChannels can produce, are kept as well.
void cChannelManager::FilterChannelsByType(QList<cChannel*>& list, eChannelStripType type) const
{
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [type](const cChannel* channel) { return channel && channel->GetChannelStripType() == type; }),
        list.end());
}

// The result has one entry per key in the same order, with null where a key finds no channel, so
// callers can match the two lists by index. One configuration snapshot serves all keys.
QList<cChannel*> cChannelManager::GetChannels(const QList<sChannelStripKey>& keys) const
{
    const sMixerConfigurationSettings mixer = EngineMixerConfiguration();
    QList<cChannel*> list;
    for (const sChannelStripKey& key : keys)
        list.append(GetChannel(key, mixer));
    return list;
}

// ---------------------------------------------------------------------------
// Lookups

cChannel* cChannelManager::GetChannel(eChannelStripType type, UBYTE number) const
{
    // Reads the engine's configuration on each call. For several lookups, or while a new
    // configuration is being applied, pass the record to the other overload.
    return GetChannel(type, number, EngineMixerConfiguration());
}

cChannel* cChannelManager::GetChannel(eChannelStripType type, UBYTE number,
                                      const sMixerConfigurationSettings& mixer) const
{
    if (ChannelTypes::IsMixBus(type))
    {
        // Existence is checked first, since the mix number is only asked for a bus the
        // configuration holds.
        if (!mixer.DoesMixChannelExist(type, number))
            return nullptr;
        // Translates a number within the bus type into a mix number across all types. A bus on mix
        // 5 is found in slot 128 + 5 = 133.
        const int mix = mixer.GetNumberOfMixChannel(type, number);
        return mix < cNumberOfMixes ? mChannels[std::size_t(cFirstMix + mix)] : Beyond(type, number, cNumberOfMixes);
    }
    switch (type)
    {
    case eChannelStripNone:
        return nullptr;
    case eChannelStripInput:
        return number < cNumberOfInputs ? mChannels[cFirstInput + number] : Beyond(type, number, cNumberOfInputs);
    case eChannelStripFXReturn:
        // A strip covers two channels, and the left one is returned. Strip 3 gives slot 192 + 6 =
        // 198; strip 15 is the last, as 2 * 16 reaches the limit of 32.
        return 2 * number < cNumberOfFXReturns ? mChannels[std::size_t(cFirstFXReturn + 2 * number)]
                                               : Beyond(type, number, cNumberOfFXReturns / 2);
    case eChannelStripDCA:
        // Numbers run on from the DCAs into the mute groups, which works because their slots are
        // adjacent: number 24 gives slot 224 + 24 = 248, the first mute group.
        return number < cNumberOfDCAs + cNumberOfMuteGroups ? mChannels[std::size_t(cFirstDCA + number)]
                                                            : Beyond(type, number, cNumberOfDCAs + cNumberOfMuteGroups);
    case eChannelStripMonoWedge:
        // There is one wedge and one IEM pair, so the number is ignored for both types, and the
        // IEM lookup gives the left half.
        return mMonitors[0];
    case eChannelStripStereoIEM:
        return mMonitors[1];
    case eChannelStripMIDI:
        return number < cNumberOfMIDIStrips ? mMIDIStrips[number] : Beyond(type, number, cNumberOfMIDIStrips);
    default:
        KV_ERR("Asking for unknown channel type - %d", int(type));
        return nullptr;
    }
}

cChannel* cChannelManager::GetPreviousChannel(cChannel* channel) const
{
    if (!channel)
        return nullptr;
    const QList<cChannel*> list = GetChannels(channel->GetChannelStripType());
    const int index = list.indexOf(channel);
    if (index > 0)
        return list[index - 1];
    // Reached at the start of the list or when the channel is not in it. The left IEM half steps
    // back to the wedge; any other channel gets itself, so a result equal to the argument means
    // there is nowhere to go.
    return channel->GetChannelStripType() == eChannelStripStereoIEM ? mMonitors[0] : channel;
}

cChannel* cChannelManager::GetNextChannel(cChannel* channel) const
{
    if (!channel)
        return nullptr;
    const QList<cChannel*> list = GetChannels(channel->GetChannelStripType());
    const int index = list.indexOf(channel);
    if (index >= 0 && index + 1 < list.size())
        return list[index + 1];
    // A channel missing from its own list, such as an input that is no longer visible, moves to
    // the first entry. GetPreviousChannel does not do this.
    if (index < 0 && !list.isEmpty())
        return list[0];
    // The wedge is alone in its list, so its step to the left IEM half is made here. The last
    // channel of any other type returns itself.
    return channel->GetChannelStripType() == eChannelStripMonoWedge ? mMonitors[1] : channel;
}
