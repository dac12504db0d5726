/*
 * Settles at construction which surface encoder an application's controls use, and lets widgets
 * through to the base class only when there is one. An empty encoder name is the single sign for
 * "no encoder", and connecting and disconnecting both test it.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Protocol/ScreenSelectKeysProtocol.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

namespace ExternalControllerManagerNames
{
// The prefix is copied into a string while the lock is held, so the result does not depend on the
// discovery object afterwards.
std::string CurrentSurfacePrefix(const iUIStyles& styles)
{
    cSyscallPollLocker lock;
    const cSurfaceDiscovery* discovery = styles.SurfaceDiscoveryIfMade();
    const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return surface ? std::string(surface->GetHostPrefix()) : std::string();
}

// The encoder an application of this type lends to its controls.
std::string EncoderName(eAppType appType, const std::string& prefix)
{
    // There is no default case, so a compiler can warn about an enumerator left out. A value
    // outside the enumeration falls through to the trace and gets no encoder.
    switch (appType)
    {
    case APP_TYPE_PROCESSING:
        return UnitObjectName::Join(prefix, ScreenSelectKeysProtocol::cProcessingTFTRotaryName);
    case APP_TYPE_SETTINGS:
    case APP_TYPE_UNIFIED:
    case APP_TYPE_VANTOR:
        return UnitObjectName::Join(prefix, ScreenSelectKeysProtocol::cSettingsTFTRotaryName);
    case APP_TYPE_EXTERNAL:
        return std::string();
    }
    KV_ERR("Unknown touch screen app type");
    return std::string();
}
} // namespace ExternalControllerManagerNames

// The prefix is read once, here. A surface discovered later does not change the name already made.
cExternalControllerManager::cExternalControllerManager(eAppType appType, const iUIStyles& styles)
    : cExternalControllerManager(appType, ExternalControllerManagerNames::CurrentSurfacePrefix(styles))
{
}

cExternalControllerManager::cExternalControllerManager(eAppType appType, const std::string& surfacePrefix)
    : mAppType(appType)
    , mEncoderName(ExternalControllerManagerNames::EncoderName(appType, surfacePrefix))
{
}

cExternalControllerManager::~cExternalControllerManager() = default;

void cExternalControllerManager::ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter,
                                               UWORD RangeParameter,
                                               cExternalControllerManagerInterface::eControlType ControlType)
{
    // An external screen has no encoder; nor does a name that could not be
    // made (traced when it was made): nothing is ever attached.
    if (mEncoderName.empty())
        return;
    // The qualified call is needed: an unqualified one would call this method again without end.
    cExternalControllerManagerBase::ConnectWidget(Object, ObjectName, ValueParameter, RangeParameter, ControlType);
}

void cExternalControllerManager::DisconnectWidget(QObject* Object)
{
    // Mirrors the test in ConnectWidget: without an encoder nothing was handed to the base, so
    // there is nothing to detach.
    if (mEncoderName.empty())
        return;
    cExternalControllerManagerBase::DisconnectWidget(Object);
}
