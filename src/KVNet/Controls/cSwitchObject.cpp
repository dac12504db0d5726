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
    const UBYTE value = mDriver->ReadSwitch();
    if (mFirstRead)
    {
        mFirstRead = false;
        mValue = value;
        return;
    }
    if (value == mValue)
        return;
    mValue = value;
    cKVNetMessage message(1);
    message.mConnectionId = KVNet::cNoConnection;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = M_SWITCH_VALUE;
    message.SetDataBufferUBYTE(0, value);
    InformOtherObjects(message);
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
        InformOtherObjects(message);
        break;
    case M_SWITCH_DELTA:
        if (RequirePayload(message, 2, "Switch delta") && mDriver)
            mDriver->WriteSwitchDelta(message.GetDataBufferSWORD(0));
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSwitchObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != M_SWITCH_VALUE)
    {
        KV_ERR("Method undefined at this level");
        return;
    }
    if (mFirstRead)
        ActionTick(); // samples the driver without sending
    SendUBYTE(connectionId, handle, destinationMethod, mValue);
}

void cSwitchObject::SetValue(UBYTE value)
{
    if (mDriver)
        mDriver->WriteSwitch(value);
    mValue = value;
}
