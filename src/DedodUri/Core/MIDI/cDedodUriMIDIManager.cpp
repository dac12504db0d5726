/*
 * Translates between MIDI and the mixers in both directions. Incoming notes, NRPNs and
 * system-exclusive sends only mark values in per-strip pending tables. ActionTick then has
 * UpdateSettingsFromMIDI hand the marked values to the linked mixers, so repeated moves of one
 * control between two ticks collapse into the last. Preamp, name and colour messages skip the
 * tables and act at once. The other way, the Send methods turn mixer changes into MIDI for the
 * local port and the off-node link. Both directions share one strip map, which spans five MIDI
 * channels counted up from the stored base channel.
 */
#include "DedodUri/Core/MIDI/cDedodUriMIDIManager.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "ZEMCommon/cAnalogueInputDriverBase.h"
#include "DedodUri/Core/MIDI/iMillisecondClock.h"
#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"
#include "DedodUri/Core/Mixers/cMixMixer.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <cmath>
#include <cstring>

// EntrypointMessage switches on the header's method constants, so a renumbering on one side only
// has to stop the build instead of misrouting messages.
static_assert(cMIDIManager::cChannelMethod == MIDIManagerProtocol::P_CHANNEL &&
                  cMIDIManager::cOffNodeMethod == MIDIManagerProtocol::P_OFF_NODE &&
                  cMIDIManager::cSecondOffNodeMethod == MIDIManagerProtocol::P_SECOND_OFF_NODE,
              "every MIDI manager answers the methods its header gives");

namespace DedodUriMIDI
{
// The two guard words stand on either side of the stored channel. Changing either value makes the
// constructor treat existing storage as unset and fall back to base channel 0.
constexpr UWORD cFirstSentinel = 0xFEC2;
constexpr UWORD cSecondSentinel = 0x203A;
constexpr const char* cSceneManagerName = SceneManagerProtocol::cName;
// Offsets 0 to 4 from the base channel: inputs, groups, auxes, matrices, and one shared channel
// for FX sends, FX returns, mains and DCAs.
constexpr UBYTE cNumberOfChannelsUsed = 5;
constexpr UBYTE cNumberOfInputs = 128;
constexpr UBYTE cNumberOfFXUnits = 16;
// DCAs from 24 up still take mutes and assignments, but DataEntry refuses them a fader and
// NameOrColourAccepted refuses them a name or colour.
constexpr UBYTE cNumberOfDCAFaders = 24;
// Fader value v from 1 to 127 maps to 18944 + 129 * v, so 1 gives 19073 and 127 gives 35327. Value
// 0 stands apart as word 0, which is off.
constexpr UWORD cGainWordBase = 0x4A00;
constexpr UWORD cGainWordStep = 129;
// A 7-bit value scales linearly over the range and is then added to the base: 0 gives 1280 and 127
// gives 1280 + 14080 = 15360, which fits a signed 16-bit word.
constexpr SWORD cPreampGainBase = 1280;
constexpr float cPreampGainRange = 14080.0f;
// NRPN parameter numbers.
constexpr UBYTE cFaderParameter = 0x17;
// Accepted only for inputs, groups and FX returns.
constexpr UBYTE cMainOnParameter = 0x18;
// Never applied here: DataEntry passes it on to the off-node link and stores nothing.
constexpr UBYTE cPassOnParameter = 0x19;
// One data byte carries both the DCA number and the on/off state; SetPendingDCA unpacks it and
// SendDCAAssign packs it.
constexpr UBYTE cDCAParameter = 0x40;
// System-exclusive message types.
enum eSysexType : UBYTE
{
    // Each request is followed directly by its reply. SysexPreamp depends on that, as it answers
    // with type + 1 (7 gives 8, 10 gives 11), so keep the values consecutive. The reply types are
    // for sending only; ProcessSysex refuses them when they arrive.
    eRequestName = 1,
    eNameReply = 2,
    eSetName = 3,
    eRequestColour = 4,
    eColourReply = 5,
    eSetColour = 6,
    eRequestPad = 7,
    ePadReply = 8,
    eSetPad = 9,
    eRequestPhantom = 10,
    ePhantomReply = 11,
    eSetPhantom = 12,
    eSendLevel = 13,
};
// Layout of a message: bytes 0 to 7 are the header, byte 8 the MIDI channel, byte 9 the type, and
// the data starts at byte 10. The closing 0xF7 follows the data.
constexpr int cSysexHeaderLength = 8;
constexpr int cSysexTypeOffset = 9;
constexpr int cSysexDataOffset = 10;
constexpr int cNameLength = 8;

// Printable ASCII without the dollar sign. A single character outside this set makes
// SysexNameOrColour refuse the whole name.
bool IsNameCharacter(UBYTE c)
{
    return c >= 0x20 && c <= 0x7E && c != '$';
}

// Splits the 7-bit range in half: 63 is off, 64 is on. The feedback sends 0x00 and 0x7F, which
// land clearly on either side.
bool SwitchOn(UBYTE value)
{
    return value >= 64;
}
}

// Restores the base channel from non-volatile storage, then connects itself to the mixers. The
// links must be filled in before this runs, because LinkMixers uses them here; a null mixer link
// is allowed and is skipped.
cDedodUriMIDIManager::cDedodUriMIDIManager(const char* name, const sDedodUriMIDIManagerLinks& links,
                                           cNonVolatileStorageManager& storage)
    : cMIDIManager(name, nullptr, cNumberOfParameters)
    , mLinks(links)
    , mInputs(new sPendingStrip[DedodUriMIDI::cNumberOfInputs])
    , mMixes(new sPendingStrip[cNumberOfMixes])
    , mDCAStrips(new sPendingStrip[cNumberOfDCAs])
    , mFXSends(new sPendingStrip[DedodUriMIDI::cNumberOfFXUnits])
    , mFXReturns(new sPendingStrip[DedodUriMIDI::cNumberOfFXUnits])
    , mClock(&iMillisecondClock::System())
{
    // The allocation order is the storage layout: guard, channel, guard. Keep the order and the
    // sizes, or a channel saved earlier is no longer found in its place.
    mStartGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStoredChannel = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mEndGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // The stored channel is range-checked even when both guards match, since it becomes the base
    // of the strip map. On failure the guards are rewritten together with channel 0, so the next
    // start accepts the block.
    if (!storage.AreSentinelsCorrect(mStartGuard, DedodUriMIDI::cFirstSentinel, mEndGuard,
                                     DedodUriMIDI::cSecondSentinel, GetName()) ||
        *mStoredChannel >= cNumberOfBaseChannels)
    {
        *mStoredChannel = 0;
        *mStartGuard = DedodUriMIDI::cFirstSentinel;
        *mEndGuard = DedodUriMIDI::cSecondSentinel;
    }
    mMIDIChannel = *mStoredChannel;
    SetAsMainMIDIManager();
    CreateAssignments(DedodUriMIDI::cSceneManagerName);
}

