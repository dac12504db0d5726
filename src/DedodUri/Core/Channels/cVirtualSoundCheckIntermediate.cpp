/*
 * Mirrors the channel mapper's sound check switch for one input, or for a stereo pair with the
 * left input in charge. Assignments made at construction link the mapper's switches to the two
 * parameters here. A message on the first parameter updates the stored switch and is passed on,
 * while a differing one on the partner parameter is answered with the stored value.
 */
#include "DedodUri/Core/Channels/cVirtualSoundCheckIntermediate.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

cVirtualSoundCheckIntermediate::cVirtualSoundCheckIntermediate(const char* name, UBYTE input, bool stereo)
    : cNetObject(name, cNumberOfParameters, false, false)
    , mInput(input)
    , mStereo(stereo)
{
    // For a stereo pair starting at input 4, the mapper's switches 4 and 5 are linked.
    const UWORD mapperSwitch = UWORD(cMapperFirstSwitch + input);
    CreateAssignmentsUtility(ChannelMapperProtocol::cName, mapperSwitch, name, P_SWITCH, true, 0, 1);
    if (stereo)
        CreateAssignmentsUtility(ChannelMapperProtocol::cName, UWORD(mapperSwitch + 1), name, P_PARTNER_SWITCH, true, 0,
                                 1);
}

cVirtualSoundCheckIntermediate::~cVirtualSoundCheckIntermediate()
{
    Unregister();
}

// The message names no connection or destination handle, and carries the stored switch whichever
// method is given.
void cVirtualSoundCheckIntermediate::InformSwitch(UWORD method)
{
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(1);
    mOutMessage.SetDataBufferUBYTE(0, BoolToUBYTE(mSwitch));
    InformOtherObjects(mOutMessage);
}

void cVirtualSoundCheckIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_SWITCH && message.mMethod != P_PARTNER_SWITCH)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cKVNetReader reader(message);
    const bool value = UBYTEToBool(reader.Byte());
    // Dropping equal values ends the exchange: after the left switch goes to 1, a right input that
    // reports 1 needs no answer, while one that reports 0 is sent 1 again.
    if (!reader.Complete(GetName()) || value == mSwitch)
        return;
    if (message.mMethod == P_SWITCH)
    {
        // Stored before anything is sent, because InformSwitch reads mSwitch.
        mSwitch = value;
        // Every subscriber but the sender hears the new switch; the partner
        // input hears it whoever sent it.
        InformOtherObjects(message);
        InformSwitch(P_PARTNER_SWITCH);
        return;
    }
    // The right input went its own way: put it back in step with the left.
    InformSwitch(P_PARTNER_SWITCH);
}

void cVirtualSoundCheckIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                     UWORD sourceMethod)
{
    if (sourceMethod == P_SWITCH)
        SendUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(mSwitch));
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
