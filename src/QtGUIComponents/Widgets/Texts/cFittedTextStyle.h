#pragma once

// A text style for displays whose text must stand whole on one line in a
// box of a fixed size: the style given, or, where the text in it is wider
// than a display's box, a smaller size of the same font, as large as fits,
// down to a floor; below the floor's width its letters narrower at the
// floor's height, and only then smaller still, so that no text is cut.
// A style for names (a program's, read at a glance) is made smaller only
// down to the smallest size the touch screen writes any text in, and a name
// wider still is cut short there with an ellipsis at its end.
// The smaller font is this object's: it must
// outlive every paint and measure of the displays it is given to (a display
// does not read it as it is destroyed). GUI thread.

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"

#include <QStringList>

#include <initializer_list>
#include <vector>

class cTextDisplay;

class cFittedTextStyle
{
public:
    // The smallest text that reads (the legibility check's floor).
    static constexpr int cSmallestPixels = int(TextLegibility::cSmallestPixels);
    // The narrowest letters, in percent of their width.
    static constexpr int cNarrowestStretch = 60;

    enum class eTooWide
    {
        // Narrower letters at the floor, then smaller ones: nothing is cut.
        NarrowerThenSmaller,
        // Cut short at its end with an ellipsis at the readable floor.
        Elided,
    };

    // smallestPixels: the floor, for a font that is hard to read smaller.
    explicit cFittedTextStyle(int smallestPixels = cSmallestPixels)
        : mSmallestPixels(smallestPixels)
    {
    }
    // Elided: a name's style, made smaller down to ReadablePixels (or
    // smallestPixels, the larger) at most, and wider still cut short.
    explicit cFittedTextStyle(eTooWide tooWide, int smallestPixels = cSmallestPixels)
        : mSmallestPixels(smallestPixels)
        , mTooWide(tooWide)
    {
    }

    // The pixel size of the smallest text the touch screen writes (the font
    // set's 6-point style at the screen's scale).
    static int ReadablePixels();

    // Gives the displays the style, made smaller as their texts need.
    // One size serves them all: the largest at which each fits. An eliding
    // style shows each display's text on one line.
    void Apply(const sFontStyle& style, const std::vector<cTextDisplay*>& displays);
    void Apply(const sFontStyle& style, std::initializer_list<cTextDisplay*> displays)
    {
        Apply(style, std::vector<cTextDisplay*>(displays));
    }
    // The size at which each of the texts would fit every display, for
    // displays whose texts change (a switch's two states, a counter's
    // figures); they keep the texts they show.
    void Apply(const sFontStyle& style, const std::vector<cTextDisplay*>& displays, const QStringList& texts);
    // The size the last Apply chose, in another style's colour (for a
    // widget that switches its texts between styles of one font).
    sFontStyle InColour(const sFontStyle& style) const { return sFontStyle(mStyle.mFont, style.mColour); }
    // Whether the display's text stands on one line within its box.
    static bool Fits(const cTextDisplay* display);

private:
    // At the floor, the texts still too wide: cut short at their ends.
    void ApplyElided(const sFontStyle& style, const std::vector<cTextDisplay*>& displays);
    // The displays in the style at this size (and stretch); whether each fits.
    bool TryFont(const sFontStyle& style, const std::vector<cTextDisplay*>& displays, int pixels, int stretch);

    const int mSmallestPixels;
    const eTooWide mTooWide = eTooWide::NarrowerThenSmaller;
    sFont mFont;
    sFontStyle mStyle;
};
