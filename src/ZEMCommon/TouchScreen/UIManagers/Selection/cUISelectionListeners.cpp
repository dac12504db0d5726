/*
 * Translates between the surface's messages and the selection holder. Incoming payloads are
 * checked for length, turned into channels or plain values and passed to a setter of the holder;
 * methods not handled here go to the base class. In the other direction SelectChannel informs the
 * linked objects first and then sets the holder through the same lookup an echo would use.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Selection/cUISelectionListeners.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

namespace BSM = BankSwitcherManagerProtocol;

// Before C++17 a static constexpr array whose address is used, as when it is passed as a name,
// needs a definition outside the class.
constexpr char cUIChannelSelectListener::cObjectName[];
constexpr char cUIChannelMapperListener::cObjectName[];

namespace
{
// The payload's bytes, or false with a trace when it is shorter.
bool HasBytes(const cNetObject& object, const cKVNetMessage& message, int bytes)
{
    // Longer payloads pass and their extra bytes are ignored. SelectChannel itself sends three
    // bytes on a method that needs only two here.
    if (message.mLength >= bytes)
        return true;
    KV_ERR("%s - Method %d with %d bytes, %d expected: refused", object.GetName(), int(message.mMethod),
           int(message.mLength), bytes);
    return false;
}
}

cUIChannelSelectListener::cUIChannelSelectListener(iUISelectionHolder* holder, const std::string& surfacePrefix)
    : cNetObject(cObjectName, cNumberOfParameters, false, false)
    , mHolder(holder)
{
    const std::string manager = UnitObjectName::Join(surfacePrefix, BSM::cName);
    // A refused prefix gives no name: nothing to link.
    if (manager.empty())
        return;
    using ParameterLink::AtMethod;
    const auto from = [&](BSM::eParameter parameter) { return AtMethod(manager, BSM::Method(parameter)); };
    ParameterLink::Make(
        {
            {from(BSM::P_SELECTED_CHANNEL), AtMethod(GetName(), cSelectedChannelMethod)},
            {from(BSM::P_SELECTED_MIX), AtMethod(GetName(), cMixChannelMethod)},
            {from(BSM::P_LAST_STRIP), AtMethod(GetName(), cSelectedStripMethod)},
            {from(BSM::P_SPILL_CHANNEL), AtMethod(GetName(), cSpillChannelMethod), false},
        },
        ParameterLink::cLink);
}

cUIChannelSelectListener::~cUIChannelSelectListener()
{
    // Done here rather than left to the base, so that no message is dispatched to this class once
    // its part of the object is gone.
    Unregister();
}

// Byte 0 is the strip type and byte 1 the number, so the caller must have checked for two bytes.
// The channel is looked up anew for each message because it depends on the current configuration;
// a key that names none passes null on to the setter.
cChannel* cUIChannelSelectListener::Lookup(const cKVNetMessage& message) const
{
    const sChannelStripKey key(eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1));
    return mHolder->GetSelectionChannel(key);
}

void cUIChannelSelectListener::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case cSelectedChannelMethod:
        if (HasBytes(*this, message, 2))
            mHolder->SetCurrentlySelectedChannel(Lookup(message));
        return;
    case cMixChannelMethod:
        if (HasBytes(*this, message, 2))
            mHolder->SetCurrentMixChannel(Lookup(message));
        return;
    // Carries a position, not a channel key: strip, bank and layer in that order, with no lookup.
    case cSelectedStripMethod:
        if (HasBytes(*this, message, 3))
            mHolder->SetCurrentlySelectedStrip(message.GetDataBufferUBYTE(0), eBank(message.GetDataBufferUBYTE(1)),
                                               message.GetDataBufferUBYTE(2));
        return;
    // The type is tested before any lookup because "none" needs no number. A lone byte 9 clears
    // the spill channel, bytes 3 and 12 look up type 3, number 12, and a lone byte 3 is refused by
    // the second check.
    case cSpillChannelMethod:
        if (!HasBytes(*this, message, 1))
            return;
        if (message.GetDataBufferUBYTE(0) == cNoSpillChannelType)
            mHolder->SetCurrentSpillChannel(nullptr);
        else if (HasBytes(*this, message, 2))
            mHolder->SetCurrentSpillChannel(Lookup(message));
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cUIChannelSelectListener::SelectChannel(sChannelStripKey key)
{
    cKVNetMessage message(3);
    message.mConnectionId = KVNet::cNoConnection;
    message.mDestination = KVNet::cNoHandle;
    message.mSource = GetHandle();
    message.mMethod = cSelectedChannelMethod;
    message.SetLength(3);
    message.SetDataBufferUBYTE(0, UBYTE(key.mType));
    message.SetDataBufferUBYTE(1, key.mNumber);
    message.SetDataBufferUBYTE(2, 0);
    {
        // The scope ends before the holder is called, so whatever reacts to the holder's change
        // does not hold up the message pump.
        cSyscallPollLocker lock;
        InformOtherObjects(message);
    }
    // At once: the surface's echo then finds the same channel, and the
    // holder emits nothing for it.
    mHolder->SetCurrentlySelectedChannel(mHolder->GetSelectionChannel(key));
}

cUIChannelMapperListener::cUIChannelMapperListener(iUISelectionHolder* holder)
    : cNetObject(cObjectName, 1, false, false)
    , mHolder(holder)
{
}

cUIChannelMapperListener::~cUIChannelMapperListener()
{
    Unregister();
}

void cUIChannelMapperListener::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != cTalkbackMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // An empty payload is traced and leaves the talkback state as it was.
    if (HasBytes(*this, message, 1))
        mHolder->SetTalkbackState(UBYTEToBool(message.GetDataBufferUBYTE(0)));
}
