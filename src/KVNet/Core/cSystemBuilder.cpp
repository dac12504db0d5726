#include "cSystemBuilder.h"

#include "cKVNetWriter.h"
#include "cNetworkLayer.h"
#include "cRegistryRouter.h"
#include "cSyscall.h"
#include "cTrace.h"
#include "sSubscribeRecord.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

namespace
{
enum eAction
{
    eActionError,
    eActionSeekSource,
    eActionStoreSourceSeekDestination,
    eActionSeekDestination,
    eActionStoreDestinationAndLink,
};

struct sTransition
{
    cSystemBuilder::eSystemBuilderState mNext;
    eAction mAction;
};

// [state][event]: events are object found, object not found, next command.
constexpr sTransition cTransitions[3][3] = {
    {{cSystemBuilder::eIdle, eActionError},
     {cSystemBuilder::eIdle, eActionError},
     {cSystemBuilder::eSeekingSource, eActionSeekSource}},
    {{cSystemBuilder::eSeekingDestination, eActionStoreSourceSeekDestination},
     {cSystemBuilder::eSeekingSource, eActionSeekSource},
     {cSystemBuilder::eSeekingSource, eActionSeekSource}},
    {{cSystemBuilder::eIdle, eActionStoreDestinationAndLink},
     {cSystemBuilder::eSeekingDestination, eActionSeekDestination},
     {cSystemBuilder::eSeekingSource, eActionSeekSource}},
};

const char* TrueFalse(UBYTE flag)
{
    return flag ? "True" : "False";
}

// The source is found before the destination is sought, and the
// destination's answer waits in the router's queue like any other: the
// handle of an object of this program found as the source is checked against
// the registry when the link is made, as a find's answer is when it arrives,
// and the present one taken; false when the name no longer names an object.
bool TakePresentSource(const char* path, UWORD connectionId, UWORD& handle)
{
    if (std::strchr(path, '/'))
        return true;
    const std::optional<UWORD> present = cSeekObject::ChangedLocalHandle(path, connectionId, handle);
    if (!present)
        return true;
    KV_TRACE("Source \"%s\" changed while its destination was sought; the registry's present answer is taken", path);
    handle = *present;
    return handle != KVNet::cNoHandle;
}

// The registration under a local name, 0 for none or for a name on another unit.
std::uint64_t RegistrationOf(const char* path)
{
    if (std::strchr(path, '/') || !gRegistryRouter)
        return 0;
    return gRegistryRouter->LookupRegistration(path);
}

bool WentSince(const char* path, std::uint64_t registration)
{
    return registration != 0 && RegistrationOf(path) != registration;
}
}

cSystemBuilder::cSystemBuilder(const char* name, int numberOfParameters, bool, UWORD cacheSize,
                               eConnectionTerminatedBehaviour behaviour,
                               cConnectionTerminatedBehaviourDelegate* delegate)
    : cSeekObject(name, numberOfParameters, true, cacheSize)
    , mDefaultBehaviour(behaviour)
    , mDelegate(delegate)
{
}

cSystemBuilder::~cSystemBuilder()
{
    Unregister();
}

void cSystemBuilder::EntrypointMessage(cKVNetMessage& message)
{
    QMutexLocker lock(&mBuilderLock);
    cSeekObject::EntrypointMessage(message);
}

void cSystemBuilder::AddLinkCommandToList(const sParameterLinkingCommand& command, bool bidirectional)
{
    // Links are asked for from any thread; the first of a batch starts the
    // builder, which informs its subscribers. The dispatch lock comes first,
    // as on the pump, which holds it when it enters the builder.
    cSyscallPollLocker dispatch;
    QMutexLocker lock(&mBuilderLock);
    ++mQueued;
    ++mRequested;
    const bool wasEmpty = mQueue.empty();
    sQueuedLink link;
    link.mCommand = command;
    link.mCommand.mBidirectional = bidirectional ? 1 : 0;
    link.mSourceRegistration = RegistrationOf(command.mSourcePath);
    link.mDestinationRegistration = RegistrationOf(command.mDestinationPath);
    mQueue.push_back(link);
    if (mLinkCommandObserver)
        mLinkCommandObserver->LinkCommandQueued(mQueue.back().mCommand);
    if (!wasEmpty)
        return;
    if (mState != eIdle)
    {
        KV_ERR("Empty linking list but not idle");
        return;
    }
    StartIfIdle();
}

