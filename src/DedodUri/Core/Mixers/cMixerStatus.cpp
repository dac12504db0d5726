/*
 * Packs the mixer's settings into a status record, recalls such records and runs the cross-fades
 * that a recall starts. A recall checks the whole record first and then goes input by input,
 * reading each field in order, testing it against the scene filter and applying it to the input
 * and, where needed, its right member. The same code works on the live attributes, with reports,
 * ramps and tracking, or silently on a copy. Scene updates use the silent way to merge a stored
 * scene with live settings and reply with the result.
 */
#include "DedodUri/Core/Mixers/cMixer.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/CrossFadeTime.h"
#include "ZEMCommon/Scenes/sInputSceneSafeRecallFilter.h"

#include <algorithm>

// The status record: a version byte, the six send counts of the configuration
// it was made with, then one record per input: its sends block by block and
// a main part of fixed length. Sends are matched by their position within a
// block, so a record recalls into another configuration.
namespace MixerStatusRecord
{
constexpr int cHeaderLength = 7;
// 3 switches, 2 bytes of main gain, 4 single bytes for image controls, LCR mode and divergence, 4
// bytes for the LFE send and non-LFE level, 2 switches for wedge and IEM, and one byte for each of
// 32 DCAs: 3 + 2 + 4 + 4 + 2 + 32 = 47. It has to change together with BuildStatusRecord and
// RecallMainPart.
constexpr int cMainPartLength = 47;
// The message length is a UWORD, so a longer record cannot be expressed.
constexpr int cLargestPayload = 0xFFFF;

// The send blocks of an input record, in record order, which is also the
// order of their mix numbers. A group entry is its on switch; an aux entry
// its on switch, pre switch and level, and a stereo one the pan as well.
struct sSendBlock
{
    eChannelStripType mType;
    bool mAux;
    bool mStereo;

    // On and pre take a byte each and the level two, which makes 4; the pan of a stereo aux is the
    // fifth.
    int EntryLength() const { return mAux ? (mStereo ? 5 : 4) : 1; }
};
// Writer and reader both walk this table, so its order is part of the record format. It differs
// from the order of the counts in the header, where stereo FX sends come before mono auxes.
constexpr sSendBlock cSendBlocks[] = {
    {eChannelStripMonoGroup, false, false},  {eChannelStripStereoGroup, false, true},
    {eChannelStripMonoFXSend, true, false},  {eChannelStripMonoAux, true, false},
    {eChannelStripStereoFXSend, true, true}, {eChannelStripStereoAux, true, true},
};

int InputRecordLength(const sMixerConfigurationSettings& configuration)
{
    // Two mono groups, one stereo group, four mono auxes and two stereo auxes give 47 + 2 + 1 + 4
    // * 4 + 2 * 5 = 76 bytes. For a recall it must be given the stored counts, not this mixer's
    // own.
    int length = cMainPartLength;
    for (const sSendBlock& block : cSendBlocks)
        length += configuration.GetNumberOfChannels(block.mType) * block.EntryLength();
    return length;
}

// The counts in the order of the configuration's fields.
void ReadCounts(cKVNetReader& reader, sMixerConfigurationSettings& counts)
{
    counts.mNumberOfMonoGroups = reader.Byte();
    counts.mNumberOfStereoGroups = reader.Byte();
    counts.mNumberOfMonoFXSends = reader.Byte();
    counts.mNumberOfStereoFXSends = reader.Byte();
    counts.mNumberOfMonoAuxes = reader.Byte();
    counts.mNumberOfStereoAuxes = reader.Byte();
}

void WriteCounts(cKVNetWriter& writer, const sMixerConfigurationSettings& counts)
{
    writer.Byte(counts.mNumberOfMonoGroups);
    writer.Byte(counts.mNumberOfStereoGroups);
    writer.Byte(counts.mNumberOfMonoFXSends);
    writer.Byte(counts.mNumberOfStereoFXSends);
    writer.Byte(counts.mNumberOfMonoAuxes);
    writer.Byte(counts.mNumberOfStereoAuxes);
}

// The mix number of the n-th send of a block in the configuration; false
// when the block has no such send.
bool SendMix(const sMixerConfigurationSettings& configuration, const sSendBlock& block, int n, UBYTE& mix)
{
    if (n >= configuration.GetNumberOfChannels(block.mType))
        return false;
    mix = configuration.GetNumberOfMixChannel(block.mType, UBYTE(n));
    // A stereo send needs mix + 1 as well, so one starting on the last mix is refused while a mono
    // one there is accepted.
    return mix + (block.mStereo ? 1 : 0) < cMixer::cNumberOfMixes;
}

UBYTE PositionOf(UWORD word)
{
    // Keeps the high byte only: 0x4080 gives 0x40, and WordOf turns that into 0x4000, so a record
    // drops the finer part of a word.
    return UBYTE(word >> 8);
}

UWORD WordOf(UBYTE position)
{
    return UWORD(position << 8);
}

// A stored position the pan law has no entry for is left out of a recall.
bool IsPosition(UBYTE position, const char* what, int input)
{
    if (position <= cPanLookup::cMaxPosition)
        return true;
    KV_ERR("Mixer status: %s position %d of input %d is out of range; it is not recalled", what, position, input);
    return false;
}

// A new target; with a cross-fade the ramp towards it starts from where the
// value is now, otherwise the value jumps.
template<class Fade, class Value>
void Retarget(Fade& fade, Value target, bool crossFade)
{
    // The target is set first because the step towards it is worked out from it.
    fade.mTarget = target;
    if (crossFade)
        fade.CalculateFrameDelta();
    else
        fade.Set(target);
}
}

