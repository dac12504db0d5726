#pragma once

// The resource images the program loads by path, generated at build time at
// their listed sizes. Each has a colour of its own, which its middle shows, so
// that a probe tells them apart; the pictures of a known kind (panels,
// button faces, lamps, knobs, toggle switches) are drawn as what they are
// around it, the rest are flat in a black frame.

#include <QColor>
#include <QLatin1String>

namespace ProjectStandIns
{
struct sStandInImage
{
    const char* mPath; // resource path without the leading ":/"
    int mWidth;
    int mHeight;
    // The skin's colour (0xRRGGBB) where the picture has one; 0 for a
    // stand-in in a colour of its own.
    unsigned mSkin = 0;
};

// The skin's palette: the screens' dark ground, a shade apart for each of
// its pictures so that a probe still tells them apart.
inline constexpr unsigned cScreenGround = 0x20242a;
inline constexpr unsigned cFullScreenGround = 0x20242b;
inline constexpr unsigned cSplashGround = 0x181b20;
inline constexpr unsigned cNoChannelGround = 0x2a2e35;

// clang-format off
inline constexpr sStandInImage cImages[] = {
    {"Faders/Fader_GEQ_Overview_9x4.png", 9, 4},
    {"Faders/Fader_GEQ_FCS960_21x33.png", 21, 33},
    {"Faders/Fader_GEQ_FCS960_7x12.png", 7, 12},
    {"Faders/Fader_GEQ_dbx2231_21x40.png", 21, 40},
    {"Faders/Fader_GEQ_dbx2231_14x27.png", 14, 27},
    {"Faders/Fader_GEQ_dbx2231_9x16.png", 9, 16},
    {"Faders/Fader_GEQ_DN360_21x40.png", 21, 40},
    {"Faders/Fader_GEQ_DN360_14x27.png", 14, 27},
    {"Faders/Fader_GEQ_DN360_9x16.png", 9, 16},
    {"Faders/Fader_GEQ_MinorityReport_21x30.png", 21, 30},
    {"Faders/Fader_GEQ_MinorityReport_14x20.png", 14, 20},
    {"Faders/Fader_GEQ_MinorityReport_9x16.png", 9, 16},
    {"Faders/Fader_GEQ_BadScience_21x40.png", 21, 40},
    {"Faders/Fader_GEQ_BadScience_14x27.png", 14, 27},
    {"Faders/Fader_GEQ_BadScience_9x16.png", 9, 16},
    {"Textures/Brushed_Aluminium_800x410.png", 800, 410},
    {"Textures/Dark_Grey_Vinyl_800x600.png", 800, 600},
    {"Textures/Dark_Grey_Vinyl_Specular_800x600.png", 800, 600},
    {"Textures/Green_Vinyl_800x400.png", 800, 400},
    {"Textures/Black_Foam_30x260.png", 30, 260},
    {"Textures/Red_Construction_Lines_Tilable_364x364.png", 364, 364},
    {"Textures/Dark_Reflective_Glass_800x250.png", 800, 250},
    {"Textures/Dark_Reflective_Glass_130x60.png", 130, 60},
    {"Textures/Blue_Powder_Coat_760x235.png", 761, 235},
    {"Textures/Blue_Brushed_Aluminium_800x410.png", 800, 410},
    {"Sockets/XLR Female.png", 40, 40},
    {"Sockets/XLR Male.png", 40, 40},
    {"Sockets/Phono_white.png", 30, 30},
    {"Sockets/Phono_red.png", 30, 30},
    {"Sockets/Phono_black.png", 30, 30},
    {"Sockets/RJ45.png", 23, 20},
    {"Sockets/USB.png", 40, 17},
    {"Sockets/USB_Play.png", 58, 36},
    {"Sockets/USB_Rec.png", 58, 36},
    {"Logos/RTALogo_32x235.png", 32, 235},
    {"Logos/GEQConstQLogo.png", 67, 10},
    {"Logos/GEQNonConstQLogo.png", 89, 14},
    {"Logos/GEQDigiQLogo.png", 57, 10},
    {"Logos/GEQHybridLogo.png", 65, 7},
    {"RTALED_Off_5x5.png", 5, 5},
    {"RTALED_On_5x5.png", 5, 5},
    {"Logos/GateDuckerLogo.png", 200, 40},
    {"Logos/WavesLogo.png", 267, 138},
    {"Buttons/Form_Popup_Drag_Button.png", 88, 21},
    {"Buttons/Form_Popup_Drag_Button_Opaque.png", 88, 21},
    {"Buttons/HelpButton_40x40_Up.png", 40, 40, 0x4a5059},
    {"Buttons/HelpButton_40x40_Down.png", 40, 40, 0x30353c},
    {"Buttons/HelpButton_40x40_Disabled.png", 40, 40, 0x3b3e43},
    {"Buttons/KeyboardButton_40x40_Up.png", 40, 40, 0x4a505a},
    {"Buttons/KeyboardButton_40x40_Down.png", 40, 40, 0x30353d},
    {"Buttons/KeyboardButton_40x40_Disabled.png", 40, 40, 0x3b3e44},
    {"Icons/Play_pause.png", 58, 44, 0xd8dce0},
    {"Icons/Play_pause_dis.png", 58, 44, 0x6a6e70},
    {"Icons/Play_pause_on.png", 58, 44, 0x4cd964},
    {"Icons/Play_pause_on_dis.png", 58, 44, 0x2f6b3a},
    {"Icons/Stop.png", 58, 44, 0xd8dce1},
    {"Icons/Stop_dis.png", 58, 44, 0x6a6e71},
    {"Icons/Stop_on.png", 58, 44, 0x5ac8fa},
    {"Icons/Stop_on_dis.png", 58, 44, 0x35667d},
    {"Icons/REC.png", 58, 44, 0xd04038},
    {"Icons/REC_dis.png", 58, 44, 0x6e3430},
    {"Icons/REC_on.png", 58, 44, 0xff3b30},
    {"Icons/REC_on_dis.png", 58, 44, 0x7d2a25},
    {"Icons/Forward.png", 58, 44, 0xd8dce2},
    {"Icons/Forward_dis.png", 58, 44, 0x6a6e72},
    {"Icons/Rewind.png", 58, 44, 0xd8dce3},
    {"Icons/Rewind_dis.png", 58, 44, 0x6a6e73},
    {"Icons/FF.png", 58, 44, 0xd8dce4},
    {"Icons/FF_dis.png", 58, 44, 0x6a6e74},
    {"Icons/FF_on.png", 58, 44, 0x5ac8fb},
    {"Icons/FF_on_dis.png", 58, 44, 0x35667e},
    {"Icons/REW.png", 58, 44, 0xd8dce5},
    {"Icons/REW_dis.png", 58, 44, 0x6a6e75},
    {"Icons/REW_on.png", 58, 44, 0x5ac8fc},
    {"Icons/REW_on_dis.png", 58, 44, 0x35667f},
    {"Buttons/MainLRConfigFader.png", 26, 114},
    {"Buttons/PanGlow.png", 50, 40},
    {"Backgrounds/Background01.png", 1024, 768, cScreenGround},
    {"Backgrounds/Splash screen.png", 1024, 768, cSplashGround},
    // The valve preamp model's panel.
    {"PreampModel/Background.png", 280, 404, 0x464c55},
    {"PreampModel/DualStageValve.png", 24, 16},
    {"PreampModel/Toggle_switch_UP.png", 32, 54, 0xa8aeb6},
    {"PreampModel/Toggle_switch_Mid.png", 32, 54, 0xa8aeb7},
    {"PreampModel/Toggle_switch_DOWN.png", 32, 54, 0xa8aeb8},
    {"PreampModel/Duck_rotary_base.png", 68, 68, 0x2b2e33},
    {"PreampModel/Duck_rotary_selected.png", 68, 68, 0x3d6f9f},
    {"PreampModel/Duck_rotary_pointer.png", 68, 68, 0xf0f0f0},
    {"PreampModel/Rotary_big_base.png", 70, 70, 0x2b2e34},
    {"PreampModel/Rotary_big_selected.png", 70, 70, 0x3d6fa0},
    {"PreampModel/Rotary_big_pointer.png", 70, 70, 0xf0f0f1},
    {"PreampModel/Rotary_small_base.png", 56, 56, 0x2b2e35},
    {"PreampModel/Rotary_small_selected.png", 56, 56, 0x3d6fa1},
    {"PreampModel/Rotary_small_pointer.png", 56, 56, 0xf0f0f2},
    {"PreampModel/LED_off.png", 40, 40, 0x5a1410},
    {"PreampModel/LED_on.png", 40, 40, 0xe8321e},
    // The routing screen's no-channel picture and its 5.1 pad.
    {"Backgrounds/No Channel.png", 200, 200, cNoChannelGround},
    {"qml/controls/images/SurroundBackgroundInverted.png", 160, 160},
    {"Backgrounds/Background_Full.png", 1024, 768, cFullScreenGround},
    // The South setup screen's pictures of the view types.
    {"Images/Individual.png", 96, 52},
    {"Images/Unified.png", 96, 52},
    {"Images/ValueOnly.png", 96, 52},
    {"Images/Meters.png", 96, 52},
    // The east setup's page-kind tiles.
    {"Images/East/None.png", 56, 268},
    {"Images/East/CompressorAndGate.png", 56, 268},
    {"Images/East/Compressor.png", 56, 268},
    {"Images/East/Gate.png", 56, 268},
    {"Images/East/SendLevels.png", 56, 268},
    {"Images/East/FX.png", 56, 268},
    {"Images/East/Scenes.png", 56, 268},
    // The scene-safes matrix: cell states, grid, corner and header pictures.
    {"Textures/GlobalSafeOn.png", 50, 50},
    {"Textures/GlobalSafePartial.png", 50, 50},
    {"Textures/RecallFilterOn.png", 50, 50},
    {"Textures/RecallFilterPartial.png", 50, 50},
    {"Textures/UpdateFilterOn.png", 50, 50},
    {"Textures/UpdateFilterPartial.png", 50, 50},
    {"Textures/Off.png", 50, 50},
    {"Textures/Empty.png", 50, 50},
    {"Textures/Grid.png", 100, 100},
    {"Textures/AllLabel.png", 70, 70},
    {"Textures/ColumnHeaderFolded.png", 50, 200},
    {"Textures/AltColumnHeaderFolded.png", 50, 200},
    {"Textures/RowHeaderFolded.png", 200, 50},
    {"Textures/AltRowHeaderFolded.png", 200, 50},
    {"Textures/ColumnHeaderUnfolded0.png", 50, 200},
    {"Textures/ColumnHeaderUnfolded1.png", 50, 150},
    {"Textures/ColumnHeaderUnfolded2.png", 50, 100},
    {"Textures/ColumnHeaderUnfolded3.png", 50, 50},
    {"Textures/ColumnHeaderUnfolded4.png", 50, 50},
    {"Textures/RowHeaderUnfolded0.png", 150, 50},
    {"Textures/RowHeaderUnfolded1.png", 100, 50},
    {"Textures/RowHeaderUnfolded2.png", 50, 50},
    {"Textures/RowHeaderUnfolded3.png", 50, 50},
    {"Textures/Expand plus.png", 50, 50},
    {"Textures/Expand minus.png", 50, 50},
    // The simulated Lumbra's knobs: body off and on, and the pointer.
    {"images/LumbraPotOff.png", 60, 60, 0x2b2f36},
    {"images/LumbraPotOn.png", 60, 60, 0x3d70a2},
    {"images/LumbraPotDial.png", 60, 60, 0xf0f0f3},
};
// clang-format on
inline constexpr int cImageCount = static_cast<int>(sizeof(cImages) / sizeof(cImages[0]));

// The editor fader's knob, a drawing of this default size; the simulated
// Fennix's fader knob is the same drawing.
inline constexpr const char* cEditorKnobPath = "Faders/Editor_Fader_knob.svg";
inline constexpr const char* cSimFaderKnobPath = "Fader_knob.svg";
inline constexpr int cEditorKnobWidth = 40;
inline constexpr int cEditorKnobHeight = 64;

// What a picture is: its kind gives the drawing around its own colour.
enum class ePictureKind
{
    FLAT,
    PANEL,
    BUTTON_UP,
    BUTTON_DOWN,
    BUTTON_DISABLED,
    LAMP_LIT,
    LAMP_DARK,
    KNOB,
    KNOB_POINTER,
    TOGGLE_UP,
    TOGGLE_MIDDLE,
    TOGGLE_DOWN,
    TRANSPORT // a transport key: its symbol by its name, lit by "_on", dim by "_dis"
};

struct sPictureKind
{
    const char* mPathPart; // a part of the resource path
    ePictureKind mKind;
};

// First match wins.
// clang-format off
inline constexpr sPictureKind cPictureKinds[] = {
    {"PreampModel/Background.png", ePictureKind::PANEL},
    {"Button_40x40_Up.png", ePictureKind::BUTTON_UP},
    {"Button_40x40_Down.png", ePictureKind::BUTTON_DOWN},
    {"Button_40x40_Disabled.png", ePictureKind::BUTTON_DISABLED},
    {"LED_on.png", ePictureKind::LAMP_LIT},
    {"LED_off.png", ePictureKind::LAMP_DARK},
    {"_pointer.png", ePictureKind::KNOB_POINTER},
    {"PotDial.png", ePictureKind::KNOB_POINTER},
    {"_base.png", ePictureKind::KNOB},
    {"_selected.png", ePictureKind::KNOB},
    {"PotOff.png", ePictureKind::KNOB},
    {"PotOn.png", ePictureKind::KNOB},
    {"Toggle_switch_UP.png", ePictureKind::TOGGLE_UP},
    {"Toggle_switch_Mid.png", ePictureKind::TOGGLE_MIDDLE},
    {"Toggle_switch_DOWN.png", ePictureKind::TOGGLE_DOWN},
    {"Icons/", ePictureKind::TRANSPORT},
};
// clang-format on

inline ePictureKind PictureKind(int index)
{
    if (index < 0 || index >= cImageCount)
        return ePictureKind::FLAT;
    const QLatin1String path(cImages[index].mPath);
    for (const sPictureKind& kind : cPictureKinds)
        if (path.contains(QLatin1String(kind.mPathPart)))
            return kind.mKind;
    return ePictureKind::FLAT;
}

// The flat colour of picture n: the skin's where it has one, else a colour
// of its own; no two alike.
inline QColor StandInColour(int index)
{
    if (index >= 0 && index < cImageCount && cImages[index].mSkin != 0)
        return QColor(static_cast<QRgb>(cImages[index].mSkin));
    return QColor::fromHsv((index * 47) % 360, 140 + (index % 5) * 25, 150 + (index % 3) * 40);
}

// The colour of the stand-in at a resource path (with or without ":/");
// invalid when there is none.
inline QColor StandInColour(const char* path)
{
    const char* bare = (path[0] == ':' && path[1] == '/') ? path + 2 : path;
    for (int i = 0; i < cImageCount; ++i)
    {
        const char* a = cImages[i].mPath;
        const char* b = bare;
        while (*a != 0 && *a == *b)
        {
            ++a;
            ++b;
        }
        if (*a == 0 && *b == 0)
            return StandInColour(i);
    }
    return QColor();
}
} // namespace ProjectStandIns
