#pragma once

// A text style for displays whose text must stand whole on one line in a
// box of a fixed size: the style given, or, where the text in it is wider
// than a display's box, a smaller size of the same font, as large as fits,
// down to a smallest size. The smaller font is this object's: it must
// outlive every paint and measure of the displays it is given to (a display
// does not read it as it is destroyed). GUI thread.

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"

#include <initializer_list>

class cTextDisplay;

class cFittedTextStyle
{
public:
    static constexpr int cSmallestPixels = 7;

    // Gives the displays the style, made smaller as their texts need.
    void Apply(const sFontStyle& style, std::initializer_list<cTextDisplay*> displays);
    // Whether the display's text stands on one line within its box.
    static bool Fits(const cTextDisplay* display);

private:
    sFont mFont;
    sFontStyle mStyle;
};
