// Programs 25 ("VocalShift") and 26 ("PitchDoubler"): a left and a right
// voice, each shifted by a pitch factor (8192 is a factor of 2) and swept by
// an LFO around it, with its own delay and level, and a shared width. The two
// programs differ only in which of these words the program table fixes.
// Every routine recomputes its words from the current values, at once.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <cmath>

namespace FXPitchShiftWords
{
// Parameter changes are dispatched to driver methods that read the current values, clear the
// changes and write the words of the voice concerned. Delay, level and LFO speed act on one voice,
// whose word offsets come from a table; width is shared. Tuning, LFO depth, link and modulation
// switch meet in one method that recomputes both voices, since the link lets the left voice set
// the right one's pitch. PitchShiftConstIni sets starting words and stores the cross-fade window
// in X and Y memory.
constexpr ULONG cUnity = 0x7FFFFF;
constexpr double cFactorScale = 8192.0;
constexpr double cFullScale = 8388608.0; // 2^23
constexpr int cCentsPerSemitone = 100;
constexpr int cCentsPerOctave = 1200;

// LFO rates (Hz) by "LFO Speed" step 1 to 20.
constexpr int cNumberOfSpeedSteps = 20;
// The first step is 1, so step 1 is 0.1 Hz, step 10 is 1 Hz and step 20 is 10 Hz.
constexpr float cSpeedHz[cNumberOfSpeedSteps] = {0.1f, 0.15f, 0.17f, 0.2f, 0.25f, 0.3f, 0.4f, 0.6f, 0.8f, 1.0f,
                                                 1.2f, 1.5f,  1.8f,  2.0f, 3.5f,  4.0f, 5.0f, 6.0f, 8.0f, 10.0f};

// The cross-fade window starts at this angle and grows by a 65th of it per entry.
constexpr double cWindowStart = 3.141592654;
// Half a turn divided by 65, so the angle would reach a full turn at entry 65.
constexpr double cWindowStep = 0.048332194676923075;

// The words of one voice.
struct sVoiceWords
{
    eIFXDSPParamSubType mSubType;
    ULONG mDelay;   // Y mYParamBlock +
    ULONG mLevel;   // Y mRampBlock +
    ULONG mLFOStep; // Y mRampBlock +
};
// The levels of the two voices are neighbours, while their LFO words lie three apart, leaving room
// for the depth word that PitchShiftFactorChange writes after each LFO step.
constexpr sVoiceWords cVoices[2] = {{IFX_PITCH_SHIFT_LEFT_SPARAM, 2, 64, 69},
                                    {IFX_PITCH_SHIFT_RIGHT_SPARAM, 26, 65, 72}};

// The voice of a sub-type, or null (traced) for any other.
const sVoiceWords* VoiceOf(eIFXDSPParamSubType subType)
{
    // Searches by sub-type instead of computing an index, so the enumeration's order does not
    // matter here. Callers must stop on null.
    for (const sVoiceWords& voice : cVoices)
        if (voice.mSubType == subType)
            return &voice;
    KV_ERR("unhandled ParameterSubType: %d", int(subType));
    return nullptr;
}
}

// ---------------------------------------------------------------------------
// Dispatcher.

void cFXManagerNetObject::ProcessPitchShiftParameters(const sIFXCCParameter& parameter)
{
    cFXManagerDriver* driver = GetDriver();
    switch (parameter.mType)
    {
    case IFX_PITCH_DELAY_PARAM:
        driver->PitchShiftDelayChange(parameter.mSubType);
        break;
    case IFX_PITCH_LEVEL_PARAM:
        driver->PitchShiftLevelChange(parameter.mSubType);
        break;
    case IFX_PITCH_WIDTH_PARAM:
        driver->PitchShiftOutputWidth();
        break;
    case IFX_PITCH_LFO_SPEED_PARAM:
        driver->PitchShiftLFOSpeedChange(parameter.mSubType);
        break;
    // No sub-type is passed on: whichever voice changed, both are worked out again.
    case IFX_PITCH_CENTS_PARAM:
    case IFX_PITCH_SEMITONES_PARAM:
    case IFX_PITCH_OCTAVE_PARAM:
    case IFX_PITCH_LFO_DEPTH_PARAM:
    case IFX_PITCH_LINK_PARAM:
    case IFX_PITCH_MOD_ON_PARAM:
        driver->PitchShiftFactorChange();
        break;
    default:
        KV_ERR("No pitch shift parameters handled: param type 0x%X", unsigned(parameter.mType));
        driver->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
        break;
    }
}

// ---------------------------------------------------------------------------
// Words.

