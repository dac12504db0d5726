// The patch messages of the channel mapper: each parameter carries a whole
// table; only the entries that differ from the stored table are stored,
// marked for the scene update and patched into the channel map. Forwarding
// the message to the other subscribers is the dispatcher's job.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Channels/cOutputPolarity.h"
#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "DedodUri/Core/Patching/cChannelMapper.h"
#include "DedodUri/Core/Patching/iChannelMapperAudioCore.h"
#include "DedodUri/Protocol/AnalogueInputProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <cstdio>

namespace ChannelMapperPatch
{

// The GVOQ table's last routed pair follows the second virtual block; the
// entries after it are not routed.
constexpr int cGVOQLastRoutedPair = cChannelMapper::cNumberOfRoutedGVOQOutputs - 2;

// The mode arrives as a raw byte cast to the enumeration, so any value may come in. A mode added
// after the last one named here is refused until this bound is moved.
bool IsKnownVirtualSoundCheckMode(eVirtualSoundCheckMode mode)
{
    return mode >= eVirtualSoundCheckOff && mode <= eVirtualSoundCheckInputs;
}

// The end counts from 1 and the start from 0, so 128 here and 127 below name the same last input.
constexpr UBYTE cRangeEndLimit = 128;
constexpr UBYTE cRangeStartLimit = 127;

// First scene-update flag of the table of each mix table (base class order).
int MixTableDirty(cChannelMapperBase::eMixTable table, int first)
{
    // Adds up the sizes of the tables before this one. With sizes of 64 and 32 for the first two,
    // table 2 starts at first + 96.
    for (int t = 0; t < table; ++t)
        first += cChannelMapperBase::cMixTableSize[t];
    return first;
}

// Reads count table entries from cursor and hands each one that differs
// from table to apply(i, source), which stores it (true) or keeps the old
// one (false); false at once, with nothing read, when the payload is short.
template<class tApply>
bool ApplyChangedEntries(const cChannelMapper& mapper, const cKVNetMessage& message, int& cursor,
                         const sAudioSource* table, int count, tApply&& apply)
{
    // The whole table is checked before the first entry is read, so a short payload cannot leave
    // it half applied.
    if (!mapper.PatchPayloadCovers(message, cursor, count))
        return false;
    bool changed = false;
    for (int i = 0; i < count; ++i)
    {
        // Read for unchanged entries too, because reading is what moves the cursor to the next
        // one.
        const sAudioSource source = cChannelMapper::ReadAudioSource(message, cursor);
        // The comparison comes first, so apply sees only real differences. A difference that apply
        // turns down does not count as a change.
        if (source != table[i] && apply(i, source))
            changed = true;
    }
    return changed;
}

} // namespace ChannelMapperPatch

// ---- reading and checking ----

sAudioSource cChannelMapper::ReadAudioSource(const cKVNetMessage& message, int& cursor)
{
    // The reader starts afresh for each entry and skips to the cursor. The caller must have
    // checked the payload length, and the cursor step has to equal the byte and the word read
    // here, or each later entry would be read out of place.
    cKVNetReader in(message);
    in.Skip(cursor);
    const auto type = static_cast<eAudioSourceType>(in.Byte());
    const sAudioSource source(type, in.Word());
    cursor += cPatchEntryBytes;
    return source;
}

// Looks from the cursor onward, not from the start of the payload, and leaves the cursor where it
// is. A handler can therefore call it ahead of ApplyChangedEntries, which makes the same check
// again.
bool cChannelMapper::PatchPayloadCovers(const cKVNetMessage& message, int cursor, int entries) const
{
    if (message.Covers(cursor, entries * cPatchEntryBytes))
        return true;
    KV_ERR("Channel Mapper: patch table on method %d refused: %d bytes from %d, %d entries need %d", message.mMethod,
           message.mLength, cursor, entries, entries * cPatchEntryBytes);
    return false;
}

// The mix sends are recognised as one range, so the enumeration must keep them together, from the
// mono group to the stereo matrix.
bool cChannelMapper::IsInsertSend(const sAudioSource& source)
{
    const eAudioSourceType type = source.mSourceType;
    return type == eAudioSourceInsertSend1 || type == eAudioSourceInsertSend2 ||
           (type >= eAudioSourceMonoGroupInsertSend && type <= eAudioSourceStereoMatrixInsertSend);
}

// Outputs of the dynamics units count as FX here as well; the audio core receives the answer along
// with each insert assignment.
bool cChannelMapper::IsFXInsert(const sAudioSource& source)
{
    return source.mSourceType == eAudioSourceFXUnitOutput || source.mSourceType == eAudioSourceDynamicsUnitOutput;
}

// Refuses a change only while a status is being set, that status obeys the recall filter, and the
// filter protects the insert patchbay. Both sources are tested: the old one so that a protected
// send is not overwritten, the new one so that a send is not brought in. Outside such a recall
// every change is allowed.
bool cChannelMapper::CanUpdateEvenIfInsertSend(sAudioSource oldSource, sAudioSource newSource) const
{
    const bool insertsSafe = mSettingStatus && !mStatusIgnoresRecallFilter && mRecallFilter.mInsertPatchbay;
    return !(insertsSafe && (IsInsertSend(oldSource) || IsInsertSend(newSource)));
}

// ---- common bodies ----

