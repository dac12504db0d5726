#pragma once

// The vocabulary that the engine's FX units and the user interface share about
// the FX DSP programs: the program types with their DSP code image,
// configuration and 48 parameter slots, the parameter types with their names,
// word ranges and display formats, and the sub-types that tell apart several
// parameters of one type in a program. Constant data and pure functions only,
// so any thread may call them.

#include "KVNet/Core/KVTypes.h"

enum eIFXDSPProgType : int
{
    IFX_EMPTY_RACK_PROG = 0,
    IFX_BYPASS_PROG = 1,
    IFX_CLASSIC_REVERB_PROG = 2,
    IFX_HALL_REVERB_PROG = 3,
    IFX_EMT_REVERB_PROG = 4,
    IFX_ROOM_REVERB_PROG = 5,
    IFX_TWO_TAP_DELAY_PROG = 6,
    IFX_FLANGER_PROG = 7,
    IFX_CHORUS_PROG = 8,
    IFX_DOUBLER_PROG = 9,
    IFX_TWO_TAP_DELAY_SUB_TS_PROG = 10,
    IFX_TREMOLO_PROG = 11,
    IFX_SYMPH_CHORUS_PROG = 12,
    IFX_SUB_HARMONIC_SYNTH_PROG = 13,
    IFX_GATED_VERB_PROG = 14,
    IFX_GATED_RES_PROG = 15,
    IFX_PHASER_PROG = 16,
    IFX_SPKR_MATRIX_PROG = 17,
    IFX_FX_V3_RACK_PROG = 18,
    IFX_SDRAM_TEST_PROG = 19,
    IFX_STEREO_DELAY_PROG = 20,
    IFX_DEESSER_PROG = 21,
    IFX_SDRAM_TEST_V2_PROG = 22,
    IFX_SDRAM_TEST_V3_PROG = 23,
    IFX_SDRAM_TEST_V4_PROG = 24,
    IFX_VOCAL_SHIFT_PROG = 25,
    IFX_PITCH_DOUBLER_PROG = 26,
    IFX_ROTATOR_PROG = 27,
    IFX_DYN_EQ4_PROG = 28,
    IFX_MULTI_B_COMP_FOUR_PROG = 29,
    IFX_MULTI_B_COMP_THREE_PROG = 30,
    IFX_TRANSIENT_DESIGNER_PROG = 31,
    IFX_OVERDRIVE_PROG = 32,
    IFX_DISTORTION_PROG = 33,
    IFX_BUCKET_BRIGADE_PROG = 34,
    IFX_STEREO_BEAT_DELAY_PROG = 35,
    IFX_ECHO_PROG = 36,
    IFX_CHANNEL_MODEL_PROG = 37,
    IFX_TAPE_DELAY_PROG = 38,
    IFX_DIMENSION_CHORUS_PROG = 39,
    IFX_MUTE_PROG = 40, // selects the mute image; matches no program the engine runs
    IFX_NUM_PROG_TYPES = 41,
};

