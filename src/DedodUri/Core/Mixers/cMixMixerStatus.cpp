/*
 * Writes the mixer's state as a binary record and applies such records, both for recalls and for
 * updating scenes. A record is a header of counts followed by the strips in bus order, each with
 * its send blocks first and then a channel block; a stereo pair is one strip. SetStatus checks the
 * header and length, then passes one shared reader from strip to strip, so GetStatus and the
 * appliers must agree byte for byte. The record's counts may differ from the current
 * configuration, and strips without a place are read and dropped. Scene updates use the same path
 * on a copy while mUpdatingScene is set.
 */
#include "DedodUri/Core/Mixers/cMixMixer.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/CrossFadeTime.h"
#include "ZEMCommon/Scenes/SceneSafeFlags.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Scenes/sMixSceneSafeRecallFilter.h"

#include <cstring>

namespace
{
constexpr int cMixStatusSendBlock = 5;
// Indexed by version, with entry 0 unused. The 7 bytes added by version 2 are the second image
// control, the LCR mode and the divergence at one byte each, and the LFE send and non-LFE level at
// two each. The DCA assignments are part of the block too, so a new cNumberOfDCAs changes these
// sizes.
constexpr int cMixStatusChannelBlock[3] = {0, 41, 48};
constexpr int cMixStatusHeader[3] = {0, 9, 11};

// Level, switch and pan flags of aux and matrix sends (+ the destination).
constexpr int cMixStatusFlagSend[2][3] = {
    {cMixMixer::cFlagAuxLevel, cMixMixer::cFlagAuxOn, cMixMixer::cFlagAuxPan},
    {cMixMixer::cFlagMatrixLevel, cMixMixer::cFlagMatrixOn, cMixMixer::cFlagMatrixPan}};

// FX sends and PAFL buses have no strip of their own in a record; FX sends appear only as
// destinations in the send blocks of groups.
bool MixStatusHasStrip(eMixType type)
{
    switch (type)
    {
    case eMixMonoFXSend:
    case eMixStereoFXSendLeft:
    case eMixStereoFXSendRight:
    case eMixPAFLLeft:
    case eMixPAFLRight:
    case eMixEmptySlot:
        return false;
    default:
        return true;
    }
}
}

// One send block.
struct cMixMixer::sStatusSend
{
    bool mOn;
    bool mPre;
    GAIN mLevel;
    // StoreSendBlock moves this to the upper byte of the pan word: 0x80 becomes 0x8000.
    UBYTE mPan;
};

// The counts of a status record's header.
struct cMixMixer::sStatusCounts
{
    int mVersion = 0;
    int mMonoGroups = 0;
    int mStereoGroups = 0;
    int mMonoFXSends = 0;
    int mStereoFXSends = 0;
    int mMonoAuxes = 0;
    int mStereoAuxes = 0;
    int mMonoMatrices = 0;
    int mStereoMatrices = 0;
    int mMainStrips = 0;
    bool mMainsStereo = false;

    int Groups() const { return mMonoGroups + mStereoGroups; }
    int AuxLike() const { return mMonoFXSends + mMonoAuxes + mStereoFXSends + mStereoAuxes; }
    int Matrices() const { return mMonoMatrices + mStereoMatrices; }
    int Strips() const { return Groups() + mMonoAuxes + mStereoAuxes + mMainStrips + Matrices(); }
    // Needs a version of 1 or 2, which indexes the size tables. Groups carry one block per
    // aux-like destination, and strips other than matrices one per matrix. For version 2 with 3
    // groups, 1 mono FX send, 2 mono auxes, 1 main strip and 1 matrix there are 7 strips, and the
    // length is 11 + 48 * 7 + 5 * (3 * 3 + 6 * 1) = 422.
    int Length() const
    {
        const int x = Matrices();
        return cMixStatusHeader[mVersion] + cMixStatusChannelBlock[mVersion] * Strips() +
               cMixStatusSendBlock * (Groups() * AuxLike() + (Strips() - x) * x);
    }
};

// One record being applied.
struct cMixMixer::sStatusApply
{
    sMixAttributes* mRecords;
    // Shared by the strips and only moving forward, so each block has to be read even if nothing
    // is stored from it.
    cKVNetReader& mReader;
    sStatusCounts mCounts;
    bool mIgnoreFilter;
    bool mInform;
    bool mLive;
    // Levels and positions ramp over the recall's cross-fade time: only in a
    // live recall, never in a scene update's copy.
    bool mFade;

    // A set flag byte keeps the value already in the target records. On a copy of the current
    // state this means that flagged values stay current and the others come from the record.
    bool Applies(const sMixSceneSafeRecallFilter& guard, int flag) const
    {
        return mIgnoreFilter || !SceneSafeFlags::Bytes(guard)[flag];
    }
};

