#pragma once

// The engine's identification object "YK Box Identification": its name, the
// numbers it adds to the common identification questions (KVNet/Protocol)
// and the unit-type texts it answers with. The mixer and input stereo
// configuration records it carries are sMixerConfigurationSettings and
// sInputConfigurationSettings (ZEMCommon/Audio).

#include "KVNet/Protocol/UnitIdentificationProtocol.h"

namespace YKIdentificationProtocol
{
constexpr char cObjectName[] = "YK Box Identification";
constexpr UWORD cNumberOfParameters = 7;

// The unit's factory network settings (DHCP off).
constexpr char cDefaultIPAddress[] = "192.168.1.70";
constexpr char cDefaultSubnetMask[] = "255.255.255.0";
constexpr char cDefaultGateway[] = "192.168.1.254";

constexpr UWORD M_GET_DSP_VERSION = 263;
constexpr UWORD M_SET_MIXER_CONFIGURATION = 264;
constexpr UWORD M_SET_INPUT_STEREO_CONFIGURATION = 265;
constexpr UWORD M_SYNC_FS = 272;
constexpr UWORD M_LOAD_OFFLINE_DRAVEX_DEVICE = 273;

constexpr UWORD P_MIXER_CONFIGURATION = PARAMETER_BASE + 2;
constexpr UWORD P_INPUT_STEREO_CONFIGURATION = PARAMETER_BASE + 3;
constexpr UWORD P_CORE_READY = PARAMETER_BASE + 4;

// The DSP version answer: a NUL-terminated text in 13 bytes.
constexpr int cDSPVersionLength = 13;
// Trails the mixer configuration in a sync-up answer: the receiver need not
// rescan its scenes.
constexpr UBYTE cSyncSkipSceneRescan = 255;

// The unit-type word that begins the answer to M_GET_BOX_TYPE, for unit types
// cFirstUnitType on, in order; then a blank and the version text.
constexpr int cFirstUnitType = 1;
constexpr const char* cBoxTypeTexts[] = {
    "ZEMGristoDedoduri", "ZEMFenvelDedoduri", "ZEMKorrabDedoduri",
    "ZEMZolbinDedoduri", "ZEMYvrakDedoduri",  "ZEMWexlorDedoduri",
};
constexpr int cLastUnitType = cFirstUnitType + int(sizeof cBoxTypeTexts / sizeof cBoxTypeTexts[0]) - 1;
constexpr char cUnknownBoxType[] = "ZEMUnknownDedoduri";
}
