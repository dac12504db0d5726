/*
 * Builds one shared table of font and colour pairs for the touch screen, mostly by copying chosen
 * styles out of the project font manager. Init must run first: it starts the project font manager,
 * then constructs the table from it, and Instance and Style serve lookups from then on. Cleanup
 * takes things down in the reverse order, and the destructor resets the shared tab looks on the
 * way.
 */
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QColor>
#include <QtGlobal>

// Null means not initialised; Init, Instance and Cleanup all decide by it, so Init can build a new
// set after Cleanup.
cTouchScreenFontManager* cTouchScreenFontManager::instance = nullptr;
float cTouchScreenFontManager::mStaticRunTimePointSizeAdjust = 1.0f;

namespace TouchScreenFontTables
{
// For each entry, the project style it copies (1-based); 0 marks the two
// entries that pair a widget font with white.
// clang-format off
constexpr int cProjectStyleOfEntry[cTouchScreenFontManager::cStyleCount] = {
    13, 24,  7, 10,  7, 57,  1,  5,  1, 55,   // 1 to 10
    24, 58, 72, 10, 36, 40,  5, 35, 19, 17,   // 11 to 20
    32, 25, 44, 47, 22, 19, 54, 18, 17, 33,   // 21 to 30
     0,  0, 27, 26, 25, 10, 21, 36, 40, 52,   // 31 to 40
    57, 22, 10, 60, 60, 36, 69, 20, 55, 39,   // 41 to 50
     8, 118, 117, 118, 119, 120,              // 51 to 56
};
// clang-format on

const QColor& White()
{
    // Handed on by address to sFontStyle, hence a static object rather than a temporary.
    static const QColor white(255, 255, 255);
    return white;
}
} // namespace TouchScreenFontTables

cTouchScreenFontManager::cTouchScreenFontManager(cFontManager* fonts, cProjectFontManager* projectFonts)
    : mFontManager(fonts)
    , mProjectFontManager(projectFonts)
{
    for (int i = 0; i < cStyleCount; ++i)
    {
        // Both numberings start at 1 and both arrays at 0: entry 1 is index 0, holds 13, and so
        // copies project style index 12.
        const int projectStyle = TouchScreenFontTables::cProjectStyleOfEntry[i];
        if (projectStyle > 0)
            mStyles[i] = projectFonts->mStyles[projectStyle - 1];
    }
    // Entries 31 and 32 are the two zeros of the table, which the loop skipped.
    mStyles[31 - 1] = sFontStyle(&fonts->mScaledFont10, &TouchScreenFontTables::White());
    mStyles[32 - 1] = sFontStyle(&fonts->mScaledFont9, &TouchScreenFontTables::White());
}

cTouchScreenFontManager::~cTouchScreenFontManager()
{
    cTabWidgetStyles::Reset();
}

void cTouchScreenFontManager::Init(float pointSizeAdjust)
{
    if (instance != nullptr)
        return;
    // Must come before the constructor below, which reads the project styles.
    cProjectFontManager::Init(pointSizeAdjust);
    instance = new cTouchScreenFontManager(cFontManager::Instance(), cProjectFontManager::Instance());
    mStaticRunTimePointSizeAdjust = pointSizeAdjust;
}

cTouchScreenFontManager* cTouchScreenFontManager::Instance()
{
    if (instance == nullptr)
        qFatal("%s Cannot use fonts before Init in main e.g. globals", __FILE__);
    return instance;
}

void cTouchScreenFontManager::Cleanup()
{
    if (instance == nullptr)
        return;
    delete instance;
    instance = nullptr;
    cProjectFontManager::Cleanup();
}

const sFontStyle& cTouchScreenFontManager::Style(int entry) const
{
    if (entry < 1 || entry > cStyleCount)
    {
        // 0 and 57 both end here.
        KV_ERR("Invalid touch-screen font style %d", entry);
        return mStyles[0];
    }
    return mStyles[entry - 1];
}