// With recall false this is the number of main strips in a record, where a stereo pair counts
// once. With recall true it is the limit for the numbers from TranslateMainMixTypeNumber: LCR with
// stereo mains has 2 strips, but its numbers go up to 2, so the limit is 3.
UBYTE cMixMixer::GetNumberOfGetSetStatusMainsChannels(bool recall) const
{
    const bool stereo = mConfiguration.mMainLRStereo;
    switch (mConfiguration.mMainMixMode)
    {
    case eMainMixNone:
        return 0;
    case eMainMixLR:
        return stereo ? 1 : 2;
    case eMainMixLRMsum:
    case eMainMixLRM:
    case eMainMixLCR:
        return recall ? (stereo ? 3 : 4) : (stereo ? 2 : 3);
    case eMainMix51Surround:
        return recall ? 6 : (stereo ? 4 : 6);
    default:
        KV_ERR("Unhandled Main Mix Mode");
        return 0;
    }
}

int cMixMixer::GetStatusLength() const
{
    sStatusCounts counts;
    counts.mVersion = cStatusVersion;
    counts.mMonoGroups = mConfiguration.mNumberOfMonoGroups;
    counts.mStereoGroups = mConfiguration.mNumberOfStereoGroups;
    counts.mMonoFXSends = mConfiguration.mNumberOfMonoFXSends;
    counts.mStereoFXSends = mConfiguration.mNumberOfStereoFXSends;
    counts.mMonoAuxes = mConfiguration.mNumberOfMonoAuxes;
    counts.mStereoAuxes = mConfiguration.mNumberOfStereoAuxes;
    counts.mMonoMatrices = mConfiguration.mNumberOfMonoMatrices;
    counts.mStereoMatrices = mConfiguration.mNumberOfStereoMatrices;
    counts.mMainStrips = GetNumberOfGetSetStatusMainsChannels(false);
    return counts.Length();
}

// Values come from records, which may be a scene copy, while bus types come from mRecords. Levels
// go out as mCurrent, so a status taken during a cross-fade holds the momentary levels.
void cMixMixer::GetStatus(const sMixAttributes* records, const cKVNetMessage& request)
{
    const int length = GetStatusLength();
    cKVNetMessage reply{UWORD(length)};
    cKVNetWriter writer(reply);
    writer.Byte(cStatusVersion);
    writer.Byte(mConfiguration.mNumberOfMonoGroups);
    writer.Byte(mConfiguration.mNumberOfStereoGroups);
    writer.Byte(mConfiguration.mNumberOfMonoFXSends);
    writer.Byte(mConfiguration.mNumberOfStereoFXSends);
    writer.Byte(mConfiguration.mNumberOfMonoAuxes);
    writer.Byte(mConfiguration.mNumberOfStereoAuxes);
    writer.Byte(mConfiguration.mNumberOfMonoMatrices);
    writer.Byte(mConfiguration.mNumberOfStereoMatrices);
    writer.Byte(GetNumberOfGetSetStatusMainsChannels(false));
    writer.Byte(BoolToUBYTE(mConfiguration.mMainLRStereo));

    // The destinations of the aux-like and the matrix send blocks, in bus order.
    UBYTE auxLike[cNumberOfMixes];
    // ApplyStrip expects this sequence: mono FX sends, mono auxes, stereo FX sends, stereo auxes.
    int auxCount = 0;
    for (int d = mFirstMonoFXSend; d < mFirstStereoFXSend; ++d)
        auxLike[auxCount++] = UBYTE(d);
    for (int d = mFirstStereoFXSend; d < mFirstStereoAux + 2 * mConfiguration.mNumberOfStereoAuxes; d += 2)
        auxLike[auxCount++] = UBYTE(d);
    UBYTE matrices[cNumberOfMixes];
    int matrixCount = 0;
    for (int d = mFirstMatrix; d < cNumberOfMixes; ++d)
    {
        const eMixType type = mRecords[d].mMixType;
        if (type == eMixMonoMatrix || type == eMixStereoMatrixLeft)
            matrices[matrixCount++] = UBYTE(d);
    }

    const auto writeSend = [&writer](bool on, bool pre, const sGainXFade& level, const sPanXFade& pan) {
        writer.Byte(BoolToUBYTE(on));
        writer.Byte(BoolToUBYTE(pre));
        writer.SignedWord(level.mCurrent);
        writer.Byte(pan.Position());
    };
    for (int b = 0; b < cNumberOfMixes;)
    {
        const eMixType type = mRecords[b].mMixType;
        const int step = mRecords[b].IsStereoLeft() ? 2 : 1;
        const sMixAttributes& record = records[b];
        if (!MixStatusHasStrip(type))
        {
            b += step;
            continue;
        }
        if (type == eMixMonoGroup || type == eMixStereoGroupLeft || type == eMixStereoGroupRight)
            for (int i = 0; i < auxCount; ++i)
                writeSend(record.mAuxOn[auxLike[i]], record.mAuxPre[auxLike[i]], record.mAuxGain[auxLike[i]],
                          record.mAuxPan[auxLike[i]]);
        // Matrices do not feed matrices, so their strips carry no such blocks, which is the
        // (Strips() - x) * x in Length().
        if (type != eMixMonoMatrix && type != eMixStereoMatrixLeft && type != eMixStereoMatrixRight)
            for (int i = 0; i < matrixCount; ++i)
                writeSend(record.mMatrixOn[matrices[i]], record.mMatrixPre[matrices[i]],
                          record.mMatrixGain[matrices[i]], record.mMatrixPan[matrices[i]]);
        writer.Byte(BoolToUBYTE(record.mMainOn));
        writer.Byte(BoolToUBYTE(record.mMainMonoOn));
        writer.Byte(BoolToUBYTE(record.mMute));
        writer.SignedWord(record.mMainGain.mCurrent);
        writer.Byte(record.mImageControl1.Position());
        writer.Byte(record.mImageControl2.Position());
        writer.Byte(UBYTE(record.mLCRMode));
        // Only the upper byte is kept; the lower one comes back as 0.
        writer.Byte(UBYTE(record.mDivergence >> 8));
        writer.SignedWord(record.mLFESend);
        writer.SignedWord(record.mNonLFELevel);
        writer.Byte(record.mOutputBalance);
        writer.Byte(BoolToUBYTE(record.mWedgeMember));
        writer.Byte(BoolToUBYTE(record.mIEMMember));
        for (bool assigned : record.mDCAGroupAssign)
            writer.Byte(BoolToUBYTE(assigned));
        b += step;
    }
    // Checks the block sizes against the fields really written. A field added above also needs the
    // size tables and StoreChannelBlock changed.
    if (writer.Failed() || writer.Offset() != length)
        KV_ERR("%s - status record of %d bytes, %d written", cName, length, writer.Offset());

    reply.mConnectionId = request.mConnectionId;
    reply.mDestination = request.mSource;
    reply.mSource = GetHandle();
    reply.mMethod = M_REPLY_OK;
    SyscallSendMessage(reply);
}

