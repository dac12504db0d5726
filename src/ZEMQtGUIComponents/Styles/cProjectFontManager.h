#pragma once

// The project's fonts: 33 base fonts of the project families, a copy of each
// scaled for the display, and 130 text styles pairing a scaled font (its own
// or the widget font manager's) with a colour. Built once at start-up before
// any form, read afterwards; GUI thread for Init and Cleanup.

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"

#include <QFont>

#include <atomic>

class cProjectFontManager
{
public:
    static constexpr int cFontCount = 33;
    static constexpr int cStyleCount = 130;

    // Creates the widget font manager first; a second Init does nothing.
    static void Init(float fontScale);
    // Stops the program when called before Init.
    static cProjectFontManager* Instance();
    // The project fonts, then the widget font manager; nothing without Init.
    static void Cleanup();
    // The widget font manager's scaled "Arial" of that point size and
    // weight; null for a size it has not.
    static sFont* ArialFont(cFontManager* fonts, int size, bool bold);

    cFontManager* mFontManager;
    // Font n of the project table is index n - 1; style n likewise.
    QFont mBaseFonts[cFontCount];
    sFont mScaledFonts[cFontCount];
    sFontStyle mStyles[cStyleCount];

private:
    explicit cProjectFontManager(float fontScale);

    static std::atomic<cProjectFontManager*> sInstance;
};
