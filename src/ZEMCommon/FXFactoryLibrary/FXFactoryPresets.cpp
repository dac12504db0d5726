#include "FXFactoryPresets.h"

#include "AES-Standards/ParameterConversions.h"

#include <cstddef>

// Every slot a preset does not name takes its neutral word: the fixed value
// of a fixed slot; step 0 where the slot's range holds it (no offset, 0 dB,
// ratio 1:1, threshold at 0 dBFS); the top of the range
// for the filters and damping of IsOpenAtTop; the minimum otherwise. The
// words below are where that neutral reading would leave the effect silent
// or inaudible, or would colour it (a tone, a cut/boost or a balance whose
// middle is its neutral, a hum at its deepest): each is what a sound
// engineer starts from, and the comment beside it says why.
//
// Two fixed values lie outside their parameter's range, and the engine keeps
// them limited to it: the tremolo's pan depth (slot 11, 32512 below 32768)
// and the gated resonator's reflection pattern (slot 9, 32816 above 32800).
// The presets store those two as the engine keeps them, so a recall hands
// the rack's controls only words they can show.
//
// The distortion and the channel model (programs 33 and 37) have no preset:
// the engine has no configuration for them, runs the mute image instead and
// traces every parameter as not handled, so a slot holding one of them would
// fall silent.