// Fills counts from the header and accepts only a record that is present in full. The version is
// checked first because Length() uses it as an index.
bool cMixMixer::ReadStatusCounts(cKVNetReader& reader, sStatusCounts& counts) const
{
    counts.mVersion = reader.Byte();
    if (reader.Failed() || (counts.mVersion != 1 && counts.mVersion != 2))
    {
        KV_ERR("Version number mismatch");
        return false;
    }
    counts.mMonoGroups = reader.Byte();
    counts.mStereoGroups = reader.Byte();
    // A version 1 header has no FX counts; they stay 0, so its send blocks start with the mono
    // auxes.
    if (counts.mVersion == 2)
    {
        counts.mMonoFXSends = reader.Byte();
        counts.mStereoFXSends = reader.Byte();
    }
    counts.mMonoAuxes = reader.Byte();
    counts.mStereoAuxes = reader.Byte();
    counts.mMonoMatrices = reader.Byte();
    counts.mStereoMatrices = reader.Byte();
    counts.mMainStrips = reader.Byte();
    counts.mMainsStereo = reader.Byte() != 0;
    // The whole record is there before anything of it is applied.
    reader.Require(counts.Length() - cMixStatusHeader[counts.mVersion]);
    return reader.Complete("Mix Mixer status record");
}

// Applies the record at offset and returns the offset just behind it, so that two records can
// follow each other in one message. A refused record returns 0, which cannot be mistaken for
// success because the header alone has at least 9 bytes.
int cMixMixer::SetStatus(sMixAttributes* records, const cKVNetMessage& message, bool ignoreFilter, int offset)
{
    if (offset < 0 || offset > message.mLength)
        return 0;
    cKVNetReader reader(message.Data() + offset, message.mLength - offset, &message);
    const bool live = IsLive(records);
    // Ramps need a recall into the live records with a cross-fade time set; a copy gets its values
    // at once.
    const bool fade = !mUpdatingScene && live && gCrossFadeTimeInFrames != 0;
    sStatusApply apply{records, reader, sStatusCounts(), ignoreFilter, !mUpdatingScene, live, fade};
    if (!ReadStatusCounts(reader, apply.mCounts))
        return 0;
    for (int strip = 0; strip < apply.mCounts.Strips(); ++strip)
        ApplyStrip(apply, strip);
    // Mutes, switches and DCA assignments have only been stored so far; the live mixer now needs
    // the gains that follow from them.
    if (!mUpdatingScene && apply.mLive)
        RecomputeAfterRecall();
    return offset + reader.Offset();
}

