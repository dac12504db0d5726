/*
 * Builds one set of scaled fonts for the whole program and pairs them with palette colours into
 * ready styles; it also estimates text heights by letter shape and announces a user-adjustable
 * font size offset. The font manager and the size adjuster are separate single instances with the
 * same life: Init, then Instance, then Cleanup. The styles point into the manager and the palette
 * and own neither, so none may be used after the manager's Cleanup.
 */
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"

#include "QtGUIComponents/Widgets/Bases/cWidgetConstants.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"

#include <QColor>
#include <QFontMetrics>

#include <cmath>

// A default style has a colour but no font, so mFont has to be tested before it is used.
sFontStyle::sFontStyle()
    : mFont(nullptr)
    , mColour(&WidgetPalette().mRed)
{
}

sFontStyle::sFontStyle(sFont* font, const QColor* colour)
    : mFont(font)
    , mColour(colour)
{
}

void ScaleFont(sFont& destination, const QFont& source, float scale)
{
    // The size is scaled, raised by 2 points, cut to a whole number and kept at 4 or more: 10 at
    // scale 1.5 gives 17, while 6 at 0.25 gives 3.5 and so 4. A source sized in pixels reports -1
    // points and, at a positive scale, ends at 4.
    const float size = static_cast<float>(source.pointSize()) * scale + 2.0f;
    const int points = size > 4.0f ? static_cast<int>(std::trunc(size)) : 4;
    destination.mFont = QFont(source.family(), points, source.weight(), source.style() != QFont::StyleNormal);
    // The cached metrics belong to the old font; without this CalculateFontMetrics would keep
    // returning early with them.
    destination.mMetricsValid = false;
    destination.mAscent = 0;
    destination.mDescent = 0;
    destination.mHeight = 0;
}

void CalculateFontMetrics(sFont& font)
{
    // Measured once and kept until ScaleFont clears the flag. Code that assigns mFont by itself
    // must clear it too.
    if (font.mMetricsValid)
        return;
    const QFontMetrics metrics(font.mFont);
    font.mAscent = metrics.ascent();
    font.mDescent = metrics.descent();
    // One more than the two parts: ascent 12 and descent 3 give a height of 16.
    font.mHeight = font.mAscent + font.mDescent + 1;
    font.mMetricsValid = true;
}

std::atomic<cFontManager*> cFontManager::sInstance{nullptr};

void cFontManager::Init(float fontScale)
{
    // A second call keeps the first instance and ignores its scale. The test and the store are two
    // steps, so this is for start-up on a single thread.
    if (!sInstance.load())
        sInstance.store(new cFontManager(fontScale));
}

cFontManager* cFontManager::Instance()
{
    cFontManager* manager = sInstance.load();
    // qFatal ends the program, so callers need not test the result for null.
    if (!manager)
        qFatal("%s Cannot use fonts before Init in main e.g. globals", __FILE__);
    return manager;
}

void cFontManager::Cleanup()
{
    // The pointer is cleared before the object is deleted, so a later Instance stops with the
    // message and does not hand out a deleted manager. Calling this twice does nothing more, and
    // Init may follow it.
    delete sInstance.exchange(nullptr);
}

