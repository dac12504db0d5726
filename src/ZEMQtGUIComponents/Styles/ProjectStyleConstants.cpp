/*
 * Builds the colours, font family names, image paths and popup buttons that
 * ProjectStyleConstants.h declares, and counts the used slots of a button set. The objects are
 * constructed from top to bottom during static initialisation and stay unchanged afterwards. That
 * order matters for the buttons: each set copies single buttons, so these have to stand above the
 * sets. CountButtons reads a set up to the end mark its caller passes; BUTTON_NONE, which pads the
 * sets, can serve as that mark.
 */
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"

// Font styles may hold the address of such a colour, as cFontTestWidget does with
// PROJECT_COLOUR_DARK, because the object has static storage.
const QColor PROJECT_COLOUR_DARK(29, 29, 29);
const QColor PROJECT_COLOUR_LIGHT(209, 211, 212);
const QColor PROJECT_COLOUR_SLATE(82, 87, 92);

// A font asks for its face by these names, and cApplicationUtility registers its substitutes under
// them. cFontTestWidget repeats five of them as literals, "Arial Narrow" among them, so a changed
// name has to be changed there too.
const QString FONT_FAMILY_ARIAL_NARROW = QStringLiteral("Arial Narrow");
const QString FONT_FAMILY_ARIAL_ROUNDED = QStringLiteral("Arial Rounded MT Bold");
const QString FONT_FAMILY_ARIAL_BLACK = QStringLiteral("Arial Black");
// No font file serves this family: RegisterFonts points it at the face of the default family.
const QString FONT_FAMILY_MS_SHELL_DLG = QStringLiteral("MS Shell Dlg 2");
const QString FONT_FAMILY_SWISS = QStringLiteral("Swis721 BT");
const QString FONT_FAMILY_SWISS_LIGHT_CONDENSED = QStringLiteral("Swis721 LtCn BT");
const QString FONT_FAMILY_SWISS_CONDENSED = QStringLiteral("Swis721 Cn BT");
const QString FONT_FAMILY_ERAS_ITC = QStringLiteral("ErasItcTEEMed");
const QString FONT_FAMILY_ERAS_MEDIUM = QStringLiteral("Eras Medium ITC");
const QString FONT_FAMILY_HANDWRITING = QStringLiteral("Handwriting");
const QString FONT_FAMILY_GOOD_TIMES = QStringLiteral("Good Times");
const QString FONT_FAMILY_GF_ORDNER_INVERTED = QStringLiteral("GF Ordner Inverted");
const QString FONT_FAMILY_MICROGRAMMA = QStringLiteral("MicrogrammaDEEBolExt");
const QString FONT_FAMILY_DIGITAL_7 = QStringLiteral("Digital-7");
const QString FONT_FAMILY_DIGITAL_7_MONO = QStringLiteral("Digital-7 Mono");
const QString FONT_FAMILY_RAAVI = QStringLiteral("Raavi");
const QString FONT_FAMILY_BRADLEY_HAND = QStringLiteral("Bradley Hand ITC TT");

// All ten entries equal PROJECT_COLOUR_LIGHT. With fewer initialisers than
// PROJECT_LIST_COLOUR_COUNT the array would still compile, its tail filled with invalid default
// QColors.
const QColor PROJECT_LIST_COLOURS[PROJECT_LIST_COLOUR_COUNT] = {
    {209, 211, 212}, {209, 211, 212}, {209, 211, 212}, {209, 211, 212}, {209, 211, 212},
    {209, 211, 212}, {209, 211, 212}, {209, 211, 212}, {209, 211, 212}, {209, 211, 212}};
const QColor PROJECT_COLOUR_SEPARATOR(68, 68, 68);
// The text and background colours repeat the values of LIGHT and DARK as objects of their own, so
// a change to one does not carry over to the other.
const QColor PROJECT_COLOUR_TEXT_LIGHT(209, 211, 212);
const QColor PROJECT_COLOUR_TEXT_DARK(29, 29, 29);
const QColor PROJECT_COLOUR_BACKGROUND_DARK(29, 29, 29);
const QColor PROJECT_COLOUR_DISABLED(88, 89, 91);

const std::int32_t PROJECT_STYLE_ZERO = 0;
const unsigned char PROJECT_STYLE_ZERO_BYTE = 0;

