// A channel's patching: its points by part, its input, virtual input and
// insert requests, the stereo validations and the preamp socket.

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelPatching.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

namespace
{
// The signal generator, which both halves of a stereo channel start play
// as it is.
const sAudioSource cChannelSignalGenerator(eAudioSourceMonitorDSPSend, 9);

// For the traces of a task left out.
QByteArray PatchTraceText(const cAudioSendPoint* source)
{
    return source ? source->GetDescription().toLocal8Bit() : QByteArray("none");
}

// Gives the insert interface of the unit that owns target, or null. A null target or an owner of
// another kind is an ordinary answer and stays silent. An owner of the asked kind that does not
// implement iChannelInsertUnit is logged, since SetInserts then has no tasks to free its returns.
iChannelInsertUnit* ChannelInsertUnitOf(const cAudioReceivePoint* target, eAudioPointParent kind)
{
    if (!target || target->GetParentType() != kind)
        return nullptr;
    // A cross-cast: the interface stands beside the unit's point-owner base, not below it, so a
    // static_cast could not reach it.
    auto* unit = dynamic_cast<iChannelInsertUnit*>(target->GetParent());
    if (!unit)
        KV_ERR("Insert unit of %s has no insert tasks", qPrintable(target->GetDescription()));
    return unit;
}
} // namespace

cAudioReceivePoint* cChannel::FindReceivePoint(bool (*kind)(eAudioTargetType)) const
{
    for (cAudioReceivePoint* point : GetReceivePoints())
        if (kind(point->GetTarget().mTargetType))
            return point;
    return nullptr;
}

cAudioSendPoint* cChannel::FindSendPoint(bool (*kind)(eAudioSourceType)) const
{
    for (cAudioSendPoint* point : GetSendPoints())
        if (kind(point->GetSource().mSourceType))
            return point;
    return nullptr;
}

// Never null while there is a manager: a missing send is logged and the manager's muted source
// stands in for it. An insert value other than INSERT_POINT_B is looked up as insert A.
cAudioSendPoint* cChannel::GetInsertSendPoint(eInsertPoint insert) const
{
    if (cAudioSendPoint* point = FindSendPoint(insert == INSERT_POINT_B ? ChannelPointKinds::IsInsertBSend
                                                                        : ChannelPointKinds::IsInsertASend))
        return point;
    KV_ERR("no insert send point found, mChannelType: %d,  mChannelNumber: %d,  mCST: %d,  mCSTN: %d",
           int(mChannelType), int(mChannelNumber), int(mCST), int(mCSTN));
    return mManager ? mManager->GetMutedSourcePoint() : nullptr;
}

cAudioReceivePoint* cChannel::GetInsertReturnPoint(eInsertPoint insert) const
{
    if (cAudioReceivePoint* point = FindReceivePoint(insert == INSERT_POINT_B ? ChannelPointKinds::IsInsertBReturn
                                                                              : ChannelPointKinds::IsInsertAReturn))
        return point;
    KV_ERR("no insert return point found, mChannelType: %d,  mChannelNumber: %d,  mCST: %d,  mCSTN: %d",
           int(mChannelType), int(mChannelNumber), int(mCST), int(mCSTN));
    return mManager ? mManager->GetInvalidTargetPoint() : nullptr;
}

// ---------------------------------------------------------------------------
// Requests

QList<sASRPMTask> cChannel::CreateSetInputTask(cAudioSendPoint* source) const
{
    // A channel without a start point yields an empty list, so SetInputSource can still carry out
    // the partner's half.
    cAudioReceivePoint* start = FindReceivePoint(ChannelPointKinds::IsChannelStart);
    if (!start)
    {
        KV_ERR("Input source not set. %s", PatchTraceText(source).constData());
        return {};
    }
    return {{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, start, source}};
}

QList<sASRPMTask> cChannel::CreateSetVirtualInputTask(cAudioSendPoint* source) const
{
    // Only inputs have a virtual start; for another channel type the search is skipped and the
    // request ends in the error below.
    cAudioReceivePoint* start = isInput() ? FindReceivePoint(ChannelPointKinds::IsVirtualStart) : nullptr;
    if (!start)
    {
        KV_ERR("Virtual input source not set. %s", PatchTraceText(source).constData());
        return {};
    }
    return {{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, start, source}};
}