cFontManager::cFontManager(float s)
    : mFont6(DefaultFontFamily(), 6, QFont::Normal)
    , mFont6Bold(DefaultFontFamily(), 6, QFont::Bold)
    , mFont7(DefaultFontFamily(), 7, QFont::Normal)
    , mFont7Bold(DefaultFontFamily(), 7, QFont::Bold)
    , mFont8(DefaultFontFamily(), 8, QFont::Normal)
    , mFont8DemiBold(DefaultFontFamily(), 8, QFont::DemiBold)
    , mFont8Bold(DefaultFontFamily(), 8, QFont::Bold)
    , mFont9(DefaultFontFamily(), 9, QFont::Normal)
    , mFont9Bold(DefaultFontFamily(), 9, QFont::Bold)
    , mFont10(DefaultFontFamily(), 10, QFont::Normal)
    , mFont10Bold(DefaultFontFamily(), 10, QFont::Bold)
    , mFont11(DefaultFontFamily(), 11, QFont::Normal)
    , mFont12(DefaultFontFamily(), 12, QFont::Normal)
    , mFont12Bold(DefaultFontFamily(), 12, QFont::Bold)
    , mFont13(DefaultFontFamily(), 13, QFont::Normal)
    , mFont14(DefaultFontFamily(), 14, QFont::Normal)
    , mFont14Bold(DefaultFontFamily(), 14, QFont::Bold)
    , mFont15(DefaultFontFamily(), 15, QFont::Normal)
    , mFont16(DefaultFontFamily(), 16, QFont::Normal)
    , mFont20(DefaultFontFamily(), 20, QFont::Normal)
    , mFont20Bold(DefaultFontFamily(), 20, QFont::Bold)
    , mFont24Bold(DefaultFontFamily(), 24, QFont::Bold)
    , mFont24(DefaultFontFamily(), 24, QFont::Normal)
{
    // Pairs each scaled font with its unscaled source. A newly added size needs a row here as well
    // as its initialiser above, or its scaled font is never filled.
    const std::pair<sFont*, const QFont*> scaled[] = {
        {&mScaledFont6, &mFont6},           {&mScaledFont6Bold, &mFont6Bold},
        {&mScaledFont7, &mFont7},           {&mScaledFont7Bold, &mFont7Bold},
        {&mScaledFont8, &mFont8},           {&mScaledFont8DemiBold, &mFont8DemiBold},
        {&mScaledFont8Bold, &mFont8Bold},   {&mScaledFont9, &mFont9},
        {&mScaledFont9Bold, &mFont9Bold},   {&mScaledFont10, &mFont10},
        {&mScaledFont10Bold, &mFont10Bold}, {&mScaledFont11, &mFont11},
        {&mScaledFont12, &mFont12},         {&mScaledFont12Bold, &mFont12Bold},
        {&mScaledFont13, &mFont13},         {&mScaledFont14, &mFont14},
        {&mScaledFont14Bold, &mFont14Bold}, {&mScaledFont15, &mFont15},
        {&mScaledFont16, &mFont16},         {&mScaledFont20, &mFont20},
        {&mScaledFont20Bold, &mFont20Bold}, {&mScaledFont24Bold, &mFont24Bold},
        {&mScaledFont24, &mFont24}};
    for (const auto& [destination, source] : scaled)
        TextLegibility::ScaleFontReadably(*destination, *source, s);

    const sWidgetPalette& palette = WidgetPalette();
    const QColor* white = &palette.mWhite;
    // Styles hold the addresses of this object's members, not copies, so a scaled font changed in
    // place shows in all its styles, and the manager must stay where it was created.
    mWhite6 = {&mScaledFont6, white};
    mWhite7Bold = {&mScaledFont7Bold, white};
    mWhite8DemiBold = {&mScaledFont8DemiBold, white};
    mWhite9 = {&mScaledFont9, white};
    mWhite10 = {&mScaledFont10, white};
    mWhite10Bold = {&mScaledFont10Bold, white};
    mWhite11 = {&mScaledFont11, white};
    mWhite12 = {&mScaledFont12, white};
    mWhite12Bold = {&mScaledFont12Bold, white};
    mWhite13 = {&mScaledFont13, white};
    mWhite14 = {&mScaledFont14, white};
    mWhite14Bold = {&mScaledFont14Bold, white};
    mWhite20 = {&mScaledFont20, white};
    const QColor* lightGrey = &palette.mLightGrey;
    mLightGrey8DemiBold = {&mScaledFont8DemiBold, lightGrey};
    mLightGrey9 = {&mScaledFont9, lightGrey};
    mLightGrey10 = {&mScaledFont10, lightGrey};
    mLightGrey12 = {&mScaledFont12, lightGrey};
    const QColor* grey = &palette.mGrey;
    mGrey6Bold = {&mScaledFont6Bold, grey};
    mGrey7Bold = {&mScaledFont7Bold, grey};
    mGrey8DemiBold = {&mScaledFont8DemiBold, grey};
    mGrey10 = {&mScaledFont10, grey};
    mGrey12 = {&mScaledFont12, grey};
    mPaleGrey8DemiBold = {&mScaledFont8DemiBold, &palette.mPaleGrey};
    mPaleGrey13 = {&mScaledFont13, &palette.mPaleGrey};
    mSlate10 = {&mScaledFont10, &palette.mSlate};
    mSlate12 = {&mScaledFont12, &palette.mSlate};
    const QColor* black = &palette.mBlack;
    mBlack6Bold = {&mScaledFont6Bold, black};
    mBlack7Bold = {&mScaledFont7Bold, black};
    mBlack8DemiBold = {&mScaledFont8DemiBold, black};
    mBlack9 = {&mScaledFont9, black};
    mBlack10 = {&mScaledFont10, black};
    mBlack12 = {&mScaledFont12, black};
    mBlack16 = {&mScaledFont16, black};
    const QColor* yellow = &palette.mYellow;
    mYellow7Bold = {&mScaledFont7Bold, yellow};
    mYellow8DemiBold = {&mScaledFont8DemiBold, yellow};
    mYellow9 = {&mScaledFont9, yellow};
    mYellow10 = {&mScaledFont10, yellow};
    mYellow12 = {&mScaledFont12, yellow};
}

