/*
 * Turns the user's choice of channel, function and shift into the setting or knob function that
 * fits, and answers with an unused one where the combination makes no sense. The functions share
 * one borrowed pointer to the channel model, which has to be set before talkback keys and shifted
 * pans can be offered. The visibility checks for keys and knobs both rest on ChannelIsVisible,
 * which asks the model for the configuration again on each call, so answers follow a change of
 * configuration without any notification.
 */
#include "ZEMCommon/IPControllers/cIPCtlrUIUtility.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/IPControllers/cIPCtlrUtility.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"

#include <QColor>

#include <initializer_list>

namespace IPCtlrUITables
{
// Not owned: the model must outlive its use here, or be replaced by null before it is destroyed.
const iIPCtlrUIChannelModel* gChannelModel = nullptr;

// Indexed by the function's value, so the order must match the enumeration. The fixed size rejects
// a surplus text, but a forgotten one would leave a null pointer at the end.
constexpr const char* cFunctionNames[cNumberOfIPCtlrCCFunctions] = {
    "Unused", "Input Level",  "Mix Level",   "DCA Level",       "Aux Send Level", "FX Send Level", "Matrix Send Level",
    "Pan",    "Aux Send Pan", "FX Send Pan", "Matrix Send Pan", "Gain",
};

constexpr const char* cShiftNames[] = {"Unused", "Pan"};

struct sScreenColour
{
    int mRed;
    int mGreen;
    int mBlue;
};

// By LED colour 0 to 7; 0 is also the colour of any other value.
constexpr sScreenColour cScreenColours[cNumberOfRGBLEDColours] = {
    {30, 30, 30},   {255, 69, 74},  {46, 204, 113}, {245, 215, 110},
    {68, 108, 179}, {200, 80, 200}, {78, 205, 196}, {225, 225, 225},
};

// False without a model, so a caller may use gChannelModel directly after a true result.
bool KnowsChannel(sChannelStripKey channel)
{
    return gChannelModel && gChannelModel->KnowsChannel(channel);
}

bool IsTypeIn(eChannelStripType type, std::initializer_list<eChannelStripType> types)
{
    for (eChannelStripType t : types)
        if (t == type)
            return true;
    return false;
}

cSoftSetting* Unused()
{
    return new cUnusedSoftSetting(eRGBLEDOff);
}
} // namespace IPCtlrUITables

void cIPCtlrUIUtility::SetChannelModel(const iIPCtlrUIChannelModel* model)
{
    IPCtlrUITables::gChannelModel = model;
}

const iIPCtlrUIChannelModel* cIPCtlrUIUtility::GetChannelModel()
{
    return IPCtlrUITables::gChannelModel;
}

// Each path returns a new object, also for a function that is refused, so the caller need not test
// for null but has to delete the unused setting like any other.
cSoftSetting* cIPCtlrUIUtility::CreateSoftSetting(eSoftFunction function, sChannelStripKey channel,
                                                  sChannelStripKey second, UBYTE paflNumber)
{
    using namespace IPCtlrUITables;
    if (channel.mType == eChannelStripNone)
        return Unused();
    switch (function)
    {
    case eSoftFunctionUnused:
        return Unused();
    case eSoftFunctionMute:
        return new cChannelBasedSoftSetting(function, channel, eRGBLEDRed);
    case eSoftFunctionSel:
        return new cChannelBasedSoftSetting(function, channel, eRGBLEDGreen);
    case eSoftFunctionMix:
        return new cChannelBasedSoftSetting(function, channel, eRGBLEDBlue);
    case eSoftFunctionPAFL:
        // These two types are the PAFL strips themselves, labelled so by cIPCtlrUtility, and get
        // no PAFL key.
        if (IsTypeIn(channel.mType, {eChannelStripMonoWedge, eChannelStripStereoIEM}))
            return Unused();
        return new cPAFLSoftSetting(channel, eRGBLEDYellow, paflNumber, false);
    // Up and down share one class and one range; the function passed on tells them apart.
    case eSoftFunctionLevelUp:
    case eSoftFunctionLevelDown:
        return new cLevelSoftSetting(function, channel, 0, cLevelKeyMaximum, eRGBLEDGreen);
    case eSoftFunctionSendLevelUp:
    case eSoftFunctionSendLevelDown:
        // A send key needs a destination; no second channel, or Main, gives an unused key.
        if (IsTypeIn(second.mType, {eChannelStripNone, eChannelStripMain}))
            return Unused();
        return new cSendLevelSoftSetting(function, channel, second, 0, cLevelKeyMaximum, eRGBLEDGreen);
    case eSoftFunctionTalkbackAssign:
        // KnowsChannel has to come first, because it also guards the pointer used next. FX sends
        // are ruled out even if the model counts them as mixes.
        if (KnowsChannel(channel) && gChannelModel->IsMixChannel(channel) &&
            !IsTypeIn(channel.mType, {eChannelStripMonoFXSend, eChannelStripStereoFXSend}))
            return new cChannelBasedSoftSetting(function, channel, eRGBLEDGreen);
        return Unused();
    default:
        KV_ERR("Invalid channel based soft key function: %d", int(function));
        return Unused();
    }
}

