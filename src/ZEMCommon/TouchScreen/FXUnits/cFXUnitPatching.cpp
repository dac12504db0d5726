// An FX unit in the patching model: its points, the routing facts read from
// them, the validation that keeps inserts and the FX return consistent, and
// the task lists of the back panel.

#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitRouting.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

namespace FXUnitRouting
{
// Asks the configuration source anew at each call and returns a copy, so an answer reflects the
// mixer as it is configured now. Keep the result in a local when several values have to agree.
sMixerConfigurationSettings Mixer()
{
    sMixerConfigurationSettings mixer;
    cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(mixer);
    return mixer;
}

// The test against 256 comes before the cast because UBYTE would wrap: input 256 would turn into 0
// and give the answer for the first input. Larger numbers count as not stereo.
bool IsInputStereo(UWORD number)
{
    sInputConfigurationSettings input;
    cProjectUIUtility::GetConfigurationSource().GetInputConfiguration(input);
    return number < 256 && input.IsInputStereo(UBYTE(number));
}

// The number counts mains, not mix channels, so GetNumberOfMixChannel translates it before the
// stereo flag is read. As in IsInputStereo, numbers from 256 up answer false instead of wrapping.
bool IsMainStereo(UWORD number)
{
    const sMixerConfigurationSettings mixer = Mixer();
    return number < 256 && mixer.IsMixChannelStereo(mixer.GetNumberOfMixChannel(eChannelStripMain, UBYTE(number)));
}

// A null point and a point without a sender both give eAudioSourceNone with number 0, so callers
// can compare source types without null checks of their own.
sAudioSource SourceOf(const cAudioReceivePoint* point)
{
    const cAudioSendPoint* source = point ? point->GetSendPoint() : nullptr;
    return source ? source->GetSource() : sAudioSource(eAudioSourceNone, 0);
}

// Physical and QO outputs leave a short return as it is.
bool Physical(eAudioTargetType type)
{
    // The range test leans on the order of eAudioTargetType. A target type inserted between these
    // two enumerators is taken as physical from then on.
    return (type >= eAudioTargetDedodUriOutput && type <= eAudioTargetDravex2Output) || type == eAudioTargetQOOutput;
}

// The three helpers below only describe a change. No point is touched until
// cAudioSendReceivePointManager performs the list, so the code that builds tasks still sees the
// old routing throughout.
sASRPMTask SetSource(cAudioReceivePoint* target, cAudioSendPoint* source)
{
    return {sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, target, source};
}

sASRPMTask UnassignReceive(cAudioReceivePoint* target)
{
    return {sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT, target, nullptr};
}

sASRPMTask UnassignSend(cAudioSendPoint* source)
{
    return {sASRPMTask::TASK_UNASSIGN_SEND_POINT, nullptr, source};
}
} // namespace FXUnitRouting

// Numbers are zero based. One past the end is logged and answered with null, so the result has to
// be checked before use.
cAudioReceivePoint* cFXUnit::GetAudioReceivePoint(UBYTE fxInputNumber) const
{
    const QList<cAudioReceivePoint*>& points = GetReceivePoints();
    if (fxInputNumber >= points.size())
    {
        KV_ERR("GetAudioReceivePoint(FXInputNumber:%d) out of range", int(fxInputNumber));
        return nullptr;
    }
    return points.at(fxInputNumber);
}

cAudioSendPoint* cFXUnit::GetAudioSendPoint(UBYTE fxOutputNumber) const
{
    const QList<cAudioSendPoint*>& points = GetSendPoints();
    if (fxOutputNumber >= points.size())
    {
        KV_ERR("GecAudioSendPoint(FXOutputNumber:%d) out of range", int(fxOutputNumber));
        return nullptr;
    }
    return points.at(fxOutputNumber);
}

// Null means either that the unit has no first input or that nothing feeds it; the two cases can't
// be told apart here.
cAudioSendPoint* cFXUnit::GetSendPointForFirstAudioReceivePoint() const
{
    const cAudioReceivePoint* input = GetFirstAudioReceivePoint();
    return input ? input->GetSendPoint() : nullptr;
}

sAudioSource cFXUnit::GetAudioSourceForFirstAudioReceivePoint() const
{
    return FXUnitRouting::SourceOf(GetFirstAudioReceivePoint());
}

