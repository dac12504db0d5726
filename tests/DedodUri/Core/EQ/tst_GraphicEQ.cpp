#include "AES-Standards/ParameterConversions.h"
#include "cBlockPairFixture.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/EQ/GraphicEQConsts.h"
#include "DedodUri/Core/Processors/cFPGAMixProc.h"
#include "DedodUri/Core/EQ/cGraphicEQCalculation.h"
#include "DedodUri/Core/EQ/cGraphicEQDriver.h"
#include "DedodUri/Core/EQ/cGraphicEQUnit.h"
#include "DedodUri/Core/EQ/cGraphicEqIntermediate.h"
#include "DedodUri/Core/Channels/cMixChannel.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cBiquadFunctions.h"
#include "ZEMCommon/Scenes/sMixSceneSafeRecallFilter.h"

#include <QFile>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using tGEQWords = std::array<ULONG, GraphicEQ::cWordsPerBand>;
constexpr int cGEQBands = GraphicEQ::cNumberOfBands;

// What the processor keeps of a band's words: the low four bits are dropped.
tGEQWords GEQKept(const ULONG* words)
{
    tGEQWords kept;
    for (int w = 0; w < GraphicEQ::cWordsPerBand; ++w)
        kept[w] = words[w] & ~0xFu;
    return kept;
}

tGEQWords GEQWordsOf(double b0, double b1, double b2, double c1, double c2)
{
    tGEQWords words;
    const double coefficients[] = {b0, b1, b2, c1, c2};
    for (int w = 0; w < GraphicEQ::cWordsPerBand; ++w)
        words[w] = ULONG(SLONG(std::trunc(coefficients[w] * 268435456.0)) + 8);
    return words;
}

// The band's bell worked out from the library's bells, with the graphic EQ's
// bandwidths given as the Q or width that yields them.
tGEQWords GEQReferenceWords(int band, double gain, eGEQBellType shape)
{
    const double f = GraphicEQ::cBandFrequencies[band];
    const double period = 1.0 / 96000;
    const double omega = cBiquadFunctions::cTwoPi * f;
    const double t = std::tan(cBiquadFunctions::cPi * f * period);
    const double c = 1 + 5.06e-6 * f - 2.79e-9 * f * f;
    const double h0 = omega / (4.318 * c);
    double b0, b1, b2, c1, c2;
    if (shape == eGEQBellHybridBoost)
    {
        const double h2 = h0 / 0.401520018;
        const double width = omega * t / (f * cBiquadFunctions::cPi * period * 0.3023944391 * h2);
        cBiquadFunctions::Bell(gain, f, width, 1.0, period, b0, b1, b2, c1, c2);
    }
    else
    {
        const double h = shape == eGEQBellConstantQ ? h0 : (omega / c) / (0.0448 * gain * gain + 1.1);
        const double q = omega * t / (f * cBiquadFunctions::cPi * period * h);
        cBiquadFunctions::ConstantQBell(gain, f, q, 1.0, period, b0, b1, b2, c1, c2);
    }
    return GEQWordsOf(b0, b1, b2, c1, c2);
}

bool GEQNear(const tGEQWords& a, const tGEQWords& b)
{
    // The two routes may differ in the last bit of a double.
    for (int w = 0; w < GraphicEQ::cWordsPerBand; ++w)
        if (std::abs(SLONG(a[w] - b[w])) > 1)
            return false;
    return true;
}
}

// Two mix channels' graphic EQs (a stereo bus's left and right members) on a
// real mix processor whose ring the tests read back.
class GraphicEQBlock : public cBlockPairFixture<cGraphicEQDriver>
{
protected:
    void SetUp() override
    {
        cBlockPairFixture::SetUp();
        mMix.reset(new cFPGAMixProc(&mRings->mDriver));
        Build();
    }
    void TearDown() override
    {
        mFrontEnd.reset();
        Destroy();
        mMix.reset();
        cBlockPairFixture::TearDown();
    }
    cGraphicEQDriver* Make(int member, cNonVolatileStorageManager& storage) override
    {
        const UBYTE mix = UBYTE(member);
        return new cGraphicEQDriver(
            member == 0 ? "Graphic EQ, Stereo Group Channel 01 Left" : "Graphic EQ, Stereo Group Channel 01 Right",
            storage, mMix.get(), cFPGAMixProc::GetGEQCoeffBase(mix), cFPGAMixProc::GetGEQDryBypassParamAddress(mix),
            cFPGAMixProc::GetGEQWetBypassParamAddress(mix), false);
    }
    cGraphicEQUnit& Unit(int mix = 0) { return *mDrivers[mix]->GetUnit(); }
    std::vector<UBYTE> Status(int mix = 0) { return StatusOf(Unit(mix)); }