// The linked mixers must still exist at this point, because LinkMixers calls each one that is set.
cDedodUriMIDIManager::~cDedodUriMIDIManager()
{
    // The mixers outlive nothing of ours: they must not call back into a manager that is gone.
    LinkMixers(nullptr);
    Unregister();
}

// Makes this manager the one the linked mixers report their changes to, replacing whichever they
// held before.
void cDedodUriMIDIManager::SetAsMainMIDIManager()
{
    LinkMixers(this);
}

// Passing null detaches the mixers, which is how the destructor uses it.
void cDedodUriMIDIManager::LinkMixers(cDedodUriMIDIManager* manager)
{
    if (mLinks.mInputMixer)
        mLinks.mInputMixer->SetMIDIManager(manager);
    if (mLinks.mMixMixer)
        mLinks.mMixMixer->AttachMIDIManager(manager);
    if (mLinks.mDCAs)
        mLinks.mDCAs->AttachMIDIManager(manager);
    if (mLinks.mFXReturnMixer)
        mLinks.mFXReturnMixer->SetMIDIManager(manager);
    if (mLinks.mFXSendMixer)
        mLinks.mFXSendMixer->SetMIDIManager(manager);
}

void cDedodUriMIDIManager::CreateAssignments(const char* name)
{
    CreateAssignmentsUtility(name, cChannelMethod, GetName(), cSceneMethod, true, 0, 0);
}

// Updates the working copy and the stored copy together, so the channel survives a restart. An
// out-of-range channel is logged and becomes 0 instead of being ignored. Later messages are mapped
// against the new base straight away.
void cDedodUriMIDIManager::SetMIDIChannelNumber(UBYTE channel)
{
    if (channel >= cNumberOfBaseChannels)
    {
        KV_ERR("MIDI Channel Out of range");
        channel = 0;
    }
    mMIDIChannel = channel;
    *mStoredChannel = channel;
}

// Handles the channel and scene methods itself and leaves the others to the base class. The
// payload is checked before it is read, so a channel message that is too short changes nothing and
// is not passed on.
void cDedodUriMIDIManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case cChannelMethod:
        if (!RequirePayload(message, 1, "MIDI channel"))
            return;
        SetMIDIChannelNumber(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    case cSceneMethod:
        CurrentSceneNumber(message);
        return;
    default:
        cMIDIManager::EntrypointMessage(message);
        return;
    }
}

// A new tempo subscriber gets the last computed tempo immediately, without waiting for the next
// MIDI clock to produce one.
void cDedodUriMIDIManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (sourceMethod == cTempoMethod)
    {
        SendUWORD(connectionId, handle, destinationMethod, mTempo);
        return;
    }
    cMIDIManager::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

// The receive handlers only mark pending entries; this tick is where those changes reach the
// mixers.
void cDedodUriMIDIManager::ActionTick()
{
    cMIDIManager::ActionTick();
    UpdateSettingsFromMIDI();
}

// Accepts the base channel and the four above it: with a base of 3, channels 3 to 7 pass and 8
// does not.
bool cDedodUriMIDIManager::MIDIChannelIsValid(UBYTE status) const
{
    const UBYTE channel = GetMIDIChannel(status);
    return channel >= mMIDIChannel && channel < mMIDIChannel + DedodUriMIDI::cNumberOfChannelsUsed;
}

// ---- Strip map ----

sChannelStripKey cDedodUriMIDIManager::GetChannelStripKey(UBYTE midiChannel, UBYTE number) const
{
    if (midiChannel < mMIDIChannel || number > 127)
        return {};
    switch (midiChannel - mMIDIChannel)
    {
    case 0:
        return {eChannelStripInput, number};
    case 1:
    case 2:
    case 3:
    {
        static constexpr eChannelStripType cMono[] = {eChannelStripMonoGroup, eChannelStripMonoAux,
                                                      eChannelStripMonoMatrix};
        static constexpr eChannelStripType cStereo[] = {eChannelStripStereoGroup, eChannelStripStereoAux,
                                                        eChannelStripStereoMatrix};
        // Offsets 1, 2 and 3 pick row 0, 1 and 2 of both tables. Numbers 0 to 63 are mono and 64
        // to 95 stereo, so number 70 at offset 2 is stereo aux 6.
        const int row = midiChannel - mMIDIChannel - 1;
        if (number < 64)
            return {cMono[row], number};
        if (number < 96)
            return {cStereo[row], UBYTE(number - 64)};
        return {};
    }
    case 4:
        // Five ranges share this channel, each starting where the last one ends. Number 20 is
        // stereo FX send 4, 50 is main 2 and 60 is DCA 6. Moving a boundary means changing the
        // matching offset in GetNoteNumberForChannel.
        if (number < 16)
            return {eChannelStripMonoFXSend, number};
        if (number < 32)
            return {eChannelStripStereoFXSend, UBYTE(number - 16)};
        if (number < 48)
            return {eChannelStripFXReturn, UBYTE(number - 32)};
        if (number < 54)
            return {eChannelStripMain, UBYTE(number - 48)};
        if (number < 86)
            return {eChannelStripDCA, UBYTE(number - 54)};
        return {};
    default:
        return {};
    }
}

// Inputs, FX returns and DCAs have fixed counts and are valid without a configuration. Mix types
// are valid only when a configuration is linked, and PendingOf and SetPendingSend rely on that
// when they dereference it unchecked.
bool cDedodUriMIDIManager::ChannelIsValid(sChannelStripKey key) const
{
    switch (key.mType)
    {
    case eChannelStripInput:
        return key.mNumber < DedodUriMIDI::cNumberOfInputs;
    case eChannelStripFXReturn:
        return key.mNumber < DedodUriMIDI::cNumberOfFXUnits;
    case eChannelStripDCA:
        return key.mNumber < cNumberOfDCAs;
    case eChannelStripNone:
    case eChannelStripMonoWedge:
    case eChannelStripStereoIEM:
    case eChannelStripMIDI:
        return false;
    default:
        // Mixes exist as the configuration has them.
        return mLinks.mConfiguration && mLinks.mConfiguration->DoesMixChannelExist(key);
    }
}

// With the main left/right pair in stereo, mains 0 and 1 are partners, and so are 4 and 5. Mains 2
// and 3 have none and give a default key, as every main does when the pair is not stereo.
sChannelStripKey cDedodUriMIDIManager::GetPairedMainChannel(sChannelStripKey key) const
{
    if (key.mType != eChannelStripMain)
    {
        KV_ERR("Asking for paired main for a channel that isn't a main");
        return {};
    }
    if (!mLinks.mConfiguration || !mLinks.mConfiguration->mMainLRStereo)
        return {};
    switch (key.mNumber)
    {
    case 0:
    case 4:
        return {eChannelStripMain, UBYTE(key.mNumber + 1)};
    case 1:
    case 5:
        return {eChannelStripMain, UBYTE(key.mNumber - 1)};
    default:
        return {};
    }
}

