/*
 * Describes the picture set as data: macro lists whose rows name a getter and the files and
 * numbers behind it. The class expands the lists twice, once into public getter declarations and
 * once into private slots named after the getters. The .cpp expands them again into getter bodies
 * and, for the sets held by pointer, into deletes, so one row keeps declaration, storage, loading
 * and release in step. What does not fit a row is declared by hand next to them: a few special
 * sets, the lookups by unit type, and SharedPixmap with its table of pixmaps.
 */
#pragma once

// The catalogue of every picture the FX panels draw: each effect's
// faceplate, logo, back-panel backgrounds and rack-slot buttons, and the
// image sets of the knobs, switches, LEDs, meters, value boxes and tap-note
// selectors on its panel; one getter per picture or set, plus three that
// pick a logo or button picture by unit type. A getter reads its files on
// its first call and keeps what it made: pictures come back as implicitly
// shared copies (a picture whose file is missing is tried again at the next
// call), sets by pointer, owned here until the catalogue goes (a set is
// built once, whatever its files gave). Nothing is scaled.
//
// GUI thread only (the getters assert it), except GetFXUnitLogo, which any
// thread may call while it holds cUIManagerHolder::ImageCachesLock (so the
// catalogue is not deleted under it); the pictures are filled in under the
// catalogue's own lock. The UI manager
// holder owns the one catalogue and makes it anew whenever the touch screen
// is rebuilt, while no panel exists; widgets keep the sets they were given,
// so none may outlive the catalogue.

#include "ZEMCommon/TouchScreen/FXUnits/FXUnitTypes.h"

#include <QHash>
#include <QImage>
#include <QPixmap>

// Declarations are enough here because the class only stores and returns pointers to these types.
// That keeps the widget headers out of each file that includes the catalogue; code that looks
// inside a set has to include the header of its widget, as the .cpp does.
class cFXTapNoteWidgetImages;
class cSwitchImages;
class sMultiLEDImages;
class sPulsingLEDImages;
class sVUMeterImages;
struct sAffinePotImages;
struct sLEDImages;
struct sMeterWidgetImages;
struct sValueWidgetImages;

// P(getter, file); K(getter, base off, base on, disabled, pointer, steps,
// pointer angle, margin x, margin y, degrees per step); S(getter, states,
// disabled file or nullptr, then up and down file of each state);
// V(getter, normal, active, disabled); M, L and PL(getter, off, on) for
// meters, LEDs and pulsing LEDs; T(getter, folder) for tap-note sets.
#define FX_FOLDER_NULL ":/FXImages/Null/"
// The folders are macros and not constants because the rows rely on the compiler joining
// neighbouring string literals: FX_FOLDER_TQR "TQR_Logo.png" becomes
// ":/FXImages/TQR1/TQR_Logo.png". The closing slash belongs to the macro; without it, folder and
// file name would run together. The leading ":/" makes Qt look in the compiled-in resources
// instead of on the disk.
#define FX_FOLDER_TQR ":/FXImages/TQR1/"
// Resource paths are matched by their exact text, upper and lower case included. A misspelt file
// name still compiles and shows up only at run time, as a null picture from the getter, so a new
// row is worth checking on screen.
#define FX_FOLDER_SUB ":/FXImages/SubHarmonic/"
// Besides the files named in the lists, this folder supplies the two switch bodies and the two LED
// pictures from which GetGatedVerbSwitch paints its pictures. Those four names appear only in the
// .cpp.
#define FX_FOLDER_GV ":/FXImages/GatedVerb/"
// This unit has label texts for its button but neither a logo nor back panels in the lists, so the
// type table gives its "on" label text as the logo. Its three value-box pictures are rows of the
// picture list, each with a getter of its own, and not one row of the value-box list.
#define FX_FOLDER_V3 ":/FXImages/FXVersion3/"
#define FX_FOLDER_VS ":/FXImages/VocalShift/"
// Next to the usual faceplate, logo and button pictures, the fader and shade pictures of this unit
// are plain rows of the picture list, so they come back as single images and not as a widget's
// set.
#define FX_FOLDER_PD ":/FXImages/PitchDoubler/"
#define FX_FOLDER_RS ":/FXImages/RotarySpeaker/"
#define FX_FOLDER_DE ":/FXImages/DeEsser/"
// Three positions of the type table use the logo and buttons from this folder, so a changed file
// here shows on all three unit types. The folder also holds a second faceplate, for
// GetStereoDelayFXUnitBackground, which has no logo or buttons of its own in the lists.
#define FX_FOLDER_DD ":/FXIDigitalDelay/DigitalDelay/"
// The modulators share one resource root and have a subfolder each. Some file names occur in more
// than one of them, such as AffinePointer.png for both the flanger and the phaser, so only the
// folder macro tells these apart.
#define FX_FOLDER_SYMPH ":/FXIModulator/Modulator/Symph/"
// Most files here carry an "ADT" name while the getters say Doubler, so search by the row and not
// by the getter's name when looking for a file.
#define FX_FOLDER_DOUBLER ":/FXIModulator/Modulator/Doubler/"
#define FX_FOLDER_CHORUS ":/FXIModulator/Modulator/Chorus/"
#define FX_FOLDER_FLANGER ":/FXIModulator/Modulator/Flanger/"
#define FX_FOLDER_PHASER ":/FXIModulator/Modulator/Phaser/"
// The four test folders repeat the same file names, for example SDRAM_Logo.png and
// SDRAM_Passed_Message.png. A row copied from one version to the next therefore needs its folder
// macro changed in each file argument: one left as it was still loads without complaint, but from
// the other version's folder.
#define FX_FOLDER_SDRAM ":/FXISDRAMTest/SDRAMTest/"
#define FX_FOLDER_SDRAM2 ":/FXISDRAMTest/SDRAMTestV2/"
#define FX_FOLDER_SDRAM3 ":/FXISDRAMTest/SDRAMTestV3/"
#define FX_FOLDER_SDRAM4 ":/FXISDRAMTest/SDRAMTestV4/"
// Holds the pictures of both the three-band and the four-band unit. Their own logos, back panels,
// buttons and faceplates are told apart by the file name's prefix, MultiBCompThree or
// MultiBCompFour, since the folder is the same.
#define FX_FOLDER_MBC ":/FXIMBCompDynEQ/MultiBandCompressor/"
// Some files lie one level deeper, and the subfolder is then written as part of the file name. The
// plain, small and square value boxes all use TFTControl.png and TFTControlActive.png, so "Small/"
// or "Square/" is all that separates them.
#define FX_FOLDER_DEQ ":/FXIMBCompDynEQ/DynamicEQ/"
#define FX_FOLDER_DIST ":/FXIDistTrans/Distortion/"
// Also used by cTransientBands in the .cpp, whose four LED files are not in any list here. The red
// LED pair is in the meter list, so this unit's LED pictures are spread over both places.
#define FX_FOLDER_TRANS ":/FXIDistTrans/TransientDesigner/"
// Shares many file names with the bucket brigade folder, among them Label_L.png, Label_TAP.png and
// TapLEDOn.png. With the wrong folder macro a row would show the other unit's picture instead of
// none, which is easy to miss.
#define FX_FOLDER_BEAT ":/FXIEchoAndDelay/BeatDelay/"
#define FX_FOLDER_BBD ":/FXIEchoAndDelay/BucketBrigade/"
#define FX_FOLDER_TAPE ":/FXIEchoAndDelay/TapeDelay/"
// The .cpp adds "VUMeter/VUMeter_1.png" and its successors to this folder for the VU meter. Those
// names are built in a loop and are not listed in this header, so removing such a file does not
// show up by searching for its full name.
#define FX_FOLDER_ECHO ":/FXIEchoAndDelay/Echo/"
// The file names here do not name the unit: Front.png is the faceplate, Rear1.png the back panel
// for the system FX and Rear2.png the one for the insert FX.
#define FX_FOLDER_DIM ":/FXIDimension/Dimension/"

