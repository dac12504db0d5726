/*
 * Hands a new time in seconds since 1970 to the USB driver and tells subscribers that it changed,
 * without putting the time in the notice.
 */
#include "DedodUri/Core/Engine/cDateTimeManager.h"

#include "DedodUri/Core/Engine/cDateTimeUSBDriver.h"

cDateTimeManager::cDateTimeManager(const char* name, cUSBManager* bus)
    : cNetObject(name, 1, false, false)
    , mDriver(new cDateTimeUSBDriver(bus))
{
}

cDateTimeManager::~cDateTimeManager()
{
    // Comes before the delete, as the message handler uses mDriver.
    Unregister();
    delete mDriver;
}

void cDateTimeManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == cSetDateTimeMethod)
    {
        // The time is read as four bytes; a refused message neither sets the clock nor informs
        // anyone.
        if (!RequirePayload(message, 4, "Set date and time"))
            return;
        mDriver->SetDateTime(message.GetDataBufferULONG(0));
        InformOtherObjectsOfDateTimeChange();
        return;
    }
    if (message.mMethod == cDateTimeChangedParameter)
    {
        InformOtherObjectsOfDateTimeChange();
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cDateTimeManager::InformOtherObjectsOfDateTimeChange()
{
    cKVNetMessage notice(0);
    notice.mConnectionId = KVNet::cNoConnection;
    notice.mDestination = KVNet::cNoHandle;
    notice.mSource = GetHandle();
    notice.mMethod = cDateTimeChangedParameter;
    InformOtherObjects(notice);
}

void cDateTimeManager::StoreDateTime(ULONG secondsSince1970)
{
    // Unlike the message path, this sends no change notice to subscribers.
    mDriver->SetDateTime(secondsSince1970);
}
