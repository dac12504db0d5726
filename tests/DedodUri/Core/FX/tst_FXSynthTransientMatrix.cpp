/*
 * Checks, word by word, what three effect families write to the DSP: the sub-harmonic synth, the
 * transient designer and the speaker matrix. A test either calls a driver routine on a unit made
 * by Build, or loads a program with Recall and alters one parameter with Change, and then compares
 * the logged writes, in order, with a cExpectedFXWrites list. Settings that end in the return EQ
 * are read back from the net object's PEQ bands instead. Some case tables build on one another,
 * because a loaded unit keeps its parameters from one change to the next.
 */
#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "cFXFamilyFixture.h"

#include <gtest/gtest.h>

#include <vector>

// The common base of these tests, and of FXSpeakerMatrixTest further down. It adds one filter for
// the log of a load and one conversion from float to DSP word.
class FXSynthTransientMatrixTest : public cFXFamilyFixture
{
protected:
    // What a load wrote from its configuration on (the return mute, the
    // cleaned ramp words and the code come before it), without the unmute.
    std::vector<sFXDSPWord> FromConfiguration(const std::vector<sFXDSPWord>& words) const
    {
        // The scan runs to the end and keeps the last write of the init word, so an earlier one
        // does not count. If there is none, first stays at end() and the result is empty, which
        // then differs from the expected words instead of matching by chance.
        auto first = words.end();
        for (auto w = words.begin(); w != words.end(); ++w)
            if (w->mMemory == 'X' && w->mAddress == mDriver->GetProgramInitWord())
                first = w;
        // The memory letter is compared as well as the address, so an X write with the same
        // address number as the return mute word is kept.
        std::vector<sFXDSPWord> from;
        for (; first != words.end(); ++first)
            if (first->mMemory != 'Y' || first->mAddress != mDriver->GetReturnMuteWord())
                from.push_back(*first);
        return from;
    }
    // A 24-bit fraction of a value, as the transient designer writes it.
    static ULONG Fraction(float v) { return ULONG(SLONG(v * 8388608.0f)); }
};

// ---------------------------------------------------------------------------
// Sub-harmonic synth.

TEST_F(FXSynthTransientMatrixTest, SubHarmonic_ConstIni_ForAnEvenAndAnOddUnit)
{
    // One even and one odd unit are enough here, since the addresses are asked from the driver:
    // the same values must appear wherever the unit lies in memory.
    for (UBYTE unit : {UBYTE(0), UBYTE(3)})
    {
        SCOPED_TRACE(int(unit));
        cFXManagerDriver& d = Build(unit);
        // Takes the log of Build and drops it, so that the comparison below sees only what the
        // ConstIni routine writes.
        Writes();
        cExpectedFXWrites e = ConfigurationHead(d, {0, 0, d.GetMemArea(4), d.GetMemArea(5), 0, 0});
        e.Block('Y', d.GetYParamBlock(), {0, 0, 0, 0}).Block('Y', d.GetRampBlock(), {0x800000, 0xC50000, 0, 0});
        d.SubHarmonicSynthConstIni();
        EXPECT_EQ(Writes(), e.mWords);
    }
}

TEST_F(FXSynthTransientMatrixTest, SubHarmonic_EdgeCases_LevelsPhaseAndBand5)
{
    // mFirst and mSecond are level steps from 1 (off) to 20 (0 dB). The last four fields are the
    // results: ramp words 0, 2 and 3, and the frequency word of PEQ band 5.
    struct sCase
    {
        const char* mName;
        int mFirst;
        int mSecond;
        int mPhase;
        ULONG mPhaseWord;
        ULONG mFirstWord;
        ULONG mSecondWord;
        UWORD mBand5;
    };
    // CoeffOf is given a level in 1/256 dB: -12800 is -50 dB. The steps are not evenly spaced: 19
    // is -1 dB, 17 is -4 dB, 16 is -6 dB, 8 is -22 dB and 2 is -50 dB. Step 1 is no level but off,
    // with coefficient 0. In the phase 1 row the first level's word is 0 although its step asks
    // for 0 dB, because phase 1 takes that level out.
    const sCase cases[] = {
        {"phase 1 with both levels at 0 dB", 20, 20, 1, 0x7FFFFF, 0, 0x7FFFFF, 0x4A54},
        {"phase 0 with the first level off", 1, 20, 0, 0x800000, 0, 0x7FFFFF, 0x3A76},
        {"phase 0 at -50 dB and -1 dB", 2, 19, 0, 0x800000, CoeffOf(-12800), CoeffOf(-256), 0x3A76},
        {"phase 0 at -22 dB and -6 dB", 8, 16, 0, 0x800000, CoeffOf(-5632), CoeffOf(-1536), 0x3A76},
    };
    MakeUnit();
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Emptying the rack between the rounds makes the next Recall load the program afresh, so
        // that its log holds the configuration that FromConfiguration looks for.
        Recall(IFX_EMPTY_RACK_PROG, {});
        const std::vector<sFXDSPWord> words =
            Recall(IFX_SUB_HARMONIC_SYNTH_PROG,
                   {{IFX_SUB_HARM_LEVEL_PARAM, IFX_SUB_HARM_INFRA_LEVEL_SPARAM, StepWord(c.mFirst)},
                    {IFX_SUB_HARM_LEVEL_PARAM, IFX_SUB_HARM_SUB_LEVEL_SPARAM, StepWord(c.mSecond)},
                    {IFX_SUB_HARM_PHASE_PARAM, IFX_NO_SPARAM, StepWord(c.mPhase)}});
        // The configuration, then one pass of the routine for all three words.
        cExpectedFXWrites e;
        // Ramp words 0, 2 and 3 are written twice, first with the presets and then with values
        // from the parameters. Word 1, 0xC50000, comes from the configuration alone.
        e.Block('Y', P(0), {0, 0, 0, 0})
            .Block('Y', R(0), {0x800000, 0xC50000, 0, 0})
            .Block('Y', R(0), {c.mPhaseWord})
            .Block('Y', R(2), {c.mFirstWord, c.mSecondWord});
        EXPECT_EQ(YWrites(FromConfiguration(words)), e.mWords);
        // Band 5 follows the phase and not the levels: 0x4A54 for phase 1, 0x3A76 for phase 0.
        EXPECT_EQ(mNet->GetPEQFreq(5), c.mBand5);
    }

    // Back from phase 1 to 0, the first level's coefficient returns in the same call.
    Recall(IFX_SUB_HARMONIC_SYNTH_PROG, {{IFX_SUB_HARM_LEVEL_PARAM, IFX_SUB_HARM_INFRA_LEVEL_SPARAM, StepWord(17)},
                                         {IFX_SUB_HARM_LEVEL_PARAM, IFX_SUB_HARM_SUB_LEVEL_SPARAM, StepWord(20)},
                                         {IFX_SUB_HARM_PHASE_PARAM, IFX_NO_SPARAM, StepWord(1)}});
    // A change of the phase alone sends both levels again. Step 17 brings back -1024, which is -4
    // dB, where phase 1 had put 0, and the second level is repeated with its old value.
    cExpectedFXWrites back;
    back.Block('Y', R(0), {0x800000}).Block('Y', R(2), {CoeffOf(-1024), 0x7FFFFF});
    EXPECT_EQ(YWrites(Change(IFX_SUB_HARMONIC_SYNTH_PROG, IFX_SUB_HARM_PHASE_PARAM, IFX_NO_SPARAM, StepWord(0))),
              back.mWords);
    EXPECT_EQ(mNet->GetPEQFreq(5), 0x3A76);
}