SLONG cFXManagerDriver::GetPitchFactorWord(double cents)
{
    using namespace FXPitchShiftWords;
    // The factor less one, so no shift is 0. An octave up gives 8192, an octave down -4096 and one
    // semitone up 487, cut off toward zero.
    return SLONG((std::pow(2.0, cents / cCentsPerOctave) - 1.0) * cFactorScale);
}

void cFXManagerDriver::GetPitchWindow(ULONG (&words)[cPitchWindowLength])
{
    using namespace FXPitchShiftWords;
    // By repeated addition, as the program's window was made.
    double angle = cWindowStart;
    for (ULONG& word : words)
    {
        // A raised cosine that starts at 0 and climbs toward 1. The angle must stay short of a
        // full turn, where the word would be 2^23, one more than a 24-bit fraction can hold.
        word = ULONG((std::cos(angle) + 1.0) * 0.5 * cFullScale);
        angle += cWindowStep;
    }
}

void cFXManagerDriver::PitchShiftFactorChange()
{
    using namespace FXPitchShiftWords;
    // Returns before anything is read or cleared, so the changes are not acknowledged in this
    // case.
    if (!GetFamilyNetObject())
        return;
    struct sVoice
    {
        // Kept apart from the total because the modulation uses the cents alone.
        int mCents;
        int mTotal;
        int mDepth;
        bool mModOn;
    };
    sVoice voices[2];
    for (int v = 0; v < 2; ++v)
    {
        const eIFXDSPParamSubType subType = cVoices[v].mSubType;
        sVoice& voice = voices[v];
        // Cents are offset by 0x8000: the word 0x8032 is +50.
        voice.mCents = int(GetFamilyParameter(IFX_PITCH_CENTS_PARAM, subType)) - 0x8000;
        const int semitones = ParameterStep(GetFamilyParameter(IFX_PITCH_SEMITONES_PARAM, subType));
        const int octave = ParameterStep(GetFamilyParameter(IFX_PITCH_OCTAVE_PARAM, subType));
        // For 50 cents, 7 semitones and 1 octave the total is 50 + 700 + 1200 = 1950 cents, a
        // factor word of 17075. The sum is held to 16 bits.
        voice.mTotal = SWORD(voice.mCents + cCentsPerSemitone * semitones + cCentsPerOctave * octave);
        voice.mDepth = ParameterStep(GetFamilyParameter(IFX_PITCH_LFO_DEPTH_PARAM, subType));
        voice.mModOn = ParameterStep(GetFamilyParameter(IFX_PITCH_MOD_ON_PARAM, subType)) != 0;
    }
    const bool link = ParameterStep(GetFamilyParameter(IFX_PITCH_LINK_PARAM, IFX_NO_SPARAM)) != 0;
    // Done only after both voices and the link have been read, so one pass acknowledges every
    // parameter that went into the words, including the right voice's when it is linked.
    for (const sVoiceWords& voice : cVoices)
        for (eIFXDSPParamType type : {IFX_PITCH_CENTS_PARAM, IFX_PITCH_SEMITONES_PARAM, IFX_PITCH_OCTAVE_PARAM,
                                      IFX_PITCH_LFO_DEPTH_PARAM, IFX_PITCH_MOD_ON_PARAM})
            ClearFamilyParameter(type, voice.mSubType);
    ClearFamilyParameter(IFX_PITCH_LINK_PARAM, IFX_NO_SPARAM);

    const SLONG left = GetPitchFactorWord(voices[0].mTotal);
    // With the link on, the right voice's own semitones, octave and cents have no effect on its
    // pitch word.
    const SLONG right = link ? left : GetPitchFactorWord(voices[1].mTotal);
    // The modulation follows each voice's own cents, whatever the link.
    const auto modulation = [](const sVoice& voice) {
        // The depth is a percentage of the cents: 50 cents at a depth of 40 sweep by 20 cents, a
        // word of 95. With 0 cents there is no sweep whatever the depth, and semitones and octaves
        // do not widen it.
        return voice.mModOn ? GetPitchFactorWord(double(voice.mCents) * voice.mDepth / 100.0) : 0;
    };
    WriteYWords(mYParamBlock + 50, {ULONG(left), ULONG(right)});
    // Sits directly after the voice's LFO step word at 69, as 73 does after the right voice's at
    // 72.
    WriteY(mRampBlock + 70, ULONG(modulation(voices[0])));
    WriteY(mRampBlock + 73, ULONG(modulation(voices[1])));
}

