// Programs 29 ("MultiBC Four") and 30 ("MultiBCThree"): compressors in four or
// three frequency bands. The crossovers are the 12 bands of the unit's return
// EQ, four per crossover; the compressor bands are records of 21 Y words laid
// out as the dynamic EQ's. The three-band program uses records 0, 1 and 3
// ("MultiBC Band 0", "1" and "3"), so record 2 keeps its configuration.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <cmath>

namespace FXMultiBandWords
{
// Turns a changed compressor parameter into program words: a shared dispatcher picks a driver
// method by parameter type, and the method reads the current values, clears their changes,
// converts them and writes the result. Band methods write into the band's record, while unit-wide
// ones write into the records, the ramp block or, for slope and crossover frequency, the return EQ
// through the net object. Parameters that meet in one word are read together, so a change to
// either recomputes that word from both. MultiBCompConstIni lays down starting words, many of
// which these methods overwrite.
constexpr int cNumberOfBands = 4;
constexpr double cFractionScale = 8388608.0; // 2^23

// "Ratio" steps 0 to 52.
constexpr int cNumberOfRatioSteps = 53;
// Indexed directly by step, so the order and the count must match the parameter's steps: step 0 is
// 1:1, step 22 is 2:1, step 35 is 4:1 and step 52 is 20:1.
constexpr double cRatios[cNumberOfRatioSteps] = {
    1.0, 1.025, 1.05, 1.075, 1.1, 1.125, 1.15, 1.175, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45, 1.5,  1.55, 1.6, 1.65,
    1.7, 1.75,  1.8,  1.9,   2.0, 2.1,   2.2,  2.3,   2.4, 2.5,  2.6, 2.8,  3.0, 3.2,  3.4,  3.6,  3.8, 4.0,
    4.2, 4.4,   4.6,  4.8,   5.0, 5.2,   5.5,  6.0,   6.5, 7.0,  7.5, 8.0,  9.0, 10.0, 12.0, 16.0, 20.0};

// Make-up gains are computed against -18.06 dB (an eighth), trims against
// -12.04 dB (a quarter), so a 0 dB-limited coefficient carries the boost.
constexpr int cGainOffset = -4623;
// In units of 1/256 dB: -3082 / 256 is -12.04 and -4623 / 256 is -18.06.
constexpr int cTrimOffset = -3082;

// Record offsets 4 to 6 by "Soft Knee".
constexpr ULONG cHardKnee[3] = {0x7FFFFF, 0, 0};
constexpr ULONG cSoftKnee[3] = {0x4A1657, 0x06BC1D, 0x436410};

// Detector words by "Type": record offsets 15, 8, 17, 2, 11, 12 and 10 (in
// the order written). Peak and RMS take 11, 12 and 10 from the band's
// attack and release; the automatic types have fixed words, by band for
// the last two.
constexpr int cNumberOfTypes = 6;
// These two numbers are row indices into cDetectors as well as values of "Type", so the rows
// cannot be reordered without changing them.
constexpr int cPeak = 0;
constexpr int cRMS = 1;
// The arrays are indexed by record number, not by the count of bands in use, so the three-band
// program takes entries 0, 1 and 3.
struct sDetector
{
    ULONG mOffset15;
    ULONG mOffset8;
    ULONG mOffset17;
    ULONG mOffset11[cNumberOfBands];
    ULONG mOffset12;
    ULONG mOffset10[cNumberOfBands];
};
// One row per "Type" value. The empty braces make zeros, and some of them do reach the program:
// Peak writes its zero at offset 11 and RMS its zero at offset 12, because each of these types
// computes only one release word.
constexpr sDetector cDetectors[cNumberOfTypes] = {
    {0x600000, 0, 4, {}, 0, {}},
    {0x100000, 0x100000, 36, {}, 0, {}},
    {0x200000, 0x100000, 36, {0, 0, 0, 0}, 0x1500, {0x50000, 0x50000, 0x50000, 0x50000}},
    {0x400000, 0x100000, 1, {0x800, 0x800, 0x800, 0x800}, 0, {0x18800, 0x18800, 0x18800, 0x18800}},
    {0x400000, 0x100000, 1, {0x300, 0x500, 0x500, 0x800}, 0, {0x8000, 0x10000, 0x10000, 0x18000}},
    {0x400000, 0x100000, 1, {0x800, 0x1205, 0x1205, 0x1800}, 0, {0x18000, 0x28000, 0x28000, 0x40000}},
};
constexpr ULONG cDetectorOffset2 = 9;

// The one-pole coefficient is for 12000 updates a second; the linear release
// covers 40 dB (ln(100) / 16 in the level scale of the threshold) at 48 kHz.
constexpr double cExpTimeConstant = 8.333333333333333e-5;
// ln(100) / 16 is 0.28782, and divided by 48000 it gives the step per sample for a release of one
// second.
constexpr double cLinearReleaseConstant = 5.996315346338659e-6;

// Return-EQ crossover shapes by "Slope": the types of bands 4c to 4c + 3 of
// crossover c, and the Q word of the bands it sets.
struct sSlope
{
    eFXBiquadType mTypes[4];
    UWORD mQ;
    bool mEveryBandQ;   // Q on bands 0 to 11, not only the odd ones
    bool mOddBandsFlat; // the odd bands' gain to 0 dB
};
constexpr int cNumberOfSlopes = 3;
// Within each group of four, the first pair of bands makes the low-pass side and the second pair
// the high-pass side. In the first two rows only the odd bands are given the Q word, so the even
// ones keep the Q they had.
constexpr sSlope cSlopes[cNumberOfSlopes] = {
    {{eFXBiquadLPRCHeadroom2, eFXBiquadFlatHeadroom2, eFXBiquadHPRCHeadroom2, eFXBiquadFlatHeadroom2},
     181,
     false,
     true},
    {{eFXBiquadLPRCHeadroom2, eFXBiquadLPFUnraisedHeadroom2, eFXBiquadHPRCHeadroom2, eFXBiquadHPFHeadroom2},
     256,
     false,
     false},
    {{eFXBiquadLPFUnraisedHeadroom2, eFXBiquadLPFUnraisedHeadroom2, eFXBiquadHPFHeadroom2, eFXBiquadHPFHeadroom2},
     181,
     true,
     false},
};
// Gain words are offset by 0x8000 in 1/256 dB, so this one is 0 dB.
constexpr UWORD cFlatGain = 0x8000;

// A coefficient x of 1 and above (a time of 0 included) saturates.
ULONG SaturatedFraction(double x)
{
    // The test comes before the conversion because infinity has no integer value, and because 1.0
    // would scale to 0x800000, one past the largest positive 24-bit fraction. An x of 0.5 gives
    // 0x400000. The argument must not be negative.
    return x >= 1.0 ? 0x7FFFFF : ULONG(x * cFractionScale);
}

// The dispatch both programs share; the three-band program lacks record 2 and "Freq 2".
void DispatchMultiBComp(cFXManagerNetObject& net, cFXManagerDriver& driver, const sIFXCCParameter& parameter,
                        bool fourBands)
{
    // Cases that are dealt with return; those that break, and the default, share the trace and the
    // clearing at the end.
    switch (parameter.mType)
    {
    case IFX_MULTI_B_COMP_THRESHOLD_PARAM:
        driver.MultiBCompSetThreshold(parameter.mSubType);
        return;
    // "Type" is shared by the bands, and the first call clears it before the later calls read it
    // again. This works only as long as clearing drops the change and leaves the value.
    case IFX_MULTI_B_COMP_ATTACK_PARAM:
    case IFX_MULTI_B_COMP_RELEASE_PARAM:
    case IFX_MULTI_B_COMP_TYPE_PARAM:
        // Any of them rewrites the detector words of every band.
        driver.MultiBCompSetAttackReleaseType(IFX_MULTI_B_COMP_BAND_0_SPARAM);
        driver.MultiBCompSetAttackReleaseType(IFX_MULTI_B_COMP_BAND_1_SPARAM);
        // Skipping band 2 here is what leaves the detector words of record 2 as configured in the
        // three-band program.
        if (fourBands)
            driver.MultiBCompSetAttackReleaseType(IFX_MULTI_B_COMP_BAND_2_SPARAM);
        driver.MultiBCompSetAttackReleaseType(IFX_MULTI_B_COMP_BAND_3_SPARAM);
        return;
    // Both parameters end in the word at offset 16, so either one recomputes it from the pair.
    case IFX_MULTI_B_COMP_GAIN_PARAM:
    case IFX_MULTI_B_COMP_BAND_IN_PARAM:
        driver.MultiBCompSetGain(parameter.mSubType);
        return;
    case IFX_MULTI_B_COMP_RATIO_PARAM:
        driver.MultiBCompSetRatio(parameter.mSubType);
        return;
    case IFX_MULTI_B_COMP_FREQ_0_PARAM:
    case IFX_MULTI_B_COMP_FREQ_1_PARAM:
        if (fourBands)
            driver.MultiBCompFourSetFrequency(parameter.mType);
        else
            driver.MultiBCompThreeSetFrequency(parameter.mType);
        return;
    // In the three-band program this type counts as unhandled: the break leads to the trace and
    // the clearing below.
    case IFX_MULTI_B_COMP_FREQ_2_PARAM:
        if (!fourBands)
            break;
        driver.MultiBCompFourSetFrequency(parameter.mType);
        return;
    // No band count is passed, since the slope is set on the whole return EQ in both programs.
    case IFX_MULTI_B_COMP_SLOPE_PARAM:
        driver.MultiBCompSetSlope();
        return;
    // Carries no value to convert, so its change is just acknowledged.
    case IFX_MULTI_B_COMP_NULL_PARAM:
        net.ClearParameterChanged(parameter.mType, parameter.mSubType);
        return;
    case IFX_MULTI_B_COMP_SOFT_KNEE_PARAM:
        driver.MultiBCompSetSoftKnee(fourBands);
        return;
    case IFX_MULTI_B_COMP_BYPASS_PARAM:
        driver.MultiBCompSetBypassed();
        return;
    case IFX_MULTI_B_COMP_TRIM_PARAM:
        driver.MultiBCompSetTrim();
        return;
    default:
        break;
    }
    // Clearing after the trace acknowledges the parameter even though no word was written for it.
    KV_ERR("no Multi B Compressor params handled: param type 0x%X", unsigned(parameter.mType));
    driver.ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
}
}

