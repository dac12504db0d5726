#include "DedodUri/Core/Hardware/cPSUStatusMonitor.h"

#include "AES-Standards/ParameterConversions.h"

cPSUStatusMonitor::cPSUStatusMonitor()
    : cNetObject("Tarvex PSU Status", 2, false, false)
{
}

cPSUStatusMonitor::~cPSUStatusMonitor()
{
    Unregister();
}

void cPSUStatusMonitor::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != cSupply1Method && message.mMethod != cSupply2Method)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!RequirePayload(message, 1, "PSU power-good flag"))
        return;
    mPowerGood[message.mMethod - cSupply1Method] = UBYTEToBool(message.GetDataBufferUBYTE(0));
    InformOtherObjects(message);
}

void cPSUStatusMonitor::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == cSupply1Method || sourceMethod == cSupply2Method)
        SendUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(mPowerGood[sourceMethod - cSupply1Method]));
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