// clang-format off
#define FX_IMAGE_PICTURES(P) \
    P(GetModulatorSymphLogo, FX_FOLDER_SYMPH "ModulatorSymph_Logo.png") \
    P(GetModulatorSymphBackpanelSystemFXBackground, FX_FOLDER_SYMPH "ModulatorSymph_Rear.png") \
    P(GetModulatorSymphBackpanelInsertFXBackground, FX_FOLDER_SYMPH "ModulatorSymph_Rear_02.png") \
    P(GetModulatorSymphButtonOFF, FX_FOLDER_SYMPH "ModulatorSymphFXUnitButton_OFF.png") \
    P(GetModulatorSymphButtonON, FX_FOLDER_SYMPH "ModulatorSymphFXUnitButton_ON.png") \
    P(GetModulatorSymphFXUnitBackground, FX_FOLDER_SYMPH "ModulatorSymphFXUnitBackground.png") \
    P(GetModulatorChorusLogo, FX_FOLDER_CHORUS "ModulatorChorus_Logo.png") \
    P(GetModulatorChorusBackpanelSystemFXBackground, FX_FOLDER_CHORUS "ModulatorChorus_Rear.png") \
    P(GetModulatorChorusBackpanelInsertFXBackground, FX_FOLDER_CHORUS "ModulatorChorus_Rear_02.png") \
    P(GetModulatorChorusButtonOFF, FX_FOLDER_CHORUS "ModulatorChorusFXUnitButton_OFF.png") \
    P(GetModulatorChorusButtonON, FX_FOLDER_CHORUS "ModulatorChorusFXUnitButton_ON.png") \
    P(GetModulatorChorusFXUnitBackground, FX_FOLDER_CHORUS "ModulatorChorusFXUnitBackground.png") \
    P(GetModulatorFlangerLogo, FX_FOLDER_FLANGER "ModulatorFlanger_Logo.png") \
    P(GetModulatorFlangerBackpanelSystemFXBackground, FX_FOLDER_FLANGER "ModulatorFlanger_Rear.png") \
    P(GetModulatorFlangerBackpanelInsertFXBackground, FX_FOLDER_FLANGER "ModulatorFlanger_Rear_02.png") \
    P(GetModulatorFlangerButtonOFF, FX_FOLDER_FLANGER "ModulatorFlangerFXUnitButton_OFF.png") \
    P(GetModulatorFlangerButtonON, FX_FOLDER_FLANGER "ModulatorFlangerFXUnitButton_ON.png") \
    P(GetModulatorFlangerFXUnitBackground, FX_FOLDER_FLANGER "ModulatorFlangerFXUnitBackground.png") \
    P(GetModulatorPhaserLogo, FX_FOLDER_PHASER "ModulatorPhaser_Logo.png") \
    P(GetModulatorPhaserBackpanelSystemFXBackground, FX_FOLDER_PHASER "ModulatorPhaser_Rear.png") \
    P(GetModulatorPhaserBackpanelInsertFXBackground, FX_FOLDER_PHASER "ModulatorPhaser_Rear_02.png") \
    P(GetModulatorPhaserButtonOFF, FX_FOLDER_PHASER "ModulatorPhaserFXUnitButton_OFF.png") \
    P(GetModulatorPhaserButtonON, FX_FOLDER_PHASER "ModulatorPhaserFXUnitButton_ON.png") \
    P(GetModulatorPhaserFXUnitBackground, FX_FOLDER_PHASER "ModulatorPhaserFXUnitBackground.png") \
    P(GetSubHarmonicLogo, FX_FOLDER_SUB "SubHarmonic_Logo.png") \
    P(GetSubHarmonicBackpanelSystemFXBackground, FX_FOLDER_SUB "SubHarmonic_Rear.png") \
    P(GetSubHarmonicBackpanelInsertFXBackground, FX_FOLDER_SUB "SubHarmonic_Rear_02.png") \
    P(GetSubHarmonicButtonOFF, FX_FOLDER_SUB "SubHarmonicFXUnitButton_OFF.png") \
    P(GetSubHarmonicButtonON, FX_FOLDER_SUB "SubHarmonicFXUnitButton_ON.png") \
    P(GetSubHarmonicFXUnitBackground, FX_FOLDER_SUB "SubHarmonicFXUnitBackground.png") \
    P(GetGatedVerbLogo, FX_FOLDER_GV "GatedVerb_Logo.png") \
    P(GetGatedVerbBackpanelSystemFXBackground, FX_FOLDER_GV "GatedVerb_Rear.png") \
    P(GetGatedVerbBackpanelInsertFXBackground, FX_FOLDER_GV "GatedVerb_Rear_02.png") \
    P(GetGatedVerbButtonOFF, FX_FOLDER_GV "GatedVerbFXUnitButton_OFF.png") \
    P(GetGatedVerbButtonON, FX_FOLDER_GV "GatedVerbFXUnitButton_ON.png") \
    P(GetGatedVerbFXUnitBackground, FX_FOLDER_GV "GatedVerbFXUnitBackground.png") \
    P(GetVocalShiftLogo, FX_FOLDER_VS "VocalShift_Logo.png") \
    P(GetVocalShiftBackpanelSystemFXBackground, FX_FOLDER_VS "VocalShift_Rear.png") \
    P(GetVocalShiftBackpanelInsertFXBackground, FX_FOLDER_VS "VocalShift_Rear_02.png") \
    P(GetVocalShiftButtonOFF, FX_FOLDER_VS "VocalShiftFXUnitButton_OFF.png") \
    P(GetVocalShiftButtonON, FX_FOLDER_VS "VocalShiftFXUnitButton_ON.png") \
    P(GetVocalShiftFXUnitBackground, FX_FOLDER_VS "VocalShiftFXUnitBackground.png") \
    P(GetPitchDoublerLogo, FX_FOLDER_PD "PitchDoubler_Logo.png") \
    P(GetPitchDoublerBackpanelSystemFXBackground, FX_FOLDER_PD "PitchDoubler_Rear.png") \
    P(GetPitchDoublerBackpanelInsertFXBackground, FX_FOLDER_PD "PitchDoubler_Rear_02.png") \
    P(GetPitchDoublerButtonOFF, FX_FOLDER_PD "PitchDoublerFXUnitButton_OFF.png") \
    P(GetPitchDoublerButtonON, FX_FOLDER_PD "PitchDoublerFXUnitButton_ON.png") \
    P(GetPitchDoublerFXUnitBackground, FX_FOLDER_PD "PitchDoublerFXUnitBackground.png") \
    P(GetRotarySpeakerLogo, FX_FOLDER_RS "RotarySpeaker_Logo.png") \
    P(GetRotarySpeakerBackpanelSystemFXBackground, FX_FOLDER_RS "RotarySpeaker_Rear.png") \
    P(GetRotarySpeakerBackpanelInsertFXBackground, FX_FOLDER_RS "RotarySpeaker_Rear_02.png") \
    P(GetRotarySpeakerButtonOFF, FX_FOLDER_RS "RotarySpeakerFXUnitButton_OFF.png") \
    P(GetRotarySpeakerButtonON, FX_FOLDER_RS "RotarySpeakerFXUnitButton_ON.png") \
    P(GetRotarySpeakerFXUnitBackground, FX_FOLDER_RS "RotarySpeakerFXUnitBackground.png") \
    P(GetDeEsserLogo, FX_FOLDER_DE "DeEsser_Logo.png") \
    P(GetDeEsserBackpanelSystemFXBackground, FX_FOLDER_DE "DeEsser_Rear.png") \
    P(GetDeEsserBackpanelInsertFXBackground, FX_FOLDER_DE "DeEsser_Rear_02.png") \
    P(GetDeEsserButtonOFF, FX_FOLDER_DE "DeEsserFXUnitButton_OFF.png") \
    P(GetDeEsserButtonON, FX_FOLDER_DE "DeEsserFXUnitButton_ON.png") \
    P(GetDeEsserFXUnitBackground, FX_FOLDER_DE "DeEsserFXUnitBackground.png") \
    P(GetMultiBCompThreeLogo, FX_FOLDER_MBC "MultiBCompThree_Logo.png") \
    P(GetMultiBCompThreeBackpanelSystemFXBackground, FX_FOLDER_MBC "MultiBCompThree_Rear.png") \
    P(GetMultiBCompThreeBackpanelInsertFXBackground, FX_FOLDER_MBC "MultiBCompThree_Rear_02.png") \
    P(GetMultiBCompThreeButtonOFF, FX_FOLDER_MBC "MultiBCompThreeFXUnitButton_OFF.png") \
    P(GetMultiBCompThreeButtonON, FX_FOLDER_MBC "MultiBCompThreeFXUnitButton_ON.png") \
    P(GetMultiBCompThreeFXUnitBackground, FX_FOLDER_MBC "MultiBCompThreeFXUnitBackground.png") \
    P(GetMultiBCompFourLogo, FX_FOLDER_MBC "MultiBCompFour_Logo.png") \
    P(GetMultiBCompFourBackpanelSystemFXBackground, FX_FOLDER_MBC "MultiBCompFour_Rear.png") \
    P(GetMultiBCompFourBackpanelInsertFXBackground, FX_FOLDER_MBC "MultiBCompFour_Rear_02.png") \
    P(GetMultiBCompFourButtonOFF, FX_FOLDER_MBC "MultiBCompFourFXUnitButton_OFF.png") \
    P(GetMultiBCompFourButtonON, FX_FOLDER_MBC "MultiBCompFourFXUnitButton_ON.png") \
    P(GetMultiBCompFourFXUnitBackground, FX_FOLDER_MBC "MultiBCompFourFXUnitBackground.png") \
    P(GetDynamicEQLogo, FX_FOLDER_DEQ "DynamicEQ_Logo.png") \
    P(GetDynamicEQBackpanelSystemFXBackground, FX_FOLDER_DEQ "DynamicEQ_Rear.png") \
    P(GetDynamicEQBackpanelInsertFXBackground, FX_FOLDER_DEQ "DynamicEQ_Rear_02.png") \
    P(GetDynamicEQButtonOFF, FX_FOLDER_DEQ "DynamicEQFXUnitButton_OFF.png") \
    P(GetDynamicEQButtonON, FX_FOLDER_DEQ "DynamicEQFXUnitButton_ON.png") \
    P(GetDynamicEQFXUnitBackground, FX_FOLDER_DEQ "DynamicEQFXUnitBackground.png") \
    P(GetDistortionLogo, FX_FOLDER_DIST "Distortion_Logo.png") \
    P(GetDistortionBackpanelSystemFXBackground, FX_FOLDER_DIST "Distortion_Rear.png") \
    P(GetDistortionBackpanelInsertFXBackground, FX_FOLDER_DIST "Distortion_Rear_02.png") \
    P(GetDistortionButtonOFF, FX_FOLDER_DIST "DistortionFXUnitButton_OFF.png") \
    P(GetDistortionButtonON, FX_FOLDER_DIST "DistortionFXUnitButton_ON.png") \
    P(GetDistortionFXUnitBackground, FX_FOLDER_DIST "DistortionFXUnitBackground.png") \
    P(GetTransientLogo, FX_FOLDER_TRANS "Transient_Logo.png") \
    P(GetTransientBackpanelSystemFXBackground, FX_FOLDER_TRANS "Transient_Rear.png") \
    P(GetTransientBackpanelInsertFXBackground, FX_FOLDER_TRANS "Transient_Rear_02.png") \
    P(GetTransientButtonOFF, FX_FOLDER_TRANS "TransientFXUnitButton_OFF.png") \
    P(GetTransientButtonON, FX_FOLDER_TRANS "TransientFXUnitButton_ON.png") \
    P(GetTransientFXUnitBackground, FX_FOLDER_TRANS "TransientFXUnitBackground.png") \
    P(GetBeatDelayLogo, FX_FOLDER_BEAT "BeatDelay_Logo.png") \
    P(GetBeatDelayBackpanelSystemFXBackground, FX_FOLDER_BEAT "BeatDelay_Rear.png") \
    P(GetBeatDelayBackpanelInsertFXBackground, FX_FOLDER_BEAT "BeatDelay_Rear_02.png") \
    P(GetBeatDelayButtonOFF, FX_FOLDER_BEAT "BeatDelayFXUnitButton_OFF.png") \
    P(GetBeatDelayButtonON, FX_FOLDER_BEAT "BeatDelayFXUnitButton_ON.png") \
    P(GetBeatDelayFXUnitBackground, FX_FOLDER_BEAT "BeatDelayFXUnitBackground.png") \
    P(GetBucketBrigadeLogo, FX_FOLDER_BBD "BucketBrigade_Logo.png") \
    P(GetBucketBrigadeBackpanelSystemFXBackground, FX_FOLDER_BBD "BucketBrigade_Rear.png") \
    P(GetBucketBrigadeBackpanelInsertFXBackground, FX_FOLDER_BBD "BucketBrigade_Rear_02.png") \
    P(GetBucketBrigadeButtonOFF, FX_FOLDER_BBD "BucketBrigadeFXUnitButton_OFF.png") \
    P(GetBucketBrigadeButtonON, FX_FOLDER_BBD "BucketBrigadeFXUnitButton_ON.png") \
    P(GetBucketBrigadeFXUnitBackground, FX_FOLDER_BBD "BucketBrigadeFXUnitBackground.png") \
    P(GetTapeDelayLogo, FX_FOLDER_TAPE "TapeDelay_Logo.png") \
    P(GetTapeDelayBackpanelSystemFXBackground, FX_FOLDER_TAPE "TapeDelay_Rear.png") \
    P(GetTapeDelayBackpanelInsertFXBackground, FX_FOLDER_TAPE "TapeDelay_Rear_02.png") \
    P(GetTapeDelayButtonOFF, FX_FOLDER_TAPE "TapeDelayFXUnitButton_OFF.png") \
    P(GetTapeDelayButtonON, FX_FOLDER_TAPE "TapeDelayFXUnitButton_ON.png") \
    P(GetTapeDelayFXUnitBackground, FX_FOLDER_TAPE "TapeDelayFXUnitBackground.png") \
    P(GetEchoLogo, FX_FOLDER_ECHO "Echo_Logo.png") \
    P(GetEchoBackpanelSystemFXBackground, FX_FOLDER_ECHO "Echo_Rear.png") \
    P(GetEchoBackpanelInsertFXBackground, FX_FOLDER_ECHO "Echo_Rear_02.png") \
    P(GetEchoButtonOFF, FX_FOLDER_ECHO "EchoFXUnitButton_OFF.png") \
    P(GetEchoButtonON, FX_FOLDER_ECHO "EchoFXUnitButton_ON.png") \
    P(GetEchoFXUnitBackground, FX_FOLDER_ECHO "EchoFXUnitBackground.png") \
    P(GetNullUnitLogo, FX_FOLDER_NULL "Null_Logo.png") \
    P(GetNullUnitLabelOff, FX_FOLDER_NULL "Null_OFF.png") \
    P(GetNullUnitLabelOn, FX_FOLDER_NULL "Null_ON.png") \
    P(GetNullFXUnitBackground, FX_FOLDER_NULL "NullFXUnitBackground.png") \
    P(GetNullFXUnitThumbnail, FX_FOLDER_NULL "NullFXThumbnail.png") \
    P(GetFXUnitLabelNumberOff, FX_FOLDER_NULL "Number_OFF.png") \
    P(GetFXUnitLabelNumberOn, FX_FOLDER_NULL "Number_ON.png") \
    P(GetDDSubTsLogo, FX_FOLDER_DD "2TapDelay_Logo.png") \
    P(GetDigitalDelaySubTsBackpanelSystemFXBackground, FX_FOLDER_DD "2TapDelay_Rear.png") \
    P(GetDigitalDelaySubTsBackpanelInsertFXBackground, FX_FOLDER_DD "2TapDelay_Rear_02.png") \
    P(GetDDSubTsButtonOFF, FX_FOLDER_DD "DD_SubTs_Button_OFF.png") \
    P(GetDDSubTsButtonON, FX_FOLDER_DD "DD_SubTs_Button_ON.png") \
    P(GetDigitalDelaySubTsFXUnitBackground, FX_FOLDER_DD "DigitalDelaySubTsFXUnitBackground.png") \
    P(GetStereoDelayFXUnitBackground, FX_FOLDER_DD "StereoDelayFXUnitBackground.png") \
    P(GetModulatorDoublerLogo, FX_FOLDER_DOUBLER "ADT-Doubler_Logo.png") \
    P(GetModulatorDoublerBackpanelSystemFXBackground, FX_FOLDER_DOUBLER "ADT-Doubler_Rear.png") \
    P(GetModulatorDoublerBackpanelInsertFXBackground, FX_FOLDER_DOUBLER "ADT-Doubler_Rear_02.png") \
    P(GetModulatorDoublerButtonOFF, FX_FOLDER_DOUBLER "ADT_OFF_But.png") \
    P(GetModulatorDoublerButtonON, FX_FOLDER_DOUBLER "ADT_ON_But.png") \
    P(GetModulatorDoublerFXUnitBackground, FX_FOLDER_DOUBLER "ADT-Doubler_Faceplate.png") \
    P(GetTQR1Logo, FX_FOLDER_TQR "TQR_Logo.png") \
    P(GetTQR1BackpanelSystemFXBackground, FX_FOLDER_TQR "TQR_Rear_04.png") \
    P(GetTQR1BackpanelInsertFXBackground, FX_FOLDER_TQR "TQR_Rear_04_02.png") \
    P(GetTQR1ButtonOFF, FX_FOLDER_TQR "TQR_Button_OFF.png") \
    P(GetTQR1ButtonON, FX_FOLDER_TQR "TQR_Button_ON.png") \
    P(GetTQR1FXUnitBackground, FX_FOLDER_TQR "p2.png") \
    P(GetDimensionLogo, FX_FOLDER_DIM "Dimension_Logo.png") \
    P(GetDimensionBackpanelSystemFXBackground, FX_FOLDER_DIM "Rear1.png") \
    P(GetDimensionBackpanelInsertFXBackground, FX_FOLDER_DIM "Rear2.png") \
    P(GetDimensionButtonOFF, FX_FOLDER_DIM "Dimension_OFF_But.png") \
    P(GetDimensionButtonON, FX_FOLDER_DIM "Dimension_ON_But.png") \
    P(GetDimensionFXUnitBackground, FX_FOLDER_DIM "Front.png") \
    P(GetFXVersion3FXUnitLabelTextOff, FX_FOLDER_V3 "FX_V3_OFF_But.png") \
    P(GetFXVersion3FXUnitLabelTextOn, FX_FOLDER_V3 "FX_V3_ON_But.png") \
    P(GetSDRAMTestLogo, FX_FOLDER_SDRAM "SDRAM_Logo.png") \
    P(GetSDRAMTestButtonOFF, FX_FOLDER_SDRAM "SDRAM_OFF.png") \
    P(GetSDRAMTestButtonON, FX_FOLDER_SDRAM "SDRAM_ON.png") \
    P(GetSDRAMTestFXUnitBackground, FX_FOLDER_SDRAM "SDRAMFXUnitBackground.png") \
    P(GetSDRAMTestV2Logo, FX_FOLDER_SDRAM2 "SDRAM_Logo.png") \
    P(GetSDRAMTestV2ButtonOFF, FX_FOLDER_SDRAM2 "SDRAM_OFF.png") \
    P(GetSDRAMTestV2ButtonON, FX_FOLDER_SDRAM2 "SDRAM_ON.png") \
    P(GetSDRAMTestV2FXUnitBackground, FX_FOLDER_SDRAM2 "SDRAMFXUnitBackground.png") \
    P(GetSDRAMTestV3Logo, FX_FOLDER_SDRAM3 "SDRAM_Logo.png") \
    P(GetSDRAMTestV3ButtonOFF, FX_FOLDER_SDRAM3 "SDRAM_OFF.png") \
    P(GetSDRAMTestV3ButtonON, FX_FOLDER_SDRAM3 "SDRAM_ON.png") \
    P(GetSDRAMTestV3FXUnitBackground, FX_FOLDER_SDRAM3 "SDRAMFXUnitBackground.png") \
    P(GetSDRAMTestV4Logo, FX_FOLDER_SDRAM4 "SDRAM_Logo.png") \
    P(GetSDRAMTestV4ButtonOFF, FX_FOLDER_SDRAM4 "SDRAM_OFF.png") \
    P(GetSDRAMTestV4ButtonON, FX_FOLDER_SDRAM4 "SDRAM_ON.png") \
    P(GetSDRAMTestV4FXUnitBackground, FX_FOLDER_SDRAM4 "SDRAMFXUnitBackground.png") \
    P(GetTQR1PageNameSpacer, FX_FOLDER_TQR "TQR1PageNameSpacer_light.png") \
    P(GetFXVersion3_TFT_Control, FX_FOLDER_V3 "TFTControl.png") \
    P(GetFXVersion3_TFT_Control_Active, FX_FOLDER_V3 "TFTControlActive.png") \
    P(GetFXVersion3_TFT_Control_Disabled, FX_FOLDER_V3 "TFTControlDisabled.png") \
    P(GetPitchDoublerBlockingImage, FX_FOLDER_PD "PitchDoubler_Shade.png") \
    P(GetPitchDoublerFaderImage, FX_FOLDER_PD "PitchDoubler_Fader.png") \
    P(GetPitchDoublerFaderTFTImage, FX_FOLDER_PD "PitchDoubler_Fader_Select.png") \
    P(GetRotarySpeakerSeperationActiveImage, FX_FOLDER_RS "SpereationActive.png") \
    P(GetMBCAttackRelPanelFade, FX_FOLDER_MBC "AttackRelPanelFade.png") \
    P(GetMBCBandPanelFade, FX_FOLDER_MBC "BandPanelFade.png") \
    P(GetMultiBCompHFAttackBox, FX_FOLDER_MBC "HFAttackBox.png") \
    P(GetMultiBCompHMAttackBox, FX_FOLDER_MBC "HMAttackBox.png") \
    P(GetMultiBCompLFAttackBox, FX_FOLDER_MBC "LFAttackBox.png") \
    P(GetMultiBCompLMAttackBox, FX_FOLDER_MBC "LMAttackBox.png") \
    P(GetMultiBCompMFAttackBox, FX_FOLDER_MBC "MFAttackBox.png") \
    P(GetMultiBCompLargeGraphBackground, FX_FOLDER_MBC "LargeGraphBackground.png") \
    P(GetDynamicEQPanelFade, FX_FOLDER_DEQ "Fade.png") \
    P(GetDynamicEQPotMarks, FX_FOLDER_DEQ "Pot/Marks.png") \
    P(GetDynamicEQLargeGraphBackground, FX_FOLDER_DEQ "LargeGraphBackground.png") \
    P(GetTransientPanelFade, FX_FOLDER_TRANS "ShadowAlpha.png") \
    P(GetBeatDelayLabel_L, FX_FOLDER_BEAT "Label_L.png") \
    P(GetBeatDelayLabel_R, FX_FOLDER_BEAT "Label_R.png") \
    P(GetBeatDelayLabel_L_TAP, FX_FOLDER_BEAT "Label_L_TAP.png") \
    P(GetBeatDelayLabel_R_TAP, FX_FOLDER_BEAT "Label_R_TAP.png") \
    P(GetBeatDelayLabel_TAP, FX_FOLDER_BEAT "Label_TAP.png") \
    P(GetBeatDelayLabel_Fraction, FX_FOLDER_BEAT "Label_Fraction.png") \
    P(GetBeatDelayLabel_Note, FX_FOLDER_BEAT "Label_Note.png") \
    P(GetBucketBrigadeLabel_L, FX_FOLDER_BBD "Label_L.png") \
    P(GetBucketBrigadeLabel_R, FX_FOLDER_BBD "Label_R.png") \
    P(GetBucketBrigadeLabel_L_TAP, FX_FOLDER_BBD "Label_L_TAP.png") \
    P(GetBucketBrigadeLabel_R_TAP, FX_FOLDER_BBD "Label_R_TAP.png") \
    P(GetBucketBrigadeLabel_TAP, FX_FOLDER_BBD "Label_TAP.png") \
    P(GetBucketBrigadeLabel_ms, FX_FOLDER_BBD "Label_ms.png") \
    P(GetBucketBrigadeLabel_BPM, FX_FOLDER_BBD "Label_BPM.png") \
    P(GetBucketBrigadeLabel_Fraction, FX_FOLDER_BBD "Label_Fraction.png") \
    P(GetBucketBrigadeLabel_Note, FX_FOLDER_BBD "Label_Note.png") \
    P(GetEchoVUCompoundBackground, FX_FOLDER_ECHO "VUCompoundBackground.png")