    // What a mix's graphic EQ wrote since the last take.
    struct sWrites
    {
        std::map<int, tGEQWords> mBands; // last words of each band written, in unit order
        int mBiquads = 0;
        std::vector<ULONG> mDry;
        std::vector<ULONG> mWet;
    };
    sWrites Take(UBYTE mix = 0)
    {
        sWrites writes;
        const UWORD base = cFPGAMixProc::GetGEQCoeffBase(mix);
        for (const sFDSPCommand& command : mRings->Drain(eFPGAMixProcessor))
        {
            if (command.mCount == 5 && command.mAddress >= base && command.mAddress < base + 5 * cGEQBands)
            {
                EXPECT_EQ((command.mAddress - base) % 5, 0);
                EXPECT_EQ(command.mData[0] & 0xF, 1u); // the start bit on the processor's first word
                EXPECT_EQ(command.mData[2] & 0xF, 0u);
                // Written as b2, b1, b0, c2, c1.
                writes.mBands[(command.mAddress - base) / 5] = {
                    command.mData[2], command.mData[1], command.mData[0] & ~0xFu, command.mData[4], command.mData[3]};
                ++writes.mBiquads;
            }
            else if (command.mCount == 1 && command.mAddress == cFPGAMixProc::GetGEQDryBypassParamAddress(mix))
                writes.mDry.push_back(command.mData[0]);
            else if (command.mCount == 1 && command.mAddress == cFPGAMixProc::GetGEQWetBypassParamAddress(mix))
                writes.mWet.push_back(command.mData[0]);
        }
        return writes;
    }
    void SendFader(int band, int gain, int mix = 0)
    {
        const UWORD word = GainToUWORD(GAIN(gain));
        Send(Unit(mix), UWORD(cGraphicEQUnit::P_FIRST_FADER + band), {UBYTE(word >> 8), UBYTE(word)});
    }
    void SendType(UBYTE type, int mix = 0) { Send(Unit(mix), cGraphicEQUnit::P_TYPE, {type}); }
    static void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            Tick();
    }
    float Gain(int band, int mix = 0) { return Unit(mix).GetCalculation().GetGain(band); }

    std::unique_ptr<cFPGAMixProc> mMix;
};

TEST(GraphicEQConsts, BandTermsAndErrorTablesFollowTheirFormulas)
{
    const sGraphicEQBiquadCalculationConsts& consts = g28BandGraphicEQBiquadCalculationConsts();
    // The high-frequency correction: about 1.0002 at 31.25 Hz, 0.367 at 16 kHz.
    EXPECT_NEAR(consts.mOmega[0] / consts.mNonConstantQBandwidth[0], 1.0002, 1e-4);
    EXPECT_NEAR(consts.mOmega[27] / consts.mNonConstantQBandwidth[27], 0.367, 1e-3);
    EXPECT_DOUBLE_EQ(consts.mConstantQBandwidth[12], consts.mNonConstantQBandwidth[12] / 4.318);
    EXPECT_DOUBLE_EQ(consts.mHybridBoostBandwidth[12], consts.mConstantQBandwidth[12] / 0.401520018);
    EXPECT_DOUBLE_EQ(consts.mK[15], consts.mOmega[15] / std::tan(3.141592654 * 1000 / 96000));
    {
        cTraceCapture trace;
        sGraphicEQBiquadCalculationConsts other(31);
        EXPECT_TRUE(trace.Contains("Unhandled number of bands (31)"));
        EXPECT_EQ(other.mK[27], consts.mK[27]);
    }

    const sGraphicEQBandErrorApproximationConsts& errors = gGraphicEQBandErrorApproximationConsts();
    EXPECT_FLOAT_EQ(errors.ConstQApproxBellError(1, 6), 0.177f * 6 + 0.0266f * 36);
    EXPECT_FLOAT_EQ(errors.ConstQApproxBellError(2, 6), 0.073f * 6 + 0.001f * 216);
    EXPECT_FLOAT_EQ(errors.ConstQApproxBellError(3, 2), 0.0255f * 2 + 0.0004f * 4 + 0.00053f * 8);
    EXPECT_FLOAT_EQ(errors.HybridBoostApproxBellError(2, 10), 0.2599f * 10 - 0.0003f * 1000);
    EXPECT_EQ(errors.NonConstQApproxBellError(1, 0), 0.0f);
    const double x = 12;
    const double p1 = 0.7751 * x + 0.04032 * x * x - 0.02241 * std::pow(x, 3) + 0.00184 * std::pow(x, 4) -
                      3.889e-5 * std::pow(x, 5) - 5.447e-7 * std::pow(x, 6);
    EXPECT_EQ(errors.NonConstQApproxBellError(1, 12), float(p1));
    // Nearest eighth: 1.06 dB reads entry 8 (1 dB), 1.07 entry 9.
    EXPECT_EQ(errors.NonConstQApproxBellError(3, 1.06f), errors.mNonConstQ[2][8]);
    EXPECT_EQ(errors.NonConstQApproxBellError(3, 1.07f), errors.mNonConstQ[2][9]);
    // Beyond 12 dB the table's end holds; it never wraps round to a small entry.
    EXPECT_EQ(errors.NonConstQApproxBellError(1, 40), errors.mNonConstQ[0][96]);
    EXPECT_EQ(errors.NonConstQApproxBellError(1, 1e30f), errors.mNonConstQ[0][96]);
    cTraceCapture trace;
    EXPECT_EQ(errors.ConstQApproxBellError(4, 6), 0.0f);
    EXPECT_TRUE(trace.Contains("Unhandled OffsetDistance for ConstQApproxBellError"));
}