// A new batch: the queue has just been filled from empty.
void cSystemBuilder::StartIfIdle()
{
    if (mState != eIdle || mQueue.empty())
        return;
    ClearObjectCache();
    EnterBusy();
    NextLinkingCommand();
}

void cSystemBuilder::NextLinkingCommand()
{
    // Commands whose objects went before the builder came to them are taken
    // off here one after another, not each from the last one's leaving.
    while (!mQueue.empty() && DropIfAnEndWent())
        TakeOffCurrentCommand();
    if (mQueue.empty())
    {
        FinishCurrentCommand();
        return;
    }
    mCommandTicks = 0;
    mRetryOnTick = false;
    mNotFoundAnswered = false;
    ProcessEvent(eNextCommand, KVNet::cNoConnection, KVNet::cNoHandle);
}

void cSystemBuilder::ProcessEvent(eSystemBuilderEvent event, UWORD connectionId, UWORD handle)
{
    if (mState < eIdle || mState > eSeekingDestination || event < eObjectFound || event > eNextCommand)
    {
        KV_ERR("Unhandle action in system builder, %d", static_cast<int>(event));
        return;
    }
    const sTransition transition = cTransitions[mState][event];
    mState = transition.mNext;
    switch (transition.mAction)
    {
    case eActionError:
        KV_ERR("ACTION_ERROR");
        break;
    case eActionSeekSource:
        FindSource();
        break;
    case eActionStoreSourceSeekDestination:
        StoreSource(connectionId, handle);
        FindDestination();
        break;
    case eActionSeekDestination:
        FindDestination();
        break;
    case eActionStoreDestinationAndLink:
        StoreDestination(connectionId, handle);
        if (DropIfAnEndWent())
        {
            LeaveCurrentCommand();
            break;
        }
        if (!TakePresentSource(CurrentCommand().mSourcePath, mSourceConnectionId, mSourceHandle))
        {
            ObjectNotFound(CurrentCommand().mSourcePath, KVNet::cNoConnection, KVNet::cNoHandle);
            break;
        }
        if (CurrentCommand().mRemove)
            RemoveLink();
        else
            MakeLink();
        LeaveCurrentCommand();
        break;
    }
}

// The current command is done with (made, dropped or parked): take it off the
// queue and go on with the next.
void cSystemBuilder::LeaveCurrentCommand()
{
    TakeOffCurrentCommand();
    FinishCurrentCommand();
}

void cSystemBuilder::TakeOffCurrentCommand()
{
    mQueue.pop_front();
    if (mFindAheadScanned > 0)
        --mFindAheadScanned;
    mErrorReported = false;
}

const char* cSystemBuilder::EndGoneSinceAskedFor(const sQueuedLink& link)
{
    if (WentSince(link.mCommand.mSourcePath, link.mSourceRegistration))
        return link.mCommand.mSourcePath;
    if (WentSince(link.mCommand.mDestinationPath, link.mDestinationRegistration))
        return link.mCommand.mDestinationPath;
    return nullptr;
}