// Steps and degrees per step belong together, since their product is the turn the knob covers: 135
// steps of 2 degrees make 270, 180 of 2 make a full 360, 3 of 60 make 180, 5 of 30 make 150, and
// both 48 of 6 and 6 of 48 make 288. Change one and the other has to follow. Both margins are 0 in
// all rows. The disabled picture repeats the "off" base except for
// GetDigitalDelayTFTControlAffineRotary, which has its own file.
#define FX_IMAGE_KNOBS(K) \
    K(GetDigitalDelayTFTControlAffinePot, FX_FOLDER_DD "Pot_Base_Off.png", FX_FOLDER_DD "Pot_Base_On.png", FX_FOLDER_DD "Pot_Base_Off.png", FX_FOLDER_DD "AffinePointer.png", 135, 225, 0, 0, 2) \
    K(GetDigitalDelayTFTControlAffineRotary, FX_FOLDER_DD "Pot_Base_Off.png", FX_FOLDER_DD "Pot_Base_On.png", FX_FOLDER_DD "DDR_Disabled.png", FX_FOLDER_DD "AffinePointerless.png", 180, 0, 0, 0, 2) \
    K(GetModulatorSymphAffinePot, FX_FOLDER_SYMPH "POT_OFF.png", FX_FOLDER_SYMPH "POT_ON.png", FX_FOLDER_SYMPH "POT_OFF.png", FX_FOLDER_SYMPH "Symphonic_Chorus_Rotary.png", 135, 225, 0, 0, 2) \
    K(GetModulatorDoublerRedAffinePot, FX_FOLDER_DOUBLER "ADT-Doubler_Red_Rotary.png", FX_FOLDER_DOUBLER "ADT-Doubler_Red_ON.png", FX_FOLDER_DOUBLER "ADT-Doubler_Red_Rotary.png", FX_FOLDER_DOUBLER "ADT-Doubler_Pointer.png", 135, 225, 0, 0, 2) \
    K(GetModulatorDoublerBlueAffinePot, FX_FOLDER_DOUBLER "ADT-Doubler_Blue_Rotary.png", FX_FOLDER_DOUBLER "ADT-Doubler_Blue_ON.png", FX_FOLDER_DOUBLER "ADT-Doubler_Blue_Rotary.png", FX_FOLDER_DOUBLER "ADT-Doubler_Pointer.png", 135, 225, 0, 0, 2) \
    K(GetModulatorChorusBigAffinePot, FX_FOLDER_CHORUS "Retro_Rotary_Base.png", FX_FOLDER_CHORUS "Retro_Rotary_Base_On.png", FX_FOLDER_CHORUS "Retro_Rotary_Base.png", FX_FOLDER_CHORUS "Retro_Large_Surround.png", 135, 225, 0, 0, 2) \
    K(GetModulatorChorusSmallAffinePot, FX_FOLDER_CHORUS "Retro_Small_Base.png", FX_FOLDER_CHORUS "Retro_Small_Base_On.png", FX_FOLDER_CHORUS "Retro_Small_Base.png", FX_FOLDER_CHORUS "Retro_Small_Surround.png", 135, 225, 0, 0, 2) \
    K(GetModulatorFlangerAffinePot, FX_FOLDER_FLANGER "Flange_Rotary_Off.png", FX_FOLDER_FLANGER "Flange_Rotary_On.png", FX_FOLDER_FLANGER "Flange_Rotary_Off.png", FX_FOLDER_FLANGER "AffinePointer.png", 135, 225, 0, 0, 2) \
    K(GetGatedVerbAffinePot, FX_FOLDER_GV "GV_Rotary.png", FX_FOLDER_GV "GV_Rotary_ON.png", FX_FOLDER_GV "GV_Rotary.png", FX_FOLDER_GV "GV_Rotary_Pointer.png", 135, 225, 0, 0, 2) \
    K(GetGatedVerb360AffinePot, FX_FOLDER_GV "GV_Rotary.png", FX_FOLDER_GV "GV_Rotary_ON.png", FX_FOLDER_GV "GV_Rotary.png", FX_FOLDER_GV "Rotary_Grating.png", 180, 225, 0, 0, 2) \
    K(GetModulatorPhaserAffinePot, FX_FOLDER_PHASER "Phaser_Rotary_Off.png", FX_FOLDER_PHASER "Phaser_Rotary_On.png", FX_FOLDER_PHASER "Phaser_Rotary_Off.png", FX_FOLDER_PHASER "AffinePointer.png", 135, 225, 0, 0, 2) \
    K(GetModulatorPhaser180AffinePot, FX_FOLDER_PHASER "Phaser_Rotary_Off.png", FX_FOLDER_PHASER "Phaser_Rotary_On.png", FX_FOLDER_PHASER "Phaser_Rotary_Off.png", FX_FOLDER_PHASER "AffinePointer.png", 3, 271, 0, 0, 60) \
    K(GetModulatorPhaser150AffinePot, FX_FOLDER_PHASER "Phaser_Rotary_Off.png", FX_FOLDER_PHASER "Phaser_Rotary_On.png", FX_FOLDER_PHASER "Phaser_Rotary_Off.png", FX_FOLDER_PHASER "AffinePointer.png", 5, 285, 0, 0, 30) \
    K(GetVocalShiftAffinePot, FX_FOLDER_VS "Encoder_Off.png", FX_FOLDER_VS "Encoder_On.png", FX_FOLDER_VS "Encoder_Off.png", FX_FOLDER_VS "Encoder_Pointer.png", 135, 225, 0, 0, 2) \
    K(GetVocalShiftSmallAffinePot, FX_FOLDER_VS "Small_Encoder_Off.png", FX_FOLDER_VS "Small_Encoder_On.png", FX_FOLDER_VS "Small_Encoder_Off.png", FX_FOLDER_VS "Small_Encoder_Pointer.png", 135, 225, 0, 0, 2) \
    K(GetRotarySpeakerAffinePot, FX_FOLDER_RS "RS_Rotary.png", FX_FOLDER_RS "RS_Rotary_ON.png", FX_FOLDER_RS "RS_Rotary.png", FX_FOLDER_RS "RS_Rotary_Pointer.png", 135, 225, 0, 0, 2) \
    K(GetDeEsserRedAffinePot, FX_FOLDER_DE "Red_Rotary_Off.png", FX_FOLDER_DE "Red_Rotary_On.png", FX_FOLDER_DE "Red_Rotary_Off.png", FX_FOLDER_DE "Pointer.png", 135, 225, 0, 0, 2) \
    K(GetDeEsserGreenAffinePot, FX_FOLDER_DE "Green_Rotary_Off.png", FX_FOLDER_DE "Green_Rotary_On.png", FX_FOLDER_DE "Green_Rotary_Off.png", FX_FOLDER_DE "Pointer.png", 135, 225, 0, 0, 2) \
    K(GetDeEsserBlackAffinePot, FX_FOLDER_DE "Black_Rotary_Off.png", FX_FOLDER_DE "Black_Rotary_On.png", FX_FOLDER_DE "Black_Rotary_Off.png", FX_FOLDER_DE "Pointer.png", 135, 225, 0, 0, 2) \
    K(GetDynamicEQTFTControlAffinePot, FX_FOLDER_DEQ "Pot/Base_Off.png", FX_FOLDER_DEQ "Pot/Base_On.png", FX_FOLDER_DEQ "Pot/Base_Off.png", FX_FOLDER_DEQ "Pot/AffinePointer.png", 48, 216, 0, 0, 6) \
    K(GetDistortionRedAffinePot, FX_FOLDER_DIST "Red_Rotary_Off.png", FX_FOLDER_DIST "Red_Rotary_On.png", FX_FOLDER_DIST "Red_Rotary_Off.png", FX_FOLDER_DIST "Pointer.png", 135, 225, 0, 0, 2) \
    K(GetTransientLargeAffinePot, FX_FOLDER_TRANS "Large_Rotary_Off.png", FX_FOLDER_TRANS "Large_Rotary_On.png", FX_FOLDER_TRANS "Large_Rotary_Off.png", FX_FOLDER_TRANS "Large_Rotary_Pointer.png", 135, 225, 0, 0, 2) \
    K(GetTransientSmallAffinePot, FX_FOLDER_TRANS "Small_Rotary_Off.png", FX_FOLDER_TRANS "Small_Rotary_On.png", FX_FOLDER_TRANS "Small_Rotary_Off.png", FX_FOLDER_TRANS "Small_Rotary_Pointer.png", 135, 225, 0, 0, 2) \
    K(GetBeatDelayTFTControlAffinePot, FX_FOLDER_BEAT "RotaryOff.png", FX_FOLDER_BEAT "RotaryOn.png", FX_FOLDER_BEAT "RotaryOff.png", FX_FOLDER_BEAT "RotaryPointer.png", 135, 225, 0, 0, 2) \
    K(GetBucketBrigadeSmallTFTControlAffinePot, FX_FOLDER_BBD "SmallRotaryOff.png", FX_FOLDER_BBD "SmallRotaryOn.png", FX_FOLDER_BBD "SmallRotaryOff.png", FX_FOLDER_BBD "SmallRotaryPointer.png", 135, 225, 0, 0, 2) \
    K(GetBucketBrigadeLargeTFTControlAffinePot, FX_FOLDER_BBD "LargeRotaryOff.png", FX_FOLDER_BBD "LargeRotaryOn.png", FX_FOLDER_BBD "LargeRotaryOff.png", FX_FOLDER_BBD "LargeRotaryPointer.png", 135, 225, 0, 0, 2) \
    K(GetEchoAffinePot, FX_FOLDER_ECHO "RotaryOff.png", FX_FOLDER_ECHO "RotaryOn.png", FX_FOLDER_ECHO "RotaryOff.png", FX_FOLDER_ECHO "RotaryPointer.png", 135, 225, 0, 0, 2) \
    K(GetEchoLargeAffinePot, FX_FOLDER_ECHO "LargeRotaryOff.png", FX_FOLDER_ECHO "LargeRotaryOn.png", FX_FOLDER_ECHO "LargeRotaryOff.png", FX_FOLDER_ECHO "LargeRotaryPointer.png", 6, 215, 0, 0, 48)

