/*
 * Turns two constant tables, base fonts and styles, into the ready-made fonts and font-and-colour
 * pairs of one process-wide object. Init brings up the widget font manager and then builds
 * everything in the constructor; afterwards Instance only hands out the finished object. The
 * styles hold plain pointers: into this object's scaled fonts, into the widget font manager's
 * fonts and into a static colour array. Cleanup therefore deletes this object before the widget
 * font manager, and no style may be used after it.
 */
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"

#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"

#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"

#include <QColor>
#include <QtGlobal>

// Initialised at compile time, so it is already null when constructors of globals run; an Instance
// call from one of them reaches the qFatal instead of reading an unset pointer.
std::atomic<cProjectFontManager*> cProjectFontManager::sInstance{nullptr};

namespace ProjectFontTables
{
constexpr int cBold = 75;
constexpr int cLight = 25;
// A negative weight makes QFont fall back to its normal weight.
constexpr int cNormal = -1;

struct sBaseFont
{
    // The address, not a copy, of the family name: the table can be filled without reading the
    // strings, which are first read in the constructor. They must be constructed by the time Init
    // runs.
    const QString* mFamily;
    int mPointSize;
    int mWeight;
    bool mItalic;
};

// Position is the font's number: the first row is font 1, and P(n) in the styles counts from
// there, so inserting a row shifts each later font. When a row is removed, lower cFontCount with
// it, or the last entry keeps a null family that the constructor would dereference.
const sBaseFont cBaseFonts[cProjectFontManager::cFontCount] = {
    {&FONT_FAMILY_ARIAL_NARROW, 7, cBold, false},
    {&FONT_FAMILY_ARIAL_NARROW, 8, cBold, false},
    {&FONT_FAMILY_ARIAL_NARROW, 10, cBold, false},
    {&FONT_FAMILY_ARIAL_NARROW, 12, cBold, false},
    {&FONT_FAMILY_ARIAL_ROUNDED, 7, cNormal, false},
    {&FONT_FAMILY_ARIAL_BLACK, 10, cNormal, false},
    {&FONT_FAMILY_MS_SHELL_DLG, 9, cNormal, false},
    {&FONT_FAMILY_MS_SHELL_DLG, 11, cNormal, false},
    {&FONT_FAMILY_SWISS_LIGHT_CONDENSED, 11, cNormal, false},
    {&FONT_FAMILY_SWISS_LIGHT_CONDENSED, 12, cNormal, false},
    {&FONT_FAMILY_SWISS_LIGHT_CONDENSED, 13, cNormal, false},
    {&FONT_FAMILY_SWISS_LIGHT_CONDENSED, 14, cNormal, false},
    {&FONT_FAMILY_SWISS_LIGHT_CONDENSED, 14, cLight, true},
    {&FONT_FAMILY_ERAS_ITC, 14, cNormal, false},
    {&FONT_FAMILY_ERAS_ITC, 10, cBold, false},
    {&FONT_FAMILY_ERAS_ITC, 12, cBold, false},
    {&FONT_FAMILY_ERAS_MEDIUM, 10, cBold, false},
    {&FONT_FAMILY_HANDWRITING, 20, cNormal, false},
    {&FONT_FAMILY_HANDWRITING, 24, cNormal, false},
    {&FONT_FAMILY_GOOD_TIMES, 10, cNormal, false},
    {&FONT_FAMILY_GOOD_TIMES, 11, cNormal, false},
    {&FONT_FAMILY_GF_ORDNER_INVERTED, 9, cNormal, false},
    {&FONT_FAMILY_GF_ORDNER_INVERTED, 10, cNormal, false},
    {&FONT_FAMILY_GF_ORDNER_INVERTED, 13, cNormal, false},
    {&FONT_FAMILY_MICROGRAMMA, 10, cNormal, false},
    {&FONT_FAMILY_DIGITAL_7, 12, cNormal, false},
    {&FONT_FAMILY_DIGITAL_7, 13, cNormal, false},
    {&FONT_FAMILY_DIGITAL_7, 20, cNormal, false},
    {&FONT_FAMILY_DIGITAL_7_MONO, 36, cNormal, false},
    {&FONT_FAMILY_RAAVI, 7, cBold, false},
    {&FONT_FAMILY_RAAVI, 8, cBold, false},
    {&FONT_FAMILY_BRADLEY_HAND, 12, cBold, false},
    {&FONT_FAMILY_BRADLEY_HAND, 14, cBold, false},
};

// A style's font: a project font (1 to 33), or an "Arial" font of the widget
// font manager by point size, bold or not.
struct sStyleFont
{
    // Zero selects the Arial branch, where the other two fields count; above zero they are
    // ignored. A(10) gives {0, 10, false}, the plain 10 point Arial, while P(30) gives {30, 0,
    // false}, project font 30.
    int mProject;
    int mArialSize;
    bool mBold;
};

constexpr sStyleFont A(int size)
{
    return {0, size, false};
}
constexpr sStyleFont AB(int size)
{
    return {0, size, true};
}
// The number is not checked here or in the constructor: it must lie between 1 and cFontCount,
// since it becomes an index into mScaledFonts.
constexpr sStyleFont P(int font)
{
    return {font, 0, false};
}

struct sStyle
{
    // The size must be one that ScaledArialFont knows for that weight, or the style is built with
    // a null font. AB(12) works, for example, but AB(11) would not, as bold has no 11.
    sStyleFont mFont;
    int mRed, mGreen, mBlue;
};

// clang-format off
const sStyle cStyles[cProjectFontManager::cStyleCount] = {
    {A(10), 29, 29, 29}, {A(10), 35, 31, 32}, {A(10), 80, 80, 80}, {A(10), 130, 130, 130}, {A(10), 209, 211, 212},
    {A(11), 80, 80, 80},
    {A(12), 29, 29, 29}, {A(12), 80, 80, 80}, {A(12), 100, 100, 100}, {A(12), 209, 211, 212},
    {A(13), 30, 30, 30},
    {A(14), 30, 30, 30}, {A(14), 209, 211, 212},
    {A(15), 30, 30, 30},
    {A(16), 30, 30, 30},
    // 16 to 27
    {A(6), 255, 255, 255}, {A(7), 255, 255, 255}, {A(8), 255, 255, 255}, {A(9), 255, 255, 255},
    {A(10), 255, 255, 255}, {A(11), 255, 255, 255}, {A(12), 255, 255, 255}, {A(13), 255, 255, 255},
    {A(14), 255, 255, 255}, {A(16), 255, 255, 255}, {A(20), 255, 255, 255}, {A(24), 255, 255, 255},
    // 28 to 33
    {A(10), 209, 211, 212}, {A(12), 209, 211, 212}, {A(13), 209, 211, 212}, {A(14), 209, 211, 212},
    {A(16), 209, 211, 212}, {A(20), 209, 211, 212},
    // 34 to 37
    {A(9), 225, 200, 0}, {A(10), 225, 200, 0}, {A(12), 225, 200, 0}, {A(13), 225, 200, 0},
    // 38 to 42
    {A(9), 128, 128, 128}, {A(10), 128, 128, 128}, {A(12), 128, 128, 128}, {A(13), 128, 128, 128},
    {A(14), 128, 128, 128},
    // 43 to 47
    {A(8), 180, 180, 180}, {A(10), 180, 180, 180}, {A(12), 180, 180, 180}, {A(14), 180, 180, 180},
    {A(16), 180, 180, 180},
    // 48 to 51
    {A(10), 225, 225, 225}, {A(12), 225, 225, 225}, {A(13), 225, 225, 225}, {A(14), 225, 225, 225},
    // 52 to 53
    {A(12), 35, 31, 32}, {A(13), 35, 31, 32},
    // 54 to 58
    {A(9), 0, 0, 0}, {A(10), 0, 0, 0}, {A(11), 0, 0, 0}, {A(12), 0, 0, 0}, {A(14), 0, 0, 0},
    // 59 to 61
    {A(10), 255, 0, 0}, {A(12), 255, 0, 0}, {AB(12), 255, 0, 0},
    // 62 to 72
    {A(10), 255, 165, 0}, {A(12), 255, 165, 0},
    {AB(10), 249, 237, 50}, {AB(12), 249, 237, 50},
    {AB(10), 75, 75, 230}, {AB(12), 75, 75, 230},
    {A(10), 0, 255, 0}, {A(12), 0, 255, 0},
    {AB(10), 57, 181, 74}, {AB(12), 57, 181, 74},
    {A(12), 255, 90, 0},
    // 73 to 81
    {P(1), 255, 255, 255},
    {P(2), 255, 255, 255}, {P(2), 0, 0, 0},
    {P(3), 50, 50, 50},
    {P(4), 50, 50, 50}, {P(4), 235, 235, 235},
    {P(5), 29, 29, 29},
    {P(6), 255, 255, 255}, {P(6), 29, 29, 29},
    // The disabled labels' greys read at 3 : 1 on a switched-off key's
    // darkened face.
    // 82 to 87
    {AB(8), 255, 32, 32}, {AB(8), 255, 255, 32}, {AB(8), 32, 255, 32},
    {A(14), 255, 255, 255}, {A(14), 255, 255, 255}, {A(14), 118, 119, 121},
    // 88 to 102
    {A(12), 209, 211, 212}, {A(12), 209, 211, 212}, {A(12), 120, 120, 120},
    {A(12), 209, 211, 212}, {A(12), 209, 211, 212}, {A(12), 120, 120, 120},
    {A(12), 209, 211, 212}, {A(12), 209, 211, 212}, {A(12), 120, 120, 120},
    {A(12), 209, 211, 212}, {A(12), 209, 211, 212}, {A(12), 120, 120, 120},
    {A(12), 209, 211, 212}, {A(12), 209, 211, 212}, {A(12), 120, 120, 120},
    // 103 to 111
    {A(12), 29, 29, 29}, {A(12), 209, 211, 212}, {A(12), 118, 119, 121},
    {A(10), 29, 29, 29}, {A(10), 209, 211, 212}, {A(10), 118, 119, 121},
    {A(12), 29, 29, 29}, {A(12), 29, 29, 29}, {A(12), 118, 119, 121},
    // 112 to 116
    {AB(8), 255, 255, 255}, {AB(8), 180, 180, 180}, {AB(9), 255, 255, 255}, {A(12), 255, 255, 255},
    {A(10), 255, 255, 255},
    // 117 to 130
    {P(7), 29, 29, 29},
    {P(8), 29, 29, 29}, {P(8), 255, 255, 255}, {P(8), 120, 120, 120},
    {P(30), 0, 204, 255}, {P(31), 0, 204, 255}, {P(32), 29, 29, 29}, {P(29), 0, 204, 255},
    {P(9), 230, 230, 230},
    {P(10), 190, 190, 190}, {P(10), 230, 230, 230},
    {P(12), 230, 230, 230}, {P(13), 230, 230, 230}, {P(12), 48, 247, 2},
};
// clang-format on

// The colours of the styles live for the whole process.
const QColor* StyleColours()
{
    // Filled on the first call and kept until the process ends. The styles store pointers to these
    // colours, so they must not move; a Cleanup followed by another Init uses the same array
    // again.
    static const struct sColours
    {
        QColor mColours[cProjectFontManager::cStyleCount];
        sColours()
        {
            for (int i = 0; i < cProjectFontManager::cStyleCount; ++i)
                mColours[i] = QColor(cStyles[i].mRed, cStyles[i].mGreen, cStyles[i].mBlue);
        }
    } colours;
    return colours.mColours;
}

// Gives the address of a member of the font manager, so the font stays owned there and the pointer
// is good only while that manager exists. Bold covers fewer sizes than plain: 11, 13, 15 and 16
// exist only as plain fonts.
sFont* ScaledArialFont(cFontManager* fonts, int size, bool bold)
{
    if (bold)
    {
        switch (size)
        {
        case 6:
            return &fonts->mScaledFont6Bold;
        case 7:
            return &fonts->mScaledFont7Bold;
        case 8:
            return &fonts->mScaledFont8Bold;
        case 9:
            return &fonts->mScaledFont9Bold;
        case 10:
            return &fonts->mScaledFont10Bold;
        case 12:
            return &fonts->mScaledFont12Bold;
        case 14:
            return &fonts->mScaledFont14Bold;
        case 20:
            return &fonts->mScaledFont20Bold;
        case 24:
            return &fonts->mScaledFont24Bold;
        default:
            return nullptr;
        }
    }
    switch (size)
    {
    case 6:
        return &fonts->mScaledFont6;
    case 7:
        return &fonts->mScaledFont7;
    case 8:
        return &fonts->mScaledFont8;
    case 9:
        return &fonts->mScaledFont9;
    case 10:
        return &fonts->mScaledFont10;
    case 11:
        return &fonts->mScaledFont11;
    case 12:
        return &fonts->mScaledFont12;
    case 13:
        return &fonts->mScaledFont13;
    case 14:
        return &fonts->mScaledFont14;
    case 15:
        return &fonts->mScaledFont15;
    case 16:
        return &fonts->mScaledFont16;
    case 20:
        return &fonts->mScaledFont20;
    case 24:
        return &fonts->mScaledFont24;
    default:
        return nullptr;
    }
}
} // namespace ProjectFontTables

