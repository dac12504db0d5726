// Modulation effects: program 7 "Flanger", 8 "Chorus", 9 "Doubler", 11
// "Tremolo" and 12 (the symphonic "Chorus"). An LFO moves a delay tap around
// a pre-delay; an auto-pan has its own rate and depth. The phaser (program
// 16) shares the dispatcher and the LFO, pan, phase-split and regeneration
// routines.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <algorithm>
#include <cmath>

namespace FXModulationTables
{
// The largest positive 24-bit fraction, 2^23 - 1, since 1.0 itself would need one more bit.
constexpr ULONG cUnity = 0x7FFFFF;
constexpr ULONG cVoiceGain = 0x600000; // 0.75
constexpr ULONG cHalfPower = 0x5A8279; // 0.7071
constexpr int cNumberOfSteps = 20;
// 2 pi / 48000, with 2 pi taken as 6.283185308.
constexpr double cRadiansPerSampleHz = 0.00013089969391666666;
constexpr float cFullScale = 8388608.0f;
constexpr double cPerSample = 1.0 / 48000.0;
// The rate the programs fall back on without a rate table.
constexpr float cFallbackRate = 0.05f;

// LFO rates in Hz by "ModLFOSpeed" step 1 to 20, per sub-type.
constexpr float cFlangerRates[cNumberOfSteps] = {0.05f, 0.08f, 0.12f, 0.15f, 0.17f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f,
                                                 0.6f,  0.7f,  0.8f,  1.0f,  1.2f,  1.5f, 2.0f,  2.6f, 3.2f, 4.0f};
constexpr float cChorusRates[cNumberOfSteps] = {0.05f, 0.1f, 0.13f, 0.15f, 0.17f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f,
                                                0.6f,  0.7f, 0.8f,  0.9f,  1.0f,  1.2f, 1.4f,  1.6f, 1.8f, 2.0f};
constexpr float cSymphonicRates[cNumberOfSteps] = {0.1f,  0.13f, 0.15f, 0.17f, 0.19f, 0.21f, 0.24f, 0.27f, 0.3f,  0.33f,
                                                   0.37f, 0.4f,  0.45f, 0.5f,  0.55f, 0.6f,  0.65f, 0.7f,  0.75f, 0.8f};
constexpr float cPhaserRates[cNumberOfSteps] = {0.1f,  0.13f, 0.18f, 0.24f, 0.33f, 0.41f, 0.51f, 0.64f, 0.79f, 1.0f,
                                                1.27f, 1.62f, 2.06f, 2.62f, 3.33f, 4.15f, 5.17f, 6.44f, 8.03f, 10.0f};
// Auto-pan rates in Hz by "ModPanSpeed" step 1 to 20.
constexpr float cPanRates[cNumberOfSteps] = {0.05f, 0.08f, 0.12f, 0.15f, 0.17f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f,
                                             0.7f,  0.8f,  1.0f,  1.2f,  1.5f,  2.0f, 2.5f, 3.0f, 3.5f, 4.0f};

// Modulation depths in samples by "Mod Depth" step 1 to 20, per sub-type.
constexpr ULONG cFlangerDepths[cNumberOfSteps] = {14,  24,  33,  43,  52,  62,  72,  81,  91,  100,
                                                  110, 124, 144, 168, 192, 240, 288, 384, 480, 576};
constexpr ULONG cChorusDepths[cNumberOfSteps] = {72,  96,  120, 144, 168, 192, 215, 240, 288,  336,
                                                 384, 431, 528, 576, 672, 768, 863, 960, 1104, 1344};
constexpr ULONG cDoublerDepths[cNumberOfSteps] = {4,   24,  33,  48,  96,  144,  192,  240,  288,  384,
                                                  480, 576, 672, 768, 863, 1008, 1152, 1296, 1440, 1584};
constexpr ULONG cSymphonicDepths[cNumberOfSteps] = {72,  96,  120, 144, 168, 192, 215, 240, 254, 268,
                                                    288, 302, 316, 336, 350, 364, 384, 398, 412, 431};
// The depth without a depth table.
constexpr ULONG cFallbackDepth = 14;

// Doubler pre-delays in samples by "ModPredelay" step 1 to 20.
constexpr ULONG cDoublerPredelays[cNumberOfSteps] = {480,  720,  960,  1104, 1296, 1440, 1584, 1727, 1872, 2016,
                                                     2160, 2304, 2448, 2592, 2688, 2880, 3120, 3360, 3840, 4320};

// Regeneration (1/256 dB) by "Mod Regen" step 1 to 20: off, then -16 dB to -0.8 dB.
constexpr SWORD cRegenGains[cNumberOfSteps] = {-32767, -4096, -3072, -2304, -1792, -1536, -1280, -1152, -1024, -896,
                                               -819,   -742,  -665,  -588,  -512,  -460,  -409,  -358,  -307,  -204};

// Pre-delay m and the two other delay constants b and c of a program.
struct sModDelays
{
    // StdModDelayPtrs writes these to P+9, P+11 and P+15. Only the pre-delay also enters the sums
    // with width and depth.
    ULONG mPredelay;
    ULONG mSecond;
    ULONG mThird;
};
constexpr sModDelays cChorusDelays = {384, 480, 520};
constexpr sModDelays cSymphonicDelays = {72, 48, 72};
constexpr sModDelays cFallbackDelays = {480, 480, 520};
constexpr ULONG cDefaultSecondDelay = 480;
constexpr ULONG cDefaultThirdDelay = 520;

// The flanger's first three pre-delay steps, each with the pair of return-EQ
// shelves that colours it. Further steps have no setting in the program
// image: they run at cFlangerOtherPredelay and leave the shelves alone.
struct sFlangerPredelay
{
    ULONG mPredelay;
    // Gain words count 1/256 dB around 0x8000: 0x8000 - 0x7600 is 2560, which is the 10 dB of cut.
    UWORD mLowGain;
    UWORD mLowFrequency;
    UWORD mHighGain;
};
constexpr sFlangerPredelay cFlangerPredelays[3] = {
    {12, 0x7600, 0xA72E, 0x8000}, // low shelf -10 dB at 2.5 kHz
    {8, 0x7600, 0x6597, 0x7600},  // low shelf -10 dB at 200 Hz, high shelf -10 dB
    {7, 0x8000, 0x7D62, 0x8000},  // both flat
};
constexpr UWORD cFlangerHighShelfFrequency = 0xB92E; // 5 kHz
constexpr ULONG cFlangerOtherPredelay = 19;

// Width in samples of "Mod Width" steps 0 and 1 where the program differs
// from 48 samples a step.
struct sNarrowWidths
{
    ULONG mStep0;
    ULONG mStep1;
};
constexpr sNarrowWidths cFlangerWidths = {0, 33};
constexpr sNarrowWidths cChorusWidths = {0, 480};
constexpr sNarrowWidths cDoublerWidths = {144, 480};
constexpr ULONG cSamplesPerWidthStep = 48;

// The sub-type tells which program's table applies, so one routine can serve them all. The doubler
// shares the chorus rates. A null result means there is no table, and the caller must test for it
// before indexing.
const float* RateTable(eIFXDSPParamSubType subType)
{
    switch (subType)
    {
    case IFX_FLANGER_LFO_SPEED_SPARAM:
        return cFlangerRates;
    case IFX_CHORUS_LFO_SPEED_SPARAM:
    case IFX_DOUBLER_LFO_SPEED_SPARAM:
        return cChorusRates;
    case IFX_SYMPH_LFO_SPEED_SPARAM:
        return cSymphonicRates;
    case IFX_PHASER_LFO_SPEED_SPARAM:
        return cPhaserRates;
    default:
        return nullptr;
    }
}

const ULONG* DepthTable(eIFXDSPParamSubType subType)
{
    switch (subType)
    {
    case IFX_FLANGER_DEPTH_SPARAM:
        return cFlangerDepths;
    case IFX_CHORUS_DEPTH_SPARAM:
        return cChorusDepths;
    case IFX_DOUBLER_DEPTH_SPARAM:
        return cDoublerDepths;
    case IFX_SYMPH_DEPTH_SPARAM:
        return cSymphonicDepths;
    default:
        return nullptr;
    }
}

// Steps 0 and 1 come from the program's own pair if it has one, and everything else is 48 samples
// a step. The flanger runs 0, 33, 96, 144.
ULONG WidthSamples(eIFXDSPParamSubType subType, int step)
{
    const sNarrowWidths* narrow = nullptr;
    switch (subType)
    {
    case IFX_FLANGER_WIDTH_SPARAM:
        narrow = &cFlangerWidths;
        break;
    case IFX_CHORUS_WIDTH_SPARAM:
        narrow = &cChorusWidths;
        break;
    case IFX_DOUBLER_WIDTH_SPARAM:
        narrow = &cDoublerWidths;
        break;
    default:
        break;
    }
    if (narrow && step == 0)
        return narrow->mStep0;
    if (narrow && step == 1)
        return narrow->mStep1;
    // A negative step counts as 0; cast directly it would become a huge unsigned width.
    return cSamplesPerWidthStep * ULONG(std::max(step, 0));
}
}