// The result is combined with a status nibble by the senders, so base + 4 has to stay within 15.
// An unmapped type is logged and gives 0, which looks like a real channel; check the key with
// ChannelIsValid first.
UBYTE cDedodUriMIDIManager::GetMIDIChannelForChannelType(eChannelStripType type) const
{
    switch (type)
    {
    case eChannelStripInput:
        return mMIDIChannel;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        return UBYTE(mMIDIChannel + 1);
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
        return UBYTE(mMIDIChannel + 2);
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        return UBYTE(mMIDIChannel + 3);
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
    case eChannelStripMain:
    case eChannelStripFXReturn:
    case eChannelStripDCA:
        return UBYTE(mMIDIChannel + 4);
    default:
        KV_ERR("Trying to get MIDI channel for an invalid MIDI Channel");
        return 0;
    }
}

// Adds back the offset that GetChannelStripKey takes off: stereo aux 6 gives 70, DCA 6 gives 60.
// The number is not range-checked here, so callers validate the key beforehand.
UBYTE cDedodUriMIDIManager::GetNoteNumberForChannel(sChannelStripKey key)
{
    switch (key.mType)
    {
    case eChannelStripInput:
    case eChannelStripMonoGroup:
    case eChannelStripMonoAux:
    case eChannelStripMonoFXSend:
    case eChannelStripMonoMatrix:
        return key.mNumber;
    case eChannelStripStereoGroup:
    case eChannelStripStereoAux:
    case eChannelStripStereoMatrix:
        return UBYTE(key.mNumber + 64);
    case eChannelStripStereoFXSend:
        return UBYTE(key.mNumber + 16);
    case eChannelStripMain:
        return UBYTE(key.mNumber + 48);
    case eChannelStripFXReturn:
        return UBYTE(key.mNumber + 32);
    case eChannelStripDCA:
        return UBYTE(key.mNumber + 54);
    default:
        KV_ERR("Trying to get note number for an invalid MIDI Channel");
        return 0;
    }
}

// Only the low seven bits count. For example, 100 gives 18944 + 12900 = 31844, and
// GainWordToFaderValue turns 31844 back into 100.
UWORD cDedodUriMIDIManager::FaderValueToGainWord(UBYTE value)
{
    value &= 0x7F;
    return value == 0 ? 0 : UWORD(DedodUriMIDI::cGainWordBase + DedodUriMIDI::cGainWordStep * value);
}

UBYTE cDedodUriMIDIManager::GainWordToFaderValue(UWORD word)
{
    if (word == 0)
        return 0;
    // A gain that is not off never reads as off, however low; nothing above 127 is a data byte.
    if (word < DedodUriMIDI::cGainWordBase + DedodUriMIDI::cGainWordStep)
        return 1;
    // The division drops the remainder, so a word between two steps reads as the lower one: 19201
    // gives 1 and 19202 gives 2. From 35456 up the quotient reaches 128 and is capped at 127.
    const int value = (word - DedodUriMIDI::cGainWordBase) / DedodUriMIDI::cGainWordStep;
    return UBYTE(value > 127 ? 127 : value);
}

// ---- Pending changes ----

cDedodUriMIDIManager::sPendingStrip* cDedodUriMIDIManager::PendingOf(sChannelStripKey key)
{
    if (!ChannelIsValid(key))
        return nullptr;
    switch (key.mType)
    {
    case eChannelStripInput:
        return &mInputs[key.mNumber];
    case eChannelStripFXReturn:
        return &mFXReturns[key.mNumber];
    case eChannelStripDCA:
        return &mDCAStrips[key.mNumber];
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
    {
        const UBYTE send = mLinks.mConfiguration->GetFXNumberFromChannelStripKey(key);
        return send < DedodUriMIDI::cNumberOfFXUnits ? &mFXSends[send] : nullptr;
    }
    default:
    {
        const UBYTE mix = mLinks.mConfiguration->GetBusNumberForMix(key);
        return mix < cNumberOfMixes ? &mMixes[mix] : nullptr;
    }
    }
}

// Marks the entry and also the shared flag. Without the flag, UpdateSettingsFromMIDI returns at
// once and the entry waits until some other change raises it. A second call before the tick simply
// replaces the value.
void cDedodUriMIDIManager::SetPending(sPendingValue& entry, UBYTE value)
{
    entry.mValue = value;
    entry.mChanged = true;
    mSettingsChanged = true;
}

// The member pointer lets one routine serve the mute, fader and main-on entries. A stereo main
// writes the same value to its partner, so a fader move on main 0 also moves main 1. A main
// without a partner gives a default key, for which PendingOf is expected to return null.
void cDedodUriMIDIManager::SetPendingFor(sChannelStripKey key, sPendingValue sPendingStrip::*member, UBYTE value)
{
    if (sPendingStrip* strip = PendingOf(key))
        SetPending(strip->*member, value);
    if (key.mType == eChannelStripMain)
    {
        if (sPendingStrip* partner = PendingOf(GetPairedMainChannel(key)))
            SetPending(partner->*member, value);
    }
}

bool cDedodUriMIDIManager::ProcessNoteOn(UBYTE channel, UBYTE note, UBYTE velocity)
{
    const sChannelStripKey key = GetChannelStripKey(channel, note);
    if (!ChannelIsValid(key))
        return false;
    // Velocity 0 is the release that follows each mute message. It is accepted without effect,
    // otherwise it would undo the mute just set. Velocities 1 to 63 unmute and 64 to 127 mute.
    if (velocity == 0)
        return true;
    SetPendingFor(key, &sPendingStrip::mMute, velocity >= 64 ? 1 : 0);
    return true;
}

bool cDedodUriMIDIManager::ProcessControlChange(UBYTE channel, UBYTE controller, UBYTE value, bool fromOtherNode)
{
    // Local and off-node messages each keep their own NRPN selection, so interleaved sequences
    // from the two sources cannot pick up each other's strip or parameter.
    sNRPNSelection& nrpn = mNRPN[fromOtherNode ? 1 : 0];
    switch (controller)
    {
    case 0:
        // Bank select. With 128 programs to a bank, banks 0 to 3 reach scene numbers up to 511;
        // ProcessProgramChange still checks the result against the highest scene.
        if (value > 3)
            return false;
        mProgramBank = value;
        return true;
    // Controllers 99 and 98 select the strip and the parameter. The selection stays in force, so a
    // run of data entries can follow it. The strip is resolved only when the data arrives, using
    // the channel of that message.
    case 99:
        nrpn.mStrip = value;
        return true;
    case 98:
        nrpn.mParameter = value;
        return true;
    case 6:
        return DataEntry(GetChannelStripKey(channel, nrpn.mStrip), nrpn.mParameter, value, channel, nrpn.mStrip);
    // The low data byte has nowhere to go, as values here are seven bits wide. It is only
    // acknowledged, and only if it belongs to a known parameter on a valid strip.
    case 38:
    {
        const UBYTE p = nrpn.mParameter;
        const bool known = p == DedodUriMIDI::cFaderParameter || p == DedodUriMIDI::cMainOnParameter ||
                           p == DedodUriMIDI::cPassOnParameter || p == DedodUriMIDI::cDCAParameter;
        return known && ChannelIsValid(GetChannelStripKey(channel, nrpn.mStrip));
    }
    default:
        return false;
    }
}

