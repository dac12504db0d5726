/*
 * Checks the equaliser code at three levels: the raw biquad coefficients, the words the band
 * setters send to the DSP, and the preset tables. The FXEQRef helpers work out reference designs
 * on their own, and Compute undoes the scaling of the outputs so that both sides can be compared
 * or passed to cBiquadResponse. The fixture tests build a unit, change a band and read the result
 * through Writes(), which the expectations treat as the words sent since its last call. Order
 * matters there, because a leftover write would be counted in the next step.
 */
#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/EQ/cBiquadResponse.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "TestSupport/cTraceCapture.h"
#include "cFXDriverFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace FXEQRef
{
// The reference designs and the magnitude checks share this rate, so Nyquist is 24000 Hz
// throughout.
constexpr double cFs = 48000.0;
// The system's pi, which the designs are defined with.
constexpr double cPi = 3.141592654;

struct sCoeffs
{
    // Ordered b0, b1, b2, -a1, -a2, called c1 to c5 in the messages. The feedback terms carry
    // their minus sign already, so they are added and not subtracted.
    double c[5];
};

// The type's five outputs times its divisor: the section the DSP runs.
sCoeffs Compute(eFXBiquadType type, double gain, double f, double q, double divisor)
{
    // Zeroed first because EXPECT_TRUE does not stop the test: after a failed calculation the
    // comparisons still run, on defined values.
    sCoeffs r{};
    EXPECT_TRUE(
        cFXManagerNetObjectBase::CalculateFXPEQCoeffs(type, gain, f, q, r.c[0], r.c[1], r.c[2], r.c[3], r.c[4]));
    // A type with divisor 8 that returns 0.1 stands for a real coefficient of 0.8. Passing divisor
    // 1 keeps the scaled outputs, as the word comparisons need.
    for (double& c : r.c)
        c *= divisor;
    return r;
}

// Hands the values over in the same order and with the same signs, so the divisor must have been
// applied before this.
sBiquadSection Section(const sCoeffs& r)
{
    return {r.c[0], r.c[1], r.c[2], r.c[3], r.c[4]};
}

// The cookbook's bilinear low- and high-pass at Q, normalised to a0, as
// b0, b1, b2, -a1, -a2.
sCoeffs Cookbook(bool highPass, double f, double q)
{
    // At 12000 Hz w0 is a quarter turn and cw is about 0. With Q 0.7071 alpha is 0.7071 and a0 is
    // 1.7071, so the low-pass gives about 0.2929, 0.5858, 0.2929, 0, -0.1716.
    const double w0 = 2 * cPi * f / cFs;
    const double cw = std::cos(w0);
    const double alpha = std::sin(w0) / (2 * q);
    const double a0 = 1 + alpha;
    const double b0 = (highPass ? (1 + cw) : (1 - cw)) / 2;
    // The outer taps are equal and the middle one is twice their size, positive for the low-pass
    // and negative for the high-pass. That puts the double zero at Nyquist or at DC.
    const double b1 = highPass ? -(1 + cw) : (1 - cw);
    return {{b0 / a0, b1 / a0, b0 / a0, 2 * cw / a0, -(1 - alpha) / a0}};
}

// The bilinear one-pole prewarped at f.
sCoeffs OnePole(bool highPass, double f)
{
    // At 12000 Hz k is 1, so the low-pass becomes 0.5, 0.5 with no feedback and the high-pass 0.5,
    // -0.5.
    const double k = std::tan(cPi * f / cFs);
    const double b0 = highPass ? 1 / (1 + k) : k / (1 + k);
    // The second-order terms c3 and c5 must be zero, so the comparison also proves that a
    // first-order type leaves them empty.
    return {{b0, highPass ? -b0 : b0, 0, (1 - k) / (1 + k), 0}};
}

// A tolerance of 0 is allowed and demands equal values. The index in the message counts from 1, to
// match the names c1 to c5.
void ExpectCoeffs(const sCoeffs& actual, const sCoeffs& expected, double tolerance)
{
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(actual.c[i], expected.c[i], tolerance) << "c" << (i + 1);
}

// Turns a fraction into a 24-bit two's complement word, cutting towards zero. 0.5 gives 0x400000
// and -0.5 gives 0xC00000. There is no saturation: 1.0 would wrap to 0x800000, the most negative
// word, so the input must be at least -1 and below 1.
ULONG Word(double c)
{
    return ULONG(SLONG(std::trunc(c * 8388608.0))) & 0xFFFFFF;
}
}