// Needs the widget font manager to exist already, because its instance is fetched first and the
// Arial styles point into it.
cProjectFontManager::cProjectFontManager(float fontScale)
    : mFontManager(cFontManager::Instance())
{
    using namespace ProjectFontTables;
    for (int i = 0; i < cFontCount; ++i)
    {
        const sBaseFont& base = cBaseFonts[i];
        mBaseFonts[i] = QFont(*base.mFamily, base.mPointSize, base.mWeight, base.mItalic);
        // The unscaled font stays in mBaseFonts, and the display's copy goes to the same index of
        // mScaledFonts.
        TextLegibility::ScaleFontReadably(mScaledFonts[i], mBaseFonts[i], fontScale);
    }
    const QColor* colours = StyleColours();
    // Runs after the scaled fonts are made. Style 73, at index 72, is P(1) in white: it gets
    // &mScaledFonts[0], the bold 7 point Arial Narrow. Style 1 is A(10), so it gets the widget
    // font manager's mScaledFont10 instead.
    for (int i = 0; i < cStyleCount; ++i)
    {
        const sStyleFont& font = cStyles[i].mFont;
        sFont* scaled =
            font.mProject > 0 ? &mScaledFonts[font.mProject - 1] : ArialFont(mFontManager, font.mArialSize, font.mBold);
        // Both pointers are borrowed. As many of them lead into this object's own arrays, a copy
        // of the object would still point at the first one's fonts.
        mStyles[i] = sFontStyle(scaled, &colours[i]);
    }
}

