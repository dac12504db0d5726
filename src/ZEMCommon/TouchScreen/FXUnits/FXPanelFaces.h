#pragma once

// The faces of the FX panels' backgrounds: each effect's title, and for the
// panels listed with controls each control's label and place, in the panel's
// design units (790 x 272). Those panels place their controls from these
// rows, and the build draws the backgrounds' stand-ins from them, so a
// label is always where its control is.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

namespace FXPanelFaces
{
enum eControlKind : int
{
    eKnob,
    eButton,
    eLED,
    eMeter,
    // A value display, note selector or name the panel draws itself: nothing
    // is drawn for it, but no label may cover it.
    eDisplay,
};

inline constexpr int cAllPages = -1;

struct sControl
{
    const char* mLabel; // empty: the control is drawn without one
    int mX, mY, mWidth, mHeight;
    eControlKind mKind;
    int mLabelWidth = 0; // 0: as wide as the label rules say
    // Where the label stands when the rules' place is taken (a neighbour
    // above or below, the face's edge); empty: by the rules.
    QRect mLabelPlace = {};
    // The label reads upwards in its place, a narrow strip beside the
    // control where no line fits above or below it.
    bool mLabelTurned = false;
    // The page of the panel that shows the control (cAllPages: every page).
    // A page's label is drawn by the panel with its page, not on the face.
    int mPage = -1;

