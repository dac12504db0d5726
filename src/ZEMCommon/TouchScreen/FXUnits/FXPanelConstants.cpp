/*
 * Holds the echo VU meter's levels in rising order, private to this source, and builds the shared
 * lookup from them through the accessor.
 */
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelConstants.h"

namespace FXPanelConstants
{
namespace
{
// -32767 stands for off; -16640 is -65 dB, 0 is 0 dB, 1664 is +6.5 dB.
// clang-format off
const GAIN cEchoVU[cEchoVUMeterSteps] = {
    -32767, -16640, -11520, -7680, -6400, -5120, -4480, -3840,
    -3712, -3584, -3496, -3412, -3328, -3240, -3156, -3072,
    -2944, -2816, -2728, -2644, -2560, -2472, -2388, -2304,
    -2176, -2048, -1960, -1876, -1792, -1704, -1620, -1536,
    -1408, -1280, -1192, -1108, -1024, -936, -852, -768,
    -640, -512, -424, -340, -256, -168, -84, 0,
    84, 168, 256, 340, 424, 512, 640, 768,
    896, 1024, 1152, 1280, 1408, 1536, 1664};
// clang-format on
} // namespace

const GAIN* EchoVUMeterTable()
{
    return cEchoVU;
}
} // namespace FXPanelConstants

// The second argument is 62, the index of the last entry (1664), not the count of 63 entries.
cVUMeterLookup ECHO_VU_METER_LOOKUP(FXPanelConstants::EchoVUMeterTable(), FXPanelConstants::cEchoVUMeterSteps - 1);