// ---------------------------------------------------------------------------
// Dispatcher of programs 7, 8, 9, 11, 12 and 16.

void cFXManagerNetObject::ProcessStdModParameters(const sIFXCCParameter& parameter)
{
    cFXManagerDriver* driver = GetDriver();
    switch (parameter.mType)
    {
    case IFX_MOD_LFO_SPEED_PARAM:
        driver->StdModLFOSpeed();
        break;
    // The phaser keeps its selector under a type of its own but uses the same DSP words, so the
    // type is passed on to tell the routine which parameter to take.
    case IFX_MOD_LFO_SELECT_PARAM:
    case IFX_PHASER_LFO_SELECT_PARAM:
        driver->StdModLFOSelector(parameter.mType);
        break;
    case IFX_MOD_LFO_PHASE_PARAM:
        driver->StdModLFOPhaseSplit();
        break;
    case IFX_MOD_PAN_SPEED_PARAM:
    case IFX_MOD_PAN_DEPTH_PARAM:
        driver->StdModPan();
        break;
    case IFX_MOD_MULTI_VOICE_PARAM:
        driver->StdModMultiVoice();
        break;
    // Depth, pre-delay and width are added together in the delay words, so a change of one means
    // working out all of them again.
    case IFX_MOD_DEPTH_PARAM:
    case IFX_MOD_PREDELAY_PARAM:
    case IFX_MOD_WIDTH_PARAM:
        driver->StdModDelayPtrs();
        break;
    case IFX_MOD_REGEN_PARAM:
        driver->StdModRegen();
        break;
    case IFX_MOD_MODE_PARAM:
    case IFX_MOD_TYPE_PARAM:
        driver->StdModModeType();
        break;
    case IFX_MOD_MANUAL_LFO_PARAM:
        driver->StdModManualLFO();
        break;
    case IFX_PHASER_FILTERS_PARAM:
        driver->PhaserModFiltersAB();
        break;
    case IFX_PHASER_DEPTH_PARAM:
    case IFX_PHASER_OFFSET_PARAM:
        driver->PhaserDepthOffset();
        break;
    case IFX_PHASER_DISTORT_GAIN_PARAM:
        driver->PhaserDistortionGain();
        break;
    default:
        KV_ERR("no std mod params handled: param type 0x%X", unsigned(parameter.mType));
        driver->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
        break;
    }
}

