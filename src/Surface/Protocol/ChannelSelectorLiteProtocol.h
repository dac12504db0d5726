#pragma once

// "Control Surface Channel Selector Lite"'s wire contract: the surface end
// of the engine's channel selectors. It carries the engine selector's
// selected-channel parameters under the same numbers (ChannelSelectorProtocol),
// which the surface's control links and the touch screen's side-chain source
// bridge link to, and links the surface's own preamps to the engine
// selector's per-channel preamp runs.

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"

namespace ChannelSelectorLiteProtocol
{
constexpr const char* cName = ChannelSelectorProtocol::cLiteName;

constexpr UWORD cFirstMethod = ChannelSelectorProtocol::cFirstSelectedMethod;
constexpr UWORD cLastMethod = ChannelSelectorProtocol::cLastSelectedMethod;
constexpr UWORD cNumberOfParameters = cLastMethod - cFirstMethod + 1;
constexpr UWORD P_CHANNEL_SELECT = ChannelSelectorProtocol::P_CHANNEL_SELECT;
constexpr UWORD P_UNLOCK = ChannelSelectorProtocol::P_UNLOCK;
constexpr UWORD P_LOWEST_BAND_TYPE = ChannelSelectorProtocol::P_BAND1_TYPE;
constexpr UWORD P_HIGHEST_BAND_TYPE = ChannelSelectorProtocol::P_BAND4_TYPE;
constexpr UWORD P_GATE_SIDE_CHAIN_SOURCE = ChannelSelectorProtocol::P_GATE_SIDE_CHAIN_SOURCE;
constexpr UWORD P_COMPRESSOR_SIDE_CHAIN_SOURCE = ChannelSelectorProtocol::P_COMPRESSOR_SIDE_CHAIN_SOURCE;

// The engine selector's per-channel preamp runs: gain, phantom power, pad
// and sample-rate-converter bypass of input n or mix m at base + n (m).
struct sPreAmpRuns
{
    UWORD mGain;
    UWORD mPhantom;
    UWORD mPad;
    UWORD mSRCBypass;
};
constexpr sPreAmpRuns cInputPreAmp = {ChannelSelectorProtocol::B_INPUT_GAIN, ChannelSelectorProtocol::B_INPUT_PHANTOM,
                                      ChannelSelectorProtocol::B_INPUT_PAD, ChannelSelectorProtocol::B_INPUT_DIGITAL};
constexpr sPreAmpRuns cMixPreAmp = {ChannelSelectorProtocol::B_MIX_GAIN, ChannelSelectorProtocol::B_MIX_PHANTOM,
                                    ChannelSelectorProtocol::B_MIX_PAD, ChannelSelectorProtocol::B_MIX_DIGITAL};
}
