/*
 * Holds the FX pictures as compile-time tables and answers what each one is and what colour it
 * has. FX_IMAGE_FILES unfolds once into cFiles, and a picture's position there is the number that
 * FileIndex gives and that FindKind and FileColour take. FindKind leads from the number to a row
 * of cKinds; FileColour builds on that row, on words in the path and on a grid colour worked out
 * from the number. The order of both tables therefore counts: moving a file changes its number,
 * and moving a kind can change which row a path meets first.
 */
#pragma once

// Every picture file the FX panels load, in one list: the FX image
// catalogue loads them by these paths, and the build draws each as what its
// kind says (a panel's face or rear, a knob with the marks of its travel, a
// pointer, a lamp, a button up or down, a toggle, a value window, a legend,
// a meter frame), around the colour the kind and the file's name give it.
// The seven logos the resource set has no file for are not listed: their
// getters give null pictures.

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMQtGUIComponents/StandIns/StandInPictures.h"

#include <QColor>
#include <QLatin1String>
#include <QRect>

namespace FXImageFiles
{
// F(path below ":/", width, height).
// clang-format off
#define FX_IMAGE_FILES(F) \
    F("FXIModulator/Modulator/Symph/ModulatorSymph_Logo.png", 56, 45) \
    F("FXIModulator/Modulator/Symph/ModulatorSymph_Rear.png", 790, 272) \
    F("FXIModulator/Modulator/Symph/ModulatorSymph_Rear_02.png", 790, 272) \
    F("FXIModulator/Modulator/Symph/ModulatorSymphFXUnitButton_OFF.png", 120, 45) \
    F("FXIModulator/Modulator/Symph/ModulatorSymphFXUnitButton_ON.png", 120, 45) \
    F("FXIModulator/Modulator/Symph/ModulatorSymphFXUnitBackground.png", 790, 272) \
    F("FXIModulator/Modulator/Chorus/ModulatorChorus_Logo.png", 56, 45) \
    F("FXIModulator/Modulator/Chorus/ModulatorChorus_Rear.png", 790, 272) \
    F("FXIModulator/Modulator/Chorus/ModulatorChorus_Rear_02.png", 790, 272) \
    F("FXIModulator/Modulator/Chorus/ModulatorChorusFXUnitButton_OFF.png", 120, 45) \
    F("FXIModulator/Modulator/Chorus/ModulatorChorusFXUnitButton_ON.png", 120, 45) \
    F("FXIModulator/Modulator/Chorus/ModulatorChorusFXUnitBackground.png", 790, 272) \
    F("FXIModulator/Modulator/Flanger/ModulatorFlanger_Logo.png", 56, 45) \
    F("FXIModulator/Modulator/Flanger/ModulatorFlanger_Rear.png", 790, 272) \
    F("FXIModulator/Modulator/Flanger/ModulatorFlanger_Rear_02.png", 790, 272) \
    F("FXIModulator/Modulator/Flanger/ModulatorFlangerFXUnitButton_OFF.png", 120, 45) \
    F("FXIModulator/Modulator/Flanger/ModulatorFlangerFXUnitButton_ON.png", 120, 45) \
    F("FXIModulator/Modulator/Flanger/ModulatorFlangerFXUnitBackground.png", 790, 272) \
    F("FXIModulator/Modulator/Phaser/ModulatorPhaser_Logo.png", 56, 45) \
    F("FXIModulator/Modulator/Phaser/ModulatorPhaser_Rear.png", 790, 272) \
    F("FXIModulator/Modulator/Phaser/ModulatorPhaser_Rear_02.png", 790, 272) \
    F("FXIModulator/Modulator/Phaser/ModulatorPhaserFXUnitButton_OFF.png", 120, 45) \
    F("FXIModulator/Modulator/Phaser/ModulatorPhaserFXUnitButton_ON.png", 120, 45) \
    F("FXIModulator/Modulator/Phaser/ModulatorPhaserFXUnitBackground.png", 790, 272) \
    F("FXImages/SubHarmonic/SubHarmonic_Logo.png", 56, 45) \
    F("FXImages/SubHarmonic/SubHarmonic_Rear.png", 790, 272) \
    F("FXImages/SubHarmonic/SubHarmonic_Rear_02.png", 790, 272) \
    F("FXImages/SubHarmonic/SubHarmonicFXUnitButton_OFF.png", 120, 45) \
    F("FXImages/SubHarmonic/SubHarmonicFXUnitButton_ON.png", 120, 45) \
    F("FXImages/SubHarmonic/SubHarmonicFXUnitBackground.png", 790, 272) \
    F("FXImages/GatedVerb/GatedVerb_Logo.png", 56, 45) \
    F("FXImages/GatedVerb/GatedVerb_Rear.png", 790, 272) \
    F("FXImages/GatedVerb/GatedVerb_Rear_02.png", 790, 272) \
    F("FXImages/GatedVerb/GatedVerbFXUnitButton_OFF.png", 120, 45) \
    F("FXImages/GatedVerb/GatedVerbFXUnitButton_ON.png", 120, 45) \
    F("FXImages/GatedVerb/GatedVerbFXUnitBackground.png", 790, 272) \
    F("FXImages/VocalShift/VocalShift_Logo.png", 56, 45) \
    F("FXImages/VocalShift/VocalShift_Rear.png", 790, 272) \
    F("FXImages/VocalShift/VocalShift_Rear_02.png", 790, 272) \
    F("FXImages/VocalShift/VocalShiftFXUnitButton_OFF.png", 120, 45) \
    F("FXImages/VocalShift/VocalShiftFXUnitButton_ON.png", 120, 45) \
    F("FXImages/VocalShift/VocalShiftFXUnitBackground.png", 790, 272) \
    F("FXImages/PitchDoubler/PitchDoubler_Logo.png", 56, 45) \
    F("FXImages/PitchDoubler/PitchDoubler_Rear.png", 790, 272) \
    F("FXImages/PitchDoubler/PitchDoubler_Rear_02.png", 790, 272) \
    F("FXImages/PitchDoubler/PitchDoublerFXUnitButton_OFF.png", 120, 45) \
    F("FXImages/PitchDoubler/PitchDoublerFXUnitButton_ON.png", 120, 45) \
    F("FXImages/PitchDoubler/PitchDoublerFXUnitBackground.png", 790, 272) \
    F("FXImages/RotarySpeaker/RotarySpeaker_Logo.png", 56, 45) \
    F("FXImages/RotarySpeaker/RotarySpeaker_Rear.png", 790, 272) \
    F("FXImages/RotarySpeaker/RotarySpeaker_Rear_02.png", 790, 272) \
    F("FXImages/RotarySpeaker/RotarySpeakerFXUnitButton_OFF.png", 120, 45) \
    F("FXImages/RotarySpeaker/RotarySpeakerFXUnitButton_ON.png", 120, 45) \
    F("FXImages/RotarySpeaker/RotarySpeakerFXUnitBackground.png", 790, 272) \
    F("FXImages/DeEsser/DeEsser_Logo.png", 56, 45) \
    F("FXImages/DeEsser/DeEsser_Rear.png", 790, 272) \
    F("FXImages/DeEsser/DeEsser_Rear_02.png", 790, 272) \
    F("FXImages/DeEsser/DeEsserFXUnitButton_OFF.png", 120, 45) \
    F("FXImages/DeEsser/DeEsserFXUnitButton_ON.png", 120, 45) \
    F("FXImages/DeEsser/DeEsserFXUnitBackground.png", 790, 272) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThree_Logo.png", 56, 45) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThree_Rear.png", 790, 272) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThree_Rear_02.png", 790, 272) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThreeFXUnitButton_OFF.png", 120, 45) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThreeFXUnitButton_ON.png", 120, 45) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThreeFXUnitBackground.png", 790, 272) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompFour_Logo.png", 56, 45) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompFour_Rear.png", 790, 272) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompFour_Rear_02.png", 790, 272) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompFourFXUnitButton_OFF.png", 120, 45) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompFourFXUnitButton_ON.png", 120, 45) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompFourFXUnitBackground.png", 790, 272) \
    F("FXIMBCompDynEQ/DynamicEQ/DynamicEQ_Logo.png", 56, 45) \
    F("FXIMBCompDynEQ/DynamicEQ/DynamicEQ_Rear.png", 790, 272) \
    F("FXIMBCompDynEQ/DynamicEQ/DynamicEQ_Rear_02.png", 790, 272) \
    F("FXIMBCompDynEQ/DynamicEQ/DynamicEQFXUnitButton_OFF.png", 120, 45) \
    F("FXIMBCompDynEQ/DynamicEQ/DynamicEQFXUnitButton_ON.png", 120, 45) \
    F("FXIMBCompDynEQ/DynamicEQ/DynamicEQFXUnitBackground.png", 790, 272) \
    F("FXIDistTrans/Distortion/Distortion_Rear.png", 790, 272) \
    F("FXIDistTrans/Distortion/Distortion_Rear_02.png", 790, 272) \
    F("FXIDistTrans/Distortion/DistortionFXUnitButton_OFF.png", 120, 45) \
    F("FXIDistTrans/Distortion/DistortionFXUnitButton_ON.png", 120, 45) \
    F("FXIDistTrans/Distortion/DistortionFXUnitBackground.png", 790, 272) \
    F("FXIDistTrans/TransientDesigner/Transient_Logo.png", 56, 45) \
    F("FXIDistTrans/TransientDesigner/Transient_Rear.png", 790, 272) \
    F("FXIDistTrans/TransientDesigner/Transient_Rear_02.png", 790, 272) \
    F("FXIDistTrans/TransientDesigner/TransientFXUnitButton_OFF.png", 120, 45) \
    F("FXIDistTrans/TransientDesigner/TransientFXUnitButton_ON.png", 120, 45) \
    F("FXIDistTrans/TransientDesigner/TransientFXUnitBackground.png", 790, 272) \
    F("FXIEchoAndDelay/BeatDelay/BeatDelay_Logo.png", 56, 45) \
    F("FXIEchoAndDelay/BeatDelay/BeatDelay_Rear.png", 790, 272) \
    F("FXIEchoAndDelay/BeatDelay/BeatDelay_Rear_02.png", 790, 272) \
    F("FXIEchoAndDelay/BeatDelay/BeatDelayFXUnitButton_OFF.png", 120, 45) \
    F("FXIEchoAndDelay/BeatDelay/BeatDelayFXUnitButton_ON.png", 120, 45) \
    F("FXIEchoAndDelay/BeatDelay/BeatDelayFXUnitBackground.png", 790, 272) \
    F("FXIEchoAndDelay/BucketBrigade/BucketBrigade_Logo.png", 56, 45) \
    F("FXIEchoAndDelay/BucketBrigade/BucketBrigade_Rear.png", 790, 272) \
    F("FXIEchoAndDelay/BucketBrigade/BucketBrigade_Rear_02.png", 790, 272) \
    F("FXIEchoAndDelay/BucketBrigade/BucketBrigadeFXUnitButton_OFF.png", 120, 45) \
    F("FXIEchoAndDelay/BucketBrigade/BucketBrigadeFXUnitButton_ON.png", 120, 45) \
    F("FXIEchoAndDelay/BucketBrigade/BucketBrigadeFXUnitBackground.png", 790, 272) \
    F("FXIEchoAndDelay/TapeDelay/TapeDelay_Rear.png", 790, 272) \
    F("FXIEchoAndDelay/TapeDelay/TapeDelay_Rear_02.png", 790, 272) \
    F("FXIEchoAndDelay/TapeDelay/TapeDelayFXUnitButton_OFF.png", 120, 45) \
    F("FXIEchoAndDelay/TapeDelay/TapeDelayFXUnitButton_ON.png", 120, 45) \
    F("FXIEchoAndDelay/TapeDelay/TapeDelayFXUnitBackground.png", 790, 272) \
    F("FXIEchoAndDelay/Echo/Echo_Logo.png", 56, 45) \
    F("FXIEchoAndDelay/Echo/Echo_Rear.png", 790, 272) \
    F("FXIEchoAndDelay/Echo/Echo_Rear_02.png", 790, 272) \
    F("FXIEchoAndDelay/Echo/EchoFXUnitButton_OFF.png", 120, 45) \
    F("FXIEchoAndDelay/Echo/EchoFXUnitButton_ON.png", 120, 45) \
    F("FXIEchoAndDelay/Echo/EchoFXUnitBackground.png", 790, 272) \
    F("FXImages/Null/Null_Logo.png", 56, 45) \
    F("FXImages/Null/Null_OFF.png", 120, 45) \
    F("FXImages/Null/Null_ON.png", 120, 45) \
    F("FXImages/Null/NullFXUnitBackground.png", 790, 272) \
    F("FXImages/Null/NullFXThumbnail.png", 120, 45) \
    F("FXImages/Null/Number_OFF.png", 25, 45) \
    F("FXImages/Null/Number_ON.png", 25, 45) \
    F("FXIDigitalDelay/DigitalDelay/2TapDelay_Rear.png", 790, 272) \
    F("FXIDigitalDelay/DigitalDelay/2TapDelay_Rear_02.png", 790, 272) \
    F("FXIDigitalDelay/DigitalDelay/DD_SubTs_Button_OFF.png", 120, 45) \
    F("FXIDigitalDelay/DigitalDelay/DD_SubTs_Button_ON.png", 120, 45) \
    F("FXIDigitalDelay/DigitalDelay/DigitalDelaySubTsFXUnitBackground.png", 790, 272) \
    F("FXIDigitalDelay/DigitalDelay/StereoDelayFXUnitBackground.png", 790, 272) \
    F("FXIModulator/Modulator/Doubler/ADT-Doubler_Logo.png", 56, 45) \
    F("FXIModulator/Modulator/Doubler/ADT-Doubler_Rear.png", 790, 272) \
    F("FXIModulator/Modulator/Doubler/ADT-Doubler_Rear_02.png", 790, 272) \
    F("FXIModulator/Modulator/Doubler/ADT_OFF_But.png", 120, 45) \
    F("FXIModulator/Modulator/Doubler/ADT_ON_But.png", 120, 45) \
    F("FXIModulator/Modulator/Doubler/ADT-Doubler_Faceplate.png", 790, 272) \
    F("FXImages/TQR1/TQR_Logo.png", 56, 45) \
    F("FXImages/TQR1/TQR_Rear_04.png", 790, 272) \
    F("FXImages/TQR1/TQR_Rear_04_02.png", 790, 272) \
    F("FXImages/TQR1/TQR_Button_OFF.png", 120, 45) \
    F("FXImages/TQR1/TQR_Button_ON.png", 120, 45) \
    F("FXImages/TQR1/p2.png", 790, 272) \
    F("FXIDimension/Dimension/Dimension_Logo.png", 56, 45) \
    F("FXIDimension/Dimension/Rear1.png", 790, 272) \
    F("FXIDimension/Dimension/Rear2.png", 790, 272) \
    F("FXIDimension/Dimension/Dimension_OFF_But.png", 120, 45) \
    F("FXIDimension/Dimension/Dimension_ON_But.png", 120, 45) \
    F("FXIDimension/Dimension/Front.png", 790, 272) \
    F("FXImages/FXVersion3/FX_V3_OFF_But.png", 120, 45) \
    F("FXImages/FXVersion3/FX_V3_ON_But.png", 120, 45) \
    F("FXISDRAMTest/SDRAMTest/SDRAM_OFF.png", 120, 45) \
    F("FXISDRAMTest/SDRAMTest/SDRAM_ON.png", 120, 45) \
    F("FXISDRAMTest/SDRAMTest/SDRAMFXUnitBackground.png", 790, 272) \
    F("FXISDRAMTest/SDRAMTestV2/SDRAM_OFF.png", 120, 45) \
    F("FXISDRAMTest/SDRAMTestV2/SDRAM_ON.png", 120, 45) \
    F("FXISDRAMTest/SDRAMTestV2/SDRAMFXUnitBackground.png", 790, 272) \
    F("FXISDRAMTest/SDRAMTestV3/SDRAM_OFF.png", 120, 45) \
    F("FXISDRAMTest/SDRAMTestV3/SDRAM_ON.png", 120, 45) \
    F("FXISDRAMTest/SDRAMTestV3/SDRAMFXUnitBackground.png", 790, 272) \
    F("FXISDRAMTest/SDRAMTestV4/SDRAM_OFF.png", 120, 45) \
    F("FXISDRAMTest/SDRAMTestV4/SDRAM_ON.png", 120, 45) \
    F("FXISDRAMTest/SDRAMTestV4/SDRAMFXUnitBackground.png", 790, 272) \
    F("FXImages/TQR1/TQR1PageNameSpacer_light.png", 60, 30) \
    F("FXImages/FXVersion3/TFTControl.png", 80, 30) \
    F("FXImages/FXVersion3/TFTControlActive.png", 80, 30) \
    F("FXImages/FXVersion3/TFTControlDisabled.png", 80, 30) \
    F("FXImages/PitchDoubler/PitchDoubler_Shade.png", 200, 100) \
    F("FXImages/PitchDoubler/PitchDoubler_Fader.png", 200, 100) \
    F("FXImages/PitchDoubler/PitchDoubler_Fader_Select.png", 200, 100) \
    F("FXImages/RotarySpeaker/SpereationActive.png", 60, 30) \
    F("FXIMBCompDynEQ/MultiBandCompressor/AttackRelPanelFade.png", 200, 100) \
    F("FXIMBCompDynEQ/MultiBandCompressor/BandPanelFade.png", 200, 100) \
    F("FXIMBCompDynEQ/MultiBandCompressor/HFAttackBox.png", 200, 100) \
    F("FXIMBCompDynEQ/MultiBandCompressor/HMAttackBox.png", 200, 100) \
    F("FXIMBCompDynEQ/MultiBandCompressor/LFAttackBox.png", 200, 100) \
    F("FXIMBCompDynEQ/MultiBandCompressor/LMAttackBox.png", 200, 100) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MFAttackBox.png", 200, 100) \
    F("FXIMBCompDynEQ/MultiBandCompressor/LargeGraphBackground.png", 400, 200) \
    F("FXIMBCompDynEQ/DynamicEQ/Fade.png", 200, 100) \
    F("FXIMBCompDynEQ/DynamicEQ/Pot/Marks.png", 60, 30) \
    F("FXIMBCompDynEQ/DynamicEQ/LargeGraphBackground.png", 400, 200) \
    F("FXIDistTrans/TransientDesigner/ShadowAlpha.png", 200, 100) \
    F("FXIEchoAndDelay/BeatDelay/Label_L.png", 40, 20) \
    F("FXIEchoAndDelay/BeatDelay/Label_R.png", 40, 20) \
    F("FXIEchoAndDelay/BeatDelay/Label_L_TAP.png", 40, 20) \
    F("FXIEchoAndDelay/BeatDelay/Label_R_TAP.png", 40, 20) \
    F("FXIEchoAndDelay/BeatDelay/Label_TAP.png", 40, 20) \
    F("FXIEchoAndDelay/BeatDelay/Label_Fraction.png", 24, 26) \
    F("FXIEchoAndDelay/BeatDelay/Label_Note.png", 10, 28) \
    F("FXIEchoAndDelay/BucketBrigade/Label_L.png", 40, 20) \
    F("FXIEchoAndDelay/BucketBrigade/Label_R.png", 40, 20) \
    F("FXIEchoAndDelay/BucketBrigade/Label_L_TAP.png", 40, 20) \
    F("FXIEchoAndDelay/BucketBrigade/Label_R_TAP.png", 40, 20) \
    F("FXIEchoAndDelay/BucketBrigade/Label_TAP.png", 40, 20) \
    F("FXIEchoAndDelay/BucketBrigade/Label_ms.png", 40, 20) \
    F("FXIEchoAndDelay/BucketBrigade/Label_BPM.png", 40, 20) \
    F("FXIEchoAndDelay/BucketBrigade/Label_Fraction.png", 18, 24) \
    F("FXIEchoAndDelay/BucketBrigade/Label_Note.png", 12, 28) \
    F("FXIEchoAndDelay/Echo/VUCompoundBackground.png", 200, 130) \
    F("FXIDigitalDelay/DigitalDelay/Pot_Base_Off.png", 48, 48) \
    F("FXIDigitalDelay/DigitalDelay/Pot_Base_On.png", 48, 48) \
    F("FXIDigitalDelay/DigitalDelay/AffinePointer.png", 48, 48) \
    F("FXIDigitalDelay/DigitalDelay/DDR_Disabled.png", 48, 48) \
    F("FXIDigitalDelay/DigitalDelay/AffinePointerless.png", 48, 48) \
    F("FXIModulator/Modulator/Symph/POT_OFF.png", 48, 48) \
    F("FXIModulator/Modulator/Symph/POT_ON.png", 48, 48) \
    F("FXIModulator/Modulator/Symph/Symphonic_Chorus_Rotary.png", 48, 48) \
    F("FXIModulator/Modulator/Doubler/ADT-Doubler_Red_Rotary.png", 48, 48) \
    F("FXIModulator/Modulator/Doubler/ADT-Doubler_Red_ON.png", 48, 48) \
    F("FXIModulator/Modulator/Doubler/ADT-Doubler_Pointer.png", 48, 48) \
    F("FXIModulator/Modulator/Doubler/ADT-Doubler_Blue_Rotary.png", 48, 48) \
    F("FXIModulator/Modulator/Doubler/ADT-Doubler_Blue_ON.png", 48, 48) \
    F("FXIModulator/Modulator/Chorus/Retro_Rotary_Base.png", 48, 48) \
    F("FXIModulator/Modulator/Chorus/Retro_Rotary_Base_On.png", 48, 48) \
    F("FXIModulator/Modulator/Chorus/Retro_Large_Surround.png", 48, 48) \
    F("FXIModulator/Modulator/Chorus/Retro_Small_Base.png", 48, 48) \
    F("FXIModulator/Modulator/Chorus/Retro_Small_Base_On.png", 48, 48) \
    F("FXIModulator/Modulator/Chorus/Retro_Small_Surround.png", 48, 48) \
    F("FXIModulator/Modulator/Flanger/Flange_Rotary_Off.png", 48, 48) \
    F("FXIModulator/Modulator/Flanger/Flange_Rotary_On.png", 48, 48) \
    F("FXIModulator/Modulator/Flanger/AffinePointer.png", 48, 48) \
    F("FXImages/GatedVerb/GV_Rotary.png", 48, 48) \
    F("FXImages/GatedVerb/GV_Rotary_ON.png", 48, 48) \
    F("FXImages/GatedVerb/GV_Rotary_Pointer.png", 48, 48) \
    F("FXImages/GatedVerb/Rotary_Grating.png", 48, 48) \
    F("FXIModulator/Modulator/Phaser/Phaser_Rotary_Off.png", 48, 48) \
    F("FXIModulator/Modulator/Phaser/Phaser_Rotary_On.png", 48, 48) \
    F("FXIModulator/Modulator/Phaser/AffinePointer.png", 48, 48) \
    F("FXImages/VocalShift/Encoder_Off.png", 48, 48) \
    F("FXImages/VocalShift/Encoder_On.png", 48, 48) \
    F("FXImages/VocalShift/Encoder_Pointer.png", 48, 48) \
    F("FXImages/VocalShift/Small_Encoder_Off.png", 48, 48) \
    F("FXImages/VocalShift/Small_Encoder_On.png", 48, 48) \
    F("FXImages/VocalShift/Small_Encoder_Pointer.png", 48, 48) \
    F("FXImages/RotarySpeaker/RS_Rotary.png", 48, 48) \
    F("FXImages/RotarySpeaker/RS_Rotary_ON.png", 48, 48) \
    F("FXImages/RotarySpeaker/RS_Rotary_Pointer.png", 48, 48) \
    F("FXImages/DeEsser/Red_Rotary_Off.png", 48, 48) \
    F("FXImages/DeEsser/Red_Rotary_On.png", 48, 48) \
    F("FXImages/DeEsser/Pointer.png", 48, 48) \
    F("FXImages/DeEsser/Green_Rotary_Off.png", 48, 48) \
    F("FXImages/DeEsser/Green_Rotary_On.png", 48, 48) \
    F("FXImages/DeEsser/Black_Rotary_Off.png", 48, 48) \
    F("FXImages/DeEsser/Black_Rotary_On.png", 48, 48) \
    F("FXIMBCompDynEQ/DynamicEQ/Pot/Base_Off.png", 48, 48) \
    F("FXIMBCompDynEQ/DynamicEQ/Pot/Base_On.png", 48, 48) \
    F("FXIMBCompDynEQ/DynamicEQ/Pot/AffinePointer.png", 48, 48) \
    F("FXIDistTrans/Distortion/Red_Rotary_Off.png", 48, 48) \
    F("FXIDistTrans/Distortion/Red_Rotary_On.png", 48, 48) \
    F("FXIDistTrans/Distortion/Pointer.png", 48, 48) \
    F("FXIDistTrans/TransientDesigner/Large_Rotary_Off.png", 48, 48) \
    F("FXIDistTrans/TransientDesigner/Large_Rotary_On.png", 48, 48) \
    F("FXIDistTrans/TransientDesigner/Large_Rotary_Pointer.png", 48, 48) \
    F("FXIDistTrans/TransientDesigner/Small_Rotary_Off.png", 48, 48) \
    F("FXIDistTrans/TransientDesigner/Small_Rotary_On.png", 48, 48) \
    F("FXIDistTrans/TransientDesigner/Small_Rotary_Pointer.png", 48, 48) \
    F("FXIEchoAndDelay/BeatDelay/RotaryOff.png", 48, 48) \
    F("FXIEchoAndDelay/BeatDelay/RotaryOn.png", 48, 48) \
    F("FXIEchoAndDelay/BeatDelay/RotaryPointer.png", 48, 48) \
    F("FXIEchoAndDelay/BucketBrigade/SmallRotaryOff.png", 48, 48) \
    F("FXIEchoAndDelay/BucketBrigade/SmallRotaryOn.png", 48, 48) \
    F("FXIEchoAndDelay/BucketBrigade/SmallRotaryPointer.png", 48, 48) \
    F("FXIEchoAndDelay/BucketBrigade/LargeRotaryOff.png", 48, 48) \
    F("FXIEchoAndDelay/BucketBrigade/LargeRotaryOn.png", 48, 48) \
    F("FXIEchoAndDelay/BucketBrigade/LargeRotaryPointer.png", 48, 48) \
    F("FXIEchoAndDelay/Echo/RotaryOff.png", 48, 48) \
    F("FXIEchoAndDelay/Echo/RotaryOn.png", 48, 48) \
    F("FXIEchoAndDelay/Echo/RotaryPointer.png", 48, 48) \
    F("FXIEchoAndDelay/Echo/LargeRotaryOff.png", 48, 48) \
    F("FXIEchoAndDelay/Echo/LargeRotaryOn.png", 48, 48) \
    F("FXIEchoAndDelay/Echo/LargeRotaryPointer.png", 48, 48) \
    F("FXIDigitalDelay/DigitalDelay/Scatter_Button_OFF.png", 40, 40) \
    F("FXIDigitalDelay/DigitalDelay/Scatter_Button_ON.png", 40, 40) \
    F("FXIDigitalDelay/DigitalDelay/Link_Button_OFF.png", 40, 40) \
    F("FXIDigitalDelay/DigitalDelay/Link_Button_ON.png", 40, 40) \
    F("FXIModulator/Modulator/Doubler/ModulatorDoubler_SwitchLeft.png", 40, 40) \
    F("FXIModulator/Modulator/Doubler/ModulatorDoubler_SwitchRight.png", 40, 40) \
    F("FXIModulator/Modulator/Chorus/Vertical_Toggle_Off.png", 40, 40) \
    F("FXIModulator/Modulator/Chorus/Vertical_Toggle_On.png", 40, 40) \
    F("FXIModulator/Modulator/Chorus/Horizontal_Toggle_Off.png", 40, 40) \
    F("FXIModulator/Modulator/Chorus/Horizontal_Toggle_On.png", 40, 40) \
    F("FXIModulator/Modulator/Flanger/Flange_Button_Off.png", 40, 40) \
    F("FXIModulator/Modulator/Flanger/Flange_Button_On.png", 40, 40) \
    F("FXImages/TQR1/TQR1ExpertButton_light.png", 40, 40) \
    F("FXImages/TQR1/TQR1PageButton_light.png", 40, 40) \
    F("FXImages/TQR1/TQR1PageButtonActive_light.png", 40, 40) \
    F("FXImages/TQR1/TQR1PageButtonDisabled_light.png", 40, 40) \
    F("FXImages/SubHarmonic/Select_TOP_ON.png", 40, 40) \
    F("FXImages/SubHarmonic/Select_BOTTOM_ON.png", 40, 40) \
    F("FXIModulator/Modulator/Phaser/Mono.png", 40, 40) \
    F("FXIModulator/Modulator/Phaser/Split.png", 40, 40) \
    F("FXImages/VocalShift/Gray_Button_Off.png", 40, 40) \
    F("FXImages/VocalShift/Blue_Button_On.png", 40, 40) \
    F("FXImages/PitchDoubler/PitchDoubler_Button_Off.png", 40, 40) \
    F("FXImages/PitchDoubler/PitchDoubler_Button_On.png", 40, 40) \
    F("FXImages/RotarySpeaker/SwitchOff.png", 40, 40) \
    F("FXImages/RotarySpeaker/SwitchOn.png", 40, 40) \
    F("FXImages/RotarySpeaker/Switch50.png", 40, 40) \
    F("FXImages/RotarySpeaker/Switch60.png", 40, 40) \
    F("FXImages/RotarySpeaker/TriSwitchOne.png", 40, 40) \
    F("FXImages/RotarySpeaker/TriSwitchTwo.png", 40, 40) \
    F("FXImages/RotarySpeaker/TriSwitchThree.png", 40, 40) \
    F("FXImages/DeEsser/Button_Off.png", 40, 40) \
    F("FXImages/DeEsser/Button_On.png", 40, 40) \
    F("FXImages/DeEsser/Listen_Off.png", 40, 40) \
    F("FXImages/DeEsser/Listen_On.png", 40, 40) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png", 40, 40) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreenButton.png", 40, 40) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompRedButton.png", 40, 40) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompPFLButtonOff.png", 30, 17) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompPFLButtonOn.png", 30, 17) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompInButtonOff.png", 30, 17) \
    F("FXIMBCompDynEQ/MultiBandCompressor/MultiBCompInButtonOn.png", 30, 17) \
    F("FXIMBCompDynEQ/MultiBandCompressor/LinkButtonOff.png", 37, 25) \
    F("FXIMBCompDynEQ/MultiBandCompressor/LinkButtonOn.png", 37, 25) \
    F("FXIMBCompDynEQ/MultiBandCompressor/RelativeButtonOff.png", 37, 25) \
    F("FXIMBCompDynEQ/MultiBandCompressor/RelativeButtonOn.png", 37, 25) \
    F("FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png", 40, 40) \
    F("FXIMBCompDynEQ/DynamicEQ/DynEQGreenButton.png", 40, 40) \
    F("FXIMBCompDynEQ/DynamicEQ/DynEQRedButton.png", 40, 40) \
    F("FXIMBCompDynEQ/DynamicEQ/DynEQInButtonOff.png", 40, 40) \
    F("FXIMBCompDynEQ/DynamicEQ/DynEQInButtonOn.png", 40, 40) \
    F("FXIMBCompDynEQ/DynamicEQ/ReleaseButtonUp.png", 40, 40) \
    F("FXIMBCompDynEQ/DynamicEQ/ReleaseButtonDown.png", 40, 40) \
    F("FXIMBCompDynEQ/DynamicEQ/Above.png", 40, 40) \
    F("FXIMBCompDynEQ/DynamicEQ/Below.png", 40, 40) \
    F("FXIDistTrans/Distortion/Button_Off.png", 40, 40) \
    F("FXIDistTrans/Distortion/Button_On.png", 40, 40) \
    F("FXIDistTrans/TransientDesigner/Switch_Green_Up.png", 40, 40) \
    F("FXIDistTrans/TransientDesigner/Switch_Green_Down.png", 40, 40) \
    F("FXIDistTrans/TransientDesigner/Switch_Yellow_Up.png", 40, 40) \
    F("FXIDistTrans/TransientDesigner/Switch_Yellow_Down.png", 40, 40) \
    F("FXIDistTrans/TransientDesigner/Toggle_Switch_Down.png", 40, 40) \
    F("FXIDistTrans/TransientDesigner/Toggle_Switch_Up.png", 40, 40) \
    F("FXIEchoAndDelay/BeatDelay/LinkButtonOff.png", 40, 40) \
    F("FXIEchoAndDelay/BeatDelay/LinkButtonOn.png", 40, 40) \
    F("FXIEchoAndDelay/BeatDelay/ScatterButtonOff.png", 40, 40) \
    F("FXIEchoAndDelay/BeatDelay/ScatterButtonOn.png", 40, 40) \
    F("FXIEchoAndDelay/BeatDelay/SwitchVerticalDown.png", 40, 40) \
    F("FXIEchoAndDelay/BeatDelay/SwitchVerticalUp.png", 40, 40) \
    F("FXIEchoAndDelay/BucketBrigade/SquareButtonOff.png", 40, 40) \
    F("FXIEchoAndDelay/BucketBrigade/SquareButtonOn.png", 40, 40) \
    F("FXIEchoAndDelay/BucketBrigade/VerticalSwitch2Up.png", 40, 40) \
    F("FXIEchoAndDelay/BucketBrigade/VerticalSwitch2Down.png", 40, 40) \
    F("FXIEchoAndDelay/BucketBrigade/VerticalSwitch3Up.png", 40, 40) \
    F("FXIEchoAndDelay/BucketBrigade/VerticalSwitch3Mid.png", 40, 40) \
    F("FXIEchoAndDelay/BucketBrigade/VerticalSwitch3Down.png", 40, 40) \
    F("FXIDimension/Dimension/Button_1_off.png", 40, 40) \
    F("FXIDimension/Dimension/Button_1_on.png", 40, 40) \
    F("FXIDimension/Dimension/Button_2_off.png", 40, 40) \
    F("FXIDimension/Dimension/Button_2_on.png", 40, 40) \
    F("FXIDimension/Dimension/Button_3_off.png", 40, 40) \
    F("FXIDimension/Dimension/Button_3_on.png", 40, 40) \
    F("FXIDimension/Dimension/Button_4_off.png", 40, 40) \
    F("FXIDimension/Dimension/Button_4_on.png", 40, 40) \
    F("FXIDimension/Dimension/E_off.png", 40, 40) \
    F("FXIDimension/Dimension/E_on.png", 40, 40) \
    F("FXIDimension/Dimension/Button_Off_off.png", 40, 40) \
    F("FXIDimension/Dimension/Button_Off_on.png", 40, 40) \
    F("FXIDimension/Dimension/Switch_Insert.png", 40, 40) \
    F("FXIDimension/Dimension/Switch_Send.png", 40, 40) \
    F("FXIDigitalDelay/DigitalDelay/DD_SubTs_TapButton.png", 80, 30) \
    F("FXIDigitalDelay/DigitalDelay/DD_SubTs_TapButtonActive.png", 80, 30) \
    F("FXIDigitalDelay/DigitalDelay/DD_SubTs_TapButtonInActive.png", 80, 30) \
    F("FXImages/TQR1/TQR1TFTControl_light.png", 80, 30) \
    F("FXImages/TQR1/TQR1TFTControlActive_light.png", 80, 30) \
    F("FXImages/TQR1/TQR1TFTControlDisabled_light.png", 80, 30) \
    F("FXImages/TQR1/TQR1TFTControlDarkBackground_light.png", 80, 30) \
    F("FXImages/TQR1/TQR1TFTControlDarkBackgroundActive_light.png", 80, 30) \
    F("FXImages/TQR1/TQR1TFTControlDarkBackgroundDisabled_light.png", 80, 30) \
    F("FXIMBCompDynEQ/MultiBandCompressor/FrequencyTFTControl.png", 80, 30) \
    F("FXIMBCompDynEQ/MultiBandCompressor/FrequencyTFTControlActive.png", 80, 30) \
    F("FXIMBCompDynEQ/MultiBandCompressor/SmallTFTControl.png", 80, 30) \
    F("FXIMBCompDynEQ/MultiBandCompressor/SmallTFTControlActive.png", 80, 30) \
    F("FXIMBCompDynEQ/MultiBandCompressor/ThresholdTFTControl.png", 80, 30) \
    F("FXIMBCompDynEQ/MultiBandCompressor/ThresholdTFTControlActive.png", 80, 30) \
    F("FXIMBCompDynEQ/MultiBandCompressor/AttackRelTFTControl.png", 80, 30) \
    F("FXIMBCompDynEQ/MultiBandCompressor/AttackRelTFTControlActive.png", 80, 30) \
    F("FXIMBCompDynEQ/MultiBandCompressor/AttackRelTFTControlDisabled.png", 80, 30) \
    F("FXIMBCompDynEQ/MultiBandCompressor/TrimTFTControl.png", 80, 30) \
    F("FXIMBCompDynEQ/MultiBandCompressor/TrimTFTControlActive.png", 80, 30) \
    F("FXIMBCompDynEQ/DynamicEQ/TFTControl.png", 80, 30) \
    F("FXIMBCompDynEQ/DynamicEQ/TFTControlActive.png", 80, 30) \
    F("FXIMBCompDynEQ/DynamicEQ/Small/TFTControl.png", 80, 30) \
    F("FXIMBCompDynEQ/DynamicEQ/Small/TFTControlActive.png", 80, 30) \
    F("FXIMBCompDynEQ/DynamicEQ/Square/TFTControl.png", 80, 30) \
    F("FXIMBCompDynEQ/DynamicEQ/Square/TFTControlActive.png", 80, 30) \
    F("FXIEchoAndDelay/BeatDelay/TapScreenOff.png", 80, 30) \
    F("FXIEchoAndDelay/BeatDelay/TapScreenOn.png", 80, 30) \
    F("FXIEchoAndDelay/BucketBrigade/Screen.png", 80, 30) \
    F("FXIEchoAndDelay/BucketBrigade/ScreenOn.png", 80, 30) \
    F("FXIDigitalDelay/DigitalDelay/DD_SubTs_LED.png", 16, 16) \
    F("FXIDigitalDelay/DigitalDelay/DD_SubTs_LED_ON.png", 16, 16) \
    F("FXImages/SubHarmonic/LED_OFF.png", 16, 16) \
    F("FXImages/SubHarmonic/LED_ON.png", 16, 16) \
    F("FXISDRAMTest/SDRAMTest/SDRAM_Blank_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTest/SDRAM_Passed_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTest/SDRAM_Failed_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTest/SDRAM_Finished_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTest/SDRAM_Running_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTestV2/SDRAM_Blank_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTestV2/SDRAM_Passed_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTestV2/SDRAM_Failed_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTestV2/SDRAM_Finished_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTestV2/SDRAM_Running_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTestV3/SDRAM_Blank_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTestV3/SDRAM_Passed_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTestV3/SDRAM_Failed_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTestV3/SDRAM_Finished_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTestV3/SDRAM_Running_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTestV4/SDRAM_Blank_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTestV4/SDRAM_Passed_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTestV4/SDRAM_Failed_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTestV4/SDRAM_Finished_Message.png", 120, 24) \
    F("FXISDRAMTest/SDRAMTestV4/SDRAM_Running_Message.png", 120, 24) \
    F("FXImages/DeEsser/LED_OFF.png", 16, 16) \
    F("FXImages/DeEsser/LED_ON.png", 16, 16) \
    F("FXIDistTrans/TransientDesigner/Led_Red_Off.png", 16, 16) \
    F("FXIDistTrans/TransientDesigner/Led_Red_On.png", 16, 16) \
    F("FXIEchoAndDelay/BeatDelay/TapLEDOff.png", 16, 16) \
    F("FXIEchoAndDelay/BeatDelay/TapLEDOn.png", 16, 16) \
    F("FXIEchoAndDelay/BucketBrigade/TapLEDOff.png", 16, 16) \
    F("FXIEchoAndDelay/BucketBrigade/TapLEDOn.png", 16, 16) \
    F("FXIEchoAndDelay/Echo/LEDOff.png", 16, 16) \
    F("FXIEchoAndDelay/Echo/LEDOn.png", 16, 16) \
    F("FXIDimension/Dimension/Meter_off.png", 16, 16) \
    F("FXIDimension/Dimension/Meter_on.png", 16, 16) \
    F("FXIModulator/Modulator/Flanger/Flange_Green_LED_OFF.png", 16, 16) \
    F("FXIModulator/Modulator/Flanger/Flange_Green_LED_ON.png", 16, 16) \
    F("FXIModulator/Modulator/Flanger/Flange_Red_LED_OFF.png", 16, 16) \
    F("FXIModulator/Modulator/Flanger/Flange_Red_LED_ON.png", 16, 16) \
    F("FXIModulator/Modulator/Flanger/Flange_Yellow_LED_OFF.png", 16, 16) \
    F("FXIModulator/Modulator/Flanger/Flange_Yellow_LED_ON.png", 16, 16) \
    F("FXIModulator/Modulator/Phaser/LED_Off.png", 16, 16) \
    F("FXIModulator/Modulator/Phaser/LED_On.png", 16, 16) \
    F("FXImages/RotarySpeaker/LED_Off.png", 16, 16) \
    F("FXImages/RotarySpeaker/LED_On.png", 16, 16) \
    F("FXImages/GatedVerb/GV_Switch_UP.png", 60, 60) \
    F("FXImages/GatedVerb/GV_Switch_Down.png", 60, 60) \
    F("FXImages/GatedVerb/GV_LED_ON.png", 12, 12) \
    F("FXImages/GatedVerb/GV_LED_OFF.png", 12, 12) \
    F("FXIDistTrans/TransientDesigner/Led_Green_Off.png", 16, 16) \
    F("FXIDistTrans/TransientDesigner/Led_Green_On.png", 16, 16) \
    F("FXIDistTrans/TransientDesigner/Led_Yellow_On.png", 16, 16) \
    F("FXIDistTrans/TransientDesigner/Led_Orange_On.png", 16, 16) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/A-1-16t.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/B-1-16.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/C-1-8t.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/D-1-16dot.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/E-1-8.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/F-1-4t.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/G-1-8dot.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/H-1-4.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/HM-1-4.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/I-1-2t.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/IM-1-2t.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/J-1-4dot.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/JM-1-4dot.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/K-1-2.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/KM-1-2.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/L-1t.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/LM-1t.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/M-1-2dot.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/MM-1-2dot.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/N-1.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/NM-1.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/O-1dot.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/NoteControl/overlay.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/A-1-16t.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/B-1-16.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/C-1-8t.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/D-1-16dot.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/E-1-8.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/F-1-4t.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/G-1-8dot.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/H-1-4.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/HM-1-4.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/I-1-2t.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/IM-1-2t.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/J-1-4dot.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/JM-1-4dot.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/K-1-2.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/KM-1-2.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/L-1t.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/LM-1t.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/M-1-2dot.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/MM-1-2dot.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/N-1.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/NM-1.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/O-1dot.png", 48, 76) \
    F("FXIEchoAndDelay/BeatDelay/FractionControl/overlay.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/A-1-16t.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/B-1-16.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/C-1-8t.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/D-1-16dot.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/E-1-8.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/F-1-4t.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/G-1-8dot.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/H-1-4.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/HM-1-4.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/I-1-2t.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/IM-1-2t.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/J-1-4dot.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/JM-1-4dot.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/K-1-2.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/KM-1-2.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/L-1t.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/LM-1t.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/M-1-2dot.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/MM-1-2dot.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/N-1.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/NM-1.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/O-1dot.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/FractionControl/overlay.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/A-1-16t.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/B-1-16.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/C-1-8t.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/D-1-16dot.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/E-1-8.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/F-1-4t.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/G-1-8dot.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/H-1-4.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/HM-1-4.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/I-1-2t.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/IM-1-2t.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/J-1-4dot.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/JM-1-4dot.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/K-1-2.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/KM-1-2.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/L-1t.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/LM-1t.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/M-1-2dot.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/MM-1-2dot.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/N-1.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/NM-1.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/O-1dot.png", 48, 76) \
    F("FXIEchoAndDelay/BucketBrigade/NoteControl/overlay.png", 48, 76) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_1.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_2.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_3.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_4.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_5.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_6.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_7.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_8.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_9.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_10.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_11.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_12.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_13.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_14.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_15.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_16.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_17.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_18.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_19.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_20.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_21.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_22.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_23.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_24.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_25.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_26.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_27.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_28.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_29.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_30.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_31.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_32.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_33.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_34.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_35.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_36.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_37.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_38.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_39.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_40.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_41.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_42.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_43.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_44.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_45.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_46.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_47.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_48.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_49.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_50.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_51.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_52.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_53.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_54.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_55.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_56.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_57.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_58.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_59.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_60.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_61.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_62.png", 160, 110) \
    F("FXIEchoAndDelay/Echo/VUMeter/VUMeter_63.png", 160, 110)