enum eIFXDSPParamType : int
{
    IFX_NULL_PARAM = 0,
    // Reverbs (programs 2 to 5).
    IFX_REV_PREDELAY_PARAM = 1,
    IFX_REV_DECAY_TIME_PARAM = 2,
    IFX_REV_HF_DECAY_PARAM = 3,
    IFX_REV_HF_CUT_PARAM = 4,
    IFX_REV_LF_CUT_PARAM = 5,
    IFX_REV_DIFFUSION_PARAM = 6,
    IFX_REV_SIZE_PARAM = 7,
    IFX_REV_SHAPE_PARAM = 8,
    IFX_REV_REF_DETAIL_PARAM = 9,
    IFX_REV_TANK_DIFFUSION_PARAM = 10,
    IFX_REV_LEVEL_PARAM = 11,
    IFX_REV_ECHO_TIME_PARAM = 12,
    IFX_REV_LF_DECAY_PARAM = 13,
    IFX_REV_COLOUR_PARAM = 14,
    IFX_REV_LF_XOVER_PARAM = 15,
    IFX_REV_HF_SLOPE_PARAM = 16,
    IFX_REV_COLOUR_FREQ_PARAM = 17,
    IFX_REV_MOD_DEPTH_PARAM = 18,
    IFX_REV_MOD_SPEED_PARAM = 19,
    IFX_REV_DECAY_DELAY_PARAM = 20,
    IFX_REV_EMT_DECAY_TIME_PARAM = 21,
    // Two-tap delays (programs 6, 10 and 20 share several).
    IFX_DLY_INPUT_ALIAS_PARAM = 22,
    IFX_DLY_LEFT_PARAM = 23,
    IFX_DLY_RIGHT_PARAM = 24,
    IFX_DLY_MODE_PARAM = 25,
    IFX_DLY_REGEN_PARAM = 26,
    IFX_DLY_WIDTH_PARAM = 27,
    IFX_DLY_IN_HPF_PARAM = 28,
    IFX_DLY_IN_LPF_PARAM = 29,
    IFX_DLY_DAMP_FREQ_PARAM = 30,
    IFX_DLY_DAMP_SLOPE_PARAM = 31,
    IFX_DLY_LINK_PARAM = 32,
    // Modulation effects.
    IFX_MOD_LFO_SPEED_PARAM = 33,
    IFX_MOD_LFO_SELECT_PARAM = 34,
    IFX_MOD_LFO_PHASE_PARAM = 35,
    IFX_MOD_PAN_SPEED_PARAM = 36,
    IFX_MOD_PAN_DEPTH_PARAM = 37,
    IFX_MOD_MULTI_VOICE_PARAM = 38,
    IFX_MOD_DEPTH_PARAM = 39,
    IFX_MOD_PREDELAY_PARAM = 40,
    IFX_MOD_WIDTH_PARAM = 41,
    IFX_MOD_REGEN_PARAM = 42,
    IFX_MOD_MODE_PARAM = 43,
    IFX_MOD_TYPE_PARAM = 44,
    IFX_DLY_SUB_TS_LEFT_PARAM = 45,
    IFX_DLY_SUB_TS_RIGHT_PARAM = 46,
    IFX_MOD_MANUAL_LFO_PARAM = 47,
    // Sub-harmonic synth.
    IFX_SUB_HARM_IP_BELL_GAIN_PARAM = 48,
    IFX_SUB_HARM_HARMONIC_FREQ_PARAM = 49,
    IFX_SUB_HARM_LEVEL_PARAM = 50,
    IFX_SUB_HARM_PHASE_PARAM = 51,
    // Gated reverb and gated resonator.
    IFX_GV_PREDELAY_PARAM = 52,
    IFX_GV_REF_PATTERN_PARAM = 53,
    IFX_GV_ATTACK_PARAM = 54,
    IFX_GV_HOLD_PARAM = 55,
    IFX_GV_RELEASE_PARAM = 56,
    IFX_GV_WIDTH_PARAM = 57,
    IFX_GV_DIFFUSION_PARAM = 58,
    IFX_GV_HF_CUT_PARAM = 59,
    IFX_GV_LF_CUT_PARAM = 60,
    IFX_GR_FREQ_PARAM = 61,
    // Phaser.
    IFX_PHASER_FILTERS_PARAM = 62,
    IFX_PHASER_DEPTH_PARAM = 63,
    IFX_PHASER_OFFSET_PARAM = 64,
    IFX_PHASER_HPF_FREQ_PARAM = 65,
    IFX_PHASER_LPF_FREQ_PARAM = 66,
    IFX_PHASER_DISTORT_GAIN_PARAM = 67,
    IFX_PHASER_LFO_SELECT_PARAM = 68,
    // Speaker matrix.
    IFX_SPKR_MATRIX_INPUT_PARAM = 69,
    IFX_SPKR_MATRIX_COEF_PARAM = 70,
    IFX_SPKR_MATRIX_HPF_FREQ_LR_PARAM = 71,
    IFX_SPKR_MATRIX_HPF_FREQ_SUB_PARAM = 72,
    IFX_SPKR_MATRIX_LPF_FREQ_PARAM = 73,
    IFX_SPKR_MATRIX_DELAY_PARAM = 74,
    IFX_SPKR_MATRIX_MUTES_PARAM = 75,
    IFX_SPKR_MATRIX_XOVER_PARAM = 76,
    IFX_SPKR_MATRIX_XO_LR_HIGH_PARAM = 77,
    IFX_SPKR_MATRIX_XO_SUB_HIGH_PARAM = 78,
    IFX_SPKR_MATRIX_XO_SUB_LOW_PARAM = 79,
    // Pitch shifter and pitch doubler.
    IFX_PITCH_CENTS_PARAM = 80,
    IFX_PITCH_SEMITONES_PARAM = 81,
    IFX_PITCH_OCTAVE_PARAM = 82,
    IFX_PITCH_DELAY_PARAM = 83,
    IFX_PITCH_LEVEL_PARAM = 84,
    IFX_PITCH_WIDTH_PARAM = 85,
    IFX_PITCH_LFO_SPEED_PARAM = 86,
    IFX_PITCH_LFO_DEPTH_PARAM = 87,
    IFX_PITCH_LINK_PARAM = 88,
    IFX_PITCH_MOD_ON_PARAM = 89,
    IFX_TEST_PARAM = 90, // every slot of program 18; the engine ignores it
    // Stereo delay.
    IFX_STEREO_DLY_LEFT_PARAM = 91,
    IFX_STEREO_DLY_RIGHT_PARAM = 92,
    // De-esser.
    IFX_DEESSER_REDUCTION_PARAM = 93,
    IFX_DEESSER_LPF_FREQ_PARAM = 94,
    IFX_DEESSER_RESPONSE_PARAM = 95,
    IFX_DEESSER_LINK_PARAM = 96,
    IFX_DEESSER_NULL_PARAM = 97,
    // Rotary speaker.
    IFX_ROTARY_SPEED_PARAM = 98,
    IFX_ROTARY_MAINS_FREQ_PARAM = 99,
    IFX_ROTARY_MAINS_DEPTH_PARAM = 100,
    IFX_ROTARY_BALANCE_PARAM = 101,
    IFX_ROTARY_BACK_PANEL_PARAM = 102,
    IFX_ROTARY_WIDTH_PARAM = 103,
    IFX_ROTARY_DEFLECTORS_PARAM = 104,
    IFX_ROTARY_MICROPHONES_PARAM = 105,
    IFX_ROTARY_MIC_SEPARATION_PARAM = 106,
    IFX_ROTARY_MOTOR_STOP_PARAM = 107,
    IFX_ROTARY_DRIVE_PARAM = 108,
    IFX_ROTARY_DRIVE_BY_PARAM = 109,
    // Dynamic EQ.
    IFX_DYN_EQ4_WIDTH_PARAM = 110,
    IFX_DYN_EQ4_FREQUENCY_PARAM = 111,
    IFX_DYN_EQ4_CUT_BOOST_PARAM = 112,
    IFX_DYN_EQ4_THRESHOLD_PARAM = 113,
    IFX_DYN_EQ4_ABOVE_BELOW_PARAM = 114,
    IFX_DYN_EQ4_RELEASE_PARAM = 115,
    IFX_DYN_EQ4_BAND_IN_PARAM = 116,
    IFX_DYN_EQ4_BYPASS_PARAM = 117,
    IFX_DYN_EQ4_NULL_PARAM = 118,
    IFX_DYN_EQ4_TRIM_PARAM = 119,
    IFX_DYN_EQ4_SIDE_CHAIN_PARAM = 120,
    // Multiband compressors.
    IFX_MULTI_B_COMP_THRESHOLD_PARAM = 121,
    IFX_MULTI_B_COMP_ATTACK_PARAM = 122,
    IFX_MULTI_B_COMP_RELEASE_PARAM = 123,
    IFX_MULTI_B_COMP_GAIN_PARAM = 124,
    IFX_MULTI_B_COMP_RATIO_PARAM = 125,
    IFX_MULTI_B_COMP_FREQ_0_PARAM = 126,
    IFX_MULTI_B_COMP_FREQ_1_PARAM = 127,
    IFX_MULTI_B_COMP_FREQ_2_PARAM = 128,
    IFX_MULTI_B_COMP_SLOPE_PARAM = 129,
    IFX_MULTI_B_COMP_NULL_PARAM = 130,
    IFX_MULTI_B_COMP_TYPE_PARAM = 131,
    IFX_MULTI_B_COMP_SOFT_KNEE_PARAM = 132,
    IFX_MULTI_B_COMP_BYPASS_PARAM = 133,
    IFX_MULTI_B_COMP_BAND_IN_PARAM = 134,
    IFX_MULTI_B_COMP_TRIM_PARAM = 135,
    // Transient designer.
    IFX_TRANSIENT_PRE_GAIN_PARAM = 136,
    IFX_TRANSIENT_ATTACK_PARAM = 137,
    IFX_TRANSIENT_SUSTAIN_PARAM = 138,
    IFX_TRANSIENT_OUTPUT_GAIN_PARAM = 139,
    IFX_TRANSIENT_IN_PARAM = 140,
    IFX_TRANSIENT_TRAN_CONT_PARAM = 141,
    IFX_TRANSIENT_STEREO_LINK_PARAM = 142,
    // Distortion.
    IFX_DIST_LPF_FREQ_PARAM = 143,
    IFX_DIST_THRESHOLD_PARAM = 144,
    IFX_DIST_MODE_PARAM = 145,
    IFX_DIST_ASYM_PARAM = 146,
    IFX_DIST_EMPHASIS_FREQ_PARAM = 147,
    IFX_DIST_EMPHASIS_GAIN_PARAM = 148,
    IFX_DIST_MAKEUP_PARAM = 149,
    IFX_DIST_DISTORT_PARAM = 150,
    IFX_DIST_SHELF_FREQ_PARAM = 151,
    IFX_DIST_SHELF_ATT_PARAM = 152,
    // Overdrive.
    IFX_OVERDRIVE_DRIVE_PARAM = 153,
    IFX_OVERDRIVE_BIAS_PARAM = 154,
    IFX_OVERDRIVE_ASYM_PARAM = 155,
    IFX_OVERDRIVE_BYPASS_PARAM = 156,
    IFX_OVERDRIVE_FREQ_PARAM = 157,
    IFX_OVERDRIVE_GAIN_PARAM = 158,
    IFX_OVERDRIVE_EQ_FREQ_PARAM = 159,
    IFX_OVERDRIVE_EQ_GAIN_PARAM = 160,
    // Channel model.
    IFX_CHANNEL_HF_THRESH_PARAM = 161,
    IFX_CHANNEL_HF_FREQ_PARAM = 162,
    IFX_CHANNEL_EXCITE_DRIVE_PARAM = 163,
    IFX_CHANNEL_EXCITE_FREQ_PARAM = 164,
    IFX_CHANNEL_QUANT_PARAM = 165,
    IFX_CHANNEL_SAG_PARAM = 166,
    IFX_CHANNEL_ANGEL_FREQ_PARAM = 167,
    IFX_CHANNEL_STAGE1_DRIVE_PARAM = 168,
    IFX_CHANNEL_STAGE1_FREQ_PARAM = 169,
    IFX_CHANNEL_STAGE2_DRIVE_PARAM = 170,
    IFX_CHANNEL_STAGE2_FREQ_PARAM = 171,
    IFX_CHANNEL_STAGE3_DRIVE_PARAM = 172,
    IFX_CHANNEL_STAGE3_FREQ_PARAM = 173,
    IFX_CHANNEL_S1_BOOST_PARAM = 174,
    IFX_CHANNEL_S1_RECOVER_PARAM = 175,
    IFX_CHANNEL_S2_BOOST_PARAM = 176,
    IFX_CHANNEL_S2_RECOVER_PARAM = 177,
    IFX_CHANNEL_S3_BOOST_PARAM = 178,
    IFX_CHANNEL_S3_RECOVER_PARAM = 179,
    // Lock to the global tap tempo (programs 34 and 35).
    IFX_LOCK_GLOBAL_PARAM = 180,
    // Tape delay.
    IFX_TAPE_INPUT_GAIN_PARAM = 181,
    IFX_TAPE_DELAY_V1_PARAM = 182,
    IFX_TAPE_DELAY_V2_PARAM = 183,
    IFX_TAPE_DELAY_V3_PARAM = 184,
    IFX_TAPE_RAMP_SPEED_PARAM = 185,
    IFX_TAPE_TAP_MODE_PARAM = 186,
    IFX_TAPE_REGEN_PARAM = 187,
    IFX_TAPE_MODE_PARAM = 188,
    IFX_TAPE_WIDTH_PARAM = 189,
    IFX_TAPE_LINK_PARAM = 190,
    IFX_TAPE_IN_HPF_PARAM = 191,
    IFX_TAPE_IN_LPF_PARAM = 192,
    IFX_TAPE_HF_DAMP_FREQ_PARAM = 193,
    IFX_TAPE_HF_DAMP_SLOPE_PARAM = 194,
    IFX_TAPE_LF_DAMP_FREQ_PARAM = 195,
    IFX_TAPE_LF_DAMP_SLOPE_PARAM = 196,
    IFX_TAPE_WOW_PARAM = 197,
    IFX_TAPE_NOTE_V1_PARAM = 198,
    IFX_TAPE_NOTE_V2_PARAM = 199,
    IFX_TAPE_NOTE_V3_PARAM = 200,
    IFX_TAPE_BPM_MODE_PARAM = 201,
    // Bucket-brigade delay.
    IFX_BBD_DELAY_PARAM = 202,
    IFX_BBD_REGEN_PARAM = 203,
    IFX_BBD_WIDTH_PARAM = 204,
    IFX_BBD_LINK_PARAM = 205,
    IFX_BBD_IN_HPF_PARAM = 206,
    IFX_BBD_IN_LPF_PARAM = 207,
    IFX_BBD_HF_DAMP_FREQ_PARAM = 208,
    IFX_BBD_LF_DAMP_FREQ_PARAM = 209,
    IFX_BBD_NOTE_PARAM = 210,
    IFX_BBD_BPM_MODE_PARAM = 211,
    IFX_BBD_DIST_MODE_PARAM = 212,
    IFX_BBD_EQ_MODE_PARAM = 213,
    IFX_BBD_NOTE_MODE_PARAM = 214,
    // Stereo beat delay (program 35 "Delay").
    IFX_BEAT_DLY_DELAY_PARAM = 215,
    IFX_BEAT_DLY_MODE_PARAM = 216,
    IFX_BEAT_DLY_REGEN_PARAM = 217,
    IFX_BEAT_DLY_WIDTH_PARAM = 218,
    IFX_BEAT_DLY_IN_HPF_PARAM = 219,
    IFX_BEAT_DLY_IN_LPF_PARAM = 220,
    IFX_BEAT_DLY_DAMP_FREQ_PARAM = 221,
    IFX_BEAT_DLY_DAMP_SLOPE_PARAM = 222,
    IFX_BEAT_DLY_LINK_PARAM = 223,
    IFX_BEAT_DLY_NOTE_PARAM = 224,
    IFX_BEAT_DLY_BPM_MODE_PARAM = 225,
    IFX_BEAT_DLY_NOTE_MODE_PARAM = 226,
    // Echo.
    IFX_ECHO_INPUT_GAIN_PARAM = 227,
    IFX_ECHO_REPEAT_RATE_PARAM = 228,
    IFX_ECHO_MODE_SELECT_PARAM = 229,
    IFX_ECHO_INTENSITY_PARAM = 230,
    IFX_ECHO_BASS_PARAM = 231,
    IFX_ECHO_TREBLE_PARAM = 232,
    IFX_ECHO_VOLUME_PARAM = 233,
    // Dimension chorus.
    IFX_DIMENSION_MODE_PARAM = 234,
    IFX_DIMENSION_INS_SEND_RETURN_PARAM = 235,
    IFX_NUM_PARAM_TYPES = 236,
};