cAudioReceivePoint* cFXUnit::GetReceivePointForFirstAudioSendPoint() const
{
    const cAudioSendPoint* output = GetFirstAudioSendPoint();
    return output ? output->GetFirstReceivePoint() : nullptr;
}

// An output that feeds nothing reports eAudioTargetInvalid with number 0, the counterpart of
// eAudioSourceNone on the input side.
sAudioTarget cFXUnit::GetAudioTargetForFirstAudioSendPoint() const
{
    const cAudioReceivePoint* target = GetReceivePointForFirstAudioSendPoint();
    return target ? target->GetTarget() : sAudioTarget(eAudioTargetInvalid, 0);
}

// The second half is a range over the enum, so the insert sends from mono group to stereo matrix
// have to stay together, with no other kind of source between them.
bool cFXUnit::IsInsertSendType(eAudioSourceType type)
{
    return type == eAudioSourceInsertSend1 || type == eAudioSourceInsertSend2 ||
           (type >= eAudioSourceMonoGroupInsertSend && type <= eAudioSourceStereoMatrixInsertSend);
}

// Same dependence on enum order as IsInsertSendType, here for the returns from mono group to the
// right side of stereo matrix.
bool cFXUnit::IsInsertReturnType(eAudioTargetType type)
{
    return type == eAudioTargetInputInsertReturnA || type == eAudioTargetInputInsertReturnB ||
           (type >= eAudioTargetMonoGroupInsertReturn && type <= eAudioTargetStereoMatrixInsertReturnR);
}

// Every type except eAudioSourceInsertSend2 maps to point A, including types that aren't insert
// sends at all. The answer only means something once IsInsertSendType has said yes, which is why
// the validation tests that first.
cChannel::eInsertPoint cFXUnit::GetInsertPointForAudioSourceType(eAudioSourceType type)
{
    return type == eAudioSourceInsertSend2 ? cChannel::INSERT_POINT_B : cChannel::INSERT_POINT_A;
}

// Falls back to point A for every other target type too; InsertReturnsFedBy therefore asks
// IsInsertReturnType before it.
cChannel::eInsertPoint cFXUnit::GetInsertPointForAudioTargetType(eAudioTargetType type)
{
    return type == eAudioTargetInputInsertReturnB ? cChannel::INSERT_POINT_B : cChannel::INSERT_POINT_A;
}

bool cFXUnit::IsSourceAvailable(const cAudioSendPoint* point)
{
    if (!point)
        return false;
    const eAudioPointParent kind = point->GetParentType();
    return kind == AUDIO_POINT_PARENT_CHANNEL || kind == AUDIO_POINT_PARENT_FX_UNIT ||
           kind == AUDIO_POINT_PARENT_SOCKET;
}

// The parent kind is compared before the static_cast, since a send point may also belong to an FX
// unit or a socket, and casting such a parent to cChannel would be undefined behaviour. Those
// parents and null points give null.
cChannel* cFXUnit::ChannelOf(cAudioSendPoint* point)
{
    cAudioSendPointParent* parent = point ? point->GetParent() : nullptr;
    return parent && parent->GetParentKind() == AUDIO_POINT_PARENT_CHANNEL ? static_cast<cChannel*>(parent) : nullptr;
}

cChannel* cFXUnit::ChannelOf(cAudioReceivePoint* point)
{
    cAudioReceivePointParent* parent = point ? point->GetParent() : nullptr;
    return parent && parent->GetParentKind() == AUDIO_POINT_PARENT_CHANNEL ? static_cast<cChannel*>(parent) : nullptr;
}

bool cFXUnit::CheckIfFXSendIsShort() const
{
    return GetAudioSourceForFirstAudioReceivePoint().mSourceType == eAudioSourceFXSend;
}

bool cFXUnit::CheckIfFXIsInserted() const
{
    return IsInsertSendType(GetAudioSourceForFirstAudioReceivePoint().mSourceType);
}

// Looks at the first output only. Physical targets are skipped, one eAudioTargetFXReturnSource is
// needed, and anything else ends the search with false. So {physical, FX return} is short,
// {physical} alone is not, and {FX return, insert return} is not. A null entry counts as
// eAudioTargetInvalid and also gives false.
bool cFXUnit::CheckIfFXReturnIsShort() const
{
    const cAudioSendPoint* output = GetSendPoints().isEmpty() ? nullptr : GetSendPoints().first();
    if (!output)
        return false;
    bool found = false;
    for (const cAudioReceivePoint* target : output->GetReceivePoints())
    {
        const eAudioTargetType type = target ? target->GetTarget().mTargetType : eAudioTargetInvalid;
        if (FXUnitRouting::Physical(type))
            continue;
        if (type != eAudioTargetFXReturnSource)
            return false;
        found = true;
    }
    return found;
}