// clang-format on

struct sFile
{
    // Must be spelled exactly as in the other tables. FileColour compares the whole text with the
    // light grounds' names, and cNamePlates repeats some of these paths, so a renamed picture has
    // to be renamed there too.
    const char* mPath; // below ":/"
    // Sizes belong to the picture and not to its kind: among the value windows, TFTControl.png is
    // 80 by 30 and TQR1PageNameSpacer_light.png is 60 by 30.
    int mWidth;
    // The faces and rears in the list are all 790 by 272, the size within which the places in
    // cNamePlates have to stay.
    int mHeight;
};

// Turns one list entry into one braced row with its own comma; the comma left after the last row
// is allowed in an initialiser. The macro is dropped right after its use, so its name does not
// reach the files that include this header.
#define FX_IMAGE_FILE_ENTRY(path, width, height) {path, width, height},
// The list's order gives each picture its number, beginning with 0 for ModulatorSymph_Logo.png. A
// picture added in the middle shifts all later numbers, and with them the grid colours that
// FileColour uses for veils, faces, rears, logos and rack labels. Added at the end, it leaves the
// others as they are.
inline constexpr sFile cFiles[] = {FX_IMAGE_FILES(FX_IMAGE_FILE_ENTRY)};
#undef FX_IMAGE_FILE_ENTRY
// Taken from the array itself, so it follows the list without upkeep. The cast to int matters for
// the range checks below: they compare it with signed numbers, where FileIndex's -1 has to count
// as too small and not as a huge unsigned value.
inline constexpr int cFileCount = int(sizeof(cFiles) / sizeof(cFiles[0]));