enum eIFXDSPParamSubType : int
{
    IFX_NO_SPARAM = 0,
    IFX_REV_REFLECTIONS_LEVEL_SPARAM = 1,
    IFX_REV_ECHO_1_LEVEL_SPARAM = 2,
    IFX_REV_ECHO_2_LEVEL_SPARAM = 3,
    IFX_REV_DECAY_LEVEL_SPARAM = 4,
    IFX_REV_ECHO_1_TIME_SPARAM = 5,
    IFX_REV_ECHO_2_TIME_SPARAM = 6,
    IFX_REV_BODY_DIFFUSION_SPARAM = 7,
    IFX_REV_TAIL_DIFFUSION_SPARAM = 8,
    IFX_CLASSIC_PREDELAY_SPARAM = 9,
    IFX_CLASSIC_SIZE_SPARAM = 10,
    IFX_HALL_PREDELAY_SPARAM = 11,
    IFX_HALL_SIZE_SPARAM = 12,
    IFX_EMT_PREDELAY_SPARAM = 13,
    IFX_ROOM_PREDELAY_SPARAM = 14,
    IFX_ROOM_SIZE_SPARAM = 15,
    IFX_FLANGER_DEPTH_SPARAM = 16,
    IFX_CHORUS_DEPTH_SPARAM = 17,
    IFX_DOUBLER_DEPTH_SPARAM = 18,
    IFX_FLANGER_LFO_SPEED_SPARAM = 19,
    IFX_CHORUS_LFO_SPEED_SPARAM = 20,
    IFX_DOUBLER_LFO_SPEED_SPARAM = 21,
    IFX_FLANGER_PREDELAY_SPARAM = 22,
    IFX_CHORUS_PREDELAY_SPARAM = 23,
    IFX_DOUBLER_PREDELAY_SPARAM = 24,
    IFX_FLANGER_WIDTH_SPARAM = 25,
    IFX_CHORUS_WIDTH_SPARAM = 26,
    IFX_DOUBLER_WIDTH_SPARAM = 27,
    IFX_SYMPH_PREDELAY_SPARAM = 28,
    IFX_SYMPH_LFO_SPEED_SPARAM = 29,
    IFX_SYMPH_DEPTH_SPARAM = 30,
    IFX_SUB_HARM_INFRA_LEVEL_SPARAM = 31,
    IFX_SUB_HARM_SUB_LEVEL_SPARAM = 32,
    IFX_PHASER_REGEN_SPARAM = 33,
    IFX_PHASER_FILTERS_A_SPARAM = 34,
    IFX_PHASER_FILTERS_B_SPARAM = 35,
    IFX_PHASER_DIST_POSITIVE_SPARAM = 36,
    IFX_PHASER_DIST_NEGATIVE_SPARAM = 37,
    IFX_PHASER_LFO_SPEED_SPARAM = 38,
    IFX_SPKR_MATRIX_DELAY_CH1_SPARAM = 39, // channels 1 to 8: 39 to 46
    IFX_SPKR_MATRIX_DELAY_CH8_SPARAM = 46,
    IFX_SPKR_MATRIX_MUTE_CH1_SPARAM = 47, // channels 1 to 8: 47 to 54
    IFX_SPKR_MATRIX_MUTE_CH8_SPARAM = 54,
    IFX_PITCH_SHIFT_LEFT_SPARAM = 55,
    IFX_PITCH_SHIFT_RIGHT_SPARAM = 56,
    IFX_DEESSER_CH1_SPARAM = 57,
    IFX_DEESSER_CH2_SPARAM = 58,
    IFX_DYN_EQ4_BAND_0_SPARAM = 59,
    IFX_DYN_EQ4_BAND_1_SPARAM = 60,
    IFX_DYN_EQ4_BAND_2_SPARAM = 61,
    IFX_DYN_EQ4_BAND_3_SPARAM = 62,
    IFX_MULTI_B_COMP_BAND_0_SPARAM = 63,
    IFX_MULTI_B_COMP_BAND_1_SPARAM = 64,
    IFX_MULTI_B_COMP_BAND_2_SPARAM = 65,
    IFX_MULTI_B_COMP_BAND_3_SPARAM = 66,
    IFX_TRANSIENT_DESIGNER_CH1_SPARAM = 67,
    IFX_TRANSIENT_DESIGNER_CH2_SPARAM = 68,
    IFX_OVERDRIVE_LEFT_SPARAM = 69,
    IFX_OVERDRIVE_RIGHT_SPARAM = 70,
    IFX_OVERDRIVE_LEFT_1_SPARAM = 71,
    IFX_OVERDRIVE_LEFT_2_SPARAM = 72,
    IFX_OVERDRIVE_LEFT_3_SPARAM = 73,
    IFX_OVERDRIVE_RIGHT_1_SPARAM = 74,
    IFX_OVERDRIVE_RIGHT_2_SPARAM = 75,
    IFX_OVERDRIVE_RIGHT_3_SPARAM = 76,
    IFX_DISTORTION_LEFT_SPARAM = 77,
    IFX_DISTORTION_RIGHT_SPARAM = 78,
    IFX_DISTORTION_LEFT_1_SPARAM = 79,
    IFX_DISTORTION_LEFT_2_SPARAM = 80,
    IFX_DISTORTION_LEFT_3_SPARAM = 81,
    IFX_DISTORTION_RIGHT_1_SPARAM = 82,
    IFX_DISTORTION_RIGHT_2_SPARAM = 83,
    IFX_DISTORTION_RIGHT_3_SPARAM = 84,
    IFX_TAPE_DELAY_LEFT_SPARAM = 85,
    IFX_TAPE_DELAY_RIGHT_SPARAM = 86,
    IFX_BB_DELAY_LEFT_SPARAM = 87,
    IFX_BB_DELAY_RIGHT_SPARAM = 88,
    IFX_DELAY_LEFT_SPARAM = 89,
    IFX_DELAY_RIGHT_SPARAM = 90,
    IFX_UNUSED_SPARAM = 91,
    IFX_SUBTYPE_NOT_FOUND_SPARAM = 92, // answered by lookups that find no slot of a type
};

