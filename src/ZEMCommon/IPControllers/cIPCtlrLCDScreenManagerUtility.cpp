/*
 * Turns a key's soft setting into what a strip screen can show: a short and a long text, a text
 * for the data the function acts on, and a button image for an LED colour. The fixed texts come
 * from tables indexed by the function number, with a second table indexed by mode for scene
 * control. Data texts are built on each call from the setting's concrete type, found by
 * dynamic_cast. Values outside the tables are traced and give an empty text or the "none" image,
 * so callers need no error path.
 */
#include "ZEMCommon/IPControllers/cIPCtlrLCDScreenManagerUtility.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/IPControllers/cIPCtlrUtility.h"
#include "ZEMCommon/SoftControls/cSoftControl.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"

namespace IPCtlrLCDTexts
{
// One table row. The texts are string literals, so pointers handed out from a row stay valid for
// the whole run.
struct sFunctionTexts
{
    const char* mShort;
    const char* mLong;
};

// By soft function 0 to 22; scene control (17) takes its texts by mode.
constexpr sFunctionTexts cFunctionTexts[] = {
    {"", ""},
    {"On", "On"},
    {"Mute", "Mute"},
    {"Sel", "Sel"},
    {"Mix", "Mix"},
    {"PAFL", "PAFL"},
    {"P Cmb", "PL Combo"},
    {"+", "Level +"},
    {"-", "Level -"},
    {"SL +", "Send L +"},
    {"SL -", "Send L -"},
    {"Tlk A", "Talkback"},
    {"Tap T", "T Tempo"},
    {"Scene", "Scene"},
    {"MIDI", "MIDI"},
    {"P Clr", "PL Clear"},
    {"Go", "Go"},
    {"S Ctl", "S Ctrl"},
    {"PSC", "PS Combo"},
    {"Layer", "Layer"},
    {"View", "View"},
    {"M Grp", "Mute Grp"},
    {"On", "MG On"},
};
// Taken from the table itself, so the range check in FindTexts follows when rows are added. Rows
// must stay in function number order, as the number is the index.
constexpr int cNumberOfFunctionTexts = int(sizeof cFunctionTexts / sizeof cFunctionTexts[0]);

// Indexed by the scene control mode, so mode 2 gives "Updt" and "Update".
constexpr sFunctionTexts cSceneControlTexts[] = {
    {"Store", "Store"}, {"New", "New"}, {"Updt", "Update"}, {"Next", "Next"}, {"Prev", "Prev"},
};

// Returns a row of one of the static tables, or null for a function outside them; both public text
// methods turn that null into "".
const sFunctionTexts* FindTexts(const cSoftSetting& setting)
{
    const int function = setting.GetFunction();
    if (function < 0 || function >= cNumberOfFunctionTexts)
    {
        KV_ERR("Unknown Soft Function Type");
        return nullptr;
    }
    if (function == eSoftFunctionSceneControl)
    {
        const auto* scene = dynamic_cast<const cSceneControlSoftSetting*>(&setting);
        // A setting of another class gets mode -1, which fails the range check below and so ends
        // at the general "S Ctl" row.
        const int mode = scene ? int(scene->GetMode()) : -1;
        if (mode >= 0 && mode < int(sizeof cSceneControlTexts / sizeof cSceneControlTexts[0]))
            return &cSceneControlTexts[mode];
    }
    return &cFunctionTexts[function];
}

// The number is shown as given, with no offset: 7 becomes "No. 7".
std::string NumberText(int number)
{
    return "No. " + std::to_string(number);
}

// Indexed directly by eRGBLEDColours, so the entries must keep that enum's order. Several colours
// share the green image, so the image can't be mapped back to one colour.
constexpr eLCDButtonImages cButtonImages[cNumberOfRGBLEDColours] = {
    eLCDButtonImageNone, eLCDButtonImageRed,   eLCDButtonImageGreen, eLCDButtonImageYellow,
    eLCDButtonImageBlue, eLCDButtonImageGreen, eLCDButtonImageGreen, eLCDButtonImageGreen,
};
} // namespace IPCtlrLCDTexts

const char* cIPCtlrLCDScreenManagerUtility::SoftSettingShortText(const cSoftSetting& setting)
{
    const IPCtlrLCDTexts::sFunctionTexts* texts = IPCtlrLCDTexts::FindTexts(setting);
    return texts ? texts->mShort : "";
}

const char* cIPCtlrLCDScreenManagerUtility::SoftSettingLongText(const cSoftSetting& setting)
{
    const IPCtlrLCDTexts::sFunctionTexts* texts = IPCtlrLCDTexts::FindTexts(setting);
    return texts ? texts->mLong : "";
}

// Channels come first: a setting that names at least one is described by its channel alone, and
// the switch is reached only by settings without any.
std::string cIPCtlrLCDScreenManagerUtility::GetSoftFunctionDataText(const cSoftControl& control)
{
    const cSoftSetting& setting = control.GetSetting();
    sChannelStripKey channel;
    sChannelStripKey destination;
    // The destination is filled in only because the call needs it; for a setting with two channels
    // just the first is shown.
    if (cIPCtlrUtility::GetSoftSettingChannels(setting, channel, destination) > 0)
        return cIPCtlrUtility::ChannelStripTypeAndNumberString(channel);
    switch (setting.GetFunction())
    {
    case eSoftFunctionTapTempo:
    {
        const auto* tap = dynamic_cast<const cTapTempoSoftSetting*>(&setting);
        // The cast is checked because the function number alone doesn't prove the class; on a
        // mismatch the text is empty. The cases below do the same.
        return tap ? "FX " + std::to_string(tap->GetFXUnit()) : std::string();
    }
    case eSoftFunctionSceneRecall:
    {
        const auto* scene = dynamic_cast<const cSceneRecallSoftSetting*>(&setting);
        return scene ? IPCtlrLCDTexts::NumberText(scene->GetSceneNumber()) : std::string();
    }
    case eSoftFunctionSceneControl:
    {
        const auto* scene = dynamic_cast<const cSceneControlSoftSetting*>(&setting);
        return scene ? IPCtlrLCDTexts::NumberText(scene->GetMode()) : std::string();
    }
    case eSoftFunctionPAFLClear:
    {
        const auto* clear = dynamic_cast<const cPAFLClearSoftSetting*>(&setting);
        return clear ? IPCtlrLCDTexts::NumberText(clear->GetPAFLNumber()) : std::string();
    }
    case eSoftFunctionIPCtlrLayer:
    {
        const auto* layer = dynamic_cast<const cIPCtlrLayerSoftSetting*>(&setting);
        // Layers are stored from 0 but shown from 1, so layer 0 reads "1".
        return layer ? std::to_string(layer->GetLayer() + 1) : std::string();
    }
    default:
        // The channel keys whose setting holds no channel show nothing either.
        if (setting.GetFunction() < eSoftFunctionUnused || setting.GetFunction() > eSoftFunctionMuteGroupOn)
            KV_ERR("Unknown Soft Function Type");
        return {};
    }
}

eLCDButtonImages cIPCtlrLCDScreenManagerUtility::LEDColourToButtonImage(eRGBLEDColours colour)
{
    // The check must come before the table access, since the colour is used as an index unaltered.
    if (colour < 0 || colour >= cNumberOfRGBLEDColours)
    {
        KV_ERR("Unknown eRGBLEDColours value");
        return eLCDButtonImageNone;
    }
    return IPCtlrLCDTexts::cButtonImages[colour];
}
