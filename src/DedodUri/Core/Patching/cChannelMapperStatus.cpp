// The mapper's status record (every patch table and the virtual sound-check
// settings), its recall with and without the scene safes, the scene update
// that merges it with the current patch, and the change flags behind it.

#include "DedodUri/Core/Patching/cChannelMapper.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace ChannelMapperStatus
{
// The version that is written. Both versions are read, but a reply or a merged scene has the
// layout of this one.
constexpr UBYTE cCurrentVersion = 2;
constexpr UBYTE cFirstVersion = 1;

// What a run of the record holds.
enum eRunKind : UBYTE
{
    eSources,     // 3 bytes an entry: type, number
    eActiveFlags, // the virtual-active flags, a byte each
    ePort,        // the virtual sound-check port, one byte
    eRange,       // the range start and end, one entry of two bytes
};

// The safe of the recall filter (and of the scene-update filter) that governs a run.
enum eSafe : UBYTE
{
    // IsSafe maps each value to one flag of a filter. A set flag means that the current patch is
    // kept and the record's run is ignored.
    eInputSafe,
    eInsertSafe,
    eOutputSafe,
    eVirtualSoundCheckSafe,
};

// Which result of the stereo validation already announces a deferred run:
// 0..5 those of the inputs, then the mains' external inputs and inserts.
enum eAnnouncement : SBYTE
{
    // Not an index into the validation results, so it has to be tested before a result is looked
    // up.
    eAtOnce = -1,
    eAfterInputs = 0,
    eAfterVirtualInputs = 1,
    eAfterInsertReturns1 = 2,
    eAfterInsertReturns2 = 3,
    eAfterRackInputs = 4,
    eAfterDynamicsInputs = 5,
    eAfterMainExternalInputs = 6,
    eAfterMainInsertReturns = 7,
    // Sizes the result array in SetStatus. A new result needs its value before this one.
    eNumberOfValidationResults = 8,
};

using tRecall = bool (cChannelMapper::*)(cKVNetMessage&, int&);
using tTable = sAudioSource* cChannelMapper::*;

// Describes one run of consecutive entries in the record. Writing, recall and scene update all
// walk the same table of these, so the order of the table is the layout of the record, and moving
// a row moves the bytes of stored scenes.
struct sStatusRun
{
    eRunKind mKind;
    UWORD mEntries;
    eSafe mSafe;
    // Entry i of the run owns flag mFirstFlag + i. The range counts as one entry, so its two bytes
    // share one flag.
    UWORD mFirstFlag; // in mSceneUpdateDirty
    // For the virtual-active flags this is the method of the first input, and input n is announced
    // on mMethod + n.
    UWORD mMethod;    // on which the run travels and is announced
    bool mInVersion1;
    // Output and rack entries fed from an insert send follow the insert safe.
    bool mFollowsInserts;
    // Runs that the stereo validation can still alter are announced after it, so that subscribers
    // are not told a patch that is about to change.
    eAnnouncement mAnnouncement;
    // Set for eSources runs only. The other kinds are null here and in mRecall, so mKind must be
    // checked before either is used.
    tTable mTable;
    tRecall mRecall;
};

using M = cChannelMapper;
// The record in its order. Version 1 lacks the virtual sound-check block and
// the dynamics-unit inputs; the rest lies as in version 2.
constexpr sStatusRun cRuns[] = {
    {eSources, 128, eInputSafe, M::eInputFlags, M::eInputChannelsMethod, true, false, eAfterInputs,
     &M::mInputChannelSources, &M::InputChannelPatch},
    {eSources, 128, eVirtualSoundCheckSafe, M::eVirtualInputFlags, M::eVirtualSoundCheckMethod, false, false,
     eAfterVirtualInputs, &M::mVirtualInputSources, &M::VirtualInputChannelPatch},
    {eSources, 128, eVirtualSoundCheckSafe, M::eVirtualOutputFlags, M::eVirtualSoundCheckMethod, false, false,
     eAfterVirtualInputs, &M::mVirtualOutputSources, &M::VirtualSoundCheckOutputPatch},
    {eActiveFlags, 128, eVirtualSoundCheckSafe, M::eVirtualActiveFlags, M::eFirstVirtualInputActiveMethod, false, false,
     eAtOnce, nullptr, nullptr},
    {ePort, 1, eVirtualSoundCheckSafe, M::eVirtualPortFlag, M::eVirtualSoundCheckPortMethod, false, false, eAtOnce,
     nullptr, nullptr},
    {eRange, 1, eVirtualSoundCheckSafe, M::eVirtualRangeFlag, M::eRangeStartMethod, false, false, eAtOnce, nullptr,
     nullptr},
    {eSources, 128, eInsertSafe, M::eInsertReturn1Flags, M::eInsertReturns1Method, true, false, eAfterInsertReturns1,
     &M::mInputInsertReturn1Sources, &M::IPChannelInsertReturn1Patch},
    {eSources, 128, eInsertSafe, M::eInsertReturn2Flags, M::eInsertReturns2Method, true, false, eAfterInsertReturns2,
     &M::mInputInsertReturn2Sources, &M::IPChannelInsertReturn2Patch},
    {eSources, 512, eOutputSafe, M::eGVOQFlags, M::eGVOQOutputsMethod, true, true, eAtOnce, &M::mGVOQOutputSources,
     &M::GVOQOutputPatch},
    {eSources, 64, eInputSafe, M::eMixExternalInputFlags, M::eFirstMixExternalInputsMethod, true, false, eAtOnce,
     &M::mMonoGroupExternalInputSources, &M::MonoGroupExternalInputPatch},
    {eSources, 32, eInputSafe, M::eMixExternalInputFlags + 64, M::eFirstMixExternalInputsMethod + 1, true, false,
     eAtOnce, &M::mStereoGroupExternalInputSources, &M::StereoGroupExternalInputPatch},
    {eSources, 64, eInputSafe, M::eMixExternalInputFlags + 96, M::eFirstMixExternalInputsMethod + 2, true, false,
     eAtOnce, &M::mMonoAuxExternalInputSources, &M::MonoAuxExternalInputPatch},
    {eSources, 32, eInputSafe, M::eMixExternalInputFlags + 160, M::eFirstMixExternalInputsMethod + 3, true, false,
     eAtOnce, &M::mStereoAuxExternalInputSources, &M::StereoAuxExternalInputPatch},
    {eSources, 6, eInputSafe, M::eMixExternalInputFlags + 192, M::eMainExternalInputsMethod, true, false,
     eAfterMainExternalInputs, &M::mMainExternalInputSources, &M::MainExternalInputPatch},
    {eSources, 64, eInputSafe, M::eMixExternalInputFlags + 198, M::eFirstMixExternalInputsMethod + 5, true, false,
     eAtOnce, &M::mMonoMatrixExternalInputSources, &M::MonoMatrixExternalInputPatch},
    {eSources, 32, eInputSafe, M::eMixExternalInputFlags + 262, M::eFirstMixExternalInputsMethod + 6, true, false,
     eAtOnce, &M::mStereoMatrixExternalInputSources, &M::StereoMatrixExternalInputPatch},
    {eSources, 64, eInsertSafe, M::eMixInsertReturnFlags, M::eFirstMixInsertReturnsMethod, true, false, eAtOnce,
     &M::mMonoGroupInsertReturnSources, &M::MonoGroupInsertReturnPatch},
    {eSources, 32, eInsertSafe, M::eMixInsertReturnFlags + 64, M::eFirstMixInsertReturnsMethod + 1, true, false,
     eAtOnce, &M::mStereoGroupInsertReturnSources, &M::StereoGroupInsertReturnPatch},
    {eSources, 64, eInsertSafe, M::eMixInsertReturnFlags + 96, M::eFirstMixInsertReturnsMethod + 2, true, false,
     eAtOnce, &M::mMonoAuxInsertReturnSources, &M::MonoAuxInsertReturnPatch},
    {eSources, 32, eInsertSafe, M::eMixInsertReturnFlags + 160, M::eFirstMixInsertReturnsMethod + 3, true, false,
     eAtOnce, &M::mStereoAuxInsertReturnSources, &M::StereoAuxInsertReturnPatch},
    {eSources, 6, eInsertSafe, M::eMixInsertReturnFlags + 192, M::eMainInsertReturnsMethod, true, false,
     eAfterMainInsertReturns, &M::mMainInsertReturnSources, &M::MainInsertReturnPatch},
    {eSources, 64, eInsertSafe, M::eMixInsertReturnFlags + 198, M::eFirstMixInsertReturnsMethod + 5, true, false,
     eAtOnce, &M::mMonoMatrixInsertReturnSources, &M::MonoMatrixInsertReturnPatch},
    {eSources, 32, eInsertSafe, M::eMixInsertReturnFlags + 262, M::eFirstMixInsertReturnsMethod + 6, true, false,
     eAtOnce, &M::mStereoMatrixInsertReturnSources, &M::StereoMatrixInsertReturnPatch},
    {eSources, 32, eOutputSafe, M::eLocalOutputFlags, M::eLocalOutputsMethod, true, true, eAtOnce,
     &M::mLocalOutputSources, &M::LocalOutputPatch},
    {eSources, 1, eInputSafe, M::eTalkbackFlag, M::eTalkbackSourceMethod, true, false, eAtOnce, &M::mTalkbackSource,
     &M::TalkbackPatch},
    {eSources, 32, eInputSafe, M::eRackInputFlags, M::eRackInputsMethod, true, true, eAfterRackInputs,
     &M::mRackInputSources, &M::RackPatch},
    {eSources, 10, eInputSafe, M::eExternalTalkToPAFLFlags, M::eExternalTalkToPAFLMethod, true, false, eAtOnce,
     &M::mExternalTalkToPAFLSources, &M::ExternalTalkToPAFLPatch},
    {eSources, 128, eOutputSafe, M::eIOModule1Flags, M::eIOModule1OutputsMethod, true, true, eAtOnce,
     &M::mIOModule1OutputSources, &M::IOModule1OutputPatch},
    {eSources, 128, eOutputSafe, M::eIOModule2Flags, M::eIOModule2OutputsMethod, true, true, eAtOnce,
     &M::mIOModule2OutputSources, &M::IOModule2OutputPatch},
    {eSources, 128, eOutputSafe, M::eIOModule3Flags, M::eIOModule3OutputsMethod, true, true, eAtOnce,
     &M::mIOModule3OutputSources, &M::IOModule3OutputPatch},
    {eSources, 32, eOutputSafe, M::eDravex1Flags, M::eDravex1OutputsMethod, true, true, eAtOnce,
     &M::mDravex1OutputSources, &M::Dravex1OutputPatch},
    {eSources, 32, eOutputSafe, M::eDravex2Flags, M::eDravex2OutputsMethod, true, true, eAtOnce,
     &M::mDravex2OutputSources, &M::Dravex2OutputPatch},
    {eSources, 40, eOutputSafe, M::eQOFlags, M::eQOOutputsMethod, true, true, eAtOnce, &M::mQOOutputSources,
     &M::QOOutputPatch},
    {eSources, 64, eInsertSafe, M::eDynamicsUnitFlags, M::eDynamicsUnitInputsMethod, false, false, eAfterDynamicsInputs,
     &M::mDynamicsUnitInputSources, &M::DynamicsUnitPatch},
};
constexpr int cNumberOfRuns = int(sizeof(cRuns) / sizeof(cRuns[0]));
// Positions in cRuns, which must follow any row inserted above them. The assertion below stops the
// build if the port or range row has moved.
constexpr int cPortRun = 4;
constexpr int cRangeRun = 5;
constexpr int cDynamicsRun = cNumberOfRuns - 1;
static_assert(cRuns[cPortRun].mKind == ePort && cRuns[cRangeRun].mKind == eRange, "the virtual sound-check settings");

constexpr int EntryBytes(eRunKind kind)
{
    // The range is counted as one entry of two bytes, which keeps its start and end together when
    // entries are copied or flagged.
    return kind == eSources ? cChannelMapper::cPatchEntryBytes : kind == eRange ? 2 : 1;
}

constexpr bool InVersion(const sStatusRun& run, int version)
{
    return version == cCurrentVersion || run.mInVersion1;
}

// Where a run starts in a record of a version (runs the version lacks take no room).
constexpr int RunOffset(int run, int version)
{
    // Byte 0 holds the version, so the first run starts at 1. In version 2 the GVOQ outputs start
    // at 1 + 3 * 384 + 128 + 1 + 2 + 2 * 384 = 2052. In version 1 the virtual sound-check block of
    // 899 bytes is missing and they start at 1153.
    int offset = 1;
    for (int i = 0; i < run; ++i)
    {
        if (InVersion(cRuns[i], version))
            offset += cRuns[i].mEntries * EntryBytes(cRuns[i].mKind);
    }
    return offset;
}

constexpr int RecordLength(int version)
{
    return RunOffset(cNumberOfRuns, version);
}

// Stored records depend on these lengths. The difference of 1091 bytes is the virtual sound-check
// block of 899 and the dynamics-unit inputs of 64 * 3 = 192.
static_assert(RecordLength(cCurrentVersion) == 7233, "status record, version 2");
static_assert(RecordLength(cFirstVersion) == 6142, "status record, version 1");
static_assert(RunOffset(8, cCurrentVersion) == 2052 && RunOffset(8, cFirstVersion) == 2052 - 899,
              "the GVOQ outputs follow the insert returns");
static_assert(RunOffset(cDynamicsRun, cCurrentVersion) == 7041, "the dynamics-unit inputs end the record");
// The last run has to end exactly at the end of the flag array. A row added without enlarging the
// array would make its flags run past it.
static_assert(cRuns[cDynamicsRun].mFirstFlag + cRuns[cDynamicsRun].mEntries ==
                  cChannelMapper::cNumberOfSceneUpdateFlags,
              "one change flag per record entry");

// True means that the filter protects the run. The return after the switch covers a value outside
// the enumeration, which counts as not protected.
bool IsSafe(eSafe safe, const sChannelMapperSceneSafeRecallFilter& filter)
{
    switch (safe)
    {
    case eInputSafe:
        return filter.mInputPatchbay;
    case eInsertSafe:
        return filter.mInsertPatchbay;
    case eOutputSafe:
        return filter.mOutputPatchbay;
    case eVirtualSoundCheckSafe:
        return filter.mVirtualSoundcheck;
    }
    return false;
}

// Reads count entries at position and puts into table each that take(i, read
// source) accepts; false, with nothing read, when the payload is short.
template<class tTake>
bool UnpackRun(const cChannelMapper& mapper, sAudioSource* table, UWORD count, const cKVNetMessage& message,
               int& position, tTake&& take)
{
    // The whole run is checked before the first entry is read, so a short payload cannot leave the
    // table half replaced.
    if (!mapper.PatchPayloadCovers(message, position, count))
        return false;
    for (int i = 0; i < count; ++i)
    {
        // Every entry is read, even one that will be refused, because reading moves position on to
        // the next entry.
        const sAudioSource source = cChannelMapper::ReadAudioSource(message, position);
        // The test runs before the assignment, so take can still look at the old entry in
        // table[i].
        if (take(i, source))
            table[i] = source;
    }
    return true;
}

// The length a record of this version must have, or 0 for a version this mapper does not read.
int RequiredLength(int version)
{
    // No record has length 0, since the version byte is always counted, so 0 can stand for an
    // unknown version.
    return version == cCurrentVersion || version == cFirstVersion ? RecordLength(version) : 0;
}
} // namespace ChannelMapperStatus