// The mix decides first, and with an aux, FX send or matrix as mix the channel's own type is not
// looked at. An input with a stereo aux gives the aux send level; the same input without a mix
// reaches the second switch and gives the input level.
eIPCtlrContinuousControllerFunction cIPCtlrUIUtility::GetChannelLevelFunctionType(sChannelStripKey channel,
                                                                                  sChannelStripKey mix)
{
    switch (mix.mType)
    {
    case eChannelStripNone:
        break;
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
        return eIPCtlrCCAuxSendLevel;
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
        return eIPCtlrCCFXSendLevel;
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        return eIPCtlrCCMatrixSendLevel;
    // Groups and Main end up here as well: they are no send destination, and the answer is unused
    // rather than the channel's own level.
    default:
        KV_ERR("Invalid Mix Type: %d", int(mix.mType));
        return eIPCtlrCCUnused;
    }
    switch (channel.mType)
    {
    case eChannelStripNone:
        return eIPCtlrCCUnused;
    case eChannelStripInput:
    case eChannelStripFXReturn:
        return eIPCtlrCCInputLevel;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
    case eChannelStripMain:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
    case eChannelStripMonoWedge:
    case eChannelStripStereoIEM:
        return eIPCtlrCCMixLevel;
    case eChannelStripDCA:
        return eIPCtlrCCDCALevel;
    default:
        KV_ERR("Invalid Channel Level Type");
        return eIPCtlrCCUnused;
    }
}

// Pairs a level with the pan of the same signal path, provided the channel's type has that path.
// For Main, the matrix send level gives the matrix send pan, while the aux send level gives
// unused.
eIPCtlrContinuousControllerFunction cIPCtlrUIUtility::GetCCShiftFunctionType(
    sChannelStripKey channel, eIPCtlrContinuousControllerFunction function, eIPControllerCCShiftFunction shift)
{
    using namespace IPCtlrUITables;
    if (shift == eIPCtlrCCShiftUnused)
        return eIPCtlrCCUnused;
    if (shift != eIPCtlrCCShiftPan)
    {
        KV_ERR("Invalid Selected CC Shift Function Type: %d", int(shift));
        return eIPCtlrCCUnused;
    }
    // Without a model no channel is known, so no knob gets a shifted function.
    if (!KnowsChannel(channel))
        return eIPCtlrCCUnused;
    const eChannelStripType type = channel.mType;
    const bool group = IsTypeIn(type, {eChannelStripMonoGroup, eChannelStripStereoGroup});
    const bool sendsToFXAndAuxes = group || IsTypeIn(type, {eChannelStripInput, eChannelStripFXReturn});
    switch (function)
    {
    case eIPCtlrCCUnused:
    case eIPCtlrCCDCALevel:
    case eIPCtlrCCGain:
        return eIPCtlrCCUnused;
    case eIPCtlrCCInputLevel:
        // Needs no test of the type: GetChannelLevelFunctionType gives the input level only to
        // inputs and FX returns.
        return eIPCtlrCCPan;
    case eIPCtlrCCMixLevel:
        // Of the strips with a mix level only the groups have a pan here; an aux or Main gives
        // unused.
        return group ? eIPCtlrCCPan : eIPCtlrCCUnused;
    case eIPCtlrCCAuxSendLevel:
        return sendsToFXAndAuxes ? eIPCtlrCCAuxSendPan : eIPCtlrCCUnused;
    case eIPCtlrCCFXSendLevel:
        return sendsToFXAndAuxes ? eIPCtlrCCFXSendPan : eIPCtlrCCUnused;
    case eIPCtlrCCMatrixSendLevel:
        return group || IsTypeIn(type, {eChannelStripMonoAux, eChannelStripStereoAux, eChannelStripMain})
                   ? eIPCtlrCCMatrixSendPan
                   : eIPCtlrCCUnused;
    // The pan functions are not among the cases, so asking for the shift of a knob that is already
    // a pan is traced as an error.
    default:
        KV_ERR("Invalid Channel level type");
        return eIPCtlrCCUnused;
    }
}