TEST(FXReturnEQCoeffs, PassTypes_MatchTheCookbookBilinearDesigns)
{
    const double butterworth = 1 / std::sqrt(2.0);
    struct
    {
        eFXBiquadType mType;
        bool mHighPass;
        double mQ; // the band's Q (ignored by the Butterworth types)
        double mDesignQ;
        // Undoes the type's output scaling. A wrong value here shows up as all non-zero
        // coefficients being off by the same factor.
        double mDivisor;
    } const cases[] = {
        {eFXBiquadButterworthLPF, false, 3.0, butterworth, 8},
        {eFXBiquadButterworthHPF, true, 3.0, butterworth, 8},
        {eFXBiquadLPF, false, 0.83, 0.83, 8},
        {eFXBiquadLPFHeadroom2, false, 0.707, 0.707, 2},
        {eFXBiquadHPFHeadroom2, true, 0.5, 0.5, 2},
        {eFXBiquadLPFUnraisedHeadroom2, false, 4.0, 4.0, 2},
    };
    // All four frequencies lie above 40 Hz, below which some types no longer follow the requested
    // corner.
    for (const auto& c : cases)
        for (double f : {60.0, 1000.0, 12000.0, 22000.0})
        {
            SCOPED_TRACE(testing::Message() << "type " << c.mType << " at " << f);
            // The 6 dB gain must have no effect, since the reference takes none. The tolerance
            // grows with the divisor because Compute multiplies the rounding error by it too.
            FXEQRef::ExpectCoeffs(FXEQRef::Compute(c.mType, 6.0, f, c.mQ, c.mDivisor),
                                  FXEQRef::Cookbook(c.mHighPass, f, c.mDesignQ), 1e-10 * c.mDivisor);
        }
}

TEST(FXReturnEQCoeffs, FirstOrderTypes_MatchTheBilinearOnePole)
{
    struct
    {
        eFXBiquadType mType;
        bool mHighPass;
        double mDivisor;
    } const cases[] = {{eFXBiquadLPRC, false, 8},
                       {eFXBiquadHPRCHeadroom2, true, 2},
                       {eFXBiquadLPRCHeadroom2, false, 2},
                       {eFXBiquadHPRC, true, 8}};
    for (const auto& c : cases)
        for (double f : {300.0, 5000.0, 20000.0})
        {
            SCOPED_TRACE(testing::Message() << "type " << c.mType << " at " << f);
            // Gain and Q are passed only because the call needs them; a one-pole reference has
            // neither.
            FXEQRef::ExpectCoeffs(FXEQRef::Compute(c.mType, 0, f, 1, c.mDivisor), FXEQRef::OnePole(c.mHighPass, f),
                                  1e-10 * c.mDivisor);
        }
}