// ---------------------------------------------------------------------------
// Shared access and words.

cFXManagerDriver::sFamilySlotWord cFXManagerDriver::TakeFamilyParameter(eIFXDSPParamType type) const
{
    // Without a net object the result is marked as not found, with word 0. Callers that read only
    // the word carry on with that 0 and still write to the DSP.
    cFXManagerNetObject* net = GetFamilyNetObject();
    if (!net)
        return {false, IFX_SUBTYPE_NOT_FOUND_SPARAM, 0};
    // Searches the running program's parameter list for the type. The first match wins, so a
    // program that lists a type twice would have only its first entry read. The sub-type found
    // there is what later picks the rate, depth or pre-delay table.
    for (UWORD i = 0; i < cFXProgramDefine::cNumParameters; ++i)
    {
        const sIFXCCParameter entry = cFXProgramDefine::GetIFXParameter(net->GetProgType(), i);
        if (entry.mType != type)
            continue;
        const UWORD word = net->GetParameterValue(type, entry.mSubType);
        // Taking a parameter also acknowledges it: its change mark is cleared although this method
        // is const, because the mark belongs to the net object. Take a parameter only where its
        // value is then put to use or deliberately dropped.
        net->ClearParameterChanged(type, entry.mSubType);
        return {true, entry.mSubType, word};
    }
    return {false, IFX_SUBTYPE_NOT_FOUND_SPARAM, 0};
}

