#pragma once

// The shared fonts and text styles: fonts of the default family with their
// metrics cached on first use, the font manager's standard set scaled to the
// screen, an estimate of a text's inked height, and the run-time font size
// adjustment. Widgets hold pointers into the manager for the whole run.

#include <QFont>
#include <QObject>

#include <atomic>

class QColor;

struct sFont
{
    QFont mFont;
    bool mMetricsValid = false;
    int mAscent = 0;
    int mDescent = 0;
    int mHeight = 0;
};

struct sFontStyle
{
    // A style nobody set draws in opaque red, so that it stands out.
    sFontStyle();
    sFontStyle(sFont* font, const QColor* colour);

    sFont* mFont;
    const QColor* mColour;
};

// Size trunc(points x scale + 2), at least 4; the metrics cache is cleared.
void ScaleFont(sFont& destination, const QFont& source, float scale);
// Fills the metrics cache once; GUI thread only.
void CalculateFontMetrics(sFont& font);

class cFontManager
{
public:
    // The first scale stays: a second Init does nothing.
    static void Init(float fontScale);
    // Stops the program when called before Init.
    static cFontManager* Instance();
    static void Cleanup();

    QFont mFont6, mFont6Bold, mFont7, mFont7Bold, mFont8, mFont8DemiBold, mFont8Bold, mFont9, mFont9Bold, mFont10,
        mFont10Bold, mFont11, mFont12, mFont12Bold, mFont13, mFont14, mFont14Bold, mFont15, mFont16, mFont20,
        mFont20Bold, mFont24Bold, mFont24;

    sFont mScaledFont6, mScaledFont6Bold, mScaledFont7, mScaledFont7Bold, mScaledFont8, mScaledFont8DemiBold,
        mScaledFont8Bold, mScaledFont9, mScaledFont9Bold, mScaledFont10, mScaledFont10Bold, mScaledFont11,
        mScaledFont12, mScaledFont12Bold, mScaledFont13, mScaledFont14, mScaledFont14Bold, mScaledFont15, mScaledFont16,
        mScaledFont20, mScaledFont20Bold, mScaledFont24Bold, mScaledFont24;

    sFontStyle mWhite6, mWhite7Bold, mWhite8DemiBold, mWhite9, mWhite10, mWhite10Bold, mWhite11, mWhite12, mWhite12Bold,
        mWhite13, mWhite14, mWhite14Bold, mWhite20;
    sFontStyle mLightGrey8DemiBold, mLightGrey9, mLightGrey10, mLightGrey12;
    sFontStyle mGrey6Bold, mGrey7Bold, mGrey8DemiBold, mGrey10, mGrey12;
    sFontStyle mPaleGrey8DemiBold, mPaleGrey13;
    sFontStyle mSlate10, mSlate12;
    sFontStyle mBlack6Bold, mBlack7Bold, mBlack8DemiBold, mBlack9, mBlack10, mBlack12, mBlack16;
    sFontStyle mYellow7Bold, mYellow8DemiBold, mYellow9, mYellow10, mYellow12;

private:
    explicit cFontManager(float fontScale);

    // Published whole: the QML image-loading thread may read it.
    static std::atomic<cFontManager*> sInstance;
};

// Estimates from the letters alone, for the default family.
class cFontUtility
{
public:
    static unsigned char ArialQStringHeight(QString text, unsigned char size);
    static unsigned char ArialQStringVerticalDisplacement(QString text, unsigned char size);
};

class cDynamicFontSizeAdjuster : public QObject
{
    Q_OBJECT

public:
    static void Init();
    // Stops the program when called before Init.
    static cDynamicFontSizeAdjuster* Instance();
    static void Cleanup();

    int FontSizeAdjuster() const { return mFontSizeAdjuster; }

signals:
    void FontSizeAdjusterChanged(int FontSizeAdjuster);

public slots:
    void SetFontSizeAdjuster(int FontSizeAdjuster);
    void IncreaseFontSizeAdjuster();
    void DecreaseFontSizeAdjuster();

private:
    cDynamicFontSizeAdjuster() = default;

    int mFontSizeAdjuster = 0;
    static std::atomic<cDynamicFontSizeAdjuster*> sInstance;
};
