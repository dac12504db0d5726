#include "ZEMCommon/cPortBAdapter.h"

#include "ZEMCommon/OptionCardSettings.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "ZEMCommon/cMADIOptionCardDriver.h"
#include "ZEMCommon/cVOQOptionCardDriver.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "KVNet/Core/cTrace.h"

cPortBAdapter::cPortBAdapter(cUSBManager* manager, UBYTE address, UBYTE select, UBYTE settingsIndex)
    : cOptionCardDriverBase(manager, select)
    , mAddress(address)
{
    AddDriver(cBusPort, 0);
    USBStart();
    mOptionCardId = OptionCardSettings::ReadCardId(settingsIndex);
}

cPortBAdapter::~cPortBAdapter()
{
    delete mCardDriver;
    RemoveDriver();
}

void cPortBAdapter::SetupCard()
{
    switch (mOptionCardId)
    {
    case OptionCardProtocol::cIdEthersound:
    case OptionCardProtocol::cIdEthersoundB:
        mCardDriver = new cEthersoundOptionCardDriver(mManager, mSelect);
        return;
    case OptionCardProtocol::cIdVOQ:
        mCardDriver = new cVOQOptionCardDriver(mManager, mSelect);
        return;
    case OptionCardProtocol::cIdMADI:
        mCardDriver = new cMADIOptionCardDriver(mManager, mSelect);
        mCardDriver->SetupCard();
        return;
    case OptionCardProtocol::cIdRUX:
        KV_ERR("Option card NYI, mOptionCardId = 0x%X", unsigned(mOptionCardId));
        return;
    case OptionCardProtocol::cIdDante:
        mCardDriver = new cDanteOptionCardDriver(mManager, mSelect);
        return;
    case OptionCardProtocol::cIdWaves:
    case OptionCardProtocol::cIdWavesB:
        mCardDriver = new cWavesOptionCardDriver(mManager, mSelect);
        return;
    default:
        return;
    }
}

void cPortBAdapter::CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portNumber)
{
    if (mCardDriver)
        mCardDriver->CreateNetObjects(storage, portNumber);
}

cNetObject* cPortBAdapter::GetNetObject() const
{
    return mCardDriver ? mCardDriver->GetNetObject() : nullptr;
}

void cPortBAdapter::SetRecallFilter(bool safe)
{
    if (mCardDriver)
        mCardDriver->SetRecallFilter(safe);
}

bool cPortBAdapter::USBSetup()
{
    if (!mProgramRegisterPending)
        return false;
    SetupProgReg();
    return true;
}

void cPortBAdapter::SetupProgReg()
{
    WriteFrame(SlotBoardFrame(mAddress, OptionCardFrame::cProgramRegister, {0xFF}),
               "void cPortBAdapter::SetupProgReg()");
    mProgramRegisterPending = false;
}

void cPortBAdapter::USBReturn()
{
    // The card's id always comes from the settings; no read is requested.
    if (!mIdReadPending || !mDevice)
        return;
    UBYTE reply[2] = {};
    if (mDevice->Read(reply, 2) == 2)
    {
        mOptionCardId = reply[1];
        mIdRead = true;
    }
    mIdReadPending = false;
}