bool cChannelMapper::RouterOutputPatch(cKVNetMessage& message, int& cursor, sAudioSource* table, bool* dirty,
                                       UWORD count, UWORD first, const bool* invert)
{
    // The table, the flags and the inversion list are all indexed from 0, while first is the place
    // of entry 0 in the channel map. A caller that patches part of a table has to shift the table,
    // the flags and first by the same amount.
    return ChannelMapperPatch::ApplyChangedEntries(
        *this, message, cursor, table, count, [&](int i, sAudioSource source) {
            // Must run before the entry is stored, since it compares the old source with the new
            // one. A refused entry keeps its source, its flag and its routing.
            if (!CanUpdateEvenIfInsertSend(table[i], source))
                return false;
            dirty[i] = true;
            table[i] = source;
            // A null inversion list means that no output is inverted.
            ConfigurePatchBay(source, UWORD(first + i), 0, invert && invert[i]);
            return true;
        });
}

bool cChannelMapper::IOPortOutputPatch(cKVNetMessage& message, int& cursor, sAudioSource* table, bool* dirty,
                                       UWORD first, UBYTE portValue)
{
    // Only the port chosen for the virtual sound check can carry virtual outputs; on the other
    // ports the received source is patched directly.
    const bool virtualPort = *mVirtualSoundCheckPort == portValue;
    return ChannelMapperPatch::ApplyChangedEntries(
        *this, message, cursor, table, cNumberOfOutputs, [&](int n, sAudioSource source) {
            if (!CanUpdateEvenIfInsertSend(table[n], source))
                return false;
            dirty[n] = true;
            // The received source is stored even while the output runs virtually, so that there is
            // something to return to.
            table[n] = source;
            // A virtual output keeps its virtual source; the stored one returns when it stops.
            const bool runsVirtually = virtualPort && VirtualOutputActive(UBYTE(n));
            ConfigurePatchBay(runsVirtually ? *VirtualOutputSource(UBYTE(n)) : source, UWORD(first + n), 0, false);
            return true;
        });
}

bool cChannelMapper::MixExternalInputPatch(cKVNetMessage& message, int& cursor, eChannelStripType type, UBYTE tableSize,
                                           UBYTE configured, sAudioSource* table, bool* dirty, bool stereo)
{
    return ChannelMapperPatch::ApplyChangedEntries(
        *this, message, cursor, table, tableSize, [&](int i, sAudioSource source) {
            // Without a configured mix there is nothing to link or route, but the entry is still
            // stored and marked below.
            const UBYTE mix = MixOfTableEntry(type, UBYTE(i), configured, stereo);
            if (mix != sMixerConfigurationSettings::cNoMix)
                LinkExternalInputs(mix, stereo, 1);
            // The links are taken away while the table still holds the old source and made again
            // once the new one is stored, so this assignment has to stay between the two calls.
            dirty[i] = true;
            table[i] = source;
            // A mix that is not configured keeps the entry for when it is.
            if (mix == sMixerConfigurationSettings::cNoMix)
                return true;
            LinkExternalInputs(mix, stereo, 0);
            // The talkback or the signal generator keeps the input until the
            // change machine gives it back.
            if (!TalkbackHolds(mix) && !mSignalGeneratorAssign[mix])
                PatchStereoDestination(source, UWORD(GetChannelMapIndex(eMixProcessorPort) + 64 + mix), stereo);
            return true;
        });
}

bool cChannelMapper::MixInsertReturnPatch(cKVNetMessage& message, int& cursor, eChannelStripType type, UBYTE tableSize,
                                          UBYTE configured, sAudioSource* table, bool* dirty, bool stereo)
{
    return ChannelMapperPatch::ApplyChangedEntries(
        *this, message, cursor, table, tableSize, [&](int i, sAudioSource source) {
            // Stored and marked before the mix is looked up, so an entry for a mix that is not
            // configured is kept as well.
            dirty[i] = true;
            table[i] = source;
            const UBYTE mix = MixOfTableEntry(type, UBYTE(i), configured, stereo);
            if (mix == sMixerConfigurationSettings::cNoMix)
                return true;
            AssignMixInsertFrom(mix, source);
            // One entry describes the left leg, and the right leg is derived from it: source
            // number 5 on mix 10 gives source number 6 on mix 11.
            if (stereo)
                AssignMixInsertFrom(UBYTE(mix + 1), sAudioSource(source.mSourceType, UWORD(source.mSourceNumber + 1)));
            // Insert returns begin at offset 192 of the mix processor port, while the external
            // inputs begin at offset 64.
            PatchStereoDestination(source, UWORD(GetChannelMapIndex(eMixProcessorPort) + 192 + mix), stereo);
            return true;
        });
}

// Turns a position in a mix table into a mix number, or into cNoMix when there is no mix to patch.
// Callers must test for that value before they use the result as an index.
UBYTE cChannelMapper::MixOfTableEntry(eChannelStripType type, UBYTE entry, UBYTE configured, bool stereo) const
{
    if (entry >= configured)
        return sMixerConfigurationSettings::cNoMix;
    const UBYTE mix = mMixerConfiguration.GetNumberOfMixChannel(type, entry);
    // A stereo mix also uses the next number, so both must fit: the last mix number is accepted
    // for a mono entry but not for a stereo one.
    return mix + (stereo ? 1 : 0) < cNumberOfMixes ? mix : sMixerConfigurationSettings::cNoMix;
}

// A remove value of 1 takes the link away and 0 makes it. A stereo mix has a link for each of its
// two legs, and without a selector manager nothing is linked.
void cChannelMapper::LinkExternalInputs(UBYTE mix, bool stereo, UBYTE remove)
{
    if (!mChannelSelectorManager)
        return;
    mChannelSelectorManager->LinkExternalInput(mix, remove);
    if (stereo)
        mChannelSelectorManager->LinkExternalInput(UBYTE(mix + 1), remove);
}

