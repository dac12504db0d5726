/*
 * Turns a switch style name into a set of pictures: first the number of states, then an up, a down
 * and a disabled pixmap for each state. The count goes by exact names and a few prefixes, while
 * the pictures are chosen by prefix, so a name with an extra suffix can get fewer states than its
 * pictures would fill; the helpers drop the surplus. Styles with fixed pictures are matched first,
 * and the rest are composed by the graphics cache from the style name extended with state and
 * display words. A new two-state style needs its name in the table unless a counted prefix covers
 * it, and a branch in the chain if its pictures are fixed.
 */
#include "ZEMQtGUIComponents/Graphics/cProjectSwitchImageFactory.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Graphics/ProjectPainting.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QTransform>

using namespace ProjectPainting;

namespace ProjectSwitchImages
{
// Compared as whole names, so a suffix on one of these makes it unknown to the count. The
// one-state and three-state styles and the prefix families are tested before this table and do not
// belong in it.
const char* const cTwoStateNames[] = {"GREEN_RECT_BUTTON",
                                      "BLUE_RECT_BUTTON",
                                      "RED_RECT_BUTTON",
                                      "YELLOW_RECT_BUTTON",
                                      "GREEN_OVAL_BUTTON",
                                      "GREY_OVAL_BUTTON",
                                      "BLUE_OVAL_BUTTON",
                                      "RED_OVAL_BUTTON",
                                      "PULLOUT_MENU_NORTH_BUTTON",
                                      "PULLOUT_MENU_SOUTH_BUTTON",
                                      "PULLOUT_MENU_EAST_BUTTON",
                                      "PULLOUT_MENU_WEST_BUTTON",
                                      "OPAQUE_PULLOUT_MENU_NORTH_BUTTON",
                                      "OPAQUE_PULLOUT_MENU_SOUTH_BUTTON",
                                      "OPAQUE_PULLOUT_MENU_EAST_BUTTON",
                                      "OPAQUE_PULLOUT_MENU_WEST_BUTTON",
                                      "HELP_BUTTON",
                                      "KEYBOARD_BUTTON",
                                      "GREEN_RECT_NO_BORDER_BUTTON",
                                      "TEXT_ENTRY_BUTTON",
                                      "TEXT_EDIT_BUTTON",
                                      "QUICK_NAME_BUTTON",
                                      "TRANSPORT_PLAY_BUTTON",
                                      "TRANSPORT_PAUSE_BUTTON",
                                      "TRANSPORT_STOP_BUTTON",
                                      "TRANSPORT_RECORD_BUTTON",
                                      "TRANSPORT_SCRUB_FORWARD_BUTTON",
                                      "TRANSPORT_SCRUB_BACKWARD_BUTTON",
                                      "MAIN_LR_GANGED_BUTTON",
                                      "MAIN_LR_INDIVIDUAL_BUTTON",
                                      "TAB_STYLE_BUTTON",
                                      "TAB_STYLE_ROUND_TR_BUTTON",
                                      "SYSTEM_STATUS_PANEL_BUTTON",
                                      "SYSTEM_STATUS_PANEL_FIRST_BUTTON",
                                      "INDICATOR_ONLY",
                                      "EDITOR_RED_RECT_BUTTON",
                                      "EDITOR_BLUE_RECT_BUTTON",
                                      "EDITOR_GREEN_RECT_BUTTON",
                                      "EDITOR_GREEN_WHITE_RECT_BUTTON",
                                      "EDITOR_BLUE_WHITE_RECT_BUTTON",
                                      "EDITOR_RGB_RECT_BUTTON",
                                      "EDITOR_GREEN_OVAL_BUTTON",
                                      "EDITOR_WHITE_OVAL_BUTTON",
                                      "EDITOR_RED_OVAL_BUTTON",
                                      "EDITOR_BLUE_OVAL_BUTTON",
                                      "EDITOR_ORANGE_OVAL_BUTTON",
                                      "EDITOR_GRAY_WHITE_OVAL_BUTTON",
                                      "EDITOR_WHITE_ROUND_BUTTON",
                                      "EDITOR_ORANGE_ROUND_BUTTON"};

// Writes only within the set's states: a style that merely begins with a
// fixed-image family may have fewer states than the family fills.
void Set(cSwitchImages* images, UBYTE state, cSwitchImages::eDisplayState display, const QPixmap& pixmap)
{
    // For example, LF_EQ_TYPE_SWITCH_X is counted as one state, yet its prefix selects the
    // three-icon branch; the icons for states 1 and 2 are dropped here.
    if (state < images->mNumberOfStates)
        images->SetPixmap(state, display, pixmap);
}

// For styles whose look depends on the state alone: pressing or disabling such a switch does not
// change its picture.
void SetAll(cSwitchImages* images, UBYTE state, const QPixmap& pixmap)
{
    Set(images, state, cSwitchImages::DISPLAY_STATE_UP, pixmap);
    Set(images, state, cSwitchImages::DISPLAY_STATE_DOWN, pixmap);
    Set(images, state, cSwitchImages::DISPLAY_STATE_DISABLED, pixmap);
}

// The path is a Latin-1 literal. QPixmap reports a file it cannot load by being null, not by
// throwing, so a mistyped path shows up as a missing picture.
QPixmap File(const char* path)
{
    return QPixmap(QString::fromLatin1(path));
}

// With the words each file's picture carries.
void SetFiles(cSwitchImages* images, UBYTE state, const char* up, const char* down, const char* disabled)
{
    // The same bound as in Set, tested once here because the calls below go to the image set
    // directly and not through Set.
    if (state >= images->mNumberOfStates)
        return;
    images->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_UP, up);
    images->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_DOWN, down);
    images->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_DISABLED, disabled);
}

