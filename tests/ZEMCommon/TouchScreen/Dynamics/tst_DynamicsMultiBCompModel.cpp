// The multiband graph's records: the crossover sections of the three slope
// modes against their analogue responses, a compressor band's gain words,
// limits and drag point, and the gain-reduction meter object.

#include "ZEMCommon/TouchScreen/Dynamics/DynamicsMultiBCompModel.h"

#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>

namespace DynamicsMultiBCompModelTest
{
constexpr UWORD cOneKilohertz = 36707;

double Db(std::complex<double> h)
{
    // Amplitude decibels: a magnitude of 0.5 gives -6.02. A magnitude of zero would give minus
    // infinity.
    return 20.0 * std::log10(std::abs(h));
}

// The product of sections first..last of a mode at f Hz, the crossover at 1 kHz.
double SectionsDb(eOctiveMBCompSlopeMode mode, std::initializer_list<UBYTE> sections, double hz)
{
    // Starts at 1, which is 0 dB, and multiplies complex values, so the phase of each section is
    // carried along until Db takes the magnitude of the whole.
    std::complex<double> h(1, 0);
    const double w = hz * 6.283185308;
    for (UBYTE index : sections)
    {
        cDynamicsMultiBCompSPlanePEQBand section(index, 0);
        // The frequency goes in before the update, which works out the coefficients from it and
        // the mode.
        section.SetFreq(cOneKilohertz);
        section.UpdateSPlaneStruct(mode);
        // After an update the coefficients are current, but the response derived from them is
        // stale and still has to be recalculated.
        EXPECT_FALSE(section.mCoefficientsDirty);
        EXPECT_TRUE(section.mResponseDirty);
        h *= section.mCoefficients.SPlaneFunction(w, w * w);
    }
    return Db(h);
}

TEST(DynamicsMultiBCompModel, CrossoverSectionsOfEachSlope)
{
    // The word counts 4608 steps to the octave from 4 Hz: 36707 / 4608 is about 7.966 octaves,
    // hence about 1000.1 Hz. The rows use this f and not 1000, so that they probe exactly at the
    // crossover.
    const double f = 4.0 * std::pow(2.0, cOneKilohertz / 4608.0);
    EXPECT_NEAR(1000.0, f, 0.2);
    // The levels follow from the filter orders. Half power is 10 log10(1/2) = -3.0103 dB, and two
    // such sides in series give -6.0206. A decade beyond, first order gives -10 log10(1 + 100) =
    // -20.04, third order about -60 and fourth order about -80.
    const struct
    {
        const char* mCase;
        eOctiveMBCompSlopeMode mMode;
        std::initializer_list<UBYTE> mSections;
        double mHz;
        double mDb;
    } rows[] = {
        // At the crossover: a first-order side at -3 dB, a Linkwitz-Riley pair at -6 dB.
        {"slope 6 low side", MBC_SLOPE_6, {0, 1}, f, -3.0103},
        {"slope 6 high side", MBC_SLOPE_6, {2, 3}, f, -3.0103},
        {"slope 6 flat section", MBC_SLOPE_6, {1}, 3.7 * f, 0.0},
        {"slope 18 low side", MBC_SLOPE_18, {4, 5}, f, -3.0103},
        {"slope 24 low pair", MBC_SLOPE_24, {8, 9}, f, -6.0206},
        {"slope 24 high pair", MBC_SLOPE_24, {10, 11}, f, -6.0206},
        // Far from the crossover, a decade per order.
        {"slope 6 a decade up", MBC_SLOPE_6, {0}, 10 * f, -20.04},
        {"slope 24 a decade up", MBC_SLOPE_24, {0, 1}, 10 * f, -80.0},
        {"slope 18 a decade down", MBC_SLOPE_18, {2, 3}, f / 10, -60.0},
    };
    for (const auto& row : rows)
        EXPECT_NEAR(row.mDb, SectionsDb(row.mMode, row.mSections, row.mHz), 0.01) << row.mCase;

    EXPECT_EQ(QStringLiteral("Slope 18"), sDynamicsMBCompSlopeMode::GetStruct(MBC_SLOPE_18)->mLabel);
    // Must exist before the call with mode 3, whose message it is to catch. That mode has no
    // record and falls back to the one for slope 6.
    cTraceCapture trace;
    EXPECT_EQ(sDynamicsMBCompSlopeMode::GetStruct(MBC_SLOPE_6),
              sDynamicsMBCompSlopeMode::GetStruct(eOctiveMBCompSlopeMode(3)));
    EXPECT_TRUE(trace.Contains("Unhandled eOctiveMBCompSlopeMode: 3"));
    // An unknown kind is flat; the same word twice dirties nothing.
    EXPECT_EQ(std::complex<double>(1, 0),
              sDynamicsMBCompSPlaneStruct(eOctiveBiquadType(9), 1000, MBC_SLOPE_6).SPlaneFunction(3.0, 9.0));
    cDynamicsMultiBCompSPlanePEQBand section(0, 0);
    section.SetFreq(cOneKilohertz);
    section.UpdateSPlaneStruct(MBC_SLOPE_6);
    section.SetFreq(cOneKilohertz);
    EXPECT_FALSE(section.mCoefficientsDirty);
    // The response holds one value for each pixel of width.
    section.SetPixelWidth(666);
    EXPECT_EQ(666u, section.mResponse.size());
}

// The gain curve graph: 13.33 px/dB with 0 dB at row 98.2.
class cGainRows : public iDynamicsMultiBCompBandOwner
{
public:
    // Rows grow downwards, so more gain means a smaller row: 0 dB is at 98.2, +3 dB at 58.21.
    double GetGainCurveRowFromGain(double gain) const override { return 98.2 - 13.33 * gain; }
};

TEST(DynamicsMultiBCompModel, BandGainWordsAndDragLimits)
{
    // Declared before the band, which is given its address, so it is also destroyed after it.
    cGainRows rows;
    const UBYTE sections[] = {0, 1};
    cDynamicsMultiBCompBand band(&rows, sections, 2, sections, 2, MBC_BAND_1);
    // Range limits have 256 steps to the decibel, unlike the gain words below, which have ten.
    band.SetRange(-3072, 3072); // -12 dB to +12 dB
    // The limits are cut towards zero to whole rows: 98.2 - 159.96 = -61.76 becomes -61, and 98.2
    // + 159.96 = 258.16 becomes 258.
    EXPECT_EQ(int(98.2 - 13.33 * 12), band.mTopRow);
    EXPECT_EQ(int(98.2 + 13.33 * 12), band.mBottomRow);
    band.SetPixelWidth(665);
    EXPECT_EQ(665u, band.mPotentialFunction.size());

    // Cleared by hand, so that the check below shows SetGain itself raising the flag.
    band.mStaticFunctionDirty = false;
    EXPECT_TRUE(band.SetGain(0x8000));
    EXPECT_DOUBLE_EQ(0.0, band.mGain);
    EXPECT_DOUBLE_EQ(1.0, band.mLinearGain);
    EXPECT_TRUE(band.mStaticFunctionDirty);
    EXPECT_DOUBLE_EQ(98.2, band.GetDragPointY());
    // The same word again: nothing changes.
    band.mStaticFunctionDirty = false;
    // Puts the drag point away from the gain's own row, 98.2. The repeated word must leave it at
    // 120, which shows that SetGain stops early and doesn't place it again.
    band.SetDragPointY(120.0);
    EXPECT_FALSE(band.SetGain(0x8000));
    EXPECT_FALSE(band.mStaticFunctionDirty);
    EXPECT_DOUBLE_EQ(120.0, band.GetDragPointY());
    // +18 dB lies above the range: the drag point stops at the top row.
    EXPECT_TRUE(band.SetGain(0x80B4));
    EXPECT_DOUBLE_EQ(18.0, band.mGain);
    EXPECT_NEAR(7.943, band.mLinearGain, 0.001);
    EXPECT_DOUBLE_EQ(band.mTopRow, band.GetDragPointY());
    band.SetDragPointY(1000.0);
    EXPECT_DOUBLE_EQ(band.mBottomRow, band.GetDragPointY());
    band.SetDragPointY(-1000.0);
    EXPECT_DOUBLE_EQ(band.mTopRow, band.GetDragPointY());

    band.mPotentialFactorDirty = false;
    // A new band already has a threshold of 0.0, so this counts as no change and returns false.
    EXPECT_FALSE(band.SetThreshold(0.0));
    EXPECT_FALSE(band.mPotentialFactorDirty);
    EXPECT_TRUE(band.SetThreshold(-20.0));
    EXPECT_TRUE(band.mPotentialFactorDirty);
    band.mPotentialFactorDirty = false;
    EXPECT_TRUE(band.SetRatioMultiplier(0.5));
    EXPECT_TRUE(band.mPotentialFactorDirty);
    EXPECT_FALSE(band.SetRatioMultiplier(0.5));
}

class cMeterView : public iDynamicsMultiBCompMeterView
{
public:
    void RepaintMeters() override { ++mRepaints; }
    int mRepaints = 0;
};

class DynamicsMultiBCompMeter : public cRouterFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, so that it is ready when the meter object is made.
        cRouterFixture::SetUp();
        mMeter = std::make_unique<cDynamicsMultiBCompMeterNetObject>("Test MBC Meter Netobject", &mView);
    }
    void TearDown() override
    {
        // The meter is destroyed and the queue pumped while the base fixture still stands; its
        // teardown comes last.
        mMeter.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    void Send(UBYTE band, SWORD value)
    {
        // The value travels high byte first: -1280 is 0xFB00, sent as FB 00. The band is in the
        // message number instead, 256 for band 0 up to 259 for band 3.
        const UBYTE payload[2] = {UBYTE(UWORD(value) >> 8), UBYTE(value)};
        Post(mMeter->GetHandle(), UWORD(256 + band), payload, 2);
        Pump();
    }
    cMeterView mView;
    std::unique_ptr<cDynamicsMultiBCompMeterNetObject> mMeter;
};

