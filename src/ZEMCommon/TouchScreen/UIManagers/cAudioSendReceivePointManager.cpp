/*
 * Holds the audio patch, which pairs receive points with send points, and keeps it in step with
 * the engine's channel mapper. Changes run through Operate: under the recursive task mutex it
 * applies tasks, a received table or a caller's function, then lets the queued owners validate.
 * The points report what changed through the Changed... methods, and tracking flags decide which
 * reports are kept. When the outermost operation ends, its changes are gathered into one event for
 * the points and owners, delivered after the mutex is released. Network changes are only marked
 * there, and leave as whole tables from ActionTick.
 */
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"

#include <QThread>

// These counts size the point arrays and also bound the loops over the mapper's count arrays, so a
// mismatch would index past one of them or leave kinds without points.
static_assert(cAudioSendReceivePointManager::cNumberOfSourceTypes == ChannelMapperProtocol::cNumberOfSourceKinds,
              "one source type per kind of the tables");
static_assert(cAudioSendReceivePointManager::cNumberOfTargetTypes == ChannelMapperProtocol::cNumberOfTargetKinds,
              "one target type per kind of the tables");
// Source kinds travel as plain bytes: ApplyTable casts them straight to the enum and PutPatchEntry
// casts them back, with no mapping between. The kinds named in these asserts must therefore have
// the same value on both sides.
static_assert(ChannelMapperProtocol::cSourceMuted == eAudioSourceNone, "the muted source");
static_assert(ChannelMapperProtocol::cSourceVirtualSoundCheckInput == eAudioSourceVirtualSoundCheck,
              "the virtual sound-check inputs");
static_assert(ChannelMapperProtocol::cSourceVirtualRecordSend == eAudioSourceVirtualSoundCheckFeed,
              "the virtual record sends");
static_assert(ChannelMapperProtocol::cTargetInputVirtualSource == eAudioTargetInputVirtualSource,
              "the input channels' virtual sources");

// Points at the mapper's own count array rather than a copy, so the number of points per kind and
// the table sizes come from the same protocol header.
const unsigned short* const cAudioSendReceivePointManager::NUMBERS_OF_AUDIO_SEND_POINTS =
    ChannelMapperProtocol::cSourceKindCounts;
const unsigned short* const cAudioSendReceivePointManager::NUMBERS_OF_AUDIO_RECEIVE_POINTS =
    ChannelMapperProtocol::cTargetKindCounts;

namespace
{
// Linear search by target kind. Null means that the kind has no patch table and is not exchanged
// with the mapper.
const ChannelMapperProtocol::sPatchTable* PatchTableOf(int targetType)
{
    for (const ChannelMapperProtocol::sPatchTable& table : ChannelMapperProtocol::cPatchTables)
        if (table.mTargetKind == targetType)
            return &table;
    return nullptr;
}

// A repeated item keeps its first position, so a point that changes several times in one operation
// is reported once, in the order of first change.
template<typename tList, typename tItem>
void AppendOnce(tList& list, tItem item)
{
    if (!list.contains(item))
        list.append(item);
}
} // namespace

// Creates all points up front; they live until the destructor, so pointers to them stay valid for
// the manager's lifetime. The tracking flags are still false here, so changes the points report
// during construction are not collected.
cAudioSendReceivePointManager::cAudioSendReceivePointManager(const char* name, cUINameColourManager* names,
                                                             const iAudioPointTexts* texts, const sUnitAddress& engine)
    : cNetObject(name, UWORD(ChannelMapperProtocol::cNumberOfPatchTables), true, false)
    , mNames(names)
    , mTexts(texts)
    , mEngine(engine)
{
    qRegisterMetaType<cAudioSendPoint*>("cAudioSendPoint*");
    qRegisterMetaType<cAudioReceivePoint*>("cAudioReceivePoint*");
    // Points are pushed in number order, so a point's index in its vector equals its number. The
    // Find methods rely on this.
    for (int type = 0; type < cNumberOfSourceTypes; ++type)
        for (int number = 0; number < NUMBERS_OF_AUDIO_SEND_POINTS[type]; ++number)
            mSendPoints[std::size_t(type)].push_back(new cAudioSendPoint(UBYTE(type), UWORD(number), this));
    for (int type = 0; type < cNumberOfTargetTypes; ++type)
        for (int number = 0; number < NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]; ++number)
            mReceivePoints[std::size_t(type)].push_back(new cAudioReceivePoint(UBYTE(type), UWORD(number), this));
    // The fall-back points returned for bad lookups. Both kinds need a count of at least one, as
    // element 0 is taken without a check. They are set before the loops below call into the
    // points.
    mMutedSource = mSendPoints[eAudioSourceNone][0];
    mInvalidTarget = mReceivePoints[eAudioTargetInvalid][0];
    for (const std::vector<cAudioSendPoint*>& points : mSendPoints)
        for (cAudioSendPoint* point : points)
            point->ValidateList();
    for (const std::vector<cAudioReceivePoint*>& points : mReceivePoints)
        for (cAudioReceivePoint* point : points)
            point->Unassign();
}