// With unassignFirst the send is freed from everything it feeds before it is patched to target.
// Pass false to add a further target to a send that an earlier task in the same list has just
// patched, as otherwise that patch would be undone.
QList<sASRPMTask> cChannel::CreateSetInsertSendTargetTask(cAudioReceivePoint* target, eInsertPoint insert,
                                                          bool unassignFirst) const
{
    cAudioSendPoint* send =
        FindSendPoint(insert == INSERT_POINT_B ? ChannelPointKinds::IsInsertBSend : ChannelPointKinds::IsInsertASend);
    if (!send)
    {
        KV_ERR("Insert Send target not set. %s", target ? qPrintable(target->GetDescription()) : "none");
        return {};
    }
    // A null or invalid target adds no patch task, so with unassignFirst the list holds the
    // unassign alone, and without it the list is empty.
    QList<sASRPMTask> tasks;
    if (unassignFirst)
        tasks.append({sASRPMTask::TASK_UNASSIGN_SEND_POINT, nullptr, send});
    // Taking an insert out: the send is freed and patched nowhere.
    if (target && target->GetTarget().mTargetType != eAudioTargetInvalid)
        tasks.append({sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, target, send});
    return tasks;
}

// There is no unassign step as for the send: a receive point hears one source, so setting the new
// one replaces the old.
QList<sASRPMTask> cChannel::CreateSetInsertReturnSourceTask(cAudioSendPoint* source, eInsertPoint insert) const
{
    cAudioReceivePoint* ret = FindReceivePoint(insert == INSERT_POINT_B ? ChannelPointKinds::IsInsertBReturn
                                                                        : ChannelPointKinds::IsInsertAReturn);
    if (!ret)
    {
        KV_ERR("Insert Return source not set. %s", PatchTraceText(source).constData());
        return {};
    }
    return {{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, ret, source}};
}

// Call it on the left half of a stereo pair: left goes to this channel and right to its partner. A
// mono channel has no partner here and right is ignored. Both halves go to the manager in one
// list.
void cChannel::SetInputSource(cAudioSendPoint* left, cAudioSendPoint* right)
{
    QList<sASRPMTask> tasks = CreateSetInputTask(left);
    if (cChannel* partner = GetPairedChannel())
        tasks += partner->CreateSetInputTask(right);
    if (mManager && !tasks.isEmpty())
        mManager->PerformTasks(tasks);
}

// Works by the same halves as SetInputSource, but on the virtual start points.
void cChannel::SetVirtualInputSource(cAudioSendPoint* left, cAudioSendPoint* right)
{
    QList<sASRPMTask> tasks = CreateSetVirtualInputTask(left);
    if (cChannel* partner = GetPairedChannel())
        tasks += partner->CreateSetVirtualInputTask(right);
    if (mManager && !tasks.isEmpty())
        mManager->PerformTasks(tasks);
}

// A unit taken into an insert first leaves the inserts it fed; a mono
// channel feeds both inputs of an FX unit from its one insert send.
void cChannel::SetInserts(sChannelInsertTargetAndSourcePoints points, eInsertPoint insert)
{
    // The check below only logs: one target given for both halves of a stereo channel is still
    // patched. Two invalid targets are equal as well, but that is how an insert is removed, so
    // they are let through.
    cAudioReceivePoint* left = points.mSendTargetLeft;
    cAudioReceivePoint* right = points.mSendTargetRight;
    if (mStereo && left && right && left->GetTarget().mTargetType != eAudioTargetInvalid &&
        left->GetTarget().mTargetType == right->GetTarget().mTargetType &&
        left->GetTarget().mTargetNumber == right->GetTarget().mTargetNumber)
        KV_ERR("Attempt to setup insert for %s :  %d,  with LHS == RHS",
               qPrintable(cProjectUIUtility::GetChannelTypeFullName(mCST, true)), int(mCSTN) + 1);

    // The order of the list matters. The units first leave the inserts they fed, then the sends
    // are freed and patched, and the returns get their sources last. Were the units' unassign
    // tasks put at the end, they could undo the returns set here.
    QList<sASRPMTask> tasks;
    iChannelInsertUnit* dynamics = ChannelInsertUnitOf(left, AUDIO_POINT_PARENT_DYNAMICS_UNIT);
    if (dynamics)
        tasks += dynamics->CreateUnassignInsertReturnTasks();
    // Taken from the parent type alone, so it holds even if the unit offers no insert tasks.
    const bool intoFXUnit = left && left->GetParentType() == AUDIO_POINT_PARENT_FX_UNIT;
    if (iChannelInsertUnit* fxUnit = ChannelInsertUnitOf(left, AUDIO_POINT_PARENT_FX_UNIT))
        tasks += fxUnit->CreateUnassignInsertReturnTasks();
    if (iChannelInsertUnit* rightDynamics = ChannelInsertUnitOf(right, AUDIO_POINT_PARENT_DYNAMICS_UNIT))
        tasks += rightDynamics->CreateUnassignInsertReturnTasks();

    // Null for a mono channel, even if it has a neighbour it could pair with. For a mono channel
    // entering an FX unit the right target is then fed from this channel's own send, without the
    // unassign that would take the left target away again.
    cChannel* partner = GetPairedChannel();
    tasks += CreateSetInsertSendTargetTask(left, insert, true);
    if (partner)
        tasks += partner->CreateSetInsertSendTargetTask(right, insert, true);
    else if (!mStereo && intoFXUnit)
        tasks += CreateSetInsertSendTargetTask(right, insert, false);
    // A mono channel hears the left return source only.
    tasks += CreateSetInsertReturnSourceTask(points.mReturnSourceLeft, insert);
    if (partner)
        tasks += partner->CreateSetInsertReturnSourceTask(points.mReturnSourceRight, insert);

    // Reset only after the unit has built its unassign tasks above, and before the list is
    // performed.
    if (dynamics)
        dynamics->ResetUnit();
    if (mManager && !tasks.isEmpty())
        mManager->PerformTasks(tasks);
}

