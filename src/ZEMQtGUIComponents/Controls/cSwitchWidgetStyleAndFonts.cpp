/*
 * Chooses a switch widget's label fonts, label colours and drop flag from the beginning of its
 * style name. SetSwitchWidgetStyleAndFonts looks the name up in a table of prefixes, which yields
 * the flag and a label group. The flag goes to the widget with the full style name, and the group
 * then selects the three font styles. A name that matches no prefix keeps the default group.
 */
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"

#include <QColor>

namespace SwitchStyleAndFontsDetail
{
// The switch at the end has one case for each group and no default, so a new group needs a case
// there or its widgets are given no fonts.
enum eLabelGroup
{
    MOMENTARY_GROUP,
    LATCHING_GREY_GROUP,
    DEFAULT_GROUP
};

// One rule of the table: style names that begin with mPrefix get this drop flag and this label
// group.
struct sPrefixRow
{
    const char* mPrefix;
    bool mLabelDrops;
    eLabelGroup mGroup;
};

// Tested in this order; the first prefix that matches decides. The five
// momentary colours share the same label styles.
constexpr sPrefixRow cPrefixRows[] = {
    {"MOMENTARY_GREEN", true, MOMENTARY_GROUP},
    {"MOMENTARY_RED", true, MOMENTARY_GROUP},
    {"MOMENTARY_YELLOW", true, MOMENTARY_GROUP},
    {"MOMENTARY_BLUE", true, MOMENTARY_GROUP},
    {"MOMENTARY_DEFAULT", true, MOMENTARY_GROUP},
    {"LATCHING_GREY_GREEN", false, LATCHING_GREY_GROUP},
    {"LATCHING_GREY_RED", false, LATCHING_GREY_GROUP},
    {"LATCHING_GREY_YELLOW", false, LATCHING_GREY_GROUP},
    {"LATCHING_GREY_VIRTUAL_SOUND_CHECK", false, LATCHING_GREY_GROUP},
    {"LATCHING_GREY_VS_RECORD_SEND", false, LATCHING_GREY_GROUP},
};

// Label colours live for the whole run: the styles point at them. The
// disabled ones read at 3 : 1 on a switched-off key's darkened face.
const QColor& LabelLight()
{
    // Made on the first call, so it does not depend on the order of static initialisation. It is
    // returned by reference because the font styles take its address.
    static const QColor colour(209, 211, 212);
    return colour;
}
const QColor& LabelMomentaryDisabled()
{
    static const QColor colour(120, 120, 120);
    return colour;
}
const QColor& LabelDark()
{
    static const QColor colour(29, 29, 29);
    return colour;
}
const QColor& LabelGreyDisabled()
{
    static const QColor colour(118, 119, 121);
    return colour;
}
const QColor& LabelWhite()
{
    static const QColor colour(255, 255, 255);
    return colour;
}
} // namespace SwitchStyleAndFontsDetail

void SetSwitchWidgetStyleAndFonts(cSwitchWidget* widget, QString style)
{
    using namespace SwitchStyleAndFontsDetail;
    if (!widget)
        return;
    // These starting values are the result for a name without a matching row.
    bool labelDrops = false;
    eLabelGroup group = DEFAULT_GROUP;
    for (const sPrefixRow& row : cPrefixRows)
    {
        // Case counts, and whatever follows the prefix is ignored. MOMENTARY_RED_SMALL would match
        // the second row and drop its label, while LATCHING_RED matches none and stays in the
        // default group.
        if (style.startsWith(QLatin1String(row.mPrefix)))
        {
            labelDrops = row.mLabelDrops;
            group = row.mGroup;
            break;
        }
    }
    widget->SetStyle(style, labelDrops);
    cFontManager* fonts = cFontManager::Instance();
    switch (group)
    {
    case MOMENTARY_GROUP:
        // The first two styles are alike here; only the disabled one has a different colour.
        widget->SetFonts(sFontStyle(&fonts->mScaledFont12, &LabelLight()),
                         sFontStyle(&fonts->mScaledFont12, &LabelLight()),
                         sFontStyle(&fonts->mScaledFont12, &LabelMomentaryDisabled()));
        break;
    case LATCHING_GREY_GROUP:
        // The only group whose first two styles differ: dark lettering, then light.
        widget->SetFonts(sFontStyle(&fonts->mScaledFont12, &LabelDark()),
                         sFontStyle(&fonts->mScaledFont12, &LabelLight()),
                         sFontStyle(&fonts->mScaledFont12, &LabelGreyDisabled()));
        break;
    case DEFAULT_GROUP:
        // The default group takes the larger font and shares its disabled colour with the grey
        // group.
        widget->SetFonts(sFontStyle(&fonts->mScaledFont14, &LabelWhite()),
                         sFontStyle(&fonts->mScaledFont14, &LabelWhite()),
                         sFontStyle(&fonts->mScaledFont14, &LabelGreyDisabled()));
        break;
    }
}