// How a parameter word is shown to the user.
enum eIFXDSPParamFormat : int
{
    IFX_FORMAT_NULL = 0,            // the text "Null"
    IFX_FORMAT_RAW = 1,             // the word as a whole number
    IFX_FORMAT_RAW_MS = 2,          // the word in milliseconds
    IFX_FORMAT_RAW_4_DIGITS = 3,    // four digits, leading zeros
    IFX_FORMAT_LINEAR = 4,          // whole units of 16 above 32768
    IFX_FORMAT_LINEAR_1DP = 5,      // the same with one decimal
    IFX_FORMAT_LINEAR_MS = 6,       // linear offset in milliseconds
    IFX_FORMAT_LINEAR_SIGNED = 7,   // linear offset, "+" before positive values
    IFX_FORMAT_CENTS = 8,           // the offset from 32768 itself, with "+"
    IFX_FORMAT_HALF_DB = 9,         // 32 values per decibel
    IFX_FORMAT_TENTH_DB = 10,       // 10 values per decibel
    IFX_FORMAT_LINEAR_DOUBLE = 11,  // twice the linear offset
    IFX_FORMAT_TIME_S = 12,         // shared time encoding, seconds, two decimals
    IFX_FORMAT_TIME_MS_S = 13,      // the same, in ms below one second
    IFX_FORMAT_TIME = 14,           // shared time format
    IFX_FORMAT_FREQ = 15,           // shared frequency format
    IFX_FORMAT_FREQ_OFF_8787 = 16,  // "Off" at or below 8787
    IFX_FORMAT_FREQ_OFF_10698 = 17, // "Off" at or below 10698
    IFX_FORMAT_FREQ_OFF_HIGH = 18,  // "Off" at or above 56622
    IFX_FORMAT_FREQ_KHZ = 19,       // kilohertz, two decimals
    IFX_FORMAT_GAIN = 20,           // shared gain format, one decimal
    IFX_FORMAT_GAIN_OFF = 21,       // decibels, "Off" at -40 dB
    IFX_FORMAT_NEG_GAIN_OFF = 22,   // negated gain less 20 dB, "Off" at -40 dB
    IFX_FORMAT_GAIN_2 = 23,         // second shared gain rule, one decimal
    IFX_FORMAT_MANUAL_LFO = 24,     // (1 - value/256) squared
    IFX_FORMAT_SAMPLES_MS = 25,     // samples at 48 kHz shown as ms
    IFX_FORMAT_SAMPLES_MS_NO_UNIT = 26,
    IFX_FORMAT_TAP_TIME_BPM = 27, // a tap time and its tempo, two texts
    IFX_FORMAT_BPM = 28,          // tempo of a time in ms, number only
    IFX_FORMAT_BPM_UNIT = 29,     // the same with "BPM"
    IFX_NUM_FORMATS = 30,
};