    constexpr QRect Rect() const { return QRect(mX, mY, mWidth, mHeight); }
};

// The echo: its pots in CC order (0 to 6), then its level LED and VU meter.
inline constexpr sControl cEcho[] = {
    {"Input Gain", 139, 159, 50, 50, eKnob},  {"Repeat Rate", 430, 159, 50, 50, eKnob},
    {"Mode Select", 298, 108, 60, 60, eKnob}, {"Intensity", 523, 159, 50, 50, eKnob},
    {"Bass", 430, 78, 50, 50, eKnob},         {"Treble", 523, 78, 50, 50, eKnob},
    {"Echo Volume", 616, 159, 50, 50, eKnob}, {"", 236, 80, 15, 17, eLED},
    {"", 104, 54, 126, 75, eMeter},
};
inline constexpr int cEchoPots = 7;
inline constexpr int cEchoLED = 7;
inline constexpr int cEchoVU = 8;

// The chorus, in the order of its control table: CC 0, 1, 2, 3, 4, 5, 8, 9.
inline constexpr sControl cChorus[] = {
    {"LFO Select", 335, 195, 68, 38, eButton},   {"LFO Phase", 81, 171, 38, 68, eButton},
    {"Rate", 326, 104, 84, 84, eKnob},           {"Chorus Depth", 456, 104, 84, 84, eKnob},
    {"Chorus Width", 140, 171, 38, 68, eButton}, {"Multi Voice", 202, 171, 38, 68, eButton},
    {"Autopan Speed", 637, 58, 60, 60, eKnob},   {"Autopan Depth", 637, 161, 60, 60, eKnob},
};

// The flanger, in the order of its control table: CC 0 (hidden), 1 to 5, 11
// (hidden) and 12, whose manual rotary stands where the speed rotary does.
// Then the button groups that stand for the two hidden switches: the LFO
// column (its manual button on top, each button named beside it) and the
// predelay row (each button numbered under it).
inline constexpr sControl cFlanger[] = {
    {"", 0, 0, 0, 0, eButton},
    {"LFO Phase", 234, 211, 57, 34, eButton, 0, {222, 246, 80, 16}},
    // Its red-green LED stands at the speed rotary's top right, the name
    // display under the width switch: those labels stand clear of them.
    {"Flanger Speed", 214, 99, 92, 92, eKnob, 0, {199, 81, 100, 16}},
    {"Depth", 383, 44, 92, 92, eKnob},
    {"Flanger Width", 403, 177, 57, 34, eButton, 0, {383, 158, 97, 16}},
    {"Regenerate", 594, 44, 92, 92, eKnob},
    {"", 0, 0, 0, 0, eButton},
    {"", 214, 99, 92, 92, eKnob},
    {"LFO Select", 49, 31, 68, 214, eDisplay, 0, {33, 14, 100, 16}},
    {"Manual", 49, 31, 57, 34, eDisplay, 0, {2, 40, 46, 16}},
    {"Flanger Predelay", 524, 177, 228, 34, eDisplay, 0, {524, 158, 228, 16}},
    {"LFO 1", 49, 76, 57, 34, eDisplay, 0, {2, 85, 46, 16}},
    {"LFO 2", 49, 121, 57, 34, eDisplay, 0, {2, 130, 46, 16}},
    {"LFO 3", 49, 166, 57, 34, eDisplay, 0, {2, 175, 46, 16}},
    {"LFO 4", 49, 211, 57, 34, eDisplay, 0, {2, 220, 46, 16}},
    {"1", 524, 177, 57, 34, eDisplay, 0, {524, 213, 57, 16}},
    {"2", 604, 177, 57, 34, eDisplay, 0, {604, 213, 57, 16}},
    {"3", 684, 177, 57, 34, eDisplay, 0, {684, 213, 57, 16}},
};
// Where the flanger's LFO and predelay buttons are named, in the order of
// their groups: the LFO buttons 0 to 3 (the manual button's row is before
// them), then the predelay buttons 0 to 2.
inline constexpr int cFlangerLFONames = 11;
inline constexpr int cFlangerManualName = 9;
inline constexpr int cFlangerPredelayNames = 15;

// The doubler: CC 3 to 8.
inline constexpr sControl cDoubler[] = {
    {"Thickness", 468, 41, 67, 68, eKnob},
    {"Doubler Width", 416, 174, 68, 32, eButton},
    {"Delay Separation", 358, 41, 67, 68, eKnob, 110},
    {"Multi Voice", 159, 210, 68, 32, eButton, 0, {149, 243, 88, 17}},
    {"Autopan Speed", 616, 41, 67, 68, eKnob},
    {"Autopan Depth", 616, 153, 67, 68, eKnob},
};

// The symphonic chorus: CC 2 and 3.
inline constexpr sControl cSymphonic[] = {
    {"Frequency", 503, 102, 70, 70, eKnob},
    {"Depth", 658, 102, 70, 70, eKnob},
};

// The phaser: CC 0, 1, 2, 7, 12, 13, 14 and 15. Its knobs are small: their
// labels stand two units higher than the rules', so that the letters below
// the line stay clear of the knobs, and the switch's label one line a little
// below the switch.
inline constexpr sControl cPhaser[] = {
    {"LFO Select", 482, 163, 52, 52, eKnob, 0, {463, 145, 90, 16}},
    {"LFO Phase", 565, 150, 39, 55, eButton, 0, {550, 208, 70, 16}},
    {"Rate", 482, 46, 52, 52, eKnob, 0, {463, 28, 90, 16}},
    {"Mix Resonance", 338, 111, 52, 52, eKnob, 0, {319, 93, 90, 16}},
    {"Resonant Stages", 216, 163, 52, 52, eKnob, 0, {187, 145, 110, 16}},
    {"Phasing Stages", 216, 47, 52, 52, eKnob, 0, {187, 29, 110, 16}},
    {"Depth", 678, 47, 52, 52, eKnob, 0, {659, 29, 90, 16}},
    {"Offset", 678, 162, 52, 52, eKnob, 0, {659, 144, 90, 16}},
};

// The gated reverb: CC 0, 2, 3, 4, 6, 7, 8, then its two switches (CC 1 and
// 5, one above the other at the right), then the names of the switches'
// positions, each beside the lamp that lights for it (top for state 0), in
// the strip between the switches and the face's right edge (each row
// stands for the band of its switch that holds its lamp).
#define FX_GATED_VERB_POSITION(label, switchY, lampY)                                                                  \
    {                                                                                                                  \
        label, 647, (switchY) + (lampY)-2, 43, 16, eDisplay, 0,                                                        \
        {                                                                                                              \
            691, (switchY) + (lampY)-2, 98, 16                                                                         \
        }                                                                                                              \
    }
inline constexpr sControl cGatedVerb[] = {
    {"Predelay", 255, 168, 71, 71, eKnob},
    {"Attack", 349, 168, 71, 71, eKnob},
    {"Hold", 453, 168, 71, 71, eKnob},
    {"Release", 549, 168, 71, 71, eKnob},
    {"Diffusion", 662, 168, 71, 71, eKnob, 0, {652, 152, 90, 16}},
    {"Lo Cut", 51, 168, 71, 71, eKnob},
    {"Hi Cut", 147, 168, 71, 71, eKnob},
    {"", 647, 23, 43, 58, eButton},
    {"", 647, 94, 43, 58, eButton},
    // Each switch's name, reading upwards in the strip left of it.
    {"Pattern", 647, 23, 43, 58, eDisplay, 0, {625, 25, 20, 54}, true},
    {"Width", 647, 94, 43, 58, eDisplay, 0, {625, 96, 20, 54}, true},
    FX_GATED_VERB_POSITION("Classic Nonlinear", 23, 5),
    FX_GATED_VERB_POSITION("Panner", 23, 21),
    FX_GATED_VERB_POSITION("Powerbox", 23, 38),
    FX_GATED_VERB_POSITION("Mono", 94, 5),
    FX_GATED_VERB_POSITION("Stereo", 94, 21),
    FX_GATED_VERB_POSITION("Wide", 94, 38),
};
#undef FX_GATED_VERB_POSITION
inline constexpr int cGatedVerbSwitchNames = 9;
inline constexpr int cGatedVerbFirstPosition = 11;

// The sub-harmonic synth: CC 0 to 4.
inline constexpr sControl cSubHarmonic[] = {
    {"LF Input", 208, 46, 67, 68, eKnob},
    {"Infra Level", 328, 76, 67, 68, eKnob},
    {"Sub Level", 523, 76, 67, 68, eKnob},
    {"Upper Freq Cut", 673, 76, 67, 68, eKnob},
    {"Sub Harmonic Phase", 220, 157, 44, 69, eButton, 96},
};

// The rotary speaker, in the order of its control table: CC 9, 0, 5, 3, 6,
// 4, 7, 8, 2, 1, 10, 11; then the lit window the microphone separation pot
// stands in. Pot and window show only with three microphones, and the
// window's label, above it, comes and goes with them.
inline constexpr int cRotarySeparationPage = 1;
inline constexpr int cRotarySeparationWindowRow = 12;
inline constexpr sControl cRotarySpeaker[] = {
    {"Motor STOP", 46, 63, 36, 44, eButton, 44},
    {"Speed", 86, 50, 65, 65, eKnob},
    {"Width", 40, 165, 65, 65, eKnob},
    {"Balance", 130, 165, 65, 65, eKnob},
    {"Deflectors", 238, 179, 36, 44, eButton, 64},
    {"Back Panel", 330, 179, 36, 44, eButton},
    {"Microphones", 412, 170, 35, 62, eButton, 80},
    {"", 530, 166, 65, 65, eKnob, 0, {}, false, cRotarySeparationPage},
    {"Mains Depth", 631, 170, 35, 62, eButton},
    {"Mains Freq", 703, 179, 36, 44, eButton},
    {"Drive", 640, 50, 65, 65, eKnob},
    {"Drive By", 710, 63, 36, 44, eButton, 44},
    {"Mic. Sep", 506, 152, 94, 84, eDisplay, 0, {}, false, cRotarySeparationPage},
};

// The dimension chorus: CC 0 (hidden; its mode buttons stand on their own)
// and CC 1.
inline constexpr sControl cDimension[] = {
    {"", 0, 0, 0, 0, eButton},
    {"Insert / Send Return", 134, 163, 160, 51, eButton},
};

// The bucket brigade, in the order of its control table: its rotaries (CC 5,
// 6, 3, 7, 8, 2), its switches (CC 4, 10, 16, 13, 17, 11, 12), then what it
// draws itself: the tap displays (left, right, BPM), the note selectors
// (left, right), the tap LEDs (left, right), the name and the library. The
// note mode switch is named by its two positions' legends.
inline constexpr sControl cBucketBrigade[] = {
    {"Input Lo Cut", 33, 45, 44, 44, eKnob},
    {"Input Hi Cut", 158, 45, 44, 44, eKnob},
    {"Delay Width", 96, 122, 44, 44, eKnob},
    {"Hi Damp", 718, 68, 44, 44, eKnob, 80},
    {"Lo Damp", 634, 68, 44, 44, eKnob, 80},
    {"Feedback", 553, 162, 52, 52, eKnob},
    {"Link", 356, 63, 55, 39, eButton, 0, {355, 47, 56, 16}},
    {"Distortion", 546, 70, 55, 39, eButton},
    {"Global Lock", 279, 218, 50, 45, eButton, 0, {268, 202, 72, 16}},
    {"BPM / ms", 439, 218, 50, 45, eButton, 0, {428, 202, 72, 16}},
    {"", 359, 218, 50, 45, eButton},
    {"Left EQ Mode", 625, 173, 40, 63, eButton},
    {"Right EQ Mode", 727, 173, 40, 63, eButton},
    {"", 269, 126, 71, 46, eDisplay},
    {"", 428, 126, 71, 46, eDisplay},
    {"", 352, 126, 71, 46, eDisplay},
    {"", 283, 113, 48, 76, eDisplay},
    {"", 441, 113, 48, 76, eDisplay},
    {"", 300, 70, 18, 18, eDisplay},
    {"", 458, 70, 18, 18, eDisplay},
    {"", 54, 240, 135, 24, eDisplay},
    {"", 54, 210, 135, 24, eDisplay},
};
inline constexpr int cBucketBrigadeRotaries = 6;
inline constexpr int cBucketBrigadeSwitches = 7;
inline constexpr int cBucketBrigadeTaps = 13;

// The stereo tap delay, laid out as the bucket brigade: rotaries (CC 5, 6,
// 4, 7, 8, 3), switches (CC 9, 2, 10, 13, 14), tap displays, note
// selectors, tap LEDs, name and library.
inline constexpr sControl cStereoTapDelay[] = {
    {"Input Lo Cut", 73, 71, 40, 40, eKnob},
    {"Input Hi Cut", 186, 71, 40, 40, eKnob},
    {"Width", 674, 194, 40, 40, eKnob},
    {"Feedback Frequency", 565, 71, 40, 40, eKnob, 0, {530, 39, 110, 30}},
    {"Slope", 674, 71, 40, 40, eKnob},
    {"Feedback", 565, 194, 40, 40, eKnob},
    {"Link", 376, 159, 41, 35, eButton, 0, {330, 169, 44, 16}},
    {"Delay Mode", 620, 130, 41, 35, eButton, 0, {606, 112, 70, 16}},
    {"Global Lock", 285, 209, 51, 47, eButton, 0, {274, 193, 72, 16}},
    {"BPM / ms", 459, 209, 51, 47, eButton, 0, {448, 193, 72, 16}},
    {"", 372, 209, 51, 47, eButton},
    {"", 276, 91, 67, 58, eDisplay},
    {"", 450, 91, 67, 58, eDisplay},
    {"", 363, 91, 67, 58, eDisplay},
    {"", 284, 80, 48, 76, eDisplay},
    {"", 458, 80, 48, 76, eDisplay},
    {"", 344, 109, 15, 15, eDisplay},
    {"", 432, 109, 15, 15, eDisplay},
    {"", 56, 165, 186, 33, eDisplay},
    {"", 56, 205, 186, 33, eDisplay},
};
inline constexpr int cStereoTapDelayRotaries = 6;
inline constexpr int cStereoTapDelaySwitches = 5;
inline constexpr int cStereoTapDelayTaps = 11;

// The two linked delays (the two-tap digital delay and the stereo delay,
// which shows no mode switch): the rotaries of CC 0, 1, 2, 3, 8 and 9, the
// mode and link switches, the left and right delays' endless rotaries
// (labelled below: their tap buttons stand above), the tap LEDs. The link
// switch's label stands above it, in the strip under the tap buttons, and
// the endless rotaries' just below them. Both panels place every control,
// the endless rotaries too, through the design scale, as their faces and
// labels are drawn.
#define FX_LINKED_DELAY(mode)                                                                                          \
    {"Input Lo Cut", 72, 70, 50, 50, eKnob}, {"Input Hi Cut", 176, 70, 50, 50, eKnob},                                 \
        {"Feedback Frequency", 564, 70, 50, 50, eKnob, 0, {534, 38, 110, 30}}, {"Slope", 668, 70, 50, 50, eKnob},      \
        {"Feedback", 564, 191, 50, 50, eKnob}, {"Width", 668, 191, 50, 50, eKnob}, {mode, 115, 194, 68, 45, eButton},  \
        {"Link", 361, 194, 68, 45, eButton, 0, {361, 178, 68, 16}},                                                    \
        {"Left Delay", 282, 191, 50, 50, eKnob, 0, {262, 241, 90, 15}},                                                \
        {"Right Delay", 457, 191, 50, 50, eKnob, 0, {437, 241, 90, 15}}, {"", 359, 125, 17, 17, eDisplay},             \
        {"", 416, 125, 17, 17, eDisplay},
inline constexpr sControl cLinkedDelay[] = {FX_LINKED_DELAY("Delay Mode")};
inline constexpr sControl cStereoDelay[] = {FX_LINKED_DELAY("")};
#undef FX_LINKED_DELAY
inline constexpr int cLinkedDelayRotaries = 6;
inline constexpr int cLinkedDelayMode = 6;
inline constexpr int cLinkedDelayLink = 7;
inline constexpr int cLinkedDelayEndless = 8;
inline constexpr int cLinkedDelayMeters = 10;

// The vocal shifter: semitones and cents (left, right), the octave and
// flatten buttons (left, right), link and width, name and library. The
// linked controls stand on the right-hand ones.
inline constexpr sControl cVocalShift[] = {
    {"Semitones", 69, 96, 66, 66, eKnob},       {"Cents", 236, 96, 66, 66, eKnob},
    {"Semitones", 488, 96, 66, 66, eKnob},      {"Cents", 655, 96, 66, 66, eKnob},
    {"Octave Down", 75, 203, 51, 37, eButton},  {"Flatten", 243, 203, 51, 37, eButton},
    {"Octave Down", 496, 203, 51, 37, eButton}, {"Flatten", 660, 203, 51, 37, eButton},
    {"Link", 369, 38, 51, 37, eButton},         {"Width", 374, 149, 40, 40, eKnob},
    {"", 539, 21, 134, 28, eDisplay},           {"", 539, 41, 134, 28, eDisplay},
};

// The pitch doubler's left channel (the right stands cPitchDoublerShift
// right of it): the delay and cents faders, the LFO speed, LFO depth and
// level rotaries, the modulation button (named by its "Active" text above
// it), the three value displays and that text; then the right channel, the
// width rotary, name and library.
inline constexpr int cPitchDoublerShift = 451;
#define FX_PITCH_DOUBLER_CHANNEL(x)                                                                                    \
    {"Delay", 35 + (x), 116, 58, 97, eKnob}, {"Cents", 123 + (x), 40, 58, 173, eKnob},                                 \
        {"LFO Speed", 265 + (x), 48, 40, 40, eKnob, 0, {253 + (x), 31, 72, 17}},                                       \
        {"LFO Depth", 210 + (x), 102, 40, 40, eKnob, 0, {195 + (x), 143, 70, 16}},                                     \
        {"Level", 256 + (x), 172, 40, 40, eKnob, 0, {298 + (x), 184, 40, 16}}, {"", 207 + (x), 55, 47, 32, eButton},   \
        {"", 32 + (x), 224, 64, 24, eDisplay}, {"", 129 + (x), 224, 44, 24, eDisplay},                                 \
        {"", 207 + (x), 224, 44, 24, eDisplay}, {"", 208 + (x), 44, 45, 16, eDisplay},
inline constexpr sControl cPitchDoubler[] = {
    FX_PITCH_DOUBLER_CHANNEL(0) FX_PITCH_DOUBLER_CHANNEL(cPitchDoublerShift){"Width", 374, 119, 40, 40, eKnob},
    {"", 338, 206, 115, 24, eDisplay},
    {"", 338, 227, 115, 24, eDisplay},
};
#undef FX_PITCH_DOUBLER_CHANNEL
inline constexpr int cPitchDoublerPerChannel = 10;
inline constexpr int cPitchDoublerWidth = 2 * cPitchDoublerPerChannel;

// The transient designer's two rows: each row's pre gain, attack, sustain
// and output gain rotaries, its transient/contour switch and its in button;
// then the stereo link, the rows' LEDs, name and library.
inline constexpr sControl cTransient[] = {
    {"Pre Gain", 306, 55, 44, 44, eKnob, 80},
    {"Attack", 385, 48, 58, 58, eKnob, 80},
    {"Sustain", 477, 48, 58, 58, eKnob, 80},
    {"Output Gain", 570, 55, 44, 44, eKnob, 80},
    {"Transient / Contour", 660, 48, 82, 56, eButton},
    {"In", 201, 58, 45, 45, eButton},
    {"Pre Gain", 306, 177, 44, 44, eKnob, 80},
    {"Attack", 385, 170, 58, 58, eKnob, 80},
    {"Sustain", 477, 170, 58, 58, eKnob, 80},
    {"Output Gain", 570, 177, 44, 44, eKnob, 80},
    {"Transient / Contour", 660, 169, 82, 56, eButton},
    {"In", 201, 182, 45, 45, eButton},
    {"Stereo Link", 75, 196, 45, 45, eButton},
    {"", 270, 45, 14, 31, eDisplay},
    {"", 635, 45, 14, 31, eDisplay},
    {"", 270, 167, 14, 31, eDisplay},
    {"", 635, 167, 14, 31, eDisplay},
    {"", 37, 123, 132, 28, eDisplay},
    {"", 37, 144, 132, 28, eDisplay},
};
inline constexpr int cTransientPerRow = 6;
inline constexpr int cTransientLink = 12;

// The de-esser, by side: reduction, frequency and response rotaries, the
// listen button, the readout and the LED row; then link, name and library.
// The rotaries stand close, the reduction's under the LED row and the
// response's at the face's foot: their labels read upwards in the strips
// beside them, the reduction's on its left, the response's on its right;
// the frequency's stands above it.
inline constexpr sControl cDeEsser[] = {
    {"Reduction", 46, 150, 112, 112, eKnob, 0, {26, 150, 18, 112}, true},
    {"Frequency", 175, 33, 112, 112, eKnob, 0, {175, 13, 112, 17}},
    {"Response", 177, 150, 112, 112, eKnob, 0, {291, 150, 18, 112}, true},
    {"Listen", 80, 28, 47, 60, eButton, 0, {64, 90, 79, 17}},
    {"", 167, 50, 40, 24, eDisplay},
    {"", 47, 125, 117, 13, eDisplay},
    {"Reduction", 511, 150, 112, 112, eKnob, 0, {491, 150, 18, 112}, true},
    {"Frequency", 639, 33, 112, 112, eKnob, 0, {639, 13, 112, 17}},
    {"Response", 642, 150, 112, 112, eKnob, 0, {756, 150, 18, 112}, true},
    {"Listen", 544, 28, 47, 60, eButton, 0, {528, 90, 79, 17}},
    {"", 631, 50, 40, 24, eDisplay},
    {"", 510, 125, 117, 13, eDisplay},
    {"Link", 350, 35, 95, 33, eButton, 0, {350, 70, 95, 17}},
    {"", 336, 198, 119, 20, eDisplay},
    {"", 336, 220, 119, 20, eDisplay},
};
inline constexpr int cDeEsserPerSide = 6;

// The dynamic EQ's bands' in switches, at the right two by two, each named
// by its band below it, and its trim box; then band 0's column under the
// graph (band b stands cDynamicEQ4Column units right of it). The column
// shows one of two pages, each with its own labels, which the panel draws
// with the page: the "Thresh" page's release switch (named above it, where
// the graph ends), cut/boost rotary (named below it, above the boost
// meter), above/below switch (named by its legend), threshold box, cut and
// boost meters and threshold meter (the threshold's name at the top of its
// box and meter); the "Filter" page's frequency box (named above it), width
// box and listen switch (named by their texts) and threshold meter. The
// page labels are smaller than the face's: the column has no line of the
// face's size free.
inline constexpr int cThreshPage = 0;
inline constexpr int cFilterPage = 1;
inline constexpr int cDynamicEQ4Column = 131;
inline constexpr int cDynamicEQ4PageLabelPixels = 12;
inline constexpr sControl cDynamicEQ4[] = {
    {"Band 1", 672, 17, 40, 29, eButton, 0, {662, 47, 60, 16}},
    {"Band 2", 733, 17, 40, 29, eButton, 0, {723, 47, 60, 16}},
    {"Band 3", 672, 66, 40, 29, eButton, 0, {662, 96, 60, 16}},
    {"Band 4", 733, 66, 40, 29, eButton, 0, {723, 96, 60, 16}},
    {"Trim", 676, 154, 60, 33, eDisplay, 0, {676, 137, 60, 16}},
    {"Release", 141, 158, 45, 30, eButton, 0, {137, 145, 54, 13}, false, cThreshPage},
    {"Cut/Boost", 216, 160, 34, 34, eKnob, 0, {207, 194, 60, 13}, false, cThreshPage},
    {"", 210, 223, 46, 39, eButton, 0, {}, false, cThreshPage},
    {"", 139, 219, 51, 44, eDisplay, 0, {}, false, cThreshPage},
    {"", 140, 207, 48, 9, eDisplay, 0, {}, false, cThreshPage},
    {"", 209, 207, 48, 9, eDisplay, 0, {}, false, cThreshPage},
    {"Threshold", 192, 190, 15, 73, eDisplay, 0, {137, 189, 54, 17}, false, cThreshPage},
    {"Frequency", 144, 161, 73, 28, eDisplay, 0, {144, 145, 73, 16}, false, cFilterPage},
    {"", 144, 196, 73, 28, eDisplay, 0, {}, false, cFilterPage},
    {"", 144, 231, 73, 28, eButton, 0, {}, false, cFilterPage},
    {"", 230, 174, 15, 73, eDisplay, 0, {}, false, cFilterPage},
};
inline constexpr int cDynamicEQ4Trim = 4;
inline constexpr int cDynamicEQ4Release = 5;
inline constexpr int cDynamicEQ4CutBoost = 6;
inline constexpr int cDynamicEQ4AboveBelow = 7;
inline constexpr int cDynamicEQ4Threshold = 8;
inline constexpr int cDynamicEQ4CutMeter = 9;
inline constexpr int cDynamicEQ4BoostMeter = 10;
inline constexpr int cDynamicEQ4ThreshPageMeter = 11;
inline constexpr int cDynamicEQ4Frequency = 12;
inline constexpr int cDynamicEQ4Width = 13;
inline constexpr int cDynamicEQ4Listen = 14;
inline constexpr int cDynamicEQ4FilterPageMeter = 15;
inline constexpr int cDynamicEQ4ColumnRows = 5;

// The multiband compressors' trim box, then each band panel's controls: the
// in switch (named by its legend), the gain and ratio boxes (named above
// each), the threshold box and the threshold meter, whose name heads their
// column above the in switch. The band panels stand at the x their layout
// gives, at cMultiBandCompBandY, each control at the same place in its panel.
inline constexpr int cMultiBandCompBandY = 175;
inline constexpr int cMultiBandCompFourBandX[] = {100, 247, 394, 541};
inline constexpr int cMultiBandCompThreeBandX[] = {139, 320, 501};
#define FX_MULTI_BAND_COMP_BAND(x)                                                                                     \
    {"", (x) + 6, 189, 50, 29, eButton}, {"Gain", (x) + 80, 190, 54, 27, eDisplay, 0, {(x) + 80, 170, 54, 18}},        \
        {"Ratio", (x) + 80, 238, 54, 27, eDisplay, 0, {(x) + 80, 219, 54, 18}}, {"", (x) + 5, 221, 55, 44, eDisplay},  \
        {"Threshold", (x) + 62, 190, 15, 75, eDisplay, 0, {(x) + 2, 170, 76, 18}},
#define FX_MULTI_BAND_COMP_TRIM {"Trim", 691, 118, 57, 27, eDisplay, 0, {691, 101, 57, 16}},
inline constexpr sControl cMultiBandCompFour[] = {
    FX_MULTI_BAND_COMP_TRIM FX_MULTI_BAND_COMP_BAND(cMultiBandCompFourBandX[0])
        FX_MULTI_BAND_COMP_BAND(cMultiBandCompFourBandX[1]) FX_MULTI_BAND_COMP_BAND(cMultiBandCompFourBandX[2])
            FX_MULTI_BAND_COMP_BAND(cMultiBandCompFourBandX[3])};
inline constexpr sControl cMultiBandCompThree[] = {
    FX_MULTI_BAND_COMP_TRIM FX_MULTI_BAND_COMP_BAND(cMultiBandCompThreeBandX[0])
        FX_MULTI_BAND_COMP_BAND(cMultiBandCompThreeBandX[1]) FX_MULTI_BAND_COMP_BAND(cMultiBandCompThreeBandX[2])};
#undef FX_MULTI_BAND_COMP_BAND
#undef FX_MULTI_BAND_COMP_TRIM
inline constexpr int cMultiBandCompTrim = 0;
// A band's rows, in their order.
enum eMultiBandCompBandRow : int
{
    cMultiBandCompIn,
    cMultiBandCompGain,
    cMultiBandCompRatio,
    cMultiBandCompThreshold,
    cMultiBandCompMeter,
    cMultiBandCompPerBand
};
// Band b's control k of the face's rows.
constexpr const sControl& MultiBandCompBandControl(const sControl* face, int band, int k)
{
    return face[1 + band * cMultiBandCompPerBand + k];
}
// Their title's place: above the link and relative keys, right of the last
// crossover box.
inline constexpr QRect cMultiBandCompTitleRect(686, 1, 102, 38);
inline constexpr int cMultiBandCompTitlePixels = 14;

// The faces whose panels write their program's and library's names in dark
// text (the chorus's, 30/30/30), and the rears whose panels write their
// source's name and their captions in dark text (the chorus's, the
// multiband compressors' and the distortion's), on a light ground instead of
// the stand-in's own colour.
struct sGround
{
    const char* mBackground; // the picture's path below ":/"
    QRgb mColour;
};
inline constexpr QRgb cChorusGround = qRgb(206, 222, 172);
inline constexpr QRgb cMultiBandCompRearGround = qRgb(204, 212, 220);
inline constexpr QRgb cDistortionRearGround = qRgb(226, 210, 186);
inline constexpr sGround cLightGrounds[] = {
    {"FXIModulator/Modulator/Chorus/ModulatorChorusFXUnitBackground.png", cChorusGround},
    {"FXIModulator/Modulator/Chorus/ModulatorChorus_Rear.png", cChorusGround},
    {"FXIModulator/Modulator/Chorus/ModulatorChorus_Rear_02.png", cChorusGround},
    {"FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThree_Rear.png", cMultiBandCompRearGround},
    {"FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThree_Rear_02.png", cMultiBandCompRearGround},
    {"FXIMBCompDynEQ/MultiBandCompressor/MultiBCompFour_Rear.png", cMultiBandCompRearGround},
    {"FXIMBCompDynEQ/MultiBandCompressor/MultiBCompFour_Rear_02.png", cMultiBandCompRearGround},
    {"FXIDistTrans/Distortion/Distortion_Rear.png", cDistortionRearGround},
    {"FXIDistTrans/Distortion/Distortion_Rear_02.png", cDistortionRearGround},
};

// Where a face's title is drawn, in design units: across the top, unless
// the panel's controls stand there.
inline constexpr QRect cTitleRect(245, 2, 300, 25);

// The size of the FX panels' parameter names on the design screen, where a
// point is a pixel: that of the reverb's name displays ("Swis721 LtCn BT"
// 11, two points more).
inline constexpr int cLabelPixels = 13;
inline constexpr int cTitlePixels = 18;

struct sFace
{
    const char* mBackground; // the picture's path below ":/"
    const char* mTitle;
    const sControl* mControls;
    int mControlCount;
    QRect mTitleRect;
    // The labels' font size in pixels: larger where the controls are large.
    int mLabelPixels = cLabelPixels;
    // The title's: smaller where it stands in two lines in a corner.
    int mTitlePixels = cTitlePixels;
    // The labels the panel draws with its pages.
    int mPageLabelPixels = cLabelPixels;
};

template<int tCount>
constexpr sFace Face(const char* background, const char* title, const sControl (&controls)[tCount],
                     QRect titleRect = cTitleRect)
{
    return {background, title, controls, tCount, titleRect};
}
constexpr sFace Face(const char* background, const char* title, QRect titleRect = cTitleRect)
{
    return {background, title, nullptr, 0, titleRect};
}
constexpr sFace WithLabelPixels(sFace face, int pixels)
{
    face.mLabelPixels = pixels;
    return face;
}
constexpr sFace WithTitlePixels(sFace face, int pixels)
{
    face.mTitlePixels = pixels;
    return face;
}
constexpr sFace WithPageLabelPixels(sFace face, int pixels)
{
    face.mPageLabelPixels = pixels;
    return face;
}

// The stereo delay, its labels on its picture as the other faces'.
inline constexpr sFace cStereoDelayFace =
    Face("FXIDigitalDelay/DigitalDelay/StereoDelayFXUnitBackground.png", "Stereo Delay", cStereoDelay);

// Every effect's background, with the name its unit type shows.
inline constexpr sFace cFaces[] = {
    Face("FXIEchoAndDelay/Echo/EchoFXUnitBackground.png", "Echo", cEcho),
    Face("FXIModulator/Modulator/Chorus/ModulatorChorusFXUnitBackground.png", "Chorus", cChorus),
    Face("FXIModulator/Modulator/Symph/ModulatorSymphFXUnitBackground.png", "Symphonic", cSymphonic),
    Face("FXIModulator/Modulator/Flanger/ModulatorFlangerFXUnitBackground.png", "Flanger", cFlanger),
    Face("FXIModulator/Modulator/Phaser/ModulatorPhaserFXUnitBackground.png", "Phaser", cPhaser),
    // The doubler's rotaries stand along the top: its title goes bottom right.
    Face("FXIModulator/Modulator/Doubler/ADT-Doubler_Faceplate.png", "Doubler", cDoubler, QRect(500, 240, 280, 28)),
    Face("FXImages/SubHarmonic/SubHarmonicFXUnitBackground.png", "Sub Harmonic Synth", cSubHarmonic),
    // The gated reverb's position names share a narrow strip at the right
    // edge: its labels are a point smaller.
    WithLabelPixels(Face("FXImages/GatedVerb/GatedVerbFXUnitBackground.png", "Gated Verb", cGatedVerb), 12),
    Face("FXImages/VocalShift/VocalShiftFXUnitBackground.png", "Vocal Shift", cVocalShift),
    Face("FXImages/PitchDoubler/PitchDoublerFXUnitBackground.png", "Pitch Doubler", cPitchDoubler),
    Face("FXImages/RotarySpeaker/RotarySpeakerFXUnitBackground.png", "Rotator", cRotarySpeaker),
    // The de-esser's frequency rotaries stand high: its title goes between
    // them. Its rotaries are large, its labels too.
    WithLabelPixels(Face("FXImages/DeEsser/DeEsserFXUnitBackground.png", "De Esser", cDeEsser, QRect(330, 2, 130, 25)),
                    14),
    // The multiband compressors' crossover boxes stand along the top, their
    // graph and band columns fill the middle, and the band columns' veils
    // would dim a title between them: their titles go top right, in two
    // lines above the link keys, on the open face. The dynamic EQ's graph
    // stands at the top middle: its title goes top left.
    WithTitlePixels(Face("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThreeFXUnitBackground.png",
                         "Multi Band Comp Three", cMultiBandCompThree, cMultiBandCompTitleRect),
                    cMultiBandCompTitlePixels),
    WithTitlePixels(Face("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompFourFXUnitBackground.png",
                         "Multi Band Comp Four", cMultiBandCompFour, cMultiBandCompTitleRect),
                    cMultiBandCompTitlePixels),
    WithPageLabelPixels(Face("FXIMBCompDynEQ/DynamicEQ/DynamicEQFXUnitBackground.png", "Dynamic EQ4", cDynamicEQ4,
                             QRect(2, 2, 132, 25)),
                        cDynamicEQ4PageLabelPixels),
    Face("FXIDistTrans/Distortion/DistortionFXUnitBackground.png", "Distortion"),
    Face("FXIDistTrans/TransientDesigner/TransientFXUnitBackground.png", "Transient", cTransient),
    Face("FXIEchoAndDelay/BeatDelay/BeatDelayFXUnitBackground.png", "Stereo Tap Delay", cStereoTapDelay),
    Face("FXIEchoAndDelay/BucketBrigade/BucketBrigadeFXUnitBackground.png", "Bucket Brigade", cBucketBrigade),
    // The tape delay's panel writes its program's and its unit type's names
    // under its value boxes itself: its face names it nowhere else.
    Face("FXIEchoAndDelay/TapeDelay/TapeDelayFXUnitBackground.png", ""),
    Face("FXIDigitalDelay/DigitalDelay/DigitalDelaySubTsFXUnitBackground.png", "2Tap Digital Delay", cLinkedDelay),
    cStereoDelayFace,
    // The empty rack's background is every effect's without a panel of its
    // own too (the generic panel's): it names none.
    Face("FXImages/Null/NullFXUnitBackground.png", ""),
    Face("FXIDimension/Dimension/Front.png", "Dimension", cDimension),
    // The reverb's value boxes stand along the top: its title goes top left.
    Face("FXImages/TQR1/p2.png", "TQR", QRect(10, 2, 230, 25)),
};
inline constexpr int cFaceCount = int(sizeof(cFaces) / sizeof(cFaces[0]));

// Where a control's label is drawn, in design units: a knob's or a meter's
// in a line above it, a button's below it in up to two lines (switches stand
// close together), each at least as wide as the control, or as wide as its
// row says where a neighbour stands close.
inline constexpr int cLabelLineHeight = 15;
constexpr QRect LabelRect(const sControl& control)
{
    if (!control.mLabelPlace.isEmpty())
        return control.mLabelPlace;
    const bool below = control.mKind == eButton;
    const int least = below ? 56 : 90;
    const int width = control.mLabelWidth > 0 ? control.mLabelWidth : control.mWidth < least ? least : control.mWidth;
    const int x = control.mX + control.mWidth / 2 - width / 2;
    const int height = below ? 2 * cLabelLineHeight : cLabelLineHeight + 2;
    const int y = below ? control.mY + control.mHeight + 1 : control.mY - height;
    return QRect(x, y, width, height);
}
// How a label sits in its place (along its lines, for a turned one): in the
// places of the rules at the top, a button's of its two lines and a knob's
// clear of the knob below it; in a place of its own in the middle; a long
// one wrapped.
constexpr int LabelAlignment(const sControl& control)
{
    return control.mLabelPlace.isEmpty() ? int(Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap)
                                         : int(Qt::AlignCenter | Qt::TextWordWrap);
}

// The faces' fonts: the title's and the labels'.
inline QFont TitleFont(const sFace& face)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(face.mTitlePixels);
    font.setBold(true);
    return font;
}
// A title stands in the middle of its place, in two lines where it needs.
constexpr int cTitleAlignment = int(Qt::AlignCenter | Qt::TextWordWrap);
inline QFont LabelFont(const sFace& face)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(face.mLabelPixels);
    return font;
}

