/*
 * Keeps one width and one mode for two neighbouring input channels and relays changes between
 * clients and the two audio objects. Each value has three parameters: the client's, the left
 * object's and the right object's. A message on the client or left parameter is stored and sent
 * out on the other two, while one on the right parameter is only compared with the stored value.
 * The assignments made in the constructor link the object parameters in both directions, so both
 * informs and object changes travel over them.
 */
#include "DedodUri/Core/EQ/cStereoImageIntermediate.h"

#include "DedodUri/Core/AudioCore/cAudioCoreName.h"
#include "DedodUri/Core/EQ/cStereoImage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

namespace
{
constexpr const char* cStereoImageObjectName = StereoImageProtocol::cInputChannelNamePattern;
}

cStereoImageIntermediate::cStereoImageIntermediate(const char* name, UBYTE leftInput)
    : cNetObject(name, cNumberOfParameters, false, false)
    , mLeftInput(leftInput)
{
    // Each object with its pair of front-end parameters, both ways; the
    // syncs hand the left object's values to the front end first, then put
    // the right object in step with them.
    const cAudioCoreName left(cStereoImageObjectName, leftInput + 1);
    // Object names count channels from 1 and leftInput counts from 0, so leftInput 4 links the
    // objects of channels 5 and 6.
    const cAudioCoreName right(cStereoImageObjectName, leftInput + 2);
    CreateAssignmentsUtility(left, cStereoImage::P_WIDTH, name, P_LEFT_WIDTH, true, 0, 1);
    CreateAssignmentsUtility(left, cStereoImage::P_MODE, name, P_LEFT_MODE, true, 0, 1);
    CreateAssignmentsUtility(right, cStereoImage::P_WIDTH, name, P_RIGHT_WIDTH, true, 0, 1);
    CreateAssignmentsUtility(right, cStereoImage::P_MODE, name, P_RIGHT_MODE, true, 0, 1);
}

cStereoImageIntermediate::~cStereoImageIntermediate()
{
    Unregister();
}

void cStereoImageIntermediate::Inform(UWORD method, UWORD value, UWORD length)
{
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(length);
    // A width travels as a two-byte word and a mode as one byte. The cast below loses nothing for
    // a mode, because mMode is a UBYTE before it is widened for this call.
    if (length == 2)
        mOutMessage.SetDataBufferUWORD(0, value);
    else
        mOutMessage.SetDataBufferUBYTE(0, static_cast<UBYTE>(value));
    InformOtherObjects(mOutMessage);
}

void cStereoImageIntermediate::InformWidth(UWORD method)
{
    Inform(method, mWidth, 2);
}

void cStereoImageIntermediate::InformMode(UWORD method)
{
    Inform(method, mMode, 1);
}

void cStereoImageIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    const bool width =
        message.mMethod == P_WIDTH || message.mMethod == P_LEFT_WIDTH || message.mMethod == P_RIGHT_WIDTH;
    const bool mode = message.mMethod == P_MODE || message.mMethod == P_LEFT_MODE || message.mMethod == P_RIGHT_MODE;
    if (!width && !mode)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The cases below read the buffer without a check of their own, so the length is settled here.
    // A width message with one byte is refused: it is neither stored nor passed on.
    if (!message.Covers(0, width ? 2 : 1))
    {
        KV_ERR("%s - parameter %d needs %d bytes, got %d: refused", GetName(), message.mMethod - PARAMETER_BASE,
               width ? 2 : 1, message.mLength);
        return;
    }
    switch (message.mMethod)
    {
    case P_WIDTH:
        // Stored before the informs, which send mWidth and not the content of the message.
        mWidth = message.GetDataBufferUWORD(0);
        InformWidth(P_LEFT_WIDTH);
        InformWidth(P_RIGHT_WIDTH);
        break;
    case P_MODE:
        mMode = message.GetDataBufferUBYTE(0);
        InformMode(P_LEFT_MODE);
        InformMode(P_RIGHT_MODE);
        break;
    // The left object leads, so its value becomes the pair's. A left width of 60 sets mWidth to
    // 60, goes out on P_WIDTH and P_RIGHT_WIDTH, and then on P_LEFT_WIDTH itself after the switch.
    case P_LEFT_WIDTH:
        mWidth = message.GetDataBufferUWORD(0);
        InformWidth(P_WIDTH);
        InformWidth(P_RIGHT_WIDTH);
        break;
    case P_LEFT_MODE:
        mMode = message.GetDataBufferUBYTE(0);
        InformMode(P_MODE);
        InformMode(P_RIGHT_MODE);
        break;
    case P_RIGHT_WIDTH:
        // The right object follows the front end; one that drifts is put back.
        if (message.GetDataBufferUWORD(0) != mWidth)
            InformWidth(P_RIGHT_WIDTH);
        break;
    // As with the width, mMode is not written here, so a mode set on the right object alone does
    // not become the pair's mode.
    case P_RIGHT_MODE:
        if (message.GetDataBufferUBYTE(0) != mMode)
            InformMode(P_RIGHT_MODE);
        break;
    default:
        break;
    }
    // The client and left cases inform only on the other two parameters; this call serves the
    // subscribers of the parameter the message came in on.
    InformOtherObjects(message);
}

void cStereoImageIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P_WIDTH:
        SendUWORD(connectionId, handle, destinationMethod, mWidth);
        return;
    case P_MODE:
        SendUBYTE(connectionId, handle, destinationMethod, mMode);
        return;
    // A new subscriber to an object-side parameter gets no start value, only an error trace.
    case P_LEFT_WIDTH:
    case P_LEFT_MODE:
    case P_RIGHT_WIDTH:
    case P_RIGHT_MODE:
        KV_ERR("No one should sync to this parameter");
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
}