// True when the first two inputs are fed by insert sends of the same type from two different mono
// strips. For example, eAudioSourceInsertSend1 of inputs 4 and 5 gives true if both are mono,
// while input 4 on both sides gives false, as does eAudioSourceInsertSend1 paired with
// eAudioSourceInsertSend2.
bool cFXUnit::CheckIfFXIsDualMonoInsert() const
{
    const QList<cAudioReceivePoint*>& inputs = GetReceivePoints();
    if (inputs.size() < 2)
        return false;
    const sAudioSource s1 = FXUnitRouting::SourceOf(inputs.at(0));
    const sAudioSource s2 = FXUnitRouting::SourceOf(inputs.at(1));
    if (s1.mSourceType != s2.mSourceType || !IsInsertSendType(s1.mSourceType))
        return false;
    switch (s1.mSourceType)
    {
    case eAudioSourceInsertSend1:
    case eAudioSourceInsertSend2:
        if (FXUnitRouting::IsInputStereo(s1.mSourceNumber) || FXUnitRouting::IsInputStereo(s2.mSourceNumber))
            return false;
        break;
    case eAudioSourceStereoGroupInsertSend:
    case eAudioSourceStereoAuxInsertSend:
    case eAudioSourceStereoMatrixInsertSend:
        // These sends belong to stereo strips by type, so no look at the configuration is needed.
        return false;
    case eAudioSourceMainInsertSend:
        if (FXUnitRouting::IsMainStereo(s1.mSourceNumber))
            return false;
        break;
    default:
        break;
    }
    // Equal numbers mean one mono strip feeding both inputs, which is the standard mono insert and
    // not a dual mono one.
    return s1.mSourceNumber != s2.mSourceNumber;
}

bool cFXUnit::CheckIfMultipleTargets() const
{
    for (const cAudioSendPoint* output : GetSendPoints())
        if (output && output->GetReceivePoints().size() > 1)
            return true;
    return false;
}

// exchange stores the new state and hands back the old one in a single step, so the signal goes
// out only when the state really flips, however often this is called.
void cFXUnit::ReCheckIfDualMonoInsert()
{
    const bool dualMono = CheckIfFXIsDualMonoInsert();
    if (mFXIsDualMonoInsert.exchange(dualMono) != dualMono)
        Q_EMIT FXIsDualMonoInsert(dualMono);
}

// The flags are brought up to date before the closing signal, so a listener that reads them on
// ReceivePointUpdated finds the new values. That signal is sent on every call, even when no flag
// changed.
void cFXUnit::ReceivePointUpdated()
{
    const bool sendShort = CheckIfFXSendIsShort();
    if (mFXSendIsShort.exchange(sendShort) != sendShort)
    {
        Q_EMIT FXSendIsShort(sendShort);
        // The value posted is narrower than the flag: with a short send but a non-zero expanded IO
        // type, the signal says true and the message says false.
        PostMessage(cSendShortMethod, sendShort && mExpandedIOType.load() == 0);
    }
    const bool inserted = CheckIfFXIsInserted();
    if (mFXIsInserted.exchange(inserted) != inserted)
        PostMessage(cInsertedMethod, inserted);
    ReCheckIfDualMonoInsert();
    Q_EMIT ReceivePointUpdated(this);
}

// The output-side twin of ReceivePointUpdated: the stored flag first, then the signal and message
// on a change, then the general signal in every case.
void cFXUnit::SendPointUpdated()
{
    const bool returnShort = CheckIfFXReturnIsShort();
    if (mFXReturnIsShort.exchange(returnShort) != returnShort)
    {
        Q_EMIT FXReturnIsShort(returnShort);
        PostMessage(cReturnShortMethod, returnShort && mExpandedIOType.load() == 0);
    }
    Q_EMIT SendPointUpdated(this);
}

