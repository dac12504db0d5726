#pragma once

// The process-wide factor by which the user interface, laid out for a
// 1024 x 768 touch screen, is enlarged; and the conversions from a gain or
// level to a pixel height that scales and meters share.

#include <atomic>

// Rounds halves away from zero (-0.5 gives -1), unlike qRound (-0.5 gives 0).
int RoundHalfAwayFromZero(double value);

class cScreenScaling
{
public:
    // Stores the factor and the QML font factor: factor x device pixel ratio
    // / the platform's font scale, so that QML point sizes hold as the
    // widgets' do.
    static void SetScalingFactor(double factor);
    static double GetScalingFactor();
    static double GetQMLFontScalingFactor();

    // The fonts are sized in points for the 1024 x 768 design screen, where a
    // point is a pixel (72 dots per inch). A desktop converts points at its
    // own dots per inch, so the font sizes are divided by this scale to keep
    // each text at the pixel size it has on the design screen: the logical
    // dots per inch by which the application converts points (1 before the
    // application exists).
    static double GetPlatformDpiFontScale();
    // The scale for a platform of the given logical dots per inch.
    static double DpiFontScale(double dotsPerInch);
    // The scale the font managers are made with: the factor over the
    // platform's font scale, so that n points at scale 1 are n pixels.
    static double GetFontScale();
    static constexpr double cDesignDotsPerInch = 72.0;

private:
    // Written on the GUI thread, read by widgets and by the QML engine's
    // image-loading thread.
    static std::atomic<double> mScreenScalingFactor;
    static std::atomic<double> mQMLFontScalingFactor;
};

// Gains and levels in 1/256 dB; heights in pixels; single-precision floats.
class cScaleUtility
{
public:
    static int GetHeightFromGain(int gain, float pixelsPerUnit, int minGain);
    // A scale whose minimum equals its maximum has no height: 0.
    static int GetHeightFromGain(int gain, int minGain, int maxGain, int height);
    static float GetFloatHeightFromGain(int gain, float pixelsPerUnit, int minGain);
    static int ScaleLevel(int level, float pixelsPerUnit, int minLevel);
    static int ScaleHeight(float a, float b, int base);
    static float ScaleLevelFloat(int level, float pixelsPerUnit, int minLevel, int maxLevel, float fullHeight);
};
