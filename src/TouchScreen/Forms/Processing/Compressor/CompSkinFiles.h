#pragma once

// Every picture file the compressor tab's skinned panels load, in one list:
// the image cache loads them by these paths, and the build writes a stand-in
// for each (a flat colour of its own per file and per needle frame, each
// knob pointer a vertical line from the centre up), so a probe tells every
// picture and frame apart and shows where a pointer points.

#include "ZEMQtGUIComponents/StandIns/StandInPictures.h"

#include <QColor>

namespace CompSkinFiles
{
// F(id, path below ":/", width, height, kind): kind 0 a flat picture, 1 a
// knob pointer.
// clang-format off
#define COMP_SKIN_FILES(F) \
    F(SkinnedBackground, "CompSkins/Trimmd_Background_Comp.png", 780, 390, 0) \
    F(ManualPeak, "CompSkins/Manual_Peak.png", 85, 60, 0) \
    F(ManualRMS, "CompSkins/Manual_RMS.png", 85, 60, 0) \
    F(DuckerLogo, "CompSkins/Ducker_Logo.png", 200, 40, 0) \
    F(T16Background, "CompSkins/16T/Background.png", 770, 350, 0) \
    F(T16SmallOut, "CompSkins/16T/Small_out.png", 48, 45, 0) \
    F(T16SmallIn, "CompSkins/16T/Small_in.png", 48, 45, 0) \
    F(T16KneeOff, "CompSkins/16T/Knee_off.png", 89, 64, 0) \
    F(T16KneeOn, "CompSkins/16T/Knee_on.png", 89, 64, 0) \
    F(T16RedKnob, "CompSkins/16T/Red_Knob.png", 90, 90, 0) \
    F(T16RedKnobSel, "CompSkins/16T/Red_Knob_sel.png", 90, 90, 0) \
    F(T16RedPointer, "CompSkins/16T/Red_Knob_pointer.png", 90, 90, 1) \
    F(T16BlueKnob, "CompSkins/16T/Blue_Knob.png", 90, 90, 0) \
    F(T16BlueKnobSel, "CompSkins/16T/Blue_Knob_sel.png", 90, 90, 0) \
    F(T16BluePointer, "CompSkins/16T/Blue_Knob_pointer.png", 90, 90, 1) \
    F(T16GreenKnob, "CompSkins/16T/Green_Knob.png", 90, 90, 0) \
    F(T16GreenKnobSel, "CompSkins/16T/Green_Knob_sel.png", 90, 90, 0) \
    F(T16GreenPointer, "CompSkins/16T/Green_Knob_pointer.png", 90, 90, 1) \
    F(T16GreenLEDOff, "CompSkins/16T/Green_led_off.png", 16, 16, 0) \
    F(T16GreenLEDOn, "CompSkins/16T/Green_led_on.png", 16, 16, 0) \
    F(T16YellowLEDOff, "CompSkins/16T/Yellow_led_off.png", 16, 16, 0) \
    F(T16YellowLEDOn, "CompSkins/16T/Yellow_led_on.png", 16, 16, 0) \
    F(T16RedLEDOff, "CompSkins/16T/Red_led_off.png", 16, 16, 0) \
    F(T16RedLEDOn, "CompSkins/16T/Red_led_on.png", 16, 16, 0) \
    F(VU16Background, "Comp16VUSkins/16VU/Background.png", 770, 350, 0) \
    F(VU16LEDOff, "Comp16VUSkins/16VU/LED_Off.png", 20, 20, 0) \
    F(VU16LEDOn, "Comp16VUSkins/16VU/LED_On.png", 20, 20, 0) \
    F(VU16SmallOff, "Comp16VUSkins/16VU/Small_Rotary_Off.png", 80, 80, 0) \
    F(VU16SmallOn, "Comp16VUSkins/16VU/Small_Rotary_On.png", 80, 80, 0) \
    F(VU16SmallMarker, "Comp16VUSkins/16VU/Small_Rotary_Marker.png", 80, 80, 1) \
    F(VU16LargeOff, "Comp16VUSkins/16VU/Large_Rotary_Off.png", 110, 110, 0) \
    F(VU16LargeOn, "Comp16VUSkins/16VU/Large_Rotary_On.png", 110, 110, 0) \
    F(VU16LargeMarker, "Comp16VUSkins/16VU/Large_Rotary_Marker.png", 110, 110, 1) \
    F(VU16LeftUp, "Comp16VUSkins/16VU/Button_up_left.png", 67, 42, 0) \
    F(VU16LeftDown, "Comp16VUSkins/16VU/Button_down_left.png", 67, 42, 0) \
    F(VU16MidUp, "Comp16VUSkins/16VU/Button_up_mid.png", 67, 42, 0) \
    F(VU16MidDown, "Comp16VUSkins/16VU/Button_down_mid.png", 67, 42, 0) \
    F(VU16RightUp, "Comp16VUSkins/16VU/Button_up_right.png", 67, 42, 0) \
    F(VU16RightDown, "Comp16VUSkins/16VU/Button_down_right.png", 67, 42, 0) \
    F(OptoBackgroundOff, "CompOptoSkins/Opto/Background_Off.png", 484, 385, 0) \
    F(OptoBackgroundOn, "CompOptoSkins/Opto/Background_On.png", 484, 385, 0) \
    F(OptoInputOff, "CompOptoSkins/Opto/Text_Input_Off.png", 50, 8, 0) \
    F(OptoInputOn, "CompOptoSkins/Opto/Text_Input_On.png", 50, 8, 0) \
    F(OptoFastLit, "CompOptoSkins/Opto/Text_Fast_Lit.png", 50, 8, 0) \
    F(OptoMedLit, "CompOptoSkins/Opto/Text_Med_Lit.png", 50, 8, 0) \
    F(OptoSlowLit, "CompOptoSkins/Opto/Text_Slow_Lit.png", 50, 8, 0) \
    F(OptoBurnOff, "CompOptoSkins/Opto/Text_Burn_Off.png", 60, 14, 0) \
    F(OptoBurnOn, "CompOptoSkins/Opto/Text_Burn_On.png", 60, 14, 0) \
    F(OptoTransientOff, "CompOptoSkins/Opto/Text_Transient_Off.png", 80, 14, 0) \
    F(OptoTransientOn, "CompOptoSkins/Opto/Text_Transient_On.png", 80, 14, 0) \
    F(OptoVerticalUp, "CompOptoSkins/Opto/Switch_Vertical_Up.png", 50, 64, 0) \
    F(OptoVerticalMid, "CompOptoSkins/Opto/Switch_Vertical_Mid.png", 50, 64, 0) \
    F(OptoVerticalDown, "CompOptoSkins/Opto/Switch_Vertical_Down.png", 50, 64, 0) \
    F(OptoSmallOff, "CompOptoSkins/Opto/Small_Button_Off.png", 56, 50, 0) \
    F(OptoSmallOn, "CompOptoSkins/Opto/Small_Button_On.png", 56, 50, 0) \
    F(OptoRotaryOff, "CompOptoSkins/Opto/Rotary_Background_Off.png", 80, 80, 0) \
    F(OptoRotaryOn, "CompOptoSkins/Opto/Rotary_Background_On.png", 80, 80, 0) \
    F(OptoRotaryPointer, "CompOptoSkins/Opto/Rotary_Pointer.png", 80, 80, 1) \
    F(OptoVUCompound, "CompOptoSkins/Opto/VUCompoundBackground.png", 160, 110, 0) \
    F(A76Background, "Comp76AmplifierSkins/76_Amplifier/Background.png", 770, 350, 0) \
    F(A76BackgroundOld, "Comp76AmplifierSkins/76_Amplifier/Background_old.png", 770, 350, 0) \
    F(A76AttackOff, "Comp76AmplifierSkins/76_Amplifier/Attack_dial_off.png", 60, 60, 0) \
    F(A76AttackOn, "Comp76AmplifierSkins/76_Amplifier/Attack_dial_on.png", 60, 60, 0) \
    F(A76AttackPointer, "Comp76AmplifierSkins/76_Amplifier/Attack_dial_pointer.png", 60, 60, 1) \
    F(A76AttackOffOld, "Comp76AmplifierSkins/76_Amplifier/Attack_dial_off_old.png", 60, 60, 0) \
    F(A76AttackOnOld, "Comp76AmplifierSkins/76_Amplifier/Attack_dial_on_old.png", 60, 60, 0) \
    F(A76ReleaseOff, "Comp76AmplifierSkins/76_Amplifier/Release_dial_off.png", 60, 60, 0) \
    F(A76ReleaseOn, "Comp76AmplifierSkins/76_Amplifier/Release_dial_on.png", 60, 60, 0) \
    F(A76ReleasePointer, "Comp76AmplifierSkins/76_Amplifier/Release_dial_pointer.png", 60, 60, 1) \
    F(A76ReleaseOffOld, "Comp76AmplifierSkins/76_Amplifier/Release_dial_off_old.png", 60, 60, 0) \
    F(A76ReleaseOnOld, "Comp76AmplifierSkins/76_Amplifier/Release_dial_on_old.png", 60, 60, 0) \
    F(A76InputOff, "Comp76AmplifierSkins/76_Amplifier/Input_dial_off.png", 120, 120, 0) \
    F(A76InputOn, "Comp76AmplifierSkins/76_Amplifier/Input_dial_on.png", 120, 120, 0) \
    F(A76IOPointerSilver, "Comp76AmplifierSkins/76_Amplifier/Input_Output_dial_pointer_silver.png", 120, 120, 1) \
    F(A76InputOffOld, "Comp76AmplifierSkins/76_Amplifier/Input_dial_off_old.png", 120, 120, 0) \
    F(A76InputOnOld, "Comp76AmplifierSkins/76_Amplifier/Input_dial_on_old.png", 120, 120, 0) \
    F(A76InputPointerOld, "Comp76AmplifierSkins/76_Amplifier/Input_dial_pointer.png", 120, 120, 1) \
    F(A76OutputOff, "Comp76AmplifierSkins/76_Amplifier/Output_dial_off.png", 120, 120, 0) \
    F(A76OutputOn, "Comp76AmplifierSkins/76_Amplifier/Output_dial_on.png", 120, 120, 0) \
    F(A76OutputOffOld, "Comp76AmplifierSkins/76_Amplifier/Output_dial_off_old.png", 120, 120, 0) \
    F(A76OutputOnOld, "Comp76AmplifierSkins/76_Amplifier/Output_dial_on_old.png", 120, 120, 0) \
    F(A76OutputPointerOld, "Comp76AmplifierSkins/76_Amplifier/Output_dial_pointer.png", 120, 120, 1) \
    F(A76AllOn, "Comp76AmplifierSkins/76_Amplifier/Buttons_vert_all_on_silver.png", 67, 180, 0) \
    F(A76AllOnOld, "Comp76AmplifierSkins/76_Amplifier/Buttons_vert_all_on.png", 67, 180, 0) \
    F(A76AllOff, "Comp76AmplifierSkins/76_Amplifier/Button_all_off_silver.png", 65, 45, 0) \
    F(A76AllOffOld, "Comp76AmplifierSkins/76_Amplifier/Button_all_off.png", 65, 45, 0) \
    F(A76Toggle1, "Comp76AmplifierSkins/76_Amplifier/Toggle_switch_1.png", 65, 44, 0) \
    F(A76Toggle2, "Comp76AmplifierSkins/76_Amplifier/Toggle_switch_2.png", 65, 44, 0) \
    F(A76Toggle1Old, "Comp76AmplifierSkins/76_Amplifier/toggle_1_old.png", 65, 44, 0) \
    F(A76Toggle2Old, "Comp76AmplifierSkins/76_Amplifier/toggle_2_old.png", 65, 44, 0) \
    F(A76AttackTextOn, "Comp76AmplifierSkins/76_Amplifier/Attack_text_on_silver.png", 50, 12, 0) \
    F(A76AttackTextOff, "Comp76AmplifierSkins/76_Amplifier/Attack_text_off_silver.png", 50, 12, 0) \
    F(A76ReleaseTextOn, "Comp76AmplifierSkins/76_Amplifier/Release_text_on_silver.png", 60, 12, 0) \
    F(A76ReleaseTextOff, "Comp76AmplifierSkins/76_Amplifier/Release_text_off_silver.png", 60, 12, 0) \
    F(A76InputTextOn, "Comp76AmplifierSkins/76_Amplifier/Input_text_on_silver.png", 50, 12, 0) \
    F(A76InputTextOff, "Comp76AmplifierSkins/76_Amplifier/Input_text_off_silver.png", 50, 12, 0) \
    F(A76OutputTextOn, "Comp76AmplifierSkins/76_Amplifier/Output_text_on_silver.png", 60, 12, 0) \
    F(A76OutputTextOff, "Comp76AmplifierSkins/76_Amplifier/Output_text_off_silver.png", 60, 12, 0) \
    F(A76AttackTextOnOld, "Comp76AmplifierSkins/76_Amplifier/Attack_text_on.png", 50, 12, 0) \
    F(A76AttackTextOffOld, "Comp76AmplifierSkins/76_Amplifier/Attack_text_off.png", 50, 12, 0) \
    F(A76ReleaseTextOnOld, "Comp76AmplifierSkins/76_Amplifier/Release_text_on.png", 60, 12, 0) \
    F(A76ReleaseTextOffOld, "Comp76AmplifierSkins/76_Amplifier/Release_text_off.png", 60, 12, 0) \
    F(A76InputTextOnOld, "Comp76AmplifierSkins/76_Amplifier/Input_text_on.png", 50, 12, 0) \
    F(A76InputTextOffOld, "Comp76AmplifierSkins/76_Amplifier/Input_text_off.png", 50, 12, 0) \
    F(A76OutputTextOnOld, "Comp76AmplifierSkins/76_Amplifier/Output_text_on.png", 60, 12, 0) \
    F(A76OutputTextOffOld, "Comp76AmplifierSkins/76_Amplifier/Output_text_off.png", 60, 12, 0) \
    F(A76Ratio20Off, "Comp76AmplifierSkins/76_Amplifier/Button_vert_20_off_silver.png", 67, 45, 0) \
    F(A76Ratio20On, "Comp76AmplifierSkins/76_Amplifier/Button_vert_20_on_silver.png", 67, 45, 0) \
    F(A76Ratio12Off, "Comp76AmplifierSkins/76_Amplifier/Button_vert_12_off_silver.png", 67, 45, 0) \
    F(A76Ratio12On, "Comp76AmplifierSkins/76_Amplifier/Button_vert_12_on_silver.png", 67, 45, 0) \
    F(A76Ratio8Off, "Comp76AmplifierSkins/76_Amplifier/Button_vert_8_off_silver.png", 67, 45, 0) \
    F(A76Ratio8On, "Comp76AmplifierSkins/76_Amplifier/Button_vert_8_on_silver.png", 67, 45, 0) \
    F(A76Ratio4Off, "Comp76AmplifierSkins/76_Amplifier/Button_vert_4_off_silver.png", 67, 45, 0) \
    F(A76Ratio4On, "Comp76AmplifierSkins/76_Amplifier/Button_vert_4_on_silver.png", 67, 45, 0) \
    F(A76Ratio20OffOld, "Comp76AmplifierSkins/76_Amplifier/Button_vert_20_off.png", 67, 45, 0) \
    F(A76Ratio20OnOld, "Comp76AmplifierSkins/76_Amplifier/Button_vert_20_on.png", 67, 45, 0) \
    F(A76Ratio12OffOld, "Comp76AmplifierSkins/76_Amplifier/Button_vert_12_off.png", 67, 45, 0) \
    F(A76Ratio12OnOld, "Comp76AmplifierSkins/76_Amplifier/Button_vert_12_on.png", 67, 45, 0) \
    F(A76Ratio8OffOld, "Comp76AmplifierSkins/76_Amplifier/Button_vert_8_off.png", 67, 45, 0) \
    F(A76Ratio8OnOld, "Comp76AmplifierSkins/76_Amplifier/Button_vert_8_on.png", 67, 45, 0) \
    F(A76Ratio4OffOld, "Comp76AmplifierSkins/76_Amplifier/Button_vert_4_off.png", 67, 45, 0) \
    F(A76Ratio4OnOld, "Comp76AmplifierSkins/76_Amplifier/Button_vert_4_on.png", 67, 45, 0) \
    F(A76GROff, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_GR_off_silver.png", 49, 45, 0) \
    F(A76GROn, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_GR_on_silver.png", 49, 45, 0) \
    F(A76OutOff, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_OUT_off_silver.png", 49, 45, 0) \
    F(A76OutOn, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_OUT_on_silver.png", 49, 45, 0) \
    F(A76OffOff, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_OFF_off_silver.png", 49, 45, 0) \
    F(A76OffOn, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_OFF_on_silver.png", 49, 45, 0) \
    F(A76GROffOld, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_GR_off.png", 49, 45, 0) \
    F(A76GROnOld, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_GR_on.png", 49, 45, 0) \
    F(A76OutOffOld, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_OUT_off.png", 49, 45, 0) \
    F(A76OutOnOld, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_OUT_on.png", 49, 45, 0) \
    F(A76OffOffOld, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_OFF_off.png", 49, 45, 0) \
    F(A76OffOnOld, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_OFF_on.png", 49, 45, 0) \
    F(A76SilverCompound, "Comp76AmplifierVUMeterSilverSkins/76_Amplifier/VUSilverCompoundBackground.png", 200, 130, 0) \
    F(A76OldCompound, "Comp76AmplifierVUMeterSkins/76_Amplifier/VUCompoundBackground.png", 200, 130, 0) \
    F(A76BlueCompound, "Comp76AmplifierVUMeterBlueSkins/76_Amplifier/VUCompoundBackgroundBlue.png", 200, 130, 0)
// clang-format on

#define COMP_SKIN_FILE_ID(id, path, width, height, kind) id,
enum eFile : int
{
    COMP_SKIN_FILES(COMP_SKIN_FILE_ID) cFileCount
};
#undef COMP_SKIN_FILE_ID

struct sFile
{
    const char* mPath; // below ":/"
    int mWidth;
    int mHeight;
    int mKind; // 0 flat, 1 knob pointer
};

#define COMP_SKIN_FILE_ENTRY(id, path, width, height, kind) {path, width, height, kind},
inline constexpr sFile cFiles[] = {COMP_SKIN_FILES(COMP_SKIN_FILE_ENTRY)};
#undef COMP_SKIN_FILE_ENTRY

// The needle sequences: frame k is the prefix, "_", k + 1 and ".png".
struct sNeedles
{
    const char* mPrefix; // below ":/"
    int mFrames;
    int mWidth;
    int mHeight;
};
enum eNeedles : int
{
    Needles16VU,
    NeedlesOpto,
    Needles76Silver,
    Needles76Old,
    Needles76Blue,
    cNeedleSetCount
};
inline constexpr sNeedles cNeedleSets[cNeedleSetCount] = {
    {"Comp16VUSkins/16VU/VUMeter/VUMeter", 69, 200, 140},
    {"CompOptoSkins/Opto/VUMeter/VUMeter", 117, 140, 80},
    {"Comp76AmplifierVUMeterSilverSkins/76_Amplifier/VUMeterSilver/VUMeter", 76, 160, 90},
    {"Comp76AmplifierVUMeterSkins/76_Amplifier/VUMeter/VUMeter", 76, 160, 90},
    {"Comp76AmplifierVUMeterBlueSkins/76_Amplifier/VUMeterBlue/VUMeter", 76, 160, 90},
};

// The knob pointers' line: this many pixels wide, from the centre to the top.
inline constexpr int cPointerLineWidth = 4;

// Stand-in n's colour (files first, then the frames of each sequence in
// turn), distinct for the first 800.
inline QColor StandInColour(int index)
{
    return StandInPictures::GridColour(index);
}
inline QColor FileColour(int file)
{
    return StandInColour(file);
}
inline QColor FrameColour(int set, int frame)
{
    int index = cFileCount;
    for (int s = 0; s < set && s < cNeedleSetCount; ++s)
        index += cNeedleSets[s].mFrames;
    return StandInColour(index + frame);
}
// The file's index by its path (with or without ":/"); -1 for none.
inline int FileIndex(const char* path)
{
    return StandInPictures::IndexOf(cFiles, path);
}
} // namespace CompSkinFiles
