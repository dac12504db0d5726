// The dynamics unit's processor words: what each parameter point, the
// side-chain settings and the stereo and bypass state write to the unit's
// slots of the FPGA dynamics processor, and the tick that delays writes under
// a temporary mute or bypass.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Dynamics/DynamicsUnitTables.h"
#include "DedodUri/Core/Dynamics/cCompressorCoefficients.h"
#include "DedodUri/Core/Dynamics/cDynamicsUnit.h"
#include "DedodUri/Core/EQ/cParametricEQ.h"
#include "DedodUri/Core/Processors/cFPGADynProc.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/DynamicsProgramDefines.h"
#include "ZEMCommon/Audio/cBiquadFunctions.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace DynamicsUnitWordsDetail
{
using namespace DynamicsUnitTables;

constexpr double cScale = 1.0;
constexpr double cPeriod = 1.0 / 96000.0;
constexpr double cRate = 96000.0;
constexpr double cButterworthQ = 0.707106781187;
constexpr double cEighteenDBQ = 1.0;
constexpr double cMuteFrequencyLimit = 200.0;

// A gain word (tenths of a dB from 0x8000) as its FPGA multiplier.
ULONG GainCoefficient(UWORD word)
{
    // The gain goes to the lookup in 1/256 dB units, truncated toward zero: word 32768 + 60 is 6.0
    // dB and becomes 1536. The result fits a SWORD only up to word 32768 + 1279, just under 128
    // dB.
    const SWORD gain = static_cast<SWORD>(std::trunc((static_cast<int>(word) - 32768) / 10.0 * 256.0));
    return static_cast<ULONG>(COEFF_LOOKUP.GetCoeff(gain, 0, 0));
}

// A half-dB threshold word as the detector's log-level word.
ULONG ThresholdWord(UWORD word)
{
    // Same 1/256 scaling as the gains, so the half-dB resolution survives the conversion: -20.5 dB
    // becomes -5248.
    const double halfDB = cDynamicsProgramDefines::GetFromOffsetHalved(word);
    return cCompressorCoefficients::ThresholdWord(static_cast<SWORD>(std::trunc(halfDB * 256.0)));
}

ULONG Fixed(double value)
{
    // cUnity is 1.0 with 28 fraction bits. Values of 1.0 and above, infinity included, stop there;
    // negative values are not limited here.
    return value >= 1.0 ? cDynamicsUnit::cUnity : cCompressorCoefficients::ToFixed4d28(value);
}

ULONG AttackWord(double seconds)
{
    // One-pole smoothing coefficient for a time constant counted in steps of 1/24000 s: 1 ms is 24
    // steps and gives 1 - exp(-1/24), about 0.041. A time of zero makes the exponential vanish and
    // yields cUnity.
    return Fixed(1.0 - std::exp(-1.0 / (seconds * 24000.0)));
}

ULONG LinearReleaseWord(double seconds)
{
    // A constant step per update, inversely proportional to the time: 0.1 s gives about 0.00003.
    // Very short times, and zero, saturate at cUnity through Fixed.
    return Fixed(2.9981576731693295e-6 / seconds);
}

// The cut/boost factor m of a cut/boost step; a step above the table is step 0.
double CutBoostFactor(int step)
{
    // Negative steps are replaced as well, so the table index below stays in range whatever the
    // point holds.
    if (step < 0 || step >= cCutBoostSteps)
        step = 0;
    const int n = step - cCutBoostNeutral;
    if (n == 0)
        return 0.0;
    // The table has no entry for the neutral step, hence the -1: one step to either side of
    // neutral reads entry 0. Cut and boost share the ratios and differ only in sign, so a ratio of
    // 2 gives 0.5 or -0.5.
    const double r = cCutBoostRatios[std::abs(n) - 1];
    return n > 0 ? 1.0 - 1.0 / r : -(1.0 - 1.0 / r);
}

struct sSection
{
    // Order b0, b1, b2, c1, c2. The default passes the signal unchanged, which
    // WriteCompressorSideChainFilters relies on for bands whose filter is switched off.
    double mC[5] = {1.0, 0.0, 0.0, 0.0, 0.0};
};

// A low- or high-pass section: second order with quality q, or first order when q is 0.
sSection Pass(bool highPass, double q, double frequency)
{
    sSection s;
    double* c = s.mC;
    // A q of 0 is the marker for first order and is never handed to the second-order designs.
    if (q > 0.0 && highPass)
        cBiquadFunctions::HPF(q, frequency, cScale, cPeriod, cRate, c[0], c[1], c[2], c[3], c[4]);
    else if (q > 0.0)
        cBiquadFunctions::LPF(q, frequency, cScale, cPeriod, cRate, c[0], c[1], c[2], c[3], c[4]);
    else if (highPass)
        cBiquadFunctions::HPRC(frequency, cScale, cPeriod, cRate, c[0], c[1], c[2], c[3], c[4]);
    else
        cBiquadFunctions::LPRC(frequency, cScale, cPeriod, cRate, c[0], c[1], c[2], c[3], c[4]);
    return s;
}

// The side-chain band edges: Butterworth when the slope word is on, first order when it is off.
sSection LowPass(bool secondOrder, double frequency)
{
    return Pass(false, secondOrder ? cButterworthQ : 0.0, frequency);
}

sSection HighPass(bool secondOrder, double frequency)
{
    return Pass(true, secondOrder ? cButterworthQ : 0.0, frequency);
}

sSection Flat(double frequency)
{
    // Fills the second section of a branch that needs only one filter, because both sections of
    // each branch are written in every slope mode.
    sSection s;
    cBiquadFunctions::Bell(0.0, frequency, cButterworthQ, cScale, cPeriod, s.mC[0], s.mC[1], s.mC[2], s.mC[3], s.mC[4]);
    return s;
}

// The four sections of one crossover (0, 1 the low branch; 2, 3 the high) in a slope mode.
bool CrossoverSections(int mode, double frequency, sSection (&sections)[4])
{
    // Each branch is a cascade of two sections. Mode 0 is a single first-order filter (6 dB per
    // octave), mode 1 adds a second-order section with Q 1 for a third-order Butterworth (18 dB),
    // and mode 2 doubles a second-order Butterworth (24 dB). An unknown mode leaves the sections
    // untouched.
    switch (mode)
    {
    case 0:
        sections[0] = LowPass(false, frequency);
        sections[1] = Flat(frequency);
        sections[2] = HighPass(false, frequency);
        sections[3] = Flat(frequency);
        return true;
    case 1:
        sections[0] = LowPass(false, frequency);
        sections[1] = Pass(false, cEighteenDBQ, frequency);
        sections[2] = HighPass(false, frequency);
        sections[3] = Pass(true, cEighteenDBQ, frequency);
        return true;
    case 2:
        sections[0] = Pass(false, cButterworthQ, frequency);
        sections[1] = Pass(false, cButterworthQ, frequency);
        sections[2] = Pass(true, cButterworthQ, frequency);
        sections[3] = Pass(true, cButterworthQ, frequency);
        return true;
    default:
        return false;
    }
}
}