// A link made went with either of its objects; one still to be made goes
// with them too, rather than wait for, or be made to, another object
// registered under the name later. A removal of it has nothing left to
// remove: a waiting link naming a gone object went with it.
bool cSystemBuilder::DropIfAnEndWent()
{
    const sQueuedLink& link = mQueue.front();
    const char* gone = EndGoneSinceAskedFor(link);
    if (!gone)
        return false;
    const sParameterLinkingCommand& command = link.mCommand;
    // A removal with nothing left to remove is routine as objects are taken
    // down, and says nothing; a link not made is told.
    if (!command.mRemove)
        KV_TRACE("\"%s\" went after its link %s %d -> %s %d was asked for: the link is dropped", gone,
                 command.mSourcePath, command.mSourceMethod, command.mDestinationPath, command.mDestinationMethod);
    mState = eIdle;
    AbandonSeek();
    CountFinishedCommand();
    return true;
}

void cSystemBuilder::FinishCurrentCommand()
{
    if (!mQueue.empty())
    {
        NextLinkingCommand();
        return;
    }
    mGivenUpNames.clear();
    ExitBusy();
}

bool cSystemBuilder::WasGivenUp(const char* name) const
{
    for (const std::string& givenUp : mGivenUpNames)
        if (givenUp == name)
            return true;
    return false;
}

void cSystemBuilder::FindSource()
{
    if (mQueue.empty())
        return;
    SeekObject(CurrentCommand().mSourcePath);
    FindNamesAhead();
}

void cSystemBuilder::FindDestination()
{
    if (mQueue.empty())
        return;
    SeekObject(CurrentCommand().mDestinationPath);
    FindNamesAhead();
}

// Each find of a name on another unit waits for the unit's answer: the finds
// of the names that the next commands need go out together, ahead of their
// commands, and the unit answers them in turn. The links are still made one
// at a time in the order queued.
void cSystemBuilder::FindNamesAhead()
{
    int outstanding = GetFindsAheadOutstanding();
    if (outstanding > cFindAheadWindow / 2)
        return;
    if (mFindAheadScanned > mQueue.size())
        mFindAheadScanned = mQueue.size();
    const size_t end = std::min(mQueue.size(), mFindAheadScanned + static_cast<size_t>(cFindAheadScan));
    for (; mFindAheadScanned < end && outstanding < cFindAheadWindow; ++mFindAheadScanned)
    {
        const sParameterLinkingCommand& command = mQueue[mFindAheadScanned].mCommand;
        for (const char* path : {command.mSourcePath, command.mDestinationPath})
            if (!WasGivenUp(path) && FindAhead(path))
                ++outstanding;
    }
}

void cSystemBuilder::StoreSource(UWORD connectionId, UWORD handle)
{
    mSourceConnectionId = connectionId;
    mSourceHandle = handle;
}

void cSystemBuilder::StoreDestination(UWORD connectionId, UWORD handle)
{
    mDestinationConnectionId = connectionId;
    mDestinationHandle = handle;
}

void cSystemBuilder::SendInformListMessage(UWORD method, UWORD toConnection, UWORD toHandle, UWORD subscriberConnection,
                                           UWORD subscriberHandle, UWORD destinationMethod, UWORD sourceMethod,
                                           UBYTE sync)
{
    const sParameterLinkingCommand& command = CurrentCommand();
    mOutMessage.mConnectionId = toConnection;
    mOutMessage.mDestination = toHandle;
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(sSubscribeRecord::cLength);
    sSubscribeRecord record;
    record.mConnectionId = subscriberConnection;
    record.mHandle = subscriberHandle;
    record.mDestinationMethod = destinationMethod;
    record.mSourceMethod = sourceMethod;
    record.mDatagram = command.mDatagram;
    record.mSync = sync;
    cKVNetWriter writer(mOutMessage);
    record.Write(writer);
    SyscallSendMessage(mOutMessage);
}

void cSystemBuilder::MakeLink()
{
    const sParameterLinkingCommand& command = CurrentCommand();
    SendInformListMessage(M_OBJECT_ADD_TO_INFORM_LIST, mSourceConnectionId, mSourceHandle, mDestinationConnectionId,
                          mDestinationHandle, command.mDestinationMethod, command.mSourceMethod, command.mSync);
    if (command.mBidirectional)
        SendInformListMessage(M_OBJECT_ADD_TO_INFORM_LIST, mDestinationConnectionId, mDestinationHandle,
                              mSourceConnectionId, mSourceHandle, command.mSourceMethod, command.mDestinationMethod, 0);
    --mQueued;
    ++mMade;
    ++mLinked;
}

