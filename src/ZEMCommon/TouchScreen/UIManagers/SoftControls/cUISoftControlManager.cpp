#include "ZEMCommon/TouchScreen/UIManagers/SoftControls/cUISoftControlManager.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSoftSettingFactory.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <QMutexLocker>

#include <vector>

namespace
{
UWORD UISoftSwitchMethod(UWORD index)
{
    return cUISoftControlManager::SwitchMethod(index);
}

UWORD UISoftLEDMethod(UWORD index)
{
    return cUISoftControlManager::LEDMethod(index);
}
}

cUISoftControlManager::cUISoftControlManager(const char* name, const std::string& surfacePrefix)
    : cNetObject(name, cNumberOfParameters, true, false)
    , mFactory(std::make_unique<cSurfaceSoftSettingFactory>())
{
    setObjectName(QString::fromUtf8(name));
    qRegisterMetaType<UWORD>("UWORD");
    mSwitches.mMethod = UISoftSwitchMethod;
    mLEDs.mLED = true;
    mLEDs.mMethod = UISoftLEDMethod;
    for (sKind* kind : {&mSwitches, &mLEDs})
        for (auto& setting : kind->mSettings)
            setting = std::make_unique<cUnusedSoftSetting>(eRGBLEDOff);
    const std::string controls = UnitObjectName::Join(surfacePrefix, SoftKeysProtocol::cManagerName);
    if (controls.empty())
        return;
    // The surface's switch settings, then its LED settings, each on ours.
    for (UWORD method = SwitchMethod(0); method < SwitchMethod(cNumberOfParameters); ++method)
        ParameterLink::Make(
            {{ParameterLink::AtMethod(controls, UWORD(method - SwitchMethod(0) + SoftKeysProtocol::P_SWITCH_SETTING)),
              ParameterLink::AtMethod(GetName(), method), true, ParameterLink::cSync}},
            ParameterLink::cLink);
}

cUISoftControlManager::~cUISoftControlManager()
{
    Unregister();
}

bool cUISoftControlManager::InRange(const sKind& kind, UWORD index)
{
    if (index < cNumberOfSoftKeys)
        return true;
    if (kind.mLED)
        KV_ERR("Soft LED index %d greater than total number of soft switches %d", int(index), int(cNumberOfSoftKeys));
    else
        KV_ERR("Soft switch index %d greater than total number of soft switches %d", int(index),
               int(cNumberOfSoftKeys));
    return false;
}

std::unique_ptr<cSoftSetting> cUISoftControlManager::Get(const sKind& kind, UWORD index) const
{
    if (!InRange(kind, index))
        return nullptr;
    QMutexLocker lock(&mSettingsLock);
    return std::unique_ptr<cSoftSetting>(kind.mSettings[index]->CreateNewCopy());
}

std::unique_ptr<cSoftSetting> cUISoftControlManager::GetSoftSwitchSetting(UWORD index) const
{
    return Get(mSwitches, index);
}

std::unique_ptr<cSoftSetting> cUISoftControlManager::GetSoftLEDSetting(UWORD index) const
{
    return Get(mLEDs, index);
}

bool cUISoftControlManager::Set(sKind& kind, UWORD index, const cSoftSetting* setting)
{
    if (!InRange(kind, index))
        return false;
    if (!setting)
    {
        KV_ERR("No soft setting given for index %d", int(index));
        return false;
    }
    QMutexLocker lock(&mSettingsLock);
    std::unique_ptr<cSoftSetting>& stored = kind.mSettings[index];
    if (!(*stored != *setting))
        return false;
    stored.reset(setting->CreateNewCopy());
    Signal(kind, index);
    return true;
}

void cUISoftControlManager::SetSoftSwitchSetting(UWORD index, const cSoftSetting* setting)
{
    if (Set(mSwitches, index, setting))
        Q_EMIT SwitchSettingChanged(index);
}

void cUISoftControlManager::SetSoftLEDSetting(UWORD index, const cSoftSetting* setting)
{
    if (Set(mLEDs, index, setting))
        Q_EMIT LEDSettingChanged(index);
}

void cUISoftControlManager::Signal(sKind& kind, UWORD index)
{
    if (!InRange(kind, index))
        return;
    QMutexLocker lock(&mSendLock);
    if (!kind.mQueue.contains(index))
        kind.mQueue.append(index);
    mSendPending = true;
}

void cUISoftControlManager::SignalSwitchSettingChangesToNetwork(UWORD index)
{
    Signal(mSwitches, index);
}

void cUISoftControlManager::SignalLEDSettingChangesToNetwork(UWORD index)
{
    Signal(mLEDs, index);
}

void cUISoftControlManager::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= SwitchMethod(0) && method < SwitchMethod(cNumberOfSoftKeys))
    {
        const UWORD index = UWORD(method - SwitchMethod(0));
        if (NewSetting(mSwitches, index, message))
            Q_EMIT SwitchSettingChanged(index);
    }
    else if (method >= LEDMethod(0) && method < LEDMethod(cNumberOfSoftKeys))
    {
        const UWORD index = UWORD(method - LEDMethod(0));
        if (NewSetting(mLEDs, index, message))
            Q_EMIT LEDSettingChanged(index);
    }
    else
        cNetObject::EntrypointMessage(message);
}

bool cUISoftControlManager::NewSetting(sKind& kind, UWORD index, cKVNetMessage& message)
{
    std::unique_ptr<cSoftSetting> received(mFactory->FromKVNetMessage(message));
    if (!received)
    {
        // Traced by the factory; what was stored stays, nothing is relayed.
        KV_ERR("Soft setting for method 0x%04X not read", int(message.mMethod));
        return false;
    }
    bool replaced = false;
    {
        QMutexLocker lock(&mSettingsLock);
        std::unique_ptr<cSoftSetting>& stored = kind.mSettings[index];
        if (*stored != *received)
        {
            stored = std::move(received);
            replaced = true;
        }
    }
    InformOtherObjects(message);
    return replaced;
}

void cUISoftControlManager::SendQueued(sKind& kind)
{
    while (!kind.mQueue.isEmpty())
    {
        const UWORD index = kind.mQueue.takeFirst();
        cKVNetMessage packed;
        kind.mSettings[index]->SetLengthAndPackMessage(packed);
        std::vector<UBYTE> bytes;
        bytes.reserve(packed.mLength);
        for (int offset = 0; offset < packed.mLength; ++offset)
            bytes.push_back(packed.GetDataBufferUBYTE(offset));
        InformSubscribersBytes(kind.mMethod(index), bytes);
    }
}

// Tries the settings lock, then the send lock (the setters' order), and
// waits for neither: a busy lock leaves the queues to a later tick.
void cUISoftControlManager::ActionTick()
{
    if (!mSendPending || !mSettingsLock.tryLock())
        return;
    if (!mSendLock.tryLock())
    {
        mSettingsLock.unlock();
        return;
    }
    SendQueued(mSwitches);
    SendQueued(mLEDs);
    mSendPending = false;
    mSendLock.unlock();
    mSettingsLock.unlock();
}
