/*
 * Five lists describe the cache, and the class is generated from them: each entry becomes a public
 * getter and a private slot here, and a getter body and one step of the count in the source file.
 * Entries other than pictures also become a delete in the destructor. Adding a picture or set
 * therefore takes one new list entry, whose file or needle set names must exist in CompSkinFiles.
 * The getter name must be unique across all five lists, because the slot is named after it.
 */
#pragma once

// Every picture the compressor tab draws its skinned model panels with, one
// getter per picture or picture set, each loaded from the program's
// resources on its first call and kept: the skinned background, the Manual
// Peak and Manual RMS watermarks, the ducker logo, and the 16T, 16 VU, Opto
// and Amplifier 76 front panels with their switches, knobs, LEDs and needle
// sequences. Pictures come back as implicitly shared copies; sets by pointer,
// owned here until the cache goes. A picture whose file is missing is tried
// again at its next call; a set is built once, whatever its files gave.
// Nothing is scaled. GUI thread only; the UI manager holder owns the one
// cache and makes it anew whenever the touch screen is rebuilt.

#include <QImage>

// Forward declarations are enough because the class only holds and returns pointers to these
// types. Code that looks inside a set, or deletes one, needs the widget header that defines it.
class cSwitchImages;
class sVUMeterImages;
struct sAffinePotImages;
struct sLEDImages;

// P(getter, file); S(getter, count, files...); K(getter, off, on, pointer,
// steps, start, degrees); L(getter, off, on); N(getter, needle set, lookup).
// clang-format off
#define COMP_IMAGE_PICTURES(P) \
    P(GetSkinnedBackground, SkinnedBackground) P(GetManualPeakWatermark, ManualPeak) \
    P(GetManualRMSWatermark, ManualRMS) P(GetDuckerLogo, DuckerLogo) \
    P(Get16TBackground, T16Background) P(Get16VUBackground, VU16Background) \
    P(GetOptoBackgroundOff, OptoBackgroundOff) P(GetOptoBackgroundOn, OptoBackgroundOn) \
    P(GetOptoTextInputOff, OptoInputOff) P(GetOptoTextInputOn, OptoInputOn) \
    P(GetOptoTextFastLit, OptoFastLit) P(GetOptoTextMedLit, OptoMedLit) P(GetOptoTextSlowLit, OptoSlowLit) \
    P(GetOptoTextBurnOff, OptoBurnOff) P(GetOptoTextBurnOn, OptoBurnOn) \
    P(GetOptoTextTransientOff, OptoTransientOff) P(GetOptoTextTransientOn, OptoTransientOn) \
    P(GetOptoVUCompoundBackground, OptoVUCompound) \
    P(GetAmplifier76BackgroundSilver, A76Background) P(GetAmplifier76BackgroundOld, A76BackgroundOld) \
    P(GetAmplifier76AllOnSilver, A76AllOn) P(GetAmplifier76AllOnOld, A76AllOnOld) \
    P(GetAmplifier76AllOffSilver, A76AllOff) P(GetAmplifier76AllOffOld, A76AllOffOld) \
    P(GetAmplifier76AttackOnSilver, A76AttackTextOn) P(GetAmplifier76AttackOffSilver, A76AttackTextOff) \
    P(GetAmplifier76ReleaseOnSilver, A76ReleaseTextOn) P(GetAmplifier76ReleaseOffSilver, A76ReleaseTextOff) \
    P(GetAmplifier76InputOnSilver, A76InputTextOn) P(GetAmplifier76InputOffSilver, A76InputTextOff) \
    P(GetAmplifier76OutputOnSilver, A76OutputTextOn) P(GetAmplifier76OutputOffSilver, A76OutputTextOff) \
    P(GetAmplifier76AttackOnOld, A76AttackTextOnOld) P(GetAmplifier76AttackOffOld, A76AttackTextOffOld) \
    P(GetAmplifier76ReleaseOnOld, A76ReleaseTextOnOld) P(GetAmplifier76ReleaseOffOld, A76ReleaseTextOffOld) \
    P(GetAmplifier76InputOnOld, A76InputTextOnOld) P(GetAmplifier76InputOffOld, A76InputTextOffOld) \
    P(GetAmplifier76OutputOnOld, A76OutputTextOnOld) P(GetAmplifier76OutputOffOld, A76OutputTextOffOld) \
    P(GetAmplifier76SilverCompoundBackground, A76SilverCompound) \
    P(GetAmplifier76OldCompoundBackground, A76OldCompound) \
    P(GetAmplifier76BlueCompoundBackground, A76BlueCompound)