void cSystemBuilder::RemoveLink()
{
    const sParameterLinkingCommand& command = CurrentCommand();
    SendInformListMessage(M_OBJECT_REMOVE_FROM_INFORM_LIST, mSourceConnectionId, mSourceHandle,
                          mDestinationConnectionId, mDestinationHandle, command.mDestinationMethod,
                          command.mSourceMethod, 0);
    if (command.mBidirectional)
        SendInformListMessage(M_OBJECT_REMOVE_FROM_INFORM_LIST, mDestinationConnectionId, mDestinationHandle,
                              mSourceConnectionId, mSourceHandle, command.mSourceMethod, command.mDestinationMethod, 0);
    --mQueued;
    ++mMade;
    ++mLinked;
}

void cSystemBuilder::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    QMutexLocker lock(&mBuilderLock);
    if (mQueue.empty() || mState == eIdle)
        return;
    if (handle == KVNet::cNoHandle)
        ObjectNotFound(name, connectionId, KVNet::cNoHandle);
    else
        ProcessEvent(eObjectFound, connectionId, handle);
}

void cSystemBuilder::CountFinishedCommand()
{
    if (mQueued)
        --mQueued;
    ++mMade;
}

void cSystemBuilder::DropCurrentCommand()
{
    mState = eIdle;
    CountFinishedCommand();
    LeaveCurrentCommand();
}

void cSystemBuilder::ObjectNotFound(const char* name, UWORD connectionId, UWORD handle)
{
    if (mQueue.empty())
        return;
    const sParameterLinkingCommand& command = CurrentCommand();
    if (command.mNotFoundHandler)
    {
        command.mNotFoundHandler(command, name, connectionId, handle);
        DropCurrentCommand();
        return;
    }
    if (HostPartOfPath(name).empty())
    {
        if (DropIfAnEndWent())
        {
            LeaveCurrentCommand();
            return;
        }
        if (!command.mRemove)
        {
            ParkCurrentCommand(name);
            return;
        }
        if (CancelParkedLink(name, command))
        {
            DropCurrentCommand();
            return;
        }
        // The object went and took its links with it; so did a local object
        // at the link's other end, and the link waiting with it went too.
        // Routine as objects are taken down: nothing is said.
        for (const char* end : {name, command.mSourcePath, command.mDestinationPath})
            if (mGoneNames.count(end) != 0)
            {
                DropCurrentCommand();
                return;
            }
    }
    if (WasGivenUp(name))
    {
        DropCurrentCommand();
        return;
    }
    if (!mErrorReported)
    {
        // An object another unit does not have is that unit's fault.
        if (HostPartOfPath(name).empty())
            KV_ERR("Can't find = %s", name);
        else
            KV_UNIT_FAULT("Can't find = %s", name);
        ReportCurrentLinkAsAnError();
        mErrorReported = true;
    }
    if (command.mRemove)
    {
        DropCurrentCommand();
        return;
    }
    // Seek again on the next tick rather than at once: a unit that is not
    // there must not keep the message pump busy.
    mRetryOnTick = true;
    mNotFoundAnswered = true;
}

