// Gated reverb and gated resonator: program 14 "GatedVerb" (configuration 8)
// and program 15 "GatedRes" (configuration 9) share DSP code 9. Both sum 128
// delay taps whose gains follow an attack, hold and release envelope; the
// reverb spreads the taps over fixed, irregular delays, the resonator spaces
// them evenly so that they ring at the spacing's frequency.

#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMCommon/cFXTapUtility.h"

#include <algorithm>
#include <cstdint>

namespace FXGatedWords
{
// The gain and delay tables, the gain arrays and the write loops all run to this count, and the
// word offsets below leave room for exactly that many taps. A different count needs new tables and
// a new layout.
constexpr int cTaps = cFXManagerDriver::cNumberOfGatedTaps;
constexpr ULONG cUnity = 0x7FFFFF;

// Word offsets: the pre-delay, the taps' delays (Y, from P), their gains (Y,
// from R for the first output and from R2 for the second), diffusion and width.
constexpr ULONG cPredelayWord = 0;
// The fourteen fixed words fill P+0 to P+13, so the delays follow directly at P+14 and end at
// P+141.
constexpr ULONG cFirstDelayWord = 14;
// On the R block the words lie without gaps: five diffusion words at R+0 to R+4, the first
// output's gains at R+5 to R+132, then the width pair at R+133 and R+134. A write past its own
// range lands in its neighbour's words.
constexpr ULONG cFirstGainWord = 5;
constexpr ULONG cSecondGainWord = 15;
constexpr ULONG cDiffusionWord = 0;
constexpr ULONG cWidthWord = 133;

// The envelope: 1024 units a slot, 128 slots for 500 ms (268435 / 1024 units a millisecond).
constexpr std::uint32_t cUnitsPerMs = 268435;
constexpr std::uint32_t cUnitsPerSlot = 1024;
// 1024 times 1024: divided by a length in envelope units it gives the change per slot, in 1/1024
// of full gain. 100 ms is 26214 units, which gives a step of 40 a slot.
constexpr std::uint32_t cFullRamp = 0x100000;

// The first run of the reverb's delays is as long as the resonator's first
// group; each group of the resonator stops growing at its cap.
constexpr int cFirstRunLength = 42;
// Delays that would pass a cap are held at it, so the wide spacings end in several taps at one
// delay. The second group is capped from a spacing of 191, as 95 + 85 * 191 = 16330 exceeds 16300;
// the first from 196.
constexpr ULONG cFirstGroupCap = 8100;
constexpr ULONG cSecondGroupCap = 16300;
constexpr int cLowestResonatorStep = 0;
constexpr int cNumberOfResonatorSteps = 101;

// The first word, 16, sits at the pre-delay's offset. It is only a starting value, which
// GatedVerbPreDelay overwrites.
constexpr ULONG cVerbFixedWords[14] = {16, 502, 49, 80, 138, 236, 4000, 16, 173, 67, 297, 48, 614, 617};
constexpr ULONG cResonatorFixedWords[14] = {16, 379, 25, 80, 200, 75, 4000, 16, 41, 64, 144, 48, 248, 599};

// The reverb's tap delays in samples: two increasing runs, to 8149 and to 15383.
constexpr ULONG cVerbDelays[cTaps] = {
    98,    181,   268,   598,   937,   1189,  1333,  1356,  1733,  1969,  2098,  2207,  2320,  2474,  2542,  2725,
    2974,  3062,  3425,  3694,  3890,  4108,  4572,  4928,  5085,  5292,  5596,  5984,  6108,  6336,  6720,  6940,
    7033,  7036,  7380,  7575,  7644,  7664,  7850,  8073,  8114,  8149,  1,     147,   665,   882,   1088,  1197,
    1315,  1464,  1519,  1836,  2091,  2175,  2247,  2287,  2328,  2380,  2402,  2461,  2590,  2896,  2923,  2979,
    3010,  3285,  3448,  3606,  3916,  4207,  4509,  4621,  4804,  4958,  4996,  4999,  5530,  5824,  5919,  6012,
    6191,  6366,  6432,  6446,  6523,  6539,  6625,  6730,  6760,  6772,  6826,  6915,  7045,  7267,  7404,  7531,
    7844,  8044,  8180,  8247,  8804,  9094,  9143,  9409,  9798,  9979,  10387, 10508, 10635, 10828, 10852, 10982,
    11291, 11566, 12259, 12708, 13070, 13475, 13828, 14439, 14566, 14586, 14935, 14954, 15000, 15115, 15314, 15383,
};

// Reflection pattern 0: irregular gains of about -0.105 to +0.11, a share of
// them zero, the two outputs alike but not equal.
constexpr SLONG cPattern0First[cTaps] = {
    815199,  0,       811940,  810070,  -749971, 0,       -766018, -744360, 0,       0,       716886,  659277,  848955,
    0,       696887,  -834080, 0,       0,       -752680, 796792,  -683397, -784744, -791767, 727470,  -750299, 0,
    -818432, 788781,  0,       684869,  -836673, 0,       0,       -765482, -698035, 0,       0,       0,       906931,
    896131,  0,       -878898, 0,       830989,  -691360, -802134, -745800, 0,       -682829, -810753, 0,       877764,
    855873,  686073,  -865830, 836448,  847504,  867249,  0,       -722732, -702780, 904142,  789642,  -819628, 0,
    689846,  -718662, 768959,  839616,  672219,  816852,  872387,  -701882, 659833,  859605,  0,       -767295, 0,
    711724,  796605,  673125,  0,       -857895, 843368,  0,       -747243, -777583, -724561, 0,       710490,  -830651,
    -851158, 708999,  774749,  -855935, 731194,  0,       -785942, 0,       803138,  -773998, 905844,  744685,  857961,
    852864,  896672,  0,       0,       0,       0,       760878,  0,       902987,  893978,  713036,  -708152, 822466,
    0,       738425,  841591,  -745217, 740414,  -644263, -664898, -718540, -693071, 0,       788668,
};
constexpr SLONG cPattern0Second[cTaps] = {
    815199,  813367, 0,       810070,  -749971, -798062, -766018, 0,       697342,  900627,  716886,  761131,  848955,
    833797,  0,      -742945, 885048,  843397,  -752680, 796792,  -683397, -784744, -783666, 727470,  0,       -710856,
    -818432, 788781, -758578, 0,       0,       723541,  -668430, -765482, -698035, 896287,  653509,  853568,  906931,
    896131,  876824, -878898, -848121, 830989,  -691360, -802134, -877421, 839852,  0,       0,       -759149, 0,
    880618,  0,      0,       0,       847504,  0,       893577,  -722732, -702780, 904142,  789642,  -819628, -832101,
    705831,  0,      768959,  839616,  672219,  816852,  680762,  -701882, 725242,  0,       647586,  -767295, 818614,
    711724,  796605, 659733,  -666153, -857895, 843368,  848265,  0,       -777583, -724561, -731472, 0,       -830651,
    0,       0,      774749,  -686469, 0,       -713777, -785942, -822053, 805331,  0,       834474,  0,       857961,
    852864,  665861, -697967, 905200,  -703394, 800073,  760878,  -811110, 865632,  893978,  0,       0,       822466,
    849593,  738425, 841591,  -745217, 740414,  -644263, -664898, -718540, -693071, -753461, 0,
};

// Pattern 1 repeats eight gains; the outputs take turns every 32 taps.
constexpr SLONG cPattern1Gains[8] = {835199, 662734, -811940, 860070, -749971, 799971, -766018, -824360};
// Patterns 2 and 3: one gain on a regular grid.
constexpr SLONG cPattern2Gain = 912347;

// Gain of tap i of pattern's first (or second) output.
SLONG PatternGain(int pattern, int i, bool second)
{
    // GetGatedTapGains has already turned a pattern outside 0 to 3 into 0, so the default branch
    // serves pattern 0. A zero gain mutes the tap for that output alone.
    switch (pattern)
    {
    case 1:
    {
        // The first output has taps 0 to 31 and 64 to 95, the second has the rest. Tap 35 is in
        // block 1, so the second output gets entry 3, 860070, and the first gets 0.
        const bool firstsTurn = (i / 32) % 2 == 0;
        return firstsTurn != second ? cPattern1Gains[i % 8] : 0;
    }
    case 2:
    case 3:
        // The second output drops one tap in four and keeps 96, while the first keeps the 64 even
        // ones. The outputs therefore differ although each tap that sounds has the same gain.
        if (second)
            return i % 4 == 1 ? 0 : cPattern2Gain;
        return i % 2 == 0 ? cPattern2Gain : 0;
    default:
        return second ? cPattern0Second[i] : cPattern0First[i];
    }
}
}