// Takes the array by reference with its length in the type, so a braced list of more than three
// icon names does not compile. The order of the names is the order of the states.
void SetEQTypeIcons(cSwitchImages* images, const char* const (&icons)[3], QSize size)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    // The up pictures must be in place before the two calls that follow, since those derive the
    // down and disabled pictures from them.
    for (UBYTE state = 0; state < 3; ++state)
        Set(images, state, cSwitchImages::DISPLAY_STATE_UP, cache->GetIcon(size, QString::fromLatin1(icons[state])));
    cProjectUIUtility::SetDownPixmapsFromUpPixmaps(images, 0.98f);
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(images);
}

// The turn of a pull-out handle by the direction the style begins with
// after the family's prefix; false when it names no pull-out handle.
bool PullOutAngle(const QString& style, const char* family, qreal& angle)
{
    // The angles are relative to the picture in the file, which serves the SOUTH handle unturned.
    // QTransform turns clockwise on screen for positive angles, so WEST at 90 is a clockwise
    // quarter turn and EAST at -90 an anticlockwise one.
    const struct
    {
        const char* direction;
        qreal angle;
    } directions[] = {{"NORTH_BUTTON", 180}, {"SOUTH_BUTTON", 0}, {"EAST_BUTTON", -90}, {"WEST_BUTTON", 90}};
    for (const auto& d : directions)
    {
        // Tests from the start of the style, so OPAQUE_PULLOUT_MENU_EAST_BUTTON does not match the
        // family PULLOUT_MENU_, while PULLOUT_MENU_EAST_BUTTON gives -90. Text after the direction
        // is ignored.
        if (style.startsWith(QLatin1String(family) + QLatin1String(d.direction)))
        {
            // Written on a match alone; on a false result the caller's value is left as it was.
            angle = d.angle;
            return true;
        }
    }
    return false;
}

// Both states get the same picture, so a handle looks alike whether its menu switch is on or off.
// The picture keeps the file's own size, because the size asked of the factory is not passed on to
// here.
void SetPullOut(cSwitchImages* images, const char* path, qreal angle)
{
    QTransform turn;
    turn.rotate(angle);
    // The four angles are multiples of 90, where pixels map onto whole pixels and smoothing would
    // gain nothing. A quarter turn swaps the pixmap's width and height.
    const QPixmap pixmap = File(path).transformed(turn, Qt::FastTransformation);
    SetAll(images, 0, pixmap);
    SetAll(images, 1, pixmap);
}
} // namespace ProjectSwitchImages

// Tests run from exact special cases to prefix families to the table. The result fixes the length
// of the set that GetSwitchImages fills, so a change here also changes which pictures are kept.
UBYTE cProjectSwitchImageFactory::GetDefaultNumberOfSwitchStates(QString style) const
{
    using namespace ProjectSwitchImages;
    // Three states, one for each of the three icons that SetEQTypeIcons is given: shelf, bell and
    // pass.
    if (style == QLatin1String("LF_EQ_TYPE_SWITCH") || style == QLatin1String("HF_EQ_TYPE_SWITCH") ||
        style == QLatin1String("LF_EQ_TYPE_SMALL_SWITCH") || style == QLatin1String("HF_EQ_TYPE_SMALL_SWITCH"))
        return 3;
    // Skipping has no lasting on state, so one picture set is enough; GetSwitchImages fills state
    // 0 alone for these two.
    if (style == QLatin1String("TRANSPORT_SKIP_FORWARD_BUTTON") ||
        style == QLatin1String("TRANSPORT_SKIP_BACKWARD_BUTTON"))
        return 1;
    // Whole families counted by their beginning, so new members need no entry in the table. They
    // have no branch of their own in GetSwitchImages and are composed by its last one.
    if (Starts(style, "MOMENTARY") || Starts(style, "LATCHING") || Starts(style, "ROUND_ICON"))
        return 2;
    for (const char* name : cTwoStateNames)
        if (style == QLatin1String(name))
            return 2;
    // An unknown style is not fatal: it is traced and treated as a one-state switch, which the
    // general branch of GetSwitchImages can still draw in its *OFF* look.
    DebugErrTrace("ZEMQtGUIComponents/ProjectSwitchImageFactory", __LINE__,
                  "virtual UBYTE cProjectSwitchImageFactory::GetDefaultNumberOfSwitchStates(QString) const",
                  "Unhandled Style: %s", style.toLocal8Bit().constData());
    return 1;
}

