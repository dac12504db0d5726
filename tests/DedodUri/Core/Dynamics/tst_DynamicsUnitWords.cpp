// What a dynamics unit writes to its slots of the FPGA dynamics processor:
// the words of its points, the crossovers and side-chain filters, and the
// ticks that delay writes under a temporary band mute or bypass.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Dynamics/cCompressorCoefficients.h"
#include "DedodUri/Core/EQ/cBiquadResponse.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cBiquadFunctions.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "cDynamicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace DynamicsUnitWordsTest
{
constexpr double cRate = 96000.0;

// Coefficients come in the order b0, b1, b2, c1, c2. Taking a reference to an array of five makes
// the compiler reject a bare pointer or another length.
sBiquadSection Section(const double (&c)[5])
{
    sBiquadSection s;
    s.mB0 = c[0];
    s.mB1 = c[1];
    s.mB2 = c[2];
    s.mC1 = c[3];
    s.mC2 = c[4];
    return s;
}

// The five words of a biquad as the ring holds them: b2, b1, b0, c2, c1, low bits cleared, first marked.
std::array<ULONG, 5> RingWords(const double (&c)[5])
{
    // Turns a coefficient into fixed point with 28 fraction bits, so 1.0 becomes 0x10000000.
    // Adding 8 before the low four bits are cleared rounds to the nearest multiple of 16: 23
    // becomes 31 and then 16, while 24 becomes 32. The detour through long long keeps negative
    // values defined, since converting a negative double straight to an unsigned type is not.
    auto word = [](double x) { return static_cast<ULONG>(static_cast<long long>(std::trunc(x * 268435456.0)) + 8); };
    // The cleared low bits leave bit 0 free for the mark on the first word, so a b2 of zero still
    // reads as 1.
    return {(word(c[2]) & ~ULONG(0xF)) | 1, word(c[1]) & ~ULONG(0xF), word(c[0]) & ~ULONG(0xF),
            word(c[4]) & ~ULONG(0xF), word(c[3]) & ~ULONG(0xF)};
}

// The word of a stepped point, 16 units per step from 0x8000: step 22 gives 0x8160.
ULONG Step(int step)
{
    return static_cast<ULONG>(0x8000 + 16 * step);
}
}

// Tests here change a point through a message, let a tick carry it out, and then look at the slots
// written for that unit. They use different units or set the points they depend on, and the
// start-up writes are cleared away first.
class DynamicsUnitWords : public cDynamicsFixture
{
protected:
    void SetUp() override
    {
        cDynamicsFixture::SetUp();
        Build();
        // Start-up's own pushes are done.
        Tick();
        // Without this the first TakeWrites of a test could still hold start-up words and pass on
        // a write the test did not cause.
        Drain(eFPGADynamicsProcessor);
    }
    // Sets a point on unit n and returns what the next tick wrote for it.
    sSlotWrites SetAndTick(int n, int point, UWORD word)
    {
        // The message only changes the point; the processor words are expected after the tick, so
        // the order of these three calls matters.
        SendPoint(Unit(n), point, word);
        Tick();
        return TakeWrites(n);
    }
    // Slots 0 to 11 are three crossovers of four sections, with crossover n starting at slot 4 *
    // n. This looks only at whether a slot was written, not at the coefficients.
    static bool WroteAnyCrossover(const sSlotWrites& writes)
    {
        for (int slot = 0; slot < 12; ++slot)
            if (writes.mBiquads.count(slot))
                return true;
        return false;
    }
};

TEST_F(DynamicsUnitWords, RatioSteps_WriteTheRatioWord)
{
    struct sCase
    {
        int mStep;
        long long mWord;
    };
    // The word is -(1 - 1 / ratio) scaled by 2^28. Step 22 is 2:1, giving -0.5 or -134217728; step
    // 52 is 20:1, giving -0.95; step 9 is 1.25:1, giving -0.2. Step 0 is 1:1 and gives 0. The
    // default is step 26, so the first case is already a change.
    for (const sCase c : {sCase{0, 0}, {22, -134217728}, {52, -255013683}, {9, -53687091}})
    {
        const auto writes = SetAndTick(2, MBC_RATIO_3, static_cast<UWORD>(DynamicsUnitWordsTest::Step(c.mStep)));
        // Using at() makes a slot that was not written fail the test instead of passing as a zero.
        EXPECT_EQ(writes.mWords.at(60), Masked(c.mWord)) << c.mStep;
    }
}