void cChannelMapper::GetStatus(cKVNetMessage& message)
{
    // The reply has to be prepared with its full length before WriteStatusRecord fills it, because
    // that method writes straight into mOutMessage.
    PrepareReply(message, UWORD(ChannelMapperStatus::RecordLength(ChannelMapperStatus::cCurrentVersion)));
    WriteStatusRecord();
    SyscallSendMessage(mOutMessage);
}

// Writes the current patch into mOutMessage in the layout of version 2. GetStatus sends the result
// as it is, while UpdateCurrentStore uses it as the base for its merge. The caller must have
// prepared the message for RecordLength(cCurrentVersion) bytes.
void cChannelMapper::WriteStatusRecord()
{
    using namespace ChannelMapperStatus;
    mOutMessage.SetDataBufferUBYTE(0, cCurrentVersion);
    for (int r = 0; r < cNumberOfRuns; ++r)
    {
        const sStatusRun& run = cRuns[r];
        // Computed afresh for each run, so no run depends on how far the one before it moved its
        // position.
        int position = RunOffset(r, cCurrentVersion);
        switch (run.mKind)
        {
        case eSources:
            FillInMessageData(this->*run.mTable, run.mEntries, position);
            break;
        case eActiveFlags:
            for (int n = 0; n < run.mEntries; ++n)
                mOutMessage.SetDataBufferUBYTE(position + n, mVirtualInputActive[n] ? 1 : 0);
            break;
        case ePort:
            mOutMessage.SetDataBufferUBYTE(position, *mVirtualSoundCheckPort);
            break;
        case eRange:
            mOutMessage.SetDataBufferUBYTE(position, *mVirtualSoundCheckRangeStart);
            mOutMessage.SetDataBufferUBYTE(position + 1, *mVirtualSoundCheckRangeEnd);
            break;
        }
    }
}

