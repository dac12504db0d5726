// Program 28 ("Dynamic EQ 4"): four bands, each a filter of the unit's return
// EQ (bands 0 to 3) whose depth the DSP program moves with the level of its
// detector. The program keeps one record of 21 Y words per band: threshold,
// detector sense, slope and time constants. The threshold word, the record
// layout and the band lookup serve the multiband compressors as well.

#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <algorithm>
#include <cmath>

namespace FXDynEQWords
{
constexpr int cNumberOfBands = 4;
// Words are signed 24-bit fractions: 1.0 would scale to 0x800000, which reads as -1, so a value
// scaled here has to stay below 1.0.
constexpr double cFractionScale = 8388608.0; // 2^23

// "Cut/Boost" steps 0 to 48: step 24 is neutral, 24 + j boosts and 24 - j
// cuts with the ratio cRatios[j - 1].
constexpr int cNumberOfSlopeSteps = 49;
constexpr int cNeutralSlopeStep = 24;
// Each ratio is above 1, which keeps 1 - 1/ratio between 0 and 1 and so inside a 24-bit fraction.
// A new entry has to keep to that.
constexpr double cRatios[cNeutralSlopeStep] = {1.04, 1.08, 1.12, 1.16, 1.2, 1.26, 1.32, 1.4, 1.5, 1.6,  1.7,  1.8,
                                               2.0,  2.3,  2.6,  3.0,  3.5, 4.0,  5.0,  6.0, 8.0, 12.0, 18.0, 25.0};

// Q words (1/256) by "Width" step 0 to 32.
constexpr int cNumberOfQSteps = 33;
// Step 5 holds 256, a Q of 1.0; the table runs from 148 (about 0.58) to 3077 (about 12). Step 0
// has a Q as well, used with the band's own shape.
constexpr UWORD cQ[cNumberOfQSteps] = {148, 161, 179, 204, 230,  256,  281,  307,  320,  332,  345,
                                       358, 371, 384, 396, 409,  422,  455,  473,  493,  512,  549,
                                       588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077};
// With "Width" step 0 a band takes its own shape; any other step a band-pass.
constexpr eFXBiquadType cShelfTypes[cNumberOfBands] = {eFXBiquadAllpassLPFHeadroom2, eFXBiquadAllpassBPFHeadroom2,
                                                       eFXBiquadAllpassBPFHeadroom2, eFXBiquadAllpassHPFHeadroom2};

// Time-constant words by "Release" (0, 1), case (A, B) and band: record
// offsets 8, 10, 11 and 17. Case A is a cut that acts above the threshold
// or a boost below it; case B the other two.
struct sTimeSet
{
    ULONG mOffset8;
    ULONG mOffset10;
    ULONG mOffset11;
    ULONG mOffset17;
};
// Indexed [release][case][band], with case A as 0 and B as 1. Release 1, case B, band 2 gives 0,
// 0x900, 0x6800 and 1 for offsets 8, 10, 11 and 17.
constexpr sTimeSet cTimeSets[2][2][cNumberOfBands] = {
    {{{0x400000, 0x6000, 0x200, 1},
      {0x300000, 0x8000, 0x240, 1},
      {0x200000, 0x7400, 0x600, 1},
      {0x200000, 0x11000, 0x600, 1}},
     {{0, 0x200, 0x5000, 32}, {0, 0x800, 0x3000, 32}, {0, 0x600, 0x3000, 1}, {0, 0x500, 0x3000, 1}}},
    {{{0x400000, 0x6000, 0xD00, 1},
      {0x300000, 0x8000, 0xD00, 1},
      {0x200000, 0x7400, 0xE00, 1},
      {0x200000, 0x11000, 0xF00, 1}},
     {{0, 0x900, 0x2800, 1}, {0, 0x900, 0x4000, 1}, {0, 0x900, 0x6800, 1}, {0, 0x800, 0x6000, 1}}},
};

constexpr ULONG cMinusOne = 0x800000;
constexpr ULONG cBandOutWord = 0x100000;
// Trims are computed against -12.04 dB (a quarter), so the coefficient can carry +12 dB.
constexpr int cTrimOffset = -3082;

// Detector sources (Y P+4 to P+11) without and with the side chain.
constexpr ULONG cOwnDetector[8] = {16, 17, 16, 17, 16, 17, 16, 17};
constexpr ULONG cSideChainDetector[8] = {16, 17, 27, 28, 29, 30, 31, 32};

// Slope word of table entry index (0 to 48).
SLONG SlopeOfIndex(int index)
{
    // The neutral step has no ratio, and j would be 0 and read before the start of cRatios.
    if (index == cNeutralSlopeStep)
        return 0;
    // The distance from neutral picks the ratio, so the two directions mirror each other. Index 37
    // gives j = 13, ratio 2.0 and 1 - 1/2 = 0.5, the word 0x400000; index 11 gives the same word
    // negated.
    const int j = index > cNeutralSlopeStep ? index - cNeutralSlopeStep : cNeutralSlopeStep - index;
    const SLONG word = SLONG((1.0 - 1.0 / cRatios[j - 1]) * cFractionScale);
    return index > cNeutralSlopeStep ? word : -word;
}
}