// The local object is not built yet (or is gone): the link waits aside for an
// object to register under the name, and the queue goes on without it. That
// is no error (the link is made when the object comes; a part that builds it
// later, or not in this program, leaves its links waiting). Only the first
// link parked for a name is reported, so that a batch of links to an object
// built later does not flood the trace.
void cSystemBuilder::ParkCurrentCommand(const char* name)
{
    const sParameterLinkingCommand& command = CurrentCommand();
    std::set<std::uint64_t>& waiting = mParkedWaiting[name];
    if (waiting.empty())
        KV_TRACE("Can't find = %s. Links to \"%s\" wait until it is registered; the first: %s %d -> %s %d", name, name,
                 command.mSourcePath, command.mSourceMethod, command.mDestinationPath, command.mDestinationMethod);
    const std::uint64_t number = ++mParkedNumber;
    waiting.insert(waiting.end(), number);
    mParkedEnds[command.mSourcePath].insert(number);
    mParkedEnds[command.mDestinationPath].insert(number);
    mParked.emplace(number, sParkedLink{name, mQueue.front()});
    AbandonSeek();
    mState = eIdle;
    LeaveCurrentCommand();
}

// Removing a link that is still waiting means it is not to be made at all.
bool cSystemBuilder::CancelParkedLink(const char* name, const sParameterLinkingCommand& removal)
{
    auto waiting = mParkedWaiting.find(name);
    if (waiting == mParkedWaiting.end())
        return false;
    for (std::uint64_t number : waiting->second)
    {
        const sParameterLinkingCommand& command = mParked.at(number).mLink.mCommand;
        if (command.mSourceMethod != removal.mSourceMethod ||
            command.mDestinationMethod != removal.mDestinationMethod ||
            std::strcmp(command.mSourcePath, removal.mSourcePath) != 0 ||
            std::strcmp(command.mDestinationPath, removal.mDestinationPath) != 0)
            continue;
        KV_TRACE("Waiting link %s -> %s cancelled by its removal", removal.mSourcePath, removal.mDestinationPath);
        TakeParkedLink(number);
        CountFinishedCommand();
        return true;
    }
    return false;
}

cSystemBuilder::sQueuedLink cSystemBuilder::TakeParkedLink(std::uint64_t number)
{
    auto parked = mParked.find(number);
    if (parked == mParked.end())
        return {};
    const sQueuedLink link = parked->second.mLink;
    const sParameterLinkingCommand& command = link.mCommand;
    const auto leave = [number](std::unordered_map<std::string, std::set<std::uint64_t>>& table,
                                const std::string& name) {
        auto numbers = table.find(name);
        if (numbers == table.end())
            return;
        numbers->second.erase(number);
        if (numbers->second.empty())
            table.erase(numbers);
    };
    leave(mParkedEnds, command.mSourcePath);
    leave(mParkedEnds, command.mDestinationPath);
    leave(mParkedWaiting, parked->second.mWaitingFor);
    mParked.erase(parked);
    return link;
}

void cSystemBuilder::NameRegistered(const char* name)
{
    QMutexLocker lock(&mBuilderLock);
    mGoneNames.erase(name);
    if (mParked.empty())
        return;
    auto waiting = mParkedWaiting.find(name);
    if (waiting == mParkedWaiting.end())
        return;
    const std::set<std::uint64_t> numbers = waiting->second;
    KV_TRACE("\"%s\" registered: %d waiting link(s) resume", name, static_cast<int>(numbers.size()));
    const bool wasEmpty = mQueue.empty();
    for (std::uint64_t number : numbers)
        mQueue.push_back(TakeParkedLink(number));
    if (wasEmpty)
        StartIfIdle();
}

// A parked link that names a removed object would otherwise be made to
// whatever registers under that name next, beside the links the new object
// asks for itself.
std::vector<std::string> cSystemBuilder::GetParkedNames()
{
    QMutexLocker lock(&mBuilderLock);
    std::vector<std::string> names;
    for (const auto& waiting : mParkedWaiting)
        if (!waiting.second.empty())
            names.push_back(waiting.first);
    return names;
}

void cSystemBuilder::NameUnregistered(const char* name)
{
    QMutexLocker lock(&mBuilderLock);
    if (HostPartOfPath(name).empty())
        RememberGoneName(name);
    if (mParkedEnds.empty())
        return;
    auto named = mParkedEnds.find(name);
    if (named == mParkedEnds.end())
        return;
    const std::set<std::uint64_t> numbers = named->second;
    for (std::uint64_t number : numbers)
    {
        TakeParkedLink(number);
        CountFinishedCommand();
    }
    KV_TRACE("\"%s\" removed: %d waiting link(s) naming it dropped", name, static_cast<int>(numbers.size()));
}