void cChannelMapper::PatchStereoDestination(const sAudioSource& source, UWORD index, bool stereo)
{
    // The left leg takes the source as it stands. The right leg takes the same source with the
    // offset that RightLegOffset gives for it, at the next destination.
    ConfigurePatchBay(source, index, 0, false);
    if (stereo)
        ConfigurePatchBay(source, UWORD(index + 1), RightLegOffset(source), false);
}

void cChannelMapper::AssignMixInsertFrom(UBYTE mix, const sAudioSource& source)
{
    const bool assigned = source.mSourceType != eAudioSourceNone;
    // The FX flag is raised only together with the assigned flag, so clearing an insert clears
    // both.
    if (mAudioCore)
        mAudioCore->AssignMixInsert(mix, assigned, assigned && IsFXInsert(source));
    // Done even without an audio core, since the preamp values do not depend on it. A cleared
    // return is ignored there.
    ZeroPreampOfInsertReturn(source);
}

// ---- input channels and the virtual sound check ----

void cChannelMapper::PatchInputChannel(UBYTE input)
{
    // The choice between the virtual and the normal source is made at each call, so the same call
    // serves to start and to stop a virtual input. The state it depends on must be stored first.
    const sAudioSource& source = VirtualInputActive(input) ? mVirtualInputSources[input] : mInputChannelSources[input];
    ConfigurePatchBay(source, UWORD(GetChannelMapIndex(eInputProcessorPort) + 128 + input), 0, false);
}

// Configures all four outputs that can carry virtual sources, so a caller need not know which port
// is chosen.
void cChannelMapper::ConfigureVirtualOutputPatchBays()
{
    ConfigureIOModule1OutputPatchBay();
    ConfigureIOModule2OutputPatchBay();
    ConfigureIOModule3OutputPatchBay();
    ConfigureGVOQOutputPatchBay();
}

bool cChannelMapper::InputChannelPatch(cKVNetMessage& message, int& cursor)
{
    const bool changed = ChannelMapperPatch::ApplyChangedEntries(
        *this, message, cursor, mInputChannelSources, cNumberOfInputs, [this](int n, sAudioSource source) {
            mSceneUpdateDirty[eInputFlags + n] = true;
            // The preamp link is removed while the old source is still in the table and made again
            // after the new one has been stored.
            if (mChannelSelectorManager)
                mChannelSelectorManager->LinkInputMicPre(UBYTE(n), 1);
            mInputChannelSources[n] = source;
            if (mChannelSelectorManager)
                mChannelSelectorManager->LinkInputMicPre(UBYTE(n), 0);
            // An input running virtually keeps its virtual source.
            if (!VirtualInputActive(UBYTE(n)))
                PatchInputChannel(UBYTE(n));
            return true;
        });
    // Virtual outputs carry the sources of the input channels.
    if (changed && mVirtualSoundCheckMode == eVirtualSoundCheckOutputs)
        ConfigureVirtualOutputPatchBays();
    // The virtual outputs above are configured once after the loop, so a table with many changes
    // does not repeat that work for each entry.
    return changed;
}

bool cChannelMapper::VirtualInputChannelPatch(cKVNetMessage& message, int& cursor)
{
    return ChannelMapperPatch::ApplyChangedEntries(*this, message, cursor, mVirtualInputSources, cNumberOfInputs,
                                                   [this](int n, sAudioSource source) {
                                                       // The preamp link follows the virtual source only
                                                       // while the input runs virtually. Otherwise it
                                                       // belongs to the normal source and must stay as it
                                                       // is.
                                                       if (mChannelSelectorManager && VirtualInputActive(UBYTE(n)))
                                                           mChannelSelectorManager->LinkInputMicPre(UBYTE(n), 1);
                                                       mVirtualInputSources[n] = source;
                                                       mSceneUpdateDirty[eVirtualInputFlags + n] = true;
                                                       if (mChannelSelectorManager && VirtualInputActive(UBYTE(n)))
                                                           mChannelSelectorManager->LinkInputMicPre(UBYTE(n), 0);
                                                       // Called for an inactive input too; it then patches
                                                       // the normal source again, and the new virtual
                                                       // source simply waits in the table.
                                                       PatchInputChannel(UBYTE(n));
                                                       return true;
                                                   });
}

bool cChannelMapper::VirtualSoundCheckOutputPatch(cKVNetMessage& message, int& cursor)
{
    using namespace ChannelMapperPatch;
    // ApplyChangedEntries would refuse a short table as well, but its false result also stands for
    // no change, and the loop at the end patches the port in both cases.
    if (!PatchPayloadCovers(message, cursor, cNumberOfOutputs))
        return false;
    // The outputs of the virtual sound-check port; a port above 4 has none.
    sAudioSource* table = nullptr;
    // Table and first are set as a pair: the stored sources of the port and their place in the
    // channel map.
    UWORD first = 0;
    switch (*mVirtualSoundCheckPort)
    {
    case 0:
        table = mIOModule1OutputSources;
        first = OutputTablePlace(eIOModule1OutputTable);
        break;
    case 1:
        table = mIOModule2OutputSources;
        first = OutputTablePlace(eIOModule2OutputTable);
        break;
    case 2:
        table = mIOModule3OutputSources;
        first = OutputTablePlace(eIOModule3OutputTable);
        break;
    case cVirtualPortGVOQA:
        // Both virtual blocks lie inside the one GVOQ table, so the table pointer and the map
        // place move by the same offset.
        table = mGVOQOutputSources + cGVOQVirtualBlockA;
        first = UWORD(OutputTablePlace(eGVOQOutputTable) + cGVOQVirtualBlockA);
        break;
    case cVirtualPortGVOQB:
        table = mGVOQOutputSources + cGVOQVirtualBlockB;
        first = UWORD(OutputTablePlace(eGVOQOutputTable) + cGVOQVirtualBlockB);
        break;
    default:
        break;
    }
    const bool changed = ApplyChangedEntries(*this, message, cursor, mVirtualOutputSources, cNumberOfOutputs,
                                             [this](int n, sAudioSource source) {
                                                 mVirtualOutputSources[n] = source;
                                                 mSceneUpdateDirty[eVirtualOutputFlags + n] = true;
                                                 return true;
                                             });
    // Without a matching port the virtual sources are still stored and marked; they are just not
    // routed.
    if (!table)
        return changed;
    // Patches the whole port even when no entry changed, because a port number received earlier is
    // only stored and takes effect here. Outputs that do not run virtually get their stored
    // source.
    for (int n = 0; n < cNumberOfOutputs; ++n)
    {
        const bool runsVirtually = VirtualOutputActive(UBYTE(n));
        ConfigurePatchBay(runsVirtually ? *VirtualOutputSource(UBYTE(n)) : table[n], UWORD(first + n), 0, false);
    }
    return changed;
}