TEST(FXReturnEQCoeffs, Bells_FlatAtTheEndsAndTheirGainAtTheCentre)
{
    for (double gain : {-15.0, -3.0, 4.0, 15.0})
        for (double f : {80.0, 1000.0, 9000.0})
            for (double q : {0.38, 2.41, 9.0})
            {
                SCOPED_TRACE(testing::Message() << gain << " dB at " << f << " Q " << q);
                // The response is taken over a list of sections, so one bell is a list of one.
                const std::vector<sBiquadSection> bell = {
                    FXEQRef::Section(FXEQRef::Compute(eFXBiquadBell, gain, f, q, 8))};
                EXPECT_NEAR(cBiquadResponse::Magnitude(bell, 0, FXEQRef::cFs), 1.0, 1e-9);
                EXPECT_NEAR(cBiquadResponse::Magnitude(bell, FXEQRef::cFs / 2, FXEQRef::cFs), 1.0, 1e-9);
                // At its centre the bell has exactly the set gain as a linear factor: 4 dB is
                // about 1.585 and -3 dB about 0.708.
                EXPECT_NEAR(cBiquadResponse::Magnitude(bell, f, FXEQRef::cFs), std::pow(10.0, gain / 20), 1e-9);

                // Type 9 is that bell at 0 dB, whatever the gain, with divisor 2.
                const FXEQRef::sCoeffs flat = FXEQRef::Compute(eFXBiquadFlatHeadroom2, gain, f, q, 2);
                // The two types scale their outputs differently, 2 against 8, so they agree only
                // after each has been multiplied by its own divisor.
                FXEQRef::ExpectCoeffs(flat, FXEQRef::Compute(eFXBiquadBell, 0, f, q, 8), 1e-12);
                // For 9000 Hz the third point is 27000 Hz, past Nyquist. A sampled filter's
                // magnitude there mirrors 21000 Hz, so 1 is still the right answer.
                for (double at : {0.0, f, 3 * f, FXEQRef::cFs / 2})
                    EXPECT_NEAR(cBiquadResponse::Magnitude({FXEQRef::Section(flat)}, at, FXEQRef::cFs), 1.0, 1e-9)
                        << at;
            }
}

TEST(FXReturnEQCoeffs, Shelves_AsWritten_AndAllpassesOfUnitMagnitude)
{
    for (double gain : {-15.0, -6.0, 9.0})
    {
        // The gain in dB as a linear factor: -6 dB is about 0.501 and 9 dB about 2.818.
        const double a = std::pow(10.0, gain / 20);
        // Low shelf: its gain at DC, flat at Nyquist; high shelf the other way round.
        const std::vector<sBiquadSection> low = {FXEQRef::Section(FXEQRef::Compute(eFXBiquadLFShelf, gain, 500, 1, 8))};
        EXPECT_NEAR(cBiquadResponse::Magnitude(low, 0, FXEQRef::cFs), a, 1e-9) << gain;
        EXPECT_NEAR(cBiquadResponse::Magnitude(low, FXEQRef::cFs / 2, FXEQRef::cFs), 1.0, 1e-9) << gain;
        const std::vector<sBiquadSection> high = {
            FXEQRef::Section(FXEQRef::Compute(eFXBiquadHFShelf, gain, 5000, 1, 8))};
        EXPECT_NEAR(cBiquadResponse::Magnitude(high, 0, FXEQRef::cFs), 1.0, 1e-9) << gain;
        EXPECT_NEAR(cBiquadResponse::Magnitude(high, FXEQRef::cFs / 2, FXEQRef::cFs), a, 1e-9) << gain;
    }
    // The low shelf's written form: d = 2 pi f / tan(pi f T), poles and zeros at (2 pi)^2 f / (A + 1) and A times it.
    {
        const double a = std::pow(10.0, 6.0 / 20), f = 200.0;
        const double d = 2 * FXEQRef::cPi * f / std::tan(FXEQRef::cPi * f / FXEQRef::cFs);
        // e is the zero term and b the pole term. Their ratio e / b is A, which sets the shelf's
        // gain.
        const double e = a / (a + 1) * 2 * FXEQRef::cPi * f * 2 * FXEQRef::cPi,
                     b = 1 / (a + 1) * 2 * FXEQRef::cPi * f * 2 * FXEQRef::cPi;
        const double g = 1 / (d + b);
        // At DC the numerator sums to 2e and the denominator to 2b, which leaves A. At Nyquist
        // both come to 2d, which leaves 1.
        FXEQRef::ExpectCoeffs(FXEQRef::Compute(eFXBiquadLFShelf, 6.0, f, 1, 8),
                              {{(d + e) * g, (e - d) * g, 0, -(b - d) * g, 0}}, 1e-12);
    }

    for (eFXBiquadType type :
         {eFXBiquadAllpassBPFHeadroom2, eFXBiquadAllpassLPFHeadroom2, eFXBiquadAllpassHPFHeadroom2})
        for (double f : {100.0, 2000.0, 15000.0})
        {
            const std::vector<sBiquadSection> allpass = {FXEQRef::Section(FXEQRef::Compute(type, 0, f, 0.7, 2))};
            // The corner itself is among the points, since the phase turns there while the
            // magnitude must stay at 1.
            for (double at : {20.0, 500.0, f, 11000.0, 23000.0})
                EXPECT_NEAR(cBiquadResponse::Magnitude(allpass, at, FXEQRef::cFs), 1.0, 1e-9)
                    << "type " << type << " at " << f << ", " << at;
        }
}