// Both parameters act through PEQ bands, the harmonic frequency in band 6 and the bell gain in
// band 0, so neither may cause a write to Y memory. Band 5 must keep the frequency that phase 0
// gave it.
TEST_F(FXSynthTransientMatrixTest, SubHarmonic_BellAndHarmonicFrequency_OnlyMoveTheirBands)
{
    MakeUnit();
    Recall(IFX_SUB_HARMONIC_SYNTH_PROG, {});
    EXPECT_TRUE(
        YWrites(Change(IFX_SUB_HARMONIC_SYNTH_PROG, IFX_SUB_HARM_HARMONIC_FREQ_PARAM, IFX_NO_SPARAM, 0x5000)).empty());
    EXPECT_EQ(mNet->GetPEQFreq(6), 0x5000);
    EXPECT_TRUE(
        YWrites(Change(IFX_SUB_HARMONIC_SYNTH_PROG, IFX_SUB_HARM_IP_BELL_GAIN_PARAM, IFX_NO_SPARAM, StepWord(6)))
            .empty());
    // Step 6 stands for 6 dB, and a GAIN has 256 units per dB, so 1536 is what goes through
    // GainToUWORD.
    EXPECT_EQ(mNet->GetPEQGain(0), GainToUWORD(GAIN(6 * 256)));
    EXPECT_EQ(mNet->GetPEQFreq(5), 0x3A76);
}

TEST_F(FXSynthTransientMatrixTest, SubHarmonic_StepsBeyondTheirRange_AreTraced)
{
    cTraceCapture trace;
    // Too low a step gives the table's first entry, 0; too high a step is held at 20, so 21 gives
    // full level.
    EXPECT_EQ(cFXManagerDriver::GetSubHarmonicLevelCoeff(0), 0);
    EXPECT_EQ(ULONG(cFXManagerDriver::GetSubHarmonicLevelCoeff(21)), cUnityWord);
    EXPECT_TRUE(trace.Contains("SubHarmLev step 21 outside 1 to 20: step 20 used"));

    // Without an "FX Manager" every word reads 0, a step far below any range:
    // the levels take the table's first entry, the phase is refused and
    // leaves R+0 and band 5 alone.
    cFXManagerDriver& d = Build(0);
    Writes();
    d.SubHarmonicLevelsPhaseType();
    cExpectedFXWrites e;
    e.Block('Y', d.GetRampBlock() + 2, {0, 0});
    // The 0xFFFFF800 in the trace is the step -2048 printed as an unsigned 32-bit number.
    EXPECT_EQ(Writes(), e.mWords);
    EXPECT_TRUE(trace.Contains("phase type not selectable type 0xFFFFF800"));
    EXPECT_EQ(NetObject().GetPEQFreq(5), cFXManagerNetObjectBase::cPEQStartFrequency);
}

// ---------------------------------------------------------------------------
// Transient designer.

TEST_F(FXSynthTransientMatrixTest, Transient_ConstIni_ForAnEvenAndAnOddUnit)
{
    // Sixteen parameter words for one channel. Both channels start with the same values, the
    // second one 16 words further on. Negative fractions are sign-extended to 32 bits: 0xFFFD4FE0
    // is -176160, or about -0.021 when divided by 2^23.
    const std::initializer_list<ULONG> parameters = {0,          215633, 8733,       1577592,   8733,   42370,
                                                     0xFFFD4FE0, 17456,  0xFFFD4FE0, 17456,     172954, 2912,
                                                     29076,      291,    0xFFFDFCBA, cUnityWord};
    // The 22 ramp words of one channel. They are only starting values: a pass of the parameter
    // routine overwrites all 22 of them, but just words 0, 10, 13 and 15 of the channel's
    // parameter words.
    const std::initializer_list<ULONG> ramp = {1140850,  245953,   8329887, 172973,  419430,   86927,   5823,  7012876,
                                               0x100000, 1140850,  245953,  8329887, 172973,   419430,  86927, 5823,
                                               7012876,  0x100000, 1870659, 529285,  0x100000, 0x100000};
    for (UBYTE unit : {UBYTE(0), UBYTE(3)})
    {
        SCOPED_TRACE(int(unit));
        cFXManagerDriver& d = Build(unit);
        Writes();
        cExpectedFXWrites e = ConfigurationHead(d, {d.GetMemArea(3), d.GetMemArea(2), 0, 0, 0, 0, 0, 0, 0, 0, 0});
        e.Block('Y', d.GetYParamBlock(), parameters)
            .Block('Y', d.GetYParamBlock() + 16, parameters)
            .Block('Y', d.GetRampBlock(), ramp)
            .Block('Y', d.GetRampBlock() + 22, ramp);
        d.TransientDesignerConstIni();
        EXPECT_EQ(Writes(), e.mWords);
    }
}