cAudioSendReceivePointManager::~cAudioSendReceivePointManager()
{
    // Comes off the network before the points are deleted, because message handling and ticks
    // reach into them.
    Unregister();
    for (std::vector<cAudioSendPoint*>& points : mSendPoints)
        for (cAudioSendPoint* point : points)
            delete point;
    for (std::vector<cAudioReceivePoint*>& points : mReceivePoints)
        for (cAudioReceivePoint* point : points)
            delete point;
}

void cAudioSendReceivePointManager::CreateAssignments()
{
    const std::string mapper = UnitObjectName::Join(mEngine.mPrefix, ChannelMapperProtocol::cName);
    // Without a mapper name there is nothing to link to, and the patch then stays local.
    if (mapper.empty())
        return;
    for (const ChannelMapperProtocol::sPatchTable& table : ChannelMapperProtocol::cPatchTables)
        ParameterLink::Make({{ParameterLink::AtMethod(mapper, table.mMapperMethod),
                              ParameterLink::AtMethod(GetName(), table.mClientMethod), true, ParameterLink::cSync}},
                            ParameterLink::cLink);
}

// ---------------------------------------------------------------------------
// Lookups

cAudioSendPoint* cAudioSendReceivePointManager::FindSendPoint(eAudioSourceType type, unsigned short number) const
{
    // The type is checked before the number, since it indexes the count array in the next check.
    if (type < 0 || type >= cNumberOfSourceTypes)
    {
        KV_ERR("SourceType out of range: %d", int(type));
        return nullptr;
    }
    // Numbers start at 0: for a kind with a count of 4, numbers 0 to 3 are found and 4 gives null.
    if (number >= NUMBERS_OF_AUDIO_SEND_POINTS[type])
    {
        KV_ERR("SourceType out of range: Type %d, Num: %d", int(type), int(number));
        return nullptr;
    }
    return mSendPoints[std::size_t(type)][number];
}

// Same two-step check as FindSendPoint, on the target tables: null for an unknown kind or a number
// at or beyond the kind's count.
cAudioReceivePoint* cAudioSendReceivePointManager::FindReceivePoint(eAudioTargetType type, unsigned short number) const
{
    if (type < 0 || type >= cNumberOfTargetTypes)
    {
        KV_ERR("TargetType out of range: %d", int(type));
        return nullptr;
    }
    if (number >= NUMBERS_OF_AUDIO_RECEIVE_POINTS[type])
    {
        KV_ERR("TargetNumber out of range: Type %d, Num: %d", int(type), int(number));
        return nullptr;
    }
    return mReceivePoints[std::size_t(type)][number];
}

// Never null: a bad type or number is traced by FindSendPoint and answered with the muted source,
// so a caller that must tell the two apart has to use FindSendPoint.
cAudioSendPoint* cAudioSendReceivePointManager::GetSendPoint(eAudioSourceType type, unsigned short number) const
{
    cAudioSendPoint* point = FindSendPoint(type, number);
    return point ? point : mMutedSource;
}

// Falls back to the invalid target, which ActionTask and Update refuse to patch.
cAudioReceivePoint* cAudioSendReceivePointManager::GetReceivePoint(eAudioTargetType type, unsigned short number) const
{
    cAudioReceivePoint* point = FindReceivePoint(type, number);
    return point ? point : mInvalidTarget;
}

// An unknown kind counts as having no points, so a loop up to this number simply does nothing.
unsigned short cAudioSendReceivePointManager::GetNumberOfSendPoints(eAudioSourceType type)
{
    return type >= 0 && type < cNumberOfSourceTypes ? NUMBERS_OF_AUDIO_SEND_POINTS[type] : 0;
}