// ---------------------------------------------------------------------------
// Dispatchers.

void cFXManagerNetObject::ProcessMultiBCompFourParameters(const sIFXCCParameter& parameter)
{
    // The driver is dereferenced here, so it must exist before a parameter is dispatched.
    FXMultiBandWords::DispatchMultiBComp(*this, *GetDriver(), parameter, true);
}

void cFXManagerNetObject::ProcessMultiBCompThreeParameters(const sIFXCCParameter& parameter)
{
    FXMultiBandWords::DispatchMultiBComp(*this, *GetDriver(), parameter, false);
}

// ---------------------------------------------------------------------------
// Words.

ULONG cFXManagerDriver::ConvertTimeToExpCoeff(UWORD timeWord)
{
    // A time of 0 gives exp(-inf) = 0 and so 1: saturated.
    const double t = UWORDToTime(timeWord);
    // The share of the remaining distance covered per update. For 10 ms the exponent is -0.00833,
    // the fraction about 0.0083 and the word 69614.
    return FXMultiBandWords::SaturatedFraction(1.0 - std::exp(-FXMultiBandWords::cExpTimeConstant / t));
}

// Gives a constant step per sample instead of a share of the distance, so halving the time doubles
// the word.
ULONG cFXManagerDriver::ConvertTimeToLinReleaseCoeff(UWORD timeWord)
{
    // A time of 0 gives +inf: saturated.
    const double t = UWORDToTime(timeWord);
    // For 100 ms the quotient is 0.00005996 and the word 503, the fraction being cut off.
    return FXMultiBandWords::SaturatedFraction(FXMultiBandWords::cLinearReleaseConstant / t);
}