// What a picture is: its kind gives the drawing around the picture's colour.
enum class eKind
{
    // The kind for which FileColour ignores the row's mColour and returns a colour with alpha. Its
    // part "Fade.png" finds both BandPanelFade.png and DynamicEQ's plain Fade.png, as the path
    // only has to contain it.
    OVERLAY,         // a fade or shade laid over a panel: a flat translucent veil
    // Coloured by the light ground listed for its path, if there is one, and otherwise by a tint
    // of Colours::cFace. FXUnitBackground finds the regular names; the faces called Faceplate,
    // Front and p2 need rows of their own.
    FACE,            // an effect's front panel, with its title and labels
    // The part "_Rear" finds an effect's first rear and its _02 partner alike. Rear1 and Rear2 of
    // Dimension have no underscore before the word, hence a second row for them.
    REAR,            // an effect's back panel
    // There is no general row for logos, so a new badge needs a row with its name and words. Order
    // counts here too: PitchDoubler_Logo also contains Doubler_Logo, and its row must come first
    // or the badge would lose the word PITCH.
    LOGO,            // the badge of an effect
    // These rows must stay above the push buttons: FXUnitButton_ON also contains Button_ON, and
    // lower down the label would be taken for a pressed button. The same goes for the TQR and
    // SubTs labels.
    RACK_LABEL_ON,   // a rack slot's label plate, its lamp strip lit
    // Lit and dark labels of one effect are separate files with separate numbers, so each gets its
    // own tint of Colours::cPlate. NullFXThumbnail is also drawn this way and has no lit partner.
    RACK_LABEL_OFF,  // the same, the strip dark
    // Dark by default, through Colours::cWindow. Rows that give cPaleWindow turn it into a light
    // display while the kind, and so the drawing, stays the same.
    WINDOW,          // a value window: a dark display sunk in the face
    // Its rows come before those of the plain window, because a name such as TFTControlActive
    // contains TFTControl as well and would otherwise lose its lit border.
    WINDOW_ACTIVE,   // the same, lit around while it holds the surface's rotary
    // Only for the dark displays. The pale AttackRelTFTControlDisabled is a plain WINDOW whose row
    // already gives the dimmed colour, and that row stands above the general TFTControlDisabled
    // one.
    WINDOW_DISABLED, // the same, dimmed
    // Found by overlay.png, whose row stands above NoteControl and FractionControl. These pictures
    // lie in the same folders as the notes, so with the rows the other way round each would become
    // a NOTE.
    FRAME,           // a window's bezel alone, see-through inside
    // Its rows all carry a colour of their own, so FileColour returns that and never reaches its
    // switch for this kind. The key that is out of use is the same kind in cDimmedPaleWindow.
    TAP_KEY,         // a pale display under a dark strip along its top
    // TapButtonActive has to be tried before TapButton, which it contains. TapButtonInActive does
    // not contain TapButtonActive, so between those two rows the order is free.
    TAP_KEY_ACTIVE,  // the same, lit around while it holds the surface's rotary
    // Covers the two large graph backgrounds, the ground behind the needle meter and the five
    // attack boxes of the multiband compressors, all in Colours::cWindow.
    GRAPH,           // a graph's or meter's dark screen with its grid
    // The words come from the row and not from the file name. The test messages bring their own
    // colours, such as 0xff453a for FAILED, while the small labels have 0 and take
    // Colours::cLegend.
    LEGEND,          // a word on a dark window
    // Chosen by folder and not by file name, so a picture added to a NoteControl or
    // FractionControl folder becomes a note without a new row, unless an earlier row matches it.
    NOTE,            // a tap note's fraction on a dark window, lit at its limit
    // The two pictures are only 10 and 12 wide, and the row has no text to draw. Label_Note does
    // not contain "NoteControl/", so the folder rows above leave it alone.
    NOTE_SIGN,       // a note, the sign of the note selectors, on a transparent ground
    // Belongs to the two Label_Fraction pictures, 24 by 26 and 18 by 24. Like the note sign it
    // takes Colours::cLegend, so both signs beside the switch match.
    FRACTION_SIGN,   // a fraction's bar between the places of its figures, the same
    // Coloured by a word in its path or else by Colours::cPlate: Gray_Button_Off becomes 0x7a808a,
    // Listen_Off the plate's 0x40454e.
    BUTTON_UP,       // a push button out, with its legend if it has one
    // The two states of one button may differ in colour as well as in drawing, because each file
    // name is read by itself: VocalShift has a grey button when out and a blue one when pushed in.
    BUTTON_DOWN,     // the same pushed in and lit
    // One row leads here, PageButtonDisabled. It stands above PageButton, which is part of the
    // same name and would show the button as usable.
    BUTTON_DISABLED, // the same out and dimmed
    // Without a colour word in the path the lamp is Colours::cLamp, as for the phaser's LED_On.
    // Flange_Yellow_LED_ON is yellow by its name, and TapLEDOn is red through the word TapLED.
    LED_LIT,
    // Gets the same colour as its lit partner; being dark is left to the drawing. DD_SubTs_LED has
    // no state in its name, so its row must follow LED_ON, or DD_SubTs_LED_ON would be found as
    // unlit.
    LED_UNLIT,
    // SubHarmonic, DeEsser and Dimension use it. The first two call their files LED_ON like
    // ordinary lamps, so their rows name the folder and stand before the general lamp rows.
    SEGMENT_LIT,   // a meter's lamps, which the meter stretches along its bar: lit
    // Its row repeats the colour of the lit one, 0x4cd964 or 0xffcc00. A change has to be made in
    // both rows, or the bar's dark and lit lamps no longer belong together.
    SEGMENT_UNLIT, // the same, dark
    // RS_Rotary and GV_Rotary have no state in their names and are contained in those of their lit
    // bodies and pointers, so their rows come after both of those groups.
    KNOB,          // a round knob with the marks of its travel, on a transparent ground
    // Several spellings lead here, such as Rotary_On, Rotary_ON, RotaryOn and Base_On. A new knob
    // must use one of them or bring a row, placed above the rows for plain knobs.
    KNOB_LIT,      // the same, its marks lit while it holds the surface's rotary
    // Used for DDR_Disabled alone. Its path has no colour word, so it is drawn from
    // Colours::cKnob, the same as an unnamed knob in use.
    KNOB_DISABLED, // the same, dimmed
    // Symphonic_Chorus_Rotary, the two Retro surrounds and Rotary_Grating are pointers too,
    // despite their names. GV_Rotary_Pointer contains GV_Rotary, which is why pointers are tried
    // before knob bodies.
    POINTER,       // a pointer up from the middle, turned by the knob
    // Matched by "Pot/Marks", folder included, and coloured like the pointers. At 60 by 30 it is
    // not square, unlike the 48 by 48 knobs.
    TRAVEL_MARKS,  // the marks of a knob's travel alone, on a transparent ground
    // AffinePointerless contains Pointer, so the row for Pointerless has to come first; otherwise
    // a knob meant to show no pointer would get one.
    BLANK,         // nothing: a knob that shows no pointer
    // Up stands for the first or on state: Vertical_Toggle_On, TriSwitchOne and Select_TOP_ON lead
    // here. Switch_Send does as well, with Switch_Insert as its opposite.
    TOGGLE_UP,
    // Only for switches of three places: Switch3Mid and TriSwitchTwo are its two rows.
    TOGGLE_MIDDLE,
    // The other end of the same switches: Vertical_Toggle_Off, TriSwitchThree and
    // Select_BOTTOM_ON. The position is fixed by the row, as names alone would not say where "off"
    // points.
    TOGGLE_DOWN,
    // For the switches that lie flat, where off is left: Horizontal_Toggle_Off and the Doubler's
    // _SwitchLeft.
    TOGGLE_LEFT,
    // Horizontal_Toggle_On and _SwitchRight. Toggles of all five positions take Colours::cToggle
    // and pay no heed to colour words in the path.
    TOGGLE_RIGHT,
    // PitchDoubler_Fader.png is the one picture of this kind. It has no case in FileColour's
    // switch and so takes the default, Colours::cPlate.
    FADER,          // a fader's slot and cap across a panel
    // Its row, _Fader_Select, comes before _Fader, which the same name contains. Only the drawing
    // tells the two apart, as their colour is the same.
    FADER_SELECTED, // the same, lit around while it holds the surface's rotary
    // One row serves all 63 frames of the Echo meter, so they share Colours::cMeterFace and the
    // needle is the only thing that can differ. The frame's number is in the file name alone.
    METER,          // a frame of a needle meter: its face and the needle at the frame's place
};

