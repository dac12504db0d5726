/*
 * Holds the interface's enlargement factor with the font factors derived from it, and converts
 * gains and levels to pixel heights. SetScalingFactor computes the QML font factor once and stores
 * it, so it has to be called again if the pixel ratio or font resolution changes; GetFontScale
 * divides afresh on each call.
 */
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"

#include <QGuiApplication>

#include <cmath>

// The logical dots per inch by which QFont turns points into pixels on every
// paint device that has no resolution of its own (pixmaps and images among
// them): the primary screen's, or 96 with Qt::AA_Use96Dpi.
Q_GUI_EXPORT int qt_defaultDpiY();

int RoundHalfAwayFromZero(double value)
{
    return static_cast<int>(std::lround(value));
}

std::atomic<double> cScreenScaling::mScreenScalingFactor{1.0};
std::atomic<double> cScreenScaling::mQMLFontScalingFactor{1.0};

// With factor 1.5, pixel ratio 2 and 96 dots per inch, the font factor is 1.5 * 2 / 1.333 = 2.25.
void cScreenScaling::SetScalingFactor(double factor)
{
    mScreenScalingFactor = factor;
    mQMLFontScalingFactor = factor * (qGuiApp ? qGuiApp->devicePixelRatio() : 1.0) / GetPlatformDpiFontScale();
}

double cScreenScaling::GetPlatformDpiFontScale()
{
    if (qGuiApp == nullptr)
        return 1.0;
    return DpiFontScale(qt_defaultDpiY());
}

double cScreenScaling::DpiFontScale(double dotsPerInch)
{
    // Callers divide by the result, so it must not be 0.
    if (dotsPerInch <= 0)
        return 1.0;
    return dotsPerInch / cDesignDotsPerInch;
}

double cScreenScaling::GetScalingFactor()
{
    return mScreenScalingFactor;
}

double cScreenScaling::GetFontScale()
{
    return GetScalingFactor() / GetPlatformDpiFontScale();
}

double cScreenScaling::GetQMLFontScalingFactor()
{
    return mQMLFontScalingFactor;
}

// Rounds down below the minimum too: -0.5 gives -1, where a plain cast would give 0.
int cScaleUtility::GetHeightFromGain(int gain, float pixelsPerUnit, int minGain)
{
    return static_cast<int>(std::floor(pixelsPerUnit * static_cast<float>(gain - minGain)));
}

// From -2560 to 2560 over 100 pixels, gain 0 gives 50. Gains outside the range are not clamped:
// 5120 gives 150.
int cScaleUtility::GetHeightFromGain(int gain, int minGain, int maxGain, int height)
{
    if (maxGain == minGain)
        return 0;
    const float q = static_cast<float>(height) / static_cast<float>(maxGain - minGain);
    return static_cast<int>(std::floor(static_cast<float>(gain - minGain) * q));
}

float cScaleUtility::GetFloatHeightFromGain(int gain, float pixelsPerUnit, int minGain)
{
    return pixelsPerUnit * static_cast<float>(gain - minGain);
}

int cScaleUtility::ScaleLevel(int level, float pixelsPerUnit, int minLevel)
{
    return static_cast<int>(std::floor(pixelsPerUnit * static_cast<float>(level - minLevel)));
}

// Rounds up, so a started pixel counts whole: a = 7, b = 2 and base 10 give 14.
int cScaleUtility::ScaleHeight(float a, float b, int base)
{
    return base + static_cast<int>(std::ceil(a / b));
}

float cScaleUtility::ScaleLevelFloat(int level, float pixelsPerUnit, int minLevel, int maxLevel, float fullHeight)
{
    if (level > maxLevel)
        return std::trunc(fullHeight);
    if (level < minLevel)
        return 0.0f;
    return static_cast<float>(level - minLevel) * pixelsPerUnit;
}