float cFXManagerDriver::GetModLFORate(eIFXDSPParamSubType subType, int step)
{
    using namespace FXModulationTables;
    // Steps count from 1 and tables from 0, hence the lowest step of 1 given to StepTableIndex.
    if (const float* rates = RateTable(subType))
        return rates[StepTableIndex(step, 1, cNumberOfSteps, "ModLFOSpeed")];
    // The tremolo's rate entry names no sub-type, and so no table: the
    // tremolo always runs at the fallback rate. That is its design, told as
    // a plain trace; any other sub-type here is a fault.
    if (subType == IFX_NO_SPARAM)
        KV_TRACE("no Speed type selected 0x%X", unsigned(subType));
    else
        KV_ERR("no Speed type selected 0x%X", unsigned(subType));
    return cFallbackRate;
}

float cFXManagerDriver::GetModPanRate(int step)
{
    using namespace FXModulationTables;
    return cPanRates[StepTableIndex(step, 1, cNumberOfSteps, "ModPanSpeed")];
}

ULONG cFXManagerDriver::GetModDepth(eIFXDSPParamSubType subType, int step)
{
    using namespace FXModulationTables;
    if (const ULONG* depths = DepthTable(subType))
        return depths[StepTableIndex(step, 1, cNumberOfSteps, "Mod Depth")];
    KV_ERR("no depth type selected 0x%X", unsigned(subType));
    return cFallbackDepth;
}

ULONG cFXManagerDriver::GetDoublerPredelay(int step)
{
    using namespace FXModulationTables;
    return cDoublerPredelays[StepTableIndex(step, 1, cNumberOfSteps, "ModPredelay")];
}

SLONG cFXManagerDriver::GetModRegenCoeff(int step)
{
    using namespace FXModulationTables;
    // Step 1 stands for off through -32767, about -128 dB, and not through a true zero.
    return COEFF_LOOKUP.GetCoeffSd23(cRegenGains[StepTableIndex(step, 1, cNumberOfSteps, "Mod Regen")], 0, 0);
}

SLONG cFXManagerDriver::GetModSineForm(float hz)
{
    using namespace FXModulationTables;
    // The rate as the sine of its phase step per sample, scaled to 2^23. The cast cuts the
    // fraction before 1 is subtracted: 1 Hz gives 1098.07 and so 1097, and the slowest rate, 0.05
    // Hz, gives 54.9 and so 53.
    const float sine = float(std::sin(double(hz) * cRadiansPerSampleHz));
    return SLONG(sine * cFullScale) - 1;
}

ULONG cFXManagerDriver::GetModLFOIncrement(float hz)
{
    using namespace FXModulationTables;
    // The same rate as a linear step: the full 24-bit span of 2^24 is crossed once a cycle. 1 Hz
    // gives 349.5, cut to 349. Cutting matters most at slow rates, where 0.05 Hz becomes 17
    // instead of 17.48, almost 3 % slower.
    const float scaled = 2.0f * hz * cFullScale;
    return ULONG(double(scaled) * cPerSample);
}

ULONG cFXManagerDriver::GetManualLFOWord(UWORD word)
{
    // The position falls with the square of the word: 0 gives 8388607, 128 gives a quarter of it,
    // 2097151, and 256 gives 0.
    const float x = 1.0f - float(word) / 256.0f;
    const float position = x * x * 8388607.0f;
    return position > 0.0f ? ULONG(position) : 0;
}

