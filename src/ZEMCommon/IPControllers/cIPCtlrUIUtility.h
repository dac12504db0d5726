#pragma once

// What the user interface's IP-controller screens use when the user assigns a
// channel to a key or a knob of a controller: the soft setting for a chosen
// function and channel, the knob function a channel's level or pan needs,
// the display names of the knob functions, the screen colour of an LED
// colour, and whether the channels a setting names exist in the current
// mixer and input configuration. Stateless apart from the channel model it
// asks, which the user interface hands in once it exists.

#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/IPControllers/cIPCtlrKnobSettings.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

class QColor;
class cSoftSetting;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

// The shifted (lower) action of a knob.
enum eIPControllerCCShiftFunction : int
{
    eIPCtlrCCShiftUnused = 0,
    eIPCtlrCCShiftPan = 1,
};

// What the utility asks of the user interface's channel model and of the
// engine's current configuration.
class iIPCtlrUIChannelModel
{
public:
    virtual ~iIPCtlrUIChannelModel() = default;
    virtual bool KnowsChannel(sChannelStripKey channel) const = 0;
    virtual bool IsMixChannel(sChannelStripKey channel) const = 0;
    // False when the engine's configuration is not known.
    virtual bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const = 0;
    virtual bool GetInputConfiguration(sInputConfigurationSettings& settings) const = 0;
};

class cIPCtlrUIUtility
{
public:
    static constexpr UWORD cLevelKeyMaximum = 0x8A00;

    // Borrowed; null (the default) knows no channel and no configuration.
    static void SetChannelModel(const iIPCtlrUIChannelModel* model);
    static const iIPCtlrUIChannelModel* GetChannelModel();

    // A new setting, owned by the caller; an unused one where the function
    // does not fit the channels.
    static cSoftSetting* CreateSoftSetting(eSoftFunction function, sChannelStripKey channel, sChannelStripKey second,
                                           UBYTE paflNumber);
    // The knob function that controls the level of channel into mix (mix of
    // type 0: the channel's own level).
    static eIPCtlrContinuousControllerFunction GetChannelLevelFunctionType(sChannelStripKey channel,
                                                                           sChannelStripKey mix);
    static eIPCtlrContinuousControllerFunction GetCCShiftFunctionType(sChannelStripKey channel,
                                                                      eIPCtlrContinuousControllerFunction function,
                                                                      eIPControllerCCShiftFunction shift);
    static const char* GetContinuousControllerFunctionName(int function);
    static const char* GetCCShiftFunctionName(int shift);
    static QColor GetQColour(eRGBLEDColours colour);

    static bool ChannelIsVisible(sChannelStripKey channel);
    static bool ChannelsAreVisibleInSoftSetting(const cSoftSetting& setting);
    static bool ChannelsAreVisibleInCCSetting(const cIPCtlrContinuousControllerSetting& setting);
};