// ---------------------------------------------------------------------------
// Dispatcher.

void cFXManagerNetObject::ProcessGatedVerbParameters(const sIFXCCParameter& parameter)
{
    cFXManagerDriver* driver = GetDriver();
    switch (parameter.mType)
    {
    case IFX_GV_PREDELAY_PARAM:
        driver->GatedVerbPreDelay();
        break;
    // Each gain word is the product of the pattern and the envelope, and the envelope needs all
    // three times to fit its limit. A change of any of the four therefore recomputes every gain.
    case IFX_GV_REF_PATTERN_PARAM:
    case IFX_GV_ATTACK_PARAM:
    case IFX_GV_HOLD_PARAM:
    case IFX_GV_RELEASE_PARAM:
        driver->GatedVerbReflectionWeights();
        break;
    case IFX_GV_WIDTH_PARAM:
        driver->GatedVerbWidth();
        break;
    case IFX_GV_DIFFUSION_PARAM:
        driver->GatedVerbDiffusion();
        break;
    // The resonator's frequency is its only parameter of its own in this dispatcher. It moves the
    // tap delays, which stay fixed in the reverb.
    case IFX_GR_FREQ_PARAM:
        driver->GatedResonatorFreq();
        break;
    default:
        KV_ERR("No Gated Verb parameters handled: param type 0x%X", unsigned(parameter.mType));
        driver->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
        break;
    }
}