// The word is the change in gain per unit of level above the threshold, 1/r - 1, hence zero or
// negative.
SLONG cFXManagerDriver::GetMultiBCompRatioWord(int step)
{
    using namespace FXMultiBandWords;
    const double r = cRatios[StepTableIndex(step, 0, cNumberOfRatioSteps, "Ratio")];
    // 1:1 gives 0, 2:1 gives -4194304 (minus a half) and 20:1 gives -7969177. The result stays
    // above -1, so it fits a signed 24-bit fraction.
    return SLONG((1.0 / r - 1.0) * cFractionScale);
}

// The band number is also the record number, so the last band of the three-band program comes out
// as 3 and not 2.
UBYTE cFXManagerDriver::MultiBCompGetBand(eIFXDSPParamSubType subType)
{
    return DynamicsBand(subType, IFX_MULTI_B_COMP_BAND_0_SPARAM, "MultiBCompGetBand");
}

// ---------------------------------------------------------------------------
// Per band.

void cFXManagerDriver::MultiBCompSetThreshold(eIFXDSPParamSubType subType)
{
    const int step = ParameterStep(GetFamilyParameter(IFX_MULTI_B_COMP_THRESHOLD_PARAM, subType));
    ClearFamilyParameter(IFX_MULTI_B_COMP_THRESHOLD_PARAM, subType);
    WriteY(DynamicsBandRecord(MultiBCompGetBand(subType)) + 3, ULONG(GetDynamicsThresholdWord(step)));
}