// The file count must be twice the state count, because BuildSwitch assigns files by position.
// Most rows name the same file for up and down, so the picture follows the state and not the
// press. The grey/green buttons and GetDynamicEQReleaseSwitch do the reverse and show only the
// press. GetSubHarmonicSwitch crosses the two: state 0 is TOP at rest and BOTTOM while pressed,
// state 1 the other way round. Only GetTQR1PageSwitch names a disabled file; for the rest, nullptr
// has it made from the up pictures.
#define FX_IMAGE_SWITCHES(S) \
    S(GetDigitalDelayScatterSwitch, 2, nullptr, FX_FOLDER_DD "Scatter_Button_OFF.png", FX_FOLDER_DD "Scatter_Button_OFF.png", FX_FOLDER_DD "Scatter_Button_ON.png", FX_FOLDER_DD "Scatter_Button_ON.png") \
    S(GetDigitalDelayLinkSwitch, 2, nullptr, FX_FOLDER_DD "Link_Button_OFF.png", FX_FOLDER_DD "Link_Button_OFF.png", FX_FOLDER_DD "Link_Button_ON.png", FX_FOLDER_DD "Link_Button_ON.png") \
    S(GetDoublerHorizontalSwitch, 2, nullptr, FX_FOLDER_DOUBLER "ModulatorDoubler_SwitchLeft.png", FX_FOLDER_DOUBLER "ModulatorDoubler_SwitchLeft.png", FX_FOLDER_DOUBLER "ModulatorDoubler_SwitchRight.png", FX_FOLDER_DOUBLER "ModulatorDoubler_SwitchRight.png") \
    S(GetChorusVerticalSwitch, 2, nullptr, FX_FOLDER_CHORUS "Vertical_Toggle_Off.png", FX_FOLDER_CHORUS "Vertical_Toggle_Off.png", FX_FOLDER_CHORUS "Vertical_Toggle_On.png", FX_FOLDER_CHORUS "Vertical_Toggle_On.png") \
    S(GetChorusHorizontalSwitch, 2, nullptr, FX_FOLDER_CHORUS "Horizontal_Toggle_Off.png", FX_FOLDER_CHORUS "Horizontal_Toggle_Off.png", FX_FOLDER_CHORUS "Horizontal_Toggle_On.png", FX_FOLDER_CHORUS "Horizontal_Toggle_On.png") \
    S(GetModulatorFlangerSwitch, 2, nullptr, FX_FOLDER_FLANGER "Flange_Button_Off.png", FX_FOLDER_FLANGER "Flange_Button_Off.png", FX_FOLDER_FLANGER "Flange_Button_On.png", FX_FOLDER_FLANGER "Flange_Button_On.png") \
    S(GetTQR1ExpertSwitch, 2, nullptr, FX_FOLDER_TQR "TQR1ExpertButton_light.png", FX_FOLDER_TQR "TQR1ExpertButton_light.png", FX_FOLDER_TQR "TQR1ExpertButton_light.png", FX_FOLDER_TQR "TQR1ExpertButton_light.png") \
    S(GetTQR1PageSwitch, 1, FX_FOLDER_TQR "TQR1PageButtonDisabled_light.png", FX_FOLDER_TQR "TQR1PageButton_light.png", FX_FOLDER_TQR "TQR1PageButtonActive_light.png") \
    S(GetSubHarmonicSwitch, 2, nullptr, FX_FOLDER_SUB "Select_TOP_ON.png", FX_FOLDER_SUB "Select_BOTTOM_ON.png", FX_FOLDER_SUB "Select_BOTTOM_ON.png", FX_FOLDER_SUB "Select_TOP_ON.png") \
    S(GetModulatorPhaserSwitch, 2, nullptr, FX_FOLDER_PHASER "Mono.png", FX_FOLDER_PHASER "Mono.png", FX_FOLDER_PHASER "Split.png", FX_FOLDER_PHASER "Split.png") \
    S(GetVocalShiftSwitch, 2, nullptr, FX_FOLDER_VS "Gray_Button_Off.png", FX_FOLDER_VS "Gray_Button_Off.png", FX_FOLDER_VS "Blue_Button_On.png", FX_FOLDER_VS "Blue_Button_On.png") \
    S(GetPitchDoublerSwitch, 2, nullptr, FX_FOLDER_PD "PitchDoubler_Button_Off.png", FX_FOLDER_PD "PitchDoubler_Button_Off.png", FX_FOLDER_PD "PitchDoubler_Button_On.png", FX_FOLDER_PD "PitchDoubler_Button_On.png") \
    S(GetRotarySpeakerOnOffSwitch, 2, nullptr, FX_FOLDER_RS "SwitchOff.png", FX_FOLDER_RS "SwitchOff.png", FX_FOLDER_RS "SwitchOn.png", FX_FOLDER_RS "SwitchOn.png") \
    S(GetRotarySpeakerCurrentSwitch, 2, nullptr, FX_FOLDER_RS "Switch50.png", FX_FOLDER_RS "Switch50.png", FX_FOLDER_RS "Switch60.png", FX_FOLDER_RS "Switch60.png") \
    S(GetRotarySpeakerThreeStateSwitch, 3, nullptr, FX_FOLDER_RS "TriSwitchOne.png", FX_FOLDER_RS "TriSwitchOne.png", FX_FOLDER_RS "TriSwitchTwo.png", FX_FOLDER_RS "TriSwitchTwo.png", FX_FOLDER_RS "TriSwitchThree.png", FX_FOLDER_RS "TriSwitchThree.png") \
    S(GetDeEsserSwitch, 2, nullptr, FX_FOLDER_DE "Button_Off.png", FX_FOLDER_DE "Button_Off.png", FX_FOLDER_DE "Button_On.png", FX_FOLDER_DE "Button_On.png") \
    S(GetDeEsserListenSwitch, 2, nullptr, FX_FOLDER_DE "Listen_Off.png", FX_FOLDER_DE "Listen_Off.png", FX_FOLDER_DE "Listen_On.png", FX_FOLDER_DE "Listen_On.png") \
    S(GetMBCGreyGreenMomentrySwitch, 1, nullptr, FX_FOLDER_MBC "MultiBCompGreyButton.png", FX_FOLDER_MBC "MultiBCompGreenButton.png") \
    S(GetMBCGreyGreenLatchingSwitch, 2, nullptr, FX_FOLDER_MBC "MultiBCompGreyButton.png", FX_FOLDER_MBC "MultiBCompGreenButton.png", FX_FOLDER_MBC "MultiBCompGreyButton.png", FX_FOLDER_MBC "MultiBCompGreenButton.png") \
    S(GetMBCGreyRedLatchingSwitch, 2, nullptr, FX_FOLDER_MBC "MultiBCompGreyButton.png", FX_FOLDER_MBC "MultiBCompGreyButton.png", FX_FOLDER_MBC "MultiBCompRedButton.png", FX_FOLDER_MBC "MultiBCompRedButton.png") \
    S(GetMBCPFLSwitch, 2, nullptr, FX_FOLDER_MBC "MultiBCompPFLButtonOff.png", FX_FOLDER_MBC "MultiBCompPFLButtonOff.png", FX_FOLDER_MBC "MultiBCompPFLButtonOn.png", FX_FOLDER_MBC "MultiBCompPFLButtonOn.png") \
    S(GetMBCInSwitch, 2, nullptr, FX_FOLDER_MBC "MultiBCompInButtonOff.png", FX_FOLDER_MBC "MultiBCompInButtonOff.png", FX_FOLDER_MBC "MultiBCompInButtonOn.png", FX_FOLDER_MBC "MultiBCompInButtonOn.png") \
    S(GetMBCLinkSwitch, 2, nullptr, FX_FOLDER_MBC "LinkButtonOff.png", FX_FOLDER_MBC "LinkButtonOff.png", FX_FOLDER_MBC "LinkButtonOn.png", FX_FOLDER_MBC "LinkButtonOn.png") \
    S(GetMBCRelativeSwitch, 2, nullptr, FX_FOLDER_MBC "RelativeButtonOff.png", FX_FOLDER_MBC "RelativeButtonOff.png", FX_FOLDER_MBC "RelativeButtonOn.png", FX_FOLDER_MBC "RelativeButtonOn.png") \
    S(GetDynamicEQGreySwitch, 2, nullptr, FX_FOLDER_DEQ "DynEQGreyButton.png", FX_FOLDER_DEQ "DynEQGreyButton.png", FX_FOLDER_DEQ "DynEQGreyButton.png", FX_FOLDER_DEQ "DynEQGreyButton.png") \
    S(GetDynamicEQGreyGreenSwitch, 2, nullptr, FX_FOLDER_DEQ "DynEQGreyButton.png", FX_FOLDER_DEQ "DynEQGreyButton.png", FX_FOLDER_DEQ "DynEQGreenButton.png", FX_FOLDER_DEQ "DynEQGreenButton.png") \
    S(GetDynamicEQGreyRedSwitch, 2, nullptr, FX_FOLDER_DEQ "DynEQGreyButton.png", FX_FOLDER_DEQ "DynEQGreyButton.png", FX_FOLDER_DEQ "DynEQRedButton.png", FX_FOLDER_DEQ "DynEQRedButton.png") \
    S(GetDynamicEQInSwitch, 2, nullptr, FX_FOLDER_DEQ "DynEQInButtonOff.png", FX_FOLDER_DEQ "DynEQInButtonOff.png", FX_FOLDER_DEQ "DynEQInButtonOn.png", FX_FOLDER_DEQ "DynEQInButtonOn.png") \
    S(GetDynamicEQReleaseSwitch, 2, nullptr, FX_FOLDER_DEQ "ReleaseButtonUp.png", FX_FOLDER_DEQ "ReleaseButtonDown.png", FX_FOLDER_DEQ "ReleaseButtonUp.png", FX_FOLDER_DEQ "ReleaseButtonDown.png") \
    S(GetDynamicEQAboveBelowSwitch, 2, nullptr, FX_FOLDER_DEQ "Above.png", FX_FOLDER_DEQ "Above.png", FX_FOLDER_DEQ "Below.png", FX_FOLDER_DEQ "Below.png") \
    S(GetDistortionSwitch, 2, nullptr, FX_FOLDER_DIST "Button_Off.png", FX_FOLDER_DIST "Button_Off.png", FX_FOLDER_DIST "Button_On.png", FX_FOLDER_DIST "Button_On.png") \
    S(GetTransientGreenSwitch, 2, nullptr, FX_FOLDER_TRANS "Switch_Green_Up.png", FX_FOLDER_TRANS "Switch_Green_Up.png", FX_FOLDER_TRANS "Switch_Green_Down.png", FX_FOLDER_TRANS "Switch_Green_Down.png") \
    S(GetTransientYellowSwitch, 2, nullptr, FX_FOLDER_TRANS "Switch_Yellow_Up.png", FX_FOLDER_TRANS "Switch_Yellow_Up.png", FX_FOLDER_TRANS "Switch_Yellow_Down.png", FX_FOLDER_TRANS "Switch_Yellow_Down.png") \
    S(GetTransientToggleSwitch, 2, nullptr, FX_FOLDER_TRANS "Toggle_Switch_Down.png", FX_FOLDER_TRANS "Toggle_Switch_Down.png", FX_FOLDER_TRANS "Toggle_Switch_Up.png", FX_FOLDER_TRANS "Toggle_Switch_Up.png") \
    S(GetBeatDelayLinkSwitch, 2, nullptr, FX_FOLDER_BEAT "LinkButtonOff.png", FX_FOLDER_BEAT "LinkButtonOff.png", FX_FOLDER_BEAT "LinkButtonOn.png", FX_FOLDER_BEAT "LinkButtonOn.png") \
    S(GetBeatDelayScatterSwitch, 2, nullptr, FX_FOLDER_BEAT "ScatterButtonOff.png", FX_FOLDER_BEAT "ScatterButtonOff.png", FX_FOLDER_BEAT "ScatterButtonOn.png", FX_FOLDER_BEAT "ScatterButtonOn.png") \
    S(GetBeatDelayVerticalSwitch, 2, nullptr, FX_FOLDER_BEAT "SwitchVerticalDown.png", FX_FOLDER_BEAT "SwitchVerticalDown.png", FX_FOLDER_BEAT "SwitchVerticalUp.png", FX_FOLDER_BEAT "SwitchVerticalUp.png") \
    S(GetBucketBrigadeSquareSwitch, 2, nullptr, FX_FOLDER_BBD "SquareButtonOff.png", FX_FOLDER_BBD "SquareButtonOff.png", FX_FOLDER_BBD "SquareButtonOn.png", FX_FOLDER_BBD "SquareButtonOn.png") \
    S(GetBucketBrigadeVerticalTwoSwitch, 2, nullptr, FX_FOLDER_BBD "VerticalSwitch2Up.png", FX_FOLDER_BBD "VerticalSwitch2Up.png", FX_FOLDER_BBD "VerticalSwitch2Down.png", FX_FOLDER_BBD "VerticalSwitch2Down.png") \
    S(GetBucketBrigadeVerticalThreeSwitch, 3, nullptr, FX_FOLDER_BBD "VerticalSwitch3Up.png", FX_FOLDER_BBD "VerticalSwitch3Up.png", FX_FOLDER_BBD "VerticalSwitch3Mid.png", FX_FOLDER_BBD "VerticalSwitch3Mid.png", FX_FOLDER_BBD "VerticalSwitch3Down.png", FX_FOLDER_BBD "VerticalSwitch3Down.png") \
    S(GetDimensionSwitch1, 2, nullptr, FX_FOLDER_DIM "Button_1_off.png", FX_FOLDER_DIM "Button_1_off.png", FX_FOLDER_DIM "Button_1_on.png", FX_FOLDER_DIM "Button_1_on.png") \
    S(GetDimensionSwitch2, 2, nullptr, FX_FOLDER_DIM "Button_2_off.png", FX_FOLDER_DIM "Button_2_off.png", FX_FOLDER_DIM "Button_2_on.png", FX_FOLDER_DIM "Button_2_on.png") \
    S(GetDimensionSwitch3, 2, nullptr, FX_FOLDER_DIM "Button_3_off.png", FX_FOLDER_DIM "Button_3_off.png", FX_FOLDER_DIM "Button_3_on.png", FX_FOLDER_DIM "Button_3_on.png") \
    S(GetDimensionSwitch4, 2, nullptr, FX_FOLDER_DIM "Button_4_off.png", FX_FOLDER_DIM "Button_4_off.png", FX_FOLDER_DIM "Button_4_on.png", FX_FOLDER_DIM "Button_4_on.png") \
    S(GetDimensionSwitchE, 2, nullptr, FX_FOLDER_DIM "E_off.png", FX_FOLDER_DIM "E_off.png", FX_FOLDER_DIM "E_on.png", FX_FOLDER_DIM "E_on.png") \
    S(GetDimensionOffSwitch, 2, nullptr, FX_FOLDER_DIM "Button_Off_off.png", FX_FOLDER_DIM "Button_Off_off.png", FX_FOLDER_DIM "Button_Off_on.png", FX_FOLDER_DIM "Button_Off_on.png") \
    S(GetDimensionInsertSendSwitch, 2, nullptr, FX_FOLDER_DIM "Switch_Insert.png", FX_FOLDER_DIM "Switch_Insert.png", FX_FOLDER_DIM "Switch_Send.png", FX_FOLDER_DIM "Switch_Send.png")