// ---------------------------------------------------------------------------
// Envelope and tap words.

void cFXManagerDriver::FitGatedEnvelope(int& attackMs, int& holdMs, int& releaseMs)
{
    // The time over the limit is taken from the release first, then from the hold and last from
    // the attack, so the start of the envelope survives longest. With 150 ms too many, 300/250/100
    // becomes 300/200/0. Times that fit are returned unchanged.
    int excess = attackMs + holdMs + releaseMs - cGatedEnvelopeMs;
    for (int* time : {&releaseMs, &holdMs, &attackMs})
    {
        if (excess <= 0)
            return;
        const int taken = std::min(excess, *time);
        *time -= taken;
        excess -= taken;
    }
}

// Walks the taps as time slots and scales each pattern gain by the envelope at the start of its
// slot. Taps past the release get zero, so every entry of both arrays is written. It expects times
// already cut by FitGatedEnvelope.
void cFXManagerDriver::GetGatedTapGains(int patternStep, int attackMs, int holdMs, int releaseMs, sGatedTapGains& gains)
{
    using namespace FXGatedWords;
    const int pattern = patternStep >= 0 && patternStep <= 3 ? patternStep : 0;
    // A negative time counts as 0, because the unsigned cast would otherwise make it a huge
    // length. 500 ms gives 131071 units, one short of 128 slots, so the last tap, at 130048, still
    // falls inside.
    const auto units = [](int ms) { return (std::uint32_t(std::max(ms, 0)) * cUnitsPerMs) >> 10; };
    const std::uint32_t a = units(attackMs);
    const std::uint32_t h = units(holdMs);
    const std::uint32_t e = units(releaseMs);
    // A length of zero would divide by zero here. Its step is never needed, since the matching
    // branch below cannot be entered then.
    const std::int64_t attackStep = a == 0 ? 0 : cFullRamp / a;
    const std::int64_t releaseStep = e == 0 ? 0 : cFullRamp / e;
    std::int64_t ramp = 0;
    for (int i = 0; i < cTaps; ++i)
    {
        const std::uint32_t u = cUnitsPerSlot * std::uint32_t(i);
        const std::int64_t t1 = PatternGain(pattern, i, false);
        const std::int64_t t2 = PatternGain(pattern, i, true);
        std::int64_t first = 0;
        std::int64_t second = 0;
        // The ramp starts at 0, so with any attack at all tap 0 is silent. For 100 ms the slots 0
        // to 25 are in the attack and the ramp reaches 25 * 40 = 1000 of 1024 before the hold
        // begins. It goes on counting afterwards but is no longer read.
        if (u < a)
        {
            first = ramp * t1 / 1024;
            second = ramp * t2 / 1024;
        }
        else if (u < a + h)
        {
            first = t1;
            second = t2;
        }
        else if (u < a + h + e)
        {
            // The branches above guarantee u >= a + h, so the unsigned difference cannot wrap. The
            // fade starts at full gain and stays above zero: for 100 ms the last slot is 25,
            // giving 1024 - 25 * 40 = 24.
            const std::int64_t f = 1024 - releaseStep * std::int64_t((u - a - h) >> 10);
            first = t1 * f / 1024;
            second = t2 * f / 1024;
        }
        gains.mFirst[i] = SLONG(first);
        gains.mSecond[i] = SLONG(second);
        ramp += attackStep;
    }
}

