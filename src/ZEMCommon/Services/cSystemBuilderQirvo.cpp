#include "ZEMCommon/Services/cSystemBuilderQirvo.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Core/sSubscribeRecord.h"

#include <string>

namespace
{
constexpr int cBuilderHandleCacheSize = 40;
}

cSystemBuilderQirvo::cSystemBuilderQirvo(eSystemBusyDevice device, cConnectionTerminatedBehaviourDelegate* delegate)
    : cSystemBuilder(cObjectName, 1, false, cBuilderHandleCacheSize,
                     cConnectionTerminatedBehaviourDelegate::eKeepWorking, delegate)
    , mDevice(device)
    , mBusyMessage(cBusyStateLength)
{
}

cSystemBuilderQirvo::~cSystemBuilderQirvo()
{
    Unregister();
}

void cSystemBuilderQirvo::EnterBusy()
{
    cSystemBuilder::EnterBusy();
    InformBusyState(true);
}

void cSystemBuilderQirvo::ExitBusy()
{
    cSystemBuilder::ExitBusy();
    InformBusyState(false);
}

void cSystemBuilderQirvo::SendBusyStateMessage()
{
    cSyscallPollLocker dispatch;
    InformBusyState(mBusyState.load());
}

void cSystemBuilderQirvo::InformBusyState(bool busy)
{
    QMutexLocker lock(&mBusyLock);
    mBusyState = busy;
    mBusyMessage.mConnectionId = KVNet::cNoConnection;
    mBusyMessage.mDestination = KVNet::cNoHandle;
    mBusyMessage.mSource = GetHandle();
    mBusyMessage.mMethod = cBusyStateMethod;
    mBusyMessage.SetLength(cBusyStateLength);
    mBusyMessage.SetDataBufferUBYTE(0, busy ? 1 : 0);
    mBusyMessage.SetDataBufferUBYTE(1, mDevice);
    InformOtherObjects(mBusyMessage);
}

void cSystemBuilderQirvo::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != cBusyStateMethod)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendBusyReport(connectionId, handle, destinationMethod, mBusyState.load(), mDevice);
}

void cSystemBuilderQirvo::SendBusyReport(UWORD connectionId, UWORD handle, UWORD method, bool busy,
                                         eSystemBusyDevice device)
{
    QMutexLocker lock(&mBusyLock);
    mBusyMessage.mConnectionId = connectionId;
    mBusyMessage.mDestination = handle;
    mBusyMessage.mSource = GetHandle();
    mBusyMessage.mMethod = method;
    mBusyMessage.SetLength(cBusyStateLength);
    mBusyMessage.SetDataBufferUBYTE(0, busy ? 1 : 0);
    mBusyMessage.SetDataBufferUBYTE(1, device);
    SyscallSendMessage(mBusyMessage);
}

void cSystemBuilderQirvo::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != M_OBJECT_REMOVE_FROM_INFORM_LIST)
    {
        cSystemBuilder::EntrypointMessage(message);
        return;
    }
    // A busy status manager keeps the last report it heard from each
    // connection until that connection ends. Taken off the list while this
    // builder was busy (the link to the program's own manager is undone as a
    // connection to a unit starts, often behind other links), it would never
    // hear the end of that busy spell and would count the system busy from
    // then on, holding every show recall. So the manager taken off is told,
    // after every report it was sent, that this builder no longer reports to
    // it: not busy, from no device, which takes the builder off its list.
    sSubscribeRecord removed;
    cKVNetReader reader(message);
    const bool whole = removed.ReadRemoval(reader);
    const int listedBefore = GetNumberOfInformListItems(cBusyStateMethod);
    cSystemBuilder::EntrypointMessage(message);
    if (whole && removed.mSourceMethod == cBusyStateMethod &&
        GetNumberOfInformListItems(cBusyStateMethod) < listedBefore)
        SendBusyReport(removed.mConnectionId, removed.mHandle, removed.mDestinationMethod, false,
                       eSystemBusyDeviceNone);
}

void cSystemBuilderQirvo::ConnectionTerminated(UWORD connectionId)
{
    {
        QMutexLocker lock(&mBusyLock);
        cNetObject::ConnectionTerminated(connectionId);
    }
    cSystemBuilder::ConnectionTerminated(connectionId);
}

void cSystemBuilderQirvo::CreateAssignments(const char* hostPrefix, UBYTE remove)
{
    const std::string destination = std::string(hostPrefix ? hostPrefix : "") + cBusyStatusManagerName;
    AddLinkCommandToList(CreateLinkingCommand(GetName(), cBusyStateMethod, destination.c_str(),
                                              cBusyStatusManagerMethod, false, remove, 1),
                         false);
}
