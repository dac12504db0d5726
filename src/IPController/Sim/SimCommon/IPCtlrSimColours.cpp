/*
 * Turns protocol numbers into what the simulator paints, using fixed tables. The two colour
 * lookups check their index against the table's length and fall back to a fixed colour. The
 * brightness lookup instead searches the protocol's steps for an exact match and takes the factor
 * at the same position.
 */
#include "IPController/Sim/SimCommon/IPCtlrSimColours.h"

#include "DedodUri/Protocol/IPCtlrLCDScreenProtocol.h"
#include "KVNet/Core/cTrace.h"

#include <iterator>

namespace IPCtlrSimColours
{
namespace
{
const QColor cBacklights[] = {QColor(30, 30, 30),   QColor(255, 69, 74),  QColor(46, 204, 113), QColor(245, 215, 110),
                              QColor(68, 108, 179), QColor(200, 80, 200), QColor(78, 205, 196), QColor(225, 225, 225)};
const QColor cButtonImages[] = {QColor(130, 130, 130), QColor(237, 28, 36), QColor(140, 197, 64), QColor(255, 242, 0),
                                QColor(0, 174, 239)};
constexpr double cBrightnessFactors[] = {0.7, 0.85, 1.0, 1.15, 1.3};
} // namespace

QColor LCDDefaultColour()
{
    return cBacklights[eLCDBacklightOff];
}

QColor LCDBacklightColourToQColor(int colour)
{
    if (colour < 0 || colour >= int(std::size(cBacklights)))
        return LCDDefaultColour();
    return cBacklights[colour];
}

QColor ButtonImageTypeToQColor(int image)
{
    if (image < 0 || image >= int(std::size(cButtonImages)))
    {
        KV_ERR("Unknown eLCDButtonImages type");
        return QColor(225, 225, 225);
    }
    return cButtonImages[image];
}

double BrightnessFactor(int pwm)
{
    // Step and factor share one index, so cBrightnessFactors needs an entry for every protocol
    // step: 768 is found at index 3 and gives 1.15.
    for (size_t step = 0; step < std::size(IPCtlrBrightnessProtocol::cBrightnessSteps); ++step)
    {
        if (pwm == IPCtlrBrightnessProtocol::cBrightnessSteps[step])
            return cBrightnessFactors[step];
    }
    KV_ERR("Unknown PWM value. Using default.");
    return 1.0;
}
} // namespace IPCtlrSimColours