TEST(GraphicEQConsts, EveryEntryOfTheThreeFitTables_TheHybridTermsAndTheCorrectionRows)
{
    const sGraphicEQBandErrorApproximationConsts& errors = gGraphicEQBandErrorApproximationConsts();
    // The non-constant-Q fits P1, P2 and P3, coefficients of x to x^6.
    const double fits[3][6] = {
        {0.7751, 0.04032, -0.02241, 0.00184, -3.889e-5, -5.447e-7},
        {0.4642, 0.05109, -0.03701, 0.005445, -3.402e-4, 7.986e-6},
        {0.273, 0.02509, -0.02381, 0.003857, -2.596e-4, 6.478e-6},
    };
    for (int d = 0; d < 3; ++d)
        for (int m = 0; m <= 96; ++m)
        {
            const double x = m / 8.0;
            double value = 0;
            for (int power = 1; power <= 6; ++power)
                value += fits[d][power - 1] * std::pow(x, power);
            EXPECT_FLOAT_EQ(errors.mNonConstQ[d][m], float(value)) << "distance " << d + 1 << ", entry " << m;
        }
    const float hybridLinear[3] = {0.597f, 0.2599f, 0.126f};
    const float hybridCubic[3] = {-0.0007f, -0.0003f, -0.00013f};
    for (int d = 1; d <= 3; ++d)
        EXPECT_FLOAT_EQ(errors.HybridBoostApproxBellError(d, 10), hybridLinear[d - 1] * 10 + hybridCubic[d - 1] * 1000)
            << "distance " << d;

    // Reach, coefficient and exponent of each type's three passes.
    const sGEQCorrectionPass rows[4][3] = {
        {{1, 0.00092f, 3}, {2, 0.00092f, 3}, {3, 0.00092f, 3}},
        {{1, 0.05f, 1}, {2, 0.05f, 1}, {3, 0.08f, 1}},
        {{1, 0.07f, 1}, {2, 0.2f, 1}, {3, 0.35f, 1}},
        {{1, 0.11f, 1}, {2, 0.0007f, 3}, {3, 0.0007f, 3}},
    };
    for (int row = 0; row < 4; ++row)
        for (int pass = 0; pass < 3; ++pass)
        {
            SCOPED_TRACE(testing::Message() << "row " << row << ", pass " << pass + 1);
            EXPECT_EQ(cGEQCorrectionRows[row][pass].mReach, rows[row][pass].mReach);
            EXPECT_EQ(cGEQCorrectionRows[row][pass].mK, rows[row][pass].mK);
            EXPECT_EQ(cGEQCorrectionRows[row][pass].mPower, rows[row][pass].mPower);
        }
}

TEST_F(GraphicEQBlock, ConstantQ_OneBoostLowersOnlyItsNeighboursAndWritesThreeBands)
{
    Take();
    for (UWORD method = cGraphicEQUnit::P_BAND_COEFFICIENTS; method < cGraphicEQUnit::P_FIRST_FADER; ++method)
        Subscribe(Unit(), *mClient, method, method);
    SendFader(10, 1536);
    // Nothing before the tick.
    EXPECT_TRUE(Unit().IsRecomputePending());
    EXPECT_EQ(Take().mBiquads, 0);
    Tick();
    for (int b = 0; b < cGEQBands; ++b)
    {
        SCOPED_TRACE(b);
        const float expected = b == 10 ? 6.0f : b == 9 || b == 11 ? -5.0f / 256 : 0.0f;
        EXPECT_EQ(Gain(b), expected);
    }
    const sWrites writes = Take();
    EXPECT_EQ(writes.mBiquads, 3);
    ASSERT_EQ(writes.mBands.size(), 3u);
    for (int b : {9, 10, 11})
    {
        SCOPED_TRACE(b);
        const tGEQWords stored = GEQKept(Unit().GetWords(b));
        EXPECT_EQ(writes.mBands.at(b), stored);
        EXPECT_TRUE(GEQNear(tGEQWords{Unit().GetWords(b)[0], Unit().GetWords(b)[1], Unit().GetWords(b)[2],
                                      Unit().GetWords(b)[3], Unit().GetWords(b)[4]},
                            GEQReferenceWords(b, Gain(b), eGEQBellConstantQ)));
        // Told twice: as the band record and as the band-coefficient record.
        const auto records = mClient->ReceivedWith(UWORD(cGraphicEQUnit::P_FIRST_BAND_RECORD + b));
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].mLength, cGraphicEQUnit::cBandLength);
        EXPECT_EQ(records[0].GetDataBufferUWORD(0), b == 10 ? GainToUWORD(1536) : GAIN_WORD_0DB);
        EXPECT_EQ(records[0].GetDataBufferULONG(2), Unit().GetWords(b)[0]);
    }
    const auto coefficients = mClient->ReceivedWith(cGraphicEQUnit::P_BAND_COEFFICIENTS);
    ASSERT_EQ(coefficients.size(), 3u);
    EXPECT_EQ(coefficients[1].GetDataBufferUBYTE(0), 10);
    EXPECT_EQ(coefficients[1].GetDataBufferULONG(17), Unit().GetWords(10)[4]);
    // The untouched bands keep their default (flat) words: b0 exactly 1.
    EXPECT_EQ(Unit().GetWords(0)[0], 0x10000008u);
    EXPECT_TRUE(Unit().IsChanged());
    // No further work without a move.
    Tick();
    EXPECT_EQ(Take().mBiquads, 0);
}

