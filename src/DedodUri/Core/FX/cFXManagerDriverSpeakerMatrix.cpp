// Program 17 ("SpkrMatrix"): eight output channels with a delay and a mute
// each, an input type, a matrix coefficient set and a crossover. The
// crossover filters are bands 0 to 7 of the unit's return EQ: the left/right
// high-pass (0 to 3), the sub high-pass (4, 5) and the sub low-pass (6, 7),
// each shaped by its alignment from a fixed preset.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <algorithm>

namespace FXSpeakerMatrixWords
{
constexpr int cNumberOfChannels = 8;
constexpr int cNumberOfBands = 8;
constexpr int cNumberOfCoefficients = 15;
constexpr int cNumberOfAlignments = 6;
constexpr ULONG cUnity = 0x7FFFFF;

// Indexed directly by the input step; SpkrMatrixInputType turns away anything but 0 to 2 first.
constexpr ULONG cInputTypeWords[3] = {0, 0x2222222, 0x111111};
// Written once by SpkrMatrixConstIni to the words between the input type and the channel delays;
// no parameter routine touches them.
constexpr ULONG cFixedWords[6] = {0x7147AE, 0xF147AE, 0x39BDA5, 0x39BDA5, 0xF147AE, 0x7147AE};
// Shorter sets are padded with zeros to 15 words, so that loading one also clears what a longer
// set left behind.
constexpr ULONG cCoefficientSets[3][cNumberOfCoefficients] = {
    {0x7FFFFF, 0, 0, 0, 0x7FFFFF, 0, 0, 0, 0x7FFFFF, 0, 0, 0, 0, 0, 0},
    {0x771412, 0xEF65FE, 0x06BEE0, 0x2A6B51, 0x58F909, 0xED119D, 0xED119D, 0x58F909, 0x2A6B51, 0x06BEE0, 0xEF65FE,
     0x771412, 0, 0, 0},
    {0x6B9C0F, 0xEC5048, 0x07212D, 0x43E426, 0x2EB1C4, 0xF4985F, 0xFC6DC6, 0x6A0C4A, 0xFC6DC6, 0xF4985F, 0x2EB1C4,
     0x43E426, 0x07212D, 0xEC5048, 0x6B9C0F},
};

// Below the lowest frequency word (15 Hz) a high-pass is off; from the
// highest (20 kHz) on the low-pass is.
constexpr UWORD cLowestFrequency = 8788;
constexpr UWORD cHighestFrequency = 56622;

// The X word of each unit's place in the program's shared memory: by the
// unit's position on its pair of cores.
constexpr ULONG cBaseWords[4] = {112, 116, 120, 124};

// One band of a preset: type and Q (1/256); every preset band is 0 dB.
struct sBandShape
{
    eFXBiquadType mType;
    UWORD mQ;
};
// Fills the sections an alignment does not need. Writing them flat removes the second filter when
// going from two sections to one.
constexpr sBandShape cFlatBand = {eFXBiquadFlatHeadroom2, 181};
constexpr sBandShape cFirstOrderHigh = {eFXBiquadHPRCHeadroom2, 256};
constexpr sBandShape cFirstOrderLow = {eFXBiquadLPRCHeadroom2, 256};
// The Q values are in 1/256: 181 is 0.707, the usual Butterworth value for one second-order
// section. 138 and 334 (0.54 and 1.30) form a fourth-order Butterworth pair, and 181 twice gives a
// Linkwitz-Riley slope.
constexpr sBandShape High(UWORD q)
{
    return {eFXBiquadHPFHeadroom2, q};
}
constexpr sBandShape Low(UWORD q)
{
    return {eFXBiquadLPFUnraisedHeadroom2, q};
}

// Alignments 0 to 5 (6 to 24 dB per octave): the eight bands of each.
constexpr sBandShape cAlignmentShapes[cNumberOfAlignments][cNumberOfBands] = {
    {cFirstOrderHigh, cFlatBand, cFlatBand, cFlatBand, cFirstOrderHigh, cFlatBand, cFirstOrderLow, cFlatBand},
    {High(181), cFlatBand, cFlatBand, cFlatBand, High(181), cFlatBand, Low(181), cFlatBand},
    {cFirstOrderHigh, High(256), cFlatBand, cFlatBand, cFirstOrderHigh, High(256), cFirstOrderLow, Low(256)},
    {High(138), High(334), cFlatBand, cFlatBand, High(138), High(334), Low(138), Low(334)},
    {cFirstOrderHigh, cFirstOrderHigh, cFlatBand, cFlatBand, cFirstOrderHigh, cFirstOrderHigh, cFirstOrderLow,
     cFirstOrderLow},
    {High(181), High(181), cFlatBand, cFlatBand, High(181), High(181), Low(181), Low(181)},
};

// The frequency of every band of a preset (the crossover's own bands take
// the parameter's word instead).
constexpr double cPresetHz = 1000.0;
// Both limit presets are flat like the one for the crossover being off and differ from it only in
// their frequency word.
constexpr double cLimitOffLowHz = 50.0;
constexpr double cLimitOffHighHz = 10000.0;

// Wrapping the array in a struct lets MakePreset return it by value, which a plain array does not
// allow.
struct sPreset
{
    sPEQValues mBands[cNumberOfBands];
};

// The reference to an array of exactly eight shapes makes the compiler reject a table row of
// another length.
sPreset MakePreset(double hz, const sBandShape (&shapes)[cNumberOfBands])
{
    sPreset preset = {};
    const UWORD frequency = FreqToUWORD(hz);
    for (int n = 0; n < cNumberOfBands; ++n)
        preset.mBands[n] = {GAIN_WORD_0DB, frequency, shapes[n].mQ, shapes[n].mType};
    return preset;
}

// Eight flat bands at one frequency, built the same way as the alignments.
sPreset FlatPreset(double hz)
{
    sBandShape flat[cNumberOfBands];
    std::fill(std::begin(flat), std::end(flat), cFlatBand);
    return MakePreset(hz, flat);
}
}