// Decides whether a record can be read at all, and hands its version to the caller. forRecall
// changes only the wording of the trace. On an empty payload version is left untouched, which is
// why the callers start it at 0.
bool cChannelMapper::IsUsableStatusRecord(const cKVNetMessage& message, bool forRecall, int& version)
{
    using namespace ChannelMapperStatus;
    constexpr char cWhat[] = "Channel Mapper status record";
    if (!RequirePayload(message, 1, cWhat))
        return false;
    // The version must be read before the length can be judged, because the two layouts differ in
    // size: 6142 bytes for version 1 and 7233 for version 2.
    version = message.GetDataBufferUBYTE(0);
    const int required = RequiredLength(version);
    if (required == 0)
    {
        if (forRecall)
            KV_ERR("Version number mismatch: %d", version);
        else
            KV_ERR("Version number mismatch %d", version);
        return false;
    }
    return RequirePayload(message, required, cWhat);
}

// Recalls a record in three steps: apply each run that the version holds and the filter lets
// through, validate the stereo pairs over the result, then announce the changed runs that the
// validation has not announced. A record that cannot be used changes nothing.
void cChannelMapper::SetStatus(cKVNetMessage& message, bool ignoreRecallFilter)
{
    using namespace ChannelMapperStatus;
    int version = 0;
    if (!IsUsableStatusRecord(message, true, version))
        return;

    // Both members describe the recall in progress and are cleared at the end. They are set after
    // the check above, so its early return cannot leave them standing.
    mStatusIgnoresRecallFilter = ignoreRecallFilter;
    mSettingStatus = true;
    auto recalled = [&](eSafe safe) { return ignoreRecallFilter || !IsSafe(safe, mRecallFilter); };

    // Remembers per run whether the recall altered it, for the announcements that wait until after
    // the validation.
    bool changed[cNumberOfRuns] = {};
    bool virtualSettingsChanged = false;
    for (int r = 0; r < cNumberOfRuns; ++r)
    {
        const sStatusRun& run = cRuns[r];
        // A skipped run keeps its current patch, and changed stays false so that nobody is
        // informed about it.
        if (!InVersion(run, version) || !recalled(run.mSafe))
            continue;
        int cursor = RunOffset(r, version);
        // Each run gets its own reader, placed at the run's offset. Skipped runs therefore need no
        // reading, and a recall method that uses cursor does not disturb it.
        cKVNetReader in(message);
        in.Skip(cursor);
        switch (run.mKind)
        {
        case eSources:
            changed[r] = (this->*run.mRecall)(message, cursor);
            if (changed[r] && run.mAnnouncement == eAtOnce)
                InformObjectsOfChannelPatch(run.mMethod, run.mEntries, this->*run.mTable);
            break;
        case eActiveFlags:
            for (int n = 0; n < run.mEntries; ++n)
            {
                // Any byte other than 0 counts as active and is reduced to 1, so subscribers
                // receive 0 or 1 whatever the record holds.
                const UBYTE active = in.Byte() != 0 ? 1 : 0;
                if (SetVirtualInputActiveState(UBYTE(n), active != 0))
                    InformSubscribersUBYTE(UWORD(run.mMethod + n), active);
            }
            break;
        case ePort:
            // The results are gathered with |= because port and range lead to one common
            // reconfiguration after the loop. A plain assignment would let an unchanged range hide
            // a changed port.
            virtualSettingsChanged |= RecallVirtualSoundCheckPort(in.Byte());
            break;
        case eRange:
        {
            // The start is read in a statement of its own, because the order in which call
            // arguments are evaluated is not fixed and two reads in one call could swap start and
            // end.
            const UBYTE start = in.Byte();
            virtualSettingsChanged |= RecallVirtualSoundCheckRange(start, in.Byte());
            break;
        }
        }
    }
    if (virtualSettingsChanged)
        ConfigureAfterVirtualRangeChange();
    // A first-version record predates the dynamics units: they are freed,
    // unless the insert safe keeps them as it keeps every other insert.
    if (version == cFirstVersion && recalled(cRuns[cDynamicsRun].mSafe))
    {
        ClearDynamicsUnitInputs();
        // Set even if no unit had an input, so the dynamics inputs are announced after a
        // first-version recall unless the validation has already done so.
        changed[cDynamicsRun] = true;
    }

    bool results[eNumberOfValidationResults] = {};
    ValidateStereoPairsAfterRecall(results);

    // Virtual inputs and virtual outputs are two runs with one common announcement, which is sent
    // once even if both have changed.
    bool virtualAnnounced = false;
    for (int r = 0; r < cNumberOfRuns; ++r)
    {
        const sStatusRun& run = cRuns[r];
        // The order of the tests matters: eAtOnce is -1 and must be ruled out before it could
        // index results. A true result means that the validation has already announced the run.
        if (!changed[r] || run.mAnnouncement == eAtOnce || results[run.mAnnouncement])
            continue;
        if (run.mAnnouncement == eAfterVirtualInputs)
        {
            if (!virtualAnnounced)
                InformObjectsOfVirtualSoundCheckPatch();
            virtualAnnounced = true;
        }
        else
        {
            InformObjectsOfChannelPatch(run.mMethod, run.mEntries, this->*run.mTable);
        }
    }

    // Looks at the patch after recall and validation are both complete, and still runs while
    // mSettingStatus is set.
    CheckForLongReturnsSendsAndInsertedFX();
    mStatusIgnoresRecallFilter = false;
    mSettingStatus = false;
}