struct sKind
{
    // Need not be a whole name: the row fits when the path contains this text, folders included.
    // Of two parts where one contains the other, the longer must stand first, or its row is never
    // reached.
    const char* mPathPart; // a part of the resource path
    // Decides the drawing and, when the row has no colour, also which branch of FileColour's
    // switch gives one.
    eKind mKind;
    // "FLAN-|GER" makes two lines, the first ending in a hyphen. Rows without words hold an empty
    // text and not a null pointer, and new rows should do the same.
    const char* mText; // a legend's, badge's or button's words ('|' breaks a line), or none
    // Comes before any colour word in the path. As 0 means none, pure black cannot be given here;
    // a near black such as 0x010101 can.
    unsigned mColour;  // 0xRRGGBB; 0 for the kind's own, tinted by a colour the path names
};

// A pale display, for the dark figures a panel writes on it, and the same
// dimmed while out of use.
inline constexpr unsigned cPaleWindow = 0xd9d2bc;
// Given to AttackRelTFTControlDisabled and TapButtonInActive. It replaces the pale colour in the
// row, so both keep the ordinary window or key drawing and only their ground is darker.
inline constexpr unsigned cDimmedPaleWindow = 0x8e8a7e;

// First match wins; every picture matches one.
// clang-format off
inline constexpr sKind cKinds[] = {
    // Left to the panels that lay them over their faces.
    {"Fade.png", eKind::OVERLAY, "", 0},
    {"_Shade.png", eKind::OVERLAY, "", 0},
    {"ShadowAlpha", eKind::OVERLAY, "", 0},
    {"FXUnitBackground", eKind::FACE, "", 0},
    {"_Faceplate", eKind::FACE, "", 0},
    {"Dimension/Front", eKind::FACE, "", 0},
    {"TQR1/p", eKind::FACE, "", 0},
    {"_Rear", eKind::REAR, "", 0},
    {"Dimension/Rear", eKind::REAR, "", 0},
    // A logo's words read at a laptop's scale wherever it is shown at its
    // own size: six letters a line at most, three lines.
    {"Symph_Logo", eKind::LOGO, "SYM-|PHONIC", 0},
    {"Chorus_Logo", eKind::LOGO, "CHORUS", 0},
    {"Flanger_Logo", eKind::LOGO, "FLAN-|GER", 0},
    {"Phaser_Logo", eKind::LOGO, "PHASER", 0},
    {"SubHarmonic_Logo", eKind::LOGO, "SUB|HAR-|MONIC", 0},
    {"GatedVerb_Logo", eKind::LOGO, "GATED|VERB", 0},
    {"VocalShift_Logo", eKind::LOGO, "VOCAL|SHIFT", 0},
    {"PitchDoubler_Logo", eKind::LOGO, "PITCH|DOUB-|LER", 0},
    {"RotarySpeaker_Logo", eKind::LOGO, "ROTA-|TOR", 0},
    {"DeEsser_Logo", eKind::LOGO, "DE-|ESSER", 0},
    {"MultiBCompThree_Logo", eKind::LOGO, "MB|COMP|THREE", 0},
    {"MultiBCompFour_Logo", eKind::LOGO, "MB|COMP|FOUR", 0},
    {"DynamicEQ_Logo", eKind::LOGO, "DYNA-|MIC|EQ4", 0},
    {"Transient_Logo", eKind::LOGO, "TRAN-|SIENT", 0},
    {"BeatDelay_Logo", eKind::LOGO, "TAP|DELAY", 0},
    {"BucketBrigade_Logo", eKind::LOGO, "BUCKET|BRI-|GADE", 0},
    {"Echo_Logo", eKind::LOGO, "ECHO", 0},
    {"Null_Logo", eKind::LOGO, "EMPTY", 0},
    {"TQR_Logo", eKind::LOGO, "TQR", 0},
    {"Dimension_Logo", eKind::LOGO, "DIMEN-|SION", 0},
    {"Doubler_Logo", eKind::LOGO, "DOUB-|LER", 0},
    {"FXUnitButton_ON", eKind::RACK_LABEL_ON, "", 0},
    {"FXUnitButton_OFF", eKind::RACK_LABEL_OFF, "", 0},
    {"_ON_But", eKind::RACK_LABEL_ON, "", 0},
    {"_OFF_But", eKind::RACK_LABEL_OFF, "", 0},
    {"TQR_Button_ON", eKind::RACK_LABEL_ON, "", 0},
    {"TQR_Button_OFF", eKind::RACK_LABEL_OFF, "", 0},
    {"SubTs_Button_ON", eKind::RACK_LABEL_ON, "", 0},
    {"SubTs_Button_OFF", eKind::RACK_LABEL_OFF, "", 0},
    {"Null_ON", eKind::RACK_LABEL_ON, "", 0},
    {"Null_OFF", eKind::RACK_LABEL_OFF, "", 0},
    {"NullFXThumbnail", eKind::RACK_LABEL_OFF, "", 0},
    {"SDRAM_ON", eKind::RACK_LABEL_ON, "", 0},
    {"SDRAM_OFF", eKind::RACK_LABEL_OFF, "", 0},
    {"Running_Message", eKind::LEGEND, "RUNNING", 0x4cd964},
    {"Passed_Message", eKind::LEGEND, "PASSED", 0x4cd964},
    {"Finished_Message", eKind::LEGEND, "FINISHED", 0x5ac8fa},
    {"Failed_Message", eKind::LEGEND, "FAILED", 0xff453a},
    {"Blank_Message", eKind::WINDOW, "", 0},
    // The rack slots' number keys, which carry the number in black.
    {"Number_ON", eKind::BUTTON_DOWN, "", 0x78c8f0},
    {"Number_OFF", eKind::BUTTON_UP, "", 0xc8ccd2},
    {"DarkBackgroundActive", eKind::WINDOW_ACTIVE, "", 0},
    {"DarkBackgroundDisabled", eKind::WINDOW_DISABLED, "", 0},
    {"DarkBackground", eKind::WINDOW, "", 0},
    // The dynamic EQ and the multiband compressors write their values in
    // black: their value boxes are pale displays.
    {"FXIMBCompDynEQ/MultiBandCompressor/AttackRelTFTControlDisabled", eKind::WINDOW, "", cDimmedPaleWindow},
    {"FXIMBCompDynEQ/MultiBandCompressor/AttackRelTFTControlActive", eKind::WINDOW_ACTIVE, "", cPaleWindow},
    {"FXIMBCompDynEQ/MultiBandCompressor/AttackRelTFTControl", eKind::WINDOW, "", cPaleWindow},
    {"FXIMBCompDynEQ/MultiBandCompressor/FrequencyTFTControlActive", eKind::WINDOW_ACTIVE, "", cPaleWindow},
    {"FXIMBCompDynEQ/MultiBandCompressor/FrequencyTFTControl", eKind::WINDOW, "", cPaleWindow},
    {"FXIMBCompDynEQ/MultiBandCompressor/SmallTFTControlActive", eKind::WINDOW_ACTIVE, "", cPaleWindow},
    {"FXIMBCompDynEQ/MultiBandCompressor/SmallTFTControl", eKind::WINDOW, "", cPaleWindow},
    {"FXIMBCompDynEQ/MultiBandCompressor/ThresholdTFTControlActive", eKind::WINDOW_ACTIVE, "", cPaleWindow},
    {"FXIMBCompDynEQ/MultiBandCompressor/ThresholdTFTControl", eKind::WINDOW, "", cPaleWindow},
    {"FXIMBCompDynEQ/MultiBandCompressor/TrimTFTControlActive", eKind::WINDOW_ACTIVE, "", cPaleWindow},
    {"FXIMBCompDynEQ/MultiBandCompressor/TrimTFTControl", eKind::WINDOW, "", cPaleWindow},
    {"FXIMBCompDynEQ/DynamicEQ/TFTControlActive", eKind::WINDOW_ACTIVE, "", cPaleWindow},
    {"FXIMBCompDynEQ/DynamicEQ/TFTControl", eKind::WINDOW, "", cPaleWindow},
    {"FXIMBCompDynEQ/DynamicEQ/Small/TFTControlActive", eKind::WINDOW_ACTIVE, "", cPaleWindow},
    {"FXIMBCompDynEQ/DynamicEQ/Small/TFTControl", eKind::WINDOW, "", cPaleWindow},
    {"FXIMBCompDynEQ/DynamicEQ/Square/TFTControlActive", eKind::WINDOW_ACTIVE, "", cPaleWindow},
    {"FXIMBCompDynEQ/DynamicEQ/Square/TFTControl", eKind::WINDOW, "", cPaleWindow},
    {"TFTControlActive", eKind::WINDOW_ACTIVE, "", 0},
    {"TFTControlDisabled", eKind::WINDOW_DISABLED, "", 0},
    {"TFTControl", eKind::WINDOW, "", 0},
    {"ScreenOn", eKind::WINDOW_ACTIVE, "", 0},
    {"ScreenOff", eKind::WINDOW, "", 0},
    {"/Screen.png", eKind::WINDOW, "", 0},
    // The linked delays write their tap times in dark figures on their tap
    // keys, and their input's light name across the keys' tops.
    {"TapButtonInActive", eKind::TAP_KEY, "", cDimmedPaleWindow},
    {"TapButtonActive", eKind::TAP_KEY_ACTIVE, "", cPaleWindow},
    {"TapButton", eKind::TAP_KEY, "", cPaleWindow},
    {"PageNameSpacer", eKind::WINDOW, "", 0},
    {"SpereationActive", eKind::WINDOW_ACTIVE, "", 0},
    {"Pot/Marks", eKind::TRAVEL_MARKS, "", 0},
    {"overlay.png", eKind::FRAME, "", 0},
    {"NoteControl/", eKind::NOTE, "", 0},
    {"FractionControl/", eKind::NOTE, "", 0},
    {"Label_TAP", eKind::LEGEND, "TAP", 0},
    {"Label_R_TAP", eKind::LEGEND, "R TAP", 0},
    {"Label_L_TAP", eKind::LEGEND, "L TAP", 0},
    {"Label_R.", eKind::LEGEND, "R", 0},
    {"Label_L.", eKind::LEGEND, "L", 0},
    // The signs beside the note mode switch, in places too narrow for a word.
    {"Label_Note", eKind::NOTE_SIGN, "", 0},
    {"Label_Fraction", eKind::FRACTION_SIGN, "", 0},
    {"Label_ms", eKind::LEGEND, "MS", 0},
    {"Label_BPM", eKind::LEGEND, "BPM", 0},
    {"VUMeter/VUMeter_", eKind::METER, "", 0},
    {"VUCompoundBackground", eKind::GRAPH, "", 0},
    {"GraphBackground", eKind::GRAPH, "", 0},
    {"AttackBox", eKind::GRAPH, "", 0},
    {"_Fader_Select", eKind::FADER_SELECTED, "", 0},
    {"_Fader", eKind::FADER, "", 0},
    // Knobs: the pictures that turn (pointers, and the surrounds and grating
    // that stand for them) first, then the bodies lit, dimmed and out.
    {"Pointerless", eKind::BLANK, "", 0},
    {"Pointer", eKind::POINTER, "", 0},
    {"Symphonic_Chorus_Rotary", eKind::POINTER, "", 0},
    {"_Surround", eKind::POINTER, "", 0},
    {"Rotary_Grating", eKind::POINTER, "", 0},
    {"DDR_Disabled", eKind::KNOB_DISABLED, "", 0},
    {"Rotary_On", eKind::KNOB_LIT, "", 0},
    {"Rotary_ON", eKind::KNOB_LIT, "", 0},
    {"RotaryOn", eKind::KNOB_LIT, "", 0},
    {"Encoder_On", eKind::KNOB_LIT, "", 0},
    {"Base_On", eKind::KNOB_LIT, "", 0},
    {"POT_ON", eKind::KNOB_LIT, "", 0},
    {"Doubler_Red_ON", eKind::KNOB_LIT, "", 0},
    {"Doubler_Blue_ON", eKind::KNOB_LIT, "", 0},
    {"Rotary_Off", eKind::KNOB, "", 0},
    {"RotaryOff", eKind::KNOB, "", 0},
    {"Encoder_Off", eKind::KNOB, "", 0},
    {"Base_Off", eKind::KNOB, "", 0},
    {"_Base.png", eKind::KNOB, "", 0},
    {"POT_OFF", eKind::KNOB, "", 0},
    {"RS_Rotary", eKind::KNOB, "", 0},
    {"GV_Rotary", eKind::KNOB, "", 0},
    {"_Red_Rotary", eKind::KNOB, "", 0},
    {"_Blue_Rotary", eKind::KNOB, "", 0},
    // Lamps; the meters' bars of lamps first.
    {"SubHarmonic/LED_ON", eKind::SEGMENT_LIT, "", 0x4cd964},
    {"SubHarmonic/LED_OFF", eKind::SEGMENT_UNLIT, "", 0x4cd964},
    {"DeEsser/LED_ON", eKind::SEGMENT_LIT, "", 0xffcc00},
    {"DeEsser/LED_OFF", eKind::SEGMENT_UNLIT, "", 0xffcc00},
    {"LED_ON", eKind::LED_LIT, "", 0},
    {"LED_On", eKind::LED_LIT, "", 0},
    {"LEDOn", eKind::LED_LIT, "", 0},
    {"LED_OFF", eKind::LED_UNLIT, "", 0},
    {"LED_Off", eKind::LED_UNLIT, "", 0},
    {"LEDOff", eKind::LED_UNLIT, "", 0},
    {"SubTs_LED", eKind::LED_UNLIT, "", 0},
    {"Led_Yellow_On", eKind::LED_LIT, "", 0},
    {"Led_Red_On", eKind::LED_LIT, "", 0},
    {"Led_Red_Off", eKind::LED_UNLIT, "", 0},
    {"Led_Orange_On", eKind::LED_LIT, "", 0},
    {"Led_Green_On", eKind::LED_LIT, "", 0},
    {"Led_Green_Off", eKind::LED_UNLIT, "", 0},
    {"Meter_on", eKind::SEGMENT_LIT, "", 0x4cd964},
    {"Meter_off", eKind::SEGMENT_UNLIT, "", 0x4cd964},
    // Toggles and selectors.
    {"Toggle_Switch_Up", eKind::TOGGLE_UP, "", 0},
    {"Toggle_Switch_Down", eKind::TOGGLE_DOWN, "", 0},
    {"Vertical_Toggle_On", eKind::TOGGLE_UP, "", 0},
    {"Vertical_Toggle_Off", eKind::TOGGLE_DOWN, "", 0},
    {"Horizontal_Toggle_On", eKind::TOGGLE_RIGHT, "", 0},
    {"Horizontal_Toggle_Off", eKind::TOGGLE_LEFT, "", 0},
    {"Switch3Up", eKind::TOGGLE_UP, "", 0},
    {"Switch3Mid", eKind::TOGGLE_MIDDLE, "", 0},
    {"Switch3Down", eKind::TOGGLE_DOWN, "", 0},
    {"Switch2Up", eKind::TOGGLE_UP, "", 0},
    {"Switch2Down", eKind::TOGGLE_DOWN, "", 0},
    {"SwitchVerticalUp", eKind::TOGGLE_UP, "", 0},
    {"SwitchVerticalDown", eKind::TOGGLE_DOWN, "", 0},
    {"TriSwitchOne", eKind::TOGGLE_UP, "", 0},
    {"TriSwitchTwo", eKind::TOGGLE_MIDDLE, "", 0},
    {"TriSwitchThree", eKind::TOGGLE_DOWN, "", 0},
    {"_SwitchLeft", eKind::TOGGLE_LEFT, "", 0},
    {"_SwitchRight", eKind::TOGGLE_RIGHT, "", 0},
    {"Select_TOP_ON", eKind::TOGGLE_UP, "", 0},
    {"Select_BOTTOM_ON", eKind::TOGGLE_DOWN, "", 0},
    {"Switch_Send", eKind::TOGGLE_UP, "", 0},
    {"Switch_Insert", eKind::TOGGLE_DOWN, "", 0},
    // Push buttons, down before up where one name holds the other.
    {"Switch_Yellow_Up", eKind::BUTTON_UP, "", 0},
    {"Switch_Yellow_Down", eKind::BUTTON_DOWN, "", 0},
    {"Switch_Green_Up", eKind::BUTTON_UP, "", 0},
    {"Switch_Green_Down", eKind::BUTTON_DOWN, "", 0},
    {"GV_Switch_UP", eKind::BUTTON_UP, "", 0},
    {"GV_Switch_Down", eKind::BUTTON_DOWN, "", 0},
    {"Switch50", eKind::BUTTON_UP, "50", 0},
    {"Switch60", eKind::BUTTON_UP, "60", 0},
    {"SwitchOn", eKind::BUTTON_DOWN, "", 0},
    {"SwitchOff", eKind::BUTTON_UP, "", 0},
    {"/Split.png", eKind::BUTTON_UP, "SPLIT", 0},
    {"/Mono.png", eKind::BUTTON_UP, "MONO", 0},
    {"/Above.png", eKind::BUTTON_UP, "ABOVE", 0},
    {"/Below.png", eKind::BUTTON_UP, "BELOW", 0},
    {"Button_Off_on", eKind::BUTTON_DOWN, "OFF", 0},
    {"Button_Off_off", eKind::BUTTON_UP, "OFF", 0},
    {"Button_1_on", eKind::BUTTON_DOWN, "1", 0},
    {"Button_1_off", eKind::BUTTON_UP, "1", 0},
    {"Button_2_on", eKind::BUTTON_DOWN, "2", 0},
    {"Button_2_off", eKind::BUTTON_UP, "2", 0},
    {"Button_3_on", eKind::BUTTON_DOWN, "3", 0},
    {"Button_3_off", eKind::BUTTON_UP, "3", 0},
    {"Button_4_on", eKind::BUTTON_DOWN, "4", 0},
    {"Button_4_off", eKind::BUTTON_UP, "4", 0},
    {"/E_on", eKind::BUTTON_DOWN, "E", 0},
    {"/E_off", eKind::BUTTON_UP, "E", 0},
    // The multiband compressors' band keys carry their names: nothing else
    // names them in the packed band columns.
    {"MultiBCompPFLButtonOn", eKind::BUTTON_DOWN, "PFL", 0},
    {"MultiBCompPFLButtonOff", eKind::BUTTON_UP, "PFL", 0},
    {"MultiBCompInButtonOn", eKind::BUTTON_DOWN, "IN", 0},
    {"MultiBCompInButtonOff", eKind::BUTTON_UP, "IN", 0},
    {"MultiBandCompressor/LinkButtonOn", eKind::BUTTON_DOWN, "LINK", 0},
    {"MultiBandCompressor/LinkButtonOff", eKind::BUTTON_UP, "LINK", 0},
    {"RelativeButtonOn", eKind::BUTTON_DOWN, "REL", 0},
    {"RelativeButtonOff", eKind::BUTTON_UP, "REL", 0},
    {"Listen_On", eKind::BUTTON_DOWN, "", 0},
    {"Listen_Off", eKind::BUTTON_UP, "", 0},
    {"PageButtonActive", eKind::BUTTON_DOWN, "", 0},
    {"PageButtonDisabled", eKind::BUTTON_DISABLED, "", 0},
    {"PageButton", eKind::BUTTON_UP, "", 0},
    {"ExpertButton", eKind::BUTTON_UP, "", 0},
    {"RedButton", eKind::BUTTON_DOWN, "", 0},
    {"GreenButton", eKind::BUTTON_DOWN, "", 0},
    {"GreyButton", eKind::BUTTON_UP, "", 0},
    {"Button_On", eKind::BUTTON_DOWN, "", 0},
    {"Button_ON", eKind::BUTTON_DOWN, "", 0},
    {"ButtonOn", eKind::BUTTON_DOWN, "", 0},
    {"ButtonDown", eKind::BUTTON_DOWN, "", 0},
    {"Button_Off", eKind::BUTTON_UP, "", 0},
    {"Button_OFF", eKind::BUTTON_UP, "", 0},
    {"ButtonOff", eKind::BUTTON_UP, "", 0},
    {"ButtonUp", eKind::BUTTON_UP, "", 0},
};
// clang-format on

