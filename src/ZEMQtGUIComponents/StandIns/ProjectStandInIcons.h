#pragma once

// The icon drawings and the cell stripe images the program loads by path,
// generated at build time. Each icon drawing is a line drawing of what its
// name says in the skin's colour for it; each stripe image covers one half
// of its square in its own colour and leaves the other half transparent, so
// that a probe tells which image lies where and which lies over which.

#include <QColor>
#include <QLatin1String>

namespace ProjectStandIns
{
// The drawings' default size: every drawing is on a 32 x 32 grid.
inline constexpr int cIconDrawingSide = 32;

// One icon drawing: a line drawing of what its name says, stroked in its
// colour with round ends (and, where it has one, a shape filled in the same
// colour), on a transparent ground.
struct sIconDrawing
{
    const char* mPath;  // resource path without the leading ":/"
    unsigned mColour;   // 0xRRGGBB
    const char* mLines; // an SVG path, stroked; may be empty
    const char* mFill;  // an SVG path, filled; may be empty
    int mStrokeWidth = 3;
};

// The skin's icon colours: light grey on the dark screens, and the colours
// the names give (a green tick, a red cross, a yellow padlock, a blue arrow).
inline constexpr unsigned cIconGrey = 0xd8dce0;
inline constexpr unsigned cIconWhite = 0xf4f5f6;
inline constexpr unsigned cIconDimGrey = 0xa8aeb6;
inline constexpr unsigned cIconGreen = 0x34c759;
inline constexpr unsigned cIconRed = 0xff453a;
inline constexpr unsigned cIconAmber = 0xffcc00;
inline constexpr unsigned cIconYellow = 0xffd60a;
inline constexpr unsigned cIconBlue = 0x409cff;
inline constexpr unsigned cIconCyan = 0x5ac8fa;

// Strokes several drawings share.
#define VANTOR_ICON_PADLOCK "M10 15V10A6 6 0 0 1 22 10V15 M7 15H25V28H7Z M16 20V23"
#define VANTOR_ICON_USER "M11 10A5 5 0 1 0 21 10A5 5 0 1 0 11 10Z M6 28C6 19 26 19 26 28"
#define VANTOR_ICON_FUNNEL "M5 7H27L19 17V27L13 24V17Z"
#define VANTOR_ICON_BIN "M7 9H25 M13 9V5H19V9 M10 9L11 27H21L22 9 M14 14V22 M18 14V22"
#define VANTOR_ICON_RECALL "M9 12H20A7 7 0 0 1 20 26H11 M14 7L9 12L14 17"
#define VANTOR_ICON_RING "M4 16A12 12 0 1 0 28 16A12 12 0 1 0 4 16Z"
#define VANTOR_ICON_SWITCH_AXIS " M4 28H28"
#define VANTOR_ICON_LF_SHELF "M3 10H9C14 10 15 22 20 22H29"
#define VANTOR_ICON_BELL "M3 22H9C12 22 13 9 16 9C19 9 20 22 23 22H29"
#define VANTOR_ICON_LF_BELL "M3 22H5C8 22 9 9 12 9C15 9 16 22 19 22H29"
#define VANTOR_ICON_HF_BELL "M3 22H13C16 22 17 9 20 9C23 9 24 22 27 22H29"
#define VANTOR_ICON_LPASS "M3 12H17C22 12 25 18 27 26"
#define VANTOR_ICON_HF_SHELF "M3 22H12C17 22 18 10 23 10H29"
#define VANTOR_ICON_HPASS "M5 26C7 18 10 12 15 12H29"

// The placeholder comes last.
// clang-format off
inline constexpr sIconDrawing cIconDrawings[] = {
    // A ring open at the top with a bar down into it.
    {"Icons/Power.svg", cIconGrey, "M10 8A10 10 0 1 0 22 8 M16 4V16", ""},
    // A shackle over a body with a keyhole.
    {"Icons/Padlock.svg", cIconWhite, VANTOR_ICON_PADLOCK, ""},
    // A head over shoulders.
    {"Icons/User_white.svg", cIconWhite, VANTOR_ICON_USER, ""},
    // The EQ type switches: the band's curve over the switch's axis, a
    // band's bell towards its end.
    {"Switches/EQ_LF_Type_Switch_State_0_Up.svg", cIconCyan, VANTOR_ICON_LF_SHELF VANTOR_ICON_SWITCH_AXIS, ""},
    {"Switches/EQ_LF_Type_Switch_State_1_Up.svg", cIconCyan, VANTOR_ICON_LF_BELL VANTOR_ICON_SWITCH_AXIS, ""},
    {"Switches/EQ_LF_Type_Switch_State_2_Up.svg", cIconCyan, VANTOR_ICON_LPASS VANTOR_ICON_SWITCH_AXIS, ""},
    {"Switches/EQ_HF_Type_Switch_State_0_Up.svg", cIconCyan, VANTOR_ICON_HF_SHELF VANTOR_ICON_SWITCH_AXIS, ""},
    {"Switches/EQ_HF_Type_Switch_State_1_Up.svg", cIconCyan, VANTOR_ICON_HF_BELL VANTOR_ICON_SWITCH_AXIS, ""},
    {"Switches/EQ_HF_Type_Switch_State_2_Up.svg", cIconCyan, VANTOR_ICON_HPASS VANTOR_ICON_SWITCH_AXIS, ""},
    // The filter curves: a bell, shelves raised at the low or high end,
    // a low pass falling at the right, a high pass rising from the left.
    {"Icons/Bell.svg", cIconGrey, VANTOR_ICON_BELL, ""},
    {"Icons/LF_shelf.svg", cIconGrey, VANTOR_ICON_LF_SHELF, ""},
    {"Icons/LPass.svg", cIconGrey, VANTOR_ICON_LPASS, ""},
    {"Icons/HF_shelf.svg", cIconGrey, VANTOR_ICON_HF_SHELF, ""},
    {"Icons/HPass.svg", cIconGrey, VANTOR_ICON_HPASS, ""},
    // A page with a folded corner and a plus; a floppy disk; a turning arrow.
    {"Icons/HelpEditNew.svg", cIconGrey, "M7 4H19L25 10V28H7Z M19 4V10H25 M16 14V24 M11 19H21", ""},
    {"Icons/HelpEditSave.svg", cIconGrey, "M5 5H23L27 9V27H5Z M10 5V12H21V5 M10 27V18H22V27", ""},
    {"Icons/HelpEditReload.svg", cIconGrey, "M25 16A9 9 0 1 1 21 8.5 M22 3V9H16", ""},
    // A pencil writing down to the left.
    {"Icons/Edit.svg", cIconGrey, "M6 26L8 19L21 6L26 11L13 24Z M18 9L23 14", ""},
    // The scene-safe and filter dots.
    {"Icons/Scene_safe.svg", cIconAmber, "", "M9 16A7 7 0 1 0 23 16A7 7 0 1 0 9 16Z"},
    {"Icons/Dot_filter.svg", cIconCyan, "", "M9 16A7 7 0 1 0 23 16A7 7 0 1 0 9 16Z"},
    // A bin.
    {"Icons/Delete_button.svg", cIconWhite, VANTOR_ICON_BIN, ""},
    {"Icons/Padlock_button_yellow.svg", cIconYellow, VANTOR_ICON_PADLOCK, ""},
    {"Icons/Padlock_button.svg", cIconGrey, VANTOR_ICON_PADLOCK, ""},
    // A funnel.
    {"Icons/Filter_button.svg", cIconWhite, VANTOR_ICON_FUNNEL, ""},
    // The recall arrow turning back, with the scene's dot in its bend where
    // the recall is embedded.
    {"Icons/Embedded_recall_button.svg", cIconWhite, VANTOR_ICON_RECALL, "M16.5 19A2.5 2.5 0 1 0 21.5 19A2.5 2.5 0 1 0 16.5 19Z"},
    {"Icons/Recall_button.svg", cIconWhite, VANTOR_ICON_RECALL, ""},
    {"Icons/Padlock_list.svg", cIconDimGrey, VANTOR_ICON_PADLOCK, ""},
    // A tick.
    {"Icons/Tick_list.svg", cIconGreen, "M6 17L13 24L26 9", ""},
    {"Icons/Filter_list.svg", cIconDimGrey, VANTOR_ICON_FUNNEL, ""},
    {"Icons/Embedded_recall_list.svg", cIconDimGrey, VANTOR_ICON_RECALL, "M16.5 19A2.5 2.5 0 1 0 21.5 19A2.5 2.5 0 1 0 16.5 19Z"},
    {"Icons/Delete_list.svg", cIconDimGrey, VANTOR_ICON_BIN, ""},
    // Two arrows, one each way.
    {"Icons/Swap_list.svg", cIconGrey, "M5 10H25 M20 5L25 10L20 15 M27 22H7 M12 17L7 22L12 27", ""},
    {"Icons/Delete.svg", cIconGrey, VANTOR_ICON_BIN, ""},
    {"Icons/Filter.svg", cIconGrey, VANTOR_ICON_FUNNEL, ""},
    // A stopwatch: a dial with its hand, the crown and the button.
    {"Icons/Stopwatch.svg", cIconGrey, "M6 19A10 10 0 1 0 26 19A10 10 0 1 0 6 19Z M16 19V13 M13 4H19 M16 4V9 M24 9L26 7", ""},
    {"Icons/Embedded_recall.svg", cIconGrey, VANTOR_ICON_RECALL, "M16.5 19A2.5 2.5 0 1 0 21.5 19A2.5 2.5 0 1 0 16.5 19Z"},
    // An arrow down into a tray.
    {"Icons/Store_button.svg", cIconWhite, "M16 4V18 M10 12L16 18L22 12 M5 20V27H27V20", ""},
    // A small play triangle.
    {"Icons/Small_play_list.svg", cIconGreen, "", "M11 8L24 16L11 24Z"},
    {"Icons/Recall.svg", cIconGrey, VANTOR_ICON_RECALL, ""},
    // A clapperboard.
    {"Icons/Scene.svg", cIconGrey, "M5 13H27V27H5Z M5 13L7 6L27 6V13 M12 6L15 13 M19 6L22 13", ""},
    {"Icons/Green_tick.svg", cIconGreen, "M5 17L13 25L27 8", "", 4},
    // Two strokes crossing in the middle: never a tick.
    {"Icons/Red_cross.svg", cIconRed, "M8 8L24 24 M24 8L8 24", "", 4},
    {"Icons/User.svg", cIconGrey, VANTOR_ICON_USER, ""},
    // A ring with an "i", a triangle with "!", a ring with a cross.
    {"Icons/Information.svg", cIconBlue, VANTOR_ICON_RING " M16 15V23 M16 9V9.5", ""},
    {"Icons/Warning.svg", cIconAmber, "M16 4L29 27H3Z M16 12V19 M16 23V23.5", ""},
    {"Icons/Error.svg", cIconRed, VANTOR_ICON_RING " M11 11L21 21 M21 11L11 21", ""},
    // Two arrows chasing each other round.
    {"Icons/Blue_arrow.svg", cIconBlue, "M24 13A9 9 0 0 0 8 11 M8 5V11H14 M8 19A9 9 0 0 0 24 21 M24 27V21H18", ""},
    // Two plugs: reaching for each other, joined, and parted by a slash.
    {"Icons/IP_Connecting.svg", cIconAmber, "M3 16H10 M10 10V22 M22 10V22 M22 16H29 M14 16H14.5 M17.5 16H18", ""},
    {"Icons/IP_Connected.svg", cIconGreen, "M3 16H10 M10 10V22 M22 10V22 M22 16H29 M10 16H22", ""},
    {"Icons/IP_Not_Connected.svg", cIconRed, "M3 16H10 M10 10V22 M22 10V22 M22 16H29 M13 24L19 8", ""},
    {"Icons/Question.svg", cIconBlue, VANTOR_ICON_RING " M12 12A4 4 0 1 1 17.5 15.7C16.5 16.3 16 17 16 19 M16 23V23.5", ""},
    // A globe.
    {"Icons/Languages.svg", cIconGrey, VANTOR_ICON_RING " M16 4C10 10 10 22 16 28C22 22 22 10 16 4 M4 16H28", ""},
    // A works with a saw-tooth roof and a chimney.
    {"Icons/Factory.svg", cIconGrey, "M4 27V15L11 19V15L18 19V6H24V27Z", ""},
    // The USB trident.
    {"Icons/USB.svg", cIconGrey, "M16 4V24 M12 8L16 4L20 8 M16 20L9 15V12 M16 17L23 12V10 M14 26.5A2.5 2.5 0 1 0 19 26.5A2.5 2.5 0 1 0 14 26.5Z", ""},
    // A socket with a signal going in, or coming out.
    {"Icons/Socket_in.svg", cIconGrey, "M3 16H13 M9 12L13 16L9 20 M15 16A6 6 0 1 0 27 16A6 6 0 1 0 15 16Z", ""},
    {"Icons/Socket_out.svg", cIconGrey, "M5 16A6 6 0 1 0 17 16A6 6 0 1 0 5 16Z M19 16H29 M25 12L29 16L25 20", ""},
    // Three dots; two pages; a clipboard; a turning-back arrow; headphones.
    {"Icons/Options_Indicator.svg", cIconWhite, "M8 16H8.1 M16 16H16.1 M24 16H24.1", "", 5},
    {"Icons/Copy_Indicator.svg", cIconWhite, "M5 11H19V28H5Z M12 11V4H27V21H19", ""},
    {"Icons/Paste_Indicator.svg", cIconWhite, "M8 7H24V28H8Z M12 4H20V9H12Z M12 15H20 M12 20H20", ""},
    {"Icons/Reset_Indicator.svg", cIconWhite, "M8 16A8 8 0 1 0 11 10 M11 4V10H5", ""},
    {"Icons/Listen_Indicator.svg", cIconWhite, "M6 21V16A10 10 0 0 1 26 16V21 M4 20H9V28H4Z M23 20H28V28H23Z", ""},
    // An arrow down into a dashed place.
    {"Icons/Drag_drop.svg", cIconCyan, "M16 3V16 M11 11L16 16L21 11 M4 19V21 M4 25V28H7 M11 28H14 M18 28H21 M25 28H28V25 M28 21V19", ""},
    // A key pointing left with a cross on it.
    {"Icons/Backspace.svg", cIconGrey, "M11 6H28V26H11L3 16Z M15 11L24 21 M24 11L15 21", ""},
    {"Icons/Plus.svg", cIconGrey, "M16 6V26 M6 16H26", ""},
    {"Icons/Minus.svg", cIconGrey, "M6 16H26", ""},
    // Down the right and back to the left, ending in an arrow head.
    {"Icons/KeyB_Return.svg", cIconGrey, "M26 5V17H7 M12 11L6 17L12 23", ""},
    // The family's mark: a ring with a tail, a Q.
    {"Logos/QirvoLogo.svg", cIconBlue, "M5 15A10 10 0 1 0 25 15A10 10 0 1 0 5 15Z M18 20L27 29", "", 4},
    // An empty place of the patching matrix: a faint rounded rim around
    // the screen's ground, tiled.
    {"IOScreen/IO/EmptyCell.svg", 0x3c414a, "M7 3.5H25A3.5 3.5 0 0 1 28.5 7V25A3.5 3.5 0 0 1 25 28.5H7A3.5 3.5 0 0 1 3.5 25V7A3.5 3.5 0 0 1 7 3.5Z", "", 1},
    // The icon of a name no drawing has: a banana, so that it is seen.
    {"Icons/Banana.svg", cIconYellow, "", "M5 21C13 26 24 20 26 7L28 6L28 9C27 22 15 30 5 23Z"},
};
// clang-format on
inline constexpr int cIconDrawingCount = static_cast<int>(sizeof(cIconDrawings) / sizeof(cIconDrawings[0]));

#undef VANTOR_ICON_PADLOCK
#undef VANTOR_ICON_USER
#undef VANTOR_ICON_FUNNEL
#undef VANTOR_ICON_BIN
#undef VANTOR_ICON_RECALL
#undef VANTOR_ICON_RING
#undef VANTOR_ICON_SWITCH_AXIS
#undef VANTOR_ICON_LF_SHELF
#undef VANTOR_ICON_BELL
#undef VANTOR_ICON_LF_BELL
#undef VANTOR_ICON_HF_BELL
#undef VANTOR_ICON_LPASS
#undef VANTOR_ICON_HF_SHELF
#undef VANTOR_ICON_HPASS

// Drawing n's colour.
inline QColor IconColour(int index)
{
    return QColor(static_cast<QRgb>(cIconDrawings[index].mColour));
}

// The colour of the drawing at a resource path (with or without ":/");
// invalid when there is none.
inline QColor IconColour(const char* path)
{
    const QLatin1String bare(path[0] == ':' && path[1] == '/' ? path + 2 : path);
    for (int i = 0; i < cIconDrawingCount; ++i)
        if (bare == QLatin1String(cIconDrawings[i].mPath))
            return IconColour(i);
    return QColor();
}

struct sStripeImage
{
    const char* mPath; // resource path without the leading ":/"
    bool mLeftHalf;    // opaque in the left half, else in the top half
    int mRed;
    int mGreen;
    int mBlue;
};

inline constexpr int cStripeImageSide = 50;
inline constexpr sStripeImage cStripeImages[] = {
    {"IOScreen/IO/InvalidStripes.png", true, 220, 40, 40},
    {"IOScreen/IO/VSStripes.png", false, 40, 160, 60},
    {"IOScreen/IO/VSRecordStripes.png", false, 120, 40, 200},
};

inline QColor StripeColour(const sStripeImage& image)
{
    return QColor(image.mRed, image.mGreen, image.mBlue);
}
} // namespace ProjectStandIns