// Applies at most one correction per pass. The checks run in a fixed order, insert A before insert
// B and sends before returns, with the short return last, and the first one that yields tasks
// wins. Later checks are left out because their answers would rest on routing that those tasks are
// about to change.
void cFXUnit::ValidateAllChanges()
{
    QList<sASRPMTask> tasks = DualMonoInsertSendValidation(cChannel::INSERT_POINT_A);
    if (tasks.isEmpty())
        tasks = DualMonoInsertReturnValidation(cChannel::INSERT_POINT_A);
    if (tasks.isEmpty())
        tasks = DualMonoInsertSendValidation(cChannel::INSERT_POINT_B);
    if (tasks.isEmpty())
        tasks = DualMonoInsertReturnValidation(cChannel::INSERT_POINT_B);
    if (tasks.isEmpty())
        tasks = FXShortReturnValidation();
    if (tasks.isEmpty() || !mAudioSendReceivePointManager)
        return;
    // The tasks change points, and the model validates again from within.
    if (mValidationDepth >= cMaximumValidationDepth)
    {
        KV_ERR("%s: validation still asks for tasks %d passes deep; stopped", GetName(), mValidationDepth);
        return;
    }
    // Raised before PerformTasks and lowered after it, so the nested calls see their own depth and
    // the count is back where it started once the outermost pass returns.
    ++mValidationDepth;
    mAudioSendReceivePointManager->PerformTasks(tasks);
    --mValidationDepth;
}

// Catches a half-assigned insert: one of the first two inputs is empty while the other takes an
// insert send of this insert point. The answer is to rebuild the whole standard insert for that
// channel. If both inputs are empty or both are fed, the list stays empty.
QList<sASRPMTask> cFXUnit::DualMonoInsertSendValidation(cChannel::eInsertPoint insert) const
{
    const QList<cAudioReceivePoint*>& inputs = GetReceivePoints();
    if (inputs.size() < 2)
        return {};
    cAudioSendPoint* sp1 = inputs.at(0)->GetSendPoint();
    cAudioSendPoint* sp2 = inputs.at(1)->GetSendPoint();
    // A send point whose source type is eAudioSourceNone counts as empty, just like a null
    // pointer.
    auto unassigned = [](const cAudioSendPoint* point) {
        return !point || point->GetSource().mSourceType == eAudioSourceNone;
    };
    // Gives the channel only if the point is an insert send for the insert point being checked.
    // Sends without an A or B of their own map to A, so they are dealt with in the pass for point
    // A.
    auto insertSendOf = [insert](cAudioSendPoint* point) -> cChannel* {
        if (!point || !IsInsertSendType(point->GetSource().mSourceType) ||
            GetInsertPointForAudioSourceType(point->GetSource().mSourceType) != insert)
            return nullptr;
        return ChannelOf(point);
    };
    if (unassigned(sp1))
        if (cChannel* channel = insertSendOf(sp2))
            return CreateStandardChannelInsertTasks(channel, insert);
    if (unassigned(sp2))
        if (cChannel* channel = insertSendOf(sp1))
            return CreateStandardChannelInsertTasks(channel, insert);
    return {};
}

// An output can feed several targets at once, hence a list. Only insert returns of the given point
// are kept, and an output number the unit doesn't have gives an empty list.
QList<cAudioReceivePoint*> cFXUnit::InsertReturnsFedBy(UBYTE output, cChannel::eInsertPoint insert) const
{
    QList<cAudioReceivePoint*> returns;
    const QList<cAudioSendPoint*>& outputs = GetSendPoints();
    if (output >= outputs.size())
        return returns;
    for (cAudioReceivePoint* target : outputs.at(output)->GetReceivePoints())
    {
        const eAudioTargetType type = target ? target->GetTarget().mTargetType : eAudioTargetInvalid;
        if (IsInsertReturnType(type) && GetInsertPointForAudioTargetType(type) == insert)
            returns.append(target);
    }
    return returns;
}