// ---------------------------------------------------------------------------
// Dispatcher.

void cFXManagerNetObject::ProcessSpkrMatrixParameters(const sIFXCCParameter& parameter)
{
    cFXManagerDriver* driver = GetDriver();
    // A filter depends on its alignment and its frequency together, so both parameters of a path
    // lead to the same routine, which reads the pair afresh.
    switch (parameter.mType)
    {
    case IFX_SPKR_MATRIX_INPUT_PARAM:
        driver->SpkrMatrixInputType();
        break;
    case IFX_SPKR_MATRIX_COEF_PARAM:
        driver->SpkrMatrixCoefType();
        break;
    case IFX_SPKR_MATRIX_HPF_FREQ_LR_PARAM:
    case IFX_SPKR_MATRIX_XO_LR_HIGH_PARAM:
        driver->SpkrMatrixXoverLeftRight();
        break;
    case IFX_SPKR_MATRIX_HPF_FREQ_SUB_PARAM:
    case IFX_SPKR_MATRIX_XO_SUB_HIGH_PARAM:
        driver->SpkrMatrixXoverSubHighPass();
        break;
    case IFX_SPKR_MATRIX_LPF_FREQ_PARAM:
    case IFX_SPKR_MATRIX_XO_SUB_LOW_PARAM:
        driver->SpkrMatrixXoverSubLowPass();
        break;
    case IFX_SPKR_MATRIX_DELAY_PARAM:
        // The sub-type names the channel, so delays and mutes have to pass it on; the other
        // routines know their parameters themselves.
        driver->SpkrMatrixDelayOffset(parameter.mSubType);
        break;
    case IFX_SPKR_MATRIX_MUTES_PARAM:
        driver->SpkrMatrixChannelMutes(parameter.mSubType);
        break;
    case IFX_SPKR_MATRIX_XOVER_PARAM:
        driver->SpkrMatrixXoverSwitch();
        break;
    default:
        KV_ERR("no spkr matrix params handled: param type 0x%X", unsigned(parameter.mType));
        driver->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
        break;
    }
}

// ---------------------------------------------------------------------------
// Presets.

