/*
 * Carries a side-chain source between the touch screen and the network. SetChannel emits nothing
 * itself: it sends two bytes to the object's own handle, and EntrypointMessage treats them like a
 * source that came in over the link. There the signal is emitted and the message is passed on to
 * other objects, so local and remote choices take the same path.
 */
#include "ZEMQtGUIComponents/Controls/cSideChainSelectQObject.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"

#include <string>

namespace SideChainSelectQObjectTrace
{
const char* const cSideChainSelectSource = "ZEMQtGUIComponents/SideChainSelectQObject";
}

cSideChainSelectQObject::cSideChainSelectQObject(QObject* parent, const char* name)
    : QObject(parent)
    , cNetObject(name, 1, false, false)
{
    // A queued connection can carry the key only if Qt's meta-type system knows the type.
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
}

cSideChainSelectQObject::~cSideChainSelectQObject()
{
    cSyscallPollLocker lock;
    // Unregisters while this class's EntrypointMessage is still in place; the base classes are
    // taken down once this body ends.
    Unregister();
}

void cSideChainSelectQObject::LinkToChannelSelector(bool compressor)
{
    using namespace SideChainSelectQObjectTrace;
    std::string sourcePath;
    {
        cSyscallPollLocker lock;
        cSurfaceDiscovery* discovery = cSurfaceDiscovery::InstanceIfCreated();
        const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
        if (!surface)
        {
            DebugErrTrace(cSideChainSelectSource, __LINE__, __PRETTY_FUNCTION__,
                          "%s - no surface discovery object, not linked", GetName());
            // Nothing tries again later, so the caller has to repeat the call once a surface is
            // there.
            return;
        }
        // The prefix is copied into a string while the lock is held, so making the link needs
        // neither the lock nor the surface object.
        sourcePath = std::string(surface->GetHostPrefix()) + cChannelSelectorName;
    }
    ParameterLink::Make({{ParameterLink::AtMethod(sourcePath, compressor ? cCompressorSideChainSourceMethod
                                                                         : cGateSideChainSourceMethod),
                          ParameterLink::AtMethod(GetName(), cSourceMethod), true, ParameterLink::cSync}},
                        ParameterLink::cLink);
}

void cSideChainSelectQObject::SetChannel(sChannelStripKey key)
{
    cKVNetMessage message(cSourceLength);
    message.mConnectionId = KVNet::cLocalConnection;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = cSourceMethod;
    // Type first, then number: EntrypointMessage reads the bytes back in this order.
    message.SetDataBufferUBYTE(0, UBYTE(key.mType));
    message.SetDataBufferUBYTE(1, key.mNumber);
    SyscallSendMessage(message);
}

void cSideChainSelectQObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != cSourceMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A short payload would report and forward a channel nobody chose.
    if (!RequirePayload(message, cSourceLength, GetName()))
    {
        return;
    }
    cKVNetReader in(message);
    // Read in a statement of its own, because C++ does not fix the order in which constructor
    // arguments in parentheses are evaluated, and two reads there could swap type and number.
    const auto type = eChannelStripType(in.Byte());
    const sChannelStripKey key(type, in.Byte());
    emit NetworkSelectedSource(key);
    InformOtherObjects(message);
}