// The third file is required even where a box has no disabled look of its own; such rows repeat
// the normal file. Four rows have a separate one: GetDigitalDelayTapImages, the two TQR1 boxes and
// GetMBCAttackRelTFTControlImages. The fields are filled by position, normal, active, disabled,
// and since all three are plain strings the compiler can't notice two that were swapped.
#define FX_IMAGE_VALUE_BOXES(V) \
    V(GetDigitalDelayTapImages, FX_FOLDER_DD "DD_SubTs_TapButton.png", FX_FOLDER_DD "DD_SubTs_TapButtonActive.png", FX_FOLDER_DD "DD_SubTs_TapButtonInActive.png") \
    V(GetTQR1MainTFTControlImages, FX_FOLDER_TQR "TQR1TFTControl_light.png", FX_FOLDER_TQR "TQR1TFTControlActive_light.png", FX_FOLDER_TQR "TQR1TFTControlDisabled_light.png") \
    V(GetTQR1DarkTFTControlImages, FX_FOLDER_TQR "TQR1TFTControlDarkBackground_light.png", FX_FOLDER_TQR "TQR1TFTControlDarkBackgroundActive_light.png", FX_FOLDER_TQR "TQR1TFTControlDarkBackgroundDisabled_light.png") \
    V(GetMBCFrequencyTFTControlImages, FX_FOLDER_MBC "FrequencyTFTControl.png", FX_FOLDER_MBC "FrequencyTFTControlActive.png", FX_FOLDER_MBC "FrequencyTFTControl.png") \
    V(GetMBCSmallTFTControlImages, FX_FOLDER_MBC "SmallTFTControl.png", FX_FOLDER_MBC "SmallTFTControlActive.png", FX_FOLDER_MBC "SmallTFTControl.png") \
    V(GetMBCSquareTFTControlImages, FX_FOLDER_MBC "ThresholdTFTControl.png", FX_FOLDER_MBC "ThresholdTFTControlActive.png", FX_FOLDER_MBC "ThresholdTFTControl.png") \
    V(GetMBCAttackRelTFTControlImages, FX_FOLDER_MBC "AttackRelTFTControl.png", FX_FOLDER_MBC "AttackRelTFTControlActive.png", FX_FOLDER_MBC "AttackRelTFTControlDisabled.png") \
    V(GetMBCTrimTFTControlImages, FX_FOLDER_MBC "TrimTFTControl.png", FX_FOLDER_MBC "TrimTFTControlActive.png", FX_FOLDER_MBC "TrimTFTControl.png") \
    V(GetDynamicEQTFTControlImages, FX_FOLDER_DEQ "TFTControl.png", FX_FOLDER_DEQ "TFTControlActive.png", FX_FOLDER_DEQ "TFTControl.png") \
    V(GetDynamicEQSmallTFTControlImages, FX_FOLDER_DEQ "Small/TFTControl.png", FX_FOLDER_DEQ "Small/TFTControlActive.png", FX_FOLDER_DEQ "Small/TFTControl.png") \
    V(GetDynamicEQSquareTFTControlImages, FX_FOLDER_DEQ "Square/TFTControl.png", FX_FOLDER_DEQ "Square/TFTControlActive.png", FX_FOLDER_DEQ "Square/TFTControl.png") \
    V(GetBeatDelayTapImages, FX_FOLDER_BEAT "TapScreenOff.png", FX_FOLDER_BEAT "TapScreenOn.png", FX_FOLDER_BEAT "TapScreenOff.png") \
    V(GetBucketBrigadeTapImages, FX_FOLDER_BBD "Screen.png", FX_FOLDER_BBD "ScreenOn.png", FX_FOLDER_BBD "Screen.png")