namespace FXTransientTest
{
// The 22 ramp words of a channel with the given parts.
struct sChannelWords
{
    // Words 7 and 8 of the channel; the flag after them picks the cut or the boost set for words 0
    // to 6. The sustain fields do the same for the second group of nine, words 9 to 17.
    ULONG mAttack7;
    ULONG mAttack8;
    bool mAttackCut;
    ULONG mSustain7;
    ULONG mSustain8;
    bool mSustainCut;
    // The last four fields become words 18 to 21, in the order in which they stand here.
    ULONG mSustainGain;
    ULONG mSustainBase;
    ULONG mInput;
    ULONG mOutput;
};
// s0 to s6 of the cut and of the boost set.
constexpr ULONG cCutSet[7] = {1140850, 245953, 8329887, 172973, 154350, 86927, 3494};
// Attack and sustain share the two sets, but with opposite signs: a negative attack step takes the
// cut set, while a negative sustain step takes the boost set.
constexpr ULONG cBoostSet[7] = {161514, 16466, 788529, 60045, 419430, 562775, 29076};
void AddSet(cExpectedFXWrites& e, ULONG address, bool cut)
{
    // Pushes seven words to consecutive Y addresses; the caller's address is a copy and does not
    // move on.
    for (ULONG w : cut ? cCutSet : cBoostSet)
        e.mWords.push_back({'Y', address++, w});
}
void AddChannel(cExpectedFXWrites& e, ULONG address, const sChannelWords& c)
{
    // A channel is 7 + 2 attack words, 7 + 2 sustain words and 4 gain words, 22 in all. This is
    // why the second channel starts at R(22).
    AddSet(e, address, c.mAttackCut);
    e.Block('Y', address + 7, {c.mAttack7, c.mAttack8});
    AddSet(e, address + 9, c.mSustainCut);
    e.Block('Y', address + 16, {c.mSustain7, c.mSustain8, c.mSustainGain, c.mSustainBase, c.mInput, c.mOutput});
}
// Every word at its minimum: -15 dB in and out, the deepest cuts.
constexpr sChannelWords cMinimum = {0xFFEF4A5A, 941211,     true,   701086, 0x100000,
                                    false,      0xFFFE6B68, 467272, 187797, 187797};
}

// The component routines are static, so no unit is built. The words are compared to the last bit,
// and rounding counts: word s8 of a cut is 941211 for the attack but 941210 for the sustain. A
// change of the arithmetic to double precision, or of the order of its operations, can show up
// here.
TEST_F(FXSynthTransientMatrixTest, Transient_ComponentRoutines_GoldenWordsInSinglePrecision)
{
    // Pre/post gain: linear in amplitude, 0.125 for 0 dB.
    const std::vector<std::pair<short, ULONG>> gains = {{-15, 187797}, {-14, 241612}, {-1, 941211},
                                                        {0, 0x100000}, {1, 1370139},  {15, 5872025}};
    // The gain is linear in the step, in two pieces. Upwards it goes from 0.125 at step 0 to 0.7
    // at step 15, so step 1 is 0.125 + 0.575 / 15 = 0.16333, which times 2^23 is 1370139.
    // Downwards the span from step -1 to step -15 is cut in 14 parts: (941211 - 187797) / 14 =
    // 53815, and 187797 + 53815 = 241612 for step -14.
    for (const auto& g : gains)
    {
        short step = g.first;
        float gain = 0;
        cFXManagerDriver::TransientDesignerPrePostGain(step, gain);
        // Fraction cuts off toward zero and does not round, so 0.7 is expected as 5872025 and not
        // as 5872026. It goes through SLONG because converting a negative float straight to an
        // unsigned type is undefined in C++.
        EXPECT_EQ(Fraction(gain), g.second) << "gain step " << g.first;
    }

    // Attack and sustain sets: s7 and s8 by step; s0 to s6 are the cut or the boost set.
    struct sSetCase
    {
        bool mSustain;
        short mStep;
        bool mCut;
        ULONG mS7;
        ULONG mS8;
    };
    // For the attack, s7 carries the amount. Boosts are the step times 233694.2, so 15 gives
    // 3505413. Cuts count from step -1, which gives 0; step -2 gives -78219 and step -15 about 14
    // times that, -1095078. For the sustain, s7 depends on the sign alone, and the amount sits in
    // the sustain gain tested further down.
    const sSetCase sets[] = {
        {false, -15, true, 0xFFEF4A5A, 941211}, {false, -2, true, 0xFFFECE75, 941211},
        {false, -1, true, 0, 941211},           {false, 0, false, 0, 0x100000},
        {false, 1, false, 233694, 0x100000},    {false, 15, false, 3505413, 0x100000},
        {true, -24, false, 701086, 0x100000},   {true, -1, false, 701086, 0x100000},
        {true, 0, false, 0, 0x100000},          {true, 1, true, 0xFFF54214, 941210},
        {true, 24, true, 0xFFF54214, 941210},
    };
    for (const sSetCase& c : sets)
    {
        SCOPED_TRACE(testing::Message() << (c.mSustain ? "sustain " : "attack ") << c.mStep);
        // Cleared for each case, so that a coefficient the routine leaves out reads 0 and fails
        // against the nonzero words of the sets.
        float s[9] = {};
        short step = c.mStep;
        if (c.mSustain)
            cFXManagerDriver::TransientDesignerHandleSustainAttackSignal(step, s);
        else
            cFXManagerDriver::TransientDesignerAttackGain(step, s);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(Fraction(s[i]), c.mCut ? FXTransientTest::cCutSet[i] : FXTransientTest::cBoostSet[i]) << "s" << i;
        EXPECT_EQ(Fraction(s[7]), c.mS7);
        EXPECT_EQ(Fraction(s[8]), c.mS8);
    }

    // Sustain gain and base.
    const std::vector<std::vector<ULONG>> sustain = {{ULONG(-24), 0xFFFE6B68, 467272},
                                                     {ULONG(-2), 0xFFFFEE69, 467272},
                                                     {ULONG(-1), 0, 467272},
                                                     {0, 0, 524288},
                                                     {1, 78167, 524288},
                                                     {24, 1876030, 524288}};
    // Upwards the gain is the step times about 78167.9, so 24 gives 1876030. Downwards it counts
    // from step -1: -2 is one part, -4503, and -24 is 23 parts, -103576. The base has two values
    // here, 467272 below step 0 and 524288, which is 0.0625, from step 0 up.
    for (const std::vector<ULONG>& c : sustain)
    {
        // The steps share a vector of ULONG with the words, so -24 is stored as 4294967272; the
        // cast to SLONG restores the sign before the value is narrowed to short.
        short step = short(SLONG(c[0]));
        float gain = 0;
        float base = 0;
        cFXManagerDriver::TransientDesignerSustainGain(step, gain, base);
        EXPECT_EQ(Fraction(gain), c[1]) << "sustain step " << step;
        EXPECT_EQ(Fraction(base), c[2]) << "sustain step " << step;
    }

    // The time pair of "In".
    for (bool in : {true, false})
    {
        // The same pairs come back in the two tests below, as parameter words 10 and 13 of a
        // channel.
        float t1 = 0;
        float t2 = 0;
        cFXManagerDriver::TransientDesignerTranConst(in, t1, t2);
        EXPECT_EQ(Fraction(t1), in ? 29076u : 17458u);
        EXPECT_EQ(Fraction(t2), in ? 291u : 145u);
    }
}