unsigned short cAudioSendReceivePointManager::GetNumberOfReceivePoints(eAudioTargetType type)
{
    return type >= 0 && type < cNumberOfTargetTypes ? NUMBERS_OF_AUDIO_RECEIVE_POINTS[type] : 0;
}

// ---------------------------------------------------------------------------
// Tasks and operations

sASRPMTask cAudioSendReceivePointManager::CreateTaskSetTargetToHaveSource(eAudioTargetType target,
                                                                          unsigned short targetNumber,
                                                                          eAudioSourceType source,
                                                                          unsigned short sourceNumber) const
{
    // The two fall-backs act differently later: an out-of-range target becomes the invalid target
    // and ActionTask refuses the task, while an out-of-range source becomes the muted source and
    // the target is patched to it.
    return {sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, GetReceivePoint(target, targetNumber),
            GetSendPoint(source, sourceNumber)};
}

sASRPMTask cAudioSendReceivePointManager::CreateTaskUnassignReceivePoint(eAudioTargetType target,
                                                                         unsigned short number) const
{
    return {sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT, GetReceivePoint(target, number), nullptr};
}

sASRPMTask cAudioSendReceivePointManager::CreateTaskUnassignSendPoint(eAudioSourceType source,
                                                                      unsigned short number) const
{
    // An out-of-range source becomes the muted source, which ActionTask refuses to unassign.
    return {sASRPMTask::TASK_UNASSIGN_SEND_POINT, nullptr, GetSendPoint(source, number)};
}

void cAudioSendReceivePointManager::PerformTask(const sASRPMTask& task)
{
    PerformTasks({task});
}

// The list is taken by value because Operate empties it while working; the caller's list is left
// as it was.
void cAudioSendReceivePointManager::PerformTasks(QList<sASRPMTask> tasks)
{
    Operate(eTasks, &tasks, nullptr, nullptr, 0);
}

void cAudioSendReceivePointManager::PerformTaskSetTargetToHaveSource(eAudioTargetType target,
                                                                     unsigned short targetNumber,
                                                                     eAudioSourceType source,
                                                                     unsigned short sourceNumber)
{
    PerformTask(CreateTaskSetTargetToHaveSource(target, targetNumber, source, sourceNumber));
}

void cAudioSendReceivePointManager::PerformTaskSetTargetToHaveSource(cAudioReceivePoint* target,
                                                                     cAudioSendPoint* source)
{
    // Goes through type and number, not the pointers, so the task holds this manager's own points.
    // A null on either side is silently ignored.
    if (target && source)
        PerformTaskSetTargetToHaveSource(target->GetTarget().mTargetType, target->GetTarget().mTargetNumber,
                                         source->GetSource().mSourceType, source->GetSource().mSourceNumber);
}

void cAudioSendReceivePointManager::PerformTaskUnassignReceivePoint(eAudioTargetType target, unsigned short number)
{
    PerformTask(CreateTaskUnassignReceivePoint(target, number));
}

void cAudioSendReceivePointManager::PerformTaskUnassignSendPoint(eAudioSourceType source, unsigned short number)
{
    PerformTask(CreateTaskUnassignSendPoint(source, number));
}

void cAudioSendReceivePointManager::PerformInitialSendPointValidation(cAudioSendPointParent* parent)
{
    if (parent)
        Operate(eValidateSendParent, nullptr, parent, nullptr, 0);
}

void cAudioSendReceivePointManager::PerformInitialReceivePointValidation(cAudioReceivePointParent* parent)
{
    // The first validation runs as an operation of its own, so any tasks the owner performs while
    // validating nest inside it and are reported together.
    if (parent)
        Operate(eValidateReceiveParent, nullptr, parent, nullptr, 0);
}

void cAudioSendReceivePointManager::PerformConfigurationChange(std::function<void()> pass)
{
    // The function's address travels through Operate's untyped parent argument. This works because
    // Operate calls it before returning, while pass is still alive.
    if (pass)
        Operate(eConfigurationChange, nullptr, &pass, nullptr, 0);
}

void cAudioSendReceivePointManager::RunAfterOperation(std::function<void()> action)
{
    if (!action)
        return;
    mTaskMutex.lock();
    // Another thread's operation holds the mutex from start to end, so once the lock is obtained
    // here a depth above zero can only mean that this thread is inside an operation.
    const bool inOperation = mTaskDepth > 0;
    if (inOperation)
        mAfterOperation.push_back(std::move(action));
    mTaskMutex.unlock();
    // Called after the unlock, so the action does not run under a lock taken here.
    if (!inOperation)
        action();
}

