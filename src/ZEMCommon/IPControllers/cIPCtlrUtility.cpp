/*
 * Looks up a strip's short text by its type and extracts the channels from a key setting.
 * GetSoftSettingChannels goes by the setting's function first and then confirms the class with a
 * cast, and its result tells the caller which of the two output keys were written.
 */
#include "ZEMCommon/IPControllers/cIPCtlrUtility.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"

namespace IPCtlrUtilityTables
{
struct sStripTypeText
{
    eChannelStripType mType;
    const char* mText;
};

// Searched by type, so the order is free, but a strip type without an entry shows as an empty
// text.
constexpr sStripTypeText cStripTypeTexts[] = {
    {eChannelStripNone, ""},
    {eChannelStripInput, "Ip"},
    {eChannelStripMonoGroup, "Grp"},
    {eChannelStripStereoGroup, "stGrp"},
    {eChannelStripMonoAux, "Aux"},
    {eChannelStripStereoAux, "stAux"},
    {eChannelStripMonoFXSend, "FX"},
    {eChannelStripStereoFXSend, "stFX"},
    {eChannelStripMain, "Main"},
    {eChannelStripMonoMatrix, "Mtx"},
    {eChannelStripStereoMatrix, "stMtx"},
    {eChannelStripFXReturn, "FXRet"},
    {eChannelStripDCA, "DCA"},
    {eChannelStripMonoWedge, "PAFL"},
    {eChannelStripStereoIEM, "stPAFL"},
};
} // namespace IPCtlrUtilityTables

const char* cIPCtlrUtility::ChannelStripTypeString(sChannelStripKey key)
{
    for (const IPCtlrUtilityTables::sStripTypeText& entry : IPCtlrUtilityTables::cStripTypeTexts)
        if (entry.mType == key.mType)
            return entry.mText;
    KV_ERR("Invalid ChannelStripType: %d", int(key.mType));
    return "";
}

std::string cIPCtlrUtility::ChannelStripTypeAndNumberString(sChannelStripKey key)
{
    // Numbers are stored from 0: an input with number 4 becomes "Ip 5". A key of type none still
    // gets a blank and a number.
    return std::string(ChannelStripTypeString(key)) + " " + std::to_string(key.mNumber + 1);
}

int cIPCtlrUtility::GetSoftSettingChannels(const cSoftSetting& setting, sChannelStripKey& channel,
                                           sChannelStripKey& destination)
{
    switch (setting.GetFunction())
    {
    case eSoftFunctionOn:
    case eSoftFunctionMute:
    case eSoftFunctionSel:
    case eSoftFunctionMix:
    case eSoftFunctionPAFL:
    case eSoftFunctionLevelUp:
    case eSoftFunctionLevelDown:
    case eSoftFunctionTalkbackAssign:
    case eSoftFunctionMuteGroup:
    case eSoftFunctionMuteGroupOn:
        // The function alone does not prove the class. If the cast fails the result is 0 and
        // channel keeps the value the caller passed in.
        if (const auto* key = dynamic_cast<const cChannelBasedSoftSetting*>(&setting))
        {
            channel = key->GetChannelStripKey();
            return 1;
        }
        return 0;
    case eSoftFunctionSendLevelUp:
    case eSoftFunctionSendLevelDown:
        if (const auto* send = dynamic_cast<const cSendLevelSoftSetting*>(&setting))
        {
            channel = send->GetChannelStripKey();
            destination = send->GetDestinationChannelStripKey();
            // The order matters to callers: the source goes into channel, the bus it feeds into
            // destination.
            return 2;
        }
        return 0;
    default:
        return 0;
    }
}
