/*
 * Checks which gain coefficients the channel mapper hands over when input gains, fitted cards or
 * the offline state change. An input has two coefficients side by side, the gain and its negation,
 * at 2 + 2 * n for local input n and 130 + 2 * n for expander input n. A test changes something on
 * the mapper and then calls Written, whose poll takes the pending writes, so each call shows only
 * what came since the last poll.
 */
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/cDravexStatusManager.h"
#include "cChannelMapperFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

class ChannelMapperGains : public cChannelMapperFixture
{
protected:
    using tWrites = std::vector<std::pair<int, SLONG>>;
    static constexpr SLONG cUnity = cChannelMapper::cUnityGain;
    static constexpr SLONG cInvertedUnity = cChannelMapper::cInvertedUnityGain;

    void SetUp() override
    {
        cChannelMapperFixture::SetUp();
        // The status manager has to exist before Build, because the driver is built with the raw
        // pointer to it. The Flush then takes out the coefficients written at start, so a test
        // sees only its own changes.
        mExpanders.reset(new cDravexStatusManager(nullptr, "Dedoduri Dravex Status Manager"));
        mExpanderStatus = mExpanders.get();
        Build();
        Flush();
    }
    void TearDown() override
    {
        // The driver goes first, as it was given mExpanderStatus, which points to the object
        // mExpanders frees.
        mDriver.reset();
        mExpanders.reset();
        cChannelMapperFixture::TearDown();
    }

    // The coefficients a poll of the driver hands over now, as (index, value).
    tWrites Written()
    {
        // The driver keeps the record of its last poll that had something to hand over.
        if (!Mapper().mCoeffRAMDirty)
            return {};
        Flush();
        tWrites writes;
        for (const auto& write : Driver().GetCoeffWrites())
            writes.emplace_back(write.mIndex, write.mCoefficient);
        return writes;
    }
    SLONG Coefficient(int index) const { return Mapper().mCoeffRAM[index].mCoefficient; }
    // Expander d's four slots hold these cards.
    void FitCards(UBYTE expander, std::initializer_list<UBYTE> cards)
    {
        // Eight inputs to a slot and 32 to an expander: slot 2 of expander 1 carries expander
        // inputs 48 to 55.
        UBYTE slot = 0;
        for (UBYTE card : cards)
            mExpanders->UpdateIOCard(expander, slot++, card);
    }

    std::unique_ptr<cDravexStatusManager> mExpanders;
};

TEST_F(ChannelMapperGains, InputTwins_StartInvertedSoAnInvertedDestinationIsInvertedBeforeTheFirstGain)
{
    Rebuild();
    EXPECT_EQ(Coefficient(0), cUnity);
    EXPECT_EQ(Coefficient(1), cInvertedUnity);
    // Local inputs from 2, expander inputs from 130: each gain, then its twin.
    std::vector<int> wrong;
    // The 64 local pairs from index 2 end right before 130, so one loop runs through both blocks
    // without a gap.
    for (int index = 2; index < 130 + 2 * cChannelMapper::cNumberOfDravexInputs; index += 2)
    {
        if (Coefficient(index) != cUnity || Coefficient(index + 1) != cInvertedUnity)
            wrong.push_back(index);
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " pairs, the first at " << wrong.front();
    // Every coefficient goes to the router at the first poll, as it stands.
    const tWrites writes = Written();
    ASSERT_EQ(writes.size(), size_t(cChannelMapper::cCoeffRAMSize));
    EXPECT_EQ(writes[3], (std::pair<int, SLONG>(3, cInvertedUnity)));
}

TEST_F(ChannelMapperGains, LocalInputGain_WritesThePairOnce)
{
    const struct
    {
        UBYTE mInput;
        SWORD mGain;
        SLONG mCoefficient;
    } cases[] = {
        {0, -6 * 256, COEFF_LOOKUP.GetCoeffS4d27(-6 * 256, 0, 0)}, // -6 dB
        {0, 0, 0x08000000},                                        // 0 dB after another gain
        {5, -32767, 0},                                            // muted
        {63, 6 * 256, COEFF_LOOKUP.GetCoeffS4d27(6 * 256, 0, 0)},  // +6 dB
    };
    // The 0 dB case follows a -6 dB one on the same input; from the starting value it would write
    // nothing.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int(c.mInput));
        const int index = 2 + 2 * c.mInput;
        Mapper().SetDedodUriInputGain(c.mInput, c.mGain);
        // Input 63 lands on 128 and 129, the last local pair. The twin is negated as ULONG, where
        // wrapping is defined: 0x08000000 gives 0xF8000000, and 0 stays 0.
        EXPECT_EQ(Written(), (tWrites{{index, c.mCoefficient}, {index + 1, SLONG(-ULONG(c.mCoefficient))}}));
        // The same gain again leaves the driver nothing to do.
        Mapper().SetDedodUriInputGain(c.mInput, c.mGain);
        EXPECT_FALSE(Mapper().mCoeffRAMDirty);
        EXPECT_TRUE(Written().empty());
    }
    EXPECT_EQ(Coefficient(3), SLONG(0xF8000000));
    EXPECT_EQ(Coefficient(12), 0);
    EXPECT_EQ(Coefficient(13), 0);
}

