/*
 * Carries out copy, paste and reset of channel settings as a queue of commands worked one at a
 * time by a small state machine. A request message is decoded, checked and turned into a list of
 * data types, which become queued commands followed by a completion command. Each status command
 * seeks its object by name, then reads its store, writes copied bytes to it or resets it. Found
 * objects, replies, failures and timeouts enter through ProcessEvent, which moves the queue on, so
 * one failed object does not stop the rest. Copy and paste share a buffer indexed by data type.
 */
#include "Surface/Core/CopyPaste/cCopyPasteResetManager.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Core/CopyPaste/cCopyPasteResetHelpers.h"
#include "Surface/Core/CopyPaste/cMixAssignmentsCopyPasteResetManager.h"

#include <algorithm>
#include <cstring>

namespace CopyPasteResetManagerRules
{
using tDataTypes = cCopyPasteResetManager::tDataTypes;

// Method number of the LF band's gain; the other bands follow in band order, so SendResetStatus
// adds the band's offset. LF is PARAMETER_BASE + 6 and the next band PARAMETER_BASE + 7.
constexpr UWORD cFirstBandGainMethod = PARAMETER_BASE + 6;
// Sent high byte first by SendResetStatus, as 0x80 then 0x00.
constexpr UWORD cZeroDBGain = 0x8000;

bool IsInputOrGroup(int type)
{
    return type == eChannelStripInput || type == eChannelStripMonoGroup || type == eChannelStripStereoGroup;
}

// FX sends are not counted here, so PermissionsFor treats them as neither an input nor an output
// mix.
bool IsOutputMix(int type)
{
    return type == eChannelStripMonoAux || type == eChannelStripStereoAux || type == eChannelStripMain ||
           type == eChannelStripMonoMatrix || type == eChannelStripStereoMatrix;
}

// The range tests need the four band gain targets of each equaliser to stay contiguous in the
// enum, from LF to HF. CheckRequest uses this to refuse copy and paste of a single band gain,
// which can only be reset.
bool IsBandGainTarget(int target)
{
    return (target >= CPR_TARGET_PEQ_LF_GAIN && target <= CPR_TARGET_PEQ_HF_GAIN) ||
           (target >= CPR_TARGET_FX_PEQ_LF_GAIN && target <= CPR_TARGET_FX_PEQ_HF_GAIN);
}

// Works on data types, where IsBandGainTarget works on targets; the two enums have separate values
// and must not be mixed.
bool IsPEQBandGain(int type)
{
    return type >= CPR_DATA_PEQ_LF_GAIN && type <= CPR_DATA_PEQ_HF_GAIN;
}

bool IsFXPEQBandGain(int type)
{
    return type >= CPR_DATA_FX_PEQ_LF_GAIN && type <= CPR_DATA_FX_PEQ_HF_GAIN;
}

bool Contains(const tDataTypes& list, eCopyPasteResetDataType type)
{
    return std::find(list.begin(), list.end(), type) != list.end();
}

// The rights a data type needs on a channel type; none for the rest. Mix
// assignments need both strip-key rights; trim is the gain rotary's.
std::vector<eUserPermissions> PermissionsFor(eCopyPasteResetDataType dataType, int channelType)
{
    const bool inputOrGroup = IsInputOrGroup(channelType);
    const bool outputMix = IsOutputMix(channelType);
    switch (dataType)
    {
    case CPR_DATA_PREAMP:
        if (inputOrGroup)
            return {eUserPermissionPreamp};
        if (outputMix)
            return {eUserPermissionMixExtIp};
        return {};
    case CPR_DATA_DIGITAL_ATTENUATOR:
        return {inputOrGroup ? eUserPermissionPreamp : eUserPermissionMixExtIp};
    case CPR_DATA_HPF:
    case CPR_DATA_LPF:
        return {eUserPermissionInputEQ};
    case CPR_DATA_GATE:
    case CPR_DATA_GATE_SCF:
    case CPR_DATA_GATE_SC_SOURCE:
        return {eUserPermissionInputDynamics};
    case CPR_DATA_PEQ:
    case CPR_DATA_PEQ_LF_GAIN:
    case CPR_DATA_PEQ_LM_GAIN:
    case CPR_DATA_PEQ_HM_GAIN:
    case CPR_DATA_PEQ_HF_GAIN:
        if (inputOrGroup)
            return {eUserPermissionInputEQ};
        if (outputMix)
            return {eUserPermissionMixPEQ};
        return {};
    case CPR_DATA_FX_PEQ:
    case CPR_DATA_FX_PEQ_LF_GAIN:
    case CPR_DATA_FX_PEQ_LM_GAIN:
    case CPR_DATA_FX_PEQ_HM_GAIN:
    case CPR_DATA_FX_PEQ_HF_GAIN:
        return channelType == eChannelStripFXReturn ? std::vector<eUserPermissions>{eUserPermissionFXParameters}
                                                    : std::vector<eUserPermissions>{};
    case CPR_DATA_GEQ:
        return {eUserPermissionMixGEQ};
    case CPR_DATA_COMPRESSOR:
    case CPR_DATA_COMPRESSOR_SC_SOURCE:
        if (inputOrGroup)
            return {eUserPermissionInputDynamics};
        if (outputMix)
            return {eUserPermissionMixCompressor};
        return {};
    case CPR_DATA_DELAY:
        if (inputOrGroup)
            return {eUserPermissionInputDelay};
        if (outputMix)
            return {eUserPermissionMixDelay};
        return {};
    case CPR_DATA_MIDI_STRIP:
        return channelType == eChannelStripMIDI ? std::vector<eUserPermissions>{eUserPermissionMIDI}
                                                : std::vector<eUserPermissions>{};
    case CPR_DATA_MIX_ASSIGNMENTS:
        return {eUserPermissionChannelRouting, eUserPermissionDCAAssignments};
    default:
        return {};
    }
}
} // namespace CopyPasteResetManagerRules