void cFXManagerDriver::MultiBCompSetRatio(eIFXDSPParamSubType subType)
{
    const int step = ParameterStep(GetFamilyParameter(IFX_MULTI_B_COMP_RATIO_PARAM, subType));
    ClearFamilyParameter(IFX_MULTI_B_COMP_RATIO_PARAM, subType);
    // The conversion keeps the two's complement bits: -4194304 goes out as 0xFFC00000, whose low
    // 24 bits are the program's word.
    WriteY(DynamicsBandRecord(MultiBCompGetBand(subType)) + 7, ULONG(GetMultiBCompRatioWord(step)));
}

// A band that is switched out gets a coefficient of 0. Its gain parameter is untouched, so
// switching it in again restores the gain from the current value.
void cFXManagerDriver::MultiBCompSetGain(eIFXDSPParamSubType subType)
{
    const int gain = ParameterStep(GetFamilyParameter(IFX_MULTI_B_COMP_GAIN_PARAM, subType));
    const bool bandIn = ParameterStep(GetFamilyParameter(IFX_MULTI_B_COMP_BAND_IN_PARAM, subType)) != 0;
    ClearFamilyParameter(IFX_MULTI_B_COMP_GAIN_PARAM, subType);
    ClearFamilyParameter(IFX_MULTI_B_COMP_BAND_IN_PARAM, subType);
    WriteY(DynamicsBandRecord(MultiBCompGetBand(subType)) + 16,
           bandIn ? GetDynamicsGainCoeff(gain, FXMultiBandWords::cGainOffset) : 0);
}