// Turns main strip j of a record into an offset from mFirstMain, or -1 for a strip to be dropped.
// In a stereo record strip 0 stands for buses 0 and 1, so strip 1 becomes 2. From a mono record to
// stereo mains, strips 1 and 5 are dropped, because strips 0 and 4 then fill both halves of their
// pairs.
SBYTE cMixMixer::TranslateMainMixTypeNumber(const sStatusCounts& counts, int j) const
{
    const bool current = mConfiguration.mMainLRStereo;
    if (!current && !counts.mMainsStereo)
        return j < cNumberOfMains ? SBYTE(j) : SBYTE(-1);
    if (counts.mMainsStereo)
    {
        constexpr SBYTE cFromStereo[] = {0, 2, 3, 4};
        if (j < 4)
            return cFromStereo[j];
    }
    else
    {
        constexpr SBYTE cFromMono[] = {0, -1, 2, 3, 4, -1};
        if (j < 6)
            return cFromMono[j];
    }
    KV_ERR("Unhandled Main Number");
    return -1;
}

// Finds the bus for a strip by taking the record's counts off r type by type, then places it by
// the current counts. With 4 mono and 2 stereo groups in the record, strip 5 leaves r = 1, the
// second stereo group; if there are now 6 mono groups and at least 2 stereo ones, it goes to bus 6
// + 2 * 1 = 8.
void cMixMixer::ApplyStrip(sStatusApply& apply, int strip)
{
    const sStatusCounts& c = apply.mCounts;
    const sMixerConfigurationSettings& now = mConfiguration;
    // Stays -1 for a strip without a place in this configuration; its bytes are still read.
    int bus = -1;
    bool stereo = false;
    bool group = false;
    bool matrix = false;
    int r = strip;
    if (r < c.mMonoGroups)
    {
        group = true;
        bus = r < now.mNumberOfMonoGroups ? r : -1;
    }
    else if ((r -= c.mMonoGroups) < c.mStereoGroups)
    {
        group = stereo = true;
        bus = r < now.mNumberOfStereoGroups ? now.mNumberOfMonoGroups + 2 * r : -1;
    }
    else if ((r -= c.mStereoGroups) < c.mMonoAuxes)
    {
        bus = r < now.mNumberOfMonoAuxes ? mFirstMonoAux + r : -1;
    }
    else if ((r -= c.mMonoAuxes) < c.mStereoAuxes)
    {
        stereo = true;
        bus = r < now.mNumberOfStereoAuxes ? mFirstStereoAux + 2 * r : -1;
    }
    else if ((r -= c.mStereoAuxes) < c.mMainStrips)
    {
        const SBYTE n = TranslateMainMixTypeNumber(c, r);
        if (n >= 0 && n < GetNumberOfGetSetStatusMainsChannels(true))
        {
            bus = mFirstMain + n;
            // A stereo record recalled into mono mains also counts as stereo here, so both buses
            // of the pair get its values.
            stereo = (n == 0 || n == 4) && (now.mMainLRStereo || c.mMainsStereo);
        }
    }
    else if ((r -= c.mMainStrips) < c.mMonoMatrices)
    {
        matrix = true;
        bus = r < now.mNumberOfMonoMatrices ? mFirstMatrix + r : -1;
    }
    else
    {
        r -= c.mMonoMatrices;
        matrix = stereo = true;
        bus = r < now.mNumberOfStereoMatrices ? mFirstMatrix + now.mNumberOfMonoMatrices + 2 * r : -1;
    }
    if (bus >= cNumberOfMixes || (stereo && bus + 1 >= cNumberOfMixes))
        bus = -1;
    const auto readSend = [this, &apply]() {
        sStatusSend send;
        send.mOn = UBYTEToBool(apply.mReader.Byte(), GetName(), "send on");
        send.mPre = UBYTEToBool(apply.mReader.Byte(), GetName(), "send pre");
        send.mLevel = apply.mReader.SignedWord();
        send.mPan = apply.mReader.Byte();
        return send;
    };

    if (group)
    {
        // The sequence is the one GetStatus writes, not that of the header, where both FX counts
        // precede the auxes.
        for (int t = 0; t < c.AuxLike(); ++t)
        {
            int j = t;
            int destination = -1;
            bool stereoDestination = false;
            if (j < c.mMonoFXSends)
                destination = j < now.mNumberOfMonoFXSends ? mFirstMonoFXSend + j : -1;
            else if ((j -= c.mMonoFXSends) < c.mMonoAuxes)
                destination = j < now.mNumberOfMonoAuxes ? mFirstMonoAux + j : -1;
            else if ((j -= c.mMonoAuxes) < c.mStereoFXSends)
            {
                stereoDestination = true;
                destination = j < now.mNumberOfStereoFXSends ? mFirstStereoFXSend + 2 * j : -1;
            }
            else
            {
                j -= c.mStereoFXSends;
                stereoDestination = true;
                destination = j < now.mNumberOfStereoAuxes ? mFirstStereoAux + 2 * j : -1;
            }
            // Read before the destination is checked, to keep the reader on the next block.
            const sStatusSend send = readSend();
            if (bus >= 0 && destination >= 0 && destination + (stereoDestination ? 1 : 0) < cNumberOfMixes)
                StoreSendBlock(apply, false, UBYTE(bus), stereo, destination, stereoDestination, send);
        }
    }
    if (!matrix)
    {
        for (int i = 0; i < c.Matrices(); ++i)
        {
            int destination = -1;
            bool stereoDestination = false;
            if (i < c.mMonoMatrices)
            {
                destination = i < now.mNumberOfMonoMatrices ? mFirstMatrix + i : -1;
            }
            else
            {
                const int j = i - c.mMonoMatrices;
                stereoDestination = true;
                destination = j < now.mNumberOfStereoMatrices ? mFirstMatrix + now.mNumberOfMonoMatrices + 2 * j : -1;
            }
            const sStatusSend send = readSend();
            if (bus >= 0 && destination >= 0 && destination + (stereoDestination ? 1 : 0) < cNumberOfMixes)
                StoreSendBlock(apply, true, UBYTE(bus), stereo, destination, stereoDestination, send);
        }
    }
    StoreChannelBlock(apply, bus, stereo);
}

