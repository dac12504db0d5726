#pragma once

// The touch screen's font styles: a fixed set of 56 text styles (a font and
// a colour) taken from the project font manager, made once for the current
// font scaling. Every touch-screen widget takes its fonts from here. GUI
// thread for Init and Cleanup.

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"

class cProjectFontManager;

class cTouchScreenFontManager
{
public:
    static constexpr int cStyleCount = 56;

    // The entries the program refers to by name; the rest by place.
    enum eStyle
    {
        // Rows of the touch screen's list boxes.
        STYLE_LIST_SELECTED = 3,
        STYLE_LIST_NORMAL = 4,
        STYLE_LIST_TOUCHED = 5,
        STYLE_LIST_INACTIVE = 6,
        // Rows of the event list: the same colours a size smaller, so that
        // the longest weekday fits its column.
        STYLE_EVENT_LIST_SELECTED = 7,
        STYLE_EVENT_LIST_NORMAL = 8,
        STYLE_EVENT_LIST_TOUCHED = 9,
        // Texts over highlighted controls.
        STYLE_HIGHLIGHT_TEXT = 22,
    };

    // Initialises the project font manager (and the widget font manager
    // beneath it) and builds the set; a second Init keeps the first set.
    static void Init(float pointSizeAdjust);
    // Stops the program when called before Init.
    static cTouchScreenFontManager* Instance();
    // The set and the shared tab looks, then the project and widget font
    // managers; nothing without Init.
    static void Cleanup();
    static float GetRunTimePointSizeAdjust() { return mStaticRunTimePointSizeAdjust; }

    // Entry 1 to 56; an entry outside is traced and gives entry 1.
    const sFontStyle& Style(int entry) const;

    cFontManager* mFontManager;
    cProjectFontManager* mProjectFontManager;
    sFontStyle mStyles[cStyleCount];

private:
    cTouchScreenFontManager(cFontManager* fonts, cProjectFontManager* projectFonts);
    // The shared tab looks point at these styles: they go with them.
    ~cTouchScreenFontManager();

    static cTouchScreenFontManager* instance;
    static float mStaticRunTimePointSizeAdjust;
};