bool cDynamicsUnit::CrossoverCoefficients(int mode, double frequency, double (&sections)[4][5])
{
    DynamicsUnitWordsDetail::sSection s[4];
    if (!DynamicsUnitWordsDetail::CrossoverSections(mode, frequency, s))
        return false;
    // Reached only for a known mode, so the caller's array keeps its old contents when the result
    // is false.
    for (int j = 0; j < 4; ++j)
        std::copy(std::begin(s[j].mC), std::end(s[j].mC), sections[j]);
    return true;
}

// ---------------------------------------------------------------------------
// Writing

void cDynamicsUnit::WriteWord(int slot, ULONG word)
{
    // Without a processor or an address list the word is dropped silently. The callers have
    // already cleared their pending flags by then, so a dropped word is not tried again.
    if (mProcessor && mAddresses)
        mProcessor->WriteCoefficientMemory((*mAddresses)[slot], word);
}

void cDynamicsUnit::WriteBiquad(int slot, const double (&coefficients)[5])
{
    if (!mProcessor || !mAddresses)
        return;
    // All five coefficients are converted first and handed over in one call, so a section is never
    // sent in part from here. The slot names the address of the whole section, not of one
    // coefficient.
    ULONG w[5];
    for (int i = 0; i < 5; ++i)
        w[i] = cParametricEQ::CoefficientWord(coefficients[i], cUnity, true);
    // The processor takes b2, b1, b0, c2, c1.
    mProcessor->WriteOneBiquad((*mAddresses)[slot], w[2], w[1], w[0], w[4], w[3]);
}