void cFXManagerDriver::WriteModulationXParameters()
{
    WriteDelayXParameters({mMemArea1, mMemArea2, mMemArea3, mMemArea4, mMemArea5, mMemArea6, mMemArea7, 0, 0, 0, 0});
}

void cFXManagerDriver::WriteModulationOscillators()
{
    // Each oscillator starts at the same phase and rate in both memories.
    for (ULONG first : {0u, 2u})
    {
        // Starting rates for the LFO at R+0 and R+1 and the pan oscillator at R+2 and R+3.
        // StdModLFOSpeed and StdModPan later replace the rate words in Y memory only; the X copies
        // keep these values.
        const ULONG rate = first == 0 ? 2048 : 512;
        WriteYWords(mRampBlock + first, {0x200000, rate});
        WriteXWords(mRampBlock + first, {0x200000, rate});
    }
}

// ---------------------------------------------------------------------------
// LFO, pan and voices.

void cFXManagerDriver::StdModLFOSpeed()
{
    const sFamilySlotWord speed = TakeFamilyParameter(IFX_MOD_LFO_SPEED_PARAM);
    const float hz = GetModLFORate(speed.mSubType, ParameterStep(speed.mWord));
    // The DSP gets the rate in both forms, and the two words must come from the same hz. The
    // increment at P+4 replaces the 512 written by the configuration.
    WriteY(mRampBlock + 1, ULONG(GetModSineForm(hz)));
    WriteY(mYParamBlock + 4, GetModLFOIncrement(hz));
}

void cFXManagerDriver::StdModLFOSelector(eIFXDSPParamType type)
{
    const sFamilySlotWord selector = TakeFamilyParameter(type);
    // R+5 to R+9 are five switches of which one may be on. Clearing them all first removes the
    // previous choice, which would otherwise stay at unity beside the new one. A setting outside 0
    // to 4 leaves all five off.
    WriteYWords(mRampBlock + 5, {0, 0, 0, 0, 0});
    const int setting = ParameterStep(selector.mWord);
    if (setting >= 0 && setting <= 4)
        WriteY(mRampBlock + 5 + ULONG(setting), FXModulationTables::cUnity);
    else
        KV_ERR("not a LFO selectable type 0x%X", unsigned(setting));
}

void cFXManagerDriver::StdModManualLFO()
{
    WriteY(mRampBlock + 10, GetManualLFOWord(TakeFamilyParameter(IFX_MOD_MANUAL_LFO_PARAM).mWord));
}

void cFXManagerDriver::StdModLFOPhaseSplit()
{
    const int split = ParameterStep(TakeFamilyParameter(IFX_MOD_LFO_PHASE_PARAM).mWord);
    // Works like the LFO selector with two switches, R+11 and R+12. An unknown split leaves both
    // at zero.
    WriteYWords(mRampBlock + 11, {0, 0});
    if (split == 0 || split == 1)
        WriteY(mRampBlock + 11 + ULONG(split), FXModulationTables::cUnity);
    else
        KV_ERR("LFO phase split mode not selectable type 0x%X", unsigned(split));
}

void cFXManagerDriver::StdModPan()
{
    using namespace FXModulationTables;
    const int speed = ParameterStep(TakeFamilyParameter(IFX_MOD_PAN_SPEED_PARAM).mWord);
    const GAIN depth = UWORDToGain(TakeFamilyParameter(IFX_MOD_PAN_DEPTH_PARAM).mWord);
    WriteY(mRampBlock + 3, ULONG(GetModSineForm(GetModPanRate(speed))));
    // The depth is negated to become a cut in 1/256 dB, and the clamp keeps it within SWORD.
    const SWORD cut = SWORD(std::clamp(-int(depth), -32767, 32767));
    // Unity less the cut's coefficient turns the scale round: no cut leaves about 0, so the pan
    // does nothing, and a deep cut comes close to unity. A depth of 6 dB gives about 0.5.
    WriteY(mRampBlock + 4, ULONG(SLONG(cUnity) - COEFF_LOOKUP.GetCoeffSd23(cut, 0, 0)));
}

