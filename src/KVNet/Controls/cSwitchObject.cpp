/*
 * Keeps one byte in step between a driver and the network. Ticks sample the driver and send
 * changes; received values are written to the driver, stored and relayed. The last writer of a
 * non-zero value is remembered, so that the driver can be told if it vanishes without writing 0.
 */
#include "KVNet/Controls/cSwitchObject.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cSwitchBaseDriver.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

cSwitchObject::cSwitchObject(const char* name, cSwitchBaseDriver* driver, bool scanned)
    : cNetObject(name, cSwitchParameters, scanned, false)
    , mDriver(driver)
{
}

cSwitchObject::~cSwitchObject()
{
    Unregister();
}

void cSwitchObject::ActionTick()
{
    if (!mDriver)
        return;
    // A read that found a change is followed by another: a driver may hold
    // a second change (a tap's release) for the next read.
    if (mRestsWhenUnchanged && !mLastReadChanged && !TakeWake() && !mDriver->WantsEveryRead())
    {
        RestFromTicks();
        return;
    }
    // A wake is not taken on a tick that follows a change, so it is left for a later one.
    mLastReadChanged = Sample();
}

bool cSwitchObject::Sample()
{
    const UBYTE value = mDriver->ReadSwitch();
    // The first read only sets the starting point: a switch already on at start is not reported as
    // a change.
    if (mFirstRead)
    {
        mFirstRead = false;
        mValue = value;
        return false;
    }
    if (value == mValue)
        return false;
    mValue = value;
    cKVNetMessage message(1);
    message.mConnectionId = KVNet::cNoConnection;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = M_SWITCH_VALUE;
    message.SetDataBufferUBYTE(0, value);
    InformOtherObjects(message);
    return true;
}

void cSwitchObject::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_SWITCH_VALUE:
        if (!RequirePayload(message, 1, "Switch value"))
            return;
        if (mDriver)
            mDriver->WriteSwitch(message.GetDataBufferUBYTE(0));
        mValue = message.GetDataBufferUBYTE(0);
        // A 0 ends the hold whoever writes it, and a later non-zero write makes its sender the new
        // holder.
        mWriterHolds = mValue != 0;
        mWriterConnection = message.mConnectionId;
        mWriterHandle = message.mSource;
        // The driver may read back other than it was written (a value its
        // control cannot show): the next tick sends what it shows.
        WakeTicks();
        InformOtherObjects(message);
        break;
    case M_SWITCH_DELTA:
        // A delta is neither stored nor relayed; if it changes what the driver reads, sampling
        // sends the new value.
        if (RequirePayload(message, 2, "Switch delta") && mDriver)
            mDriver->WriteSwitchDelta(message.GetDataBufferSWORD(0));
        break;
    case M_OBJECT_DELETED:
        // Connection and handle must both match, since the same handle can occur on another
        // connection.
        if (mWriterHolds && message.mConnectionId == mWriterConnection && message.mSource == mWriterHandle)
            LetGoOfWriter();
        cNetObject::EntrypointMessage(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSwitchObject::ConnectionTerminated(UWORD connectionId)
{
    if (mWriterHolds && connectionId == mWriterConnection)
        LetGoOfWriter();
    cNetObject::ConnectionTerminated(connectionId);
}

void cSwitchObject::LetGoOfWriter()
{
    // Cleared first, so a deletion followed by the end of its connection tells the driver once.
    // The stored value is kept, so the next read finds the driver's release as a change and sends
    // it.
    mWriterHolds = false;
    if (mDriver)
        mDriver->WriterGone();
    WakeTicks();
}

void cSwitchObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != M_SWITCH_VALUE)
    {
        KV_ERR("Method undefined at this level");
        return;
    }
    // A subscriber arriving before the first tick would otherwise get the initial 0 instead of the
    // driver's state.
    if (mFirstRead)
        Sample(); // without sending
    SendUBYTE(connectionId, handle, destinationMethod, mValue);
}

void cSwitchObject::SetValue(UBYTE value)
{
    if (mDriver)
        mDriver->WriteSwitch(value);
    // Storing the written value makes the next read send nothing unless the driver shows something
    // else.
    mValue = value;
    WakeTicks();
}
