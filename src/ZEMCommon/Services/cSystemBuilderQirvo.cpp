#include "ZEMCommon/Services/cSystemBuilderQirvo.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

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
    QMutexLocker lock(&mBusyLock);
    mBusyMessage.mConnectionId = connectionId;
    mBusyMessage.mDestination = handle;
    mBusyMessage.mSource = GetHandle();
    mBusyMessage.mMethod = destinationMethod;
    mBusyMessage.SetLength(cBusyStateLength);
    mBusyMessage.SetDataBufferUBYTE(0, mBusyState.load() ? 1 : 0);
    mBusyMessage.SetDataBufferUBYTE(1, mDevice);
    SyscallSendMessage(mBusyMessage);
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