bool cChannelMapper::VirtualSoundCheckPatch(cKVNetMessage& message, int& cursor)
{
    // Both halves are checked before either is applied.
    if (!PatchPayloadCovers(message, cursor, cNumberOfInputs + cNumberOfOutputs))
        return false;
    // The two calls have to be separate statements. Joined directly by the or operator, a change
    // in the inputs would skip the outputs. The first call also leaves the cursor where the
    // outputs begin.
    const bool inputs = VirtualInputChannelPatch(message, cursor);
    const bool outputs = VirtualSoundCheckOutputPatch(message, cursor);
    return inputs || outputs;
}

// Two words and a zero byte, five bytes in all, the same layout a new subscriber gets from
// SendCurrentValue.
void cChannelMapper::InformRangeLimits(UWORD method, UWORD low, UWORD high)
{
    PrepareAnnouncement(method, 5);
    mOutMessage.SetDataBufferUWORD(0, low);
    mOutMessage.SetDataBufferUWORD(2, high);
    mOutMessage.SetDataBufferUBYTE(4, 0);
    InformOtherObjects(mOutMessage);
}

// With the mode off the range has no influence on the routing, so nothing is patched and the
// stored range waits for the next mode change.
void cChannelMapper::ConfigureAfterVirtualRangeChange()
{
    // The range decides which inputs and outputs run virtually.
    if (mVirtualSoundCheckMode == eVirtualSoundCheckOutputs)
        ConfigureVirtualOutputPatchBays();
    else if (mVirtualSoundCheckMode == eVirtualSoundCheckInputs)
        ConfigureInputPatchBay();
}

// True means that the message may go to the other subscribers, also when the stored range already
// matches. Only a missing value gives false.
bool cChannelMapper::SetVirtualSoundCheckRangeStart(cKVNetMessage& message)
{
    using namespace ChannelMapperPatch;
    if (!message.Covers(0, 2))
    {
        KV_ERR("Channel Mapper: virtual sound-check range start without its value");
        return false;
    }
    // 1-based on the wire; 0 wraps round to the last input.
    UBYTE start = UBYTE(UBYTE(message.GetDataBufferUWORD(0)) - 1);
    // Received values 1 and 128 become 0 and 127. A received 0 has wrapped to 255 and is brought
    // down to 127 here, as is 199 from a received 200.
    if (start > cRangeStartLimit)
        start = cRangeStartLimit;
    UBYTE end = *mVirtualSoundCheckRangeEnd;
    const bool endRaised = end < start;
    if (endRaised)
        end = start;
    const bool startChanged = start != *mVirtualSoundCheckRangeStart;
    if (!startChanged && !endRaised)
        return true;
    StoreVirtualSoundCheckRange(start, end);
    mSceneUpdateDirty[eVirtualRangeFlag] = true;
    // The lowest end that may be chosen depends on the start, so its limits are announced when the
    // start moves. A start of 9 announces 10 to 128.
    if (startChanged)
        InformRangeLimits(eRangeEndLimitsMethod, UWORD(start + 1), cRangeEndLimit);
    if (endRaised)
    {
        // Subscribers of the end and of the start's limits follow the raised end.
        InformSubscribersUWORD(eRangeEndMethod, end);
        InformRangeLimits(eRangeStartLimitsMethod, 1, end);
    }
    // Has to follow the storing of the range, because the routing is worked out from the stored
    // values.
    ConfigureAfterVirtualRangeChange();
    return true;
}

bool cChannelMapper::SetVirtualSoundCheckRangeEnd(cKVNetMessage& message)
{
    using namespace ChannelMapperPatch;
    if (!message.Covers(0, 2))
    {
        KV_ERR("Channel Mapper: virtual sound-check range end without its value");
        return false;
    }
    // The end is kept as received, counting from 1, so there is no subtraction as there is for the
    // start.
    UBYTE end = UBYTE(message.GetDataBufferUWORD(0));
    if (end > cRangeEndLimit)
        end = cRangeEndLimit;
    if (end < *mVirtualSoundCheckRangeStart)
        end = *mVirtualSoundCheckRangeStart;
    // The received value is not rewritten in the message, which is still forwarded when the
    // limited value equals the stored one.
    if (end == *mVirtualSoundCheckRangeEnd)
        return true;
    StoreVirtualSoundCheckRange(*mVirtualSoundCheckRangeStart, end);
    mSceneUpdateDirty[eVirtualRangeFlag] = true;
    // Only the limits of the start depend on the end, so the limits of the end need no
    // announcement here.
    InformRangeLimits(eRangeStartLimitsMethod, 1, end);
    ConfigureAfterVirtualRangeChange();
    return true;
}

