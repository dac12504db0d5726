/*
 * Keeps one latching flag in battery-backed memory and hands it to the talkback switch driver. The
 * constructor claims and checks the memory, then pushes the flag to the driver. A latching message
 * stores the new value, pushes it and then tells the other objects, while UpdateNewObject answers
 * a single asker with the stored byte.
 */
#include "Surface/Core/Hardware/cTalkbackSettings.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"

cTalkbackSettings::cTalkbackSettings(cNonVolatileStorageManager& storage, iTalkbackSwitchDriver* driver)
    : cNetObject(cName, 1, false, false)
    , mDriver(driver)
{
    auto* firstGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mLatching = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    auto* secondGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // Wrong guards mean the memory holds no flag of this object yet, so latching becomes the
    // default. The flag is written before the guards that vouch for it.
    if (!storage.AreSentinelsCorrect(firstGuard, cFirstSentinel, secondGuard, cSecondSentinel, cName))
    {
        *mLatching = 1;
        *firstGuard = cFirstSentinel;
        *secondGuard = cSecondSentinel;
    }
    else if (*mLatching > 1)
    {
        // Good guards around a byte such as 7 also end in latching, because the flag may only be 0
        // or 1.
        KV_ERR("%s: stored flag %d unreadable - latching", cName, *mLatching);
        *mLatching = 1;
    }
    SetTalkBackSwitchLatchingState();
}

cTalkbackSettings::~cTalkbackSettings()
{
    Unregister();
}

void cTalkbackSettings::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != cLatchingMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.mLength < 1)
    {
        KV_ERR("%s: latching flag without its byte - ignored", cName);
        return;
    }
    *mLatching = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    SetTalkBackSwitchLatchingState();
    InformOtherObjects(message);
}

void cTalkbackSettings::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == cLatchingMethod)
        SendUBYTE(connectionId, handle, destinationMethod, *mLatching);
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cTalkbackSettings::SetTalkBackSwitchLatchingState()
{
    if (mDriver)
        mDriver->SetTalkbackSwitchDriverLatching(IsLatching());
    else
        KV_TRACE("mSwitchLEDUSBDriver is NULL");
}