// A single point drives twelve words, three groups of four bands at slots 46, 50 and 54. With the
// knee off, the first group goes to 0 and the second to 1.0, which is 0x10000000.
TEST_F(DynamicsUnitWords, SoftKnee_WritesTheKneeWordsOfAllBands)
{
    const auto on = SetAndTick(2, MBC_SOFT_KNEE, 0x8010);
    for (int b = 0; b < 4; ++b)
    {
        EXPECT_EQ(on.mWords.at(46 + b), Masked(14123936));
        EXPECT_EQ(on.mWords.at(50 + b), Masked(155372255));
        EXPECT_EQ(on.mWords.at(54 + b), Masked(141328896));
    }
    const auto off = SetAndTick(2, MBC_SOFT_KNEE, 0x8000);
    EXPECT_EQ(off.mWords.at(46), 0u);
    EXPECT_EQ(off.mWords.at(53), 0x10000000u);
}

TEST_F(DynamicsUnitWords, TrimAndThresholds)
{
    const auto trim = SetAndTick(4, OCTIVE_TRIM, 0x800A); // +1 dB
    // The lookup takes its level in 1/256 dB. The trim word counts ten units per dB, so 0x800A is
    // 10 above centre, 1 dB, and arrives as 256.
    EXPECT_EQ(trim.mWords.at(139), Masked(COEFF_LOOKUP.GetCoeff(256, 0, 0)));
    const auto threshold = SetAndTick(4, MBC_THRESHOLD_4, 0x7F10); // -7.5 dB
    // Threshold words count 32 units per dB: 0x7F10 is 240 below 0x8000, so -7.5 dB, and -7.5 *
    // 256 = -1920.
    EXPECT_EQ(threshold.mWords.at(45), Masked(cCompressorCoefficients::ThresholdWord(-1920)));
    // Works the word out independently: 5120 is 20 * 256, so the power of ten turns 1/256 dB into
    // an amplitude, whose natural log is divided by 16 and scaled by 2^28. Here that is about
    // -0.27 before scaling, so both sides are compared as signed.
    EXPECT_EQ(static_cast<SLONG>(cCompressorCoefficients::ThresholdWord(-1920)),
              static_cast<SLONG>(std::trunc(std::log(std::pow(10.0, (-1920 - 7690) / 5120.0)) * 0.0625 * 268435456.0)));
    const auto dynamic = SetAndTick(4, DYNEQ_THRESHOLD_2, 0x8020); // +1 dB
    EXPECT_EQ(dynamic.mWords.at(103), Masked(cCompressorCoefficients::ThresholdWord(256)));
}

TEST_F(DynamicsUnitWords, CompressorBallistics_FollowTheTimesOnlyForTypes0And1)
{
    // Type 2 (the default) ignores the attack and release points.
    const auto fixed = SetAndTick(6, MBC_ATTACK_2, TimeToUWORD(0.010));
    // Slots 71 and 63 belong to band 1. They hold the type 2 constants although the attack has
    // just been set to 10 ms.
    EXPECT_EQ(fixed.mWords.at(71), Masked(10954996));
    EXPECT_EQ(fixed.mWords.at(63), Masked(111824));

    const auto type0 = SetAndTick(6, MBC_TYPE, 0x8000);
    // The times are read back from the stored words, because a word can hold only a rounded time
    // and the expected coefficient has to use the same one. The attack sent under type 2 was
    // stored even though it had no effect then.
    const double attack = UWORDToTime(Unit(6).GetPoint(MBC_ATTACK_2));
    const double release = UWORDToTime(Unit(6).GetPoint(MBC_RELEASE_2));
    // A one-pole coefficient for a time constant in seconds, stepped at 24000 Hz, a quarter of the
    // sample rate. For 10 ms that is 1 - exp(-1/240), about 0.00416. The release below uses a
    // constant divided by the time instead, so doubling the release halves the word.
    EXPECT_EQ(type0.mWords.at(71), Masked(std::trunc((1.0 - std::exp(-1.0 / (attack * 24000.0))) * 268435456.0)));
    EXPECT_EQ(type0.mWords.at(75), Masked(std::trunc(2.9981576731693295e-6 / release * 268435456.0)));
    EXPECT_EQ(type0.mWords.at(63), 0u);

    const auto type1 = SetAndTick(6, MBC_TYPE, 0x8010);
    // Type 1 takes the release as an exponential coefficient at slot 63, the slot that type 0
    // leaves at zero.
    EXPECT_EQ(type1.mWords.at(63), Masked(std::trunc((1.0 - std::exp(-1.0 / (release * 24000.0))) * 268435456.0)));
    EXPECT_EQ(type1.mWords.at(35), Masked(2649884));

    const auto type4 = SetAndTick(6, MBC_TYPE, 0x8040);
    // Type 4 has different constants per band, so the lowest and the highest band are both
    // checked.
    EXPECT_EQ(type4.mWords.at(70), Masked(558658));
    EXPECT_EQ(type4.mWords.at(73), Masked(1593084));
}