void cFXManagerDriver::GetGatedResonatorDelays(int step, ULONG (&delays)[cNumberOfGatedTaps])
{
    using namespace FXGatedWords;
    const int n = cLowestResonatorStep + StepTableIndex(step, cLowestResonatorStep, cNumberOfResonatorSteps, "GR Freq");
    // The spacing grows by 1, then 2, then 3 samples a step: step 0 gives 20, step 34 gives 54,
    // step 35 gives 56, step 68 gives 122, step 69 gives 125 and step 100 gives 218. Higher steps
    // mean a longer spacing and so a lower pitch; at 48 kHz, 20 samples ring at 2400 Hz and 218 at
    // about 220 Hz.
    const ULONG spacing = ULONG(n <= 34 ? n + 20 : n <= 68 ? 2 * n - 14 : 3 * n - 82);
    // The first group fills as many words as the reverb's first run, so no
    // word of a previously loaded program stays among the taps.
    for (int group = 0; group < 2; ++group)
    {
        const int first = group == 0 ? 0 : cFirstRunLength;
        const int end = group == 0 ? cFirstRunLength : cTaps;
        const ULONG cap = group == 0 ? cFirstGroupCap : cSecondGroupCap;
        // Both groups start again at half a spacing, so they hold the same delays until the first
        // group ends or reaches its cap. With spacing 218 the first group runs 109, 327 and on to
        // 7957, and its last five taps sit at 8100.
        ULONG v = spacing >> 1;
        for (int i = first; i < end; ++i)
        {
            if (v <= cap)
            {
                delays[i] = v;
                v += spacing;
            }
            else
                delays[i] = cap;
        }
    }
}

// ---------------------------------------------------------------------------
// Parameter routines.

void cFXManagerDriver::GatedVerbPreDelay()
{
    // Replaces the fixed word written at the same offset by GatedVerbConstIni or
    // GatedResonatorConstIni, so it has to run after them.
    const int ms = ParameterStep(TakeFamilyParameter(IFX_GV_PREDELAY_PARAM).mWord);
    WriteY(mYParamBlock + FXGatedWords::cPredelayWord, cFXTapUtility::MsToSamples(ms));
}