// ---------------------------------------------------------------------------
// Dispatcher.

void cFXManagerNetObject::ProcessDynamicEQ4Parameters(const sIFXCCParameter& parameter)
{
    cFXManagerDriver* driver = GetDriver();
    switch (parameter.mType)
    {
    case IFX_DYN_EQ4_THRESHOLD_PARAM:
        driver->DynEQSetThreshold(parameter.mSubType);
        break;
    // These three share one handler because bypass overrides both the band switches and the trim.
    // It clears the whole group, so one call covers several changes made together.
    case IFX_DYN_EQ4_BAND_IN_PARAM:
    case IFX_DYN_EQ4_BYPASS_PARAM:
    case IFX_DYN_EQ4_TRIM_PARAM:
        driver->DynEQSetEQInBypassTrim();
        break;
    // Has no effect on the DSP; only its change mark is removed.
    case IFX_DYN_EQ4_NULL_PARAM:
        ClearParameterChanged(parameter.mType, parameter.mSubType);
        break;
    case IFX_DYN_EQ4_SIDE_CHAIN_PARAM:
        driver->DynEQSetSideChain();
        break;
    // The five settings of a band depend on one another (direction and side choose the time
    // constants, width the filter shape), so a change to one rewrites them all for that band.
    case IFX_DYN_EQ4_WIDTH_PARAM:
    case IFX_DYN_EQ4_FREQUENCY_PARAM:
    case IFX_DYN_EQ4_CUT_BOOST_PARAM:
    case IFX_DYN_EQ4_ABOVE_BELOW_PARAM:
    case IFX_DYN_EQ4_RELEASE_PARAM:
        driver->DynEQSetCutBoostAndEQ(parameter.mSubType);
        break;
    default:
        KV_ERR("no Dynamic EQ 4 params handled: param type 0x%X", unsigned(parameter.mType));
        driver->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
        break;
    }
}

// ---------------------------------------------------------------------------
// Words shared with the multiband compressors.

SLONG cFXManagerDriver::GetDynamicsThresholdWord(int step)
{
    // t is in 1/256 dB and has to fit 16 bits, so step must lie within -128 to 127. The level is
    // step - 18 dB, and the word is the natural log of its amplitude over 16. Step 18 gives 0;
    // step 38 is +20 dB, ln(10) / 16 = 0.1439, the word 1207217.
    const SWORD t = SWORD(256 * step);
    return SLONG(std::log(std::pow(10.0, (double(t) - 4608.0) / 5120.0)) * 0.0625 * FXDynEQWords::cFractionScale);
}