// Rewrites the seven detector words of one band from its attack and release and the unit's type.
// All seven depend on the type, so none can be left from the previous one.
void cFXManagerDriver::MultiBCompSetAttackReleaseType(eIFXDSPParamSubType subType)
{
    using namespace FXMultiBandWords;
    const UWORD attack = GetFamilyParameter(IFX_MULTI_B_COMP_ATTACK_PARAM, subType);
    const UWORD release = GetFamilyParameter(IFX_MULTI_B_COMP_RELEASE_PARAM, subType);
    const int type = ParameterStep(GetFamilyParameter(IFX_MULTI_B_COMP_TYPE_PARAM, IFX_NO_SPARAM));
    // Cleared before the range check, so a type outside the table is acknowledged once and leaves
    // the band's words as they were.
    ClearFamilyParameter(IFX_MULTI_B_COMP_ATTACK_PARAM, subType);
    ClearFamilyParameter(IFX_MULTI_B_COMP_RELEASE_PARAM, subType);
    ClearFamilyParameter(IFX_MULTI_B_COMP_TYPE_PARAM, IFX_NO_SPARAM);
    if (type < 0 || type >= cNumberOfTypes)
    {
        KV_ERR("Type out of range = %d", type);
        return;
    }
    const UBYTE band = MultiBCompGetBand(subType);
    const sDetector& d = cDetectors[type];
    const ULONG record = DynamicsBandRecord(band);
    WriteY(record + 15, d.mOffset15);
    WriteY(record + 8, d.mOffset8);
    WriteY(record + 17, d.mOffset17);
    WriteY(record + 2, cDetectorOffset2);
    // Only RMS takes its release as an exponential coefficient here; the other types write their
    // table word.
    WriteY(record + 11, type == cRMS ? ConvertTimeToExpCoeff(release) : d.mOffset11[band]);
    // Peak has the linear release in this word instead. With a 100 ms release, Peak writes 0 at
    // offset 11 and 503 at offset 12.
    WriteY(record + 12, type == cPeak ? ConvertTimeToLinReleaseCoeff(release) : d.mOffset12);
    // Peak and RMS treat attack alike. The automatic types ignore the band's attack and release,
    // though changes to these have been cleared above.
    WriteY(record + 10, type == cPeak || type == cRMS ? ConvertTimeToExpCoeff(attack) : d.mOffset10[band]);
}

// ---------------------------------------------------------------------------
// Unit-wide.

void cFXManagerDriver::MultiBCompSetSoftKnee(bool fourBands)
{
    using namespace FXMultiBandWords;
    const bool soft = ParameterStep(GetFamilyParameter(IFX_MULTI_B_COMP_SOFT_KNEE_PARAM, IFX_NO_SPARAM)) != 0;
    ClearFamilyParameter(IFX_MULTI_B_COMP_SOFT_KNEE_PARAM, IFX_NO_SPARAM);
    // A reference to one of the two tables; the three words belong together and are written as a
    // set.
    const ULONG(&words)[3] = soft ? cSoftKnee : cHardKnee;
    for (UBYTE band = 0; band < cNumberOfBands; ++band)
        if (fourBands || band != 2)
            WriteYWords(DynamicsBandRecord(band) + 4, {words[0], words[1], words[2]});
}

// The two words are opposites, one open and the other 0, and go out in one call. The configuration
// starts both at 0, so neither is open until this method has run.
void cFXManagerDriver::MultiBCompSetBypassed()
{
    const bool bypass = ParameterStep(GetFamilyParameter(IFX_MULTI_B_COMP_BYPASS_PARAM, IFX_NO_SPARAM)) != 0;
    ClearFamilyParameter(IFX_MULTI_B_COMP_BYPASS_PARAM, IFX_NO_SPARAM);
    WriteYWords(mRampBlock + 9, {bypass ? cReturnOpenWord : 0, bypass ? 0 : cReturnOpenWord});
}

void cFXManagerDriver::MultiBCompSetTrim()
{
    const int trim = ParameterStep(GetFamilyParameter(IFX_MULTI_B_COMP_TRIM_PARAM, IFX_NO_SPARAM));
    ClearFamilyParameter(IFX_MULTI_B_COMP_TRIM_PARAM, IFX_NO_SPARAM);
    // Shares its word with the configuration, which starts it at 0x200000, a quarter, the
    // coefficient of a 0 dB trim.
    WriteY(mRampBlock + 8, GetDynamicsGainCoeff(trim, FXMultiBandWords::cTrimOffset));
}