using namespace CopyPasteResetManagerRules;

cCopyPasteResetManager::cCopyPasteResetManager(cCopyPasteResetHelpers& helpers, iCopyPasteResetChannels& channels)
    : cSeekObject(cObjectName, cNumberOfParameters, true, 0)
    , mHelpers(helpers)
    , mChannels(channels)
{
}

cCopyPasteResetManager::~cCopyPasteResetManager()
{
    Unregister();
    // The list is freed node by node, so a long one costs no deep recursion.
    while (mHead)
        mHead = std::move(mHead->mNext);
}

// ---- rules ----

cCopyPasteResetManager::tDataTypes cCopyPasteResetManager::GetDataTypesForTarget(int target, sChannelStripKey key,
                                                                                 const cCopyPasteResetHelpers& helpers)
{
    // An empty list means the target has no data on this channel type. The order of a list
    // matters, as AddCommandsForTarget queues the commands, and so the messages, in that order.
    const int type = key.mType;
    const bool input = type == eChannelStripInput;
    const bool hasSource = cCopyPasteResetHelpers::ChannelCanHaveAudioSource(key);
    const bool fxReturn = type == eChannelStripFXReturn;
    switch (target)
    {
    case CPR_TARGET_CHANNEL:
        // The preamp itself is not part of a whole channel, only the digital attenuator is;
        // GetPasteableDataTypes adds the preamp back for the one case that wants it. Inputs are
        // tested before hasSource so that they get this longer list and no GEQ.
        if (input)
            return {CPR_DATA_DIGITAL_ATTENUATOR,
                    CPR_DATA_STEREO_IMAGE,
                    CPR_DATA_PREAMP_MODEL,
                    CPR_DATA_HPF,
                    CPR_DATA_LPF,
                    CPR_DATA_GATE,
                    CPR_DATA_GATE_SCF,
                    CPR_DATA_PEQ,
                    CPR_DATA_COMPRESSOR,
                    CPR_DATA_DELAY};
        if (hasSource)
            return {CPR_DATA_DIGITAL_ATTENUATOR, CPR_DATA_PEQ, CPR_DATA_GEQ, CPR_DATA_COMPRESSOR, CPR_DATA_DELAY};
        if (fxReturn)
            return {CPR_DATA_FX_PEQ};
        if (type == eChannelStripMIDI)
            return {CPR_DATA_MIDI_STRIP};
        return {};
    case CPR_TARGET_MIX_ASSIGNMENTS:
        if (input)
            return {CPR_DATA_MIX_ASSIGNMENTS, CPR_DATA_DIRECT_OUT};
        return {CPR_DATA_MIX_ASSIGNMENTS};
    case CPR_TARGET_DIRECT_OUT:
        return input ? tDataTypes{CPR_DATA_DIRECT_OUT} : tDataTypes{};
    case CPR_TARGET_PREAMP_AND_TRIM:
        if (hasSource)
            return {CPR_DATA_PREAMP, CPR_DATA_DIGITAL_ATTENUATOR};
        if (type == eChannelStripMonoFXSend || type == eChannelStripStereoFXSend)
            return {CPR_DATA_DIGITAL_ATTENUATOR};
        return {};
    case CPR_TARGET_PREAMP:
        return hasSource ? tDataTypes{CPR_DATA_PREAMP} : tDataTypes{};
    case CPR_TARGET_TRIM:
        return (hasSource || type == eChannelStripMonoFXSend || type == eChannelStripStereoFXSend)
                   ? tDataTypes{CPR_DATA_DIGITAL_ATTENUATOR}
                   : tDataTypes{};
    case CPR_TARGET_STEREO_IMAGE:
        return input ? tDataTypes{CPR_DATA_STEREO_IMAGE} : tDataTypes{};
    case CPR_TARGET_PREAMP_MODEL:
        return input ? tDataTypes{CPR_DATA_PREAMP_MODEL} : tDataTypes{};
    case CPR_TARGET_FILTER:
        return input ? tDataTypes{CPR_DATA_HPF, CPR_DATA_LPF} : tDataTypes{};
    case CPR_TARGET_HPF:
        return input ? tDataTypes{CPR_DATA_HPF} : tDataTypes{};
    case CPR_TARGET_LPF:
        return input ? tDataTypes{CPR_DATA_LPF} : tDataTypes{};
    case CPR_TARGET_GATE:
        return input ? tDataTypes{CPR_DATA_GATE, CPR_DATA_GATE_SCF} : tDataTypes{};
    case CPR_TARGET_GATE_SCF:
        return input ? tDataTypes{CPR_DATA_GATE_SCF} : tDataTypes{};
    case CPR_TARGET_PEQ:
        return hasSource ? tDataTypes{CPR_DATA_PEQ} : tDataTypes{};
    case CPR_TARGET_PEQ_LF_GAIN:
    case CPR_TARGET_PEQ_LM_GAIN:
    case CPR_TARGET_PEQ_HM_GAIN:
    case CPR_TARGET_PEQ_HF_GAIN:
        // Maps target to data type by offset, so both enums must keep the band gains in the same
        // order: the LF target gives offset 0 and the LF data type, the target after it gives
        // offset 1 and the data type after that.
        return hasSource ? tDataTypes{eCopyPasteResetDataType(CPR_DATA_PEQ_LF_GAIN + target - CPR_TARGET_PEQ_LF_GAIN)}
                         : tDataTypes{};
    case CPR_TARGET_GEQ:
        return hasSource && !input ? tDataTypes{CPR_DATA_GEQ} : tDataTypes{};
    case CPR_TARGET_COMPRESSOR:
        return hasSource ? tDataTypes{CPR_DATA_COMPRESSOR} : tDataTypes{};
    case CPR_TARGET_FX_PEQ:
        return fxReturn ? tDataTypes{CPR_DATA_FX_PEQ} : tDataTypes{};
    case CPR_TARGET_FX_PEQ_LF_GAIN:
    case CPR_TARGET_FX_PEQ_LM_GAIN:
    case CPR_TARGET_FX_PEQ_HM_GAIN:
    case CPR_TARGET_FX_PEQ_HF_GAIN:
        return fxReturn
                   ? tDataTypes{eCopyPasteResetDataType(CPR_DATA_FX_PEQ_LF_GAIN + target - CPR_TARGET_FX_PEQ_LF_GAIN)}
                   : tDataTypes{};
    // Asks nothing of the channel, which matches CheckRequest letting a metering reset through
    // without looking the channel up.
    case CPR_TARGET_METERING_BALLISTICS:
        return {CPR_DATA_METERING};
    // The insert must also have a dynamics target on this channel, so the answer depends on the
    // current configuration as well as on the channel type.
    case CPR_TARGET_DYNAMICS_A:
        return hasSource && helpers.ChannelHasDynamicsInsertATarget(key) ? tDataTypes{CPR_DATA_DYNAMICS_INSERT_A}
                                                                         : tDataTypes{};
    case CPR_TARGET_DYNAMICS_B:
        return hasSource && helpers.ChannelHasDynamicsInsertBTarget(key) ? tDataTypes{CPR_DATA_DYNAMICS_INSERT_B}
                                                                         : tDataTypes{};
    default:
        return {};
    }
}