// The light strips on the faces whose panels write their input's and
// program's names in dark text, and on the rears whose panels write their
// source's name in dark text (its captions in light text), where those
// names stand, in design units. The phaser writes them in thin red
// segments, which read only on a dark display window.
inline constexpr QRgb cNamePlateColour = 0xe6dfc8;
// Set in the phaser's row only. Rows that leave the third value out get cNamePlateColour from the
// member's default.
inline constexpr QRgb cSegmentWindowColour = 0x0a0a0a;
// An aggregate with a default for its last member, so a row may be written with two values or with
// three. A new member belongs at the end, or the existing rows would fill the wrong ones.
struct sNamePlate
{
    // Repeats a path from cFiles as text. Nothing here ties the two together, so a misspelt or
    // renamed path compiles and leaves the plate without its panel.
    const char* mFace; // the face's path below ":/"
    // QRect takes x, y, width and height: {10, 79, 290, 21} covers columns 10 to 299 and rows 79
    // to 99. The third and fourth numbers are not a second corner.
    QRect mPlace;
    // Written without an alpha byte, like the other colours here; it becomes opaque when a QColor
    // is made from it.
    QRgb mColour = cNamePlateColour;
};
// Where a rear shows its source's name.
inline constexpr QRect cRearNamePlace(18, 82, 176, 30);
// All places lie inside the 790 by 272 of these pictures: the widest reach is 485 + 220 = 705 and
// the lowest 206 + 45 = 251. Both rears of an effect are listed, with the same place, so the name
// does not jump when one replaces the other.
inline constexpr sNamePlate cNamePlates[] = {
    {"FXImages/TQR1/p2.png", {10, 79, 290, 21}},
    {"FXIModulator/Modulator/Symph/ModulatorSymphFXUnitBackground.png", {485, 206, 220, 36}},
    {"FXImages/VocalShift/VocalShiftFXUnitBackground.png", {539, 21, 134, 48}},
    {"FXImages/PitchDoubler/PitchDoublerFXUnitBackground.png", {338, 206, 115, 45}},
    {"FXIModulator/Modulator/Phaser/ModulatorPhaserFXUnitBackground.png", {24, 106, 140, 62}, cSegmentWindowColour},
    {"FXImages/TQR1/TQR_Rear_04.png", cRearNamePlace},
    {"FXImages/TQR1/TQR_Rear_04_02.png", cRearNamePlace},
    {"FXIModulator/Modulator/Symph/ModulatorSymph_Rear.png", cRearNamePlace},
    {"FXIModulator/Modulator/Symph/ModulatorSymph_Rear_02.png", cRearNamePlace},
    {"FXImages/VocalShift/VocalShift_Rear.png", cRearNamePlace},
    {"FXImages/VocalShift/VocalShift_Rear_02.png", cRearNamePlace},
    {"FXImages/PitchDoubler/PitchDoubler_Rear.png", cRearNamePlace},
    {"FXImages/PitchDoubler/PitchDoubler_Rear_02.png", cRearNamePlace},
    {"FXImages/DeEsser/DeEsser_Rear.png", cRearNamePlace},
    {"FXImages/DeEsser/DeEsser_Rear_02.png", cRearNamePlace},
    {"FXIDistTrans/TransientDesigner/Transient_Rear.png", cRearNamePlace},
    {"FXIDistTrans/TransientDesigner/Transient_Rear_02.png", cRearNamePlace},
    {"FXIEchoAndDelay/BeatDelay/BeatDelay_Rear.png", cRearNamePlace},
    {"FXIEchoAndDelay/BeatDelay/BeatDelay_Rear_02.png", cRearNamePlace},
};