void cFXManagerDriver::StdModMultiVoice()
{
    using namespace FXModulationTables;
    // The four voice gains fill R+14 to R+17. StdModRegen uses R+17 for the phaser, so the two
    // routines would overwrite each other within one program. An unknown mode keeps the present
    // gains.
    const int mode = ParameterStep(TakeFamilyParameter(IFX_MOD_MULTI_VOICE_PARAM).mWord);
    if (mode == 0)
        WriteYWords(mRampBlock + 14, {cUnity, 0, cUnity, 0});
    else if (mode == 1)
        WriteYWords(mRampBlock + 14, {cVoiceGain, cVoiceGain, cVoiceGain, cVoiceGain});
    else
        KV_ERR("not a voice mode type 0x%X", unsigned(mode));
}

// ---------------------------------------------------------------------------
// Delay pointers, regeneration and mode.

void cFXManagerDriver::StdModDelayPtrs()
{
    using namespace FXModulationTables;
    // All three are taken before anything is worked out, so a single call acknowledges changes to
    // any of them.
    const sFamilySlotWord depthWord = TakeFamilyParameter(IFX_MOD_DEPTH_PARAM);
    const sFamilySlotWord predelayWord = TakeFamilyParameter(IFX_MOD_PREDELAY_PARAM);
    const sFamilySlotWord widthWord = TakeFamilyParameter(IFX_MOD_WIDTH_PARAM);

    const ULONG depth = GetModDepth(depthWord.mSubType, ParameterStep(depthWord.mWord));
    WriteY(mRampBlock + 13, depth);

    const ULONG width = WidthSamples(widthWord.mSubType, ParameterStep(widthWord.mWord));

    const int p = ParameterStep(predelayWord.mWord);
    sModDelays delays = cFallbackDelays;
    switch (predelayWord.mSubType)
    {
    case IFX_FLANGER_PREDELAY_SPARAM:
        // Set before the step is checked, so a step outside 1 to 3 still leaves with usable
        // delays.
        delays = {cFlangerOtherPredelay, cDefaultSecondDelay, cDefaultThirdDelay};
        if (p >= 1 && p <= 3)
        {
            const sFlangerPredelay& setting = cFlangerPredelays[p - 1];
            delays.mPredelay = setting.mPredelay;
            // These calls replace type, gain and frequency of EQ bands 0 and 1. Because this
            // routine also runs for depth and width, turning either of those sets the shelves
            // again and undoes other settings of the two bands.
            if (mNetObject)
            {
                mNetObject->SetPEQType(0, eFXBiquadLFShelf);
                mNetObject->SetPEQGain(0, setting.mLowGain);
                mNetObject->SetPEQFreq(0, setting.mLowFrequency);
                mNetObject->SetPEQType(1, eFXBiquadHFShelf);
                mNetObject->SetPEQGain(1, setting.mHighGain);
                mNetObject->SetPEQFreq(1, cFlangerHighShelfFrequency);
            }
        }
        else
            // The program image was made for the first three steps only.
            KV_ERR("no flanger predelay defined for Param = %d", p);
        break;
    // The chorus and the symphonic program have one fixed pre-delay each, and their step p is
    // ignored.
    case IFX_CHORUS_PREDELAY_SPARAM:
        delays = cChorusDelays;
        break;
    case IFX_DOUBLER_PREDELAY_SPARAM:
        delays = {GetDoublerPredelay(p), cDefaultSecondDelay, cDefaultThirdDelay};
        break;
    case IFX_SYMPH_PREDELAY_SPARAM:
        delays = cSymphonicDelays;
        break;
    default:
        // The writes below still take place, with cFallbackDelays.
        KV_ERR("no pre delay type selected 0x%X", unsigned(predelayWord.mSubType));
        break;
    }

    const ULONG m = delays.mPredelay;
    WriteY(mYParamBlock + 9, m);
    WriteY(mYParamBlock + 11, delays.mSecond);
    // P+17 and P+18 hold the two taps' delays, m and m + width, moved out by half the depth. For
    // the chorus with depth step 4 (144) and width step 2 (96), P+9 is 384, P+13 is 480, P+17 is
    // 456 and P+18 is 552. An odd depth is halved downwards, 33 to 16.
    WriteY(mYParamBlock + 17, m + depth / 2);
    WriteY(mYParamBlock + 13, m + width);
    WriteY(mYParamBlock + 15, delays.mThird);
    WriteY(mYParamBlock + 18, m + width + depth / 2);
}

