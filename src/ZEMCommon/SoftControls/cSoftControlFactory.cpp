/*
 * Turns a soft setting into the control object for one key or LED. The setting's function number
 * picks the case, a run-time cast confirms that the setting has the class this control takes, and
 * the control is built under a name holding its index and function. FromSoftSetting ends in an
 * unused control when no case matches or the cast fails, so a caller with valid arguments still
 * gets an object. The IP controller keys take the separate static path of CreateIPCtlrKey, which
 * works with a manager name instead of the helpers. Nothing is stored here between calls.
 */
#include "cSoftControlFactory.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/SoftControls/cSoftControl.h"
#include "ZEMCommon/SoftControls/cTapTempoSoftControl.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"

#include <cstdio>

namespace SoftControlFactoryDetail
{
// The setting as the kind its function needs, or null (traced) when it is
// another kind.
template<typename tSetting>
const tSetting* SettingAs(const cSoftSetting& setting)
{
    // The function number and the class of a setting are separate facts, so the class is tested at
    // run time. Casting a pointer gives null on a mismatch, where casting a reference would throw.
    const auto* kind = dynamic_cast<const tSetting*>(&setting);
    if (!kind)
        KV_ERR("Setting of function %d is not of its function's kind", int(setting.GetFunction()));
    return kind;
}
} // namespace SoftControlFactoryDetail

void cSoftControlFactoryBase::MakeControlName(char* buffer, int size, const char* nameRoot, bool ledPosition,
                                              UWORD index, int function)
{
    // With root "Desk", index 3, an LED and function 19 this gives "Desk Soft LED Control 3 :
    // Function ID 19". A null root leaves the text starting with a space. snprintf cuts to size
    // and terminates.
    std::snprintf(buffer, size_t(size), "%s Soft %s Control %d : Function ID %d", nameRoot ? nameRoot : "",
                  ledPosition ? "LED" : "Switch", index, function);
}

cSoftControl* cSoftControlFactoryBase::CreateIPCtlrKey(const cSoftSetting& setting, UWORD index, bool ledPosition,
                                                       cSoftLEDCallback* callback, const char* nameRoot,
                                                       const char* managerName)
{
    const int function = setting.GetFunction();
    // Null is an ordinary answer here and is not traced, unlike the null results of
    // FromSoftSetting.
    if (function != eSoftFunctionIPCtlrLCDView && function != eSoftFunctionIPCtlrLayer)
        return nullptr;
    char name[cSoftControl::cNameSize];
    MakeControlName(name, sizeof name, nameRoot, ledPosition, index, function);
    if (function == eSoftFunctionIPCtlrLCDView)
        return new cIPCtlrLCDViewSoftControl(name, setting, index, ledPosition, callback, managerName);
    // Only the layer control needs the derived setting class; the LCD view control above takes the
    // base class and needs no cast.
    if (const auto* layer = dynamic_cast<const cIPCtlrLayerSoftSetting*>(&setting))
        return new cIPCtlrLayerSoftControl(name, *layer, index, ledPosition, callback, managerName);
    return nullptr;
}

cSoftControl* cSoftControlFactoryBase::FromSoftSetting(const cSoftSetting* setting, UWORD index, bool ledPosition,
                                                       cSoftLEDCallback* callback, const char* nameRoot,
                                                       cSoftControlAssignmentHelpers* helpers) const
{
    using SoftControlFactoryDetail::SettingAs;
    // Must come before the name is built, which already reads the setting's function.
    if (!setting)
    {
        KV_ERR("SoftSetting cannot be NULL");
        return nullptr;
    }
    // Checked for every function, so even one that would end as an unused control gives null
    // without helpers.
    if (!helpers)
    {
        KV_ERR("SoftControlAssignmentHelpers cannot be NULL");
        return nullptr;
    }
    char name[cSoftControl::cNameSize];
    MakeControlName(name, sizeof name, nameRoot, ledPosition, index, setting->GetFunction());

    switch (setting->GetFunction())
    {
    // One control class serves these four functions; the setting handed on still carries the
    // function that tells them apart.
    case eSoftFunctionOn:
    case eSoftFunctionMute:
    case eSoftFunctionMuteGroup:
    case eSoftFunctionMuteGroupOn:
        // When the cast fails, control reaches the break and then the unused control at the end.
        // The cases below work the same way.
        if (const auto* kind = SettingAs<cChannelBasedSoftSetting>(*setting))
            return new cMuteSoftControl(name, *kind, index, ledPosition, callback, helpers);
        break;
    case eSoftFunctionPAFL:
        if (const auto* kind = SettingAs<cPAFLSoftSetting>(*setting))
            return new cPAFLSoftControl(name, *kind, index, ledPosition, callback, helpers);
        break;
    case eSoftFunctionLevelUp:
    case eSoftFunctionLevelDown:
    case eSoftFunctionSendLevelUp:
    case eSoftFunctionSendLevelDown:
        if (const auto* kind = SettingAs<cLevelSoftSetting>(*setting))
            return new cLevelSoftControl(name, *kind, index, ledPosition, callback, helpers);
        break;
    case eSoftFunctionTalkbackAssign:
        if (const auto* kind = SettingAs<cChannelBasedSoftSetting>(*setting))
            return new cTalkbackAssignSoftControl(name, *kind, index, ledPosition, callback, helpers);
        break;
    case eSoftFunctionTapTempo:
        // A virtual call, so a derived factory can replace this one control and keep the rest of
        // the switch.
        return CreateTapTempoSoftControl(name, *setting, index, ledPosition, callback, helpers);
    case eSoftFunctionSceneRecall:
        if (const auto* kind = SettingAs<cSceneRecallSoftSetting>(*setting))
            return new cSceneRecallSoftControl(name, *kind, index, ledPosition, callback, helpers);
        break;
    case eSoftFunctionCustomMIDI:
        if (const auto* kind = SettingAs<cCustomMIDISoftSetting>(*setting))
            return new cCustomMIDISoftControl(name, *kind, index, ledPosition, callback, helpers);
        break;
    case eSoftFunctionPAFLClear:
        if (const auto* kind = SettingAs<cPAFLClearSoftSetting>(*setting))
            return new cPAFLClearSoftControl(name, *kind, index, ledPosition, callback, helpers);
        break;
    default:
        break;
    }
    return new cUnusedSoftControl(name, *setting, index, ledPosition, callback);
}

cSoftControl* cSoftControlFactoryBase::CreateTapTempoSoftControl(const char* name, const cSoftSetting& setting,
                                                                 UWORD index, bool ledPosition,
                                                                 cSoftLEDCallback* callback,
                                                                 cSoftControlAssignmentHelpers* helpers) const
{
    if (const auto* kind = SoftControlFactoryDetail::SettingAs<cTapTempoSoftSetting>(setting))
        return new cTapTempoSoftControl(name, *kind, index, ledPosition, callback, helpers);
    return new cUnusedSoftControl(name, setting, index, ledPosition, callback);
}
