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
// One byte: the selected channel's compressor section peaked.
constexpr UWORD P_SELECTED_COMPRESSOR_PEAK = 7576;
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

// The meter points by channel (bus: input channel, mix bus or FX unit), the
// monitor and FX DSPs' meters by DSP (bus) and word (index), and the status
// flags by their index.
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
    eMonitorPoint,
    eFXUnitPoint,
    eInputPeakIndicator,
    eMixPeakIndicator,
    eStatusFlag,
    eFXPeakIndicator1,
    eFXPeakIndicator2,
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// A DSP's meters: its words one after the other.
constexpr UWORD cWordsPerDSP = 16;
constexpr ParameterFamily::sSplit cDSPWords = ParameterFamily::BusFirst(cWordsPerDSP);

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
    {eMonitorPoint,                5830,  32, cMeterPayload,         cDSPWords},
    {eFXUnitPoint,                 5926, 128, cMeterPayload,         cDSPWords},
    {eInputPeakIndicator,          7382, 128, 1,                     cBus},
    {eMixPeakIndicator,            7510,  64, 1,                     cBus},
    {eStatusFlag, P_SELECTED_STATUS_FLAG,   6, 1,                     cBus},
    {eFXPeakIndicator1,            7580,  16, 1,                     cBus},
    {eFXPeakIndicator2,            7596,  16, 1,                     cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}

// The status flags: the selected channel's three, then the peaks of the PAFL
// bus's left and right meters and of the first monitor DSP's word 2.
constexpr UBYTE cPAFLLeftPeakFlag = 3;
constexpr UBYTE cPAFLRightPeakFlag = 4;
constexpr UBYTE cMonitorWord2PeakFlag = 5;

// A PAFL bus below two meters on its monitor DSP's words 0 (left) and 1.
constexpr UWORD PAFLMeter(UBYTE bus)
{
    return ParameterFamily::Method(eMonitorPoint, bus, 0);
}

// An FX DSP carries units 2k and 2k + 1: the even unit's send meters from
// word 0, the odd unit's from word 3; their returns' from words 10 and 12.
// Each right meter is the next word.
constexpr UWORD FXSendMeter(UBYTE fx)
{
    return ParameterFamily::Method(eFXUnitPoint, UBYTE(fx / 2), UBYTE(3 * (fx % 2)));
}
constexpr UWORD FXReturnMeter(UBYTE fxReturn)
{
    return ParameterFamily::Method(eFXUnitPoint, UBYTE(fxReturn / 2), UBYTE(10 + 2 * (fxReturn % 2)));
}
}