// The fixed ballistics words of every compressor type and band: A at slot 26 + b,
// B 30 + b, C 34 + b, D 38 + b, E 62 + b, F 66 + b, G 70 + b, H 74 + b.
TEST_F(DynamicsUnitWords, CompressorBallistics_FixedWordsOfEveryTypeAndBand)
{
    // Word order A to H; adding the band gives the slot, so word G of band 2 is slot 72.
    const int firstSlots[8] = {26, 30, 34, 38, 62, 66, 70, 74};
    const struct
    {
        int mType;
        // A..H of bands 0 to 3; -1 where the word follows the band's times.
        long long mWords[4][8];
    } types[] = {
        {3,
         {{576, 266207788, 1312640, 1312640, 37280, 131533, 1593084, 0},
          {576, 266207788, 1312640, 1312640, 37280, 131533, 1593084, 0},
          {576, 266207788, 1312640, 1312640, 37280, 131533, 1593084, 0},
          {576, 266207788, 1312640, 1312640, 37280, 131533, 1593084, 0}}},
        {4,
         {{576, 266207788, 0, 0, 11184, 0, 558658, 0},
          {576, 266207788, 0, 0, 22368, 0, 1116154, 0},
          {576, 266207788, 0, 0, 22368, 0, 1116154, 0},
          {576, 266207788, 0, 0, 37280, 0, 1593084, 0}}},
        {5,
         {{576, 266207788, 0, 0, 37280, 0, 1116154, 0},
          {576, 266207788, 0, 0, 37280, 0, 2227667, 0},
          {576, 266207788, 0, 0, 37280, 0, 2227667, 0},
          {576, 266207788, 0, 0, 37280, 0, 3702498, 0}}},
        {2,
         {{576, 266207788, 5534553, 5534553, 111824, 131533, 10954996, 0},
          {576, 266207788, 5534553, 5534553, 111824, 131533, 10954996, 0},
          {576, 266207788, 5534553, 5534553, 111824, 131533, 10954996, 0},
          {576, 266207788, 5534553, 5534553, 111824, 131533, 10954996, 0}}},
        {0,
         {{576, 266207788, 0, 0, 0, 0, -1, -1},
          {576, 266207788, 0, 0, 0, 0, -1, -1},
          {576, 266207788, 0, 0, 0, 0, -1, -1},
          {576, 266207788, 0, 0, 0, 0, -1, -1}}},
        {1,
         {{576, 266207788, 2649884, 2369229, -1, 0, -1, 0},
          {576, 266207788, 2649884, 2369229, -1, 0, -1, 0},
          {576, 266207788, 2649884, 2369229, -1, 0, -1, 0},
          {576, 266207788, 2649884, 2369229, -1, 0, -1, 0}}},
    };
    // The rows start with type 3 and not the default 2, so the first message already changes the
    // type. Type 2 comes later, once others have replaced it.
    for (const auto& t : types)
    {
        const auto writes = SetAndTick(6, MBC_TYPE, static_cast<UWORD>(DynamicsUnitWordsTest::Step(t.mType)));
        // Entries of -1 are skipped because those words depend on the band's times; the test above
        // works out examples of them for band 1.
        for (int band = 0; band < 4; ++band)
            for (int word = 0; word < 8; ++word)
                if (t.mWords[band][word] >= 0)
                    EXPECT_EQ(writes.mWords.at(firstSlots[word] + band), Masked(t.mWords[band][word]))
                        << "type " << t.mType << " band " << band << " word " << char('A' + word);
    }
}