// The result is true only if the switch really changed. The mode change relies on this to inform
// subscribers of just the inputs it switched.
bool cChannelMapper::SetVirtualInputActiveState(UBYTE input, bool active)
{
    if (input >= cNumberOfInputs)
    {
        KV_ERR("Channel Mapper: virtual input %d out of range", input);
        return false;
    }
    if (mVirtualInputActive[input] == active)
        return false;
    // Stored before the patching below, which chooses the source by the state of the input.
    mVirtualInputActive[input] = active;
    mSceneUpdateDirty[eVirtualActiveFlags + input] = true;
    PatchInputChannel(input);
    return true;
}

bool cChannelMapper::SetVirtualInputActiveState(cKVNetMessage& message)
{
    if (!message.Covers(0, 1))
    {
        KV_ERR("Channel Mapper: virtual input switch without its value");
        return false;
    }
    // Kept as an int so that a method below the first switch shows up as a negative number instead
    // of wrapping to a large one.
    const int input = message.mMethod - eFirstVirtualInputActiveMethod;
    if (input < 0 || input >= cNumberOfInputs)
    {
        KV_ERR("Channel Mapper: method %d is no virtual input switch", message.mMethod);
        return false;
    }
    // The result is dropped on purpose: it would be false for a switch already in that position,
    // and such a message is still forwarded.
    SetVirtualInputActiveState(UBYTE(input), UBYTEToBool(message.GetDataBufferUBYTE(0)));
    return true;
}

// Returns true only for a real change; an unknown mode and the mode already stored both give
// false.
bool cChannelMapper::SetVirtualSoundCheckMode(eVirtualSoundCheckMode mode)
{
    if (!ChannelMapperPatch::IsKnownVirtualSoundCheckMode(mode))
    {
        KV_ERR("Channel Mapper: unknown virtual sound-check mode %d", int(mode));
        return false;
    }
    if (mode == *mVirtualSoundCheckModeStored)
        return false;
    // Must come before the patching below, which depends on the mode.
    StoreVirtualSoundCheckMode(mode);
    // Entering this mode switches on every input that is still off and tells the subscribers of
    // each one. The other modes leave the switches as they are, so leaving this mode does not turn
    // them off again.
    if (mode == eVirtualSoundCheckInputs)
    {
        for (int n = 0; n < cNumberOfInputs; ++n)
        {
            if (SetVirtualInputActiveState(UBYTE(n), true))
                InformSubscribersUBYTE(UWORD(eFirstVirtualInputActiveMethod + n), 1);
        }
    }
    // Inputs, insert returns and virtual outputs are all configured again, whichever modes lie on
    // either side of the change, so nothing stays on a source from the old mode.
    ConfigureInputPatchBay();
    ConfigureInputInsertReturn1PatchBay();
    ConfigureInputInsertReturn2PatchBay();
    ConfigureVirtualOutputPatchBays();
    return true;
}

bool cChannelMapper::SetVirtualSoundCheckMode(cKVNetMessage& message)
{
    if (!message.Covers(0, 1))
    {
        KV_ERR("Channel Mapper: virtual sound-check mode without its value");
        return false;
    }
    // An unknown mode is traced there and refused.
    const auto mode = static_cast<eVirtualSoundCheckMode>(message.GetDataBufferUBYTE(0));
    SetVirtualSoundCheckMode(mode);
    // Asked again because the setter also returns false for an unchanged mode. A known mode is
    // forwarded whether it changed or not; an unknown one is not.
    return ChannelMapperPatch::IsKnownVirtualSoundCheckMode(mode);
}

bool cChannelMapper::SetVirtualSoundCheckPort(cKVNetMessage& message)
{
    if (!message.Covers(0, 1))
    {
        KV_ERR("Channel Mapper: virtual sound-check port without its value");
        return false;
    }
    // Stored as received; the next mode change or virtual output table applies it.
    const UBYTE port = message.GetDataBufferUBYTE(0);
    // Receiving the same port again leaves the scene flag alone but still lets the message
    // through.
    if (port == *mVirtualSoundCheckPort)
        return true;
    *mVirtualSoundCheckPort = port;
    mSceneUpdateDirty[eVirtualPortFlag] = true;
    return true;
}

// ---- outputs ----

bool cChannelMapper::LocalOutputPatch(cKVNetMessage& message, int& cursor)
{
    bool invert[cNumberOfLocalOutputs] = {};
    // The polarities are read before the table is applied, because the router takes the inversion
    // together with the source. Without a polarity object the list stays false and no output is
    // inverted.
    for (int s = 0; s < cNumberOfLocalOutputs && mOutputPolarity; ++s)
        invert[s] = mOutputPolarity->GetLocalOutputPolarity(UBYTE(s));
    return RouterOutputPatch(message, cursor, mLocalOutputSources, mSceneUpdateDirty + eLocalOutputFlags,
                             cNumberOfLocalOutputs, OutputTablePlace(eLocalOutputTable), invert);
}

bool cChannelMapper::IOModule1OutputPatch(cKVNetMessage& message, int& cursor)
{
    // The last argument is the value of the virtual sound-check port that means this module. The
    // values 0, 1 and 2 of the three modules must match the cases in VirtualSoundCheckOutputPatch.
    return IOPortOutputPatch(message, cursor, mIOModule1OutputSources, mSceneUpdateDirty + eIOModule1Flags,
                             OutputTablePlace(eIOModule1OutputTable), 0);
}

