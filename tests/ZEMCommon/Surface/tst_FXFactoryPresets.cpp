// The factory FX presets' starting points, each written out: the delay times
// of a quarter note and a dotted quarter at 120 BPM, the voices' spread and
// delays, the reverbs' decays, the crossovers and the other words a preset
// sets where a neutral setting would leave its effect silent.

#include "AES-Standards/ParameterConversions.h"
#include "ZEMCommon/FXFactoryLibrary/FXFactoryPresets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
using FXFactoryPresets::sPreset;
using FXFactoryPresets::sWord;

const sPreset* FindPreset(const char* name)
{
    for (const sPreset& preset : FXFactoryPresets::Presets())
        if (std::strcmp(preset.mName, name) == 0)
            return &preset;
    return nullptr;
}

// The word a preset sets for a slot; -1 when it sets none there.
int WordOf(const sPreset& preset, eIFXDSPParamType type, eIFXDSPParamSubType subType)
{
    for (const sWord& word : preset.mWords)
        if (word.mType == type && word.mSubType == subType)
            return word.mWord;
    return -1;
}
} // namespace

TEST(FXFactoryPresets, EachPresetSetsItsStartingPoints)
{
    struct sCase
    {
        const char* mPreset;
        eIFXDSPParamType mType;
        eIFXDSPParamSubType mSubType;
        int mWord;
    };
    // Linear words: 32768 and 16 a unit (a millisecond, a step); cents:
    // 32768 and one a cent; decibels: 32768 and 256 a decibel.
    const sCase cases[] = {
        {"Two Tap Delay", IFX_DLY_LEFT_PARAM, IFX_NO_SPARAM, 32768 + 16 * 250},
        {"Two Tap Delay", IFX_DLY_RIGHT_PARAM, IFX_NO_SPARAM, 32768 + 16 * 375},
        {"2Tap Digital Delay", IFX_DLY_SUB_TS_LEFT_PARAM, IFX_NO_SPARAM, TimeToUWORD(0.250)},
        {"2Tap Digital Delay", IFX_DLY_SUB_TS_RIGHT_PARAM, IFX_NO_SPARAM, TimeToUWORD(0.375)},
        {"Stereo Delay", IFX_STEREO_DLY_LEFT_PARAM, IFX_NO_SPARAM, TimeToUWORD(0.250)},
        {"Stereo Delay", IFX_STEREO_DLY_RIGHT_PARAM, IFX_NO_SPARAM, TimeToUWORD(0.375)},
        {"Classic Reverb", IFX_REV_DECAY_TIME_PARAM, IFX_NO_SPARAM, TimeToUWORD(1.5)},
        {"Hall Reverb", IFX_REV_DECAY_TIME_PARAM, IFX_NO_SPARAM, TimeToUWORD(2.2)},
        {"EMT Plate", IFX_REV_EMT_DECAY_TIME_PARAM, IFX_NO_SPARAM, TimeToUWORD(1.8)},
        {"Room Reverb", IFX_REV_DECAY_TIME_PARAM, IFX_NO_SPARAM, TimeToUWORD(0.8)},
        {"Room Reverb", IFX_REV_LEVEL_PARAM, IFX_REV_ECHO_1_LEVEL_SPARAM, 32768 - 256 * 40},
        {"Room Reverb", IFX_REV_LEVEL_PARAM, IFX_REV_ECHO_2_LEVEL_SPARAM, 32768 - 256 * 40},
        {"Flanger", IFX_MOD_DEPTH_PARAM, IFX_FLANGER_DEPTH_SPARAM, 32768 + 16 * 10},
        {"Flanger", IFX_MOD_LFO_SPEED_PARAM, IFX_FLANGER_LFO_SPEED_SPARAM, 32768 + 16 * 5},
        {"Doubler", IFX_MOD_DEPTH_PARAM, IFX_DOUBLER_DEPTH_SPARAM, 32768 + 16 * 10},
        {"Gated Verb", IFX_GV_ATTACK_PARAM, IFX_NO_SPARAM, 32768 + 16 * 10},
        {"Gated Verb", IFX_GV_HOLD_PARAM, IFX_NO_SPARAM, 32768 + 16 * 200},
        {"Gated Resonator", IFX_GV_RELEASE_PARAM, IFX_NO_SPARAM, 32768 + 16 * 100},
        {"Phaser", IFX_PHASER_DEPTH_PARAM, IFX_NO_SPARAM, 32768 + 16 * 256},
        {"De Esser", IFX_DEESSER_REDUCTION_PARAM, IFX_DEESSER_CH1_SPARAM, 32768 + 16 * 6},
        {"De Esser", IFX_DEESSER_REDUCTION_PARAM, IFX_DEESSER_CH2_SPARAM, 32768 + 16 * 6},
        {"Vocal Shift", IFX_PITCH_CENTS_PARAM, IFX_PITCH_SHIFT_LEFT_SPARAM, 32768 - 10},
        {"Vocal Shift", IFX_PITCH_CENTS_PARAM, IFX_PITCH_SHIFT_RIGHT_SPARAM, 32768 + 10},
        {"Pitch Doubler", IFX_PITCH_CENTS_PARAM, IFX_PITCH_SHIFT_LEFT_SPARAM, 32768 - 10},
        {"Pitch Doubler", IFX_PITCH_CENTS_PARAM, IFX_PITCH_SHIFT_RIGHT_SPARAM, 32768 + 10},
        // 10 and 15 ms in samples at 48 kHz.
        {"Pitch Doubler", IFX_PITCH_DELAY_PARAM, IFX_PITCH_SHIFT_LEFT_SPARAM, 480},
        {"Pitch Doubler", IFX_PITCH_DELAY_PARAM, IFX_PITCH_SHIFT_RIGHT_SPARAM, 720},
        {"4 Band Comp", IFX_MULTI_B_COMP_FREQ_0_PARAM, IFX_NO_SPARAM, FreqToUWORD(200.0)},
        {"4 Band Comp", IFX_MULTI_B_COMP_FREQ_1_PARAM, IFX_NO_SPARAM, FreqToUWORD(2000.0)},
        {"4 Band Comp", IFX_MULTI_B_COMP_FREQ_2_PARAM, IFX_NO_SPARAM, FreqToUWORD(6000.0)},
        {"4 Band Comp", IFX_MULTI_B_COMP_ATTACK_PARAM, IFX_MULTI_B_COMP_BAND_3_SPARAM, TimeToUWORD(0.010)},
        {"4 Band Comp", IFX_MULTI_B_COMP_RELEASE_PARAM, IFX_MULTI_B_COMP_BAND_3_SPARAM, TimeToUWORD(0.200)},
        {"3 Band Comp", IFX_MULTI_B_COMP_FREQ_0_PARAM, IFX_NO_SPARAM, FreqToUWORD(200.0)},
        {"3 Band Comp", IFX_MULTI_B_COMP_FREQ_1_PARAM, IFX_NO_SPARAM, FreqToUWORD(4000.0)},
        {"Dynamic EQ4", IFX_DYN_EQ4_FREQUENCY_PARAM, IFX_DYN_EQ4_BAND_0_SPARAM, FreqToUWORD(100.0)},
        {"Dynamic EQ4", IFX_DYN_EQ4_FREQUENCY_PARAM, eIFXDSPParamSubType(IFX_DYN_EQ4_BAND_0_SPARAM + 3),
         FreqToUWORD(8000.0)},
        {"Transient", IFX_TRANSIENT_ATTACK_PARAM, IFX_TRANSIENT_DESIGNER_CH2_SPARAM, 32768 + 16 * 6},
        // Flat and centred where step 0 is one end: the echo's tone steps
        // 0 to 10 (-10 to +10 dB, 0 dB at 5), the dynamic EQ's cut/boost
        // steps 0 to 48 (neither at 24), the rotator's balance 0 to 40 (both
        // sides whole at 20) and its mains depth (hum at 1 and 2, none at 3).
        {"Echo", IFX_ECHO_BASS_PARAM, IFX_NO_SPARAM, 32768 + 16 * 5},
        {"Echo", IFX_ECHO_TREBLE_PARAM, IFX_NO_SPARAM, 32768 + 16 * 5},
        {"Dynamic EQ4", IFX_DYN_EQ4_CUT_BOOST_PARAM, IFX_DYN_EQ4_BAND_0_SPARAM, 32768 + 16 * 24},
        {"Dynamic EQ4", IFX_DYN_EQ4_CUT_BOOST_PARAM, eIFXDSPParamSubType(IFX_DYN_EQ4_BAND_0_SPARAM + 1),
         32768 + 16 * 24},
        {"Dynamic EQ4", IFX_DYN_EQ4_CUT_BOOST_PARAM, eIFXDSPParamSubType(IFX_DYN_EQ4_BAND_0_SPARAM + 2),
         32768 + 16 * 24},
        {"Dynamic EQ4", IFX_DYN_EQ4_CUT_BOOST_PARAM, eIFXDSPParamSubType(IFX_DYN_EQ4_BAND_0_SPARAM + 3),
         32768 + 16 * 24},
        {"Rotator", IFX_ROTARY_BALANCE_PARAM, IFX_NO_SPARAM, 32768 + 16 * 20},
        {"Rotator", IFX_ROTARY_MAINS_DEPTH_PARAM, IFX_NO_SPARAM, 32768 + 16 * 3},
    };
    for (const sCase& c : cases)
    {
        const sPreset* preset = FindPreset(c.mPreset);
        ASSERT_NE(preset, nullptr) << c.mPreset;
        EXPECT_EQ(WordOf(*preset, c.mType, c.mSubType), c.mWord)
            << c.mPreset << ", type " << int(c.mType) << ", sub-type " << int(c.mSubType);
    }
}