// Runs one step as an operation. Calls may nest on the same thread, as when an owner performs a
// task while validating: each level runs its step and the validation passes, but only the
// outermost collects and reports the changes. Other threads wait at the mutex until the outermost
// level has finished. Which pointer arguments are used depends on the step; the others are null.
void cAudioSendReceivePointManager::Operate(eStep step, QList<sASRPMTask>* tasks, void* parent,
                                            const cKVNetMessage* table, int targetType)
{
    sASRPMChangeEvent event;
    std::vector<std::function<void()>> after;
    mTaskMutex.lock();
    // Depth 1 marks the outermost level. A task performed from a validation raises it to 2, so
    // that inner call leaves its changes in the shared lists for the outer one to report.
    const bool outermost = ++mTaskDepth == 1;
    // Switched on by every level, but off only when the outermost one ends, so an inner operation
    // cannot stop the tracking for the rest of the outer one.
    mTrackParents = true;
    mTrackReceiveForUI = true;
    const bool receiving = step == eReceivedTable;
    // Network tracking is not switched on for a received table: its entries came from the engine
    // and need not be sent back to it. Any other step switches it on from the start.
    if (receiving)
        mReceiving = true;
    else
        mTrackReceiveForNetwork = true;
    switch (step)
    {
    case eTasks:
        // Tasks run in list order and are removed as they go. Owners queued by them are served by
        // this level's passes only after the last task.
        while (!tasks->isEmpty())
            ActionTask(tasks->takeFirst());
        break;
    case eValidateSendParent:
        static_cast<cAudioSendPointParent*>(parent)->ValidateSendPointChanges();
        break;
    case eValidateReceiveParent:
        static_cast<cAudioReceivePointParent*>(parent)->ValidateReceivePointChanges();
        break;
    case eReceivedTable:
        // The table is applied before it is passed on, while network tracking has not yet been
        // switched on by this step.
        ApplyTable(*table, targetType);
        // Passed on to the other subscribers, never back to the sender.
        InformOtherObjects(*table);
        // From here on, changes come from owners answering the table. They are this side's own
        // changes, so they are marked for sending on a later tick.
        mTrackReceiveForNetwork = true;
        break;
    // Tasks the function performs on this thread nest as inner operations, so their changes end up
    // in this operation's single event.
    case eConfigurationChange:
        (*static_cast<std::function<void()>*>(parent))();
        break;
    }
    // Must come before the changes are collected, since validating owners can change further
    // points.
    AllowParentsToValidate();
    --mTaskDepth;
    if (outermost)
    {
        // Both the event and the deferred actions are moved to locals while the mutex is held.
        // Another operation can then fill the members again as soon as it is released.
        event = SignalChangesToNetwork();
        after.swap(mAfterOperation);
    }
    // Cleared by the level that set it, and only after its validation passes, because those use
    // the flag to leave out dynamics units.
    if (receiving)
        mReceiving = false;
    mTaskMutex.unlock();
    // The mutex has been let go by now, so an action may take other locks or start an operation,
    // which then counts as outermost and reports its own event. Actions run before this
    // operation's event is delivered.
    for (const std::function<void()>& action : after)
        action();
    if (outermost)
        FlushChangesToUI(event);
}

void cAudioSendReceivePointManager::ActionTask(const sASRPMTask& task)
{
    switch (task.mKind)
    {
    case sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE:
        // Reached when a target lookup failed while the task was created. Nothing changes for this
        // task, and the remaining tasks still run.
        if (task.mReceivePoint == mInvalidTarget)
            KV_ERR("Attempt to patch INVALID_TARGET");
        else if (task.mReceivePoint && task.mSendPoint)
            task.mReceivePoint->SetSendPoint(task.mSendPoint);
        break;
    case sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT:
        if (!task.mReceivePoint || task.mReceivePoint == mInvalidTarget)
            KV_ERR("Attempt to unassign INVALID_TARGET");
        else
            task.mReceivePoint->Unassign();
        break;
    case sASRPMTask::TASK_UNASSIGN_SEND_POINT:
        // The muted source is also what a failed source lookup returns, so a bad number ends here
        // instead of unassigning a real source.
        if (!task.mSendPoint || task.mSendPoint == mMutedSource)
            KV_ERR("Attempt to unassign SOURCE_MUTED_CHANNEL");
        else
            task.mSendPoint->UnassignAll();
        break;
    }
}