// The position identifies a colour, not its value: colours 25, 50 and 55 are all {0, 174, 239}. An
// entry inserted or dropped in the middle renumbers the ones after it. A fourth number is the
// alpha, so colour 26 with 102 of 255 is 40% opaque; without it a colour is opaque. darker(200)
// halves the brightness and darker(300) leaves a third: {185, 223, 249} becomes about {62, 74,
// 83}.
const QColor PROJECT_COLOURS[PROJECT_COLOUR_COUNT] = {
    // 1 to 10
    {247, 173, 52},
    {180, 17, 204},
    {30, 240, 30},
    {255, 90, 0},
    {93, 30, 247},
    {82, 87, 92},
    {45, 45, 45},
    {125, 186, 93},
    {74, 127, 40},
    {78, 141, 156},
    // 11 to 20
    {34, 87, 96},
    {206, 68, 79},
    {140, 27, 41},
    {211, 171, 83},
    {158, 122, 51},
    {188, 190, 192},
    {128, 130, 133},
    {188, 190, 192},
    {88, 89, 91},
    {0, 0, 0},
    // 21 to 30
    {206, 68, 79},
    {125, 186, 93},
    {211, 171, 83},
    {167, 169, 172},
    {0, 174, 239},
    {0, 174, 239, 102},
    {82, 87, 92},
    {82, 87, 92, 150},
    {29, 29, 29},
    QColor(29, 29, 29).darker(200),
    // 31 to 40
    {90, 90, 90},
    {11, 11, 11},
    {255, 242, 0},
    {237, 28, 36},
    {255, 255, 120, 180},
    {60, 230, 60},
    {230, 230, 25},
    {192, 70, 255},
    {50, 190, 190},
    {50, 100, 190},
    // 41 to 50
    {250, 60, 60},
    {167, 169, 172},
    {235, 32, 39},
    {249, 105, 14},
    {247, 236, 51},
    {140, 197, 64},
    {1, 105, 56},
    {0, 0, 0, 100},
    {255, 255, 255, 120},
    {0, 174, 239},
    // 51 to 60
    {0, 0, 0},
    {82, 87, 92},
    {0, 0, 0, 120},
    {0, 0, 0},
    {0, 174, 239},
    {82, 87, 92},
    {35, 31, 32},
    {45, 45, 45},
    {0, 174, 239},
    {209, 211, 212},
    // 61 to 70
    {255, 255, 255},
    {0, 174, 239},
    {116, 210, 232, 51},
    {82, 87, 92},
    {46, 204, 113, 200},
    {0, 174, 239, 200},
    {255, 20, 50, 200},
    {255, 180, 50, 200},
    {255, 180, 50, 200},
    {250, 60, 60, 200},
    // 71 to 80
    {82, 87, 92},
    {185, 223, 249},
    QColor(185, 223, 249).darker(300),
    {185, 223, 249},
    {57, 181, 74},
    {241, 148, 41},
    {241, 148, 41},
    {249, 237, 50},
    {249, 237, 50},
    {0, 174, 239},
    // 81 to 89
    {57, 181, 74},
    {10, 90, 120},
    {60, 60, 60},
    QColor(255, 0, 0).darker(130),
    {0, 0, 0},
    {200, 200, 200},
    {200, 200, 200},
    {47, 26, 54},
    {14, 12, 13}};

// The leading colon makes Qt look in the compiled-in resources. The spaces and capitals belong to
// the names and have to match the resource list.
const QString BACKGROUND_IMAGE = QStringLiteral(":/Backgrounds/Background01.png");
const QString SPLASH_SCREEN_IMAGE = QStringLiteral("://Backgrounds/Splash screen.png");
const QString LOCK_SCREEN_IMAGE = QStringLiteral("://Backgrounds/Lock screen.png");
const QString NO_CHANNEL_IMAGE = QStringLiteral("://Backgrounds/No Channel.png");
const QString POWER_OFF_SCREEN_IMAGE = QStringLiteral("://Backgrounds/Power_Off_Screen.png");

// Filler for unused slots: its empty text and its 0 tell it from the buttons below, which have a
// text and 80.
const sButtonDetail BUTTON_NONE{QString(), MESSAGE_RESULT_NO_ACTION, 0, QStringLiteral("MOMENTARY_DEFAULT")};
// Differs from BUTTON_CANCEL in the style alone. Both report no action, whereas Close, Discard and
// No report the negative result.
const sButtonDetail BUTTON_CANCEL_RED{QStringLiteral("Cancel"), MESSAGE_RESULT_NO_ACTION, 80,
                                      QStringLiteral("MOMENTARY_RED")};
