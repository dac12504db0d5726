/*
 * Builds the FX text styles by walking one table, made from the same macro list that declares the
 * style members, and pairing a font looked up in the managers beneath with a colour held here.
 * Init brings up the project font manager before the styles, because the constructor looks its
 * fonts up there, and Cleanup goes the opposite way. Forms reach the styles through ProcessStyles,
 * which asks for the current instance on every call.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Styles/cProcessStyles.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QtGlobal>

cFXGUIFontManager* cFXGUIFontManager::instance = nullptr;

namespace FXGUIFontManagerTables
{
enum eWeight
{
    N,
    B,
    LI
};

// One row of the style list. The fields are filled by position, so their order has to match
// FX_GUI_FONT_ENTRY.
struct sStyle
{
    // A pointer to member, which lets the constructor fill every style in one loop instead of
    // naming each.
    sFontStyle cFXGUIFontManager::*mMember;
    const char* mFamily;
    int mPointSize;
    eWeight mWeight;
    int mRed, mGreen, mBlue;
};

#define FX_GUI_FONT_ENTRY(member, family, size, weight, red, green, blue)                                              \
    {&cFXGUIFontManager::member, family, size, weight, red, green, blue},
const sStyle cStyles[] = {FX_GUI_FONT_STYLES(FX_GUI_FONT_ENTRY)};
#undef FX_GUI_FONT_ENTRY
// Counted from the table, so a new entry in the macro list is picked up by the colours and the
// constructor alike.
constexpr int cStyleCount = int(sizeof(cStyles) / sizeof(cStyles[0]));

// The styles' colours live for the whole process.
const QColor* StyleColours()
{
    // A local static is filled once, on the first call; colour i belongs to row i of the table.
    static const struct sColours
    {
        QColor mColours[cStyleCount];
        sColours()
        {
            for (int i = 0; i < cStyleCount; ++i)
                mColours[i] = QColor(cStyles[i].mRed, cStyles[i].mGreen, cStyles[i].mBlue);
        }
    } colours;
    return colours.mColours;
}

// Weight and slant must both match: a bold italic font is no match for B, nor an upright light one
// for LI.
bool WeightMatches(const QFont& font, eWeight weight)
{
    switch (weight)
    {
    case B:
        return font.weight() == QFont::Bold && !font.italic();
    case LI:
        return font.weight() == QFont::Light && font.italic();
    case N:
    default:
        return font.weight() == QFont::Normal && !font.italic();
    }
}

// The project font of that family, base size and weight.
sFont* ProjectFont(cProjectFontManager* fonts, const sStyle& style)
{
    const QString family = QString::fromLatin1(style.mFamily);
    for (int i = 0; i < cProjectFontManager::cFontCount; ++i)
    {
        // The search compares the unscaled font, because the table holds base sizes, but returns
        // the scaled font at the same index. If several match, the first wins.
        const QFont& base = fonts->mBaseFonts[i];
        if (base.family() == family && base.pointSize() == style.mPointSize && WeightMatches(base, style.mWeight))
            return &fonts->mScaledFonts[i];
    }
    return nullptr;
}
} // namespace FXGUIFontManagerTables

cFXGUIFontManager::cFXGUIFontManager(float /*fontScale*/)
    : mFontManager(cFontManager::Instance())
    , mProjectFontManager(cProjectFontManager::Instance())
{
    using namespace FXGUIFontManagerTables;
    const QColor* colours = StyleColours();
    for (int i = 0; i < cStyleCount; ++i)
    {
        const sStyle& style = cStyles[i];
        sFont* font = qstrcmp(style.mFamily, "Arial") == 0
                          ? cProjectFontManager::ArialFont(mFontManager, style.mPointSize, false)
                          : ProjectFont(mProjectFontManager, style);
        if (!font)
        {
            // A style of no font keeps the default look, which stands out.
            KV_ERR("No font %s %d for an FX style", style.mFamily, style.mPointSize);
            continue;
        }
        // The style refers to the manager's font and to the process-wide colour, so the font must
        // outlive the style.
        this->*style.mMember = sFontStyle(font, &colours[i]);
    }
}

void cFXGUIFontManager::Init(float fontScale)
{
    if (instance)
        return;
    cProjectFontManager::Init(fontScale);
    instance = new cFXGUIFontManager(fontScale);
}

cFXGUIFontManager* cFXGUIFontManager::Instance()
{
    if (instance == nullptr)
        qFatal("ZEMCommon/TouchScreen/FXUnits/FXGUIFontManager Cannot use fonts before Init in main e.g. globals");
    return instance;
}

void cFXGUIFontManager::Cleanup()
{
    if (!instance)
        return;
    // The styles go while the fonts they point at still exist.
    delete instance;
    instance = nullptr;
    cProjectFontManager::Cleanup();
}

namespace
{
class cFXProcessStyles : public cProcessStyles
{
public:
    // Looked up at each call and not stored, so the static object below stays usable when the
    // styles are cleaned up and built again.
    cFXGUIFontManager* FXFonts() const override { return cFXGUIFontManager::Instance(); }
};
} // namespace

const iUIStyles& cFXGUIFontManager::ProcessStyles()
{
    static const cFXProcessStyles styles;
    return styles;
}