// The kind of file n; null for a file no kind names, which the writer
// refuses.
inline const sKind* FindKind(int file)
{
    // The range is checked before the path is read, so the -1 of FileIndex can be passed straight
    // in and gives null. A caller cannot tell such a number from a file that no row names.
    return file < 0 || file >= cFileCount ? nullptr : StandInPictures::KindOf(cKinds, cFiles[file].mPath);
}

// The colours of the skin's kinds and those a file's name gives.
namespace Colours
{
// 58, 63 and 71 in decimal, the base that FileColour tints for faces without a light ground. After
// the tint the red lies between 51 and 65, so every such face stays a dark grey.
inline constexpr QRgb cFace = 0x3a3f47;
// A little darker than the faces: its red of 46 ends between 41 and 55 after the tint. The two
// ranges overlap, so a rear is not certain to be darker than each face.
inline constexpr QRgb cRear = 0x2e3238;
// Used in two ways: tinted for logos and rack labels, and as it is for buttons and faders whose
// path names no colour. A change here shows in both.
inline constexpr QRgb cPlate = 0x40454e;
// The ground of dark windows, bezels and graphs. It takes no tint, so these look the same on all
// panels.
inline constexpr QRgb cWindow = 0x14171b;
// For knobs whose path has no colour word, such as Phaser_Rotary_Off. DeEsser's Black_Rotary_Off
// takes 0x1e2024 from its name instead.
inline constexpr QRgb cKnob = 0x3c4047;
// Nearly white, to stand out on the dark knobs. The travel marks take it too, and so does BLANK,
// where no drawing shows it.
inline constexpr QRgb cPointer = 0xf0f0f0;
// The same value is written out in several rows of cKinds, for segments and for two test messages.
// Those do not refer to this name, so changing it here alone makes the lamps differ from them.
inline constexpr QRgb cLamp = 0x4cd964;
// The light text colour for legends, notes and the two signs. The test messages do not use it, as
// their rows bring colours of their own.
inline constexpr QRgb cLegend = 0xe6e8ea;
// A light ground of 238, 227 and 194, used unchanged by all needle frames, so the face does not
// flicker as one frame follows another.
inline constexpr QRgb cMeterFace = 0xeee3c2;
// Shared by all toggle positions, so that a switch changes only its place and not its shade when
// it is thrown.
inline constexpr QRgb cToggle = 0xb8bec6;
} // namespace Colours