TEST_F(FXSynthTransientMatrixTest, Transient_AnySingleChange_RewritesBothChannelsInOrder)
{
    using namespace FXTransientTest;
    MakeUnit();
    // Without any words given, the parameters stay at their minimum. cMinimum therefore describes
    // both channels, and the change to "In" of channel 2 shows only in P(26) and P(29).
    Recall(IFX_TRANSIENT_DESIGNER_PROG, {});
    const std::vector<sFXDSPWord> words =
        Change(IFX_TRANSIENT_DESIGNER_PROG, IFX_TRANSIENT_IN_PARAM, IFX_TRANSIENT_DESIGNER_CH2_SPARAM, StepWord(1));
    cExpectedFXWrites e;
    AddChannel(e, R(0), cMinimum);
    // The two channels do not use the same order: channel 1 writes its time pair before words 0
    // and 15, channel 2 writes it after words 16 and 31. The comparison of whole vectors pins this
    // down.
    e.Block('Y', P(10), {17458}).Block('Y', P(13), {145}).Block('Y', P(0), {0}).Block('Y', P(15), {0});
    AddChannel(e, R(22), cMinimum);
    e.Block('Y', P(16), {0}).Block('Y', P(31), {0}).Block('Y', P(26), {29076}).Block('Y', P(29), {291});
    EXPECT_EQ(words, e.mWords);
    // The pass has read the words of both channels, so none of the indices 0 to 12 may stay
    // pending, not only the one that was changed.
    for (UBYTE i = 0; i < 13; ++i)
        EXPECT_FALSE(mNet->IsParameterPending(i)) << int(i);
}