// ---------------------------------------------------------------------------
// Stereo validation

sAudioSource cChannel::RightSourceFor(const cAudioSendPoint* left, bool keepGenerator)
{
    // The source the right half should have, given the left's: the same type, one number on. With
    // the left on number 4 the right is expected on 5. No source stays no source, and the signal
    // generator is shared by both halves if keepGenerator is set.
    const sAudioSource source = left ? left->GetSource() : sAudioSource(eAudioSourceNone, 0);
    if (source.mSourceType == eAudioSourceNone || (keepGenerator && source == cChannelSignalGenerator))
        return source;
    return sAudioSource(source.mSourceType, UWORD(source.mSourceNumber + 1));
}

// Compares what the right point hears with what the left one implies, and returns at most one
// task, which changes the right point. An empty list means that the pair already matches or that
// there is nothing to compare. A right point with no source at all gets the task too.
QList<sASRPMTask> cChannel::PairValidation(cAudioReceivePoint* left, cAudioReceivePoint* right,
                                           bool keepGenerator) const
{
    if (!mManager || !left || !right)
        return {};
    const sAudioSource expected = RightSourceFor(left->GetSendPoint(), keepGenerator);
    const cAudioSendPoint* now = right->GetSendPoint();
    if (now && now->GetSource() == expected)
        return {};
    return {{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, right, mManager->GetSendPoint(expected)}};
}

QList<sASRPMTask> cChannel::StereoInputAndMixValidation() const
{
    // FX sends, mono channels and channels not yet paired have nothing to validate.
    if (!IsProcessingChannel() || !mStereo || !mPairedChannel)
        return {};
    // The left half is the reference, so a call on the right half is answered by the left and both
    // give the same tasks.
    if (!mLeftHandSide)
        return mPairedChannel->StereoInputAndMixValidation();
    // The generator is kept for the channel start, but not for the insert returns, which must
    // follow the left by number.
    QList<sASRPMTask> tasks = PairValidation(GetChannelStart(), mPairedChannel->GetChannelStart(), true);
    tasks += InsertValidation(INSERT_POINT_A);
    if (isInput())
        tasks += InsertValidation(INSERT_POINT_B);
    return tasks;
}

QList<sASRPMTask> cChannel::InsertValidation(eInsertPoint insert) const
{
    // Keeps the return lookups below from logging an error for a channel that lacks this insert.
    if (!HasInserts(insert) || !mStereo || !mPairedChannel)
        return {};
    if (!mLeftHandSide)
        return mPairedChannel->InsertValidation(insert);
    return PairValidation(GetInsertReturnPoint(insert), mPairedChannel->GetInsertReturnPoint(insert), false);
}

QList<sASRPMTask> cChannel::StereoVirtualInputValidation() const
{
    if (!isInput() || !mStereo || !mPairedChannel)
        return {};
    if (!mLeftHandSide)
        return mPairedChannel->StereoVirtualInputValidation();
    return PairValidation(GetChannelVirtualStart(), mPairedChannel->GetChannelVirtualStart(), true);
}

void cChannel::ValidateAllChanges()
{
    // The virtual input is looked at only when the input and inserts need no change, so a call
    // that corrects those leaves the virtual input to a later call.
    QList<sASRPMTask> tasks = StereoInputAndMixValidation();
    if (tasks.isEmpty())
        tasks = StereoVirtualInputValidation();
    if (mManager && !tasks.isEmpty())
        mManager->PerformTasks(tasks);
}