// The FX engine's filter-section types: formula, inputs and the divisor
// every coefficient is divided by (its headroom). The return EQ uses them;
// the multiband graph draws its crossover sections by them. Q is fixed at
// 1/sqrt 2 for the Butterworth types; "raised" types compute a corner below
// 40 Hz at 40 Hz.
enum eFXBiquadType : ULONG
{
    eFXBiquadBell = 0,                  // G, F, Q; divisor 8
    eFXBiquadLFShelf = 1,               // G, F; 8
    eFXBiquadHFShelf = 2,               // G, F; 8
    eFXBiquadButterworthLPF = 3,        // F raised; 8
    eFXBiquadButterworthHPF = 4,        // F; 8
    eFXBiquadLPRC = 5,                  // first order, F raised; 8
    eFXBiquadLPF = 6,                   // Q, F raised; 8
    eFXBiquadLPFHeadroom2 = 7,          // Q, F raised; 2
    eFXBiquadHPFHeadroom2 = 8,          // Q, F; 2
    eFXBiquadFlatHeadroom2 = 9,         // a 0 dB bell at F, Q; 2
    eFXBiquadHPRCHeadroom2 = 10,        // first order, F; 2
    eFXBiquadLPRCHeadroom2 = 11,        // first order, F; 2
    eFXBiquadLPFUnraisedHeadroom2 = 12, // Q, F; 2
    eFXBiquadAllpassBPFHeadroom2 = 13,  // Q, F; 2
    eFXBiquadAllpassLPFHeadroom2 = 14,  // F; 2
    eFXBiquadAllpassHPFHeadroom2 = 15,  // F; 2
    eFXBiquadHPRC = 16,                 // first order, F raised; 8
    cNumberOfFXBiquadTypes = 17,
};