// The dynamic EQ's ballistics words of both release options and every band:
// A at slot 86 + b, B 90 + b, C 94 + b, D 98 + b, E 114 + b, G 118 + b.
TEST_F(DynamicsUnitWords, DynamicEQBallistics_EveryReleaseOptionAndBand)
{
    const int firstSlots[6] = {86, 90, 94, 98, 114, 118};
    const long long words[2][4][6] = {
        {{576, 266207788, 2649884, 2369229, 11184, 279474},
         {576, 266207788, 2649884, 2369229, 15977, 447019},
         {576, 266207788, 2649884, 2369229, 22368, 744619},
         {576, 266207788, 2649884, 2369229, 37280, 744619}},
        {{1920, 266207788, 0, 0, 55918, 930451},
         {1536, 265653766, 0, 0, 74555, 930451},
         {768, 262900902, 0, 0, 111824, 1593084},
         {384, 257480459, 0, 0, 111824, 3702498}},
    };
    // Option 0 is the default, so option 1 goes first and both passes send a real change to each
    // band.
    for (int option : {1, 0})
        for (int band = 0; band < 4; ++band)
        {
            // Adding the band to DYNEQ_RELEASE_1 relies on the four release points being
            // consecutive. Bands are changed one at a time, so the writes looked at come from that
            // band's own message.
            const auto writes = SetAndTick(8, DYNEQ_RELEASE_1 + band, static_cast<UWORD>(0x8000 + 16 * option));
            for (int word = 0; word < 6; ++word)
                EXPECT_EQ(writes.mWords.at(firstSlots[word] + band), Masked(words[option][band][word]))
                    << "option " << option << " band " << band << " word " << word;
        }
}

TEST_F(DynamicsUnitWords, DynamicEQCutBoost_ChoosesTheRatioWordByAboveBelow)
{
    // 54 is the default, so the point is moved to 60 first to make the return to 54 a change.
    SetAndTick(8, DYNEQ_CUT_BOOST_2, 60);
    const auto neutral = SetAndTick(8, DYNEQ_CUT_BOOST_2, 54);
    EXPECT_EQ(neutral.mWords.at(107), 0u);
    EXPECT_EQ(neutral.mWords.at(111), 0u);
    const auto boost = SetAndTick(8, DYNEQ_CUT_BOOST_2, 108);
    // Step 108 is 54 above neutral, the end of the table at 25, and 1 - 1/25 = 0.96. With the
    // point set to above, the value goes to slot 107 and slot 111 stays zero.
    EXPECT_EQ(boost.mWords.at(107), Masked(std::trunc(0.96 * 268435456.0)));
    EXPECT_EQ(boost.mWords.at(111), 0u);
    // No tick follows this message, so the full cut and the switch to below are carried out by the
    // same tick. The cut then shows up as a positive 0.96 at slot 111, whereas above it would be
    // negative at slot 107.
    SendPoint(Unit(8), DYNEQ_CUT_BOOST_2, 0);
    const auto below = SetAndTick(8, DYNEQ_ABOVE_BELOW_2, 0x8010);
    EXPECT_EQ(below.mWords.at(107), 0u);
    EXPECT_EQ(below.mWords.at(111), Masked(std::trunc(0.96 * 268435456.0)));
    // Release option 1 of band 1.
    const auto release = SetAndTick(8, DYNEQ_RELEASE_2, 0x8010);
    EXPECT_EQ(release.mWords.at(87), Masked(1536));
    EXPECT_EQ(release.mWords.at(91), Masked(265653766));
    EXPECT_EQ(release.mWords.at(115), Masked(74555));
}

TEST(DynamicsUnitFilters, DynamicEQAllPassSections_HaveUnitMagnitude)
{
    for (int widthIndex : {0, 16, 32})
        for (double f : {40.0, 2000.0, 18000.0})
        {
            // One row per section kind, band, low and high, each with its five coefficients.
            double c[3][5];
            cBiquadFunctions::AllpassBPF(widthIndex == 0    ? 148 / 256.0
                                         : widthIndex == 16 ? 409 / 256.0
                                                            : 3077 / 256.0,
                                         f, 1.0, 1.0 / 96000.0, c[0][0], c[0][1], c[0][2], c[0][3], c[0][4]);
            cBiquadFunctions::AllpassLPF(f, 1.0, 1.0 / 96000.0, c[1][0], c[1][1], c[1][2], c[1][3], c[1][4]);
            cBiquadFunctions::AllpassHPF(f, 1.0, 1.0 / 96000.0, c[2][0], c[2][1], c[2][2], c[2][3], c[2][4]);
            // Each section is measured alone at five frequencies below the 48 kHz Nyquist limit.
            // An all-pass changes phase but not level, so any departure from 0 dB points to a
            // wrong coefficient or a wrong order.
            for (const auto& section : c)
                for (double probe : {10.0, 100.0, 1000.0, 10000.0, 40000.0})
                    EXPECT_NEAR(cBiquadResponse::MagnitudedB({DynamicsUnitWordsTest::Section(section)}, probe,
                                                             DynamicsUnitWordsTest::cRate),
                                0.0, 1e-9);
        }
}