// Decides which owners may be queued. The first test is a range over the enum, so the order of its
// values matters: a kind inserted between the two ends is allowed as well. Dynamics units are
// refused while a received table is being handled.
bool cAudioSendReceivePointManager::ParentAllowedToValidate(eAudioPointParent kind) const
{
    return (kind >= AUDIO_POINT_PARENT_CHANNEL && kind <= AUDIO_POINT_PARENT_PAFL_OBJECT) ||
           (kind == AUDIO_POINT_PARENT_DYNAMICS_UNIT && !mReceiving);
}

void cAudioSendReceivePointManager::AllowParentsToValidate()
{
    // One pass per kind, in a fixed order, so owners of a later kind see the patch as the earlier
    // kinds left it. An allowed kind that has no pass here would be queued but not validated.
    ValidateParents(AUDIO_POINT_PARENT_CHANNEL);
    ValidateParents(AUDIO_POINT_PARENT_PAFL_OBJECT);
    ValidateParents(AUDIO_POINT_PARENT_FX_UNIT);
    ValidateParents(AUDIO_POINT_PARENT_SOCKET);
    if (!mReceiving)
        ValidateParents(AUDIO_POINT_PARENT_DYNAMICS_UNIT);
}

namespace
{
// Removes the owner from the list before returning it, so it can be queued again by its own
// validation. Null when no owner of the kind is left.
template<typename tParent>
tParent* TakeFirstOfKind(QList<tParent*>& list, eAudioPointParent kind)
{
    for (int i = 0; i < list.size(); ++i)
        if (list[i]->GetParentKind() == kind)
            return list.takeAt(i);
    return nullptr;
}
} // namespace

void cAudioSendReceivePointManager::ValidateParents(eAudioPointParent kind)
{
    // The list is searched afresh each time because a validation may add owners or remove them
    // through ParentGone, which would upset a running iteration. The loop ends only when no owner
    // of this kind is queued, so validations must settle and stop asking.
    while (cAudioSendPointParent* parent = TakeFirstOfKind(mSendParentsToValidate, kind))
        parent->ValidateSendPointChanges();
    while (cAudioReceivePointParent* parent = TakeFirstOfKind(mReceiveParentsToValidate, kind))
        parent->ValidateReceivePointChanges();
}

void cAudioSendReceivePointManager::ChangedReceivePoint(cAudioReceivePoint* point)
{
    // The two lists are separate because their flags differ: a point changed by a received table
    // is reported to the interface but is not marked for sending.
    if (mTrackReceiveForUI)
        AppendOnce(mChangedReceiveForUI, point);
    if (mTrackReceiveForNetwork)
        AppendOnce(mChangedReceiveForNetwork, point);
}

void cAudioSendReceivePointManager::ChangedSendPoint(cAudioSendPoint* point)
{
    // Send points share the interface flag with the receive points. They have no network list, as
    // the tables are laid out by target.
    if (mTrackReceiveForUI)
        AppendOnce(mChangedSendPoints, point);
}

void cAudioSendReceivePointManager::ChangedParent(cAudioSendPointParent* parent)
{
    if (mTrackParents)
        AppendOnce(mChangedSendParents, parent);
}

void cAudioSendReceivePointManager::ChangedParent(cAudioReceivePointParent* parent)
{
    if (mTrackParents)
        AppendOnce(mChangedReceiveParents, parent);
}

void cAudioSendReceivePointManager::ParentWantsToValidate(cAudioSendPointParent* parent)
{
    // A request that is not allowed is dropped, not kept for later. The owner has to ask again in
    // a later operation.
    if (ParentAllowedToValidate(parent->GetParentKind()))
        AppendOnce(mSendParentsToValidate, parent);
}

void cAudioSendReceivePointManager::ParentWantsToValidate(cAudioReceivePointParent* parent)
{
    if (ParentAllowedToValidate(parent->GetParentKind()))
        AppendOnce(mReceiveParentsToValidate, parent);
}

void cAudioSendReceivePointManager::ParentClaimed(const void* parent)
{
    // Waits for an operation on another thread to finish. Claiming twice leaves a single entry, so
    // one ParentGone is enough to remove it.
    mTaskMutex.lock();
    mParents.insert(parent);
    mTaskMutex.unlock();
}

