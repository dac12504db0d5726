/*
 * Turns function numbers, messages and stored slots into settings in two steps:
 * CreateBlankSoftSetting picks the kind from the function, then the new setting reads its own
 * bytes, the function byte included. The reading methods are shared, and the surface factory
 * changes their results only by overriding the virtual CreateBlankSoftSetting. Settings are held
 * in a unique_ptr until they are returned, so a refused one is freed on the way out.
 */
#include "ZEMCommon/SoftSettings/cSoftSettingFactory.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"

cSoftSetting* cSoftSettingFactoryBase::CreateBlankSoftSetting(eSoftFunction function) const
{
    const sChannelStripKey none;
    switch (function)
    {
    case eSoftFunctionUnused:
        return new cUnusedSoftSetting(eRGBLEDOff);
    case eSoftFunctionOn:
    case eSoftFunctionMute:
    case eSoftFunctionTalkbackAssign:
        return new cChannelBasedSoftSetting(function, none, eRGBLEDGreen);
    case eSoftFunctionPAFL:
        return new cPAFLSoftSetting(none, eRGBLEDYellow, 0, false);
    case eSoftFunctionLevelUp:
    case eSoftFunctionLevelDown:
        return new cLevelSoftSetting(function, none, 0, 0, eRGBLEDGreen);
    case eSoftFunctionSendLevelUp:
    case eSoftFunctionSendLevelDown:
        return new cSendLevelSoftSetting(function, none, none, 0, 0, eRGBLEDBlue);
    case eSoftFunctionTapTempo:
        return new cTapTempoSoftSetting(true, 0, true, eRGBLEDYellow);
    case eSoftFunctionSceneRecall:
        return new cSceneRecallSoftSetting(0, eRGBLEDGreen);
    case eSoftFunctionCustomMIDI:
        return new cCustomMIDISoftSetting({}, {}, eRGBLEDRed);
    case eSoftFunctionPAFLClear:
        return new cPAFLClearSoftSetting(0, false, eRGBLEDYellow);
    case eSoftFunctionMuteGroup:
    case eSoftFunctionMuteGroupOn:
        return new cChannelBasedSoftSetting(
            function, sChannelStripKey(eChannelStripDCA, cChannelBasedSoftSetting::cFirstMuteGroupNumber),
            eRGBLEDGreen);
    // The result is an unused setting rather than null, so callers can use the pointer at once.
    // They tell this case apart by asking ServesFunction.
    default:
        KV_ERR("Unknown Softkey function: %d", int(function));
        return new cUnusedSoftSetting(eRGBLEDOff);
    }
}

cSoftSetting* cSurfaceSoftSettingFactory::CreateBlankSoftSetting(eSoftFunction function) const
{
    const sChannelStripKey none;
    switch (function)
    {
    case eSoftFunctionSel:
    case eSoftFunctionMix:
        return new cChannelBasedSoftSetting(function, none, eRGBLEDGreen);
    case eSoftFunctionSelMixPAFL:
        return new cPAFLComboSoftSetting(none, ePAFLComboSelMixPAFL, eRGBLEDYellow, 0, false);
    case eSoftFunctionSceneGo:
        return new cSceneGoSoftSetting(false, eRGBLEDGreen);
    case eSoftFunctionSceneControl:
        return new cSceneControlSoftSetting(eSceneControlNext, eRGBLEDYellow);
    case eSoftFunctionSelMixPAFLScene:
        return new cPAFLComboSoftSetting(none, ePAFLComboSelMixPAFL, 0, eRGBLEDYellow, 0, false);
    case eSoftFunctionDCASpillActive:
        return new cSpillsSoftSetting(eRGBLEDMagenta);
    default:
        // Functions not listed above fall through to the base factory, which also does the tracing
        // for unknown ones. A function added to the base switch is therefore available here too.
        return cSoftSettingFactoryBase::CreateBlankSoftSetting(function);
    }
}