const sPEQValues* cFXManagerDriver::GetSpkrMatrixPreset(eSpkrMatrixPreset preset)
{
    using namespace FXSpeakerMatrixWords;
    // The presets are built on the first call and then shared. The returned pointer stays valid
    // for the life of the program, but a caller that wants to change a band must work on a copy.
    static const sPreset cXoverOff = FlatPreset(cPresetHz);
    static const sPreset cLimitOffLow = FlatPreset(cLimitOffLowHz);
    static const sPreset cLimitOffHigh = FlatPreset(cLimitOffHighHz);
    static const sPreset cCases[cNumberOfAlignments] = {
        MakePreset(cPresetHz, cAlignmentShapes[0]), MakePreset(cPresetHz, cAlignmentShapes[1]),
        MakePreset(cPresetHz, cAlignmentShapes[2]), MakePreset(cPresetHz, cAlignmentShapes[3]),
        MakePreset(cPresetHz, cAlignmentShapes[4]), MakePreset(cPresetHz, cAlignmentShapes[5])};
    switch (preset)
    {
    case SPKR_MATRIX_PEQ_VALUES_XOVER_OFF:
        return cXoverOff.mBands;
    case SPKR_MATRIX_PEQ_VALUES_XOVER_LIMIT_OFF_LOW:
        return cLimitOffLow.mBands;
    case SPKR_MATRIX_PEQ_VALUES_XOVER_LIMIT_OFF_HIGH:
        return cLimitOffHigh.mBands;
    default:
        break;
    }
    // The alignment presets are found by their distance from CASE0, so their enumerators must stay
    // consecutive. A value outside 0 to 5 gets alignment 0 rather than reading beyond the table.
    const int alignment = int(preset) - int(SPKR_MATRIX_PEQ_VALUES_CASE0);
    return cCases[alignment >= 0 && alignment < cNumberOfAlignments ? alignment : 0].mBands;
}

// Expects the start of a full eight-band preset, not a pointer to the first band wanted: the band
// number passed on is absolute. With first 4 and count 2, bands 4 and 5 are configured and the
// rest keep their settings.
void cFXManagerDriver::FXConfigurePEQs(cFXManagerNetObjectBase* unit, const sPEQValues* preset, UBYTE first,
                                       UBYTE count)
{
    // Without a unit there is no return EQ to set, so the call does nothing.
    if (!unit)
        return;
    for (UBYTE i = 0; i < count; ++i)
        unit->ConfigureOnePEQ(preset, UBYTE(first + i));
}

// ---------------------------------------------------------------------------
// Parameters.

void cFXManagerDriver::SpkrMatrixInputType()
{
    const int step = ParameterStep(GetFamilyParameter(IFX_SPKR_MATRIX_INPUT_PARAM, IFX_NO_SPARAM));
    // Cleared after reading but before the range check, so a rejected step does not stay behind as
    // a pending change.
    ClearFamilyParameter(IFX_SPKR_MATRIX_INPUT_PARAM, IFX_NO_SPARAM);
    // A step such as 3 is logged and the input word keeps its previous value.
    if (step < 0 || step > 2)
    {
        KV_ERR("Spkr Input Type not selectable type 0x%X", unsigned(step));
        return;
    }
    WriteY(mYParamBlock, FXSpeakerMatrixWords::cInputTypeWords[step]);
}

void cFXManagerDriver::SpkrMatrixCoefType()
{
    const int step = ParameterStep(GetFamilyParameter(IFX_SPKR_MATRIX_COEF_PARAM, IFX_NO_SPARAM));
    ClearFamilyParameter(IFX_SPKR_MATRIX_COEF_PARAM, IFX_NO_SPARAM);
    // The check must come before the table access below, as the step picks the row.
    if (step < 0 || step > 2)
    {
        KV_ERR("Spkr Matrix Coef Type not selectable type 0x%X", unsigned(step));
        return;
    }
    // The whole set is written each time, to R+0 to R+14; the channel gains follow directly behind
    // it.
    for (ULONG i = 0; i < ULONG(FXSpeakerMatrixWords::cNumberOfCoefficients); ++i)
        WriteY(mRampBlock + i, FXSpeakerMatrixWords::cCoefficientSets[step][i]);
}

void cFXManagerDriver::SpkrMatrixDelayOffset(eIFXDSPParamSubType subType)
{
    // A sub-type of no channel matches no entry: reading or releasing it
    // would reach the program's first word instead.
    if (subType < IFX_SPKR_MATRIX_DELAY_CH1_SPARAM || subType > IFX_SPKR_MATRIX_DELAY_CH8_SPARAM)
    {
        KV_ERR("DelayChannel Type not selectable type 0x%X", unsigned(subType));
        ClearUnhandledFamilyParameter(IFX_SPKR_MATRIX_DELAY_PARAM, subType);
        return;
    }
    // The delay is passed to the DSP as the raw parameter word, without going through
    // ParameterStep.
    const UWORD word = GetFamilyParameter(IFX_SPKR_MATRIX_DELAY_PARAM, subType);
    ClearFamilyParameter(IFX_SPKR_MATRIX_DELAY_PARAM, subType);
    // Channel 1 uses P+7 and channel 8 P+14. The subtraction relies on the eight sub-types being
    // consecutive.
    WriteY(mYParamBlock + 7 + ULONG(subType - IFX_SPKR_MATRIX_DELAY_CH1_SPARAM), word);
}