bool cChannelMapper::IOModule2OutputPatch(cKVNetMessage& message, int& cursor)
{
    return IOPortOutputPatch(message, cursor, mIOModule2OutputSources, mSceneUpdateDirty + eIOModule2Flags,
                             OutputTablePlace(eIOModule2OutputTable), 1);
}

bool cChannelMapper::IOModule3OutputPatch(cKVNetMessage& message, int& cursor)
{
    return IOPortOutputPatch(message, cursor, mIOModule3OutputSources, mSceneUpdateDirty + eIOModule3Flags,
                             OutputTablePlace(eIOModule3OutputTable), 2);
}

bool cChannelMapper::GVOQOutputPatch(cKVNetMessage& message, int& cursor)
{
    using namespace ChannelMapperPatch;
    // One check for the complete table, so none of the partial calls below can find the payload
    // short after earlier parts have been applied.
    if (!PatchPayloadCovers(message, cursor, cNumberOfGVOQOutputs))
        return false;
    const UWORD first = OutputTablePlace(eGVOQOutputTable);
    sAudioSource* table = mGVOQOutputSources;
    bool* dirty = mSceneUpdateDirty + eGVOQFlags;
    // The payload is taken in consecutive parts that share the cursor. Each part has to begin in
    // the table at the entry the cursor has reached, so a change to one boundary affects all that
    // follow.
    bool changed = RouterOutputPatch(message, cursor, table, dirty, cGVOQHeadphoneOutput, first, nullptr);
    // The surface headphone pair is set by its own method only.
    cursor += 2 * cPatchEntryBytes;
    const int afterHeadphones = cGVOQHeadphoneOutput + 2;
    // The or-assignment evaluates its right side even if changed is already true, which is needed
    // because each call also moves the cursor.
    changed |= RouterOutputPatch(message, cursor, table + afterHeadphones, dirty + afterHeadphones,
                                 UWORD(cGVOQVirtualBlockA - afterHeadphones), UWORD(first + afterHeadphones), nullptr);
    // The two virtual blocks go through the port version, so an output that runs virtually keeps
    // its virtual source when a new table arrives.
    changed |= IOPortOutputPatch(message, cursor, table + cGVOQVirtualBlockA, dirty + cGVOQVirtualBlockA,
                                 UWORD(first + cGVOQVirtualBlockA), cVirtualPortGVOQA);
    changed |= IOPortOutputPatch(message, cursor, table + cGVOQVirtualBlockB, dirty + cGVOQVirtualBlockB,
                                 UWORD(first + cGVOQVirtualBlockB), cVirtualPortGVOQB);
    // Back to the plain version: this last pair has no part in the virtual sound check.
    changed |= RouterOutputPatch(message, cursor, table + cGVOQLastRoutedPair, dirty + cGVOQLastRoutedPair, 2,
                                 UWORD(first + cGVOQLastRoutedPair), nullptr);
    // Entries past the routed ones are not kept.
    cursor += (cNumberOfGVOQOutputs - cNumberOfRoutedGVOQOutputs) * cPatchEntryBytes;
    return changed;
}

bool cChannelMapper::Dravex1OutputPatch(cKVNetMessage& message, int& cursor)
{
    return RouterOutputPatch(message, cursor, mDravex1OutputSources, mSceneUpdateDirty + eDravex1Flags,
                             cNumberOfDravexOutputs, OutputTablePlace(eDravex1OutputTable), nullptr);
}

bool cChannelMapper::Dravex2OutputPatch(cKVNetMessage& message, int& cursor)
{
    return RouterOutputPatch(message, cursor, mDravex2OutputSources, mSceneUpdateDirty + eDravex2Flags,
                             cNumberOfDravexOutputs, OutputTablePlace(eDravex2OutputTable), nullptr);
}

bool cChannelMapper::QOOutputPatch(cKVNetMessage& message, int& cursor)
{
    // The outputs in this table have no virtual block and no polarity, so the common body does all
    // the work.
    return RouterOutputPatch(message, cursor, mQOOutputSources, mSceneUpdateDirty + eQOFlags, cNumberOfQOOutputs,
                             OutputTablePlace(eQOOutputTable), nullptr);
}

bool cChannelMapper::DynamicsUnitPatch(cKVNetMessage& message, int& cursor)
{
    return RouterOutputPatch(message, cursor, mDynamicsUnitInputSources, mSceneUpdateDirty + eDynamicsUnitFlags,
                             cNumberOfDynamicsUnits, OutputTablePlace(eDynamicsInputTable), nullptr);
}

// ---- insert returns of the input channels ----

bool cChannelMapper::IPChannelInsertReturn1Patch(cKVNetMessage& message, int& cursor)
{
    // The flag selects the table, the scene flags, the map place and the audio core call together;
    // false stands for the first insert.
    return InputInsertReturnPatch(message, cursor, false);
}

bool cChannelMapper::IPChannelInsertReturn2Patch(cKVNetMessage& message, int& cursor)
{
    return InputInsertReturnPatch(message, cursor, true);
}

bool cChannelMapper::InputInsertReturnPatch(cKVNetMessage& message, int& cursor, bool insertB)
{
    using namespace ChannelMapperPatch;
    sAudioSource* table = insertB ? mInputInsertReturn2Sources : mInputInsertReturn1Sources;
    const int dirty = insertB ? eInsertReturn2Flags : eInsertReturn1Flags;
    const UWORD first = OutputTablePlace(insertB ? eInsertReturnBTable : eInsertReturnATable);
    // Stops here when no entry was stored, so a repeated table does not touch the assignments or
    // the preamps.
    if (!RouterOutputPatch(message, cursor, table, mSceneUpdateDirty + dirty, cNumberOfInputs, first, nullptr))
        return false;
    // Both audio core calls have the same signature, so a member pointer chosen once serves the
    // whole loop.
    const auto assign =
        insertB ? &iChannelMapperAudioCore::AssignInputInsert2 : &iChannelMapperAudioCore::AssignInputInsert1;
    // The result above tells that something changed but not where, so the assignments of all
    // inputs are sent again, and the preamp of each assigned return is set to zero dB again.
    for (int n = 0; n < cNumberOfInputs; ++n)
    {
        const sAudioSource& source = table[n];
        const bool assigned = source.mSourceType != eAudioSourceNone;
        if (mAudioCore)
            (mAudioCore->*assign)(UBYTE(n), assigned, assigned && IsFXInsert(source));
        ZeroPreampOfInsertReturn(source);
    }
    return true;
}

