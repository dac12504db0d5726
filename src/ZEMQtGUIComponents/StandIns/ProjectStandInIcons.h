#pragma once

// The icon drawings and the cell stripe images the program loads by path,
// generated at build time. Each icon drawing has a flat colour of its own:
// the keyboard's drawings are line drawings of what they say, the others a
// square frame, a quarter of its side wide, around a transparent hole; each stripe image covers one half of its square in
// its own colour and leaves the other half transparent, so that a probe
// tells which image lies where and which lies over which.

#include <QColor>
#include <QLatin1String>

namespace ProjectStandIns
{
// Resource paths without the leading ":/"; the placeholder comes last.
// clang-format off
inline constexpr const char* cIconDrawings[] = {
    "Icons/Power.svg", "Icons/Padlock.svg", "Icons/User_white.svg",
    "Switches/EQ_LF_Type_Switch_State_0_Up.svg", "Switches/EQ_LF_Type_Switch_State_1_Up.svg",
    "Switches/EQ_LF_Type_Switch_State_2_Up.svg", "Switches/EQ_HF_Type_Switch_State_0_Up.svg",
    "Switches/EQ_HF_Type_Switch_State_1_Up.svg", "Switches/EQ_HF_Type_Switch_State_2_Up.svg",
    "Icons/Bell.svg", "Icons/LF_shelf.svg", "Icons/LPass.svg", "Icons/HF_shelf.svg", "Icons/HPass.svg",
    "Icons/HelpEditNew.svg", "Icons/HelpEditSave.svg", "Icons/HelpEditReload.svg", "Icons/Edit.svg",
    "Icons/Scene_safe.svg", "Icons/Dot_filter.svg", "Icons/Delete_button.svg", "Icons/Padlock_button_yellow.svg",
    "Icons/Padlock_button.svg", "Icons/Filter_button.svg", "Icons/Embedded_recall_button.svg",
    "Icons/Recall_button.svg", "Icons/Padlock_list.svg", "Icons/Tick_list.svg", "Icons/Filter_list.svg",
    "Icons/Embedded_recall_list.svg", "Icons/Delete_list.svg", "Icons/Swap_list.svg", "Icons/Delete.svg",
    "Icons/Filter.svg", "Icons/Stopwatch.svg", "Icons/Embedded_recall.svg", "Icons/Store_button.svg",
    "Icons/Small_play_list.svg", "Icons/Recall.svg", "Icons/Scene.svg", "Icons/Green_tick.svg",
    "Icons/Red_cross.svg", "Icons/User.svg", "Icons/Information.svg", "Icons/Warning.svg", "Icons/Error.svg",
    "Icons/Blue_arrow.svg", "Icons/IP_Connecting.svg", "Icons/IP_Connected.svg", "Icons/IP_Not_Connected.svg",
    "Icons/Question.svg", "Icons/Languages.svg", "Icons/Factory.svg", "Icons/USB.svg", "Icons/Socket_in.svg",
    "Icons/Socket_out.svg", "Icons/Options_Indicator.svg", "Icons/Copy_Indicator.svg",
    "Icons/Paste_Indicator.svg", "Icons/Reset_Indicator.svg", "Icons/Listen_Indicator.svg",
    "Icons/Drag_drop.svg", "Icons/Backspace.svg", "Icons/Plus.svg", "Icons/Minus.svg", "Icons/KeyB_Return.svg",
    "Logos/QirvoLogo.svg", "IOScreen/IO/EmptyCell.svg", "Icons/Banana.svg",
};
// clang-format on
inline constexpr int cIconDrawingCount = static_cast<int>(sizeof(cIconDrawings) / sizeof(cIconDrawings[0]));

// The drawings drawn as what they say: a line drawing on the 32 x 32 grid,
// stroked in the drawing's colour.
struct sIconGlyph
{
    const char* mPath;
    const char* mLines; // an SVG path
};

// clang-format off
inline constexpr sIconGlyph cIconGlyphs[] = {
    // A key pointing left with a cross on it.
    {"Icons/Backspace.svg", "M11 6H28V26H11L3 16Z M15 11L24 21 M24 11L15 21"},
    // Down the right and back to the left, ending in an arrow head.
    {"Icons/KeyB_Return.svg", "M26 5V17H7 M12 11L6 17L12 23"},
};
// clang-format on

// The glyph's lines for a drawing's path; null for a drawing still a frame.
inline const char* IconGlyph(const char* path)
{
    for (const sIconGlyph& glyph : cIconGlyphs)
        if (QLatin1String(path) == QLatin1String(glyph.mPath))
            return glyph.mLines;
    return nullptr;
}

// The drawings' default size and the width of their frame.
inline constexpr int cIconDrawingSide = 32;
inline constexpr int cIconDrawingFrame = 8;

// Drawing n's colour: a grid of 45 steps in red and green and 60 in blue,
// so that no two are alike.
inline QColor IconColour(int index)
{
    return QColor(30 + 45 * (index % 5), 30 + 45 * ((index / 5) % 5), 50 + 60 * (index / 25));
}

// The colour of the drawing at a resource path (with or without ":/");
// invalid when there is none.
inline QColor IconColour(const char* path)
{
    const QLatin1String bare(path[0] == ':' && path[1] == '/' ? path + 2 : path);
    for (int i = 0; i < cIconDrawingCount; ++i)
        if (bare == QLatin1String(cIconDrawings[i]))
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
