#pragma once

// The surface's channel strips' wire contract: the names of the strip
// objects ("Surface Strip, Input Channel 05", "Surface Strip, Mix Channel
// Stereo Aux 02", ...) and the parameters every strip kind shares, which soft
// keys, copy/paste and the scene manager link by name and number. Parameter
// p is method PARAMETER_BASE + p; each kind adds its own after these.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Protocol/NameFormat.h"

#include <string>

namespace ChannelStripProtocol
{
// Strip n of a kind (n counts from 1). A mix strip (group, aux, main,
// matrix, wedge, IEM) is named by its channel type's name ("Mono Group").
constexpr char cInputNamePattern[] = "Surface Strip, Input Channel %02d";
constexpr char cMixNamePattern[] = "Surface Strip, Mix Channel %s %02d";
constexpr char cMonoFXSendNamePattern[] = "Surface Strip, FX Send Mono Channel %02d";
constexpr char cStereoFXSendNamePattern[] = "Surface Strip, FX Send Stereo Channel %02d";
constexpr char cFXReturnNamePattern[] = "Surface Strip, FX Return Channel %02d";
constexpr char cDCANamePattern[] = "Surface Strip, DCA Group %02d";
constexpr char cMIDINamePattern[] = "Surface Strip, MIDI %02d";
// A MIDI strip's name before its number.
constexpr char cMIDINameStem[] = "Surface Strip, MIDI ";
// The strip of a key that is no channel.
constexpr char cUnusedName[] = "Surface Strip, Unused Channel";

inline std::string InputName(int number)
{
    return KVNetName::Format(cInputNamePattern, number);
}
inline std::string MixName(const char* typeName, int number)
{
    return KVNetName::Format(cMixNamePattern, typeName, number);
}
inline std::string FXSendName(bool stereo, int number)
{
    return KVNetName::Format(stereo ? cStereoFXSendNamePattern : cMonoFXSendNamePattern, number);
}
inline std::string FXReturnName(int number)
{
    return KVNetName::Format(cFXReturnNamePattern, number);
}
inline std::string DCAName(int number)
{
    return KVNetName::Format(cDCANamePattern, number);
}
inline std::string MIDIName(int number)
{
    return KVNetName::Format(cMIDINamePattern, number);
}

// The parameters of every strip kind.
enum eParameter : UWORD
{
    P_MAIN_LEVEL = 0,
    P_MAIN_ASSIGN = 1,
    P_MAIN_MONO_ASSIGN = 2,
    P_MUTE = 3,
    P_IMAGE_CONTROL_1 = 4,
    P_IMAGE_CONTROL_2 = 5,
    P_LCR_MODE = 6,
    P_DIVERGENCE = 7,
    P_LFE_SEND = 8,
    P_NON_LFE_LEVEL = 9,
    P_METER_MONO_LEFT = 10,
    P_METER_RIGHT = 11,
    P_GATE_GR = 12,
    P_GATE_ENABLED = 13,
    P_COMP_GR = 14,
    P_COMP_ENABLED = 15,
    P_PEAK_MONO_LEFT = 16,
    P_PEAK_RIGHT = 17,
    P_PAFL = 18,
    P_DCA_MUTED = 19,
    P_MAIN_SCENE_SAFE = 20,
    P_FIRST_DCA_ASSIGN = 21, // 24 DCAs
    P_WEDGE_ASSIGN = 45,
    P_IEM_ASSIGN = 46,
    P_PREAMP_GAIN = 47,
    P_NAME = 48,
    P_COLOUR = 49,
    P_PREAMP_SCENE_SAFE = 50,
    P_KIND_OWN = 51,
    P_COMP_TYPE = 52,
    P_MIX_FLASH = 53, // one byte: the strip's mix LED flashes (a spilled DCA)
    cNumberOfBaseParameters = 54,
};

constexpr UWORD Method(eParameter parameter)
{
    return UWORD(PARAMETER_BASE + parameter);
}
}
