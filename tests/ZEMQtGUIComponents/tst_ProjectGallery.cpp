/*
 * Draws the project's graphics in many styles and states and saves them as sheets to be looked at,
 * once at scale 1 and once at 1.5. One test groups pictures by family, the other goes through a
 * table with rows for each numbered factory operation. Both set the scale first, then ask for
 * pixmaps at sizes multiplied by it, collect them in a vector and hand that to Save, which lays
 * them out in a row. Few things are checked: that the sheets can be saved, that the operations in
 * the table return a pixmap, that two of them are transparent, and that no operation number is
 * left out.
 */
#include "ProjectGraphicsTestSupport.h"

#include "ZEMQtGUIComponents/Graphics/FaderStyleNames.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"
#include "ZEMQtGUIComponents/Graphics/cProjectSwitchImageFactory.h"

#include <QPainter>

#include <vector>

using namespace ProjectGraphicsTest;

namespace
{
// Adds to the painter fixture a common way to save a sheet, and removes the image manager after
// each test.
class ProjectGallery : public cProjectPainterTest
{
protected:
    // The image manager's instance goes first and the base class clears up after it, so the next
    // test does not start with the instance this one used.
    void TearDown() override
    {
        cImageManager::DeleteInstance();
        cProjectPainterTest::TearDown();
    }