void cAudioSendReceivePointManager::ParentGone(cAudioSendPointParent* parent)
{
    // Once this returns, neither the validation queue nor the list of changed owners holds the
    // pointer. An event already taken out of the lists may still hold it, which is why
    // DeliverChanges looks owners up in mParents.
    mTaskMutex.lock();
    mParents.erase(parent);
    mSendParentsToValidate.removeAll(parent);
    mChangedSendParents.removeAll(parent);
    mTaskMutex.unlock();
}

void cAudioSendReceivePointManager::ParentGone(cAudioReceivePointParent* parent)
{
    mTaskMutex.lock();
    mParents.erase(parent);
    mReceiveParentsToValidate.removeAll(parent);
    mChangedReceiveParents.removeAll(parent);
    mTaskMutex.unlock();
}

// Turns changed points into one dirty mark per target kind: three changed points of the same kind
// lead to a single table. Called with the task mutex held, so the lock order here is task mutex
// first, then network mutex.
sASRPMChangeEvent cAudioSendReceivePointManager::SignalChangesToNetwork()
{
    mNetworkMutex.lock();
    for (cAudioReceivePoint* point : mChangedReceiveForNetwork)
    {
        mTypeDirty[std::size_t(point->GetTarget().mTargetType)] = true;
        mTablesDirty = true;
    }
    mChangedReceiveForNetwork.clear();
    mTrackReceiveForNetwork = false;
    mNetworkMutex.unlock();
    return CreateASRPMChangeEvent();
}

// Swapping with the new event's empty lists hands over the changes and clears the members in one
// step, ready for the next operation.
sASRPMChangeEvent cAudioSendReceivePointManager::CreateASRPMChangeEvent()
{
    sASRPMChangeEvent event;
    event.mReceivePoints.swap(mChangedReceiveForUI);
    event.mSendPoints.swap(mChangedSendPoints);
    event.mSendPointParents.swap(mChangedSendParents);
    event.mReceivePointParents.swap(mChangedReceiveParents);
    mTrackReceiveForUI = false;
    // Operate switches this on before every step, so finding it off means the event was requested
    // outside an operation.
    if (!mTrackParents)
        KV_ERR("Not tracking changes");
    mTrackParents = false;
    return event;
}

// The points and their owners live on the GUI thread: an operation made on
// another thread (a received table) reports there in one queued call.
void cAudioSendReceivePointManager::FlushChangesToUI(const sASRPMChangeEvent& event)
{
    if (event.mReceivePoints.isEmpty() && event.mSendPoints.isEmpty() && event.mSendPointParents.isEmpty() &&
        event.mReceivePointParents.isEmpty())
        return;
    // The queued call captures a copy of the event, since the caller's own is gone by the time it
    // runs. Passing the manager as context lets Qt run it on the manager's thread and drop it if
    // the manager is destroyed first.
    if (QThread::currentThread() == thread())
        DeliverChanges(event);
    else
        QMetaObject::invokeMethod(
            this, [this, event] { DeliverChanges(event); }, Qt::QueuedConnection);
}

void cAudioSendReceivePointManager::DeliverChanges(const sASRPMChangeEvent& event)
{
    // Owners can go between the collecting and a queued delivery, so each is looked up by address
    // without touching the object. The mutex is released again before the owner is called.
    auto alive = [this](const void* parent) {
        mTaskMutex.lock();
        const bool found = mParents.count(parent) != 0;
        mTaskMutex.unlock();
        return found;
    };
    // Points need no such lookup, as they live as long as the manager. They are told before the
    // owners, whose handlers therefore run after the points have finished their own updates.
    for (cAudioReceivePoint* point : event.mReceivePoints)
        point->SendPointChangesComplete();
    for (cAudioSendPoint* point : event.mSendPoints)
        point->ReceivePointChangesComplete();
    for (cAudioSendPointParent* parent : event.mSendPointParents)
        if (alive(parent))
            parent->SendPointUpdated();
    for (cAudioReceivePointParent* parent : event.mReceivePointParents)
        if (alive(parent))
            parent->ReceivePointUpdated();
}

void cAudioSendReceivePointManager::Update(sAudioTarget target, sAudioSource source)
{
    cAudioReceivePoint* point = FindReceivePoint(target.mTargetType, target.mTargetNumber);
    if (!point || point == mInvalidTarget)
        return;
    // A source out of range in the table resolves to the muted source, so a bad entry mutes its
    // target instead of leaving the previous source in place.
    point->SetSendPoint(GetSendPoint(source));
}