void cFXManagerDriver::MultiBCompSetSlope()
{
    using namespace FXMultiBandWords;
    const int slope = ParameterStep(GetFamilyParameter(IFX_MULTI_B_COMP_SLOPE_PARAM, IFX_NO_SPARAM));
    ClearFamilyParameter(IFX_MULTI_B_COMP_SLOPE_PARAM, IFX_NO_SPARAM);
    // The change is already cleared at this point, so without a net object the slope is
    // acknowledged but not applied.
    cFXManagerNetObjectBase* net = GetFamilyNetObject();
    if (!net)
        return;
    if (slope < 0 || slope >= cNumberOfSlopes)
    {
        KV_ERR("FX %d multiband: Slope %d outside 0 to 2: crossovers left as they are", int(mFXNum), slope);
        return;
    }
    const sSlope& s = cSlopes[slope];
    // Covers bands 0 to 11 in both programs, including bands 6 to 9, which the three-band
    // program's frequencies never reach.
    for (UBYTE crossover = 0; crossover < 3; ++crossover)
        for (UBYTE i = 0; i < 4; ++i)
            net->SetPEQType(UBYTE(4 * crossover + i), s.mTypes[i]);
    for (UBYTE band = 0; band < cFXManagerNetObjectBase::cNumberOfPEQBands; ++band)
        if (s.mEveryBandQ || (band & 1) != 0)
            net->SetPEQQ(band, s.mQ);
    // Flat bands shape nothing only at 0 dB, so a gain left over from earlier use has to be
    // removed. The other slopes leave the gains alone.
    if (s.mOddBandsFlat)
        for (UBYTE band = 1; band < cFXManagerNetObjectBase::cNumberOfPEQBands; band += 2)
            net->SetPEQGain(band, cFlatGain);
}

// Moves the four return-EQ bands of one crossover to the same frequency.
void cFXManagerDriver::SetMultiBCompFrequency(eIFXDSPParamType type, bool fourBands)
{
    // Return-EQ bands of "Freq 0", "Freq 1" and "Freq 2"; the three-band
    // program's upper crossover half sits in bands 10 and 11.
    static constexpr UBYTE cCrossoverBands[2][3][4] = {{{0, 1, 2, 3}, {4, 5, 10, 11}, {}},
                                                       {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}}};
    // Needs the three frequency types to be consecutive in the enumeration.
    const int crossover = int(type) - int(IFX_MULTI_B_COMP_FREQ_0_PARAM);
    // This limit also keeps the three-band program away from the empty third entry of its row,
    // whose zeros would all mean band 0.
    if (crossover < 0 || crossover >= (fourBands ? 3 : 2))
    {
        KV_ERR("unhandled ParameterType: %d", int(type));
        return;
    }
    // The EQ takes the parameter word as it is, with no conversion to Hz. In the three-band
    // program "Freq 1" sends it to bands 4, 5, 10 and 11.
    const UWORD word = GetFamilyParameter(type, IFX_NO_SPARAM);
    ClearFamilyParameter(type, IFX_NO_SPARAM);
    if (cFXManagerNetObjectBase* net = GetFamilyNetObject())
        for (UBYTE band : cCrossoverBands[fourBands ? 1 : 0][crossover])
            net->SetPEQFreq(band, word);
}

void cFXManagerDriver::MultiBCompFourSetFrequency(eIFXDSPParamType type)
{
    SetMultiBCompFrequency(type, true);
}

void cFXManagerDriver::MultiBCompThreeSetFrequency(eIFXDSPParamType type)
{
    SetMultiBCompFrequency(type, false);
}

// ---------------------------------------------------------------------------
// Configuration.

void cFXManagerDriver::MultiBCompConstIni()
{
    WriteDelayXParameters({mYTableBlock + 20, mYParamBlock, mYTableBlock, mMemArea3, mMemArea6, 0, 0, 0, 0, 0, 0});
    WriteYWords(mYParamBlock, {0, 0, 0, 0, 0, 0, 0, 0});
    // The ninth word is the 0 dB trim; the two after it are the bypass pair, both closed.
    WriteYWords(mRampBlock, {0, 0, 0, 0, 0, 0, 0, 0, 0x200000, 0, 0});
    // The order is that of the record offsets. Offsets 4 to 6 hold the hard knee, offset 7 the low
    // 24 bits of the 8:1 ratio word and offset 16 an eighth, the coefficient of a 0 dB make-up
    // gain. The detector words here stand until the first attack, release or type change.
    WriteDynamicsBandRecords(
        {0, 0, 60, 0xDB289D, 0x7FFFFF, 0, 0, 0x900000, 0, 0, 0x5000, 0, 128, 0, 0, 0, 0x100000, 2, 0, 0, 0});
}