    // Lays the pixmaps out in a row on a dark sheet and saves it.
    static void Save(const QString& name, const std::vector<QPixmap>& pixmaps)
    {
        // The starting 4 is the left margin, and each pixmap adds its width and a gap of 4. Three
        // pixmaps 80 wide give 4 + 3 * 84 = 256. An empty list gives a plain sheet 4 wide and 8
        // high.
        int width = 4;
        int height = 0;
        for (const QPixmap& p : pixmaps)
        {
            width += p.width() + 4;
            height = std::max(height, p.height());
        }
        // The extra 8 in height is a margin of 4 above and below the tallest pixmap.
        QImage sheet(width, height + 8, QImage::Format_ARGB32);
        // The grey fill also gives the new image defined content, and transparent parts of a
        // pixmap show it.
        sheet.fill(QColor(60, 60, 60));
        QPainter painter(&sheet);
        int x = 4;
        for (const QPixmap& p : pixmaps)
        {
            // Lower pixmaps are aligned to the top, not centred. The step in x has to match the
            // width sum above, or the last pixmap would be cut off.
            painter.drawPixmap(x, 4, p);
            x += p.width() + 4;
        }
        // The painter has to let go of the sheet before it is saved.
        painter.end();
        // A fatal check returns from Save only. The test is marked as failed but goes on with its
        // next sheet.
        ASSERT_TRUE(SaveToGallery(sheet, name));
    }
};

// Goes through buttons, meters, faders and switch images, one sheet for each family, or two in the
// case of the buttons. Some pictures come from the factory instance and some straight from the
// painter.
TEST_F(ProjectGallery, EveryFamilyAtBothScales)
{
    for (double s : {1.0, 1.5})
    {
        // The scale is set before any size is worked out or any picture asked for in this pass.
        SetScale(s);
        // Without the suffix the second pass would save under the same names as the first. The
        // comparison with 1.0 is exact, as both scales are literals that a double holds exactly.
        const QString suffix = s == 1.0 ? QStringLiteral("") : QStringLiteral("_1.5");
        // Fetched again in each pass, after the scale is set, so no pointer is kept across the
        // change of scale.
        cGraphicsFactory* cache = cGraphicsFactory::Instance();
        // 80 by 40 at scale 1 becomes 120 by 60 at 1.5.
        const QSize button(qRound(80 * s), qRound(40 * s));
        // Styles form the outer loop and states the inner one, so the states of one style stand
        // side by side: six styles in three states make 18 pictures.
        std::vector<QPixmap> buttons;
        for (const char* style : {"MOMENTARY_DEFAULT", "MOMENTARY_RED", "MOMENTARY_GREEN", "MOMENTARY_BLUE",
                                  "MOMENTARY_YELLOW", "MOMENTARY_OVAL_GREEN"})
            for (const char* state : {" *OFF*", " *OFF*DOWN*", " *OFF*DISABLED*"})
                buttons.push_back(cache->GetButtonPixmap(button, QString::fromLatin1(style) + state));
        Save("MomentaryButtons" + suffix, buttons);
        // The vector is used again, and without this the latching sheet would begin with the 18
        // momentary buttons.
        buttons.clear();
        // Latching buttons have an on state as well, so each of the eight styles gives five
        // pictures: off and on, both also pressed, and off disabled.
        for (const char* style :
             {"LATCHING_DEFAULT", "LATCHING_GREY_GREEN", "LATCHING_GREY_RED", "LATCHING_BLACK", "LATCHING_PRE_POST",
              "LATCHING_ASSIGN_LED", "LATCHING_VIRTUAL_SOUND_CHECK", "LATCHING_GREY_VS_RECORD_SEND"})
            for (const char* state : {" *OFF*", " *OFF*DOWN*", " *State:1*", " *State:1*DOWN*", " *OFF*DISABLED*"})
                buttons.push_back(cache->GetButtonPixmap(button, QString::fromLatin1(style) + state));
        Save("LatchingButtons" + suffix, buttons);

        // The blanks at both ends matter: the text is joined between a style name and, for the
        // scaled meters, a scale word, and would otherwise run into them.
        const QString range = QStringLiteral(" Mono Min:**-10240** Max:**3840** ");
        const QSize bar(qRound(8 * s), qRound(220 * s));
        std::vector<QPixmap> meters;
        for (const char* style : {"METER_STYLE_DEFAULT", "METER_STYLE_DEFAULT INACTIVE", "GR_METER", "GREY_METER",
                                  "PEAK_HOLD_METER", "PEAK_HOLD_PEAK_BAND_METER", "EDITOR_FADER_GR_METER",
                                  "METER_STYLE_EDITOR_FADER_STRIP", "SQUARE_GREEN_METER", "SQUARE_RED_METER INACTIVE",
                                  "SQUARE_THREE_COLOUR_METER", "SQUARE_THRESHOLD_FOCUSED_METER"})
        {
            // Each style adds a pair to the sheet, the bordered background from the factory and
            // next to it the gradient straight from the painter.
            meters.push_back(cache->GetMeterBorderedBackground(bar, QString::fromLatin1(style) + range));
            meters.push_back(mPainter.GetMeterGradient(bar, QString::fromLatin1(style) + range));
        }
        // Meters with a scale get a wider area than the bare bar, 20 against 8 at scale 1, at the
        // same height.
        meters.push_back(mPainter.GetScaledMeter(QSize(qRound(20 * s), bar.height()),
                                                 "METER_STYLE_DEFAULT" + range + "ACTIVE_NUMERICAL_SCALE"));
        meters.push_back(mPainter.GetScaledMeter(QSize(qRound(20 * s), bar.height()),
                                                 "GR_METER" + range + "ACTIVE_NUMERICAL_SCALE"));
        // The stereo names are built here and not from the range text above, because that one
        // contains the word Mono and these need the side in front of the limits.
        for (const char* side : {" LEFT ", " RIGHT "})
            meters.push_back(mPainter.GetScaledStereoMeter(QSize(qRound(10 * s), bar.height()),
                                                           "METER_STEREO_STYLE_DEFAULT" + QString::fromLatin1(side) +
                                                               "Min:**-10240** Max:**3840** ACTIVE_NUMERICAL_SCALE"));
        // The histogram is asked for at 120 wide, much wider than the other meters, while the
        // height stays the same so that the sheet lines up.
        meters.push_back(mPainter.GetScaledMeter(QSize(qRound(120 * s), bar.height()),
                                                 "HISTOGRAM" + range + "ACTIVE_NUMERICAL_SCALE"));
        meters.push_back(mPainter.GetSeparateMeterScale(QSize(qRound(20 * s), bar.height()), "LEFT" + range));
        Save("Meters" + suffix, meters);

        const QSize fader(qRound(40 * s), qRound(300 * s));
        std::vector<QPixmap> faders;
        // The list holds the addresses of the named style strings, so the loop makes no copies of
        // them. Each of the 17 styles gives two slots, active and inactive.
        for (const QString* style :
             {&FADER_STYLE_DEFAULT, &SIMPLE_OVERVIEW_FADER, &PLASTIC_ALIEN_FADER, &PLASTIC_ALIEN_OVERVIEW_FADER,
              &BACK_IN_BLACK_FADER, &BACK_IN_BLACK_EDITOR_FADER, &BACK_IN_BLACK_OVERVIEW_FADER, &BRUSHED_ALU_FADER,
              &BRUSHED_ALU_EDITOR_FADER, &BRUSHED_ALU_OVERVIEW_FADER, &MINORITY_REPORT_FADER,
              &MINORITY_REPORT_EDITOR_FADER, &MINORITY_REPORT_OVERVIEW_FADER, &BAD_SCIENCE_FADER,
              &BAD_SCIENCE_EDITOR_FADER, &BAD_SCIENCE_OVERVIEW_FADER, &FADER_STYLE_EDITOR_FADER})
        {
            faders.push_back(cache->GetFaderSlot(fader, *style + " ACTIVE"));
            faders.push_back(cache->GetFaderSlot(fader, *style + " INACTIVE"));
        }
        // Knobs have their own size, 40 by 60 at scale 1, and follow the slots on the same sheet.
        const QSize knob(qRound(40 * s), qRound(60 * s));
        for (const char* style : {"FADER_STYLE_DEFAULT ACTIVE", "FADER_STYLE_DEFAULT HIGHLIGHTED",
                                  "FADER_STYLE_DEFAULT INACTIVE", "FADER_STYLE_EDITOR_FADER"})
            faders.push_back(cache->GetFaderKnob(knob, QString::fromLatin1(style)));
        // The name itself carries the scale and the width in pixels, and both have to agree with
        // the size asked for. At 1.5 it ends in SCALE **1.5** **90**, for a width of 60 * 1.5 =
        // 90.
        faders.push_back(cache->GetFaderBackground(
            QSize(qRound(60 * s), fader.height()),
            QStringLiteral("FADER_STYLE_EDITOR_FADER SCALE **%1** **%2**").arg(s).arg(qRound(60 * s))));
        Save("Faders" + suffix, faders);

        // The global is emptied before a factory is built on the stack for this pass, so the
        // constructor finds no earlier factory there.
        gProjectSwitchImageFactory = nullptr;
        cProjectSwitchImageFactory switches;
        std::vector<QPixmap> sets;
        for (const char* style : {"PULLOUT_MENU_NORTH_BUTTON", "PULLOUT_MENU_EAST_BUTTON", "HELP_BUTTON",
                                  "KEYBOARD_BUTTON", "TRANSPORT_PLAY_BUTTON", "TRANSPORT_RECORD_BUTTON",
                                  "TRANSPORT_SCRUB_BACKWARD_BUTTON", "LATCHING_GREY_GREEN"})
        {
            // The caller owns the returned set, and the unique_ptr frees it at the end of each
            // style. The pixmaps collected from it are shared copies and stay valid until the
            // sheet is saved.
            std::unique_ptr<cSwitchImages> images(switches.GetSwitchImages(button, QString::fromLatin1(style)));
            // The number of states differs from set to set, so it is read from the set. Each state
            // adds three pictures: up, down and disabled.
            for (UBYTE state = 0; state < images->mNumberOfStates; ++state)
            {
                sets.push_back(images->GetUpPixmap(state));
                sets.push_back(images->GetDownPixmap(state));
                sets.push_back(images->GetDisabledPixmap(state));
            }
        }
        Save("SwitchImages" + suffix, sets);
    }
}

// One sheet per element operation, in interface order, each in its main
// styles and states; at 1.5 the sizes grow with the scale.
struct sGalleryRow
{
    // A number from 1 to 32 that indexes the list of operations seen and starts the sheet's name.
    // Rows that show the same operation share it: 24 is used by six rows and 32 by four.
    int mOrder;
    // A pointer to a member of the factory. One table can hold all the operations because they
    // share this signature of size and style name.
    QPixmap (cGraphicsFactory::*mOperation)(QSize, QString);
    // Becomes part of the saved name, so rows with the same number need different texts here or
    // one sheet would replace the other.
    const char* mSheet;
    // The size at scale 1; the test multiplies it by the scale.
    QSize mSize;
    // Plain pointers that own nothing. They point to literals or into the static strings of
    // EveryOperation, and are valid only as long as those are.
    std::vector<const char*> mStyles;
};

// Builds the meter names first and then the table that points into them. A second call clears and
// refills those names, so rows from an earlier call must not be used after it.
std::vector<sGalleryRow> EveryOperation()
{
    using F = cGraphicsFactory;
    const char* range = " Mono Min:**-10240** Max:**3840** ";
    // Static, because the rows returned keep pointers to the characters of these strings after the
    // function has ended.
    static std::vector<std::string> meters;
    // Emptied so that a repeated call fills the same positions again; without it m(0) would still
    // work, but the list would grow with each call.
    meters.clear();
    // The names are later picked by position, so the order of these blocks counts. The ten styles
    // here become m(0) to m(9), and a new one in the middle would shift every number after it.
    for (const char* base : {"METER_STYLE_DEFAULT", "METER_STYLE_DEFAULT INACTIVE", "GR_METER", "GREY_METER",
                             "PEAK_HOLD_METER", "SQUARE_GREEN_METER", "SQUARE_RED_METER INACTIVE",
                             "EDITOR_FADER_GR_METER", "METER_STYLE_EDITOR_FADER_STRIP", "DEFAULT_TINY_METER"})
        meters.push_back(std::string(base) + range);
    // One style with each of the four scale words, m(10) to m(13), used by the scaled meter row.
    for (const char* scale :
         {"ACTIVE_NUMERICAL_SCALE", "ACTIVE_LINE_SCALE", "INACTIVE_NUMERICAL_SCALE", "INACTIVE_LINE_SCALE"})
        meters.push_back(std::string("METER_STYLE_DEFAULT") + range + scale);
    // The single names that follow are m(14) to m(18): two more scaled meters, the separate scale,
    // and the three-colour meter active and inactive.
    meters.push_back(std::string("GR_METER") + range + "ACTIVE_NUMERICAL_SCALE");
    meters.push_back(std::string("HISTOGRAM") + range + "ACTIVE_NUMERICAL_SCALE");
    meters.push_back(std::string("LEFT") + range);
    meters.push_back(std::string("SQUARE_THREE_COLOUR_METER") + range);
    meters.push_back(std::string("SQUARE_THREE_COLOUR_METER") + range + "INACTIVE");
    // To be called only once the list is complete. A growing vector moves its strings, and the
    // characters of a short string move with it, so a pointer taken earlier could be left hanging.
    // Nothing is captured, because the list is static.
    const auto m = [](int i) { return meters[static_cast<size_t>(i)].c_str(); };
    return {
        {1, &F::GetMeterBorderedBackground, "GetMeterBorderedBackground", {10, 222}, {m(0), m(1), m(2), m(5), m(7)}},
        {2,
         &F::GetStereoMeterBorderedBackground,
         "GetStereoMeterBorderedBackground",
         {7, 222},
         {"METER_STEREO_STYLE_DEFAULT LEFT Min:**-10240** Max:**3840** ",
          "METER_STEREO_STYLE_DEFAULT RIGHT Min:**-10240** Max:**3840** "}},
        {3,
         &F::GetMeterGradient,
         "GetMeterGradient",
         {8, 220},
         {m(0), m(1), m(2), m(3), m(4), m(5), m(6), m(7), m(8), m(9)}},
        {4,
         &F::GetStereoMeterGradient,
         "GetStereoMeterGradient",
         {5, 220},
         {"METER_STEREO_STYLE_DEFAULT LEFT Min:**-10240** Max:**3840** ",
          "METER_STEREO_STYLE_DEFAULT RIGHT Min:**-10240** Max:**3840** ",
          "METER_STEREO_STYLE_DEFAULT INACTIVE LEFT Min:**-10240** Max:**3840** "}},
        {5, &F::GetScaledMeter, "GetScaledMeter", {20, 220}, {m(10), m(11), m(12), m(13), m(14), m(15)}},
        {6,
         &F::GetScaledStereoMeter,
         "GetScaledStereoMeter",
         {10, 220},
         {"METER_STEREO_STYLE_DEFAULT LEFT Min:**-10240** Max:**3840** ACTIVE_NUMERICAL_SCALE",
          "METER_STEREO_STYLE_DEFAULT RIGHT Min:**-10240** Max:**3840** ACTIVE_NUMERICAL_SCALE",
          "METER_STEREO_STYLE_DEFAULT LEFT Min:**-10240** Max:**3840** INACTIVE_LINE_SCALE"}},
        {7, &F::GetSeparateMeterScale, "GetSeparateMeterScale", {20, 220}, {m(16)}},
        {8, &F::GetThreeColourMeter, "GetThreeColourMeter", {6, 220}, {m(17), m(18)}},
        {9,
         &F::GetValueWidgetBase,
         "GetValueWidgetBase",
         {120, 36},
         {"VALUE ACTIVE", "VALUE INACTIVE", "VALUE INACTIVE PEQ_BAND_1", "VALUE INACTIVE GREEN", "VALUE DISABLED",
          "VALUE ACTIVE DISABLED", "VALUE SLIDER WIDTH ACTIVE", "VALUE SLIDER INACTIVE GREEN"}},
        {10, &F::GetListSelectionWidgetBase, "GetListSelectionWidgetBase", {160, 36}, {"LIST", "LIST DISABLED"}},
        {11, &F::GetListSelectionWidgetHandle, "GetListSelectionWidgetHandle", {36, 36}, {"LIST", "LIST DISABLED"}},
        {12,
         &F::GetPanWidgetBase,
         "GetPanWidgetBase",
         {80, 40},
         {"PAN ACTIVE", "PAN INACTIVE", "PAN INACTIVE GREEN", "PAN INACTIVE AUX", "PAN DISABLED", "PAN ACTIVE NO_LR"}},
        {13,
         &F::GetFaderKnob,
         "GetFaderKnob",
         {40, 60},
         {"FADER_STYLE_DEFAULT ACTIVE", "FADER_STYLE_DEFAULT HIGHLIGHTED", "FADER_STYLE_DEFAULT INACTIVE",
          "FADER_STYLE_EDITOR_FADER"}},
        {14,
         &F::GetFaderSlot,
         "GetFaderSlot",
         {40, 300},
         {"FADER_STYLE_DEFAULT ACTIVE", "FADER_STYLE_DEFAULT INACTIVE", "FADER_STYLE_EDITOR_FADER ACTIVE"}},
        {15, &F::GetFaderBackground, "GetFaderBackground", {60, 300}, {"FADER_STYLE_EDITOR_FADER SCALE **1** **60**"}},
        {16,
         &F::GetTabBackground,
         "GetTabBackground",
         {120, 36},
         {"DEFAULT_GLASS_TAB NORMAL_TAB ACTIVE", "DEFAULT_GLASS_TAB LAST_TAB INACTIVE", "MAIN_TAB INACTIVE",
          "TAB_TITLE", "TAB_ROUTING_TITLE", "INACTIVE_TITLE", "FREE_TAB INACTIVE"}},
        {17,
         &F::GetTabPane,
         "GetTabPane",
         {240, 160},
         {"TAB_PANE_GREY_BLUE_BACKGROUND_SILVER_BORDER", "TAB_PANE_TABBAR_TOP_GREY_BLUE_BACKGROUND_SILVER_BORDER"}},
        {18, &F::GetTabBar, "GetTabBar", {200, 32}, {"ANY"}},
        {19,
         &F::GetListboxBackground,
         "GetListboxBackground",
         {200, 160},
         {"LIST_BOX_BACKGROUND", "LIST_BOX_BACKGROUND TFTACTIVE"}},
        {20, &F::GetListboxSlider, "GetListboxSlider", {12, 80}, {"Vertical", "Vertical Indicator"}},
        {21, &F::GetListboxSliderGroove, "GetListboxSliderGroove", {12, 160}, {"Vertical"}},
        {22,
         &F::GetListboxItemBackground,
         "GetListboxItemBackground",
         {200, 30},
         {"LIST_ITEM", "LIST_ITEM SELECTED", "LIST_ITEM SELECTED NEXT", "LIST_ITEM TFTACTIVE NEXT",
          "LIST_ITEM SELECTED SPECIAL", "LIST_ITEM TOUCHED", "LIST_ITEM INACTIVE", "LIST_ITEM OVERWRITE"}},
        {23,
         &F::GetListboxItemOverlay,
         "GetListboxItemOverlay",
         {200, 30},
         {"INACTIVE", "ROW ACTIVE", "HIGHLIGHTED", "GO ON TOUCH", "GO ON TOUCH LIGHT", "GO", "GO OUTLINE"}},
        {24,
         &F::GetButtonPixmap,
         "GetButtonPixmap_Switches",
         {80, 40},
         {"MOMENTARY_DEFAULT *OFF*", "MOMENTARY_RED *OFF*DOWN*", "MOMENTARY_GREEN *OFF*DISABLED*",
          "MOMENTARY_OVAL_BLUE *OFF*", "LATCHING_GREY_GREEN *State:1*", "LATCHING_GREY_GREEN *OFF*",
          "LATCHING_GREY_GREEN *OFF*DOWN*", "LATCHING_DEFAULT *OFF*", "LATCHING_ASSIGN_LED *State:1*",
          "LATCHING_PRE_POST *OFF*", "LATCHING_BLACK", "INDICATOR_ONLY"}},
        {24,
         &F::GetButtonPixmap,
         "GetButtonPixmap_Simulation",
         {80, 40},
         {"GREEN_RECT_BUTTON *State:1*", "GREEN_RECT_BUTTON *OFF*", "GREEN_RECT_BUTTON *State:1*DOWN*",
          "GREEN_RECT_BUTTON *OFF*DISABLED*", "GREEN_RECT_NO_BORDER_BUTTON *State:1*", "GREEN_OVAL_BUTTON *State:1*",
          "BLUE_RECT_BUTTON *State:1*", "BLUE_OVAL_BUTTON *OFF*", "RED_RECT_BUTTON *State:1*", "RED_OVAL_BUTTON *OFF*",
          "YELLOW_RECT_BUTTON *State:1*", "GREY_OVAL_BUTTON *State:1*"}},
        {24,
         &F::GetButtonPixmap,
         "GetButtonPixmap_Editor",
         {80, 40},
         {"EDITOR_RED_RECT_BUTTON *State:1*", "EDITOR_RED_RECT_BUTTON *OFF*", "EDITOR_BLUE_RECT_BUTTON *State:1*",
          "EDITOR_GREEN_RECT_BUTTON *OFF*DOWN*", "EDITOR_GREEN_WHITE_RECT_BUTTON *OFF*",
          "EDITOR_BLUE_WHITE_RECT_BUTTON *State:1*", "EDITOR_RGB_RECT_BUTTON **1** *State:1*",
          "EDITOR_RGB_RECT_BUTTON **3** *State:1*", "EDITOR_RGB_RECT_BUTTON **6** *State:1*",
          "EDITOR_GREEN_OVAL_BUTTON *State:1*", "EDITOR_WHITE_OVAL_BUTTON *State:1*",
          "EDITOR_ORANGE_OVAL_BUTTON *State:1*", "EDITOR_GRAY_WHITE_OVAL_BUTTON *OFF*",
          "EDITOR_WHITE_ROUND_BUTTON *State:1*", "EDITOR_ORANGE_ROUND_BUTTON *OFF*DISABLED*"}},
        {24,
         &F::GetButtonPixmap,
         "GetButtonPixmap_KeysAndText",
         {80, 40},
         {"TEXT_ENTRY_BUTTON *State:1*", "TEXT_ENTRY_BUTTON *OFF*", "TEXT_ENTRY_BUTTON *State:1*DOWN*",
          "TEXT_ENTRY_BUTTON *OFF*DOWN*", "TEXT_ENTRY_BUTTON *OFF*DISABLED*", "TEXT_EDIT_BUTTON",
          "TEXT_EDIT_BUTTON *DISABLED*", "QUICK_NAME_BUTTON *State:1*", "QUICK_NAME_BUTTON *OFF*",
          "QUICK_NAME_BUTTON *OFF*DOWN*", "QUICK_NAME_BUTTON *OFF*DISABLED*"}},
        {24,
         &F::GetButtonPixmap,
         "GetButtonPixmap_RoundAndPanel",
         {80, 40},
         {"ROUND_ICON_DEFAULT_PLUS", "ROUND_ICON_DEFAULT_MINUS*DOWN*", "ROUND_ICON_RED_MINUS*DISABLED*",
          "SYSTEM_STATUS_PANEL_BUTTON*ON*", "SYSTEM_STATUS_PANEL_FIRST_BUTTON"}},
        {24,
         &F::GetButtonPixmap,
         "GetButtonPixmap_MainLR",
         {100, 160},
         {"MAIN_LR_GANGED_BUTTON", "MAIN_LR_GANGED_BUTTON*OFF*", "MAIN_LR_INDIVIDUAL_BUTTON",
          "MAIN_LR_INDIVIDUAL_BUTTON*OFF*"}},
        {25, &F::GetPageControlBackground, "GetPageControlBackground", {60, 12}, {"ANY"}},
        {26, &F::GetPageControlPip, "GetPageControlPip", {12, 12}, {"PAGE_CONTROL_PIP_ON", "PAGE_CONTROL_PIP_OFF"}},
        {27,
         &F::GetPanel,
         "GetPanel",
         {240, 160},
         {"POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER",
          "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER", "DEFAULT_TITLEBAR", "GREY_INNER_SUB_PANEL",
          "NORTH_WEST_MAIN", "EAST_MAIN", "PEQ_BAND_1", "IO_SLIDEOUT", "DEFAULT|-BGPATTERN:CONSTRUCTION_STRIPES-|",
          "DEFAULT|-BGCOLOUR:#ff203040-FGCOLOUR:#ffc08000-|", "UNKNOWN"}},
        {28,
         &F::GetRotary,
         "GetRotary",
         {60, 60},
         {"YELLOW*OFF*", "YELLOW*ON*", "RED*ON*", "GREY*DISABLED*", "ROTARY GLOW CYAN*ON*",
          "ROTARY GLOW SURFACE MAGENTA*ON*"}},
        {29, &F::GetRotaryDial, "GetRotaryDial", {60, 60}, {"DEFAULT"}},
        {30, &F::GetIcon, "GetIcon", {60, 40}, {"ICON_LOCK", "ICON_WARNING", "ICON", "ROUND_ICON_DEFAULT_PLUS"}},
        {31,
         &F::GetCell,
         "GetCell",
         {120, 40},
         {"CELL", "CELL_INVALID_VSRECORD", "CELL_STEREO_VS", "CELL_STEREO_INVALID_VSRECORD"}},
        {32,
         &F::GetCustomWidget,
         "GetCustomWidget_ProgressBar",
         {200, 14},
         {"PROGRESS_BAR_BACKGROUND", "PROGRESS_BAR", "PROGRESS_BAR_END"}},
        {32,
         &F::GetCustomWidget,
         "GetCustomWidget_Arrows",
         {24, 14},
         {"EDITOR_ARROW_UP ENABLED", "EDITOR_ARROW_UP", "EDITOR_ARROW_DOWN ENABLED", "EDITOR_ARROW_DOWN"}},
        {32, &F::GetCustomWidget, "GetCustomWidget_Glows", {80, 80}, {"GLOW_EFFECT ROTARY", "GLOW_EFFECT PAN"}},
        {32,
         &F::GetCustomWidget,
         "GetCustomWidget_LedsAndRadioButtons",
         {20, 20},
         {"LED", "LED RED*ON*", "LED GREEN*ON*", "LED GREEN*OFF*", "LED YELLOW*ON*", "LED YELLOW*OFF*",
          "RADIO_BUTTON *ON*", "RADIO_BUTTON *OFF*"}},
    };
}

// Draws every row of the table at both scales, saves a sheet for each except two transparent
// operations, and at the end checks that each number from 1 to 32 had a row.
TEST_F(ProjectGallery, EveryOperationInItsMainStylesAndStates)
{
    // Built once and used for both scales, which also keeps the pointers to the meter names valid
    // throughout.
    const std::vector<sGalleryRow> rows = EveryOperation();
    // 33 entries let the numbers 1 to 32 be used as indexes directly; entry 0 stays unused. An
    // operation numbered 33 would need a longer list here and a higher limit in the last loop.
    std::vector<bool> seen(33, false);
    for (double s : {1.0, 1.5})
    {
        SetScale(s);
        const QString suffix = s == 1.0 ? QStringLiteral("") : QStringLiteral("_1.5");
        cGraphicsFactory* cache = cGraphicsFactory::Instance();
        for (const sGalleryRow& row : rows)
        {
            // Marked before anything is drawn, so the operations that are skipped further down
            // count as seen too.
            seen[static_cast<size_t>(row.mOrder)] = true;
            // Rounded to whole pixels: a size of 7 by 222 becomes 11 by 333 at 1.5, since 10.5
            // rounds up.
            const QSize size(qRound(row.mSize.width() * s), qRound(row.mSize.height() * s));
            std::vector<QPixmap> pixmaps;
            for (const char* style : row.mStyles)
            {
                QString name = QString::fromLatin1(style);
                // The name in the table fits scale 1 only. For this operation the scale and the
                // width are part of the name, so it is built anew for each pass, with **1.5**
                // **90** in the second.
                if (row.mOperation == &cGraphicsFactory::GetFaderBackground)
                    name = QStringLiteral("FADER_STYLE_EDITOR_FADER SCALE **%1** **%2**").arg(s).arg(size.width());
                // The brackets are needed because a call binds more tightly than the member
                // pointer operator.
                const QPixmap pixmap = (cache->*row.mOperation)(size, name);
                // Not fatal, so the remaining styles are still drawn; the message names the sheet
                // and the style that failed.
                EXPECT_FALSE(pixmap.isNull()) << row.mSheet << ": " << style;
                pixmaps.push_back(pixmap);
            }
            // The tab bar's strip and the page control's background are fully
            // transparent whatever the name: nothing to look at.
            if (row.mOperation == &cGraphicsFactory::GetTabBar ||
                row.mOperation == &cGraphicsFactory::GetPageControlBackground)
            {
                // Instead of a sheet, these two operations get a check that each picture has
                // nothing visible in it.
                for (const QPixmap& pixmap : pixmaps)
                    EXPECT_TRUE(IsFullyTransparent(pixmap)) << row.mSheet;
                continue;
            }
            // The number is padded to two digits, so the sheets sort in the order of the
            // operations. Row 5 at the larger scale is saved as Operation_05_GetScaledMeter_1.5.
            Save(QStringLiteral("Operation_%1_%2").arg(row.mOrder, 2, 10, QLatin1Char('0')).arg(row.mSheet) + suffix,
                 pixmaps);
        }
    }
    // Fails for each number whose rows have been taken out of the table, so a gap in the gallery
    // is reported by its number.
    for (int order = 1; order <= 32; ++order)
        EXPECT_TRUE(seen[static_cast<size_t>(order)]) << "operation " << order << " has no sheet";
}
} // namespace
