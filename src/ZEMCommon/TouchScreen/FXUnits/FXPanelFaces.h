#pragma once

// The faces of the FX panels' backgrounds: each effect's title, and for the
// panels listed with controls each control's label and place, in the panel's
// design units (790 x 272). Those panels place their controls from these
// rows, and the build draws the backgrounds' stand-ins from them, so a
// label is always where its control is.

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

struct sFace
{
    const char* mBackground; // the picture's path below ":/"
    const char* mTitle;
    const sControl* mControls;
    int mControlCount;
};

template<int tCount>
constexpr sFace Face(const char* background, const char* title, const sControl (&controls)[tCount])
{
    return {background, title, controls, tCount};
}
constexpr sFace Face(const char* background, const char* title)
{
    return {background, title, nullptr, 0};
}

// Every effect's background, with the name its unit type shows.
inline constexpr sFace cFaces[] = {
    Face("FXIEchoAndDelay/Echo/EchoFXUnitBackground.png", "Echo", cEcho),
    Face("FXIModulator/Modulator/Chorus/ModulatorChorusFXUnitBackground.png", "Chorus", cChorus),
    Face("FXIModulator/Modulator/Symph/ModulatorSymphFXUnitBackground.png", "Symphonic"),
    Face("FXIModulator/Modulator/Flanger/ModulatorFlangerFXUnitBackground.png", "Flanger"),
    Face("FXIModulator/Modulator/Phaser/ModulatorPhaserFXUnitBackground.png", "Phaser"),
    Face("FXIModulator/Modulator/Doubler/ADT-Doubler_Faceplate.png", "Doubler"),
    Face("FXImages/SubHarmonic/SubHarmonicFXUnitBackground.png", "Sub Harmonic Synth"),
    Face("FXImages/GatedVerb/GatedVerbFXUnitBackground.png", "Gated Verb"),
    Face("FXImages/VocalShift/VocalShiftFXUnitBackground.png", "Vocal Shift"),
    Face("FXImages/PitchDoubler/PitchDoublerFXUnitBackground.png", "Pitch Doubler"),
    Face("FXImages/RotarySpeaker/RotarySpeakerFXUnitBackground.png", "Rotator"),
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
};
inline constexpr int cFaceCount = int(sizeof(cFaces) / sizeof(cFaces[0]));

// Where a face's title and a control's label are drawn, in design units: a
// knob's or a meter's label in a line above it, a button's below it in up to
// two lines (switches stand close together), each at least as wide as the
// control.
inline constexpr QRect cTitleRect(245, 4, 300, 30);
inline constexpr int cLabelLineHeight = 14;
constexpr QRect LabelRect(const sControl& control)
{
    const bool below = control.mKind == eButton;
    const int least = below ? 56 : 90;
    const int width = control.mWidth < least ? least : control.mWidth;
    const int x = control.mX + control.mWidth / 2 - width / 2;
    const int height = below ? 2 * cLabelLineHeight : cLabelLineHeight + 2;
    const int y = below ? control.mY + control.mHeight + 1 : control.mY - height;
    return QRect(x, y, width, height);
}
} // namespace FXPanelFaces