void cFXManagerDriver::PitchShiftDelayChange(eIFXDSPParamSubType subType)
{
    const FXPitchShiftWords::sVoiceWords* voice = FXPitchShiftWords::VoiceOf(subType);
    if (!voice)
        return;
    const UWORD word = GetFamilyParameter(IFX_PITCH_DELAY_PARAM, subType);
    ClearFamilyParameter(IFX_PITCH_DELAY_PARAM, subType);
    // The parameter word is used as the delay without conversion.
    WriteY(mYParamBlock + voice->mDelay, word);
}

void cFXManagerDriver::PitchShiftLevelChange(eIFXDSPParamSubType subType)
{
    const FXPitchShiftWords::sVoiceWords* voice = FXPitchShiftWords::VoiceOf(subType);
    if (!voice)
        return;
    const GAIN gain = UWORDToGain(GetFamilyParameter(IFX_PITCH_LEVEL_PARAM, subType));
    ClearFamilyParameter(IFX_PITCH_LEVEL_PARAM, subType);
    // An off level must be exactly 0, so it is written directly and not looked up.
    WriteY(mRampBlock + voice->mLevel, gain == GAIN_OFF ? 0 : ULONG(COEFF_LOOKUP.GetCoeffSd23(gain, 0, 0)));
}

void cFXManagerDriver::PitchShiftOutputWidth()
{
    // The pitch shifters' width is the delays' width table.
    const int step = ParameterStep(GetFamilyParameter(IFX_PITCH_WIDTH_PARAM, IFX_NO_SPARAM));
    ClearFamilyParameter(IFX_PITCH_WIDTH_PARAM, IFX_NO_SPARAM);
    SLONG first = 0;
    SLONG second = 0;
    GetDelayWidthCoeffs(step, first, second);
    // The two coefficients form a pair and are replaced in one call; the configuration starts them
    // at unity and 0.
    WriteYWords(mRampBlock + 66, {ULONG(first), ULONG(second)});
}

void cFXManagerDriver::PitchShiftLFOSpeedChange(eIFXDSPParamSubType subType)
{
    using namespace FXPitchShiftWords;
    const sVoiceWords* voice = VoiceOf(subType);
    if (!voice)
        return;
    const int step = ParameterStep(GetFamilyParameter(IFX_PITCH_LFO_SPEED_PARAM, subType));
    ClearFamilyParameter(IFX_PITCH_LFO_SPEED_PARAM, subType);
    // The table index is the step less one, hence the first step of 1 passed along with the
    // table's length.
    const float hz = cSpeedHz[StepTableIndex(step, 1, cNumberOfSpeedSteps, "LFO Speed")];
    WriteY(mRampBlock + voice->mLFOStep, ULONG(GetModSineForm(hz)));
}

void cFXManagerDriver::PitchShiftConstIni()
{
    using namespace FXPitchShiftWords;
    // The fifth and sixth addresses share one memory area, 8192 words apart, and the last two
    // share another, 2048 apart.
    WriteDelayXParameters(
        {mMemArea6, mMemArea2, mMemArea4, mMemArea5, mMemArea3, mMemArea3 + 8192, mMemArea7, mMemArea7 + 2048});
    constexpr ULONG cAllSet = 0xFFFFFFFF;
    // The first of the three words is the left delay, starting at 0. The right voice has the same
    // three words at 26.
    WriteYWords(mYParamBlock + 2, {0, cAllSet, 256});
    WriteY(mRampBlock + 64, cUnity);
    WriteYWords(mYParamBlock + 26, {0, cAllSet, 256});
    WriteY(mRampBlock + 65, cUnity);
    for (ULONG n : {11, 35, 12, 13, 36, 37})
        WriteY(mYParamBlock + n, 0);
    WriteYWords(mRampBlock + 66, {cUnity, 0});
    WriteYWords(mYParamBlock + 48, {0, cUnity});
    // The second word is the left LFO step, which holds 2048 until a speed is set. X memory gets
    // the same two values at the same addresses, whereas PitchShiftLFOSpeedChange later writes
    // only the Y one.
    WriteYWords(mRampBlock + 68, {0x200000, 2048});
    WriteXWords(mRampBlock + 68, {0x200000, 2048});
    WriteYWords(mYParamBlock + 52, {0, cUnity});
    WriteYWords(mRampBlock + 71, {0x200000, 2048});
    WriteXWords(mRampBlock + 71, {0x200000, 2048});

    // The window occupies the ramp block from its first word, and the levels begin at 64. It is
    // written last, so a length above 64 would overwrite the words set above.
    ULONG window[cPitchWindowLength];
    GetPitchWindow(window);
    for (ULONG i = 0; i < ULONG(cPitchWindowLength); ++i)
    {
        WriteY(mRampBlock + i, window[i]);
        WriteX(mRampBlock + i, window[i]);
    }
}
