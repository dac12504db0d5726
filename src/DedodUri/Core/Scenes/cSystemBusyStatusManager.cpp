#include "DedodUri/Core/Scenes/cSystemBusyStatusManager.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

cSystemBusyStatusManager::cSystemBusyStatusManager()
    : cNetObject(cObjectName, cNumberOfParameters, true, false)
{
}

cSystemBusyStatusManager::~cSystemBusyStatusManager()
{
    Unregister();
}

void cSystemBusyStatusManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_BUSY_REPORT:
        SystemBuilderBusyUpdated(message);
        break;
    case P_BUSY_STATUS:
        // A unit's status while linked to it: passed on as it came.
        InformOtherObjects(message);
        break;
    case P_MANUAL_BUSY:
        ManualBusyRequested(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSystemBusyStatusManager::SystemBuilderBusyUpdated(const cKVNetMessage& message)
{
    if (!RequirePayload(message, cReportLength, "Busy report"))
        return;
    if (message.mConnectionId >= cNumberOfConnections)
    {
        KV_ERR("Busy report from connection %d refused: no such connection", message.mConnectionId);
        return;
    }
    const UWORD connection = message.mConnectionId;
    cKVNetReader in(message);
    mConnectionBusy[connection] = in.Byte() != 0;
    mDeviceKind[connection] = in.Byte();
    UpdateBusyAndNotify();
}

void cSystemBusyStatusManager::ManualBusyRequested(const cKVNetMessage& message)
{
    if (!RequirePayload(message, cManualBusyLength, "Manual busy"))
        return;
    // A shorter request never cuts a running period short.
    const UWORD count = message.GetDataBufferUWORD(0);
    if (count > mManualBusyCount)
    {
        mManualBusyCount = count;
        UpdateBusyAndNotify();
    }
    InformOtherObjects(message);
}

void cSystemBusyStatusManager::UpdateBusyAndNotify()
{
    WriteBusyStatus(KVNet::cNoConnection, KVNet::cNoHandle, P_BUSY_STATUS);
    InformOtherObjects(mOutMessage);
}

void cSystemBusyStatusManager::WriteBusyStatus(UWORD connectionId, UWORD handle, UWORD method)
{
    bool busy = mManualBusyCount != 0;
    int reporters = 0;
    for (int connection = 0; connection < cNumberOfConnections; ++connection)
    {
        if (mDeviceKind[connection] == 0)
            continue;
        ++reporters;
        busy = busy || mConnectionBusy[connection];
    }
    mSystemBusy = busy;

    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(UWORD(cStatusHeaderLength + cStatusEntryLength * reporters));
    mOutMessage.SetDataBufferUBYTE(0, UBYTE(reporters));
    mOutMessage.SetDataBufferUBYTE(1, busy ? 1 : 0);
    int offset = cStatusHeaderLength;
    for (int connection = 0; connection < cNumberOfConnections; ++connection)
    {
        if (mDeviceKind[connection] == 0)
            continue;
        mOutMessage.SetDataBufferUBYTE(offset, UBYTE(connection));
        mOutMessage.SetDataBufferUBYTE(offset + 1, mConnectionBusy[connection] ? 1 : 0);
        mOutMessage.SetDataBufferUBYTE(offset + 2, UBYTE(mDeviceKind[connection]));
        offset += cStatusEntryLength;
    }
}

void cSystemBusyStatusManager::ActionTick()
{
    if (mManualBusyCount == 0)
        return;
    if (--mManualBusyCount == 0)
        UpdateBusyAndNotify();
}

void cSystemBusyStatusManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P_BUSY_STATUS:
        WriteBusyStatus(connectionId, handle, destinationMethod);
        SyscallSendMessage(mOutMessage);
        break;
    case P_MANUAL_BUSY:
        SendUWORD(connectionId, handle, destinationMethod, mManualBusyCount);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        break;
    }
}

void cSystemBusyStatusManager::ConnectionTerminated(UWORD connectionId)
{
    cNetObject::ConnectionTerminated(connectionId);
    UnsetConnectionId(connectionId);
}

void cSystemBusyStatusManager::UnsetConnectionId(UWORD connectionId)
{
    if (connectionId >= cNumberOfConnections)
    {
        KV_ERR("Connection %d is not a connection id - ignored", connectionId);
        return;
    }
    // A reporter whose last word was "not busy" stays listed.
    if (!mConnectionBusy[connectionId])
        return;
    mConnectionBusy[connectionId] = false;
    mDeviceKind[connectionId] = 0;
    UpdateBusyAndNotify();
}