TEST(DynamicsUnitFilters, CrossoverBranches_SumToUnitMagnitude)
{
    // The mode is the slope's step, so these three cover the slope range 0x8000 to 0x8020.
    for (int mode = 0; mode <= 2; ++mode)
        for (double corner : {20.0, 358.0, 1000.0, 6000.0, 17999.0})
        {
            double c[4][5];
            // A failed call must stop the test here, since c would otherwise be read without
            // having been filled.
            ASSERT_TRUE(cDynamicsUnit::CrossoverCoefficients(mode, corner, c));
            using DynamicsUnitWordsTest::Section;
            // Rows 0 and 1 in series form the low branch, rows 2 and 3 the high branch.
            const std::vector<sBiquadSection> low = {Section(c[0]), Section(c[1])};
            const std::vector<sBiquadSection> high = {Section(c[2]), Section(c[3])};
            // Steps by a constant ratio of 1.07, which spreads the probes evenly over the octaves
            // and stops short of 48 kHz.
            for (double f = 5.0; f < 47900.0; f *= 1.07)
            {
                // The branches are added as complex values, because their phases decide whether
                // they recombine flat; adding magnitudes would hide a phase error.
                const std::complex<double> sum = cBiquadResponse::Response(low, f, DynamicsUnitWordsTest::cRate) +
                                                 cBiquadResponse::Response(high, f, DynamicsUnitWordsTest::cRate);
                ASSERT_NEAR(20.0 * std::log10(std::abs(sum)), 0.0, 1e-6)
                    << "mode " << mode << ", corner " << corner << " Hz, at " << f << " Hz";
            }
            // The low branch passes the lows, the high branch the highs.
            EXPECT_NEAR(cBiquadResponse::Magnitude(low, corner / 100.0, DynamicsUnitWordsTest::cRate), 1.0, 0.02);
        }
    double c[4][5];
    // Mode 3 lies just past the last slope and has to be refused with false.
    EXPECT_FALSE(cDynamicsUnit::CrossoverCoefficients(3, 1000.0, c));
}

TEST_F(DynamicsUnitWords, CrossoverBiquads_ReachTheRingInTheProcessorsOrder)
{
    const auto writes = SetAndTick(10, MBC_FREQ_3, FreqToUWORD(8000.0));
    double c[4][5];
    // Mode 2 matches the unit's default slope, 0x8020. The corner is read back from the point, as
    // the word may not hold exactly 8000 Hz.
    ASSERT_TRUE(cDynamicsUnit::CrossoverCoefficients(2, UWORDToFreq(Unit(10).GetPoint(MBC_FREQ_3)), c));
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(writes.mBiquads.at(8 + j), DynamicsUnitWordsTest::RingWords(c[j])) << j;
    // The compressor side-chain filters follow the crossovers.
    EXPECT_TRUE(writes.mBiquads.count(20));
    // Crossover 3 separates bands 2 and 3, so moving it also rewrites the side-chain filters that
    // depend on that corner.
    EXPECT_TRUE(writes.mBiquads.count(21));
}

TEST_F(DynamicsUnitWords, ThreeBand_TakesF2AsF3AndLeavesBand2Silent)
{
    // Type 1 selects the three-band mode.
    Send(Unit(12), cDynamicsUnit::P_TYPE, {1});
    Tick();
    const auto writes = TakeWrites(12);
    ASSERT_TRUE(writes.mBiquads.count(4) && writes.mBiquads.count(8));
    // The F2 corner fills both the second and the third crossover, so the sections have to be
    // identical word for word.
    EXPECT_EQ(writes.mBiquads.at(4), writes.mBiquads.at(8));
    // Slots 80 and 84 are band 2's two gains, 78 + 2 and 82 + 2. Both have to be zero, or the
    // unused band would still be heard.
    EXPECT_EQ(writes.mWords.at(80), 0u);
    EXPECT_EQ(writes.mWords.at(84), 0u);
    EXPECT_TRUE(writes.mBiquads.count(16) && writes.mBiquads.count(17) && writes.mBiquads.count(18) &&
                writes.mBiquads.count(21));
    // Slots 19 and 20 are band 2's side-chain filters, which the three-band mode leaves unwritten
    // while the other bands' filters are still sent.
    EXPECT_FALSE(writes.mBiquads.count(19));
    EXPECT_FALSE(writes.mBiquads.count(20));
}

