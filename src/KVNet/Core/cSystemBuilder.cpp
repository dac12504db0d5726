#include "cSystemBuilder.h"

#include "cNetworkLayer.h"
#include "cRegistryRouter.h"
#include "cSyscall.h"
#include "cTrace.h"

#include <cstring>
#include <string>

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

constexpr int cInformListLength = 10;

const char* TrueFalse(UBYTE flag)
{
    return flag ? "True" : "False";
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
    QMutexLocker lock(&mBuilderLock);
    ++mQueued;
    ++mRequested;
    const bool wasEmpty = mQueue.empty();
    mQueue.push_back(command);
    mQueue.back().mBidirectional = bidirectional ? 1 : 0;
    if (!wasEmpty)
        return;
    if (mState != eIdle)
    {
        KV_ERR("Empty linking list but not idle");
        return;
    }
    ClearObjectCache();
    EnterBusy();
    NextLinkingCommand();
}

void cSystemBuilder::NextLinkingCommand()
{
    mCommandTicks = 0;
    mRetryOnTick = false;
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
        if (mQueue.front().mRemove)
            RemoveLink();
        else
            MakeLink();
        mQueue.pop_front();
        mErrorReported = false;
        FinishCurrentCommand();
        break;
    }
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
    {
        if (givenUp != name)
            continue;
        // A local object may have been built since.
        return !HostPartOfPath(name).empty() || !gRegistryRouter ||
               gRegistryRouter->LookupHandle(name) == KVNet::cNoHandle;
    }
    return false;
}

void cSystemBuilder::FindSource()
{
    if (!mQueue.empty())
        SeekObject(mQueue.front().mSourcePath);
}

void cSystemBuilder::FindDestination()
{
    if (!mQueue.empty())
        SeekObject(mQueue.front().mDestinationPath);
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

void cSystemBuilder::SendInformListMessage(UWORD method, UWORD toConnection, UWORD toHandle,
                                           UWORD subscriberConnection, UWORD subscriberHandle,
                                           UWORD destinationMethod, UWORD sourceMethod, UBYTE sync)
{
    const sParameterLinkingCommand& command = mQueue.front();
    mOutMessage.mConnectionId = toConnection;
    mOutMessage.mDestination = toHandle;
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(cInformListLength);
    mOutMessage.SetDataBufferUWORD(0, subscriberConnection);
    mOutMessage.SetDataBufferUWORD(2, subscriberHandle);
    mOutMessage.SetDataBufferUWORD(4, destinationMethod);
    mOutMessage.SetDataBufferUWORD(6, sourceMethod);
    mOutMessage.SetDataBufferUBYTE(8, command.mDatagram);
    mOutMessage.SetDataBufferUBYTE(9, sync);
    SyscallSendMessage(mOutMessage);
}

void cSystemBuilder::MakeLink()
{
    const sParameterLinkingCommand& command = mQueue.front();
    SendInformListMessage(M_OBJECT_ADD_TO_INFORM_LIST, mSourceConnectionId, mSourceHandle, mDestinationConnectionId,
                          mDestinationHandle, command.mDestinationMethod, command.mSourceMethod, command.mSync);
    if (command.mBidirectional)
        SendInformListMessage(M_OBJECT_ADD_TO_INFORM_LIST, mDestinationConnectionId, mDestinationHandle,
                              mSourceConnectionId, mSourceHandle, command.mSourceMethod, command.mDestinationMethod,
                              0);
    --mQueued;
    ++mMade;
}

void cSystemBuilder::RemoveLink()
{
    const sParameterLinkingCommand& command = mQueue.front();
    SendInformListMessage(M_OBJECT_REMOVE_FROM_INFORM_LIST, mSourceConnectionId, mSourceHandle,
                          mDestinationConnectionId, mDestinationHandle, command.mDestinationMethod,
                          command.mSourceMethod, 0);
    if (command.mBidirectional)
        SendInformListMessage(M_OBJECT_REMOVE_FROM_INFORM_LIST, mDestinationConnectionId, mDestinationHandle,
                              mSourceConnectionId, mSourceHandle, command.mSourceMethod, command.mDestinationMethod,
                              0);
    --mQueued;
    ++mMade;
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

void cSystemBuilder::DropCurrentCommand()
{
    mState = eIdle;
    if (mQueued)
        --mQueued;
    ++mMade;
    mQueue.pop_front();
    mErrorReported = false;
    FinishCurrentCommand();
}

void cSystemBuilder::ObjectNotFound(const char* name, UWORD connectionId, UWORD handle)
{
    if (mQueue.empty())
        return;
    const sParameterLinkingCommand& command = mQueue.front();
    if (command.mNotFoundHandler)
    {
        command.mNotFoundHandler(command, name, connectionId, handle);
        DropCurrentCommand();
        return;
    }
    if (WasGivenUp(name))
    {
        DropCurrentCommand();
        return;
    }
    if (!mErrorReported)
    {
        KV_ERR("Can't find = %s", name);
        ReportCurrentLinkAsAnError();
        mErrorReported = true;
    }
    if (command.mRemove)
    {
        DropCurrentCommand();
        return;
    }
    // Seek again on the next tick rather than at once: an unregistered name
    // must not keep the message pump busy.
    mRetryOnTick = true;
}

void cSystemBuilder::ActionTick()
{
    QMutexLocker lock(&mBuilderLock);
    if (mQueue.empty() || mState == eIdle)
        return;
    const sParameterLinkingCommand& command = mQueue.front();
    const char* missing = mState == eSeekingSource ? command.mSourcePath : command.mDestinationPath;
    const int giveUpTicks = HostPartOfPath(missing).empty() ? mLocalGiveUpTicks : mRemoteGiveUpTicks;
    if (++mCommandTicks >= giveUpTicks)
    {
        KV_ERR("Link given up after %d ticks, can't find = %s (later links to it in this batch are dropped)",
               mCommandTicks, missing);
        ReportCurrentLinkAsAnError();
        mGivenUpNames.emplace_back(missing);
        AbandonSeek();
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
    const sParameterLinkingCommand& command = mQueue.front();
    KV_ERR("mSourcePath = %s, mDestinationPath = %s", command.mSourcePath, command.mDestinationPath);
    KV_ERR("SourceParam: %d,  DestParam: %d,  Remove: %s,  Sync: %s,  Bidirect: %s,  DataGram: %s,",
           command.mSourceMethod, command.mDestinationMethod, TrueFalse(command.mRemove), TrueFalse(command.mSync),
           TrueFalse(command.mBidirectional), TrueFalse(command.mDatagram));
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
        const sParameterLinkingCommand& command = mQueue.front();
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