// Returns true only if the port differs from the current one. The caller then reconfigures once
// for port and range together.
bool cChannelMapper::RecallVirtualSoundCheckPort(UBYTE port)
{
    if (port == *mVirtualSoundCheckPort)
        return false;
    *mVirtualSoundCheckPort = port;
    const ChannelMapperStatus::sStatusRun& run = ChannelMapperStatus::cRuns[ChannelMapperStatus::cPortRun];
    mSceneUpdateDirty[run.mFirstFlag] = true;
    InformSubscribersUBYTE(run.mMethod, port);
    return true;
}

bool cChannelMapper::RecallVirtualSoundCheckRange(UBYTE start, UBYTE end)
{
    // The start counts from zero and the end may equal the number of inputs. With 128 inputs the
    // full range is kept as 0 and 128.
    constexpr UBYTE cLastStart = cNumberOfInputs - 1;
    // The range the record holds, made one the mapper can keep.
    if (start > cLastStart || end > cNumberOfInputs || end < start)
    {
        KV_ERR("Channel Mapper: recalled virtual sound-check range %d..%d is not usable; it is limited", start, end);
        if (start > cLastStart)
            start = cLastStart;
        if (end > cNumberOfInputs)
            end = cNumberOfInputs;
        // Comes last because it compares the limited values. With 128 inputs, 130..140 becomes
        // 127..128, and 40..20 becomes 40..40.
        if (end < start)
            end = start;
    }
    const bool startChanged = start != *mVirtualSoundCheckRangeStart;
    const bool endChanged = end != *mVirtualSoundCheckRangeEnd;
    if (!startChanged && !endChanged)
        return false;
    // Both values are stored before anyone is informed, so a subscriber never hears a new start
    // while the old end is still in place.
    StoreVirtualSoundCheckRange(start, end);
    mSceneUpdateDirty[ChannelMapperStatus::cRuns[ChannelMapperStatus::cRangeRun].mFirstFlag] = true;
    // The limits each value offers the user follow the other value.
    if (startChanged)
    {
        // The start is announced counted from one and the end as it is kept, so 0 and 128 go out
        // as 1 and 128.
        InformSubscribersUWORD(eRangeStartMethod, UWORD(start + 1));
        InformRangeLimits(eRangeEndLimitsMethod, UWORD(start + 1), cNumberOfInputs);
    }
    if (endChanged)
    {
        InformSubscribersUWORD(eRangeEndMethod, end);
        // The start may be chosen from 1 up to the new end, just as the end above may be chosen
        // from the new start up to the last input.
        InformRangeLimits(eRangeStartLimitsMethod, 1, end);
    }
    return true;
}

