#include "ZEMCommon/cGigaVOQOptionCard.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"

#include <cstdio>
#include <string>

namespace
{
std::string GigaVOQMACObjectName(UBYTE portNumber)
{
    char name[80];
    std::snprintf(name, sizeof name, GigaVOQProtocol::cMACNameFormat, portNumber + 1);
    return name;
}
} // namespace

cPortBGigaVOQMACAddressNetObject::cPortBGigaVOQMACAddressNetObject(cPortBPlusGigaVOQ* driver, UBYTE portNumber)
    : cNetObject(GigaVOQMACObjectName(portNumber).c_str(), 1, false, false)
    , mDriver(driver)
{
}

cPortBGigaVOQMACAddressNetObject::~cPortBGigaVOQMACAddressNetObject()
{
    Unregister();
}

void cPortBGigaVOQMACAddressNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != GigaVOQProtocol::P_MAC_ADDRESS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!RequirePayload(message, GigaVOQProtocol::cMACLength, GetName()))
        return;
    if (!cYKBoxIdentificationBase::MayChangeSettings(message, GetName(), "MAC address"))
        return;
    tGigaVOQMacAddress mac;
    cKVNetReader in(message);
    in.Bytes(mac.data(), GigaVOQProtocol::cMACLength);
    mDriver->StoreMacAddress(mac);
}

void cPortBGigaVOQMACAddressNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                       UWORD sourceMethod)
{
    if (sourceMethod != GigaVOQProtocol::P_MAC_ADDRESS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = destinationMethod;
    mOutMessage.SetLength(GigaVOQProtocol::cMACLength);
    const tGigaVOQMacAddress& mac = mDriver->GetMacAddress();
    for (int i = 0; i < GigaVOQProtocol::cMACLength; ++i)
        mOutMessage.SetDataBufferUBYTE(i, mac[std::size_t(i)]);
    SyscallSendMessage(mOutMessage);
}

cPortBPlusGigaVOQ::cPortBPlusGigaVOQ(cUSBManager* manager, UBYTE address, UBYTE select, UBYTE portNumber,
                                     const char* statusName)
    : cOptionCardDriverBase(manager, select)
    , cGigaVOQBase(statusName)
    , mAddress(address)
    , mPortNumber(portNumber)
{
    AddDriver(cBusPort, cKickInterval);
}

cPortBPlusGigaVOQ::~cPortBPlusGigaVOQ()
{
    delete mMACObject;
    RemoveDriver();
}

void cPortBPlusGigaVOQ::CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portNumber)
{
    if (!mMACObject)
        mMACObject = new cPortBGigaVOQMACAddressNetObject(this, mPortNumber);
}

void cPortBPlusGigaVOQ::StoreMacAddress(const tGigaVOQMacAddress& mac)
{
    std::copy(mac.rbegin(), mac.rend(), mMacAddress.begin());
    mMacWriteRequested = true;
}

bool cPortBPlusGigaVOQ::USBSetup()
{
    // The program register is written once; the card then rests.
    if (mStep != 0)
        return false;
    WriteFrame(SlotBoardFrame(mAddress, OptionCardFrame::cProgramRegister, {cProgramRegisterValue}),
               "ProgRegSPITransaction");
    return true;
}

void cPortBPlusGigaVOQ::USBReturn()
{
    if (mStep == 0)
        mStep = 1;
}
