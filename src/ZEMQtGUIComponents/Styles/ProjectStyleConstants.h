/*
 * Gives the including code access to one shared set of style objects, each defined once in
 * ProjectStyleConstants.cpp. The array sizes are compile-time constants, so users can size loops
 * and arrays of their own by them. The QColor, QString and button objects are constructed at
 * start-up: a static object in another source file may take their address, as the font table of
 * cApplicationUtility does, but must not count on their values yet.
 */
#pragma once

// The project's shared style constants: the font families of the project
// fonts, the project colours, the full-screen background images and the
// standard buttons of message popups and keyboards, single and in sets of
// four padded with BUTTON_NONE. Read-only for the whole run.

#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QColor>
#include <QString>

#include <cstdint>

// The extern is needed: a const at namespace scope is otherwise local to its source file, and the
// definitions would not be visible to the linker.
extern const QColor PROJECT_COLOUR_DARK;
extern const QColor PROJECT_COLOUR_LIGHT;
extern const QColor PROJECT_COLOUR_SLATE;

extern const QString FONT_FAMILY_ARIAL_NARROW;
extern const QString FONT_FAMILY_ARIAL_ROUNDED;
extern const QString FONT_FAMILY_ARIAL_BLACK;
extern const QString FONT_FAMILY_MS_SHELL_DLG;
extern const QString FONT_FAMILY_SWISS;
extern const QString FONT_FAMILY_SWISS_LIGHT_CONDENSED;
extern const QString FONT_FAMILY_SWISS_CONDENSED;
extern const QString FONT_FAMILY_ERAS_ITC;
extern const QString FONT_FAMILY_ERAS_MEDIUM;
extern const QString FONT_FAMILY_HANDWRITING;
extern const QString FONT_FAMILY_GOOD_TIMES;
extern const QString FONT_FAMILY_GF_ORDNER_INVERTED;
extern const QString FONT_FAMILY_MICROGRAMMA;
extern const QString FONT_FAMILY_DIGITAL_7;
extern const QString FONT_FAMILY_DIGITAL_7_MONO;
extern const QString FONT_FAMILY_RAAVI;
extern const QString FONT_FAMILY_BRADLEY_HAND;

// Sizes both the declaration and the definition, so a new count needs as many initialisers there.
constexpr int PROJECT_LIST_COLOUR_COUNT = 10;
extern const QColor PROJECT_LIST_COLOURS[PROJECT_LIST_COLOUR_COUNT];
extern const QColor PROJECT_COLOUR_SEPARATOR;
extern const QColor PROJECT_COLOUR_TEXT_LIGHT;
extern const QColor PROJECT_COLOUR_TEXT_DARK;
extern const QColor PROJECT_COLOUR_BACKGROUND_DARK;
extern const QColor PROJECT_COLOUR_DISABLED;

extern const std::int32_t PROJECT_STYLE_ZERO;
extern const unsigned char PROJECT_STYLE_ZERO_BYTE;

// The 89 project colours in their fixed order (index 0 is colour 1).
constexpr int PROJECT_COLOUR_COUNT = 89;
// Valid indexes are 0 to 88; colour 34 is at index 33.
extern const QColor PROJECT_COLOURS[PROJECT_COLOUR_COUNT];

extern const QString BACKGROUND_IMAGE;
extern const QString SPLASH_SCREEN_IMAGE;
extern const QString LOCK_SCREEN_IMAGE;
extern const QString NO_CHANNEL_IMAGE;
extern const QString POWER_OFF_SCREEN_IMAGE;

extern const sButtonDetail BUTTON_NONE;
extern const sButtonDetail BUTTON_CANCEL_RED;
extern const sButtonDetail BUTTON_CANCEL;
extern const sButtonDetail BUTTON_RETURN;
extern const sButtonDetail BUTTON_OK;
extern const sButtonDetail BUTTON_CLOSE;
extern const sButtonDetail BUTTON_APPLY;
extern const sButtonDetail BUTTON_DISCARD;
extern const sButtonDetail BUTTON_ENTER;
extern const sButtonDetail BUTTON_YES;
extern const sButtonDetail BUTTON_NO;

// Also the upper limit of CountButtons. A larger size needs a further BUTTON_NONE in each set,
// since a slot without an initialiser need not equal the end mark.
constexpr int BUTTON_SET_SIZE = 4;
extern const sButtonDetail BUTTONS_NONE[BUTTON_SET_SIZE];
extern const sButtonDetail BUTTONS_OK[BUTTON_SET_SIZE];
extern const sButtonDetail BUTTONS_OK_CANCEL[BUTTON_SET_SIZE];
extern const sButtonDetail BUTTONS_APPLY_CANCEL[BUTTON_SET_SIZE];
extern const sButtonDetail BUTTONS_YES_NO[BUTTON_SET_SIZE];
extern const sButtonDetail BUTTONS_APPLY_DISCARD_CANCEL[BUTTON_SET_SIZE];
extern const sButtonDetail BUTTONS_DISCARD_CANCEL[BUTTON_SET_SIZE];
extern const sButtonDetail BUTTONS_DISCARD_RETURN[BUTTON_SET_SIZE];