// Frees the dynamics units by giving each the default source. It does not announce anything;
// SetStatus does that through its changed array.
void cChannelMapper::ClearDynamicsUnitInputs()
{
    const UWORD firstFlag = ChannelMapperStatus::cRuns[ChannelMapperStatus::cDynamicsRun].mFirstFlag;
    for (int unit = 0; unit < cNumberOfDynamicsUnits; ++unit)
    {
        // A unit that is already free is passed over, so its change flag does not claim a change
        // that did not happen.
        if (mDynamicsUnitInputSources[unit] == sAudioSource())
            continue;
        mDynamicsUnitInputSources[unit] = sAudioSource();
        mSceneUpdateDirty[firstFlag + unit] = true;
    }
    // One configuration covers all units and is therefore done after the loop, not per unit.
    ConfigureDynamicsInputs();
}

// Applies the stereo rules to the recalled patch. results must have eNumberOfValidationResults
// entries, all false at the start, and on return tells SetStatus which runs have already been
// dealt with.
void cChannelMapper::ValidateStereoPairsAfterRecall(bool* results)
{
    using namespace ChannelMapperStatus;
    for (int pair = 0; pair < cNumberOfInputPairs; ++pair)
    {
        // Only pairs configured as stereo are validated, by the number of their left channel: pair
        // 3 is channels 6 and 7 and passes 6. All pairs report into the same results.
        if (mInputConfiguration.mPairIsStereo[pair] != 0)
            ValidateInputsForStereoRules(UBYTE(2 * pair), results[eAfterInputs], results[eAfterVirtualInputs],
                                         results[eAfterInsertReturns1], results[eAfterInsertReturns2],
                                         results[eAfterRackInputs], results[eAfterDynamicsInputs]);
    }
    if (mMixerConfiguration.mMainLRStereo)
        ValidateMainPairsForStereoRules(mMixerConfiguration, results[eAfterMainExternalInputs],
                                        results[eAfterMainInsertReturns], results[eAfterRackInputs],
                                        results[eAfterDynamicsInputs]);
    // Waits until inputs and mains have both been validated, because either can set the rack and
    // dynamics results and these are acted on here for both.
    TakeActionAfterInputStereoValidation(results[eAfterInputs], results[eAfterVirtualInputs],
                                         results[eAfterInsertReturns1], results[eAfterInsertReturns2],
                                         results[eAfterRackInputs], results[eAfterDynamicsInputs]);
    // The two false values stand where the rack and dynamics results would go. The call above has
    // already handled those, and passing them again would repeat the work.
    TakeActionAfterMainsStereoValidation(results[eAfterMainExternalInputs], results[eAfterMainInsertReturns], false,
                                         false);
    if (results[eAfterMainExternalInputs])
        ConfigureMixExternalInputPatchBay();
    if (results[eAfterMainInsertReturns])
        ConfigureMixInsertReturnPatchBay();
}