// ---------------------------------------------------------------------------
// Configuration changes

void cAudioSendReceivePointManager::NewMixerConfiguration()
{
    // Only the kinds listed here get a new strip key; points of other kinds are left alone.
    for (eAudioSourceType type : {eAudioSourceMainInsertSend, eAudioSourceMainOutput, eAudioSourceFXSend})
        for (cAudioSendPoint* point : mSendPoints[std::size_t(type)])
            point->SetChannelStripKey();
    for (eAudioTargetType type : {eAudioTargetMainInsertReturn, eAudioTargetMainExternalInput})
        for (cAudioReceivePoint* point : mReceivePoints[std::size_t(type)])
            point->SetChannelStripKey();
}

void cAudioSendReceivePointManager::NewInputConfiguration()
{
    for (eAudioSourceType type : {eAudioSourceDirectOutput, eAudioSourceInsertSend1, eAudioSourceInsertSend2})
        for (cAudioSendPoint* point : mSendPoints[std::size_t(type)])
            point->UpdateAllDescriptions();
    for (eAudioTargetType type :
         {eAudioTargetInputChannelSource, eAudioTargetInputInsertReturnA, eAudioTargetInputInsertReturnB})
        for (cAudioReceivePoint* point : mReceivePoints[std::size_t(type)])
            point->UpdateAllDescriptions();
}

// ---------------------------------------------------------------------------
// The tables

void cAudioSendReceivePointManager::EntrypointMessage(cKVNetMessage& message)
{
    // The patch tables use consecutive method numbers from PARAMETER_BASE, in the order of
    // cPatchTables: PARAMETER_BASE + 2 selects entry 2. Anything outside that range goes to the
    // base class.
    const int index = int(message.mMethod) - PARAMETER_BASE;
    if (index < 0 || index >= ChannelMapperProtocol::cNumberOfPatchTables)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const int targetType = ChannelMapperProtocol::cPatchTables[index].mTargetKind;
    if (!mEngine.Sends(message.mConnectionId, "Patch table", int(message.mMethod), "engine"))
        return;
    // ApplyTable reads through a bare pointer with no bounds of its own, so a short message must
    // be refused as a whole here. A longer one is accepted and its extra bytes are not read.
    if (message.mLength < ChannelMapperProtocol::PatchTableLength(targetType))
    {
        KV_ERR("Patch table 0x%X refused: %d bytes, %d expected", int(message.mMethod), int(message.mLength),
               ChannelMapperProtocol::PatchTableLength(targetType));
        return;
    }
    Operate(eReceivedTable, nullptr, nullptr, &message, targetType);
}

// Reads the table's entries (the virtual sound-check table's first half).
void cAudioSendReceivePointManager::ApplyTable(const cKVNetMessage& message, int targetType)
{
    const UBYTE* entry = message.Data();
    // The position of an entry gives the target number; its bytes give the source type, then the
    // number with the high byte first. Bytes 5, 1, 44 in entry 3 patch target 3 to source type 5,
    // number 1 * 256 + 44 = 300.
    for (int i = 0; i < NUMBERS_OF_AUDIO_RECEIVE_POINTS[targetType];
         ++i, entry += ChannelMapperProtocol::cPatchEntryLength)
        Update(sAudioTarget(eAudioTargetType(targetType), UWORD(i)),
               sAudioSource(eAudioSourceType(entry[0]), UWORD((entry[1] << 8) | entry[2])));
}

void cAudioSendReceivePointManager::ActionTick()
{
    // Operations lock the task mutex first and then this one, the reverse of the order here.
    // Trying instead of waiting prevents a deadlock and keeps the tick from blocking.
    if (!mNetworkMutex.tryLock())
        return;
    // If the task mutex is busy, the dirty marks stay set and a later tick tries again. Holding it
    // means the tables are built from a finished operation's patch, not from one half applied on
    // another thread.
    if (mTablesDirty && mTaskMutex.tryLock())
    {
        mTablesDirty = false;
        for (int type = 0; type < cNumberOfTargetTypes; ++type)
        {
            if (!mTypeDirty[std::size_t(type)])
                continue;
            if (type == eAudioTargetInputVirtualSource)
                CreateVirtualSoundCheckMessage();
            else
                CreateMessage(type);
            // Also cleared for kinds without a table, for which CreateMessage sends nothing. The
            // network mutex is still held, so no new mark can be set between the sending and this
            // line.
            mTypeDirty[std::size_t(type)] = false;
        }
        mTaskMutex.unlock();
    }
    mNetworkMutex.unlock();
}