void cDynamicsUnit::FlushParamToDriver(int point)
{
    // The range tests depend on the point numbers being contiguous, and the dynamic EQ modulo also
    // on its blocks being four points long and lying a multiple of four from DYNEQ_WIDTH_1: offset
    // 6 is band 2. Points that share words go to one routine, which clears the flags of the whole
    // group, so one call covers several changed points.
    if (point == OCTIVE_TRIM)
        WriteTrim();
    else if (point >= MBC_THRESHOLD_1 && point <= MBC_THRESHOLD_4)
        WriteCompressorThreshold(point - MBC_THRESHOLD_1);
    else if (point >= MBC_BAND_IN_1 && point <= MBC_GAIN_4)
        WriteCompressorGains();
    else if (point >= MBC_RATIO_1 && point <= MBC_RATIO_4)
        WriteCompressorRatio(point - MBC_RATIO_1);
    else if (point >= MBC_FREQ_1 && point <= MBC_SLOPE)
        WriteCrossoversAndSlope();
    else if (point == MBC_TYPE || (point >= MBC_ATTACK_1 && point <= MBC_RELEASE_4))
        WriteCompressorBallistics();
    else if (point == MBC_SOFT_KNEE)
        WriteSoftKnee();
    else if ((point >= DYNEQ_WIDTH_1 && point <= DYNEQ_CUT_BOOST_4) ||
             (point >= DYNEQ_ABOVE_BELOW_1 && point <= DYNEQ_RELEASE_4))
        WriteDynamicEQBand((point - DYNEQ_WIDTH_1) % cNumberOfBands);
    else if (point >= DYNEQ_THRESHOLD_1 && point <= DYNEQ_THRESHOLD_4)
        WriteDynamicEQThreshold(point - DYNEQ_THRESHOLD_1);
    else if (point >= DYNEQ_BAND_IN_1 && point <= DYNEQ_BAND_IN_4)
        WriteDynamicEQBandIn();
    else if (point == OCTIVE_BYPASS)
        WriteBypass();
    else
    {
        // Cleared even though nothing is written; a flag left standing would keep the unit from
        // settling and repeat the error.
        if (point >= 0 && point < cNumberOfPoints)
            mPending[point] = false;
        KV_ERR("Unhandled Param: %d, for: %s", point, GetName());
    }
}

void cDynamicsUnit::WriteTrim()
{
    mPending[OCTIVE_TRIM] = false;
    WriteWord(DynamicsUnitTables::eSlotInputTrim, DynamicsUnitWordsDetail::GainCoefficient(mPoints[OCTIVE_TRIM]));
}

void cDynamicsUnit::WriteCompressorThreshold(int band)
{
    mPending[MBC_THRESHOLD_1 + band] = false;
    WriteWord(DynamicsUnitTables::eSlotCompressorThreshold + band,
              DynamicsUnitWordsDetail::ThresholdWord(mPoints[MBC_THRESHOLD_1 + band]));
}

void cDynamicsUnit::WriteDynamicEQThreshold(int band)
{
    mPending[DYNEQ_THRESHOLD_1 + band] = false;
    WriteWord(DynamicsUnitTables::eSlotDynamicEQThreshold + band,
              DynamicsUnitWordsDetail::ThresholdWord(mPoints[DYNEQ_THRESHOLD_1 + band]));
}