// Checks that the insert returns fit the sends. Returns fed by both outputs, or by neither, need
// no correction here. Feeding them from one output alone is accepted only in the mono case handled
// first.
QList<sASRPMTask> cFXUnit::DualMonoInsertReturnValidation(cChannel::eInsertPoint insert) const
{
    const QList<cAudioReceivePoint*> r1 = InsertReturnsFedBy(0, insert);
    const QList<cAudioReceivePoint*> r2 = InsertReturnsFedBy(1, insert);
    const QList<cAudioReceivePoint*>& inputs = GetReceivePoints();
    if (!r1.isEmpty() && r2.isEmpty() && inputs.size() >= 2)
    {
        const cAudioSendPoint* sp1 = inputs.at(0)->GetSendPoint();
        const cAudioSendPoint* sp2 = inputs.at(1)->GetSendPoint();
        // An input without a sender gets a default-constructed key, so it can be compared like the
        // others.
        const sChannelStripKey key1 = sp1 ? sp1->GetChannelStripKey() : sChannelStripKey();
        const sChannelStripKey key2 = sp2 ? sp2->GetChannelStripKey() : sChannelStripKey();
        for (cAudioReceivePoint* r : r1)
        {
            cChannel* channel = ChannelOf(r);
            if (!channel)
                continue;
            // A return fed by the first output alone is right only if both inputs come from the
            // strip that owns the return. That is the shape CreateStandardChannelInsertTasks
            // leaves for a mono channel, so a finished mono insert isn't rebuilt again and again.
            if (r->GetChannelStripKey() != key1 || key1 != key2)
                return CreateStandardChannelInsertTasks(channel, insert);
        }
        return {};
    }
    // There is no valid layout in which only the second output feeds insert returns, so the first
    // return owned by a channel is enough to trigger the rebuild.
    if (r1.isEmpty() && !r2.isEmpty())
        for (cAudioReceivePoint* r : r2)
            if (cChannel* channel = ChannelOf(r))
                return CreateStandardChannelInsertTasks(channel, insert);
    return {};
}

// Decides whether the outputs should feed the unit's own FX return. That holds while the expanded
// IO type is 0 and no output has a target other than physical outputs and FX returns. Unlike
// CheckIfFXReturnIsShort, it looks at all outputs and passes over invalid targets.
QList<sASRPMTask> cFXUnit::FXShortReturnValidation() const
{
    using namespace FXUnitRouting;
    const QList<cAudioSendPoint*>& outputs = GetSendPoints();
    if (outputs.size() < 2 || !mFXReturnLeftReceivePoint || !mFXReturnRightReceivePoint)
        return {};
    cAudioSendPoint* out1 = outputs.at(0);
    cAudioSendPoint* out2 = outputs.at(1);
    const cAudioSendPoint* curL = mFXReturnLeftReceivePoint->GetSendPoint();
    const cAudioSendPoint* curR = mFXReturnRightReceivePoint->GetSendPoint();
    bool allowed = mExpandedIOType.load() == 0;
    for (const cAudioSendPoint* output : outputs)
        for (const cAudioReceivePoint* target : output->GetReceivePoints())
        {
            const eAudioTargetType type = target ? target->GetTarget().mTargetType : eAudioTargetInvalid;
            if (type != eAudioTargetInvalid && !Physical(type) && type != eAudioTargetFXReturnSource)
                allowed = false;
        }
    QList<sASRPMTask> tasks;
    if (allowed)
    {
        // A side that is already connected adds no task. Without this test the list would never
        // become empty and ValidateAllChanges would repeat until its depth limit.
        if (curL != out1)
            tasks.append(SetSource(mFXReturnLeftReceivePoint, out1));
        if (curR != out2)
            tasks.append(SetSource(mFXReturnRightReceivePoint, out2));
        return tasks;
    }
    // Only connections from this unit's own outputs are taken away; a return that is fed from
    // elsewhere keeps its source.
    if (curL == out1)
        tasks.append(UnassignReceive(mFXReturnLeftReceivePoint));
    if (curR == out2)
        tasks.append(UnassignReceive(mFXReturnRightReceivePoint));
    return tasks;
}