// ---------------------------------------------------------------------------
// Dynamics inserts

// The insert send feeds dynamics unit k first and its return hears unit k.
bool cChannel::IsDynamicsInsertHalfValid(eInsertPoint insert, int& unit) const
{
    const cAudioSendPoint* send =
        FindSendPoint(insert == INSERT_POINT_B ? ChannelPointKinds::IsInsertBSend : ChannelPointKinds::IsInsertASend);
    const cAudioReceivePoint* ret = FindReceivePoint(insert == INSERT_POINT_B ? ChannelPointKinds::IsInsertBReturn
                                                                              : ChannelPointKinds::IsInsertAReturn);
    if (!send || !ret)
        return false;
    const cAudioReceivePoint* fed = send->GetFirstReceivePoint();
    const cAudioSendPoint* heard = ret->GetSendPoint();
    if (!fed || !heard || fed->GetTarget().mTargetType != eAudioTargetDynamicsUnitInput)
        return false;
    // Set as soon as the send is known to feed a dynamics unit, even if the return then turns out
    // to hear something else. Callers may use it only when the result is true.
    unit = fed->GetTarget().mTargetNumber;
    return heard->GetSource() == sAudioSource(eAudioSourceDynamicsUnitOutput, UWORD(unit));
}

bool cChannel::IsDynamicsInsertValid(eInsertPoint insert) const
{
    if (!HasInserts(insert))
        return false;
    // A mono channel may use any unit. A stereo pair needs the left half on an even unit and the
    // right on the next one: 4 and 5 are valid, 5 and 6 are not. The && order matters, as each
    // half fills in its unit number before that number is tested.
    int unit = -1;
    if (!mStereo)
        return IsDynamicsInsertHalfValid(insert, unit);
    const cChannel* left = mLeftHandSide ? this : mPairedChannel;
    const cChannel* right = mLeftHandSide ? mPairedChannel : this;
    int rightUnit = -1;
    return left && right && left->IsDynamicsInsertHalfValid(insert, unit) && unit % 2 == 0 &&
           right->IsDynamicsInsertHalfValid(insert, rightUnit) && rightUnit == unit + 1;
}

// ---------------------------------------------------------------------------
// Preamp and virtual input

cSocket* cChannel::GetPreampSocket() const
{
    return mPreampSocket.data();
}

bool cChannel::HasPreamp() const
{
    return mPreampSocket && mPreampSocket->HasPreamp();
}

const char* cChannel::GetPreampName() const
{
    return HasPreamp() ? mPreampSocket->GetPreampName().c_str() : nullptr;
}

void cChannel::SetCurrentPreampProperties()
{
    // Read before the old socket is dropped, to tell at the end whether the answer changed. Moving
    // between two sockets that both have a preamp therefore emits nothing.
    const bool hadPreamp = HasPreamp();
    // The old socket must be let go first, or its preamp changes would still be announced as this
    // channel's.
    disconnect(mPreampConnection);
    mPreampConnection = {};
    mPreampSocket.clear();
    if (IsValid() && IsProcessingChannel())
    {
        cAudioSendPoint* source = GetInputSource();
        // The parent type is what makes the static_cast below valid; a source owned by anything
        // else leaves the channel without a preamp socket.
        if (source && source->GetParentType() == AUDIO_POINT_PARENT_SOCKET)
        {
            mPreampSocket = static_cast<cSocket*>(source->GetParent());
            mPreampConnection = connect(mPreampSocket, &cSocket::HasPreampChanged, this, &cChannel::HasPreampChanged);
        }
    }
    if (hadPreamp != HasPreamp())
        emit HasPreampChanged();
}

bool cChannel::virtualInputActive() const
{
    // The virtual input counts as active only if three things hold: a socket feeds it, the
    // channel's own switch is on, and that socket reports its virtual input active.
    if (!isInput() || !mVirtualInputDriver)
        return false;
    const cAudioSendPoint* source = GetVirtualInputSource();
    return source && source->GetParentType() == AUDIO_POINT_PARENT_SOCKET && mVirtualInputDriver->GetValue() &&
           static_cast<const cSocket*>(source->GetParent())->virtualInputActive();
}

void cChannel::PrintSendReceivePoints() const
{
    KV_TRACE("%s %s", qPrintable(GetChannelTypeName()), qPrintable(GetName()));
    PrintReceivePoints();
    PrintSendPoints();
    KV_TRACE("----");
}