// The order of the files is the order of the switch states, so swapping two names swaps what the
// states show. OptoVerticalDown is state 1 in the two-state Opto switch but state 2 in the
// three-state one, where OptoVerticalMid takes state 1. Code that sets the state by number has to
// know which of the two it drives.
#define COMP_IMAGE_SWITCHES(S) \
    S(Get16TSmallSwitch, 2, T16SmallOut, T16SmallIn) S(Get16TKneeSwitch, 2, T16KneeOff, T16KneeOn) \
    S(Get16VULeftSwitch, 2, VU16LeftUp, VU16LeftDown) S(Get16VUMidSwitch, 2, VU16MidUp, VU16MidDown) \
    S(Get16VURightSwitch, 2, VU16RightUp, VU16RightDown) \
    S(GetOptoVerticalTwoStateSwitch, 2, OptoVerticalUp, OptoVerticalDown) \
    S(GetOptoVerticalThreeStateSwitch, 3, OptoVerticalUp, OptoVerticalMid, OptoVerticalDown) \
    S(GetOptoSmallSwitch, 2, OptoSmallOff, OptoSmallOn) \
    S(GetAmplifier76ABSwitchSilver, 2, A76Toggle1, A76Toggle2) S(GetAmplifier76ABSwitchOld, 2, A76Toggle1Old, A76Toggle2Old) \
    S(GetAmplifier76Switch20Silver, 2, A76Ratio20Off, A76Ratio20On) S(GetAmplifier76Switch12Silver, 2, A76Ratio12Off, A76Ratio12On) \
    S(GetAmplifier76Switch8Silver, 2, A76Ratio8Off, A76Ratio8On) S(GetAmplifier76Switch4Silver, 2, A76Ratio4Off, A76Ratio4On) \
    S(GetAmplifier76Switch20Old, 2, A76Ratio20OffOld, A76Ratio20OnOld) S(GetAmplifier76Switch12Old, 2, A76Ratio12OffOld, A76Ratio12OnOld) \
    S(GetAmplifier76Switch8Old, 2, A76Ratio8OffOld, A76Ratio8OnOld) S(GetAmplifier76Switch4Old, 2, A76Ratio4OffOld, A76Ratio4OnOld) \
    S(GetAmplifier76GRSwitchSilver, 2, A76GROff, A76GROn) S(GetAmplifier76OutSwitchSilver, 2, A76OutOff, A76OutOn) \
    S(GetAmplifier76OffSwitchSilver, 2, A76OffOff, A76OffOn) \
    S(GetAmplifier76GRSwitchOld, 2, A76GROffOld, A76GROnOld) S(GetAmplifier76OutSwitchOld, 2, A76OutOffOld, A76OutOnOld) \
    S(GetAmplifier76OffSwitchOld, 2, A76OffOffOld, A76OffOnOld)