// Answers with the stored scene record brought up to date, always in version 2. It starts from the
// current patch and puts back what the scene should keep. The live tables are not altered. While
// changes are tracked the change flags decide per entry, otherwise the scene safes decide per run.
void cChannelMapper::UpdateCurrentStore(cKVNetMessage& message)
{
    using namespace ChannelMapperStatus;
    // With tracking on and no flag set, the scene would come out unchanged, so the request is
    // answered with a failure instead of a record.
    if (mTrackingChanges && !GetDirty())
    {
        ReplyFail(message);
        return;
    }
    int version = 0;
    if (!IsUsableStatusRecord(message, false, version))
    {
        ReplyFail(message);
        return;
    }

    // The current patch, then each entry the scene keeps taken from its record.
    PrepareReply(message, UWORD(RecordLength(cCurrentVersion)));
    WriteStatusRecord();
    // These are the scene's own safes, not mRecallFilter, which governs SetStatus.
    const sChannelMapperSceneSafeRecallFilter scope = mSceneSafesFilter.mOther.GetChannelMapperFilter();
    const UBYTE* stored = message.Data();
    UBYTE* merged = mOutMessage.Data();
    for (int r = 0; r < cNumberOfRuns; ++r)
    {
        const sStatusRun& run = cRuns[r];
        // A run that the stored version lacks has nothing to put back, so a version 1 scene gains
        // the current virtual sound-check settings and dynamics-unit inputs.
        if (!InVersion(run, version))
            continue;
        const int size = EntryBytes(run.mKind);
        // The same run can lie at different places in the two records. The GVOQ outputs of a
        // version 1 scene are read from 1153 and written to 2052.
        const int from = RunOffset(r, version);
        const int to = RunOffset(r, cCurrentVersion);
        // True when a safe tells the merge to hold on to the current patch. It is false throughout
        // while changes are tracked, since the flags then decide alone.
        const bool runKept = !mTrackingChanges && IsSafe(run.mSafe, scope);
        if (run.mKind == eSources)
        {
            // The merge works on a copy, so an entry taken from the stored scene never reaches the
            // live patch.
            std::vector<sAudioSource> sources(this->*run.mTable, this->*run.mTable + run.mEntries);
            int position = from;
            if (mTrackingChanges)
                UnpackAudioSourcesByDirtyArray(sources.data(), mSceneUpdateDirty + run.mFirstFlag, run.mEntries,
                                               message, position);
            else if (run.mFollowsInserts)
                UnpackAudioSourcesInsertAware(sources.data(), !runKept, scope.mInsertPatchbay, run.mEntries, message,
                                              position);
            else
                UnpackAllAudioSourcesIfFlaged(sources.data(), !runKept, run.mEntries, message, position);
            // The unpacking has moved position through the stored record. It is set anew to the
            // place of the run in the reply.
            position = to;
            FillInMessageData(sources.data(), run.mEntries, position);
            continue;
        }
        for (int i = 0; i < run.mEntries; ++i)
        {
            // The port and the range have one entry and one flag each, so the start and end of the
            // range are kept or replaced together.
            const bool keepCurrent = mTrackingChanges ? mSceneUpdateDirty[run.mFirstFlag + i] : runKept;
            if (!keepCurrent)
                std::copy(stored + from + size * i, stored + from + size * (i + 1), merged + to + size * i);
        }
    }
    SyscallSendMessage(mOutMessage);
}