TEST_F(DynamicsUnitWords, FilterOffBand_GetsPassThroughSideChainFilters)
{
    // Bytes 8 to 11 are the filter-off flags of the compressor bands and 12 to 15 those of the
    // dynamic-EQ bands. They are cleared first so that just the two flags set below are on.
    std::vector<UBYTE> record(18, 1);
    for (int i = 8; i < 16; ++i)
        record[i] = 0;
    record[8] = 1;      // compressor band 0 filter off
    record[12 + 2] = 1; // dynamic-EQ band 2 filter off
    record[16] = 0;
    record[17] = 0;
    Send(Unit(14), cDynamicsUnit::P_SIDE_CHAIN, record);
    // No tick is needed here: the side-chain message writes its filters at once.
    const auto writes = TakeWrites(14);
    // In ring order this is b2 = 0 with the first-word mark, b1 = 0, b0 = 1.0 and c2 = c1 = 0.
    const std::array<ULONG, 5> passThrough = {1, 0, 0x10000000, 0, 0};
    EXPECT_EQ(writes.mBiquads.at(16), passThrough);
    // Band 1's filter stays on, which shows that the flag affects its own band and not the whole
    // set.
    EXPECT_NE(writes.mBiquads.at(17), passThrough);
    // A dynamic-EQ side-chain filter that is off is b0 = -1.
    const std::array<ULONG, 5> inverted = {1, 0, Masked(-268435456 + 8), 0, 0};
    EXPECT_EQ(writes.mBiquads.at(24), inverted);
    EXPECT_NE(writes.mBiquads.at(23), inverted);
}

TEST_F(DynamicsUnitWords, SlopeChangeBelow200Hz_MutesBands0And1UntilTheCountersRunOut)
{
    cDynamicsUnit& unit = Unit(16);
    // The mute applies to a slope change with F1 under 200 Hz, so the test is meaningless if the
    // default corner ever moves above that.
    ASSERT_LT(UWORDToFreq(unit.GetPoint(MBC_FREQ_1)), 200.0);
    const auto change = SetAndTick(16, MBC_SLOPE, 0x8000);
    EXPECT_TRUE(unit.IsTemporaryMuteRunning());
    // Bands 0 and 1 meet at F1. Both of their gains, at 78 + b and 82 + b, go to zero so that
    // neither path carries the switch.
    for (int slot : {78, 79, 82, 83})
        EXPECT_EQ(change.mWords.at(slot), 0u) << slot;
    // The new sections are held back while the mute settles.
    EXPECT_FALSE(WroteAnyCrossover(change));

    // Zero means not seen yet, which is why the loop counts its ticks from 1.
    int crossoverTick = 0;
    int gainTick = 0;
    for (int tick = 1; tick <= 25; ++tick)
    {
        Tick();
        const auto writes = TakeWrites(16);
        if (!crossoverTick && WroteAnyCrossover(writes))
            crossoverTick = tick;
        // The first write to slot 78 after the mute is the gain coming back, here at 0 dB.
        if (!gainTick && writes.mWords.count(78))
        {
            gainTick = tick;
            EXPECT_EQ(writes.mWords.at(78), Masked(COEFF_LOOKUP.GetCoeff(0, 0, 0)));
        }
    }
    // The change's own tick starts the counters, so each write falls on the tick after its full
    // count. The loop runs 25 ticks to leave room beyond both.
    EXPECT_EQ(crossoverTick, cDynamicsUnit::cCrossoverTicks + 1);
    EXPECT_EQ(gainTick, cDynamicsUnit::cTemporaryTicks + 1);
    EXPECT_FALSE(unit.IsTemporaryMuteRunning());

    // Above 200 Hz the slope changes at once.
    SendPoint(unit, MBC_FREQ_1, FreqToUWORD(300.0));
    Tick();
    // Moving F1 writes crossovers too; they have to be gone before the slope changes, or the last
    // check would pass on them.
    Drain(eFPGADynamicsProcessor);
    const auto high = SetAndTick(16, MBC_SLOPE, 0x8010);
    EXPECT_FALSE(unit.IsTemporaryMuteRunning());
    EXPECT_TRUE(WroteAnyCrossover(high));
}