namespace cFontUtilityLetters
{
bool IsTall(QChar c)
{
    static const QString sTallLowerCase = QStringLiteral("bdfhijklt");
    // Whatever toUpper leaves alone counts as tall, so digits, spaces and punctuation do as well
    // as capitals.
    return c == c.toUpper() || sTallLowerCase.contains(c);
}

bool IsDescending(QChar c)
{
    static const QString sDescending = QStringLiteral("gjpqy");
    return sDescending.contains(c);
}
} // namespace cFontUtilityLetters

unsigned char cFontUtility::ArialQStringHeight(QString text, unsigned char size)
{
    const int third = size / 3;
    int height = 0;
    for (const QChar c : text)
    {
        // At size 12 a third is 4: "a" gives 8, "A" and "g" give 12, and "j", both tall and
        // descending, gives 16. The tallest letter decides, and an empty text gives 0. The result
        // fits its type for sizes up to 191.
        const int h =
            size - (cFontUtilityLetters::IsTall(c) ? 0 : third) + (cFontUtilityLetters::IsDescending(c) ? third : 0);
        height = std::max(height, h);
    }
    return static_cast<unsigned char>(height);
}

unsigned char cFontUtility::ArialQStringVerticalDisplacement(QString text, unsigned char size)
{
    // The gap above the text, set by its highest letter: at size 12 "ace" gives 4 and "Ace" gives
    // 0. An empty text returns the size itself.
    int displacement = size;
    for (const QChar c : text)
        displacement = std::min(displacement, cFontUtilityLetters::IsTall(c) ? 0 : size / 3);
    return static_cast<unsigned char>(displacement);
}

std::atomic<cDynamicFontSizeAdjuster*> cDynamicFontSizeAdjuster::sInstance{nullptr};

void cDynamicFontSizeAdjuster::Init()
{
    // As with the font manager, a repeated call keeps the instance, and with it the current
    // adjuster value.
    if (!sInstance.load())
        sInstance.store(new cDynamicFontSizeAdjuster);
}

cDynamicFontSizeAdjuster* cDynamicFontSizeAdjuster::Instance()
{
    cDynamicFontSizeAdjuster* adjuster = sInstance.load();
    if (!adjuster)
        qFatal("%s Cannot use fonts before Init in main e.g. globals", __FILE__);
    return adjuster;
}

void cDynamicFontSizeAdjuster::Cleanup()
{
    delete sInstance.exchange(nullptr);
}

void cDynamicFontSizeAdjuster::SetFontSizeAdjuster(int FontSizeAdjuster)
{
    // An unchanged value is not announced, so a listener that sets the same value again does not
    // start a loop.
    if (FontSizeAdjuster == mFontSizeAdjuster)
        return;
    mFontSizeAdjuster = FontSizeAdjuster;
    emit FontSizeAdjusterChanged(mFontSizeAdjuster);
}

void cDynamicFontSizeAdjuster::IncreaseFontSizeAdjuster()
{
    // Incremented before the signal, so listeners get the new value, and one that asks the
    // adjuster finds the same. No limit is applied in either direction.
    emit FontSizeAdjusterChanged(++mFontSizeAdjuster);
}

void cDynamicFontSizeAdjuster::DecreaseFontSizeAdjuster()
{
    emit FontSizeAdjusterChanged(--mFontSizeAdjuster);
}