void cDynamicsUnit::WriteCompressorGains()
{
    using namespace DynamicsUnitTables;
    for (int point = MBC_BAND_IN_1; point <= MBC_GAIN_4; ++point)
        mPending[point] = false;
    bool out[cNumberOfBands];
    for (int band = 0; band < cNumberOfBands; ++band)
        out[band] = !IsOn(mPoints[MBC_BAND_IN_1 + band]);
    // Kept as a member because WriteCrossoversAndSlope reads it: with all bands out the crossovers
    // are not heard, so a slope change needs no mute.
    mAllBandsOut = out[0] && out[1] && out[2] && out[3];
    if (mAllBandsOut)
    {
        // The band paths are all closed and a single path at unity carries the signal instead, so
        // it does not pass through the crossovers.
        for (int band = 0; band < cNumberOfBands; ++band)
        {
            WriteWord(eSlotCompressorBandIn + band, 0);
            WriteWord(eSlotCompressorBandOut + band, 0);
        }
        WriteWord(eSlotCompressorAllBandsOut, cUnity);
        return;
    }
    ULONG in[cNumberOfBands];
    ULONG outWord[cNumberOfBands];
    for (int band = 0; band < cNumberOfBands; ++band)
    {
        // Exactly one of the two words is non-zero for a band at work: the make-up gain when it is
        // in, unity when it is out. An out band therefore still contributes its part of the
        // spectrum.
        in[band] = out[band] ? 0 : DynamicsUnitWordsDetail::GainCoefficient(mPoints[MBC_GAIN_1 + band]);
        outWord[band] = out[band] ? cUnity : 0;
    }
    if (IsThreeBand())
        in[2] = outWord[2] = 0;
    // Bands 0 and 1 stay muted while a slope change settles.
    const int first = mTemporaryMute ? 2 : 0;
    // Gain changes to the muted bands are not lost: their flags are cleared here, but the end of
    // the mute calls this routine again and it reads the current points.
    for (int band = first; band < cNumberOfBands; ++band)
    {
        WriteWord(eSlotCompressorBandIn + band, in[band]);
        WriteWord(eSlotCompressorBandOut + band, outWord[band]);
    }
    // Closes the path that the all-bands-out case opens; otherwise the signal would be summed
    // twice.
    WriteWord(eSlotCompressorAllBandsOut, 0);
}

void cDynamicsUnit::WriteCompressorRatio(int band)
{
    // Cleared before the range check, so an invalid ratio is reported once and the processor keeps
    // its previous word.
    mPending[MBC_RATIO_1 + band] = false;
    // Step divides by 16 and truncates toward zero: 0x8030 is step 3, and words up to 15 below
    // 0x8000 still count as step 0.
    const int step = Step(mPoints[MBC_RATIO_1 + band]);
    if (step < 0 || step >= DynamicsUnitTables::cNumberOfRatios)
    {
        KV_ERR("%s: ratio step %d out of range", GetName(), step);
        return;
    }
    WriteWord(DynamicsUnitTables::eSlotCompressorRatio + band,
              cCompressorCoefficients::RatioWord(DynamicsUnitTables::cRatios[step]));
}

void cDynamicsUnit::WriteCrossoversAndSlope()
{
    using namespace DynamicsUnitTables;
    // This test needs the slope's own flag, so the flags may only be cleared after it. A change of
    // frequency alone never starts the mute.
    if (mPending[MBC_SLOPE])
    {
        if (mFirstSlope)
        {
            // The first slope written goes out at once, with no mute.
            mFirstSlope = false;
        }
        else if (Frequency(MBC_FREQ_1) < DynamicsUnitWordsDetail::cMuteFrequencyLimit && !mAllBandsOut)
        {
            // Low bands are muted while their crossover changes slope.
            mTemporaryMute = true;
            // The mute and the deferred write are counted in ActionTick, so a resting unit must be
            // woken or bands 0 and 1 would stay silent.
            WakeTicks();
            // A slope change during a running mute starts its full length again.
            mTemporaryMuteCounter = 0;
            mCrossoverPending = true;
            for (int band = 0; band < 2; ++band)
            {
                WriteWord(eSlotCompressorBandIn + band, 0);
                WriteWord(eSlotCompressorBandOut + band, 0);
            }
        }
    }
    for (int point = MBC_FREQ_1; point <= MBC_SLOPE; ++point)
        mPending[point] = false;
    // While a deferred write is waiting, frequency and slope changes only clear their flags here;
    // the later write computes from the points as they stand then.
    if (!mCrossoverPending)
        WriteCrossoverBiquads();
}