// One parameter slot of a program.
struct sIFXCCParameter
{
    static constexpr ULONG cAdjustable = 0;
    static constexpr ULONG cFixed = 1;
    static constexpr ULONG cReverbAdjustable = 2; // treated like cAdjustable

    eIFXDSPParamType mType;
    eIFXDSPParamSubType mSubType;
    ULONG mMode;
    ULONG mFixedValue; // low 16 bits are the word used when mMode is cFixed

    constexpr bool IsEmpty() const { return mType == IFX_NULL_PARAM; }
    constexpr bool IsFixed() const { return mMode == cFixed; }
    constexpr UWORD FixedWord() const { return static_cast<UWORD>(mFixedValue & 0xFFFFu); }
};

// One row of the parameter-type table.
struct sIFXDSPParameterType
{
    static constexpr int cNameSize = 12;

    eIFXDSPParamType mType;
    char mName[cNameSize]; // zero-padded, at most 11 characters used
    UWORD mMin;
    UWORD mMax;
    eIFXDSPParamFormat mFormat;
};

// The extended slots 24 to 47 of a program.
struct sIFXV3Params
{
    static constexpr int cNumSlots = 24;
    sIFXCCParameter mParameters[cNumSlots];
};

// One row of the program table: slots 0 to 23.
struct sIFXDSPProgramType
{
    static constexpr int cNameSize = 20;
    static constexpr int cNumSlots = 24;