// The first file is what shows while the meter is off, and that need not be a dark lamp. For the
// memory tests the passed and failed meters are blank when off, but the running meter's "off"
// picture is the finished message, so it has text in both conditions.
#define FX_IMAGE_METERS(M) \
    M(GetDigitalDelayMeterImages, FX_FOLDER_DD "DD_SubTs_LED.png", FX_FOLDER_DD "DD_SubTs_LED_ON.png") \
    M(GetSubHarmonicMeterImages, FX_FOLDER_SUB "LED_OFF.png", FX_FOLDER_SUB "LED_ON.png") \
    M(GetSDRAMTestPassedMeterImages, FX_FOLDER_SDRAM "SDRAM_Blank_Message.png", FX_FOLDER_SDRAM "SDRAM_Passed_Message.png") \
    M(GetSDRAMTestFailedMeterImages, FX_FOLDER_SDRAM "SDRAM_Blank_Message.png", FX_FOLDER_SDRAM "SDRAM_Failed_Message.png") \
    M(GetSDRAMTestRunningMeterImages, FX_FOLDER_SDRAM "SDRAM_Finished_Message.png", FX_FOLDER_SDRAM "SDRAM_Running_Message.png") \
    M(GetSDRAMTestV2PassedMeterImages, FX_FOLDER_SDRAM2 "SDRAM_Blank_Message.png", FX_FOLDER_SDRAM2 "SDRAM_Passed_Message.png") \
    M(GetSDRAMTestV2FailedMeterImages, FX_FOLDER_SDRAM2 "SDRAM_Blank_Message.png", FX_FOLDER_SDRAM2 "SDRAM_Failed_Message.png") \
    M(GetSDRAMTestV2RunningMeterImages, FX_FOLDER_SDRAM2 "SDRAM_Finished_Message.png", FX_FOLDER_SDRAM2 "SDRAM_Running_Message.png") \
    M(GetSDRAMTestV3PassedMeterImages, FX_FOLDER_SDRAM3 "SDRAM_Blank_Message.png", FX_FOLDER_SDRAM3 "SDRAM_Passed_Message.png") \
    M(GetSDRAMTestV3FailedMeterImages, FX_FOLDER_SDRAM3 "SDRAM_Blank_Message.png", FX_FOLDER_SDRAM3 "SDRAM_Failed_Message.png") \
    M(GetSDRAMTestV3RunningMeterImages, FX_FOLDER_SDRAM3 "SDRAM_Finished_Message.png", FX_FOLDER_SDRAM3 "SDRAM_Running_Message.png") \
    M(GetSDRAMTestV4PassedMeterImages, FX_FOLDER_SDRAM4 "SDRAM_Blank_Message.png", FX_FOLDER_SDRAM4 "SDRAM_Passed_Message.png") \
    M(GetSDRAMTestV4FailedMeterImages, FX_FOLDER_SDRAM4 "SDRAM_Blank_Message.png", FX_FOLDER_SDRAM4 "SDRAM_Failed_Message.png") \
    M(GetSDRAMTestV4RunningMeterImages, FX_FOLDER_SDRAM4 "SDRAM_Finished_Message.png", FX_FOLDER_SDRAM4 "SDRAM_Running_Message.png") \
    M(GetDeEsserMeterImages, FX_FOLDER_DE "LED_OFF.png", FX_FOLDER_DE "LED_ON.png") \
    M(GetTransientMeterImages, FX_FOLDER_TRANS "Led_Red_Off.png", FX_FOLDER_TRANS "Led_Red_On.png") \
    M(GetBeatDelayMeterImages, FX_FOLDER_BEAT "TapLEDOff.png", FX_FOLDER_BEAT "TapLEDOn.png") \
    M(GetBucketBrigadeMeterImages, FX_FOLDER_BBD "TapLEDOff.png", FX_FOLDER_BBD "TapLEDOn.png") \
    M(GetEchoLEDMeterImages, FX_FOLDER_ECHO "LEDOff.png", FX_FOLDER_ECHO "LEDOn.png") \
    M(GetDimensionMeterImages, FX_FOLDER_DIM "Meter_off.png", FX_FOLDER_DIM "Meter_on.png")