// The colour a word of the path names (the knobs' caps, the lamps, the
// buttons), or 0.
inline QRgb NamedColour(const char* path)
{
    // Tried from the top, and the first word found decides, so a path with two of these words gets
    // the colour that stands higher. Both spellings of grey are listed because the file names use
    // both.
    const struct
    {
        // Compared with regard to capitals: "Led_Red_On" contains Red, whereas "TapLEDOn" has only
        // capital letters there and needs its own entry.
        const char* mWord;
        // Must not be 0, which the caller reads as no colour. Black is therefore a very dark grey,
        // 0x1e2024.
        QRgb mColour;
    } words[] = {{"Red", 0xff3b30},    {"Green", 0x34c759}, {"Yellow", 0xffcc00},
                 {"Orange", 0xff9500}, {"Blue", 0x2f7fd8},  {"Grey", 0x7a808a},
                 {"Gray", 0x7a808a},   {"Black", 0x1e2024}, {"TapLED", 0xff3b30}};
    // Wraps the characters without copying them. The whole path is searched, so a folder whose
    // name held one of these words would colour all the pictures inside it.
    const QLatin1String name(path);
    // Red_Rotary_Off and Red_Rotary_On both end at 0xff3b30: the word says nothing about the
    // state, which only the kind knows.
    for (const auto& word : words)
        if (name.contains(QLatin1String(word.mWord)))
            return word.mColour;
    // The usual outcome for faces, windows and legends; FileColour then falls back on the colour
    // of the kind.
    return 0;
}