// Stores one send for the source and destination halves alike: stereo into stereo writes four
// level entries. Changes are detected on the left entry and reported once, under its number. The
// filter of the left source bus decides for the pair.
void cMixMixer::StoreSendBlock(sStatusApply& apply, bool matrix, UBYTE s, bool stereoSource, int d,
                               bool stereoDestination, const sStatusSend& send)
{
    sMixAttributes* records = apply.mRecords;
    const sMixSceneSafeRecallFilter& guard = GetMixSceneSafeRecallFilter(s, apply.mIgnoreFilter);
    const int* flags = cMixStatusFlagSend[matrix ? 1 : 0];
    const int lastSource = s + (stereoSource ? 1 : 0);
    const int lastDestination = d + (stereoDestination ? 1 : 0);
    const UWORD send64 = UWORD(64 * s + d);
    const auto setSwitch = [&](bool pre, bool value) {
        for (int i = s; i <= lastSource; ++i)
            for (int e = d; e <= lastDestination; ++e)
            {
                sMixAttributes& record = records[i];
                (matrix ? (pre ? record.mMatrixPre : record.mMatrixOn) : (pre ? record.mAuxPre : record.mAuxOn))[e] =
                    value;
            }
        if (apply.mInform)
            InformSubscribersUBYTE(
                UWORD((matrix ? (pre ? cMatrixPreBase : cMatrixOnBase) : (pre ? cAuxPreBase : cAuxOnBase)) + send64),
                BoolToUBYTE(value));
    };

    const sMixAttributes& source = records[s];
    if (apply.Applies(guard, flags[1] + d) && (matrix ? source.mMatrixOn[d] : source.mAuxOn[d]) != send.mOn)
        setSwitch(false, send.mOn);

    // The pre switch has no flag of its own and goes with the level.
    if (apply.Applies(guard, flags[0] + d))
    {
        if ((matrix ? source.mMatrixPre[d] : source.mAuxPre[d]) != send.mPre)
            setSwitch(true, send.mPre);
        // Compared with the target and not the current level, so recalling the same value again
        // lets a running ramp go on undisturbed.
        if ((matrix ? source.mMatrixGain[d] : source.mAuxGain[d]).mTarget != send.mLevel)
        {
            for (int i = s; i <= lastSource; ++i)
                for (int e = d; e <= lastDestination; ++e)
                {
                    sGainXFade& level = (matrix ? records[i].mMatrixGain : records[i].mAuxGain)[e];
                    level.mTarget = send.mLevel;
                    if (apply.mFade)
                    {
                        level.CalculateFrameDelta();
                        mCrossFadeActive = true;
                    }
                    else
                    {
                        level.Set(send.mLevel);
                    }
                }
            if (apply.mInform)
                InformGain(UWORD((matrix ? cMatrixGainBase : cAuxGainBase) + send64), send.mLevel);
        }
    }

    const UWORD word = UWORD(send.mPan << 8);
    sPanXFade& pan = (matrix ? records[s].mMatrixPan : records[s].mAuxPan)[d];
    if (!apply.Applies(guard, flags[2] + d) || pan.mTarget == word)
        return;
    const UWORD panMethod = UWORD((matrix ? cMatrixPanBase : cAuxPanBase) + send64);
    // For a mono matrix the position is only remembered; no pan gains are worked out from it here.
    if (matrix && !stereoDestination)
    {
        pan.mTarget = word;
    }
    else if (apply.mFade)
    {
        pan.mTarget = word;
        if (apply.mLive)
            Flag(s, flags[2] + d);
        pan.CalculateFrameDelta();
        if (matrix && HasMatrixPartner(records, s))
        {
            sPanXFade& partner = records[s + 1].mMatrixPan[d];
            partner.mTarget = word;
            partner.CalculateFrameDelta();
            if (apply.mLive)
                Flag(UBYTE(s + 1), flags[2] + d);
        }
        // For a stereo destination StepSend reports the pan position as it steps, so this path
        // leaves without a report.
        mCrossFadeActive = true;
        return;
    }
    else if (matrix)
    {
        SetMatrixPan(records, s, UBYTE(d), word, true);
    }
    else
    {
        SetAuxPan(records, s, UBYTE(d), word, true);
    }
    if (apply.mInform)
        InformSubscribersUWORD(panMethod, send.mPan);
}

