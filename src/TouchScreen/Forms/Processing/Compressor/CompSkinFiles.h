#pragma once

// Every picture file the compressor tab's skinned panels load, in one list:
// the image cache loads them by these paths, and the build draws each as
// what it is by its kind (a panel, a knob with its scale, a pointer, a lamp,
// a button up or down, a toggle, a legend, a meter window) around a colour
// of its own that the picture shows, and every frame of the needle meters
// as the meter's face with its needle where the frame's level puts it.

#include "TouchScreen/Forms/Processing/Compressor/CompMeterTables.h"
#include "ZEMQtGUIComponents/StandIns/StandInPictures.h"

#include <QColor>
#include <QLatin1String>

#include <cstdint>

namespace CompSkinFiles
{
// F(id, path below ":/", width, height, the picture's colour 0xRRGGBB).
// clang-format off
#define COMP_SKIN_FILES(F) \
    F(SkinnedBackground, "CompSkins/Trimmd_Background_Comp.png", 780, 390, 0x2a2d33) \
    F(ManualPeak, "CompSkins/Manual_Peak.png", 85, 60, 0x8a93a0) \
    F(ManualRMS, "CompSkins/Manual_RMS.png", 85, 60, 0x8a93a1) \
    F(DuckerLogo, "CompSkins/Ducker_Logo.png", 200, 40, 0x2e333d) \
    F(T16Background, "CompSkins/16T/Background.png", 770, 350, 0x3b3f46) \
    F(T16SmallOut, "CompSkins/16T/Small_out.png", 48, 45, 0x5a616b) \
    F(T16SmallIn, "CompSkins/16T/Small_in.png", 48, 45, 0x4a5059) \
    F(T16KneeOff, "CompSkins/16T/Knee_off.png", 89, 64, 0x5a616c) \
    F(T16KneeOn, "CompSkins/16T/Knee_on.png", 89, 64, 0x4a505a) \
    F(T16RedKnob, "CompSkins/16T/Red_Knob.png", 90, 90, 0xb8322a) \
    F(T16RedKnobSel, "CompSkins/16T/Red_Knob_sel.png", 90, 90, 0xb8322b) \
    F(T16RedPointer, "CompSkins/16T/Red_Knob_pointer.png", 90, 90, 0xf0f0f0) \
    F(T16BlueKnob, "CompSkins/16T/Blue_Knob.png", 90, 90, 0x2f64b0) \
    F(T16BlueKnobSel, "CompSkins/16T/Blue_Knob_sel.png", 90, 90, 0x2f64b1) \
    F(T16BluePointer, "CompSkins/16T/Blue_Knob_pointer.png", 90, 90, 0xf0f0f1) \
    F(T16GreenKnob, "CompSkins/16T/Green_Knob.png", 90, 90, 0x2f8f4e) \
    F(T16GreenKnobSel, "CompSkins/16T/Green_Knob_sel.png", 90, 90, 0x2f8f4f) \
    F(T16GreenPointer, "CompSkins/16T/Green_Knob_pointer.png", 90, 90, 0xf0f0f2) \
    F(T16GreenLEDOff, "CompSkins/16T/Green_led_off.png", 16, 16, 0x1e4a2a) \
    F(T16GreenLEDOn, "CompSkins/16T/Green_led_on.png", 16, 16, 0x4cd966) \
    F(T16YellowLEDOff, "CompSkins/16T/Yellow_led_off.png", 16, 16, 0x5a4a14) \
    F(T16YellowLEDOn, "CompSkins/16T/Yellow_led_on.png", 16, 16, 0xffc21a) \
    F(T16RedLEDOff, "CompSkins/16T/Red_led_off.png", 16, 16, 0x5a1410) \
    F(T16RedLEDOn, "CompSkins/16T/Red_led_on.png", 16, 16, 0xff3b30) \
    F(VU16Background, "Comp16VUSkins/16VU/Background.png", 770, 350, 0x2c3038) \
    F(VU16LEDOff, "Comp16VUSkins/16VU/LED_Off.png", 20, 20, 0x5a1411) \
    F(VU16LEDOn, "Comp16VUSkins/16VU/LED_On.png", 20, 20, 0xff3b31) \
    F(VU16SmallOff, "Comp16VUSkins/16VU/Small_Rotary_Off.png", 80, 80, 0x303338) \
    F(VU16SmallOn, "Comp16VUSkins/16VU/Small_Rotary_On.png", 80, 80, 0x303339) \
    F(VU16SmallMarker, "Comp16VUSkins/16VU/Small_Rotary_Marker.png", 80, 80, 0xf0f0f3) \
    F(VU16LargeOff, "Comp16VUSkins/16VU/Large_Rotary_Off.png", 110, 110, 0x30333a) \
    F(VU16LargeOn, "Comp16VUSkins/16VU/Large_Rotary_On.png", 110, 110, 0x30333b) \
    F(VU16LargeMarker, "Comp16VUSkins/16VU/Large_Rotary_Marker.png", 110, 110, 0xf0f0f4) \
    F(VU16LeftUp, "Comp16VUSkins/16VU/Button_up_left.png", 67, 42, 0x5a616d) \
    F(VU16LeftDown, "Comp16VUSkins/16VU/Button_down_left.png", 67, 42, 0x454b55) \
    F(VU16MidUp, "Comp16VUSkins/16VU/Button_up_mid.png", 67, 42, 0x5a616e) \
    F(VU16MidDown, "Comp16VUSkins/16VU/Button_down_mid.png", 67, 42, 0x454b56) \
    F(VU16RightUp, "Comp16VUSkins/16VU/Button_up_right.png", 67, 42, 0x5a616f) \
    F(VU16RightDown, "Comp16VUSkins/16VU/Button_down_right.png", 67, 42, 0x454b57) \
    F(OptoBackgroundOff, "CompOptoSkins/Opto/Background_Off.png", 484, 385, 0x8a9097) \
    F(OptoBackgroundOn, "CompOptoSkins/Opto/Background_On.png", 484, 385, 0x979da4) \
    F(OptoInputOff, "CompOptoSkins/Opto/Text_Input_Off.png", 50, 14, 0xa8aeb6) \
    F(OptoInputOn, "CompOptoSkins/Opto/Text_Input_On.png", 50, 14, 0xffc040) \
    F(OptoFastLit, "CompOptoSkins/Opto/Text_Fast_Lit.png", 50, 14, 0xffc041) \
    F(OptoMedLit, "CompOptoSkins/Opto/Text_Med_Lit.png", 50, 14, 0xffc042) \
    F(OptoSlowLit, "CompOptoSkins/Opto/Text_Slow_Lit.png", 50, 14, 0xffc043) \
    F(OptoBurnOff, "CompOptoSkins/Opto/Text_Burn_Off.png", 60, 14, 0xa8aeb7) \
    F(OptoBurnOn, "CompOptoSkins/Opto/Text_Burn_On.png", 60, 14, 0xffc044) \
    F(OptoTransientOff, "CompOptoSkins/Opto/Text_Transient_Off.png", 80, 14, 0xa8aeb8) \
    F(OptoTransientOn, "CompOptoSkins/Opto/Text_Transient_On.png", 80, 14, 0xffc045) \
    F(OptoVerticalUp, "CompOptoSkins/Opto/Switch_Vertical_Up.png", 50, 64, 0xb8bec6) \
    F(OptoVerticalMid, "CompOptoSkins/Opto/Switch_Vertical_Mid.png", 50, 64, 0xb8bec7) \
    F(OptoVerticalDown, "CompOptoSkins/Opto/Switch_Vertical_Down.png", 50, 64, 0xb8bec8) \
    F(OptoSmallOff, "CompOptoSkins/Opto/Small_Button_Off.png", 56, 50, 0x4a505b) \
    F(OptoSmallOn, "CompOptoSkins/Opto/Small_Button_On.png", 56, 50, 0x3a4048) \
    F(OptoRotaryOff, "CompOptoSkins/Opto/Rotary_Background_Off.png", 80, 80, 0x24272c) \
    F(OptoRotaryOn, "CompOptoSkins/Opto/Rotary_Background_On.png", 80, 80, 0x24272d) \
    F(OptoRotaryPointer, "CompOptoSkins/Opto/Rotary_Pointer.png", 80, 80, 0xf0f0f5) \
    F(OptoVUCompound, "CompOptoSkins/Opto/VUCompoundBackground.png", 160, 100, 0x6e747c) \
    F(A76Background, "Comp76AmplifierSkins/76_Amplifier/Background.png", 770, 350, 0xb4b9bf) \
    F(A76BackgroundOld, "Comp76AmplifierSkins/76_Amplifier/Background_old.png", 770, 350, 0x2a2c30) \
    F(A76AttackOff, "Comp76AmplifierSkins/76_Amplifier/Attack_dial_off.png", 60, 60, 0x1e2024) \
    F(A76AttackOn, "Comp76AmplifierSkins/76_Amplifier/Attack_dial_on.png", 60, 60, 0x212327) \
    F(A76AttackPointer, "Comp76AmplifierSkins/76_Amplifier/Attack_dial_pointer.png", 60, 60, 0xf0f0f6) \
    F(A76AttackOffOld, "Comp76AmplifierSkins/76_Amplifier/Attack_dial_off_old.png", 60, 60, 0x26292e) \
    F(A76AttackOnOld, "Comp76AmplifierSkins/76_Amplifier/Attack_dial_on_old.png", 60, 60, 0x292c31) \
    F(A76ReleaseOff, "Comp76AmplifierSkins/76_Amplifier/Release_dial_off.png", 60, 60, 0x1e2025) \
    F(A76ReleaseOn, "Comp76AmplifierSkins/76_Amplifier/Release_dial_on.png", 60, 60, 0x212328) \
    F(A76ReleasePointer, "Comp76AmplifierSkins/76_Amplifier/Release_dial_pointer.png", 60, 60, 0xf0f0f7) \
    F(A76ReleaseOffOld, "Comp76AmplifierSkins/76_Amplifier/Release_dial_off_old.png", 60, 60, 0x26292f) \
    F(A76ReleaseOnOld, "Comp76AmplifierSkins/76_Amplifier/Release_dial_on_old.png", 60, 60, 0x292c32) \
    F(A76InputOff, "Comp76AmplifierSkins/76_Amplifier/Input_dial_off.png", 120, 120, 0x1e2026) \
    F(A76InputOn, "Comp76AmplifierSkins/76_Amplifier/Input_dial_on.png", 120, 120, 0x212329) \
    F(A76IOPointerSilver, "Comp76AmplifierSkins/76_Amplifier/Input_Output_dial_pointer_silver.png", 120, 120, 0xe0e4e8) \
    F(A76InputOffOld, "Comp76AmplifierSkins/76_Amplifier/Input_dial_off_old.png", 120, 120, 0x262930) \
    F(A76InputOnOld, "Comp76AmplifierSkins/76_Amplifier/Input_dial_on_old.png", 120, 120, 0x292c33) \
    F(A76InputPointerOld, "Comp76AmplifierSkins/76_Amplifier/Input_dial_pointer.png", 120, 120, 0xf0f0f8) \
    F(A76OutputOff, "Comp76AmplifierSkins/76_Amplifier/Output_dial_off.png", 120, 120, 0x1e2027) \
    F(A76OutputOn, "Comp76AmplifierSkins/76_Amplifier/Output_dial_on.png", 120, 120, 0x21232a) \
    F(A76OutputOffOld, "Comp76AmplifierSkins/76_Amplifier/Output_dial_off_old.png", 120, 120, 0x262931) \
    F(A76OutputOnOld, "Comp76AmplifierSkins/76_Amplifier/Output_dial_on_old.png", 120, 120, 0x292c34) \
    F(A76OutputPointerOld, "Comp76AmplifierSkins/76_Amplifier/Output_dial_pointer.png", 120, 120, 0xf0f0f9) \
    F(A76AllOn, "Comp76AmplifierSkins/76_Amplifier/Buttons_vert_all_on_silver.png", 67, 180, 0xbfc4ca) \
    F(A76AllOnOld, "Comp76AmplifierSkins/76_Amplifier/Buttons_vert_all_on.png", 67, 180, 0x26282c) \
    F(A76AllOff, "Comp76AmplifierSkins/76_Amplifier/Button_all_off_silver.png", 65, 45, 0xd0d4d9) \
    F(A76AllOffOld, "Comp76AmplifierSkins/76_Amplifier/Button_all_off.png", 65, 45, 0x34373c) \
    F(A76Toggle1, "Comp76AmplifierSkins/76_Amplifier/Toggle_switch_1.png", 65, 44, 0xc0c5cb) \
    F(A76Toggle2, "Comp76AmplifierSkins/76_Amplifier/Toggle_switch_2.png", 65, 44, 0xc0c5cc) \
    F(A76Toggle1Old, "Comp76AmplifierSkins/76_Amplifier/toggle_1_old.png", 65, 44, 0x8a9099) \
    F(A76Toggle2Old, "Comp76AmplifierSkins/76_Amplifier/toggle_2_old.png", 65, 44, 0x8a909a) \
    F(A76AttackTextOn, "Comp76AmplifierSkins/76_Amplifier/Attack_text_on_silver.png", 50, 12, 0xffb030) \
    F(A76AttackTextOff, "Comp76AmplifierSkins/76_Amplifier/Attack_text_off_silver.png", 50, 12, 0xa8aeb9) \
    F(A76ReleaseTextOn, "Comp76AmplifierSkins/76_Amplifier/Release_text_on_silver.png", 60, 12, 0xffb031) \
    F(A76ReleaseTextOff, "Comp76AmplifierSkins/76_Amplifier/Release_text_off_silver.png", 60, 12, 0xa8aeba) \
    F(A76InputTextOn, "Comp76AmplifierSkins/76_Amplifier/Input_text_on_silver.png", 50, 12, 0xffb032) \
    F(A76InputTextOff, "Comp76AmplifierSkins/76_Amplifier/Input_text_off_silver.png", 50, 12, 0xa8aebb) \
    F(A76OutputTextOn, "Comp76AmplifierSkins/76_Amplifier/Output_text_on_silver.png", 60, 12, 0xffb033) \
    F(A76OutputTextOff, "Comp76AmplifierSkins/76_Amplifier/Output_text_off_silver.png", 60, 12, 0xa8aebc) \
    F(A76AttackTextOnOld, "Comp76AmplifierSkins/76_Amplifier/Attack_text_on.png", 50, 12, 0xffb034) \
    F(A76AttackTextOffOld, "Comp76AmplifierSkins/76_Amplifier/Attack_text_off.png", 50, 12, 0xa8aebd) \
    F(A76ReleaseTextOnOld, "Comp76AmplifierSkins/76_Amplifier/Release_text_on.png", 60, 12, 0xffb035) \
    F(A76ReleaseTextOffOld, "Comp76AmplifierSkins/76_Amplifier/Release_text_off.png", 60, 12, 0xa8aebe) \
    F(A76InputTextOnOld, "Comp76AmplifierSkins/76_Amplifier/Input_text_on.png", 50, 12, 0xffb036) \
    F(A76InputTextOffOld, "Comp76AmplifierSkins/76_Amplifier/Input_text_off.png", 50, 12, 0xa8aebf) \
    F(A76OutputTextOnOld, "Comp76AmplifierSkins/76_Amplifier/Output_text_on.png", 60, 12, 0xffb037) \
    F(A76OutputTextOffOld, "Comp76AmplifierSkins/76_Amplifier/Output_text_off.png", 60, 12, 0xa8aec0) \
    F(A76Ratio20Off, "Comp76AmplifierSkins/76_Amplifier/Button_vert_20_off_silver.png", 67, 45, 0xd0d4da) \
    F(A76Ratio20On, "Comp76AmplifierSkins/76_Amplifier/Button_vert_20_on_silver.png", 67, 45, 0xbfc4cb) \
    F(A76Ratio12Off, "Comp76AmplifierSkins/76_Amplifier/Button_vert_12_off_silver.png", 67, 45, 0xd0d4db) \
    F(A76Ratio12On, "Comp76AmplifierSkins/76_Amplifier/Button_vert_12_on_silver.png", 67, 45, 0xbfc4cc) \
    F(A76Ratio8Off, "Comp76AmplifierSkins/76_Amplifier/Button_vert_8_off_silver.png", 67, 45, 0xd0d4dc) \
    F(A76Ratio8On, "Comp76AmplifierSkins/76_Amplifier/Button_vert_8_on_silver.png", 67, 45, 0xbfc4cd) \
    F(A76Ratio4Off, "Comp76AmplifierSkins/76_Amplifier/Button_vert_4_off_silver.png", 67, 45, 0xd0d4dd) \
    F(A76Ratio4On, "Comp76AmplifierSkins/76_Amplifier/Button_vert_4_on_silver.png", 67, 45, 0xbfc4ce) \
    F(A76Ratio20OffOld, "Comp76AmplifierSkins/76_Amplifier/Button_vert_20_off.png", 67, 45, 0x34373d) \
    F(A76Ratio20OnOld, "Comp76AmplifierSkins/76_Amplifier/Button_vert_20_on.png", 67, 45, 0x26282d) \
    F(A76Ratio12OffOld, "Comp76AmplifierSkins/76_Amplifier/Button_vert_12_off.png", 67, 45, 0x34373e) \
    F(A76Ratio12OnOld, "Comp76AmplifierSkins/76_Amplifier/Button_vert_12_on.png", 67, 45, 0x26282e) \
    F(A76Ratio8OffOld, "Comp76AmplifierSkins/76_Amplifier/Button_vert_8_off.png", 67, 45, 0x34373f) \
    F(A76Ratio8OnOld, "Comp76AmplifierSkins/76_Amplifier/Button_vert_8_on.png", 67, 45, 0x26282f) \
    F(A76Ratio4OffOld, "Comp76AmplifierSkins/76_Amplifier/Button_vert_4_off.png", 67, 45, 0x343740) \
    F(A76Ratio4OnOld, "Comp76AmplifierSkins/76_Amplifier/Button_vert_4_on.png", 67, 45, 0x262830) \
    F(A76GROff, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_GR_off_silver.png", 49, 45, 0xd0d4de) \
    F(A76GROn, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_GR_on_silver.png", 49, 45, 0xbfc4cf) \
    F(A76OutOff, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_OUT_off_silver.png", 49, 45, 0xd0d4df) \
    F(A76OutOn, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_OUT_on_silver.png", 49, 45, 0xbfc4d0) \
    F(A76OffOff, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_OFF_off_silver.png", 49, 45, 0xd0d4e0) \
    F(A76OffOn, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_OFF_on_silver.png", 49, 45, 0xbfc4d1) \
    F(A76GROffOld, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_GR_off.png", 49, 45, 0x343741) \
    F(A76GROnOld, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_GR_on.png", 49, 45, 0x262831) \
    F(A76OutOffOld, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_OUT_off.png", 49, 45, 0x343742) \
    F(A76OutOnOld, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_OUT_on.png", 49, 45, 0x262832) \
    F(A76OffOffOld, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_OFF_off.png", 49, 45, 0x343743) \
    F(A76OffOnOld, "Comp76AmplifierSkins/76_Amplifier/Button_horiz_OFF_on.png", 49, 45, 0x262833) \
    F(A76SilverCompound, "Comp76AmplifierVUMeterSilverSkins/76_Amplifier/VUSilverCompoundBackground.png", 200, 130, 0xa9aeb5) \
    F(A76OldCompound, "Comp76AmplifierVUMeterSkins/76_Amplifier/VUCompoundBackground.png", 200, 130, 0x2a2c31) \
    F(A76BlueCompound, "Comp76AmplifierVUMeterBlueSkins/76_Amplifier/VUCompoundBackgroundBlue.png", 200, 130, 0x2a4a78)
// clang-format on

#define COMP_SKIN_FILE_ID(id, path, width, height, skin) id,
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
    unsigned mSkin; // 0xRRGGBB
};

#define COMP_SKIN_FILE_ENTRY(id, path, width, height, skin) {path, width, height, skin},
inline constexpr sFile cFiles[] = {COMP_SKIN_FILES(COMP_SKIN_FILE_ENTRY)};
#undef COMP_SKIN_FILE_ENTRY

// What a picture is: its kind gives the drawing around its own colour.
enum class eKind
{
    SURROUND,     // the ground behind the skinned panels
    PANEL,        // a model's front panel
    PANEL_LIT,    // the same with its pilot lamp lit
    PANEL_DARK,   // the same with its pilot lamp dark
    METER_WINDOW, // the bezel a needle meter sits in
    WATERMARK,    // pale words on a see-through ground
    LOGO,
    KNOB,         // a knob with its scale, lit around while it holds the surface's rotary
    KNOB_POINTER, // a pointer up from the middle, turned by the knob
    LAMP_LIT,
    LAMP_DARK,
    BUTTON_UP,     // a push button out, with its legend if it has one
    BUTTON_DOWN,   // the same pushed in and lit
    BUTTON_COLUMN, // every button of a column pushed in at once
    TOGGLE_UP,
    TOGGLE_MIDDLE,
    TOGGLE_DOWN,
    TOGGLE_LEFT,
    TOGGLE_RIGHT,
    LEGEND // a word lit or dim on a dark window
};

struct sKind
{
    const char* mPathPart; // a part of the resource path
    eKind mKind;
    const char* mText; // the legend's or button's words, or none
    int mSweep;        // a knob's travel in degrees, centred on the top
    int mTicks;        // the marks of a knob's scale
    bool mDarkMarks;   // the scale's marks dark, for a knob on a light panel
};

// First match wins; every picture matches one.
// clang-format off
inline constexpr sKind cKinds[] = {
    {"Trimmd_Background", eKind::SURROUND, "", 0, 0, false},
    {"Manual_Peak", eKind::WATERMARK, "PEAK", 0, 0, false},
    {"Manual_RMS", eKind::WATERMARK, "RMS", 0, 0, false},
    {"Ducker_Logo", eKind::LOGO, "", 0, 0, false},
    {"VUCompound", eKind::METER_WINDOW, "", 0, 0, false},
    {"VUSilverCompound", eKind::METER_WINDOW, "", 0, 0, false},
    {"_pointer", eKind::KNOB_POINTER, "", 0, 0, false},
    {"_Marker", eKind::KNOB_POINTER, "", 0, 0, false},
    {"Rotary_Pointer", eKind::KNOB_POINTER, "", 0, 0, false},
    {"_Knob", eKind::KNOB, "", 270, 11, false},
    {"_Rotary_O", eKind::KNOB, "", 270, 11, false},
    {"Rotary_Background", eKind::KNOB, "", 270, 7, true},
    {"Attack_dial_off_old", eKind::KNOB, "", 304, 11, false},
    {"Attack_dial_on_old", eKind::KNOB, "", 304, 11, false},
    {"Release_dial_off_old", eKind::KNOB, "", 304, 11, false},
    {"Release_dial_on_old", eKind::KNOB, "", 304, 11, false},
    {"Input_dial_off_old", eKind::KNOB, "", 320, 11, false},
    {"Input_dial_on_old", eKind::KNOB, "", 320, 11, false},
    {"Output_dial_off_old", eKind::KNOB, "", 320, 11, false},
    {"Output_dial_on_old", eKind::KNOB, "", 320, 11, false},
    {"Attack_dial", eKind::KNOB, "", 304, 11, true},
    {"Release_dial", eKind::KNOB, "", 304, 11, true},
    {"Input_dial", eKind::KNOB, "", 320, 11, true},
    {"Output_dial", eKind::KNOB, "", 320, 11, true},
    {"_led_on", eKind::LAMP_LIT, "", 0, 0, false},
    {"_led_off", eKind::LAMP_DARK, "", 0, 0, false},
    {"LED_On", eKind::LAMP_LIT, "", 0, 0, false},
    {"LED_Off", eKind::LAMP_DARK, "", 0, 0, false},
    {"Switch_Vertical_Up", eKind::TOGGLE_UP, "", 0, 0, false},
    {"Switch_Vertical_Mid", eKind::TOGGLE_MIDDLE, "", 0, 0, false},
    {"Switch_Vertical_Down", eKind::TOGGLE_DOWN, "", 0, 0, false},
    {"Toggle_switch_1", eKind::TOGGLE_LEFT, "", 0, 0, false},
    {"Toggle_switch_2", eKind::TOGGLE_RIGHT, "", 0, 0, false},
    {"toggle_1", eKind::TOGGLE_LEFT, "", 0, 0, false},
    {"toggle_2", eKind::TOGGLE_RIGHT, "", 0, 0, false},
    {"Text_Input", eKind::LEGEND, "INPUT", 0, 0, false},
    {"Text_Fast", eKind::LEGEND, "FAST", 0, 0, false},
    {"Text_Med", eKind::LEGEND, "MED", 0, 0, false},
    {"Text_Slow", eKind::LEGEND, "SLOW", 0, 0, false},
    {"Text_Burn", eKind::LEGEND, "BURN", 0, 0, false},
    {"Text_Transient", eKind::LEGEND, "TRANSIENT", 0, 0, false},
    {"Attack_text", eKind::LEGEND, "ATTACK", 0, 0, false},
    {"Release_text", eKind::LEGEND, "RELEASE", 0, 0, false},
    {"Input_text", eKind::LEGEND, "INPUT", 0, 0, false},
    {"Output_text", eKind::LEGEND, "OUTPUT", 0, 0, false},
    {"Small_out", eKind::BUTTON_UP, "", 0, 0, false},
    {"Small_in", eKind::BUTTON_DOWN, "", 0, 0, false},
    {"Small_Button_Off", eKind::BUTTON_UP, "", 0, 0, false},
    {"Small_Button_On", eKind::BUTTON_DOWN, "", 0, 0, false},
    {"Knee_off", eKind::BUTTON_UP, "KNEE", 0, 0, false},
    {"Knee_on", eKind::BUTTON_DOWN, "KNEE", 0, 0, false},
    {"Button_up_left", eKind::BUTTON_UP, "INPUT", 0, 0, false},
    {"Button_down_left", eKind::BUTTON_DOWN, "INPUT", 0, 0, false},
    {"Button_up_mid", eKind::BUTTON_UP, "OUTPUT", 0, 0, false},
    {"Button_down_mid", eKind::BUTTON_DOWN, "OUTPUT", 0, 0, false},
    {"Button_up_right", eKind::BUTTON_UP, "GR", 0, 0, false},
    {"Button_down_right", eKind::BUTTON_DOWN, "GR", 0, 0, false},
    {"Buttons_vert_all_on", eKind::BUTTON_COLUMN, "20 12 8 4", 0, 0, false},
    {"Button_all_off", eKind::BUTTON_UP, "ALL", 0, 0, false},
    {"Button_vert_20_off", eKind::BUTTON_UP, "20", 0, 0, false},
    {"Button_vert_20_on", eKind::BUTTON_DOWN, "20", 0, 0, false},
    {"Button_vert_12_off", eKind::BUTTON_UP, "12", 0, 0, false},
    {"Button_vert_12_on", eKind::BUTTON_DOWN, "12", 0, 0, false},
    {"Button_vert_8_off", eKind::BUTTON_UP, "8", 0, 0, false},
    {"Button_vert_8_on", eKind::BUTTON_DOWN, "8", 0, 0, false},
    {"Button_vert_4_off", eKind::BUTTON_UP, "4", 0, 0, false},
    {"Button_vert_4_on", eKind::BUTTON_DOWN, "4", 0, 0, false},
    {"Button_horiz_GR_off", eKind::BUTTON_UP, "GR", 0, 0, false},
    {"Button_horiz_GR_on", eKind::BUTTON_DOWN, "GR", 0, 0, false},
    {"Button_horiz_OUT_off", eKind::BUTTON_UP, "OUT", 0, 0, false},
    {"Button_horiz_OUT_on", eKind::BUTTON_DOWN, "OUT", 0, 0, false},
    {"Button_horiz_OFF_off", eKind::BUTTON_UP, "OFF", 0, 0, false},
    {"Button_horiz_OFF_on", eKind::BUTTON_DOWN, "OFF", 0, 0, false},
    {"Background_On", eKind::PANEL_LIT, "", 0, 0, false},
    {"Background_Off", eKind::PANEL_DARK, "", 0, 0, false},
    {"Background", eKind::PANEL, "", 0, 0, false},
};
// clang-format on

// The kind of file n; null for a file no kind names, which the writer
// refuses.
inline const sKind* FindKind(int file)
{
    return file < 0 || file >= cFileCount ? nullptr : StandInPictures::KindOf(cKinds, cFiles[file].mPath);
}

// The words printed on the model panels beside their knobs and lamps, in
// the panel's own pixels, clear of every control the panel carries.
struct sPrintedLegend
{
    const char* mPanelPart; // a part of the paths of the panels that carry it
    const char* mText;
    int mX;
    int mY;
    int mWidth;
    int mHeight;
};
// clang-format off
inline constexpr sPrintedLegend cPrintedLegends[] = {
    {"CompSkins/16T/Background", "THRESHOLD", 88, 287, 90, 11},
    {"CompSkins/16T/Background", "RATIO", 413, 287, 90, 11},
    {"CompSkins/16T/Background", "GAIN", 634, 287, 90, 11},
    {"CompSkins/16T/Background", "INPUT", 262, 34, 48, 10},
    {"CompSkins/16T/Background", "OUTPUT", 262, 57, 48, 10},
    {"16VU/Background", "THRESHOLD", 50, 207, 80, 10},
    {"16VU/Background", "RATIO", 192, 224, 110, 11},
    {"16VU/Background", "GAIN", 359, 207, 80, 10},
    {"Opto/Background_", "THRESHOLD", 54, 357, 80, 10},
    {"Opto/Background_", "RATIO", 204, 357, 80, 10},
    {"Opto/Background_", "GAIN", 355, 357, 80, 10},
};
// clang-format on

// Whether a picture of a pair or a set shows its lit (or pressed) state by
// its name.
inline bool IsLit(const char* path)
{
    const QLatin1String name(path);
    return name.contains(QLatin1String("_sel")) || name.contains(QLatin1String("_On")) ||
           name.contains(QLatin1String("_on")) || name.contains(QLatin1String("_Lit"));
}

// The needle sequences: frame k is the prefix, "_", k + 1 and ".png". Each
// frame is the meter's face: its scale with marks at the levels listed
// (whole dB, placed where the lookup's levels move the needle; some
// numbered), and the needle, which moves by the same angle from frame to
// frame across the scale.
struct sNeedles
{
    const char* mPrefix; // below ":/"
    int mFrames;
    int mWidth;
    int mHeight;
    const std::int16_t* mLevels; // one per frame
    unsigned mFace;              // 0xRRGGBB
    unsigned mInk;               // the scale's and the needle's colour
    unsigned mHot;               // the scale's colour above 0 dB
    const int* mMarks;           // dB, rising
    int mMarkCount;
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
inline constexpr int c16VUMarks[] = {-30, -20, -10, -5, 0, 5, 10, 20};
inline constexpr int cVUMarks[] = {-20, -10, -7, -5, -3, -2, -1, 0, 1, 2, 3};
inline constexpr sNeedles cNeedleSets[cNeedleSetCount] = {
    {"Comp16VUSkins/16VU/VUMeter/VUMeter", 69, 200, 140, CompMeterTables::c16VULevels, 0xf0e6c8, 0x1c1c1e, 0xd02c26,
     c16VUMarks, 8},
    {"CompOptoSkins/Opto/VUMeter/VUMeter", 117, 140, 74, CompMeterTables::cOptoLevels, 0xeee3c2, 0x1c1c1e, 0xd02c26,
     cVUMarks, 11},
    {"Comp76AmplifierVUMeterSilverSkins/76_Amplifier/VUMeterSilver/VUMeter", 76, 160, 90, CompMeterTables::c76Levels,
     0xf4f1e6, 0x1c1c1e, 0xd02c26, cVUMarks, 11},
    {"Comp76AmplifierVUMeterSkins/76_Amplifier/VUMeter/VUMeter", 76, 160, 90, CompMeterTables::c76Levels, 0xe8d9a8,
     0x1c1c1e, 0xd02c26, cVUMarks, 11},
    {"Comp76AmplifierVUMeterBlueSkins/76_Amplifier/VUMeterBlue/VUMeter", 76, 160, 90, CompMeterTables::c76Levels,
     0x234f8c, 0xf2f4f6, 0xff968c, cVUMarks, 11},
};
// The needle's angle from upright at the first frame (the last frame's is
// the same to the right).
inline constexpr double cNeedleSwing = 48.0;

// File n's colour.
inline QColor FileColour(int file)
{
    return file >= 0 && file < cFileCount ? QColor(static_cast<QRgb>(cFiles[file].mSkin)) : QColor();
}
// The file's index by its path (with or without ":/"); -1 for none.
inline int FileIndex(const char* path)
{
    return StandInPictures::IndexOf(cFiles, path);
}
} // namespace CompSkinFiles