void cFXManagerDriver::GatedVerbReflectionWeights()
{
    using namespace FXGatedWords;
    const int pattern = ParameterStep(TakeFamilyParameter(IFX_GV_REF_PATTERN_PARAM).mWord);
    int attack = ParameterStep(TakeFamilyParameter(IFX_GV_ATTACK_PARAM).mWord);
    int hold = ParameterStep(TakeFamilyParameter(IFX_GV_HOLD_PARAM).mWord);
    int release = ParameterStep(TakeFamilyParameter(IFX_GV_RELEASE_PARAM).mWord);
    // The trimmed times go only into the gains. The stored parameters keep their values, so
    // shortening the attack later gives the release its time back.
    FitGatedEnvelope(attack, hold, release);
    sGatedTapGains gains;
    GetGatedTapGains(pattern, attack, hold, release, gains);
    for (int i = 0; i < cTaps; ++i)
    {
        // Negative gains are cast with their two's complement bits unchanged. The two outputs'
        // gains lie on different blocks and at different offsets.
        WriteY(mRampBlock + cFirstGainWord + ULONG(i), ULONG(gains.mFirst[i]));
        WriteY(mRampBlock2 + cSecondGainWord + ULONG(i), ULONG(gains.mSecond[i]));
    }
}

void cFXManagerDriver::GatedVerbWidth()
{
    using namespace FXGatedWords;
    switch (ParameterStep(TakeFamilyParameter(IFX_GV_WIDTH_PARAM).mWord))
    {
    case 0:
        // About 0.596 in both words.
        WriteYWords(mRampBlock + cWidthWord, {4996776, 4996776});
        break;
    case 1:
        WriteYWords(mRampBlock + cWidthWord, {cUnity, 0});
        break;
    case 2:
        // Read as 24-bit fractions these are 0.953 and -0.3125; 0xD80000 is negative because its
        // top bit is set.
        WriteYWords(mRampBlock + cWidthWord, {0x7A0000, 0xD80000});
        break;
    default:
        // No other width: the pair keeps its words.
        break;
    }
}

void cFXManagerDriver::GatedVerbDiffusion()
{
    const int n = ParameterStep(TakeFamilyParameter(IFX_GV_DIFFUSION_PARAM).mWord);
    // The five coefficients scale together, and 0 turns them all to zero. Step 5 makes x 0.5 and
    // passes 0.25, 0.25, 0.1365, -0.1015 and -0.25 on for conversion.
    const float x = 0.1f * float(n);
    WriteYWords(mRampBlock + FXGatedWords::cDiffusionWord,
                {ULONG(GetReverbFraction(0.5 * x)), ULONG(GetReverbFraction(0.5 * x)),
                 ULONG(GetReverbFraction(0.273 * x)), ULONG(GetReverbFraction(-0.203 * x)),
                 ULONG(GetReverbFraction(-0.5 * x))});
}

void cFXManagerDriver::GatedResonatorFreq()
{
    // Needs no initial values, since GetGatedResonatorDelays writes every entry, capped or not.
    ULONG delays[cNumberOfGatedTaps];
    GetGatedResonatorDelays(ParameterStep(TakeFamilyParameter(IFX_GR_FREQ_PARAM).mWord), delays);
    for (int i = 0; i < cNumberOfGatedTaps; ++i)
        WriteY(mYParamBlock + FXGatedWords::cFirstDelayWord + ULONG(i), delays[i]);
}

// ---------------------------------------------------------------------------
// Configurations.

void cFXManagerDriver::GatedVerbConstIni()
{
    using namespace FXGatedWords;
    WriteDelayXParameters({mMemArea1, mMemArea2, mMemArea3, mMemArea4, mMemArea5, mMemArea6, mMemArea7, 0, 0, 0, 0});
    for (ULONG i = 0; i < 14; ++i)
        WriteY(mYParamBlock + i, cVerbFixedWords[i]);
    for (int i = 0; i < cTaps; ++i)
        WriteY(mYParamBlock + cFirstDelayWord + ULONG(i), cVerbDelays[i]);
}

// Writes no tap delays: the 128 words from P+14 on hold whatever was there until
// GatedResonatorFreq runs. The gains likewise come from GatedVerbReflectionWeights.
void cFXManagerDriver::GatedResonatorConstIni()
{
    using namespace FXGatedWords;
    WriteDelayXParameters({mMemArea1, mMemArea2, mMemArea3, mMemArea4, mMemArea5, mMemArea6, mMemArea7, 0, 0, 0, 0});
    for (ULONG i = 0; i < 14; ++i)
        WriteY(mYParamBlock + i, cResonatorFixedWords[i]);
}