// Reads the whole channel block before looking at the bus, then stores the values that differ and
// are not guarded. For a pair most fields are written to both halves, but comparison, filter and
// value reports use the left bus.
void cMixMixer::StoreChannelBlock(sStatusApply& apply, int bus, bool stereo)
{
    cKVNetReader& reader = apply.mReader;
    const bool version2 = apply.mCounts.mVersion == 2;
    const bool mainOn = UBYTEToBool(reader.Byte(), GetName(), "main on");
    const bool mainMonoOn = UBYTEToBool(reader.Byte(), GetName(), "main mono on");
    const bool mute = UBYTEToBool(reader.Byte(), GetName(), "mute");
    const GAIN fader = reader.SignedWord();
    const UBYTE imageControl1 = reader.Byte();
    // Fields absent from version 1 get fixed values and are then applied like read ones, so
    // recalling such a record resets them unless they are guarded.
    const UBYTE imageControl2 = version2 ? reader.Byte() : UBYTE(0);
    const eLCRMode lcrMode = version2 ? eLCRMode(reader.Byte()) : eLCRModeLCR;
    const UWORD divergence = version2 ? UWORD(reader.Byte() << 8) : UWORD(0x4AFF);
    const GAIN lfeSend = version2 ? reader.SignedWord() : GAIN_OFF;
    const GAIN nonLFELevel = version2 ? reader.SignedWord() : GAIN(0);
    const UBYTE balance = reader.Byte();
    const bool wedge = UBYTEToBool(reader.Byte(), GetName(), "wedge");
    const bool iem = UBYTEToBool(reader.Byte(), GetName(), "IEM");
    bool dca[cNumberOfDCAs];
    for (bool& assigned : dca)
        assigned = UBYTEToBool(reader.Byte(), GetName(), "DCA assign");
    if (bus < 0)
        return;

    const UBYTE b = UBYTE(bus);
    sMixAttributes* records = apply.mRecords;
    sMixAttributes& record = records[b];
    const int last = b + (stereo ? 1 : 0);
    const sMixSceneSafeRecallFilter& guard = GetMixSceneSafeRecallFilter(b, apply.mIgnoreFilter);
    const bool fade = apply.mFade;
    const auto both = [&](auto&& write) {
        for (int i = b; i <= last; ++i)
            write(records[i]);
    };
    const auto storeBool = [&](int flag, bool sMixAttributes::*field, bool value, UWORD method) {
        if (!apply.Applies(guard, flag) || record.*field == value)
            return;
        both([&](sMixAttributes& r) { r.*field = value; });
        if (apply.mInform)
            InformSubscribersUBYTE(UWORD(method + b), BoolToUBYTE(value));
    };
    // Returns whether the value changed, which tells the caller if gains depending on it must be
    // worked out again.
    const auto storeGain = [&](GAIN sMixAttributes::*field, GAIN value, UWORD method) {
        if (!apply.Applies(guard, cFlagLevels) || record.*field == value)
            return false;
        both([&](sMixAttributes& r) { r.*field = value; });
        if (apply.mInform)
            InformGain(UWORD(method + b), value);
        return true;
    };

    storeBool(cFlagRouting, &sMixAttributes::mMainOn, mainOn, cMainOnBase);
    storeBool(cFlagRouting, &sMixAttributes::mMainMonoOn, mainMonoOn, cMainMonoOnBase);
    storeBool(cFlagMute, &sMixAttributes::mMute, mute, cMuteBase);

    if (apply.Applies(guard, cFlagLevels) && record.mMainGain.mTarget != fader)
    {
        both([&](sMixAttributes& r) {
            r.mMainGain.mTarget = fader;
            if (fade)
                r.mMainGain.CalculateFrameDelta();
            else
                r.mMainGain.Set(fader);
        });
        if (fade)
            mCrossFadeActive = true;
        if (apply.mInform)
            InformGain(UWORD(cFaderBase + b), fader);
    }

    for (int k = 0; k < cNumberOfDCAs; ++k)
    {
        if (!apply.Applies(guard, cFlagDCA + k) || record.mDCAGroupAssign[k] == dca[k])
            continue;
        both([&](sMixAttributes& r) { r.mDCAGroupAssign[k] = dca[k]; });
        if (!apply.mInform)
            continue;
        // Here the DCA takes the upper part of the number: DCA 2 on bus 5 reports at
        // cDCAAssignBase + 133.
        InformSubscribersUBYTE(UWORD(cDCAAssignBase + 64 * k + b), BoolToUBYTE(dca[k]));
        for (int i = b; i <= last; ++i)
            InformMutedByDCA(UBYTE(i));
    }

    // One flag guards both image controls, the LCR mode, the divergence and the output balance.
    const bool image = apply.Applies(guard, cFlagImage);
    for (int control = 1; control <= 2 && image; ++control)
    {
        const UWORD word = UWORD((control == 1 ? imageControl1 : imageControl2) << 8);
        sPanXFade sMixAttributes::*field =
            control == 1 ? &sMixAttributes::mImageControl1 : &sMixAttributes::mImageControl2;
        if ((record.*field).mTarget == word)
            continue;
        both([&](sMixAttributes& r) {
            (r.*field).mTarget = word;
            if (fade)
                (r.*field).CalculateFrameDelta();
            else
                (r.*field).mCurrent = word;
        });
        if (apply.mLive)
            Flag(b, cFlagImage);
        if (fade)
        {
            // StepBus works out the image gains and reports the position during the ramp, so both
            // are skipped here.
            mCrossFadeActive = true;
            continue;
        }
        SetImageControlGains(records, b, stereo);
        if (apply.mInform)
            InformSubscribersUWORD(UWORD((control == 1 ? cImageControl1Base : cImageControl2Base) + b),
                                   UWORD(word >> 8));
    }

    bool lcrChanged = false;
    if (image && record.mLCRMode != lcrMode)
    {
        both([&](sMixAttributes& r) { r.mLCRMode = lcrMode; });
        lcrChanged = true;
        if (apply.mInform)
            InformSubscribersUBYTE(UWORD(cLCRModeBase + b), UBYTE(lcrMode));
    }
    // A new LCR mode enters here even with an equal divergence, because the image gains have to be
    // worked out again for it.
    if (image && (lcrChanged || record.mDivergence != divergence))
    {
        both([&](sMixAttributes& r) { r.mDivergence = divergence; });
        if (apply.mLive)
            Flag(b, cFlagImage);
        SetImageControlGains(records, b, stereo);
        if (fade)
            mCrossFadeActive = true;
        else if (apply.mInform)
            InformSubscribersUWORD(UWORD(cDivergenceBase + b), UWORD(divergence >> 8));
    }

    storeGain(&sMixAttributes::mLFESend, lfeSend, cLFESendBase);
    // The image gains are recalculated only if the level really changed and was not guarded.
    if (storeGain(&sMixAttributes::mNonLFELevel, nonLFELevel, cNonLFELevelBase))
        SetImageControlGains(records, b, stereo);

    storeBool(cFlagMonitor, &sMixAttributes::mWedgeMember, wedge, cWedgeBase);
    storeBool(cFlagMonitor, &sMixAttributes::mIEMMember, iem, cIEMBase);

    // The balance is applied only to a pair. Its position is kept on the left bus, with the left
    // gain there and the right gain on b + 1.
    if (stereo && image && record.mOutputBalance != balance)
    {
        record.mOutputBalance = balance;
        GAIN left = record.mOutputBalanceGainL;
        GAIN right = records[b + 1].mOutputBalanceGainR;
        mPanLookup.GetBalanceGains(left, right, balance);
        record.mOutputBalanceGainL = left;
        records[b + 1].mOutputBalanceGainR = right;
        if (apply.mInform)
            InformSubscribersUWORD(UWORD(cOutputBalanceBase + b), balance);
    }
}

