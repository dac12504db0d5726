#include "Surface/Core/Hardware/cSurfaceClockSettings.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <utility>

cSurfaceAESSampleRateSelector::cSurfaceAESSampleRateSelector(cNonVolatileStorageManager& storage,
                                                             iSurfaceAESSampleRateDriver* driver)
    : cNetObject(cObjectName, 1, false, false)
    , mDriver(driver)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSetting = static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    const bool valid = storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName());
    if (!valid || !IsValidSetting(*mSetting))
    {
        if (valid)
            KV_ERR("%s - stored setting %u is no sample rate, 96kHz loaded", GetName(), unsigned(*mSetting));
        *mSentinel1 = cFirstSentinel;
        *mSetting = eAESSampleRate96k;
        *mSentinel2 = cSecondSentinel;
    }
    if (mDriver)
        mDriver->SetAESSampleRateConfigByte(GetSetting());
}

cSurfaceAESSampleRateSelector::~cSurfaceAESSampleRateSelector()
{
    Unregister();
}

void cSurfaceAESSampleRateSelector::Store(eAESSampleRate setting)
{
    *mSetting = setting;
    if (mDriver)
        mDriver->SetAESSampleRateConfigByte(setting);
}

void cSurfaceAESSampleRateSelector::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case cRateMethod:
    {
        if (!RequirePayload(message, 1, "AES sample rate"))
            return;
        const UBYTE setting = message.GetDataBufferUBYTE(0);
        if (!IsValidSetting(setting))
        {
            KV_ERR("%s - invalid eAESSampleRate %d refused", GetName(), setting);
            return;
        }
        Store(static_cast<eAESSampleRate>(setting));
        InformOtherObjects(message);
        return;
    }
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cSurfaceAESSampleRateSelector::GetStatus(cKVNetMessage& request)
{
    PrepareReply(request, cStatusLength);
    mOutMessage.SetDataBufferUBYTE(0, cStatusVersion);
    mOutMessage.SetDataBufferUBYTE(1, static_cast<UBYTE>(GetSetting()));
    SyscallSendMessage(mOutMessage);
}

void cSurfaceAESSampleRateSelector::SetStatus(cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "AES sample rate status"))
        return;
    cKVNetReader in(message);
    const UBYTE version = in.Byte();
    if (version != cStatusVersion && version != cOldStatusVersion)
    {
        KV_ERR("cSurfaceAESSampleRateSelector - Mismatch version numbers");
        return;
    }
    if (!RequirePayload(message, cStatusLength, "AES sample rate status"))
        return;
    const UBYTE setting = in.Byte();
    if (!IsValidSetting(setting))
    {
        KV_ERR("%s - status with invalid eAESSampleRate %d refused", GetName(), setting);
        return;
    }
    if (setting == GetSetting())
        return;
    Store(static_cast<eAESSampleRate>(setting));
    InformSubscribersUBYTE(cRateMethod, setting);
}

void cSurfaceAESSampleRateSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                    UWORD sourceMethod)
{
    if (sourceMethod == cRateMethod)
        SendUBYTE(connectionId, handle, destinationMethod, static_cast<UBYTE>(GetSetting()));
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

cSurfaceSettingFollower::cSurfaceSettingFollower(const char* name, std::string sourcePath)
    : cNetObject(name, 1, false, false)
    , mSourcePath(std::move(sourcePath))
{
    CreateAssignments();
}

cSurfaceSettingFollower::~cSurfaceSettingFollower() = default;

void cSurfaceSettingFollower::CreateAssignments()
{
    CreateAssignmentsUtility(mSourcePath.c_str(), cValueMethod, GetName(), cValueMethod, false, 0, 1);
}

void cSurfaceSettingFollower::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != cValueMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (RequirePayload(message, 1, GetName()))
        Follow(message.GetDataBufferUBYTE(0));
}

static_assert(cSurfaceAESSampleRateSelector::cRateMethod == cSurfaceSettingFollower::cValueMethod,
              "the SRC bypass follows the AES rate at the method its values arrive on");

cSurfaceDigitalSampleRateController::cSurfaceDigitalSampleRateController(iSurfaceAESOutSRCDriver* driver)
    : cSurfaceSettingFollower(cObjectName, cSurfaceAESSampleRateSelector::cObjectName)
    , mDriver(driver)
{
}

cSurfaceDigitalSampleRateController::~cSurfaceDigitalSampleRateController()
{
    Unregister();
}

void cSurfaceDigitalSampleRateController::Follow(UBYTE value)
{
    if (mDriver)
        mDriver->EnableAESOutSRC(value != eAESSampleRate96k);
}

cSurfaceClockSourceSync::cSurfaceClockSourceSync(iSurfaceClockSourceDriver* driver, const char* enginePrefix)
    : cSurfaceSettingFollower(cObjectName, std::string(enginePrefix ? enginePrefix : "") + cEngineObjectName)
    , mDriver(driver)
{
}

cSurfaceClockSourceSync::~cSurfaceClockSourceSync()
{
    Unregister();
}

void cSurfaceClockSourceSync::Follow(UBYTE value)
{
    if (mDriver)
        mDriver->SetClkConfigByte(value);
}

cSurfaceWordClockOutSync::cSurfaceWordClockOutSync(iSurfaceWordClockOutDriver* driver, const char* enginePrefix)
    : cSurfaceSettingFollower(cObjectName, std::string(enginePrefix ? enginePrefix : "") + cEngineObjectName)
    , mDriver(driver)
{
}

cSurfaceWordClockOutSync::~cSurfaceWordClockOutSync()
{
    Unregister();
}

void cSurfaceWordClockOutSync::Follow(UBYTE value)
{
    if (mDriver)
        mDriver->SetWordClkOutConfigByte(value);
}