void cDynamicsUnit::WriteCrossoverBiquads()
{
    const double f1 = Frequency(MBC_FREQ_1);
    const double f3 = Frequency(MBC_FREQ_3);
    // With three bands there is no middle crossover of its own, so its slots follow the upper one.
    const double f2 = IsThreeBand() ? f3 : Frequency(MBC_FREQ_2);
    const int mode = Step(mPoints[MBC_SLOPE]);
    const double frequencies[3] = {f1, f2, f3};
    DynamicsUnitWordsDetail::sSection sections[3][4];
    // All twelve sections are computed before the first is written, so an unknown slope mode
    // leaves the previous crossovers complete rather than half replaced.
    for (int k = 0; k < 3; ++k)
        if (!DynamicsUnitWordsDetail::CrossoverSections(mode, frequencies[k], sections[k]))
        {
            KV_ERR("Unhandled slope mode %d", mode);
            return;
        }
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 4; ++j)
            WriteBiquad(DynamicsUnitTables::eSlotCrossovers + 4 * k + j, sections[k][j].mC);
    // The compressor's key filters use the same frequencies and slope, so they must follow each
    // crossover write.
    WriteCompressorSideChainFilters();
}

void cDynamicsUnit::WriteCompressorSideChainFilters()
{
    using DynamicsUnitWordsDetail::HighPass;
    using DynamicsUnitWordsDetail::LowPass;
    using DynamicsUnitWordsDetail::sSection;
    // Only slope mode 0 gives first-order key filters: mode 1 is word 0x8010, 16 above 0x8000 and
    // just outside the off range, so modes 1 and 2 both give second order.
    const bool secondOrder = IsOn(mPoints[MBC_SLOPE]);
    const double f1 = Frequency(MBC_FREQ_1);
    const double f2 = Frequency(MBC_FREQ_2);
    const double f3 = Frequency(MBC_FREQ_3);
    const UBYTE* off = mFlags[eCompressorFilterOff];
    // Slots 16..21: band 0 low, band 1 high and low, band 2 high and low, band 3 high.
    sSection filters[6];
    if (!off[0])
        filters[0] = LowPass(secondOrder, f1);
    if (!off[1])
    {
        filters[1] = HighPass(secondOrder, f1);
        // In the three-band layout band 1 reaches up to the last crossover, since band 2 is
        // absent.
        filters[2] = LowPass(secondOrder, IsThreeBand() ? f3 : f2);
    }
    if (!off[2] && !IsThreeBand())
    {
        filters[3] = HighPass(secondOrder, f2);
        filters[4] = LowPass(secondOrder, f3);
    }
    if (!off[3])
        filters[5] = HighPass(secondOrder, f3);
    for (int i = 0; i < 6; ++i)
    {
        // Band 2's filters are not used by the three-band layout.
        if (IsThreeBand() && (i == 3 || i == 4))
            continue;
        // Bands with the filter switched off are written too, with the flat default, so that an
        // earlier filter does not remain in the processor.
        WriteBiquad(DynamicsUnitTables::eSlotCompressorSideChain + i, filters[i].mC);
    }
}

void cDynamicsUnit::WriteCompressorBallistics()
{
    using namespace DynamicsUnitTables;
    mPending[MBC_TYPE] = false;
    // Type, attack and release combine in the same words, so a change to one of them rewrites all
    // 32 words and clears the whole group.
    for (int point = MBC_ATTACK_1; point <= MBC_RELEASE_4; ++point)
        mPending[point] = false;
    const int type = Step(mPoints[MBC_TYPE]);
    if (type < 0 || type >= cNumberOfCompressorTypes)
    {
        KV_ERR("Type out of range = %d", type);
        return;
    }
    for (int band = 0; band < cNumberOfBands; ++band)
    {
        const double attack = UWORDToTime(mPoints[MBC_ATTACK_1 + band]);
        const double release = UWORDToTime(mPoints[MBC_RELEASE_1 + band]);
        for (int word = 0; word < 8; ++word)
        {
            // An entry is either a literal word or one of three markers standing for a word
            // computed from this band's times. A marker value can therefore not be used as a
            // literal in the table.
            const SLONG entry = cCompressorBallistics[type][band][word];
            ULONG value = static_cast<ULONG>(entry);
            // The release marker uses the same exponential law as the attack; the linear law has a
            // marker of its own.
            if (entry == cAttackWord || entry == cReleaseWord)
                value = DynamicsUnitWordsDetail::AttackWord(entry == cAttackWord ? attack : release);
            else if (entry == cLinearReleaseWord)
                value = DynamicsUnitWordsDetail::LinearReleaseWord(release);
            WriteWord(cCompressorBallisticsSlots[word] + band, value);
        }
    }
}