bool cDedodUriMIDIManager::DataEntry(sChannelStripKey key, UBYTE parameter, UBYTE value, UBYTE channel, UBYTE strip)
{
    if (!ChannelIsValid(key))
        return false;
    switch (parameter)
    {
    case DedodUriMIDI::cFaderParameter:
        if (key.mType == eChannelStripDCA && key.mNumber >= DedodUriMIDI::cNumberOfDCAFaders)
            return false;
        SetPendingFor(key, &sPendingStrip::mFader, value);
        return true;
    case DedodUriMIDI::cMainOnParameter:
        if (key.mType != eChannelStripInput && key.mType != eChannelStripMonoGroup &&
            key.mType != eChannelStripStereoGroup && key.mType != eChannelStripFXReturn)
            return false;
        SetPendingFor(key, &sPendingStrip::mMainOn, DedodUriMIDI::SwitchOn(value) ? 1 : 0);
        return true;
    // Rebuilds the whole three-part NRPN from the remembered selection, since the data byte alone
    // would mean nothing to the receiver. One status byte covers the three controller pairs by
    // MIDI running status. Nothing is stored, hence the false return.
    case DedodUriMIDI::cPassOnParameter:
    {
        const UBYTE status = UBYTE(0xB0 | channel);
        const UBYTE nrpn[7] = {status, 99, strip, 98, parameter, 6, value};
        SendOffNodeMessage(nrpn, sizeof nrpn);
        return false;
    }
    case DedodUriMIDI::cDCAParameter:
        // A DCA cannot be assigned to another DCA.
        if (key.mType == eChannelStripDCA)
            return false;
        return SetPendingDCA(key, value);
    default:
        return false;
    }
}

// Bit 6 is the state and the low six bits the DCA number: 69 assigns DCA 5, and 5 removes that
// assignment. For a stereo main the partner gets the same change.
bool cDedodUriMIDIManager::SetPendingDCA(sChannelStripKey key, UBYTE value)
{
    const bool assign = value >= 64;
    const UBYTE dca = UBYTE(value & 0x3F);
    // DCAs 32 to 63 have no slot.
    if (dca >= cNumberOfDCAs)
        return false;
    sPendingStrip* strip = PendingOf(key);
    if (!strip)
        return false;
    SetPending(strip->mDCA[dca], assign ? 1 : 0);
    if (key.mType == eChannelStripMain)
    {
        if (sPendingStrip* partner = PendingOf(GetPairedMainChannel(key)))
            SetPending(partner->mDCA[dca], assign ? 1 : 0);
    }
    return true;
}

// Marks a send level from one strip to a mix. Inputs, groups and FX returns may feed auxes and FX
// sends; groups, auxes and mains may feed matrices. Other pairs, such as an input into a matrix,
// are refused. The level is stored with the source strip and indexed by the destination's bus
// number.
bool cDedodUriMIDIManager::SetPendingSend(sChannelStripKey source, sChannelStripKey destination, UBYTE value)
{
    if (!ChannelIsValid(source) || !ChannelIsValid(destination))
        return false;
    const eChannelStripType s = source.mType;
    const eChannelStripType d = destination.mType;
    const bool toAuxOrFXSend = d == eChannelStripMonoAux || d == eChannelStripStereoAux ||
                               d == eChannelStripMonoFXSend || d == eChannelStripStereoFXSend;
    const bool toMatrix = d == eChannelStripMonoMatrix || d == eChannelStripStereoMatrix;
    const bool fromInputSide = s == eChannelStripInput || s == eChannelStripMonoGroup ||
                               s == eChannelStripStereoGroup || s == eChannelStripFXReturn;
    const bool fromMatrixSource = s == eChannelStripMonoGroup || s == eChannelStripStereoGroup ||
                                  s == eChannelStripMonoAux || s == eChannelStripStereoAux || s == eChannelStripMain;
    if (!(toAuxOrFXSend && fromInputSide) && !(toMatrix && fromMatrixSource))
        return false;
    // The destination is a mix type by now, and ChannelIsValid accepts those only with a
    // configuration, so the pointer is not null here.
    const UBYTE mix = mLinks.mConfiguration->GetBusNumberForMix(destination);
    sPendingStrip* strip = PendingOf(source);
    if (!strip || mix >= cNumberOfMixes)
        return false;
    SetPending(strip->mSend[mix], value);
    if (s == eChannelStripMain)
    {
        if (sPendingStrip* partner = PendingOf(GetPairedMainChannel(source)))
            SetPending(partner->mSend[mix], value);
    }
    return true;
}