namespace
{
// Writes the layout that ApplyTable reads: number 300 is stored as 1 and 44. The caller must have
// sized the table for the index, as nothing is checked here.
void PutPatchEntry(std::vector<UBYTE>& table, int index, const sAudioSource& source)
{
    const std::size_t at = std::size_t(index) * ChannelMapperProtocol::cPatchEntryLength;
    table[at] = UBYTE(source.mSourceType);
    table[at + 1] = UBYTE(source.mSourceNumber >> 8);
    table[at + 2] = UBYTE(source.mSourceNumber);
}
} // namespace

void cAudioSendReceivePointManager::CreateMessage(int targetType)
{
    const ChannelMapperProtocol::sPatchTable* table = PatchTableOf(targetType);
    // The virtual sound-check table has a second half that this method does not fill, so that kind
    // is left to CreateVirtualSoundCheckMessage.
    if (!table || targetType == eAudioTargetInputVirtualSource)
        return;
    const std::vector<cAudioReceivePoint*>& points = mReceivePoints[std::size_t(targetType)];
    std::vector<UBYTE> payload(std::size_t(ChannelMapperProtocol::PatchTableLength(targetType)), 0);
    // Each receive point must have a send point, even when nothing is assigned to it, because the
    // result of GetSendPoint is used directly.
    for (std::size_t i = 0; i < points.size(); ++i)
        PutPatchEntry(payload, int(i), points[i]->GetSendPoint()->GetSource());
    InformSubscribersBytes(table->mClientMethod, payload);
}

// Builds the table in two halves: the source of each input channel's virtual input, then for each
// record send the channel that feeds it. The second half is derived from the first, so it is not
// stored in the points. cPatchTables must have an entry for this kind.
void cAudioSendReceivePointManager::CreateVirtualSoundCheckMessage()
{
    constexpr int channels = ChannelMapperProtocol::cVirtualSoundCheckChannels;
    std::vector<UBYTE> payload(std::size_t{ChannelMapperProtocol::cVirtualSoundCheckTableLength});
    // Record sends that no channel claims stay muted.
    std::vector<sAudioSource> records(std::size_t(channels), sAudioSource(eAudioSourceNone, 0));
    const std::vector<cAudioReceivePoint*>& points = mReceivePoints[eAudioTargetInputVirtualSource];
    for (int i = 0; i < channels && i < int(points.size()); ++i)
    {
        const sAudioSource& source = points[std::size_t(i)]->GetSendPoint()->GetSource();
        PutPatchEntry(payload, i, source);
        // Inverts the assignment: if channel 4 takes virtual input 7, record send 7 is fed from
        // channel 4. When two channels take the same input, the higher channel wins because it is
        // written last. Sources of other kinds, or numbers beyond the table, leave the record
        // sends untouched.
        if (source.mSourceType == eAudioSourceVirtualSoundCheck && source.mSourceNumber < channels)
            records[source.mSourceNumber] = sAudioSource(eAudioSourceVirtualSoundCheckFeed, UWORD(i));
    }
    for (int n = 0; n < channels; ++n)
        PutPatchEntry(payload, channels + n, records[std::size_t(n)]);
    InformSubscribersBytes(PatchTableOf(eAudioTargetInputVirtualSource)->mClientMethod, payload);
}

void cAudioSendReceivePointManager::PrintAllPoints() const
{
    KV_TRACE("PrintAllPoints() -- SendPoints:");
    for (const std::vector<cAudioSendPoint*>& points : mSendPoints)
    {
        if (points.empty())
            continue;
        KV_TRACE("Number of Send Points: %d", int(points.size()));
        // The printed position starts at 1, while point numbers start at 0: "SendPoint 1" is
        // number 0 of its kind.
        for (std::size_t i = 0; i < points.size(); ++i)
            KV_TRACE("SendPoint %d, Desc: %s", int(i) + 1, qPrintable(points[i]->GetDescription()));
    }
    KV_TRACE("PrintAllPoints() -- ReceivePoints:");
    for (const std::vector<cAudioReceivePoint*>& points : mReceivePoints)
    {
        KV_TRACE("Number of Receive Points: %d", int(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i)
            KV_TRACE("ReceivePoint %d, Desc: %s", int(i) + 1, qPrintable(points[i]->GetDescription()));
    }
}
