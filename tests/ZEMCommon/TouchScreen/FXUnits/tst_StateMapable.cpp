/*
 * Checks how a state map turns a count of states into positions, and a position back into a
 * state's index. Maps are spread evenly, set from an array, or spaced from a raw parameter range,
 * and MapOf reads the positions back for comparison. In the range tests one step is 16 raw units,
 * and state i stands at i divided by the number of whole steps. Floats are compared exactly, so
 * even a rounding change in the arithmetic can fail a test.
 */
#include "ZEMCommon/TouchScreen/FXUnits/StateMapable.h"

#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/DynamicsProgramDefines.h"

#include <gtest/gtest.h>

#include <vector>

namespace StateMapableTest
{
std::vector<float> MapOf(const cStateMapable& map)
{
    std::vector<float> positions;
    for (UWORD i = 0; i < map.GetStateCount(); ++i)
        positions.push_back(map.GetStatePosition(i));
    return positions;
}

TEST(StateMapable, EvenSpread)
{
    EXPECT_EQ((std::vector<float>{0.0f, 1.0f}), MapOf(cStateMapable(2)));
    EXPECT_EQ((std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}), MapOf(cStateMapable(5)));
    // One state leaves no gap to spread over; it answers for 0.7 as well.
    EXPECT_EQ(0, cStateMapable(1).GetCurrentIndex(0.7f));
}

TEST(StateMapable, CurrentIndex_IsTheLastStateNotAboveThePosition)
{
    // The states stand at 0, 0.5 and 1. A position exactly on a state belongs to it, and one past
    // either end takes the nearest state.
    const cStateMapable map(3);
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.49f, 0}, {0.5f, 1}, {0.99f, 1},
                                           {1.0f, 2}, {1.5f, 2},  {-0.2f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.second, map.GetCurrentIndex(c.first)) << c.first;
    const cStateMapable none(0);
    // Index 0 comes back even with no states, so it does not prove that a state exists.
    EXPECT_EQ(0, none.GetCurrentIndex(0.5f));
    EXPECT_EQ(0, none.GetCurrentIndex(-1.0f));

    cStateMapable given(3);
    const float positions[] = {0.0f, 0.1f, 0.9f};
    given.SetStateMap(positions);
    EXPECT_EQ(1, given.GetCurrentIndex(0.5f));
    EXPECT_EQ(2, given.GetCurrentIndex(0.95f));
}

TEST(StateMapable, LinearOffsetParameter_SitsEachStateOnItsValue)
{
    cStateMapable two(3);
    // 32 raw units are 2 steps, so states stand 1/2 apart; the 320 units below are 20 steps, so
    // 1/20.
    two.SetStateMapForLinearOffsetParam(IFX_FORMAT_LINEAR, 32768, 32800, 5);
    EXPECT_EQ((std::vector<float>{0.0f, 0.5f, 1.0f}), MapOf(two));
    cStateMapable twenty(3);
    twenty.SetStateMapForLinearOffsetParam(IFX_FORMAT_LINEAR, 32768, 33088, 5);
    EXPECT_EQ((std::vector<float>{0.0f, 0.05f, 0.1f}), MapOf(twenty));

    // A range below zero: each division goes toward zero on its own.
    cStateMapable below(2);
    below.SetStateMapForLinearOffsetParam(IFX_FORMAT_LINEAR, 32736, 32768, 5);
    EXPECT_EQ((std::vector<float>{0.0f, 0.5f}), MapOf(below));

    // A range of no whole step gives no position to spread over.
    cStateMapable flat(3);
    flat.SetStateMapForLinearOffsetParam(IFX_FORMAT_LINEAR, 32768, 32770, 5);
    EXPECT_EQ((std::vector<float>{0.0f, 0.0f, 0.0f}), MapOf(flat));
}

TEST(StateMapable, OtherFormats_AreTracedAndMappedAlike)
{
    // The capture must exist before the call whose trace it is to hold.
    cTraceCapture trace;
    cStateMapable map(3);
    map.SetStateMapForLinearOffsetParam(IFX_FORMAT_LINEAR_MS, 32768, 32800, 17);
    EXPECT_TRUE(trace.Contains("SetStateMapForParam cannot handle eIFXDSPParamFormat: 6  for eIFXDSPParamType: 17"));
    EXPECT_EQ((std::vector<float>{0.0f, 0.5f, 1.0f}), MapOf(map));
}

TEST(StateMapable, Records_GiveTheirFormatRangeAndType)
{
    sIFXDSPParameterType fx{eIFXDSPParamType(9), {}, 32768, 32800, IFX_FORMAT_LINEAR};
    cStateMapable fromFX(3);
    fromFX.SetStateMapForLinearOffsetParam(fx);
    EXPECT_EQ((std::vector<float>{0.0f, 0.5f, 1.0f}), MapOf(fromFX));

    sOctiveParameterType dynamics{eOctiveParamType(2), {}, 32768, 33088, IFX_FORMAT_CENTS};
    cTraceCapture trace;
    cStateMapable fromDynamics(3);
    // The dynamics type and format reach the trace as plain numbers, in the same wording as the
    // effect's.
    fromDynamics.SetStateMapForLinearOffsetParam(dynamics);
    EXPECT_EQ((std::vector<float>{0.0f, 0.05f, 0.1f}), MapOf(fromDynamics));
    EXPECT_TRUE(trace.Contains("eIFXDSPParamFormat: 8  for eIFXDSPParamType: 2"));
}
} // namespace StateMapableTest