TEST_F(GraphicEQBlock, Types_CorrectWithTheirRowsAndBellShapes)
{
    // "Digi-GEQ" with the same fader corrects far harder.
    SendType(eGEQDigi);
    SendFader(10, 1536);
    Tick();
    EXPECT_LT(Gain(9), -1.0f);
    EXPECT_LT(Gain(11), -1.0f);
    EXPECT_GT(Gain(10), 6.0f);
    EXPECT_EQ(Unit().GetCalculation().GetShape(10), eGEQBellConstantQ);

    // "Proportional-Q": the non-constant-Q bell narrows as the gain grows.
    SendType(eGEQProportionalQ);
    Tick();
    EXPECT_EQ(Unit().GetCalculation().GetShape(10), eGEQBellNonConstantQ);
    EXPECT_TRUE(
        GEQNear(GEQKept(Unit().GetWords(10)), GEQKept(GEQReferenceWords(10, Gain(10), eGEQBellNonConstantQ).data())));

    // "Hybrid": a boost with the hybrid-boost bell and row 3, a cut with the constant-Q bell and row 0.
    SendType(eGEQHybrid);
    SendFader(10, 0);
    SendFader(5, 1536);
    SendFader(20, -1536);
    Tick();
    const cGraphicEQCalculation& calculation = Unit().GetCalculation();
    EXPECT_EQ(calculation.GetShape(5), eGEQBellHybridBoost);
    EXPECT_EQ(calculation.GetShape(20), eGEQBellConstantQ);
    // Row 3 moves the boost itself; row 0 leaves the lone cut where it is.
    EXPECT_GT(Gain(5), 6.0f);
    EXPECT_EQ(Gain(20), -6.0f);
    // Bands at 0 dB count as boosts: row 3 pulls the boost's neighbours down by tenths of a dB.
    EXPECT_LT(Gain(4), -0.3f);
    EXPECT_GT(Gain(19), 0.1f);
    EXPECT_TRUE(
        GEQNear(GEQKept(Unit().GetWords(5)), GEQKept(GEQReferenceWords(5, Gain(5), eGEQBellHybridBoost).data())));
    EXPECT_TRUE(GEQNear(GEQKept(Unit().GetWords(20)), GEQKept(GEQReferenceWords(20, -6, eGEQBellConstantQ).data())));

    // A type it does not know is traced and corrected as "Constant-Q".
    cTraceCapture trace;
    SendType(7);
    Tick();
    EXPECT_TRUE(trace.Contains("Unhandled GEQType(7)"));
    EXPECT_EQ(calculation.GetShape(5), eGEQBellConstantQ);
}

TEST_F(GraphicEQBlock, FaderOff_IsHeldAtTheFadersRangeInsteadOfRunningAway)
{
    // A fader word 0 is -128 dB: uncorrected it drives the estimates to infinity.
    for (UBYTE type : {eGEQConstantQ, eGEQProportionalQ, eGEQDigi, eGEQHybrid})
    {
        SCOPED_TRACE(int(type));
        SendType(type);
        Send(Unit(), cGraphicEQUnit::P_FIRST_FADER + 10, {0, 0});
        Send(Unit(), cGraphicEQUnit::P_FIRST_FADER + 11, {0, 0});
        SendFader(12, 3072);
        Tick();
        for (int b = 0; b < cGEQBands; ++b)
        {
            EXPECT_TRUE(std::isfinite(Gain(b))) << b;
            EXPECT_GT(Gain(b), -20.0f) << b;
            EXPECT_LT(Gain(b), 20.0f) << b;
        }
        // Two neighbouring cuts held at -12 dB, each lifted a little by the other.
        EXPECT_GT(Gain(10), -13.0f);
        EXPECT_LT(Gain(10), -10.0f);
        // The band is a -12 dB cut, not a saturated word.
        EXPECT_LT(Unit().GetWords(10)[0], 0x10000000u);
        EXPECT_GT(Unit().GetWords(10)[0], 0x08000000u);
    }
    EXPECT_EQ(cGraphicEQCalculation::FaderGain(0), -12.0f);
    EXPECT_EQ(cGraphicEQCalculation::FaderGain(0xFFFF), 12.0f);
    EXPECT_EQ(cGraphicEQCalculation::FaderGain(GainToUWORD(-700)), -700.0f / 256);
}