TEST(FXReturnEQCoeffs, LowPassBelow40Hz_IsComputedAt40Hz_ExceptType12)
{
    // The tolerance is 0 because 20 Hz and 40 Hz must lead to the same result. The raised set does
    // not follow the low-pass and high-pass split: eFXBiquadHPRC is raised, while
    // eFXBiquadLPRCHeadroom2 keeps its corner.
    for (eFXBiquadType type :
         {eFXBiquadButterworthLPF, eFXBiquadLPRC, eFXBiquadLPF, eFXBiquadLPFHeadroom2, eFXBiquadHPRC})
        FXEQRef::ExpectCoeffs(FXEQRef::Compute(type, 0, 20, 0.9, 1), FXEQRef::Compute(type, 0, 40, 0.9, 1), 0);
    FXEQRef::ExpectCoeffs(FXEQRef::Compute(eFXBiquadLPFUnraisedHeadroom2, 0, 20, 0.9, 2),
                          FXEQRef::Cookbook(false, 20, 0.9), 2e-10);
    // The unraised types keep their corner.
    for (eFXBiquadType type : {eFXBiquadButterworthHPF, eFXBiquadHPFHeadroom2, eFXBiquadLPRCHeadroom2})
        EXPECT_NE(FXEQRef::Compute(type, 0, 20, 0.9, 1).c[0], FXEQRef::Compute(type, 0, 40, 0.9, 1).c[0]) << type;
}

TEST(FXReturnEQCoeffs, UnknownType_IsTracedAndComputesNothing)
{
    cTraceCapture capture;
    // Filled with 7 so that a write to the output would be noticed; zeros could be mistaken for a
    // cleared result. The check below looks at c[0].
    double c[5] = {7, 7, 7, 7, 7};
    // 17 is one above 16, the highest type number in the preset table at the end.
    EXPECT_FALSE(cFXManagerNetObjectBase::CalculateFXPEQCoeffs(static_cast<eFXBiquadType>(17), 0, 1000, 1, c[0], c[1],
                                                               c[2], c[3], c[4]));
    EXPECT_TRUE(capture.Contains("Unknown filter type!!"));
    EXPECT_EQ(c[0], 7);
}

class FXReturnEQTest : public cFXDriverFixture
{
protected:
    // Builds the unit and discards the words sent while building, so the next Writes() holds just
    // what the test caused. The object is fetched from mDriver after Build has run.
    cFXManagerNetObjectBase& Bands(UBYTE unit)
    {
        Build(unit);
        Writes();
        return *mDriver->GetNetObject();
    }
    // The band's settings as the refresh computes them.
    static FXEQRef::sCoeffs Expected(eFXBiquadType type, double gain, UWORD frequencyWord, UWORD qWord,
                                     double divisor = 1)
    {
        // The Q word has eight fraction bits: 0x100 is 1.0, 0x0B5 is about 0.707 and 0x269 about
        // 2.41.
        return FXEQRef::Compute(type, gain, UWORDToFreq(frequencyWord), qWord / 256.0, divisor);
    }
    // The six words of one refresh, in order. Vectors are compared element by element, so a
    // changed order fails as surely as a changed value.
    static std::vector<sFXDSPWord> Staging(const FXEQRef::sCoeffs& c, ULONG target)
    {
        std::vector<sFXDSPWord> words;
        // The coefficients go out backwards: c5 to 0xB01 and so on up to c1 at 0xB05.
        for (int i = 0; i < 5; ++i)
            words.push_back({'X', 0xB01 + ULONG(i), FXEQRef::Word(c.c[4 - i])});
        words.push_back({'X', 0xB00, target});
        return words;
    }
};