// In each row start equals 360 minus half of steps times degrees: 135 * 2 = 270 and 360 - 135 =
// 225, 152 * 2 = 304 and 360 - 152 = 208, 160 * 2 = 320 and 360 - 160 = 200. The stepped Opto knob
// keeps the product of the smooth one with 6 * 45 = 270, so it also starts at 225. Changing steps
// or degrees alone breaks this relation. Some pointer pictures serve several knobs, such as
// A76AttackPointer for Silver and Old, so replacing one file can alter more than one getter.
#define COMP_IMAGE_KNOBS(K) \
    K(Get16TRedRotary, T16RedKnob, T16RedKnobSel, T16RedPointer, 135, 225, 2) \
    K(Get16TBlueRotary, T16BlueKnob, T16BlueKnobSel, T16BluePointer, 135, 225, 2) \
    K(Get16TGreenRotary, T16GreenKnob, T16GreenKnobSel, T16GreenPointer, 135, 225, 2) \
    K(Get16VUSmallRotary, VU16SmallOff, VU16SmallOn, VU16SmallMarker, 135, 225, 2) \
    K(Get16VULargeRotary, VU16LargeOff, VU16LargeOn, VU16LargeMarker, 135, 225, 2) \
    K(GetOptoRotary, OptoRotaryOff, OptoRotaryOn, OptoRotaryPointer, 135, 225, 2) \
    K(GetOptoSteppedRotary, OptoRotaryOff, OptoRotaryOn, OptoRotaryPointer, 6, 225, 45) \
    K(GetAmplifier76SmallAttackRotarySilver, A76AttackOff, A76AttackOn, A76AttackPointer, 152, 208, 2) \
    K(GetAmplifier76SmallAttackRotaryOld, A76AttackOffOld, A76AttackOnOld, A76AttackPointer, 152, 208, 2) \
    K(GetAmplifier76SmallReleaseRotarySilver, A76ReleaseOff, A76ReleaseOn, A76ReleasePointer, 152, 208, 2) \
    K(GetAmplifier76SmallReleaseRotaryOld, A76ReleaseOffOld, A76ReleaseOnOld, A76ReleasePointer, 152, 208, 2) \
    K(GetAmplifier76LargeInputRotarySilver, A76InputOff, A76InputOn, A76IOPointerSilver, 160, 200, 2) \
    K(GetAmplifier76LargeInputRotaryOld, A76InputOffOld, A76InputOnOld, A76InputPointerOld, 160, 200, 2) \
    K(GetAmplifier76LargeOutputRotarySilver, A76OutputOff, A76OutputOn, A76IOPointerSilver, 160, 200, 2) \
    K(GetAmplifier76LargeOutputRotaryOld, A76OutputOffOld, A76OutputOnOld, A76OutputPointerOld, 160, 200, 2)

// Off comes before on in each entry. Getter and file names need not agree: Get16TOrangeLED draws
// with the T16YellowLED files.
#define COMP_IMAGE_LEDS(L) \
    L(Get16TGreenLED, T16GreenLEDOff, T16GreenLEDOn) L(Get16TOrangeLED, T16YellowLEDOff, T16YellowLEDOn) \
    L(Get16TRedLED, T16RedLEDOff, T16RedLEDOn) L(Get16VURedLED, VU16LEDOff, VU16LEDOn)

// The three Amplifier 76 entries use different needle pictures but share one lookup, so a change
// to that lookup reaches the Silver, Old and Blue meters alike.
#define COMP_IMAGE_NEEDLES(N) \
    N(Get16VUImages, Needles16VU, COMP_16_VU_METER_LOOKUP) N(GetOptoVUImages, NeedlesOpto, COMP_OPTO_VU_METER_LOOKUP) \
    N(GetAmplifier76VUSilverImages, Needles76Silver, COMP_AMPLIFIER_76_VU_METER_LOOKUP) \
    N(GetAmplifier76VUOldImages, Needles76Old, COMP_AMPLIFIER_76_VU_METER_LOOKUP) \
    N(GetAmplifier76VUBlueImages, Needles76Blue, COMP_AMPLIFIER_76_VU_METER_LOOKUP)
// clang-format on