void cFXManagerDriver::StdModRegen()
{
    const sFamilySlotWord regen = TakeFamilyParameter(IFX_MOD_REGEN_PARAM);
    // The phaser's regeneration word is R+17, the flanger's R+20.
    const ULONG word = regen.mSubType == IFX_PHASER_REGEN_SPARAM ? 17 : 20;
    WriteY(mRampBlock + word, ULONG(GetModRegenCoeff(ParameterStep(regen.mWord))));
}

void cFXManagerDriver::StdModModeType()
{
    using namespace FXModulationTables;
    const int mode = ParameterStep(TakeFamilyParameter(IFX_MOD_MODE_PARAM).mWord);
    // The type is acknowledged with the mode; no program's words depend on it.
    TakeFamilyParameter(IFX_MOD_TYPE_PARAM);
    switch (mode)
    {
    case 0:
        // The flanger's mode: R+20 carries its regeneration and is left alone.
        WriteYWords(mRampBlock + 18, {cUnity, 0});
        WriteY(mRampBlock + 21, cHalfPower);
        break;
    case 1:
        // Modes 1 and 2 also write 0 to R+20, so a regeneration word already there is replaced and
        // returns only when StdModRegen runs again.
        WriteYWords(mRampBlock + 18, {0, cUnity, 0, cUnity});
        break;
    case 2:
        // The only mode that writes R+22; modes 0 and 1 leave that word as it was.
        WriteYWords(mRampBlock + 18, {0, cUnity, 0, cHalfPower, cHalfPower});
        break;
    default:
        KV_ERR("not a mod mode type 0x%X", unsigned(mode));
        break;
    }
}

// ---------------------------------------------------------------------------
// Configurations 4 and 6.

void cFXManagerDriver::StdModConstIni()
{
    using FXModulationTables::cUnity;
    WriteModulationXParameters();
    // Fills P+0 to P+18. The LFO increment at P+4 and the delay words at P+9, P+11, P+13, P+15,
    // P+17 and P+18 are starting values that the parameter routines overwrite, so this must run
    // before them.
    WriteYWords(mYParamBlock, {0, cUnity, 0, cUnity, 512, 0x400000, 512, 0, 512, 256, 0, 48, 0, 336, 0, 48, 0, 0, 0});
    WriteModulationOscillators();
    // Continues after the oscillators' four words, from R+4 to R+23. It starts with LFO setting 0
    // (R+5), phase split 1 (R+12), depth 0 (R+13), voice mode 0 (R+14 to R+17) and the pattern of
    // mode 2 from R+18, with 0.7071 at R+21 and R+22.
    WriteYWords(mRampBlock + 4, {0x10000, cUnity, 0,      0, 0, 0,      0, 0,       cUnity,  0,
                                 cUnity,  0,      cUnity, 0, 0, cUnity, 0, 5931584, 5931584, 0});
}

void cFXManagerDriver::StdTremConstIni()
{
    using FXModulationTables::cUnity;
    WriteModulationXParameters();
    // The same first nine words as in StdModConstIni. The delay words from P+9 on are not written
    // here.
    WriteYWords(mYParamBlock, {0, cUnity, 0, cUnity, 512, 0x400000, 512, 0, 512});
    WriteModulationOscillators();
    // Ends at R+11. Unlike StdModConstIni it starts the manual LFO word at R+10 at unity, and it
    // writes neither the second phase switch at R+12 nor the depth, voice and mode words after it.
    WriteYWords(mRampBlock + 4, {0x10000, cUnity, 0, 0, 0, 0, cUnity, 0});
}
