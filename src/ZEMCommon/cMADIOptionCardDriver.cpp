#include "ZEMCommon/cMADIOptionCardDriver.h"

#include "ZEMCommon/cMADIOptionCardStatus.h"
#include "KVNet/Core/cTrace.h"

cMADIOptionCardDriver::cMADIOptionCardDriver(cUSBManager* manager, UBYTE select)
    : cOptionCardDriverBase(manager, select)
{
    AddDriver(cBusPort, 0);
}

cMADIOptionCardDriver::~cMADIOptionCardDriver()
{
    delete mStatusObject;
    RemoveDriver();
}

void cMADIOptionCardDriver::UpdateConfiguration()
{
    mConfiguration = UBYTE((mSyncSource & 0x03) | (mEnableRedundant ? 0x04 : 0) | ((mAuxBNCMode & 0x03) << 3));
    mUpdatePending = true;
}

bool cMADIOptionCardDriver::SetSyncSource(UBYTE source)
{
    if (source > eMADILastSyncSource)
    {
        KV_ERR("Invalid MADI Sync Source %d", int(source));
        return false;
    }
    mSyncSource = source;
    UpdateConfiguration();
    return true;
}

void cMADIOptionCardDriver::SetEnableRedundant(bool on)
{
    mEnableRedundant = on;
    UpdateConfiguration();
}

bool cMADIOptionCardDriver::SetAuxBNCMode(UBYTE mode)
{
    if (mode > eMADILastAuxBNCMode)
    {
        KV_ERR("Invalid MADI Aux BNC Mode %d", int(mode));
        return false;
    }
    mAuxBNCMode = MADICommon::KeptAuxBNCMode(mode);
    UpdateConfiguration();
    return true;
}

void cMADIOptionCardDriver::SetInputRoutingByte(UBYTE routing)
{
    mInputRouting = routing;
    mUpdatePending = true;
}

void cMADIOptionCardDriver::SetMADIRxConfig(const sMADIRxConfig& config, UBYTE link)
{
    mRxConfig[link == 0 ? 0 : 1] = config;
    mUpdatePending = true;
}

sMADIStatus cMADIOptionCardDriver::GetMADIStatus(UBYTE link)
{
    if (link != 0)
        return mStatus[1];
    mUpdatePending = true;
    return mStatus[0];
}

void cMADIOptionCardDriver::SetupCard()
{
    USBStart();
}

void cMADIOptionCardDriver::CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portNumber)
{
    if (!mStatusObject)
        mStatusObject = new cMADIOptionCardStatus(storage, this, portNumber);
}

cNetObject* cMADIOptionCardDriver::GetNetObject() const
{
    return mStatusObject;
}

void cMADIOptionCardDriver::SetRecallFilter(bool safe)
{
    if (mStatusObject)
        mStatusObject->SetRecallFilter(safe);
}

bool cMADIOptionCardDriver::USBSetup()
{
    if (!mUpdatePending)
        return false;
    mUpdatePending = false;
    for (int link = 0; link < 2; ++link)
        mRxConfigBytes[link] = MADICommon::MADIRxConfigToUBYTE(mRxConfig[link]);
    return true;
}

void cMADIOptionCardDriver::USBReturn()
{
    // The card's status is never read in this system.
    mStatus[0] = MADICommon::ULONGToMADIStatus(0);
    mStatus[1] = MADICommon::ULONGToMADIStatus(0);
}