// Lets a copy of one dynamics insert be pasted to the other. Copying insert A gives {A, B}, so a
// later paste to target B finds B in the copied types; SendSetStatus then takes the bytes from A's
// entry. Only this list is widened: the copy itself still reads just the insert that was asked
// for.
cCopyPasteResetManager::tDataTypes cCopyPasteResetManager::GetExpandedCopiedDataTypeList(eCopyPasteResetTarget target,
                                                                                         sChannelStripKey key) const
{
    tDataTypes list = GetDataTypesForTarget(target, key, mHelpers);
    if (Contains(list, CPR_DATA_DYNAMICS_INSERT_A))
        list.push_back(CPR_DATA_DYNAMICS_INSERT_B);
    else if (Contains(list, CPR_DATA_DYNAMICS_INSERT_B))
        list.push_back(CPR_DATA_DYNAMICS_INSERT_A);
    return list;
}

// Gives the data types that the destination target has and the copy also holds, in the
// destination's order. An empty result makes Paste refuse the request. A filter copy pasted to a
// whole input channel, for example, gives {HPF, LPF}, because both are in the channel's list and
// in the copied one.
cCopyPasteResetManager::tDataTypes cCopyPasteResetManager::GetPasteableDataTypes(
    eCopyPasteResetTarget destinationTarget, sChannelStripKey destinationKey, eCopyPasteResetTarget copiedTarget,
    sChannelStripKey copiedKey, const tDataTypes& copiedTypes) const
{
    // True until the first copy is accepted, and again after ResetStateMachine.
    if (copiedTarget == CPR_TARGET_NONE)
        return {};
    // Whole channels are pasted only from mix to mix or from non-mix to non-mix. Without this test
    // the types that both sides share, such as PEQ and compressor, would still go across.
    if (destinationTarget == CPR_TARGET_CHANNEL && copiedTarget == CPR_TARGET_CHANNEL &&
        cCopyPasteResetHelpers::IsMixChannel(destinationKey) != cCopyPasteResetHelpers::IsMixChannel(copiedKey))
        return {};
    if (destinationTarget == CPR_TARGET_MIX_ASSIGNMENTS && copiedTarget == CPR_TARGET_MIX_ASSIGNMENTS &&
        !cMixAssignmentsCopyPasteResetManager::AreCompatibleChannelTypes(copiedKey.mType, destinationKey.mType))
        return {};
    tDataTypes pasteable;
    // A channel target's own list has no preamp, so the intersection below would drop it. A
    // preamp-and-trim copy pasted to an input channel with a preamp gives {PREAMP,
    // DIGITAL_ATTENUATOR}: the first from here, the second from the loop.
    if (destinationTarget == CPR_TARGET_CHANNEL &&
        (copiedTarget == CPR_TARGET_PREAMP_AND_TRIM || copiedTarget == CPR_TARGET_PREAMP) &&
        mHelpers.ChannelHasPreamp(destinationKey))
        pasteable.push_back(CPR_DATA_PREAMP);
    for (eCopyPasteResetDataType type : GetDataTypesForTarget(destinationTarget, destinationKey, mHelpers))
        if (Contains(copiedTypes, type) && !Contains(pasteable, type))
            pasteable.push_back(type);
    return pasteable;
}