// Dark text on a light face, light text on a dark one, by how bright the
// eye sees the ground (a yellow is bright, a blue of the same lightness not).
inline QColor TextColour(const QColor& ground)
{
    return qGray(ground.rgb()) > 140 ? QColor(20, 20, 20) : QColor(240, 240, 240);
}

// Whether two controls can stand on the panel at once: on the same page, or
// one of them on every page.
constexpr bool ShareAPage(const sControl& a, const sControl& b)
{
    return a.mPage == cAllPages || b.mPage == cAllPages || a.mPage == b.mPage;
}

// The font of the labels a panel draws with its pages, at the design size.
inline QFont PageLabelFont(int pixels)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    return font;
}

// Draws a control's label in its place with the painter's font and pen.
inline void DrawLabel(QPainter& painter, const sControl& control)
{
    const QRect place = LabelRect(control);
    const QString text = QString::fromLatin1(control.mLabel);
    if (!control.mLabelTurned)
    {
        painter.drawText(place, LabelAlignment(control), text);
        return;
    }
    painter.save();
    painter.translate(place.center() + QPointF(0.5, 0.5));
    painter.rotate(-90);
    painter.drawText(QRect(-place.height() / 2, -place.width() / 2, place.height(), place.width()),
                     LabelAlignment(control), text);
    painter.restore();
}
} // namespace FXPanelFaces
