/*
 * Keeps one order flag and passes it between the network and the form. An arriving channel order
 * and a global change both go through StoreChannelPEQComp, which emits the signal, while
 * SetChannelPEQComp sends without emitting, so a form that sets the order gets no signal back from
 * that call.
 */
#include "TouchScreen/Core/NetObjects/cProcessingOrderingNetObject.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"

cProcessingOrderingNetObject::cProcessingOrderingNetObject(QObject* parent)
    : QObject(parent)
    , cNetObject(cObjectName, cNumberOfParameters, false, false)
{
}

cProcessingOrderingNetObject::~cProcessingOrderingNetObject()
{
    Unregister();
}

void cProcessingOrderingNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_CHANNEL_ORDER)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!RequirePayload(message, 1, "Processing order"))
        return;
    StoreChannelPEQComp(UBYTEToBool(message.GetDataBufferUBYTE(0)));
}

void cProcessingOrderingNetObject::SetChannelPEQComp(bool PEQComp)
{
    mPEQComp = PEQComp;
    cSyscallPollLocker lock;
    InformSubscribersUBYTE(P_CHANNEL_ORDER, BoolToUBYTE(PEQComp));
}

void cProcessingOrderingNetObject::StoreChannelPEQComp(bool PEQComp)
{
    mPEQComp = PEQComp;
    emit PEQCompOrderingChanged(PEQComp);
}

void cProcessingOrderingNetObject::SetGlobalPEQComp(bool PEQComp)
{
    {
        // This lock ends with the block, so slots called directly by the signal below do not run
        // under it.
        cSyscallPollLocker lock;
        InformSubscribersUBYTE(P_GLOBAL_ORDER, BoolToUBYTE(PEQComp));
    }
    StoreChannelPEQComp(PEQComp);
}
