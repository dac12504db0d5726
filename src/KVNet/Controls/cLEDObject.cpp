/*
 * Keeps the last received byte, which decides whether the next one is relayed and is what a new
 * subscriber is sent.
 */
#include "KVNet/Controls/cLEDObject.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cLEDBaseDriver.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

cLEDObject::cLEDObject(const char* name, cLEDBaseDriver* driver)
    : cNetObject(name, cLEDParameters, false, false)
    , mDriver(driver)
{
}

cLEDObject::~cLEDObject()
{
    Unregister();
}

void cLEDObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != M_LED_VALUE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!RequirePayload(message, 1, "LED value"))
        return;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    // The stored value starts at 0, so a first 0 reaches the driver but is not relayed; 5, 5, 7 is
    // relayed as 5, 7.
    if (value != mValue)
    {
        InformOtherObjects(message);
        mValue = value;
    }
    if (mDriver)
        mDriver->WriteLed(value);
}

void cLEDObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != M_LED_VALUE)
    {
        KV_ERR("Method undefined at this level");
        return;
    }
    // Answers from the stored byte, without asking the driver.
    SendUBYTE(connectionId, handle, destinationMethod, mValue);
}
