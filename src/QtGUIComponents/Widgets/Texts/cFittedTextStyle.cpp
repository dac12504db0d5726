#include "QtGUIComponents/Widgets/Texts/cFittedTextStyle.h"

#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRect>
#include <QString>

#include <algorithm>

bool cFittedTextStyle::Fits(const cTextDisplay* display)
{
    QString text;
    QRect area, needed;
    // One line, as wide as the box at most; a line may stand a little
    // taller than its box, whose ink it fits.
    return !display->ShownText(&text, &area, &needed) ||
           (needed.width() <= area.width() && needed.height() <= area.height() * 3 / 2);
}

namespace
{
bool AllFit(const std::vector<cTextDisplay*>& displays)
{
    for (const cTextDisplay* display : displays)
        if (!cFittedTextStyle::Fits(display))
            return false;
    return true;
}
} // namespace

int cFittedTextStyle::ReadablePixels()
{
    return QFontInfo(cFontManager::Instance()->mScaledFont6.mFont).pixelSize();
}

bool cFittedTextStyle::TryFont(const sFontStyle& style, const std::vector<cTextDisplay*>& displays, int pixels,
                               int stretch)
{
    // A display takes a style again only when it is another font.
    for (cTextDisplay* display : displays)
        display->SetFontStyle(style);
    mFont.mFont.setPixelSize(pixels);
    mFont.mFont.setStretch(stretch);
    mFont.mMetricsValid = false;
    for (cTextDisplay* display : displays)
        display->SetFontStyle(mStyle);
    return AllFit(displays);
}

void cFittedTextStyle::Apply(const sFontStyle& style, const std::vector<cTextDisplay*>& displays)
{
    if (mTooWide == eTooWide::Elided)
    {
        ApplyElided(style, displays);
        return;
    }
    for (cTextDisplay* display : displays)
        display->SetFontStyle(style);
    mStyle = style;
    if (style.mFont == nullptr || AllFit(displays))
        return;
    mFont.mFont = style.mFont->mFont;
    mStyle = sFontStyle(&mFont, style.mColour);
    const int largest = QFontInfo(mFont.mFont).pixelSize() - 1;
    for (int pixels = largest; pixels >= mSmallestPixels; --pixels)
        if (TryFont(style, displays, pixels, QFont::Unstretched))
            return;
    // At the floor (or at the style's own size, where that is the floor
    // already), narrower letters of the same height; then, that no text is
    // cut, smaller ones still.
    const int floor = std::min(largest + 1, mSmallestPixels);
    for (int stretch = QFont::Unstretched - 10; stretch >= cNarrowestStretch; stretch -= 10)
        if (TryFont(style, displays, floor, stretch))
            return;
    for (int pixels = floor - 1; pixels >= cSmallestPixels; --pixels)
        if (TryFont(style, displays, pixels, cNarrowestStretch))
            return;
}

void cFittedTextStyle::ApplyElided(const sFontStyle& style, const std::vector<cTextDisplay*>& displays)
{
    // Measured whole; cut short only once no readable size holds it.
    for (cTextDisplay* display : displays)
    {
        display->SetTextWrapMode(Qt::TextSingleLine);
        display->SetElideMode(Qt::ElideNone);
        display->SetFontStyle(style);
    }
    mStyle = style;
    if (style.mFont == nullptr || AllFit(displays))
        return;
    mFont.mFont = style.mFont->mFont;
    const int own = QFontInfo(mFont.mFont).pixelSize();
    const int floor = std::max(mSmallestPixels, ReadablePixels());
    if (own > floor)
    {
        mStyle = sFontStyle(&mFont, style.mColour);
        for (int pixels = own - 1; pixels >= floor; --pixels)
            if (TryFont(style, displays, pixels, QFont::Unstretched))
                return;
    }
    for (cTextDisplay* display : displays)
        display->SetElideMode(Qt::ElideRight);
}

void cFittedTextStyle::Apply(const sFontStyle& style, const std::vector<cTextDisplay*>& displays,
                             const QStringList& texts)
{
    if (style.mFont == nullptr || texts.isEmpty())
    {
        Apply(style, displays);
        return;
    }
    // The widest at the style's size stands for them all.
    const QFontMetrics metrics(style.mFont->mFont);
    QString widest = texts.front();
    for (const QString& text : texts)
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
            widest = text;
    std::vector<QString> shown;
    for (cTextDisplay* display : displays)
    {
        shown.push_back(display->GetText());
        display->SetText(widest);
    }
    Apply(style, displays);
    for (size_t i = 0; i < displays.size(); ++i)
        displays[i]->SetText(shown[i]);
}