// Picks the flags that protect a bus. While a scene is updated these are the tracked changes or
// else the update filter, otherwise the recall filter; a filter that is not set guards nothing.
const sMixSceneSafeRecallFilter& cMixMixer::GetMixSceneSafeRecallFilter(UBYTE bus, bool ignoreFilter) const
{
    static const sMixSceneSafeRecallFilter cNothingGuarded;
    if (ignoreFilter || bus >= cNumberOfMixes)
        return cNothingGuarded;
    if (mUpdatingScene)
    {
        if (mTrackingChanges)
            return mChangeRecord[bus];
        return mUpdateFilter ? mUpdateFilter->mMixes[bus] : cNothingGuarded;
    }
    return mRecallFilter ? mRecallFilter->mMixes[bus] : cNothingGuarded;
}

void cMixMixer::RecomputeAfterRecall()
{
    for (UBYTE b = 0; b < cNumberOfMixes; ++b)
        SetThisMixsGains(b);
    for (UBYTE b = 0; b < cNumberOfMixes; ++b)
    {
        const eMixType type = mRecords[b].mMixType;
        if (type != eMixPAFLLeft && type != eMixPAFLRight)
            SetMixGain(b);
    }
    // A one-time request: it is cleared after use, so later recalls leave the default main PAFL
    // alone until it is raised again.
    if (!mRestoreDefaultMainPAFL)
        return;
    for (UBYTE p = 0; p < mConfiguration.mNumberOfPAFLs && p < cNumberOfPAFLBuses; ++p)
        SetDefaultMainPAFL(p, true);
    mRestoreDefaultMainPAFL = false;
}

