/*
 * Turns a soft setting into a soft control and picks the maker by the setting's function ID. Two
 * IDs go to the framework together with the name of the slot's manager, the others to the base
 * factory. The holder names its managers with the same ManagerName, so both sides agree on the
 * name for a type and index.
 */
#include "DedodUri/Core/cIPCtlrDedodUriSoftControlFactory.h"

#include "KVNet/Core/cTrace.h"

#include <cstdio>

cIPCtlrDedodUriSoftControlFactory::cIPCtlrDedodUriSoftControlFactory(eIPControllerManagerType type, UBYTE index,
                                                                     iIPCtlrFrameworkParts& framework)
    : mType(type)
    , mIndex(index)
    , mFramework(framework)
    , mBaseFactory(framework.CreateBaseSoftControlFactory())
{
}

cIPCtlrDedodUriSoftControlFactory::~cIPCtlrDedodUriSoftControlFactory() = default;

std::string cIPCtlrDedodUriSoftControlFactory::ManagerName(eIPControllerManagerType type, UBYTE index)
{
    char name[64];
    // The number is one above the index and padded to two digits: Fennix index 9 gives "DedodUri
    // Fennix Manager 10".
    std::snprintf(name, sizeof(name),
                  type == eIPControllerManagerFennix ? "DedodUri Fennix Manager %02d" : "DedodUri Lumbra Manager %02d",
                  index + 1);
    return name;
}

iSoftControl* cIPCtlrDedodUriSoftControlFactory::FromSoftSetting(const iSoftSetting* setting, UWORD number, bool isLED,
                                                                 iSoftLEDCallback* callback, const char* prefix,
                                                                 iSoftControlAssignmentHelpers* helpers)
{
    if (!setting)
    {
        KV_ERR("SoftSetting cannot be NULL");
        return nullptr;
    }
    const UBYTE function = setting->GetFunctionID();
    char name[128];
    // A null prefix becomes an empty string because %s needs a valid pointer. The base factory
    // gets the bare prefix, not this name.
    std::snprintf(name, sizeof(name), "%s Soft %s Control %d : Function ID %d", prefix ? prefix : "",
                  isLED ? "LED" : "Switch", number, function);
    const std::string managerName = ManagerName(mType, mIndex);

    switch (function)
    {
    case cLayerFunctionID:
        return mFramework.CreateLayerSoftControl(name, managerName.c_str(), *setting, number, isLED, callback);
    case cLCDViewFunctionID:
        return mFramework.CreateLCDViewSoftControl(name, managerName.c_str(), *setting, number, isLED, callback);
    default:
        // Without a base factory the result is null, so a caller has to expect that.
        return mBaseFactory ? mBaseFactory->FromSoftSetting(setting, number, isLED, callback, prefix, helpers)
                            : nullptr;
    }
}