// Switches between the two ways UpdateCurrentStore merges. The flags are cleared on every valid
// message, also when tracking is turned off or was already on, so changes count from this moment.
void cChannelMapper::SetTrackingChanges(cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "Channel Mapper tracking changes"))
        return;
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    ResetSceneUpdateDirty();
}

void cChannelMapper::ResetSceneUpdateDirty()
{
    std::fill(std::begin(mSceneUpdateDirty), std::end(mSceneUpdateDirty), false);
}

// A set flag means that the entry was changed since tracking began, so the table keeps it.
// Unflagged entries are taken from the message.
bool cChannelMapper::UnpackAudioSourcesByDirtyArray(sAudioSource* table, const bool* flags, UWORD count,
                                                    const cKVNetMessage& message, int& position) const
{
    return ChannelMapperStatus::UnpackRun(*this, table, count, message, position,
                                          [&](int i, const sAudioSource&) { return !flags[i]; });
}

bool cChannelMapper::UnpackAllAudioSourcesIfFlaged(sAudioSource* table, bool read, UWORD count,
                                                   const cKVNetMessage& message, int& position) const
{
    // With insertsToo false the insert test drops out, and read alone decides for the whole run.
    return UnpackAudioSourcesInsertAware(table, read, false, count, message, position);
}