// File n's colour: a fade or shade a translucent veil of its own colour of
// the grid that tells the pictures apart; a face whose panel writes its
// names in dark text stands on the light ground its face names; every other
// file takes its kind's colour, or the colour its name gives, and a face or
// rear a tint of its own from the grid, so that no two effects' panels look
// alike.
inline QColor FileColour(int index)
{
    // An invalid QColor, which isValid tells from real black. The -1 of FileIndex ends here,
    // before the array is read.
    if (index < 0 || index >= cFileCount)
        return QColor();
    // Valid from here on, since the number has been checked. It points to a literal in cFiles, so
    // it never dangles.
    const char* path = cFiles[index].mPath;
    // Looked at before the kind, so a face listed there keeps its light ground and gets neither
    // the row's colour nor a tint. Both sides are wrapped because comparing the bare pointers
    // would compare addresses and not the text.
    for (const FXPanelFaces::sGround& ground : FXPanelFaces::cLightGrounds)
        if (QLatin1String(ground.mBackground) == QLatin1String(path))
            return QColor(ground.mColour);
    // May be null for a file that no row names, so each use below either checks it or comes after
    // the check.
    const sKind* kind = FindKind(index);
    // Settled ahead of the row's colour and the switch, because a veil is the only result here
    // that is not opaque.
    if (kind != nullptr && kind->mKind == eKind::OVERLAY)
    {
        // A dark veil of the file's own hue, three fifths opaque, laid over
        // the controls switched out, which show through it dimmed: figures
        // of fives, which a premultiplied copy keeps exactly.
        const QColor own = StandInPictures::GridColour(index);
        // A red of 200 gives 5 * (200 / 25) = 40; the most is 50, for 250 and above, and anything
        // under 25 gives 0. Alpha 153 is three fifths of 255, so premultiplied the 40 becomes
        // exactly 24 and comes back as 40.
        return QColor(5 * (own.red() / 25), 5 * (own.green() / 25), 5 * (own.blue() / 25), 153);
    }
    // Without a kind there is no base to tint, so the plain grid colour of the number is used.
    // Everything after this line can rely on a kind.
    if (kind == nullptr)
        return StandInPictures::GridColour(index);
    // A row's colour ends the search: Number_ON is 0x78c8f0 whatever its path says. QColor made
    // from a QRgb ignores the top byte and is opaque, so 0xRRGGBB needs no alpha.
    if (kind->mColour != 0)
        return QColor(static_cast<QRgb>(kind->mColour));
    // Read once for the knobs, the lamps and the default branch. The other branches leave it
    // unused, so a colour word has no effect on windows, faces or toggles.
    const QRgb named = NamedColour(path);
    // Keeps the base's character and adds a trace of the picture's grid colour. It holds the
    // number by value and is called for at most one branch.
    const auto tinted = [index](QRgb base) {
        // Depends on the number alone, so the same file gets the same tint in each run as long as
        // the list's order is kept.
        const QColor grid = StandInPictures::GridColour(index);
        const QColor own(base);
        // Five parts of the base to one part of the grid, in whole numbers. Both inputs lie within
        // 0 to 255, so the result does too and needs no clamping.
        const auto mix = [](int a, int b) { return (a * 5 + b) / 6; };
        // The grid part is first squeezed from 0 to 255 into 20 to 105, near the dark bases. With
        // cFace's red of 58 and a grid red of 200: 200 / 3 + 20 = 86, and (58 * 5 + 86) / 6 = 62.
        return QColor(mix(own.red(), grid.red() / 3 + 20), mix(own.green(), grid.green() / 3 + 20),
                      mix(own.blue(), grid.blue() / 3 + 20));
    };
    // Here the row has no colour of its own and is not a veil. The kinds without a case go to the
    // default, so a newly added kind quietly gets a button's colours until it is given a case.
    switch (kind->mKind)
    {
    // Only faces without a light ground arrive here; the others have already returned.
    case eKind::FACE:
        return tinted(Colours::cFace);
    // Light grounds are matched by path alone, so a rear listed there would also have returned
    // earlier and not reach this tint.
    case eKind::REAR:
        return tinted(Colours::cRear);
    // One base for all three, so a rack label and the badge of an effect look related. They are
    // still not identical, as each file has a number of its own.
    case eKind::LOGO:
    case eKind::RACK_LABEL_ON:
    case eKind::RACK_LABEL_OFF:
        return tinted(Colours::cPlate);
    // The pale displays do not come this far, because their rows carry a colour. Active and
    // disabled windows start from the same ground as the plain one, and only the drawing sets them
    // apart.
    case eKind::WINDOW:
    case eKind::WINDOW_ACTIVE:
    case eKind::WINDOW_DISABLED:
    case eKind::FRAME:
    case eKind::GRAPH:
        return QColor(Colours::cWindow);
    // For a legend this is reached only by the small labels such as TAP and BPM; a test message
    // has returned with its row's colour.
    case eKind::LEGEND:
    case eKind::NOTE:
    case eKind::NOTE_SIGN:
    case eKind::FRACTION_SIGN:
        return QColor(Colours::cLegend);
    // BLANK stands here only so that it has a definite colour; nothing is drawn with it.
    case eKind::POINTER:
    case eKind::TRAVEL_MARKS:
    case eKind::BLANK:
        return QColor(Colours::cPointer);
    // Body, lit body and dimmed body read the same word in the same way, so a red knob stays red
    // in each state for which its file says Red.
    case eKind::KNOB:
    case eKind::KNOB_LIT:
    case eKind::KNOB_DISABLED:
        return QColor(named != 0 ? named : Colours::cKnob);
    // Lit and unlit return the same colour on purpose of pairing: a lamp is described by one
    // colour, and the drawing makes the dark version of it.
    case eKind::LED_LIT:
    case eKind::LED_UNLIT:
    case eKind::SEGMENT_LIT:
    case eKind::SEGMENT_UNLIT:
        return QColor(named != 0 ? named : Colours::cLamp);
    // The position has no bearing on the colour, and neither has a colour word in the path.
    case eKind::TOGGLE_UP:
    case eKind::TOGGLE_MIDDLE:
    case eKind::TOGGLE_DOWN:
    case eKind::TOGGLE_LEFT:
    case eKind::TOGGLE_RIGHT:
        return QColor(Colours::cToggle);
    // Not tinted, although each frame has its own number: a tint would change from frame to frame
    // as the needle moves.
    case eKind::METER:
        return QColor(Colours::cMeterFace);
    // Buttons and faders end here. DynEQRedButton becomes 0xff3b30 through its name, while
    // ReleaseButtonUp and the faders stay at the plate's colour.
    default:
        return QColor(named != 0 ? named : Colours::cPlate);
    }
}
// The file's index by its path (with or without ":/"); -1 for none.
inline int FileIndex(const char* path)
{
    // A straight way from a path to the number that FindKind and FileColour expect. The -1 needs
    // no check in between: FindKind answers it with null and FileColour with an invalid colour.
    return StandInPictures::IndexOf(cFiles, path);
}
} // namespace FXImageFiles