// Filters by the type of the channel about to be changed, not the one copied from.
void cCopyPasteResetManager::RemoveUnpermittedDataTypesFromList(tDataTypes& list, eChannelStripType type) const
{
    const iCopyPasteResetSystem* system = mHelpers.GetSystem();
    if (!system)
        return;
    // A type stays only when the user holds every right it needs: mix assignments go if either the
    // routing or the DCA right is missing. A type with no listed rights stays.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](eCopyPasteResetDataType dataType) {
                                  for (eUserPermissions permission : PermissionsFor(dataType, type))
                                      if (!system->GetCurrentUserPermission(permission))
                                          return true;
                                  return false;
                              }),
               list.end());
}

bool cCopyPasteResetManager::IsCPRChannelCommandAllowed(int target, sChannelStripKey key, int task)
{
    const int type = key.mType;
    // Mix assignments are decided first and in full, so the channel type bans further down do not
    // apply to them.
    if (target == CPR_TARGET_MIX_ASSIGNMENTS)
    {
        if (task == CPR_TASK_COPY || task == CPR_TASK_PASTE)
            return cMixAssignmentsCopyPasteResetManager::CanCopyPasteChannelType(type);
        if (task == CPR_TASK_RESET)
            return cMixAssignmentsCopyPasteResetManager::CanResetChannelType(type);
        return false;
    }
    if (type == eChannelStripMonoFXSend || type == eChannelStripStereoFXSend)
        return false;
    if (target == CPR_TARGET_CHANNEL)
        return type != eChannelStripDCA && type != eChannelStripMonoWedge && type != eChannelStripStereoIEM;
    return true;
}

// Brings either half of a stereo input or main pair to its even-numbered half, so that both name
// the same data. With a stereo pair 4 and 5, number 5 becomes 4 and 4 stays; a mono channel 5
// stays 5. Only odd numbers are lowered, so the number cannot go below zero.
sChannelStripKey cCopyPasteResetManager::AdjustChannel(sChannelStripKey key) const
{
    if ((key.mType == eChannelStripInput || key.mType == eChannelStripMain) && (key.mNumber % 2) != 0 &&
        mHelpers.ChannelIsStereo(key))
        --key.mNumber;
    return key;
}

// ---- requests ----

bool cCopyPasteResetManager::GetCPRMessageDetails(const cKVNetMessage& message, eCopyPasteResetTarget& target,
                                                  sChannelStripKey& key)
{
    // The length is tested before the reader touches the data, so a short request is never read
    // past its end. On any refusal target and key are left as the caller set them.
    if (message.mLength != cRequestLength)
    {
        KV_ERR("Copy paste reset request of %d bytes refused", message.mLength);
        return false;
    }
    cKVNetReader in(message);
    CopyPasteResetProtocol::sRequest request;
    request.Read(in);
    // The upper bound relies on CPR_TARGET_DYNAMICS_B being the last target; one added after it
    // would be refused here until the test is changed.
    if (request.mTarget == CPR_TARGET_NONE || request.mTarget > CPR_TARGET_DYNAMICS_B)
    {
        KV_ERR("Unknown copy paste reset target %d", request.mTarget);
        return false;
    }
    target = eCopyPasteResetTarget(request.mTarget);
    key = sChannelStripKey(eChannelStripType(request.mChannelType), request.mChannelNumber);
    return true;
}

bool cCopyPasteResetManager::ChannelResolves(sChannelStripKey key) const
{
    return mChannels.GetChannel(key.mType, key.mNumber) != nullptr;
}