class cCompImages
{
public:
    // Loads no pictures; it only makes the resources available, so building the cache stays cheap
    // and each picture's cost falls on the first getter call that needs it.
    cCompImages();
    // Ends the life of every set handed out by pointer, while QImage copies held elsewhere stay
    // valid because they share ownership of their pixels.
    ~cCompImages();
    // The slots are owning raw pointers, so a copied cache would delete the same sets a second
    // time.
    cCompImages(const cCompImages&) = delete;
    cCompImages& operator=(const cCompImages&) = delete;

// The macros from here to the needle one turn a list entry into a declaration. Each must accept as
// many arguments as its list passes, even those it ignores; the switch macro ends in "..." because
// its file count varies.
#define COMP_IMAGE_DECLARE_PICTURE(getter, file) QImage getter();
#define COMP_IMAGE_DECLARE_SWITCH(getter, count, ...) cSwitchImages* getter();
#define COMP_IMAGE_DECLARE_KNOB(getter, off, on, pointer, steps, start, degrees) sAffinePotImages* getter();
#define COMP_IMAGE_DECLARE_LED(getter, off, on) sLEDImages* getter();
#define COMP_IMAGE_DECLARE_NEEDLES(getter, set, lookup) sVUMeterImages* getter();
    // Expanded in the public part, so S(GetOptoSmallSwitch, 2, OptoSmallOff, OptoSmallOn) yields
    // the member cSwitchImages* GetOptoSmallSwitch().
    COMP_IMAGE_PICTURES(COMP_IMAGE_DECLARE_PICTURE)
    COMP_IMAGE_SWITCHES(COMP_IMAGE_DECLARE_SWITCH)
    COMP_IMAGE_KNOBS(COMP_IMAGE_DECLARE_KNOB)
    COMP_IMAGE_LEDS(COMP_IMAGE_DECLARE_LED)
    COMP_IMAGE_NEEDLES(COMP_IMAGE_DECLARE_NEEDLES)
#undef COMP_IMAGE_DECLARE_PICTURE
#undef COMP_IMAGE_DECLARE_SWITCH
#undef COMP_IMAGE_DECLARE_KNOB
#undef COMP_IMAGE_DECLARE_LED
#undef COMP_IMAGE_DECLARE_NEEDLES

    // How many getters the cache has.
    static int GetterCount();

private:
    // Reads the file anew at each call and stores nothing; keeping the result is up to the caller.
    static QImage Load(int file);
    // Static, so the slot to fill comes in by reference: the getter passes its own member, and the
    // loaded image is written straight into the cache.
    static QImage LoadPicture(QImage& slot, int file);

// A picture slot starts as a null QImage, and that null state is what marks it as not yet loaded,
// so no separate flag is kept.
#define COMP_IMAGE_SLOT_PICTURE(getter, file) QImage m##getter;
// The nullptr initialiser matters twice: the getter builds a set only while its slot is null, and
// the destructor deletes each set slot whether or not it was ever filled.
#define COMP_IMAGE_SLOT_SWITCH(getter, count, ...) cSwitchImages* m##getter = nullptr;
#define COMP_IMAGE_SLOT_KNOB(getter, off, on, pointer, steps, start, degrees) sAffinePotImages* m##getter = nullptr;
#define COMP_IMAGE_SLOT_LED(getter, off, on) sLEDImages* m##getter = nullptr;
#define COMP_IMAGE_SLOT_NEEDLES(getter, set, lookup) sVUMeterImages* m##getter = nullptr;
    // Pasting m before the getter name gives members such as mGetDuckerLogo. The getter bodies and
    // the destructor form the same name, so the prefix has to change in all these places together.
    COMP_IMAGE_PICTURES(COMP_IMAGE_SLOT_PICTURE)
    COMP_IMAGE_SWITCHES(COMP_IMAGE_SLOT_SWITCH)
    COMP_IMAGE_KNOBS(COMP_IMAGE_SLOT_KNOB)
    COMP_IMAGE_LEDS(COMP_IMAGE_SLOT_LED)
    COMP_IMAGE_NEEDLES(COMP_IMAGE_SLOT_NEEDLES)
#undef COMP_IMAGE_SLOT_PICTURE
#undef COMP_IMAGE_SLOT_SWITCH
#undef COMP_IMAGE_SLOT_KNOB
#undef COMP_IMAGE_SLOT_LED
#undef COMP_IMAGE_SLOT_NEEDLES
};