void cChannelMapper::ZeroPreampOfInsertReturn(const sAudioSource& source)
{
    // The links push the zero-dB values once and are removed again.
    if (source.mSourceType == eAudioSourceNone)
        return;
    // The second argument is the remove flag: 0 makes the links, which delivers the values, and 1
    // takes them away. In the opposite order the links would remain and keep the preamp tied to
    // the zero-dB object.
    LinkMicPreToZerodB(source, 0);
    LinkMicPreToZerodB(source, 1);
}

// ---- mix external inputs and insert returns ----

bool cChannelMapper::MonoGroupExternalInputPatch(cKVNetMessage& message, int& cursor)
{
    // These handlers only name their table, since the method list needs one function per method.
    // The last argument is true for external inputs and false for insert returns.
    return PatchMixTable(message, cursor, eMonoGroupTable, true);
}

bool cChannelMapper::StereoGroupExternalInputPatch(cKVNetMessage& message, int& cursor)
{
    return PatchMixTable(message, cursor, eStereoGroupTable, true);
}

bool cChannelMapper::MonoAuxExternalInputPatch(cKVNetMessage& message, int& cursor)
{
    return PatchMixTable(message, cursor, eMonoAuxTable, true);
}

bool cChannelMapper::StereoAuxExternalInputPatch(cKVNetMessage& message, int& cursor)
{
    return PatchMixTable(message, cursor, eStereoAuxTable, true);
}

bool cChannelMapper::MainExternalInputPatch(cKVNetMessage& message, int& cursor)
{
    return PatchMixTable(message, cursor, eMainTable, true);
}

bool cChannelMapper::MonoMatrixExternalInputPatch(cKVNetMessage& message, int& cursor)
{
    return PatchMixTable(message, cursor, eMonoMatrixTable, true);
}

bool cChannelMapper::StereoMatrixExternalInputPatch(cKVNetMessage& message, int& cursor)
{
    return PatchMixTable(message, cursor, eStereoMatrixTable, true);
}

bool cChannelMapper::MonoGroupInsertReturnPatch(cKVNetMessage& message, int& cursor)
{
    return PatchMixTable(message, cursor, eMonoGroupTable, false);
}

bool cChannelMapper::StereoGroupInsertReturnPatch(cKVNetMessage& message, int& cursor)
{
    return PatchMixTable(message, cursor, eStereoGroupTable, false);
}

bool cChannelMapper::MonoAuxInsertReturnPatch(cKVNetMessage& message, int& cursor)
{
    return PatchMixTable(message, cursor, eMonoAuxTable, false);
}

bool cChannelMapper::StereoAuxInsertReturnPatch(cKVNetMessage& message, int& cursor)
{
    return PatchMixTable(message, cursor, eStereoAuxTable, false);
}

bool cChannelMapper::MainInsertReturnPatch(cKVNetMessage& message, int& cursor)
{
    return PatchMixTable(message, cursor, eMainTable, false);
}

bool cChannelMapper::MonoMatrixInsertReturnPatch(cKVNetMessage& message, int& cursor)
{
    return PatchMixTable(message, cursor, eMonoMatrixTable, false);
}

bool cChannelMapper::StereoMatrixInsertReturnPatch(cKVNetMessage& message, int& cursor)
{
    return PatchMixTable(message, cursor, eStereoMatrixTable, false);
}

// Gathers what the two mix bodies need from the table number alone, so a handler cannot combine
// the size of one table with the sources or flags of another.
bool cChannelMapper::PatchMixTable(cKVNetMessage& message, int& cursor, eMixTable table, bool externalInputs)
{
    using namespace ChannelMapperPatch;
    const eChannelStripType type = MixTableStripType(table);
    const UBYTE size = UBYTE(cMixTableSize[table]);
    // The size says how many entries the payload and the stored table have; the configured count
    // says how many of them belong to a mix at present. Entries between the two are stored but not
    // routed.
    const UBYTE configured = ConfiguredMixCount(table);
    const bool stereo = IsStereoMixTable(table);
    if (externalInputs)
        return MixExternalInputPatch(message, cursor, type, size, configured, MixExternalInputTable(table),
                                     mSceneUpdateDirty + MixTableDirty(table, eMixExternalInputFlags), stereo);
    // Mix tables share one run of scene flags per kind, so the flags of this table begin after
    // those of the tables before it.
    return MixInsertReturnPatch(message, cursor, type, size, configured, MixInsertReturnTable(table),
                                mSceneUpdateDirty + MixTableDirty(table, eMixInsertReturnFlags), stereo);
}

// ---- FX units, talkback, talk to PAFL ----