TEST_F(FXReturnEQTest, Refresh_StagesC5ToC1ThenHandsOverTheBandAddress)
{
    cFXManagerNetObjectBase& bands = Bands(3);
    bands.SetPEQType(3, eFXBiquadButterworthLPF);
    std::vector<sFXDSPWord> words = Writes();
    // Five coefficients and one address. This is an ASSERT because the lines below index the list.
    ASSERT_EQ(words.size(), 6u);
    // The odd unit's band 3 lies at 0x9B0 + 15.
    EXPECT_EQ(words[5], (sFXDSPWord{'X', 0xB00, 0x9BF}));
    // Words are the cookbook's coefficients / 8 x 2^23, truncated, within one LSB; -a2 is negative.
    const FXEQRef::sCoeffs reference = FXEQRef::Cookbook(false, UWORDToFreq(0x8F63), 1 / std::sqrt(2.0));
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(words[i].mAddress, 0xB01u + ULONG(i));
        // Moves bit 23 up to the sign bit of a 32-bit value and shifts back, which copies the sign
        // down: 0xC00000 becomes -4194304.
        const SLONG word = SLONG(words[i].mWord << 8) >> 8;
        // Cutting can turn a tiny rounding difference into a whole step: 5.0000001 gives 5 and
        // 4.9999999 gives 4.
        EXPECT_NEAR(double(word), std::trunc(reference.c[4 - i] / 8 * 8388608.0), 1.0) << "c" << (5 - i);
    }
    // The first word is c5, which is -a2. Alpha is below 1 for this design, so the value is
    // negative and bit 23 must be set.
    EXPECT_NE(words[0].mWord & 0x800000, 0u);
    EXPECT_LT(words[0].mWord, 0x1000000u);

    // Even unit: band n at 0x920 + 5n.
    cFXManagerNetObjectBase& even = Bands(0);
    // Only the frequency is set, so the expected words also pin the other starting values of a
    // band: a bell at 0 dB with Q word 0x269.
    even.SetPEQFreq(11, 0xA162);
    EXPECT_EQ(Writes(), Staging(Expected(eFXBiquadBell, 0, 0xA162, 0x269), 0x920 + 55));
}

TEST_F(FXReturnEQTest, Setters_StoreOneFieldAndRefresh_Band12IsTraced)
{
    cFXManagerNetObjectBase& bands = Bands(2);
    bands.SetPEQGain(0, 0x8600);
    bands.SetPEQQ(0, 0x100);
    bands.SetPEQFreq(0, 0x5396);
    EXPECT_EQ(bands.GetPEQGain(0), 0x8600);
    EXPECT_EQ(bands.GetPEQQ(0), 0x100);
    EXPECT_EQ(bands.GetPEQFreq(0), 0x5396);
    std::vector<sFXDSPWord> words = Writes();
    // Each setter refreshes the whole band: three calls of six words.
    ASSERT_EQ(words.size(), 18u);
    // The last six words are the first to hold all three new fields. Gain word 0x8600 is 6 dB,
    // being 0x600 / 256 above 0x8000.
    const std::vector<sFXDSPWord> last(words.begin() + 12, words.end());
    EXPECT_EQ(last, Staging(Expected(eFXBiquadBell, 6, 0x5396, 0x100), 0x920));

    cTraceCapture capture;
    // Bands run from 0 to 11, so 12 is the first bad index. Each setter must name its own field in
    // the trace and send nothing.
    bands.SetPEQGain(12, 0x8100);
    bands.SetPEQFreq(12, 0x8100);
    bands.SetPEQQ(12, 0x100);
    bands.SetPEQType(200, eFXBiquadHPRC);
    EXPECT_TRUE(capture.Contains("PEQ (Gain) Band 12 out of range"));
    EXPECT_TRUE(capture.Contains("PEQ (Freq) Band 12 out of range"));
    EXPECT_TRUE(capture.Contains("PEQ (Q) Band 12 out of range"));
    EXPECT_TRUE(capture.Contains("PEQ (Type) Band 200 out of range"));
    EXPECT_TRUE(Writes().empty());

    // A fresh capture, so that the messages already seen above cannot satisfy the checks below.
    cTraceCapture again;
    // Thirteen entries keep index 12 inside the table, so the range check being tested is the
    // band's and not the array's.
    const sPEQValues table[13] = {};
    bands.ConfigureOnePEQ(table, 12);
    for (const char* field : {"Gain", "Freq", "Q", "Type"})
        EXPECT_TRUE(again.Contains(std::string("PEQ (") + field + ") Band 12 out of range")) << field;
    EXPECT_TRUE(Writes().empty());
    // Band 11 is the last valid one and would be the nearest to suffer from an index forced into
    // range.
    EXPECT_EQ(bands.GetPEQGain(11), 0x8000);
}