// GetModulatorFlangerRedGreenLED has no dark picture: its "off" file is the lit red LED and its
// "on" file the lit green one, so it changes colour where the other three go out. It reads those
// files again for itself and shares nothing with the red and green rows.
#define FX_IMAGE_LEDS(L) \
    L(GetModulatorFlangerGreenLED, FX_FOLDER_FLANGER "Flange_Green_LED_OFF.png", FX_FOLDER_FLANGER "Flange_Green_LED_ON.png") \
    L(GetModulatorFlangerRedLED, FX_FOLDER_FLANGER "Flange_Red_LED_OFF.png", FX_FOLDER_FLANGER "Flange_Red_LED_ON.png") \
    L(GetModulatorFlangerYellowLED, FX_FOLDER_FLANGER "Flange_Yellow_LED_OFF.png", FX_FOLDER_FLANGER "Flange_Yellow_LED_ON.png") \
    L(GetModulatorFlangerRedGreenLED, FX_FOLDER_FLANGER "Flange_Red_LED_ON.png", FX_FOLDER_FLANGER "Flange_Green_LED_ON.png")

// Rows give just the two end pictures. The number of frames for the fade is the same for both rows
// and is set in the .cpp as cPulsingFrames, so a different fade for one LED would need another
// argument in this list and in its defining macro.
#define FX_IMAGE_PULSING_LEDS(PL) \
    PL(GetModulatorPhaserLED, FX_FOLDER_PHASER "LED_Off.png", FX_FOLDER_PHASER "LED_On.png") \
    PL(GetRotarySpeakerLED, FX_FOLDER_RS "LED_Off.png", FX_FOLDER_RS "LED_On.png")