// What one input's recall works with.
struct cMixer::sRecall
{
    sInputAttributes* mAttributes; // the array recalled into
    UBYTE mInput;
    sInputAttributes& mSelf;
    sInputAttributes* mPartner; // the right member when mSelf is a left member
    const sInputSceneSafeRecallFilterBase& mFilter;
    // Set for work on a copy: no reports, no tracking marks and no ramps.
    bool mSilent;
    bool mForce;
    // Never true together with mSilent, so work on a copy cannot start the mixer's ramps.
    bool mCrossFade;

    // A value applies unless its filter byte protects it.
    bool Applies(bool safe) const { return mForce || !safe; }
    bool Reports() const { return !mSilent; }
    // The change on this input and on its right member.
    template<class Change>
    void OnBoth(Change&& change) const
    {
        change(mSelf);
        if (mPartner)
            change(*mPartner);
    }
};

// ---------------------------------------------------------------------------
// Messages

void cMixer::EntrypointMessage(cKVNetMessage& message)
{
    // Scene updates and the tracking switch are handled here; HandleChannelMessage sends on to
    // this method whatever it could not decode as a settable parameter.
    switch (message.mMethod)
    {
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateAbsoluteStatus(message);
        return;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
    {
        cKVNetReader reader(message);
        const UBYTE on = reader.Byte();
        if (reader.Complete("Mixer tracking changes"))
            SetTrackingChanges(UBYTEToBool(on, GetName(), "tracking changes"));
        return;
    }
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

bool cMixer::HandleStatusMessage(cKVNetMessage& message)
{
    // True means the message was recognised, even when SetStatus refused the record.
    // HandleChannelMessage then stops, so the message itself is not forwarded; subscribers learn
    // of a recall through the separate reports.
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        // Forced: the recall filter is ignored. The case below differs only in respecting it.
        SetStatus(mAttributes, message, false, true, 0);
        return true;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(mAttributes, message, false, false, 0);
        return true;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(mAttributes, message);
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------
// Ramps

void cMixer::ActionTick()
{
    if (!IsRampStepDue(mRamping, mTickCountdown))
        return;
    bool moved = false;
    // RampInput has to stand left of the ||: once moved is true, the other order would skip the
    // remaining inputs and their ramps would miss this step.
    for (int input = 0; input < mNumberOfInputs; ++input)
        moved = RampInput(UBYTE(input)) || moved;
    // The first step in which nothing moves ends the ramps.
    mRamping = moved;
}

bool cMixer::RampInput(UBYTE input)
{
    sInputAttributes& self = mAttributes[input];
    // A right member is carried along by its left member's step; ramping it by itself as well
    // would move it twice.
    if (self.IsRightMember())
        return false;
    sInputAttributes* partner = self.IsLeftMember() && input + 1 < mNumberOfInputs ? &mAttributes[input + 1] : nullptr;
    bool moved = false;

    if (self.mMainGain.IsRamping())
    {
        self.mMainGain.RampGain();
        if (partner)
            partner->mMainGain.mCurrent = self.mMainGain.mCurrent;
        moved = true;
    }

    const auto rampImage = [&](sPanXFade sInputAttributes::*control) {
        sPanXFade& fade = self.*control;
        if (!fade.IsRamping())
            return false;
        fade.RampPan();
        if (partner)
            (partner->*control).mCurrent = fade.mCurrent;
        SetImageControlGains(mAttributes, input);
        moved = true;
        return true;
    };
    // While a position ramps, each step is reported from here; RecallImageControl leaves the
    // report out when it starts a cross-fade.
    if (rampImage(&sInputAttributes::mImageControl1))
        InformChannelParameter({eImageControl1, input, 0});
    if (rampImage(&sInputAttributes::mImageControl2))
        InformChannelParameter({eImageControl2, input, 0});

    for (int m = 0; m < cNumberOfMixes; ++m)
    {
        const UBYTE mix = UBYTE(m);
        const eMixType type = mMixTypes[mix];
        const bool stereo = type == eMixTypeStereoAuxLeft && mix + 1 < cNumberOfMixes;
        // Groups, PAFL mixes and the right halves of stereo auxes are passed over; a right half
        // gets its level together with the left one.
        if (type != eMixTypeMonoAux && !stereo)
            continue;
        sGainXFade& level = self.mSendLevel[mix];
        if (level.IsRamping())
        {
            level.RampGain();
            if (stereo)
                self.mSendLevel[mix + 1].mCurrent = level.mCurrent;
            if (partner)
            {
                partner->mSendLevel[mix].mCurrent = level.mCurrent;
                if (stereo)
                    partner->mSendLevel[mix + 1].mCurrent = level.mCurrent;
            }
            moved = true;
        }
        sPanXFade& pan = self.mAuxPan[mix];
        if (stereo && pan.IsRamping())
        {
            pan.RampPan();
            SetAuxPanGains(mAttributes, input, mix, self.mStereo, true);
            InformChannelParameter({eAuxPan, input, mix});
            moved = true;
        }
    }

    if (moved)
        SetThisInputsGains(input);
    return moved;
}

// ---------------------------------------------------------------------------
// Status record

int cMixer::GetStatusLength() const
{
    // With the 76-byte example of InputRecordLength and 48 inputs this is 7 + 48 * 76 = 3655
    // bytes.
    return MixerStatusRecord::cHeaderLength + mNumberOfInputs * MixerStatusRecord::InputRecordLength(mConfiguration);
}

bool cMixer::BuildStatusRecord(const sInputAttributes* attributes)
{
    using namespace MixerStatusRecord;
    const int length = GetStatusLength();
    // Checked before SetLength, because the cast to UWORD would wrap: 65536 would become 0.
    if (length > cLargestPayload)
    {
        KV_ERR("Mixer \"%s\": a status record of %d bytes does not fit in one message", GetName(), length);
        return false;
    }
    mOutMessage.SetLength(UWORD(length));
    cKVNetWriter writer(mOutMessage);
    writer.Byte(cStatusVersion);
    WriteCounts(writer, mConfiguration);
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        const sInputAttributes& a = attributes[input];
        for (const sSendBlock& block : cSendBlocks)
        {
            const int count = mConfiguration.GetNumberOfChannels(block.mType);
            for (int n = 0; n < count; ++n)
            {
                UBYTE mix = 0;
                // Leaving early makes the record too short, which the length check at the end
                // turns into a failure.
                if (!SendMix(mConfiguration, block, n, mix))
                    break;
                if (!block.mAux)
                {
                    // A stereo group is stored by its left mix alone; RecallGroupOn gives both
                    // halves the same value.
                    writer.Byte(BoolToUBYTE(a.mGroupOn[mix]));
                    continue;
                }
                writer.Byte(BoolToUBYTE(a.mAuxOn[mix]));
                writer.Byte(BoolToUBYTE(a.mAuxPre[mix]));
                // The current value is stored, so a record taken during a cross-fade holds the
                // level reached at that moment.
                writer.SignedWord(a.mSendLevel[mix].mCurrent);
                if (block.mStereo)
                    writer.Byte(a.mAuxPan[mix].Position());
            }
        }
        writer.Byte(BoolToUBYTE(a.mMainOn));
        writer.Byte(BoolToUBYTE(a.mMainMonoOn));
        writer.Byte(BoolToUBYTE(a.mMute));
        writer.SignedWord(a.mMainGain.mCurrent);
        writer.Byte(a.mImageControl1.Position());
        writer.Byte(a.mImageControl2.Position());
        writer.Byte(UBYTE(a.mLCRMode));
        writer.Byte(PositionOf(a.mDivergence));
        writer.SignedWord(a.mLFESend);
        writer.SignedWord(a.mNonLFELevel);
        writer.Byte(BoolToUBYTE(a.mWedgeOn));
        writer.Byte(BoolToUBYTE(a.mIEMOn));
        for (bool assigned : a.mDCAAssign)
            writer.Byte(BoolToUBYTE(assigned));
    }
    // Guards the agreement between the fields written above and the declared lengths; without it a
    // field added in one place only could send a record whose later inputs are read at shifted
    // positions.
    if (writer.Failed() || writer.Offset() != length)
    {
        KV_ERR("Mixer \"%s\": the status record came out at %d bytes instead of %d", GetName(), writer.Offset(),
               length);
        return false;
    }
    return true;
}

void cMixer::GetStatus(const sInputAttributes* attributes, const cKVNetMessage& request)
{
    // The attributes may be the live array or the merged copy of a scene update. mOutMessage is a
    // member that the next record overwrites, so the built record is addressed and sent straight
    // away.
    if (!BuildStatusRecord(attributes))
    {
        ReplyFail(request);
        return;
    }
    mOutMessage.mConnectionId = request.mConnectionId;
    mOutMessage.mDestination = request.mSource;
    mOutMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mOutMessage);
}

// Returns the offset just past the record, which the relative update uses to find its second
// record, or 0 for a refused one. The two cannot be confused, as an accepted record is at least
// its 7 header bytes long. A refusal happens before the first attribute is written, so the target
// array is then unchanged.
int cMixer::SetStatus(sInputAttributes* attributes, const cKVNetMessage& message, bool silent, bool force, int offset)
{
    using namespace MixerStatusRecord;
    if (offset < 0 || offset > message.mLength)
    {
        KV_ERR("Mixer \"%s\": no status record at offset %d of a %d-byte payload", GetName(), offset,
               int(message.mLength));
        return 0;
    }
    cKVNetReader reader(message.Data() + offset, message.mLength - offset, &message);
    // The version is checked by itself before the counts, since another version may lay out the
    // rest differently.
    const UBYTE version = reader.Byte();
    if (!reader.Complete("Mixer status record"))
        return 0;
    if (version != cStatusVersion)
    {
        KV_ERR("Version number mismatch: mixer \"%s\" status record version %d, expected %d", GetName(), version,
               cStatusVersion);
        return 0;
    }
    // The whole record must be there before any of it is applied.
    sMixerConfigurationSettings stored;
    // The lengths come from the stored counts, whereas the number of inputs is this mixer's own,
    // as the record does not carry it.
    ReadCounts(reader, stored);
    const int inputLength = InputRecordLength(stored);
    reader.Require(mNumberOfInputs * inputLength);
    if (!reader.Complete("Mixer status record"))
        return 0;

    // A silent apply (a scene update's copy) takes the values at once.
    const bool crossFade = !silent && gCrossFadeTimeInFrames != 0;
    for (int i = 0; i < mNumberOfInputs; ++i)
    {
        const UBYTE input = UBYTE(i);
        sInputAttributes& self = attributes[input];
        // A right member takes what its left member recalls.
        if (self.IsRightMember())
        {
            // The input's part still has to be stepped over, or the next input would read this
            // one's bytes.
            reader.Skip(inputLength);
            continue;
        }
        sInputAttributes* partner = self.IsLeftMember() && i + 1 < mNumberOfInputs ? &attributes[i + 1] : nullptr;
        const sInputSceneSafeRecallFilterBase& filter = FilterRecordFor(silent, input);
        const sRecall recall{attributes, input, self, partner, filter, silent, force, crossFade};

        for (const sSendBlock& block : cSendBlocks)
        {
            const int storedCount = stored.GetNumberOfChannels(block.mType);
            for (int n = 0; n < storedCount; ++n)
            {
                // The whole entry is read before asking whether this mixer has the send, so the
                // reader stays in step. With 8 mono auxes stored and 6 configured, the last two
                // are read and dropped; with 10 configured, the last two keep their settings.
                const bool on = UBYTEToBool(reader.Byte(), GetName(), "send on");
                const bool pre = block.mAux && UBYTEToBool(reader.Byte(), GetName(), "send pre");
                const GAIN level = block.mAux ? reader.SignedWord() : GAIN(0);
                const UBYTE pan = block.mAux && block.mStereo ? reader.Byte() : UBYTE(0);
                UBYTE mix = 0;
                if (!SendMix(mConfiguration, block, n, mix))
                    continue;
                if (!block.mAux)
                {
                    RecallGroupOn(recall, mix, block.mStereo, on);
                    continue;
                }
                RecallAuxSend(recall, mix, block.mStereo, on, pre, level);
                if (block.mStereo)
                    RecallAuxPan(recall, mix, pan);
            }
        }
        RecallMainPart(recall, reader);
        // The output gains belong to the live state, so a pass on a copy leaves them alone.
        if (!silent)
            SetThisInputsGains(input);
    }
    return offset + reader.Offset();
}

void cMixer::RecallGroupOn(const sRecall& recall, UBYTE mix, bool stereo, bool on)
{
    // For a stereo group the filter flag of the left mix decides for both halves.
    if (!recall.Applies(recall.mFilter.mGroupRouting[mix]))
        return;
    recall.OnBoth([&](sInputAttributes& a) {
        a.mGroupOn[mix] = on;
        if (stereo)
            a.mGroupOn[mix + 1] = on;
    });
    if (recall.Reports())
        InformChannelParameter({eGroupOn, recall.mInput, mix});
}

void cMixer::RecallAuxSend(const sRecall& recall, UBYTE mix, bool stereo, bool on, bool pre, GAIN level)
{
    // last is inclusive, hence the + 1 in the fills: a stereo send on mix 10 fills 10 and 11.
    const int last = stereo ? mix + 1 : mix;
    if (recall.Applies(recall.mFilter.mSendOn[mix]))
    {
        recall.OnBoth([&](sInputAttributes& a) { std::fill(a.mAuxOn + mix, a.mAuxOn + last + 1, on); });
        if (recall.Reports())
            InformChannelParameter({eAuxOn, recall.mInput, mix});
    }
    // One filter flag protects the pre switch and the level together; the on switch above has its
    // own.
    if (!recall.Applies(recall.mFilter.mSendLevel[mix]))
        return;
    sInputAttributes& self = recall.mSelf;
    const bool preChanged = self.mAuxPre[mix] != pre;
    recall.OnBoth([&](sInputAttributes& a) { std::fill(a.mAuxPre + mix, a.mAuxPre + last + 1, pre); });
    if (preChanged && recall.Reports())
        InformChannelParameter({eAuxPre, recall.mInput, mix});

    sGainXFade& send = self.mSendLevel[mix];
    // Measured against the target, not the current level, so recalling the same scene again does
    // not restart a ramp under way.
    if (level == send.mTarget)
        return;
    MixerStatusRecord::Retarget(send, level, recall.mCrossFade);
    // Never cleared here: a ramp started by another send or input has to go on, and ActionTick
    // decides when all are done.
    mRamping = mRamping || recall.mCrossFade;
    if (stereo)
        self.mSendLevel[mix + 1] = send;
    if (recall.mPartner)
        std::fill(recall.mPartner->mSendLevel + mix, recall.mPartner->mSendLevel + last + 1, send);
    if (recall.Reports())
        InformObjectsOfNewAuxGainSetting(recall.mInput, mix);
}

void cMixer::RecallAuxPan(const sRecall& recall, UBYTE mix, UBYTE position)
{
    if (!recall.Applies(recall.mFilter.mSendPan[mix]) ||
        !MixerStatusRecord::IsPosition(position, "aux pan", recall.mInput))
        return;
    sPanXFade& pan = recall.mSelf.mAuxPan[mix];
    const UWORD target = MixerStatusRecord::WordOf(position);
    if (target == pan.mTarget)
        return;
    // A recall into the live state counts as a change since tracking began;
    // working out a scene update on a copy does not.
    if (!recall.mSilent)
        TrackingRecord(recall.mInput).mSendPan[mix] = true;
    MixerStatusRecord::Retarget(pan, target, recall.mCrossFade);
    if (recall.mCrossFade)
    {
        // From here on RampInput computes the pan gains and reports each position.
        mRamping = true;
        return;
    }
    SetAuxPanGains(recall.mAttributes, recall.mInput, mix, recall.mSelf.mStereo, !recall.mSilent);
    if (recall.Reports())
        InformChannelParameter({eAuxPan, recall.mInput, mix});
}

void cMixer::RecallMainPart(const sRecall& recall, cKVNetReader& reader)
{
    using MixerStatusRecord::IsPosition;
    // All fields are read before any filter is asked, as a protected value still occupies its
    // bytes.
    const bool mainOn = UBYTEToBool(reader.Byte(), GetName(), "main on");
    const bool mainMonoOn = UBYTEToBool(reader.Byte(), GetName(), "main mono on");
    const bool mute = UBYTEToBool(reader.Byte(), GetName(), "mute");
    const GAIN mainGain = reader.SignedWord();
    const UBYTE imageControl1 = reader.Byte();
    const UBYTE imageControl2 = reader.Byte();
    const UBYTE lcrMode = reader.Byte();
    const UBYTE divergence = reader.Byte();
    const GAIN lfeSend = reader.SignedWord();
    const GAIN nonLFELevel = reader.SignedWord();
    const bool wedgeOn = UBYTEToBool(reader.Byte(), GetName(), "wedge on");
    const bool iemOn = UBYTEToBool(reader.Byte(), GetName(), "IEM on");
    bool assigned[cNumberOfDCAs];
    for (bool& dca : assigned)
        dca = UBYTEToBool(reader.Byte(), GetName(), "DCA assign");

    const UBYTE input = recall.mInput;
    const sInputSceneSafeRecallFilterBase& filter = recall.mFilter;
    sInputAttributes& self = recall.mSelf;
    const bool reports = recall.Reports();

    if (recall.Applies(filter.mMainOn))
    {
        recall.OnBoth([&](sInputAttributes& a) {
            a.mMainOn = mainOn;
            a.mMainMonoOn = mainMonoOn;
        });
        if (reports)
        {
            InformChannelParameter({eMainOn, input, 0});
            InformChannelParameter({eMainMonoOn, input, 0});
        }
    }
    if (recall.Applies(filter.mMute))
    {
        recall.OnBoth([&](sInputAttributes& a) { a.mMute = mute; });
        if (reports)
            InformChannelParameter({eMute, input, 0});
        if (reports && !mute)
            TellStillMutedByDCA(input);
    }
    // The mGain flag is asked again further down, where it also guards the LFE send and the
    // non-LFE level.
    if (recall.Applies(filter.mGain) && mainGain != self.mMainGain.mTarget)
    {
        MixerStatusRecord::Retarget(self.mMainGain, mainGain, recall.mCrossFade);
        mRamping = mRamping || recall.mCrossFade;
        if (recall.mPartner)
            recall.mPartner->mMainGain = self.mMainGain;
        if (reports)
            InformObjectsOfNewMainGainSetting(input);
    }

    // Remembered for the image control part below, which runs after the new mode is in place.
    bool lcrModeChanged = false;
    if (recall.Applies(filter.mImageControls))
    {
        if (lcrMode <= eLCRModeLCRPlus)
        {
            lcrModeChanged = self.mLCRMode != eLCRMode(lcrMode);
            recall.OnBoth([&](sInputAttributes& a) { a.mLCRMode = eLCRMode(lcrMode); });
            if (reports)
                InformChannelParameter({eLCRModeSetting, input, 0});
        }
        else
        {
            KV_ERR("Mixer status: LCR mode %d of input %d is unknown; it is not recalled", lcrMode, input);
        }
    }

    if (recall.Applies(filter.mGain))
    {
        // The old level is compared before it is overwritten; Calculate5P1Surround runs only if it
        // differs.
        const bool nonLFEChanged = self.mNonLFELevel != nonLFELevel;
        recall.OnBoth([&](sInputAttributes& a) {
            a.mLFESend = lfeSend;
            a.mNonLFELevel = nonLFELevel;
        });
        if (nonLFEChanged)
            Calculate5P1Surround(recall.mAttributes, input);
        if (reports)
        {
            InformChannelParameter({eLFESend, input, 0});
            InformChannelParameter({eNonLFELevel, input, 0});
        }
    }

    if (recall.Applies(filter.mIEMWedge))
    {
        self.mWedgeOn = wedgeOn;
        self.mIEMOn = iemOn;
        if (reports)
        {
            InformChannelParameter({eWedgeOn, input, 0});
            InformChannelParameter({eIEMOn, input, 0});
        }
    }

    if (recall.Applies(filter.mImageControls))
    {
        // A change of LCR mode needs the pan gains again even when no
        // position moves.
        bool recompute = lcrModeChanged;
        // RecallImageControl gives true only for a position that jumped, so a cross-fade is
        // neither recomputed nor reported here.
        if (IsPosition(imageControl1, "image control 1", input) &&
            RecallImageControl(recall, &sInputAttributes::mImageControl1, imageControl1))
        {
            recompute = true;
            if (reports)
                InformChannelParameter({eImageControl1, input, 0});
        }
        if (IsPosition(imageControl2, "image control 2", input) &&
            RecallImageControl(recall, &sInputAttributes::mImageControl2, imageControl2))
        {
            recompute = true;
            if (reports)
                InformChannelParameter({eImageControl2, input, 0});
        }
        // Only the high byte is compared, since a record holds no more: with the LCR mode
        // unchanged, a live 0x4080 and a stored 0x40 count as equal and the live value stays.
        if (IsPosition(divergence, "divergence", input) &&
            (MixerStatusRecord::PositionOf(self.mDivergence) != divergence || lcrModeChanged))
        {
            recall.OnBoth([&](sInputAttributes& a) { a.mDivergence = MixerStatusRecord::WordOf(divergence); });
            if (!recall.mSilent)
                TrackingRecord(input).mImageControls = true;
            recompute = true;
            // Reported with or without a cross-fade: the divergence never ramps.
            if (reports)
                InformChannelParameter({eDivergence, input, 0});
        }
        if (recompute)
            SetImageControlGains(recall.mAttributes, input);
    }

    RecallDCAAssignments(recall, assigned);
}

bool cMixer::RecallImageControl(const sRecall& recall, sPanXFade sInputAttributes::*control, UBYTE position)
{
    // True asks the caller to recompute and report now. False means either no change or a
    // cross-fade just started, whose steps RampInput handles.
    sPanXFade& fade = recall.mSelf.*control;
    const UWORD target = MixerStatusRecord::WordOf(position);
    if (target == fade.mTarget)
        return false;
    if (!recall.mSilent)
        TrackingRecord(recall.mInput).mImageControls = true;
    MixerStatusRecord::Retarget(fade, target, recall.mCrossFade);
    // During a ramp the right member follows the left one's position.
    if (recall.mPartner)
        recall.mPartner->*control = fade;
    if (!recall.mCrossFade)
        return true;
    mRamping = true;
    return false;
}

void cMixer::RecallDCAAssignments(const sRecall& recall, const bool (&assigned)[cNumberOfDCAs])
{
    bool changed = false;
    bool partnerChanged = false;
    for (int d = 0; d < cNumberOfDCAs; ++d)
    {
        // One index runs over the DCA and mute group slots here, the split that MarkDCATracked
        // makes by hand.
        if (!recall.Applies(recall.mFilter.GetDCAOrMuteGroup(d)))
            continue;
        if (recall.mSelf.mDCAAssign[d] != assigned[d])
        {
            recall.mSelf.mDCAAssign[d] = assigned[d];
            changed = true;
            if (recall.Reports())
                InformChannelParameter({eInDCAGroup, recall.mInput, UBYTE(d)});
        }
        // The right member is compared by itself, because its assignments may differ from the left
        // one's; only changes on the left one are reported as assignments.
        if (recall.mPartner && recall.mPartner->mDCAAssign[d] != assigned[d])
        {
            recall.mPartner->mDCAAssign[d] = assigned[d];
            partnerChanged = true;
        }
    }
    // The muted-by-DCA state is asked for by input number alone, so it concerns the live mixer and
    // has no meaning for a copy.
    if (!recall.Reports())
        return;
    if (changed)
        MutedByDCAChanged(recall.mInput, IsChannelMutedByDCA(recall.mInput));
    if (partnerChanged)
    {
        const UBYTE right = UBYTE(recall.mInput + 1);
        MutedByDCAChanged(right, IsChannelMutedByDCA(right));
    }
}

// ---------------------------------------------------------------------------
// Scene updates and tracking

std::unique_ptr<cMixer::sInputAttributes[]> cMixer::CopyOfLiveAttributes() const
{
    std::unique_ptr<sInputAttributes[]> copy(new sInputAttributes[mNumberOfInputs]);
    std::copy(mAttributes, mAttributes + mNumberOfInputs, copy.get());
    return copy;
}

std::unique_ptr<cMixer::sInputAttributes[]> cMixer::DefaultAttributes() const
{
    std::unique_ptr<sInputAttributes[]> defaults(new sInputAttributes[mNumberOfInputs]);
    for (int input = 0; input < mNumberOfInputs; ++input)
        defaults[input].Reset(mConfiguration.mMainMixMode);
    return defaults;
}

void cMixer::UpdateAbsoluteStatus(const cKVNetMessage& message)
{
    // While tracking, an update without any recorded change has nothing to store and is answered
    // with a failure.
    if (mTracking && !GetDirty())
    {
        ReplyFail(message);
        return;
    }
    // Flagged values keep their live settings; the rest come from the record.
    std::unique_ptr<sInputAttributes[]> scene = CopyOfLiveAttributes();
    if (SetStatus(scene.get(), message, true, false, 0) == 0)
    {
        KV_ERR("Mixer \"%s\": absolute scene update refused, the stored scene is kept", GetName());
        ReplyFail(message);
        return;
    }
    // The merged scene goes back in the reply; the live settings have not been touched.
    GetStatus(scene.get(), message);
}

void cMixer::UpdateRelativeStatus(const cKVNetMessage& message)
{
    if (mTracking && !GetDirty())
    {
        ReplyFail(message);
        return;
    }
    std::unique_ptr<sInputAttributes[]> reference = DefaultAttributes();
    // The payload holds two records back to back. The reference is read in full into fresh
    // defaults, and the offset returned is where the scene record begins.
    const int sceneOffset = SetStatus(reference.get(), message, true, true, 0);
    if (sceneOffset == 0)
    {
        KV_ERR("Mixer \"%s\": relative scene update refused, the reference record is not usable", GetName());
        ReplyFail(message);
        return;
    }
    std::unique_ptr<sInputAttributes[]> scene = DefaultAttributes();
    if (SetStatus(scene.get(), message, true, true, sceneOffset) == 0)
    {
        KV_ERR("Mixer \"%s\": relative scene update refused, the scene record after the reference is missing or cut "
               "short (%d bytes at offset %d)",
               GetName(), message.mLength - sceneOffset, sceneOffset);
        ReplyFail(message);
        return;
    }
    std::unique_ptr<sInputAttributes[]> result = CopyOfLiveAttributes();
    // This third pass lays the scene over a copy of the live settings, with flagged values staying
    // live. Its result needs no check, as the same bytes were accepted just above.
    SetStatus(result.get(), message, true, false, sceneOffset);
    PerformRelativeSceneUpdate(reference.get(), scene.get(), result.get());
    GetStatus(result.get(), message);
}

void cMixer::PerformRelativeSceneUpdate(const sInputAttributes* reference, const sInputAttributes* scene,
                                        sInputAttributes* result)
{
    for (int i = 0; i < mNumberOfInputs; ++i)
    {
        // Looked up the same way as in the recall that filled result, where a flagged level kept
        // its live value.
        const sInputSceneSafeRecallFilterBase& flags = GetInputSceneSafeRecallFilterBase(true, UBYTE(i));
        sInputAttributes& live = result[i];
        for (int mix = 0; mix < cNumberOfMixes; ++mix)
        {
            if (!flags.mSendLevel[mix])
                continue;
            // Only mCurrent is changed, which is the value BuildStatusRecord writes.
            GAIN& level = live.mSendLevel[mix].mCurrent;
            level = AddRelativeGain(reference[i].mSendLevel[mix].mCurrent, scene[i].mSendLevel[mix].mCurrent, level);
        }
        if (flags.mGain)
        {
            GAIN& gain = live.mMainGain.mCurrent;
            gain = AddRelativeGain(reference[i].mMainGain.mCurrent, scene[i].mMainGain.mCurrent, gain);
        }
    }
}

GAIN cMixer::AddRelativeGain(GAIN reference, GAIN scene, int live)
{
    return AddRelativeSceneGain(reference, scene, live);
}

void cMixer::SetTrackingChanges(bool on)
{
    mTracking = on;
    // The records are cleared on switching off as well as on, so changes collected so far are
    // dropped and each tracking run starts empty.
    for (int input = 0; input < mNumberOfInputs; ++input)
        mTrackingRecords[input].Reset();
}

bool cMixer::GetDirty() const
{
    for (int input = 0; input < mNumberOfInputs; ++input)
        if (mTrackingRecords[input].AreAnyFiltersSet(mConfiguration, mConfiguration))
            return true;
    return false;
}

const sInputSceneSafeRecallFilterBase& cMixer::GetInputSceneSafeRecallFilterBase(bool recallFilter, UBYTE input) const
{
    // False selects the recall filter. True selects the scene update side, which is the tracking
    // record while tracking is on and the update filter otherwise.
    if (!recallFilter)
        return GetSceneSafesRecallFilters(mRecallFilter, input);
    return mTracking ? mTrackingRecords[input] : GetSceneSafesRecallFilters(mUpdateFilter, input);
}

// A recall into the live state goes through the effective recall filter; a
// scene update's silent pass keeps what tracking or the update filter marks.
const sInputSceneSafeRecallFilterBase& cMixer::FilterRecordFor(bool silent, UBYTE input) const
{
    return GetInputSceneSafeRecallFilterBase(silent, input);
}