TEST_F(DynamicsMultiBCompMeter, RepaintsOnEveryFourthMessageOnlyOnAChange)
{
    // Three changed values in a row cause no repaint; the fourth message brings one for them all.
    Send(0, -1280);
    Send(1, -512);
    Send(2, -256);
    EXPECT_EQ(0, mView.mRepaints);
    Send(3, -2560);
    EXPECT_EQ(1, mView.mRepaints);
    // A full round of four with the values already held: the round completes, but nothing changed,
    // so the count stays at 1.
    for (UBYTE band = 0; band < 4; ++band)
        Send(band, mMeter->GetMeterValue(band));
    EXPECT_EQ(1, mView.mRepaints);
    // Meter values have 256 steps to the decibel: -1280 is -5 dB, a factor of about 0.562, and
    // band 3's -2560 is -10 dB, about 0.316. With false as the second argument the stored
    // reduction is left out and the factor is 1.
    EXPECT_NEAR(std::pow(10.0, -5.0 / 20.0), mMeter->GetMeterGain(0, true), 1e-12);
    EXPECT_DOUBLE_EQ(1.0, mMeter->GetMeterGain(0, false));
    EXPECT_NEAR(std::pow(10.0, -0.5), mMeter->GetMeterGain(3, true), 1e-12);
}
} // namespace DynamicsMultiBCompModelTest