TEST_F(FXReturnEQTest, Gain_IsComputedWithin15dB)
{
    cFXManagerNetObjectBase& bands = Bands(1);
    struct
    {
        // Gain words are 0x8000 plus 256 per dB. 0x9400 asks for 20 dB and is computed at 15; word
        // 0 means -128 dB and is computed at -15.
        UWORD mWord;
        double mComputedAt;
    } const cases[] = {
        {0x8000 + 20 * 256, 15}, {0x8000 + 15 * 256, 15}, {0x8000 - 7 * 256, -7}, {0, -15}, {0x8000 - 40 * 256, -15}};
    for (const auto& c : cases)
    {
        bands.SetPEQGain(4, c.mWord);
        EXPECT_EQ(Writes(), Staging(Expected(eFXBiquadBell, c.mComputedAt, 0x8F63, 0x269), 0x9B0 + 20))
            << std::hex << c.mWord;
    }
}

TEST_F(FXReturnEQTest, UnknownType_WritesNothing)
{
    cFXManagerNetObjectBase& bands = Bands(0);
    cTraceCapture capture;
    // The type is stored even though nothing can be computed from it. The refresh then stops
    // before staging, so no half-filled set of words goes out.
    bands.SetPEQType(5, static_cast<eFXBiquadType>(17));
    EXPECT_EQ(bands.GetPEQType(5), static_cast<eFXBiquadType>(17));
    EXPECT_TRUE(capture.Contains("Unknown filter type!!"));
    EXPECT_TRUE(Writes().empty());
}

TEST_F(FXReturnEQTest, ZeroQ_SaturatesInsteadOfWritingUndefinedWords)
{
    cFXManagerNetObjectBase& bands = Bands(0);
    cTraceCapture capture;
    // A Q of zero has no finite design, as the division in Cookbook shows. The refresh must still
    // send its six words, each within 24 bits, and trace the problem.
    bands.SetPEQQ(0, 0);
    const std::vector<sFXDSPWord> words = Writes();
    ASSERT_EQ(words.size(), 6u);
    EXPECT_TRUE(capture.Contains("coefficient"));
    for (const sFXDSPWord& w : words)
        EXPECT_LT(w.mWord, 0x1000000u);
}