// A row names a folder and no files, because BuildTapNotes takes the file names from its own
// table. Each folder therefore has to hold the same names: overlay.png, the 15 note pictures and
// the 7 limit pictures, 23 files in all. The folder must end with a slash, as the names are simply
// appended to it.
#define FX_IMAGE_TAP_NOTES(T) \
    T(GetBeatDelayNoteImages, FX_FOLDER_BEAT "NoteControl/") \
    T(GetBeatDelayFractionImages, FX_FOLDER_BEAT "FractionControl/") \
    T(GetBucketBrigadeFractionImages, FX_FOLDER_BBD "FractionControl/") \
    T(GetBucketBrigadeNoteImages, FX_FOLDER_BBD "NoteControl/")

// clang-format on

class cFXImages
{
public:
    // Registers the resources and reads no picture, so making a catalogue costs little and the
    // loading is spread over the first calls of the getters. The slots below start out null
    // through their own initialisers.
    cFXImages();
    // Deletes the image sets, so pointers obtained from the getters are dangling afterwards.
    // Pictures and pixmaps returned by value are implicitly shared and stay usable for whoever
    // still holds a copy.
    ~cFXImages();
    // The sets are held by raw pointer and deleted in the destructor, so a copied catalogue would
    // delete them a second time.
    cFXImages(const cFXImages&) = delete;
    cFXImages& operator=(const cFXImages&) = delete;

// Takes only the name from a row; the dots swallow the file names and numbers, so rows of
// different lengths fit the same shape of macro. The picture is returned by value, which copies a
// reference and not the pixels; a caller that paints on its copy gets pixels of its own then, and
// the catalogue's stay as they were.
#define FX_IMAGE_DECLARE_PICTURE(getter, ...) QImage getter();
// From here on the getters return the catalogue's own object and not a copy. Callers must not
// delete it, and a change made through the pointer is seen by each widget that uses the same set.
#define FX_IMAGE_DECLARE_KNOB(getter, ...) sAffinePotImages* getter();
// The state count and the files of a switch row matter only to the defining macro in the .cpp, so
// editing them does not change this declaration.
#define FX_IMAGE_DECLARE_SWITCH(getter, ...) cSwitchImages* getter();
#define FX_IMAGE_DECLARE_VALUE_BOX(getter, ...) sValueWidgetImages* getter();
#define FX_IMAGE_DECLARE_METER(getter, ...) sMeterWidgetImages* getter();
#define FX_IMAGE_DECLARE_LED(getter, ...) sLEDImages* getter();
// The return type differs from the plain LED's, so moving an LED between the two lists changes its
// getter's type, and the callers have to be adapted.
#define FX_IMAGE_DECLARE_PULSING_LED(getter, ...) sPulsingLEDImages* getter();
// The four tap-note getters differ only in their folder, so note and fraction selectors get the
// same type and the same order of states.
#define FX_IMAGE_DECLARE_TAP_NOTES(getter, ...) cFXTapNoteWidgetImages* getter();
    // Here the rows become public members: P(GetTQR1Logo, ...) turns into QImage GetTQR1Logo();
    // and the matching slot further down is mGetTQR1Logo. A getter name may therefore occur only
    // once over all the lists and the hand-written members, or the class does not compile. A new
    // kind of set needs a list of its own plus a declaring, a slot and a defining macro, each
    // expanded where the others are, and its list added to the deletes in the destructor.
    FX_IMAGE_PICTURES(FX_IMAGE_DECLARE_PICTURE)
    FX_IMAGE_KNOBS(FX_IMAGE_DECLARE_KNOB)
    FX_IMAGE_SWITCHES(FX_IMAGE_DECLARE_SWITCH)
    FX_IMAGE_VALUE_BOXES(FX_IMAGE_DECLARE_VALUE_BOX)
    FX_IMAGE_METERS(FX_IMAGE_DECLARE_METER)
    FX_IMAGE_LEDS(FX_IMAGE_DECLARE_LED)
    FX_IMAGE_PULSING_LEDS(FX_IMAGE_DECLARE_PULSING_LED)
    FX_IMAGE_TAP_NOTES(FX_IMAGE_DECLARE_TAP_NOTES)

    // The null unit's back panels: its faceplate.
    QImage GetNullBackpanelSystemFXBackground();
    // Keeps its own slot although it shows the same picture as the system FX one. The slots share
    // pixels, so this costs a reference and no second image, and the getter follows the naming
    // pattern that the real units use for their back panels.
    QImage GetNullBackpanelInsertFXBackground();
    // The null unit is the only one in this class with a getter for this kind of back panel. Like
    // the other two it stays null as long as the faceplate can't be loaded, and asks for it again
    // at the next call.
    QImage GetNullBackpanelExpandedIOBackground();
    // The gated verb's three-position selector: the switch body with three
    // LEDs, the state's one lit.
    cSwitchImages* GetGatedVerbSwitch();
    // The transient designer's four-band LED.
    sMultiLEDImages* GetTransientMultiLED();
    // The echo's 63 VU pictures on ECHO_VU_METER_LOOKUP.
    sVUMeterImages* GetEchoVUImages();

    // By unit type: the logo, the slot button unselected and selected. A
    // type without pictures is traced and answered with the null unit's
    // "on" label (its "off" label for the unselected button).
    QImage GetFXUnitLogo(eFXUnitType type);
    // GUI thread only, unlike GetFXUnitLogo. Types that the table marks as having no artwork get
    // the null unit's "off" label here too, but without a trace; the trace is kept for types with
    // no entry and for values outside the table.
    QImage GetFXUnitButtonLogoOff(eFXUnitType type);
    // Falls back to the same "on" label as the logo does, so for an unknown type the selected
    // button and the logo look alike.
    QImage GetFXUnitButtonLogoOn(eFXUnitType type);

    // One pixmap of a picture of these (as a getter gives it) for every
    // widget that draws it, made at its first asking; null for a null
    // picture. GUI thread.
    QPixmap SharedPixmap(const QImage& picture);

private:
    // Static because it touches no member: it only turns a path into a picture. It does not cache,
    // so calling it twice for one file reads the file twice and gives two pictures with different
    // cache keys, and thus two pixmaps from SharedPixmap. The hand-written sets and the set macros
    // call it directly; single pictures should go through LoadPicture.
    static QImage Load(const char* path);
    // The slot is passed by reference and filled in place if it is still null. It is static as
    // well, since the lock it takes is shared by the whole process and does not belong to one
    // catalogue. The path is used only while the slot is null; once filled, the slot is returned
    // whatever path is given.
    static QImage LoadPicture(QImage& slot, const char* path);

// A default-constructed QImage is null, and null is what LoadPicture takes to mean "not loaded
// yet", so the slot needs neither an initialiser nor a separate flag.
#define FX_IMAGE_SLOT_PICTURE(getter, ...) QImage m##getter;
// For the sets, nullptr means "not built yet". The initialiser matters twice: without it, the
// getter's test would read an undefined pointer, and the destructor would delete one for each set
// that was never asked for.
#define FX_IMAGE_SLOT_KNOB(getter, ...) sAffinePotImages* m##getter = nullptr;
#define FX_IMAGE_SLOT_SWITCH(getter, ...) cSwitchImages* m##getter = nullptr;
#define FX_IMAGE_SLOT_VALUE_BOX(getter, ...) sValueWidgetImages* m##getter = nullptr;
#define FX_IMAGE_SLOT_METER(getter, ...) sMeterWidgetImages* m##getter = nullptr;
#define FX_IMAGE_SLOT_LED(getter, ...) sLEDImages* m##getter = nullptr;
#define FX_IMAGE_SLOT_PULSING_LED(getter, ...) sPulsingLEDImages* m##getter = nullptr;
// The slot holds one set for all widgets that use this getter, so the notes' pictures are not set
// up again for each selector on a panel.
#define FX_IMAGE_SLOT_TAP_NOTES(getter, ...) cFXTapNoteWidgetImages* m##getter = nullptr;
    // The same lists as in the public part, now giving the storage. A list that is expanded there
    // but not here would leave getters without a slot, which the compiler reports when it reaches
    // their bodies in the .cpp. Forgetting it in the destructor is not reported by anything and
    // leaks the sets, so check that place by hand after adding a list.
    FX_IMAGE_PICTURES(FX_IMAGE_SLOT_PICTURE)
    FX_IMAGE_KNOBS(FX_IMAGE_SLOT_KNOB)
    FX_IMAGE_SWITCHES(FX_IMAGE_SLOT_SWITCH)
    FX_IMAGE_VALUE_BOXES(FX_IMAGE_SLOT_VALUE_BOX)
    FX_IMAGE_METERS(FX_IMAGE_SLOT_METER)
    FX_IMAGE_LEDS(FX_IMAGE_SLOT_LED)
    FX_IMAGE_PULSING_LEDS(FX_IMAGE_SLOT_PULSING_LED)
    FX_IMAGE_TAP_NOTES(FX_IMAGE_SLOT_TAP_NOTES)
    // By the picture's cache key.
    QHash<qint64, QPixmap> mSharedPixmaps;
    // These three are outside the lists because their content comes from another getter and not
    // from a file of their own. They are filled without PictureLock, which is enough as long as no
    // logo entry of the type table points to their getters; only logo getters are reached from
    // other threads.
    QImage mGetNullBackpanelSystemFXBackground;
    QImage mGetNullBackpanelInsertFXBackground;
    QImage mGetNullBackpanelExpandedIOBackground;
    // This set and the two after it are built by hand-written getters, so the list expansion in
    // the destructor does not cover them and each has its own delete there. Another set added in
    // this way needs one as well.
    cSwitchImages* mGetGatedVerbSwitch = nullptr;
    // Sized from cTransientBands in the .cpp, so the number of bands is changed in that table and
    // not here.
    sMultiLEDImages* mGetTransientMultiLED = nullptr;
    // Its number of steps comes from FXPanelConstants::cEchoVUMeterSteps, and the getter builds
    // exactly that many file names. The constant, the numbered files and the lookup table passed
    // along with them have to be changed together.
    sVUMeterImages* mGetEchoVUImages = nullptr;
};