TEST_F(GraphicEQBlock, FaderBurstWithinATickCostsOnePass)
{
    Take();
    for (int gain : {256, 512, 768, 1024})
        SendFader(3, gain);
    SendFader(17, -512);
    Tick();
    const sWrites writes = Take();
    // Each band written at most once, the moved ones at their last position.
    EXPECT_EQ(writes.mBiquads, int(writes.mBands.size()));
    EXPECT_EQ(Gain(3), 4.0f);
    EXPECT_EQ(Gain(17), -2.0f);
    EXPECT_EQ(writes.mBands.count(3), 1u);
    EXPECT_EQ(writes.mBands.count(17), 1u);
}

// A unit with nothing to compute is off the message pump's tick list: a
// fader move and a type change, with its bypass of the wet path, each put it
// back until their work is done.
TEST_F(GraphicEQBlock, AnIdleUnitRestsFromTheTicks_AMoveOrATypeChangeWakesIt)
{
    auto ticked = [&] { return gRegistryRouter->IsTicked(&Unit()); };
    Ticks(3);
    Take();
    EXPECT_FALSE(ticked()) << "after the start";
    SendFader(3, 512);
    Tick();
    EXPECT_EQ(Take().mBands.count(3), 1u);
    Tick();
    EXPECT_FALSE(ticked()) << "after a move";
    SendType(eGEQDigi);
    Take();
    Ticks(9);
    EXPECT_TRUE(ticked());
    Tick();
    EXPECT_EQ(Take().mWet, (std::vector<ULONG>{0x10000000}));
    Tick();
    EXPECT_FALSE(ticked()) << "after a type change";
}

TEST_F(GraphicEQBlock, TypeChange_BypassesTheWetPathForTenTicks)
{
    Take();
    SendType(eGEQDigi);
    EXPECT_TRUE(Unit().IsTempBypassed());
    sWrites writes = Take();
    EXPECT_EQ(writes.mWet, (std::vector<ULONG>{0}));
    EXPECT_TRUE(writes.mDry.empty());
    Ticks(9);
    EXPECT_TRUE(Take().mWet.empty());
    Tick();
    EXPECT_EQ(Take().mWet, (std::vector<ULONG>{0x10000000}));
    EXPECT_FALSE(Unit().IsTempBypassed());

    // The same type again changes nothing.
    SendType(eGEQDigi);
    EXPECT_FALSE(Unit().IsTempBypassed());

    // Bypassed: the dry path only; a type change leaves the wet word alone.
    Send(Unit(), cGraphicEQUnit::P_BYPASS, {1});
    writes = Take();
    EXPECT_EQ(writes.mDry, (std::vector<ULONG>{0x10000000}));
    EXPECT_EQ(writes.mWet, (std::vector<ULONG>{0}));
    SendType(eGEQHybrid);
    Ticks(12);
    writes = Take();
    EXPECT_TRUE(writes.mWet.empty());
    EXPECT_TRUE(writes.mDry.empty());
    Send(Unit(), cGraphicEQUnit::P_BYPASS, {0});
    writes = Take();
    EXPECT_EQ(writes.mDry, (std::vector<ULONG>{0}));
    EXPECT_EQ(writes.mWet, (std::vector<ULONG>{0x10000000}));

    // A type change recomputes the bands that are not flat.
    SendFader(8, 768);
    Tick();
    Take();
    SendType(eGEQProportionalQ);
    Tick();
    writes = Take();
    EXPECT_EQ(writes.mBands.count(8), 1u);
    EXPECT_EQ(writes.mBands.count(20), 0u);
}