void cFXManagerDriver::SpkrMatrixChannelMutes(eIFXDSPParamSubType subType)
{
    // The same guard as for the delays: without it a foreign sub-type would give an address
    // outside the eight gains.
    if (subType < IFX_SPKR_MATRIX_MUTE_CH1_SPARAM || subType > IFX_SPKR_MATRIX_MUTE_CH8_SPARAM)
    {
        KV_ERR("MuteChannel Type not selectable type 0x%X", unsigned(subType));
        ClearUnhandledFamilyParameter(IFX_SPKR_MATRIX_MUTES_PARAM, subType);
        return;
    }
    const bool muted = ParameterStep(GetFamilyParameter(IFX_SPKR_MATRIX_MUTES_PARAM, subType)) != 0;
    ClearFamilyParameter(IFX_SPKR_MATRIX_MUTES_PARAM, subType);
    // The gains lie right after the 15 coefficients, from R+15 for channel 1 to R+22 for channel
    // 8. Any step other than 0 mutes.
    WriteY(mRampBlock + 15 + ULONG(subType - IFX_SPKR_MATRIX_MUTE_CH1_SPARAM),
           muted ? 0 : FXSpeakerMatrixWords::cUnity);
}

void cFXManagerDriver::SpkrMatrixXoverSwitch()
{
    const int step = ParameterStep(GetFamilyParameter(IFX_SPKR_MATRIX_XOVER_PARAM, IFX_NO_SPARAM));
    ClearFamilyParameter(IFX_SPKR_MATRIX_XOVER_PARAM, IFX_NO_SPARAM);
    switch (step)
    {
    case 1:
        // Each of these three routines reads the switch parameter again and goes on only if it is
        // 1, so its value has to remain readable after ClearFamilyParameter.
        SpkrMatrixXoverLeftRight();
        SpkrMatrixXoverSubHighPass();
        SpkrMatrixXoverSubLowPass();
        break;
    case 0:
        // Switching off flattens all three paths at once, whatever their alignments are. Those
        // parameters are neither read nor cleared here.
        FXConfigurePEQs(mNetObject, GetSpkrMatrixPreset(SPKR_MATRIX_PEQ_VALUES_XOVER_OFF), 0,
                        FXSpeakerMatrixWords::cNumberOfBands);
        break;
    default:
        KV_ERR("Xover not selectable type 0x%X", unsigned(step));
        break;
    }
}

void cFXManagerDriver::SpkrMatrixXoverLeftRight()
{
    // Four bands are written although no alignment shapes more than bands 0 and 1; bands 2 and 3
    // are flat in every preset.
    SetSpkrMatrixCrossover(IFX_SPKR_MATRIX_XO_LR_HIGH_PARAM, IFX_SPKR_MATRIX_HPF_FREQ_LR_PARAM, 0, 4, false);
}

void cFXManagerDriver::SpkrMatrixXoverSubHighPass()
{
    SetSpkrMatrixCrossover(IFX_SPKR_MATRIX_XO_SUB_HIGH_PARAM, IFX_SPKR_MATRIX_HPF_FREQ_SUB_PARAM, 4, 2, false);
}

void cFXManagerDriver::SpkrMatrixXoverSubLowPass()
{
    // The last argument selects the low-pass limit test and the matching flat preset.
    SetSpkrMatrixCrossover(IFX_SPKR_MATRIX_XO_SUB_LOW_PARAM, IFX_SPKR_MATRIX_LPF_FREQ_PARAM, 6, 2, true);
}

