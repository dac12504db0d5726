#pragma once

// The widget library's shared constants: the object-name character lists,
// the default font family and panel style, the popup buttons' switch styles
// and the palette colours the widgets quote. Each is defined once, in
// cWidgetConstants.cpp, so every user shares one address (fonts styles point
// at the palette's colours) and no source file builds its own copy.

class QColor;
class QString;
class QStringList;

// Removed from every object name: newline, apostrophe, backslash.
const QStringList& ObjectNameIllegalChars();
// Removed from the automation tool's symbolic names.
const QStringList& SymbolicNameIllegalChars();

const QString& DefaultFontFamily();           // "Arial"
const QString& DefaultPanelStyle();           // "DEFAULT"
const QString& MomentaryDefaultSwitchStyle(); // "MOMENTARY_DEFAULT"
const QString& MomentaryRedSwitchStyle();     // "MOMENTARY_RED"
const QString& MomentaryGreenSwitchStyle();   // "MOMENTARY_GREEN"

// The palette colours that widgets and font styles point at; they live for
// the whole run.
struct sWidgetPalette
{
    const QColor& mBlack;       // (0, 0, 0)
    const QColor& mWhite;       // (255, 255, 255)
    const QColor& mBlue;        // (0, 0, 255)
    const QColor& mRed;         // (255, 0, 0)
    const QColor& mGreen;       // (0, 255, 0)
    const QColor& mYellow;      // (255, 255, 0)
    const QColor& mLightGrey;   // (209, 211, 212)
    const QColor& mGrey;        // (100, 100, 100)
    const QColor& mPaleGrey;    // (225, 225, 225)
    const QColor& mSlate;       // (82, 87, 92)
    const QColor& mTransparent; // (0, 0, 0, 0)
};
const sWidgetPalette& WidgetPalette();
