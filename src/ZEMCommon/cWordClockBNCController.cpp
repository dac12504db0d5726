#include "ZEMCommon/cWordClockBNCController.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Hardware/cUSBManager.h"

cWordClockBNCController::cWordClockBNCController(cUSBManager* bus, const char* name, UBYTE pin,
                                                 cNonVolatileStorageManager& storage)
    : cByteStatusObject(name, 1, false, false)
    , mBus(bus)
    , mPin(pin)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mDirection = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName()))
        *mDirection = 1;
    *mDirection = *mDirection ? 1 : 0;
    *mSentinel1 = cFirstSentinel;
    *mSentinel2 = cSecondSentinel;
    SetWordClockBNCDirection();
}

cWordClockBNCController::~cWordClockBNCController()
{
    Unregister();
}

void cWordClockBNCController::SetWordClockBNCDirection()
{
    if (mBus)
        mBus->USBSetPortPin(mPin, !GetDirection());
}

void cWordClockBNCController::SetDirection(bool direction)
{
    *mDirection = direction ? 1 : 0;
    SetWordClockBNCDirection();
}

void cWordClockBNCController::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case cDirectionMethod:
        if (!RequirePayload(message, 1, "Word clock BNC direction"))
            return;
        SetDirection(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
    {
        UBYTE direction = 0;
        if (!ReadByteStatus(message, "Word clock BNC status", "cWordClockBNCController - Mismatch version numbers",
                            direction))
            return;
        SetDirection(UBYTEToBool(direction));
        InformSubscribersUBYTE(cDirectionMethod, BoolToUBYTE(GetDirection()));
        return;
    }
    case M_ALL_GET_CURRENT_STORE:
        ReplyByteStatus(message, BoolToUBYTE(GetDirection()));
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cWordClockBNCController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod == cDirectionMethod)
        SendUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(GetDirection()));
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