// Works in 1/256 dB: a half-dB step is 128 units and offset shifts the result in the same unit.
// With the Dynamic EQ's trim offset, step 0 gives -3082 (-12.04 dB), and step 24 (+12 dB) gives
// 3072 - 3082 = -10, just under full scale.
ULONG cFXManagerDriver::GetDynamicsGainCoeff(int halfDBStep, int offset)
{
    // 128 x step is trunc(step / 2 x 256); a word from beyond the type's
    // range must not wrap the 16-bit gain.
    const int gain = std::clamp(128 * halfDBStep + offset, -32767, 32767);
    return ULONG(COEFF_LOOKUP.GetCoeffSd23(SWORD(gain), 0, 0));
}

// Turns a subtype into a band by its distance from the program's first band subtype. One outside
// the four bands is logged under the caller's name and comes back as band 0, so the caller goes on
// to write band 0's record.
UBYTE cFXManagerDriver::DynamicsBand(eIFXDSPParamSubType subType, eIFXDSPParamSubType first, const char* routine)
{
    const int band = int(subType) - int(first);
    if (band >= 0 && band < FXDynEQWords::cNumberOfBands)
        return UBYTE(band);
    KV_ERR("%s called for unhandled ParameterSubType: 0x%X", routine, unsigned(subType));
    return 0;
}

// Gives all four bands the same starting record, except for the working-area address at offset 18.
// The array reference fixes the length at 21 words.
void cFXManagerDriver::WriteDynamicsBandRecords(const ULONG (&words)[cDynamicsBandRecordLength])
{
    // The caller's word at this offset is ignored. Each band gets its own 64-word stretch of
    // mMemArea2 instead, so band 3 starts at mMemArea2 + 192; a shared address would make the
    // bands overlap.
    constexpr ULONG cWorkingAreaOffset = 18;
    for (UBYTE band = 0; band < FXDynEQWords::cNumberOfBands; ++band)
    {
        const ULONG record = DynamicsBandRecord(band);
        for (ULONG offset = 0; offset < cDynamicsBandRecordLength; ++offset)
            WriteY(record + offset, offset == cWorkingAreaOffset ? mMemArea2 + 64 * ULONG(band) : words[offset]);
    }
}

