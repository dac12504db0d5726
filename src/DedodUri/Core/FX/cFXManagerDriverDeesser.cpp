// Program 21 ("Deesser"): two channels, each a detector filter on a band of
// the return EQ (channel 1 band 0, channel 2 band 2) with a threshold from
// its reduction and a response speed. Linked, channel 2 takes channel 1's
// settings. Every change recomputes both channels, at once.

#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/cFXProgramDefine.h"

namespace FXDeesserWords
{
// Reduction (1/256 dB, 0.6 dB a step) by "Reduction " step 0 to 40.
constexpr int cNumberOfReductionSteps = 41;
// The gains are whole numbers cut toward zero, so step 1 (-153.6) is stored as -153 and step 10 as
// exactly -1536, which is -6 dB.
constexpr SWORD cReduction[cNumberOfReductionSteps] = {
    0,     -153,  -307,  -460,  -614,  -768,  -921,  -1075, -1228, -1382, -1536, -1689, -1843, -1996,
    -2150, -2304, -2457, -2611, -2764, -2918, -3072, -3225, -3379, -3532, -3686, -3840, -3993, -4147,
    -4300, -4454, -4608, -4761, -4915, -5068, -5222, -5376, -5529, -5683, -5836, -5990, -6144};
// Steps below this one give the resting threshold.
constexpr int cFirstReducingStep = 2;
constexpr ULONG cRestingThreshold = 0x150000;
constexpr double cThresholdBase = 720896.0;
// Slope per 1/256 dB, so a full dB moves the threshold by 17476. The deepest entry, -24 dB, gives
// 720896 - 419424 = 301472, so the sum stays positive for the whole table and the conversion to
// ULONG is valid.
constexpr double cThresholdPerGain = 17476.0 / 256.0;

// Response by "Response" step 1 to 20.
constexpr int cNumberOfResponseSteps = 20;
constexpr float cResponse[cNumberOfResponseSteps] = {
    0.00390625f, 0.0055f, 0.0063f, 0.0072f, 0.0081f, 0.009f, 0.0095f, 0.01f, 0.015625f, 0.03125f,
    0.041f,      0.05f,   0.0625f, 0.075f,  0.0875f, 0.1f,   0.125f,  0.25f, 0.375f,    0.5f};
// With this scale step 20 (0.5) becomes 461373 and step 1 becomes 3604, the fraction being cut
// off.
constexpr double cResponseScale = 8388608.0 * 0.11;

// Return-EQ band of each channel's filter.
constexpr UBYTE cChannelBands[2] = {0, 2};

// Both channels are collected here before anything is written, so that linking can be one copy of
// the whole struct.
struct sChannel
{
    ULONG mThreshold;
    ULONG mResponse;
    UWORD mFrequency;
};
}

// ---------------------------------------------------------------------------
// Dispatcher.

void cFXManagerNetObject::ProcessDeesserParameters(const sIFXCCParameter& parameter)
{
    // All four settings lead to the same full recomputation, because the link setting can make
    // channel 2's words depend on channel 1's values.
    switch (parameter.mType)
    {
    case IFX_DEESSER_REDUCTION_PARAM:
    case IFX_DEESSER_LPF_FREQ_PARAM:
    case IFX_DEESSER_RESPONSE_PARAM:
    case IFX_DEESSER_LINK_PARAM:
        GetDriver()->DeesserParameterChange();
        break;
    case IFX_DEESSER_NULL_PARAM:
        ClearParameterChanged(parameter.mType, parameter.mSubType);
        break;
    default:
        KV_ERR("no de esser params handled: param type 0x%X", unsigned(parameter.mType));
        GetDriver()->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
        break;
    }
}

// ---------------------------------------------------------------------------
// Words.

ULONG cFXManagerDriver::GetDeesserThresholdWord(int reductionStep)
{
    using namespace FXDeesserWords;
    // This also catches negative steps, so the table lookup below only has to bring steps above 40
    // back to 40. Step 2 is the first to use the formula: 720896 - 307 * 68.265625, cut to 699938.
    if (reductionStep < cFirstReducingStep)
        return cRestingThreshold;
    const SWORD gain = cReduction[StepTableIndex(reductionStep, 0, cNumberOfReductionSteps, "Reduction")];
    return ULONG(cThresholdBase + cThresholdPerGain * gain);
}

ULONG cFXManagerDriver::GetDeesserResponseWord(int responseStep)
{
    using namespace FXDeesserWords;
    return ULONG(double(cResponse[StepTableIndex(responseStep, 1, cNumberOfResponseSteps, "Response")]) *
                 cResponseScale);
}

void cFXManagerDriver::DeesserParameterChange()
{
    using namespace FXDeesserWords;
    // Past this check mNetObject is known to be non-null, which the SetPEQFreq calls below rely
    // on.
    if (!GetFamilyNetObject())
        return;
    sChannel channels[2];
    const eIFXDSPParamSubType subTypes[2] = {IFX_DEESSER_CH1_SPARAM, IFX_DEESSER_CH2_SPARAM};
    for (int c = 0; c < 2; ++c)
    {
        channels[c].mThreshold =
            GetDeesserThresholdWord(ParameterStep(GetFamilyParameter(IFX_DEESSER_REDUCTION_PARAM, subTypes[c])));
        channels[c].mResponse =
            GetDeesserResponseWord(ParameterStep(GetFamilyParameter(IFX_DEESSER_RESPONSE_PARAM, subTypes[c])));
        channels[c].mFrequency = GetFamilyParameter(IFX_DEESSER_LPF_FREQ_PARAM, subTypes[c]);
    }
    const bool link = ParameterStep(GetFamilyParameter(IFX_DEESSER_LINK_PARAM, IFX_NO_SPARAM)) != 0;
    // The marks of both channels are cleared even when linked, since this one call has read all
    // seven settings. Any setting added to the calculation must be cleared here too.
    for (eIFXDSPParamSubType subType : subTypes)
        for (eIFXDSPParamType type :
             {IFX_DEESSER_REDUCTION_PARAM, IFX_DEESSER_LPF_FREQ_PARAM, IFX_DEESSER_RESPONSE_PARAM})
            ClearFamilyParameter(type, subType);
    ClearFamilyParameter(IFX_DEESSER_LINK_PARAM, IFX_NO_SPARAM);
    // Only the local copy is replaced. Channel 2's own parameters keep their values and apply
    // again once the link is off.
    if (link)
        channels[1] = channels[0];

    WriteY(mYParamBlock + 39, channels[0].mThreshold);
    WriteY(mYParamBlock + 49, channels[1].mThreshold);
    for (int c = 0; c < 2; ++c)
        mNetObject->SetPEQFreq(cChannelBands[c], channels[c].mFrequency);
    WriteYWords(mRampBlock, {channels[0].mResponse, channels[1].mResponse});
}

// The thresholds at P+39 and P+49 lie inside the range zeroed here, so this must run before
// DeesserParameterChange; run afterwards, it would wipe them.
void cFXManagerDriver::DeesserConstIni()
{
    WriteDelayXParameters(
        {mYParamBlock + 32, mYParamBlock + 41, mYParamBlock, mMemArea4, mMemArea5, mYParamBlock + 16, 0, 0});
    WriteYWords(mYParamBlock, {0, 0, 0, 0});
    WriteYWords(mYParamBlock + 16, {0, 0});
    // The upper bound is included: 20 words, P+32 to P+51.
    for (ULONG n = 32; n <= 51; ++n)
        WriteY(mYParamBlock + n, 0);
}
