#pragma once

// The link tables of the FX rack page's signal panels: which engine
// parameter each send, return and current-mix control of a unit drives,
// from how the unit is patched, the mixer and input configuration, the
// surface's PAFL number and the mix chosen on the surface. Pure: the page
// queues what these return and keeps it per unit and kind.

#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/Audio/sAudioSource.h"
#include "ZEMCommon/Audio/sAudioTarget.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <QList>

#include <string>

namespace FXRackLinks
{
// What the tables read besides the patch.
struct sSettings
{
    std::string mEnginePrefix;
    UBYTE mPAFLNumber = 0;
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInput;
};

// The network objects of one panel's fader, PAFL and mute drivers.
struct sPanelObjects
{
    std::string mFader;
    std::string mPAFL;
    std::string mMute;
};

// The send point feeding the unit's first input, or the receive point its
// first output feeds, with the strip key of the channel it belongs to.
struct sSourcePoint
{
    sAudioSource mSource;
    sChannelStripKey mKey;
};
struct sTargetPoint
{
    sAudioTarget mTarget;
    sChannelStripKey mKey;
};

// Fader, PAFL, mute, as far as the source has them; none for a mix the
// configuration lacks. A direct output's second link goes to the stereo
// pair's partner channel.
QList<sParameterLinkingCommand> SendLinks(const sSettings& settings, const sSourcePoint& source,
                                          const sPanelObjects& objects);
QList<sParameterLinkingCommand> ReturnLinks(const sSettings& settings, const sTargetPoint& target,
                                            const sPanelObjects& objects);
// The current mix may be sent to: an aux or FX send that exists.
bool IsCurrentMixRelevant(const sSettings& settings, sChannelStripKey mix);
// The send-level link from the unit's return into the current mix (at most one).
QList<sParameterLinkingCommand> CurrentMixLinks(const sSettings& settings, const sTargetPoint& target,
                                                sChannelStripKey mix, const std::string& sendLevelObject);
// The insert intermediate an insert send feeds the unit's first (or, dual
// mono, second) input from; empty when there is none to link.
std::string InsertIntermediate(const sSettings& settings, const sSourcePoint& source, bool secondInput);

bool IsInsertSend(eAudioSourceType type);
// A mix's external input, left or mono: the mix's own fader and switches.
bool IsMixExternalInput(eAudioTargetType type);
// The targets whose channel the return panel's controls drive.
bool HasReturnControls(eAudioTargetType type);

// The global direct-output source points 0 to 7, untranslated (context
// "Audio Source Points"); "" past them.
const char* DirectOutputSourceName(int point);
} // namespace FXRackLinks
