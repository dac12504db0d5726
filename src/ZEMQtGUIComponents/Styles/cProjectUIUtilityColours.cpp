// The fixed gradients, the sonogram's colour ramp, the drop shadow and the
// luminance and contrast by which name displays pick their text colour.

#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QGraphicsDropShadowEffect>
#include <QLinearGradient>
#include <QWidget>

#include <cmath>
#include <initializer_list>

namespace ProjectUIColours
{
// Names the class as the source of its trace messages; the list code of the same class traces
// under the same text.
const char* const cSource = "ZEMQtGUIComponents/ProjectUIUtility";

// One colour stop of a gradient. The colour is always opaque, as WriteStops passes no alpha to
// QColor.
struct sStop
{
    // The place along the gradient, from 0 at its start to 1 at its end. Qt refuses a position
    // outside that range.
    double mPosition;
    int mRed, mGreen, mBlue;
};

// Written in the order given: a position written twice keeps its last colour.
void WriteStops(QLinearGradient& gradient, std::initializer_list<sStop> stops)
{
    // Stops the gradient already has at other positions stay in place, so a reused gradient mixes
    // old and new colours unless the positions match. Start and end points are left to the caller.
    for (const sStop& stop : stops)
        gradient.setColorAt(stop.mPosition, QColor(stop.mRed, stop.mGreen, stop.mBlue));
}

// Keeps a share within 0 to 1, so that Component never hands QColor a value outside 0 to 255.
double Clamp(double t)
{
    if (t > 1)
        return 1;
    if (t < 0)
        return 0;
    return t;
}

// Cuts the fraction off instead of rounding: 0.3 gives 76.5 and so 76, 0.5 gives 127.
int Component(double t)
{
    return static_cast<int>(255 * Clamp(t));
}
} // namespace ProjectUIColours

// clang-format off
void cProjectUIUtility::SetButtonGradient(QLinearGradient& gradient)
{
    ProjectUIColours::WriteStops(gradient, {{0, 90, 90, 90}, {0.01, 85, 85, 85}, {0.08, 60, 60, 60},
                                            {0.16, 37, 37, 37}, {0.26, 20, 20, 20}, {0.38, 10, 10, 10},
                                            {0.54, 3, 3, 3}, {1, 0, 0, 0}});
}

void cProjectUIUtility::SetGreenButtonGradient(QLinearGradient& gradient)
{
    ProjectUIColours::WriteStops(gradient, {{0, 139, 197, 63}, {0.13, 131, 194, 63}, {0.34, 108, 186, 64},
                                            {0.6, 70, 172, 66}, {0.9, 18, 154, 68}, {1, 0, 147, 69}});
}

void cProjectUIUtility::SetRedButtonGradient(QLinearGradient& gradient)
{
    ProjectUIColours::WriteStops(gradient, {{0, 196, 62, 62}, {0.13, 193, 63, 63}, {0.34, 193, 74, 64},
                                            {0.6, 170, 66, 66}, {0.9, 153, 18, 18}, {1, 145, 0, 0}});
}

void cProjectUIUtility::SetBlueButtonGradient(QLinearGradient& gradient)
{
    ProjectUIColours::WriteStops(gradient, {{0, 4, 150, 191}, {1, 4, 98, 191}});
}

void cProjectUIUtility::SetGreyButtonGradientUp(QLinearGradient& gradient)
{
    ProjectUIColours::WriteStops(gradient, {{0, 141, 143, 144}, {1, 134, 145, 157}});
}

void cProjectUIUtility::SetGrayButtonGradientDown(QLinearGradient& gradient)
{
    ProjectUIColours::WriteStops(gradient, {{0, 51, 51, 51}, {0.13, 51, 51, 51}, {0.34, 45, 45, 45},
                                            {0.6, 30, 30, 30}, {0.9, 20, 20, 20}, {1, 10, 10, 10}});
}

// Black lies at the middle and the first and last stops are equal, so both ends of the slider meet
// in the same grey.
void cProjectUIUtility::SetListSliderGradient(QLinearGradient& gradient)
{
    ProjectUIColours::WriteStops(gradient, {{0, 90, 90, 90}, {0.5, 0, 0, 0}, {0.73, 3, 3, 3},
                                            {0.81, 10, 10, 10}, {0.87, 20, 20, 20}, {0.92, 37, 37, 37},
                                            {0.96, 60, 60, 60}, {0.99, 85, 85, 85}, {1, 90, 90, 90}});
}

void cProjectUIUtility::SetListItemGradientActive(QLinearGradient& gradient)
{
    ProjectUIColours::WriteStops(gradient, {{0, 111, 191, 225}, {1, 6, 85, 148}});
}