TEST_F(FXSynthTransientMatrixTest, Transient_EachChannelFromItsOwnWords_OrChannel1WhenLinked)
{
    using namespace FXTransientTest;
    const eIFXDSPParamSubType ch1 = IFX_TRANSIENT_DESIGNER_CH1_SPARAM;
    const eIFXDSPParamSubType ch2 = IFX_TRANSIENT_DESIGNER_CH2_SPARAM;
    // The channels get different gains, attack and sustain, so that a mix-up shows. "In" is given
    // for channel 2 only and the TRAN_CONT switch for channel 1 only; whatever is not listed stays
    // at its minimum, which for a switch is off.
    const auto words = [&](bool link) {
        return std::vector<sFXSlotWord>{
            {IFX_TRANSIENT_PRE_GAIN_PARAM, ch1, StepWord(15)},
            {IFX_TRANSIENT_ATTACK_PARAM, ch1, StepWord(0)},
            {IFX_TRANSIENT_SUSTAIN_PARAM, ch1, StepWord(1)},
            {IFX_TRANSIENT_OUTPUT_GAIN_PARAM, ch1, StepWord(0)},
            {IFX_TRANSIENT_TRAN_CONT_PARAM, ch1, StepWord(1)},
            {IFX_TRANSIENT_PRE_GAIN_PARAM, ch2, StepWord(-1)},
            {IFX_TRANSIENT_ATTACK_PARAM, ch2, StepWord(-1)},
            {IFX_TRANSIENT_SUSTAIN_PARAM, ch2, StepWord(-1)},
            {IFX_TRANSIENT_OUTPUT_GAIN_PARAM, ch2, StepWord(7)},
            {IFX_TRANSIENT_IN_PARAM, ch2, StepWord(1)},
            {IFX_TRANSIENT_STEREO_LINK_PARAM, IFX_NO_SPARAM, StepWord(link ? 1 : 0)},
        };
    };
    // Put together from the golden words above. The output gain of channel 2 is step 7, which has
    // no row there: 0.125 + 7 * 0.038333 = 0.39333, or 3299519.
    const sChannelWords first = {0, 0x100000, false, 0xFFF54214, 941210, true, 78167, 524288, 5872025, 0x100000};
    const sChannelWords second = {0, 941211, true, 701086, 0x100000, false, 0, 467272, 941211, 3299519};
    MakeUnit();
    for (bool link : {false, true})
    {
        SCOPED_TRACE(link ? "linked" : "unlinked");
        Recall(IFX_EMPTY_RACK_PROG, {});
        const std::vector<sFXDSPWord> all = Recall(IFX_TRANSIENT_DESIGNER_PROG, words(link));
        // The configuration's 32 + 44 words, then one pass of the routine.
        const std::vector<sFXDSPWord> y = YWrites(FromConfiguration(all));
        // The 76 words are (16 + 22) * 2 of configuration, the 52 are (22 + 4) * 2 of one pass.
        // The check has to be an ASSERT, because begin() + 76 would lie past the end of a shorter
        // vector.
        ASSERT_EQ(y.size(), 76u + 52u);
        const std::vector<sFXDSPWord> pass(y.begin() + 76, y.end());
        // The link flag goes to both channels, in words 0 and 16. When linked, channel 2 takes
        // channel 1's ramp words, TRAN_CONT switch and time pair. Its own "In" then has no effect:
        // 17458 and 145 are written, not 29076 and 291.
        const ULONG flag = link ? cUnityWord : 0;
        cExpectedFXWrites e;
        AddChannel(e, R(0), first);
        e.Block('Y', P(10), {17458}).Block('Y', P(13), {145}).Block('Y', P(0), {flag}).Block('Y', P(15), {cUnityWord});
        AddChannel(e, R(22), link ? first : second);
        e.Block('Y', P(16), {flag})
            .Block('Y', P(31), {link ? cUnityWord : 0})
            .Block('Y', P(26), {link ? 17458u : 29076u})
            .Block('Y', P(29), {link ? 145u : 291u});
        EXPECT_EQ(pass, e.mWords);
        for (UBYTE i = 0; i < 13; ++i)
            EXPECT_FALSE(mNet->IsParameterPending(i)) << int(i);
    }
}

// ---------------------------------------------------------------------------
// Speaker matrix.

namespace FXSpeakerMatrixBands
{
struct sBand
{
    // One expected PEQ band. The gain has no field, since ExpectBands wants 0 dB for any band it
    // is given.
    UBYTE mBand;
    eFXBiquadType mType;
    UWORD mQ;
    UWORD mFrequency;
};
}

class FXSpeakerMatrixTest : public FXSynthTransientMatrixTest
{
protected:
    using sBand = FXSpeakerMatrixBands::sBand;
    // The preset words: FreqToUWORD of 1 kHz, 50 Hz and 10 kHz.
    static constexpr UWORD cAt1kHz = 0x8F62;
    static constexpr UWORD cAt50Hz = 0x4196;
    static constexpr UWORD cAt10kHz = 0xCB2D;

    // The frequency of a flat band tells why it is flat: 50 Hz for a high-pass that is off, 10 kHz
    // for a low-pass that is off, and 1 kHz for a section the alignment does not use or a
    // crossover that is switched off.
    static sBand Flat(UBYTE band, UWORD frequency = cAt1kHz) { return {band, eFXBiquadFlatHeadroom2, 181, frequency}; }
    void ExpectBands(const cFXManagerNetObjectBase& unit, const std::vector<sBand>& bands)
    {
        // Looks only at the bands in the list, so a case can name just those it is about; bands
        // left out are not checked.
        for (const sBand& b : bands)
        {
            SCOPED_TRACE(testing::Message() << "band " << int(b.mBand));
            EXPECT_EQ(unit.GetPEQType(b.mBand), b.mType);
            EXPECT_EQ(unit.GetPEQQ(b.mBand), b.mQ);
            EXPECT_EQ(unit.GetPEQFreq(b.mBand), b.mFrequency);
            EXPECT_EQ(unit.GetPEQGain(b.mBand), GAIN_WORD_0DB);
        }
    }
    std::vector<sBand> AllFlat() const
    {
        std::vector<sBand> bands;
        for (UBYTE b = 0; b < 8; ++b)
            bands.push_back(Flat(b));
        return bands;
    }
    // Returns the log of the single change, which lets a caller check that nothing besides the
    // wanted words was written.
    std::vector<sFXDSPWord> SetMatrix(eIFXDSPParamType type, UWORD word, eIFXDSPParamSubType subType = IFX_NO_SPARAM)
    {
        return Change(IFX_SPKR_MATRIX_PROG, type, subType, word);
    }
};