void cDedodUriMIDIManager::UpdateSettingsFromMIDI()
{
    if (!mSettingsChanged)
        return;
    // Cleared before the scan, not after it: a SetPending made while the mixers are being called
    // raises the flag again and is picked up on the next tick.
    mSettingsChanged = false;
    // Reads and clears the mark in one step, ahead of the mixer call, so each change is delivered
    // once. The value itself stays in place and is read afterwards.
    auto take = [](sPendingValue& entry) {
        const bool changed = entry.mChanged;
        entry.mChanged = false;
        return changed;
    };
    if (cInputMixer* mixer = mLinks.mInputMixer)
    {
        for (UBYTE input = 0; input < DedodUriMIDI::cNumberOfInputs; ++input)
        {
            sPendingStrip& p = mInputs[input];
            if (take(p.mMute))
                mixer->MIDISetMainMute(input, p.mMute.mValue != 0);
            // Fader values turn into gain words only here. If 10, 20 and 30 arrived since the last
            // tick, the mixer sees a single call with 18944 + 129 * 30 = 22814.
            if (take(p.mFader))
                mixer->MIDISetMainGain(input, FaderValueToGainWord(p.mFader.mValue));
            for (UBYTE dca = 0; dca < cNumberOfDCAs; ++dca)
                if (take(p.mDCA[dca]))
                    mixer->MIDISetDCAGroupAssign(dca, input, p.mDCA[dca].mValue != 0);
            if (take(p.mMainOn))
                mixer->MIDISetMainOnSwitch(input, p.mMainOn.mValue != 0);
            for (UBYTE mix = 0; mix < cNumberOfMixes; ++mix)
                if (take(p.mSend[mix]))
                    mixer->MIDISetAuxGain(input, mix, FaderValueToGainWord(p.mSend[mix].mValue));
        }
    }
    if (cMixMixer* mixer = mLinks.mMixMixer)
    {
        for (UBYTE bus = 0; bus < cNumberOfMixes; ++bus)
        {
            sPendingStrip& p = mMixes[bus];
            if (take(p.mMute))
                mixer->MIDISetMixMute(bus, p.mMute.mValue != 0);
            if (take(p.mFader))
                mixer->MIDISetMixGain(bus, FaderValueToGainWord(p.mFader.mValue));
            for (UBYTE dca = 0; dca < cNumberOfDCAs; ++dca)
                if (take(p.mDCA[dca]))
                    mixer->MIDISetDCAGroupAssign(dca, bus, p.mDCA[dca].mValue != 0);
            if (take(p.mMainOn))
                mixer->MIDISetMainOnSwitch(bus, p.mMainOn.mValue != 0);
            for (UBYTE mix = 0; mix < cNumberOfMixes; ++mix)
            {
                if (!take(p.mSend[mix]))
                    continue;
                const UWORD word = FaderValueToGainWord(p.mSend[mix].mValue);
                // Matrix and aux sends share one array indexed by bus, so the destination's type
                // in the current configuration decides which mixer call is made.
                const eChannelStripType type = MixKey(mix).mType;
                if (type == eChannelStripMonoMatrix || type == eChannelStripStereoMatrix)
                    mixer->MIDISetMatrixGain(bus, mix, word);
                else
                    mixer->MIDISetAuxGain(bus, mix, word);
            }
        }
    }
    if (cDCALevelsAndMutes* dcas = mLinks.mDCAs)
    {
        for (UBYTE dca = 0; dca < cNumberOfDCAs; ++dca)
        {
            sPendingStrip& p = mDCAStrips[dca];
            if (take(p.mMute))
                dcas->MIDISetDCAGroupMute(dca, p.mMute.mValue != 0);
            // The limit is tested first, so the fader entries of DCAs without a fader are not
            // touched.
            if (dca < DedodUriMIDI::cNumberOfDCAFaders && take(p.mFader))
                dcas->MIDISetDCAGroupGain(dca, FaderValueToGainWord(p.mFader.mValue));
        }
    }
    for (UBYTE unit = 0; unit < DedodUriMIDI::cNumberOfFXUnits; ++unit)
    {
        if (cFXMixer* mixer = mLinks.mFXReturnMixer)
        {
            // The FX return mixer is addressed by the even channel of a pair, while the pending
            // table and the strip map count units: unit 3 is channel 6.
            const UBYTE channel = UBYTE(2 * unit);
            sPendingStrip& p = mFXReturns[unit];
            if (take(p.mMute))
                mixer->MIDISetMainMute(channel, p.mMute.mValue != 0);
            if (take(p.mFader))
                mixer->MIDISetMainGain(channel, FaderValueToGainWord(p.mFader.mValue));
            for (UBYTE dca = 0; dca < cNumberOfDCAs; ++dca)
                if (take(p.mDCA[dca]))
                    mixer->MIDISetDCAGroupAssign(dca, channel, p.mDCA[dca].mValue != 0);
            if (take(p.mMainOn))
                mixer->MIDISetMainOnSwitch(channel, p.mMainOn.mValue != 0);
            for (UBYTE mix = 0; mix < cNumberOfMixes; ++mix)
                if (take(p.mSend[mix]))
                    mixer->MIDISetAuxGain(channel, mix, FaderValueToGainWord(p.mSend[mix].mValue));
        }
        if (cFXSendMixer* mixer = mLinks.mFXSendMixer)
        {
            sPendingStrip& p = mFXSends[unit];
            if (take(p.mMute))
                mixer->MIDISetMainMute(unit, p.mMute.mValue != 0);
            if (take(p.mFader))
                mixer->MIDISetMainGain(unit, FaderValueToGainWord(p.mFader.mValue));
            for (UBYTE dca = 0; dca < cNumberOfDCAs; ++dca)
                if (take(p.mDCA[dca]))
                    mixer->MIDISetDCAGroupAssign(dca, unit, p.mDCA[dca].mValue != 0);
        }
    }
}

// ---- Scenes, preamps and tempo ----

bool cDedodUriMIDIManager::ProcessProgramChange(UBYTE program)
{
    const UWORD scene = UWORD(mProgramBank * 128 + program);
    if (scene <= cHighestScene)
        InformSubscribersUWORD(cSceneMethod, scene);
    return true;
}

void cDedodUriMIDIManager::CurrentSceneNumber(const cKVNetMessage& message)
{
    if (!RequirePayload(message, 2, "Recalled scene number"))
        return;
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (scene > cHighestScene)
        return;
    // Remembering the bank keeps both sides in step: a program change that arrives later without a
    // bank select counts from the bank of the scene just recalled.
    mProgramBank = UBYTE(scene / 128);
    const UBYTE bank[3] = {UBYTE(0xB0 | mMIDIChannel), 0x00, mProgramBank};
    const UBYTE program[2] = {UBYTE(0xC0 | mMIDIChannel), UBYTE(scene % 128)};
    // The bank has to go out before the program, because a MIDI receiver resolves a program change
    // within the bank selected last. Scene 261 goes out as bank 2, then program 5.
    TxMIDIData(bank, sizeof bank);
    SendOffNodeMessage(bank, sizeof bank);
    TxMIDIData(program, sizeof program);
    SendOffNodeMessage(program, sizeof program);
}

// Preamps 0 to 63 belong to the first driver and 64 to 127 to the expander, so 70 is expander
// socket 6. The result is null above 127 or when the driver is not linked, and callers must check
// it before using the socket.
cAnalogueInputDriverBase* cDedodUriMIDIManager::PreampDriver(UBYTE preamp, UBYTE& socket) const
{
    if (preamp < 64)
    {
        socket = preamp;
        return mLinks.mMicPreDriver;
    }
    socket = UBYTE(preamp - 64);
    return preamp < 128 ? mLinks.mExpanderPreDriver : nullptr;
}

// Uses the two pitch bend data bytes as preamp number and gain, on the base channel only. The gain
// goes straight to the driver instead of through the pending tables.
bool cDedodUriMIDIManager::ProcessPitchChange(UBYTE channel, UBYTE first, UBYTE second)
{
    if (channel != mMIDIChannel)
        return false;
    UBYTE socket = 0;
    cAnalogueInputDriverBase* driver = PreampDriver(first, socket);
    if (!driver)
        return false;
    // For example, a second byte of 64 gives 64 / 127 * 14080 + 1280 = 8375.4, and the cast cuts
    // it to 8375.
    const float gain = float(second & 0x7F) / 127.0f * DedodUriMIDI::cPreampGainRange + DedodUriMIDI::cPreampGainBase;
    driver->MIDISetGain(socket, SWORD(gain));
    return true;
}