// Uses nothing but its arguments, so it works without a project font manager. The manager passed
// in must not be null.
sFont* cProjectFontManager::ArialFont(cFontManager* fonts, int size, bool bold)
{
    return ProjectFontTables::ScaledArialFont(fonts, size, bold);
}

void cProjectFontManager::Init(float fontScale)
{
    // The scale of a repeated call is ignored; a new scale takes effect only after Cleanup.
    if (sInstance.load(std::memory_order_acquire) != nullptr)
        return;
    // Must come before the constructor, which asks for this manager's instance.
    cFontManager::Init(fontScale);
    // The pointer is published only once the object is complete; the release store pairs with the
    // acquire load in Instance, so a reader that sees the pointer also sees the finished fonts.
    sInstance.store(new cProjectFontManager(fontScale), std::memory_order_release);
}

cProjectFontManager* cProjectFontManager::Instance()
{
    cProjectFontManager* instance = sInstance.load(std::memory_order_acquire);
    // qFatal does not return, so callers need no null check.
    if (instance == nullptr)
        qFatal("ZEMQtGUIComponents/ProjectFontManager: Cannot use fonts before Init in main e.g. globals");
    return instance;
}

void cProjectFontManager::Cleanup()
{
    // The pointer is cleared before the delete, so a later Instance call stops the program rather
    // than returning a deleted object. A second Cleanup finds null and leaves the widget font
    // manager alone too.
    cProjectFontManager* instance = sInstance.exchange(nullptr, std::memory_order_acq_rel);
    if (instance == nullptr)
        return;
    delete instance;
    cFontManager::Cleanup();
}