// Reads a path's alignment and frequency, picks a preset and writes only that path's bands. The
// other two paths are left untouched.
void cFXManagerDriver::SetSpkrMatrixCrossover(eIFXDSPParamType alignmentType, eIFXDSPParamType frequencyType,
                                              UBYTE firstBand, UBYTE bandCount, bool lowPass)
{
    using namespace FXSpeakerMatrixWords;
    const int alignment = ParameterStep(GetFamilyParameter(alignmentType, IFX_NO_SPARAM));
    const UWORD frequency = GetFamilyParameter(frequencyType, IFX_NO_SPARAM);
    // Both parameters are cleared even if only one has changed, because this run covers the pair.
    // It also happens when the crossover is off, and their values are then used once it is
    // switched on.
    ClearFamilyParameter(alignmentType, IFX_NO_SPARAM);
    ClearFamilyParameter(frequencyType, IFX_NO_SPARAM);
    // An invalid alignment leaves the path's bands as they are.
    if (alignment < 0 || alignment >= cNumberOfAlignments)
    {
        KV_ERR("Xover not selectable type 0x%X", unsigned(alignment));
        return;
    }
    // With the crossover off its bands stay flat; switching it on applies
    // the current alignments and frequencies.
    if (ParameterStep(GetFamilyParameter(IFX_SPKR_MATRIX_XOVER_PARAM, IFX_NO_SPARAM)) != 1)
        return;
    // The limits are not symmetrical: a high-pass at 8788 still filters and one at 8787 is off,
    // while a low-pass is already off at 56622 and filters at 56621.
    const bool off = lowPass ? frequency >= cHighestFrequency : frequency < cLowestFrequency;
    if (off)
    {
        FXConfigurePEQs(mNetObject,
                        GetSpkrMatrixPreset(lowPass ? SPKR_MATRIX_PEQ_VALUES_XOVER_LIMIT_OFF_HIGH
                                                    : SPKR_MATRIX_PEQ_VALUES_XOVER_LIMIT_OFF_LOW),
                        firstBand, bandCount);
        return;
    }
    // One section (alignments 0 and 1) moves the first band of the path;
    // two sections move both.
    sPEQValues bands[cNumberOfBands];
    // The copy is needed because the presets are shared; setting the frequency in the original
    // would carry over to the other paths and later calls.
    std::copy_n(GetSpkrMatrixPreset(eSpkrMatrixPreset(SPKR_MATRIX_PEQ_VALUES_CASE0 + alignment)), cNumberOfBands,
                bands);
    // Replaces the preset's 1000 Hz; type, Q and gain stay as the alignment gives them.
    bands[firstBand].mFrequency = frequency;
    // For the sub low-pass with alignment 3, bands 6 and 7 both get the frequency, with their Q of
    // 138 and 334. With alignment 1 only band 6 moves, and band 7 stays flat at 1000 Hz.
    if (alignment >= 2)
        bands[firstBand + 1].mFrequency = frequency;
    FXConfigurePEQs(mNetObject, bands, firstBand, bandCount);
}

// ---------------------------------------------------------------------------
// Configuration.

void cFXManagerDriver::SpkrMatrixConstIni()
{
    using namespace FXSpeakerMatrixWords;
    // Like every configuration, it starts by clearing the program's init word.
    WriteDelayXParameters({mMemArea1, mMemArea2, mMemArea3, mMemArea4, mMemArea5, 0, 0});
    // Units 8 to 15 lie on the same positions of their cores as units 0 to 7.
    WriteX(mXParamBlock + 8, cBaseWords[mFXNum % 4]);
    // Zero is also the word for input step 0.
    WriteY(mYParamBlock, 0);
    for (ULONG i = 0; i < 6; ++i)
        WriteY(mYParamBlock + 1 + i, cFixedWords[i]);
    // All eight channels start without delay, in the words SpkrMatrixDelayOffset writes later.
    for (ULONG i = 0; i < ULONG(cNumberOfChannels); ++i)
        WriteY(mYParamBlock + 7 + i, 0);
    // Coefficients and every channel gain stay muted until the parameters arrive.
    for (ULONG i = 0; i < ULONG(cNumberOfCoefficients + cNumberOfChannels); ++i)
        WriteY(mRampBlock + i, 0);
    // The return EQ belongs to the unit rather than the program's memory, so its bands are set
    // separately. They stay flat until a crossover switch of 1 is processed.
    FXConfigurePEQs(mNetObject, GetSpkrMatrixPreset(SPKR_MATRIX_PEQ_VALUES_XOVER_OFF), 0, cNumberOfBands);
}