TEST_F(GraphicEQBlock, FirstStartWritesFlatDefaultsAndRestartKeepsTheStoredState)
{
    Destroy();
    QFile::remove(StoragePath());
    Take();
    Build();
    sWrites writes = Take();
    EXPECT_EQ(writes.mBiquads, cGEQBands);
    EXPECT_EQ(writes.mDry, (std::vector<ULONG>{0}));
    EXPECT_EQ(writes.mWet, (std::vector<ULONG>{0x10000000}));
    for (int b = 0; b < cGEQBands; ++b)
    {
        ULONG flat[GraphicEQ::cWordsPerBand];
        cGraphicEQCalculation::FlatWords(b, flat);
        EXPECT_EQ(writes.mBands.at(b), GEQKept(flat)) << b;
        EXPECT_EQ(flat[0], 0x10000008u) << b;
        // b2 = -c2 and b1 = -c1: zeros and poles cancel, the band is flat.
        EXPECT_EQ(SLONG(flat[2] - 8), -SLONG(flat[4] - 8)) << b;
        EXPECT_EQ(SLONG(flat[1] - 8), -SLONG(flat[3] - 8)) << b;
        EXPECT_EQ(Unit().GetFader(b), GAIN_WORD_0DB);
    }
    EXPECT_FALSE(Unit().IsChanged());
    EXPECT_FALSE(Unit().IsTempBypassed());

    SendType(eGEQDigi);
    SendFader(10, 1536);
    Tick();
    Send(Unit(), cGraphicEQUnit::P_BYPASS, {1});
    const std::vector<UBYTE> before = Status();
    Destroy();
    Take();
    Build();
    EXPECT_EQ(Status(), before);
    writes = Take(0);
    EXPECT_EQ(writes.mBiquads, cGEQBands);
    EXPECT_EQ(writes.mBands.at(10), GEQKept(Unit().GetWords(10)));
    EXPECT_EQ(writes.mDry, (std::vector<ULONG>{0x10000000}));
    EXPECT_FALSE(Unit().IsChanged());

    // The stored layout: sentinel, 140 words, 28 faders, bypass, type, sentinel.
    Destroy();
    cNonVolatileStorageManager storage(StoragePath(), 0x10000, false, true);
    EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), 0x3726);
    storage.AllocateBBSRAM(560);
    EXPECT_EQ(static_cast<UWORD*>(storage.AllocateBBSRAM(56))[10], GainToUWORD(1536));
    EXPECT_EQ(*static_cast<UBYTE*>(storage.AllocateBBSRAM(1)), 1);
    EXPECT_EQ(*static_cast<UBYTE*>(storage.AllocateBBSRAM(1)), eGEQDigi);
    EXPECT_EQ(*static_cast<UWORD*>(storage.AllocateBBSRAM(2)), 0xB142);
}

TEST_F(GraphicEQBlock, AfterRestartOrRecall_TheNextMoveRecomputesEveryBandItDidNotCompute)
{
    // Digi-GEQ, band 10 up: its neighbours are cut by more than a dB.
    SendType(eGEQDigi);
    SendFader(10, 1536);
    Tick();
    const tGEQWords cutNeighbour = GEQKept(Unit().GetWords(9));
    Destroy();
    Build();
    Take();
    // Band 10 back to 0 dB after the restart: the neighbours must go flat again,
    // although the gains this unit last computed (none) say nothing changed.
    SendFader(10, 0);
    Tick();
    EXPECT_NE(GEQKept(Unit().GetWords(9)), cutNeighbour);
    EXPECT_TRUE(GEQNear(GEQKept(Unit().GetWords(9)), GEQKept(GEQReferenceWords(9, 0, eGEQBellConstantQ).data())));
    EXPECT_EQ(Take().mBands.count(9), 1u);
}

