#pragma once

// The channel selectors' wire contract. "Channel Selector Manager" hands a
// surface one of the engine's "Control Surface Channel Selector 01" to "04";
// the surface's "Control Surface Channel Selector Lite" speaks the same
// numbers. A selector's 131 selected-channel parameters (4096 to 4226) carry
// the values of whichever channel is selected; behind them lie its
// per-channel parameters (4227 to 22130), one run per value and channel type.

#include "DedodUri/Protocol/PreampModelProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Protocol/NameFormat.h"
#include "KVNet/Protocol/ParameterFamily.h"

#include <string>

namespace ChannelSelectorProtocol
{
constexpr char cManagerName[] = "Channel Selector Manager";
// The engine's selector of surface slot n (1 on).
constexpr char cSelectorNamePattern[] = "Control Surface Channel Selector %02d";
constexpr char cLiteName[] = "Control Surface Channel Selector Lite";
constexpr int cNumberOfSelectors = 4;

inline std::string SelectorName(int number)
{
    return KVNetName::Format(cSelectorNamePattern, number);
}

constexpr UWORD cNumberOfParameters = 18036;
constexpr UWORD cFirstSelectedMethod = 4096;
constexpr UWORD cLastSelectedMethod = 4226;
constexpr UWORD cFirstChannelMethod = 4227;
constexpr UWORD cLastChannelMethod = 22130;
// Clears the PAFL of every DCA (linked to "DCA Levels and Mutes").
constexpr UWORD cPAFLClearMethod = 22131;

// Selected-channel parameters.
constexpr UWORD P_VIRTUAL_SOUND_CHECK = 4096;
constexpr UWORD P_STEREO_WIDTH = 4097; // word, 0..100
constexpr UWORD P_STEREO_MODE = 4098;  // byte: the stereo image mode
constexpr UWORD P_HPF_FREQUENCY = 4099;
constexpr UWORD P_HPF_IN = 4100;
constexpr UWORD P_HPF_TYPE = 4101; // byte: the high-pass type
constexpr UWORD P_LPF_FREQUENCY = 4102;
constexpr UWORD P_LPF_IN = 4103;
constexpr UWORD P_PREAMP_GAIN = 4104; // word; a mix's external-input trim too
constexpr UWORD P_TRIM = 4105;        // word
constexpr UWORD P_PHANTOM = 4106;
constexpr UWORD P_PAD = 4107;
constexpr UWORD P_POLARITY = 4108;
constexpr UWORD P_IGNORED = 4109;
constexpr UWORD P_SRC_BYPASS = 4110;
constexpr UWORD P_FIRST_PREAMP_MODEL = 4111; // nine values
// The selected channel's preamp model parameter, in the model's own order.
constexpr UWORD PreampModel(PreampModelProtocol::eFamily family)
{
    return UWORD(P_FIRST_PREAMP_MODEL + ParameterFamily::Base(family) - PARAMETER_BASE);
}
constexpr UWORD P_FIRST_GATE = 4120; // eleven values, the side-chain source last
constexpr UWORD P_GATE_ATTACK = P_FIRST_GATE + 3;
constexpr UWORD P_GATE_SIDE_CHAIN_SOURCE = P_FIRST_GATE + 10;
constexpr UWORD P_FIRST_INSERT = 4131; // six values
// Four bands of five values (Q, frequency, gain, frequency range, bypass).
constexpr UWORD P_BAND1_Q = 4137;
constexpr UWORD P_BAND1_FREQUENCY = 4138;
constexpr UWORD P_BAND1_GAIN = 4139;
constexpr UWORD P_BAND1_FREQUENCY_RANGE = 4140;
constexpr UWORD P_BAND1_BYPASS = 4141;
constexpr int cValuesPerBand = 5;
constexpr UWORD P_BAND4_Q = P_BAND1_Q + 3 * cValuesPerBand;
constexpr UWORD P_PEQ_IN = 4157;
constexpr UWORD P_BAND1_TYPE = 4158;
constexpr UWORD P_BAND4_TYPE = 4159;
constexpr UWORD P_FIRST_COMPRESSOR = 4160; // 28 values, the side-chain source last
constexpr UWORD P_COMPRESSOR_SIDE_CHAIN_SOURCE = P_FIRST_COMPRESSOR + 27;
constexpr UWORD P_FIRST_GEQ_BAND = 4188; // 28 bands
constexpr int cNumberOfGEQBands = 28;
constexpr UWORD P_GEQ_BYPASS = 4216;
constexpr UWORD P_GEQ_TYPE = 4217;
constexpr UWORD P_GEQ_GRAPH = 4218;
constexpr UWORD P_GEQ_REDRAW = 4219;
constexpr UWORD P_CHANNEL_SELECT = 4220; // channel-strip type byte, number byte
constexpr UWORD P_UNLOCK = 4221;
constexpr UWORD P_PAFL_NUMBER = 4225;
constexpr UWORD P_PAFL_CLEAR = 4226;

// Per-channel runs that other parts of the engine meet: value of input
// channel n at base + n, of mix bus m at base + m.
constexpr UWORD B_INPUT_GAIN = 5251;
constexpr UWORD B_INPUT_PHANTOM = 5379;
constexpr UWORD B_INPUT_PAD = 5763;
constexpr UWORD B_INPUT_DIGITAL = 5891;
constexpr UWORD B_GEQ_BANDS = 19507; // 28 bands per mix
constexpr UWORD B_GEQ_GRAPH = 21427;
constexpr UWORD B_GEQ_REDRAW = 21491;
constexpr UWORD B_MIX_GAIN = 21555;
constexpr UWORD B_MIX_PHANTOM = 21619;
constexpr UWORD B_MIX_PAD = 21811;
constexpr UWORD B_MIX_DIGITAL = 21875;

static_assert(cLastSelectedMethod - cFirstSelectedMethod + 1 == 131, "131 selected-channel parameters");
static_assert(cPAFLClearMethod == PARAMETER_BASE + cNumberOfParameters - 1, "the PAFL clear is the last parameter");
}