void cSystemBuilder::RememberGoneName(const char* name)
{
    const std::uint64_t number = ++mGoneNumber;
    mGoneNames[name] = number;
    mGoneOrder.emplace_back(number, name);
    // A name registered again since it went, or gone again later, has an
    // entry of a newer number: its older entry leaves the order alone.
    while (mGoneOrder.size() > cGoneNamesKept)
    {
        const auto& oldest = mGoneOrder.front();
        auto gone = mGoneNames.find(oldest.second);
        if (gone != mGoneNames.end() && gone->second == oldest.first)
            mGoneNames.erase(gone);
        mGoneOrder.pop_front();
    }
}

void cSystemBuilder::ActionTick()
{
    QMutexLocker lock(&mBuilderLock);
    if (mQueue.empty() || mState == eIdle)
        return;
    const sParameterLinkingCommand& command = CurrentCommand();
    const char* sought = mState == eSeekingSource ? command.mSourcePath : command.mDestinationPath;
    ++mCommandTicks;
    if (HostPartOfPath(sought).empty())
    {
        // A local find is answered within a tick unless its answer was lost.
        if (IsSeekPending() && mCommandTicks >= mLocalResendTicks)
        {
            KV_ERR("No answer to the find for \"%s\" after %d ticks; seeking it again", sought, mCommandTicks);
            mCommandTicks = 0;
            AbandonSeek();
            ProcessEvent(eObjectNotFound, KVNet::cNoConnection, KVNet::cNoHandle);
        }
        return;
    }
    if (mCommandTicks >= mRemoteGiveUpTicks)
    {
        KV_UNIT_FAULT("Link given up after %d ticks, can't find = %s (later links to it in this batch are dropped)",
                      mCommandTicks, sought);
        ReportCurrentLinkAsAnError();
        mGivenUpNames.emplace_back(sought);
        AbandonSeek();
        if (mDelegate)
            mDelegate->LinkGivenUp(mGivenUpNames.back().c_str(), mNotFoundAnswered);
        DropCurrentCommand();
        return;
    }
    if (mRetryOnTick)
    {
        mRetryOnTick = false;
        ProcessEvent(eObjectNotFound, KVNet::cNoConnection, KVNet::cNoHandle);
    }
}

void cSystemBuilder::ReportCurrentLinkAsAnError()
{
    QMutexLocker lock(&mBuilderLock);
    if (mQueue.empty())
        return;
    const sParameterLinkingCommand& command = CurrentCommand();
    char lines[2][512];
    std::snprintf(lines[0], sizeof lines[0], "mSourcePath = %s, mDestinationPath = %s", command.mSourcePath,
                  command.mDestinationPath);
    std::snprintf(lines[1], sizeof lines[1],
                  "SourceParam: %d,  DestParam: %d,  Remove: %s,  Sync: %s,  Bidirect: %s,  DataGram: %s,",
                  command.mSourceMethod, command.mDestinationMethod, TrueFalse(command.mRemove),
                  TrueFalse(command.mSync), TrueFalse(command.mBidirectional), TrueFalse(command.mDatagram));
    // A link to another unit fails through that unit.
    const bool remote =
        !HostPartOfPath(command.mSourcePath).empty() || !HostPartOfPath(command.mDestinationPath).empty();
    for (const char* line : lines)
    {
        if (remote)
            KV_UNIT_FAULT("%s", line);
        else
            KV_ERR("%s", line);
    }
}