// 0xF8 is the MIDI timing clock, sent 24 times per quarter note.
bool cDedodUriMIDIManager::SystemRealtime(UBYTE byte)
{
    if (byte == 0xF8)
        MidiTimingClock(mClock->NowMs());
    return false;
}

// Null brings back the system clock, so the pointer is never null when SystemRealtime uses it. The
// manager keeps only the pointer, so a clock passed in must stay alive for as long as it is set.
void cDedodUriMIDIManager::SetClock(const iMillisecondClock* clock)
{
    mClock = clock ? clock : &iMillisecondClock::System();
}

void cDedodUriMIDIManager::MidiTimingClock(long long nowMs)
{
    // From the 24th clock on the ring's oldest entry is a quarter note back
    // (23 intervals at the 24th, 24 from then on).
    if (mClockCount >= cNumberOfClocks - 1)
    {
        // Until the ring is full, slot 0 holds the oldest time. After that it is the slot about to
        // be overwritten.
        const int oldest = mClockCount < cNumberOfClocks ? 0 : mClockNext;
        const long long span = nowMs - mClockTimes[oldest];
        // Clocks that come in the same millisecond (or from a clock that went
        // back) give no tempo.
        if (span > 0)
        {
            // Rounds to the nearest whole beat per minute: 500 ms gives 120, and 513 ms gives
            // 116.96, which becomes 117. The smallest span let through, 1 ms, gives 60000 and
            // still fits the word.
            mTempo = UWORD(std::floor(60000.0 / double(span) + 0.5));
            // Only the subscribers take it: the FX rack's global tap tempo does
            // not follow the MIDI clock.
            InformSubscribersUWORD(cTempoMethod, mTempo);
        }
    }
    // Stored only after the tempo is worked out, because in a full ring this write replaces the
    // oldest time that the span was measured from.
    mClockTimes[mClockNext] = nowMs;
    mClockNext = UBYTE((mClockNext + 1) % cNumberOfClocks);
    if (mClockCount < cNumberOfClocks)
        ++mClockCount;
}

// ---- System exclusive ----

int cDedodUriMIDIManager::SysexLength() const
{
    for (int i = 1; i < cBufferSize; ++i)
        if (mSysexBuffer[i] == 0xF7)
            return i + 1;
    return 0;
}

// Checks the frame once for the handlers behind it, which read the channel and type bytes without
// testing them again. Each handler still checks that its own data is present, because the minimum
// of 11 bytes leaves no room for any. Bytes 6 and 7 of the header are not compared.
bool cDedodUriMIDIManager::ProcessSysex()
{
    const int length = SysexLength();
    // Header, the channel, the type and the closing 0xF7 at the least.
    if (length < DedodUriMIDI::cSysexDataOffset + 1 || mSysexBuffer[0] != 0xF0 ||
        std::memcmp(mSysexBuffer + 1, cSysexManufacturer, sizeof cSysexManufacturer) != 0 || mSysexBuffer[4] != 0x50 ||
        mSysexBuffer[5] != 0x10 || !MIDIChannelIsValid(mSysexBuffer[8]))
        return false;
    const UBYTE type = mSysexBuffer[DedodUriMIDI::cSysexTypeOffset];
    switch (type)
    {
    case DedodUriMIDI::eRequestName:
    case DedodUriMIDI::eSetName:
    case DedodUriMIDI::eRequestColour:
    case DedodUriMIDI::eSetColour:
        return SysexNameOrColour(type, length);
    case DedodUriMIDI::eRequestPad:
    case DedodUriMIDI::eSetPad:
    case DedodUriMIDI::eRequestPhantom:
    case DedodUriMIDI::eSetPhantom:
        return SysexPreamp(type, length);
    case DedodUriMIDI::eSendLevel:
        return SysexSendLevel(length);
    default:
        return false;
    }
}

bool cDedodUriMIDIManager::NameOrColourAccepted(sChannelStripKey key) const
{
    if (!ChannelIsValid(key))
        return false;
    if (key.mType == eChannelStripDCA)
        return key.mNumber < DedodUriMIDI::cNumberOfDCAFaders;
    return true;
}

// Builds the frame around up to eight data bytes; further ones are dropped, which keeps the reply
// within its 20-byte buffer. A name reply fills it exactly, while a one-byte reply takes 13. Data
// is cut to seven bits because a byte with the top bit set would read as a status byte inside the
// message.
void cDedodUriMIDIManager::SendSysexReply(UBYTE channel, UBYTE type, UBYTE number, const UBYTE* data, int length)
{
    UBYTE reply[DedodUriMIDI::cSysexHeaderLength + 3 + DedodUriMIDI::cNameLength + 1] = {
        0xF0, cSysexManufacturer[0], cSysexManufacturer[1], cSysexManufacturer[2], 0x50, 0x10, 0x01, 0x00};
    int at = DedodUriMIDI::cSysexHeaderLength;
    reply[at++] = channel;
    reply[at++] = type;
    reply[at++] = number;
    for (int i = 0; i < length && i < DedodUriMIDI::cNameLength; ++i)
        reply[at++] = UBYTE(data[i] & 0x7F);
    reply[at++] = 0xF7;
    TxMIDIData(reply, UWORD(at));
    SendOffNodeMessage(reply, UWORD(at));
}

bool cDedodUriMIDIManager::SysexNameOrColour(UBYTE type, int length)
{
    const UBYTE channel = GetMIDIChannel(mSysexBuffer[8]);
    const UBYTE number = mSysexBuffer[DedodUriMIDI::cSysexDataOffset];
    // The data bytes before the closing 0xF7.
    const int dataEnd = length - 1;
    // The strip number is read from the buffer above, but it is only data if it lies before the
    // closing byte. An 11-byte message ends right there and is refused.
    if (dataEnd <= DedodUriMIDI::cSysexDataOffset)
        return false;
    const sChannelStripKey key = GetChannelStripKey(channel, number);
    const bool accepted = NameOrColourAccepted(key) && mLinks.mNames;
    switch (type)
    {
    case DedodUriMIDI::eRequestName:
    {
        const char* name = accepted ? mLinks.mNames->GetChannelName(key.mType, key.mNumber) : nullptr;
        if (!name)
            return false;
        // The reply has a fixed width: shorter names are filled with spaces and longer ones cut at
        // eight characters, with no terminator sent.
        UBYTE text[DedodUriMIDI::cNameLength];
        std::memset(text, ' ', sizeof text);
        for (int i = 0; i < DedodUriMIDI::cNameLength && name[i]; ++i)
            text[i] = UBYTE(name[i]);
        SendSysexReply(channel, DedodUriMIDI::eNameReply, number, text, sizeof text);
        return true;
    }
    case DedodUriMIDI::eSetName:
    {
        char name[DedodUriMIDI::cNameLength + 1];
        std::memset(name, ' ', DedodUriMIDI::cNameLength);
        name[DedodUriMIDI::cNameLength] = 0;
        const int first = DedodUriMIDI::cSysexDataOffset + 1;
        // Stops at eight characters or at the closing byte, whichever comes first. Positions not
        // reached keep their spaces, so a four-letter name gets four trailing spaces and an empty
        // one becomes eight spaces.
        for (int i = 0; i < DedodUriMIDI::cNameLength && first + i < dataEnd; ++i)
        {
            const UBYTE c = mSysexBuffer[first + i];
            if (!DedodUriMIDI::IsNameCharacter(c))
            {
                KV_ERR("Error in MIDI string: String contains invalid character '%c'", c);
                return false;
            }
            name[i] = char(c);
        }
        if (accepted)
            mLinks.mNames->SetChannelName(key.mType, key.mNumber, name);
        return true;
    }
    case DedodUriMIDI::eRequestColour:
    {
        if (!accepted)
            return false;
        const UBYTE colour = mLinks.mNames->GetChannelColour(key.mType, key.mNumber);
        SendSysexReply(channel, DedodUriMIDI::eColourReply, number, &colour, 1);
        return true;
    }
    // Only the set-colour type is left here, because ProcessSysex forwards just four types. It
    // needs one more byte than a request, the colour after the strip number.
    default:
        if (!accepted || dataEnd <= DedodUriMIDI::cSysexDataOffset + 1)
            return false;
        mLinks.mNames->SetChannelColour(key.mType, key.mNumber, mSysexBuffer[DedodUriMIDI::cSysexDataOffset + 1]);
        return true;
    }
}

