#pragma once

// The colours and the brightness factor of a simulated IP controller: a
// screen's backlight colours, its button images, the key LED colours, and
// the factor by which a PWM brightness lightens (above 1) or darkens every
// coloured element.

#include <QColor>

namespace IPCtlrSimColours
{
// The screen's own background, also for backlight colour 0 and any value
// outside 1..7.
QColor LCDDefaultColour();
QColor LCDBacklightColourToQColor(int colour);
// Values outside 0..4 give (225, 225, 225), traced.
QColor ButtonImageTypeToQColor(int image);
// 0, 256, 512, 768, 1024 give 0.7 .. 1.3; any other value 1.0, traced.
double BrightnessFactor(int pwm);
} // namespace IPCtlrSimColours