const sButtonDetail BUTTON_CANCEL{QStringLiteral("Cancel"), MESSAGE_RESULT_NO_ACTION, 80,
                                  QStringLiteral("MOMENTARY_DEFAULT")};
const sButtonDetail BUTTON_RETURN{QStringLiteral("Return"), MESSAGE_RESULT_NO_ACTION, 80,
                                  QStringLiteral("MOMENTARY_DEFAULT")};
const sButtonDetail BUTTON_OK{QStringLiteral("OK"), MESSAGE_RESULT_POSITIVE_ACTION, 80,
                              QStringLiteral("MOMENTARY_GREEN")};
const sButtonDetail BUTTON_CLOSE{QStringLiteral("Close"), MESSAGE_RESULT_NEGATIVE_ACTION, 80,
                                 QStringLiteral("MOMENTARY_DEFAULT")};
const sButtonDetail BUTTON_APPLY{QStringLiteral("Apply"), MESSAGE_RESULT_POSITIVE_ACTION, 80,
                                 QStringLiteral("MOMENTARY_GREEN")};
const sButtonDetail BUTTON_DISCARD{QStringLiteral("Discard"), MESSAGE_RESULT_NEGATIVE_ACTION, 80,
                                   QStringLiteral("MOMENTARY_RED")};
const sButtonDetail BUTTON_ENTER{QStringLiteral("Enter"), MESSAGE_RESULT_CUSTOM_ACTION, 80,
                                 QStringLiteral("MOMENTARY_DEFAULT")};
const sButtonDetail BUTTON_YES{QStringLiteral("Yes"), MESSAGE_RESULT_POSITIVE_ACTION, 80,
                               QStringLiteral("MOMENTARY_GREEN")};
const sButtonDetail BUTTON_NO{QStringLiteral("No"), MESSAGE_RESULT_NEGATIVE_ACTION, 80,
                              QStringLiteral("MOMENTARY_RED")};

// The arrays hold copies of the buttons. Used buttons stand at the front without gaps, because
// CountButtons stops at the first end mark.
const sButtonDetail BUTTONS_NONE[BUTTON_SET_SIZE] = {BUTTON_NONE, BUTTON_NONE, BUTTON_NONE, BUTTON_NONE};
const sButtonDetail BUTTONS_OK[BUTTON_SET_SIZE] = {BUTTON_OK, BUTTON_NONE, BUTTON_NONE, BUTTON_NONE};
const sButtonDetail BUTTONS_OK_CANCEL[BUTTON_SET_SIZE] = {BUTTON_OK, BUTTON_CANCEL_RED, BUTTON_NONE, BUTTON_NONE};
const sButtonDetail BUTTONS_APPLY_CANCEL[BUTTON_SET_SIZE] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_NONE, BUTTON_NONE};
const sButtonDetail BUTTONS_YES_NO[BUTTON_SET_SIZE] = {BUTTON_YES, BUTTON_NO, BUTTON_NONE, BUTTON_NONE};
// Next to the red Discard the sets take the plain BUTTON_CANCEL, which leaves one red button in
// each.
const sButtonDetail BUTTONS_APPLY_DISCARD_CANCEL[BUTTON_SET_SIZE] = {BUTTON_APPLY, BUTTON_DISCARD, BUTTON_CANCEL,
                                                                     BUTTON_NONE};
const sButtonDetail BUTTONS_DISCARD_CANCEL[BUTTON_SET_SIZE] = {BUTTON_DISCARD, BUTTON_CANCEL, BUTTON_NONE, BUTTON_NONE};
const sButtonDetail BUTTONS_DISCARD_RETURN[BUTTON_SET_SIZE] = {BUTTON_DISCARD, BUTTON_RETURN, BUTTON_NONE, BUTTON_NONE};

// Counts the buttons in front of the first one equal to endMark, or BUTTON_SET_SIZE when none is.
// With BUTTON_NONE as the mark, BUTTONS_APPLY_DISCARD_CANCEL gives 3 and BUTTONS_NONE gives 0. An
// array shorter than BUTTON_SET_SIZE has to contain the mark.
int CountButtons(const sButtonDetail* buttons, const sButtonDetail& endMark)
{
    int count = 0;
    // The order of the tests matters: a null array gives 0 before it is read, and a full set ends
    // at 4 before buttons[4] is touched.
    while (buttons != nullptr && count < BUTTON_SET_SIZE && buttons[count] != endMark)
        ++count;
    return count;
}