void cProjectUIUtility::SetListItemGradientTouched(QLinearGradient& gradient)
{
    ProjectUIColours::WriteStops(gradient, {{0, 163, 185, 195}, {1, 149, 188, 227}});
}

void cProjectUIUtility::SetBackgroundGradient(QLinearGradient& gradient)
{
    ProjectUIColours::WriteStops(gradient, {{0, 90, 90, 90}, {1, 37, 37, 37}});
}

void cProjectUIUtility::SetPanelSteelGradient(QLinearGradient& gradient)
{
    ProjectUIColours::WriteStops(gradient, {{0, 67, 103, 117}, {0.5, 180, 212, 225}, {1, 78, 114, 128}});
}

void cProjectUIUtility::SetButtonOuterBorderGradient(QLinearGradient& gradient)
{
    ProjectUIColours::WriteStops(gradient, {{0, 0, 0, 0}, {1, 149, 188, 227}});
}

void cProjectUIUtility::SetGreyButtonInnerBorderGradient(QLinearGradient& gradient)
{
    ProjectUIColours::WriteStops(gradient, {{0, 188, 190, 192}, {1, 128, 130, 133}});
}

void cProjectUIUtility::SetBlueButtonInnerBorderGradient(QLinearGradient& gradient)
{
    ProjectUIColours::WriteStops(gradient, {{0, 111, 191, 225}, {1, 0, 86, 148}});
}
// clang-format on

QColor cProjectUIUtility::GetSonogramColour(double x)
{
    using ProjectUIColours::Component;
    // Black through dark purple, blue, cyan, green and yellow to red; each
    // product is worked from left to right as written.
    int red = 0;
    int green = 0;
    int blue = 0;
    if (x <= 0)
        return QColor(0, 0, 0);
    // Red and blue rise together to 0.3, which makes the dark purple: x = 0.05 gives 0.15 and so
    // 38 for both.
    if (x < 0.1)
    {
        red = Component(x * 10 * 0.3);
        blue = red;
    }
    else if (x < 0.2)
    {
        // Red falls from 0.3 back to 0 while blue climbs from 0.3 to 1, so the colour joins the
        // band below without a jump. At x = 0.15 red is 38 and blue 165.
        red = Component(-10 * (x - 0.1) * 0.3 + 0.3);
        blue = Component((x - 0.1) * 10 * 0.7 + 0.3);
    }
    else if (x < 0.4)
    {
        green = Component((x - 0.2) * 5);
        blue = 255;
    }
    else if (x < 0.6)
    {
        green = 255;
        // Blue fades out under full green, from cyan at 0.4 to green at 0.6.
        blue = Component((x - 0.4) * -5.000000000000001 + 1);
    }
    else if (x < 0.75)
    {
        red = Component((x - 0.6) * 6.666666666666666);
        green = 255;
    }
    else if (x < 1)
    {
        red = 255;
        // Green fades from yellow to red: x = 0.875 gives 0.5 and so 127. From 1 upwards the
        // colour stays pure red.
        green = Component((x - 0.75) * -4 + 1);
    }
    else
        red = 255;
    return QColor(red, green, blue);
}

void cProjectUIUtility::SetDropShadow(QWidget* widget)
{
    if (widget == nullptr)
    {
        DebugErrTrace(ProjectUIColours::cSource, __LINE__, "static void cProjectUIUtility::SetDropShadow(QWidget *)",
                      "No widget to give a drop shadow");
        return;
    }
    // A widget holds one graphics effect, so a second call replaces the shadow instead of adding
    // to it, and an effect of another kind is lost too. Deleting null does nothing.
    delete widget->graphicsEffect();
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(10);
    // With no offset the blur spreads evenly on all sides, as a dark halo.
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0));
    widget->setGraphicsEffect(shadow);
}

// Turns an sRGB component of 0 to 255 into linear light, by a straight line near black and a power
// curve above. 10 / 255 = 0.0392 still takes the line, 11 / 255 = 0.0431 the curve.
double cProjectUIUtility::GetLuminancePartial(double component)
{
    const double s = component / 255;
    if (s <= 0.03928)
        return s / 12.92;
    return std::pow((s + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1. Alpha is not considered.
double cProjectUIUtility::GetLuminance(QColor colour)
{
    return 0.2126 * GetLuminancePartial(colour.red()) + 0.7152 * GetLuminancePartial(colour.green()) +
           0.0722 * GetLuminancePartial(colour.blue());
}

// The quotient keeps the order of the arguments: white over black gives 1.05 / 0.05 = 21, black
// over white about 0.048. The added 0.05 keeps the divisor above zero for black.
double cProjectUIUtility::GetContrastRatio(QColor first, QColor second)
{
    return (GetLuminance(first) + 0.05) / (GetLuminance(second) + 0.05);
}