TEST_F(FXReturnEQTest, ProgramPresets_SetTheirBandsFieldByField)
{
    cFXManagerNetObjectBase& bands = Bands(0);
    // Echo: seven bands and a flat eighth, each field refreshed.
    bands.ConfigurePEQsForDSPConfig(31);
    // Eight bands, four fields, six words each: 192. Setting a field refreshes its band at once,
    // so the intermediate states are sent as well.
    EXPECT_EQ(Writes().size(), 8u * 4u * 6u);
    struct
    {
        UBYTE mBand;
        UWORD mGain, mFrequency, mQ;
        eFXBiquadType mType;
    } const echo[] = {{0, 0x8000, 0xB92E, 0x100, eFXBiquadHFShelf},
                      {2, 0x8000, 0x701E, 0x100, eFXBiquadHPRC},
                      {3, 0x8000, 0x29CB, 0x100, eFXBiquadLPRC},
                      {6, 0x8400, 0x6597, 0x028, eFXBiquadBell},
                      {7, 0x8000, 0x8F63, 0x100, eFXBiquadBell}};
    for (const auto& b : echo)
    {
        EXPECT_EQ(bands.GetPEQGain(b.mBand), b.mGain) << int(b.mBand);
        EXPECT_EQ(bands.GetPEQFreq(b.mBand), b.mFrequency) << int(b.mBand);
        EXPECT_EQ(bands.GetPEQQ(b.mBand), b.mQ) << int(b.mBand);
        EXPECT_EQ(bands.GetPEQType(b.mBand), b.mType) << int(b.mBand);
    }

    // The gated programs set bands 0 and 1 only.
    bands.SetPEQGain(2, 0x8100);
    // Drops the refresh caused by marking band 2, which would otherwise add six words to the count
    // below.
    Writes();
    bands.ConfigurePEQsForDSPConfig(9);
    EXPECT_EQ(Writes().size(), 2u * 4u * 6u);
    EXPECT_EQ(bands.GetPEQType(0), eFXBiquadButterworthHPF);
    EXPECT_EQ(bands.GetPEQFreq(0), 0x29CB);
    EXPECT_EQ(bands.GetPEQType(1), eFXBiquadButterworthLPF);
    EXPECT_EQ(bands.GetPEQFreq(1), 0xDFA7);
    // The 1 dB mark set beforehand is still there, which proves that band 2 was left alone and not
    // reset to flat.
    EXPECT_EQ(bands.GetPEQGain(2), 0x8100);

    // Configurations without a preset leave the bands alone.
    for (UBYTE configuration : {0, 1, 6, 11, 14, 21, 25, 33})
    {
        // A null result means there is no eight-band preset. It differs from configuration 4 in
        // the table below, whose preset exists but is flat in every band.
        EXPECT_EQ(cFXManagerNetObjectBase::GetEightBandPreset(configuration), nullptr) << int(configuration);
        bands.ConfigurePEQsForDSPConfig(configuration);
    }
    EXPECT_TRUE(Writes().empty());

    // Shared presets and the rotary speaker's gains.
    EXPECT_EQ(cFXManagerNetObjectBase::GetEightBandPreset(12), cFXManagerNetObjectBase::GetEightBandPreset(13));
    EXPECT_EQ(cFXManagerNetObjectBase::GetEightBandPreset(28), cFXManagerNetObjectBase::GetEightBandPreset(29));
    EXPECT_EQ(cFXManagerNetObjectBase::GetEightBandPreset(18), cFXManagerNetObjectBase::GetEightBandPreset(30));
    const sPEQValues* rotary = cFXManagerNetObjectBase::GetEightBandPreset(20);
    ASSERT_NE(rotary, nullptr);
    // 0x7100 lies 0xF00 below 0x8000, which is -15 dB, the lowest gain that is computed.
    EXPECT_EQ(rotary[0].mGain, 0x7100);
    EXPECT_EQ(rotary[3].mQ, 0x919);
    EXPECT_EQ(rotary[7].mType, eFXBiquadLPFHeadroom2);
}