// The gate that Copy, Paste and Reset pass before they queue anything. It may change key: on
// success the caller goes on with the adjusted channel, so the commands, the remembered copy
// source and the completion message all carry the even half of a stereo pair.
bool cCopyPasteResetManager::CheckRequest(eCopyPasteResetTask task, eCopyPasteResetTarget target, sChannelStripKey& key)
{
    const bool bandGainCopyOrPaste = task != CPR_TASK_RESET && IsBandGainTarget(target);
    if (bandGainCopyOrPaste || !IsCPRChannelCommandAllowed(target, key, task))
    {
        SendStatusMessage(task == CPR_TASK_COPY    ? CPR_STATUS_CANNOT_COPY
                          : task == CPR_TASK_PASTE ? CPR_STATUS_CANNOT_PASTE
                                                   : CPR_STATUS_CANNOT_RESET);
        return false;
    }
    // The metering reset is the one request whose channel need not exist.
    const bool skipExistence = task == CPR_TASK_RESET && target == CPR_TARGET_METERING_BALLISTICS;
    if (!skipExistence && !ChannelResolves(key))
    {
        KV_ERR("Requested channel does not exist. Type: %d Number: %d", int(key.mType), key.mNumber);
        return false;
    }
    key = AdjustChannel(key);
    return true;
}

// Queues clear, one read for each data type, the state update and the completion, in that order.
// The clear has to run before the reads, or it would wipe what they stored.
void cCopyPasteResetManager::Copy(eCopyPasteResetTarget target, sChannelStripKey key)
{
    if (!CheckRequest(CPR_TASK_COPY, target, key))
        return;
    AddPlainCommand(CMD_CLEAR_COPY, target, key);
    // Passes false for the stereo pair because the buffer has one entry for each data type: a read
    // of the right side would overwrite the left. Paste passes true and sends that one entry to
    // both sides.
    AddCommandsForTarget(target, key, CMD_GET_STATUS, false, GetDataTypesForTarget(target, key, mHelpers));
    AddPlainCommand(CMD_COPY_STATE, target, key);
    AddPlainCommand(CMD_COPY_COMPLETE, target, key);
    // Set when the copy is queued, not when its reads are done, so a paste that arrives meanwhile
    // is judged against this copy. Its writes stand behind the reads in the queue and therefore
    // find the new data.
    mCopiedTarget = target;
    mCopiedChannel = key;
    mCopiedDataTypes = GetExpandedCopiedDataTypeList(target, key);
    StartProcessingCommands();
}

void cCopyPasteResetManager::Paste(eCopyPasteResetTarget target, sChannelStripKey key)
{
    if (!CheckRequest(CPR_TASK_PASTE, target, key))
        return;
    // The refusal below is for a copy that has nothing in common with the destination. Rights are
    // taken off afterwards, so missing rights shorten the paste without that status being sent.
    tDataTypes types = GetPasteableDataTypes(target, key, mCopiedTarget, mCopiedChannel, mCopiedDataTypes);
    if (types.empty())
    {
        SendStatusMessage(CPR_STATUS_CANNOT_PASTE);
        return;
    }
    RemoveUnpermittedDataTypesFromList(types, key.mType);
    AddCommandsForTarget(target, key, CMD_SET_STATUS, true, types);
    AddPlainCommand(CMD_PASTE_COMPLETE, target, key);
    StartProcessingCommands();
}

void cCopyPasteResetManager::Reset(eCopyPasteResetTarget target, sChannelStripKey key)
{
    if (!CheckRequest(CPR_TASK_RESET, target, key))
        return;
    tDataTypes types = GetDataTypesForTarget(target, key, mHelpers);
    // Reset needs no earlier copy: the list comes from the target and channel alone, less what the
    // user may not change.
    RemoveUnpermittedDataTypesFromList(types, key.mType);
    AddCommandsForTarget(target, key, CMD_RESET_STATUS, true, types);
    AddPlainCommand(CMD_RESET_COMPLETE, target, key);
    StartProcessingCommands();
}

// ---- the command list ----

void cCopyPasteResetManager::AddCommandsForTarget(eCopyPasteResetTarget target, sChannelStripKey key, eCommandType type,
                                                  bool stereoPair, const tDataTypes& list)
{
    for (eCopyPasteResetDataType dataType : list)
    {
        std::unique_ptr<sCopyPasteResetCommand> command(new sCopyPasteResetCommand);
        command->mType = type;
        command->mTarget = target;
        command->mDataType = dataType;
        command->mChannel = key;
        // The name is fixed when the command is queued, not when it runs. A data type without a
        // name is skipped and the others are still queued.
        if (!mHelpers.GetDataNetObjectName(dataType, key, false, command->mName, cSeekObject::cNameSize))
        {
            KV_ERR("Could not get object name for target");
            continue;
        }
        // Only the preamp and the digital attenuator get a command for each side; the other types
        // use the left name alone, even on a stereo channel.
        const bool bothSides = stereoPair && mHelpers.ChannelIsStereo(key) &&
                               (dataType == CPR_DATA_PREAMP || dataType == CPR_DATA_DIGITAL_ATTENUATOR);
        std::unique_ptr<sCopyPasteResetCommand> right;
        if (bothSides)
        {
            right.reset(new sCopyPasteResetCommand);
            right->mType = type;
            right->mTarget = target;
            right->mDataType = dataType;
            right->mChannel = key;
            // Dropped when the right side has no name or shares the left side's object, which
            // would otherwise get the same message twice.
            if (!mHelpers.GetDataNetObjectName(dataType, key, true, right->mName, cSeekObject::cNameSize) ||
                std::strcmp(right->mName, command->mName) == 0)
                right.reset();
        }
        AddCommandToList(std::move(command));
        if (right)
            AddCommandToList(std::move(right));
    }
}