TEST_F(DynamicsUnitWords, FirstSlopeAfterStartUp_NeitherMutesNorDefers)
{
    // A storage file of its own keeps this unit's settings apart from those of the fixture's
    // units.
    cNonVolatileStorageManager storage(mRoot.filePath("Standalone.sram"), 0x10000, false, true);
    cDynamicsUnit unit(62, "Dynamics Unit standalone", mProcessor.get(), nullptr, nullptr, storage);
    Drain(eFPGADynamicsProcessor);
    // The slope must still be waiting for its first push, otherwise the test would exercise an
    // ordinary change.
    ASSERT_TRUE(unit.IsPending(MBC_SLOPE));
    // F1 is at its default below 200 Hz, where a later slope change would mute. On the first push
    // the crossovers have to go out immediately instead.
    unit.PushAllUnitSettings();
    EXPECT_FALSE(unit.IsTemporaryMuteRunning());
    EXPECT_FALSE(unit.IsCrossoverWritePending());
    EXPECT_TRUE(WroteAnyCrossover(TakeWrites(62)));
}

TEST_F(DynamicsUnitWords, RecallThatEndsABypass_KeepsTheProcessorBypassedFor18Ticks)
{
    cDynamicsUnit& unit = Unit(18);
    const auto on = SetAndTick(18, OCTIVE_BYPASS, 0x8010);
    // Slots 142 and 141 work as a pair: bypassed is 1.0 and 0, in circuit is 0 and 1.0.
    EXPECT_EQ(on.mWords.at(142), 0x10000000u);
    EXPECT_EQ(on.mWords.at(141), 0u);

    std::vector<UBYTE> record = Ask(unit, M_ALL_GET_CURRENT_STORE);
    // The record is a 20-byte head and 60 two-byte points, 20 + 2 * 60 = 140.
    ASSERT_EQ(record.size(), 140u);
    // Points are stored high byte first, so + 1 reaches the low byte. For bypass, point 59, that
    // is byte 139, turning 0x8010 into 0x8000. The gain below becomes 0x8030, giving the recall a
    // sound change as well.
    record[20 + 2 * OCTIVE_BYPASS + 1] = 0x00;
    record[20 + 2 * MBC_GAIN_1 + 1] = 0x30;
    Send(unit, M_ALL_SET_CURRENT_STORE, record);
    // The temporary bypass starts with the message itself, before any tick has run.
    EXPECT_TRUE(unit.IsTemporaryBypassRunning());
    EXPECT_EQ(unit.GetCrossoverCounter(), 0);

    // Ticks count from 0 here, so -1 marks an event that has not been seen.
    int releaseTick = -1;
    int crossoverTick = -1;
    for (int tick = 0; tick < 25; ++tick)
    {
        Tick();
        const auto writes = TakeWrites(18);
        if (tick == 0)
        {
            EXPECT_EQ(writes.mWords.at(142), 0x10000000u) << "the new settings go in underneath";
            EXPECT_TRUE(writes.mWords.count(78));
        }
        // Tick 0 writes slot 142 as 1.0 again, so the end of the bypass is the first write of 0,
        // and slot 141 has to open in that same tick.
        if (releaseTick < 0 && writes.mWords.count(142) && writes.mWords.at(142) == 0)
        {
            releaseTick = tick;
            EXPECT_EQ(writes.mWords.at(141), 0x10000000u);
        }
        if (crossoverTick < 0 && WroteAnyCrossover(writes))
            crossoverTick = tick;
    }
    // The counting is zero-based, so this index is again the tick after a full count since the
    // recall.
    EXPECT_EQ(releaseTick, cDynamicsUnit::cTemporaryTicks);
    EXPECT_EQ(crossoverTick, cDynamicsUnit::cCrossoverTicks);
}

TEST_F(DynamicsUnitWords, AllBandsOut_SwitchesToTheAllBandsOutWord)
{
    // Three bands go out without a tick between them, so the fourth completes the set in one tick.
    for (int p : {MBC_BAND_IN_1, MBC_BAND_IN_2, MBC_BAND_IN_3})
        SendPoint(Unit(20), p, 0x8000);
    const auto out = SetAndTick(20, MBC_BAND_IN_4, 0x8000);
    EXPECT_EQ(out.mWords.at(138), 0x10000000u);
    // With all bands out, both gain groups are silent and slot 138 alone carries the signal, so it
    // is not summed twice.
    for (int slot = 78; slot <= 85; ++slot)
        EXPECT_EQ(out.mWords.at(slot), 0u) << slot;
    // Band 3 returns to its processed gain at slot 81, while band 2, still out, passes through its
    // direct gain at slot 84, and slot 138 has to close again.
    const auto in = SetAndTick(20, MBC_BAND_IN_4, 0x8010);
    EXPECT_EQ(in.mWords.at(138), 0u);
    EXPECT_EQ(in.mWords.at(81), Masked(COEFF_LOOKUP.GetCoeff(0, 0, 0)));
    EXPECT_EQ(in.mWords.at(84), 0x10000000u) << "band 2 is out";
}

