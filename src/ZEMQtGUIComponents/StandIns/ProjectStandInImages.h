#pragma once

// The resource images the program loads by path, generated at build time at
// their listed sizes, each drawn as what it is by its kind (a panel, a button
// face, a lamp, a knob, a socket, a texture, ...) around a colour of its own
// that the picture shows, so that a probe tells them apart.

#include "ZEMQtGUIComponents/StandIns/StandInPictures.h"

#include <QColor>
#include <QLatin1String>

namespace ProjectStandIns
{
struct sStandInImage
{
    const char* mPath; // resource path without the leading ":/"
    int mWidth;
    int mHeight;
    unsigned mSkin; // the picture's colour, 0xRRGGBB
};

// The skin's palette: the screens' dark ground, a shade apart for each of
// its pictures so that a probe still tells them apart.
inline constexpr unsigned cScreenGround = 0x20242a;
inline constexpr unsigned cFullScreenGround = 0x20242b;
inline constexpr unsigned cSplashGround = 0x181b20;
inline constexpr unsigned cNoChannelGround = 0x2a2e35;

// clang-format off
inline constexpr sStandInImage cImages[] = {
    {"Faders/Fader_GEQ_Overview_9x4.png", 9, 4, 0xc9ccd0},
    {"Faders/Fader_GEQ_FCS960_21x33.png", 21, 33, 0x8f969e},
    {"Faders/Fader_GEQ_FCS960_7x12.png", 7, 12, 0x8f969f},
    {"Faders/Fader_GEQ_dbx2231_21x40.png", 21, 40, 0x2c2f34},
    {"Faders/Fader_GEQ_dbx2231_14x27.png", 14, 27, 0x2c2f35},
    {"Faders/Fader_GEQ_dbx2231_9x16.png", 9, 16, 0x2c2f36},
    {"Faders/Fader_GEQ_DN360_21x40.png", 21, 40, 0xb8bcc2},
    {"Faders/Fader_GEQ_DN360_14x27.png", 14, 27, 0xb8bcc3},
    {"Faders/Fader_GEQ_DN360_9x16.png", 9, 16, 0xb8bcc4},
    {"Faders/Fader_GEQ_MinorityReport_21x30.png", 21, 30, 0x3fae6a},
    {"Faders/Fader_GEQ_MinorityReport_14x20.png", 14, 20, 0x3fae6b},
    {"Faders/Fader_GEQ_MinorityReport_9x16.png", 9, 16, 0x3fae6c},
    {"Faders/Fader_GEQ_BadScience_21x40.png", 21, 40, 0xd0d4da},
    {"Faders/Fader_GEQ_BadScience_14x27.png", 14, 27, 0xd0d4db},
    {"Faders/Fader_GEQ_BadScience_9x16.png", 9, 16, 0xd0d4dc},
    {"Textures/Brushed_Aluminium_800x410.png", 800, 410, 0xa9adb2},
    {"Textures/Dark_Grey_Vinyl_800x600.png", 800, 600, 0x3a3d42},
    {"Textures/Dark_Grey_Vinyl_Specular_800x600.png", 800, 600, 0x3a3d43},
    // Light enough for the black scale labels the green fader skin puts on it.
    {"Textures/Green_Vinyl_800x400.png", 800, 400, 0x4c9460},
    {"Textures/Black_Foam_30x260.png", 30, 260, 0x1c1d20},
    {"Textures/Red_Construction_Lines_Tilable_364x364.png", 364, 364, 0xc62828},
    {"Textures/Dark_Reflective_Glass_800x250.png", 800, 250, 0x1d2127},
    {"Textures/Dark_Reflective_Glass_130x60.png", 130, 60, 0x1d2128},
    {"Textures/Blue_Powder_Coat_760x235.png", 761, 235, 0x2a4a78},
    {"Textures/Blue_Brushed_Aluminium_800x410.png", 800, 410, 0x3e5e8e},
    {"Sockets/XLR Female.png", 40, 40, 0x8b9199},
    {"Sockets/XLR Male.png", 40, 40, 0x8b919a},
    {"Sockets/Phono_white.png", 30, 30, 0xe6e7e8},
    {"Sockets/Phono_red.png", 30, 30, 0xd0342c},
    {"Sockets/Phono_black.png", 30, 30, 0x303236},
    {"Sockets/RJ45.png", 23, 20, 0x9aa0a8},
    {"Sockets/USB.png", 40, 17, 0x9aa0a9},
    {"Sockets/USB_Play.png", 58, 36, 0x9aa0aa},
    {"Sockets/USB_Rec.png", 58, 36, 0x9aa0ab},
    {"Logos/RTALogo_32x235.png", 32, 235, 0x2e333a},
    {"Logos/GEQConstQLogo.png", 67, 10, 0xc8ccd0},
    {"Logos/GEQNonConstQLogo.png", 89, 14, 0xc8ccd1},
    {"Logos/GEQDigiQLogo.png", 57, 10, 0xc8ccd2},
    {"Logos/GEQHybridLogo.png", 65, 7, 0xc8ccd3},
    {"RTALED_Off_5x5.png", 5, 5, 0x1e3d26},
    {"RTALED_On_5x5.png", 5, 5, 0x4cd966},
    {"Logos/GateDuckerLogo.png", 200, 40, 0x2e333b},
    {"Logos/WavesLogo.png", 267, 138, 0x2e333c},
    {"Buttons/Form_Popup_Drag_Button.png", 88, 21, 0x5a616b},
    {"Buttons/Form_Popup_Drag_Button_Opaque.png", 88, 21, 0x5a616c},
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
    {"Buttons/MainLRConfigFader.png", 26, 114, 0x3a3f4a},
    {"Buttons/PanGlow.png", 50, 40, 0x5ac8fd},
    {"Backgrounds/Background01.png", 1024, 768, cScreenGround},
    {"Backgrounds/Splash screen.png", 1024, 768, cSplashGround},
    // The valve preamp model's panel.
    {"PreampModel/Background.png", 280, 404, 0x464c55},
    {"PreampModel/DualStageValve.png", 24, 16, 0xff8c2a},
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
    {"qml/controls/images/SurroundBackgroundInverted.png", 160, 160, 0x3a3f48},
    {"Backgrounds/Background_Full.png", 1024, 768, cFullScreenGround},
    // The South setup screen's pictures of the view types.
    {"Images/Individual.png", 96, 52, 0x2b2f41},
    {"Images/Unified.png", 96, 52, 0x2b2f37},
    {"Images/ValueOnly.png", 96, 52, 0x2b2f38},
    {"Images/Meters.png", 96, 52, 0x2b2f39},
    // The east setup's page-kind tiles.
    {"Images/East/None.png", 56, 268, 0x2b2f3a},
    {"Images/East/CompressorAndGate.png", 56, 268, 0x2b2f3b},
    {"Images/East/Compressor.png", 56, 268, 0x2b2f3c},
    {"Images/East/Gate.png", 56, 268, 0x2b2f3d},
    {"Images/East/SendLevels.png", 56, 268, 0x2b2f3e},
    {"Images/East/FX.png", 56, 268, 0x2b2f3f},
    {"Images/East/Scenes.png", 56, 268, 0x2b2f40},
    // The scene-safes matrix: cell states, grid, corner and header pictures.
    {"Textures/GlobalSafeOn.png", 50, 50, 0xf0a020},
    {"Textures/GlobalSafePartial.png", 50, 50, 0xf0a021},
    {"Textures/RecallFilterOn.png", 50, 50, 0x3a9ad9},
    {"Textures/RecallFilterPartial.png", 50, 50, 0x3a9ada},
    {"Textures/UpdateFilterOn.png", 50, 50, 0x3cb371},
    {"Textures/UpdateFilterPartial.png", 50, 50, 0x3cb372},
    {"Textures/Off.png", 50, 50, 0x34383f},
    {"Textures/Empty.png", 50, 50, 0x24272c},
    {"Textures/Grid.png", 100, 100, 0x121418},
    {"Textures/AllLabel.png", 70, 70, 0x4a505d},
    {"Textures/ColumnHeaderFolded.png", 50, 200, 0x3a3f47},
    {"Textures/AltColumnHeaderFolded.png", 50, 200, 0x32363d},
    {"Textures/RowHeaderFolded.png", 200, 50, 0x3a3f49},
    {"Textures/AltRowHeaderFolded.png", 200, 50, 0x32363e},
    {"Textures/ColumnHeaderUnfolded0.png", 50, 200, 0x4a505b},
    {"Textures/ColumnHeaderUnfolded1.png", 50, 150, 0x444a54},
    {"Textures/ColumnHeaderUnfolded2.png", 50, 100, 0x3e444d},
    {"Textures/ColumnHeaderUnfolded3.png", 50, 50, 0x383d46},
    {"Textures/ColumnHeaderUnfolded4.png", 50, 50, 0x33373f},
    {"Textures/RowHeaderUnfolded0.png", 150, 50, 0x4a505c},
    {"Textures/RowHeaderUnfolded1.png", 100, 50, 0x444a55},
    {"Textures/RowHeaderUnfolded2.png", 50, 50, 0x3e444e},
    {"Textures/RowHeaderUnfolded3.png", 50, 50, 0x383d47},
    {"Textures/Expand plus.png", 50, 50, 0x5a616d},
    {"Textures/Expand minus.png", 50, 50, 0x5a616e},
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
    GROUND,     // a screen's plain ground
    NO_CHANNEL, // an empty channel strip: no channel is selected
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
    TRANSPORT, // a transport key: its symbol by its name, lit by "_on", dim by "_dis"
    FADER_CAP,
    TEXTURE, // its material by its name
    SOCKET,  // its connector by its name
    LOGO,    // its badge's name by its path
    LED_SEGMENT_LIT,
    LED_SEGMENT_DARK,
    PULL_TAB,
    PULL_TAB_OPAQUE,
    SMALL_FADER,
    GLOW,
    VALVE,
    SURROUND_PAD,
    VIEW_SKETCH, // a strip view type by its name
    EAST_TILE,   // an East page kind by its name
    SAFE_CELL,   // on, partial, off or empty by its name
    SAFE_GRID,
    SAFE_HEADER,
    SAFE_EXPAND_PLUS,
    SAFE_EXPAND_MINUS,
    SAFE_CORNER
};

struct sPictureKind
{
    const char* mPathPart; // a part of the resource path
    ePictureKind mKind;
};

// First match wins; every picture matches one.
// clang-format off
inline constexpr sPictureKind cPictureKinds[] = {
    {"Backgrounds/No Channel.png", ePictureKind::NO_CHANNEL},
    {"Backgrounds/", ePictureKind::GROUND},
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
    {"Faders/Fader_GEQ", ePictureKind::FADER_CAP},
    {"Textures/GlobalSafe", ePictureKind::SAFE_CELL},
    {"Textures/RecallFilter", ePictureKind::SAFE_CELL},
    {"Textures/UpdateFilter", ePictureKind::SAFE_CELL},
    {"Textures/Off.png", ePictureKind::SAFE_CELL},
    {"Textures/Empty.png", ePictureKind::SAFE_CELL},
    {"Textures/Grid.png", ePictureKind::SAFE_GRID},
    {"Textures/AllLabel.png", ePictureKind::SAFE_CORNER},
    {"HeaderFolded", ePictureKind::SAFE_HEADER},
    {"HeaderUnfolded", ePictureKind::SAFE_HEADER},
    {"Textures/Expand plus", ePictureKind::SAFE_EXPAND_PLUS},
    {"Textures/Expand minus", ePictureKind::SAFE_EXPAND_MINUS},
    {"Textures/", ePictureKind::TEXTURE},
    {"Sockets/", ePictureKind::SOCKET},
    {"Logos/", ePictureKind::LOGO},
    {"RTALED_On", ePictureKind::LED_SEGMENT_LIT},
    {"RTALED_Off", ePictureKind::LED_SEGMENT_DARK},
    {"Form_Popup_Drag_Button_Opaque", ePictureKind::PULL_TAB_OPAQUE},
    {"Form_Popup_Drag_Button", ePictureKind::PULL_TAB},
    {"MainLRConfigFader", ePictureKind::SMALL_FADER},
    {"PanGlow", ePictureKind::GLOW},
    {"DualStageValve", ePictureKind::VALVE},
    {"SurroundBackground", ePictureKind::SURROUND_PAD},
    {"Images/East/", ePictureKind::EAST_TILE},
    {"Images/", ePictureKind::VIEW_SKETCH},
};
// clang-format on

// The kind of picture n; null for a picture no kind names, which the
// writer refuses.
inline const sPictureKind* FindPictureKind(int index)
{
    return index < 0 || index >= cImageCount ? nullptr : StandInPictures::KindOf(cPictureKinds, cImages[index].mPath);
}

// The colour of picture n; no two alike.
inline QColor StandInColour(int index)
{
    if (index < 0 || index >= cImageCount)
        return QColor();
    return QColor(static_cast<QRgb>(cImages[index].mSkin));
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