void cCopyPasteResetManager::AddCommandToList(std::unique_ptr<sCopyPasteResetCommand> command)
{
    if (!command)
    {
        KV_ERR("Cannot add a NULL command");
        return;
    }
    // The raw pointer is taken before the move empties command. The list owns its nodes through
    // mHead and mNext; mTail only points at the last one and must be null whenever the list is
    // empty, or the next append would write through a dead node.
    sCopyPasteResetCommand* added = command.get();
    if (mTail)
        mTail->mNext = std::move(command);
    else
        mHead = std::move(command);
    mTail = added;
}

void cCopyPasteResetManager::AddPlainCommand(eCommandType type, eCopyPasteResetTarget target, sChannelStripKey key)
{
    std::unique_ptr<sCopyPasteResetCommand> command(new sCopyPasteResetCommand);
    command->mType = type;
    command->mTarget = target;
    command->mChannel = key;
    AddCommandToList(std::move(command));
}

// A state other than 0 means a command is in progress; the new ones then wait in the list and are
// reached through ProcessNextCommand. Starting again here would abandon the running command's seek
// and repeat it.
void cCopyPasteResetManager::StartProcessingCommands()
{
    if (mState == 0)
        ProcessCommand();
}

// Drops the finished head and goes on with the next one. Until this point the head stays in the
// list, because the send and store methods read their name, data type and channel from it.
void cCopyPasteResetManager::ProcessNextCommand()
{
    if (mHead)
    {
        mHead = std::move(mHead->mNext);
        if (!mHead)
            mTail = nullptr;
    }
    ProcessCommand();
}

// Begins the find for the head command and records what the answer is for: 1 to read, 3 to write,
// 4 to reset. The old connection and handle are cleared so that nothing is matched against the
// previous object, and a seek still open is given up before the new one starts.
void cCopyPasteResetManager::StartFind(int state)
{
    mState = state;
    mWaitTicks = 0;
    mFoundConnection = KVNet::cNoConnection;
    mFoundHandle = KVNet::cNoHandle;
    if (IsSeekPending())
        AbandonSeek();
    SeekObject(mHead->mName);
}

// Runs the head command up to the point where it must wait for an answer. States are 0 idle, 1
// finding for a read, 2 waiting for the status reply, 3 finding for a write, 4 finding for a
// reset, 5 clearing the copy and 6 recording it.
void cCopyPasteResetManager::ProcessCommand()
{
    while (mHead)
    {
        switch (mHead->mType)
        {
        case CMD_GET_STATUS:
            StartFind(1);
            return;
        case CMD_SET_STATUS:
            StartFind(3);
            return;
        case CMD_RESET_STATUS:
            StartFind(4);
            return;
        case CMD_CLEAR_COPY:
            // Needs no other object, so its success is raised at once. ProcessEvent removes the
            // head and calls back into ProcessCommand, so the list has already moved on when it
            // returns and this call must end.
            mState = 5;
            ProcessEvent(EVENT_SUCCESS, nullptr);
            return;
        case CMD_COPY_STATE:
            mState = 6;
            ProcessEvent(EVENT_SUCCESS, nullptr);
            return;
        case CMD_COPY_COMPLETE:
        case CMD_PASTE_COMPLETE:
        case CMD_RESET_COMPLETE:
            // The arithmetic needs the three completion commands and the three tasks to be in the
            // same order, copy, paste, reset: CMD_COPY_COMPLETE gives CPR_TASK_COPY and the
            // command after it gives the task after that.
            SendStatusCompleteMessage(eCopyPasteResetTask(mHead->mType - CMD_COPY_COMPLETE + CPR_TASK_COPY),
                                      mHead->mTarget, mHead->mChannel);
            mHead = std::move(mHead->mNext);
            if (!mHead)
                mTail = nullptr;
            continue;
        default:
            KV_ERR("Unknown command type: %d", int(mHead->mType));
            mState = 0;
            return;
        }
    }
    mState = 0;
}