TEST_F(ChannelMapperGains, LocalInputBeyondTheLocalInputs_RefusedWithoutTouchingTheExpanders)
{
    cTraceCapture trace;
    // Input 64 would work out to index 2 + 128 = 130, the gain of expander input 0, so without the
    // range check this call would mute an expander input.
    Mapper().SetDedodUriInputGain(64, -32767);
    EXPECT_TRUE(trace.Contains("SetDedodUriInputGain - input 64 out of range"));
    EXPECT_TRUE(Written().empty());
    EXPECT_EQ(Coefficient(130), cUnity);
}

TEST_F(ChannelMapperGains, WhileOffline_GainsChangeNothing_AndApplyWhenBack)
{
    // An analogue card in each slot lets input 9 take a gain, so being offline is the only thing
    // that stops it.
    FitCards(0, {1, 1, 1, 1});
    Driver().SetHardwareOffline(true);
    Mapper().SetDedodUriInputGain(3, -32767);
    Mapper().SetDravexInputGain(9, -32767);
    EXPECT_TRUE(Written().empty());
    EXPECT_EQ(Coefficient(8), cUnity);
    EXPECT_EQ(Coefficient(148), cUnity);

    Driver().SetHardwareOffline(false);
    // Gains set while offline are dropped and not kept for later, so both are sent again.
    Mapper().SetDedodUriInputGain(3, -32767);
    Mapper().SetDravexInputGain(9, -32767);
    EXPECT_EQ(Written(), (tWrites{{8, 0}, {9, 0}, {148, 0}, {149, 0}}));
}

TEST_F(ChannelMapperGains, ExpanderGain_OnlyOnAnAnalogueCard)
{
    // Expander 0: Mic In, Digital In, Mic In Vyx, Kolbix IO; expander 1 absent.
    FitCards(0, {1, 3, 5, 9});
    const SLONG minus10 = COEFF_LOOKUP.GetCoeffS4d27(-2560, 0, 0);
    const struct
    {
        UBYTE mInput;
        bool mWritten;
    } cases[] = {{0, true},  {7, true},   {8, false},  {15, false}, {16, true},
                 {31, true}, {32, false}, {63, false}, {200, false}};
    // Slot 1, inputs 8 to 15, holds the digital card. Inputs 32, 63 and 200 would belong to
    // expanders 1 and 6, for which no card was reported.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int(c.mInput));
        const int index = 130 + 2 * c.mInput;
        Mapper().SetDravexInputGain(c.mInput, -2560);
        EXPECT_EQ(Written(), (c.mWritten ? tWrites{{index, minus10}, {index + 1, -minus10}} : tWrites{}));
    }
}

TEST_F(ChannelMapperGains, ExpanderSlotTurningDigital_ItsInputsBackTo0dB)
{
    FitCards(1, {1, 1, 1, 1});
    for (UBYTE input = 32; input < 64; ++input)
        Mapper().SetDravexInputGain(input, -2560);
    Flush();

    // The status manager has the new card before the mapper is told, because the change names only
    // the expander and the mapper looks up its cards.
    mExpanders->UpdateIOCard(1, 2, 3);
    Mapper().DravexDeviceStatusChanged(1);
    tWrites expected;
    for (int input = 48; input < 56; ++input)
    {
        expected.emplace_back(130 + 2 * input, cUnity);
        expected.emplace_back(131 + 2 * input, cInvertedUnity);
    }
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(expected.front().first, 226);
    EXPECT_EQ(expected.back().first, 241);
    // Input 47 is the last one of slot 1, still analogue, and keeps its -10 dB.
    EXPECT_EQ(Coefficient(130 + 2 * 47), COEFF_LOOKUP.GetCoeffS4d27(-2560, 0, 0));

    // Written again whether or not they held 0 dB, offline or not; the
    // digital card's inputs take no gain.
    Driver().SetHardwareOffline(true);
    Mapper().DravexDeviceStatusChanged(1);
    EXPECT_EQ(Written(), expected);
    Driver().SetHardwareOffline(false);
    Mapper().SetDravexInputGain(50, -2560);
    EXPECT_TRUE(Written().empty());
}

TEST_F(ChannelMapperGains, StatusChange_WithoutAStatusManager_EveryExpanderInputBackTo0dB)
{
    // With no status manager no card counts as analogue: a gain is refused, and a change resets
    // all 32 inputs of the expander, which makes 64 coefficients.
    mExpanderStatus = nullptr;
    Rebuild();
    Flush();
    Mapper().SetDravexInputGain(0, -2560);
    EXPECT_TRUE(Written().empty());
    Mapper().DravexDeviceStatusChanged(0);
    EXPECT_EQ(Written().size(), 64u);
    cTraceCapture trace;
    Mapper().DravexDeviceStatusChanged(8);
    EXPECT_TRUE(trace.Contains("DravexDeviceStatusChanged - expander 8 out of range"));
    EXPECT_TRUE(Written().empty());
}
