#pragma once

// "Metering Repeater"'s wire contract: its name and the meter points the
// strips and screens subscribe to. A ramped meter point informs four bytes
// (value and peak, signed words); a gain-reduction point three (the value
// and a zero byte); an indicator one.

#include "KVNet/Protocol/ParameterFamily.h"

namespace MeteringRepeaterProtocol
{
constexpr char cName[] = "Metering Repeater";
// The engine's own repeater, which the engine's IP controllers take their
// meters from. Inline: one object wherever the header is included, so that
// class constants may point at it.
inline constexpr char cEngineRepeaterName[] = "DedodUri Metering Repeater";

// Single methods.
constexpr UWORD P_RTA_SUMMARY = 5862;
constexpr UWORD P_RTA_PEAK_BAND = 5925;
constexpr UWORD P_SELECTED_FIRST = 7367;
constexpr UWORD P_SELECTED_LAST = 7380;
constexpr UWORD P_CHANNEL_SELECT_SWITCH = 7381;
constexpr UWORD P_SELECTED_STATUS_FLAG = 7574;
constexpr UWORD P_SILENCE_METER = 7612;
constexpr UWORD P_SILENCE_INDICATOR = 7613;
constexpr UWORD P_ATTACK = 7614;
constexpr UWORD P_DECAY = 7615;
constexpr UWORD P_HOLD = 7616;
constexpr UWORD P_RESET_PEAKS = 7617;
constexpr UWORD P_PAFL_NUMBER = 7618;
// The touch screen's repeater adds two meters of the selected channel for the
// compressor forms: its compressor side chain and its post-compressor level
// (value, then 1 for the first value after a new selection).
constexpr UWORD P_SELECTED_COMPRESSOR_SIDECHAIN = 7619;
constexpr UWORD P_SELECTED_POST_COMPRESSOR = 7620;
constexpr UWORD cTouchScreenNumberOfParameters = 3525;

constexpr int cMeterPayload = 4;
constexpr int cGainReductionPayload = 3;

// The meter points by channel (bus: input channel, mix bus or FX unit).
enum eFamily : int
{
    eInputPostPreamp,
    eInputPostDigitalAttenuation,
    eInputPostGatePEQ,
    eInputPostCompressor,
    eInputPostDelay,
    eInputGateSideChain,
    eInputCompressorSideChain,
    eInputGateReduction,
    eInputCompressorReduction,
    eMixPostPreamp,
    eMixPostMixMatrix,
    eMixPostPEQ,
    eMixPostGEQ,
    eMixPostCompressor,
    eMixPostFader,
    eMixPostInsertReturn,
    eMixCompressorSideChain,
    eMixCompressorReduction,
    eInputPeakIndicator,
    eMixPeakIndicator,
    eFXPeakIndicator1,
    eFXPeakIndicator2,
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eInputPostPreamp,             4102, 128, cMeterPayload,         cBus},
    {eInputPostDigitalAttenuation, 4230, 128, cMeterPayload,         cBus},
    {eInputPostGatePEQ,            4358, 128, cMeterPayload,         cBus},
    {eInputPostCompressor,         4486, 128, cMeterPayload,         cBus},
    {eInputPostDelay,              4614, 128, cMeterPayload,         cBus},
    {eInputGateSideChain,          4742, 128, cMeterPayload,         cBus},
    {eInputCompressorSideChain,    4870, 128, cMeterPayload,         cBus},
    {eInputGateReduction,          4998, 128, cGainReductionPayload, cBus},
    {eInputCompressorReduction,    5126, 128, cGainReductionPayload, cBus},
    {eMixPostPreamp,               5254,  64, cMeterPayload,         cBus},
    {eMixPostMixMatrix,            5318,  64, cMeterPayload,         cBus},
    {eMixPostPEQ,                  5382,  64, cMeterPayload,         cBus},
    {eMixPostGEQ,                  5446,  64, cMeterPayload,         cBus},
    {eMixPostCompressor,           5510,  64, cMeterPayload,         cBus},
    {eMixPostFader,                5574,  64, cMeterPayload,         cBus},
    {eMixPostInsertReturn,         5638,  64, cMeterPayload,         cBus},
    {eMixCompressorSideChain,      5702,  64, cMeterPayload,         cBus},
    {eMixCompressorReduction,      5766,  64, cGainReductionPayload, cBus},
    {eInputPeakIndicator,          7382, 128, 1,                     cBus},
    {eMixPeakIndicator,            7510,  64, 1,                     cBus},
    {eFXPeakIndicator1,            7580,  16, 1,                     cBus},
    {eFXPeakIndicator2,            7596,  16, 1,                     cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
}
