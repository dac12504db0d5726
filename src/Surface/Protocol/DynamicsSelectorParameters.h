/*
 * Gives names, at compile time, to places in runs of consecutive parameters that the two protocol
 * headers number. Most names are a run's first parameter plus a fixed offset, so they follow when
 * the whole run moves, but their order must match the protocol's. The static_asserts stop the
 * build when the gate's or the compressor's run changes length.
 */
#pragma once

// The selected-channel parameters of the surface's channel selector lite
// that the gate and compressor views link (the processing tabs and the
// east blocks), and the metering repeater's selected-channel meters they
// show, each by its place in its run.

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"

namespace GateSelector
{
constexpr UWORD cFirst = ChannelSelectorProtocol::P_FIRST_GATE;
constexpr UWORD cSideChainHPF = cFirst + 0;
constexpr UWORD cSideChainLPF = cFirst + 1;
constexpr UWORD cType = cFirst + 2;
// Taken from the protocol's own name instead of an offset; the assert below holds it to place 3,
// between cType and cRelease.
constexpr UWORD cAttack = ChannelSelectorProtocol::P_GATE_ATTACK;
constexpr UWORD cRelease = cFirst + 4;
constexpr UWORD cThreshold = cFirst + 5;
constexpr UWORD cDepth = cFirst + 6;
constexpr UWORD cHold = cFirst + 7;
constexpr UWORD cSideChainBypass = cFirst + 8;
constexpr UWORD cIn = cFirst + 9;
static_assert(cAttack == cFirst + 3, "the gate's run");
// The source follows cIn (place 9). One parameter inserted earlier in the protocol's run would
// make it cFirst + 11 and fail here; two swapped places keep the length and pass, so change the
// offsets with them.
static_assert(ChannelSelectorProtocol::P_GATE_SIDE_CHAIN_SOURCE == cFirst + 10, "the gate's run");
} // namespace GateSelector

namespace CompSelector
{
// The order differs from the gate's: cType is place 11 here but 2 there, cIn 10 but 9. Offsets
// can't be shared between the two namespaces.
constexpr UWORD cFirst = ChannelSelectorProtocol::P_FIRST_COMPRESSOR;
constexpr UWORD cSideChainHPF = cFirst + 0;
constexpr UWORD cSideChainLPF = cFirst + 1;
constexpr UWORD cAttack = cFirst + 2;
constexpr UWORD cRelease = cFirst + 3;
constexpr UWORD cSideChainBypass = cFirst + 4;
constexpr UWORD cThreshold = cFirst + 5;
constexpr UWORD cKnee = cFirst + 6;
constexpr UWORD cRatio = cFirst + 7;
constexpr UWORD cGainRange = cFirst + 8;
constexpr UWORD cGain = cFirst + 9;
constexpr UWORD cIn = cFirst + 10;
constexpr UWORD cType = cFirst + 11;
constexpr UWORD cOptoAttack = cFirst + 12;
constexpr UWORD cOptoRecovery = cFirst + 13;
constexpr UWORD cOptoBurn = cFirst + 14;
constexpr UWORD cOptoTransient = cFirst + 15;
constexpr UWORD cDepth = cFirst + 16;
constexpr UWORD cHold = cFirst + 17;
constexpr UWORD c76Ratio = cFirst + 18;
constexpr UWORD c76Attack = cFirst + 19;
constexpr UWORD c76Release = cFirst + 20;
constexpr UWORD c76AB = cFirst + 21;
constexpr UWORD c76Input = cFirst + 22;
constexpr UWORD c76Output = cFirst + 23;
constexpr UWORD cParallel = cFirst + 24;
constexpr UWORD cDry = cFirst + 25;
constexpr UWORD cWet = cFirst + 26;
// Places 0 to 26 are named above, so the source must be place 27.
static_assert(ChannelSelectorProtocol::P_COMPRESSOR_SIDE_CHAIN_SOURCE == cFirst + 27, "the compressor's run");
} // namespace CompSelector

namespace DynamicsMeters
{
// These six depend on the order of the repeater's run, which no assert here checks.
constexpr UWORD cGateGainReduction = MeteringRepeaterProtocol::P_SELECTED_FIRST + 0;
constexpr UWORD cGateSideChain = MeteringRepeaterProtocol::P_SELECTED_FIRST + 1;
constexpr UWORD cCompGainReduction = MeteringRepeaterProtocol::P_SELECTED_FIRST + 2;
constexpr UWORD cCompSideChain = MeteringRepeaterProtocol::P_SELECTED_FIRST + 3;
constexpr UWORD cCompOutputLeft = MeteringRepeaterProtocol::P_SELECTED_FIRST + 4;
constexpr UWORD cCompOutputRight = MeteringRepeaterProtocol::P_SELECTED_FIRST + 5;
// From here the meters use the protocol's own names and don't depend on an offset.
constexpr UWORD cCompInput = MeteringRepeaterProtocol::P_SELECTED_COMPRESSOR_SIDECHAIN;
constexpr UWORD cCompOutput = MeteringRepeaterProtocol::P_SELECTED_POST_COMPRESSOR;
constexpr UWORD cCompPeak = MeteringRepeaterProtocol::P_SELECTED_COMPRESSOR_PEAK;
} // namespace DynamicsMeters