// The single place where a waiting command ends. Success does the state's work, failure only
// traces, and both then move to the next command. The exception is a successful find for a read,
// which goes on to state 2 and keeps its head until the reply comes.
void cCopyPasteResetManager::ProcessEvent(eEvent event, const cKVNetMessage* message)
{
    if (mState == 0 || !mHead)
    {
        mState = 0;
        return;
    }
    const int state = mState;
    // Points into the head command, so it is valid only until ProcessNextCommand frees that node.
    const char* name = mHead->mName;
    mState = 0;
    if (event == EVENT_SUCCESS)
    {
        switch (state)
        {
        case 1:
            mState = 2;
            SendGetStatus();
            return;
        case 2:
            if (message)
                StoreStatus(*message);
            break;
        // A write, like the reset below, is sent without waiting for an answer; the queue moves on
        // as soon as the message is out.
        case 3:
            SendSetStatus();
            break;
        case 4:
            SendResetStatus();
            break;
        case 5:
            ClearCopyState();
            break;
        case 6:
            UpdateCopyState();
            break;
        default:
            break;
        }
    }
    else
    {
        switch (state)
        {
        case 2:
            KV_ERR("Failed to find object for get status: %s", name);
            break;
        case 3:
            KV_ERR("Failed to find object for set status: %s", name);
            break;
        case 4:
            KV_ERR("Failed to find object for reset status: %s", name);
            break;
        default:
            KV_ERR("Failed to find object: %s", name);
            break;
        }
    }
    ProcessNextCommand();
}

void cCopyPasteResetManager::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    // Answers count only while a find is under way and only for the head's name, so a late answer
    // for an earlier command cannot direct this one's message to the wrong object.
    const bool finding = mState == 1 || mState == 3 || mState == 4;
    if (!finding || !mHead || !name || std::strcmp(name, mHead->mName) != 0)
        return;
    mFoundConnection = connectionId;
    mFoundHandle = handle;
    mWaitTicks = 0;
    // An answer missing either the connection or the handle means the object was not found; the
    // command then fails at once instead of waiting for the timeout.
    const bool found = connectionId != KVNet::cNoConnection && handle != KVNet::cNoHandle;
    ProcessEvent(found ? EVENT_SUCCESS : EVENT_FAILURE, nullptr);
}

// Keeps an object that never answers from holding up the queue. Only states 1 to 4 wait on others.
// The count starts afresh with each find, found object and status request, and the command fails
// on the first tick beyond cWaitTicks.
void cCopyPasteResetManager::ActionTick()
{
    if (mState < 1 || mState > 4)
        return;
    if (++mWaitTicks <= cWaitTicks)
        return;
    KV_ERR("No answer from %s in %d ticks", mHead ? mHead->mName : "", cWaitTicks);
    if (IsSeekPending())
        AbandonSeek();
    ProcessEvent(EVENT_FAILURE, nullptr);
}

// ---- what is sent ----

void cCopyPasteResetManager::SendToFound(UWORD method, const std::vector<UBYTE>& payload)
{
    // Goes to the object found for the head command, so it may be called only after FoundObject
    // has filled in the connection and handle.
    mOutMessage.mConnectionId = mFoundConnection;
    mOutMessage.mDestination = mFoundHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(UWORD(payload.size()));
    if (!payload.empty())
        std::memcpy(mOutMessage.Data(), payload.data(), payload.size());
    SyscallSendMessage(mOutMessage);
}

void cCopyPasteResetManager::SendGetStatus()
{
    mWaitTicks = 0;
    // Mix assignments of different channels are told apart by type and number in the message, so
    // the request has to say which channel is meant.
    if (mHead->mDataType == CPR_DATA_MIX_ASSIGNMENTS)
        SendToFound(M_ALL_GET_CURRENT_STORE, {UBYTE(mHead->mChannel.mType), mHead->mChannel.mNumber});
    else
        SendToFound(M_ALL_GET_CURRENT_STORE, {});
}

void cCopyPasteResetManager::StoreStatus(const cKVNetMessage& reply)
{
    if (!IsCopyPasteResetDataType(mHead->mDataType))
        return;
    sStoredStatus& entry = mCopyBuffer[mHead->mDataType];
    // Emptied before the length is looked at, so an empty reply leaves the entry not held instead
    // of keeping older bytes.
    entry = sStoredStatus();
    if (reply.mLength == 0)
        return;
    entry.mHeld = true;
    // The first byte is kept apart because a mix assignments write puts the channel between it and
    // the rest. A reply of 3 bytes gives mFirstByte and 2 bytes in mBytes.
    entry.mFirstByte = reply.GetDataBufferUBYTE(0);
    entry.mBytes.assign(reply.Data() + 1, reply.Data() + reply.mLength);
}

void cCopyPasteResetManager::SendSetStatus()
{
    const eCopyPasteResetDataType type = mHead->mDataType;
    if (!IsCopyPasteResetDataType(type))
        return;
    const sStoredStatus* entry = &mCopyBuffer[type];
    // The type's own entry comes first. An insert without one takes the other insert's bytes, but
    // only if that other insert was the copied target, which is how a copy of A reaches B.
    if (!entry->mHeld)
    {
        if (type == CPR_DATA_DYNAMICS_INSERT_B && mCopiedTarget == CPR_TARGET_DYNAMICS_A)
            entry = &mCopyBuffer[CPR_DATA_DYNAMICS_INSERT_A];
        else if (type == CPR_DATA_DYNAMICS_INSERT_A && mCopiedTarget == CPR_TARGET_DYNAMICS_B)
            entry = &mCopyBuffer[CPR_DATA_DYNAMICS_INSERT_B];
    }
    // Reached when the read during the copy failed or timed out: the type is still among the
    // copied ones, but nothing was stored for it. The write is skipped and the rest of the paste
    // goes on.
    if (!entry->mHeld)
    {
        KV_ERR("Trying to set status with no data for %d", int(type));
        return;
    }
    std::vector<UBYTE> payload{entry->mFirstByte};
    // The destination channel goes in after the first byte. Held bytes 1, 7, 9 are sent as 1,
    // type, number, 7, 9, and for other data types unchanged as 1, 7, 9.
    if (type == CPR_DATA_MIX_ASSIGNMENTS)
    {
        payload.push_back(UBYTE(mHead->mChannel.mType));
        payload.push_back(mHead->mChannel.mNumber);
    }
    payload.insert(payload.end(), entry->mBytes.begin(), entry->mBytes.end());
    SendToFound(M_ALL_SET_CURRENT_STORE, payload);
}