// Builds the list that inserts this unit into one channel. A stereo pair uses left send to input
// 0, right send to input 1, output 0 to the left return and output 1 to the right. A mono channel
// feeds both inputs from its one send and takes back output 0 only.
QList<sASRPMTask> cFXUnit::CreateStandardChannelInsertTasks(cChannel* channel, cChannel::eInsertPoint insert) const
{
    using namespace FXUnitRouting;
    QList<sASRPMTask> tasks;
    const QList<cAudioReceivePoint*>& inputs = GetReceivePoints();
    const QList<cAudioSendPoint*>& outputs = GetSendPoints();
    if (!channel || inputs.size() < 2 || outputs.size() < 2)
        return tasks;
    // Starts from the left half whichever half was passed in, so that input 0 and output 0 stay on
    // the left. With a pair 5 and 6, a call for 6 goes on with 5 as the channel and 6 as its
    // partner.
    if (channel->IsStereo() && !channel->IsLeftHandSide() && channel->GetPairedChannel())
        channel = channel->GetPairedChannel();
    cChannel* paired = channel->IsStereo() ? channel->GetPairedChannel() : nullptr;
    cAudioSendPoint* sendA = channel->GetInsertSendPoint(insert);
    cAudioReceivePoint* retA = channel->GetInsertReturnPoint(insert);
    // For a mono channel sendB is sendA itself, which gives both inputs the same signal and is
    // also how the code below recognises that there is just one send to release.
    cAudioSendPoint* sendB = paired ? paired->GetInsertSendPoint(insert) : sendA;
    cAudioReceivePoint* retB = paired ? paired->GetInsertReturnPoint(insert) : nullptr;
    // The right-hand return isn't required here; if it is null, the second output is simply left
    // without an insert return.
    if (!sendA || !retA || !sendB)
    {
        KV_ERR("%s: channel %d has no insert %d to insert into", GetName(), channel->GetChannelNumber(), int(insert));
        return tasks;
    }
    // Everything is released before anything is connected. The order matters because the unassign
    // tasks name the sends, inputs and returns that the SetSource tasks use, so running them
    // afterwards would cut the new connections.
    tasks.append(UnassignSend(sendA));
    if (sendB != sendA)
        tasks.append(UnassignSend(sendB));
    tasks.append(CreateUnassignReceivePointTasks());
    tasks.append(CreateUnassignInsertReturnTasks());
    tasks.append(SetSource(inputs.at(0), sendA));
    tasks.append(SetSource(inputs.at(1), sendB));
    tasks.append(SetSource(retA, outputs.at(0)));
    if (retB)
        tasks.append(SetSource(retB, outputs.at(1)));
    return tasks;
}

// Puts two mono channels through one unit, the first on input and output 0, the second on input
// and output 1. If a channel is missing or stereo, or both are the same, it falls back to the
// standard insert of the first channel, which yields no tasks when first is null.
QList<sASRPMTask> cFXUnit::CreateDualMonoChannelInsertTasks(cChannel* first, cChannel* second,
                                                            cChannel::eInsertPoint insert) const
{
    using namespace FXUnitRouting;
    if (!first || !second || first->IsStereo() || second->IsStereo() || first == second)
        return CreateStandardChannelInsertTasks(first, insert);
    const QList<cAudioReceivePoint*>& inputs = GetReceivePoints();
    const QList<cAudioSendPoint*>& outputs = GetSendPoints();
    cAudioSendPoint* send1 = first->GetInsertSendPoint(insert);
    cAudioSendPoint* send2 = second->GetInsertSendPoint(insert);
    cAudioReceivePoint* return1 = first->GetInsertReturnPoint(insert);
    cAudioReceivePoint* return2 = second->GetInsertReturnPoint(insert);
    if (inputs.size() < 2 || outputs.size() < 2 || !send1 || !send2 || !return1 || !return2)
        return {};
    QList<sASRPMTask> tasks;
    // Same order as in the standard insert: both sends, the unit's inputs and its old insert
    // returns are released first, then the four new connections follow.
    tasks.append(UnassignSend(send1));
    tasks.append(UnassignSend(send2));
    tasks.append(CreateUnassignReceivePointTasks());
    tasks.append(CreateUnassignInsertReturnTasks());
    tasks.append(SetSource(inputs.at(0), send1));
    tasks.append(SetSource(inputs.at(1), send2));
    tasks.append(SetSource(return1, outputs.at(0)));
    tasks.append(SetSource(return2, outputs.at(1)));
    return tasks;
}

QList<sASRPMTask> cFXUnit::CreateFullyUnassignTasks() const
{
    QList<sASRPMTask> tasks = CreateUnassignReceivePointTasks();
    tasks.append(CreateUnassignSendPointTasks());
    return tasks;
}

// Releases only the insert returns fed by this unit. Physical outputs and FX returns on the same
// outputs stay connected, which is the difference from CreateFullyUnassignTasks.
QList<sASRPMTask> cFXUnit::CreateUnassignInsertReturnTasks() const
{
    QList<sASRPMTask> tasks;
    for (const cAudioSendPoint* output : GetSendPoints())
        for (cAudioReceivePoint* target : output->GetReceivePoints())
            if (target && IsInsertReturnType(target->GetTarget().mTargetType))
                tasks.append(FXUnitRouting::UnassignReceive(target));
    return tasks;
}