// Every step of the unit's three tables reaches the processor: the ratio
// word of each compressor ratio step, the ratio word of each dynamic-EQ
// cut/boost step and the band section of each dynamic-EQ width step.
TEST_F(DynamicsUnitWords, EveryStepOfTheRatioCutBoostAndWidthTables)
{
    // One entry per step of the range 0x8000 to 0x8340, so the index is the step.
    const double ratios[53] = {1,   1.025, 1.05, 1.075, 1.1, 1.125, 1.15, 1.175, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45,
                               1.5, 1.55,  1.6,  1.65,  1.7, 1.75,  1.8,  1.9,   2,   2.1,  2.2, 2.3,  2.4, 2.5,
                               2.6, 2.8,   3,    3.2,   3.4, 3.6,   3.8,  4,     4.2, 4.4,  4.6, 4.8,  5,   5.2,
                               5.5, 6,     6.5,  7,     7.5, 8,     9,    10,    12,  16,   20};
    for (int step = 0; step < 53; ++step)
    {
        const auto writes = SetAndTick(2, MBC_RATIO_3, static_cast<UWORD>(DynamicsUnitWordsTest::Step(step)));
        ASSERT_TRUE(writes.mWords.count(60)) << "ratio step " << step;
        EXPECT_EQ(writes.mWords.at(60), Masked(std::trunc(-(1.0 - 1.0 / ratios[step]) * 268435456.0)))
            << "ratio step " << step;
    }

    // Holds the 54 amounts on one side of neutral; cut and boost share them and differ in sign.
    const double cutBoost[54] = {1.04, 1.06, 1.08, 1.1,  1.12, 1.14, 1.16, 1.18, 1.2, 1.23, 1.26, 1.29, 1.32, 1.36,
                                 1.4,  1.45, 1.5,  1.55, 1.6,  1.65, 1.7,  1.75, 1.8, 1.85, 2,    2.15, 2.3,  2.45,
                                 2.6,  2.75, 3,    3.25, 3.5,  3.75, 4,    4.5,  5,   6,    7,    8,    9,    10,
                                 11,   12,   13,   14,   15,   16,   17,   18,   19,  21,   23,   25};
    SetAndTick(8, DYNEQ_CUT_BOOST_2, 54);
    for (int step = 0; step < 109; ++step)
    {
        const int n = step - 54;
        // Step 0 gives n = -54, the last entry 25 and so -0.96; step 55 gives n = 1, the first
        // entry 1.04 and about 0.038. Step 54 is handled apart because it has no entry and index
        // -1 would lie outside the table.
        const double m = n == 0 ? 0.0 : (n > 0 ? 1.0 : -1.0) * (1.0 - 1.0 / cutBoost[std::abs(n) - 1]);
        const auto writes = SetAndTick(8, DYNEQ_CUT_BOOST_2, static_cast<UWORD>(step));
        ASSERT_TRUE(writes.mWords.count(107)) << "cut/boost step " << step;
        EXPECT_EQ(writes.mWords.at(107), Masked(std::trunc(m * 268435456.0))) << "cut/boost step " << step;
    }

    // Widths are in 1/256 units, so 148 stands for about 0.58 and 3077 for about 12.
    const int widths[33] = {148, 161, 179, 204, 230, 256, 281, 307, 320, 332,  345,  358,  371,  384,  396,  409, 422,
                            455, 473, 493, 512, 549, 588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077};
    SetAndTick(8, DYNEQ_FREQUENCY_2, FreqToUWORD(1000.0));
    // The band section depends on frequency as well as width, so the expected coefficients use the
    // corner the unit really stored.
    const double frequency = UWORDToFreq(Unit(8).GetPoint(DYNEQ_FREQUENCY_2));
    for (int step = 0; step < 33; ++step)
    {
        const auto writes = SetAndTick(8, DYNEQ_WIDTH_2, static_cast<UWORD>(DynamicsUnitWordsTest::Step(step)));
        double c[5];
        cBiquadFunctions::AllpassBPF(widths[step] / 256.0, frequency, 1.0, 1.0 / DynamicsUnitWordsTest::cRate, c[0],
                                     c[1], c[2], c[3], c[4]);
        // Slot 13 is the band section of dynamic-EQ band 1. The check comes before at() so that a
        // step without a write is reported by its number.
        ASSERT_TRUE(writes.mBiquads.count(13)) << "width step " << step;
        EXPECT_EQ(writes.mBiquads.at(13), DynamicsUnitWordsTest::RingWords(c)) << "width step " << step;
    }
}