void cDynamicsUnit::WriteSoftKnee()
{
    mPending[MBC_SOFT_KNEE] = false;
    const ULONG* knee =
        IsOn(mPoints[MBC_SOFT_KNEE]) ? DynamicsUnitTables::cSoftKneeOn : DynamicsUnitTables::cSoftKneeOff;
    // The bands share the same three knee words, laid out as three blocks of four slots: word 2 of
    // band 1 goes to offset 9.
    for (int band = 0; band < cNumberOfBands; ++band)
        for (int k = 0; k < 3; ++k)
            WriteWord(DynamicsUnitTables::eSlotSoftKnee + 4 * k + band, knee[k]);
}

void cDynamicsUnit::DynamicEQBandFilter(int band, double (&coefficients)[5]) const
{
    using DynamicsUnitWordsDetail::cPeriod;
    using DynamicsUnitWordsDetail::cScale;
    const int widthStep = Step(mPoints[DYNEQ_WIDTH_1 + band]);
    // Clamped at both ends, so the table is never read outside its widths.
    const int index = widthStep < 0 ? 0 : std::min(widthStep, DynamicsUnitTables::cNumberOfWidths - 1);
    const double width = DynamicsUnitTables::cWidths[index] / 256.0;
    const double frequency = Frequency(DYNEQ_FREQUENCY_1 + band);
    double* c = coefficients;
    // Width step 0 on the outer bands selects the open-ended shapes, low-pass for band 0 and
    // high-pass for band 3. The middle bands are band-pass at every width.
    if (widthStep != 0 || band == 1 || band == 2)
        cBiquadFunctions::AllpassBPF(width, frequency, cScale, cPeriod, c[0], c[1], c[2], c[3], c[4]);
    else if (band == 3)
        cBiquadFunctions::AllpassHPF(frequency, cScale, cPeriod, c[0], c[1], c[2], c[3], c[4]);
    else
        cBiquadFunctions::AllpassLPF(frequency, cScale, cPeriod, c[0], c[1], c[2], c[3], c[4]);
}

void cDynamicsUnit::WriteDynamicEQBand(int band)
{
    using namespace DynamicsUnitTables;
    // Threshold and band-in points are absent here because they have their own routines and words.
    for (int first : {DYNEQ_WIDTH_1, DYNEQ_FREQUENCY_1, DYNEQ_CUT_BOOST_1, DYNEQ_ABOVE_BELOW_1, DYNEQ_RELEASE_1})
        mPending[first + band] = false;

    const double m = DynamicsUnitWordsDetail::CutBoostFactor(mPoints[DYNEQ_CUT_BOOST_1 + band]);
    const bool below = IsOn(mPoints[DYNEQ_ABOVE_BELOW_1 + band]);
    // The factor goes to one of the two ratio slots and the other is zeroed, so switching between
    // above and below leaves no old ratio active. With m at 0.5, above writes 0.5 and 0, below
    // writes 0 and -0.5.
    WriteWord(eSlotDynamicEQRatio1 + band, below ? 0 : cCompressorCoefficients::ToFixed4d28(m));
    WriteWord(eSlotDynamicEQRatio2 + band, below ? cCompressorCoefficients::ToFixed4d28(-m) : 0);

    const int option = Step(mPoints[DYNEQ_RELEASE_1 + band]);
    // An unknown option keeps the previous ballistics, but the filters below are still written.
    if (option == 0 || option == 1)
    {
        for (int word = 0; word < 6; ++word)
            WriteWord(cDynamicEQBallisticsSlots[word] + band, cDynamicEQBallistics[option][band][word]);
    }
    else
    {
        KV_ERR("unhandled release option: %d", option);
    }

    double c[5];
    DynamicEQBandFilter(band, c);
    WriteBiquad(eSlotDynamicEQBand + band, c);
    // The key filter has the same frequency and width as the band filter, so it is renewed along
    // with it.
    WriteDynamicEQSideChainFilter(band);
}