// Looks the pair up in the parameter table of the current program and clears its change mark only
// if it is listed there. A pair that isn't found, or no net object, leaves everything as it was.
void cFXManagerDriver::ClearUnhandledFamilyParameter(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
{
    cFXManagerNetObject* net = GetFamilyNetObject();
    if (!net)
        return;
    for (UWORD i = 0; i < cFXManagerNetObject::cNumberOfFXParameters; ++i)
    {
        const sIFXCCParameter entry = cFXProgramDefine::GetIFXParameter(net->GetProgType(), i);
        if (!entry.IsEmpty() && entry.mType == type && entry.mSubType == subType)
        {
            net->ClearParameterChanged(type, subType);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Dynamic EQ.

UBYTE cFXManagerDriver::DynEQGetBand(eIFXDSPParamSubType subType)
{
    return DynamicsBand(subType, IFX_DYN_EQ4_BAND_0_SPARAM, "DynEQGetBand");
}

// Clamps the step to the table before the lookup. DynEQSetCutBoostAndEQ does the same in two
// parts, because it also needs the clamped index to tell a boost from a cut.
SLONG cFXManagerDriver::GetDynEQSlopeWord(int step)
{
    using namespace FXDynEQWords;
    return SlopeOfIndex(StepTableIndex(step, 0, cNumberOfSlopeSteps, "Cut/Boost"));
}

// Returns Q times 256, in the form the setter hands to SetPEQQ.
UWORD cFXManagerDriver::GetDynEQQ(int step)
{
    using namespace FXDynEQWords;
    return cQ[StepTableIndex(step, 0, cNumberOfQSteps, "Width")];
}

// Writes only offset 3 of the band's record, so slope, time constants and filter stay untouched.
void cFXManagerDriver::DynEQSetThreshold(eIFXDSPParamSubType subType)
{
    const int step = ParameterStep(GetFamilyParameter(IFX_DYN_EQ4_THRESHOLD_PARAM, subType));
    ClearFamilyParameter(IFX_DYN_EQ4_THRESHOLD_PARAM, subType);
    WriteY(DynamicsBandRecord(DynEQGetBand(subType)) + 3, ULONG(GetDynamicsThresholdWord(step)));
}

// Reads all five settings of one band, clears them, then writes the detector sense, slope and time
// constants to the record and the filter to the return EQ band of the same number. Without a net
// object it returns before clearing anything.
void cFXManagerDriver::DynEQSetCutBoostAndEQ(eIFXDSPParamSubType subType)
{
    using namespace FXDynEQWords;
    cFXManagerNetObject* net = GetFamilyNetObject();
    if (!net)
        return;
    const UBYTE band = DynEQGetBand(subType);
    const auto step = [this, subType](eIFXDSPParamType type) {
        return ParameterStep(GetFamilyParameter(type, subType));
    };
    const int cutBoost = step(IFX_DYN_EQ4_CUT_BOOST_PARAM);
    const bool below = step(IFX_DYN_EQ4_ABOVE_BELOW_PARAM) != 0;
    const int release = step(IFX_DYN_EQ4_RELEASE_PARAM);
    const int width = step(IFX_DYN_EQ4_WIDTH_PARAM);
    const UWORD frequency = GetFamilyParameter(IFX_DYN_EQ4_FREQUENCY_PARAM, subType);
    for (eIFXDSPParamType type : {IFX_DYN_EQ4_WIDTH_PARAM, IFX_DYN_EQ4_FREQUENCY_PARAM, IFX_DYN_EQ4_CUT_BOOST_PARAM,
                                  IFX_DYN_EQ4_ABOVE_BELOW_PARAM, IFX_DYN_EQ4_RELEASE_PARAM})
        ClearFamilyParameter(type, subType);

    // A step from beyond the table takes its nearest end: a boost stays a boost.
    const int index = StepTableIndex(cutBoost, 0, cNumberOfSlopeSteps, "Cut/Boost");
    const ULONG record = DynamicsBandRecord(band);
    // Fills offsets 5 and 6 as a pair: acting below the threshold sets the first to -1 and the
    // second to 0, acting above it sets the first to 0 and opens the second. Both are written each
    // time so that no word of the other sense remains.
    WriteYWords(record + 5, {below ? cMinusOne : 0, below ? 0 : cFXManagerDriver::cReturnOpenWord});
    WriteY(record + 7, ULONG(SlopeOfIndex(index)));

    // Neutral counts as a boost here. Its slope is 0, but it still selects a set of time
    // constants.
    const bool boost = index >= cNeutralSlopeStep;
    // A boost below (true, true) and a cut above (false, false) compare equal and take case A.
    // Step 30 acting above is a boost with below false, so it takes case B.
    const int caseB = below == boost ? 0 : 1;
    if (release == 0 || release == 1)
    {
        const sTimeSet& set = cTimeSets[release][caseB][band];
        WriteY(record + 15, 0);
        WriteY(record + 12, 0);
        WriteY(record + 8, set.mOffset8);
        WriteY(record + 10, set.mOffset10);
        WriteY(record + 11, set.mOffset11);
        WriteY(record + 17, set.mOffset17);
    }
    else
    {
        // The record keeps its earlier time constants, while the new slope and sense already stand
        // and the filter below is still set.
        KV_ERR("unhandled release option: %d", release);
    }

    const int q = StepTableIndex(width, 0, cNumberOfQSteps, "Width");
    net->SetPEQFreq(band, frequency);
    net->SetPEQQ(band, cQ[q]);
    // Width 0 makes band 0 a low-pass shape and band 3 a high-pass one. Bands 1 and 2 have a
    // band-pass in cShelfTypes too, so for them step 0 changes only the Q.
    net->SetPEQType(band, q != 0 ? eFXBiquadAllpassBPFHeadroom2 : cShelfTypes[band]);
}

// Recomputes the in/out word of all four bands and the trim together, whichever of the settings
// changed. The trim step is read even in bypass but not applied; the call that ends bypass brings
// it back.
void cFXManagerDriver::DynEQSetEQInBypassTrim()
{
    using namespace FXDynEQWords;
    bool bandIn[cNumberOfBands];
    for (int b = 0; b < cNumberOfBands; ++b)
        bandIn[b] = ParameterStep(GetFamilyParameter(IFX_DYN_EQ4_BAND_IN_PARAM,
                                                     eIFXDSPParamSubType(IFX_DYN_EQ4_BAND_0_SPARAM + b))) != 0;
    const bool bypass = ParameterStep(GetFamilyParameter(IFX_DYN_EQ4_BYPASS_PARAM, IFX_NO_SPARAM)) != 0;
    const int trim = ParameterStep(GetFamilyParameter(IFX_DYN_EQ4_TRIM_PARAM, IFX_NO_SPARAM));
    for (int b = 0; b < cNumberOfBands; ++b)
        ClearFamilyParameter(IFX_DYN_EQ4_BAND_IN_PARAM, eIFXDSPParamSubType(IFX_DYN_EQ4_BAND_0_SPARAM + b));
    ClearFamilyParameter(IFX_DYN_EQ4_BYPASS_PARAM, IFX_NO_SPARAM);
    ClearFamilyParameter(IFX_DYN_EQ4_TRIM_PARAM, IFX_NO_SPARAM);

    // A band is out if its own switch is off or the whole unit is bypassed; only a band that is
    // in, on an active unit, gets 0.
    for (UBYTE b = 0; b < cNumberOfBands; ++b)
        WriteY(DynamicsBandRecord(b) + 16, !bandIn[b] || bypass ? cBandOutWord : 0);
    // A bypassed unit runs at 0 dB trim.
    WriteY(mRampBlock + 8, GetDynamicsGainCoeff(bypass ? 0 : trim, cTrimOffset));
}

// Rewrites all eight source words from one of two tables. The first two, 16 and 17, are the same
// in both, so the side chain changes only P+6 to P+11.
void cFXManagerDriver::DynEQSetSideChain()
{
    using namespace FXDynEQWords;
    const bool sideChain = ParameterStep(GetFamilyParameter(IFX_DYN_EQ4_SIDE_CHAIN_PARAM, IFX_NO_SPARAM)) != 0;
    ClearFamilyParameter(IFX_DYN_EQ4_SIDE_CHAIN_PARAM, IFX_NO_SPARAM);
    const ULONG(&words)[8] = sideChain ? cSideChainDetector : cOwnDetector;
    for (ULONG i = 0; i < 8; ++i)
        WriteY(mYParamBlock + 4 + i, words[i]);
}

// Sets the program's starting state: no side chain, each band marked out and a trim coefficient of
// 0. The parameter handlers later overwrite these words with the values of the current settings.
void cFXManagerDriver::DynEQ4ConstIni()
{
    using namespace FXDynEQWords;
    WriteDelayXParameters({mYTableBlock + 20, mYParamBlock + 16, mYTableBlock, mMemArea4, mMemArea5, 0, 0, 0, 0, 0, 0});
    WriteYWords(mYParamBlock, {0, 0, 0, 0});
    for (ULONG i = 0; i < 8; ++i)
        WriteY(mYParamBlock + 4 + i, cOwnDetector[i]);
    // Completes the parameter block: P+0 to P+3 are zero, P+4 to P+11 hold the detector sources,
    // and these eight zeros fill P+12 to P+19.
    WriteYWords(mYParamBlock + 12, {0, 0, 0, 0, 0, 0, 0, 0});
    WriteY(mRampBlock + 8, 0);
    // The position in this list is the record offset: the fourth word is the threshold (3), the
    // eighth the slope (7) and the seventeenth the in/out word (16). The 0 at offset 18 is only a
    // placeholder for the band's working-area address.
    WriteDynamicsBandRecords({0,   0,        60,       0xDB289D, 0xEF5DBB,     0, 0, 0x900000, 0, 0xC00000, 0x5000, 0,
                              128, 0xC00000, 0xC00000, 0,        cBandOutWord, 2, 0, 0,        0});
}