cSwitchImages* cProjectSwitchImageFactory::GetSwitchImages(QSize size, QString style)
{
    using namespace ProjectSwitchImages;
    // Comes ahead of the branches because many of them read pictures from ":/" resource paths.
    InitProjectResources();
    auto* images = new cSwitchImages(GetDefaultNumberOfSwitchStates(style));
    const double s = cScreenScaling::GetScalingFactor();
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    // The EQ type icons have fixed design sizes and ignore the size argument. At a scale of 1.5
    // the large one becomes 69 by 159 pixels and the small one 42 by 42.
    const QSize eqSize(qRound(46 * s), qRound(106 * s));
    const QSize eqSmallSize(qRound(28 * s), qRound(28 * s));
    qreal angle = 0;

    // None of the prefixes tested in this chain is the beginning of another, so the order of the
    // branches does not matter now. A shorter prefix added later, such as TRANSPORT_, would have
    // to stand after the longer ones it covers.
    if (Starts(style, "LF_EQ_TYPE_SWITCH"))
        SetEQTypeIcons(images, {"TYPE_SWITCH_LF_SHELF", "TYPE_SWITCH_LF_BELL", "TYPE_SWITCH_LF_LPASS"}, eqSize);
    else if (Starts(style, "HF_EQ_TYPE_SWITCH"))
        SetEQTypeIcons(images, {"TYPE_SWITCH_HF_SHELF", "TYPE_SWITCH_HF_BELL", "TYPE_SWITCH_HF_HPASS"}, eqSize);
    else if (Starts(style, "LF_EQ_TYPE_SMALL_SWITCH"))
        SetEQTypeIcons(images, {"LF_SHELF", "BELL", "LPASS"}, eqSmallSize);
    else if (Starts(style, "HF_EQ_TYPE_SMALL_SWITCH"))
        SetEQTypeIcons(images, {"HF_SHELF", "BELL", "HPASS"}, eqSmallSize);
    else if (PullOutAngle(style, "PULLOUT_MENU_", angle))
        SetPullOut(images, ":/Buttons/Form_Popup_Drag_Button.png", angle);
    else if (PullOutAngle(style, "OPAQUE_PULLOUT_MENU_", angle))
        SetPullOut(images, ":/Buttons/Form_Popup_Drag_Button_Opaque.png", angle);
    else if (Starts(style, "HELP_BUTTON"))
    {
        // Pressing does not change the picture: down repeats up within a state. The file named
        // Down is the look of state 1, not of a finger on the button, and both states share one
        // disabled picture.
        SetFiles(images, 0, ":/Buttons/HelpButton_40x40_Up.png", ":/Buttons/HelpButton_40x40_Up.png",
                 ":/Buttons/HelpButton_40x40_Disabled.png");
        SetFiles(images, 1, ":/Buttons/HelpButton_40x40_Down.png", ":/Buttons/HelpButton_40x40_Down.png",
                 ":/Buttons/HelpButton_40x40_Disabled.png");
    }
    else if (Starts(style, "KEYBOARD_BUTTON"))
    {
        SetFiles(images, 0, ":/Buttons/KeyboardButton_40x40_Up.png", ":/Buttons/KeyboardButton_40x40_Up.png",
                 ":/Buttons/KeyboardButton_40x40_Disabled.png");
        SetFiles(images, 1, ":/Buttons/KeyboardButton_40x40_Down.png", ":/Buttons/KeyboardButton_40x40_Down.png",
                 ":/Buttons/KeyboardButton_40x40_Disabled.png");
    }
    else if (Starts(style, "TRANSPORT_PLAY_BUTTON"))
    {
        // As with the help button, the down picture repeats the up one. Here, though, the disabled
        // picture differs by state, so a disabled switch still shows whether it is on.
        SetFiles(images, 0, ":/Icons/Play_pause.png", ":/Icons/Play_pause.png", ":/Icons/Play_pause_dis.png");
        SetFiles(images, 1, ":/Icons/Play_pause_on.png", ":/Icons/Play_pause_on.png", ":/Icons/Play_pause_on_dis.png");
    }
    else if (Starts(style, "TRANSPORT_STOP_BUTTON"))
    {
        SetFiles(images, 0, ":/Icons/Stop.png", ":/Icons/Stop.png", ":/Icons/Stop_dis.png");
        SetFiles(images, 1, ":/Icons/Stop_on.png", ":/Icons/Stop_on.png", ":/Icons/Stop_on_dis.png");
    }
    else if (Starts(style, "TRANSPORT_RECORD_BUTTON"))
    {
        SetFiles(images, 0, ":/Icons/REC.png", ":/Icons/REC.png", ":/Icons/REC_dis.png");
        SetFiles(images, 1, ":/Icons/REC_on.png", ":/Icons/REC_on.png", ":/Icons/REC_on_dis.png");
    }
    else if (Starts(style, "TRANSPORT_SKIP_FORWARD_BUTTON"))
        SetFiles(images, 0, ":/Icons/Forward.png", ":/Icons/Forward.png", ":/Icons/Forward_dis.png");
    else if (Starts(style, "TRANSPORT_SKIP_BACKWARD_BUTTON"))
        SetFiles(images, 0, ":/Icons/Rewind.png", ":/Icons/Rewind.png", ":/Icons/Rewind_dis.png");
    else if (Starts(style, "TRANSPORT_SCRUB_FORWARD_BUTTON"))
    {
        SetFiles(images, 0, ":/Icons/FF.png", ":/Icons/FF_dis.png", ":/Icons/FF_dis.png");
        SetFiles(images, 1, ":/Icons/FF_on.png", ":/Icons/FF_on_dis.png", ":/Icons/FF_on_dis.png");
    }
    else if (Starts(style, "TRANSPORT_SCRUB_BACKWARD_BUTTON"))
    {
        SetFiles(images, 0, ":/Icons/REW.png", ":/Icons/REW_dis.png", ":/Icons/REW_dis.png");
        SetFiles(images, 1, ":/Icons/REW_on.png", ":/Icons/REW_on_dis.png", ":/Icons/REW_on_dis.png");
    }
    else if (Starts(style, "TAB_STYLE_BUTTON") || Starts(style, "TAB_STYLE_ROUND_TR_BUTTON"))
    {
        // Builds the common part of the cache name, with its trailing space, so that the state
        // word can be added. TAB_STYLE_BUTTON does not match the ROUND_TR style, because the two
        // names part after TAB_STYLE_.
        const QString tab = Starts(style, "TAB_STYLE_BUTTON") ? QStringLiteral("DEFAULT_GLASS_TAB NORMAL_TAB ")
                                                              : QStringLiteral("DEFAULT_GLASS_TAB LAST_TAB ");
        SetAll(images, 0, cache->GetTabBackground(size, tab + QStringLiteral("INACTIVE")));
        SetAll(images, 1, cache->GetTabBackground(size, tab + QStringLiteral("ACTIVE")));
    }
    else if (Starts(style, "SYSTEM_STATUS_PANEL_BUTTON") || Starts(style, "SYSTEM_STATUS_PANEL_FIRST_BUTTON"))
    {
        // State 0 uses the bare style as the cache name and state 1 adds *ON*. These names carry
        // no DOWN or DISABLED word, hence one picture for the three displays.
        SetAll(images, 0, cache->GetButtonPixmap(size, style));
        SetAll(images, 1, cache->GetButtonPixmap(size, style + QStringLiteral("*ON*")));
    }
    else
    {
        // Also reached by listed styles without a branch above, such as TRANSPORT_PAUSE_BUTTON.
        // The loop is bounded by the set's own count, which is why it can call SetPixmap without
        // the guard in Set.
        for (UBYTE state = 0; state < images->mNumberOfStates; ++state)
        {
            // For GREEN_RECT_BUTTON this gives "GREEN_RECT_BUTTON *OFF*" for state 0 and
            // "GREEN_RECT_BUTTON *State:1*" for state 1. The number is put into the literal before
            // the two are joined, so a percent sign in the style is left alone.
            const QString name =
                state == 0 ? style + QStringLiteral(" *OFF*") : style + QStringLiteral(" *State:%1*").arg(state);
            images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_UP, cache->GetButtonPixmap(size, name));
            // The display word follows the closing star of the state, as in "GREEN_RECT_BUTTON
            // *State:1*DOWN*". The spelling is part of the cache name and must agree with what the
            // button painter looks for.
            images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DOWN,
                              cache->GetButtonPixmap(size, name + QStringLiteral("DOWN*")));
            images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DISABLED,
                              cache->GetButtonPixmap(size, name + QStringLiteral("DISABLED*")));
        }
    }
    return images;
}