TEST_F(FXSpeakerMatrixTest, ConstIni_ClearsTheInitWord_AndUnits8To15TakeTheBaseOfTheirPosition)
{
    // Ties the three typed-in words to FreqToUWORD, so that a different frequency scale fails here
    // with a clear message and not only as a band mismatch.
    EXPECT_EQ(FreqToUWORD(1000.0), cAt1kHz);
    EXPECT_EQ(FreqToUWORD(50.0), cAt50Hz);
    EXPECT_EQ(FreqToUWORD(10000.0), cAt10kHz);
    // The base is 112 + 4 * (unit mod 4). Unit 6 gives 112 + 4 * 2 = 120 and unit 9 gives 112 + 4
    // * 1 = 116; units 12 and 15 repeat the 112 and 124 of units 0 and 3.
    const std::vector<std::pair<UBYTE, ULONG>> units = {{0, 112}, {3, 124}, {6, 120}, {9, 116}, {12, 112}, {15, 124}};
    for (const auto& u : units)
    {
        SCOPED_TRACE(int(u.first));
        cFXManagerDriver& d = Build(u.first);
        Writes();
        cExpectedFXWrites e = ConfigurationHead(
            d, {d.GetMemArea(1), d.GetMemArea(2), d.GetMemArea(3), d.GetMemArea(4), d.GetMemArea(5), 0, 0});
        // Of the zeros, the eight from parameter word 7 on are the channel delays, ramp words 0 to
        // 14 the coefficients and ramp words 15 to 22 the channel gains. The gains thus stay at 0
        // until a parameter pass sets them.
        e.Block('X', d.GetXParamBlock() + 8, {u.second})
            .Block('Y', d.GetYParamBlock(), {0, 0x7147AE, 0xF147AE, 0x39BDA5, 0x39BDA5, 0xF147AE, 0x7147AE})
            .Block('Y', d.GetYParamBlock() + 7, {0, 0, 0, 0, 0, 0, 0, 0})
            .Block('Y', d.GetRampBlock(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
            .Block('Y', d.GetRampBlock() + 12, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        cTraceCapture trace;
        d.SpkrMatrixConstIni();
        const std::vector<sFXDSPWord> words = Writes();
        // The ranges below step over as many words as were expected, so a shorter log has to stop
        // the test here.
        ASSERT_GE(words.size(), e.mWords.size());
        EXPECT_EQ(std::vector<sFXDSPWord>(words.begin(), words.begin() + long(e.mWords.size())), e.mWords);
        // Then only the return EQ's staging block: bands 0 to 7 flat, 8 to 11 untouched.
        for (auto w = words.begin() + long(e.mWords.size()); w != words.end(); ++w)
            EXPECT_EQ(w->mMemory, 'X');
        ExpectBands(NetObject(), AllFlat());
        EXPECT_EQ(NetObject().GetPEQFreq(8), cFXManagerNetObjectBase::cPEQStartFrequency);
        EXPECT_FALSE(trace.Contains("invalid fx num"));
    }
}

TEST_F(FXSpeakerMatrixTest, EdgeCases_InputCoefficientsDelaysAndMutes)
{
    // mWrites is the whole log wanted for the change, so a case also fails when a neighbouring
    // word is written.
    struct sCase
    {
        const char* mName;
        eIFXDSPParamType mType;
        eIFXDSPParamSubType mSubType;
        UWORD mWord;
        cExpectedFXWrites mWrites;
    };
    MakeUnit();
    // One load serves all the cases, and their order matters: input type 0 comes after type 2 and
    // coefficient set 0 after set 2, so that the return to 0 is a real change.
    Recall(IFX_SPKR_MATRIX_PROG, {});
    const ULONG set1[15] = {0x771412, 0xEF65FE, 0x06BEE0, 0x2A6B51, 0x58F909, 0xED119D, 0xED119D, 0x58F909,
                            0x2A6B51, 0x06BEE0, 0xEF65FE, 0x771412, 0,        0,        0};
    const ULONG set2[15] = {0x6B9C0F, 0xEC5048, 0x07212D, 0x43E426, 0x2EB1C4, 0xF4985F, 0xFC6DC6, 0x6A0C4A,
                            0xFC6DC6, 0xF4985F, 0x2EB1C4, 0x43E426, 0x07212D, 0xEC5048, 0x6B9C0F};
    // An array cannot be passed where Block takes a braced list, so the 15 words are added one at
    // a time. They fill R(0) to R(14) and end just before the first channel gain.
    const auto block = [](char memory, ULONG address, const ULONG(&words)[15]) {
        cExpectedFXWrites e;
        for (ULONG w : words)
            e.Block(memory, address++, {w});
        return e;
    };
    const auto one = [](ULONG address, ULONG word) { return cExpectedFXWrites().Block('Y', address, {word}); };
    // Channel n has its delay in P(6 + n) and its gain in R(14 + n), so channel 7 uses P(13) and
    // R(21). The subtypes run on in the same way: 45 is the delay of channel 7, and as the mute of
    // channel 1 is 47 (0x2F), that of channel 3 is 49. A delay is sent as a raw word, without
    // StepWord.
    const sCase cases[] = {
        {"input type 1", IFX_SPKR_MATRIX_INPUT_PARAM, IFX_NO_SPARAM, StepWord(1), one(P(0), 0x2222222)},
        {"input type 2", IFX_SPKR_MATRIX_INPUT_PARAM, IFX_NO_SPARAM, StepWord(2), one(P(0), 0x111111)},
        {"input type 0", IFX_SPKR_MATRIX_INPUT_PARAM, IFX_NO_SPARAM, StepWord(0), one(P(0), 0)},
        {"coefficient set 1", IFX_SPKR_MATRIX_COEF_PARAM, IFX_NO_SPARAM, StepWord(1), block('Y', R(0), set1)},
        {"coefficient set 2", IFX_SPKR_MATRIX_COEF_PARAM, IFX_NO_SPARAM, StepWord(2), block('Y', R(0), set2)},
        {"coefficient set 0", IFX_SPKR_MATRIX_COEF_PARAM, IFX_NO_SPARAM, StepWord(0),
         cExpectedFXWrites().Block('Y', R(0),
                                   {cUnityWord, 0, 0, 0, cUnityWord, 0, 0, 0, cUnityWord, 0, 0, 0, 0, 0, 0})},
        {"channel 1 delay 4095 unchanged", IFX_SPKR_MATRIX_DELAY_PARAM, IFX_SPKR_MATRIX_DELAY_CH1_SPARAM, 4095,
         one(P(7), 4095)},
        {"channel 7 delay 1234", IFX_SPKR_MATRIX_DELAY_PARAM, eIFXDSPParamSubType(45), 1234, one(P(13), 1234)},
        {"channel 1 delay 0", IFX_SPKR_MATRIX_DELAY_PARAM, IFX_SPKR_MATRIX_DELAY_CH1_SPARAM, 0, one(P(7), 0)},
        {"channel 3 muted", IFX_SPKR_MATRIX_MUTES_PARAM, eIFXDSPParamSubType(49), StepWord(1), one(R(17), 0)},
        {"channel 3 unmuted", IFX_SPKR_MATRIX_MUTES_PARAM, eIFXDSPParamSubType(49), StepWord(0),
         one(R(17), cUnityWord)},
        {"channel 7 muted", IFX_SPKR_MATRIX_MUTES_PARAM, eIFXDSPParamSubType(53), StepWord(1), one(R(21), 0)},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        EXPECT_EQ(SetMatrix(c.mType, c.mWord, c.mSubType), c.mWrites.mWords);
    }

    // Channel 8 has no parameter: its delay and gain keep the configuration's 0.
    Recall(IFX_EMPTY_RACK_PROG, {});
    const std::vector<sFXDSPWord> load = FromConfiguration(Recall(IFX_SPKR_MATRIX_PROG, {}));
    // A count of 1 shows that only the configuration wrote these two words and the parameter pass
    // left them out. Channels 1 and 7 end at unity, since a mute is off by default.
    EXPECT_EQ(CountWrites(load, 'Y', P(14), P(14)), 1);
    EXPECT_EQ(CountWrites(load, 'Y', R(22), R(22)), 1);
    ExpectLastY(load, {{P(14), 0}, {R(22), 0}, {R(15), cUnityWord}, {R(21), cUnityWord}});
}

TEST_F(FXSpeakerMatrixTest, Crossover_LimitsAlignmentsAndSwitch)
{
    // Bands 0 to 3 belong to the left/right high-pass, 4 and 5 to the sub high-pass, 6 and 7 to
    // the sub low-pass. The alignment decides the filter types, the Q words and how many sections
    // are in use.
    struct sCase
    {
        const char* mName;
        eIFXDSPParamType mType;
        UWORD mWord;
        std::vector<sBand> mBands;
    };
    // Each case changes one parameter and starts from what the earlier ones left, so the order
    // must stay: the second needs alignment 3 from the first. The limits are exact to one word. A
    // high-pass is off at 0x2253 and runs at 0x2254; the low-pass runs at 0xDD2D and is off at
    // 0xDD2E.
    const sCase cases[] = {
        {"left/right alignment 3 at 0x2253 (15 Hz): flat",
         IFX_SPKR_MATRIX_XO_LR_HIGH_PARAM,
         StepWord(3),
         {Flat(0, cAt50Hz), Flat(1, cAt50Hz), Flat(2, cAt50Hz), Flat(3, cAt50Hz)}},
        {"left/right at 0x2254: two sections",
         IFX_SPKR_MATRIX_HPF_FREQ_LR_PARAM,
         0x2254,
         {{0, eFXBiquadHPFHeadroom2, 138, 0x2254}, {1, eFXBiquadHPFHeadroom2, 334, 0x2254}, Flat(2), Flat(3)}},
        {"left/right alignment 1: one section, band 1 flat at 1 kHz",
         IFX_SPKR_MATRIX_XO_LR_HIGH_PARAM,
         StepWord(1),
         {{0, eFXBiquadHPFHeadroom2, 181, 0x2254}, Flat(1), Flat(2), Flat(3)}},
        {"left/right alignment 0: first order",
         IFX_SPKR_MATRIX_XO_LR_HIGH_PARAM,
         StepWord(0),
         {{0, eFXBiquadHPRCHeadroom2, 256, 0x2254}, Flat(1)}},
        {"sub high-pass alignment 2",
         IFX_SPKR_MATRIX_XO_SUB_HIGH_PARAM,
         StepWord(2),
         {Flat(4, cAt50Hz), Flat(5, cAt50Hz)}},
        {"sub high-pass at 0x6000",
         IFX_SPKR_MATRIX_HPF_FREQ_SUB_PARAM,
         0x6000,
         {{4, eFXBiquadHPRCHeadroom2, 256, 0x6000}, {5, eFXBiquadHPFHeadroom2, 256, 0x6000}}},
        {"sub low-pass at 0xDD2D: one section, band 7 flat",
         IFX_SPKR_MATRIX_LPF_FREQ_PARAM,
         0xDD2D,
         {{6, eFXBiquadLPRCHeadroom2, 256, 0xDD2D}, Flat(7)}},
        {"sub low-pass alignment 5",
         IFX_SPKR_MATRIX_XO_SUB_LOW_PARAM,
         StepWord(5),
         {{6, eFXBiquadLPFUnraisedHeadroom2, 181, 0xDD2D}, {7, eFXBiquadLPFUnraisedHeadroom2, 181, 0xDD2D}}},
        {"sub low-pass at 0xDD2E (20 kHz): flat",
         IFX_SPKR_MATRIX_LPF_FREQ_PARAM,
         0xDD2E,
         {Flat(6, cAt10kHz), Flat(7, cAt10kHz)}},
        {"sub low-pass alignment 4 at 20 kHz: still flat",
         IFX_SPKR_MATRIX_XO_SUB_LOW_PARAM,
         StepWord(4),
         {Flat(6, cAt10kHz), Flat(7, cAt10kHz)}},
        {"sub low-pass at 0x9000",
         IFX_SPKR_MATRIX_LPF_FREQ_PARAM,
         0x9000,
         {{6, eFXBiquadLPRCHeadroom2, 256, 0x9000}, {7, eFXBiquadLPRCHeadroom2, 256, 0x9000}}},
        {"switched off: all eight bands flat", IFX_SPKR_MATRIX_XOVER_PARAM, StepWord(0), AllFlat()},
        {"off, an alignment leaves the bands flat", IFX_SPKR_MATRIX_XO_LR_HIGH_PARAM, StepWord(5), AllFlat()},
        {"off, a frequency leaves the bands flat", IFX_SPKR_MATRIX_HPF_FREQ_SUB_PARAM, 0x5000, AllFlat()},
        {"switched on: every path as set",
         IFX_SPKR_MATRIX_XOVER_PARAM,
         StepWord(1),
         {{0, eFXBiquadHPFHeadroom2, 181, 0x2254},
          {1, eFXBiquadHPFHeadroom2, 181, 0x2254},
          Flat(2),
          Flat(3),
          {4, eFXBiquadHPRCHeadroom2, 256, 0x5000},
          {5, eFXBiquadHPFHeadroom2, 256, 0x5000},
          {6, eFXBiquadLPRCHeadroom2, 256, 0x9000},
          {7, eFXBiquadLPRCHeadroom2, 256, 0x9000}}},
    };
    MakeUnit();
    // The switch has to be on from the start, because with it off the alignments and frequencies
    // would leave the bands flat.
    Recall(IFX_SPKR_MATRIX_PROG, {{IFX_SPKR_MATRIX_XOVER_PARAM, IFX_NO_SPARAM, StepWord(1)}});
    // Loaded with the crossover on and every frequency at its minimum: the
    // high-passes are off, the low-pass at 15 Hz applies with alignment 0.
    ExpectBands(
        *mNet,
        {Flat(0, cAt50Hz), Flat(3, cAt50Hz), Flat(5, cAt50Hz), {6, eFXBiquadLPRCHeadroom2, 256, 0x2253}, Flat(7)});
    // Alignment 5 and frequency 0x5000 are set while the crossover is off, and the last case finds
    // both in the bands once it is on again. Words set in the meantime must therefore be kept.
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        const std::vector<sFXDSPWord> words = SetMatrix(c.mType, c.mWord);
        EXPECT_TRUE(YWrites(words).empty());
        ExpectBands(*mNet, c.mBands);
    }
    // Band 8 is the first one outside the crossover, so it must still hold its start frequency
    // after all the cases.
    EXPECT_EQ(mNet->GetPEQFreq(8), cFXManagerNetObjectBase::cPEQStartFrequency);
}

TEST_F(FXSpeakerMatrixTest, StepsBeyondTheirRange_AreTracedAndWriteNothing)
{
    // Without an "FX Manager" every word reads 0: step -2048.
    cFXManagerDriver& d = Build(0);
    Writes();
    cTraceCapture trace;
    d.SpkrMatrixInputType();
    d.SpkrMatrixCoefType();
    d.SpkrMatrixXoverSwitch();
    d.SpkrMatrixXoverLeftRight();
    EXPECT_TRUE(trace.Contains("Spkr Input Type not selectable type 0xFFFFF800"));
    EXPECT_TRUE(trace.Contains("Spkr Matrix Coef Type not selectable type 0xFFFFF800"));
    // Two of the four calls concern the crossover and share this text. A plain Contains would pass
    // with one print, hence the count.
    EXPECT_EQ(trace.CountPrinted("Xover not selectable type 0xFFFFF800"), 2);
    EXPECT_TRUE(Writes().empty());
}

// ---------------------------------------------------------------------------
// Types none of the three families handles.

TEST_F(FXSynthTransientMatrixTest, Dispatch_AnUnhandledTypeOrChannel_IsTracedByTheFamily)
{
    MakeUnit();
    // A type that belongs to none of the three families; its number is the 0x1 in the traces.
    const sIFXCCParameter stray = {IFX_REV_PREDELAY_PARAM, IFX_NO_SPARAM, sIFXCCParameter::cAdjustable, 0};
    {
        Recall(IFX_SUB_HARMONIC_SYNTH_PROG, {});
        // The capture begins after the load, so the text found comes from the two calls alone. The
        // enclosing block ends it before the next family is tried.
        cTraceCapture trace;
        mNet->ProcessSubHarmonicSynthParameters(stray);
        // The bell is the return EQ's: given to the family, it is traced and released.
        mNet->ProcessSubHarmonicSynthParameters({IFX_SUB_HARM_IP_BELL_GAIN_PARAM, IFX_NO_SPARAM, 0, 0});
        EXPECT_TRUE(trace.Contains("no sub harmonic params handled: param type 0x1"));
        EXPECT_TRUE(trace.Contains("no sub harmonic params handled: param type 0x30"));
        EXPECT_FALSE(trace.Contains("not matched"));
        EXPECT_FALSE(mNet->IsParameterPending(0));
        EXPECT_TRUE(Writes().empty());
    }
    {
        Recall(IFX_TRANSIENT_DESIGNER_PROG, {});
        cTraceCapture trace;
        mNet->ProcessTransientDesignerParameters(stray);
        EXPECT_TRUE(trace.Contains("No Transient parameters handled: param type 0x1"));
        EXPECT_FALSE(trace.Contains("not matched"));
        EXPECT_TRUE(Writes().empty());
    }
    Recall(IFX_SPKR_MATRIX_PROG, {});
    cTraceCapture trace;
    mNet->ProcessSpkrMatrixParameters(stray);
    // The two channels lie on either side of one border: 0x2F is the first mute and one past the
    // last delay, 0x2E the last delay and one before the first mute. Both ranges must refuse their
    // neighbour.
    mNet->ProcessSpkrMatrixParameters({IFX_SPKR_MATRIX_DELAY_PARAM, IFX_SPKR_MATRIX_MUTE_CH1_SPARAM, 0, 0});
    mNet->ProcessSpkrMatrixParameters({IFX_SPKR_MATRIX_MUTES_PARAM, IFX_SPKR_MATRIX_DELAY_CH8_SPARAM, 0, 0});
    EXPECT_TRUE(trace.Contains("no spkr matrix params handled: param type 0x1"));
    EXPECT_TRUE(trace.Contains("DelayChannel Type not selectable type 0x2F"));
    EXPECT_TRUE(trace.Contains("MuteChannel Type not selectable type 0x2E"));
    // A channel of no entry reads and releases no other word.
    EXPECT_FALSE(trace.Contains("not matched"));
    EXPECT_TRUE(Writes().empty());
}