TEST_F(GraphicEQBlock, StatusRoundTripSafeTrackingAndDefaults)
{
    SendFader(10, 1536);
    Tick();
    const std::vector<UBYTE> boosted = Status();
    ASSERT_EQ(boosted.size(), size_t(cGraphicEQUnit::cStatusLength));
    EXPECT_EQ(boosted[0], 1);
    EXPECT_EQ(boosted[1 + 10 * 22], UBYTE(GainToUWORD(1536) >> 8));

    // Back to defaults (method 12), then the stored record again: words used as they are.
    SendType(eGEQProportionalQ);
    Send(Unit(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(Unit().GetType(), eGEQProportionalQ); // method 12 keeps the type
    EXPECT_EQ(Unit().GetFader(10), GAIN_WORD_0DB);
    Tick();
    Take();
    Subscribe(Unit(), *mClient, cGraphicEQUnit::P_SETTINGS, cGraphicEQUnit::P_SETTINGS);
    mClient->ClearReceived();
    Send(Unit(), M_ALL_SET_CURRENT_STORE, boosted);
    EXPECT_EQ(mClient->ReceivedWith(cGraphicEQUnit::P_SETTINGS).size(), 1u);
    EXPECT_EQ(Status(), boosted);
    sWrites writes = Take();
    // Bands 9, 10 and 11 differ from the flat words; the type starts the temporary bypass.
    EXPECT_EQ(writes.mBiquads, 3);
    EXPECT_EQ(writes.mWet, (std::vector<ULONG>{0}));
    Tick();
    EXPECT_EQ(Take().mBiquads, 0); // nothing recomputed

    // A record it does not know, or a short one, changes nothing.
    {
        cTraceCapture trace;
        std::vector<UBYTE> wrong = boosted;
        wrong[0] = 2;
        wrong[1 + 3 * 22] = 0x70;
        Send(Unit(), M_ALL_SET_CURRENT_STORE, wrong);
        EXPECT_TRUE(trace.Contains("Version number mismatch"));
        Send(Unit(), M_ALL_SET_CURRENT_STORE, std::vector<UBYTE>(boosted.begin(), boosted.begin() + 100));
        EXPECT_EQ(Status(), boosted);
    }

    // Safed: method 14 is ignored.
    std::vector<UBYTE> other = boosted;
    other[cGraphicEQUnit::cStatusLength - 2] = 1; // bypass
    mDrivers[0]->SetRecallFilter(true);
    Send(Unit(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, other);
    EXPECT_FALSE(Unit().GetBypass());
    mDrivers[0]->SetRecallFilter(false);
    Send(Unit(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, other);
    EXPECT_TRUE(Unit().GetBypass());

    // Tracking: unchanged gives an empty failure, any store the full status.
    Send(Unit(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(AbsoluteUpdateOf(Unit()), std::make_pair(UWORD(M_REPLY_FAIL), 0));
    SendFader(2, 256);
    EXPECT_EQ(AbsoluteUpdateOf(Unit()), std::make_pair(UWORD(M_REPLY_OK), int(cGraphicEQUnit::cStatusLength)));

    // Reset: no longer safe, type back to "Constant-Q".
    mDrivers[0]->SetRecallFilter(true);
    mDrivers[0]->Reset();
    EXPECT_FALSE(Unit().GetRecallFilter());
    EXPECT_EQ(Unit().GetType(), eGEQConstantQ);
    EXPECT_FALSE(Unit().GetBypass());
}

TEST_F(GraphicEQBlock, ScenePreview_RestoresTheSettingsWithoutWriting)
{
    SendFader(6, -1024);
    Tick();
    const std::vector<UBYTE> live = Status();
    Subscribe(Unit(), *mClient, cGraphicEQUnit::P_SETTINGS, cGraphicEQUnit::P_SETTINGS);

    // The preview: the hardware is offline, a scene is recalled into the unit.
    mDrivers[0]->SetOffline(true);
    mRings->mDriver.SetOffline(true);
    Send(Unit(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    SendType(eGEQDigi);
    SendFader(20, 2048);
    Tick();
    EXPECT_NE(Status(), live);

    // Leaving it: the held settings come back and are told; nothing is written.
    mRings->mDriver.SetOffline(false);
    Take();
    mClient->ClearReceived();
    mDrivers[0]->SetOffline(false);
    EXPECT_EQ(Status(), live);
    const sWrites writes = Take();
    EXPECT_EQ(writes.mBiquads, 0);
    EXPECT_TRUE(writes.mWet.empty());
    EXPECT_TRUE(writes.mDry.empty());
    const auto told = mClient->ReceivedWith(cGraphicEQUnit::P_SETTINGS);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].mLength, cGraphicEQUnit::cSettingsLength);
    EXPECT_EQ(told[0].GetDataBufferUWORD(2 + 6 * 22), GainToUWORD(-1024));
}

TEST_F(GraphicEQBlock, StereoFrontEnd_RightUnitCopiesTheLeftUnitsWords)
{
    // The right unit differs before the front end is linked.
    SendFader(4, 512, 1);
    Tick();
    sAudioCoreFrontEndArguments arguments;
    arguments.mName = "Graphic EQ, Mix Channel 01 - Intermediate";
    arguments.mLeft = "Graphic EQ, Stereo Group Channel 01 Left";
    arguments.mRight = "Graphic EQ, Stereo Group Channel 01 Right";
    arguments.mStereo = true;
    BuildFrontEnd(eFrontEndGraphicEq, arguments);
    auto& frontEnd = dynamic_cast<cGraphicEqIntermediate&>(*mFrontEnd);
    // The settings sync made the right unit a copy of the left one.
    EXPECT_EQ(Status(1), Status(0));
    EXPECT_EQ(frontEnd.GetFader(4), GAIN_WORD_0DB);

    for (UWORD method :
         {UWORD(cGraphicEqIntermediate::P_BAND_COEFFICIENTS), UWORD(cGraphicEqIntermediate::P_GRAPH_INVALIDATE),
          UWORD(cGraphicEqIntermediate::P_TYPE), UWORD(cGraphicEqIntermediate::P_FIRST_FADER + 12)})
        Subscribe(frontEnd, *mClient, method, method);
    cProbeObject other("GEQ other client", cGraphicEqIntermediate::cNumberOfParameters);
    Subscribe(frontEnd, other, cGraphicEqIntermediate::P_FIRST_FADER + 12, cGraphicEqIntermediate::P_FIRST_FADER + 12);
    mClient->ClearReceived();
    Take(0);

    // A client moves band 12 on the front end: the left unit computes, the right one copies.
    const UWORD word = GainToUWORD(-2048);
    Send(frontEnd, cGraphicEqIntermediate::P_FIRST_FADER + 12, {UBYTE(word >> 8), UBYTE(word)}, mClient.get());
    EXPECT_EQ(frontEnd.GetFader(12), word);
    EXPECT_EQ(other.ReceivedWith(cGraphicEqIntermediate::P_FIRST_FADER + 12).size(), 1u);
    EXPECT_TRUE(mClient->ReceivedWith(cGraphicEqIntermediate::P_FIRST_FADER + 12).empty());
    EXPECT_FALSE(Unit(1).IsRecomputePending());
    Tick();
    for (int b = 0; b < cGEQBands; ++b)
    {
        EXPECT_EQ(GEQKept(Unit(1).GetWords(b)), GEQKept(Unit(0).GetWords(b))) << b;
        EXPECT_EQ(Unit(1).GetFader(b), Unit(0).GetFader(b)) << b;
        EXPECT_EQ(frontEnd.GetWords(b)[0], Unit(0).GetWords(b)[0]) << b;
    }
    EXPECT_EQ(Unit(1).GetCalculation().GetGain(12), 0.0f); // the right unit never computed
    const sWrites right = Take(1);
    EXPECT_EQ(right.mBands.size(), 3u);
    EXPECT_EQ(right.mBands.at(12), GEQKept(Unit(0).GetWords(12)));
    // The graph hears each changed band once, each followed by an invalidate.
    EXPECT_EQ(mClient->ReceivedWith(cGraphicEqIntermediate::P_BAND_COEFFICIENTS).size(), 3u);
    EXPECT_EQ(mClient->ReceivedWith(cGraphicEqIntermediate::P_GRAPH_INVALIDATE).size(), 3u);

    // Type and bypass reach both units.
    Send(frontEnd, cGraphicEqIntermediate::P_TYPE, {eGEQHybrid}, mClient.get());
    Send(frontEnd, cGraphicEqIntermediate::P_BYPASS, {1}, mClient.get());
    EXPECT_EQ(Unit(1).GetType(), eGEQHybrid);
    EXPECT_TRUE(Unit(1).GetBypass());
    Tick();

    // A recall of the left unit reaches the right one and the clients.
    Send(Unit(0), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(mClient->ReceivedWith(cGraphicEqIntermediate::P_FIRST_FADER + 12).size(), 1u);
    EXPECT_EQ(Status(1), Status(0));

    // Syncs: the graph gets all 28 band records; invalidate answers 0.
    cProbeObject late("Late GEQ client", cGraphicEqIntermediate::cNumberOfParameters);
    Subscribe(frontEnd, late, cGraphicEqIntermediate::P_BAND_COEFFICIENTS, cGraphicEqIntermediate::P_BAND_COEFFICIENTS,
              true);
    const auto records = late.ReceivedWith(cGraphicEqIntermediate::P_BAND_COEFFICIENTS);
    ASSERT_EQ(records.size(), size_t(cGEQBands));
    EXPECT_EQ(records[27].GetDataBufferUBYTE(0), 27);
    EXPECT_EQ(records[27].GetDataBufferULONG(1), Unit(0).GetWords(27)[0]);
    Subscribe(frontEnd, late, cGraphicEqIntermediate::P_GRAPH_INVALIDATE, cGraphicEqIntermediate::P_GRAPH_INVALIDATE,
              true);
    ASSERT_EQ(late.ReceivedWith(cGraphicEqIntermediate::P_GRAPH_INVALIDATE).size(), 1u);
    EXPECT_EQ(late.ReceivedWith(cGraphicEqIntermediate::P_GRAPH_INVALIDATE)[0].GetDataBufferUBYTE(0), 0);
}

TEST_F(GraphicEQBlock, MixChannel_BuildsItsGraphicEQThirdAndPassesPreviewAndSafe)
{
    sAudioCoreMixChannelArguments arguments;
    arguments.mMixNumber = 2;
    arguments.mTypeNumber = 2;
    arguments.mTypeName = "Mono Aux";
    arguments.mMixProcessor = mMix.get();
    arguments.mSide = "";
    std::unique_ptr<cMixChannel> mix(new cMixChannel(arguments, *mStorage));
    Pump();
    cGraphicEQDriver& driver = *mix->GetGraphicEQDriver();
    cGraphicEQUnit& unit = *driver.GetUnit();
    EXPECT_STREQ(unit.GetName(), "Graphic EQ, Mono Aux Channel 03 ");

    sMixSceneSafeRecallFilter filter;
    filter.mGEQ = true;
    mix->RecallFilterChanged(filter);
    EXPECT_TRUE(unit.GetRecallFilter());

    // Scene preview through the container: what is set meanwhile is undone on leaving.
    mix->SetOffline(true);
    Send(unit, cGraphicEQUnit::P_BYPASS, {1});
    mix->SetOffline(false);
    Pump();
    EXPECT_FALSE(unit.GetBypass());

    // Reset: not safe, "Constant-Q", every band flat.
    Send(unit, cGraphicEQUnit::P_TYPE, {eGEQDigi});
    mix->Reset();
    Pump();
    EXPECT_FALSE(unit.GetRecallFilter());
    EXPECT_EQ(unit.GetType(), eGEQConstantQ);
    mix.reset();
    Pump();
}
