#pragma once

// The faces of the FX panels' backgrounds: each effect's title, and for the
// panels listed with controls each control's label and place, in the panel's
// design units (790 x 272). Those panels place their controls from these
// rows, and the build draws the backgrounds' stand-ins from them, so a
// label is always where its control is.

#include <QColor>
#include <QRect>

namespace FXPanelFaces
{
enum eControlKind : int
{
    eKnob,
    eButton,
    eLED,
    eMeter,
};

struct sControl
{
    const char* mLabel; // empty: the control is drawn without one
    int mX, mY, mWidth, mHeight;
    eControlKind mKind;
    int mLabelWidth = 0; // 0: as wide as the label rules say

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
inline constexpr sControl cFlanger[] = {
    {"", 0, 0, 0, 0, eButton},
    {"LFO Phase", 234, 211, 57, 34, eButton},
    {"Flanger Speed", 214, 99, 92, 92, eKnob},
    {"Depth", 383, 44, 92, 92, eKnob},
    {"Flanger Width", 403, 177, 57, 34, eButton},
    {"Regenerate", 594, 44, 92, 92, eKnob},
    {"", 0, 0, 0, 0, eButton},
    {"", 214, 99, 92, 92, eKnob},
};

// The doubler: CC 3 to 8.
inline constexpr sControl cDoubler[] = {
    {"Thickness", 468, 41, 67, 68, eKnob},        {"Doubler Width", 416, 174, 68, 32, eButton},
    {"Delay Separation", 358, 41, 67, 68, eKnob}, {"Multi Voice", 159, 210, 68, 32, eButton},
    {"Autopan Speed", 616, 41, 67, 68, eKnob},    {"Autopan Depth", 616, 153, 67, 68, eKnob},
};

// The symphonic chorus: CC 2 and 3.
inline constexpr sControl cSymphonic[] = {
    {"Frequency", 503, 102, 70, 70, eKnob},
    {"Depth", 658, 102, 70, 70, eKnob},
};

// The phaser: CC 0, 1, 2, 7, 12, 13, 14 and 15.
inline constexpr sControl cPhaser[] = {
    {"LFO Select", 482, 163, 52, 52, eKnob},
    {"LFO Phase", 565, 150, 39, 55, eButton},
    {"Rate", 482, 46, 52, 52, eKnob},
    {"Mix Resonance", 338, 111, 52, 52, eKnob},
    {"Resonant Stages", 216, 163, 52, 52, eKnob},
    {"Phasing Stages", 216, 47, 52, 52, eKnob},
    {"Depth", 678, 47, 52, 52, eKnob},
    {"Offset", 678, 162, 52, 52, eKnob},
};

// The gated reverb: CC 0, 2, 3, 4, 6, 7, 8, then its two switches (CC 1 and
// 5, one above the other at the right, whose positions the artwork names).
inline constexpr sControl cGatedVerb[] = {
    {"Predelay", 255, 168, 71, 71, eKnob}, {"Attack", 349, 168, 71, 71, eKnob},    {"Hold", 453, 168, 71, 71, eKnob},
    {"Release", 549, 168, 71, 71, eKnob},  {"Diffusion", 662, 168, 71, 71, eKnob}, {"Lo Cut", 51, 168, 71, 71, eKnob},
    {"Hi Cut", 147, 168, 71, 71, eKnob},   {"", 647, 23, 43, 58, eButton},         {"", 647, 94, 43, 58, eButton},
};

// The sub-harmonic synth: CC 0 to 4.
inline constexpr sControl cSubHarmonic[] = {
    {"LF Input", 208, 46, 67, 68, eKnob},     {"Infra Level", 328, 76, 67, 68, eKnob},
    {"Sub Level", 523, 76, 67, 68, eKnob},    {"Upper Freq Cut", 673, 76, 67, 68, eKnob},
    {"SubHarmPh", 220, 157, 44, 69, eButton},
};

// The rotary speaker, in the order of its control table: CC 9, 0, 5, 3, 6,
// 4, 7, 8, 2, 1, 10, 11.
inline constexpr sControl cRotarySpeaker[] = {
    {"Motor STOP", 46, 63, 36, 44, eButton, 44},
    {"Speed", 86, 50, 65, 65, eKnob},
    {"Width", 40, 165, 65, 65, eKnob},
    {"Balance", 130, 165, 65, 65, eKnob},
    {"Deflectors", 238, 179, 36, 44, eButton},
    {"Back Panel", 330, 179, 36, 44, eButton},
    {"Microphones", 412, 170, 35, 62, eButton, 70},
    {"Mic. Sep", 530, 166, 65, 65, eKnob},
    {"Mains Depth", 631, 170, 35, 62, eButton},
    {"Mains Freq", 703, 179, 36, 44, eButton},
    {"Drive", 640, 50, 65, 65, eKnob},
    {"Drive By", 710, 63, 36, 44, eButton, 44},
};

// The dimension chorus: CC 0 (hidden; its mode buttons stand on their own)
// and CC 1.
inline constexpr sControl cDimension[] = {
    {"", 0, 0, 0, 0, eButton},
    {"Insert / Send Return", 134, 163, 160, 51, eButton},
};

// The faces whose panels write their program's and library's names in dark
// text (the chorus's, 30/30/30), on a light ground instead of the stand-in's
// own colour.
struct sGround
{
    const char* mBackground; // the picture's path below ":/"
    QRgb mColour;
};
inline constexpr sGround cLightGrounds[] = {
    {"FXIModulator/Modulator/Chorus/ModulatorChorusFXUnitBackground.png", qRgb(206, 222, 172)},
};

// Where a face's title is drawn, in design units: across the top, unless
// the panel's controls stand there.
inline constexpr QRect cTitleRect(245, 2, 300, 25);

struct sFace
{
    const char* mBackground; // the picture's path below ":/"
    const char* mTitle;
    const sControl* mControls;
    int mControlCount;
    QRect mTitleRect;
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
    Face("FXImages/GatedVerb/GatedVerbFXUnitBackground.png", "Gated Verb", cGatedVerb),
    Face("FXImages/VocalShift/VocalShiftFXUnitBackground.png", "Vocal Shift"),
    Face("FXImages/PitchDoubler/PitchDoublerFXUnitBackground.png", "Pitch Doubler"),
    Face("FXImages/RotarySpeaker/RotarySpeakerFXUnitBackground.png", "Rotator", cRotarySpeaker),
    Face("FXImages/DeEsser/DeEsserFXUnitBackground.png", "De Esser"),
    Face("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThreeFXUnitBackground.png", "Multi Band Comp Three"),
    Face("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompFourFXUnitBackground.png", "Multi Band Comp Four"),
    Face("FXIMBCompDynEQ/DynamicEQ/DynamicEQFXUnitBackground.png", "Dynamic EQ4"),
    Face("FXIDistTrans/Distortion/DistortionFXUnitBackground.png", "Distortion"),
    Face("FXIDistTrans/TransientDesigner/TransientFXUnitBackground.png", "Transient"),
    Face("FXIEchoAndDelay/BeatDelay/BeatDelayFXUnitBackground.png", "Stereo Tap Delay"),
    Face("FXIEchoAndDelay/BucketBrigade/BucketBrigadeFXUnitBackground.png", "Bucket Brigade"),
    Face("FXIEchoAndDelay/TapeDelay/TapeDelayFXUnitBackground.png", "Tape Delay"),
    Face("FXIDigitalDelay/DigitalDelay/DigitalDelaySubTsFXUnitBackground.png", "2Tap Digital Delay"),
    Face("FXIDigitalDelay/DigitalDelay/StereoDelayFXUnitBackground.png", "Stereo Delay"),
    Face("FXImages/Null/NullFXUnitBackground.png", "Empty Rack"),
    Face("FXIDimension/Dimension/Front.png", "Dimension", cDimension),
    // The reverb's value boxes stand along the top: its title goes top left.
    Face("FXImages/TQR1/p2.png", "TQR", QRect(10, 2, 230, 25)),
};
inline constexpr int cFaceCount = int(sizeof(cFaces) / sizeof(cFaces[0]));

// Where a control's label is drawn, in design units: a knob's or a meter's
// in a line above it, a button's below it in up to two lines (switches stand
// close together), each at least as wide as the control, or as wide as its
// row says where a neighbour stands close.
inline constexpr int cLabelLineHeight = 14;
constexpr QRect LabelRect(const sControl& control)
{
    const bool below = control.mKind == eButton;
    const int least = below ? 56 : 90;
    const int width = control.mLabelWidth > 0 ? control.mLabelWidth : control.mWidth < least ? least : control.mWidth;
    const int x = control.mX + control.mWidth / 2 - width / 2;
    const int height = below ? 2 * cLabelLineHeight : cLabelLineHeight + 2;
    const int y = below ? control.mY + control.mHeight + 1 : control.mY - height;
    return QRect(x, y, width, height);
}
} // namespace FXPanelFaces