cSoftSetting* cSoftSettingFactoryBase::CreateKnownSoftSetting(const cKVNetMessage& message, UWORD position) const
{
    // Checked before the function byte is fetched, so that no byte beyond the payload is taken for
    // a function.
    if (position >= message.mLength)
    {
        KV_ERR("No soft setting at position %d of a %d-byte payload", int(position), int(message.mLength));
        return nullptr;
    }
    const UBYTE function = message.GetDataBufferUBYTE(position);
    std::unique_ptr<cSoftSetting> setting(CreateBlankSoftSetting(static_cast<eSoftFunction>(function)));
    // Detects the unused setting given in place of an unknown kind. In the base factory byte 16
    // (scene go) yields an unused setting that does not serve 16, so the answer is null; byte 0
    // yields one that does serve 0 and is kept.
    if (!setting->ServesFunction(function))
        return nullptr;
    return setting.release();
}

cSoftSetting* cSoftSettingFactoryBase::FromKVNetMessage(const cKVNetMessage& message) const
{
    // Ruling out an empty payload here leaves an unknown function as the one reason for
    // CreateKnownSoftSetting to give null below, which is what allows the unused setting to stand
    // in for it.
    if (message.mLength == 0)
    {
        KV_ERR("No soft setting in an empty payload");
        return nullptr;
    }
    UWORD position = 0;
    std::unique_ptr<cSoftSetting> setting(CreateKnownSoftSetting(message, position));
    if (!setting)
        return new cUnusedSoftSetting(eRGBLEDOff);
    // The position still points at the function byte, because UnpackMessage reads the setting from
    // its first byte.
    if (!setting->UnpackMessage(message, position))
        return nullptr;
    return setting.release();
}

cSoftSetting* cSoftSettingFactoryBase::FromKVNetMessage(const cKVNetMessage& message, UWORD& position) const
{
    std::unique_ptr<cSoftSetting> setting(CreateKnownSoftSetting(message, position));
    if (!setting || !setting->UnpackMessage(message, position))
        return nullptr;
    return setting.release();
}

bool cSoftSettingFactoryBase::FromKVNetMessage(const cKVNetMessage& message, UWORD& position, int count,
                                               std::vector<std::unique_ptr<cSoftSetting>>& settings) const
{
    settings.clear();
    // Works on a copy of the position, so that settings read before a fault do not move the
    // caller's. If three settings of 5 bytes start at 5 and the third fails, running is at 15 but
    // position is still 5.
    UWORD running = position;
    for (int index = 0; index < count; ++index)
    {
        std::unique_ptr<cSoftSetting> setting(FromKVNetMessage(message, running));
        if (!setting)
        {
            KV_ERR("Soft setting %d of %d does not read: none of them taken", index, count);
            // Clearing the vector also frees the settings already read. A count of 0 never gets
            // here: it succeeds with an empty list and the position unchanged.
            settings.clear();
            return false;
        }
        settings.push_back(std::move(setting));
    }
    position = running;
    return true;
}

cSoftSetting* cSoftSettingFactoryBase::FromBBSRAM(const UBYTE* slot) const
{
    if (!slot)
        return new cUnusedSoftSetting(eRGBLEDOff);
    // The stored form begins with the function byte, so slot[0] is enough to choose the kind.
    std::unique_ptr<cSoftSetting> setting(CreateBlankSoftSetting(static_cast<eSoftFunction>(slot[0])));
    UWORD position = 0;
    // ServesFunction is asked first, so a slot of an unknown function is not read by the wrong
    // kind. A setting that failed part way may hold some of the slot's values, so a fresh unused
    // one is returned in its place.
    if (!setting->ServesFunction(slot[0]) || !setting->ReadFromBBSRAM(slot, position, cSoftSetting::cBBSRAMSlotSize))
    {
        KV_ERR("Stored soft setting of function %d does not read: taken as unused", int(slot[0]));
        return new cUnusedSoftSetting(eRGBLEDOff);
    }
    return setting.release();
}