// Reads or sets the pad and phantom power of one preamp, on the base channel only. A set message
// needs a value byte after the preamp number, while a request needs the number alone.
bool cDedodUriMIDIManager::SysexPreamp(UBYTE type, int length)
{
    if (GetMIDIChannel(mSysexBuffer[8]) != mMIDIChannel)
        return false;
    const int dataEnd = length - 1;
    const bool setting = type == DedodUriMIDI::eSetPad || type == DedodUriMIDI::eSetPhantom;
    if (dataEnd <= DedodUriMIDI::cSysexDataOffset + (setting ? 1 : 0))
        return false;
    const UBYTE preamp = mSysexBuffer[DedodUriMIDI::cSysexDataOffset];
    UBYTE socket = 0;
    cAnalogueInputDriverBase* driver = PreampDriver(preamp, socket);
    if (!driver)
        return false;
    const bool pad = type == DedodUriMIDI::eRequestPad || type == DedodUriMIDI::eSetPad;
    if (setting)
    {
        const bool on = DedodUriMIDI::SwitchOn(mSysexBuffer[DedodUriMIDI::cSysexDataOffset + 1]);
        if (pad)
            driver->MIDISetPad(socket, on);
        else
            driver->MIDISetPhPwr(socket, on);
        return true;
    }
    const UBYTE value = (pad ? driver->GetPad(socket) : driver->GetPhantomPower(socket)) ? 0x7F : 0x00;
    // The reply type is the request type plus one, as laid out in eSysexType. It carries the
    // preamp number as received, not the socket, so the other side can match it to its request.
    SendSysexReply(mMIDIChannel, UBYTE(type + 1), preamp, &value, 1);
    return true;
}

bool cDedodUriMIDIManager::SysexSendLevel(int length)
{
    // Source number, destination channel, destination number and value before 0xF7.
    if (length - 1 < DedodUriMIDI::cSysexDataOffset + 4)
        return false;
    const UBYTE* data = mSysexBuffer + DedodUriMIDI::cSysexDataOffset;
    // The source strip uses the channel byte of the frame, while the destination brings its own
    // channel in the data. The frame was checked for the first only; a destination channel outside
    // the map gives a default key, left to SetPendingSend to refuse.
    const sChannelStripKey source = GetChannelStripKey(GetMIDIChannel(mSysexBuffer[8]), data[0]);
    const sChannelStripKey destination = GetChannelStripKey(data[1], data[2]);
    return SetPendingSend(source, destination, UBYTE(data[3] & 0x7F));
}

// ---- Feedback ----

sChannelStripKey cDedodUriMIDIManager::MixKey(UBYTE mix) const
{
    if (!mLinks.mConfiguration || mix >= cNumberOfMixes)
        return {};
    return mLinks.mConfiguration->GetChannelStripKeyFromMixNumber(mix);
}

// The way back from an FX number to its strip, which is mono or stereo depending on the
// configuration. Without a configuration the key is a default one, and the senders check it before
// building a message.
sChannelStripKey cDedodUriMIDIManager::FXSendKey(UBYTE send) const
{
    return mLinks.mConfiguration ? mLinks.mConfiguration->GetChannelStripKeyFromFXNumber(send) : sChannelStripKey();
}

// Sends the state as velocity 0x7F for mute or 0x3F for unmute, followed by the same note at
// velocity 0 as its release. These fall on the two sides of the threshold of 64 in ProcessNoteOn,
// so another manager reads them back correctly.
void cDedodUriMIDIManager::SendMute(sChannelStripKey key, bool mute)
{
    if (!ChannelIsValid(key))
        return;
    const UBYTE note = GetNoteNumberForChannel(key);
    const UBYTE message[5] = {UBYTE(0x90 | GetMIDIChannelForChannelType(key.mType)), note, UBYTE(mute ? 0x7F : 0x3F),
                              note, 0x00};
    TxMIDIData(message, sizeof message);
    SendOffNodeMessage(message, sizeof message);
}

// Strip, parameter and value travel as three controller pairs under one status byte, in the order
// ProcessControlChange needs: the selection must be complete before controller 6 delivers the
// value.
void cDedodUriMIDIManager::SendNRPN(sChannelStripKey key, UBYTE parameter, UBYTE value)
{
    if (!ChannelIsValid(key))
        return;
    const UBYTE message[7] = {UBYTE(0xB0 | GetMIDIChannelForChannelType(key.mType)),
                              99,
                              GetNoteNumberForChannel(key),
                              98,
                              parameter,
                              6,
                              UBYTE(value & 0x7F)};
    TxMIDIData(message, sizeof message);
    SendOffNodeMessage(message, sizeof message);
}

// Packs the byte that SetPendingDCA takes apart: DCA 5 switched on gives 64 + 5 = 69, switched off
// just 5.
void cDedodUriMIDIManager::SendDCAAssign(sChannelStripKey key, UBYTE dca, bool on)
{
    SendNRPN(key, DedodUriMIDI::cDCAParameter, UBYTE((on ? 64 : 0) + (dca & 0x3F)));
}