// Fills a table from the record but can hold back entries that belong to an insert. With read
// false the table stays as it is, though position still moves past the run.
bool cChannelMapper::UnpackAudioSourcesInsertAware(sAudioSource* table, bool read, bool insertsToo, UWORD count,
                                                   const cKVNetMessage& message, int& position) const
{
    return ChannelMapperStatus::UnpackRun(
        *this, table, count, message, position, [&](int i, const sAudioSource& source) {
            // Both sides are tested. If output 4 is fed by an insert send now, or was in the
            // stored scene, the current entry stays, so an insert is neither broken nor brought
            // back while the insert safe is set.
            return read && !(insertsToo && (IsInsertSend(table[i]) || IsInsertSend(source)));
        });
}

bool cChannelMapper::IsArrayDirty(const bool* flags, int count)
{
    // An empty range counts as not dirty.
    return std::any_of(flags, flags + count, [](bool flag) { return flag; });
}

bool cChannelMapper::GetDirty() const
{
    return IsArrayDirty(mSceneUpdateDirty, cNumberOfSceneUpdateFlags);
}

// Keeps a copy of the filter for later calls of SetStatus. It does not touch the current patch,
// and a recall that ignores the filter is unaffected by it.
void cChannelMapper::SetRecallFilter(sChannelMapperSceneSafeRecallFilter filter)
{
    mRecallFilter = filter;
}