void cDynamicsUnit::WriteDynamicEQSideChainFilter(int band)
{
    // With the filter off the section is a constant -1, not the +1 of the flat sSection default
    // used for the compressor; the two are not interchangeable.
    double c[5] = {-1.0, 0.0, 0.0, 0.0, 0.0};
    if (!mFlags[eDynamicEQFilterOff][band])
        DynamicEQBandFilter(band, c);
    WriteBiquad(DynamicsUnitTables::eSlotDynamicEQSideChain + band, c);
}

void cDynamicsUnit::WriteDynamicEQBandIn()
{
    for (int band = 0; band < cNumberOfBands; ++band)
    {
        mPending[DYNEQ_BAND_IN_1 + band] = false;
        const bool in = IsOn(mPoints[DYNEQ_BAND_IN_1 + band]);
        // The two words are complementary, so a band always has exactly one open path.
        WriteWord(DynamicsUnitTables::eSlotDynamicEQBandIn + band, in ? cUnity : 0);
        WriteWord(DynamicsUnitTables::eSlotDynamicEQBandOut + band, in ? 0 : cUnity);
    }
}

void cDynamicsUnit::WriteBypass()
{
    mPending[OCTIVE_BYPASS] = false;
    // The temporary bypass overrides the stored point without changing it, so a bypass change made
    // meanwhile takes effect when the temporary one ends.
    const bool bypassed = mTemporaryBypass || IsOn(mPoints[OCTIVE_BYPASS]);
    WriteWord(DynamicsUnitTables::eSlotBypassPath, bypassed ? cUnity : 0);
    WriteWord(DynamicsUnitTables::eSlotProcessedPath, bypassed ? 0 : cUnity);
}

void cDynamicsUnit::WriteStereo()
{
    // Stereo mode is not a parameter point and has no pending flag to clear.
    WriteWord(DynamicsUnitTables::eSlotStereo, mStereo ? cUnity : 0);
}

// ---------------------------------------------------------------------------
// The tick

bool cDynamicsUnit::TemporaryRunsOut(bool& running, int& counter)
{
    if (!running)
        return false;
    // The counter goes from 0 to 18 over eighteen calls and the nineteenth returns true. Flag and
    // counter are reset before returning, so the caller's rewrite already sees the normal state.
    if (counter < cTemporaryTicks)
    {
        ++counter;
        return false;
    }
    running = false;
    counter = 0;
    return true;
}

void cDynamicsUnit::ActionTick()
{
    TakeWake();
    if (mCrossoverPending)
    {
        // After a slope change eight ticks only count and the ninth writes the filters, while the
        // mute lasts until the nineteenth. The new filters thus have ten ticks to settle before
        // bands 0 and 1 are heard again.
        if (mCrossoverCounter >= cCrossoverTicks)
        {
            mCrossoverPending = false;
            WriteCrossoverBiquads();
        }
        else
        {
            ++mCrossoverCounter;
        }
    }
    if (TemporaryRunsOut(mTemporaryBypass, mTemporaryBypassCounter))
        WriteBypass();
    if (TemporaryRunsOut(mTemporaryMute, mTemporaryMuteCounter))
    {
        // Reset here, not at the crossover write: a further slope change late in the same mute
        // finds the count already full and its filters go out on the next tick, under the
        // restarted mute.
        mCrossoverCounter = 0;
        WriteCompressorGains();
    }
    // Comes after the counting, so a mute started by this push has its first tick counted on the
    // next call.
    PushAllUnitSettings();
    // Nothing left to write or count: the unit rests until something marks
    // a write (every such mark wakes it).
    if (IsSettled())
        RestFromTicks();
}