// Takes a plain int so that a value can be checked before it indexes the table. A bad one gives an
// empty text, never null.
const char* cIPCtlrUIUtility::GetContinuousControllerFunctionName(int function)
{
    if (function < 0 || function >= cNumberOfIPCtlrCCFunctions)
    {
        KV_ERR("Unknown Fader Function %d", function);
        return "";
    }
    return IPCtlrUITables::cFunctionNames[function];
}

const char* cIPCtlrUIUtility::GetCCShiftFunctionName(int shift)
{
    if (shift != eIPCtlrCCShiftUnused && shift != eIPCtlrCCShiftPan)
    {
        KV_ERR("Invalid eIPControllerCCShiftFunction type: %d", shift);
        return "";
    }
    return IPCtlrUITables::cShiftNames[shift];
}

QColor cIPCtlrUIUtility::GetQColour(eRGBLEDColours colour)
{
    // A value outside the table, such as -1, takes entry 0, the dark grey, instead of reading
    // beyond the array.
    const int index = colour >= 0 && colour < cNumberOfRGBLEDColours ? int(colour) : 0;
    const IPCtlrUITables::sScreenColour& c = IPCtlrUITables::cScreenColours[index];
    return QColor(c.mRed, c.mGreen, c.mBlue);
}

bool cIPCtlrUIUtility::ChannelIsVisible(sChannelStripKey channel)
{
    using namespace IPCtlrUITables;
    sMixerConfigurationSettings mixer;
    sInputConfigurationSettings inputs;
    // Without a model the checks below run on default-constructed settings.
    if (gChannelModel)
    {
        gChannelModel->GetMixerConfiguration(mixer);
        gChannelModel->GetInputConfiguration(inputs);
    }
    switch (channel.mType)
    {
    case eChannelStripInput:
        // Keeps the pair index used next within 0 to 63.
        if (channel.mNumber >= 128)
            return false;
        // Inputs pair up as 0 and 1, 2 and 3 and so on, and a stereo pair is shown by its even
        // member alone. If pair 2 is stereo, input 5 is hidden and input 4 stays visible.
        return !((channel.mNumber & 1) && inputs.mPairIsStereo[channel.mNumber / 2]);
    case eChannelStripMain:
        return mixer.IsMainChannelStripNumberValid(channel.mNumber);
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        return mixer.DoesMixChannelExist(channel);
    case eChannelStripFXReturn:
    case eChannelStripDCA:
        return channel.mNumber < 32;
    case eChannelStripMonoWedge:
    case eChannelStripStereoIEM:
        return channel.mNumber <= 1;
    // A key of type none ends up here, so having no channel counts as not visible.
    default:
        return false;
    }
}

bool cIPCtlrUIUtility::ChannelsAreVisibleInSoftSetting(const cSoftSetting& setting)
{
    sChannelStripKey channel;
    sChannelStripKey destination;
    switch (cIPCtlrUtility::GetSoftSettingChannels(setting, channel, destination))
    {
    case 1:
        return ChannelIsVisible(channel);
    case 2:
        return ChannelIsVisible(channel) && ChannelIsVisible(destination);
    // A key that acts on no channel depends on nothing in the configuration and stays visible.
    default:
        return true;
    }
}

bool cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(const cIPCtlrContinuousControllerSetting& setting)
{
    if (!ChannelIsVisible(setting.GetFirstChannel()))
        return false;
    const sChannelStripKey second = setting.GetSecondChannel();
    // The second channel is optional: a default-constructed key skips its check. The first channel
    // has no such exemption.
    return second == sChannelStripKey() || ChannelIsVisible(second);
}
