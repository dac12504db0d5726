/*
 * Checks how panel sizes and rectangles follow the screen scaling factor, how long the parameter
 * value lists live, and which names are given to programs, parameter types and compressor modes.
 * Scaled rectangles are compared both with written-out examples and with a second implementation
 * of the arithmetic in ReferenceLength and ReferenceAxis. The scaling factor and the value lists
 * are static state shared by the whole process, so the fixture puts the factor back to 1 and the
 * list test ends with CleanUp.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"

#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace FXGUIIdentityTest
{
// Restores the factor 1 the other tests expect.
class FXGUIIdentityScaled : public ::testing::Test
{
protected:
    void TearDown() override { cScreenScaling::SetScalingFactor(1.0); }
};

// The design-grid arithmetic written out again, in doubles.
int ReferenceLength(int design, double s)
{
    // Adding or taking a half before floor or ceil rounds halves away from zero: 592.5 becomes 593
    // and -0.5 becomes -1.
    const double scaled = design * s;
    return int(scaled < 0 ? std::ceil(scaled - 0.5) : std::floor(scaled + 0.5));
}

void ReferenceAxis(int& p, int& l, int n, int s)
{
    // The formula below must not run for equal lengths: with n = s = 790 it would give r = 790 and
    // shorten a full-width rectangle to 789.
    if (s == n)
        return;
    // r is the number of design pixels per pixel added or removed. For 790 to 1185 it is 790 /
    // 396, about 1.995.
    const double r = s > n ? double(n) / (s - n + 1) : double(n) / (n - s + 1);
    const double sign = s > n ? 1 : -1;
    // A start below r keeps its position and just the length changes: p = 0 and l = 790 give 790 +
    // 396 = 1186.
    if (r > p)
    {
        l = int(std::trunc(l + sign * (p + l) / r));
        return;
    }
    // Both ends are moved and truncated separately and the length is their difference. At factor
    // 1.5, p = 100 and l = 200 give ends 150 and 450, so the length is 300.
    const int p2 = int(std::trunc(p + sign * p / r));
    const int e2 = int(std::trunc((p + l) + sign * (p + l) / r));
    p = p2;
    l = e2 - p2;
}

TEST_F(FXGUIIdentityScaled, FXSize_RoundsHalvesAwayFromZero)
{
    // Of these products, 790 * 0.75 = 592.5 is the one that lands on a half.
    const struct
    {
        double mFactor;
        int mWidth;
        int mHeight;
    } cases[] = {{1.0, 790, 272}, {1.5, 1185, 408}, {2.0, 1580, 544}, {0.75, 593, 204}};
    for (const auto& c : cases)
    {
        cScreenScaling::SetScalingFactor(c.mFactor);
        EXPECT_EQ(QSize(c.mWidth, c.mHeight), cFXGUIIdentity::GetFXSize()) << c.mFactor;
    }
}

TEST_F(FXGUIIdentityScaled, ResizedRect_MatchesTheDesignArithmeticAndTheExamples)
{
    const struct
    {
        double mFactor;
        QRect mIn;
        QRect mOut;
    } examples[] = {
        {1.0, QRect(100, 50, 200, 40), QRect(100, 50, 200, 40)},
        {1.5, QRect(100, 50, 200, 40), QRect(150, 75, 300, 60)},
        {1.5, QRect(5, 3, 20, 20), QRect(7, 4, 30, 30)},
        // The whole design lands one pixel wider and taller than the panel.
        {1.5, QRect(0, 0, 790, 272), QRect(0, 0, 1186, 409)},
        {2.0, QRect(1, 1, 10, 10), QRect(2, 2, 20, 20)},
        {0.75, QRect(100, 50, 200, 40), QRect(74, 37, 150, 30)},
        {0.75, QRect(1, 1, 10, 10), QRect(1, 1, 7, 7)},
        {0.75, QRect(0, 0, 790, 272), QRect(0, 0, 592, 203)},
    };
    for (const auto& c : examples)
    {
        cScreenScaling::SetScalingFactor(c.mFactor);
        EXPECT_EQ(c.mOut, cFXGUIIdentity::GetResizedRect(c.mIn.x(), c.mIn.y(), c.mIn.width(), c.mIn.height()))
            << c.mFactor << " " << c.mIn.x() << "," << c.mIn.y();
    }
    for (double factor : {0.75, 1.0, 1.5, 2.0})
    {
        cScreenScaling::SetScalingFactor(factor);
        const int w = ReferenceLength(790, factor);
        const int h = ReferenceLength(272, factor);
        for (int x = 0; x <= 790; x += 13)
            for (int width : {0, 1, 7, 40, 790 - x})
            {
                // One sweep over x serves both axes: the modulo keeps the vertical start and
                // height between 0 and 271.
                int p = x, l = width, py = x % 272, ly = width % 272;
                ReferenceAxis(p, l, 790, w);
                ReferenceAxis(py, ly, 272, h);
                ASSERT_EQ(QRect(p, py, l, ly), cFXGUIIdentity::GetResizedRect(x, x % 272, width, width % 272))
                    << factor << " " << x << " " << width;
            }
    }
}

TEST(FXGUIIdentity, ValueLists_ExistBetweenInitAndCleanUp)
{
    // Cleaning up first makes the null checks hold whatever ran earlier in this process.
    cFXGUIIdentity::CleanUp();
    EXPECT_EQ(nullptr, cFXGUIIdentity::GetDynEQ4WidthRepresentedData());
    EXPECT_EQ(nullptr, cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData());
    EXPECT_EQ(nullptr, cFXGUIIdentity::GetMBCRatioRepresentedData());

    cFXGUIIdentity::Init();
    const sRepresentedData* width = cFXGUIIdentity::GetDynEQ4WidthRepresentedData();
    const sRepresentedData* shelf = cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData();
    const sRepresentedData* ratio = cFXGUIIdentity::GetMBCRatioRepresentedData();
    ASSERT_NE(nullptr, width);
    ASSERT_NE(nullptr, shelf);
    ASSERT_NE(nullptr, ratio);
    // A wrong count must stop the test here, because the loops below index up to 32 and 52.
    ASSERT_EQ(33, width->mCount);
    ASSERT_EQ(33, shelf->mCount);
    ASSERT_EQ(53, ratio->mCount);
    // Every entry: value i and its text; the shelf list reads "Shelf" first
    // and the width texts after it.
    const char* const widths[33] = {"2.25 oct", "2.1 oct",  "1.9 oct", "1.7 oct",  "1.5 oct", "1.4 oct", "1.27 oct",
                                    "1.2 oct",  "1.12 oct", "1.1 oct", "1.05 oct", "1 oct",   ".97 oct", ".94 oct",
                                    ".9 oct",   ".88 oct",  ".86 oct", ".8 oct",   ".78 oct", "3/4 oct", ".7 oct",
                                    "2/3 oct",  ".62 oct",  ".55 oct", ".45 oct",  ".38 oct", "1/3 oct", ".28 oct",
                                    "1/4 oct",  ".2 oct",   "1/6 oct", ".15 oct",  "1/9 oct"};
    const char* const ratios[53] = {
        "1 :1",    "1.02 :1", "1.05 :1", "1.07 :1", "1.1 :1",  "1.12 :1", "1.15 :1", "1.17 :1", "1.2 :1",
        "1.25 :1", "1.3 :1",  "1.35 :1", "1.4 :1",  "1.45 :1", "1.5 :1",  "1.55 :1", "1.6 :1",  "1.65 :1",
        "1.7 :1",  "1.75 :1", "1.8 :1",  "1.9 :1",  "2.0 :1",  "2.1 :1",  "2.2 :1",  "2.3 :1",  "2.4 :1",
        "2.5 :1",  "2.6 :1",  "2.8 :1",  "3.0 :1",  "3.2 :1",  "3.4 :1",  "3.6 :1",  "3.8 :1",  "4.0 :1",
        "4.2 :1",  "4.4 :1",  "4.6 :1",  "4.8 :1",  "5.0 :1",  "5.2 :1",  "5.5 :1",  "6 :1",    "6.5 :1",
        "7 :1",    "7.5 :1",  "8 :1",    "9 :1",    "10 :1",   "12 :1",   "16 :1",   "20 :1"};
    for (int i = 0; i < 33; ++i)
    {
        EXPECT_EQ(i, width->mValues[i]);
        EXPECT_EQ(i, shelf->mValues[i]);
        EXPECT_EQ(QString(widths[i]), width->mTexts[i]) << "width " << i;
        EXPECT_EQ(QString(i == 0 ? "Shelf" : widths[i]), shelf->mTexts[i]) << "shelf width " << i;
    }
    for (int i = 0; i < 53; ++i)
    {
        EXPECT_EQ(i, ratio->mValues[i]);
        EXPECT_EQ(QString(ratios[i]), ratio->mTexts[i]) << "ratio " << i;
    }

    // A restarted user interface initialises again after cleaning up.
    cFXGUIIdentity::CleanUp();
    EXPECT_EQ(nullptr, cFXGUIIdentity::GetMBCRatioRepresentedData());
    // The earlier pointers are not used again: each list is fetched anew after Init.
    cFXGUIIdentity::Init();
    ASSERT_NE(nullptr, cFXGUIIdentity::GetMBCRatioRepresentedData());
    EXPECT_EQ(QString("1 :1"), cFXGUIIdentity::GetMBCRatioRepresentedData()->mTexts[0]);
    cFXGUIIdentity::CleanUp();
}

TEST(FXGUIIdentity, MBCTypesAndSlopeNames)
{
    const struct
    {
        int mIndex;
        int mTimeControls;
        const char* mName;
    } types[] = {{0, 1, "Peak"},      {1, 1, "RMS"},        {2, 0, "Auto Punch"},
                 {3, 0, "Auto Opto"}, {4, 0, "Slow AutoF"}, {5, 0, "Fast AutoF"}};
    for (const auto& t : types)
    {
        const sMBCType type = cFXGUIIdentity::GetMBCType(UBYTE(t.mIndex));
        EXPECT_EQ(t.mIndex, type.mMBCType);
        EXPECT_EQ(t.mTimeControls, type.mTimeControlsActive);
        EXPECT_EQ(QString(t.mName), type.mMBCTypeName);
    }
    EXPECT_EQ(QString("Slope 6"), cFXGUIIdentity::GetMBCSlopeName(MBC_SLOPE_6));
    EXPECT_EQ(QString("Slope 18"), cFXGUIIdentity::GetMBCSlopeName(MBC_SLOPE_18));
    EXPECT_EQ(QString("Slope 24"), cFXGUIIdentity::GetMBCSlopeName(MBC_SLOPE_24));
    cTraceCapture trace;
    // Mode 3 has no name: the caller gets "Unknown" and the trace carries the number.
    EXPECT_EQ(QString("Unknown"), cFXGUIIdentity::GetMBCSlopeName(eMBCompSlopeMode(3)));
    EXPECT_TRUE(trace.Contains("Unhandled Mode: 3"));
}

TEST(FXGUIIdentity, ProgramAndTypeNames_AreCutToTheirRecords)
{
    EXPECT_EQ(QString("Sub Harmonic Synth"), cFXGUIIdentity::GetNameAsQString(IFX_SUB_HARMONIC_SYNTH_PROG));
    EXPECT_EQ(QString("Mute"), cFXGUIIdentity::GetNameAsQString(IFX_MUTE_PROG));
    for (int p = 0; p < IFX_NUM_PROG_TYPES; ++p)
        EXPECT_LE(cFXGUIIdentity::GetNameAsQString(eIFXDSPProgType(p)).size(), 19) << p;
    // Each of these 236 type values must give a text that is not empty.
    for (int t = 0; t <= 235; ++t)
    {
        const QString name = cFXGUIIdentity::GetParameterTypeNameAsQString(eIFXDSPParamType(t));
        EXPECT_LE(name.size(), 12) << t;
        EXPECT_FALSE(name.isEmpty()) << t;
    }
}
} // namespace FXGUIIdentityTest
