/*
 * Compares two numberings of the metering points: the one of cMeteringUtility and
 * cMeteringRepeaterBase, and the one of MeteringRepeaterProtocol. Per-channel points are compared
 * for every meter type and channel, the peak indicators by the first point of their family, and
 * the remaining single points directly.
 */
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "ZEMCommon/Audio/cMeteringRepeaterBase.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"

#include <gtest/gtest.h>

namespace MRP = MeteringRepeaterProtocol;

// The repeater numbers its points itself until it takes them from its
// protocol header; until then the two must agree point for point.
TEST(MeterPointCatalogue, RepeaterNumbersEveryPointAsItsProtocolDoes)
{
    for (int type = eMeterInputPostDigitalAttenuation; type <= eMeterMixRaw; ++type)
    {
        const bool input = type <= eMeterInputRaw2;
        // Input families follow the meter types except for the first two, which are swapped: type
        // 1 is eInputPostPreamp + 1, type 2 is eInputPostPreamp itself and type 3 is
        // eInputPostPreamp + 2. Mix families keep the order of their types.
        const auto family = MRP::eFamily(input ? int(MRP::eInputPostPreamp) + (type == 1   ? 1
                                                                               : type == 2 ? 0
                                                                                           : type - 1)
                                               : int(MRP::eMixPostPreamp) + type - eMeterMixPostPreamp);
        // Input types have 128 channels and mix types 64; the assertion stops at the first point
        // that differs.
        for (int channel = 0; channel < (input ? 128 : 64); ++channel)
            ASSERT_EQ(cMeteringUtility::GetParamPoint(eMeterType(type), UBYTE(channel)),
                      ParameterFamily::Method(family, UBYTE(channel)))
                << "type " << type << " channel " << channel;
    }
    EXPECT_EQ(cMeteringRepeaterBase::P_INPUT_PEAK_INDICATOR, ParameterFamily::Base(MRP::eInputPeakIndicator));
    EXPECT_EQ(cMeteringRepeaterBase::P_MIX_PEAK_INDICATOR, ParameterFamily::Base(MRP::eMixPeakIndicator));
    EXPECT_EQ(cMeteringRepeaterBase::P_FX_PEAK_INDICATOR_1, ParameterFamily::Base(MRP::eFXPeakIndicator1));
    EXPECT_EQ(cMeteringRepeaterBase::P_FX_PEAK_INDICATOR_2, ParameterFamily::Base(MRP::eFXPeakIndicator2));
    EXPECT_EQ(cMeteringRepeaterBase::P_RTA_SUMMARY, MRP::P_RTA_SUMMARY);
    EXPECT_EQ(cMeteringRepeaterBase::P_PAFL_NUMBER, MRP::P_PAFL_NUMBER);
    EXPECT_EQ(cMeteringRepeaterBase::P_SELECTED_FIRST, MRP::P_SELECTED_FIRST);
}