bool cChannelMapper::RackPatch(cKVNetMessage& message, int& cursor)
{
    const bool changed = ChannelMapperPatch::ApplyChangedEntries(
        *this, message, cursor, mRackInputSources, cNumberOfRackInputs, [this](int n, sAudioSource source) {
            // An entry refused during a protected recall leaves the result unchanged, so it does
            // not cause the configuration below by itself.
            if (!CanUpdateEvenIfInsertSend(mRackInputSources[n], source))
                return false;
            mRackInputSources[n] = source;
            mSceneUpdateDirty[eRackInputFlags + n] = true;
            return true;
        });
    // The legs of an FX send depend on the whole table.
    if (changed)
        ConfigureRackInputPatchBay();
    return changed;
}

bool cChannelMapper::TalkbackPatch(cKVNetMessage& message, int& cursor)
{
    // The talkback input is configured below even when the source is the same, so a short payload
    // has to be stopped before that.
    if (!PatchPayloadCovers(message, cursor, 1))
        return false;
    const bool changed = ChannelMapperPatch::ApplyChangedEntries(*this, message, cursor, mTalkbackSource, 1,
                                                                 [this](int, sAudioSource source) {
                                                                     *mTalkbackSource = source;
                                                                     mSceneUpdateDirty[eTalkbackFlag] = true;
                                                                     return true;
                                                                 });
    // Runs after the source has been stored, and for an unchanged source too.
    ConfigureTalkbackInput();
    return changed;
}

bool cChannelMapper::ExternalTalkToPAFLPatch(cKVNetMessage& message, int& cursor)
{
    // Checked separately for the same reason as the talkback source: the configuration below does
    // not depend on a change.
    if (!PatchPayloadCovers(message, cursor, cNumberOfExternalTalkToPAFL))
        return false;
    const bool changed =
        ChannelMapperPatch::ApplyChangedEntries(*this, message, cursor, mExternalTalkToPAFLSources,
                                                cNumberOfExternalTalkToPAFL, [this](int n, sAudioSource source) {
                                                    mExternalTalkToPAFLSources[n] = source;
                                                    mSceneUpdateDirty[eExternalTalkToPAFLFlags + n] = true;
                                                    return true;
                                                });
    ConfigureExternalTalkToPAFLPatchBay();
    return changed;
}

// ---- direct calls from the engine ----

void cChannelMapper::SetInsertAssignments()
{
    // Sends the stored insert state to the audio core without a message. It changes no table,
    // scene flag or preamp, and does nothing when there is no audio core.
    for (int n = 0; n < cNumberOfInputs && mAudioCore; ++n)
    {
        const sAudioSource& a = mInputInsertReturn1Sources[n];
        const sAudioSource& b = mInputInsertReturn2Sources[n];
        mAudioCore->AssignInputInsert1(UBYTE(n), a.mSourceType != eAudioSourceNone, IsFXInsert(a));
        mAudioCore->AssignInputInsert2(UBYTE(n), b.mSourceType != eAudioSourceNone, IsFXInsert(b));
    }
    for (int t = 0; t < eNumberOfMixTables && mAudioCore; ++t)
    {
        const eMixTable table = eMixTable(t);
        const sAudioSource* returns = MixInsertReturnTable(table);
        const bool stereo = IsStereoMixTable(table);
        const UBYTE configured = ConfiguredMixCount(table);
        // Runs over the configured entries only, as the rest have no mix to assign.
        for (UBYTE i = 0; i < configured; ++i)
        {
            const UBYTE mix = MixOfTableEntry(MixTableStripType(table), i, configured, stereo);
            if (mix == sMixerConfigurationSettings::cNoMix)
                continue;
            // A stereo return is a single entry, so both legs take the assigned and FX state from
            // it.
            const bool assigned = returns[i].mSourceType != eAudioSourceNone;
            mAudioCore->AssignMixInsert(mix, assigned, IsFXInsert(returns[i]));
            if (stereo)
                mAudioCore->AssignMixInsert(UBYTE(mix + 1), assigned, IsFXInsert(returns[i]));
        }
    }
}

// Makes or removes the links between the zero-dB object and the preamp behind a source. A source
// without such a preamp, or with a number beyond its inputs, is ignored.
void cChannelMapper::LinkMicPreToZerodB(sAudioSource source, UBYTE remove)
{
    const int number = source.mSourceNumber;
    char preamp[sParameterLinkingCommand::cPathSize];
    // Source numbers count from 0 and preamp names from 1. The second expander continues after the
    // 32 inputs of the first: its source 0 is preamp 33 and its source 5 is preamp 38.
    if (source.mSourceType == eAudioSourceDedodUriInput && number < cNumberOfDedodUriInputs)
        std::snprintf(preamp, sizeof(preamp), AnalogueInputProtocol::cLocalNamePattern, number + 1);
    else if (source.mSourceType == eAudioSourceDravex1Input && number < cInputsPerDravex)
        std::snprintf(preamp, sizeof(preamp), AnalogueInputProtocol::cDravexNamePattern, number + 1);
    else if (source.mSourceType == eAudioSourceDravex2Input && number < cInputsPerDravex)
        std::snprintf(preamp, sizeof(preamp), AnalogueInputProtocol::cDravexNamePattern, number + 33);
    else
        return;
    // The zero-dB object's three parameters reach the preamp's gain, phantom
    // power and pad once through the sync of the link; the caller then
    // removes the links again.
    const AnalogueInputProtocol::eFamily preampFamilies[] = {
        AnalogueInputProtocol::eGain, AnalogueInputProtocol::ePhantom, AnalogueInputProtocol::ePad};
    // Parameter k of the zero-dB object goes to family k of the list above, so the order of the
    // list must match the order of that object's parameters.
    for (UWORD k = 0; k < 3; ++k)
        CreateAssignmentsUtility("Zero dB Mic-Pre", UWORD(PARAMETER_BASE + k), preamp,
                                 ParameterFamily::Base(preampFamilies[k]), true, remove, 1);
}
