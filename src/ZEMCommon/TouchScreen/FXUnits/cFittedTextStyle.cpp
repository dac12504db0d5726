#include "ZEMCommon/TouchScreen/FXUnits/cFittedTextStyle.h"

#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"

#include <QFontInfo>
#include <QRect>
#include <QString>

bool cFittedTextStyle::Fits(const cTextDisplay* display)
{
    QString text;
    QRect area, needed;
    // One line, as wide as the box at most; a line may stand a little
    // taller than its box, whose ink it fits.
    return !display->ShownText(&text, &area, &needed) ||
           (needed.width() <= area.width() && needed.height() <= area.height() * 3 / 2);
}

void cFittedTextStyle::Apply(const sFontStyle& style, std::initializer_list<cTextDisplay*> displays)
{
    const auto fitting = [&displays]() {
        for (const cTextDisplay* display : displays)
            if (!Fits(display))
                return false;
        return true;
    };
    for (cTextDisplay* display : displays)
        display->SetFontStyle(style);
    if (style.mFont == nullptr || fitting())
        return;
    mFont.mFont = style.mFont->mFont;
    mStyle = sFontStyle(&mFont, style.mColour);
    for (int pixels = QFontInfo(mFont.mFont).pixelSize() - 1; pixels >= cSmallestPixels; --pixels)
    {
        // A display takes a style again only when it is another font.
        for (cTextDisplay* display : displays)
            display->SetFontStyle(style);
        mFont.mFont.setPixelSize(pixels);
        mFont.mMetricsValid = false;
        for (cTextDisplay* display : displays)
            display->SetFontStyle(mStyle);
        if (fitting())
            return;
    }
}
