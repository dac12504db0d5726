/*
 * Declares the names by which fader skins are chosen; cFaderStyles looks most of them up in its
 * image table and leaves the default and editor styles to the graphics factory.
 */
#pragma once

// The fader skins by name.

#include <QString>

extern const QString FADER_STYLE_DEFAULT;
extern const QString SIMPLE_OVERVIEW_FADER;
extern const QString PLASTIC_ALIEN_FADER;
extern const QString PLASTIC_ALIEN_OVERVIEW_FADER;
extern const QString BACK_IN_BLACK_FADER;
extern const QString BACK_IN_BLACK_EDITOR_FADER;
extern const QString BACK_IN_BLACK_OVERVIEW_FADER;
extern const QString BRUSHED_ALU_FADER;
extern const QString BRUSHED_ALU_EDITOR_FADER;
extern const QString BRUSHED_ALU_OVERVIEW_FADER;
extern const QString MINORITY_REPORT_FADER;
extern const QString MINORITY_REPORT_EDITOR_FADER;
extern const QString MINORITY_REPORT_OVERVIEW_FADER;
extern const QString BAD_SCIENCE_FADER;
extern const QString BAD_SCIENCE_EDITOR_FADER;
extern const QString BAD_SCIENCE_OVERVIEW_FADER;
// cFaderStyles matches this one as a prefix, so an editor style may carry more text after it.
extern const QString FADER_STYLE_EDITOR_FADER;