// Every eight-band preset band by band; a band a preset does not list is flat.
TEST_F(FXReturnEQTest, EightBandPresets_EveryConfigurationsBands)
{
    // The type is kept as a plain number, so the table also pins the enum's values: 2 is
    // eFXBiquadHFShelf, 5 is eFXBiquadLPRC and 16 is eFXBiquadHPRC.
    struct sBand
    {
        int mBand;
        UWORD mGain, mFrequency, mQ;
        int mType;
    };
    // The gain word for 0 dB.
    const UWORD g = 0x8000;
    const std::vector<sBand> delay = {{0, g, 0x29CB, 0x100, 4}, {1, g, 0xDFA7, 0x100, 3}, {2, g, 0xCFEA, 0x100, 2}};
    const std::vector<sBand> tape = {
        {0, g, 0x29CB, 0x100, 4}, {1, g, 0xDFA7, 0x100, 3}, {2, g, 0xCFEA, 0x100, 2}, {3, g, 0x29CB, 0x100, 1}};
    const std::vector<sBand> pitch = {
        {0, g, 0x821E, 0x0B5, 7}, {1, g, 0x821E, 0x0B5, 7}, {2, g, 0x821E, 0x0B5, 7}, {3, g, 0x821E, 0x0B5, 7}};
    const struct
    {
        int mConfiguration;
        std::vector<sBand> mBands;
    } presets[] = {
        {2,
         {{0, g, 0x8F63, 0x100, 1},
          {1, g, 0x8F63, 0x200, 0},
          {2, g, 0x8F63, 0x100, 2},
          {3, g, 0x8F63, 0x100, 5},
          {4, g, 0x8F63, 0x100, 4}}},
        {3, {{0, g, 0xDFA7, 0x100, 3}, {1, g, 0x29CB, 0x100, 4}, {2, g, 0xDFA7, 0x100, 3}, {3, g, 0xCFEA, 0x100, 2}}},
        {4, {}},
        {5,
         {{0, g, 0x29CB, 0x100, 4},
          {1, g, 0xDFA7, 0x100, 3},
          {2, g, 0xCDA7, 0x0D4, 6},
          {3, g, 0xCFEA, 0x100, 2},
          {4, g, 0xD1FE, 0x0D4, 6}}},
        {7,
         {{0, 0x8300, 0x4DCB, 0x300, 0},
          {1, g, 0x3D10, 0x100, 4},
          {2, g, 0x5853, 0x100, 3},
          {3, g, 0x29CB, 0x100, 4},
          {4, g, 0x3BCB, 0x100, 3},
          {5, g, 0x3A76, 0x100, 4},
          {6, g, 0x4797, 0x100, 3}}},
        {10, {{0, g, 0xC562, 0x0B5, 7}, {1, g, 0x29CB, 0x0B5, 8}, {2, g, 0xA162, 0x080, 7}}},
        {12, pitch},
        {13, pitch},
        {18, delay},
        {19, {{0, g, 0x8F63, 0x0B5, 7}, {1, g, 0xCFEA, 0x0B5, 7}, {2, g, 0x8F63, 0x0B5, 7}, {3, g, 0xCFEA, 0x0B5, 7}}},
        {20,
         {{0, 0x7100, 0xB92E, 0x100, 2},
          {1, 0x8300, 0xB92E, 0x154, 0},
          {2, 0x8600, 0xC562, 0x154, 0},
          {3, 0x7100, 0xC1EB, 0x919, 0},
          {4, 0x8600, 0x5853, 0x919, 0},
          {5, g, 0xB92E, 0x100, 7},
          {6, g, 0x8997, 0x080, 8},
          {7, g, 0x8997, 0x080, 7}}},
        {28, tape},
        {29, tape},
        {30, delay},
        {31,
         {{0, g, 0xB92E, 0x100, 2},
          {1, g, 0x7D62, 0x100, 1},
          {2, g, 0x701E, 0x100, 16},
          {3, g, 0x29CB, 0x100, 5},
          {4, 0x8400, 0x4DCB, 0x061, 0},
          {5, 0x7D00, 0xA162, 0x100, 0},
          {6, 0x8400, 0x6597, 0x028, 0}}},
        {32,
         {{0, g, 0x5396, 0x0C0, 0},
          {1, g, 0x5396, 0x0C0, 0},
          {2, g, 0x4A54, 0x100, 4},
          {3, g, 0x4A54, 0x100, 4},
          {4, g, 0xD3EB, 0x100, 3},
          {5, g, 0xD3EB, 0x100, 3}}},
    };
    for (const auto& preset : presets)
    {
        SCOPED_TRACE(preset.mConfiguration);
        const sPEQValues* bands = cFXManagerNetObjectBase::GetEightBandPreset(UBYTE(preset.mConfiguration));
        // Stops here on a null preset, since the loop below reads eight entries from it.
        ASSERT_NE(bands, nullptr);
        for (int band = 0; band < 8; ++band)
        {
            SCOPED_TRACE(band);
            // Flat means a bell at 0 dB with Q 1.0. This Q word, 0x100, is not the 0x269 of a
            // newly built band.
            sBand expected = {band, g, 0x8F63, 0x100, 0};
            // A listed band replaces the flat default as a whole. If a preset listed a band twice,
            // the later entry would win.
            for (const sBand& listed : preset.mBands)
                if (listed.mBand == band)
                    expected = listed;
            EXPECT_EQ(bands[band].mGain, expected.mGain);
            EXPECT_EQ(bands[band].mFrequency, expected.mFrequency);
            EXPECT_EQ(bands[band].mQ, expected.mQ);
            EXPECT_EQ(int(bands[band].mType), expected.mType);
        }
    }
}