namespace
{
bool MixStatusAnyChange(const sMixSceneSafeRecallFilter* records, int count)
{
    for (int b = 0; b < count; ++b)
        if (records[b].AreAnyFiltersSet())
            return true;
    return false;
}

std::unique_ptr<cMixMixer::sMixAttributes[]> MixStatusCopy(const cMixMixer::sMixAttributes* records)
{
    std::unique_ptr<cMixMixer::sMixAttributes[]> copy(new cMixMixer::sMixAttributes[cMixMixer::cNumberOfMixes]);
    // A byte copy of the whole table, so sMixAttributes must not gain members that own memory.
    std::memcpy(static_cast<void*>(copy.get()), records, sizeof(cMixMixer::sMixAttributes) * cMixMixer::cNumberOfMixes);
    return copy;
}
}

// Merges the scene in the message with the current state, working on a copy of mRecords. Flagged
// values stay as they are now, the others go back to those of the scene, and the result is sent as
// the reply. With only the levels of a bus flagged, the reply has its current fader and the
// scene's mute.
void cMixMixer::UpdateAbsoluteStatus(const cKVNetMessage& message)
{
    // With tracking on and no change recorded there is nothing to update, and the sender gets a
    // failure reply.
    if (mTrackingChanges && !MixStatusAnyChange(mChangeRecord.get(), cNumberOfMixes))
    {
        ReplyFail(message);
        return;
    }
    // Set around the whole work: it selects the update flags and keeps SetStatus from fading,
    // reporting and recalculating. Each way out from here has to clear it.
    mUpdatingScene = true;
    std::unique_ptr<sMixAttributes[]> copy = MixStatusCopy(mRecords);
    if (SetStatus(copy.get(), message, false, 0) == 0)
    {
        KV_ERR("%s - scene update record refused", cName);
        ReplyFail(message);
    }
    else
    {
        GetStatus(copy.get(), message);
    }
    mUpdatingScene = false;
}

// The message holds a reference record followed by the scene record. Both are read unfiltered to
// get the bare values; then the scene is applied a second time, filtered, to a copy of the current
// state, and the flagged levels in it are replaced by relative ones.
void cMixMixer::UpdateRelativeStatus(const cKVNetMessage& message)
{
    if (mTrackingChanges && !MixStatusAnyChange(mChangeRecord.get(), cNumberOfMixes))
    {
        ReplyFail(message);
        return;
    }
    mUpdatingScene = true;
    std::unique_ptr<sMixAttributes[]> reference(new sMixAttributes[cNumberOfMixes]);
    std::unique_ptr<sMixAttributes[]> scene(new sMixAttributes[cNumberOfMixes]);
    for (int b = 0; b < cNumberOfMixes; ++b)
    {
        reference[b].Reset();
        scene[b].Reset();
    }
    const int sceneOffset = SetStatus(reference.get(), message, true, 0);
    // The end of the first record is the start of the second; 0 from either read ends the update.
    const int end = sceneOffset ? SetStatus(scene.get(), message, true, sceneOffset) : 0;
    if (end == 0)
    {
        KV_ERR("%s - relative update needs two whole status records", cName);
        ReplyFail(message);
        mUpdatingScene = false;
        return;
    }
    std::unique_ptr<sMixAttributes[]> copy = MixStatusCopy(mRecords);
    SetStatus(copy.get(), message, false, sceneOffset);
    PerformRelativeSceneUpdate(reference.get(), scene.get(), copy.get());
    GetStatus(copy.get(), message);
    mUpdatingScene = false;
}

// Works out the flagged main, aux and matrix levels from three values: reference, scene and
// current. Other flagged fields keep the current value already in result. Only mCurrent is
// written, as this is what GetStatus sends.
void cMixMixer::PerformRelativeSceneUpdate(const sMixAttributes* reference, const sMixAttributes* scene,
                                           sMixAttributes* result) const
{
    for (int s = 0; s < cNumberOfMixes; ++s)
    {
        const UBYTE* guard = SceneSafeFlags::Bytes(GetMixSceneSafeRecallFilter(UBYTE(s), false));
        for (int d = 0; d < cNumberOfMixes; ++d)
        {
            if (guard[cMixStatusFlagSend[0][0] + d])
                result[s].mAuxGain[d].mCurrent = AddRelativeSceneGain(
                    reference[s].mAuxGain[d].mCurrent, scene[s].mAuxGain[d].mCurrent, mRecords[s].mAuxGain[d].mCurrent);
            if (guard[cMixStatusFlagSend[1][0] + d])
                result[s].mMatrixGain[d].mCurrent =
                    AddRelativeSceneGain(reference[s].mMatrixGain[d].mCurrent, scene[s].mMatrixGain[d].mCurrent,
                                         mRecords[s].mMatrixGain[d].mCurrent);
        }
        if (guard[cFlagLevels])
            result[s].mMainGain.mCurrent = AddRelativeSceneGain(
                reference[s].mMainGain.mCurrent, scene[s].mMainGain.mCurrent, mRecords[s].mMainGain.mCurrent);
    }
}