QList<sASRPMTask> cFXUnit::CreateUnassignInsertReturnTasks()
{
    // The cast picks the const overload; a plain call from here would choose this method again and
    // recurse without end.
    return static_cast<const cFXUnit*>(this)->CreateUnassignInsertReturnTasks();
}

// Stereo group, aux and matrix sends are stereo whatever their number, while a main send depends
// on how that main is configured.
bool cFXUnit::IsAudioSourceStereoMixSend(sAudioSource source)
{
    switch (source.mSourceType)
    {
    case eAudioSourceStereoGroupInsertSend:
    case eAudioSourceStereoAuxInsertSend:
    case eAudioSourceStereoMatrixInsertSend:
        return true;
    case eAudioSourceMainInsertSend:
        return FXUnitRouting::IsMainStereo(source.mSourceNumber);
    default:
        break;
    }
    const int type = int(source.mSourceType);
    if (type == 13 || type == 15 || type == 18)
        return true;
    if (type == 16)
        return FXUnitRouting::IsMainStereo(source.mSourceNumber);
    return false;
}

// Compares the raw values of the source type, so a renumbering of eAudioSourceType has to be
// carried over to these cases by hand. Types that aren't listed count as mono.
bool cFXUnit::TreatSourceAsStereo(sAudioSource source)
{
    const int type = int(source.mSourceType);
    switch (type)
    {
    case 7:
    case 8:
    case 9:
        return FXUnitRouting::IsInputStereo(source.mSourceNumber);
    case 13:
    case 15:
    case 18:
    case 22:
    case 24:
    case 27:
    case 28:
        return true;
    case 16:
    case 25:
        return FXUnitRouting::IsMainStereo(source.mSourceNumber);
    // Numbers of this type run through the mono FX sends first and the stereo ones after them.
    // With 4 mono and 2 stereo sends, numbers 4 and 5 are stereo, while 3 and 6 are not.
    case 29:
    {
        const sMixerConfigurationSettings mixer = FXUnitRouting::Mixer();
        const int mono = mixer.mNumberOfMonoFXSends;
        return source.mSourceNumber >= mono && source.mSourceNumber < mono + mixer.mNumberOfStereoFXSends;
    }
    default:
        return false;
    }
}

// Works on raw enum values like TreatSourceAsStereo, but with the opposite default: inside 8 to 33
// a type that isn't listed is stereo. The range test therefore has to come first, or type 34 would
// answer true.
bool cFXUnit::TreatTargetAsStereo(sAudioTarget target)
{
    const int type = int(target.mTargetType);
    if (type < 8 || type > 33)
        return false;
    switch (type)
    {
    case 8:
    case 10:
    case 11:
        return FXUnitRouting::IsInputStereo(target.mTargetNumber);
    case 9:
    case 13:
    case 16:
    case 20:
    case 23:
    case 26:
    case 30:
        return false;
    case 19:
    case 29:
        return FXUnitRouting::IsMainStereo(target.mTargetNumber);
    default:
        return true;
    }
}

// An unchanged name is dropped, so repeated notifications cause no redraws downstream. The new
// name is stored before the signal, so a slot that reads it back gets the current one.
void cFXUnit::FirstReceivePointsSendPointsParentBasedNameChanged(QString name)
{
    if (name == mFirstReceivePointName)
        return;
    mFirstReceivePointName = name;
    Q_EMIT FirstReceivePointNameChanged(name);
}

void cFXUnit::SecondReceivePointsSendPointsParentBasedNameChanged(QString name)
{
    if (name == mSecondReceivePointName)
        return;
    mSecondReceivePointName = name;
    Q_EMIT SecondReceivePointNameChanged(name);
}

void cFXUnit::FirstSendPointsFirstReceivePointsParentBasedNameChanged(QString name)
{
    if (name == mFirstSendPointName)
        return;
    mFirstSendPointName = name;
    Q_EMIT FirstSendPointNameChanged(name);
}

void cFXUnit::PrintSendReceivePoints() const
{
    // The QByteArray from toLocal8Bit is a temporary that lives until the end of the full
    // expression, so the pointer from constData is good for this call only.
    KV_ERR("FXUnit: %d,   IFXDSPProgType: %d,   \"%s\"", int(mFXUnitNumber), int(mIFXDSPProgType.load()),
           GetProgramName().toLocal8Bit().constData());
    PrintReceivePoints();
    PrintSendPoints();
}