void cCopyPasteResetManager::SendResetStatus()
{
    const eCopyPasteResetDataType type = mHead->mDataType;
    if (type == CPR_DATA_MIX_ASSIGNMENTS)
    {
        SendToFound(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {UBYTE(mHead->mChannel.mType), mHead->mChannel.mNumber});
        return;
    }
    // A band gain is only one parameter of its equaliser, so it is set by its own method;
    // restoring the defaults as below would reset the whole object.
    if (IsPEQBandGain(type) || IsFXPEQBandGain(type))
    {
        const int band = IsPEQBandGain(type) ? type - CPR_DATA_PEQ_LF_GAIN : type - CPR_DATA_FX_PEQ_LF_GAIN;
        SendToFound(UWORD(cFirstBandGainMethod + band), {UBYTE(cZeroDBGain >> 8), UBYTE(cZeroDBGain & 0xFF)});
        return;
    }
    SendToFound(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
}

void cCopyPasteResetManager::SendStatusCompleteMessage(eCopyPasteResetTask task, eCopyPasteResetTarget target,
                                                       sChannelStripKey key)
{
    // No connection or destination is set, as the message goes out through InformOtherObjects and
    // not to the object last found.
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = cCompleteMethod;
    mOutMessage.SetLength(CopyPasteResetProtocol::sComplete::cLength);
    cKVNetWriter out(mOutMessage);
    CopyPasteResetProtocol::sComplete{UBYTE(task), {UBYTE(target), UBYTE(key.mType), key.mNumber}}.Write(out);
    InformOtherObjects(mOutMessage);
}

void cCopyPasteResetManager::SendStatusMessage(eCopyPasteResetStatus status)
{
    InformSubscribersUBYTE(cStatusMethod, UBYTE(status));
}

// Leaves mCopiedTarget, mCopiedChannel and mCopiedDataTypes alone: Copy has already set them for
// the new copy by the time its clear command runs, and wiping them here would make the next paste
// refuse.
void cCopyPasteResetManager::ClearCopyState()
{
    for (sStoredStatus& entry : mCopyBuffer)
        entry = sStoredStatus();
    mCompletedTarget = CPR_TARGET_NONE;
    mCompletedChannel = sChannelStripKey();
}

// Runs after the last read of a copy, so the completed target and channel change only once each
// read has been answered or given up.
void cCopyPasteResetManager::UpdateCopyState()
{
    mCompletedTarget = mHead->mTarget;
    mCompletedChannel = mHead->mChannel;
}

// Drops queued work and the copy itself, so a paste is refused until something is copied again.
// Unlike ClearCopyState it also forgets the mCopied members. Dropped requests send no completion
// message.
void cCopyPasteResetManager::ResetStateMachine()
{
    if (IsSeekPending())
        AbandonSeek();
    while (mHead)
        mHead = std::move(mHead->mNext);
    mTail = nullptr;
    ClearCopyState();
    mCopiedTarget = CPR_TARGET_NONE;
    mCopiedChannel = sChannelStripKey();
    mCopiedDataTypes.clear();
    mState = 0;
    mWaitTicks = 0;
}

// ---- messages ----

void cCopyPasteResetManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case cCopyMethod:
    case cPasteMethod:
    case cResetMethod:
    {
        // Stay at these values only if the request is refused, and then nothing is queued.
        eCopyPasteResetTarget target = CPR_TARGET_NONE;
        sChannelStripKey key;
        if (!GetCPRMessageDetails(message, target, key))
            return;
        if (message.mMethod == cCopyMethod)
            Copy(target, key);
        else if (message.mMethod == cPasteMethod)
            Paste(target, key);
        else
            Reset(target, key);
        return;
    }
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        // A status reply counts only from the object the find gave; anything
        // else (the router's find answers among them) is the seek object's.
        if (mState == 2 && message.mConnectionId == mFoundConnection && message.mSource == mFoundHandle)
        {
            // A refusal is passed on as a failure, so nothing is stored for that type and the copy
            // goes on with the next one.
            ProcessEvent(message.mMethod == M_REPLY_OK ? EVENT_SUCCESS : EVENT_FAILURE, &message);
            return;
        }
        cSeekObject::EntrypointMessage(message);
        return;
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}