// Produces the same 15-byte frame that SysexSendLevel accepts. Its four data bytes are source
// number, destination channel, destination number and level.
void cDedodUriMIDIManager::SendSendLevel(sChannelStripKey source, sChannelStripKey destination, UWORD word)
{
    if (!ChannelIsValid(source) || !ChannelIsValid(destination))
        return;
    const UBYTE message[15] = {0xF0,
                               cSysexManufacturer[0],
                               cSysexManufacturer[1],
                               cSysexManufacturer[2],
                               0x50,
                               0x10,
                               0x01,
                               0x00,
                               GetMIDIChannelForChannelType(source.mType),
                               DedodUriMIDI::eSendLevel,
                               GetNoteNumberForChannel(source),
                               GetMIDIChannelForChannelType(destination.mType),
                               GetNoteNumberForChannel(destination),
                               GainWordToFaderValue(word),
                               0xF7};
    TxMIDIData(message, sizeof message);
    SendOffNodeMessage(message, sizeof message);
}

void cDedodUriMIDIManager::SendInputMute(UBYTE input, bool mute)
{
    SendMute({eChannelStripInput, input}, mute);
}

// The mixer's value wins over a MIDI move not yet applied: clearing the mark stops the next tick
// from putting the older MIDI value back. The range test guards the table access, and SendNRPN
// drops an invalid input by itself. The other gain, main-on and send feedback methods follow the
// same pattern.
void cDedodUriMIDIManager::SendInputMainGain(UBYTE input, UWORD word)
{
    if (input < DedodUriMIDI::cNumberOfInputs)
        mInputs[input].mFader.mChanged = false;
    SendNRPN({eChannelStripInput, input}, DedodUriMIDI::cFaderParameter, GainWordToFaderValue(word));
}

void cDedodUriMIDIManager::SendInputDCAGroupAssign(UBYTE input, UBYTE dca, bool on)
{
    SendDCAAssign({eChannelStripInput, input}, dca, on);
}

void cDedodUriMIDIManager::SendInputMainOn(UBYTE input, bool on)
{
    if (input < DedodUriMIDI::cNumberOfInputs)
        mInputs[input].mMainOn.mChanged = false;
    SendNRPN({eChannelStripInput, input}, DedodUriMIDI::cMainOnParameter, on ? 0x7F : 0x00);
}

// Clears the same entry that SetPendingSend marks, found by source input and destination bus.
void cDedodUriMIDIManager::SendInputSendGain(UBYTE input, UBYTE mix, UWORD word)
{
    if (input < DedodUriMIDI::cNumberOfInputs && mix < cNumberOfMixes)
        mInputs[input].mSend[mix].mChanged = false;
    SendSendLevel({eChannelStripInput, input}, MixKey(mix), word);
}

void cDedodUriMIDIManager::SendMixMute(UBYTE mix, bool mute)
{
    SendMute(MixKey(mix), mute);
}

void cDedodUriMIDIManager::SendMixMainGain(UBYTE mix, UWORD word)
{
    if (mix < cNumberOfMixes)
        mMixes[mix].mFader.mChanged = false;
    SendNRPN(MixKey(mix), DedodUriMIDI::cFaderParameter, GainWordToFaderValue(word));
}

void cDedodUriMIDIManager::SendMixDCAGroupAssign(UBYTE mix, UBYTE dca, bool on)
{
    SendDCAAssign(MixKey(mix), dca, on);
}

void cDedodUriMIDIManager::SendMixMainOn(UBYTE mix, bool on)
{
    if (mix < cNumberOfMixes)
        mMixes[mix].mMainOn.mChanged = false;
    SendNRPN(MixKey(mix), DedodUriMIDI::cMainOnParameter, on ? 0x7F : 0x00);
}

// Both arguments are bus numbers. MixKey turns them into strips, so a bus without a valid strip in
// the current configuration sends nothing.
void cDedodUriMIDIManager::SendMixSendGain(UBYTE source, UBYTE destination, UWORD word)
{
    if (source < cNumberOfMixes && destination < cNumberOfMixes)
        mMixes[source].mSend[destination].mChanged = false;
    SendSendLevel(MixKey(source), MixKey(destination), word);
}

void cDedodUriMIDIManager::SendDCAMute(UBYTE dca, bool mute)
{
    SendMute({eChannelStripDCA, dca}, mute);
}

void cDedodUriMIDIManager::SendDCAGain(UBYTE dca, UWORD word)
{
    if (dca < cNumberOfDCAs)
        mDCAStrips[dca].mFader.mChanged = false;
    SendNRPN({eChannelStripDCA, dca}, DedodUriMIDI::cFaderParameter, GainWordToFaderValue(word));
}

void cDedodUriMIDIManager::SendFXSendMute(UBYTE send, bool mute)
{
    SendMute(FXSendKey(send), mute);
}

// Takes the FX number, which indexes the pending table directly; FXSendKey finds the strip that
// goes into the message.
void cDedodUriMIDIManager::SendFXSendGain(UBYTE send, UWORD word)
{
    if (send < DedodUriMIDI::cNumberOfFXUnits)
        mFXSends[send].mFader.mChanged = false;
    SendNRPN(FXSendKey(send), DedodUriMIDI::cFaderParameter, GainWordToFaderValue(word));
}

void cDedodUriMIDIManager::SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool on)
{
    SendDCAAssign(FXSendKey(send), dca, on);
}

void cDedodUriMIDIManager::SendFXReturnMute(UBYTE fxReturn, bool mute)
{
    SendMute({eChannelStripFXReturn, fxReturn}, mute);
}

// Expects the unit number, 0 to 15, not the doubled channel number that UpdateSettingsFromMIDI
// passes to the FX return mixer.
void cDedodUriMIDIManager::SendFXReturnGain(UBYTE fxReturn, UWORD word)
{
    if (fxReturn < DedodUriMIDI::cNumberOfFXUnits)
        mFXReturns[fxReturn].mFader.mChanged = false;
    SendNRPN({eChannelStripFXReturn, fxReturn}, DedodUriMIDI::cFaderParameter, GainWordToFaderValue(word));
}

void cDedodUriMIDIManager::SendFXReturnDCAGroupAssign(UBYTE fxReturn, UBYTE dca, bool on)
{
    SendDCAAssign({eChannelStripFXReturn, fxReturn}, dca, on);
}

void cDedodUriMIDIManager::SendFXReturnMainOn(UBYTE fxReturn, bool on)
{
    if (fxReturn < DedodUriMIDI::cNumberOfFXUnits)
        mFXReturns[fxReturn].mMainOn.mChanged = false;
    SendNRPN({eChannelStripFXReturn, fxReturn}, DedodUriMIDI::cMainOnParameter, on ? 0x7F : 0x00);
}

void cDedodUriMIDIManager::SendFXReturnSendGain(UBYTE fxReturn, UBYTE mix, UWORD word)
{
    if (fxReturn < DedodUriMIDI::cNumberOfFXUnits && mix < cNumberOfMixes)
        mFXReturns[fxReturn].mSend[mix].mChanged = false;
    SendSendLevel({eChannelStripFXReturn, fxReturn}, MixKey(mix), word);
}