    eIFXDSPProgType mProgType; // the row number, except 0 in the "Mute" row
    char mName[cNameSize];
    ULONG mDSPCode;
    ULONG mDSPConfig;
    sIFXCCParameter mParameters[cNumSlots];
};

class cFXProgramDefine
{
public:
    static constexpr int cNumParameters = 48;
    static constexpr int cNumCodeImages = 33;
    static constexpr int cNumConfigurations = 33;
    // First network parameter numbers of a unit's slot values and ranges.
    static constexpr UWORD cFirstValueParameter = 4098;
    static constexpr UWORD cFirstRangeParameter = 4146;

    // A program type outside 0..40 answers the "Mute" row (traced).
    static sIFXDSPProgramType GetFXProgramType(eIFXDSPProgType prog);
    static ULONG GetDSPCode(eIFXDSPProgType prog);
    static ULONG GetDSPConfig(eIFXDSPProgType prog);

    // Index 0..23 from the program row, 24..47 from its extended list; above
    // 47 an empty slot.
    static sIFXCCParameter GetIFXParameter(eIFXDSPProgType prog, UWORD index);

    // A type outside 0..235 answers the "Null" row (traced).
    static sIFXDSPParameterType GetParameterType(eIFXDSPParamType type);
    static sIFXDSPParameterType GetParameterType(sIFXCCParameter parameter);
    static sIFXDSPParameterType GetParameterType(eIFXDSPProgType prog, UWORD index);

    // Types edited by relative steps in the user interface.
    static bool IsPrecisionControl(eIFXDSPParamType type);
    static bool IsPrecisionControl(sIFXCCParameter parameter);
    static bool IsPrecisionControl(eIFXDSPProgType prog, UWORD index);

    static bool HasParameterIndex(eIFXDSPProgType prog, eIFXDSPParamType type, eIFXDSPParamSubType subType);
    // The first slot 0..47 with that type and sub-type; 0 and a trace when
    // none matches (ask HasParameterIndex first to tell the two apart).
    static UBYTE GetParameterIndex(eIFXDSPProgType prog, eIFXDSPParamType type, eIFXDSPParamSubType subType);

    // A linear-offset word in half units: trunc((word - 32768) / 16) / 2.
    static double GetFromOffsetHalved(UWORD word);
    // max above max; otherwise min at or below min; otherwise the value.
    static UWORD RangeLimitValue(int value, UWORD min, UWORD max);
};

// The extended slot list (slots 24 to 47) of a program.
sIFXV3Params GetFXV3Params(eIFXDSPProgType prog);