namespace FXFactoryPresets
{
namespace
{
// Whole units of a linear-offset word (16 per unit above 32768).
constexpr UWORD Step(int units)
{
    return UWORD(32768 + 16 * units);
}
// A linear-offset time in milliseconds.
constexpr UWORD LinearMs(int ms)
{
    return Step(ms);
}
// Cents: the offset from 32768 itself.
constexpr UWORD Cents(int cents)
{
    return UWORD(32768 + cents);
}
// A gain word in decibels.
constexpr UWORD Decibels(int dB)
{
    return UWORD(32768 + 256 * dB);
}
// A word of the shared time encoding.
UWORD Seconds(double seconds)
{
    return TimeToUWORD(seconds);
}
// A word of the shared frequency encoding.
UWORD Hertz(double hz)
{
    return FreqToUWORD(hz);
}

constexpr eIFXDSPParamSubType cNone = IFX_NO_SPARAM;
constexpr eIFXDSPParamSubType cLeft = IFX_PITCH_SHIFT_LEFT_SPARAM;
constexpr eIFXDSPParamSubType cRight = IFX_PITCH_SHIFT_RIGHT_SPARAM;

// The reverbs: the shortest decay (0.1 s) is barely a reverb; their two
// discrete echo taps start off, the reflections and the decay at 0 dB.
std::vector<sWord> Reverb(eIFXDSPParamType decayType, double decaySeconds)
{
    return {{decayType, cNone, Seconds(decaySeconds)},
            {IFX_REV_LEVEL_PARAM, IFX_REV_ECHO_1_LEVEL_SPARAM, Decibels(-40)},
            {IFX_REV_LEVEL_PARAM, IFX_REV_ECHO_2_LEVEL_SPARAM, Decibels(-40)}};
}

// The dynamic EQ's and the multiband compressors' bands start in; a band out
// does nothing at all.
std::vector<sWord> DynamicEQ()
{
    std::vector<sWord> words;
    const double bandHz[] = {100.0, 500.0, 2000.0, 8000.0};
    for (int band = 0; band < 4; ++band)
    {
        const auto subType = eIFXDSPParamSubType(IFX_DYN_EQ4_BAND_0_SPARAM + band);
        // All four bands at the bottom of the range would sit on 40 Hz.
        words.push_back({IFX_DYN_EQ4_FREQUENCY_PARAM, subType, Hertz(bandHz[band])});
        words.push_back({IFX_DYN_EQ4_BAND_IN_PARAM, subType, Step(1)});
        // Cut/boost steps 0 to 48 read as a slope: 24 neither cuts nor
        // boosts, step 0 is the deepest cut.
        words.push_back({IFX_DYN_EQ4_CUT_BOOST_PARAM, subType, Step(24)});
    }
    return words;
}

std::vector<sWord> MultibandCompressor(const std::vector<eIFXDSPParamSubType>& bands,
                                       const std::vector<double>& crossoverHz)
{
    std::vector<sWord> words;
    for (eIFXDSPParamSubType band : bands)
    {
        words.push_back({IFX_MULTI_B_COMP_BAND_IN_PARAM, band, Step(1)});
        // The fastest attack (0.3 ms) and release (50 ms) pump.
        words.push_back({IFX_MULTI_B_COMP_ATTACK_PARAM, band, Seconds(0.010)});
        words.push_back({IFX_MULTI_B_COMP_RELEASE_PARAM, band, Seconds(0.200)});
    }
    // Every crossover at 20 Hz would leave one band holding everything.
    const eIFXDSPParamType crossovers[] = {IFX_MULTI_B_COMP_FREQ_0_PARAM, IFX_MULTI_B_COMP_FREQ_1_PARAM,
                                           IFX_MULTI_B_COMP_FREQ_2_PARAM};
    for (std::size_t i = 0; i < crossoverHz.size(); ++i)
        words.push_back({crossovers[i], cNone, Hertz(crossoverHz[i])});
    return words;
}

// Gated reverb and resonator: with no hold and no release the gate shuts as
// it opens, so nothing is heard.
std::vector<sWord> GatedVerb()
{
    return {{IFX_GV_ATTACK_PARAM, cNone, LinearMs(10)},
            {IFX_GV_HOLD_PARAM, cNone, LinearMs(200)},
            {IFX_GV_RELEASE_PARAM, cNone, LinearMs(100)}};
}

// The modulation effects at their slowest and shallowest barely move.
std::vector<sWord> Modulation(eIFXDSPParamSubType depth, eIFXDSPParamSubType speed)
{
    return {{IFX_MOD_DEPTH_PARAM, depth, Step(10)}, {IFX_MOD_LFO_SPEED_PARAM, speed, Step(5)}};
}
} // namespace

const std::vector<sPreset>& Presets()
{
    // Delays: a few milliseconds are no echo; every delay starts at a quarter
    // note and a dotted quarter of 120 BPM (250 and 375 ms).
    static const std::vector<sPreset> presets = {
        {IFX_EMPTY_RACK_PROG, "Empty Rack", {}},
        {IFX_CLASSIC_REVERB_PROG, "Classic Reverb", Reverb(IFX_REV_DECAY_TIME_PARAM, 1.5)},
        {IFX_HALL_REVERB_PROG, "Hall Reverb", Reverb(IFX_REV_DECAY_TIME_PARAM, 2.2)},
        {IFX_EMT_REVERB_PROG, "EMT Plate", Reverb(IFX_REV_EMT_DECAY_TIME_PARAM, 1.8)},
        {IFX_ROOM_REVERB_PROG, "Room Reverb", Reverb(IFX_REV_DECAY_TIME_PARAM, 0.8)},
        {IFX_TWO_TAP_DELAY_PROG,
         "Two Tap Delay",
         {{IFX_DLY_LEFT_PARAM, cNone, LinearMs(250)}, {IFX_DLY_RIGHT_PARAM, cNone, LinearMs(375)}}},
        {IFX_FLANGER_PROG, "Flanger", Modulation(IFX_FLANGER_DEPTH_SPARAM, IFX_FLANGER_LFO_SPEED_SPARAM)},
        {IFX_CHORUS_PROG, "Chorus", Modulation(IFX_CHORUS_DEPTH_SPARAM, IFX_CHORUS_LFO_SPEED_SPARAM)},
        // The doubler's speed is fixed.
        {IFX_DOUBLER_PROG, "Doubler", {{IFX_MOD_DEPTH_PARAM, IFX_DOUBLER_DEPTH_SPARAM, Step(10)}}},
        {IFX_TWO_TAP_DELAY_SUB_TS_PROG,
         "2Tap Digital Delay",
         {{IFX_DLY_SUB_TS_LEFT_PARAM, cNone, Seconds(0.250)}, {IFX_DLY_SUB_TS_RIGHT_PARAM, cNone, Seconds(0.375)}}},
        // Every slot of the tremolo is fixed.
        {IFX_TREMOLO_PROG, "Tremolo", {}},
        {IFX_SYMPH_CHORUS_PROG, "Symphonic", Modulation(IFX_SYMPH_DEPTH_SPARAM, IFX_SYMPH_LFO_SPEED_SPARAM)},
        // The lowest sub-harmonic levels are hardly heard: half way up.
        {IFX_SUB_HARMONIC_SYNTH_PROG,
         "Sub Harmonic Synth",
         {{IFX_SUB_HARM_LEVEL_PARAM, IFX_SUB_HARM_INFRA_LEVEL_SPARAM, Step(10)},
          {IFX_SUB_HARM_LEVEL_PARAM, IFX_SUB_HARM_SUB_LEVEL_SPARAM, Step(10)}}},
        {IFX_GATED_VERB_PROG, "Gated Verb", GatedVerb()},
        {IFX_GATED_RES_PROG, "Gated Resonator", GatedVerb()},
        // A phaser without depth does not sweep: half its depth.
        {IFX_PHASER_PROG, "Phaser", {{IFX_PHASER_DEPTH_PARAM, cNone, Step(256)}}},
        {IFX_SPKR_MATRIX_PROG, "Speaker Matrix", {}},
        {IFX_STEREO_DELAY_PROG,
         "Stereo Delay",
         {{IFX_STEREO_DLY_LEFT_PARAM, cNone, Seconds(0.250)}, {IFX_STEREO_DLY_RIGHT_PARAM, cNone, Seconds(0.375)}}},
        // No reduction de-esses nothing: 6 on both channels.
        {IFX_DEESSER_PROG,
         "De Esser",
         {{IFX_DEESSER_REDUCTION_PARAM, IFX_DEESSER_CH1_SPARAM, Step(6)},
          {IFX_DEESSER_REDUCTION_PARAM, IFX_DEESSER_CH2_SPARAM, Step(6)}}},
        // Unshifted voices are the dry signal again: a doubling spread of
        // 10 cents either way.
        {IFX_VOCAL_SHIFT_PROG,
         "Vocal Shift",
         {{IFX_PITCH_CENTS_PARAM, cLeft, Cents(-10)}, {IFX_PITCH_CENTS_PARAM, cRight, Cents(10)}}},
        {IFX_PITCH_DOUBLER_PROG,
         "Pitch Doubler",
         {{IFX_PITCH_CENTS_PARAM, cLeft, Cents(-10)},
          {IFX_PITCH_CENTS_PARAM, cRight, Cents(10)},
          // 10 and 15 ms (in samples at 48 kHz) part the voices from the dry one.
          {IFX_PITCH_DELAY_PARAM, cLeft, 480},
          {IFX_PITCH_DELAY_PARAM, cRight, 720}}},
        // Balance 0 leaves one side at a hundredth: both sides whole at 20.
        // Mains depths 1 and 2 add the mains hum, the third position none.
        {IFX_ROTATOR_PROG,
         "Rotator",
         {{IFX_ROTARY_BALANCE_PARAM, cNone, Step(20)}, {IFX_ROTARY_MAINS_DEPTH_PARAM, cNone, Step(3)}}},
        {IFX_DYN_EQ4_PROG, "Dynamic EQ4", DynamicEQ()},
        // The multiband compressors by their band counts first: a rack slot
        // shows the first fifteen or so characters of a name.
        {IFX_MULTI_B_COMP_FOUR_PROG, "4 Band Comp",
         MultibandCompressor({IFX_MULTI_B_COMP_BAND_0_SPARAM, IFX_MULTI_B_COMP_BAND_1_SPARAM,
                              IFX_MULTI_B_COMP_BAND_2_SPARAM, IFX_MULTI_B_COMP_BAND_3_SPARAM},
                             {200.0, 2000.0, 6000.0})},
        {IFX_MULTI_B_COMP_THREE_PROG, "3 Band Comp",
         MultibandCompressor(
             {IFX_MULTI_B_COMP_BAND_0_SPARAM, IFX_MULTI_B_COMP_BAND_1_SPARAM, IFX_MULTI_B_COMP_BAND_3_SPARAM},
             {200.0, 4000.0})},
        // Out, or with no attack change, the designer does nothing: in, and a
        // little more attack on both channels.
        {IFX_TRANSIENT_DESIGNER_PROG,
         "Transient",
         {{IFX_TRANSIENT_IN_PARAM, IFX_TRANSIENT_DESIGNER_CH1_SPARAM, Step(1)},
          {IFX_TRANSIENT_IN_PARAM, IFX_TRANSIENT_DESIGNER_CH2_SPARAM, Step(1)},
          {IFX_TRANSIENT_ATTACK_PARAM, IFX_TRANSIENT_DESIGNER_CH1_SPARAM, Step(6)},
          {IFX_TRANSIENT_ATTACK_PARAM, IFX_TRANSIENT_DESIGNER_CH2_SPARAM, Step(6)}}},
        // A drive channel's "Bypass" 0 closes its drive path: both open. Its
        // drive starts at 0 dB and its emphasis and filters flat.
        {IFX_OVERDRIVE_PROG,
         "Overdrive",
         {{IFX_OVERDRIVE_BYPASS_PARAM, IFX_OVERDRIVE_LEFT_SPARAM, 1},
          {IFX_OVERDRIVE_BYPASS_PARAM, IFX_OVERDRIVE_RIGHT_SPARAM, 1}}},
        {IFX_BUCKET_BRIGADE_PROG,
         "Bucket Brigade",
         {{IFX_BBD_DELAY_PARAM, IFX_BB_DELAY_LEFT_SPARAM, 250}, {IFX_BBD_DELAY_PARAM, IFX_BB_DELAY_RIGHT_SPARAM, 375}}},
        {IFX_STEREO_BEAT_DELAY_PROG,
         "Stereo Tap Delay",
         {{IFX_BEAT_DLY_DELAY_PARAM, IFX_DELAY_LEFT_SPARAM, 250},
          {IFX_BEAT_DLY_DELAY_PARAM, IFX_DELAY_RIGHT_SPARAM, 375}}},
        // A repeat rate of 0 never repeats: half way, with some intensity.
        // Bass and treble steps 0 to 10 run from -10 to +10 dB: flat at 5.
        {IFX_ECHO_PROG,
         "Echo",
         {{IFX_ECHO_REPEAT_RATE_PARAM, cNone, Step(50)},
          {IFX_ECHO_INTENSITY_PARAM, cNone, Step(10)},
          {IFX_ECHO_BASS_PARAM, cNone, Step(5)},
          {IFX_ECHO_TREBLE_PARAM, cNone, Step(5)}}},
        // Three voices on one tap of 5 ms: 250, 500 and 750 ms instead.
        {IFX_TAPE_DELAY_PROG,
         "Tape Delay",
         {{IFX_TAPE_DELAY_V1_PARAM, IFX_TAPE_DELAY_LEFT_SPARAM, 250},
          {IFX_TAPE_DELAY_V1_PARAM, IFX_TAPE_DELAY_RIGHT_SPARAM, 250},
          {IFX_TAPE_DELAY_V2_PARAM, IFX_TAPE_DELAY_LEFT_SPARAM, 500},
          {IFX_TAPE_DELAY_V2_PARAM, IFX_TAPE_DELAY_RIGHT_SPARAM, 500},
          {IFX_TAPE_DELAY_V3_PARAM, IFX_TAPE_DELAY_LEFT_SPARAM, 750},
          {IFX_TAPE_DELAY_V3_PARAM, IFX_TAPE_DELAY_RIGHT_SPARAM, 750}}},
        // Mode 0 is the chorus switched off: mode 1.
        {IFX_DIMENSION_CHORUS_PROG, "Dimension Chorus", {{IFX_DIMENSION_MODE_PARAM, cNone, Step(1)}}},
    };
    return presets;
}

bool IsOpenAtTop(eIFXDSPParamType type)
{
    switch (type)
    {
    // Reverb high-frequency cut and decay: no damping.
    case IFX_REV_HF_DECAY_PARAM:
    case IFX_REV_HF_CUT_PARAM:
    case IFX_GV_HF_CUT_PARAM:
    // Delay input low-pass filters and damping: open.
    case IFX_DLY_IN_LPF_PARAM:
    case IFX_DLY_DAMP_FREQ_PARAM:
    case IFX_TAPE_IN_LPF_PARAM:
    case IFX_TAPE_HF_DAMP_FREQ_PARAM:
    case IFX_BBD_IN_LPF_PARAM:
    case IFX_BBD_HF_DAMP_FREQ_PARAM:
    case IFX_BEAT_DLY_IN_LPF_PARAM:
    case IFX_BEAT_DLY_DAMP_FREQ_PARAM:
    // The speaker matrix's low-pass at its bottom (15 Hz) passes nothing.
    case IFX_SPKR_MATRIX_LPF_FREQ_PARAM:
        return true;
    default:
        return false;
    }
}
} // namespace FXFactoryPresets