void cSystemBuilder::AbortAllLinksAndExitbusy()
{
    QMutexLocker lock(&mBuilderLock);
    mQueue.clear();
    mState = eIdle;
    mSourceConnectionId = mSourceHandle = KVNet::cNoHandle;
    mDestinationConnectionId = mDestinationHandle = KVNet::cNoHandle;
    mQueued = 0;
    mRetryOnTick = false;
    mErrorReported = false;
    mGivenUpNames.clear();
    mFindAheadScanned = 0;
    mParked.clear();
    mParkedWaiting.clear();
    mParkedEnds.clear();
    ExitBusy();
    AbandonSeek();
}

void cSystemBuilder::ConnectionTerminated(UWORD connectionId)
{
    const eConnectionTerminatedBehaviour behaviour =
        mDelegate ? mDelegate->GetConnectionTerminatedBehaviour(connectionId) : mDefaultBehaviour;
    if (behaviour == cConnectionTerminatedBehaviourDelegate::eAbortAll)
    {
        AbortAllLinksAndExitbusy();
        ForgetStaleAnswers(connectionId);
        return;
    }
    if (behaviour != cConnectionTerminatedBehaviourDelegate::eKeepWorking)
        return;

    QMutexLocker lock(&mBuilderLock);
    const char* closedHost = NetworkGetHostNameFromConnId(connectionId);
    if (!mQueue.empty() && mState != eIdle)
    {
        const sParameterLinkingCommand& command = CurrentCommand();
        const std::string sourceHost = HostPartOfPath(command.mSourcePath);
        const std::string destinationHost = HostPartOfPath(command.mDestinationPath);
        ClearObjectCache();
        if (closedHost && *closedHost)
        {
            if (!sourceHost.empty() && sourceHost == closedHost)
            {
                AbandonSeek();
                ObjectNotFound(command.mSourcePath, connectionId, KVNet::cNoHandle);
            }
            else if (!destinationHost.empty() && destinationHost == closedHost)
            {
                AbandonSeek();
                ObjectNotFound(command.mDestinationPath, connectionId, KVNet::cNoHandle);
            }
        }
    }
    // Nothing more will come over the closed connection.
    ForgetStaleAnswers(connectionId);
}

void cSystemBuilder::EnterBusy()
{
    mBusy = true;
}

void cSystemBuilder::ExitBusy()
{
    mBusy = false;
}

std::string HostPartOfPath(const char* path)
{
    const char* slash = std::strchr(path, '/');
    return slash ? std::string(path, slash - path) : std::string();
}

void sParameterLinkingCommand::SetSourcePath(const char* path)
{
    std::strncpy(mSourcePath, path, cPathSize - 1);
    mSourcePath[cPathSize - 1] = '\0';
}

void sParameterLinkingCommand::SetDestinationPath(const char* path)
{
    std::strncpy(mDestinationPath, path, cPathSize - 1);
    mDestinationPath[cPathSize - 1] = '\0';
}

sParameterLinkingCommand CreateLinkingCommand(const char* sourcePath, UWORD sourceMethod, const char* destinationPath,
                                              UWORD destinationMethod, bool bidirectional, UBYTE remove, UBYTE sync)
{
    sParameterLinkingCommand command;
    command.SetSourcePath(sourcePath);
    command.SetDestinationPath(destinationPath);
    command.mSourceMethod = sourceMethod;
    command.mDestinationMethod = destinationMethod;
    command.mBidirectional = bidirectional ? 1 : 0;
    command.mRemove = remove;
    command.mSync = sync;
    return command;
}

void CreateAssignmentsUtility(const char* sourcePath, UWORD sourceMethod, const char* destinationPath,
                              UWORD destinationMethod, bool bidirectional, UBYTE remove, UBYTE sync)
{
    if (!gSystemBuilder)
    {
        KV_ERR("No system builder for link %s -> %s", sourcePath, destinationPath);
        return;
    }
    gSystemBuilder->AddLinkCommandToList(
        CreateLinkingCommand(sourcePath, sourceMethod, destinationPath, destinationMethod, bidirectional, remove, sync),
        bidirectional);
}
